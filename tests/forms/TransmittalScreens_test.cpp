#include <gtest/gtest.h>

#include "CorrectedYearChoice.h"
#include "OwnReturnDelete.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "BoxKind.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "EntryScreens.h"
#include "FakePrompter.h"
#include "FocusGivenBack.h"
#include "ProgressHost.h"
#include "TransmittalScreen.h"
#include "WatchingPrompter.h"
#include "frm1096.h"
#include "frmW3.h"
#include "X11Keys.h"
#include "frmW3C.h"
#include "modW3.h"

namespace {

// The navigator beside a transmittal screen: a state the test sets, and what the screen
// did to its lists and labels.
class ListNavigator : public NavigatorLink {
public:
    const NavigatorState& State() const override { return state; }
    void PressNew() override {}
    void PressSave() override { ++savePresses; }
    void PressDelete() override {}
    void ShowSummaryLists(std::vector<ListLine> upper, std::vector<ListLine> lower, const QString& count1,
                          const QString& count2) override
    {
        this->upper = std::move(upper);
        this->lower = std::move(lower);
        counts = {count1, count2};
    }
    void SetCountTexts(const QString& count1, const QString& count2) override { counts = {count1, count2}; }
    std::pair<qsizetype, qsizetype> ListSizes() const override { return {qsizetype(upper.size()), qsizetype(lower.size())}; }
    void SetSummarisedFormKey(const QString& key) override { state.summarisedFormKey = key; }
    void RefreshPayees1096() override { ++refreshes; }
    void DropPayer() override
    {
        state.payerText = NavigatorState::selectPayerText();
        state.payerKey.reset();
    }

    NavigatorState state;
    std::vector<ListLine> upper;
    std::vector<ListLine> lower;
    QStringList counts;
    int savePresses = 0;
    int refreshes = 0;
};

template <typename Screen>
class TransmittalScreenTest : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        navigator.state.payerLabel = navigator.state.payerText;
        screen = std::make_unique<Screen>(db, prompter);
        navigator.state.formKey = screen->FormKey();
        screen->AttachNavigator(&navigator);
    }
    void TearDown() override
    {
        screen.reset();
        ReturnDataFile::TearDown();
    }
    void showActive()
    {
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    QLineEdit* box(const char* name) const { return screen->box(QLatin1String(name)); }
    void click(const char* name) { QTest::mouseClick(box(name), Qt::LeftButton); }
    // Types into a box as a user does: focus in, the keys, then on to another box.
    void typeInto(const char* name, const QString& keys, const char* next)
    {
        box(name)->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        QTest::keyClicks(box(name), keys);
        box(next)->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // What the data file's connection has written so far, as a lambda.
    std::function<qint64()> changes()
    {
        return [this] { return this->scalar(QStringLiteral("SELECT total_changes()")).toLongLong(); };
    }

    ListNavigator navigator;
    std::unique_ptr<Screen> screen;
};

// The telephone and fax boxes lay the whole number out again at each key; the caret goes
// behind the digit typed, and the separators set right after it.
TEST(PhoneTyping, TheCaretRule)
{
    const struct {
        const char* text;
        int start;
        int length;
        char typed;
        const char* after;
        int caret;
    } cases[] = {
        {"", 0, 0, '5', "(5", 2},
        {"(555) 12", 6, 0, '9', "(555) 912-", 7},
        {"(555) 123-4567", 8, 0, '9', "(555) 129-3456", 10},
        {"(555) 123-4567", 3, 0, '9', "(559) 512-3456", 6},
        {"(555) 123-456", 13, 0, '7', "(555) 123-4567", 14},
        {"(555) 123-4567", 14, 0, '8', "(555) 123-4567", 14},
        {"", 0, 0, '(', "(", 1},
        {"", 0, 0, ' ', "(", 1},
        {"(555) 123-4567", 1, 3, '4', "(412) 345-67", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + std::string(" + ") + c.typed);
        const std::optional<MaskedTyping> typing = PhoneTyped(QLatin1String(c.text), c.start, c.length, QLatin1Char(c.typed));
        ASSERT_TRUE(typing);
        EXPECT_EQ(typing->text, QLatin1String(c.after));
        EXPECT_EQ(typing->caret, c.caret);
    }
    EXPECT_FALSE(PhoneTyped(QString(), 0, 0, QLatin1Char('a')));
}

using W3Screen = TransmittalScreenTest<frmW3>;

TEST_F(W3Screen, MarksKeepOneBoxOfEachGroup)
{
    showActive();
    click("txt941");
    click("txtFederalGovt");
    click("txt943");
    click("txtSickPayCheck");
    click("txtSickPayCheck");
    EXPECT_EQ(box("txt941")->text(), QString());
    EXPECT_EQ(box("txt943")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txtFederalGovt")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txtSickPayCheck")->text(), QStringLiteral("X"));
    typeInto("txtNoneApply", QStringLiteral("x"), "txtControl");
    EXPECT_EQ(box("txtNoneApply")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txtFederalGovt")->text(), QString());
    typeInto("txt941", QStringLiteral("a"), "txtControl");
    EXPECT_EQ(box("txt941")->text(), QString());
    // No W-3 on the screen: the edits leave the change flag alone.
    EXPECT_FALSE(screen->bChange());
    box("txtE")->setText(QStringLiteral("12-3456789"));
    click("txt941");
    EXPECT_TRUE(screen->bChange());
}

TEST_F(W3Screen, BoxesFollowTheirKeyRules)
{
    showActive();
    typeInto("txt12b", QStringLiteral("-1,234.5"), "txtControl");
    EXPECT_EQ(box("txt12b")->text(), QStringLiteral("1,234.50"));
    // Ctrl+A, with the code X11 sends, selects the whole amount, as in every text box.
    box("txt12b")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    box("txt12b")->setText(QStringLiteral("500"));
    box("txt12b")->setCursorPosition(3);
    X11Keys::ctrlA(box("txt12b"));
    X11Keys::type(box("txt12b"), QStringLiteral("7"));
    EXPECT_EQ(box("txt12b")->text(), QStringLiteral("7"));
    // A full box's rule runs before its typing limit: a small letter into the full contact
    // box is not typed past the limit as its capital, and a digit typed into the middle of
    // a full telephone is laid out there, the last digit pushed out.
    box("txtContact")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    box("txtContact")->setText(QString(40, u'A'));
    box("txtContact")->setCursorPosition(5);
    X11Keys::type(box("txtContact"), QStringLiteral("b"));
    X11Keys::type(box("txtContact"), QStringLiteral("B"));
    EXPECT_EQ(box("txtContact")->text(), QString(40, u'A'));
    box("txtPhone")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    box("txtPhone")->setText(QStringLiteral("(555) 123-4567"));
    box("txtPhone")->setCursorPosition(6);
    X11Keys::type(box("txtPhone"), QStringLiteral("9"));
    EXPECT_EQ(box("txtPhone")->text(), QStringLiteral("(555) 912-3456"));
    EXPECT_EQ(box("txtPhone")->cursorPosition(), 7);
    typeInto("txtContact", QStringLiteral("smith"), "txtControl");
    EXPECT_EQ(box("txtContact")->text(), QStringLiteral("SMITH"));
    typeInto("txtPhone", QStringLiteral("55512345678"), "txtControl");
    EXPECT_EQ(box("txtPhone")->text(), QStringLiteral("(555) 123-4567"));
    // Entering a box selects its whole text, the caret at the start; locked boxes too.
    for (const char* name : {"txtControl", "Label66"}) {
        box(name)->setText(QStringLiteral("ABC"));
        box("txtD")->setFocus(Qt::TabFocusReason);
        box(name)->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        EXPECT_EQ(box(name)->selectedText(), QStringLiteral("ABC")) << name;
        EXPECT_EQ(box(name)->cursorPosition(), 0) << name;
    }
    box("txt941")->setText(QStringLiteral("x"));
    box("txt941")->setFocus();
    box("txtControl")->setFocus();
    QTest::qWait(0);
    EXPECT_EQ(box("txt941")->text(), QStringLiteral("X"));
}

// Every box of every transmittal screen of the registry with a typing limit, typed full
// key by key: typing stops at the limit, and a key typed into the middle of the full box
// (a digit, a small and a capital letter) leaves it no longer, whatever the box's key rule
// makes of the key (a capital, a mask laid out again).
using EveryTransmittalScreen = ReturnDataFile;

TEST_F(EveryTransmittalScreen, AFullBoxTakesNoKeyPastItsTypingLimitAfterItsKeyRule)
{
    int full = 0;
    for (const EntryScreenRow& row : SummaryScreenRows()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<TransmittalScreen*>(made.get());
        ASSERT_NE(screen, nullptr);
        screen->show();
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
            const int limit = screen->typingLimit(box);
            if (limit <= 0 || !box->isVisibleTo(screen) || !box->isEnabled() || box->isReadOnly())
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            box->setFocus(Qt::TabFocusReason);
            QTest::qWait(0);
            for (const char* key : {"1", "A"}) {
                box->clear();
                for (int keys = 0; keys < limit + 3; ++keys)
                    X11Keys::type(box, QString::fromLatin1(key));
                if (!box->text().isEmpty())
                    break;
            }
            EXPECT_LE(box->text().size(), limit);
            if (box->text().size() < limit)
                continue;   // a box its rule keeps shorter than its limit
            for (const char* key : {"5", "a", "A"}) {
                box->setCursorPosition(limit / 2);
                X11Keys::type(box, QString::fromLatin1(key));
                EXPECT_LE(box->text().size(), limit) << key;
            }
            ++full;
            box->clear();
        }
    }
    EXPECT_GT(full, 40);
}

