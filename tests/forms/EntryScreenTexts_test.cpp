// What the entry-screen core does with the texts of its boxes: what the program puts in
// stays whole, what the user types or pastes is limited and filtered, and which of
// their changes mark the screen changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <iterator>
#include <optional>

#include "EntryScreenFixture.h"
#include "AmountBox.h"
#include "EntryScreens.h"
#include "NavigatorData.h"
#include "ReturnChecks.h"
#include "ReturnForms.h"
#include "frm1099C.h"
#include "frm1099OID.h"
#include "frm1099R.h"

namespace {

const QString kTin = QStringLiteral("212-34-5678");

class HandOver1099R : public EntryScreenFixture<frm1099R> {
protected:
    // The navigator's hand-over row of payer 5 and recipient 3.
    void handOver(const QVariantMap& recipient)
    {
        exec(QStringLiteral("DELETE FROM TempInfo"));
        QVariantMap row{{"CompanyID", 5}, {"Comp_ID", "12-3456789"}, {"Name", "Acme Supply"},
                        {"Address1", "1 Main St"}, {"City", "Springfield"}, {"State", "IL"}, {"Zip", "62704"},
                        {"SSN", kTin}, {"PersID", 3}, {"FName", "Pat"}, {"LName", "Smith"},
                        {"EE_Address1", "2 Elm St"}, {"EE_City", "Peoria"}, {"EE_State", "IL"}, {"EE_Zip", "61602"}};
        for (auto column = recipient.constBegin(); column != recipient.constEnd(); ++column)
            row.insert(column.key(), column.value());
        insertRow(QStringLiteral("TempInfo"), row);
        navigator.state.persId = 3;
        screen->SetTin(kTin);
        screen->LoadRecipient();
    }
};

// The hand-over puts the recipient's names whole into their boxes and both street lines
// joined into the one street box, however long. Its account step clears the unsaved
// mark when it finds the recipient's number, and leaves the mark as it was when the
// payer has no such recipient.
TEST_F(HandOver1099R, TheHandOverKeepsTextsWholeAndLeavesTheMarkWhenNoAccountIsFound)
{
    const QString lastName = QStringLiteral("Featherstonehaugh-Cholmondeley-Marjoribanks");
    const QString line1(40, u'A');
    const QString line2(40, u'B');
    screen->SetBChange(true);
    handOver({{"LName", lastName}, {"EE_Address1", line1}, {"EE_Address2", line2}});
    EXPECT_EQ(screen->txt_EE_LName->text(), lastName);
    EXPECT_EQ(screen->txt_EE_Address->text(), line1 + u' ' + line2);
    EXPECT_TRUE(screen->txtAcct->text().isEmpty());
    EXPECT_TRUE(screen->bChange()) << "no PERSON row: the mark stays as it was";

    insertRow(QStringLiteral("PERSON"), {{"PersID", 3}, {"COMPANYID", 5}, {"Comp_ID", "12-3456789"},
                                         {"SSN", kTin}, {"ControlID", "A-77"}});
    screen->SetBChange(true);
    handOver({});
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("A-77"));
    EXPECT_FALSE(screen->bChange());
    screen->SetBChange(true);
    handOver({{"CONTROLID", "C-1"}});
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("C-1"));
    EXPECT_FALSE(screen->bChange());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// A recipient picked for a payer that has no country name, or no payer row at all, shows
