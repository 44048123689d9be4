// A 1099-MISC from the main window to the data file and back: the real main window,
// navigator panel and entry screen, answered through the fake Prompter.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>
#include <utility>

#include "Eventually.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "RecordSet.h"
#include "SummaryProcedureTable.h"
#include "frm1099MISC.h"
#include "frmACAmsg.h"
#include "frmCompany.h"
#include "frmDataList.h"
#include "frmEmployees.h"
#include "frmPayeesErr.h"
#include "modCompany.h"

// As a macro, the check reports the line where it is used, and the box's object name says which
// box lacks the focus. EXPECT_EQ lets the test go on after a miss. The argument is evaluated
// twice, so pass a plain pointer without side effects.
#define ADD_FAILURE_IF_UNFOCUSED(box) \
    EXPECT_EQ(QApplication::focusWidget(), (box)) << (box)->objectName().toStdString()

// Readable values in failure messages.
static void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}

namespace {

// The recipient TIN as boxes and table hold it. The tests type the bare digits, 212345678, and
// expect this dashed form back.
const QString kRecipientTin = QStringLiteral("212-34-5678");

// Fixture for a data file with one payer, number 1. A test first puts in the rows it needs, then
// calls loadWithNavigator(), then opens the 1099-MISC screen and picks a payer, and after that
// drives boxes and buttons. Messages gather in prompter.shown, so a test clears that list just
// before the step whose messages it checks. Answers to questions must be queued before the step
// that asks them.
class Entry1099MiscEndToEnd : public MainWindowTest {
protected:
    // The base set-up comes first, and the data file must be installed and open before addPayer()
    // can write to it. The two flags are globals that outlive a test in the same process, so they
    // are put back to false here.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        addPayer();
        gNewFormSaved = false;
        gFormUpdateDone = false;
    }

    // The payer, stored through the payer record module as the payer screen stores it.
    void addPayer()
    {
        // Number 1 matters: open1099MiscForPayer() expects payerKey 1, and the rows the tests
        // insert themselves use COMPANYID 1.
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
        ASSERT_TRUE(AddNewPayer(db, prompter, payer)) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        // Whatever the set-up showed is dropped, so that a test's checks on prompter.shown start
        // from an empty list.
        prompter.shown.clear();
    }

    // The main window over the real workspace screens, loaded and first activated.
    frmMain& loadWithNavigator()
    {
        // The previous window is destroyed, and its pending events handled, while the data file is
        // still open; then the file is closed and the new window loads. A test may therefore call
        // this more than once, as the close-path test does for each of its rounds.
        window.reset();
        settle();
        db.CloseDB();
        window = std::make_unique<frmMain>(
            MainWindowServices{db, prompter, settings, drives, printers, shell, workspace}, programFolder());
        // Both are handed over before Form_Load(), so the load and the first activation already
        // run with the fixture's objects.
        window->setProcesses(processes);
        window->setFileChooser(files);
        // The spy has to exist before Form_Load(), or a signal sent during the load would be
        // missed. wait() looks for a new emission, so it is skipped when the activation is already
        // done; otherwise it would run out its 10 seconds and fail.
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        EXPECT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        if (!window->firstActivationDone()) {
            EXPECT_TRUE(activated.wait(10000));
        }
        settle();
        // Leave checks ignore focus lost to another window: the main window is the active one.
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        settle();
        return *window;
    }

    // Asked of the workspace at each call, not kept, because the panel can be closed during a
    // test. Null means that no panel is open.
    frmDataList* panel() const { return workspace.DataList(); }
    // Searches the current window at each call, so the result is null once the screen has been
    // closed and destroyed, or when there is no window at all. A pointer kept in a test is good
    // just as long as the screen stays open.
    frm1099MISC* screen() const { return window ? window->findChild<frm1099MISC*>() : nullptr; }

