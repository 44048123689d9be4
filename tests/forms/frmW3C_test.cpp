#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "EntryScreenFixture.h"
#include "EntryScreenHost.h"
#include "TextHelpers.h"
#include "frmW3C.h"
#include "modW3C.h"

namespace {

// A navigator that remembers the year its finished list was refilled for and the
// captions of its count panels.
class YearNavigator : public CountingNavigator {
public:
    void ListFinishedOfYear(const QString& year) override { listedYears << year; }
    std::pair<qsizetype, qsizetype> ListSizes() const override { return {1, 2}; }
    void SetCountTexts(const QString& count1, const QString& count2) override { counts = {count1, count2}; }
    QStringList listedYears;
    QStringList counts;
};

// The W-3C screen beside a navigator with payer 5 chosen: its W-3C of 2014 and the
// W-2Cs behind it.
class W3CScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        navigator.state.formKey = QStringLiteral("W3C");
        insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"E_NAME", "Acme\"s"},
                                          {"E_FEDIDNO", "12-3456789"}, {"FORMCOUNT", 2}, {"WAGES", "50000.5"},
                                          {"CODE1", "150.00"}, {"CHK941", "X"}});
        for (int person = 1; person <= 2; ++person) {
            const QVariantMap row{{"COMPFEDID", 5}, {"PERSID", person}, {"ID_CLIENT", "1"}, {"YR_CORR", "2014"},
                                  {"E_FEDIDNO", "12-3456789"}, {"EE_SSN", QStringLiteral("234-56-789%1").arg(person)},
                                  {"YEAR", "X"}, {"STATE1", person == 1 ? "CA" : "OH"},
                                  {"STATE2", person == 1 ? "" : "CA"}, {"STWG1", "100"}, {"STWG2", "200"}};
            insertRow(QStringLiteral("W2C"), row);
        }
        screen = std::make_unique<frmW3C>(db, prompter);
        screen->AttachNavigator(&navigator);
        screen->ListYearsW3C();
        screen->cboYear->setCurrentIndex(screen->cboYear->findText(QStringLiteral("2014")));
        screen->cboYear_Click();
    }
    void TearDown() override
    {
        screen.reset();
        ReturnDataFile::TearDown();
    }

    QLineEdit* box(const char* name) const { return screen->box(QLatin1String(name)); }
    QString boxText(const char* name) const { return screen->text(QLatin1String(name)); }
    void click(const char* name) { QTest::mouseClick(box(name), Qt::LeftButton); }
    void showActive()
    {
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    // Types into a box as a user does: focus in, the keys, then on to another box.
    void typeInto(const char* name, const QString& keys, const char* next)
    {
        box(name)->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (!keys.isEmpty())
            QTest::keyClicks(box(name), keys);
        box(next)->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    YearNavigator navigator;
    std::unique_ptr<frmW3C> screen;
};

TEST_F(W3CScreen, AYearLoadsItsRowAndTheStatesWorkOutTheirPart)
{
    EXPECT_EQ(screen->cboYear->count(), 2);
    EXPECT_EQ(screen->text(QStringLiteral("txtPayer")), QStringLiteral("Acme's"));
    EXPECT_EQ(screen->text(QStringLiteral("txt1a")), QStringLiteral("50,000.50"));
    EXPECT_EQ(screen->text(QStringLiteral("txt12a")), QStringLiteral("150.00"));
    EXPECT_EQ(screen->text(QStringLiteral("chk941")), QStringLiteral("X"));
    // All states: both W-2Cs, both lines.
    EXPECT_EQ(screen->text(QStringLiteral("txtTotal")), QStringLiteral("2"));
    EXPECT_EQ(screen->text(QStringLiteral("txtStwg_a")), QStringLiteral("600.00"));
    EXPECT_FALSE(screen->bChange());

    // CA stands on line 1 of one W-2C and on line 2 of the other.
    ASSERT_EQ(screen->cboState->count(), 3);
    screen->cboState->setCurrentIndex(screen->cboState->findText(QStringLiteral("CA")));
    screen->cboState_Click();
    EXPECT_EQ(screen->text(QStringLiteral("txtTotal")), QStringLiteral("2"));
    EXPECT_EQ(screen->text(QStringLiteral("txtStwg_a")), QStringLiteral("300.00"));
}

// The filing date stored for the chosen year is shown after the year's boxes; a stored
// value that is no date shows nothing.
TEST_F(W3CScreen, TheChosenYearsFilingDateIsShownWhenItIsADate)
{
    exec(QStringLiteral("UPDATE W3C SET DATEFILED = ? WHERE COMPFEDID = 5"), {QDate(2015, 3, 2)});
    screen->cboYear_Click();
    EXPECT_EQ(boxText("txtDate"), QStringLiteral("03/02/2015"));
    EXPECT_FALSE(screen->bChange());
    box("txtDate")->setText(QString());
    screen->DisplayDate();
    EXPECT_EQ(boxText("txtDate"), QStringLiteral("03/02/2015"));

    exec(QStringLiteral("UPDATE W3C SET DATEFILED = 'soon' WHERE COMPFEDID = 5"));
    screen->cboYear_Click();
    EXPECT_EQ(boxText("txtDate"), QString());
    EXPECT_EQ(boxText("txtFedID"), QStringLiteral("12-3456789"));
}

// Choosing a year lists that year's W-2Cs beside the screen and counts both lists.
TEST_F(W3CScreen, AYearChoiceRefillsTheNavigatorsW2CListAndCounts)
{
    EXPECT_EQ(navigator.listedYears, QStringList{QStringLiteral("2014")});
    EXPECT_EQ(navigator.counts, (QStringList{"1 record", "2 records"}));
}

// The boxes the user fills beside the W-2C totals mark the screen edited; the amounts,
// Yes and No, the state ID and the read-only boxes do not; nothing does on an empty screen.
TEST_F(W3CScreen, OnlyTheBoxesTheUserFillsMarkTheScreenEdited)
{
    const std::pair<const char*, bool> cases[] = {
        {"chk943", true},      {"chkSickpay", true},     {"chkFederalGovt", true}, {"txtContact", true},
        {"txtDesc2", true},    {"txtPhone", true},       {"txtIncorFedID", true},  {"txtIncorrState", true},
        {"txt2a", false},      {"txtStWg_b", false},     {"chkYes", false},        {"chkNo", false},
        {"txtStateID", false}, {"txtPayer", false},      {"txtFedID", false}};
    for (const auto& [name, marks] : cases) {
        screen->SetBChange(false);
        screen->setText(QLatin1String(name), QStringLiteral("X"));
        EXPECT_EQ(screen->bChange(), marks) << name;
    }
    screen->ClearW3C();
    screen->setText(QStringLiteral("txtContact"), QStringLiteral("Pat"));
    EXPECT_FALSE(screen->bChange());
    EXPECT_FALSE(screen->DataEdittedW3C());
}

// Entering a box by the Tab key selects its text only on the boxes that select on entry;
// the others keep their text unselected, so the key typed next lands beside it.
TEST_F(W3CScreen, TabbingIntoABoxSelectsItsTextOnlyWhereTheFormSaysSo)
{
    showActive();
    const std::pair<const char*, bool> cases[] = {
        {"chk941", true},         {"chkSickpay", true},      {"txtEstablish", true},   {"txtFedID", true},
        {"txtIncorr_StateID", true}, {"chkNoneApply", false}, {"chkYes", false},       {"txt2a", false},
        {"txt1b", false},         {"txtIncorrState", false}, {"txtContact", false},   {"txtPhone", false},
        {"txtDesc1", false},      {"txtEmail", false},
    };
    for (const auto& [name, selected] : cases) {
        SCOPED_TRACE(name);
        const bool amount = QLatin1String(name) == "txt2a" || QLatin1String(name) == "txt1b";
        box(name)->setText(amount ? QStringLiteral("1.00") : QStringLiteral("X"));
        box(name)->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ASSERT_TRUE(box(name)->hasFocus());
        EXPECT_EQ(box(name)->hasSelectedText(), selected);
    }
}

TEST_F(W3CScreen, SavingAndDeletingWithAStateChosen)
{
    screen->setText(QStringLiteral("txtContact"), QStringLiteral("Pat O'Neil"));
    ASSERT_TRUE(screen->UpdateW3C());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONTACT FROM W3C WHERE COMPFEDID = 5")).toString(),
              QStringLiteral("Pat O\"Neil"));
    EXPECT_EQ(prompter.shown.last().text, QStringLiteral("Tax form has been saved."));

    // OH shows a count of 1; the delete still removes the year's W-2Cs and the row.
    screen->cboState->setCurrentIndex(screen->cboState->findText(QStringLiteral("OH")));
    screen->cboState_Click();
    EXPECT_EQ(screen->text(QStringLiteral("txtTotal")), QStringLiteral("1"));
    prompter.answers.enqueue(MsgResult::Yes);
    screen->DeleteW3C();
    EXPECT_EQ(count(QStringLiteral("W2C")), 0);
    EXPECT_EQ(count(QStringLiteral("W3C")), 0);
    EXPECT_EQ(screen->text(QStringLiteral("txtFedID")), QString());
}