// Every transmittal screen's saved notice flips the blink phase all blinking screens share
// at its first tick, so the next notice or payer blink goes on from the phase it left,
// and goes at its second.
TEST_F(EveryTransmittalScreen, TheSavedNoticeFlipsTheSharedBlinkPhaseAtItsFirstTick)
{
    for (const EntryScreenRow& row : SummaryScreenRows()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<TransmittalScreen*>(made.get());
        ASSERT_NE(screen, nullptr);
        for (const bool phase : {true, false}) {
            gBlinkState = phase;
            screen->showUpdatedNotice();
            screen->Timer1_Timer();
            EXPECT_EQ(gBlinkState, !phase);
            EXPECT_TRUE(screen->lblRecordUpdated->isVisibleTo(screen));
            screen->Timer1_Timer();
            EXPECT_EQ(gBlinkState, !phase);
            EXPECT_FALSE(screen->lblRecordUpdated->isVisibleTo(screen));
            EXPECT_FALSE(screen->Timer1->isActive());
        }
    }
}

// The focus a message box or the window's activation gives back is no entering: where the
// user put the caret, it stays, and what is typed next is not typed over the whole text.
TEST_F(W3Screen, TheFocusGivenBackSelectsNothing)
{
    showActive();
    box("txtControl")->setText(QStringLiteral("ABC"));
    box("txtD")->setFocus(Qt::TabFocusReason);
    box("txtControl")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    ASSERT_EQ(box("txtControl")->selectedText(), QStringLiteral("ABC"));
    box("txtControl")->end(false);
    ASSERT_TRUE(GiveFocusBackByActivation(*screen));
    EXPECT_FALSE(box("txtControl")->hasSelectedText()) << "after the activation";
    EXPECT_EQ(box("txtControl")->cursorPosition(), 3);
    ASSERT_TRUE(GiveFocusBackByPopup(*screen));
    EXPECT_FALSE(box("txtControl")->hasSelectedText()) << "after the popup";
    EXPECT_EQ(box("txtControl")->cursorPosition(), 3);
}

