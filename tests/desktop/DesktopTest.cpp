/*
 * Prepares a desktop test and gives it its ways to look at the program from outside. SetUp checks
 * the needed programs, starts the X session, then has a separate tool make the data file, which a
 * derived fixture may swap for the testing one. The data file helpers each open a connection of
 * their own through openDataFile and close it when their work is done, so no connection is kept
 * between calls. The screen helpers go through the shared session, whose display the selection
 * reader is also pointed at.
 */
#include "DesktopTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "DataFileQueries.h"
#include "FakePrompter.h"
#include "IniSettings.h"
#include "RecordSet.h"

// The order matters: missing programs are found before the session is started, and the data file
// is made before useTestingData, which has to remove it.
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
        // Both FAIL and GTEST_SKIP return from SetUp, so the session is not started when a program
        // is missing.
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

void ProgramOnTestingData::SetUp()
{
    DesktopTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // looked for here before the program is started.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(program.start());
}

::testing::AssertionResult DesktopTest::runDataFileTool(const QStringList& arguments)
{
    QProcess maker;
    maker.start(QStringLiteral(DATAFILE_TOOL), arguments);
    // A program that could not start, or crashed, says so: only a wait run out is one
    // that "did not end".
    if (!maker.waitForFinished(60000)) {
        // waitForFinished also gives false for a program that never started; only one still
        // running has used up the minute.
        if (maker.state() != QProcess::NotRunning)
            return ::testing::AssertionFailure() << "the data-file program did not end in a minute";
        return ::testing::AssertionFailure()
               << "the data-file program could not run: " << maker.errorString().toStdString();
    }
    // Looked at before the exit code, which means nothing after a crash.
    if (maker.exitStatus() == QProcess::CrashExit)
        return ::testing::AssertionFailure() << "the data-file program crashed: "
                                             << maker.readAllStandardError().toStdString();
    if (maker.exitCode() != 0)
        return ::testing::AssertionFailure() << "the data-file program ended with " << maker.exitCode() << ": "
                                             << maker.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DesktopTest::useTestingData()
{
    const ::testing::AssertionResult made = runDataFileTool({QStringLiteral("--demo")});
    if (!made)
        return made;
    const QString data = inProgramFolder(QStringLiteral("w2015.mdb"));
    // QFile::copy does not overwrite, so the old file has to go first; if it cannot be removed, no
    // copy is tried.
    if (!QFile::remove(data) || !QFile::copy(inProgramFolder(QStringLiteral("Demo2015.mdb")), data))
        return ::testing::AssertionFailure() << "the testing data file could not take the data file's place";
    return ::testing::AssertionSuccess();
}

QString DesktopTest::ask(const QString& program, const QStringList& arguments) const
{
    // A failed run and one that printed nothing both come back as empty text.
    return session.run(program, arguments).value_or(QString());
}

QList<qint64> DesktopTest::numbers(const QString& said)
{
    QList<qint64> found;
    // A window list has its values after "#", a plain property after "=". From
    // "_NET_WORKAREA(CARDINAL) = 0, 0, 1366, 768" this leaves " 0, 0, 1366, 768". Text with
    // neither sign leaves nothing, so the list is empty.
    const QChar before = said.contains(QLatin1Char('#')) ? QLatin1Char('#') : QLatin1Char('=');
    const QString values = said.section(before, 1);
    for (const QString& value : values.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Base 0 goes by the prefix: "0x400010" gives 4194320 and "1366" gives 1366. A piece that
        // is no number is dropped.
        const qint64 number = value.trimmed().toLongLong(&ok, 0);
        if (ok)
            found.append(number);
    }
    return found;
}

::testing::AssertionResult DesktopTest::onDataFile(const QList<std::pair<QString, QVariantList>>& statements) const
{
    FakePrompter prompter;
    DBObj db(prompter);
    if (!openDataFile(db))
        return ::testing::AssertionFailure() << "the data file did not open";
    for (const auto& [sql, params] : statements) {
        // Statements run in order and the first that fails ends the run; the message carries its
        // SQL.
        if (db.Exec(sql, params) != 0)
            return ::testing::AssertionFailure() << sql.toStdString() << ": " << db.LastErrorDescription().toStdString();
    }
    db.CloseDB();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DesktopTest::withDataFile(const std::function<bool(DBObj&)>& work) const
{
    FakePrompter prompter;
    DBObj db(prompter);
    if (!openDataFile(db))
        return ::testing::AssertionFailure() << "the data file did not open";
    const bool done = work(db);
    // Taken before the file is closed, so that it tells of the work and not of the closing.
    const QString why = db.LastErrorDescription();
    db.CloseDB();
    if (!done)
        return ::testing::AssertionFailure() << "the work on the data file failed: " << why.toStdString();
    return ::testing::AssertionSuccess();
}

QList<QStringList> DesktopTest::readDataFile(const QString& sql, const QVariantList& params) const
{
    QList<QStringList> rows;
    FakePrompter prompter;
    DBObj db(prompter);
    if (!openDataFile(db)) {
        // ADD_FAILURE marks the test failed without ending it, and works in a function that
        // returns a value; the caller gets an empty list.
        ADD_FAILURE() << "the data file did not open";
        return rows;
    }
    RecordSet snap;
    if (db.OpenSnap(snap, sql, params)) {
        while (!snap.IsEOF()) {
            QStringList row;
            for (int i = 0; i < snap.FieldCount(); ++i)
                row.append(snap.Value(i).toString());
            rows.append(row);
            snap.MoveNext();
        }
        db.CloseSnap(snap);
    } else {
        ADD_FAILURE() << sql.toStdString() << ": " << db.LastErrorDescription().toStdString();
    }
    db.CloseDB();
    return rows;
}

// Unlike readDataFile, this records no test failure when the file does not open: the caller sees
// only an invalid QVariant.
QVariant DesktopTest::valueOf(const QString& sql, const QVariantList& params) const
{
    FakePrompter prompter;
    DBObj db(prompter);
    if (!openDataFile(db))
        return {};
    const QVariant value = DataFileQueries::Scalar(db, sql, params);
    db.CloseDB();
    return value;
}

bool DesktopTest::openDataFile(DBObj& db) const
{
    // The key and the file name are set before OpenDB, which takes no arguments.
    db.SetKey(DataFile::Key(IniSettings()));
    db.DatabaseName(inProgramFolder(DataFile::FileName()));
    return db.OpenDB();
}

std::optional<QString> DesktopTest::focusedBoxText(const ProgramUnderTest& program) const
{
    const auto press = [&](const QString& keys) {
        session.keys({keys});
        EXPECT_TRUE(program.handled()) << "the program did not handle what it was sent";
    };
    press(QStringLiteral("End"));
    // With the cursor at the end, Shift+Home selects back to the start, so the selection is the
    // whole line.
    press(QStringLiteral("shift+Home"));
    QProcess reader;
    EndsWithTheTest(reader);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the reader alone; the test's own environment keeps its display.
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    reader.setProcessEnvironment(environment);
    reader.start(QStringLiteral(SELECTION_TOOL), QStringList());
    if (!reader.waitForFinished(10000)) {
        EndProcess(reader);
        return std::nullopt;
    }
    // Drops the selection, so that a key typed next adds to the text and does not replace it.
    press(QStringLiteral("End"));
    return QString::fromUtf8(reader.readAllStandardOutput());
}