TEST_F(W3CScreen, TheKindOfPayerKindOfEmployerAndYesNoGroupsHoldOneMarkEach)
{
    // A click on an empty kind-of-payer box empties the group and the sick-pay box.
    screen->setText(QStringLiteral("chkSickpay"), QStringLiteral("X"));
    click("chk943");
    EXPECT_EQ(boxText("chk943"), QStringLiteral("X"));
    EXPECT_EQ(boxText("chk941"), QString());
    EXPECT_EQ(boxText("chkSickpay"), QString());

    // A click on a ticked one changes nothing, even beside a second stored mark; X typed
    // into it empties the other.
    screen->setText(QStringLiteral("chkMilitary"), QStringLiteral("X"));
    click("chk943");
    EXPECT_EQ(boxText("chkMilitary"), QStringLiteral("X"));
    QTest::keyClick(box("chk943"), Qt::Key_X);
    EXPECT_EQ(boxText("chkMilitary"), QString());
    EXPECT_EQ(boxText("chk943"), QStringLiteral("X"));

    // Sick pay ticks alone.
    click("chkSickpay");
    EXPECT_EQ(boxText("chkSickpay"), QStringLiteral("X"));
    EXPECT_EQ(boxText("chk943"), QStringLiteral("X"));

    // A click on a ticked kind-of-employer box empties the other four.
    screen->setText(QStringLiteral("chkNoneApply"), QStringLiteral("X"));
    screen->setText(QStringLiteral("chkFederalGovt"), QStringLiteral("X"));
    click("chkFederalGovt");
    EXPECT_EQ(boxText("chkNoneApply"), QString());
    EXPECT_EQ(boxText("chkFederalGovt"), QStringLiteral("X"));

    click("chkYes");
    QTest::keyClick(box("chkNo"), Qt::Key_X);
    EXPECT_EQ(boxText("chkYes"), QString());
    EXPECT_EQ(boxText("chkNo"), QStringLiteral("X"));
    // Space and Backspace do nothing.
    QTest::keyClick(box("chkNo"), Qt::Key_Space);
    QTest::keyClick(box("chkNo"), Qt::Key_Backspace);
    EXPECT_EQ(boxText("chkNo"), QStringLiteral("X"));
}

