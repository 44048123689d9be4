#include "DesktopTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

void DesktopTest::SetUp()
{
    FreshProgramFolder::SetUp();
    QStringList missing = DesktopSession::MissingPrograms();
    for (const QString& client : clientsNeeded()) {
        if (QStandardPaths::findExecutable(client).isEmpty())
            missing.append(client);
    }
    if (!missing.isEmpty()) {
        const std::string why = "not installed: " + missing.join(QStringLiteral(", ")).toStdString();
        if (qEnvironmentVariable("TALLYFORM_DESKTOP_TESTS") == QLatin1String("required"))
            FAIL() << why;
        GTEST_SKIP() << why;
    }
    ASSERT_TRUE(session.start()) << session.error().toStdString();
    ASSERT_TRUE(runDataFileTool({}));
    ASSERT_TRUE(QDir(programFolder()).mkpath(QStringLiteral("Backup")));
    if (onTestingData()) {
        ASSERT_TRUE(useTestingData());
    }
}

::testing::AssertionResult DesktopTest::runDataFileTool(const QStringList& arguments)
{
    QProcess maker;
    maker.start(QStringLiteral(DATAFILE_TOOL), arguments);
    if (!maker.waitForFinished(60000))
        return ::testing::AssertionFailure() << "the data-file program did not end";
    if (maker.exitCode() != 0)
        return ::testing::AssertionFailure() << maker.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DesktopTest::useTestingData()
{
    const ::testing::AssertionResult made = runDataFileTool({QStringLiteral("--demo")});
    if (!made)
        return made;
    const QString data = inProgramFolder(QStringLiteral("w2015.mdb"));
    if (!QFile::remove(data) || !QFile::copy(inProgramFolder(QStringLiteral("Demo2015.mdb")), data))
        return ::testing::AssertionFailure() << "the testing data file could not take the data file's place";
    return ::testing::AssertionSuccess();
}
