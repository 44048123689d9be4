// Backup, restore, compaction and repair beside a second process on the same data file:
// one that keeps saving, one that was killed in the middle of a transaction. And the
// program folder of a new install, whose first backup must succeed.

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "BackupRestore.h"
#include "BadDataFiles.h"
#include "DBObj.h"
#include "DataFileCompaction.h"
#include "DataFileFixture.h"
#include "DataFileMaker.h"
#include "DataFilePlacement.h"
#include "DataFileRepair.h"
#include "FakeFileChooser.h"
#include "FakePrompter.h"
#include "IniSettings.h"
#include "KeyedConnection.h"
#include "SchemaRegistry.h"
#include "WriterProcess.h"

namespace {

class DataFileWritersTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        installDataFile();
        ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("Backup")));
        db.SetKey(key());
    }
    void TearDown() override
    {
        db.CloseDB();
        DataFileTest::TearDown();
    }

    // Recipients and returns of payer 1 whose names a killed writer changes.
    void addRows(int count)
    {
        QByteArray sql = "BEGIN;";
        for (int n = 1; n <= count; ++n) {
            sql += "INSERT INTO PERSON (PersID, COMPANYID, SSN, LName, FName) VALUES (" + QByteArray::number(n)
                + ", 1, '" + QByteArray::number(100000000 + n) + "', 'RECIPIENT " + QByteArray::number(n) + "', 'PAT');";
            sql += "INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, RENTS) VALUES (1, " + QByteArray::number(n)
                + ", '1', '" + QByteArray::number(100000000 + n) + "', '100.00');";
        }
        sql += "COMMIT;";
        ASSERT_TRUE(run(dataPath(), key(), sql));
    }

    // Leaves the data file as a writer killed in the middle of a transaction leaves it:
    // changed pages in the file, the journal that undoes them beside it.
    void killWriterMidTransaction()
    {
        WriterProcess writer;
        ASSERT_EQ(writer.start({QStringLiteral("hot-journal"), dataPath(), QString::fromLatin1(key())}),
                  QStringLiteral("ready"));
        writer.kill();
        ASSERT_GT(QFile(dataPath() + QStringLiteral("-journal")).size(), 0);
    }

    // What the file holds when opened as the program opens it; "damaged" when it is not sound.
    QString state(const QString& path)
    {
        if (value(path, key(), "PRAGMA integrity_check").toString() != QLatin1String("ok"))
            return QStringLiteral("damaged");
        return QStringLiteral("%1 recipients, %2 changed, %3 returns, notes: %4")
            .arg(value(path, key(), "SELECT count(*) FROM PERSON").toLongLong())
            .arg(value(path, key(), "SELECT count(*) FROM PERSON WHERE LName LIKE '%CHANGED'").toLongLong())
            .arg(value(path, key(), "SELECT count(*) FROM [1099MISC] WHERE RENTS = '100.00'").toLongLong())
            .arg(value(path, key(), "SELECT group_concat(Notes) FROM CompanyNotes").toString());
    }

    FakePrompter prompter;
    FakeFileChooser chooser;
    DBObj db{prompter};
};