TEST_F(W3CScreen, LeavingBox1bMarksAnAmountCorrectedToOrFromZero)
{
    showActive();
    struct Case {
        const char* a;
        const char* typedB;
        const char* wantA;
        const char* wantB;
    };
    const Case cases[] = {
        {"1,000.00", "0", "1,000.00", "-0-"},
        {"", "500", "-0-", "500.00"},
        {"0.00", "12.5", "-0-", "12.50"},
        {"", "", "", ""},
        {"-0-", "", "-0-", "-0-"},
        {"1,000.00", "12345678901234", "1,000.00", "12,345,678,901,234.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.typedB);
        screen->setText(QStringLiteral("txt1a"), QString::fromLatin1(c.a));
        screen->setText(QStringLiteral("txt1b"), QString());
        typeInto("txt1b", QString::fromLatin1(c.typedB), "txt2a");
        EXPECT_EQ(boxText("txt1a"), QString::fromLatin1(c.wantA));
        EXPECT_EQ(boxText("txt1b"), QString::fromLatin1(c.wantB));
    }
    // Leaving txt1a only formats it.
    screen->setText(QStringLiteral("txt1b"), QString());
    screen->setText(QStringLiteral("txt1a"), QString());
    typeInto("txt1a", QStringLiteral("7"), "txt2a");
    EXPECT_EQ(boxText("txt1a"), QStringLiteral("7.00"));
    EXPECT_EQ(boxText("txt1b"), QString());
    // An X box upper-cases what it holds on leaving.
    screen->setText(QStringLiteral("chk941"), QStringLiteral("x"));
    typeInto("chk941", QString(), "txt2a");
    EXPECT_EQ(boxText("chk941"), QStringLiteral("X"));
}

} // namespace

