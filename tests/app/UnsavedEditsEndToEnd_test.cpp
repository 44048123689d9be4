// Unsaved edits are never dropped without the screen's question: the close box and
// Ctrl+F4 of each screen's window, the W-2 screen's Close button, the navigator's close
// box and the main window's commands that close the screens, answered through the fake
// Prompter ("Yes" stays to save, "No" lets the edits go).

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <tuple>

#include "HealthEntryFixture.h"
#include "TransmittalScreen.h"
#include "frm1095B.h"
#include "frm1096.h"
#include "frmMasterPayers.h"
#include "frmW2.h"
#include "frmW2C.h"
#include "frmW3C.h"
#include "mod1094.h"
#include "modW3.h"

namespace {

const QString kQuestion =
    QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue.");

class UnsavedEditsEndToEnd : public HealthEntryEndToEnd {
protected:
    void SetUp() override
    {
        HealthEntryEndToEnd::SetUp();
        // A finished W-2, 1099-MISC, 1095-B and 1095-C of the employee, the W-3C of 2014,
        // and the transmittals built from them.
        exec(QStringLiteral("UPDATE PERSON SET W2 = -1, [1099MISC] = -1, [1095B] = -1, [1095C] = -1 WHERE PersID = 1"));
        exec(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, EE_SSN, YEAR, EFILE, FEDERALID, E_NAME, WAGES, "
                            "EE_LNAME, EE_FNAME) VALUES (1, 1, '1', '212-34-5678', 'X', 'N', '36-1234567', "
                            "'Acme Supply', '100', 'Lee', 'Pat')"));
        exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, FEDERALID, P_NAME, EFILE, VOID, "
                            "RENTS, FINISHED, R_LNAME, R_FNAME) VALUES (1, 1, '1', '212-34-5678', '36-1234567', "
                            "'Acme Supply', 'N', '', '100', -1, 'Lee', 'Pat')"));
        for (const char* table : {"1095B", "1095C"})
            exec(QStringLiteral("INSERT INTO [") + QLatin1String(table)
                 + QStringLiteral("] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FNAME, R_LNAME, FINISHED, CORRECTED) "
                                  "VALUES (1, 1, '1', '212-34-5678', 'Pat', 'Lee', -1, '')"));
        exec(QStringLiteral("INSERT INTO W3C (COMPFEDID, YR_CORR, E_NAME, E_FEDIDNO, FORMCOUNT) "
                            "VALUES (1, '2014', 'Acme Supply', '36-1234567', 1)"));
        ASSERT_TRUE(W3Task(db, 1, QStringLiteral("Acme Supply")));
        ASSERT_TRUE(Build1094B(db, 1));
        ASSERT_TRUE(Build1094C(db, 1));
        prompter.shown.clear();
    }

    // Ctrl+F4 in a box of a workspace window.
    void pressCtrlF4(QWidget* box)
    {
        clickAsUser(box);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_F4, Qt::ControlModifier);
        settle();
    }

    // Types into a box as the user does and moves on to the next box.
    void typeAsUser(QLineEdit* target, const QString& keys)
    {
        clickAsUser(target);
        target->selectAll();
        QTest::keyClicks(target, keys);
        settle();
    }

    void choosePayer()
    {
        clickAsUser(panel()->lstEmployee->viewport());
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
    }

    QStringList questions() const
    {
        QStringList asked;
        for (const Message& message : prompter.shown) {
            if (message.text == kQuestion) {
                EXPECT_EQ(message.buttons, MsgButtons::YesNo);
                asked << message.title;
            }
        }
        return asked;
    }

    // Opens the W-2 screen on the employee's W-2 and changes its box 1.
    frmW2* editedW2()
    {
        window->menuItem(QStringLiteral("mnuW2"))->trigger();
        settle();
        choosePayer();
        pick(panel()->lstFinishedW2, 0);
        frmW2* w2 = screen<frmW2>();
        typeAsUser(w2->box(QStringLiteral("txt1")), QStringLiteral("250"));
        clickAsUser(w2->box(QStringLiteral("txt2")));
        EXPECT_TRUE(w2->bChange());
        prompter.shown.clear();
        return w2;
    }

    // Opens the W-2C screen on the employee, who has no W-2C yet, and types the usual
    // amount-only correction: box 1 previously 42,000, correct 43,000. Boxes f and g (the
    // previously reported SSN and name) stay empty.
    frmW2C* amountOnlyW2C()
    {
        window->menuItem(QStringLiteral("mnuW2C"))->trigger();
        settle();
        choosePayer();
        pick(panel()->lstEmployee, 0);
        auto* w2c = screen<frmW2C>();
        EXPECT_NE(w2c, nullptr);
        if (!w2c)
            return nullptr;
        w2c->tabW2C->setCurrentIndex(1);
        settle();
        typeAsUser(w2c->box(QStringLiteral("txt_1a")), QStringLiteral("42000"));
        typeAsUser(w2c->box(QStringLiteral("txt_1b")), QStringLiteral("43000"));
        clickAsUser(w2c->box(QStringLiteral("txt_2a")));
        EXPECT_EQ(w2c->box(QStringLiteral("txtIncorrect_SSN"))->text(), QString());
        EXPECT_EQ(w2c->box(QStringLiteral("txt_1b"))->text(), QStringLiteral("43,000.00"));
        prompter.shown.clear();
        return w2c;
    }

    // The workspace windows as a Linux desktop gives them: Qt's Close key is Ctrl+W
    // alone there (the test platform binds Ctrl+F4 too).
    void closeKeyOfTheDesktop()
    {
        for (QMdiSubWindow* frame : window->MDIClient->subWindowList()) {
            for (QAction* action : frame->actions()) {
                if (action->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close))
                    action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W)});
            }
        }
    }

    void pressKey(QWidget* box, QKeyCombination key)
    {
        clickAsUser(box);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
        settle();
    }
};

