// The W-3 and the 1096 from the main window: the real main window, navigator panel and
// transmittal screens over a payer's saved W-2s and 1099-MISC returns.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "Eventually.h"
#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "SummaryProcedureTable.h"
#include "frm1094B.h"
#include "frm1094C.h"
#include "frm1096.h"
#include "frmTaxPrint.h"
#include "frmDataList.h"
#include "frmW3.h"
#include "modCompany.h"
#include "modW3.h"

namespace {

// The tests put the form's title and a bar in front of this text to match an entry of shownTexts,
// so the two spaces after the first sentence count.
const QString kUnsavedQuestion =
    QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue.");

// Fixture for all the tests below. SetUp leaves a data file with one payer, three people and their
// W-2s, but no window. A test adds any further rows it needs first and then calls
// loadWithNavigator, which closes the database before it builds the window. After that the tests
// act through menus, boxes and the navigator panel, and read results from the screens, the
// prompter and the tables.
class TransmittalEndToEnd : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        PayerRecord payer;
        payer.lblCo = QStringLiteral("1");
        payer.txtCoName = QStringLiteral("Acme Supply");
        payer.optEIN = true;
        payer.txtTIN = QStringLiteral("36-1234567");
        payer.txtAddress1 = QStringLiteral("1 Main St");
        payer.txtCity = QStringLiteral("Springfield");
        payer.cboState = QStringLiteral("IL");
        payer.txtZip = QStringLiteral("62704");
        payer.lblCountryCode = QStringLiteral("US");
        payer.lblCountryName = QStringLiteral("UNITED STATES");
        payer.txtPhone = QStringLiteral("(217) 555-0100");
        payer.txtContactName = QStringLiteral("Dana");
        ASSERT_TRUE(AddNewPayer(db, prompter, payer));
        // The payer has a state ID for NY alone. The W-3 test expects this number in box 15 once
        // NY is chosen.
        exec(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) "
                            "VALUES ('36-1234567', 'Acme Supply', 'NY', '123-456')"));
        // Two finished W-2s (one paper, one e-filed) and an unfinished one.
        const std::tuple<int, const char*, const char*, const char*, const char*> w2s[] = {
            {1, "X", "N", "1000", "NY"}, {2, "X", "Y", "2000", "CA"}, {3, "", "N", "500", "NY"}};
        // The YEAR column holds the mark of a finished W-2 here: "X" for persons 1 and 2, empty
        // for person 3. All finished wages come to 1000 + 2000 = 3000, the finished paper ones to
        // 1000, and the 500 of person 3 must stay out of every W-3 total.
        for (const auto& [persId, year, efile, wages, state] : w2s) {
            insertRow(QStringLiteral("W2"), {{"COMPFEDID", 1}, {"PERSID", persId}, {"ID_CLIENT", "1"},
                                             {"FEDERALID", "36-1234567"}, {"E_NAME", "Acme Supply"},
                                             {"EE_SSN", QStringLiteral("212-34-567%1").arg(persId)}, {"YEAR", year},
                                             {"EFILE", efile}, {"WAGES", wages}, {"STATE_LN1", state},
                                             {"STWGS_LN1", wages}});
            // Each person is flagged as having a W-2, the unfinished one included, which is why
            // the navigator's W-2 list shows three lines while the W-3 counts two forms. The last
            // digit of the SSN is the person's key, so list lines can be told apart although all
            // three share one name.
            insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 1}, {"PERSID", persId},
                                                 {"SSN", QStringLiteral("212-34-567%1").arg(persId)},
                                                 {"LNAME", "Lee"}, {"FNAME", "Ann"}, {"W2", -1}});
        }
        ASSERT_TRUE(W3Task(db, 1, QStringLiteral("Acme Supply")));
        // Drops whatever the preparation showed, so that a test finds only messages from its own
        // steps.
        prompter.shown.clear();
    }

    // Opens the real main window over the prepared data and returns once it is loaded and active.
    // An assertion that fails in here leaves this helper only, not the test that called it.
    void loadWithNavigator()
    {
        db.CloseDB();
        window = std::make_unique<frmMain>(
            MainWindowServices{db, prompter, settings, drives, printers, shell, workspace}, programFolder());
        window->setProcesses(processes);
        window->setFileChooser(files);
        // The spy has to exist before Form_Load, since a signal sent during loading would
        // otherwise go unseen. If the first activation is already done when loading returns, the
        // wait is skipped, because it would run its full ten seconds for a signal that has been
        // sent.
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        ASSERT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        if (!window->firstActivationDone()) {
            ASSERT_TRUE(activated.wait(10000));
        }
        settle();
        QApplication::setActiveWindow(window.get());
        // Keyboard focus and key events depend on an active window, so the tests may type only
        // after this holds.
        ASSERT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        settle();
    }

    // Two finished 1099-MISC returns of the payer (one paper, one e-filed) and its stored
    // paper 1096 of them.
    void addMiscReturns()
    {
        // Rents of 100 on paper and 250 by e-file make 350.00 for all filings and 100.00 for
        // paper, the two amounts the 1096 tests tell apart.
        for (const auto& [persId, efile, rents] : std::vector<std::tuple<int, const char*, const char*>>{
                 {1, "N", "100"}, {2, "Y", "250"}}) {
            insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 1}, {"PERSID", persId}, {"ID_CLIENT", "1"},
                                                   {"R_SSN", QStringLiteral("212-34-567%1").arg(persId)},
                                                   {"R_FNAME", "Ann"}, {"R_LNAME", "Lee"},
                                                   {"FEDERALID", "36-1234567"}, {"P_NAME", "Acme Supply"},
                                                   {"EFILE", efile}, {"VOID", ""}, {"RENTS", rents}, {"FINISHED", -1}});
        }
        // Persons 1 and 2 are flagged as having a 1099-MISC. Person 3 is left without the flag and
        // so is the one recipient expected in the upper list beside the 1096.
        exec(QStringLiteral("UPDATE PERSON SET [1099MISC] = -1 WHERE PERSID IN (1, 2)"));
        // The stored row agrees with the paper return alone: one form, 100.00, with the 1099-MISC
        // box marked.
        insertRow(QStringLiteral("1096"), {{"COMPFEDID", 1}, {"FILING", "P"}, {"P_NAME", "Acme Supply"},
                                           {"FEDERALID", "36-1234567"}, {"totCount", 1}, {"TotalAmt", "100.00"},
                                           {"FEDTAX", "0.00"}, {"1099MISC", "X"}});
    }

    // Chooses a filing method as the user does.
    static void chooseMethod(QComboBox* method, const QString& item)
    {
        // Setting the text from code does not send activated, which Qt keeps for a choice made by
        // the user. The signal is therefore sent by hand, after the text, so that it carries the
        // new index.
        method->setCurrentText(item);
        Q_EMIT method->activated(method->currentIndex());
        settle();
    }

    // The screen's workspace window minimised and restored.
    static void minimiseAndRestore(QWidget* screen)
    {
        // The sub-window is minimised, not the screen inside it. The checks on both states make
        // sure the round trip took place; without them a test could pass on a window that never
        // changed.
        QMdiSubWindow* frame = frameOf(screen);
        ASSERT_NE(frame, nullptr);
        frame->showMinimized();
        settle();
        ASSERT_TRUE(frame->isMinimized());
        frame->showNormal();
        settle();
        ASSERT_TRUE(screen->isVisible());
    }

    // The close box of the screen's window, answered Yes: the screen stays with its edits.
    QStringList closeBoxQuestions(QWidget* screen)
    {
        // Clearing first means the returned list holds only what this one click brought up. The
        // answer must be queued before the click, because the question is put while the click is
        // being handled.
        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::Yes);
        clickCloseBox(frameOf(screen));
        return shownTexts();
    }

    // Picks the single payer the fixture created, at index 0. The signal is sent by hand, so the
    // choice is handled even if that entry is already the current one. The count check stops a
    // test from working on the wrong payer or on an empty list.
    void choosePayer()
    {
        ASSERT_EQ(panel()->cboCompany->count(), 1);
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
    }

    // Replaces the content of a box as a user would and then leaves the box, so that what the
    // screen does on leaving takes place before the caller looks. The box named by next must be a
    // different one that can take the focus, or the target is never left.
    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        // Walks up from the box and activates the workspace window that holds it, since a box in
        // an inactive sub-window may not get the focus the typing needs.
        for (QWidget* up = target; up; up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(up))
                window->MDIClient->setActiveSubWindow(frame);
        }
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        // With the old text selected, the first key replaces it; otherwise the keys would be added
        // to what the box already shows.
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // Joins each message's title and text with a bar, for example "W-3|Tax form has been saved.",
    // so that one list comparison checks the wording, the number and the order of the messages.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.title + QLatin1Char('|') + message.text;
        return texts;
    }

    // Asks the workspace on each call instead of keeping a pointer, because several tests unload
    // the navigator and open it again. The tests check it against null after they open a screen.
    frmDataList* panel() const { return workspace.DataList(); }

    // Builds an INSERT from a map. One pass fills the three lists, so each column, its mark and
    // its value stay at the same position. The map runs in key order: COMPFEDID, PERSID and
    // ID_CLIENT for table 1095B become INSERT INTO [1095B] ([COMPFEDID], [ID_CLIENT], [PERSID])
    // VALUES (?, ?, ?). The brackets are needed for names that start with a digit. Values are
    // bound, but names go into the text as they are, so they must come from the test itself.
    void insertRow(const QString& table, const QVariantMap& values)
    {
        QStringList columns;
        QStringList marks;
        QVariantList params;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            columns << QLatin1Char('[') + it.key() + QLatin1Char(']');
            marks << QStringLiteral("?");
            params << it.value();
        }
        exec(QStringLiteral("INSERT INTO [") + table + QStringLiteral("] (") + columns.join(QStringLiteral(", "))
                 + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
             params);
    }

    // Declared ahead of the workspace because members are built in this order and the workspace's
    // constructor is handed this table.
    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
};

