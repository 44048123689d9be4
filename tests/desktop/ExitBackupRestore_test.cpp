// The program on a desktop: its own X server with a window manager that activates the
// main window whenever a dialog closes, driven through the keyboard as a user drives it.
// Every way out that closes the data file ends the program within its time limit, and a
// backup that cannot be made says so once while the program goes on.

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "DataFileCompaction.h"
#include "DataFileMaker.h"
#include "DataFilePlacement.h"
#include "DesktopSession.h"
#include "DesktopTest.h"
#include "FileDialogOnADesktop.h"
#include "IniSettings.h"
#include "ProgramUnderTest.h"

namespace {

// Generous limits for a loaded machine; the program needs a second or two.
constexpr int kWindowMs = 20000;
constexpr int kEndMs = 20000;

class ExitBackupRestoreTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        key = DataFile::Key(IniSettings());
        ASSERT_FALSE(key.isEmpty());
        ASSERT_TRUE(IsSoundDataFile(dataFile(), key));
    }

    QString dataFile() const { return inProgramFolder(QStringLiteral("w2015.mdb")); }
    QString backupFolder() const { return inProgramFolder(QStringLiteral("Backup")); }
    QStringList backups() const
    {
        return QDir(backupFolder()).entryList({QStringLiteral("*.bkp")}, QDir::Files, QDir::Name);
    }

    // Waits for the window, makes it the active one and presses the keys.
    ::testing::AssertionResult answer(const QString& name, const QStringList& keys,
                                      const QList<DesktopSession::Window>& besides = {})
    {
        const std::optional<DesktopSession::Window> window = session.waitForWindow(name, kWindowMs, besides);
        if (!window)
            return ::testing::AssertionFailure() << "no window \"" << name.toStdString() << "\" came";
        if (!session.activate(*window) || !session.keys(keys))
            return ::testing::AssertionFailure() << "the keys did not reach \"" << name.toStdString() << '"';
        return ::testing::AssertionSuccess();
    }
    // Alt+F4 on the main window, until its backup question comes: on a loaded machine the
    // first activation's windows can still take the focus from it after the start. Once
    // the program has handled the key, the question has come of it or not.
    ::testing::AssertionResult closeMainWindow(const ProgramUnderTest& program)
    {
        const QString question = QStringLiteral("Tallyform for 2015 - Backup Data");
        for (int tries = 0; tries < 4; ++tries) {
            if (!program.activateMain() || !session.keys({QStringLiteral("alt+F4")}))
                continue;
            if (!program.handled())
                return ::testing::AssertionFailure() << "the program did not handle Alt+F4";
            if (session.shows(question))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no window \"" << question.toStdString() << "\" came";
    }
    // A message box of the program: titled as the main window, and not it.
    ::testing::AssertionResult answerMessage(const ProgramUnderTest& program, const QStringList& keys)
    {
        return answer(QStringLiteral("Tallyform for 2015"), keys, {program.mainWindow()});
    }
    ::testing::AssertionResult chooseFile(const QString& title, const QString& typed)
    {
        return ChooseFileInTheDialog(session, title, typed, kWindowMs);
    }
    // Utilities > Backup/Restore Database, then the dialog's button `tabs` tab stops after Help.
    ::testing::AssertionResult archiveButton(ProgramUnderTest& program, int tabs)
    {
        if (!program.activateMain() || !session.keys({QStringLiteral("alt+u"), QStringLiteral("Return")}))
            return ::testing::AssertionFailure() << "the Utilities menu did not open";
        QStringList keys(tabs, QStringLiteral("Tab"));
        keys << QStringLiteral("space");
        return answer(QStringLiteral("Backup/Restore Tallyform DB"), keys);
    }
    // Backs up under the proposed name from the Backup/Restore dialog; the program ends.
    void backUpFromTheDialog()
    {
        ProgramUnderTest program(session);
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(archiveButton(program, 1));
        ASSERT_TRUE(chooseFile(QStringLiteral("Back up Tallyform Database"), QString()));
        ASSERT_TRUE(answerMessage(program, {QStringLiteral("Return")}));
        EXPECT_TRUE(program.endsWithin(kEndMs)) << program.errors().toStdString();
        ASSERT_EQ(backups().size(), 1);
        EXPECT_TRUE(IsSoundDataFile(backupFolder() + QLatin1Char('/') + backups().first(), key));
    }

    QByteArray key;
};