// Each transmittal and health-coverage screen with an edit: the close box and Ctrl+F4 ask
// the screen's question; "Yes" keeps the screen with the edit, "No" closes it.
TEST_F(UnsavedEditsEndToEnd, TheCloseBoxAndCtrlF4OfEveryTransmittalAndHealthCoverageScreenAsk)
{
    loadWithNavigator();
    screenSized(*window);
    const struct {
        const char* item;
        const char* title;
        const char* box;
        std::function<void(QWidget*)> show;   // what the user does to have a transmittal shown
    } screens[] = {
        {"mnuW3", "W-3", "txtContact", {}},
        {"mnuW3C", "W-3C", "txtContact",
         [this](QWidget* shown) {
             auto* w3c = static_cast<frmW3C*>(shown);
             clickAsUser(w3c->box(QStringLiteral("txtPhone")));
             w3c->cboYear->setCurrentIndex(w3c->cboYear->findText(QStringLiteral("2014")));
             Q_EMIT w3c->cboYear->activated(w3c->cboYear->currentIndex());
             settle();
         }},
        {"mnu1096", "1096", "txtContact",
         [this](QWidget* shown) { clickAsUser(static_cast<frm1096*>(shown)->box(QStringLiteral("txtMISC"))); }},
        {"mnu1094B", "1094-B", "txtTitle", {}},
        {"mnu1094C", "1094-C", "txtTitle",
         [this](QWidget* shown) {
             auto* tabs = shown->findChild<QTabWidget*>(QStringLiteral("tab1094C"));
             tabs->setCurrentIndex(1);
             settle();
         }},
        {"mnu1095B", "1095-B", "txt_DOB", [this](QWidget*) { pick(panel()->lstFinishedW2, 0); }},
        {"mnu1095C", "1095-C", "txtMonthStart", [this](QWidget*) { pick(panel()->lstFinishedW2, 0); }},
    };
    for (const auto& each : screens) {
        SCOPED_TRACE(each.item);
        window->menuItem(QString::fromLatin1(each.item))->trigger();
        settle();
        ASSERT_NE(panel(), nullptr);
        choosePayer();
        const QString name = QStringLiteral("frm") + QString::fromLatin1(each.item).mid(3);
        QWidget* shown = window->findChild<QWidget*>(name);
        ASSERT_NE(shown, nullptr);
        if (each.show)
            each.show(shown);
        auto* edited = shown->findChild<QLineEdit*>(QString::fromLatin1(each.box));
        ASSERT_NE(edited, nullptr);
        typeAsUser(edited, QStringLiteral("1231"));
        const QString typed = edited->text();
        prompter.shown.clear();

        prompter.answers.enqueue(MsgResult::Yes);
        pressCtrlF4(edited);
        EXPECT_EQ(questions(), QStringList{QString::fromLatin1(each.title)});
        ASSERT_NE(window->findChild<QWidget*>(name), nullptr);
        EXPECT_EQ(edited->text(), typed);

        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::Yes);
        clickCloseBox(frameOf(shown));
        EXPECT_EQ(questions(), QStringList{QString::fromLatin1(each.title)});
        ASSERT_NE(window->findChild<QWidget*>(name), nullptr);

        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::No);
        clickCloseBox(frameOf(shown));
        EXPECT_EQ(questions(), QStringList{QString::fromLatin1(each.title)});
        EXPECT_EQ(window->findChild<QWidget*>(name), nullptr);
    }
}