// What is pasted goes through the box's key rule: tabs and DEL out, letters upper-cased,
// a telephone number laid out, an "X" ticking its mark as a typed one does. An amount is
// taken whole or refused with the reason, under the title of the screen's other refusals of
// an amount, never stored as another amount.
TEST_F(W3Screen, APasteGoesThroughTheBoxsKeyRule)
{
    showActive();
    const struct {
        const char* name;
        QString pasted;
        QString shown;
        QString message;
    } cases[] = {
        {"txtContact", "pat\tlee\x7f", "PATLEE", ""},
        {"txtPhone", "555\t123\x7f" "4567", "(555) 123-4567", ""},
        {"txt12b", "1234.5\r\n", "1234.5", ""},
        // Refused under the title of the W-3's refusal of an amount too large.
        {"txt12b", "12abc", "",
         MaxAmountMessage().title + "|The text was not entered: an amount takes only digits and a decimal point, not \"a\"."},
        {"txt943", "yes", "", ""},
        {"txt943", "x\n", "X", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.pasted.toStdString());
        QLineEdit* target = box(c.name);
        target->clear();
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        prompter.shown.clear();
        QApplication::clipboard()->setText(c.pasted);
        X11Keys::shiftInsert(target);
        QTest::qWait(0);
        EXPECT_EQ(target->text(), c.shown);
        QStringList messages;
        for (const Message& m : prompter.shown)
            messages << m.title + u'|' + m.text;
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // Delete deletes where a typed key is refused.
    box("txt12b")->setText(QStringLiteral("12"));
    box("txt12b")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);   // the box's entry step, which the caret is put after
    box("txt12b")->setCursorPosition(0);
    X11Keys::deleteKey(box("txt12b"));
    EXPECT_EQ(box("txt12b")->text(), QStringLiteral("2"));
}

// A paper W-2 of payer 5 gives it a W-3: chosen by method, saved through the screen.
TEST_F(W3Screen, MethodChoiceLoadsTheW3AndTheSaveWritesIt)
{
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"E_NAME", "Acme's Supply"},
                                     {"FEDERALID", "12-3456789"}, {"YEAR", "X"}, {"EFILE", "N"}, {"WAGES", "1234.5"},
                                     {"STATE_LN1", "CA"}, {"STWGS_LN1", "1000"}});
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 1}, {"SSN", "123-45-6789"}, {"LNAME", "Lee"},
                                         {"FNAME", "Ann"}, {"W2", -1}});
    exec(QStringLiteral("UPDATE W2 SET E_NAME = 'Acme\"s Supply'"));
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    showActive();
    EXPECT_TRUE(screen->cboMethod->isEnabled());
    EXPECT_EQ(gW3FilingMethod, QStringLiteral("A"));

    screen->cboMethod->setCurrentText(QStringLiteral("Paper"));
    screen->cboMethod_Click();
    EXPECT_EQ(gW3FilingMethod, QStringLiteral("P"));
    EXPECT_EQ(box("Label66")->text(), QStringLiteral("Acme's Supply"));
    EXPECT_EQ(box("txt1")->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(box("txtC")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("txt16")->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(navigator.lower.size(), 1u);
    EXPECT_EQ(navigator.counts, (QStringList{"0 record", "1 record"}));
    EXPECT_EQ(screen->cboState->count(), 2);
    EXPECT_FALSE(screen->bChange());

    screen->cboMethod->setCurrentText(QStringLiteral("E-File"));
    screen->cboMethod_Click();
    EXPECT_EQ(shown().last(), QStringLiteral("W-3|No W-3 information for this company."));
    EXPECT_EQ(box("txtE")->text(), QString());

    screen->cboMethod->setCurrentText(QStringLiteral("All"));
    screen->cboMethod_Click();
    click("txt944");
    typeInto("txtPhone", QStringLiteral("5551112222"), "txtControl");
    prompter.shown.clear();
    EXPECT_TRUE(screen->UpdateW3());
    EXPECT_EQ(shown(), QStringList{"W-3|Tax form has been saved."});
    EXPECT_TRUE(screen->lblRecordUpdated->isVisibleTo(screen.get()));
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("W-3 form updated."));
    EXPECT_EQ(rows(QStringLiteral("SELECT [944_CHKBX], PHONE FROM W3 WHERE COMPFEDID = 5")),
              (QList<QVariantList>{{"X", "(555) 111-2222"}}));
    screen->Timer1_Timer();
    screen->Timer1_Timer();
    EXPECT_FALSE(screen->lblRecordUpdated->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->Timer1->isActive());

    // "All" without a finished W-2: the message, an empty screen, the payer let go.
    exec(QStringLiteral("UPDATE W2 SET YEAR = ''"));
    screen->cboMethod->setCurrentText(QStringLiteral("All"));
    screen->cboMethod_Click();
    EXPECT_EQ(shown().last(), QStringLiteral("W-3|No W3 information for this company."));
    EXPECT_FALSE(screen->cboMethod->isEnabled());
    EXPECT_EQ(navigator.state.payerText, NavigatorState::selectPayerText());
    EXPECT_FALSE(navigator.state.payerKey);
    navigator.state.payerKey = 5;
    exec(QStringLiteral("UPDATE W2 SET YEAR = 'X'"));
    screen->cboMethod_Click();

    // Unsaved edits: Print asks, and Yes keeps the screen.
    typeInto("txtD", QStringLiteral("7"), "txtControl");
    prompter.answers.enqueue(MsgResult::Yes);
    screen->cmdCompPrint_Click();
    EXPECT_EQ(shown().last(), QStringLiteral("W-3|you have unsaved data.  Click Save on the form screen to save your "
                                             "data and continue."));
    // A missing contact puts the focus in its box.
    box("txtContact")->clear();
    EXPECT_FALSE(screen->UpdateW3());
    QTest::qWait(0);
    EXPECT_EQ(QApplication::focusWidget(), box("txtContact"));
}

