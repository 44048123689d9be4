/*
 * Registers, under the form key of each entry and summary row, a function that makes the screen,
 * applies the workspace fit if it is a widget, and returns it.
 */
#include "EntryScreenFactories.h"

#include <QWidget>

#include "EntryScreenHost.h"
#include "EntryScreenRegistry.h"
#include "EntryScreens.h"
#include "WorkspaceFit.h"
#include "WorkspaceWindow.h"

namespace {

// The main window's services for an entry screen; none without the main window.
EntryScreenHost* hostOf(const EntryScreenServices& services)
{
    // A workspace window supplies its own host; any other main window has to be an EntryScreenHost
    // itself, or the result is null.
    if (auto* main = dynamic_cast<WorkspaceWindow*>(services.mainWindow))
        return &main->entryScreenHost();
    return dynamic_cast<EntryScreenHost*>(services.mainWindow);
}

} // namespace

void RegisterEntryScreens(EntryScreenRegistry& registry)
{
    for (const QList<EntryScreenRow>* rows : {&EntryScreenRows(), &SummaryScreenRows()}) {
        for (const EntryScreenRow& row : *rows) {
            // Captures a copy of Make, so the function does not refer back to the row.
            registry.Register(row.FormKey, [make = row.Make](const EntryScreenServices& services) {
                EntryScreen* screen = make(services.db, services.prompter, hostOf(services));
                if (auto* window = dynamic_cast<QWidget*>(screen))
                    WorkspaceFit::Apply(*window);
                return screen;
            });
        }
    }
}
