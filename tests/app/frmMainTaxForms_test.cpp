/*
 * Fires the Tax Forms menu items, buttons and click methods of a loaded main window and checks
 * what came of them through two recorders. The screens object logs the calls it gets as text and
 * holds the navigator's form key and payer, while prompter lists the messages. The first tests
 * hold each row of kItems to the same rules; the later ones set screens.currentPayer and
 * screens.formKey by hand to decide which payer a summary form takes over. The recorders and
 * globals such as gPayerChosen and gPrintFromForm keep their content between commands, so the
 * tests clear or set them before the command they measure.
 */
#include "frmMain.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "GuidanceWindows.h"
#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "ShowOnceFlags.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"

namespace {

// One row ties the name a menu item is looked up by to the form key the navigator must receive,
// the caption that also titles the item's messages, and the screen to open. The columns can't be
// derived from one another: mnu1099MSA has the key 1099MSA but the title 1099-SA.
struct Item {
    const char* control;
    const char* key;
    const char* title;
    const char* screen;
    const char* clear;   // the clear member of an entry screen; null for a transmittal
};

// Every item of the Tax Forms menu that opens a screen.
const Item kItems[] = {
    {"mnu1098", "1098", "1098", "frm1098", "Clear1098"},
    {"mnu1098E", "1098E", "1098-E", "frm1098E", "Clear1098E"},
    {"mnu1098T", "1098T", "1098-T", "frm1098T", "Clear1098T"},
    {"mnu1099A", "1099A", "1099-A", "frm1099A", "Clear1099A"},
    {"mnu1099B", "1099B", "1099-B", "frm1099B", "Clear1099B"},
    {"mnu1099C", "1099C", "1099-C", "frm1099C", "Clear1099C"},
    {"mnu1099CAP", "1099CAP", "1099-CAP", "frm1099CAP", "Clear1099CAP"},
    {"mnu1099DIV", "1099DIV", "1099-DIV", "frm1099DIV", "Clear1099DIV"},
    {"mnu1099G", "1099G", "1099-G", "frm1099G", "Clear1099G"},
    {"mnu1099INT", "1099INT", "1099-INT", "frm1099INT", "Clear1099INT"},
    {"MNU1099LTC", "1099LTC", "1099-LTC", "frm1099LTC", "Clear1099LTC"},
    {"mnu1099MISC", "1099MISC", "1099-MISC", "frm1099MISC", "Clear1099MISC"},
    {"mnu1099OID", "1099OID", "1099-OID", "frm1099OID", "Clear1099OID"},
    {"mnu1099PATR", "1099PATR", "1099-PATR", "frm1099PATR", "Clear1099PATR"},
    {"mnu1099Q", "1099Q", "1099-Q", "frm1099Q", "Clear1099Q"},
    {"mnu1099R", "1099R", "1099-R", "frm1099R", "Clear1099R"},
    {"mnu1099S", "1099S", "1099-S", "frm1099S", "Clear1099S"},
    {"mnu1099MSA", "1099MSA", "1099-SA", "frm1099MSA", "Clear1099MSA"},
    {"mnuW2G", "W2G", "W-2G", "frmW2G", "ClearW2G"},
    {"mnu3921", "3921", "3921", "frm3921", "Clear3921"},
    {"mnu3922", "3922", "3922", "frm3922", "Clear3922"},
    {"mnu5498", "5498", "5498", "frm5498", "Clear5498"},
    {"mnu5498ESA", "5498ESA", "5498-ESA", "frm5498ESA", "Clear5498ESA"},
    {"mnu5498MSA", "5498MSA", "5498-SA", "frm5498MSA", "Clear5498MSA"},
    {"mnuW2", "W2", "W-2", "frmW2", "ClearW2"},
    {"mnuW2C", "W2C", "W-2C", "frmW2C", "ClearW2C"},
    {"mnu1095B", "1095B", "1095-B", "frm1095B", "Clear1095Bform"},
    {"mnu1095C", "1095C", "1095-C", "frm1095C", "Clear1095Cform"},
    {"mnu1094B", "1094B", "1094-B", "frm1094B", nullptr},
    {"mnu1094C", "1094C", "1094-C", "frm1094C", nullptr},
    {"mnu1096", "1096", "1096", "frm1096", nullptr},
    {"mnuW3", "W3", "W-3", "frmW3", nullptr},
    {"mnuW3C", "W3C", "W-3C", "frmW3C", nullptr},
};

// Turns the plain strings of the tables into QString, so that they can be compared with what the
// window reports.
QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

// Each test starts with a data file in place but no payer in it, so a test that needs one calls
// addPayer() itself.
class frmMainTaxFormsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
    }

    // The id is a parameter so that a test can ask for a large key, as the 1096 test does with
    // 40000; the other tests work with payer 1.
    void addPayer(qint64 id = 1)
    {
        exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME) VALUES (?, ?)"), {id, QStringLiteral("ACME INC")});
    }
};