using Screen1096 = TransmittalScreenTest<frm1096>;

TEST_F(Screen1096, ABoxChoosesTheFormTypeOverAllFilings)
{
    addReturn(5, 1, QStringLiteral("1"), QStringLiteral("123-45-6789"),
              {{"P_NAME", "Acme Supply"}, {"EFILE", "N"}, {"VOID", ""}, {"RENTS", "100"}, {"FINISHED", -1}});
    addReturn(5, 2, QStringLiteral("1"), QStringLiteral("123-45-6780"),
              {{"P_NAME", "Acme Supply"}, {"EFILE", "Y"}, {"VOID", ""}, {"RENTS", "50"}, {"FINISHED", -1}});
    showActive();
    click("txtMISC");
    EXPECT_EQ(box("txtMISC")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txtTax")->text(), QStringLiteral("1099MISC"));
    EXPECT_EQ(box("txtForms")->text(), QStringLiteral("2"));
    EXPECT_EQ(box("txtAmount")->text(), QStringLiteral("150.00"));
    EXPECT_EQ(box("txtCompFedID")->text(), QStringLiteral("5"));
    EXPECT_EQ(navigator.state.summarisedFormKey, QStringLiteral("1099MISC"));
    EXPECT_EQ(g1096FilingMethod, QStringLiteral("A"));
    EXPECT_EQ(screen->cboMethod->currentText(), QStringLiteral("All"));
    EXPECT_EQ(navigator.refreshes, 1);
    EXPECT_EQ(screen->printFormKey(), QStringLiteral("1099MISC"));

    // Another box: the screen is cleared, only the new box ticked, and the payer has no
    // returns of it.
    click("txtDIV");
    EXPECT_EQ(box("txtMISC")->text(), QString());
    EXPECT_EQ(box("txtDIV")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txtTax")->text(), QStringLiteral("1099DIV"));
    EXPECT_EQ(box("txtPayer")->text(), QString());
    EXPECT_TRUE(screen->lblWarning->isVisibleTo(screen.get()));
    EXPECT_TRUE(navigator.lower.empty());
    EXPECT_EQ(navigator.counts, (QStringList{"0 recipients", "0 recipients"}));
    EXPECT_TRUE(shown().last().startsWith(QStringLiteral("1096|No information of 1099DIV for this payer.")));
    // A ticked box ignores a click.
    prompter.shown.clear();
    click("txtDIV");
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Paper and e-file show the payer's stored row of the form type. Without one the screen
// is emptied before the message says so, and the warning follows; the box stays ticked.
// 1097-BTC has no stored rows to show: a filing method chosen after its box loads nothing
// and says nothing more.
TEST_F(Screen1096, AFilingMethodWithoutAStoredRowEmptiesTheScreenBeforeItsMessage)
{
    addReturn(5, 1, QStringLiteral("1"), QStringLiteral("123-45-6789"),
              {{"P_NAME", "Acme Supply"}, {"EFILE", "N"}, {"VOID", ""}, {"RENTS", "100"}, {"FINISHED", -1}});
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 5}, {"FILING", "P"}, {"P_NAME", "Acme Supply"}, {"totCount", 1},
                                       {"TotalAmt", "100.00"}, {"FEDTAX", "0.00"}, {"1099MISC", "X"}});
    WatchingPrompter watching;
    frm1096 own(db, watching);
    own.AttachNavigator(&navigator);
    own.show();
    const auto boxText = [&](const char* name) { return own.box(QLatin1String(name))->text(); };
    const auto choose = [&](const char* method) {
        own.cboMethod->setCurrentText(QLatin1String(method));
        own.cboMethod_Click();
    };
    own.SelectFormType(QStringLiteral("txtMISC"));
    ASSERT_EQ(boxText("txtForms"), QStringLiteral("1"));

    QStringList atMessage;
    watching.onShow = [&] {
        atMessage = {boxText("txtPayer"), boxText("txtForms"), boxText("txtAmount"),
                     own.lblWarning->isVisibleTo(&own) ? "warning" : "no warning"};
    };
    choose("E-File");
    EXPECT_EQ(atMessage, (QStringList{"", "", "", "no warning"}));
    ASSERT_EQ(watching.shown.size(), 1);
    EXPECT_EQ(watching.shown.first().title, QStringLiteral("1096"));
    EXPECT_EQ(watching.shown.first().text, QStringLiteral("No information of 1099MISC for this payer.\r\nPlease select "
                                                          "the payer's proper tax form box to view its 1096 data."));
    EXPECT_TRUE(own.lblWarning->isVisibleTo(&own));
    EXPECT_EQ(boxText("txtMISC"), QStringLiteral("X"));
    EXPECT_TRUE(own.cboMethod->isEnabled());

    choose("Paper");
    EXPECT_EQ(boxText("txtPayer"), QStringLiteral("Acme Supply"));
    EXPECT_EQ(boxText("txtForms"), QStringLiteral("1"));
    EXPECT_FALSE(own.lblWarning->isVisibleTo(&own));
    EXPECT_EQ(watching.shown.size(), 1);

    own.SelectFormType(QStringLiteral("txt1097BTC"));
    ASSERT_EQ(watching.shown.size(), 2);
    EXPECT_TRUE(watching.shown.last().text.startsWith(QStringLiteral("No information of 1097BTC for this payer.")));
    for (const char* method : {"Paper", "E-File"}) {
        SCOPED_TRACE(method);
        choose(method);
        EXPECT_EQ(watching.shown.size(), 2);
        EXPECT_EQ(boxText("txtPayer"), QString());
        EXPECT_EQ(boxText("txt1097BTC"), QStringLiteral("X"));
        EXPECT_EQ(count(QStringLiteral("Temp1096")), 0);
    }
}

