#include "BackupRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "BadDataFiles.h"
#include "DBObj.h"
#include "DataFileCompaction.h"
#include "DataFileFixture.h"
#include "DataFileLock.h"
#include "DataFilePlacement.h"
#include "FakeFileChooser.h"
#include "FakePrompter.h"
#include "ProgramOwnFiles.h"
#include "frmArchive.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(BackupFileName, IsTheDateAndTwentyFourHourTimeOfTheClock)
{
    const struct {
        QDateTime when;
        const char* name;
    } cases[] = {
        {QDateTime(QDate(2016, 2, 5), QTime(14, 7)), "Tallyform-Bkp_2016-02-05--1407.bkp"},
        {QDateTime(QDate(2016, 12, 31), QTime(0, 5, 59)), "Tallyform-Bkp_2016-12-31--0005.bkp"},
        {QDateTime(QDate(2015, 1, 9), QTime(23, 59)), "Tallyform-Bkp_2015-01-09--2359.bkp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(c.when), QString::fromLatin1(c.name));
    EXPECT_EQ(BackupFolder(QStringLiteral("/opt/tf/")), QStringLiteral("/opt/tf/Backup/"));
}

class BackupRestoreTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        installDataFile();
        ASSERT_TRUE(run(dataPath(), key(), "INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (1, 'current')"));
        ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("Backup")));
        db.SetKey(key());
        db.DatabaseName(dataPath());
        ASSERT_TRUE(db.OpenDB());
        steps.close = [this] {
            ran << QStringLiteral("close");
            db.CloseDB();
        };
        steps.compact = [this] {
            ran << QStringLiteral("compact");
            CompactDataFile(programFolder(), key(), db);
        };
        steps.processEvents = [this] { ran << QStringLiteral("events"); };
        steps.reopen = [this](const QString& path) {
            ran << QStringLiteral("reopen ") + path;
            db.DatabaseName(path);
            return db.OpenDB();
        };
    }
    void TearDown() override
    {
        db.CloseDB();
        DataFileTest::TearDown();
    }

    QString backupPath(const QString& name) const { return inProgramFolder(QStringLiteral("Backup/") + name); }
    QString note(const QString& path) const
    {
        return value(path, key(), "SELECT Notes FROM CompanyNotes WHERE CompanyID = 1").toString();
    }
    QStringList leftovers() const
    {
        QStringList parts = QDir(programFolder()).entryList({QStringLiteral("*.part")}, QDir::Files);
        parts += QDir(programFolder() + QStringLiteral("Backup")).entryList({QStringLiteral("*.part")}, QDir::Files);
        return parts;
    }

    // A backup under `target` is refused, saying why, before anything is closed.
    void expectRefusedBackup(const QString& target, const QString& why)
    {
        SCOPED_TRACE(target.toStdString());
        ran.clear();
        prompter.shown.clear();
        chooser.answers.enqueue(target);
        EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Failed);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Tallyform database could not be saved as: \r\n") + target
                      + QStringLiteral("\r\nThe backup was not made.\r\n") + why
                      + QStringLiteral(" Choose another name for the backup."));
        EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(ran.isEmpty());
        EXPECT_TRUE(db.IsOpen());
    }

    const QDateTime now{QDate(2016, 2, 5), QTime(14, 7)};
    FakePrompter prompter;
    FakeFileChooser chooser;
    DBObj db{prompter};
    DataFileSteps steps;
    QStringList ran;
};

