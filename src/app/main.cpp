// The program's entry: waits for the update client, then brings up the main window,
// whose load opens the data file of the year.
//
// With the argument --quit-after-start the program ends by itself as soon as the main
// window's first activation has finished and no event is pending (for timing the
// start-up).

#include <QApplication>
#include <QTimer>

#include <exception>
#include <stdexcept>

#include "AppInfo.h"
#include "AppPath.h"
#include "DBObj.h"
#include "ProgramIcon.h"
#include "ReturnForms.h"
#include "RunningProgram.h"
#include "StartupSequence.h"
#include "SystemProcesses.h"
#include "frmMain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::title());
    InstallProgramIcon();
    // Every entry screen's form is built and checked before anything else: a form whose
    // roles or lines name boxes its table lacks stops the program here.
    try {
        ReturnForms::all();
    } catch (const std::logic_error& fault) {
        qFatal("%s", fault.what());
    }
    const bool quitAfterStart = QCoreApplication::arguments().contains(QStringLiteral("--quit-after-start"));

    SystemProcesses processes;
    try {
        Startup::WaitForUpdateClient(processes, AppPathSlash());
    } catch (const std::exception&) {
        // Without the update client the program starts at once.
    }

    RunningProgram program;
    frmMain& window = program.window();
    DBObj& db = gDBObj();
    if (quitAfterStart) {
        QObject::connect(&window, &frmMain::firstActivationFinished, &app, [] {
            // exit, not quit: the windows are left without their closing steps.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        });
    }
    const frmMain::LoadOutcome outcome = window.Form_Load();
    if (outcome != frmMain::LoadOutcome::Loaded) {
        db.CloseDB();
        return outcome == frmMain::LoadOutcome::SecondCopy ? 0 : 1;
    }
    const int code = QApplication::exec();
    db.CloseDB();
    return code;
}
