#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "EntryScreenHost.h"
#include "Eventually.h"
#include "FocusGivenBack.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "frm1099B.h"

namespace {

// A host that counts the correction notices it was asked to show.
class NoticeHost : public EntryScreenHost {
public:
    void showCorrectionNotice(const QString&) override { ++notices; }
    int notices = 0;
};

class Frm1099BScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("1099B");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frm1099B>(db, prompter);
        screen->AttachNavigator(&navigator);
        screen->setHost(&host);
        gNewFormSaved = false;
        gFormUpdateDone = false;
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        screen.reset();
        ReturnDataFile::TearDown();
    }

    static void focus(QWidget* target)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }
    // Types into a box the way a user does: focus in, keys, then Tab on to another box.
    static void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        focus(target);
        QTest::keyClicks(target, keys);
        focus(next);
    }
    // Picks an entry of a code list as a click on it does.
    static void pick(QComboBox* list, const QString& code)
    {
        const int index = list->findText(code);
        ASSERT_GE(index, 0) << code.toStdString();
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }

    void showPayerAndRecipient()
    {
        screen->txtCompanyID->setText(QStringLiteral("5"));
        screen->txtFedID->setText(QStringLiteral("12-3456789"));
        screen->txtPayer->setText(QStringLiteral("Acme Supply"));
        screen->txtAddress1->setText(QStringLiteral("1 Main St"));
        screen->txt_E_CSZ->setText(QStringLiteral("Springfield, IL 62704"));
        screen->txt_EE_SSN->setText(QStringLiteral("212-34-5678"));
        screen->chkSSN->setChecked(true);
        screen->txt_EE_FName->setText(QStringLiteral("Pat"));
        screen->txt_EE_LName->setText(QStringLiteral("O'Neil"));
        screen->txt_EE_Address->setText(QStringLiteral("2 Elm St"));
        screen->txt_EE_CSZ->setText(QStringLiteral("Peoria, IL 61602"));
    }

    void loadStored(qint64 persId, const QVariantMap& columns)
    {
        QVariantMap row = columns;
        row.insert(QStringLiteral("COMPFEDID"), 5);
        row.insert(QStringLiteral("PERSID"), persId);
        row.insert(QStringLiteral("ID_CLIENT"), QStringLiteral("1"));
        row.insert(QStringLiteral("R_SSN"), QStringLiteral("234-56-7891"));
        insertRow(QStringLiteral("1099B"), row);
        navigator.state.persId = persId;
        navigator.state.clientId = 1;
        screen->SetSSN1099B(QStringLiteral("234-56-7891"));
        screen->SetLineObj1099B();
    }

    StillNavigator navigator;
    NoticeHost host;
    std::unique_ptr<frm1099B> screen;
};