TEST_F(DataFileWritersTest, EveryBackupTakenWhileAnotherProcessSavesIsSoundOrReportedAsFailed)
{
    addRows(50);
    WriterProcess writer;
    ASSERT_EQ(writer.start({QStringLiteral("save-loop"), dataPath(), QString::fromLatin1(key())}),
              QStringLiteral("saving"));
    DataFileSteps steps;
    steps.close = [this] { db.CloseDB(); };
    // The writer holds the data file's lock: compaction must leave the file alone.
    QList<CompactOutcome> compactions;
    steps.compact = [&] { compactions.append(CompactDataFile(programFolder(), key(), db)); };

    // The first backups go through the whole command, the others through the copy every
    // backup is written by (and every restore): 40 in all.
    int made = 0;
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const QString target = inProgramFolder(QStringLiteral("Backup/backup-%1.bkp").arg(n));
        bool reported = false;
        if (n <= 3) {
            // The program's own open may meet the writer's lock for longer than it waits.
            for (int attempt = 0; attempt < 10 && !db.IsOpen(); ++attempt) {
                db.DatabaseName(dataPath());
                db.OpenDB();
            }
            ASSERT_TRUE(db.IsOpen());
            chooser.answers.enqueue(target);
            prompter.shown.clear();
            const ArchiveOutcome outcome = BackupDatabase(db, prompter, chooser, steps, programFolder(),
                                                          QDateTime::currentDateTime(), key());
            ASSERT_EQ(prompter.shown.size(), 1);
            reported = outcome == ArchiveOutcome::Done;
            EXPECT_EQ(prompter.shown.first().text.startsWith(QStringLiteral("Tallyform database has been saved as: ")),
                      reported);
            EXPECT_EQ(prompter.shown.first().text.endsWith(QStringLiteral("The backup was not made.")), !reported);
        } else {
            reported = SnapshotDataFile(dataPath(), target, key());
        }
        if (reported) {
            ++made;
            EXPECT_TRUE(IsSoundDataFile(target, key()));
        } else {
            EXPECT_FALSE(QFile::exists(target));
        }
    }
    const qint64 saved = writer.finish().toLongLong();

    EXPECT_GT(made, 0);
    EXPECT_GT(saved, 0);
    EXPECT_EQ(compactions, QList<CompactOutcome>(3, CompactOutcome::FileInUse));
    // Every save the writer committed is in the data file: none went to a file put aside.
    EXPECT_EQ(value(dataPath(), key(), "SELECT count(*) FROM PERSON WHERE LName LIKE 'WRITER %'").toLongLong(), saved);
    EXPECT_EQ(value(dataPath(), key(), "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

TEST_F(DataFileWritersTest, RestoreCompactionAndRepairBesideAJournalLeftByAKilledWriter)
{
    addRows(300);
    const QString backup = inProgramFolder(QStringLiteral("Backup/before.bkp"));
    installDataFile(backup);
    ASSERT_TRUE(run(backup, key(), "INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (1, 'from the backup')"));
    const QString oldFile = QStringLiteral("300 recipients, 0 changed, 300 returns, notes: ");
    const QString backupFile = QStringLiteral("0 recipients, 0 changed, 0 returns, notes: from the backup");

    const struct {
        const char* command;
        std::function<void()> run;
        QString holds;
    } cases[] = {
        {"restore",
         [&] {
             EXPECT_EQ(RestoreDataFile(backup, dataPath(), key()), RestoreOutcome::Restored);
             // The old file was kept with its journal, which still undo each other.
             EXPECT_EQ(state(dataPath() + QStringLiteral(".old")).toStdString(), oldFile.toStdString());
         },
         backupFile},
        {"compaction", [&] { EXPECT_EQ(CompactDataFile(programFolder(), key(), db), CompactOutcome::Compacted); },
         oldFile},
        {"repair", [&] { EXPECT_EQ(RepairDataFile(dataPath(), key()).outcome, RepairOutcome::Sound); }, oldFile},
    };
    const QByteArray sound = bytesOf(dataPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        for (const QString& name : QDir(programFolder()).entryList(QDir::Files))
            QFile::remove(inProgramFolder(name));
        ASSERT_TRUE(writeFile(dataPath(), sound));
        killWriterMidTransaction();

        c.run();

        EXPECT_FALSE(QFile::exists(dataPath() + QStringLiteral("-journal")));
        EXPECT_EQ(state(dataPath()).toStdString(), c.holds.toStdString());
    }
}

TEST_F(DataFileWritersTest, ANewInstallHasTheBackupFolderAndItsFirstBackupIsMade)
{
    const QString home = QDir::cleanPath(programFolder() + QStringLiteral("../new install")) + QLatin1Char('/');
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALLYFORM_HOME"), home);
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(TALLYFORM_DATAFILE_TOOL), {});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("Backup")).isDir());

    IniSettings settings;
    const QByteArray installedKey = DataFile::Key(settings);
    ASSERT_FALSE(installedKey.isEmpty());
    db.SetKey(installedKey);
    db.DatabaseName(home + QStringLiteral("w2015.mdb"));
    ASSERT_TRUE(db.OpenDB());
    const QDateTime now(QDate(2016, 2, 5), QTime(14, 7));
    chooser.answers.enqueue(BackupFolder(home) + BackupFileName(now));
    DataFileSteps steps;
    steps.close = [this] { db.CloseDB(); };

    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, home, now, installedKey), ArchiveOutcome::Done);
    EXPECT_EQ(chooser.asked.first().request.fileName, home + QStringLiteral("Backup/Tallyform-Bkp_2016-02-05--1407.bkp"));
    EXPECT_TRUE(IsSoundDataFile(home + QStringLiteral("Backup/Tallyform-Bkp_2016-02-05--1407.bkp"), installedKey));
    // Both hold taxpayer data: only their owner may read them.
    EXPECT_EQ(FileModeBits(home + QStringLiteral("w2015.mdb")), 0600);
    EXPECT_EQ(FileModeBits(home + QStringLiteral("Backup/Tallyform-Bkp_2016-02-05--1407.bkp")), 0600);

    // A second run leaves the data file alone.
    tool.start(QStringLiteral(TALLYFORM_DATAFILE_TOOL), {});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_TRUE(IsSoundDataFile(home + QStringLiteral("w2015.mdb"), installedKey));
}

