/*
 * Drives the frmOpen dialog through its widgets and handlers and checks what it leaves behind. The
 * fixture puts a data file in the program folder and hands the dialog a context of fakes, a DBObj
 * and a callback. Each test then picks or types a name and presses a button. Results are read back
 * from the state they share: the database object, the prompter's recorded messages, the stored
 * "Last Opened" path, the callback count and the global gDatabasePath.
 */
#include "frmOpen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "DBObj.h"
#include "DataFileFixture.h"
#include "DataFileGlobals.h"
#include "FakeDriveFacts.h"
#include "FakePrompter.h"
#include "FakeSettings.h"

namespace {

TEST(OpenDialogRules, FileTypesAndFolders)
{
    EXPECT_EQ(FileTypePattern(QStringLiteral("Access files (*.MDB)")), QStringLiteral("*.MDB"));
    EXPECT_EQ(FileTypePattern(QStringLiteral("All files (*.*)")), QStringLiteral("*.*"));
    // QString's == treats null and empty as equal, so either passes here.
    EXPECT_EQ(FileTypePattern(QStringLiteral("No pattern")), QString());
    EXPECT_EQ(FolderWithSlash(QStringLiteral("/home/user")), QStringLiteral("/home/user/"));
    // The root already ends in a slash and must not become "//".
    EXPECT_EQ(FolderWithSlash(QStringLiteral("/")), QStringLiteral("/"));
}

class frmOpenTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        installDataFile();
        db.SetKey(key());
        DriveFacts::Volume fixed;
        fixed.driveType = DriveFacts::FixedDrive;
        // The dialog's drive check finds this entry. The network drive test changes the same "/"
        // entry to get a refusal.
        drives.volumes.insert(QStringLiteral("/"), fixed);
        // Starts non-empty on purpose: a later isEmpty() check then proves that the dialog cleared
        // the path, not that nobody set it.
        gDatabasePath = QStringLiteral("left over");
    }
    void TearDown() override
    {
        // The dialog goes first because its callback captures this fixture. The QPointer turns
        // null when the dialog is destroyed, so this is a harmless delete of null if it is already
        // gone.
        delete dialog.data();
        db.CloseDB();
        DataFileTest::TearDown();
    }

    // Only the latest dialog is tracked, so a test that needs a second one deletes the first
    // before calling this again. The returned reference dangles once the dialog is destroyed;
    // after a closing action, ask `dialog` instead.
    frmOpen& newDialog(int mode)
    {
        OpenDialogContext context{db, prompter, settings, drives, key(), QStringLiteral("1-800-555-0100"),
                                  [this] { ++openStates; }};
        dialog = new frmOpen(mode, context, programFolder());
        dialog->show();
        return *dialog;
    }
    // Keeps row order, so comparing the result with a list checks the sorting as well as the
    // names.
    QStringList items(const QListWidget& list) const
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }
    QString lastOpened() const
    {
        return settings.GetSetting(QStringLiteral("Tallyform for 2015"), QStringLiteral("Last Opened"));
    }

    FakePrompter prompter;
    FakeSettings settings;
    FakeDriveFacts drives;
    // Must stay below prompter: members are built in declaration order, and db is constructed from
    // it.
    DBObj db{prompter};
    QPointer<frmOpen> dialog;
    int openStates = 0;
};

TEST_F(frmOpenTest, EachModeHasItsCaptionAndFileTypes)
{
    // Upper-case OLD.MDB and lower-case w2015.mdb must both match "*.MDB", which shows that the
    // filter ignores case.
    ASSERT_TRUE(writeFile(inProgramFolder(QStringLiteral("OLD.MDB")), "x"));
    ASSERT_TRUE(writeFile(inProgramFolder(QStringLiteral("notes.txt")), "x"));
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("Backup")));

    frmOpen& open = newDialog(OpenDialogOpen);
    EXPECT_EQ(open.windowTitle(), QStringLiteral("Open Tallyform for 2015"));
    EXPECT_EQ(open.cboFileType->count(), 2);
    EXPECT_EQ(open.cboFileType->itemText(0), QStringLiteral("All files (*.*)"));
    EXPECT_EQ(open.cboFileType->currentText(), QStringLiteral("Access files (*.MDB)"));
    EXPECT_EQ(items(*open.filFiles), (QStringList{QStringLiteral("OLD.MDB"), QStringLiteral("w2015.mdb")}));
    EXPECT_TRUE(items(*open.dirDirectory).contains(QStringLiteral("Backup")));
    EXPECT_EQ(open.lblDirName->text(), QDir::cleanPath(programFolder()));
    open.cboFileType->setCurrentIndex(0);
    // Called directly, since a combo box does not emit activated() when code changes its index.
    open.cboFileType_Click();
    // The three are OLD.MDB, notes.txt and w2015.mdb; the Backup folder is not counted among the
    // files.
    EXPECT_EQ(items(*open.filFiles).size(), 3);
    delete dialog.data();

    frmOpen& repair = newDialog(OpenDialogRepair);
    EXPECT_EQ(repair.windowTitle(), QStringLiteral("Open Corrupted Tallyform"));
    EXPECT_EQ(repair.cboFileType->count(), 1);
    EXPECT_EQ(repair.cboFileType->currentText(), QStringLiteral("Access files (*.MDB)"));
    delete dialog.data();

    // Any mode that is neither open nor repair gets the general caption, and with no file type to
    // filter by, the file list stays empty.
    frmOpen& other = newDialog(3);
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Open Tallyform for 2015 Database"));
    EXPECT_EQ(other.cboFileType->count(), 0);
    EXPECT_EQ(other.filFiles->count(), 0);
}