    // Tax Forms > 1099-MISC, then the payer chosen in the panel.
    void open1099MiscForPayer()
    {
        // The ASSERT checks below leave this helper, not the test that called it. That is why
        // callers check screen() for null again before using it.
        window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
        settle();
        ASSERT_NE(panel(), nullptr);
        ASSERT_NE(screen(), nullptr);
        ASSERT_EQ(panel()->cboCompany->count(), 1);
        // QComboBox sends activated() for a choice by the user, not for one made in code, so the
        // test sends it itself. Index 0 is the sole payer, as the count just checked shows.
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        ASSERT_EQ(panel()->navigator().State().payerKey, std::optional<qint64>(1));
        prompter.shown.clear();
    }

    // Types into a box the way a user does: focus in, keys, then Tab on to the next box.
    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        // Keyboard focus belongs to the active window. An editor or notice closed earlier may have
        // left another one active, and the box could then not take the focus.
        if (QApplication::activeWindow() != window.get()) {
            QApplication::setActiveWindow(window.get());
            EXPECT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        }
        // Climbs from the box to the nearest subwindow around it and makes that the active one, so
        // that the focus set next stays in this screen and not in the panel or another subwindow.
        for (QWidget* up = target; up; up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) {
                window->MDIClient->setActiveSubWindow(frame);
                break;
            }
        }
        // The event loop gets a turn after the focus change, so work the box puts off on entry is
        // done before a key arrives. Selecting everything makes the keys replace the old content:
        // typing 1600 over 1,500.00 must not join the two.
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ADD_FAILURE_IF_UNFOCUSED(target);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        // Moving on is part of the entry: leaving the box is what formats and checks it, so 1500
        // becomes 1,500.00 here, and a notice or refusal comes up inside this call. The turn of
        // the event loop after it lets a refused box take the focus back.
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // The TIN typed into the recipient TIN box of a new return opens "Add Recipient" and
    // goes into its TIN box; the rest of the recipient is typed there and saved, which
    // brings it back into the screen.
    void addRecipientThroughEditor()
    {
        frm1099MISC* entry = screen();
        QString title;
        bool closedBySave = false;
        // Set up before the TIN is typed, because the editor opens in the middle of the typing and
        // has to be answered while it is open. Title and outcome are copied into locals so they
        // can be checked after the editor is gone.
        const ModalAnswer<frmEmployees> editorAnswer([&](frmEmployees* editor) {
            title = editor->windowTitle();
            QApplication::setActiveWindow(editor);
            EXPECT_TRUE(eventually([&] { return editor->isActiveWindow(); }));
            // The TIN typed into the return's TIN box, the key that opened the editor first.
            EXPECT_TRUE(eventuallyEquals([&] { return editor->txtSSN->text(); }, QStringLiteral("212345678")));
            editor->txtFName->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(editor->txtFName, QStringLiteral("Pat"));
            QTest::keyClicks(editor->txtLName, QStringLiteral("O'Neil"));
            editor->txtAddress1->setText(QStringLiteral("2 Elm St"));
            editor->cboState->setEditText(QStringLiteral("IL"));
            editor->txtZip->setText(QStringLiteral("61602"));
            editor->txtCity->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(editor->txtCity, QStringLiteral("Peoria"));
            QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
            // Read while the editor still exists. A refused save leaves it visible, and the check
            // further down then prints the messages that were shown.
            closedBySave = !editor->isVisible();
        });
        entry->txt_EE_SSN->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entry->txt_EE_SSN, QStringLiteral("212345678"));
        settle();
        EXPECT_TRUE(editorAnswer.answered());
        EXPECT_EQ(title, QStringLiteral("Add Recipient"));
        EXPECT_TRUE(closedBySave) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    // The first row of the table, values in the order of the SELECT: 5 is RENTS, 11 is CORRECTED,
    // 12 is VOID and 13 is FINISHED. An empty table gives an empty list; a failed query gives the
    // single value <failed>, which cannot be mistaken for a row of 14 values.
    QVariantList returnRow()
    {
        RecordSet snap;
        QVariantList row;
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT R_SSN, R_FNAME, R_LNAME, R_ADDR, R_CSZ, RENTS, NONEE_COM, STATETX1, "
                                        "P_STATE1, P_STATEID1, STATEINC1, CORRECTED, VOID, FINISHED "
                                        "FROM [1099MISC]")))
            return {QStringLiteral("<failed>")};
        // The bound of 14 is the number of columns in the SELECT; change both together, and the
        // indexes the tests use with them.
        for (int i = 0; !snap.IsEOF() && i < 14; ++i)
            row << snap.Value(i);
        db.CloseSnap(snap);
        return row;
    }

    // The panel must be open, since its list is read directly.
    QStringList finishedLines() const
    {
        QStringList lines;
        for (int i = 0; i < panel()->lstFinishedW2->count(); ++i)
            lines << panel()->lstFinishedW2->item(i)->text();
        return lines;
    }

    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list widget itself. The row must exist.
    void clickFinishedLine(int row)
    {
        QListWidget* list = panel()->lstFinishedW2;
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        settle();
    }

    // The table is declared before the workspace that is built with it, so it is constructed first
    // and destroyed last. Keep this order.
    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
};