// The payer check has to come before any other work: a refused item gives one message, makes no
// call on screens and leaves open windows alone.
TEST_F(frmMainTaxFormsTest, EveryItemWithoutAPayerSaysSoUnderItsTitleAndOpensNothing)
{
    frmMain& main = loadedWindow();
    // This child window is made once, outside the loop, so it has to stay visible through all the
    // refused items. The viewport owns it as its parent.
    auto* notes = new QWidget(main.MDIClient->viewport());
    notes->setObjectName(QStringLiteral("frmCompanyNotes"));
    notes->show();
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.control);
        // Both logs keep growing from command to command. Without this the size check below would
        // find 2 messages on the second row.
        prompter.shown.clear();
        screens.calls.clear();
        QAction* action = main.menuItem(text(item.control));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), text(item.title));
        action->trigger();
        // Ends the test when the count is wrong, because the next lines read element 0.
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text,
                  QStringLiteral("You must create at least one payer before you can create a tax form."));
        EXPECT_EQ(prompter.shown[0].title, text(item.title));
        EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
        EXPECT_TRUE(screens.calls.isEmpty());
        EXPECT_TRUE(notes->isVisible());
    }

    // Printing is refused in the same way, but with its own wording and title, so it is checked
    // apart from the table.
    prompter.shown.clear();
    main.menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("You must create at least one payer before you can print a tax form."));
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("Print Tax Forms"));
    EXPECT_TRUE(screens.calls.isEmpty());
    EXPECT_TRUE(notes->isVisible());
}

// With a payer present an item hands its key to the navigator, fills the data list, opens one
// screen and, for an entry form, runs that screen's clear member.
TEST_F(frmMainTaxFormsTest, EveryItemOpensItsScreenBesideTheNavigatorUnderItsFormKey)
{
    frmMain& main = loadedWindow();
    addPayer();
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.control);
        prompter.shown.clear();
        screens.calls.clear();
        screens.formKey.clear();
        // A new window is needed for each item, since the command before has already put the last
        // one out of sight.
        auto* leftOver = new QWidget(main.MDIClient->viewport());
        leftOver->setObjectName(QStringLiteral("frmCompanyNotes"));
        leftOver->show();
        // Starts as true so that the false expected afterwards is the item's own doing.
        gPrintFromForm = true;

        main.menuItem(text(item.control))->trigger();
        settle();
        EXPECT_EQ(screens.formKey, text(item.key));
        EXPECT_TRUE(screens.calls.contains(QStringLiteral("ShowDataList")));
        // The entry is matched by its beginning because it can carry an ending such as " at
        // navigator height", which the next test checks.
        const QStringList shown = screens.only({QStringLiteral("ShowScreen")});
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("ShowScreen ") + text(item.screen)));
        // For mnu1095B the only Run entry must be "Run frm1095B.Clear1095Bform". Transmittals have
        // no clear member, and their Run entries depend on the payer carried over, which later
        // tests cover.
        if (item.clear) {
            EXPECT_EQ(screens.only({QStringLiteral("Run ")}),
                      QStringList{QStringLiteral("Run ") + text(item.screen) + QLatin1Char('.') + text(item.clear)});
        }
        // The workspace was cleared first; the messages are the 1096's instructions at most.
        EXPECT_TRUE(screens.calls.contains(QStringLiteral("UnloadScreen frmDataList")));
        // The pointer is read after settle(), so this relies on the window being hidden but not
        // yet destroyed.
        EXPECT_FALSE(leftOver->isVisible());
        EXPECT_FALSE(gPrintFromForm);
        for (const Message& message : prompter.shown)
            EXPECT_EQ(message.title, QStringLiteral("1096"));
        settle();
    }
}