// The date boxes type through the mask: the slashes come by themselves, the caret stays
// behind what was typed, a ninth digit is dropped, Backspace deletes one character.
TEST_F(Frm1099BScreen, DateBoxesTypeThroughTheMask)
{
    QLineEdit* sold = screen->txtBox1C;
    const struct {
        const char* start;   // the box's text before it is entered (entering selects it)
        const char* keys;    // "\b" is Backspace
        const char* shown;
        int caret;
    } cases[] = {
        {"", "12312015", "12/31/2015", 10},
        {"", "123120159", "12/31/2015", 10},
        {"", "12", "12/", 3},
        {"", "1/5/2015", "15/20/15", 8},
        {"", "12\b", "12", 2},
        {"", "ab 3", "3", 1},
        {"12/31/2015", "5", "5", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        focus(screen->txtBox1D);
        sold->setText(QString::fromLatin1(c.start));
        focus(sold);
        for (const char key : QByteArray(c.keys)) {
            if (key == '\b')
                QTest::keyClick(sold, Qt::Key_Backspace);
            else
                QTest::keyClicks(sold, QString(QLatin1Char(key)));
        }
        EXPECT_EQ(sold->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(sold->cursorPosition(), c.caret);
        sold->clear();
    }
}

// A key the date layout drops (a ninth digit, a "/" in a full date, a letter) changes
// nothing and marks nothing; a digit that changes the date marks the return edited.
TEST_F(Frm1099BScreen, ADateKeyMarksTheReturnOnlyWhenItChangesTheDate)
{
    showPayerAndRecipient();
    QLineEdit* sold = screen->txtBox1C;
    const struct {
        const char* key;
        bool marks;
    } cases[] = {{"9", false}, {"/", false}, {"a", false}, {"\b", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        focus(screen->txtBox1D);
        sold->setText(QStringLiteral("12/31/2015"));
        screen->SetBChange(false);
        focus(sold);
        sold->setCursorPosition(10);
        if (c.key[0] == '\b')
            QTest::keyClick(sold, Qt::Key_Backspace);
        else
            QTest::keyClicks(sold, QString::fromLatin1(c.key));
        EXPECT_EQ(screen->bChange(), c.marks);
    }
    focus(screen->txtBox1D);
    sold->setText(QStringLiteral("12/31/201"));
    screen->SetBChange(false);
    focus(sold);
    sold->setCursorPosition(9);
    QTest::keyClicks(sold, QStringLiteral("4"));
    EXPECT_EQ(sold->text(), QStringLiteral("12/31/2014"));
    EXPECT_TRUE(screen->bChange());
}

// Leaving a date box rewrites a date "mm/dd/yyyy" and refuses, with the box's own texts,
// what is no date or lies outside 1915 to 2015; an accepted box 1c earlier than box 1b
// warns and lets the focus go on.
TEST_F(Frm1099BScreen, LeavingADateBoxChecksItWithItsOwnTexts)
{
    const QString invalid1b = QStringLiteral("Please enter a valid date in Box 1b - XX/XX/XXXX.");
    const QString invalid1c = QStringLiteral("Please enter a valid date in Box 1c - XX/XX/XXXX.");
    const struct {
        QLineEdit* box;
        const char* text;
        const char* shown;
        QString message;   // empty when accepted
        MsgIcon icon;
    } cases[] = {
        {screen->txtBox1B, "1/5/2015", "01/05/2015", {}, MsgIcon::None},
        {screen->txtBox1B, "12/31/15", "12/31/2015", {}, MsgIcon::None},
        {screen->txtBox1B, "01/01/1915", "01/01/1915", {}, MsgIcon::None},
        {screen->txtBox1B, "12.31.2015", "12.31.2015", invalid1b, MsgIcon::Critical},
        {screen->txtBox1B, "12/31/1914", "12/31/1914", invalid1b, MsgIcon::Critical},
        {screen->txtBox1B, "12/31/2016", "12/31/2016", QStringLiteral("The year cannot be greater than current year."),
         MsgIcon::Information},
        {screen->txtBox1C, "2/30/2015", "2/30/2015", invalid1c, MsgIcon::Critical},
        {screen->txtBox1C, "1/1/2016", "01/01/2016",
         QStringLiteral("The year cannot be greater than current tax year."), MsgIcon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompter.shown.clear();
        screen->txtBox1B->clear();
        screen->txtBox1C->clear();
        focus(c.box);
        c.box->setText(QString::fromLatin1(c.text));
        focus(screen->txtBox1D);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.shown.isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), screen->txtBox1D);
            continue;
        }
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.at(0).text, c.message);
        EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("1099-B"));
        EXPECT_EQ(prompter.shown.at(0).icon, c.icon);
        EXPECT_EQ(QApplication::focusWidget(), c.box);
    }

    screen->txtBox1C->clear();
    focus(screen->txtBox1D);
    const struct {
        const char* acquired;
        const char* sold;
        bool warned;
    } orders[] = {{"03/15/2015", "03/14/2015", true}, {"03/15/2015", "03/15/2015", false}, {"", "03/14/2015", false}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.sold);
        prompter.shown.clear();
        focus(screen->txtBox1D);
        screen->txtBox1B->setText(QString::fromLatin1(order.acquired));
        screen->txtBox1C->setText(QString::fromLatin1(order.sold));
        focus(screen->txtBox1C);
        focus(screen->txtBox1D);
        EXPECT_EQ(QApplication::focusWidget(), screen->txtBox1D);
        EXPECT_EQ(screen->txtBox1B->text(), QString::fromLatin1(order.acquired));
        if (!order.warned) {
            EXPECT_TRUE(prompter.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Box 1c date must be greater than Box 1b date."));
        EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Critical);
    }
}