// The data-file program asked for its usage, or given an argument it does not know,
// says what it takes and makes nothing: no program folder, data file, Backup folder or key.
TEST_F(DataFileWritersTest, TheDataFileProgramMakesNothingForHelpOrAnArgumentItDoesNotKnow)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        bool usageOnOutput;   // --help answers on its output; a refusal on its error output
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, true},
        {{QStringLiteral("-h")}, 0, true},
        {{QStringLiteral("--demo"), QStringLiteral("--help")}, 0, true},
        {{QStringLiteral("--verbose")}, 2, false},
        {{QStringLiteral("w2015.mdb")}, 2, false},
        {{QStringLiteral("--demo"), QStringLiteral("--dem")}, 2, false},
    };
    const QByteArray keyBefore = DataFile::Key(IniSettings());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const QString home = QDir::cleanPath(programFolder() + QStringLiteral("../asked")) + QLatin1Char('/');
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALLYFORM_HOME"), home);
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(TALLYFORM_DATAFILE_TOOL), c.arguments);
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), c.exitCode);
        const QString output = QString::fromLocal8Bit(tool.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(tool.readAllStandardError());
        const QString usage = c.usageOnOutput ? output : errors;
        EXPECT_TRUE(usage.contains(QStringLiteral("Usage: tallyform-datafile [--demo]"))) << usage.toStdString();
        EXPECT_TRUE(usage.contains(QStringLiteral("--help"))) << usage.toStdString();
        if (!c.usageOnOutput) {
            EXPECT_TRUE(errors.startsWith(QStringLiteral("Unknown argument: ") + c.arguments.last())) << errors.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(home));
        EXPECT_EQ(DataFile::Key(IniSettings()), keyBefore);
    }
}

} // namespace

namespace {

// Every writer of a data file or a copy of one meets a pipe (a name that is no regular
// file) where it writes: the data file's own name for a restore, the names its copies
// are first written under, a name the data-file maker is given. It refuses, leaves the
// pipe and the data file as they were, and writes through no link.
TEST_F(DataFileWritersTest, EveryWriterLeavesANameThatIsNoRegularFileAsItWas)
{
    const QString backup = inProgramFolder(QStringLiteral("Backup/good.bkp"));
    installDataFile(backup);
    ASSERT_TRUE(AppendRowsAtTheEnd(dataPath(), key()));
    const QByteArray sound = bytesOf(dataPath());
    const QString damaged = inProgramFolder(QStringLiteral("damaged.mdb"));
    ASSERT_TRUE(BadDataFileBytes::damaged(dataPath(), damaged, -300, 32));
    const QString made = inProgramFolder(QStringLiteral("made.mdb"));
    const QString linkedAway = inProgramFolder(QStringLiteral("linked.mdb"));
    const QString linkedTo = inProgramFolder(QStringLiteral("Backup/not-made.mdb"));
    ASSERT_TRUE(QFile::link(linkedTo, linkedAway));

    const struct {
        const char* writer;
        QString pipe;        // the name that is a pipe
        std::function<bool()> write;   // true when the writer did its work
    } cases[] = {
        {"restore over a pipe", inProgramFolder(QStringLiteral("piped.mdb")),
         [&] { return RestoreDataFile(backup, inProgramFolder(QStringLiteral("piped.mdb")), key()) == RestoreOutcome::Restored; }},
        {"restore through its copy's name", dataPath() + QStringLiteral(".part"),
         [&] { return RestoreDataFile(backup, dataPath(), key()) == RestoreOutcome::Restored; }},
        {"compaction", inProgramFolder(CompactionTemporaryName()),
         [&] { return CompactDataFile(programFolder(), key(), db) == CompactOutcome::Compacted; }},
        {"repair", damaged + QStringLiteral(".rebuild"),
         [&] { return RepairDataFile(damaged, key()).outcome == RepairOutcome::Rebuilt; }},
        {"the data-file maker", made + QStringLiteral(".new"),
         [&] { return DataFile::Create(made, key(), SchemaRegistry::instance()); }},
        {"a new file in place of a pipe", inProgramFolder(QStringLiteral("placed.mdb")),
         [&] { return PutDataFileInPlace(backup, inProgramFolder(QStringLiteral("placed.mdb")), QStringLiteral(".old")).placed; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        ASSERT_TRUE(MakePipe(c.pipe));
        const QByteArray damagedBytes = bytesOf(damaged);
        EXPECT_FALSE(c.write());
        EXPECT_EQ(FileKind(c.pipe), 'p');
        EXPECT_EQ(bytesOf(dataPath()), sound);
        EXPECT_EQ(bytesOf(damaged), damagedBytes);
        EXPECT_EQ(FileKind(made), '-');
        EXPECT_EQ(FileKind(backup), 'f');
        QFile::remove(c.pipe);
    }

    // The maker takes a name nothing has; a link that leads nowhere is no such name.
    QString why;
    EXPECT_FALSE(DataFile::Create(linkedAway, key(), SchemaRegistry::instance(), &why));
    EXPECT_EQ(why, QStringLiteral("The file already exists."));
    EXPECT_EQ(FileKind(linkedAway), 'l');
    EXPECT_EQ(FileKind(linkedTo), '-');
    EXPECT_TRUE(DataFile::Create(made, key(), SchemaRegistry::instance(), &why)) << why.toStdString();
    EXPECT_EQ(FileKind(made), 'f');
}

} // namespace
