// A 1099-OID and a 1099-Q from the main window to the data file and back, as a new user
// tries them: the real main window, navigator panel and entry screens, answered through
// the fake Prompter.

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
#include <QTimer>

#include <functional>
#include <utility>

#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "RecordSet.h"
#include "SummaryProcedureTable.h"
#include "frm1099OID.h"
#include "CodeListBox.h"
#include "frm1099Q.h"
#include "frmDataList.h"
#include "frmEmployees.h"
#include "modCompany.h"

namespace {

// Typed without dashes as 212345678; the dashed form is what the return's TIN box shows once the
// recipient is saved and what R_SSN holds in the data file.
const QString kRecipientTin = QStringLiteral("212-34-5678");

// Each test runs through the same chain: SetUp stores one payer, openNewReturn brings up an empty
// return for it, addRecipientThroughEditor and typeInto fill the boxes, firstRow reads what Save
// wrote, and reopenFirstFinished loads it back. The helpers share prompter.shown, the running list
// of messages, so they empty it after steps whose messages don't matter; a later check for no
// messages then speaks only of the steps since.
class EntryOidAndQEndToEnd : public MainWindowTest {
protected:
    // The payer goes in through AddNewPayer rather than through a screen. The two flags are
    // globals that outlive a test, so they are put back here to keep one test from affecting the
    // next.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        PayerRecord payer;
        // This number comes back as ID_CLIENT "1" in the saved 1099-Q row.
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
        prompter.shown.clear();
        gNewFormSaved = false;
        gFormUpdateDone = false;
    }

    // Replaces the fixture's window with one built around this class's workspace, so that the
    // navigator panel and entry screens are real. The old window goes before the data file is
    // closed. Nothing here reopens the file, so the later queries depend on the new window's load
    // for that.
    void loadWithNavigator()
    {
        window.reset();
        settle();
        db.CloseDB();
        window = std::make_unique<frmMain>(
            MainWindowServices{db, prompter, settings, drives, printers, shell, workspace}, programFolder());
        window->setProcesses(processes);
        window->setFileChooser(files);
        // Set up before Form_Load, so the signal has a listener however early it comes.
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        ASSERT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        // wait() looks only for a signal that arrives during the wait; called after the activation
        // had finished, it would run the full ten seconds and fail.
        if (!window->firstActivationDone()) {
            ASSERT_TRUE(activated.wait(10000));
        }
        settle();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        settle();
    }

    frmDataList* panel() const { return workspace.DataList(); }

    // Tax Forms > the form's item, the payer chosen in the panel, then New.
    template <typename Screen>
    Screen* openNewReturn(const char* menuItem)
    {
        // The template argument picks the screen by its class among the window's children, so
        // menuItem and Screen must name the same form. A missing panel or screen gives nullptr,
        // which the tests stop on.
        loadWithNavigator();
        window->menuItem(QString::fromLatin1(menuItem))->trigger();
        settle();
        auto* entry = window->findChild<Screen*>();
        if (!panel() || !entry)
            return nullptr;
        // Sent by hand because QComboBox emits activated only for a user's own choice. Row 0 is
        // the payer from SetUp.
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        QTest::mouseClick(entry->cmdNew, Qt::LeftButton);
        settle();
        prompter.shown.clear();
        return entry;
    }

