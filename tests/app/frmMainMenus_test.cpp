/*
 * Drives the main window's menu items and checks what each one leaves behind: enabled states,
 * opened screens, files on disk, started programs and messages. Most tests load a window over a
 * newly installed data file, queue the user's answers in the fake prompter and file chooser,
 * trigger the item or call its handler, and then read what the fakes recorded. The answers have to
 * be queued first, because the handlers ask for them while they run. Tests that need their own
 * rows write them before the load and close the database, so that the window opens the prepared
 * file.
 */
#include "frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "DBObj.h"
#include "DataFileCompaction.h"
#include "Eventually.h"
#include "FakeFileChooser.h"
#include "frmDataImportPrep.h"
#include "FakeProcesses.h"
#include "EfileScreens.h"
#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "PayerScreenGlobals.h"
#include "frmMasterPayers.h"
#include "frmTaxEfile.h"
#include <QLineEdit>

namespace {

// The order matters: efileStates() reports the items in this order, and the expected lists in the
// tests are written by position.
const QStringList kEfileItems{QStringLiteral("mnuEfileAccount"), QStringLiteral("mnuElectronicFiling"),
                              QStringLiteral("mnuEfileSettings"), QStringLiteral("mnuEfileProgress"),
                              QStringLiteral("mnuEfileSite"), QStringLiteral("mnuBenefit")};

} // namespace

class frmMainMenusTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
    }


    QList<bool> efileStates(const frmMain& main) const
    {
        QList<bool> states;
        for (const QString& control : kEfileItems)
            states.append(main.menuItem(control)->isEnabled());
        return states;
    }
};