TEST_F(frmMainTaxFormsTest, EntryScreensAreAsTallAsTheNavigatorExceptTheWageStatements)
{
    frmMain& main = loadedWindow();
    addPayer();
    for (const Item& item : kItems) {
        if (!item.clear)
            continue;
        screens.calls.clear();
        main.menuItem(text(item.control))->trigger();
        // The prefix matches three keys: W2, W2C and W2G. Those rows expect a bare "ShowScreen
        // frmW2", while 1098 expects "ShowScreen frm1098 at navigator height".
        const bool wageStatement = QByteArray(item.key).startsWith("W2");
        EXPECT_EQ(screens.only({QStringLiteral("ShowScreen")}),
                  QStringList{QStringLiteral("ShowScreen ") + text(item.screen)
                              + (wageStatement ? QString() : QStringLiteral(" at navigator height"))})
            << item.control;
    }
}

TEST_F(frmMainTaxFormsTest, TheButtonsRunTheirMenuItems)
{
    frmMain& main = loadedWindow();
    addPayer();
    // A child of a hidden parent stays hidden even after its own show(), so the toolbar is shown
    // here and each button in the loop, before the click.
    main.PnlToolBar->show();
    const std::pair<const char*, const char*> buttons[] = {
        {"cmdW2", "W2"},       {"cmdW3", "W3"},       {"cmd1098", "1098"},     {"cmd1099B", "1099B"},
        {"cmdDIV", "1099DIV"}, {"cmdINT", "1099INT"}, {"cmdMISC", "1099MISC"}, {"cmd1099R", "1099R"},
        {"cmd1099S", "1099S"}, {"cmd1096", "1096"},   {"cmdW2C", "W2C"},       {"cmdW3C", "W3C"},
    };
    for (const auto& [button, key] : buttons) {
        // Emptied so that a button that does nothing can't pass on the key left by the one before
        // it.
        screens.formKey.clear();
        QPushButton* control = main.findChild<QPushButton*>(text(button));
        control->show();
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(screens.formKey, text(key)) << button;
    }
}

TEST_F(frmMainTaxFormsTest, ARecipientNamedZzzKeepsTheNameAndTheSearchFollowsTheNavigatorsPayer)
{
    frmMain& main = loadedWindow();
    addPayer();
    exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, LName, FName, Name2) VALUES (1, 1, 'ZZZ', 'ZZZZ', 'ZZZ')"));
    const QVariantList names = {QStringLiteral("ZZZ"), QStringLiteral("ZZZZ"), QStringLiteral("ZZZ")};
    // Reads the table anew at each call, so one lambda serves the checks after the first and the
    // last command. No WHERE is needed, as PERSON holds a single row.
    const auto storedNames = [this] {
        return QVariantList{scalar(QStringLiteral("SELECT LName FROM PERSON")),
                            scalar(QStringLiteral("SELECT FName FROM PERSON")),
                            scalar(QStringLiteral("SELECT Name2 FROM PERSON"))};
    };

    screens.payerText = QStringLiteral("Select Payer");
    // Set to the opposite of what is expected, so that the command has to lower it: "Select Payer"
    // in the navigator means that no payer is chosen.
    gPayerChosen = true;
    QElapsedTimer clock;
    clock.start();
    main.mnu1099MISC_Click();
    // The command must take 300 ms or more before it returns. Only a lower bound is set, so a slow
    // machine can't fail it.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(storedNames(), names);
    EXPECT_FALSE(gPayerChosen);

    // A text other than "Select Payer" counts as a chosen payer and raises the flag again.
    screens.payerText = QStringLiteral("ACME INC            1");
    main.mnu1098_Click();
    EXPECT_TRUE(gPayerChosen);

    // W-2C and W-2G only raise the flag; no payer leaves it as it was.
    screens.payerText = QStringLiteral("Select Payer");
    main.mnuW2G_Click();
    EXPECT_TRUE(gPayerChosen);
    // W-2 works in both directions. The flag is still true from the 1098 command, so the false
    // below comes from this call.
    main.mnuW2_Click();
    EXPECT_FALSE(gPayerChosen);
    // A transmittal item leaves the names alone as well.
    main.mnu1096_Click();
    EXPECT_EQ(storedNames(), names);
}