TEST_F(BackupRestoreTest, BackupProposesTheDatedNameAndCopiesTheClosedCompactedFile)
{
    chooser.answers.enqueue(backupPath(QStringLiteral("Tallyform-Bkp_2016-02-05--1407.bkp")));

    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Done);

    ASSERT_EQ(chooser.asked.size(), 1);
    const FileChooser::Request& asked = chooser.asked.first().request;
    EXPECT_EQ(asked.title, QStringLiteral("Back up Tallyform Database"));
    EXPECT_EQ(asked.fileName, backupPath(QStringLiteral("Tallyform-Bkp_2016-02-05--1407.bkp")));
    EXPECT_EQ(asked.startFolder, programFolder() + QStringLiteral("Backup/"));
    EXPECT_FALSE(asked.confirmOverwrite);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("close"), QStringLiteral("events"), QStringLiteral("compact"),
                                QStringLiteral("events")}));
    const QString target = backupPath(QStringLiteral("Tallyform-Bkp_2016-02-05--1407.bkp"));
    EXPECT_EQ(bytesOf(target), bytesOf(dataPath()));
    EXPECT_EQ(note(target), QStringLiteral("current"));
    EXPECT_EQ(FileModeBits(target), 0600);
    EXPECT_TRUE(leftovers().isEmpty());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Tallyform database has been saved as: \r\n") + target
                  + QStringLiteral("\r\nTallyform program is now closed. "));
    EXPECT_EQ(prompter.shown.first().style(), 0);
    EXPECT_TRUE(prompter.shown.first().title.isEmpty());
}

TEST_F(BackupRestoreTest, ASecondBackupUnderTheSameNameReplacesTheFirst)
{
    const QString target = backupPath(BackupFileName(now));
    ASSERT_TRUE(writeFile(target, "an older backup"));
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    chooser.answers.enqueue(target);
    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Done);
    EXPECT_EQ(note(target), QStringLiteral("current"));
    EXPECT_EQ(FileModeBits(target), 0600);
}

// A second backup under the first one's name whose copy breaks off part way (the file
// grows past what the process may write, as on a full disk) is reported, and the first
// backup stays whole under that name: the copy takes the name only once it is whole. The
// second backup runs in a child process, which alone meets the limit, set once the data
// file is compacted.
TEST_F(BackupRestoreTest, ASecondBackupWhoseCopyBreaksOffLeavesTheFirstUnderItsName)
{
    const QString target = backupPath(BackupFileName(now));
    chooser.answers.enqueue(target);
    ASSERT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Done);
    const QByteArray first = bytesOf(target);
    ASSERT_EQ(first, bytesOf(dataPath()));
    ASSERT_TRUE(run(dataPath(), key(), "UPDATE CompanyNotes SET Notes = 'later' WHERE CompanyID = 1"));
    db.CloseDB();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child's answer is its exit code: 0 when the failure was reported as it is.
        ::signal(SIGXFSZ, SIG_IGN);
        db.DatabaseName(dataPath());
        if (!db.OpenDB())
            ::_exit(3);
        steps.compact = [this] {
            CompactDataFile(programFolder(), key(), db);
            const rlim_t below = rlim_t(QFileInfo(dataPath()).size() / 2);
            const rlimit limit{below, below};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(4);
        };
        prompter.shown.clear();
        chooser.answers.enqueue(target);
        if (BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()) != ArchiveOutcome::Failed)
            ::_exit(1);
        const bool told = prompter.shown.size() == 1
            && prompter.shown.first().text == QStringLiteral("Tallyform database could not be saved as: \r\n") + target
                    + QStringLiteral("\r\nThe backup was not made.");
        ::_exit(told ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(bytesOf(target), first);
    EXPECT_EQ(note(target), QStringLiteral("current"));
    EXPECT_TRUE(leftovers().isEmpty());
}

// The backup's copy is synced to the disk before it takes the chosen name: when the sync
// is made, the name still holds what it held and the copy is whole. A sync that fails
// fails the backup, which is reported, and leaves no file under the chosen name.
TEST_F(BackupRestoreTest, TheBackupsCopyIsSyncedBeforeItTakesTheChosenName)
{
    struct SyncKept {
        FileSync before = ReplaceFileSync({});
        ~SyncKept() { ReplaceFileSync(before); }
    } kept;
    const QString target = backupPath(BackupFileName(now));
    ASSERT_TRUE(writeFile(target, "an older backup"));
    struct Synced {
        qint64 size;
        QByteArray underTheName;
    };
    QList<Synced> synced;
    ReplaceFileSync([&](int descriptor) {
        struct stat facts {};
        ::fstat(descriptor, &facts);
        synced.append({qint64(facts.st_size), bytesOf(target)});
        return ::fsync(descriptor);
    });
    chooser.answers.enqueue(target);
    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Done);
    ASSERT_EQ(synced.size(), 1);
    EXPECT_EQ(synced.first().size, QFileInfo(dataPath()).size());
    EXPECT_EQ(synced.first().underTheName, QByteArray("an older backup"));
    EXPECT_EQ(bytesOf(target), bytesOf(dataPath()));

    ReplaceFileSync([](int) {
        errno = EIO;
        return -1;
    });
    ASSERT_TRUE(steps.reopen(dataPath()));
    prompter.shown.clear();
    const QString other = backupPath(QStringLiteral("other.bkp"));
    chooser.answers.enqueue(other);
    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Failed);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_TRUE(leftovers().isEmpty());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Tallyform database could not be saved as: \r\n") + other
                  + QStringLiteral("\r\nThe backup was not made."));
    EXPECT_TRUE(db.IsOpen());
}