// A typed edit of line 9 (the SHOP identifier) or line 12 (the employer's street) of a
// 1095-B asks before the close box drops it; nothing reaches the file unless saved.
TEST_F(UnsavedEditsEndToEnd, The1095BsCloseBoxAsksAboutLines9And12)
{
    loadWithNavigator();
    screenSized(*window);
    for (const char* boxName : {"txtSHOP", "txtCompAddress"}) {
        SCOPED_TRACE(boxName);
        window->menuItem(QStringLiteral("mnu1095B"))->trigger();
        settle();
        choosePayer();
        pick(panel()->lstFinishedW2, 0);
        frm1095B* shown = screen<frm1095B>();
        ASSERT_NE(shown, nullptr);
        QLineEdit* edited = shown->box(QString::fromLatin1(boxName));
        ASSERT_NE(edited, nullptr);
        typeAsUser(edited, QStringLiteral("12 Elm"));
        prompter.shown.clear();

        // The pointer comes to the close box from the screen's middle: the second screen
        // opens where the first one stood.
        QTest::mouseMove(shown, shown->rect().center());
        prompter.answers.enqueue(MsgResult::Yes);
        clickCloseBox(frameOf(shown));
        EXPECT_EQ(questions(), QStringList{QStringLiteral("1095-B")});
        ASSERT_EQ(screen<frm1095B>(), shown);
        EXPECT_EQ(edited->text(), QStringLiteral("12 Elm"));

        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::No);
        clickCloseBox(frameOf(shown));
        EXPECT_EQ(questions(), QStringList{QStringLiteral("1095-B")});
        EXPECT_EQ(screen<frm1095B>(), nullptr);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT IFNULL(SHOP_ID, '') || IFNULL(EMPLOYER_ADDRESS, '') FROM [1095B] "
                                    "WHERE PERSID = 1")),
              QVariant(QString()));
}

// Ctrl+F4 closes the W-3 and the 1096, and with them the navigator; without an edit
// nothing is asked.
TEST_F(UnsavedEditsEndToEnd, CtrlF4ClosesTheW3AndThe1096)
{
    loadWithNavigator();
    screenSized(*window);
    for (const char* item : {"mnuW3", "mnu1096"}) {
        SCOPED_TRACE(item);
        window->menuItem(QString::fromLatin1(item))->trigger();
        settle();
        choosePayer();
        const QString name = QStringLiteral("frm") + QString::fromLatin1(item).mid(3);
        QWidget* shown = window->findChild<QWidget*>(name);
        ASSERT_NE(shown, nullptr);
        prompter.shown.clear();
        pressCtrlF4(shown->findChild<QLineEdit*>(QStringLiteral("txtContact")));
        EXPECT_TRUE(questions().isEmpty());
        EXPECT_EQ(window->findChild<QWidget*>(name), nullptr);
        EXPECT_EQ(panel(), nullptr);
    }
}