TEST_F(frmMainTaxFormsTest, TheHealthCoverageItemsCloseTheTutorialTheOthersTurnIt)
{
    frmMain& main = loadedWindow();
    addPayer();
    main.mnuTutorial_Click();
    frmTutorial* tutorial = main.guidance().openTutorial();
    ASSERT_NE(tutorial, nullptr);
    main.mnu1099INT_Click();
    settle();
    // The panel must still be there, because the pointer taken before the command is read on the
    // next line.
    ASSERT_NE(main.guidance().openTutorial(), nullptr);
    EXPECT_EQ(tutorial->tabTutorial->currentIndex(), 3);
    main.mnu1095C_Click();
    settle();
    // Null means that there is no panel left, not that it is hidden: the next test gets a hidden
    // panel back from the same call.
    EXPECT_EQ(main.guidance().openTutorial(), nullptr);
}

TEST_F(frmMainTaxFormsTest, AFormItemTurnsTheTutorialToItsTaxFormStepEvenWhileItIsClosed)
{
    // A start that shows nothing: last year's file recorded as not found.
    openDataFile();
    // The row goes in before loadedWindow(), since it is the start of the window that has to find
    // it there.
    exec(QStringLiteral("INSERT INTO PriorVersionLocation VALUES ('Tallyform for 2014', '/gone/W2014.mdb', 'Not Found')"));
    frmMain& main = loadedWindow();
    addPayer();
    // Never opened: the panel is made, left hidden, and turned.
    ASSERT_EQ(main.guidance().openTutorial(), nullptr);
    main.mnu1099INT_Click();
    settle();
    frmTutorial* tutorial = main.guidance().openTutorial();
    ASSERT_NE(tutorial, nullptr);
    // The page is turned without bringing the panel into view, so a closed tutorial doesn't pop up
    // on a form command.
    EXPECT_FALSE(tutorial->isVisible());
    EXPECT_EQ(tutorial->tabTutorial->currentIndex(), 3);
    // Turned back and closed by the user: the next form item turns it again.
    tutorial->tabTutorial->setCurrentIndex(0);
    main.mnuTutorial_Click();
    settle();
    // The panel is asked for again after each step instead of reusing the earlier pointer, so the
    // test doesn't depend on the same object living through opening and closing.
    main.guidance().openTutorial()->close();
    settle();
    main.mnu1099MISC_Click();
    settle();
    ASSERT_NE(main.guidance().openTutorial(), nullptr);
    // The page was set back to 0 above, so a 3 here can only come from the 1099-MISC command.
    EXPECT_EQ(main.guidance().openTutorial()->tabTutorial->currentIndex(), 3);
}