    // The TIN typed into the recipient TIN box of a new return opens "Add Recipient" and
    // goes into its TIN box; the rest of the recipient is typed there and saved.
    void addRecipientThroughEditor(QLineEdit* tinBox)
    {
        // Written by the lambda below through a reference. It stays false if the editor never
        // opens or is still visible after its Save.
        bool saved = false;
        // Must exist before the digits are typed further down, since that typing is what opens the
        // editor.
        const ModalAnswer<frmEmployees> editorAnswer([&](frmEmployees* editor) {
            QApplication::setActiveWindow(editor);
            EXPECT_TRUE(eventually([&] { return editor->isActiveWindow(); }));
            // The TIN typed into the return's TIN box, the key that opened the editor first.
            EXPECT_TRUE(eventuallyEquals([&] { return editor->txtSSN->text(); }, QStringLiteral("212345678")));
            editor->txtFName->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(editor->txtFName, QStringLiteral("Pat"));
            // The apostrophe is deliberate: the data file keeps it as a double quote and the
            // screens turn it back, which the tests check on both sides.
            QTest::keyClicks(editor->txtLName, QStringLiteral("O'Neil"));
            // Address, state and ZIP are set without focus or key events; only the names and the
            // city are typed as a user would.
            editor->txtAddress1->setText(QStringLiteral("2 Elm St"));
            editor->cboState->setEditText(QStringLiteral("IL"));
            editor->txtZip->setText(QStringLiteral("61602"));
            editor->txtCity->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(editor->txtCity, QStringLiteral("Peoria"));
            QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
            // A refused save would leave the editor open, so its being hidden right after the
            // click counts as success.
            saved = !editor->isVisible();
        });
        tinBox->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tinBox, QStringLiteral("212345678"));
        settle();
        EXPECT_TRUE(editorAnswer.answered());
        EXPECT_TRUE(saved) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(tinBox->text(), kRecipientTin);
        prompter.shown.clear();
    }

    // Types into a box the way a user does: focus in, keys, then Tab on to the next box.
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        if (QApplication::activeWindow() != window.get()) {
            QApplication::setActiveWindow(window.get());
            EXPECT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        }
        // Climbs from the box to the workspace window that holds it and makes that one active, as
        // the panel or another screen may have been in front.
        for (QWidget* up = target; up; up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) {
                window->MDIClient->setActiveSubWindow(frame);
                break;
            }
        }
        // The Tab reason makes this an entering by the user, not focus given back by an
        // activation. The zero wait lets pending events run before the text is selected.
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        // Keys then replace whatever the box held instead of adding to it.
        target->selectAll();
        QTest::keyClicks(target, keys);
        // Leaving the box is what sets off its checks and formatting, so a value or message is
        // settled only after this. A refusing box may take the focus back from next.
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    // Returns the first row's values in the order of the SELECT. No row gives an empty list, while
    // a query that can't be opened gives the single value "<failed>", so the two look different in
    // a failed comparison.
    QVariantList firstRow(const QString& sql)
    {
        RecordSet snap;
        QVariantList row;
        if (!db.OpenSnap(snap, sql))
            return {QStringLiteral("<failed>")};
        for (int i = 0; !snap.IsEOF() && i < snap.FieldCount(); ++i)
            row << snap.Value(i);
        db.CloseSnap(snap);
        return row;
    }

    // The saved return, picked from the panel's finished list onto an emptied screen.
    void reopenFirstFinished(EntryScreenWidget& entry)
    {
        // Emptied first, so that values found afterwards come from the data file and are not left
        // over from typing.
        entry.FullClear();
        QListWidget* list = panel()->lstFinishedW2;
        // Also guards item(0) below, which is null for an empty list.
        ASSERT_EQ(list->count(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        settle();
    }

    // Stands before workspace, which is built from it: members are made in the order they are
    // declared and destroyed in reverse.
    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
};

// Follows the same values through three forms: 1250 as typed, 1250.00 in the table and 1,250.00 on
// the reopened screen.
TEST_F(EntryOidAndQEndToEnd, A1099OidIsTypedSavedListedAndReopened)
{
    frm1099OID* entry = openNewReturn<frm1099OID>("mnu1099OID");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form 1099-OID"));
    EXPECT_EQ(entry->txtPayer->text(), QStringLiteral("Acme Supply"));
    addRecipientThroughEditor(entry->txt_EE_SSN);

    typeInto(entry->txtDiscount2000, QStringLiteral("1250"), entry->txtInterest);
    typeInto(entry->txtMarket, QStringLiteral("40.5"), entry->txtAcquisition);
    typeInto(entry->txtDesc1, QStringLiteral("Series A's note"), entry->txtDesc2);
    // Lower case on purpose: the state and its ID must come out as CA and CA-123.
    typeInto(entry->txtState, QStringLiteral("ca"), entry->txtStateID);
    typeInto(entry->txtStateID, QStringLiteral("ca-123"), entry->txtStateTax);
    typeInto(entry->txtStateTax, QStringLiteral("15"), entry->txtState2);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    // Amounts are stored with two decimals and no thousands comma, apostrophes in the name and
    // description become double quotes, and FINISHED is -1 for the completed return.
    EXPECT_EQ(firstRow(QStringLiteral("SELECT R_SSN, R_LNAME, ORIGINAL_ISSUE, MARKET_DISC, DESC1, STATE, STATEID, "
                                      "STATETAX, FINISHED FROM [1099OID]")),
              (QVariantList{kRecipientTin, "O\"Neil", "1250.00", "40.50", "Series A\"s note", "CA", "CA-123", "15.00",
                            -1}));

    reopenFirstFinished(*entry);
    EXPECT_EQ(entry->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(entry->txtDiscount2000->text(), QStringLiteral("1,250.00"));
    EXPECT_EQ(entry->txtMarket->text(), QStringLiteral("40.50"));
    EXPECT_EQ(entry->txtDesc1->text(), QStringLiteral("Series A's note"));
    EXPECT_EQ(entry->txtStateID->text(), QStringLiteral("CA-123"));
    EXPECT_EQ(entry->txtStateTax->text(), QStringLiteral("15.00"));
    // Filling the screen from the data file must not count as an edit.
    EXPECT_FALSE(entry->bChange());

    // An unknown state is refused and the focus stays in Box 10.
    prompter.shown.clear();
    typeInto(entry->txtState2, QStringLiteral("zz"), entry->txtStateID2);
    // Stops the test here if no message came, since first() must not be called on an empty list.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Please select a proper state."));
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("1099-OID"));
    // typeInto moved the focus on to txtStateID2, so finding it here shows that the refusal
    // brought it back.
    EXPECT_EQ(QApplication::focusWidget(), entry->txtState2);
}

// Picks code 3 twice, first with the fair market value empty and then with it filled, to see the
// choice refused and then accepted.
TEST_F(EntryOidAndQEndToEnd, A1099QAsksForTheFairMarketValueOfItsCodeAndKeepsOneBox5Mark)
{
    frm1099Q* entry = openNewReturn<frm1099Q>("mnu1099Q");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(window->pnlStatus->text(), QStringLiteral("Tax Form 1099-Q"));
    addRecipientThroughEditor(entry->txt_EE_SSN);

    typeInto(entry->txtGross, QStringLiteral("2500"), entry->txtEarnings);
    // The row that shows "3", not the number 3 itself; the row is needed for both picks.
    const int code3 = entry->cboCode->findText(QStringLiteral("3"));
    // setCurrentIndex alone doesn't emit activated, so a user's pick takes both calls.
    entry->cboCode->setCurrentIndex(code3);
    Q_EMIT entry->cboCode->activated(code3);
    settle();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Please enter an amount in Fair Market Value Amount."));
    EXPECT_EQ(QApplication::focusWidget(), entry->txtFMV);
    // The refused code is taken out again, which is why the second pick has to set the row anew.
    EXPECT_TRUE(entry->cboCode->currentText().isEmpty());

    typeInto(entry->txtFMV, QStringLiteral("3000"), entry->txtGross);
    entry->cboCode->setCurrentIndex(code3);
    Q_EMIT entry->cboCode->activated(code3);
    settle();
    EXPECT_EQ(entry->lblDistribution->text(), QStringLiteral("Excess contributions plus earnings taxable in 2014"));

    // The second click must move the mark: X goes into the state box and the private box is
    // emptied.
    QTest::mouseClick(entry->txtPrivate, Qt::LeftButton);
    QTest::mouseClick(entry->txtState, Qt::LeftButton);
    EXPECT_TRUE(entry->txtPrivate->text().isEmpty());
    EXPECT_EQ(entry->txtState->text(), QStringLiteral("X"));
    // The fair market value message is still in the list and would spoil the check after Save.
    prompter.shown.clear();

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(firstRow(QStringLiteral("SELECT R_SSN, DISTRIBUTION, FMV, Distr_Code, Distr_Name, PRIVATE_CHK, "
                                      "STATE_CHK, ID_CLIENT, FINISHED FROM [1099Q]")),
              (QVariantList{kRecipientTin, "2500.00", "3000.00", "3",
                            "Excess contributions plus earnings taxable in 2014", "", "X", "1", -1}));

    reopenFirstFinished(*entry);
    EXPECT_EQ(entry->txtGross->text(), QStringLiteral("2,500.00"));
    // The code returns together with its description, as the fair market value was saved with it.
    EXPECT_EQ(entry->cboCode->currentText(), QStringLiteral("3"));
    EXPECT_EQ(entry->lblDistribution->text(), QStringLiteral("Excess contributions plus earnings taxable in 2014"));
    EXPECT_EQ(entry->txtState->text(), QStringLiteral("X"));
    EXPECT_FALSE(entry->bChange());
}

} // namespace