// Follows one payer through the W-3: all filings, then paper only, then one state, then an edit
// and a save. Each step narrows the figures of the one before, so the order matters.
TEST_F(TransmittalEndToEnd, TheW3ShowsEveryFinishedW2AndSavesItsContact)
{
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnuW3"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    auto* w3 = window->findChild<frmW3*>();
    ASSERT_NE(w3, nullptr);
    choosePayer();

    // "All": both finished W-2s, the payer's W-2s listed; the e-file row rebuilt.
    EXPECT_EQ(w3->cboMethod->currentText(), QStringLiteral("All"));
    // Two finished forms with 1000 + 2000 in wages. The list on the panel has three lines because
    // it also holds the unfinished W-2.
    EXPECT_EQ(w3->box(QStringLiteral("txtC"))->text(), QStringLiteral("2"));
    EXPECT_EQ(w3->box(QStringLiteral("txt1"))->text(), QStringLiteral("3,000.00"));
    EXPECT_EQ(w3->box(QStringLiteral("Label66"))->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(panel()->lstFinishedW2->count(), 3);

    // Paper and a state: box 15 and the state totals follow.
    w3->cboMethod->setCurrentText(QStringLiteral("Paper"));
    Q_EMIT w3->cboMethod->activated(w3->cboMethod->currentIndex());
    settle();
    EXPECT_EQ(w3->box(QStringLiteral("txt1"))->text(), QStringLiteral("1,000.00"));
    // The paper W-2s are those of persons 1 and 3. The second is unfinished, so it is listed but
    // adds nothing to the 1,000.00 in box 1.
    EXPECT_EQ(panel()->lstFinishedW2->count(), 2);
    const int ny = w3->cboState->findText(QStringLiteral("NY"));
    // findText gives -1 for a missing entry, which must not reach setCurrentIndex, where it would
    // clear the choice.
    ASSERT_GE(ny, 0);
    w3->cboState->setCurrentIndex(ny);
    Q_EMIT w3->cboState->activated(ny);
    settle();
    EXPECT_EQ(w3->box(QStringLiteral("txtStateID"))->text(), QStringLiteral("123-456"));
    EXPECT_EQ(w3->box(QStringLiteral("txt16"))->text(), QStringLiteral("1,000.00"));
    // Persons 1 and 3 both have NY, but only person 1 is finished, so the state view counts one
    // form and 1,000.00.
    EXPECT_EQ(w3->box(QStringLiteral("txtC"))->text(), QStringLiteral("1"));

    // 944, contact and phone, then Save.
    QTest::mouseClick(w3->box(QStringLiteral("txt944")), Qt::LeftButton);
    // The contact is typed in lower case and the phone as bare digits. The stored "LEE" and "(217)
    // 555-0199" checked below therefore show that the screen formats an entry before it is saved.
    typeInto(w3->box(QStringLiteral("txtContact")), QStringLiteral("lee"), w3->box(QStringLiteral("txtControl")));
    typeInto(w3->box(QStringLiteral("txtPhone")), QStringLiteral("2175550199"), w3->box(QStringLiteral("txtControl")));
    prompter.shown.clear();
    QTest::mouseClick(w3->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_EQ(shownTexts(), QStringList{"W-3|Tax form has been saved."});
    // Joining the columns checks them in one comparison. A null in any of them makes the whole
    // result null, so the comparison fails then too. The row read is the paper one, which matches
    // the filing method chosen above.
    EXPECT_EQ(scalar(QStringLiteral("SELECT [944_CHKBX] || '|' || CONTACT_NAME || '|' || PHONE FROM W3 "
                                    "WHERE COMPFEDID = 1 AND FILING = 'P'")),
              QVariant(QStringLiteral("X|LEE|(217) 555-0199")));
    // The save also reaches the payer's own record: the 944 mark becomes its type and the contact
    // its contact name.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TYPE || '|' || CONTACTNAME FROM COMPANY WHERE COMPANYID = 1")),
              QVariant(QStringLiteral("944 (Annual)|LEE")));
}

// A payer without a finished W-2 gets the message, an empty W-3 whose filing-method box
// reads "All" and is disabled, and the navigator lets it go: chosen on the navigator
// beside the W-3, or carried over from the W-2 screen by the W-3 item.
TEST_F(TransmittalEndToEnd, AW3WithoutAFinishedW2LeavesItsMethodBoxAtAllAndDisabled)
{
    // Takes the finished mark from every W-2, before the window opens the data.
    exec(QStringLiteral("UPDATE W2 SET YEAR = ''"));
    loadWithNavigator();
    // Both ways of reaching the W-3 run in the same main window. The messages are cleared at
    // different points, in each case just before the step expected to report: the menu item when
    // the payer is carried over, the choice of the payer otherwise.
    for (const bool fromW2 : {false, true}) {
        SCOPED_TRACE(fromW2 ? "carried over from the W-2 screen" : "chosen beside the W-3");
        if (fromW2) {
            window->menuItem(QStringLiteral("mnuW2"))->trigger();
            settle();
            choosePayer();
            prompter.shown.clear();
            window->menuItem(QStringLiteral("mnuW3"))->trigger();
            settle();
        } else {
            window->menuItem(QStringLiteral("mnuW3"))->trigger();
            settle();
            prompter.shown.clear();
            choosePayer();
        }
        auto* w3 = window->findChild<frmW3*>();
        ASSERT_NE(w3, nullptr);
        EXPECT_EQ(shownTexts(), QStringList{"W-3|No W3 information for this company."});
        EXPECT_EQ(w3->box(QStringLiteral("txtE"))->text(), QString());
        EXPECT_EQ(w3->cboMethod->currentText(), QStringLiteral("All"));
        EXPECT_FALSE(w3->cboMethod->isEnabled());
        // The navigator has let the payer go, so it shows its prompt to select one again.
        EXPECT_EQ(panel()->navigator().State().payerText, NavigatorState::selectPayerText());
        // Unloading the navigator ends this round, so that the next one opens its screens anew
        // with no payer chosen.
        workspace.UnloadScreen(QStringLiteral("frmDataList"));
        settle();
    }
}

// What only the W-3 screen keeps (box a, box h, box 12b, box 13) comes back when the
// screen is opened again, and a second save in the "All" view keeps it.
TEST_F(TransmittalEndToEnd, TheW3BoxesOnlyTheScreenKeepsComeBackAfterTheScreenIsOpenedAgain)
{
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnuW3"))->trigger();
    settle();
    auto* w3 = window->findChild<frmW3*>();
    ASSERT_NE(w3, nullptr);
    choosePayer();
    ASSERT_EQ(w3->cboMethod->currentText(), QStringLiteral("All"));
    QLineEdit* control = w3->box(QStringLiteral("txtControl"));
    // Each box is left for another one, so the control number box goes to the fax box and the
    // others return to the control number box.
    typeInto(control, QStringLiteral("CTRL1"), w3->box(QStringLiteral("txtFax")));
    typeInto(w3->box(QStringLiteral("txtFax")), QStringLiteral("2175550188"), control);
    typeInto(w3->box(QStringLiteral("txtH")), QStringLiteral("36-7654321"), control);
    typeInto(w3->box(QStringLiteral("txt13")), QStringLiteral("SICK PAY"), control);
    typeInto(w3->box(QStringLiteral("txt12b")), QStringLiteral("25"), control);
    prompter.shown.clear();
    QTest::mouseClick(w3->cmdSave, Qt::LeftButton);
    settle();
    ASSERT_EQ(shownTexts(), QStringList{"W-3|Tax form has been saved."});

    prompter.shown.clear();
    clickCloseBox(frameOf(w3));
    // An empty list here means the save cleared the changed state: with edits pending, the close
    // box would have asked its question.
    ASSERT_EQ(shownTexts(), QStringList());
    window->menuItem(QStringLiteral("mnuW3"))->trigger();
    settle();
    // The screen was closed, so the old pointer must not be used any more; the one opened by the
    // menu item is looked up afresh.
    w3 = window->findChild<frmW3*>();
    ASSERT_NE(w3, nullptr);
    choosePayer();
    ASSERT_EQ(w3->cboMethod->currentText(), QStringLiteral("All"));
    // The typed "25" comes back as "25.00" and the fax digits as a formatted number. Box 1 is
    // included to show that the totals of all filings are still there beside the restored boxes.
    const std::pair<const char*, const char*> shown[] = {{"txtControl", "CTRL1"},   {"txtFax", "(217) 555-0188"},
                                                         {"txtH", "36-7654321"},    {"txt13", "SICK PAY"},
                                                         {"txt12b", "25.00"},       {"txt1", "3,000.00"}};
    for (const auto& [name, text] : shown)
        EXPECT_EQ(w3->box(QString::fromLatin1(name))->text(), QString::fromLatin1(text)) << name;
    // Filling the boxes from the stored row must not count as an edit by the user.
    EXPECT_FALSE(w3->bChange());

    prompter.shown.clear();
    // Nothing was typed since the screen came back, so this save writes what the screen was loaded
    // with. A box that failed to load would overwrite its stored value with an empty one here.
    QTest::mouseClick(w3->cmdSave, Qt::LeftButton);
    settle();
    ASSERT_EQ(shownTexts(), QStringList{"W-3|Tax form has been saved."});
    // Although "All" is chosen, the values are looked for in the row with FILING 'P', as the paper
    // row is where these boxes are kept.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CTRL_NO || '|' || OTHER_EIN || '|' || BOX13 || '|' || HIRE_WAGE FROM W3 "
                                    "WHERE COMPFEDID = 1 AND FILING = 'P'")),
              QVariant(QStringLiteral("CTRL1|36-7654321|SICK PAY|25.00")));
}