namespace {

// The instruction sheets the screen asks for.
class SheetHost : public EntryScreenHost {
public:
    void openInstructionSheet(const QString& fileName) override { sheets << fileName; }
    QStringList sheets;
};

// The date box: its digits laid out as a date on leaving, a date the save would refuse
// or a year after 2016 refused with the focus back, and its edits counted as unsaved.
TEST_F(W3CScreen, TheDateBoxLaysOutItsDigitsAndRefusesWhatTheSaveWouldNotTake)
{
    showActive();
    const struct {
        const char* typed;
        const char* shown;
        const char* message;   // empty: taken
    } cases[] = {
        {"12312015", "12/31/2015", ""},
        {"123115", "12/31/15", ""},
        {"06302016", "06/30/2016", ""},
        {"01012017", "01/01/2017", "The year cannot be greater than current tax year."},
        {"13452015", "13/45/2015", "Please enter a valid date - XX/XX/XXXX."},
        {"1/5/2016", "15/20/16", "Please enter a valid date - XX/XX/XXXX."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        prompter.shown.clear();
        box("txtDate")->clear();
        screen->SetBChange(false);
        typeInto("txtDate", QString::fromLatin1(each.typed), "txtContact");
        EXPECT_EQ(boxText("txtDate"), QString::fromLatin1(each.shown));
        EXPECT_TRUE(screen->bChange());
        if (*each.message) {
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown[0].title, QStringLiteral("W-3C"));
            EXPECT_EQ(prompter.shown[0].text, QString::fromLatin1(each.message));
            EXPECT_EQ(prompter.shown[0].icon, each.message[4] == 'y' ? MsgIcon::Information : MsgIcon::Critical);
            EXPECT_TRUE(box("txtDate")->hasFocus());
        } else {
            EXPECT_TRUE(prompter.shown.isEmpty());
            EXPECT_TRUE(box("txtContact")->hasFocus());
        }
    }
    // Entering the box selects what it holds.
    box("txtDate")->setText(QStringLiteral("12/31/2015"));
    box("txtContact")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    box("txtDate")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(box("txtDate")->selectedText(), QStringLiteral("12/31/2015"));
}

TEST_F(W3CScreen, TheInstructionLinkOpensTheW2AndW3Sheet)
{
    SheetHost host;
    screen->setHost(&host);
    ASSERT_NE(screen->lblInstruction, nullptr);
    EXPECT_EQ(screen->lblInstruction->text(), QStringLiteral("Official W-3C  IRS Instructions"));
    QTest::mouseClick(screen->lblInstruction, Qt::LeftButton);
    EXPECT_EQ(host.sheets, QStringList{QStringLiteral("iw2-w3-w2c-w3c.pdf")});
    screen->setHost(nullptr);
}

} // namespace