// One return goes through its whole life, and each stage starts from what the one before left in
// the table, the list and the screen. The stages cannot be reordered or run alone.
TEST_F(Entry1099MiscEndToEnd, ANewReturnIsSavedListedReloadedCorrectedAndVoided)
{
    loadWithNavigator();
    open1099MiscForPayer();
    frm1099MISC* entry = screen();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form 1099-MISC"));

    // New: the payer block comes from the hand-over table.
    QTest::mouseClick(entry->cmdNew, Qt::LeftButton);
    settle();
    // The caption of the delete button tells the mode: &Cancel while a new return is being
    // entered, &Delete once it has been saved.
    EXPECT_EQ(panel()->navigator().DeleteCaption(), QStringLiteral("&Cancel"));
    EXPECT_EQ(entry->txtPayer->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(entry->txtFedID->text(), QStringLiteral("36-1234567"));

    addRecipientThroughEditor();
    EXPECT_EQ(entry->txt_EE_SSN->text(), kRecipientTin) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(entry->txt_EE_FName->text(), QStringLiteral("Pat"));
    EXPECT_EQ(entry->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(entry->txt_EE_Address->text(), QStringLiteral("2 Elm St"));
    prompter.shown.clear();

    typeInto(entry->txtRent, QStringLiteral("1500"), entry->txtRoyal);
    typeInto(entry->txtCompen, QStringLiteral("2500.5"), entry->txtSubt);
    typeInto(entry->txtStateTx1, QStringLiteral("75"), entry->txtState1);
    // IL is outside the combined federal/state filing program: leaving its code shows
    // the notice, which is closed with OK.
    QString noticeTitle;
    // Must be in place before the state code is typed, since the notice opens while typeInto() is
    // leaving the state box.
    const ModalAnswer<frmACAmsg> noticeAnswer([&](frmACAmsg* notice) {
        noticeTitle = notice->windowTitle();
        QTest::mouseClick(notice->cmdStateMsg, Qt::LeftButton);
    });
    typeInto(entry->txtState1, QStringLiteral("il"), entry->txtStateID1);
    EXPECT_TRUE(noticeAnswer.answered());
    EXPECT_EQ(noticeTitle, QStringLiteral("1099-MISC"));
    // After the notice the state ID box holds a single blank, not nothing. The next typeInto()
    // selects it and types over it, so the stored ID is IL-778899 without a leading blank.
    EXPECT_EQ(entry->txtStateID1->text(), QStringLiteral(" "));
    typeInto(entry->txtStateID1, QStringLiteral("IL-778899"), entry->txtStateInc1);
    typeInto(entry->txtStateInc1, QStringLiteral("1500"), entry->txtStateTx2);
    EXPECT_EQ(entry->txtRent->text(), QStringLiteral("1,500.00"));
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    // Amounts are stored as shown, less the thousands separators.
    EXPECT_EQ(returnRow(), (QVariantList{kRecipientTin, "Pat", "O\"Neil", "2 Elm St", "Peoria, IL 61602", "1500.00",
                                         "2500.50", "75.00", "IL", "IL-778899", "1500.00", "", "", -1}));
    ASSERT_EQ(finishedLines().size(), 1);
    // Looks for Neil alone because the apostrophe changes on its way: the row holds O"Neil while
    // the screen shows O'Neil. The reload below checks that the apostrophe comes back.
    EXPECT_TRUE(finishedLines().first().contains(QStringLiteral("Neil"))) << finishedLines().first().toStdString();
    EXPECT_EQ(panel()->navigator().DeleteCaption(), QStringLiteral("&Delete"));

    // The saved return, picked from the list onto an emptied screen, shows what was typed.
    entry->Clear1099MISC();
    clickFinishedLine(0);
    EXPECT_EQ(entry->txt_EE_SSN->text(), kRecipientTin);
    EXPECT_EQ(entry->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(entry->txt_EE_CSZ->text(), QStringLiteral("Peoria, IL 61602"));
    EXPECT_EQ(entry->txtRent->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(entry->txtCompen->text(), QStringLiteral("2,500.50"));
    EXPECT_EQ(entry->txtStateTx1->text(), QStringLiteral("75.00"));
    EXPECT_EQ(entry->txtState1->text(), QStringLiteral("IL"));
    EXPECT_EQ(entry->txtStateID1->text(), QStringLiteral("IL-778899"));
    EXPECT_EQ(entry->txtStateInc1->text(), QStringLiteral("1,500.00"));
    // Filling the boxes from the stored row must not count as an edit.
    EXPECT_FALSE(entry->bChange());

    // Corrected: the click empties the return's own boxes and marks it; the amounts are
    // typed again and saved over the same row.
    QTest::mouseClick(entry->txtCorrected, Qt::LeftButton);
    settle();
    EXPECT_EQ(entry->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_EQ(entry->txtRent->text(), QString());
    EXPECT_TRUE(entry->bChange());
    typeInto(entry->txtRent, QStringLiteral("1600"), entry->txtRoyal);
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    // A save of a return picked from the finished list is confirmed.
    ASSERT_EQ(prompter.shown.size(), 1) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("1099-MISC"));
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Tax form has been saved."));
    // Still one row: the corrected return replaced the saved one and was not added beside it. The
    // values at 5 and 11 are the rent and the corrected mark.
    EXPECT_EQ(count(QStringLiteral("1099MISC")), 1);
    EXPECT_EQ(returnRow().value(5), QVariant("1600.00"));
    EXPECT_EQ(returnRow().value(11), QVariant("X"));
    EXPECT_EQ(finishedLines().size(), 1);

    // Void: the click marks it and asks Delete's question; Yes removes the return from
    // the table and the list.
    clickFinishedLine(0);
    prompter.shown.clear();
    // The question is asked inside the click, so its answer has to be waiting beforehand.
    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(entry->txtVoid, Qt::LeftButton);
    settle();
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("1099-MISC"));
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Are you sure you want to delete this 1099-MISC transaction?"));
    EXPECT_EQ(count(QStringLiteral("1099MISC")), 0) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(finishedLines().isEmpty()) << finishedLines().join(QStringLiteral(" | ")).toStdString();
}

// A return left on the screen after the lists were refilled would be saved into its own
// payer's data under the panel's other payer: every refill empties the screen.
TEST_F(Entry1099MiscEndToEnd, ChoosingAnotherPayerOrSortLeavesNoReturnOnTheScreenToSave)
{
    // The second payer is added before the main window loads, so the panel's payer list starts
    // with both.
    PayerRecord beta;
    beta.lblCo = QStringLiteral("2");
    beta.txtCoName = QStringLiteral("Beta Tools");
    beta.optEIN = true;
    beta.txtTIN = QStringLiteral("36-7654321");
    beta.txtAddress1 = QStringLiteral("9 Oak St");
    beta.txtCity = QStringLiteral("Springfield");
    beta.cboState = QStringLiteral("IL");
    beta.txtZip = QStringLiteral("62704");
    beta.lblCountryCode = QStringLiteral("US");
    beta.lblCountryName = QStringLiteral("UNITED STATES");
    beta.txtPhone = QStringLiteral("(217) 555-0200");
    beta.txtContactName = QStringLiteral("Lee");
    ASSERT_TRUE(AddNewPayer(db, prompter, beta)) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    loadWithNavigator();
    // The steps of open1099MiscForPayer() are done by hand here, because that helper insists on
    // exactly one payer in the list.
    window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    frm1099MISC* entry = screen();
    ASSERT_NE(entry, nullptr);
    // Finds the payer by part of its line, so the position in the list does not matter. The index
    // is set first and activated() sent after it, as setCurrentIndex() alone does not send that
    // signal.
    const auto choosePayer = [&](const QString& name) {
        const int index = panel()->cboCompany->findText(name, Qt::MatchContains);
        ASSERT_GE(index, 0) << name.toStdString();
        panel()->cboCompany->setCurrentIndex(index);
        Q_EMIT panel()->cboCompany->activated(index);
        settle();
    };
    // Acme's return, saved and picked back onto the screen.
    choosePayer(QStringLiteral("Acme Supply"));
    QTest::mouseClick(entry->cmdNew, Qt::LeftButton);
    settle();
    addRecipientThroughEditor();
    typeInto(entry->txtRent, QStringLiteral("1500"), entry->txtRoyal);
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    ASSERT_EQ(count(QStringLiteral("1099MISC")), 1) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    const QVariantList saved = returnRow();

    // Two ways to refill the lists while Acme's return is on the screen: another payer, and
    // another sort order for the same payer. The loop below runs the same checks after each.
    const std::function<void()> refills[] = {
        [&] { choosePayer(QStringLiteral("Beta Tools")); },
        [&] {
            choosePayer(QStringLiteral("Acme Supply"));
            clickFinishedLine(0);
            ASSERT_EQ(entry->txt_EE_SSN->text(), kRecipientTin);
            // Picks an index that differs from the current one, 0 becoming 1 and anything else 0,
            // so the sort really changes.
            const int other = panel()->cboSort->currentIndex() == 0 ? 1 : 0;
            panel()->cboSort->setCurrentIndex(other);
            Q_EMIT panel()->cboSort->activated(other);
            settle();
        },
    };
    // Each round first brings Acme's return back onto the screen, and the check on the rent proves
    // it is there. Without that, the empty boxes after the refill would prove nothing.
    for (const auto& refill : refills) {
        choosePayer(QStringLiteral("Acme Supply"));
        clickFinishedLine(0);
        ASSERT_EQ(entry->txtRent->text(), QStringLiteral("1,500.00"));
        refill();
        EXPECT_EQ(entry->txt_EE_SSN->text(), QString());
        EXPECT_EQ(entry->txtRent->text(), QString());

        // Save and New on the emptied screen add nothing to Acme's data.
        prompter.shown.clear();
        // Save is tried twice, first straight after the refill and then again after New, so both
        // modes are covered with empty boxes.
        QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
        settle();
        QTest::mouseClick(entry->cmdNew, Qt::LeftButton);
        settle();
        EXPECT_FALSE(shownTexts().join(QLatin1Char('|')).contains(QStringLiteral("same recipient")))
            << shownTexts().join(QStringLiteral(" | ")).toStdString();
        QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
        settle();
        EXPECT_EQ(count(QStringLiteral("1099MISC")), 1);
        EXPECT_EQ(count(QStringLiteral("PERSON")), 1);
        // The counts would not show an existing return being overwritten; comparing the whole row
        // does.
        EXPECT_EQ(returnRow(), saved);
        // Back out of new mode for the next round.
        if (panel()->navigator().DeleteCaption() == QStringLiteral("&Cancel")) {
            // In new mode this button cancels. It is clicked just when the caption says so, since
            // with &Delete it would act on a stored return.
            QTest::mouseClick(entry->cmdDelete, Qt::LeftButton);
            settle();
        }
    }
}

// Renames the payer from an open return, then saves the return. The name is held twice, in COMPANY
// and as P_NAME in the return's own row, and both must end up as the new one.
TEST_F(Entry1099MiscEndToEnd, APayerEditedFromTheScreenIsShownAndKeptByTheNextSave)
{
    exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, Comp_ID, SSN, FNAME, LNAME, ADDRESS1, CITY, STATE, "
                        "ZIP, [1099MISC]) VALUES (1, 1, '36-1234567', '212-34-5678', 'Pat', 'Neil', '2 Elm St', "
                        "'Peoria', 'IL', '61602', -1)"));
    // FINISHED is -1, as in a return saved through the screen, and the return is expected in the
    // panel's finished list. PERSID and ID_CLIENT point to the recipient and payer numbered 1.
    exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, R_FNAME, R_LNAME, "
                        "R_ADDR, R_CSZ, P_NAME, RENTS, FINISHED) VALUES (1, 1, 1, '36-1234567', '212-34-5678', "
                        "'Pat', 'Neil', '2 Elm St', 'Peoria, IL 61602', 'Acme Supply', '100.00', -1)"));
    loadWithNavigator();
    open1099MiscForPayer();
    frm1099MISC* entry = screen();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(finishedLines().size(), 1);
    clickFinishedLine(0);
    ASSERT_EQ(entry->txtPayer->text(), QStringLiteral("Acme Supply"));
    ASSERT_EQ(entry->txtRent->text(), QStringLiteral("100.00"));
    prompter.shown.clear();

    // A click on the payer box opens the payer screen; the payer is renamed and saved.
    bool closedBySave = false;
    // Prepared before the click on the payer box, which opens the payer screen. The old name is
    // selected first, so the typed one replaces it.
    const ModalAnswer<frmCompany> editorAnswer([&](frmCompany* editor) {
        QApplication::setActiveWindow(editor);
        EXPECT_TRUE(eventually([&] { return editor->isActiveWindow(); }));
        editor->txtCoName->setFocus(Qt::TabFocusReason);
        editor->txtCoName->selectAll();
        QTest::keyClicks(editor->txtCoName, QStringLiteral("Acme Holdings"));
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
        closedBySave = !editor->isVisible();
    });
    QTest::mouseClick(entry->txtPayer, Qt::LeftButton);
    settle();
    ASSERT_TRUE(editorAnswer.answered());
    EXPECT_TRUE(closedBySave) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(shownTexts().contains(QStringLiteral(
        "Your changes have been saved and all payer information will now be updated in the tax form.")))
        << shownTexts().join(QStringLiteral(" | ")).toStdString();

    // The screen shows the new name at once, and the return keeps it through its save.
    EXPECT_EQ(entry->txtPayer->text(), QStringLiteral("Acme Holdings"));
    // Checked before the return is saved: the rename itself must already have reached the return's
    // row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM [1099MISC]")), QVariant("Acme Holdings"));
    // A new amount makes the save visible in the table. With 200.00 stored, the second look at
    // P_NAME shows that this save did not write the old payer name back.
    typeInto(entry->txtRent, QStringLiteral("200"), entry->txtRoyal);
    prompter.shown.clear();
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_EQ(scalar(QStringLiteral("SELECT RENTS FROM [1099MISC]")), QVariant("200.00"))
        << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM [1099MISC]")), QVariant("Acme Holdings"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAME FROM COMPANY WHERE COMPANYID = 1")), QVariant("Acme Holdings"));
}