TEST_F(TransmittalEndToEnd, The1096ShowsAFormTypesTotalsAndItsStoredPaperRow)
{
    // The rows have to be in place before loadWithNavigator closes the database and opens the
    // window.
    addMiscReturns();
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnu1096"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    auto* form = window->findChild<frm1096*>();
    ASSERT_NE(form, nullptr);
    choosePayer();
    // Drops what choosing the payer may have shown, so the emptiness check below speaks for the
    // click on the form-type box alone.
    prompter.shown.clear();

    // The 1099-MISC box: the totals of all filings.
    QTest::mouseClick(form->box(QStringLiteral("txtMISC")), Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    // Two finished returns, 100 + 250 = 350.00, one of them on paper and one e-filed.
    EXPECT_EQ(form->box(QStringLiteral("txtForms"))->text(), QStringLiteral("2"));
    EXPECT_EQ(form->box(QStringLiteral("txtAmount"))->text(), QStringLiteral("350.00"));
    // The side panel: the payer's recipient without a 1099-MISC above, its finished
    // 1099-MISC returns below, and their counts.
    ASSERT_EQ(panel()->lstEmployee->count(), 1);
    EXPECT_EQ(panel()->lstEmployee->item(0)->text(), QStringLiteral("212-34-5673 :  Lee, Ann"));
    ASSERT_EQ(panel()->lstFinishedW2->count(), 2);
    EXPECT_EQ(panel()->lstFinishedW2->item(0)->text(), QStringLiteral("212-34-5671 :  Lee, Ann"));
    EXPECT_EQ(panel()->pnlCount1->text(), QStringLiteral("1 recipients"));
    EXPECT_EQ(panel()->pnlCount2->text(), QStringLiteral("2 recipients"));

    // Paper: the stored paper row.
    form->cboMethod->setCurrentText(QStringLiteral("Paper"));
    Q_EMIT form->cboMethod->activated(form->cboMethod->currentIndex());
    settle();
    // One form and 100.00 tell the stored paper row from the 2 and 350.00 shown a moment before.
    EXPECT_EQ(form->box(QStringLiteral("txtForms"))->text(), QStringLiteral("1"));
    EXPECT_EQ(form->box(QStringLiteral("txtAmount"))->text(), QStringLiteral("100.00"));
    EXPECT_EQ(form->box(QStringLiteral("txtMISC"))->text(), QStringLiteral("X"));

    // The contact edited and saved.
    typeInto(form->box(QStringLiteral("txtContact")), QStringLiteral("kim"), form->box(QStringLiteral("txtEmail")));
    typeInto(form->box(QStringLiteral("txtPhone")), QStringLiteral("2175550111"), form->box(QStringLiteral("txtEmail")));
    prompter.shown.clear();
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_EQ(shownTexts(), QStringList{"1096|Tax form has been saved."});
    // The count of 1 is read back along with the contact to show that saving an edited contact
    // leaves the stored total as it was.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CONTACT || '|' || P_PHONE || '|' || totCount FROM [1096] "
                                    "WHERE COMPFEDID = 1")),
              QVariant(QStringLiteral("KIM|(217) 555-0111|1")));
}

