/*
 * Drives the 1099-R entry screen with simulated clicks, keys and focus moves, then checks box
 * texts, messages, focus and stored rows. The fixture opens the data file, fills a navigator's
 * state, builds the screen over the database and the prompter, and waits until its window is
 * active, because focus decides when a box is checked. Values set with setText stand for loaded
 * data, while typeInto and keyAtEnd act as the user. Messages pile up in the prompter during a
 * test, so later counts include earlier ones. The last test measures geometry instead of input.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <memory>

#include "EntryScreenHost.h"
#include "FaceDrawing.h"
#include "FormPlaces.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "frm1099R.h"

namespace {

class QuietNavigator : public NavigatorLink {
public:
    // Returns a reference to the public member, so a test can change the state after the screen is
    // attached and the next call shows it; the load-back test sets persId and clientId this way.
    const NavigatorState& State() const override { return state; }
    void PressNew() override {}
    void PressSave() override {}
    void PressDelete() override { ++deletePresses; }
    NavigatorState state;
    int deletePresses = 0;
};

// Counts the notices so that a test can prove none came: a click on CORRECTED must leave the count
// at 0.
class CountingHost : public EntryScreenHost {
public:
    void showCorrectionNotice(const QString&) override { ++correctionNotices; }
    int correctionNotices = 0;
};

// The boxes of the return itself: what the CORRECTED click empties.
const QStringList kReturnBoxes = {
    "txtVoid", "txtDate", "txtGrossDist", "txt2a", "txt2b_1", "txt2b_2", "txt3", "txtFedTax", "txt5", "txt6",
    "txt7", "txtIRA", "txt8", "txt8Percent", "txt9aPercent", "txt9b", "txtBlank1", "txtBlank2", "txt10_1",
    "txt10_2", "txtState_1", "txtStateLn_1", "txtState_2", "txtStateLn_2", "txt12_1", "txt12_2", "txt13_1",
    "txt13_2", "txt14_1", "txt14_2", "txt15_1", "txt15_2"};

class Frm1099RScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // The base goes first, because the screen built below is handed the database and the
        // prompter.
        ReturnDataFile::SetUp();
        // The state is filled before the navigator is attached, so whatever the screen reads on
        // attaching is already there. Payer key 5 is the same number that showPayerAndRecipient
        // puts in txtCompanyID.
        navigator.state.formKey = QStringLiteral("1099R");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frm1099R>(db, prompter);
        screen->AttachNavigator(&navigator);
        screen->setHost(&host);
        // These two flags are globals and outlive a test. Without the reset, a save in an earlier
        // test could satisfy the later check of gFormUpdateDone.
        gNewFormSaved = false;
        gFormUpdateDone = false;
        screen->show();
        QApplication::setActiveWindow(screen.get());
        // Keyboard focus needs an active window. A fatal failure here keeps the test body from
        // running, so a window that never became active isn't reported as many wrong box texts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        // The screen is destroyed before the base tears down, the reverse of SetUp, because it was
        // built on the base's database.
        screen.reset();
        ReturnDataFile::TearDown();
    }

    QLineEdit* box(const QString& name) const { return screen->box(name); }

    // Types into a box the way a user does: focus in, keys, then Tab on to another box.
    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        target->setFocus(Qt::TabFocusReason);
        // Lets queued events run first, so the selection below covers the text as the box shows it
        // once it has focus.
        QTest::qWait(0);
        // With everything selected, the first key replaces the old text. With empty keys nothing
        // is typed and the text stays, so the call only enters and leaves the box; the test of a
        // loaded 150 relies on this.
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        // Work queued by leaving the box, such as focus being sent back to it, is done before the
        // caller checks anything.
        QTest::qWait(0);
    }
    // Sends one key and stays in the box, so no check on leaving takes part. A nonzero text wins
    // over key: with Key_A and 'a', only 'a' is sent.
    void keyAtEnd(QLineEdit* target, Qt::Key key, char text = 0)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        // A remaining selection would make Backspace delete all of it; without one, it removes
        // just the last character.
        target->deselect();
        target->end(false);
        if (text)
            QTest::keyClick(target, text);
        else
            QTest::keyClick(target, key);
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

    // Members are destroyed in reverse order, so navigator and host, which the screen is given by
    // pointer, must stay declared before it.
    QuietNavigator navigator;
    CountingHost host;
    std::unique_ptr<frm1099R> screen;
};

TEST_F(Frm1099RScreen, Box2bMarksMoveByClickAndAnyKeyEmptiesThePartner)
{
    showPayerAndRecipient();
    QTest::mouseClick(screen->txt2b_1, Qt::LeftButton);
    EXPECT_EQ(screen->txt2b_1->text() + '|' + screen->txt2b_2->text(), QStringLiteral("X|"));
    QTest::mouseClick(screen->txt2b_2, Qt::LeftButton);
    EXPECT_EQ(screen->txt2b_1->text() + '|' + screen->txt2b_2->text(), QStringLiteral("|X"));
    // A second click on the marked box must leave the mark, which tells a choice between two boxes
    // from a toggle.
    QTest::mouseClick(screen->txt2b_2, Qt::LeftButton);
    EXPECT_EQ(screen->txt2b_1->text() + '|' + screen->txt2b_2->text(), QStringLiteral("|X"));
    EXPECT_TRUE(screen->bChange());

    // A dropped "a" and a Backspace empty the partner too; Backspace empties the box.
    keyAtEnd(screen->txt2b_1, Qt::Key_A, 'a');
    EXPECT_EQ(screen->txt2b_1->text() + '|' + screen->txt2b_2->text(), QStringLiteral("|"));
    // Clicks never leave both boxes marked, so the state is set directly. It shows that one
    // Backspace empties the box it is typed in and its partner.
    screen->txt2b_1->setText(QStringLiteral("X"));
    screen->txt2b_2->setText(QStringLiteral("X"));
    keyAtEnd(screen->txt2b_1, Qt::Key_Backspace);
    EXPECT_EQ(screen->txt2b_1->text() + '|' + screen->txt2b_2->text(), QStringLiteral("|"));

    // The IRA/SEP/SIMPLE box: a click only sets it, Backspace empties it, "x" is left "X".
    QTest::mouseClick(screen->txtIRA, Qt::LeftButton);
    QTest::mouseClick(screen->txtIRA, Qt::LeftButton);
    EXPECT_EQ(screen->txtIRA->text(), QStringLiteral("X"));
    keyAtEnd(screen->txtIRA, Qt::Key_Backspace);
    EXPECT_TRUE(screen->txtIRA->text().isEmpty());
    typeInto(screen->txtIRA, QStringLiteral("x"), screen->txt8);
    EXPECT_EQ(screen->txtIRA->text(), QStringLiteral("X"));

    // VOID and CORRECTED take no Backspace.
    screen->txtCorrected->setText(QStringLiteral("X"));
    keyAtEnd(screen->txtCorrected, Qt::Key_Backspace);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
}

TEST_F(Frm1099RScreen, CorrectedEmptiesBoxesOneToSeventeenWithoutTheNotice)
{
    showPayerAndRecipient();
    screen->txtAcct->setText(QStringLiteral("ACCT-1"));
    // Only txtState_1 and txtState_2 contain "State_" and get a state code; txtStateLn_1 doesn't
    // match and gets "1" like the rest. Every box must hold something, or the emptiness check
    // below would prove nothing.
    for (const QString& name : kReturnBoxes)
        box(name)->setText(name.contains(QStringLiteral("State_")) ? QStringLiteral("CA") : QStringLiteral("1"));

    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    for (const QString& name : kReturnBoxes)
        EXPECT_TRUE(box(name)->text().isEmpty()) << name.toStdString();
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("ACCT-1"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(host.correctionNotices, 0);

    // The mark is already set, so this second click must not empty the boxes again; an amount
    // entered after the first click has to survive.
    screen->txtGrossDist->setText(QStringLiteral("5.00"));
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtGrossDist->text(), QStringLiteral("5.00"));
}

TEST_F(Frm1099RScreen, Boxes9aAnd11AreCheckedOnLeaving)
{
    showPayerAndRecipient();
    typeInto(screen->txt9aPercent, QStringLiteral("0a75"), screen->txt9b);
    EXPECT_EQ(screen->txt9aPercent->text(), QStringLiteral("7"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // A loaded 150 passes without box 1 and box 2a, and is refused with either.
    screen->txt9aPercent->setText(QStringLiteral("150"));
    // Empty keys keep the 150, so this only enters and leaves the box.
    typeInto(screen->txt9aPercent, QString(), screen->txt9b);
    EXPECT_TRUE(prompter.shown.isEmpty());
    screen->txtGrossDist->setText(QStringLiteral("5.00"));
    screen->txt9aPercent->setText(QStringLiteral("150"));
    screen->txt9aPercent->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    screen->txt9b->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter correct percentage."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txt9aPercent);
    // Focus is still in this box, so the next typeInto leaves it and has it checked again. With
    // 150 still there, a second percentage message would upset the count of 2 below.
    screen->txt9aPercent->setText(QStringLiteral("99"));

    typeInto(screen->txtDate, QStringLiteral("0999"), screen->txtBlank2);
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown.at(1).text, QStringLiteral("Please enter a correct year."));
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("999"));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtDate);
    typeInto(screen->txtDate, QStringLiteral("2015"), screen->txtBlank2);
    EXPECT_EQ(prompter.shown.size(), 2);
}

TEST_F(Frm1099RScreen, CodeLocalAndStateBoxesKeepTheirOwnRules)
{
    // A key typed over the amount a box shows replaces it.
    screen->txtGrossDist->setText(QStringLiteral("1,234.00"));
    typeInto(screen->txtGrossDist, QStringLiteral("5"), screen->txt2a);
    EXPECT_EQ(screen->txtGrossDist->text(), QStringLiteral("5.00"));

    typeInto(screen->txt7, QStringLiteral("7g5"), screen->txtIRA);
    EXPECT_EQ(screen->txt7->text(), QStringLiteral("7G"));
    typeInto(screen->txt8Percent, QStringLiteral("5.x"), screen->txt9aPercent);
    EXPECT_EQ(screen->txt8Percent->text(), QStringLiteral("5."));

    // Box 14 is left alone while no payer is shown.
    typeInto(screen->txt12_1, QStringLiteral("123.4"), screen->txt10_2);
    EXPECT_EQ(screen->txt12_1->text(), QStringLiteral("123.4"));
    // The payer is filled in only now because the same keys must first stay "123.4" without one;
    // with the payer shown, leaving turns them into "123.40".
    showPayerAndRecipient();
    typeInto(screen->txt12_1, QStringLiteral("123.4"), screen->txt10_2);
    EXPECT_EQ(screen->txt12_1->text(), QStringLiteral("123.40"));

    // Box 15 of line 1 cuts at "..", box 15 of line 2 does not and refuses the text as no
    // amount.
    typeInto(screen->txt13_1, QStringLiteral("5..2"), screen->txt14_1);
    EXPECT_EQ(screen->txt13_1->text(), QStringLiteral("5.00"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    typeInto(screen->txt13_2, QStringLiteral("5..2"), screen->txt14_2);
    EXPECT_EQ(screen->txt13_2->text(), QStringLiteral("5..2"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text,
              QStringLiteral("This is not an amount: an amount is made of digits with at most one decimal point."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txt13_2);
    // The refused box still has focus. Emptied, it can be left without a second refusal, so the
    // next message is the one about the state.
    screen->txt13_2->clear();

    // The payer's state number keeps its case; a number without a state has the line's message.
    typeInto(screen->txtStateLn_1, QStringLiteral(" ab-1 "), screen->txt12_1);
    // Only the outer blanks go. txtState_1 is still empty, which is what brings the message
    // checked below.
    EXPECT_EQ(screen->txtStateLn_1->text(), QStringLiteral("ab-1"));
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown.at(1).text, QStringLiteral("For Box 13 both State Code and ID must be entered."));
    EXPECT_EQ(prompter.shown.at(1).title, QStringLiteral("1099-R"));
}

TEST_F(Frm1099RScreen, TheSsnBoxSwitchesTheTinBetweenItsTwoForms)
{
    screen->txt_EE_SSN->setText(QStringLiteral("123-45-6789"));
    // A check box signals only a change of state, so it is checked first to make the unchecking
    // below count. The nine digits are then just regrouped, 123-45-6789 to 12-3456789, and
    // checking again restores them.
    screen->chkSSN->setChecked(true);
    screen->chkSSN->setChecked(false);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("12-3456789"));
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("FID"));
    screen->chkSSN->setChecked(true);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("123-45-6789"));
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("SSN"));
    // Text that isn't a nine-digit number has nothing to regroup and must stay as it is.
    screen->txt_EE_SSN->setText(QStringLiteral("APPLIED FOR"));
    screen->chkSSN->setChecked(false);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("APPLIED FOR"));
}

TEST_F(Frm1099RScreen, ASavedNewReturnLoadsBackAsTyped)
{
    showPayerAndRecipient();
    typeInto(screen->txtGrossDist, QStringLiteral("10000"), screen->txt2a);
    QTest::mouseClick(screen->txt2b_1, Qt::LeftButton);
    typeInto(screen->txt7, QStringLiteral("7"), screen->txtIRA);
    typeInto(screen->txt9aPercent, QStringLiteral("50"), screen->txt9b);
    typeInto(screen->txt10_1, QStringLiteral("12.5"), screen->txtState_1);
    typeInto(screen->txtState_1, QStringLiteral("oh"), screen->txtStateLn_1);
    typeInto(screen->txtStateLn_1, QStringLiteral("OH-77"), screen->txt12_1);
    typeInto(screen->txt14_1, QStringLiteral("Dublin's"), screen->txt15_1);
    typeInto(screen->txt15_1, QStringLiteral("800"), screen->txt13_2);
    typeInto(screen->txtDate, QStringLiteral("2010"), screen->txtBlank2);
    // The streamed part is evaluated only when the expectation fails, and then the list has a
    // first entry to read.
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.at(0).text.toStdString();
    ASSERT_TRUE(screen->Verify1099R());

    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-R form added."));
    // Saving the return also stores the payer's state number, filed under the federal ID rather
    // than payer key 5, with the typed "oh" as "OH".
    EXPECT_EQ(rows(QStringLiteral("SELECT Comp_ID, State, StateID FROM StateID")),
              (QList<QVariantList>{{"12-3456789", "OH", "OH-77"}}));

    // Emptied first, so the values checked below must come from the load and can't be left over
    // from typing.
    screen->Clear1099R();
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099R(QStringLiteral("212-34-5678"));
    screen->SetLineObj1099R();
    EXPECT_EQ(screen->txtGrossDist->text(), QStringLiteral("10,000.00"));
    EXPECT_EQ(screen->txt2b_1->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txt7->text(), QStringLiteral("7"));
    EXPECT_EQ(screen->txt9aPercent->text(), QStringLiteral("50"));
    EXPECT_EQ(screen->txt10_1->text(), QStringLiteral("12.50"));
    EXPECT_EQ(screen->txtState_1->text(), QStringLiteral("OH"));
    EXPECT_EQ(screen->txtStateLn_1->text(), QStringLiteral("OH-77"));
    EXPECT_EQ(screen->txt14_1->text(), QStringLiteral("Dublin's"));
    EXPECT_EQ(screen->txt15_1->text(), QStringLiteral("800.00"));
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("2010"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    // Filling the boxes from the data file must not count as an edit.
    EXPECT_FALSE(screen->bChange());

    // The payer's OH number is offered on the next return.
    screen->Clear99R();
    screen->txtState_2->setText(QStringLiteral("OH"));
    screen->txtState_2->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    screen->txt12_2->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtStateLn_2->text(), QStringLiteral("OH-77"));
}

// Box 13 reads as one box: the state code and the payer's state number side by side on
// each line, under their one number and caption, all in the box's one cell of the grid,
// at the screen's width and made wider.
TEST_F(Frm1099RScreen, BoxThirteenStandsUnderItsCaption)
{
    QLabel* caption = FormPlaces::captionOf(*screen, QStringLiteral("txtState_1"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("State / Payer's  state  no."));
    QLabel* boxNumber = nullptr;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        // The label is found by its text; if several read "13", the last one found is used.
        if (label->text() == QLatin1String("13"))
            boxNumber = label;
    }
    ASSERT_NE(boxNumber, nullptr);
    const FaceDrawing* drawing = FaceDrawing::of(*screen);
    ASSERT_NE(drawing, nullptr);
    // Maps a widget into the screen's coordinates, so widgets with different parents can be
    // compared.
    const auto place = [this](QWidget* widget) { return QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size()); };
    for (const QSize size : {screen->sizeHint(), screen->sizeHint() + QSize(300, 200)}) {
        SCOPED_TRACE(size.width());
        screen->resize(size);
        // Lays the screen out at once; otherwise the positions read below could still belong to
        // the previous size.
        screen->layout()->activate();
        const QRect cell = drawing->drawnCell(QStringLiteral("txtState_1"));
        ASSERT_FALSE(cell.isNull());
        EXPECT_TRUE(cell.contains(place(caption)));
        EXPECT_TRUE(cell.contains(place(boxNumber)));
        for (const char* line : {"_1", "_2"}) {
            const QRect code = place(box(QStringLiteral("txtState") + QLatin1String(line)));
            const QRect number = place(box(QStringLiteral("txtStateLn") + QLatin1String(line)));
            EXPECT_TRUE(cell.contains(code));
            EXPECT_TRUE(cell.contains(number));
            EXPECT_EQ(drawing->drawnCell(QStringLiteral("txtStateLn") + QLatin1String(line)), cell);
            EXPECT_EQ(number.center().y(), code.center().y());
            EXPECT_GE(number.left(), code.right());
            // QRect::right() is left + width - 1, so boxes that touch differ by 1. A code box at
            // 100 that is 30 wide has right 129, and the number box may start no later than 137.
            EXPECT_LE(number.left() - code.right(), 8);
            EXPECT_LT(place(boxNumber).top(), code.top());
            // The caption must reach past the start of the number box, so that it stands over both
            // boxes and not just the state code.
            EXPECT_GT(place(caption).right(), number.left());
        }
    }
}

} // namespace