TEST_F(frmMainMenusTest, RefreshEfileMenusRepairsMalformedAccountRowsAndSetsTheItems)
{
    // One account row and what loading the window should make of it. With reset true the row has
    // to come back with both texts empty and AccountCreated "0"; otherwise it has to keep the
    // values put in.
    struct Case {
        const char* name;
        QString userId, partner, created;
        bool reset;
        QList<bool> states;   // account, e-file, settings, in progress, status, benefits
    };
    const QString goodId = QStringLiteral("12345678-ABCD");
    const QString site = QStringLiteral("https://partner.example");
    // The states are read by position in kEfileItems. A usable account turns the account item off
    // and the others on; without a partner address, items 3 and 4 (mnuEfileProgress and
    // mnuEfileSite) go off as well. A malformed row ends like no account at all: the account item
    // and mnuBenefit on, the four between them off. The last case has reset false because its row
    // already holds the values a reset would write.
    const QList<Case> cases{
        {"well formed account", goodId, site, QStringLiteral("-1"), false, {false, true, true, true, true, true}},
        {"account without a partner", goodId, QString(), QStringLiteral("-1"), false,
         {false, true, true, false, false, true}},
        {"seven-character id", QStringLiteral("1234567"), site, QStringLiteral("-1"), true,
         {true, false, false, false, false, true}},
        {"id of zeros", QStringLiteral("00000000-1234"), site, QStringLiteral("-1"), true,
         {true, false, false, false, false, true}},
        {"partner address not a web address", QString(), QStringLiteral("ftp://partner"), QStringLiteral("-1"), true,
         {true, false, false, false, false, true}},
        {"both empty", QString(), QString(), QStringLiteral("0"), false, {true, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own copy of the data file, so a row repaired in one case
        // cannot reach the next. The window is renewed before the file is replaced, and the
        // database is closed after the insert so that loadedWindow() reads the finished row.
        newWindow();
        QFile::remove(dataFilePath());
        installDataFile();
        openDataFile();
        // Leaves the inserted row as the one row of the table, which is why the queries below need
        // no WHERE.
        exec(QStringLiteral("DELETE FROM EfileAccount"));
        exec(QStringLiteral("INSERT INTO EfileAccount (UserID, PartnerWebAddress, AccountCreated) VALUES (?, ?, ?)"),
             {c.userId, c.partner, c.created});
        db.CloseDB();

        frmMain& main = loadedWindow();
        EXPECT_EQ(efileStates(main), c.states);
        // The values are compared as strings, so a NULL and an empty text count as the same. For
        // "seven-character id" the row 1234567, partner address, -1 has to read back as empty,
        // empty, 0.
        const QVariantList expected = c.reset ? QVariantList{QString(), QString(), QStringLiteral("0")}
                                              : QVariantList{c.userId, c.partner, c.created};
        EXPECT_EQ(scalar(QStringLiteral("SELECT UserID FROM EfileAccount")).toString(), expected[0].toString());
        EXPECT_EQ(scalar(QStringLiteral("SELECT PartnerWebAddress FROM EfileAccount")).toString(),
                  expected[1].toString());
        EXPECT_EQ(scalar(QStringLiteral("SELECT AccountCreated FROM EfileAccount")).toString(),
                  expected[2].toString());
    }
}

TEST_F(frmMainMenusTest, WithoutTheAccountTableOnlyTheAccountItemIsEnabledAndItCreatesTheTable)
{
    openDataFile();
    exec(QStringLiteral("DROP TABLE EfileAccount"));
    db.CloseDB();
    frmMain& main = loadedWindow();
    // The activation upgrades put the table back before the items are set; either way
    // no account is stored.
    EXPECT_EQ(efileStates(main), (QList<bool>{true, false, false, false, false, true}));

    // Dropped a second time, now that the load and its upgrades are over, so the table found at
    // the end was created by the menu item.
    exec(QStringLiteral("DROP TABLE EfileAccount"));
    QStringList shownModally;
    // Replaces the modal run of a dialog by noting its object name; a real modal loop would wait
    // here for a user.
    main.efileServices().runModal = [&](QDialog& dialog) { shownModally.append(dialog.objectName()); };
    // The account screen opens only where an e-file service is set up.
    settings.SaveSetting(QStringLiteral("Efile"), QStringLiteral("BaseAddress"), QStringLiteral("https://svc.example.com"));
    main.menuItem(QStringLiteral("mnuEfileAccount"))->trigger();
    EXPECT_EQ(shownModally, QStringList{QStringLiteral("frmEfileAccount")});
    EXPECT_TRUE(db.TableExists(QStringLiteral("EfileAccount")));
}

TEST_F(frmMainMenusTest, ClosingAnsweredNoClosesAndCompactsTheDataFile)
{
    openDataFile();
    exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME) VALUES (7, 'O''Hara Supply')"));
    db.CloseDB();
    frmMain& main = loadedWindow();
    // A file left under the name of the compaction's copy must neither stop the compaction nor
    // survive it.
    QFile stale(inProgramFolder(QStringLiteral("w20152.mdb")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left over");
    stale.close();

    prompter.answers.enqueue(MsgResult::No);
    main.close();
    settle();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("Tallyform for 2015 - Backup Data"));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Tallyform for 2015"));
    EXPECT_FALSE(QFile::exists(inProgramFolder(QStringLiteral("w20152.mdb"))));
    EXPECT_TRUE(IsSoundDataFile(dataFilePath(), dataFileKey()));
    // The file is opened again after the close to show that the payer came through the compaction.
    // The doubled quote in the INSERT is SQL's way of writing one, so the name reads back as
    // O'Hara Supply.
    openDataFile();
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAME FROM COMPANY WHERE COMPANYID = 7")).toString(),
              QStringLiteral("O'Hara Supply"));
}

TEST_F(frmMainMenusTest, ClosingAnsweredYesBacksUpAndABackupMeansNoFurtherOffer)
{
    const QString backup = inProgramFolder(QStringLiteral("closing.bkp"));
    frmMain& main = loadedWindow();
    // Closing asks twice in one call: the prompter gives the Yes, then the file chooser gives the
    // target. Both answers must be waiting before close().
    prompter.answers.enqueue(MsgResult::Yes);
    files.answers.enqueue(backup);
    main.close();
    settle();
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("Tallyform for 2015 - Backup Data"));
    EXPECT_TRUE(IsSoundDataFile(backup, dataFileKey()));
    EXPECT_TRUE(gBackupRestoreDone);

    // A backup from the Utilities menu ends the program without the offer.
    gBackupRestoreDone = false;
    const QString second = inProgramFolder(QStringLiteral("menu.bkp"));
    frmMain& again = loadedWindow();
    prompter.shown.clear();
    // This OK answers the request to close all forms, which comes before the choice of a file.
    prompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(second);
    again.mnuBak_Click();
    settle();
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("Backup Database"));
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Please close ALL forms before the database can be backed up."));
    EXPECT_TRUE(IsSoundDataFile(second, dataFileKey()));
    EXPECT_FALSE(again.isVisible());
    for (const Message& message : std::as_const(prompter.shown))
        EXPECT_NE(message.title, QStringLiteral("Tallyform for 2015 - Backup Data"));
}