// Opened from an entry screen with a payer chosen, the 1096 shows that payer's totals of
// the screen's form type with its lists; a payer without such returns gets an empty 1096
// and empty lists beside it. Either way its filing-method list offers its entries with
// "All" chosen, and the arrow keys choose another filing from it: the paper one.
TEST_F(TransmittalEndToEnd, The1096OpenedFromAnEntryScreenListsOnlyBesideTotalsItShows)
{
    addMiscReturns();
    loadWithNavigator();
    // Without a message the 1096 must show totals and lists; with one, both must be empty. The
    // entry item decides which form type the 1096 is opened for.
    const struct {
        const char* entryItem;
        const char* message;
        const char* forms;
        int recipients;
        int finished;
    } cases[] = {
        {"mnu1099MISC", nullptr, "2", 1, 2},
        {"mnu1099DIV", "1096|No information of 1099DIV for this payer.\r\nPlease select the payer's proper tax form "
                       "box to view its 1096 data.", "", 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.entryItem);
        window->menuItem(QString::fromLatin1(each.entryItem))->trigger();
        settle();
        ASSERT_NE(panel(), nullptr);
        choosePayer();
        // The entry screen must have listed someone first. If its lists were empty already,
        // finding them empty beside the 1096 would prove nothing.
        ASSERT_GT(panel()->lstEmployee->count() + panel()->lstFinishedW2->count(), 0);
        prompter.shown.clear();
        window->menuItem(QStringLiteral("mnu1096"))->trigger();
        settle();
        auto* form = window->findChild<frm1096*>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(shownTexts(), each.message ? QStringList{QString::fromLatin1(each.message)} : QStringList());
        EXPECT_EQ(form->box(QStringLiteral("txtForms"))->text(), QString::fromLatin1(each.forms));
        EXPECT_EQ(panel()->lstEmployee->count(), each.recipients);
        EXPECT_EQ(panel()->lstFinishedW2->count(), each.finished);

        QStringList entries;
        for (int i = 0; i < form->cboMethod->count(); ++i)
            entries << form->cboMethod->itemText(i);
        // The order matters to the arrow keys below: "All" is at index 3, so two steps up pass
        // "E-File" at 2 and end on "Paper" at 1.
        EXPECT_EQ(entries, (QStringList{QString(), QStringLiteral("Paper"), QStringLiteral("E-File"), QStringLiteral("All")}));
        EXPECT_EQ(form->cboMethod->currentText(), QStringLiteral("All"));
        EXPECT_EQ(g1096FilingMethod, QStringLiteral("A"));
        ASSERT_TRUE(form->cboMethod->isEnabled());
        // Activates the sub-window that holds the 1096, so that its filing-method box can take the
        // focus and the key presses.
        for (QWidget* up = form; up; up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(up))
                window->MDIClient->setActiveSubWindow(frame);
        }
        form->cboMethod->setFocus(Qt::TabFocusReason);
        settle();
        prompter.shown.clear();
        QTest::keyClick(form->cboMethod, Qt::Key_Up);
        QTest::keyClick(form->cboMethod, Qt::Key_Up);
        settle();
        EXPECT_EQ(form->cboMethod->currentText(), QStringLiteral("Paper"));
        // The global has to follow the box for a choice made with the keyboard just as for one
        // made with the mouse.
        EXPECT_EQ(g1096FilingMethod, QStringLiteral("P"));
        // With no 1099-DIV returns there is nothing to total for paper either, so the box stays
        // empty after the change.
        if (each.message) {
            EXPECT_EQ(form->box(QStringLiteral("txtForms"))->text(), QString());
        } else {
            // The payer's stored paper 1096 of its 1099-MISC returns.
            EXPECT_EQ(form->box(QStringLiteral("txtForms"))->text(), QStringLiteral("1"));
            EXPECT_EQ(form->box(QStringLiteral("txtAmount"))->text(), QStringLiteral("100.00"));
            EXPECT_EQ(form->box(QStringLiteral("txtMISC"))->text(), QStringLiteral("X"));
        }
        workspace.UnloadScreen(QStringLiteral("frmDataList"));
        settle();
    }
}