// the payer in the United States. Without a hand-over row the cleared screen stays
// cleared. Nothing of it is reported.
TEST_F(HandOver1099R, APayerWithoutACountryIsShownInTheUnitedStates)
{
    exec(QStringLiteral("UPDATE COMPANY SET COUNTRYNAME = '' WHERE COMPANYID = 5"));
    for (const QVariant& payer : {QVariant(5), QVariant(7)}) {
        SCOPED_TRACE(payer.toInt());
        screen->FullClear();
        handOver({{"CompanyID", payer}});
        EXPECT_EQ(screen->txt_E_CSZ->text(), QStringLiteral("Springfield, IL 62704"));
        EXPECT_EQ(screen->txt_EE_CSZ->text(), QStringLiteral("Peoria, IL 61602"));
    }
    exec(QStringLiteral("DELETE FROM TempInfo"));
    screen->FullClear();
    screen->LoadRecipient();
    EXPECT_EQ(screen->txt_E_CSZ->text(), QString());
    EXPECT_EQ(screen->txt_EE_CSZ->text(), QString());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// What a new user sees: a recipient with a long last name and two full street lines is
// picked on a 1099-R, saved and loaded again; the names and the joined street are whole
// in the 1099-R and in the recipient's 1099-MISC, which the save brings up to date.
TEST_F(HandOver1099R, ALongNameAndTwoStreetLinesAreSavedAndCopiedWhole)
{
    const QString lastName = QStringLiteral("Featherstonehaugh-Cholmondeley-Marjoribanks");
    const QString line1 = QStringLiteral("1234 North Longstreet Boulevard West Apt");
    const QString line2 = QStringLiteral("Building C, Suite 1200, Attention Payroll");
    ASSERT_EQ(line1.size(), 40);
    insertRow(QStringLiteral("PERSON"), {{"PersID", 3}, {"COMPANYID", 5}, {"Comp_ID", "12-3456789"}, {"SSN", kTin},
                                         {"FName", "Pat"}, {"LName", lastName}, {"Address1", line1},
                                         {"Address2", line2}, {"City", "Peoria"}, {"State", "IL"}, {"Zip", "61602"}});
    addReturn(5, 3, QStringLiteral("1"), kTin, {{"R_LNAME", "Smith"}, {"R_ADDR", "old street"}});
    ASSERT_TRUE(CollectInfo(db, 5, kTin, CollectSource::FinishedList));
    navigator.state.persId = 3;
    screen->SetTin(kTin);
    screen->LoadPayer();
    screen->LoadRecipient();
    const QString street = line1 + u' ' + line2;
    EXPECT_EQ(screen->txt_EE_LName->text(), lastName);
    EXPECT_EQ(screen->txt_EE_Address->text(), street);
    screen->txtGrossDist->setText(QStringLiteral("1,000.00"));
    screen->txt2a->setText(QStringLiteral("1,000.00"));
    screen->txt7->setText(QStringLiteral("7"));
    ASSERT_TRUE(screen->Verify1099R()) << shown().join(QStringLiteral("; ")).toStdString();
    screen->Insert1099R();
    ASSERT_TRUE(screen->Update1099R());

    EXPECT_EQ(rows(QStringLiteral("SELECT R_LNAME, R_ADDR1 FROM [1099R]")), (QList<QVariantList>{{lastName, street}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT R_LNAME, R_ADDR FROM [1099MISC]")), (QList<QVariantList>{{lastName, street}}));
    screen->FullClear();
    navigator.state.clientId = 1;
    screen->BindRecord();
    EXPECT_EQ(screen->txt_EE_LName->text(), lastName);
    EXPECT_EQ(screen->txt_EE_Address->text(), street);
}

class Typing1099R : public EntryScreenFixture<frm1099R> {};

// A box's typing limit and key filter stop what the user types; a text the program sets
// is never cut nor filtered, and typing only adds to it within the limit.
TEST_F(Typing1099R, TypedTextIsLimitedAndFilteredSetTextIsNot)
{
    showActive();
    const QString loaded(25, u'L');
    screen->txtAcct->setText(loaded);
    screen->txtGrossDist->setText(QStringLiteral("-5.00"));
    EXPECT_EQ(screen->txtAcct->text(), loaded);
    EXPECT_EQ(screen->txtGrossDist->text(), QStringLiteral("-5.00"));

    screen->txtAcct->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    screen->txtAcct->end(false);
    QTest::keyClicks(screen->txtAcct, QStringLiteral("X"));
    EXPECT_EQ(screen->txtAcct->text(), loaded) << "a text at its limit takes no more";
    screen->txtAcct->selectAll();
    QTest::keyClicks(screen->txtAcct, QString(25, u'7'));
    EXPECT_EQ(screen->txtAcct->text(), QString(20, u'7'));

    typeInto(screen->txtGrossDist, QStringLiteral("-12a3456789012.5"), screen->txt2a);
    EXPECT_EQ(screen->txtGrossDist->text(), QStringLiteral("123456789012.")) << "thirteen characters";
    ASSERT_EQ(prompter.shown.size(), 1) << "too many digits before the point";
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99."));
    prompter.shown.clear();
    screen->txtGrossDist->clear();
    typeInto(screen->txtGrossDist, QStringLiteral("1x2,3.5"), screen->txt2a);
    EXPECT_EQ(screen->txtGrossDist->text(), QStringLiteral("123.50"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

class Imported1099OID : public EntryScreenFixture<frm1099OID> {};

// What a new user sees: an imported 1099-OID with a negative penalty opens with its
// minus sign, passes through its box and the check before saving, and is saved as it was.
TEST_F(Imported1099OID, ANegativePenaltyOpensAndSavesWithItsSign)
{
    insertRow(QStringLiteral("PERSON"), {{"PersID", 3}, {"COMPANYID", 5}, {"Comp_ID", "12-3456789"}, {"SSN", kTin}});
    insertRow(QStringLiteral("1099OID"),
              {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"R_SSN", kTin}, {"FEDERALID", "12-3456789"},
               {"P_NAME", "Acme Supply"}, {"R_FNAME", "Pat"}, {"R_LNAME", "Smith"}, {"R_ADDR", "2 Elm St"},
               {"R_CSZ", "Peoria, IL 61602"}, {"PENALTY", "-5.00"}, {"ORIGINAL_ISSUE", "100.00"}});
    showActive();
    load(kTin, 3, 1);
    EXPECT_EQ(screen->txtPenalty->text(), QStringLiteral("-5.00"));
    screen->txtPenalty->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    screen->txtFedTax->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtPenalty->text(), QStringLiteral("-5.00"));
    EXPECT_TRUE(screen->Verify1099OID()) << shown().join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(screen->Update1099OID());
    EXPECT_EQ(scalar(QStringLiteral("SELECT PENALTY FROM [1099OID]")).toString(), QStringLiteral("-5.00"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

class RegisteredScreens : public ReturnDataFile {
protected:
    // The registered entry screen of a form type, shown and active.
    std::unique_ptr<EntryScreenWidget> made(const QString& formKey)
    {
        for (const EntryScreenRow& row : EntryScreenRows()) {
            if (row.FormKey != formKey)
                continue;
            std::unique_ptr<EntryScreenWidget> screen(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
            screen->show();
            QApplication::setActiveWindow(screen.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
            return screen;
        }
        ADD_FAILURE() << formKey.toStdString();
        return nullptr;
    }
};

void focusInto(QWidget* box)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
}

// A placeholder stands in its empty box while it has the focus and is never data: it
// goes when the box is left, and a box that reads exactly its words then is emptied.
// The 1098 and the 1098-T show none, but empty a second name line reading "Name 2".
TEST_F(RegisteredScreens, APlaceholderIsShownInItsEmptyBoxAndNeverKept)
{
    const struct {
        const char* form;
        const char* box;
        const char* next;
        const char* words;
        bool shown;
    } cases[] = {
        {"1099A", "txtPayer2", "txtAddress1", "Name 2", true},
        {"1098E", "txtPayer2", "txtAddress1", "Name 2", true},
        {"1098", "txtPayer2", "txtAddress1", "Name 2", false},
        {"1098T", "txtPayer2", "txtAddress1", "Name 2", false},
        {"W2G", "txtWinnerAddress", "txtWinnerState_Zip", "Address", true},
        {"W2C", "txtEE_Address2", "txtEE_Address", "Address 2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.box);
        std::unique_ptr<EntryScreenWidget> screen = made(QString::fromLatin1(c.form));
        ASSERT_NE(screen, nullptr);
        QLineEdit* box = screen->box(QString::fromLatin1(c.box));
        QLineEdit* next = screen->box(QString::fromLatin1(c.next));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(next, nullptr);
        const QString words = QString::fromLatin1(c.words);
        focusInto(next);
        focusInto(box);
        EXPECT_EQ(box->text(), c.shown ? words : QString());
        if (c.shown) {
            EXPECT_EQ(box->selectedText(), words);
            EXPECT_EQ(screen->valuesFromScreen().text(box->objectName()), QString());
        }
        focusInto(next);
        EXPECT_EQ(box->text(), QString());
        box->setText(words);
        focusInto(box);
        focusInto(next);
        EXPECT_EQ(box->text(), QString()) << "a box that really reads the words";
        box->setText(words + QStringLiteral(" Inc"));
        focusInto(box);
        focusInto(next);
        EXPECT_EQ(box->text(), words + QStringLiteral(" Inc"));
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The page of every tab widget that holds the box becomes the current one, so that the
// box can take the focus (a page turned to may take the focus into its first box).
void bringIntoView(QWidget* box)
{
    for (QWidget* outer = box->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(outer)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(box))
                    tabs->setCurrentIndex(i);
            }
        }
    }
}

// The text boxes of a group whose changes mark the screen, the TIN box left out.
QList<QLineEdit*> markingBoxes(const EntryScreenWidget& screen, BoxGroup group)
{
    QList<QLineEdit*> boxes;
    for (const Box& row : screen.form().Boxes->boxes()) {
        QLineEdit* line = screen.box(row.Name);
        if (line && row.MarksChange && row.Group == group && row.Name != screen.form().TinBox)
            boxes << line;
    }
    return boxes;
}

// Which changes mark a registered screen changed (bChange) while its TIN box holds a
// TIN, as each form's own rules say. What the user types always does. The program's
// changes (the return clear, an amount formatted on leaving, the payer's state number
// filled in) do where `program` holds; the bare amount an amount box shows on entering
// and a placeholder shown and taken away do where `amountEntry` and `placeholder` hold
// too; the recipient clear marks where it empties that group of boxes while the TIN
// still stands. One row per registered form: a new form needs its own.
struct MarkedBy {
    const char* form;
    bool program;
    bool amountEntry;
    bool placeholder;
    std::optional<BoxGroup> recipientClear;
};
const std::optional<BoxGroup> kReturnFirst = BoxGroup::Return;
const std::optional<BoxGroup> kAccountFirst = BoxGroup::Account;
const std::optional<BoxGroup> kTinFirst;
const MarkedBy kMarkedBy[] = {
    // The entry layout of an amount clears the mark on the 1099-MISC, so it never leaves
    // one; the mark of earlier edits is kept.
    {"1099MISC", true, false, false, kReturnFirst},
    {"1099B", true, true, false, kTinFirst},
    {"1099R", true, true, false, kReturnFirst},
    {"1099OID", true, true, false, kTinFirst},
    {"1099Q", true, true, false, kTinFirst},
    {"1099DIV", true, true, false, kReturnFirst},
    {"1099INT", true, true, false, kReturnFirst},
    {"1099A", true, true, false, kTinFirst},
    {"1099C", true, true, false, kTinFirst},
    {"1099CAP", true, true, false, kTinFirst},
    {"1099G", true, true, false, kTinFirst},
    {"1099LTC", true, true, false, kTinFirst},
    {"1099MSA", true, true, false, kTinFirst},
    // The year prompts of box 12 come and go as changes; the employee clear empties the
    // control number before the SSN.
    {"W2", true, true, true, kAccountFirst},
    {"5498ESA", true, true, false, kTinFirst},
    {"5498MSA", true, true, false, kTinFirst},
    {"1099PATR", true, true, false, kReturnFirst},
    {"1099S", true, true, false, kTinFirst},
    {"1098", true, true, false, kTinFirst},
    // Nothing the W-2C screen does marks it: its clears, formatting and placeholders.
    {"W2C", false, false, false, kTinFirst},
    {"3921", true, true, false, kTinFirst},
    {"3922", true, true, false, kTinFirst},
    {"1098E", true, true, false, kTinFirst},
    {"1098T", true, true, false, kTinFirst},
    {"5498", true, true, false, kReturnFirst},
    {"W2G", true, true, false, kReturnFirst},
};

template <typename Row, size_t N>
const Row* rowOf(const Row (&rows)[N], const QString& formKey)
{
    for (const Row& row : rows) {
        if (formKey == QLatin1String(row.form))
            return &row;
    }
    return nullptr;
}

TEST_F(RegisteredScreens, WhatMarksAScreenChangedIsWhatItsFormSays)
{
    for (const ReturnForm* form : ReturnForms::all()) {
        SCOPED_TRACE(form->FormKey.toStdString());
        const MarkedBy* marked = rowOf(kMarkedBy, form->FormKey);
        ASSERT_NE(marked, nullptr) << "a registered form without its row";
        std::unique_ptr<EntryScreenWidget> screen = made(form->FormKey);
        ASSERT_NE(screen, nullptr);
        auto* elsewhere = new QLineEdit(screen.get());   // a box outside the box table
        elsewhere->show();
        const auto withTin = [&] {
            screen->setBoxText(form->TinBox, QStringLiteral("212-34-5678"));
            screen->SetBChange(false);
        };
        const auto fill = [](const QList<QLineEdit*>& boxes) {
            for (QLineEdit* box : boxes)
                box->setText(QStringLiteral("1"));
        };
        const bool programMarks = marked->program;

        // The clears: every box that marks changes holds a value.
        const QList<QLineEdit*> returnBoxes = markingBoxes(*screen, BoxGroup::Return);
        ASSERT_FALSE(returnBoxes.isEmpty());
        fill(returnBoxes);
        withTin();
        screen->ReturnClear();
        EXPECT_TRUE(returnBoxes.first()->text().isEmpty());
        EXPECT_EQ(screen->bChange(), programMarks) << "return clear";
        for (const BoxGroup group : {BoxGroup::Return, BoxGroup::Account}) {
            const QList<QLineEdit*> boxes = markingBoxes(*screen, group);
            if (boxes.isEmpty())
                continue;
            fill(boxes);
            withTin();
            screen->RecipientClear();
            EXPECT_TRUE(screen->boxText(form->TinBox).isEmpty());
            EXPECT_EQ(screen->bChange(), programMarks && marked->recipientClear == group)
                << "recipient clear, group " << int(group);
        }

        // An amount laid out bare on entering and formatted on leaving; a typed key.
        QLineEdit* amount = nullptr;
        for (const Box& row : form->Boxes->boxes()) {
            if (!amount && IsAmountKind(row.Kind) && row.MarksChange && row.Guard == LeaveGuard::Always)
                amount = screen->box(row.Name);
        }
        ASSERT_NE(amount, nullptr);
        bringIntoView(amount);
        focusInto(elsewhere);
        amount->setText(QStringLiteral("1,234.50"));
        withTin();
        focusInto(amount);
        EXPECT_EQ(amount->text(), QStringLiteral("1234.50"));
        EXPECT_EQ(screen->bChange(), programMarks && marked->amountEntry) << "entering";
        screen->SetBChange(false);
        focusInto(elsewhere);
        EXPECT_EQ(amount->text(), QStringLiteral("1,234.50"));
        EXPECT_EQ(screen->bChange(), programMarks) << "leaving";
        screen->SetBChange(false);
        focusInto(amount);
        screen->SetBChange(false);
        QTest::keyClick(amount, Qt::Key_5);
        EXPECT_TRUE(screen->bChange()) << "typed";
        focusInto(elsewhere);

        // The payer's state number filled in for a state code.
        if (!form->Lines.States.isEmpty()) {
            const StateLine& line = form->Lines.States.first();
            exec(QStringLiteral("DELETE FROM StateID"));
            insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "CA"}, {"StateID", "77-1"}});
            screen->setBoxText(form->PayerTinBox, QStringLiteral("12-3456789"));
            screen->setBoxText(line.CodeBox, QStringLiteral("CA"));
            screen->setBoxText(line.NumberBox, QString());
            withTin();
            screen->setStateIds();
            EXPECT_EQ(screen->boxText(line.NumberBox), QStringLiteral("77-1"));
            EXPECT_EQ(screen->bChange(), programMarks && form->Boxes->box(line.NumberBox)->MarksChange)
                << "state number";
        }

        // Each placeholder, shown on entering its empty box and taken away on leaving it.
        for (const Box& row : form->Boxes->boxes()) {
            QLineEdit* box = row.Prompt.isEmpty() ? nullptr : screen->box(row.Name);
            if (!box)
                continue;
            SCOPED_TRACE(row.Name.toStdString());
            const bool marks = programMarks && marked->placeholder && row.MarksChange;
            bringIntoView(box);
            focusInto(elsewhere);
            box->clear();
            withTin();
            focusInto(box);
            EXPECT_EQ(box->text(), row.Prompt);
            EXPECT_EQ(screen->bChange(), marks) << "placeholder shown";
            screen->SetBChange(false);
            focusInto(elsewhere);
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_EQ(screen->bChange(), marks) << "placeholder taken away";
        }
    }
    EXPECT_EQ(std::size(kMarkedBy), size_t(ReturnForms::all().size())) << "a row for a form not registered";
}

// How each registered screen's TIN kind box (chkSSN) stands, as its form's rules say:
// hidden and idle; hidden, laying the TIN out when the screen sets it; shown disabled;
// shown for the user to click, laying the TIN out; shown for the user to click, nothing
// more. One row per registered form.
enum class TinKindStands { Idle, HiddenLaysOut, Disabled, Clickable, ClickOnly };
const struct {
    const char* form;
    TinKindStands stands;
} kTinKindStands[] = {
    {"1099MISC", TinKindStands::Idle},          {"1099B", TinKindStands::Disabled},
    {"1099R", TinKindStands::Clickable},        {"1099OID", TinKindStands::HiddenLaysOut},
    {"1099Q", TinKindStands::Disabled},         {"1099DIV", TinKindStands::Disabled},
    {"1099INT", TinKindStands::Disabled},       {"1099A", TinKindStands::Clickable},
    {"1099C", TinKindStands::Clickable},        {"1099CAP", TinKindStands::Disabled},
    {"1099G", TinKindStands::Clickable},        {"1099LTC", TinKindStands::Clickable},
    {"1099MSA", TinKindStands::Clickable},      {"W2", TinKindStands::Idle},
    {"5498ESA", TinKindStands::Clickable},      {"5498MSA", TinKindStands::ClickOnly},
    {"1099PATR", TinKindStands::Disabled},      {"1099S", TinKindStands::Disabled},
    {"1098", TinKindStands::Disabled},          {"W2C", TinKindStands::Idle},
    {"3921", TinKindStands::Disabled},          {"3922", TinKindStands::Disabled},
    {"1098E", TinKindStands::Disabled},         {"1098T", TinKindStands::HiddenLaysOut},
    {"5498", TinKindStands::HiddenLaysOut},     {"W2G", TinKindStands::Idle},
};

// The TIN kind box on every registered screen: shown or hidden, and what the user's
// click, or the screen's own setting of a hidden box, does to the TIN.
TEST_F(RegisteredScreens, TheTinKindBoxTakesAClickWhereTheUserMayChangeIt)
{
    for (const ReturnForm* form : ReturnForms::all()) {
        SCOPED_TRACE(form->FormKey.toStdString());
        const auto* row = rowOf(kTinKindStands, form->FormKey);
        ASSERT_NE(row, nullptr) << "a registered form without its row";
        const TinKindStands stands = row->stands;
        std::unique_ptr<EntryScreenWidget> screen = made(form->FormKey);
        ASSERT_NE(screen, nullptr);
        QLineEdit* tin = screen->box(form->TinBox);
        ASSERT_NE(tin, nullptr);
        tin->setText(QStringLiteral("123456789"));
        const bool hidden = stands == TinKindStands::Idle || stands == TinKindStands::HiddenLaysOut;
        EXPECT_EQ(screen->chkSSN->isVisible(), !hidden);
        EXPECT_EQ(screen->chkSSN->isEnabled(),
                  stands == TinKindStands::Clickable || stands == TinKindStands::ClickOnly);
        screen->chkSSN->setChecked(true);
        if (hidden)
            screen->chkSSN->setChecked(false);
        else
            QTest::mouseClick(screen->chkSSN, Qt::LeftButton);
        switch (stands) {
        case TinKindStands::Disabled:
            EXPECT_TRUE(screen->chkSSN->isChecked());
            EXPECT_EQ(tin->text(), QStringLiteral("123456789"));
            break;
        case TinKindStands::Idle:
        case TinKindStands::ClickOnly:
            EXPECT_FALSE(screen->chkSSN->isChecked());
            EXPECT_EQ(tin->text(), QStringLiteral("123456789"));
            break;
        case TinKindStands::HiddenLaysOut:
        case TinKindStands::Clickable:
            EXPECT_FALSE(screen->chkSSN->isChecked());
            EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("FID"));
            EXPECT_EQ(tin->text(), QStringLiteral("12-3456789"));
            break;
        }
    }
    EXPECT_EQ(std::size(kTinKindStands), size_t(ReturnForms::all().size())) << "a row for a form not registered";
}

class TinKind1099C : public EntryScreenFixture<frm1099C> {};

// The TIN kind box of a screen that shows it: ticked "SSN" for an SSN, cleared "FID" for
// an EIN, and a change of it lays the TIN's digits out again.
TEST_F(TinKind1099C, TheTinKindBoxFollowsTheTinAndLaysItsDigitsOut)
{
    EXPECT_FALSE(screen->chkSSN->isHidden());
    EXPECT_TRUE(screen->chkSSN->isChecked());
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("SSN"));
    screen->txt_EE_SSN->setText(QStringLiteral("12-3456789"));
    screen->formatAmounts();
    EXPECT_FALSE(screen->chkSSN->isChecked());
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("FID"));
    screen->txt_EE_SSN->setText(QStringLiteral("123456789"));
    screen->chkSSN->setChecked(true);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("123-45-6789"));
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("SSN"));
    screen->chkSSN->setChecked(false);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("12-3456789"));
}

