#include "EntryScreens.h"

#include <QList>

#include "frm1099B.h"
#include "frm1099DIV.h"
#include "frm1099INT.h"
#include "frm1099A.h"
#include "frm1099C.h"
#include "frm1099CAP.h"
#include "frm1099G.h"
#include "frm1099LTC.h"
#include "frm1099MSA.h"
#include "frm1099MISC.h"
#include "frm1099R.h"
#include "frm1099OID.h"
#include "frm1099Q.h"
#include "frmW2.h"
#include "frmW2C.h"
#include "frmW3.h"
#include "frmW3C.h"
#include "frm1096.h"
#include "frm1094B.h"
#include "frm1094C.h"
#include "Boxes1095B.h"
#include "Boxes1095C.h"
#include "frm1095B.h"
#include "frm1095C.h"
#include "frm5498ESA.h"
#include "frm5498MSA.h"
#include "frm1099PATR.h"
#include "frm1099S.h"
#include "frm1098.h"
#include "frm3921.h"
#include "frm3922.h"
#include "frm1098E.h"
#include "frm1098T.h"
#include "frm5498.h"
#include "frmW2G.h"

namespace {

// A row for a screen built on the shared entry screen.
template <typename Screen>
EntryScreenRow row(const char* formKey)
{
    return {QString::fromLatin1(formKey), [](DBObj& db, Prompter& prompter, EntryScreenHost* host) -> EntryScreen* {
                auto* screen = new Screen(db, prompter);
                screen->setHost(host);
                return screen;
            },
            {}};
}

// A row for a screen with a frame of its own, made from those box tables.
template <typename Screen>
EntryScreenRow ownScreen(const char* formKey, QList<const BoxTable*> boxes)
{
    EntryScreenRow made = row<Screen>(formKey);
    made.OwnBoxes = std::move(boxes);
    return made;
}

} // namespace

const QList<EntryScreenRow>& EntryScreenRows()
{
    static const QList<EntryScreenRow> rows = {
        row<frm1099MISC>("1099MISC"),
        row<frm1099B>("1099B"),
        row<frm1099R>("1099R"),
        row<frm1099OID>("1099OID"),
        row<frm1099Q>("1099Q"),
        row<frm1099DIV>("1099DIV"),
        row<frm1099INT>("1099INT"),
        row<frm1099A>("1099A"),
        row<frm1099C>("1099C"),
        row<frm1099CAP>("1099CAP"),
        row<frm1099G>("1099G"),
        row<frm1099LTC>("1099LTC"),
        row<frm1099MSA>("1099MSA"),
        row<frmW2>("W2"),
        row<frm5498ESA>("5498ESA"),
        row<frm5498MSA>("5498MSA"),
        row<frm1099PATR>("1099PATR"),
        row<frm1099S>("1099S"),
        row<frm1098>("1098"),
        ownScreen<frm1095B>("1095B", {&Boxes1095B(), &Boxes1095B2()}),
        row<frmW2C>("W2C"),
        row<frm3921>("3921"),
        row<frm3922>("3922"),
        row<frm1098E>("1098E"),
        row<frm1098T>("1098T"),
        row<frm5498>("5498"),
        row<frmW2G>("W2G"),
        ownScreen<frm1095C>("1095C", {&Boxes1095C(), &Boxes1095C2()}),
    };
    return rows;
}

const QList<EntryScreenRow>& SummaryScreenRows()
{
    static const QList<EntryScreenRow> rows = {
        row<frmW3>("W3"),
        row<frmW3C>("W3C"),
        row<frm1096>("1096"),
        row<frm1094B>("1094B"),
        row<frm1094C>("1094C"),
    };
    return rows;
}