TEST_F(BackupRestoreTest, ACancelledBackupChangesNothing)
{
    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Cancelled);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(BackupRestoreTest, AFailedBackupIsReportedAndLeavesNoFileAndTheDataFileOpen)
{
    // The folder goes while the data file is compacted: the copy fails after the close.
    const QString folder = inProgramFolder(QStringLiteral("gone later"));
    ASSERT_TRUE(QDir().mkpath(folder));
    steps.compact = [this, folder] {
        ran << QStringLiteral("compact");
        QDir(folder).removeRecursively();
    };
    const QString target = folder + QStringLiteral("/backup.bkp");
    chooser.answers.enqueue(target);

    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Failed);

    EXPECT_FALSE(QFile::exists(target));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Tallyform database could not be saved as: \r\n") + target
                  + QStringLiteral("\r\nThe backup was not made."));
    EXPECT_EQ(note(dataPath()), QStringLiteral("current"));
    EXPECT_EQ(ran.last(), QStringLiteral("reopen ") + dataPath());
    EXPECT_TRUE(db.IsOpen());

    // With no data file open there is nothing to copy: also a failure, never a success,
    // and nothing to open again.
    db.CloseDB();
    ran.clear();
    prompter.shown.clear();
    chooser.answers.enqueue(backupPath(QStringLiteral("empty.bkp")));
    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Failed);
    EXPECT_FALSE(QFile::exists(backupPath(QStringLiteral("empty.bkp"))));
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_FALSE(ran.join(QLatin1Char(',')).contains(QStringLiteral("reopen")));
    EXPECT_FALSE(db.IsOpen());
}

// A folder no file can be made in is known before anything is closed: the user is told
// why, once, and the data file stays open as it was.
TEST_F(BackupRestoreTest, ABackupIntoAFolderNoFileCanBeMadeInIsRefusedWithTheReason)
{
    const QString aFile = inProgramFolder(QStringLiteral("a file"));
    ASSERT_TRUE(writeFile(aFile, "not a folder"));
    struct Case {
        QString target;
        QString reason;   // empty: whatever the system gives
    };
    QList<Case> cases = {
        {inProgramFolder(QStringLiteral("no such folder/backup.bkp")), QStringLiteral("No such file or directory")},
        {aFile + QStringLiteral("/backup.bkp"), QStringLiteral("Not a directory")},
    };
    // A folder the program may not write: made read-only, where that binds this process (it
    // does not bind root), or else sysfs, which takes no new file from anyone.
    const QString readOnly = inProgramFolder(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    for (const QString& folder : {readOnly, QStringLiteral("/sys")}) {
        if (!WhyNoFileCanBeMadeAt(folder + QStringLiteral("/backup.bkp")).isEmpty()) {
            cases.append({folder + QStringLiteral("/backup.bkp"), QString()});
            break;
        }
    }
    ASSERT_EQ(cases.size(), 3) << "no folder refuses new files to this process";

    for (const Case& c : std::as_const(cases)) {
        SCOPED_TRACE(c.target.toStdString());
        ran.clear();
        prompter.shown.clear();
        chooser.answers.enqueue(c.target);
        EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Failed);
        ASSERT_EQ(prompter.shown.size(), 1);
        const QString head = QStringLiteral("Tallyform database could not be saved as: \r\n") + c.target
            + QStringLiteral("\r\nThe backup was not made.\r\nNo file can be written in that folder: ");
        const QString tail = QStringLiteral(". Choose another folder for the backup.");
        const QString text = prompter.shown.first().text;
        EXPECT_TRUE(text.startsWith(head) && text.endsWith(tail)) << text.toStdString();
        const QString reason = text.mid(head.size(), text.size() - head.size() - tail.size());
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(reason, c.reason);
        }
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(ran.isEmpty());
        EXPECT_TRUE(db.IsOpen());
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(leftovers().isEmpty());
}