// Picking a Form 8949 code shows its wording, a box 1f code its meaning; a load shows
// them for the stored codes; the clears empty both lists. Only a pick in the box 1f list
// shows or hides its label: a load and a clear change its caption alone.
TEST_F(Frm1099BScreen, CodeListsShowTheirWordingAndMeaning)
{
    showPayerAndRecipient();
    pick(screen->cbo8949, QStringLiteral("A"));
    EXPECT_EQ(screen->txt8949_1->text(), QStringLiteral("Short-term transactions "));
    EXPECT_EQ(screen->txt8949_2->text(), QStringLiteral("reported on Form(s) 1099-B "));
    EXPECT_EQ(screen->txt8949_3->text(), QStringLiteral("showing basis was reported to the IRS"));
    EXPECT_TRUE(screen->bChange());
    EXPECT_TRUE(screen->txt8949_1->isReadOnly());
    EXPECT_EQ(screen->txt8949_1->focusPolicy(), Qt::NoFocus);
    pick(screen->cbo8949, QStringLiteral("X"));
    EXPECT_EQ(screen->txt8949_1->text() + screen->txt8949_2->text() + screen->txt8949_3->text(), QString());

    pick(screen->cbo1F, QStringLiteral("W"));
    EXPECT_EQ(screen->lbl1F->text(), QStringLiteral("Wash Sale"));
    EXPECT_TRUE(screen->lbl1F->isVisibleTo(screen.get()));
    pick(screen->cbo1F, QString());
    EXPECT_TRUE(screen->lbl1F->isHidden());

    loadStored(3, {{"FORM8949_0", "E"}, {"FORM8949_1", "old text"}, {"BOX1F", "D"},
                   {"PROPERTY_DISC", "100 SH O\"NEIL CO"}, {"BOX1D", "0.00"}, {"BOX8", "-1234.5"}});
    EXPECT_EQ(screen->cbo8949->currentText(), QStringLiteral("E"));
    EXPECT_EQ(screen->txt8949_1->text(), QStringLiteral("Long-term transaction for"));
    EXPECT_EQ(screen->txt8949_3->text(), QStringLiteral("NOT being reported to the IRS"));
    EXPECT_EQ(screen->lbl1F->text(), QStringLiteral("Market Discount"));
    EXPECT_TRUE(screen->lbl1F->isHidden());
    EXPECT_EQ(screen->txtBox1A->text(), QStringLiteral("100 SH O'NEIL CO"));
    EXPECT_EQ(screen->txtBox1D->text(), QStringLiteral("0.00"));
    EXPECT_EQ(screen->txtBox8->text(), QStringLiteral("-1,234.50"));
    EXPECT_FALSE(screen->bChange());

    loadStored(4, {{"FORM8949_0", "X"}, {"FORM8949_1", "left over"}, {"BOX1F", ""}});
    EXPECT_EQ(screen->txt8949_1->text(), QString());
    EXPECT_EQ(screen->lbl1F->text(), QStringLiteral("Market Discount"));
    EXPECT_TRUE(screen->lbl1F->isHidden());

    pick(screen->cbo1F, QStringLiteral("W"));
    loadStored(5, {{"FORM8949_0", "B"}, {"BOX1F", "C"}});
    EXPECT_EQ(screen->lbl1F->text(), QStringLiteral("Collectibles"));
    EXPECT_TRUE(screen->lbl1F->isVisibleTo(screen.get()));
    screen->Clear99B();
    EXPECT_EQ(screen->cbo8949->currentText(), QString());
    EXPECT_EQ(screen->cbo1F->currentText(), QString());
    EXPECT_EQ(screen->txt8949_2->text(), QString());
    EXPECT_EQ(screen->lbl1F->text(), QString());
    EXPECT_TRUE(screen->lbl1F->isVisibleTo(screen.get()));
}