TEST_F(frmMainMenusTest, BackupDataAnsweredCancelDoesNothing)
{
    frmMain& main = loadedWindow();
    prompter.answers.enqueue(MsgResult::Cancel);
    main.mnuBak_Click();
    // No request reached the file chooser, so Cancel ended the backup before a target was asked
    // for.
    EXPECT_TRUE(files.asked.isEmpty());
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(frmMainMenusTest, ManagePayersOpensTheOverviewAndItsPayerScreen)
{
    openDataFile();
    exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME) VALUES (3, 'Acme Tools')"));
    db.CloseDB();
    frmMain& main = loadedWindow();
    // Set to the opposite of what is expected, so that the false read below shows that opening the
    // overview cleared it.
    gPayerEditFromForm = true;
    main.menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
    settle();
    auto* overview = main.findChild<frmMasterPayers*>(QStringLiteral("frmMasterPayers"));
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_FALSE(gPayerEditFromForm);
    EXPECT_GE(overview->cboCompany->count(), 1);

    overview->cmdNewPayer->click();
    settle();
    frmCompany* payerScreen = overview->openPayerScreen();
    ASSERT_NE(payerScreen, nullptr);
    EXPECT_TRUE(payerScreen->isVisible());
    EXPECT_EQ(payerScreen->windowTitle(), QStringLiteral("Add Payer/Company"));
    payerScreen->close();
    settle();

    // The overview's Close hands its payer text to the main window's payer panel.
    overview->cboCompany->setCurrentIndex(overview->cboCompany->count() - 1);
    // Read before the click on Close, so the comparison does not depend on the overview's widgets
    // after it has closed.
    const QString chosen = overview->cboCompany->currentText();
    overview->cmdClose->click();
    settle();
    // Without this check, two empty texts would pass the comparison that follows.
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_EQ(main.pnlPayer->text(), chosen);
}

TEST_F(frmMainMenusTest, ImportCurrentYearOpensTheImportScreenOverTheMainWindow)
{
    openDataFile();
    exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME) VALUES (3, 'Acme Tools')"));
    db.CloseDB();
    frmMain& main = loadedWindow();
    main.menuItem(QStringLiteral("mnuImportCurrentYear"))->trigger();
    settle();
    auto* screen = main.findChild<frmDataImportPrep*>(QStringLiteral("frmDataImportPrep"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->cboCompany->currentText(), QStringLiteral("Select Payer"));
    // Although payer 3 is in the data file, the list holds just its "Select Payer" entry, and with
    // no payer to choose the import button stays off.
    EXPECT_EQ(screen->cboCompany->count(), 1);
    EXPECT_FALSE(screen->cmdImport->isEnabled());
    screen->cmdClose->click();
    settle();
    // The screen has to be gone from the window's children, not merely hidden; a hidden one would
    // still be found by name.
    EXPECT_EQ(main.findChild<frmDataImportPrep*>(QStringLiteral("frmDataImportPrep")), nullptr);
}

TEST_F(frmMainMenusTest, CheckForUpdatesStartsTheClientWithShowOrSaysWhyItCannot)
{
    frmMain& main = loadedWindow();
    const QString client = inProgramFolder(QStringLiteral("TF2015UpdateClient.exe"));
    const QString title = QStringLiteral("Check For Updates");

    // No update program: the user is told and every window stays.
    processes.launched.clear();
    prompter.shown.clear();
    screens.calls.clear();
    main.menuItem(QStringLiteral("mnuUpdate"))->trigger();
    EXPECT_TRUE(processes.launched.isEmpty());
    // The missing program is noticed before the open screens are asked whether they may close, so
    // the user loses no screen to an update that cannot start.
    EXPECT_EQ(screens.screensAsked, 0);
    EXPECT_TRUE(screens.calls.isEmpty());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, title);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("The update program TF2015UpdateClient.exe is not in the program "
                                                     "folder, so Tallyform cannot check for updates."));

    // An empty file is enough: the handler needs to find the name, and the start itself goes to
    // the fake processes.
    QFile file(client);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A screen kept open by its unsaved-data question: nothing closes, nothing starts.
    screens.screensMayClose = false;
    prompter.shown.clear();
    main.mnuUpdate_Click();
    EXPECT_TRUE(processes.launched.isEmpty());
    EXPECT_TRUE(screens.only({QStringLiteral("UnloadScreen")}).isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());

    // With the screens willing to close, the same call unloads them and starts the client once,
    // without waiting for it to end.
    screens.screensMayClose = true;
    main.mnuUpdate_Click();
    ASSERT_EQ(processes.launched.size(), 1);
    EXPECT_EQ(processes.launched[0].program, client);
    EXPECT_EQ(processes.launched[0].arguments, QStringList{QStringLiteral("/show")});
    EXPECT_FALSE(processes.launched[0].waited);
    EXPECT_FALSE(screens.only({QStringLiteral("UnloadScreen frmDataList")}).isEmpty());

    // A client that does not start is reported.
    processes.startSucceeds = false;
    prompter.shown.clear();
    main.mnuUpdate_Click();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, title);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("The update program TF2015UpdateClient.exe could not be started."));
}