// A backup over the data file itself, by its own name, a link to it, a second name of
// it or a linked folder, is refused before anything is closed: it would copy the file
// onto itself and say a backup exists when none does.
TEST_F(BackupRestoreTest, ABackupThatIsOrLeadsToTheDataFileIsRefusedBeforeAnythingCloses)
{
    const QString proposed = backupPath(BackupFileName(now));
    ASSERT_TRUE(QFile::link(dataPath(), proposed));
    const QString secondName = backupPath(QStringLiteral("second-name.bkp"));
    ASSERT_EQ(::link(QFile::encodeName(dataPath()).constData(), QFile::encodeName(secondName).constData()), 0);
    ASSERT_TRUE(QFile::link(QDir::cleanPath(programFolder()), backupPath(QStringLiteral("program"))));
    const QByteArray before = bytesOf(dataPath());

    for (const QString& target : {proposed, dataPath(), secondName, backupPath(QStringLiteral("program/w2015.mdb"))})
        expectRefusedBackup(target, QStringLiteral("That name is the Tallyform database itself."));
    EXPECT_EQ(FileKind(proposed), 'l');
    EXPECT_EQ(bytesOf(dataPath()), before);
    EXPECT_TRUE(leftovers().isEmpty());
}

// The names the engine and the program write and remove beside the data file, and the
// program's own files given to it, by their own names or through a linked folder: a
// backup there would be reported made and then lost (the journal rolled into the data
// file, the lock removed at exit, the compaction's copy deleted at the next compaction).
TEST_F(BackupRestoreTest, ABackupNamedAfterAFileTheProgramKeepsBesideTheDataFileIsRefused)
{
    const QString workFile = inProgramFolder(QStringLiteral("w20152.mdb"));
    const QStringList ownFiles = ProgramOwnFiles(programFolder());
    ASSERT_TRUE(QFile::link(QDir::cleanPath(programFolder()), backupPath(QStringLiteral("program"))));
    // One of them there now, as the lock is while the program runs.
    ASSERT_TRUE(writeFile(dataPath() + QStringLiteral(".lock"), ""));
    // An e-file workbook made at the last submission, which the next one replaces.
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("E-file")));
    const QString workbook = inProgramFolder(QStringLiteral("E-file/1099-MISC.xlsx"));
    ASSERT_TRUE(writeFile(workbook, "workbook"));
    const QByteArray before = bytesOf(dataPath());
    const QString why = QStringLiteral("That name is one the program writes or removes files of its own under, beside "
                                       "the Tallyform database (its journal, its lock or a copy on its way).");
    const QStringList targets = {
        dataPath() + QStringLiteral("-journal"),
        dataPath() + QStringLiteral("-wal"),
        dataPath() + QStringLiteral("-shm"),
        dataPath() + QStringLiteral(".lock"),
        dataPath() + QStringLiteral(".part"),
        backupPath(QStringLiteral("program/w2015.mdb-journal")),
        workFile,
        workFile + QStringLiteral("-journal"),
        backupPath(QStringLiteral("program/w20152.mdb")),
        workbook,
        inProgramFolder(QStringLiteral("E-file/W-2.xlsx")),
        inProgramFolder(QStringLiteral("E-file/1098-T.xlsx.part")),
        inProgramFolder(QStringLiteral("E-file/Upload_Log.txt")),
        backupPath(QStringLiteral("program/E-file/1099-S.xlsx")),
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        ran.clear();
        prompter.shown.clear();
        chooser.answers.enqueue(target);
        EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key(), ownFiles),
                  ArchiveOutcome::Failed);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Tallyform database could not be saved as: \r\n") + target
                      + QStringLiteral("\r\nThe backup was not made.\r\n") + why
                      + QStringLiteral(" Choose another name for the backup."));
        EXPECT_TRUE(ran.isEmpty());
        EXPECT_TRUE(db.IsOpen());
    }
    EXPECT_EQ(bytesOf(dataPath() + QStringLiteral(".lock")), QByteArray());
    EXPECT_FALSE(QFile::exists(workFile));
    EXPECT_EQ(bytesOf(workbook), QByteArray("workbook"));
    EXPECT_EQ(QDir(programFolder() + QStringLiteral("E-file")).entryList(QDir::Files), QStringList{"1099-MISC.xlsx"});
    EXPECT_EQ(bytesOf(dataPath()), before);

    // A name that only begins like one of them is a backup like any other.
    chooser.answers.enqueue(inProgramFolder(QStringLiteral("w2015.mdb-journal.bkp")));
    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key(), ownFiles),
              ArchiveOutcome::Done);
}

