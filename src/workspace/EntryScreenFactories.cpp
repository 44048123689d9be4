#include "EntryScreenFactories.h"

#include <QWidget>

#include "EntryScreenHost.h"
#include "EntryScreenRegistry.h"
#include "frm1099MISC.h"
#include "WorkspaceWindow.h"

namespace {

// The main window's services for an entry screen; none without the main window.
EntryScreenHost* hostOf(const EntryScreenServices& services)
{
    if (auto* main = dynamic_cast<WorkspaceWindow*>(services.mainWindow))
        return &main->entryScreenHost();
    return dynamic_cast<EntryScreenHost*>(services.mainWindow);
}

} // namespace

void RegisterEntryScreens(EntryScreenRegistry& registry)
{
    registry.Register(QStringLiteral("1099MISC"), [](const EntryScreenServices& services) -> EntryScreen* {
        auto* screen = new frm1099MISC(services.db, services.prompter);
        screen->setHost(hostOf(services));
        return screen;
    });
}
