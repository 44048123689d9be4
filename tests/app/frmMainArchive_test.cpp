#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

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

    // A target no file can be written to: refused before the data file is closed.
    const QString nowhere = inProgramFolder(QStringLiteral("no such folder/backup.bkp"));
    backUpFromTheDialog(main, nowhere);

    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Tallyform database could not be saved as: \r\n") + nowhere
                  + QStringLiteral("\r\nThe backup was not made.\r\nNo file can be written in that folder: "
                                   "No such file or directory. Choose another folder for the backup."));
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

// A backup named after a file the program keeps beside the data file would be reported
// made and then lost: the engine's journal, the data file's lock, the compaction's copy,
// the running program's lock. Each is refused, saying why, with nothing closed.
TEST_F(frmMainArchiveTest, ABackupNamedAfterAFileTheProgramKeepsIsRefused)
{
    frmMain& main = loadedWindow();
    for (const char* name : {"w2015.mdb-journal", "w2015.mdb.lock", "w20152.mdb", "Tallyform2015.lock"}) {
        SCOPED_TRACE(name);
        const QString target = inProgramFolder(QString::fromLatin1(name));
        const bool there = QFileInfo::exists(target);
        backUpFromTheDialog(main, target);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text,
                  QStringLiteral("Tallyform database could not be saved as: \r\n") + target
                      + QStringLiteral("\r\nThe backup was not made.\r\nThat name is one the program writes or removes "
                                       "files of its own under, beside the Tallyform database (its journal, its lock "
                                       "or a copy on its way). Choose another name for the backup."));
        EXPECT_FALSE(gBackupRestoreDone);
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(db.IsReady());
        EXPECT_EQ(QFileInfo::exists(target), there);
    }
}

// ---- On a desktop -----------------------------------------------------------------------

// Answers as the fakes do and, as the window manager of every desktop does, makes the
// main window the active window again whenever a message box or a file dialog closes.
// A fault that lets an activation show a box would bring box after box: after 30 the
// window stays where it is, so the test fails rather than hangs.
class DesktopPrompter : public Prompter {
public:
    explicit DesktopPrompter(FakePrompter& answers) : m_answers(answers) {}
    MsgResult show(const Message& message) override
    {
        const MsgResult answer = m_answers.show(message);
        activateMain();
        return answer;
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        const QString answer = m_answers.inputBox(prompt, title, defaultText);
        activateMain();
        return answer;
    }
    void activateMain()
    {
        if (main && ++m_activations <= 30)
            QCoreApplication::postEvent(main, new QEvent(QEvent::WindowActivate));
    }
    QPointer<QWidget> main;

private:
    FakePrompter& m_answers;
    int m_activations = 0;
};

class DesktopFileChooser : public FileChooser {
public:
    DesktopFileChooser(FakeFileChooser& answers, DesktopPrompter& desktop) : m_answers(answers), m_desktop(desktop) {}
    QString openFile(const Request& request) override { return closed(m_answers.openFile(request)); }
    QString saveFile(const Request& request) override { return closed(m_answers.saveFile(request)); }
    QString chooseFolder(const Request& request) override { return closed(m_answers.chooseFolder(request)); }

private:
    QString closed(const QString& answer)
    {
        m_desktop.activateMain();
        return answer;
    }
    FakeFileChooser& m_answers;
    DesktopPrompter& m_desktop;
};

class frmMainOnADesktopTest : public frmMainArchiveTest {
protected:
    void TearDown() override
    {
        window.reset();
        settle();
        db.SetPrompter(prompter);
        frmMainArchiveTest::TearDown();
    }

    // The main window over the desktop's prompter and file dialogs, loaded, its first
    // activation done.
    frmMain& desktopWindow()
    {
        window.reset();
        settle();
        db.CloseDB();
        db.SetPrompter(desktop);
        window = std::make_unique<frmMain>(MainWindowServices{db, desktop, settings, drives, printers, shell, screens},
                                           programFolder());
        window->setProcesses(processes);
        window->setFileChooser(desktopFiles);
        desktop.main = window.get();
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        EXPECT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        if (!window->firstActivationDone()) {
            EXPECT_TRUE(activated.wait(10000));
        }
        settle();
        return *window;
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text.section(QStringLiteral("\r\n"), 0, 0);
        return texts;
    }

    DesktopPrompter desktop{prompter};
    DesktopFileChooser desktopFiles{files, desktop};
};

// Every way out that closes the data file meets the main window's activation there:
// each ends the program, saying only what it has to say. A backup that cannot be made
// says why once, and the program goes on with its data file.
TEST_F(frmMainOnADesktopTest, ExitBackupAndRestoreEndAndAFailedBackupSaysWhyOnce)
{
    ASSERT_TRUE(QDir().mkpath(backupFolder()));
    const QString backup = backupFolder() + QStringLiteral("/desktop.bkp");
    const QString aFile = inProgramFolder(QStringLiteral("a file"));
    QFile(aFile).open(QIODevice::WriteOnly);
    const QString question = QStringLiteral("We recommend you back up data after every use.");
    const QString saved = QStringLiteral("Tallyform database has been saved as: ");
    const QString notSaved = QStringLiteral("Tallyform database could not be saved as: ");

    const struct {
        const char* way;
        std::function<void(frmMain&)> act;
        QStringList shown;   // the first line of each message
        bool ends;
    } ways[] = {
        {"File > Exit, No",
         [&](frmMain& main) {
             prompter.answers.enqueue(MsgResult::No);
             main.close();
         },
         {question}, true},
        {"File > Exit, Yes",
         [&](frmMain& main) {
             prompter.answers.enqueue(MsgResult::Yes);
             files.answers.enqueue(backup);
             main.close();
         },
         {question, saved}, true},
        {"Back up",
         [&](frmMain& main) {
             files.answers.enqueue(backup);
             QTest::mouseClick(openArchive(main)->cmdBackup, Qt::LeftButton);
         },
         {saved}, true},
        {"Restore",
         [&](frmMain& main) {
             prompter.answers.enqueue(MsgResult::OK);
             files.answers.enqueue(backup);
             QTest::mouseClick(openArchive(main)->cmdRestore, Qt::LeftButton);
         },
         {QStringLiteral("Restoring the database will reload the database you select from "),
          QStringLiteral("The database has been restored ")},
         true},
        {"Back up where no file can be made",
         [&](frmMain& main) {
             files.answers.enqueue(aFile + QStringLiteral("/desktop.bkp"));
             QTest::mouseClick(openArchive(main)->cmdBackup, Qt::LeftButton);
         },
         {notSaved}, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        gBackupRestoreDone = false;
        frmMain& main = desktopWindow();
        prompter.shown.clear();
        way.act(main);
        settle();
        EXPECT_EQ(shownTexts(), way.shown);
        EXPECT_EQ(main.isVisible(), !way.ends);
        EXPECT_EQ(db.IsOpen(), !way.ends);
        if (!way.ends) {
            // The program goes on: the next activation works on the open file again.
            EXPECT_TRUE(db.IsReady());
            exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME) VALUES (9, 'ACME')"));
            main.Form_Activate();
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNTRYCODE FROM COMPANY WHERE COMPANYID = 9")).toString(),
                      QStringLiteral("US"));
            EXPECT_EQ(prompter.shown.size(), 1);
        }
        window.reset();
        settle();
        db.CloseDB();
        EXPECT_TRUE(IsSoundDataFile(dataFilePath(), dataFileKey()));
    }
    EXPECT_TRUE(IsSoundDataFile(backup, dataFileKey()));
}

} // namespace