namespace {

// The boxes hold what their columns hold: the employer's block and boxes 9 and 12b are
// read, not typed; an explanation line stops at 75 characters and a year at 4.
TEST_F(W3CScreen, TheBoxesKeepToTheirColumnsAndTheEmployersBlockIsReadOnly)
{
    showActive();
    for (const char* name : {"txtPayer", "txtFedID", "txt9a", "txtHIREb"}) {
        SCOPED_TRACE(name);
        const QString before = boxText(name);
        box(name)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box(name), QStringLiteral("123"));
        EXPECT_EQ(boxText(name), before);
    }
    EXPECT_EQ(box("txt9a")->focusPolicy(), Qt::ClickFocus);
    typeInto("txtDesc1", QString(90, QLatin1Char('d')), "txtContact");
    EXPECT_EQ(boxText("txtDesc1").size(), 75);
    typeInto("txtYear", QStringLiteral("201415"), "txtContact");
    EXPECT_EQ(boxText("txtYear").size(), 4);
    // An amount is stored within its column's 24 characters, decimals included.
    typeInto("txt2a", QString(30, QLatin1Char('9')), "txtContact");
    EXPECT_LE(RemoveCommas(boxText("txt2a")).size(), 24);
    EXPECT_GE(RemoveCommas(boxText("txt2a")).size(), 21);
}

// Clearing leaves the state choice and its codes; choosing a state counts as an edit.
TEST_F(W3CScreen, TheStateChoiceSurvivesTheClearAndMarksTheScreenEdited)
{
    const int ca = screen->cboState->findText(QStringLiteral("CA"));
    ASSERT_GE(ca, 0);
    screen->setText(QStringLiteral("txtIncorrState"), QStringLiteral("ZZ"));
    screen->SetBChange(false);
    screen->cboState->setCurrentIndex(ca);
    screen->cboState_Click();
    EXPECT_NE(boxText("txtIncorrState"), QStringLiteral("ZZ"));
    EXPECT_TRUE(screen->bChange());
    const int states = screen->cboState->count();
    screen->setText(QStringLiteral("txtStateName"), QStringLiteral("CA"));
    screen->ClearW3C();
    EXPECT_EQ(screen->cboState->count(), states);
    EXPECT_EQ(boxText("txtStateName"), QStringLiteral("CA"));
    EXPECT_EQ(boxText("txtFedID"), QString());
    EXPECT_FALSE(screen->bChange());
}

} // namespace