TEST_F(UnsavedEditsEndToEnd, TheW2ScreensCloseButtonAsksBeforeItDropsTheEdits)
{
    loadWithNavigator();
    screenSized(*window);
    frmW2* w2 = editedW2();
    prompter.answers.enqueue(MsgResult::Yes);
    clickAsUser(w2->cmdClose);
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
    ASSERT_EQ(screen<frmW2>(), w2);
    EXPECT_EQ(w2->box(QStringLiteral("txt1"))->text(), QStringLiteral("250.00"));

    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::No);
    clickAsUser(w2->cmdClose);
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
    EXPECT_EQ(screen<frmW2>(), nullptr);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT WAGES FROM W2 WHERE PERSID = 1")), QVariant(QStringLiteral("100")));
}

TEST_F(UnsavedEditsEndToEnd, TheNavigatorsCloseBoxAsksForTheScreenBesideIt)
{
    loadWithNavigator();
    screenSized(*window);
    frmW2* w2 = editedW2();
    prompter.answers.enqueue(MsgResult::Yes);
    clickCloseBox(frameOf(panel()));
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(screen<frmW2>(), w2);

    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::No);
    pressCtrlF4(panel()->lstEmployee);
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(screen<frmW2>(), nullptr);
}

// The main window's commands that close the screens ask first; "Yes" stops the command
// with the screen and its edit in place.
TEST_F(UnsavedEditsEndToEnd, EveryCommandThatClosesTheScreensAsksFirst)
{
    loadWithNavigator();
    screenSized(*window);
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Tax Forms > 1096", [this] { window->menuItem(QStringLiteral("mnu1096"))->trigger(); }},
        {"Tax Forms > 1099-MISC", [this] { window->menuItem(QStringLiteral("mnu1099MISC"))->trigger(); }},
        {"Tax Forms > W-2", [this] { window->menuItem(QStringLiteral("mnuW2"))->trigger(); }},
        {"Print Forms", [this] { window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger(); }},
        {"Manage Payers", [this] { window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger(); }},
        {"Import", [this] { window->menuItem(QStringLiteral("mnuImportCurrentYear"))->trigger(); }},
        {"Backup/Restore", [this] { window->menuItem(QStringLiteral("mnuBakRes"))->trigger(); }},
        {"Backup", [this] {
             // "Please close ALL forms ..." first, then the screen's question.
             prompter.answers.clear();
             prompter.answers << MsgResult::OK << MsgResult::Yes;
             window->mnuBak_Click();
         }},
        {"Instructions", [this] { window->menuItem(QStringLiteral("mnuInstructions"))->trigger(); }},
        {"Reports", [this] { window->menuItem(QStringLiteral("mnuPayerInfo"))->trigger(); }},
        {"E-File", [this] {
             QAction* efile = window->menuItem(QStringLiteral("mnuElectronicFiling"));
             efile->setEnabled(true);
             efile->trigger();
         }},
        {"Close", [this] { QTest::mouseClick(window->butClose, Qt::LeftButton); }},
    };
    for (const auto& [command, run] : commands) {
        SCOPED_TRACE(command);
        frmW2* w2 = editedW2();
        prompter.answers.enqueue(MsgResult::Yes);
        run();
        settle();
        EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
        ASSERT_EQ(screen<frmW2>(), w2);
        EXPECT_EQ(w2->box(QStringLiteral("txt1"))->text(), QStringLiteral("250.00"));
        EXPECT_TRUE(db.IsOpen());
        prompter.answers.clear();
        // Leaving the screen without its edit for the next command.
        w2->SetBChange(false);
    }

    // "No": the command goes on, the edits are dropped.
    editedW2();
    prompter.answers.enqueue(MsgResult::No);
    window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
    settle();
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
    EXPECT_EQ(screen<frmW2>(), nullptr);
    EXPECT_NE(window->findChild<frmMasterPayers*>(), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT WAGES FROM W2 WHERE PERSID = 1")), QVariant(QStringLiteral("100")));
}