// How the screen is closed, and whether the unsaved-data question comes first.
struct ClosePath {
    // Printed with any failure of the round through SCOPED_TRACE, to tell the paths apart.
    const char* name;
    // Gets the main window, the workspace and the screen's subwindow; each path uses the one it
    // closes through.
    std::function<void(frmMain&, NavigatorScreens&, QMdiSubWindow&)> close;
    // True when the question is expected. The test then closes twice, answering Yes and then No;
    // otherwise it closes once with no answer queued.
    bool asks;
};

TEST_F(Entry1099MiscEndToEnd, EveryCloseByTheUserAsksAboutUnsavedEditsACloseByTheProgramDoesNot)
{
    const QString question = QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data "
                                            "and continue.");
    const ClosePath paths[] = {
        {"the close button", [](frmMain&, NavigatorScreens&, QMdiSubWindow& frame) { frame.close(); }, true},
        {"Ctrl+F4",
         [](frmMain&, NavigatorScreens&, QMdiSubWindow& frame) {
             frame.setFocus();
             QTest::keyClick(&frame, Qt::Key_F4, Qt::ControlModifier);
         },
         true},
        {"the main window's close", [](frmMain& main, NavigatorScreens&, QMdiSubWindow&) { main.close(); }, true},
        {"a close by the program",
         [](frmMain&, NavigatorScreens& screens, QMdiSubWindow&) { screens.UnloadScreen(QStringLiteral("frm1099MISC")); },
         false},
    };
    exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, Comp_ID, SSN, FNAME, LNAME, ADDRESS1, CITY, STATE, "
                        "ZIP) VALUES (1, 1, '36-1234567', '212-34-5678', 'Pat', 'Neil', '2 Elm St', 'Peoria', "
                        "'IL', '61602')"));
    // A path ends with the screen closed, and one of them closes the main window itself, so each
    // round loads a new window. The edit is never saved, which leaves the recipient in the list
    // for the next round.
    for (const ClosePath& path : paths) {
        SCOPED_TRACE(path.name);
        loadWithNavigator();
        open1099MiscForPayer();
        QListWidget* recipients = panel()->lstEmployee;
        ASSERT_EQ(recipients->count(), 1);
        QTest::mouseClick(recipients->viewport(), Qt::LeftButton, {},
                          recipients->visualItemRect(recipients->item(0)).center());
        settle();
        frm1099MISC* entry = screen();
        ASSERT_NE(entry, nullptr);
        typeInto(entry->txtRent, QStringLiteral("150"), entry->txtRoyal);
        ASSERT_TRUE(entry->bChange());
        // The screen sits directly in its subwindow, and that frame is what the user closes.
        auto* frame = qobject_cast<QMdiSubWindow*>(entry->parentWidget());
        ASSERT_NE(frame, nullptr);
        prompter.shown.clear();

        if (path.asks) {
            // Yes keeps the screen and its edits.
            prompter.answers.enqueue(MsgResult::Yes);
            path.close(*window, workspace, *frame);
            settle();
            ASSERT_EQ(shownTexts(), QStringList{question});
            ASSERT_EQ(screen(), entry);
            EXPECT_TRUE(entry->isVisible());
            EXPECT_EQ(entry->txtRent->text(), QStringLiteral("150.00"));
            EXPECT_TRUE(window->isVisible());
            prompter.shown.clear();
            // No lets it close.
            prompter.answers.enqueue(MsgResult::No);
        }
        path.close(*window, workspace, *frame);
        settle();
        // value(0) gives an empty string when nothing was shown, so one line covers both kinds of
        // path without reading past the end of the list.
        EXPECT_EQ(shownTexts().value(0), path.asks ? question : QString());
        EXPECT_EQ(screen(), nullptr);
        // An answer left unused would otherwise reply to a question in the next round.
        prompter.answers.clear();
    }
}