TEST_F(frmOpenTest, TheFolderListClimbsAndDescends)
{
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("Backup")));
    ASSERT_TRUE(writeFile(inProgramFolder(QStringLiteral("Backup/kept.mdb")), "x"));
    frmOpen& open = newDialog(OpenDialogOpen);
    open.dirDirectory_Change(open.dirDirectory->findItems(QStringLiteral("Backup"), Qt::MatchExactly).value(0));
    EXPECT_EQ(open.lblDirName->text(), inProgramFolder(QStringLiteral("Backup")));
    // One entry only: changing folder replaces the earlier listing, so w2015.mdb is gone.
    EXPECT_EQ(items(*open.filFiles), QStringList{QStringLiteral("kept.mdb")});
    open.dirDirectory_Change(open.dirDirectory->findItems(QStringLiteral(".."), Qt::MatchExactly).value(0));
    EXPECT_EQ(open.lblDirName->text(), QDir::cleanPath(programFolder()));
}

TEST_F(frmOpenTest, OkWithoutAFileNameSaysSoAndStaysOpen)
{
    frmOpen& open = newDialog(OpenDialogOpen);
    QTest::mouseClick(open.cmdOK, Qt::LeftButton);
    // Stops the test here if nothing was shown, as first() must not be called on an empty list.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("No file is selected!"));
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("Error"));
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(open.isVisible());
    EXPECT_TRUE(lastOpened().isEmpty());
}

TEST_F(frmOpenTest, OpenModeOpensTheChosenFileAndKeepsItsPath)
{
    frmOpen& open = newDialog(OpenDialogOpen);
    QListWidgetItem* item = open.filFiles->findItems(QStringLiteral("w2015.mdb"), Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    // A double click both chooses the file and accepts it, with no press of OK.
    open.filFiles_DblClick(item);

    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.GetDBName(), dataPath());
    EXPECT_EQ(openStates, 1);
    EXPECT_EQ(lastOpened(), dataPath());
    EXPECT_TRUE(gDatabasePath.isEmpty());
    // The dialog may have deleted itself or merely been hidden; isNull() is tested first so that a
    // destroyed dialog is not dereferenced.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(frmOpenTest, ATypedNameThatDoesNotExistFailsQuietlyButIsKept)
{
    frmOpen& open = newDialog(OpenDialogOpen);
    open.txtFileName->setText(QStringLiteral("missing.mdb"));
    QTest::mouseClick(open.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(openStates, 0);
    // The folder and typed name are joined and stored even though the open failed, so a stored
    // path does not prove that a database was opened.
    EXPECT_EQ(lastOpened(), inProgramFolder(QStringLiteral("missing.mdb")));
    EXPECT_FALSE(QFile::exists(inProgramFolder(QStringLiteral("missing.mdb"))));
    EXPECT_TRUE(gDatabasePath.isEmpty());
}

TEST_F(frmOpenTest, ANetworkDriveIsRefusedAndNothingIsOpened)
{
    drives.volumes[QStringLiteral("/")].driveType = DriveFacts::NetworkDrive;
    frmOpen& open = newDialog(OpenDialogOpen);
    open.txtFileName->setText(QStringLiteral("w2015.mdb"));
    QTest::mouseClick(open.cmdOK, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Critical);
    EXPECT_TRUE(prompter.shown.first().text.endsWith(QStringLiteral("customer service at 1-800-555-0100.")));
    EXPECT_FALSE(db.IsOpen());
    // Unlike the missing file, a refused drive leaves no stored path.
    EXPECT_TRUE(lastOpened().isEmpty());
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(frmOpenTest, RepairModeRepairsAClosedFileButNeverTheOpenOne)
{
    // The database holds the very file that the dialog is then asked to repair.
    db.DatabaseName(dataPath());
    ASSERT_TRUE(db.OpenDB());
    frmOpen& held = newDialog(OpenDialogRepair);
    held.txtFileName->setText(QStringLiteral("w2015.mdb"));
    QTest::mouseClick(held.cmdOK, Qt::LeftButton);
    // With the file open, repair ends without any message and leaves the connection as it was.
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(db.IsOpen());
    delete dialog.data();

    // Closing is the one change before the second attempt on the same file, which now reports
    // success.
    db.CloseDB();
    frmOpen& closed = newDialog(OpenDialogRepair);
    closed.txtFileName->setText(QStringLiteral("w2015.mdb"));
    QTest::mouseClick(closed.cmdOK, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text,
              QStringLiteral("Tallyform for 2015 database is repaired.\r\nPlease re-open the Tallyform for 2015 program."));
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Exclamation);
    EXPECT_FALSE(db.IsOpen());
    delete dialog.data();

    // A file that is no data file: nothing is said.
    prompter.shown.clear();
    ASSERT_TRUE(writeFile(inProgramFolder(QStringLiteral("text.mdb")), "plain text"));
    frmOpen& foreign = newDialog(OpenDialogRepair);
    foreign.txtFileName->setText(QStringLiteral("text.mdb"));
    QTest::mouseClick(foreign.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty());
    // The rejected file must keep its exact bytes, so a failed repair may not rewrite it.
    EXPECT_EQ(bytesOf(inProgramFolder(QStringLiteral("text.mdb"))), QByteArray("plain text"));
}

TEST_F(frmOpenTest, CancelEmptiesTheDataPath)
{
    frmOpen& open = newDialog(OpenDialogOpen);
    QTest::mouseClick(open.cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(gDatabasePath.isEmpty());
    EXPECT_FALSE(db.IsOpen());
}

} // namespace