// Box 11 is checked against boxes 8 to 10 when it is left; the minus sign goes where the
// form takes one; the second state line's tax is left alone without a payer or a name.
TEST_F(Frm1099BScreen, AmountBoxesOfTheForm)
{
    typeInto(screen->txtBox16_2, QStringLiteral("12345678901"), screen->txtBox16_1);
    EXPECT_EQ(screen->txtBox16_2->text(), QStringLiteral("12345678901"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    typeInto(screen->txtBox16_1, QStringLiteral("-5"), screen->txtBox1D);
    EXPECT_EQ(screen->txtBox16_1->text(), QStringLiteral("-5.00"));

    showPayerAndRecipient();
    typeInto(screen->txtBox1D, QStringLiteral("-5"), screen->txtBox1E);
    EXPECT_EQ(screen->txtBox1D->text(), QStringLiteral("5.00"));
    typeInto(screen->txtBox8, QStringLiteral("-250"), screen->txtBox9);
    EXPECT_EQ(screen->txtBox8->text(), QStringLiteral("-250.00"));
    typeInto(screen->txtBox11, QStringLiteral("100"), screen->txtBox13);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Box 11 must equal the total of boxes 8, 9 and 10."));
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("1099-B"));
    EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtBox13);
    EXPECT_EQ(screen->txtBox11->text(), QStringLiteral("100.00"));

    // Typed over the shown amount, which entering the box selected.
    prompter.shown.clear();
    typeInto(screen->txtBox11, QStringLiteral("-250"), screen->txtBox13);
    EXPECT_EQ(screen->txtBox11->text(), QStringLiteral("-250.00"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// CORRECTED starts the corrected return from empty boxes, codes included, and the
// 1099-B shows no correction notice.
TEST_F(Frm1099BScreen, CorrectedEmptiesTheReturnWithoutANotice)
{
    showPayerAndRecipient();
    screen->txtAcct->setText(QStringLiteral("AC-1"));
    pick(screen->cbo8949, QStringLiteral("D"));
    pick(screen->cbo1F, QStringLiteral("W"));
    screen->txtBox1D->setText(QStringLiteral("5.00"));
    screen->txtBox6_1->setText(QStringLiteral("X"));
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->cbo8949->currentText() + screen->txt8949_1->text() + screen->cbo1F->currentText()
                  + screen->txtBox1D->text() + screen->txtBox6_1->text(),
              QString());
    EXPECT_EQ(screen->lbl1F->text(), QString());
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("AC-1"));
    EXPECT_EQ(host.notices, 0);
}

// What the user types and picks is saved with a new return and shown again, as typed,
// when the return is loaded.
TEST_F(Frm1099BScreen, ASavedNewReturnLoadsBackAsTyped)
{
    showPayerAndRecipient();
    typeInto(screen->txtCUSIP, QStringLiteral("123456AB7"), screen->txtBox1A);
    pick(screen->cbo8949, QStringLiteral("B"));
    typeInto(screen->txtBox1A, QStringLiteral("100 sh xyz"), screen->txtBox1B);
    typeInto(screen->txtBox1B, QStringLiteral("01152015"), screen->txtBox1C);
    typeInto(screen->txtBox1C, QStringLiteral("12312015"), screen->txtBox1D);
    typeInto(screen->txtBox1D, QStringLiteral("1000"), screen->txtBox1E);
    typeInto(screen->txtBox1E, QStringLiteral("900.5"), screen->txtBox1G);
    pick(screen->cbo1F, QStringLiteral("C"));
    typeInto(screen->txtBox1G, QStringLiteral("-12"), screen->txtBox3);
    QTest::mouseClick(screen->txtBox2_1, Qt::LeftButton);
    QTest::mouseClick(screen->txtBox2_2, Qt::LeftButton);
    typeInto(screen->txtBox3, QStringLiteral("x"), screen->txtBox4);
    QTest::mouseClick(screen->txtBox6_2, Qt::LeftButton);
    typeInto(screen->txtBox16_1, QStringLiteral("12.5"), screen->txtBox14_1);
    typeInto(screen->txtBox14_1, QStringLiteral("ca"), screen->txtBox15_1);
    typeInto(screen->txtBox15_1, QStringLiteral("ca-1 "), screen->txtBox16_1);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(screen->bChange());
    ASSERT_TRUE(screen->Verify1099B());

    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-B form added."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FINISHED FROM [1099B] WHERE COMPFEDID = 5 AND PERSID = 1")).toLongLong(), -1);

    screen->Clear1099B();
    EXPECT_EQ(screen->cbo8949->currentText(), QString());
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099B(QStringLiteral("212-34-5678"));
    screen->SetLineObj1099B();
    const QList<QPair<QWidget*, QString>> expected{
        {screen->txtCUSIP, "123456AB7"},         {screen->cbo8949, "B"},
        {screen->txt8949_1, "Short-term transactions reported"},
        {screen->txtBox1A, "100 SH XYZ"},     {screen->txtBox1B, "01/15/2015"},
        {screen->txtBox1C, "12/31/2015"},     {screen->txtBox1D, "1,000.00"},
        {screen->txtBox1E, "900.50"},         {screen->cbo1F, "C"},
        {screen->txtBox1G, "-12.00"},         {screen->txtBox2_1, ""},
        {screen->txtBox2_2, "X"},             {screen->txtBox3, "X"},
        {screen->txtBox6_2, "X"},             {screen->txtBox16_1, "12.50"},
        {screen->txtBox14_1, "CA"},           {screen->txtBox15_1, "CA-1"},
        {screen->txt_EE_LName, "O'Neil"},
    };
    for (const auto& [control, text] : expected)
        EXPECT_EQ(screen->boxText(control->objectName()), text) << control->objectName().toStdString();
    EXPECT_EQ(screen->lbl1F->text(), QStringLiteral("Collectibles"));
    EXPECT_FALSE(screen->bChange());
}