// A filing method the payer has no stored W-3 of: the screen is emptied and its saved
// notice hidden before the message says so, so that no W-3 of before stands behind it.
TEST_F(W3Screen, AFilingMethodWithoutAStoredRowEmptiesTheScreenBeforeItsMessage)
{
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"E_NAME", "Acme Supply"},
                                     {"FEDERALID", "12-3456789"}, {"YEAR", "X"}, {"EFILE", "N"}, {"WAGES", "1234.5"}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    WatchingPrompter watching;
    frmW3 own(db, watching);
    own.AttachNavigator(&navigator);
    own.show();
    const auto choose = [&](const char* method) {
        own.cboMethod->setCurrentText(QLatin1String(method));
        own.cboMethod_Click();
    };
    choose("Paper");
    ASSERT_EQ(own.box(QStringLiteral("txt1"))->text(), QStringLiteral("1,234.50"));
    own.lblRecordUpdated->show();

    QStringList atMessage;
    watching.onShow = [&] {
        atMessage = {own.box(QStringLiteral("txtE"))->text(), own.box(QStringLiteral("Label66"))->text(),
                     own.box(QStringLiteral("txt1"))->text(),
                     own.lblRecordUpdated->isVisibleTo(&own) ? "notice" : "no notice"};
    };
    choose("E-File");
    ASSERT_EQ(watching.shown.size(), 1);
    EXPECT_EQ(watching.shown.first().text, QStringLiteral("No W-3 information for this company."));
    EXPECT_EQ(atMessage, (QStringList{"", "", "", "no notice"}));
}

TEST_F(Screen1096, WithoutAPayerTheBoxSaysWhomToChoose)
{
    navigator.state.payerLabel.clear();
    navigator.state.payerText.clear();
    showActive();
    click("txt1098E");
    click("txtW2G");
    EXPECT_EQ(shown(), (QStringList{"1096|Please select a school to display its 1096 information.",
                                    "1096|Please select a payer to display its 1096 information."}));
    EXPECT_EQ(box("txtW2G")->text(), QStringLiteral("X"));
    EXPECT_FALSE(screen->cboMethod->isEnabled());
    EXPECT_EQ(box("txtTax")->text(), QString());
    // The boxes that stand for no form type do nothing.
    prompter.shown.clear();
    click("txt1099K");
    QTest::keyClick(box("txt1097BTC"), Qt::Key_A);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// While no payer is chosen the navigator's payer box and label read "Select Payer": the
// 1096 and the W-3 take that for no payer. Opened so, the filing-method list is off and
// no warning stands; a filing method chosen loads nothing and says nothing; a 1096
// form-type box asks for a payer (or a school) first.
class NoPayerChosen : public ReturnDataFile {};

TEST_F(NoPayerChosen, SelectPayerIsNoPayerOnTheTransmittalScreens)
{
    const struct {
        const char* screen;
        std::function<std::unique_ptr<TransmittalScreen>(DBObj&, Prompter&)> make;
        // Form-type boxes clicked, with the message each gives.
        QList<std::pair<const char*, const char*>> formBoxes;
    } cases[] = {
        {"1096",
         [](DBObj& db, Prompter& prompter) { return std::make_unique<frm1096>(db, prompter); },
         {{"txtDIV", "1096|Please select a payer to display its 1096 information."},
          {"txt1098T", "1096|Please select a school to display its 1096 information."},
          {"txtMISC", "1096|Please select a payer to display its 1096 information."}}},
        {"W-3", [](DBObj& db, Prompter& prompter) { return std::make_unique<frmW3>(db, prompter); }, {}},
    };
    addReturn(5, 1, QStringLiteral("1"), QStringLiteral("123-45-6789"),
              {{"P_NAME", "Acme Supply"}, {"EFILE", "N"}, {"VOID", ""}, {"RENTS", "100"}, {"FINISHED", -1}});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.screen);
        prompter.shown.clear();
        ListNavigator navigator;
        navigator.state.payerText = NavigatorState::selectPayerText();
        navigator.state.payerLabel = NavigatorState::selectPayerText();
        std::unique_ptr<TransmittalScreen> screen = each.make(db, prompter);
        navigator.state.formKey = screen->FormKey();
        screen->AttachNavigator(&navigator);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        EXPECT_FALSE(screen->cboMethod->isEnabled());
        if (auto* warning = screen->findChild<QLabel*>(QStringLiteral("lblWarning"))) {
            EXPECT_FALSE(warning->isVisibleTo(screen.get()));
        }
        QStringList expected;
        for (const auto& [name, message] : each.formBoxes) {
            QTest::mouseClick(screen->box(QLatin1String(name)), Qt::LeftButton);
            expected << QString::fromLatin1(message);
            EXPECT_FALSE(screen->cboMethod->isEnabled()) << name;
        }
        for (const char* method : {"Paper", "E-File", "All"}) {
            screen->cboMethod->setCurrentText(QLatin1String(method));
            QMetaObject::invokeMethod(screen.get(), "cboMethod_Click");
        }
        EXPECT_EQ(shown(), expected);
        for (const char* name : {"txtPayer", "txtForms", "txtAmount", "txtE", "txt1"}) {
            if (QLineEdit* shownBox = screen->findChild<QLineEdit*>(QLatin1String(name))) {
                EXPECT_EQ(shownBox->text(), QString()) << name;
            }
        }
        EXPECT_EQ(count(QStringLiteral("1096")), 0);
    }
}