// Restoring a minimised transmittal window opens nothing anew: the filing method, the
// totals it shows and what the user typed stay, and so does the question at the close box.
TEST_F(TransmittalEndToEnd, AW3RestoredFromItsMinimisedWindowKeepsWhatTheUserChoseAndTyped)
{
    loadWithNavigator();
    screenSized(*window);
    window->menuItem(QStringLiteral("mnuW3"))->trigger();
    settle();
    auto* w3 = window->findChild<frmW3*>();
    ASSERT_NE(w3, nullptr);
    choosePayer();
    // Paper is chosen because the screen opens on "All". Had restoring opened it anew, the method
    // would be "All" again and box 1 would read 3,000.00 instead of 1,000.00.
    chooseMethod(w3->cboMethod, QStringLiteral("Paper"));
    ASSERT_EQ(w3->box(QStringLiteral("txt1"))->text(), QStringLiteral("1,000.00"));
    typeInto(w3->box(QStringLiteral("txtContact")), QStringLiteral("lee"), w3->box(QStringLiteral("txtControl")));
    ASSERT_TRUE(w3->bChange());

    minimiseAndRestore(w3);
    EXPECT_EQ(w3->cboMethod->currentText(), QStringLiteral("Paper"));
    EXPECT_EQ(gW3FilingMethod, QStringLiteral("P"));
    EXPECT_EQ(w3->box(QStringLiteral("txt1"))->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(w3->box(QStringLiteral("txtContact"))->text(), QStringLiteral("LEE"));
    EXPECT_TRUE(w3->bChange());
    // The question appears only while an edit is pending, so it confirms from the user's side what
    // bChange reports above.
    EXPECT_EQ(closeBoxQuestions(w3), QStringList{QStringLiteral("W-3|") + kUnsavedQuestion});
    // The same object is still found, so the screen was neither closed nor replaced by the answer,
    // and its boxes can be read once more.
    EXPECT_EQ(window->findChild<frmW3*>(), w3);
    EXPECT_EQ(w3->box(QStringLiteral("txtContact"))->text(), QStringLiteral("LEE"));
}

TEST_F(TransmittalEndToEnd, A1096RestoredFromItsMinimisedWindowKeepsWhatTheUserChoseAndTyped)
{
    addMiscReturns();
    loadWithNavigator();
    screenSized(*window);
    window->menuItem(QStringLiteral("mnu1096"))->trigger();
    settle();
    auto* form = window->findChild<frm1096*>();
    ASSERT_NE(form, nullptr);
    choosePayer();
    // A form type has to be marked before there are any totals; choosing the payer alone does not
    // mark one.
    QTest::mouseClick(form->box(QStringLiteral("txtMISC")), Qt::LeftButton);
    settle();
    chooseMethod(form->cboMethod, QStringLiteral("Paper"));
    ASSERT_EQ(form->box(QStringLiteral("txtForms"))->text(), QStringLiteral("1"));
    typeInto(form->box(QStringLiteral("txtContact")), QStringLiteral("kim"), form->box(QStringLiteral("txtEmail")));
    ASSERT_TRUE(form->bChange());

    minimiseAndRestore(form);
    // Opening the 1096 anew would give "All" with 2 forms and 350.00. Paper with 1 form and 100.00
    // shows that the user's choice and its totals outlived the minimising, and the contact below
    // shows the same for a typed edit.
    EXPECT_EQ(form->cboMethod->currentText(), QStringLiteral("Paper"));
    EXPECT_EQ(g1096FilingMethod, QStringLiteral("P"));
    EXPECT_EQ(form->box(QStringLiteral("txtForms"))->text(), QStringLiteral("1"));
    EXPECT_EQ(form->box(QStringLiteral("txtAmount"))->text(), QStringLiteral("100.00"));
    EXPECT_EQ(form->box(QStringLiteral("txtMISC"))->text(), QStringLiteral("X"));
    EXPECT_EQ(form->box(QStringLiteral("txtContact"))->text(), QStringLiteral("KIM"));
    EXPECT_TRUE(form->bChange());
    EXPECT_EQ(closeBoxQuestions(form), QStringList{QStringLiteral("1096|") + kUnsavedQuestion});
    EXPECT_EQ(window->findChild<frm1096*>(), form);
    EXPECT_EQ(form->box(QStringLiteral("txtContact"))->text(), QStringLiteral("KIM"));
}

// Moving between a transmittal screen and the navigator beside it: leaving the screen
// names its form to the navigator again, whatever another window left there; coming back
// to a 1094 takes away the navigator's New and Delete.
TEST_F(TransmittalEndToEnd, LeavingATransmittalNamesItsFormToTheNavigatorAndA1094TakesAwayNewAndDelete)
{
    loadWithNavigator();
    screenSized(*window);
    const struct {
        const char* item;
        const char* formKey;
        bool disablesNewAndDelete;
    } screens[] = {{"mnuW3", "W3", false}, {"mnu1094B", "1094B", true}, {"mnu1094C", "1094C", true}};
    // Each round opens a screen, moves between it and the navigator several times, and closes
    // both, so that the next round starts without them.
    for (const auto& each : screens) {
        SCOPED_TRACE(each.item);
        window->menuItem(QString::fromLatin1(each.item))->trigger();
        settle();
        ASSERT_NE(panel(), nullptr);
        // Cuts the first three letters from the menu item to get the screen's object name:
        // "mnu1094B" gives "1094B" and so "frm1094B".
        const QString name = QStringLiteral("frm") + QString::fromLatin1(each.item).mid(3);
        QWidget* shown = window->findChild<QWidget*>(name);
        ASSERT_NE(shown, nullptr);
        const QString formKey = QString::fromLatin1(each.formKey);

        // Back from the navigator with its record commands on.
        activateInWorkspace(panel());
        // Turns the record commands on in the navigator's state. NotifyChanged is needed to bring
        // the change to the panel; without it the buttons might be off for some other reason and
        // the checks below would say little.
        NavigatorState& state = panel()->navigator().MutableState();
        state.newEnabled = true;
        state.deleteEnabled = true;
        panel()->navigator().NotifyChanged();
        activateInWorkspace(shown);
        // The W-3 leaves both buttons on, while the two 1094 screens must turn them off the moment
        // they become active.
        EXPECT_EQ(panel()->cmdNew->isEnabled(), !each.disablesNewAndDelete);
        EXPECT_EQ(panel()->cmdDelete->isEnabled(), !each.disablesNewAndDelete);

        // To the navigator with another form type named there.
        panel()->navigator().MutableState().formKey = QStringLiteral("W2");
        // Activating the panel is what leaves the transmittal screen. The wrong form type set just
        // before must be replaced by the screen's own, so the check cannot pass on a value that
        // was already right.
        activateInWorkspace(panel());
        EXPECT_EQ(panel()->navigator().State().formKey, formKey);

        // Minimised and restored, the screen is left and come back to the same way.
        panel()->navigator().MutableState().formKey = QStringLiteral("W2");
        activateInWorkspace(shown);
        // Minimising takes the screen out of use and restoring brings it back, which must not stop
        // it from naming its form at the next real leave.
        minimiseAndRestore(shown);
        activateInWorkspace(panel());
        EXPECT_EQ(panel()->navigator().State().formKey, formKey);

        workspace.UnloadScreen(QStringLiteral("frmDataList"));
        settle();
        // Unloading the navigator has taken the transmittal screen with it. If the screen were
        // still there, a later round could find a leftover instead of a fresh one.
        ASSERT_EQ(window->findChild<QWidget*>(name), nullptr);
    }
}

// A payer chosen beside the 1094-C without a stored transmittal: the report, then the
// screen bound over the empty work row, whose empty line 19 turns off lines 20 to 22 and
// Parts III and IV.
TEST_F(TransmittalEndToEnd, A1094CPayerWithoutATransmittalLeavesTheLinesLine19RulesOutOff)
{
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnu1094C"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    auto* form = window->findChild<frm1094C*>();
    ASSERT_NE(form, nullptr);
    // The single message expected below must come from choosing the payer, not from opening the
    // screen.
    prompter.shown.clear();
    choosePayer();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("1094-C|No 1094-C information for this employer.")});
    // Each name is checked for a box first, since a misspelt name would give null and the next
    // line reads through the pointer. The name is added to the failure text because all of them
    // share the same two checks.
    for (const char* name : {"txt20", "txt21Yes", "txt21No", "txt22A", "txt22B", "txt22C", "txt22D"}) {
        ASSERT_NE(form->box(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_FALSE(form->box(QString::fromLatin1(name))->isEnabled()) << name;
    }
    EXPECT_FALSE(form->Picture2->isEnabled());
    EXPECT_FALSE(form->Picture4->isEnabled());
    // Binding the empty row and switching boxes off happen in code and must not count as edits, or
    // closing the untouched screen would ask about unsaved data.
    EXPECT_FALSE(form->bChange());
    EXPECT_EQ(form->text(QStringLiteral("txt_ALE_Name")), QString());
}

// The 1096 hands the form type of its marked box on: to the navigator when the user
// leaves it, and to the print screen when Print opens it, left or not.
TEST_F(TransmittalEndToEnd, The1096HandsTheMarkedFormTypeToTheNavigatorAndThePrintScreen)
{
    addMiscReturns();
    loadWithNavigator();
    screenSized(*window);
    // The first round leaves the 1096 for the navigator and returns before printing; the second
    // prints without leaving, so there the print button alone must hand the form type on.
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left for the navigator first" : "printed at once");
        window->menuItem(QStringLiteral("mnu1096"))->trigger();
        settle();
        auto* form = window->findChild<frm1096*>();
        ASSERT_NE(form, nullptr);
        choosePayer();
        // Choosing the payer took place on the navigator, so the 1096 is made the active window
        // again before its box is clicked.
        activateInWorkspace(form);
        QTest::mouseClick(form->box(QStringLiteral("txtMISC")), Qt::LeftButton);
        settle();
        ASSERT_EQ(form->box(QStringLiteral("txtMISC"))->text(), QStringLiteral("X"));
        if (leftFirst) {
            activateInWorkspace(panel());
            EXPECT_EQ(panel()->formLink(), QStringLiteral("1099MISC"));
            // The 1096 has to be active again for its Print button to be used.
            activateInWorkspace(form);
        }

        prompter.shown.clear();
        QTest::mouseClick(form->cmdCompPrint, Qt::LeftButton);
        settle();
        EXPECT_EQ(shownTexts(), QStringList{});
        auto* print = window->findChild<frmTaxPrint*>();
        ASSERT_NE(print, nullptr);
        // The form type travels in this global without a hyphen, "1099MISC", while the print
        // screen's list shows it as "1099-MISC". Both are checked, so that the value handed on and
        // the choice made from it are known to agree.
        EXPECT_EQ(gFormLink, QStringLiteral("1099MISC"));
        EXPECT_EQ(print->cboTaxForm->currentText(), QStringLiteral("1099-MISC"));
        // Closes the print screen alone, so that the next round finds only the one its own click
        // opens.
        workspace.UnloadScreen(QStringLiteral("frmTaxPrint"));
        settle();
    }
}