// The payee list template goes to a new name or over a regular file; the data file
// itself, and the files the program keeps beside it, are never a target.
TEST_F(frmMainMenusTest, ThePayeeListTemplateNeverReplacesTheDataFile)
{
    frmMain& main = loadedWindow();
    const QString templateFile = inProgramFolder(QStringLiteral("PayeeList.xlt"));
    {
        QFile file(templateFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("template");
    }
    // A file that cannot be opened reads as empty here, so equal contents do not prove that a file
    // exists; the lock is therefore also checked for existence at the end.
    const auto contents = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray dataFile = contents(dataFilePath());

    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(dataFilePath());
    main.mnuPayeeTemplate_Click();
    // Message 0 is the question answered with OK, message 1 the outcome. The same holds for the
    // later calls, each of which clears the list first.
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].title, QStringLiteral("Payee List Template"));
    EXPECT_EQ(prompter.shown[1].text, QStringLiteral("The template could not be written to ") + dataFilePath()
                                          + QStringLiteral(".\r\nThat name is the Tallyform database itself. "
                                                           "Choose another name for the template."));
    EXPECT_EQ(contents(dataFilePath()), dataFile);

    const QString copy = inProgramFolder(QStringLiteral("payees.xls"));
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(copy);
    main.mnuPayeeTemplate_Click();
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].title, QStringLiteral("Payee List Template"));
    EXPECT_EQ(contents(copy), QByteArray("template"));

    // A copy that cannot be made says why and leaves the user's file of that name as it
    // was; so does a name the program keeps a file of its own under.
    ASSERT_TRUE(QFile::remove(templateFile));
    const QString lock = inProgramFolder(QStringLiteral("Tallyform2015.lock"));
    const QByteArray lockBytes = contents(lock);
    // The two failures differ in what stops them. The first target is acceptable but the template
    // cannot be read. For the second the template is missing as well, yet the reason given is the
    // name, so the target's name is judged before the template is read.
    const struct {
        QString target;
        QString why;
    } failures[] = {
        {copy, templateFile + QStringLiteral(" could not be read: No such file or directory.")},
        {lock, QStringLiteral("That name is one the program writes or removes files of its own under, beside the "
                              "Tallyform database (its journal, its lock or a copy on its way). Choose another name "
                              "for the template.")},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.target.toStdString());
        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::OK);
        files.answers.enqueue(failure.target);
        main.mnuPayeeTemplate_Click();
        ASSERT_EQ(prompter.shown.size(), 2);
        EXPECT_EQ(prompter.shown[1].text, QStringLiteral("The template could not be written to ") + failure.target
                                              + QStringLiteral(".\r\n") + failure.why);
        EXPECT_EQ(prompter.shown[1].icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(contents(copy), QByteArray("template"));
    EXPECT_EQ(contents(lock), lockBytes);
    EXPECT_TRUE(QFileInfo::exists(lock));
}

TEST_F(frmMainMenusTest, TheToolbarAndStatusSwitchesFollowTheirCheckMarks)
{
    frmMain& main = loadedWindow();
    // Pairs each menu item with the panel it shows or hides, so both switches go through the same
    // steps.
    const std::pair<const char*, QWidget*> switches[] = {{"mnuVtool", main.PnlToolBar},
                                                        {"mnuVstatus", main.PnlStatusBox}};
    for (const auto& [control, panel] : switches) {
        SCOPED_TRACE(control);
        QAction* item = main.menuItem(QString::fromLatin1(control));
        ASSERT_FALSE(item->isChecked());
        // Triggering a checkable action flips its check mark before the handler runs, so the panel
        // has to follow the new state: off to on shows it, on to off hides it.
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        // isHidden() reports the panel's own state, whereas isVisible() would also depend on the
        // windows around it being shown.
        EXPECT_FALSE(panel->isHidden());
        item->trigger();
        EXPECT_FALSE(item->isChecked());
        EXPECT_TRUE(panel->isHidden());
    }
}

TEST_F(frmMainMenusTest, CloseLeavesNoDataFileOpenAndMayRunTwice)
{
    frmMain& main = loadedWindow();
    // The second round closes with no data file open and has to end in the same state as the
    // first.
    for (int round = 0; round < 2; ++round) {
        main.mnuClose_Click();
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Tallyform for 2015"));
    }
}