// File > Exit with an edited return: "No" drops the edit, and the program goes on closing
// without asking about the screen again.
TEST_F(UnsavedEditsEndToEnd, FileExitAsksOnceAboutTheEditedScreen)
{
    loadWithNavigator();
    screenSized(*window);
    editedW2();
    prompter.answers.enqueue(MsgResult::No);   // the edit is dropped
    // A second question would take this and keep the program open; asked once, the
    // backup offer takes it and no folder is chosen.
    prompter.answers.enqueue(MsgResult::Yes);
    window->menuItem(QStringLiteral("mnuExit"))->trigger();
    settle();
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
    EXPECT_EQ(screen<frmW2>(), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT WAGES FROM W2 WHERE PERSID = 1")), QVariant(QStringLiteral("100")));
}

// The same on the screens that ask in their own way: the 1095-C and a transmittal.
class FileExitOfAnEditedScreen : public UnsavedEditsEndToEnd,
                                 public ::testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {
};

TEST_P(FileExitOfAnEditedScreen, AsksOnce)
{
    const auto [item, title, box] = GetParam();
    loadWithNavigator();
    screenSized(*window);
    window->menuItem(QString::fromLatin1(item))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    choosePayer();
    if (QString::fromLatin1(item).startsWith(QLatin1String("mnu1095")))
        pick(panel()->lstFinishedW2, 0);
    QWidget* shown = window->findChild<QWidget*>(QStringLiteral("frm") + QString::fromLatin1(item).mid(3));
    ASSERT_NE(shown, nullptr);
    auto* edited = shown->findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(edited, nullptr);
    typeAsUser(edited, QStringLiteral("1231"));
    prompter.shown.clear();
    prompter.answers.clear();

    // "Yes" of a second question would keep the program open.
    prompter.answers << MsgResult::No << MsgResult::Yes;
    window->menuItem(QStringLiteral("mnuExit"))->trigger();
    settle();
    EXPECT_EQ(questions(), QStringList{QString::fromLatin1(title)});
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("frm") + QString::fromLatin1(item).mid(3)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(UnsavedEditsEndToEnd, FileExitOfAnEditedScreen,
                         ::testing::Values(std::make_tuple("mnu1095C", "1095-C", "txtMonthStart"),
                                           std::make_tuple("mnu1095B", "1095-B", "txt_DOB"),
                                           std::make_tuple("mnuW3", "W-3", "txtContact")));

// A backup the user gives up after "No" leaves the screen and its edit as they are: the
// next command that closes the screens asks again.
TEST_F(UnsavedEditsEndToEnd, AGivenUpBackupKeepsTheQuestionForTheNextCommand)
{
    loadWithNavigator();
    screenSized(*window);
    frmW2* w2 = editedW2();
    // "Please close ALL forms ..." first, then the screen's question; no folder is chosen.
    prompter.answers << MsgResult::OK << MsgResult::No;
    window->mnuBak_Click();
    settle();
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
    ASSERT_EQ(screen<frmW2>(), w2);
    ASSERT_TRUE(db.IsOpen());

    prompter.shown.clear();
    prompter.answers.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
    settle();
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2")});
    EXPECT_EQ(screen<frmW2>(), w2);
    EXPECT_EQ(w2->box(QStringLiteral("txt1"))->text(), QStringLiteral("250.00"));
}

// The usual W-2C, an amount-only correction, is an edit like any other: its close box,
// File > Exit and the commands that close the screens ask, although box f stays empty.
TEST_F(UnsavedEditsEndToEnd, AnAmountOnlyW2CCorrectionAsksBeforeItIsLost)
{
    loadWithNavigator();
    screenSized(*window);
    frmW2C* w2c = amountOnlyW2C();
    ASSERT_NE(w2c, nullptr);

    prompter.answers.enqueue(MsgResult::Yes);
    clickCloseBox(frameOf(w2c));
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2C")});
    ASSERT_EQ(screen<frmW2C>(), w2c);
    EXPECT_EQ(w2c->box(QStringLiteral("txt_1b"))->text(), QStringLiteral("43,000.00"));

    // File > Exit: "Yes" keeps the program open with the screen.
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    window->menuItem(QStringLiteral("mnuExit"))->trigger();
    settle();
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2C")});
    ASSERT_EQ(screen<frmW2C>(), w2c);
    EXPECT_TRUE(window->isVisible());

    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    window->menuItem(QStringLiteral("mnuW2"))->trigger();
    settle();
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2C")});
    ASSERT_EQ(screen<frmW2C>(), w2c);
    EXPECT_EQ(screen<frmW2>(), nullptr);

    // "No": the command goes on and the correction is not saved.
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::No);
    window->menuItem(QStringLiteral("mnuW2"))->trigger();
    settle();
    EXPECT_EQ(questions(), QStringList{QStringLiteral("W-2C")});
    EXPECT_EQ(screen<frmW2C>(), nullptr);
    EXPECT_NE(screen<frmW2>(), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ifnull(CORR_WAGE, '') FROM W2C WHERE PERSID = 1")), QVariant(QString()));
}

// Ctrl+F4 and Ctrl+W close every window of the workspace, whatever the desktop binds to
// Qt's Close key: a transmittal and an entry screen with an edit ask first ("Yes" keeps
// the screen), an entry screen without one closes at once.
TEST_F(UnsavedEditsEndToEnd, CtrlF4AndCtrlWCloseEveryWorkspaceWindowAndAskAboutItsEdits)
{
    loadWithNavigator();
    screenSized(*window);
    for (const QKeyCombination key : {QKeyCombination(Qt::ControlModifier, Qt::Key_F4),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const struct {
            const char* title;
            std::function<QWidget*()> edit;   // opens the screen and types an edit
            const char* box;
        } edited[] = {
            {"1096",
             [this]() -> QWidget* {
                 window->menuItem(QStringLiteral("mnu1096"))->trigger();
                 settle();
                 choosePayer();
                 auto* shown = window->findChild<frm1096*>();
                 clickAsUser(shown->box(QStringLiteral("txtMISC")));
                 typeAsUser(shown->box(QStringLiteral("txtContact")), QStringLiteral("Dana Lee"));
                 return shown;
             },
             "txtContact"},
            {"W-2C", [this]() -> QWidget* { return amountOnlyW2C(); }, "txt_2a"},
        };
        for (const auto& each : edited) {
            SCOPED_TRACE(each.title);
            QWidget* shown = each.edit();
            ASSERT_NE(shown, nullptr);
            closeKeyOfTheDesktop();
            auto* box = shown->findChild<QLineEdit*>(QString::fromLatin1(each.box));
            prompter.shown.clear();
            prompter.answers.enqueue(MsgResult::Yes);
            pressKey(box, key);
            EXPECT_EQ(questions(), QStringList{QString::fromLatin1(each.title)});
            ASSERT_NE(frameOf(shown), nullptr);

            prompter.shown.clear();
            prompter.answers.enqueue(MsgResult::No);
            pressKey(box, key);
            EXPECT_EQ(questions(), QStringList{QString::fromLatin1(each.title)});
            EXPECT_EQ(window->MDIClient->subWindowList().size(), 0);
        }

        window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
        settle();
        choosePayer();
        closeKeyOfTheDesktop();
        prompter.shown.clear();
        auto* misc = window->findChild<QWidget*>(QStringLiteral("frm1099MISC"));
        ASSERT_NE(misc, nullptr);
        pressKey(misc->findChild<QLineEdit*>(QStringLiteral("txtRent")), key);
        EXPECT_TRUE(prompter.shown.isEmpty());
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(window->MDIClient->subWindowList().size(), 0);
    }
}

} // namespace
