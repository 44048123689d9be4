#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "DataFileCompaction.h"
#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "SingleInstanceLock.h"
#include "frmArchive.h"

namespace {

class frmMainArchiveTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
    }

    QString backupFolder() const { return inProgramFolder(QStringLiteral("Backup")); }

    // Utilities > Backup/Restore Database, as the user opens it.
    frmArchive* openArchive(frmMain& main)
    {
        main.menuItem(QStringLiteral("mnuBakRes"))->trigger();
        settle();
        return main.findChild<frmArchive*>();
    }

    // Opens the dialog and clicks Back up, the user choosing `target` in the save dialog.
    // The dialog is gone afterwards: the backup closed it, or ended the program.
    void backUpFromTheDialog(frmMain& main, const QString& target)
    {
        QPointer<frmArchive> archive = openArchive(main);
        ASSERT_TRUE(archive);
        files.answers.enqueue(target);
        prompter.shown.clear();
        QTest::mouseClick(archive->cmdBackup, Qt::LeftButton);
        settle();
        EXPECT_FALSE(archive);
    }

    // The files the program leaves in its folder, and in the Backup folder.
    QStringList filesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// The backup ends the program, as it says it does, and the exit leaves nothing of a
// running program behind: a copy started afterwards is no second copy.
TEST_F(frmMainArchiveTest, ABackupFromTheDialogEndsTheProgramAndLeavesNoLockBehind)
{
    ASSERT_TRUE(QDir().mkpath(backupFolder()));
    frmMain& main = loadedWindow();
    exec(QStringLiteral("INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (1, 'kept')"));
    const QString target = backupFolder() + QStringLiteral("/Tallyform-Bkp_today.bkp");

    backUpFromTheDialog(main, target);

    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Tallyform database has been saved as: \r\n") + target
                  + QStringLiteral("\r\nTallyform program is now closed. "));
    EXPECT_TRUE(gBackupRestoreDone);
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(IsSoundDataFile(target, dataFileKey()));

    // The program ends: its window goes.
    window.reset();
    settle();
    EXPECT_FALSE(QFile::exists(inProgramFolder(SingleInstanceLock::FileName())));
    EXPECT_EQ(filesIn(programFolder()), QStringList{QStringLiteral("w2015.mdb")});
    gBackupRestoreDone = false;
    frmMain& next = newWindow();
    EXPECT_EQ(next.Form_Load(), frmMain::LoadOutcome::Loaded);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Notes FROM CompanyNotes WHERE CompanyID = 1")).toString(),
              QStringLiteral("kept"));
}

// The backup the closing offers: made on Yes, and the program ends without asking again;
// when it fails, the program still ends, with the data file as it was.
TEST_F(frmMainArchiveTest, TheBackupOfferedAtClosingIsMadeOrFailsAndTheProgramEnds)
{
    ASSERT_TRUE(QDir().mkpath(backupFolder()));
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        gBackupRestoreDone = false;
        frmMain& main = loadedWindow();
        const QString target = fails ? inProgramFolder(QStringLiteral("no such folder/backup.bkp"))
                                     : backupFolder() + QStringLiteral("/at closing.bkp");
        files.answers.enqueue(target);
        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::Yes);

        main.close();
        settle();

        EXPECT_FALSE(main.isVisible());
        ASSERT_EQ(prompter.shown.size(), 2);
        EXPECT_EQ(prompter.shown[0].title, QStringLiteral("Tallyform for 2015 - Backup Data"));
        EXPECT_TRUE(prompter.shown[1].text.startsWith(fails ? QStringLiteral("Tallyform database could not be saved as")
                                                            : QStringLiteral("Tallyform database has been saved as")));
        EXPECT_EQ(gBackupRestoreDone, !fails);
        EXPECT_EQ(QFileInfo::exists(target), !fails);
        window.reset();
        settle();
        db.CloseDB();
        EXPECT_TRUE(IsSoundDataFile(dataFilePath(), dataFileKey()));
        EXPECT_FALSE(QFile::exists(inProgramFolder(SingleInstanceLock::FileName())));
    }
}

// So does a restore: the program ends on the backup's data.
TEST_F(frmMainArchiveTest, ARestoreFromTheDialogEndsTheProgramOnTheBackupsData)
{
    ASSERT_TRUE(QDir().mkpath(backupFolder()));
    const QString backup = backupFolder() + QStringLiteral("/earlier.bkp");
    ASSERT_TRUE(QFile::copy(dataFilePath(), backup));
    frmMain& main = loadedWindow();
    exec(QStringLiteral("INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (1, 'after the backup')"));
    QPointer<frmArchive> archive = openArchive(main);
    ASSERT_TRUE(archive);
    files.answers.enqueue(backup);
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::OK);

    QTest::mouseClick(archive->cmdRestore, Qt::LeftButton);
    settle();

    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].title, QStringLiteral("Database restored"));
    EXPECT_TRUE(gBackupRestoreDone);
    EXPECT_FALSE(archive);
    EXPECT_FALSE(main.isVisible());
    window.reset();
    settle();
    EXPECT_EQ(filesIn(programFolder()), QStringList{QStringLiteral("w2015.mdb")});
    gBackupRestoreDone = false;
    frmMain& next = newWindow();
    EXPECT_EQ(next.Form_Load(), frmMain::LoadOutcome::Loaded);
    EXPECT_EQ(count(QStringLiteral("CompanyNotes")), 0);
}

// With the Backup folder removed the backup still goes where it is proposed, and a
// backup that fails gives the user the open data file back.
TEST_F(frmMainArchiveTest, ABackupWithoutItsFolderIsMadeAndAFailedOneKeepsTheDataFileOpen)
{
    frmMain& main = loadedWindow();
    ASSERT_FALSE(QFileInfo::exists(backupFolder()));
    exec(QStringLiteral("INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (1, 'kept')"));
    const QString caption = main.windowTitle();

    // A target the copy cannot be written to.
    const QString nowhere = inProgramFolder(QStringLiteral("no such folder/backup.bkp"));
    backUpFromTheDialog(main, nowhere);

    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Tallyform database could not be saved as: \r\n") + nowhere
                  + QStringLiteral("\r\nThe backup was not made."));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(gBackupRestoreDone);
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.GetDBName(), dataFilePath());
    EXPECT_TRUE(main.menuItem(QStringLiteral("mnuData"))->isEnabled());
    EXPECT_TRUE(main.menuItem(QStringLiteral("mnuMaintenance"))->isEnabled());
    EXPECT_EQ(main.windowTitle(), caption);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Notes FROM CompanyNotes WHERE CompanyID = 1")).toString(),
              QStringLiteral("kept"));
    EXPECT_TRUE(QFileInfo(backupFolder()).isDir());
    EXPECT_FALSE(QFileInfo::exists(nowhere));

    // The proposed folder, made again.
    ASSERT_EQ(files.asked.size(), 1);
    EXPECT_EQ(files.asked[0].request.startFolder, backupFolder() + QLatin1Char('/'));
    const QString target = backupFolder() + QStringLiteral("/Tallyform-Bkp_today.bkp");
    backUpFromTheDialog(main, target);
    EXPECT_TRUE(gBackupRestoreDone);
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(IsSoundDataFile(target, dataFileKey()));
}

} // namespace
