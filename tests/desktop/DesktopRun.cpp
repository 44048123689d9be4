// Runs a test program on a desktop of its own: an X server with a window manager, as
// DesktopSession starts them, the program's windows shown there through the xcb platform,
// so that its message boxes are real windows the window manager activates and hands the
// activation back from.
//
//     desktop-run PROGRAM [ARGUMENTS...]
//
// PROGRAM is a test program: it is asked for its report, and a run in which no test ran, or
// a test skipped, fails, as a filter that meets nothing or a test that skips on the desktop
// would otherwise pass unseen. Ends with the program's exit code; with 77 (skipped) where
// the desktop's programs are missing, unless TALLYFORM_DESKTOP_TESTS=required, where that
// is a failure. Asked for the list of its tests (--gtest_list_tests, as a test run finds
// the tests to run this way one by one), the program lists them with no desktop, as it
// would on one: those it holds only on a desktop among them.

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

#include "DesktopSession.h"

namespace {

constexpr int kSkipped = 77;

// What the test program's report says against a passing run: empty when some test ran and
// none was skipped.
QString ReportFault(const QString& reportPath)
{
    QFile file(reportPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the test program wrote no report");
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    if (report.value(QStringLiteral("tests")).toInt() == 0)
        return QStringLiteral("no test ran");
    QStringList skipped;
    for (const QJsonValue& suite : report.value(QStringLiteral("testsuites")).toArray()) {
        for (const QJsonValue& test : suite.toObject().value(QStringLiteral("testsuite")).toArray()) {
            const QJsonObject run = test.toObject();
            if (run.value(QStringLiteral("result")).toString() == QLatin1String("SKIPPED"))
                skipped << suite.toObject().value(QStringLiteral("name")).toString() + u'.'
                               + run.value(QStringLiteral("name")).toString();
        }
    }
    if (!skipped.isEmpty())
        return QStringLiteral("skipped on the desktop: ") + skipped.join(QStringLiteral(", "));
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: desktop-run PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    if (arguments.contains(QStringLiteral("--gtest_list_tests"))) {
        QProcess lister;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The desktop's platform is asked for, the one without a display taken in its place.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb;offscreen"));
        environment.remove(QStringLiteral("DISPLAY"));
        lister.setProcessEnvironment(environment);
        lister.setProcessChannelMode(QProcess::ForwardedChannels);
        lister.start(arguments.constFirst(), arguments.mid(1));
        if (!lister.waitForFinished(-1) || lister.exitStatus() != QProcess::NormalExit)
            return 1;
        return lister.exitCode();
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
    QTemporaryDir reports;
    if (!reports.isValid()) {
        std::fprintf(stderr, "no folder for the test report: %s\n", qPrintable(reports.errorString()));
        return 1;
    }
    const QString reportPath = reports.filePath(QStringLiteral("report.json"));
    arguments << QStringLiteral("--gtest_output=json:") + reportPath;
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
    if (program.exitCode() != 0)
        return program.exitCode();
    if (const QString fault = ReportFault(reportPath); !fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        return 1;
    }
    return 0;
}