// A name that is no regular file, or leads to none (a pipe, a socket, a folder, a device
// node of the test's own where the test may make one, a link to a pipe, a link to
// nothing), is refused before anything is closed and stays what it was: never replaced
// by a file, never written through.
TEST_F(BackupRestoreTest, ABackupNamedAfterAPipeASocketOrAFolderLeavesItAsItWas)
{
    const QString pipe = backupPath(QStringLiteral("pipe.bkp"));
    const QString socket = backupPath(QStringLiteral("socket.bkp"));
    const QString folder = backupPath(QStringLiteral("folder.bkp"));
    const QString toPipe = backupPath(QStringLiteral("to-pipe.bkp"));
    const QString nowhere = backupPath(QStringLiteral("nowhere.bkp"));
    ASSERT_TRUE(MakePipe(pipe));
    ASSERT_TRUE(MakeSocket(socket));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::link(pipe, toPipe));
    ASSERT_TRUE(QFile::link(backupPath(QStringLiteral("missing/backup.bkp")), nowhere));
    QStringList targets{pipe, socket, folder, toPipe, nowhere};
    // The null device's numbers, as a node of this test's own folder.
    const QString device = backupPath(QStringLiteral("device.bkp"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        targets.append(device);
    QList<char> kinds;
    for (const QString& target : std::as_const(targets))
        kinds.append(FileKind(target));

    for (const QString& target : std::as_const(targets))
        expectRefusedBackup(target, QStringLiteral("That name is a folder, a device or a pipe, not a file."));
    for (qsizetype i = 0; i < targets.size(); ++i)
        EXPECT_EQ(FileKind(targets[i]), kinds[i]) << targets[i].toStdString();
    EXPECT_EQ(FileKind(backupPath(QStringLiteral("missing"))), '-');
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(BackupRestoreTest, AFailureWhoseDataFileCannotBeOpenedAgainSaysSo)
{
    // Another copy takes the data file in the moment it is closed.
    steps.reopen = [this](const QString& path) {
        ran << QStringLiteral("reopen ") + path;
        return false;
    };
    const QString cannotOpen = QStringLiteral("\r\n\r\nThe data file could not be opened again: \r\n") + dataPath()
        + QStringLiteral("\r\nClose the program and start it again to open it.");

    // The copy fails once the file is closed: its folder goes meanwhile.
    const QString folder = inProgramFolder(QStringLiteral("gone later"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto compact = steps.compact;
    steps.compact = [folder] { QDir(folder).removeRecursively(); };
    const QString target = folder + QStringLiteral("/backup.bkp");
    chooser.answers.enqueue(target);
    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Failed);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Tallyform database could not be saved as: \r\n") + target
                  + QStringLiteral("\r\nThe backup was not made.") + cannotOpen);
    steps.compact = compact;

    // A restore that cannot replace the data file, as another holder has its lock.
    db.DatabaseName(dataPath());
    ASSERT_TRUE(db.OpenDB());
    prompter.shown.clear();
    const QString good = backupPath(QStringLiteral("good.bkp"));
    installDataFile(good);
    DataFileLock other;
    steps.close = [this, &other] {
        db.CloseDB();
        ASSERT_TRUE(other.tryLock(dataPath()));
    };
    chooser.answers.enqueue(good);
    EXPECT_EQ(RestoreDatabase(db, prompter, chooser, steps, programFolder(), key()), ArchiveOutcome::Failed);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("The database could not be restored from: \r\n") + good
                  + QStringLiteral("\r\nYour data file was not changed.") + cannotOpen);
}

TEST_F(BackupRestoreTest, ABackupFolderTheUserRemovedIsMadeAgain)
{
    ASSERT_TRUE(QDir(programFolder() + QStringLiteral("Backup")).removeRecursively());
    const QString target = backupPath(BackupFileName(now));
    // The dialog opens in the folder and the user takes the proposed name.
    chooser.answers.enqueue(target);

    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Done);

    EXPECT_TRUE(QFileInfo(programFolder() + QStringLiteral("Backup")).isDir());
    EXPECT_EQ(note(target), QStringLiteral("current"));
}