// The shown row: names with their apostrophes, amounts formatted but "0.00" as stored,
// 16 digits before the point kept whole, an SSN of "APPLIED FOR" moved to the EIN box.
TEST_F(Screen1096, TheBoundRowAsShown)
{
    exec(QStringLiteral("INSERT INTO Temp1096 (COMPFEDID, P_NAME, P_CONTACT, P_SSN, totCount, FEDTAX, TotalAmt, [1099MISC]) "
                        "VALUES (5, 'Acme\"s', 'O\"Neil', 'APPLIED FOR', 3, '0.00', '1234567890123456.78', 'X')"));
    screen->SetLineObj1096();
    EXPECT_EQ(box("txtPayer")->text(), QStringLiteral("Acme's"));
    EXPECT_EQ(box("txtContact")->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(box("txtFedTax")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(box("txtAmount")->text(), QStringLiteral("1,234,567,890,123,456.78"));
    EXPECT_EQ(box("txtForms")->text(), QStringLiteral("3"));
    EXPECT_EQ(box("txtMISC")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txtFedID")->text(), QStringLiteral("APPLIED FOR"));
    EXPECT_EQ(box("txtSSN")->text(), QString());
    EXPECT_FALSE(screen->bChange());
}

// Up to 16 digits before the point; a 17th is refused with the 1096's message and the
// focus stays.
TEST_F(Screen1096, MoneyBoxesTakeSixteenDigits)
{
    showActive();
    box("txtPayer")->setText(QStringLiteral("ACME"));
    typeInto("txtFedTax", QStringLiteral("9999999999999999"), "txtContact");
    EXPECT_EQ(box("txtFedTax")->text(), QStringLiteral("9,999,999,999,999,999.00"));
    EXPECT_TRUE(screen->bChange());
    typeInto("txtAmount", QStringLiteral("123.456"), "txtContact");
    EXPECT_EQ(box("txtAmount")->text(), QStringLiteral("123.46"));
    typeInto("txtAmount", QStringLiteral("12345678901234567"), "txtContact");
    EXPECT_EQ(shown().last(), QStringLiteral("1096 Tax|The maximum amount allowed in this field is "
                                             "9,999,999,999,999,999.99."));
    EXPECT_EQ(box("txtAmount")->text(), QStringLiteral("12345678901234567"));
    EXPECT_EQ(QApplication::focusWidget(), box("txtAmount"));
    // Back with the refused text selected, so the next keys replace it.
    EXPECT_EQ(box("txtAmount")->selectedText(), QStringLiteral("12345678901234567"));
    box("txtAmount")->setText(QStringLiteral("1"));
    typeInto("chkFinal", QStringLiteral("ax"), "txtContact");
    EXPECT_EQ(box("chkFinal")->text(), QStringLiteral("X"));
}

// The final-return box takes a pasted "x" as a typed one, and no other character: what
// it holds on leaving is upper-cased and saved, so a pasted "a" would be saved as "A".
TEST_F(Screen1096, APasteIntoTheFinalReturnBoxTakesWhatTypingTakes)
{
    showActive();
    box("txtPayer")->setText(QStringLiteral("ACME"));
    const struct {
        QString entered;
        QString shown;
    } cases[] = {{"a", ""}, {"x", "x"}, {"a\tX", "X"}};
    QLineEdit* final = box("chkFinal");
    final->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    for (const auto& c : cases) {
        for (const bool controlV : {false, true}) {
            SCOPED_TRACE(c.entered.toStdString() + (controlV ? " Ctrl+V" : " Shift+Insert"));
            final->clear();
            QApplication::clipboard()->setText(c.entered);
            controlV ? X11Keys::ctrlV(final) : X11Keys::shiftInsert(final);
            QTest::qWait(0);
            // Ctrl+V pastes as Shift+Insert does, through the box's typing step.
            EXPECT_EQ(final->text(), c.shown);
        }
    }
    EXPECT_EQ(shown(), QStringList());
}

// A click into the final-return box marks it, and a second click leaves the mark; the
// mark is an edit of the 1096 on the screen.
TEST_F(Screen1096, AClickMarksTheFinalReturn)
{
    showActive();
    box("txtPayer")->setText(QStringLiteral("ACME"));
    screen->SetBChange(false);
    click("chkFinal");
    EXPECT_EQ(box("chkFinal")->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->bChange());
    click("chkFinal");
    EXPECT_EQ(box("chkFinal")->text(), QStringLiteral("X"));
}

// The transmittal screens of the registry serve their form keys and the navigator's
// summary-form contract; the W-3's has its state part.
// Opening the W-3 brings the payer's e-file W-3 up to date; the main window's progress
// display says so while the row is written, and is empty afterwards.
TEST_F(W3Screen, TheEfileW3BeingWrittenIsShownInTheMainWindow)
{
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"E_NAME", "Acme Supply"},
                                     {"YEAR", "X"}, {"EFILE", "Y"}, {"WAGES", "1000"}});
    ProgressHost host;
    screen->setHost(&host);
    showActive();
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("Create W3 info"), QString()}));
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("COMPFEDID = 5 AND FILING = 'E'")), 1);
    screen->setHost(nullptr);
}

// Each line shows its text whole with the screen at its smallest.
void expectShownWhole(TransmittalScreen& screen, const std::vector<std::pair<const char*, const char*>>& lines)
{
    screen.resize(screen.minimumSizeHint());
    QTest::qWait(0);
    for (const auto& [name, text] : lines) {
        SCOPED_TRACE(name);
        QLineEdit* line = screen.box(QLatin1String(name));
        ASSERT_NE(line, nullptr);
        line->setText(QString::fromLatin1(text));
        EXPECT_GE(line->contentsRect().width() - 4, line->fontMetrics().horizontalAdvance(line->text()));
    }
}

const char* const kLongName = "Bluebird Bakery and Catering Company LLC";
const char* const kSecondName = "Doing business as Bluebird Catering";
const char* const kLongStreet = "1234 North Lakeshore Boulevard Suite 500";
const char* const kLongCity = "North Richland Hills, TX 76180-1234";

// Boxes f and g, the employer's name and address lines, show a long name, street and
// city line whole.
TEST_F(W3Screen, TheEmployersLinesShowWholeAtTheSmallestSize)
{
    showActive();
    expectShownWhole(*screen, {{"Label66", kLongName}, {"txtComp2", kSecondName}, {"Label67", kLongStreet},
                               {"Label68", "Building C, Second Floor"}, {"Label69", kLongCity}});
}

