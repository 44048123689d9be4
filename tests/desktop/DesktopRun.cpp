// Runs a test program on a desktop of its own: an X server with a window manager, as
// DesktopSession starts them, the program's windows shown there through the xcb platform,
// so that its message boxes are real windows the window manager activates and hands the
// activation back from.
//
//     desktop-run PROGRAM [ARGUMENTS...]
//
// Ends with the program's exit code; with 77 (skipped) where the desktop's programs are
// missing, unless TALLYFORM_DESKTOP_TESTS=required, where that is a failure.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>

#include "DesktopSession.h"

namespace {

constexpr int kSkipped = 77;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: desktop-run PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const QStringList missing = DesktopSession::MissingPrograms();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "not installed: %s\n", qPrintable(missing.join(QStringLiteral(", "))));
        return qEnvironmentVariable("TALLYFORM_DESKTOP_TESTS") == QLatin1String("required") ? 1 : kSkipped;
    }
    DesktopSession session;
    if (!session.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.error()));
        return 1;
    }
    QProcess program;
    EndsWithTheTest(program);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString name = arguments.takeFirst();
    program.start(name, arguments);
    if (!program.waitForStarted(-1)) {
        std::fprintf(stderr, "%s did not start: %s\n", qPrintable(name), qPrintable(program.errorString()));
        return 1;
    }
    // The test run's own time limit bounds the wait.
    program.waitForFinished(-1);
    if (program.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "%s crashed\n", qPrintable(name));
        return 1;
    }
    return program.exitCode();
}