// Beside the W-3, the 1096 and the 1094-B the side panel shows each recipient's TIN and
// name alone; the record key the navigator's line ends with stays out of sight and still
// names the recipient.
TEST_F(TransmittalEndToEnd, TheListsBesideATransmittalShowNamesWithoutTheirKeys)
{
    addMiscReturns();
    // Gives person 2 a 1095-B, the one finished line expected beside the 1094-B. The row and the
    // flag on the person are set together, as for the other forms in this fixture.
    insertRow(QStringLiteral("1095B"), {{"COMPFEDID", 1}, {"PERSID", 2}, {"ID_CLIENT", "1"}});
    exec(QStringLiteral("UPDATE PERSON SET [1095B] = -1 WHERE PERSID = 2"));
    // The placeholder of an empty second name line shows as nothing.
    exec(QStringLiteral("UPDATE PERSON SET NAME2 = 'ZZZ' WHERE PERSID = 3"));
    loadWithNavigator();
    // The expected lines for the W-3 and the 1094-B start with two spaces and those for the 1096
    // do not. The W-3 lists all three people, the unfinished one included, and its third line also
    // covers the placeholder name set above.
    const struct {
        const char* item;
        const char* markBox;   // the 1096's form-type box, clicked to fill the lists
        QStringList recipients;
        QStringList finished;
        QList<qint64> finishedKeys;
    } screens[] = {
        {"mnuW3", nullptr, {}, {"  212-34-5671 :  Lee, Ann", "  212-34-5672 :  Lee, Ann", "  212-34-5673 :  Lee, Ann"},
         {1, 2, 3}},
        {"mnu1096", "txtMISC", {"212-34-5673 :  Lee, Ann"}, {"212-34-5671 :  Lee, Ann", "212-34-5672 :  Lee, Ann"},
         {1, 2}},
        {"mnu1094B", nullptr, {}, {"  212-34-5672 :  Lee, Ann"}, {2}},
    };
    for (const auto& each : screens) {
        SCOPED_TRACE(each.item);
        window->menuItem(QString::fromLatin1(each.item))->trigger();
        settle();
        ASSERT_NE(panel(), nullptr);
        choosePayer();
        // The 1096 fills its lists only after a form type is marked, whereas the other two screens
        // fill them when the payer is chosen.
        if (each.markBox) {
            auto* form = window->findChild<frm1096*>();
            ASSERT_NE(form, nullptr);
            QTest::mouseClick(form->box(QString::fromLatin1(each.markBox)), Qt::LeftButton);
            settle();
        }
        const auto shown = [](QListWidget* list) {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
            return texts;
        };
        // An empty expectation means the upper list is not checked for that screen, not that it
        // must be empty.
        if (!each.recipients.isEmpty()) {
            EXPECT_EQ(shown(panel()->lstEmployee), each.recipients);
        }
        EXPECT_EQ(shown(panel()->lstFinishedW2), each.finished);
        const std::vector<ListLine>& lines = panel()->navigator().FinishedLines();
        // Equal sizes keep the indexing in the loop within both lists, so a mismatch ends the test
        // here.
        ASSERT_EQ(lines.size(), size_t(each.finishedKeys.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].persId, each.finishedKeys[qsizetype(i)]);
            // The navigator's own line still ends with the key. For person 1 the list shows
            // "212-34-5671 :  Lee, Ann", while the line behind it ends in "1", the key it is
            // recognised by.
            EXPECT_TRUE(lines[i].text.endsWith(QString::number(each.finishedKeys[qsizetype(i)])));
        }
        // Unloading the navigator clears the payer and its lists, so that the next screen's lists
        // cannot be those of the one before.
        workspace.UnloadScreen(QStringLiteral("frmDataList"));
        settle();
        prompter.shown.clear();
    }
}

} // namespace