// The two refusals come at different moments: the amount when its box is left, the TIN not until
// Save. Picking the recipient puts 123-45-6789 into the box as it stands.
TEST_F(Entry1099MiscEndToEnd, ABadTinAndAnAmountOverTheMaximumAreRefusedWithTheFocusBack)
{
    // A recipient whose TIN no SSN can have, as an import may leave one.
    exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, Comp_ID, SSN, FNAME, LNAME, ADDRESS1, CITY, STATE, "
                        "ZIP) VALUES (1, 1, '36-1234567', '123-45-6789', 'Lee', 'Bad', '3 Oak St', 'Peoria', "
                        "'IL', '61602')"));
    loadWithNavigator();
    open1099MiscForPayer();
    frm1099MISC* entry = screen();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(panel()->lstEmployee->count(), 1);
    QListWidget* recipients = panel()->lstEmployee;
    QTest::mouseClick(recipients->viewport(), Qt::LeftButton, {},
                      recipients->visualItemRect(recipients->item(0)).center());
    settle();
    ASSERT_EQ(entry->txt_EE_SSN->text(), QStringLiteral("123-45-6789"));
    prompter.shown.clear();

    // 10 billion is over the 9,999,999,999.99 a box holds.
    typeInto(entry->txtRent, QStringLiteral("10000000000"), entry->txtRoyal);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99."));
    EXPECT_EQ(QApplication::focusWidget(), entry->txtRent);

    // The refusal has already put the focus back in the rent box, so the amount is retyped right
    // there. 100 is accepted, which leaves the TIN as the reason for the refusal at Save.
    entry->txtRent->clear();
    QTest::keyClicks(entry->txtRent, QStringLiteral("100"));
    entry->txtRoyal->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    prompter.shown.clear();
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    ASSERT_FALSE(prompter.shown.isEmpty());
    // Just the opening of the message is compared, so text following it does not matter.
    EXPECT_TRUE(prompter.shown.first().text.startsWith(QStringLiteral("Please enter a valid SSN.")))
        << prompter.shown.first().text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), entry->txt_EE_SSN);
    EXPECT_EQ(count(QStringLiteral("1099MISC")), 0);
}