TEST_F(frmMainTaxFormsTest, The1096CarriesThePayerAndItsKeyFromAReturnScreen)
{
    frmMain& main = loadedWindow();
    // 40000 is above 32767, the largest signed 16-bit value, so a key squeezed into that size
    // would not come back as 40000.
    addPayer(40000);
    // The payer's key travels as data: a key beyond 16 bits, and a display text whose
    // end is no key at all.
    screens.currentPayer = NavigatorPayer{QStringLiteral("ACME INC   (Chicago)"), 40000};
    screens.formKey = QStringLiteral("1099MISC");
    // Gives the 1096's payer box a text. This run ends without a message, while the test from a
    // wage screen, which sets no such text, gets the instructions.
    screens.boxTexts.insert(QStringLiteral("frm1096.txtPayer"), QStringLiteral("ACME INC"));
    screens.calls.clear();

    main.mnu1096_Click();
    EXPECT_EQ(screens.payerKey, 40000);
    EXPECT_EQ(screens.payerText, QStringLiteral("ACME INC   (Chicago)"));
    EXPECT_EQ(screens.formKey, QStringLiteral("1096"));
    // The status bar names the return being summed up, while the navigator's own key has already
    // moved on to 1096.
    EXPECT_EQ(main.StatusBar1->text(), QStringLiteral("1099MISC"));
    EXPECT_EQ(g1096FilingMethod, QStringLiteral("A"));
    // The lists are compared whole, so the order counts: the summarised key and the payer are set
    // first, then the three Run calls build the summary, and saving is enabled last. The "#40000"
    // is the key from NavigatorPayer, not something read out of the display text.
    EXPECT_EQ(screens.only({QStringLiteral("Run "), QStringLiteral("SelectNavigatorPayer"),
                            QStringLiteral("SetSummarisedFormKey"), QStringLiteral("EnableNavigatorSave")}),
              (QStringList{QStringLiteral("SetSummarisedFormKey 1099MISC"),
                           QStringLiteral("SelectNavigatorPayer ACME INC   (Chicago) #40000"),
                           QStringLiteral("Run BuildTemp1096"), QStringLiteral("Run Create1096Totals"),
                           QStringLiteral("Run List1096Payees"), QStringLiteral("EnableNavigatorSave")}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(frmMainTaxFormsTest, The1096FromAWageScreenDropsThePayerAndExplainsWhatToDo)
{
    frmMain& main = loadedWindow();
    addPayer();
    screens.currentPayer = NavigatorPayer{QStringLiteral("ACME INC"), 1};
    screens.formKey = QStringLiteral("W2");
    screens.calls.clear();

    // A W2 key is no return for the 1096, so the payer held in currentPayer is not taken over: the
    // navigator goes back to "Select Payer", its lists are emptied and no Run call is made.
    main.mnu1096_Click();
    EXPECT_EQ(main.pnlDataList->text(), QString());
    EXPECT_EQ(screens.payerText, QStringLiteral("Select Payer"));
    EXPECT_TRUE(screens.only({QStringLiteral("Run ")}).isEmpty());
    EXPECT_TRUE(screens.calls.contains(QStringLiteral("ClearNavigatorLists")));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("1096"));
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("1. Select your Payer/Company from the list on the left.\r\n"
                             "2. Choose the Tax Form for which you want to view the 1096 Summary from the boxes below."));
}

TEST_F(frmMainTaxFormsTest, TheW3AndThe1094sCarryThePayerOnlyFromTheirOwnReturns)
{
    frmMain& main = loadedWindow();
    addPayer();
    screens.currentPayer = NavigatorPayer{QStringLiteral("ACME INC"), 1};

    screens.formKey = QStringLiteral("W2");
    screens.calls.clear();
    // W2 is the W-3's own return, so the payer stays and the five calls run in exactly this order.
    main.mnuW3_Click();
    EXPECT_EQ(gW3FilingMethod, QStringLiteral("A"));
    EXPECT_EQ(screens.only({QStringLiteral("Run ")}),
              (QStringList{QStringLiteral("Run CreateW3All"), QStringLiteral("Run frmW3.SearchEmployeeW3"),
                           QStringLiteral("Run frmW3.StateListW3"), QStringLiteral("Run frmW3.StateDupeRemove"),
                           QStringLiteral("Run frmW3.DisplayStateInfoAll")}));
    EXPECT_EQ(screens.payerText, QStringLiteral("ACME INC"));

    screens.formKey = QStringLiteral("1099MISC");
    screens.calls.clear();
    // currentPayer is still set, but 1099MISC is no return for the 1094-B. The payer is dropped
    // and nothing is loaded.
    main.mnu1094B_Click();
    EXPECT_TRUE(screens.only({QStringLiteral("Run ")}).isEmpty());
    EXPECT_EQ(screens.payerText, QStringLiteral("Select Payer"));
    EXPECT_TRUE(screens.calls.contains(QStringLiteral("ClearNavigatorLists")));

    screens.formKey = QStringLiteral("1095B");
    screens.calls.clear();
    // The same command from a 1095B key keeps the payer and loads the form, so the form key alone
    // makes the difference.
    main.mnu1094B_Click();
    EXPECT_EQ(screens.only({QStringLiteral("Run ")}),
              (QStringList{QStringLiteral("Run Load1094B"), QStringLiteral("Run frm1094B.SearchEmployee1094B")}));
    // Holds for all three commands. Unlike the 1096, a 1094-B that drops the payer gives no
    // instructions.
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// "Update Form" of the 1094-C print reminder: the chosen payer's 1094-C at once, from
// whatever screen the navigator last served.
TEST_F(frmMainTaxFormsTest, UpdateFormShowsTheChosenPayers1094C)
{
    frmMain& main = loadedWindow();
    addPayer();
    screens.currentPayer = NavigatorPayer{QStringLiteral("ACME INC"), 1};
    screens.formKey = QStringLiteral("1099MISC");
    // The argument counts in place of the navigator's form key. Going by 1099MISC the payer would
    // be dropped, as in the test above; with 1095C the form is loaded for it.
    main.Open1094CKeeping(QStringLiteral("1095C"));
    EXPECT_EQ(screens.only({QStringLiteral("Run ")}),
              (QStringList{QStringLiteral("Run Load1094C"), QStringLiteral("Run frm1094C.SearchEmployee1094C")}));
    EXPECT_EQ(screens.payerText, QStringLiteral("ACME INC"));

    // The kept form type lasts for that one command.
    screens.calls.clear();
    // The plain menu item goes by the navigator's key again, so no Run call follows although
    // currentPayer hasn't changed.
    main.mnu1094C_Click();
    EXPECT_TRUE(screens.only({QStringLiteral("Run ")}).isEmpty());
}

TEST_F(frmMainTaxFormsTest, AMemberOrCallNothingHandlesIsReportedUnderTheItemsTitle)
{
    frmMain& main = loadedWindow();
    addPayer();
    screens.currentPayer = NavigatorPayer{QStringLiteral("ACME INC"), 1};
    // Names the calls that screens will turn down: one is a member with its screen in front, the
    // other a call without a screen.
    screens.refused = QStringList{QStringLiteral("frm1099MISC.Clear1099MISC"), QStringLiteral("Load1094B")};

    main.mnu1099MISC_Click();
    screens.formKey = QStringLiteral("1095B");
    main.mnu1094B_Click();

    // One message for each of the two commands, in the order they were run; each must carry the
    // title of its own item.
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("1099-MISC"));
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("The command could not be completed: nothing handles frm1099MISC.Clear1099MISC."));
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter.shown[1].title, QStringLiteral("1094-B"));
    EXPECT_EQ(prompter.shown[1].text, QStringLiteral("The command could not be completed: nothing handles Load1094B."));
    // The calls after the refused one still run.
    EXPECT_TRUE(screens.calls.contains(QStringLiteral("Run frm1094B.SearchEmployee1094B")));
}

TEST_F(frmMainTaxFormsTest, TheSearchOpensOnlyWithAPayerChosenOrFromThePrintScreen)
{
    frmMain& main = loadedWindow();
    // Looks the window up at each use, so it gives null until a search has really been opened.
    const auto search = [&] { return main.findChild<QWidget*>(QStringLiteral("frmSearch")); };
    gPayerChosen = false;
    gPrintFromForm = false;
    main.cmdFind_Click();
    EXPECT_EQ(search(), nullptr);
    // gPayerChosen is still false here, so the print flag alone is enough to open the search.
    gPrintFromForm = true;
    main.cmdFind_Click();
    ASSERT_NE(search(), nullptr);
    EXPECT_TRUE(search()->isVisible());
    main.cmdFind_Click();
    // A second Find must reuse the open window, so the count stays at 1.
    EXPECT_EQ(main.findChildren<QWidget*>(QStringLiteral("frmSearch")).size(), 1);
}