TEST_F(BackupRestoreTest, RestoreTakesOnlyASoundFileThatOpensWithTheKey)
{
    const QString good = backupPath(QStringLiteral("good.bkp"));
    installDataFile(good);
    ASSERT_TRUE(run(good, key(), "INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (1, 'from the backup')"));
    const QString text = backupPath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeFile(text, "This is not a database.\n"));
    const QString foreign = backupPath(QStringLiteral("foreign.bkp"));
    installDataFile(foreign);
    ASSERT_TRUE(run(foreign, key(), "PRAGMA rekey = 'another key'"));

    const QByteArray before = bytesOf(dataPath());
    for (const QString& refused : {text, foreign, backupPath(QStringLiteral("missing.bkp"))}) {
        SCOPED_TRACE(refused.toStdString());
        prompter.shown.clear();
        chooser.answers.enqueue(refused);

        EXPECT_EQ(RestoreDatabase(db, prompter, chooser, steps, programFolder(), key()), ArchiveOutcome::Failed);

        EXPECT_EQ(bytesOf(dataPath()), before);
        EXPECT_TRUE(db.IsOpen());   // refused before anything was closed
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().title, QStringLiteral("Restore Tallyform Database"));
        EXPECT_EQ(prompter.shown.first().text,
                  QStringLiteral("The chosen file is not a Tallyform database that opens with this program: \r\n")
                      + refused + QStringLiteral("\r\nNothing was restored."));
    }
    EXPECT_TRUE(ran.isEmpty());

    prompter.shown.clear();
    chooser.answers.enqueue(good);
    EXPECT_EQ(RestoreDatabase(db, prompter, chooser, steps, programFolder(), key()), ArchiveOutcome::Done);

    EXPECT_EQ(ran, QStringList{QStringLiteral("close")});
    EXPECT_EQ(note(dataPath()), QStringLiteral("from the backup"));
    EXPECT_EQ(bytesOf(dataPath()), bytesOf(good));   // the backup stays where it was
    EXPECT_EQ(FileModeBits(dataPath()), 0600);
    EXPECT_TRUE(leftovers().isEmpty());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("Database restored"));
    EXPECT_EQ(prompter.shown.first().text,
              QStringLiteral("The database has been restored \r\nand the program will now close."));
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Information);
    const FileChooser::Request& asked = chooser.asked.last().request;
    EXPECT_EQ(asked.title, QStringLiteral("Restore Tallyform Database"));
    EXPECT_EQ(asked.startFolder, programFolder() + QStringLiteral("Backup/"));
}

TEST_F(BackupRestoreTest, RestoringTheDataFileOntoItselfKeepsIt)
{
    chooser.answers.enqueue(dataPath());
    EXPECT_EQ(RestoreDatabase(db, prompter, chooser, steps, programFolder(), key()), ArchiveOutcome::Done);
    EXPECT_EQ(note(dataPath()), QStringLiteral("current"));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(BackupRestoreTest, ARestoreWithNoDataFileOpenFailsWithoutTouchingAnyFile)
{
    const QString good = backupPath(QStringLiteral("good.bkp"));
    installDataFile(good);
    db.CloseDB();
    const QByteArray before = bytesOf(dataPath());
    chooser.answers.enqueue(good);

    EXPECT_EQ(RestoreDatabase(db, prompter, chooser, steps, programFolder(), key()), ArchiveOutcome::Failed);

    EXPECT_EQ(bytesOf(dataPath()), before);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("The database could not be restored from: \r\n") + good
                  + QStringLiteral("\r\nYour data file was not changed."));
}