namespace {

// The amount rows are captioned once, beside the total previously reported: the corrected
// total is the box beside it, under its own column heading.
TEST_F(W3CScreen, EveryBoxIsCaptionedWithWhatItHoldsNotWithItsColumn)
{
    screen->resize(1200, 900);
    showActive();
    QHash<QWidget*, QLabel*> captions;
    QHash<QString, QLabel*> shown;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->buddy())
            captions.insert(label->buddy(), label);
        shown.insert(label->text(), label);
    }
    const auto corrected = [](const QString& name) {
        return W3CIsAmountBox(name) && (name.endsWith(QLatin1Char('b')) || name.endsWith(QLatin1String("_b")));
    };
    QSet<QString> seen;
    for (const W3CColumn& column : W3CSavedColumns()) {
        SCOPED_TRACE(column.Box.toStdString());
        if (corrected(column.Box)) {
            EXPECT_FALSE(captions.contains(screen->box(column.Box)));
            continue;
        }
        ASSERT_TRUE(captions.contains(screen->box(column.Box)));
        const QString caption = captions.value(screen->box(column.Box))->text();
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_NE(caption, column.Column);
        EXPECT_FALSE(caption.contains(QLatin1String("previously")) || caption.contains(QLatin1String("corrected)")))
            << caption.toStdString();
        EXPECT_FALSE(seen.contains(caption)) << caption.toStdString();
        seen.insert(caption);
    }
    EXPECT_EQ(captions.value(box("txt1a"))->text(), QStringLiteral("1  Wages, tips, other compensation"));
    EXPECT_EQ(captions.value(box("chk218"))->text(), QStringLiteral("944"));

    // The headings of the groups of marks and of the adjustment question, and the hint
    // beside the year of box a.
    for (const char* heading :
         {"Kind of payer", "(Check one)", "Third-party sick pay", "(Check if applicable)", "Kind of Employer",
          "Has an adjustment been made on an employment tax return filed with the Internal Revenue Service?",
          "Click the Tax year drop-down list to select the year for W3C tax."}) {
        SCOPED_TRACE(heading);
        ASSERT_TRUE(shown.contains(QString::fromLatin1(heading)));
        EXPECT_TRUE(shown.value(QString::fromLatin1(heading))->isVisible());
    }
    const auto place = [this](QWidget* widget) { return QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size()); };
    // The question stands above its Yes and No; the hint beside the year list.
    const QRect question = place(shown.value(QStringLiteral(
        "Has an adjustment been made on an employment tax return filed with the Internal Revenue Service?")));
    EXPECT_LT(question.bottom(), place(box("chkYes")).top());
    EXPECT_LT(question.bottom(), place(box("chkNo")).top());
    const QRect year = place(screen->cboYear);
    const QRect hint = place(shown.value(QStringLiteral("Click the Tax year drop-down list to select the year for W3C tax.")));
    EXPECT_TRUE(hint.top() <= year.center().y() && year.center().y() <= hint.bottom());
    EXPECT_GT(hint.left(), year.right());
    // The state code of box j sits on box j's line, right of it.
    const QRect j = place(box("txtIncorr_StateID"));
    const QRect code = place(box("txtIncorrState"));
    EXPECT_EQ(code.center().y(), j.center().y());
    EXPECT_GT(code.left(), j.right());

    // Every amount box sits on its caption's line, under the heading of its column.
    QList<QLabel*> previousHeadings;
    QList<QLabel*> correctedHeadings;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Total of amounts previously reported as shown on enclosed Forms W-2c."))
            previousHeadings << label;
        if (label->text() == QLatin1String("Total of corrected amounts as shown on enclosed Forms W-2c."))
            correctedHeadings << label;
    }
    ASSERT_FALSE(previousHeadings.isEmpty());
    ASSERT_FALSE(correctedHeadings.isEmpty());
    const auto under = [&](QLineEdit* amount, const QList<QLabel*>& headings) {
        const QRect at = place(amount);
        for (QLabel* heading : headings) {
            const QRect over = place(heading);
            if (over.bottom() < at.top() && over.left() <= at.center().x() && at.center().x() <= over.right())
                return true;
        }
        return false;
    };
    for (const W3CColumn& column : W3CSavedColumns()) {
        if (!W3CIsAmountBox(column.Box))
            continue;
        SCOPED_TRACE(column.Box.toStdString());
        QLineEdit* amount = screen->box(column.Box);
        EXPECT_TRUE(under(amount, corrected(column.Box) ? correctedHeadings : previousHeadings));
        EXPECT_FALSE(under(amount, corrected(column.Box) ? previousHeadings : correctedHeadings));
    }
    for (const auto& [previous, correct] : {std::pair{"txt1a", "txt1b"}, std::pair{"txt12a", "txt12b"},
                                            std::pair{"txtHIREa", "txtHIREb"}, std::pair{"txtLocalTx_a", "txtLocalTx_b"}}) {
        SCOPED_TRACE(previous);
        const QRect caption = place(captions.value(box(previous)));
        EXPECT_EQ(place(box(previous)).center().y(), place(box(correct)).center().y());
        EXPECT_TRUE(caption.top() <= place(box(correct)).center().y() && place(box(correct)).center().y() <= caption.bottom());
        EXPECT_LT(caption.right(), place(box(previous)).left());
        EXPECT_LT(place(box(previous)).right(), place(box(correct)).left());
    }
}

} // namespace