// The W-3 sets its boxes as the form does: amounts right, the EIN centred and bold, the
// kind marks and the state centred, box 13 left; the sick pay box carries its hint.
TEST_F(W3Screen, BoxesStandAsTheFormSetsThem)
{
    const struct {
        const char* box;
        Qt::Alignment alignment;
        bool bold;
    } cases[] = {
        {"txt1", Qt::AlignRight, false},         {"txt12b", Qt::AlignRight, false},
        {"txt13", Qt::AlignLeft, false},         {"txt14", Qt::AlignRight, false},
        {"txt941", Qt::AlignHCenter, true},      {"txt943", Qt::AlignHCenter, true},
        {"txt944", Qt::AlignHCenter, true},      {"txtState", Qt::AlignHCenter, false},
        {"txtE", Qt::AlignHCenter, true},        {"txtStateID", Qt::AlignLeft, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ASSERT_NE(box(c.box), nullptr);
        EXPECT_EQ(box(c.box)->alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_EQ(box(c.box)->font().bold(), c.bold);
    }
    int hints = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        hints += label->text() == QLatin1String("(Check if applicable)");
    EXPECT_EQ(hints, 1);
}

// The same of the W-3C's box b.
using W3CLayout = TransmittalScreenTest<frmW3C>;
TEST_F(W3CLayout, TheEmployersLinesShowWholeAtTheSmallestSize)
{
    showActive();
    expectShownWhole(*screen, {{"txtPayer", kLongName}, {"txtPayer2", kSecondName}, {"txtAddress1", kLongStreet},
                               {"txtCSZ", kLongCity}});
}

TEST_F(W3Screen, TheRegistryMakesTheTransmittalScreens)
{
    QStringList keys;
    for (const EntryScreenRow& row : SummaryScreenRows()) {
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->FormKey(), row.FormKey);
        EXPECT_NE(Offered<SummaryEntryScreen>(made.get()), nullptr);
        EXPECT_EQ(Offered<W3StateSummary>(made.get()) != nullptr, row.FormKey == QLatin1String("W3"));
        EXPECT_EQ(Offered<W3WithoutTotals>(made.get()) != nullptr, row.FormKey == QLatin1String("W3"));
        // The W-3C removes its row itself and offers its corrected year to the navigator.
        EXPECT_EQ(Offered<OwnReturnDelete>(made.get()) != nullptr, row.FormKey == QLatin1String("W3C"));
        EXPECT_EQ(Offered<CorrectedYearChoice>(made.get()) != nullptr, row.FormKey == QLatin1String("W3C"));
        keys << row.FormKey;
    }
    EXPECT_EQ(keys, (QStringList{"W3", "W3C", "1096", "1094B", "1094C"}));
}

} // namespace

namespace {

// What a transmittal's save does with an amount box that holds what is no amount or too
// many digits, however it got there (a load, a box the user did not leave before Save):
// the update refuses it with the message that says so, the box takes the focus, and
// nothing is written (`changes`: the rows the data file's connection has written). A
// lone separator is no amount; "-0-" is one only where the screen takes it (`zeroMark`).
// Both refusals carry the title of the too-large one.
void expectBadAmountsRefused(FakePrompter& prompter, TransmittalScreen& screen, const std::function<qint64()>& changes,
                             const QStringList& amountBoxes, int digits, const Message& tooLong, bool zeroMark = false)
{
    const Message notAnAmount = NotAnAmountMessage(tooLong.title);
    QList<std::pair<QString, Message>> cases = {
        {QStringLiteral("1.2.3"), notAnAmount},
        {QStringLiteral("9E16"), notAnAmount},
        {QStringLiteral("12abc"), notAnAmount},
        {QStringLiteral(","), notAnAmount},
        {QStringLiteral(" , "), notAnAmount},
        {QString(digits + 1, QLatin1Char('1')), tooLong},
    };
    if (!zeroMark)
        cases << std::pair<QString, Message>{QStringLiteral("-0-"), notAnAmount}
              << std::pair<QString, Message>{QStringLiteral(" -0- "), notAnAmount};
    for (const QString& name : amountBoxes) {
        SCOPED_TRACE(name.toStdString());
        for (const auto& [text, refusal] : cases) {
            SCOPED_TRACE(text.toStdString());
            screen.box(name)->setText(text);
            prompter.shown.clear();
            const qint64 before = changes();
            EXPECT_FALSE(screen.Update());
            EXPECT_EQ(shownTexts(prompter), QStringList{refusal.text});
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.first().title, refusal.title);
            QTest::qWait(0);
            EXPECT_EQ(QApplication::focusWidget(), screen.box(name));
            EXPECT_EQ(changes(), before);
            screen.box(name)->clear();
        }
    }
}

} // namespace

TEST_F(W3Screen, ASaveRefusesABoxThatHoldsNoAmountOrTooManyDigits)
{
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"E_NAME", "Acme Supply"},
                                     {"FEDERALID", "12-3456789"}, {"YEAR", "X"}, {"EFILE", "N"}, {"WAGES", "1234.5"}});
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 1}, {"SSN", "123-45-6789"}, {"LNAME", "Lee"},
                                         {"FNAME", "Ann"}, {"W2", -1}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme Supply")));
    showActive();
    screen->cboMethod->setCurrentText(QStringLiteral("All"));
    screen->cboMethod_Click();
    box("txtContact")->setText(QStringLiteral("KIM"));
    box("txtPhone")->setText(QStringLiteral("(555) 111-2222"));
    expectBadAmountsRefused(prompter, *screen, changes(), {"txt12b", "txt14"}, 10, MaxAmountMessage());
    // A sound amount is saved.
    box("txt14")->setText(QStringLiteral("12.50"));
    prompter.shown.clear();
    const qint64 before = scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
    EXPECT_TRUE(screen->Update());
    EXPECT_GT(scalar(QStringLiteral("SELECT total_changes()")).toLongLong(), before);
}