// The viewer takes the place of the navigator: opening it closes both the panel and the entry
// screen, and closing it leaves the workspace empty.
TEST_F(Entry1099MiscEndToEnd, TheImportErrorListItemOpensTheViewerInTheWorkspaceAndClosesTheNavigator)
{
    // One row, which is the 1 in the viewer's count line.
    exec(QStringLiteral("INSERT INTO TempPayeeErr (CompanyID, SSN, FirstName, LastName, FILETYPE) "
                        "VALUES (1, '212-34-5678', 'Pat', 'Neil', '1099MISC')"));
    loadWithNavigator();
    open1099MiscForPayer();
    // Shows that the panel was open beforehand, so that finding it null later means the menu item
    // closed it.
    ASSERT_NE(panel(), nullptr);

    window->menuItem(QStringLiteral("mnuPayeeErr"))->trigger();
    settle();
    auto* viewer = window->findChild<frmPayeesErr*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    auto* subWindow = qobject_cast<QMdiSubWindow*>(viewer->parentWidget());
    ASSERT_NE(subWindow, nullptr);
    EXPECT_TRUE(window->MDIClient->subWindowList().contains(subWindow));
    EXPECT_EQ(viewer->lblCount->text(), QStringLiteral("Total: 1"));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(screen(), nullptr);

    QTest::mouseClick(viewer->cmdClose, Qt::LeftButton);
    settle();
    EXPECT_EQ(window->findChild<frmPayeesErr*>(), nullptr);
    EXPECT_TRUE(window->MDIClient->subWindowList().isEmpty());
}

} // namespace