// Box 14 upper-cases every typed character and refuses none (the state check judges
// the code); a failed check before saving leaves the focus where it was.
TEST_F(Frm1099BScreen, TheStateBoxTakesEveryKeyAndAFailedCheckKeepsTheFocus)
{
    typeInto(screen->txtBox14_1, QStringLiteral("t1"), screen->txtBox15_1);
    EXPECT_EQ(screen->txtBox14_1->text(), QStringLiteral("T1"));

    showPayerAndRecipient();
    screen->txt_EE_CSZ->clear();
    focus(screen->txtBox1D);
    prompter.shown.clear();
    EXPECT_FALSE(screen->Verify1099B());
    EXPECT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), screen->txtBox1D);
}

// A code list opens when the user enters it: the focus its closing drop-down gives back,
// and the focus the window's activation gives back, open it no more, so Escape or a pick
// closes it for good and the focus stays in the list for the next key.
TEST_F(Frm1099BScreen, ACodeListOpensOnceEachTimeItIsEntered)
{
    for (QComboBox* list : {screen->cbo8949, screen->cbo1F}) {
        SCOPED_TRACE(list->objectName().toStdString());
        focus(screen->txtBox1A);
        focus(list);
        ASSERT_TRUE(eventually([&] { return list->view()->isVisible(); }));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        // What the focus given back sets off runs before the list is looked at.
        ASSERT_TRUE(queuedWorkDone());
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), list);

        ASSERT_TRUE(GiveFocusBackByActivation(*screen));
        ASSERT_TRUE(queuedWorkDone());
        EXPECT_FALSE(list->view()->isVisible());
    }
}

// The second state line's notice comes each time the user enters one of its boxes with a
// TIN shown, and not again when its OK gives the box the focus back.
TEST_F(Frm1099BScreen, TheSecondStateNoticeComesOnceEachTimeTheLineIsEntered)
{
    showPayerAndRecipient();
    focus(screen->txtBox14_1);
    prompter.shown.clear();
    focus(screen->txtBox14_2);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown.at(0).text.startsWith(QStringLiteral("It looks like you are about to enter tax data")));
    ASSERT_TRUE(GiveFocusBackByActivation(*screen));
    ASSERT_TRUE(GiveFocusBackByPopup(*screen));
    EXPECT_EQ(prompter.shown.size(), 1);
    focus(screen->txtBox15_2);
    EXPECT_EQ(prompter.shown.size(), 2);
}

} // namespace