TEST_F(ExitBackupRestoreTest, ClosingTheMainWindowAndAnsweringNoEndsTheProgram)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(closeMainWindow(program));
    ASSERT_TRUE(answer(QStringLiteral("Tallyform for 2015 - Backup Data"), {QStringLiteral("n")}));
    EXPECT_TRUE(program.endsWithin(kEndMs)) << program.errors().toStdString();
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_TRUE(IsSoundDataFile(dataFile(), key));
    EXPECT_FALSE(QFileInfo::exists(inProgramFolder(CompactionTemporaryName())));
}

TEST_F(ExitBackupRestoreTest, ClosingTheMainWindowAndAnsweringYesMakesTheBackupAndEndsTheProgram)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(closeMainWindow(program));
    ASSERT_TRUE(answer(QStringLiteral("Tallyform for 2015 - Backup Data"), {QStringLiteral("y")}));
    ASSERT_TRUE(chooseFile(QStringLiteral("Back up Tallyform Database"), QString()));
    ASSERT_TRUE(answerMessage(program, {QStringLiteral("Return")}));
    EXPECT_TRUE(program.endsWithin(kEndMs)) << program.errors().toStdString();
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(backups().first().startsWith(QLatin1String("Tallyform-Bkp_")));
    EXPECT_TRUE(IsSoundDataFile(backupFolder() + QLatin1Char('/') + backups().first(), key));
}

TEST_F(ExitBackupRestoreTest, ABackupFromTheBackupRestoreDialogIsMadeAndEndsTheProgram)
{
    backUpFromTheDialog();
}

TEST_F(ExitBackupRestoreTest, ARestoreOfThatBackupPutsItInPlaceAndEndsTheProgram)
{
    backUpFromTheDialog();
    ASSERT_EQ(backups().size(), 1);
    const QString backup = backupFolder() + QLatin1Char('/') + backups().first();
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(dataFile()).constData(), &before), 0);

    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(archiveButton(program, 2));
    ASSERT_TRUE(answer(QStringLiteral("Restoring Tallyform Database"), {QStringLiteral("Return")}));
    ASSERT_TRUE(chooseFile(QStringLiteral("Restore Tallyform Database"), backup));
    ASSERT_TRUE(answer(QStringLiteral("Database restored"), {QStringLiteral("Return")}));
    EXPECT_TRUE(program.endsWithin(kEndMs)) << program.errors().toStdString();

    // A new file holds the backup's data in the data file's place; the backup stays.
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(dataFile()).constData(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_TRUE(IsSoundDataFile(dataFile(), key));
    EXPECT_TRUE(IsSoundDataFile(backup, key));
}

// The folder chosen takes no file from this process: sysfs refuses new files to every
// user, root included; where it does not, a regular file stands where the folder should be.
TEST_F(ExitBackupRestoreTest, ABackupIntoAFolderThatTakesNoFileSaysWhyOnceAndTheProgramGoesOn)
{
    QString target = QStringLiteral("/sys/tallyform-backup.bkp");
    if (WhyNoFileCanBeMadeAt(target).isEmpty()) {
        const QString aFile = inProgramFolder(QStringLiteral("not a folder"));
        QFile file(aFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        target = aFile + QStringLiteral("/tallyform-backup.bkp");
    }
    ASSERT_FALSE(WhyNoFileCanBeMadeAt(target).isEmpty());

    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(archiveButton(program, 1));
    ASSERT_TRUE(chooseFile(QStringLiteral("Back up Tallyform Database"), target));
    ASSERT_TRUE(answerMessage(program, {QStringLiteral("Return")}));

    // Said once: nothing comes back, and the program runs on with its main window.
    ASSERT_TRUE(program.handled());
    const QList<DesktopSession::Window> shown = session.windows();
    EXPECT_EQ(shown, QList<DesktopSession::Window>{program.mainWindow()});
    EXPECT_TRUE(program.running());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(backups().isEmpty());

    // And it still ends as a program does.
    ASSERT_TRUE(closeMainWindow(program));
    ASSERT_TRUE(answer(QStringLiteral("Tallyform for 2015 - Backup Data"), {QStringLiteral("n")}));
    EXPECT_TRUE(program.endsWithin(kEndMs)) << program.errors().toStdString();
    EXPECT_TRUE(IsSoundDataFile(dataFile(), key));
}

} // namespace