using W3CSave = TransmittalScreenTest<frmW3C>;
TEST_F(W3CSave, ASaveRefusesABoxThatHoldsNoAmountOrTooManyDigits)
{
    showActive();
    expectBadAmountsRefused(prompter, *screen, changes(), {"txt2a", "txt3b"}, 10, MaxAmountMessage(), true);
    // The "-0-" a box shows for a zero it was given is an amount.
    box("txt1b")->setText(QStringLiteral("-0-"));
    box("txt1a")->setText(QStringLiteral("-0-"));
    prompter.shown.clear();
    screen->Update();
    EXPECT_FALSE(shownTexts(prompter).contains(NotAnAmountMessage().text));
}

TEST_F(Screen1096, ASaveRefusesABoxThatHoldsNoAmountOrTooManyDigits)
{
    showActive();
    box("txtPayer")->setText(QStringLiteral("ACME"));
    box("txtContact")->setText(QStringLiteral("KIM"));
    box("txtPhone")->setText(QStringLiteral("(555) 111-2222"));
    expectBadAmountsRefused(prompter, *screen, changes(), {"txtFedTax", "txtAmount"}, 16,
                            MaxAmount1096Message());
    // While typed, a money box takes 19 characters: sixteen digits, a point and two more.
    QLineEdit* money = box("txtAmount");
    money->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    money->clear();
    QTest::keyClicks(money, QStringLiteral("1234567890123456.57"));
    EXPECT_EQ(money->text(), QStringLiteral("1234567890123456.57"));

    // Leaving a money box, the refusal says what is wrong with it, under the one title of
    // the box's refusals.
    const Message notAnAmount = NotAnAmountMessage(MaxAmount1096Message().title);
    const std::pair<QString, Message> leaving[] = {{QStringLiteral("1.2.3"), notAnAmount},
                                                   {QStringLiteral("1.000,50"), notAnAmount},
                                                   {QString(17, QLatin1Char('1')), MaxAmount1096Message()},
                                                   {QStringLiteral("-") + QString(17, QLatin1Char('1')),
                                                    MaxAmount1096Message()}};
    for (const auto& [typed, refusal] : leaving) {
        money->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        money->setText(typed);
        prompter.shown.clear();
        box("txtFedTax")->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        EXPECT_EQ(shownTexts(prompter), QStringList{refusal.text}) << typed.toStdString();
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().title, refusal.title) << typed.toStdString();
    }
    // A total below zero, as returns with a signed box give, leaves with its sign.
    money->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    money->setText(QStringLiteral("-1250.5"));
    prompter.shown.clear();
    box("txtFedTax")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(shownTexts(prompter), QStringList());
    EXPECT_EQ(money->text(), QStringLiteral("-1,250.50"));
}

// A save puts the saved notice up and takes the unsaved mark off before it says that the
// form was saved.
TEST_F(Screen1096, TheSavedNoticeIsUpBeforeTheMessageThatTheFormWasSaved)
{
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 5}, {"FILING", "P"}, {"P_NAME", "Acme Supply"}, {"totCount", 1},
                                       {"TotalAmt", "100.00"}, {"FEDTAX", "0.00"}, {"1099MISC", "X"}});
    exec(QStringLiteral("INSERT INTO Temp1096 (COMPFEDID, P_NAME, totCount, FEDTAX, TotalAmt, [1099MISC]) "
                        "VALUES (5, 'Acme Supply', 1, '0.00', '100.00', 'X')"));
    WatchingPrompter watching;
    frm1096 own(db, watching);
    own.AttachNavigator(&navigator);
    navigator.state.summarisedFormKey = QStringLiteral("1099MISC");
    g1096FilingMethod = QStringLiteral("P");
    own.show();
    own.SetLineObj1096();
    ASSERT_EQ(own.box(QStringLiteral("txtPayer"))->text(), QStringLiteral("Acme Supply"));
    own.box(QStringLiteral("txtContact"))->setText(QStringLiteral("KIM"));
    own.box(QStringLiteral("txtPhone"))->setText(QStringLiteral("(555) 111-2222"));
    own.SetBChange(true);

    QStringList atMessage;
    watching.onShow = [&] {
        atMessage << (own.lblRecordUpdated->isVisibleTo(&own) ? own.lblRecordUpdated->text()
                                                              : QStringLiteral("no notice"))
                  << (own.bChange() ? QStringLiteral("unsaved") : QStringLiteral("saved"));
    };
    EXPECT_TRUE(own.Update1096());
    ASSERT_EQ(watching.shown.size(), 1);
    EXPECT_EQ(watching.shown.first().title, QStringLiteral("1096"));
    EXPECT_EQ(watching.shown.first().text, QStringLiteral("Tax form has been saved."));
    EXPECT_EQ(atMessage, (QStringList{"1096 form updated.", "saved"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CONTACT FROM [1096] WHERE COMPFEDID = 5")), QStringLiteral("KIM"));
}

// A box's width is what the user may type: a longer stored line (a city line built from
// a 40-character city) is shown whole, while typing stops at the width.
TEST_F(Screen1096, AStoredLineWiderThanItsBoxIsShownWholeWhileTypingStopsAtTheWidth)
{
    const QString cityLine = QStringLiteral("SOUTH SAN FRANCISCO INDUSTRIAL DISTRICT, CA 94080-1234");
    ASSERT_GT(cityLine.size(), 50);
    exec(QStringLiteral("INSERT INTO Temp1096 (COMPFEDID, P_NAME, P_CSZ, totCount) VALUES (5, 'ACME', ?, 1)"), {cityLine});
    screen->SetLineObj1096();
    EXPECT_EQ(box("txt_E_CSZ")->text(), cityLine);

    showActive();
    box("txtContact")->clear();
    typeInto("txtContact", QString(45, QLatin1Char('k')), "txtEmail");
    EXPECT_EQ(box("txtContact")->text(), QString(40, QLatin1Char('K')));
}