TEST_F(frmMainMenusTest, ALogInForEfilingOpensTheEfileScreenWithTheUserId)
{
    frmMain& main = loadedWindow();
    // Called directly, in place of a log-in that would hand over the user id.
    main.efileServices().showEfileScreen(QStringLiteral("U-77"));
    auto* screen = main.findChild<frmTaxEfile*>(QStringLiteral("frmTaxEfile"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->txtUserID->text(), QStringLiteral("U-77"));
    // A second hand-over brings the same screen forward.
    main.efileServices().showEfileScreen(QStringLiteral("U-77"));
    // Counts the screens instead of finding one by name, since a search for one would also succeed
    // with two of them open.
    EXPECT_EQ(main.findChildren<frmTaxEfile*>().size(), 1);
    // Closing it hands the payer index (none chosen) back to the main window.
    main.txtCompIndex->setText(QStringLiteral("3"));
    screen->close();
    EXPECT_EQ(main.txtCompIndex->text(), QStringLiteral("-1"));
}

// Each menu of the menu bar, opened by a click on its title, stands in one column inside
// the screen's work area, each heading over its items: the Tax Forms menu too, on a screen
// lower than its items at their full height.
TEST_F(frmMainMenusTest, EveryMenuOpensInOneColumnInsideTheScreen)
{
    frmMain& main = loadedWindow();
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(eventually([&] { return main.isActiveWindow(); }));
    int menus = 0;
    for (QAction* title : main.menuBar()->actions()) {
        QMenu* menu = title->menu();
        // Titles without a menu, hidden or disabled cannot be opened by a click and are passed
        // over.
        if (!menu || !title->isVisible() || !title->isEnabled())
            continue;
        SCOPED_TRACE(menu->objectName().toStdString());
        ++menus;
        // actionGeometry() gives the title's place in the menu bar's own coordinates, which is
        // what a click sent to the menu bar needs.
        QTest::mouseClick(main.menuBar(), Qt::LeftButton, {}, main.menuBar()->actionGeometry(title).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // The work area leaves out space such as a task bar. Both it and the geometry of a popup
        // are in screen coordinates, so they can be compared directly.
        const QRect area = menu->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(menu->geometry())) << menu->height() << " high on " << area.height();
        // Takes the left edge of the first visible item as the measure for the rest. Items at x 4,
        // 4 and 4 pass; a menu wrapped into a second column would have one at, say, 204 and fail.
        std::optional<int> column;
        for (QAction* item : menu->actions()) {
            if (!item->isVisible() || item->isSeparator())
                continue;
            const QRect place = menu->actionGeometry(item);
            if (!column)
                column = place.x();
            EXPECT_EQ(place.x(), *column) << item->text().toStdString();
            // An item lower than a line of its font would be cut off, so a menu may not be made to
            // fit by squeezing its items that far.
            EXPECT_GE(place.height(), menu->fontMetrics().height()) << item->text().toStdString();
        }
        // Closed before the next title is clicked, because an open popup takes the mouse clicks
        // for itself.
        menu->close();
        settle();
    }
    // Guards against a loop that skipped the titles and so checked nothing.
    EXPECT_GE(menus, 6);
}

// "Request for Extension" opens the IRS form 8809 from the program's Forms1 folder; the
// form is not shipped, and where it is missing the user reads where to put it.
TEST_F(frmMainMenusTest, RequestForExtensionOpensTheFormOrSaysWhereToPutIt)
{
    frmMain& main = loadedWindow();
    prompter.shown.clear();
    shell.opened.clear();
    // The folder name is appended without a separator, so programFolder() has to end in a slash.
    // The message repeats this path with its closing slash.
    const QString folder = programFolder() + QStringLiteral("Forms1/");
    main.menuItem(QStringLiteral("mnuRequest"))->trigger();
    EXPECT_TRUE(shell.opened.isEmpty());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("Request for Extension"));
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("The IRS extension request form (\"f8809.pdf\") is not in the folder ") + folder
                  + QStringLiteral(".\n\nThe form is published by the IRS and is not shipped with the program.\n"
                                   "Save the form as \"f8809.pdf\" in ")
                  + folder + QStringLiteral(" to open it from here."));

    ASSERT_TRUE(QDir().mkpath(folder));
    QFile form(folder + QStringLiteral("f8809.pdf"));
    ASSERT_TRUE(form.open(QIODevice::WriteOnly));
    form.write("%PDF-1.4\n");
    form.close();
    main.menuItem(QStringLiteral("mnuRequest"))->trigger();
    EXPECT_EQ(shell.opened, QStringList{folder + QStringLiteral("f8809.pdf")});
    // The list was not cleared after the first try, so a count of 1 means that opening the form
    // added no message.
    EXPECT_EQ(prompter.shown.size(), 1);
}
