#include "EntryScreenFactories.h"

#include <QWidget>

#include "EntryScreenHost.h"
#include "EntryScreenRegistry.h"
#include "frm1099MISC.h"

namespace {

// The main window's services for an entry screen, when the main window offers them.
EntryScreenHost* hostOf(const EntryScreenServices& services)
{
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