// A share count box reads its text as every total reads a count: a stored count written
// with separators, leading zeros or zero decimals (as an older import kept it) is laid out
// in its one form when the box is left and when it is saved; a text that is no count (a
// sign, a currency sign, a fraction) is refused with a message that says so, on leaving
// the box and before a save, on every screen that has such a box.
TEST_F(RegisteredScreens, AShareCountBoxKeepsOneFormAndRefusesWhatIsNoCount)
{
    const struct {
        const char* held;
        const char* left;   // nullptr: refused
    } cases[] = {
        {"1,000", "1000"}, {"00042", "42"}, {" 2,000.00 ", "2000"}, {"", ""},
        {"(5.00)", nullptr}, {"$5", nullptr}, {"2,000.5", nullptr}, {"-5", nullptr}, {"1e3", nullptr},
    };
    int boxes = 0;
    for (const ReturnForm* form : ReturnForms::all()) {
        for (const Box* row : form->Boxes->ofKind(BoxKind::ShareCount)) {
            ++boxes;
            std::unique_ptr<EntryScreenWidget> screen = made(form->FormKey);
            ASSERT_NE(screen, nullptr);
            QLineEdit* box = screen->box(row->Name);
            QLineEdit* next = screen->box(form->AccountBox);
            ASSERT_NE(box, nullptr);
            ASSERT_NE(next, nullptr);
            for (const auto& c : cases) {
                SCOPED_TRACE(form->FormKey.toStdString() + " " + row->Name.toStdString() + " '" + c.held + "'");
                prompter.shown.clear();
                screen->setBoxText(row->Name, QString::fromLatin1(c.held));
                ReturnValues values = screen->valuesFromScreen();
                FixedPrefixes prefixes;
                const std::optional<CheckFailure> failure = VerifyReturn(*form, values, prefixes);
                focusInto(box);
                focusInto(next);
                if (c.left) {
                    EXPECT_TRUE(prompter.shown.isEmpty());
                    EXPECT_EQ(box->text(), QString::fromLatin1(c.left));
                    EXPECT_EQ(StoredBoxText(row->Kind, QString::fromLatin1(c.held)), QString::fromLatin1(c.left));
                    EXPECT_TRUE(!failure || failure->message.text != NotAShareCountMessage(form->Caption).text);
                    continue;
                }
                const Message refusal = NotAShareCountMessage(form->Caption);
                ASSERT_EQ(prompter.shown.size(), 1);
                EXPECT_EQ(prompter.shown.first().text, refusal.text);
                EXPECT_EQ(prompter.shown.first().title, form->Caption);
                EXPECT_EQ(box->text(), QString::fromLatin1(c.held));
                EXPECT_EQ(QApplication::focusWidget(), box);
                ASSERT_TRUE(failure);
                EXPECT_EQ(failure->message.text, refusal.text);
            }
        }
    }
    EXPECT_EQ(boxes, 2) << "the 3921's box 5 and the 3922's box 6";
}

} // namespace