TEST_F(BackupRestoreTest, ARestoreThatCannotReplaceTheDataFileOpensItAgain)
{
    const QString good = backupPath(QStringLiteral("good.bkp"));
    installDataFile(good);
    ASSERT_TRUE(run(good, key(), "INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (1, 'from the backup')"));
    const QByteArray before = bytesOf(dataPath());
    // Another holder of the data file's lock keeps it from being replaced.
    DataFileLock other;
    steps.close = [this, &other] {
        ran << QStringLiteral("close");
        db.CloseDB();
        ASSERT_TRUE(other.tryLock(dataPath()));
    };
    chooser.answers.enqueue(good);

    EXPECT_EQ(RestoreDatabase(db, prompter, chooser, steps, programFolder(), key()), ArchiveOutcome::Failed);

    EXPECT_EQ(bytesOf(dataPath()), before);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("close"), QStringLiteral("reopen ") + dataPath()}));
    EXPECT_TRUE(db.IsOpen());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("The database could not be restored from: \r\n") + good
                  + QStringLiteral("\r\nYour data file was not changed."));
}

// A backup is the data file's bytes as they stand, whatever its rows hold: a file with a
// damaged page among its rows is copied byte for byte (the restore is what refuses to put
// a damaged file in place of the data file).
TEST_F(BackupRestoreTest, ABackupIsTheDataFilesBytesEvenWhereARowPageIsDamaged)
{
    // Damage inside the last page, one of rows: the file still opens with the key.
    db.CloseDB();
    ASSERT_TRUE(AppendRowsAtTheEnd(dataPath(), key()));
    const QString sound = inProgramFolder(QStringLiteral("sound.mdb"));
    ASSERT_TRUE(QFile::rename(dataPath(), sound));
    ASSERT_TRUE(BadDataFileBytes::damaged(sound, dataPath(), -300, 32));
    db.DatabaseName(dataPath());
    ASSERT_TRUE(db.OpenDB());
    const QString target = backupPath(BackupFileName(now));
    ASSERT_TRUE(writeFile(target, "an older backup"));
    chooser.answers.enqueue(target);

    EXPECT_EQ(BackupDatabase(db, prompter, chooser, steps, programFolder(), now, key()), ArchiveOutcome::Done);

    EXPECT_EQ(bytesOf(target), bytesOf(dataPath()));
    EXPECT_TRUE(leftovers().isEmpty());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Tallyform database has been saved as: \r\n") + target
                  + QStringLiteral("\r\nTallyform program is now closed. "));
}

TEST(frmArchive, RestoreAsksFirstAndBackUpClosesTheDialog)
{
    FakePrompter prompter;
    QStringList ran;
    frmArchive::Commands commands;
    commands.backup = [&ran] { ran << QStringLiteral("backup"); };
    commands.restore = [&ran] { ran << QStringLiteral("restore"); };
    commands.help = [&ran] { ran << QStringLiteral("help"); };
    QPointer<frmArchive> dialog = new frmArchive(nullptr, prompter, commands);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Backup/Restore Tallyform DB"));

    prompter.answers.enqueue(MsgResult::Cancel);
    QTest::mouseClick(dialog->cmdRestore, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("Restoring Tallyform Database"));
    EXPECT_EQ(prompter.shown.first().text,
              QStringLiteral("Restoring the database will reload the database you select from \r\n"
                             "previously saved backed up database files."));
    EXPECT_EQ(prompter.shown.first().style(), 16 + 1);
    EXPECT_TRUE(ran.isEmpty());

    prompter.answers.enqueue(MsgResult::OK);
    QTest::mouseClick(dialog->cmdRestore, Qt::LeftButton);
    QTest::mouseClick(dialog->cmdHelp, Qt::LeftButton);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("restore"), QStringLiteral("help")}));
    EXPECT_TRUE(dialog->isVisible());

    QTest::mouseClick(dialog->cmdBackup, Qt::LeftButton);
    EXPECT_EQ(ran.last(), QStringLiteral("backup"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
