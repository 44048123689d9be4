/*
 * Lists the entry screens, each as a form key with a function that makes its screen.
 */
#include "EntryScreens.h"

#include <QList>

#include "frm1099MISC.h"
#include "frmW2.h"

namespace {

// A row for a screen built on the shared entry screen.
template <typename Screen>
EntryScreenRow row(const char* formKey)
{
    // The screen is made at each call, not when the table is built, and has its host before the
    // caller gets it.
    return {QString::fromLatin1(formKey), [](DBObj& db, Prompter& prompter, EntryScreenHost* host) -> EntryScreen* {
                auto* screen = new Screen(db, prompter);
                screen->setHost(host);
                return screen;
            }};
}

} // namespace

const QList<EntryScreenRow>& EntryScreenRows()
{
    static const QList<EntryScreenRow> rows = {
        row<frm1099MISC>("1099MISC"),
        row<frmW2>("W2"),
    };
    return rows;
}
