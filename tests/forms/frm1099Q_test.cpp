#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QTest>

#include <memory>

#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "X11Mouse.h"
#include "CodeListBox.h"
#include "Eventually.h"
#include "frm1099Q.h"

namespace {

class Frm1099QScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("1099Q");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frm1099Q>(db, prompter);
        screen->AttachNavigator(&navigator);
        gNewFormSaved = false;
        gFormUpdateDone = false;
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

    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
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
        screen->txt_EE_LName->setText(QStringLiteral("Lee"));
        screen->txt_EE_Address->setText(QStringLiteral("2 Elm St"));
        screen->txt_EE_CSZ->setText(QStringLiteral("Peoria, IL 61602"));
    }

    // Picks an entry of the code list as the user does.
    void chooseCode(const QString& code)
    {
        const int index = screen->cboCode->findText(code);
        ASSERT_GE(index, 0);
        screen->cboCode->setCurrentIndex(index);
        Q_EMIT screen->cboCode->activated(index);
        QTest::qWait(0);
    }

    // Picks an entry as the user does it with the mouse: the list opened, the entry clicked.
    void clickCode(const QString& code)
    {
        screen->cboCode->showPopup();
        QAbstractItemView* view = screen->cboCode->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        // A release this soon after the list opened is taken for the press that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QModelIndex entry = view->model()->index(screen->cboCode->findText(code), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
        QTest::qWait(0);
        ASSERT_FALSE(view->isVisible());
    }

    void click(QLineEdit* box) { QTest::mouseClick(box, Qt::LeftButton); }

    StillNavigator navigator;
    std::unique_ptr<frm1099Q> screen;
};

// Box 5: Private and State exclude each other, the Coverdell ESA mark stands alone and
// a key replaces it; Boxes 4 and 6 toggle.
TEST_F(Frm1099QScreen, CheckBoxesFollowTheirClicksAndKeys)
{
    showActive();
    click(screen->txtPrivate);
    EXPECT_EQ(screen->txtPrivate->text(), QStringLiteral("X"));
    click(screen->txtState);
    EXPECT_EQ(screen->txtState->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->txtPrivate->text().isEmpty());
    click(screen->txtESA);
    click(screen->txtESA);
    EXPECT_EQ(screen->txtESA->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txtState->text(), QStringLiteral("X"));

    // A key in Private empties State, a key it drops as well.
    screen->txtPrivate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->txtPrivate, Qt::Key_Q);
    EXPECT_TRUE(screen->txtState->text().isEmpty());
    EXPECT_TRUE(screen->txtPrivate->text().isEmpty());

    // A key in the ESA box replaces its mark: "x" lands, anything else leaves it empty.
    screen->txtESA->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->txtESA, Qt::Key_X);
    EXPECT_EQ(screen->txtESA->text(), QStringLiteral("x"));
    QTest::keyClick(screen->txtESA, Qt::Key_Backspace);
    EXPECT_TRUE(screen->txtESA->text().isEmpty());
    QTest::keyClicks(screen->txtESA, QStringLiteral("x"));
    screen->txtFMV->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtESA->text(), QStringLiteral("X"));

    for (QLineEdit* toggled : {screen->txtTrustee, screen->txtBeneficiary}) {
        click(toggled);
        EXPECT_EQ(toggled->text(), QStringLiteral("X"));
        click(toggled);
        EXPECT_TRUE(toggled->text().isEmpty());
        // A double click is one click.
        X11Mouse::doubleClick(toggled);
        EXPECT_EQ(toggled->text(), QStringLiteral("X"));
        click(toggled);
    }

    // With a recipient shown a click or a replacing key is an unsaved edit.
    showPayerAndRecipient();
    screen->SetBChange(false);
    click(screen->txtTrustee);
    EXPECT_TRUE(screen->bChange());
    screen->SetBChange(false);
    screen->txtESA->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->txtESA, Qt::Key_A);
    EXPECT_TRUE(screen->txtESA->text().isEmpty());
    EXPECT_TRUE(screen->bChange());
}

TEST_F(Frm1099QScreen, AChosenCodeNeedsAFairMarketValueAndShowsItsName)
{
    showActive();
    // No payer TIN shown: the name stays empty and nothing is asked.
    chooseCode(QStringLiteral("3"));
    EXPECT_TRUE(screen->lblDistribution->text().isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());

    showPayerAndRecipient();
    screen->SetBChange(false);
    chooseCode(QStringLiteral("3"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter an amount in Fair Market Value Amount."));
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("1099-Q"));
    EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Information);
    EXPECT_TRUE(screen->cboCode->currentText().isEmpty());
    EXPECT_TRUE(screen->lblDistribution->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), screen->txtFMV);
    EXPECT_FALSE(screen->bChange());

    screen->txtFMV->setText(QStringLiteral("0.00"));
    chooseCode(QStringLiteral("3"));
    EXPECT_EQ(screen->lblDistribution->text(), QStringLiteral("Excess contributions plus earnings taxable in 2014"));
    EXPECT_EQ(screen->txtCode->text(), QStringLiteral("3"));
    EXPECT_TRUE(screen->bChange());
    chooseCode(QString());
    EXPECT_TRUE(screen->lblDistribution->text().isEmpty());

    // The name is shown, never typed into or reached by Tab, in a box two lines high that
    // wraps a long name onto its second line.
    EXPECT_FALSE(screen->lblDistribution->textInteractionFlags() & Qt::TextEditable);
    EXPECT_EQ(screen->lblDistribution->focusPolicy(), Qt::NoFocus);
    const int line = screen->lblDistribution->fontMetrics().lineSpacing();
    EXPECT_GE(screen->lblDistribution->height(), 2 * line);
    EXPECT_LT(screen->lblDistribution->height(), 3 * line);
    EXPECT_TRUE(screen->lblDistribution->wordWrap());
}

TEST_F(Frm1099QScreen, ASavedNewReturnLoadsBackAsTyped)
{
    showActive();
    showPayerAndRecipient();
    typeInto(screen->txtGross, QStringLiteral("2500"), screen->txtEarnings);
    typeInto(screen->txtFMV, QStringLiteral("3000"), screen->txtGross);
    click(screen->txtPrivate);
    chooseCode(QStringLiteral("1"));
    ASSERT_TRUE(screen->Verify1099Q()) << (prompter.shown.isEmpty() ? "" : prompter.shown.at(0).text.toStdString());

    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone) << (prompter.shown.isEmpty() ? "" : prompter.shown.at(0).text.toStdString());
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-Q form added."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099Q] FROM Person WHERE COMPANYID = 5 AND PersID = 1")).toLongLong(), -1);
    // The notice stays until the screen is cleared: the timer's ticks do nothing.
    screen->EnableNoticeTimer();
    for (int tick = 0; tick < 4; ++tick)
        screen->Timer1_Timer();
    EXPECT_FALSE(screen->lblRecordUpdated->isHidden());

    screen->Clear1099Q();
    EXPECT_TRUE(screen->cboCode->currentText().isEmpty());
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099Q(QStringLiteral("212-34-5678"));
    screen->SetLineObj1099Q();
    EXPECT_EQ(screen->txtGross->text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(screen->txtFMV->text(), QStringLiteral("3,000.00"));
    EXPECT_EQ(screen->txtPrivate->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("1"));
    EXPECT_EQ(screen->lblDistribution->text(), QStringLiteral("Distributions"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("Lee"));
    EXPECT_FALSE(screen->bChange());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// A code typed into the list and confirmed with Enter is no choice: nothing is asked or
// looked up. A choice through the list itself, here by an arrow key, is one.
TEST_F(Frm1099QScreen, ACodeTypedAndEnteredChoosesNothing)
{
    showActive();
    showPayerAndRecipient();
    screen->cboCode->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    QTest::keyClicks(screen->cboCode, QStringLiteral("3"));
    QTest::keyClick(screen->cboCode, Qt::Key_Return);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("3"));

    typeInto(screen->txtFMV, QStringLiteral("3000"), screen->txtGross);
    screen->cboCode->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    screen->cboCode->lineEdit()->selectAll();
    QTest::keyClicks(screen->cboCode, QStringLiteral("2"));
    QTest::keyClick(screen->cboCode, Qt::Key_Enter);
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(screen->lblDistribution->text().isEmpty());
    EXPECT_TRUE(screen->txtCode->text().isEmpty());

    QTest::keyClick(screen->cboCode, Qt::Key_Down);
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("3"));
    EXPECT_EQ(screen->lblDistribution->text(), QStringLiteral("Excess contributions plus earnings taxable in 2014"));
    EXPECT_EQ(screen->txtCode->text(), QStringLiteral("3"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Enter on the code chosen confirms it and chooses nothing either: no value is asked for.
    screen->txtFMV->clear();
    QTest::keyClick(screen->cboCode, Qt::Key_Return);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("3"));
}

// A code marks the screen changed through its copy into the code holder: the same code
// chosen again changes nothing, another code does.
TEST_F(Frm1099QScreen, TheSameCodeChosenAgainMarksNothing)
{
    showActive();
    showPayerAndRecipient();
    screen->txtFMV->setText(QStringLiteral("3,000.00"));
    clickCode(QStringLiteral("3"));
    ASSERT_EQ(screen->txtCode->text(), QStringLiteral("3"));
    EXPECT_TRUE(screen->bChange());
    screen->SetBChange(false);
    clickCode(QStringLiteral("3"));
    EXPECT_EQ(screen->lblDistribution->text(), QStringLiteral("Excess contributions plus earnings taxable in 2014"));
    EXPECT_FALSE(screen->bChange());
    clickCode(QStringLiteral("4"));
    EXPECT_EQ(screen->lblDistribution->text(), QStringLiteral("Disability"));
    EXPECT_TRUE(screen->bChange());
}

// The code list takes typed text as well, and entering it opens nothing; what was typed
// is saved and loads back unchanged.
TEST_F(Frm1099QScreen, TheCodeListTakesATypedCode)
{
    showActive();
    showPayerAndRecipient();
    typeInto(screen->txtGross, QStringLiteral("2500"), screen->txtEarnings);
    typeInto(screen->txtFMV, QStringLiteral("3000"), screen->txtGross);
    screen->cboCode->setFocus(Qt::TabFocusReason);
    // The entry step, and what it queues, run before the list is looked at.
    ASSERT_TRUE(queuedWorkDone());
    EXPECT_FALSE(screen->cboCode->view()->isVisible());
    QTest::keyClicks(screen->cboCode, QStringLiteral("7A"));
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("7A"));
    screen->txtGross->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(screen->Verify1099Q()) << (prompter.shown.isEmpty() ? "" : prompter.shown.at(0).text.toStdString());
    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Distr_Code FROM [1099Q]")).toString(), QStringLiteral("7A"));

    screen->Clear1099Q();
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099Q(QStringLiteral("212-34-5678"));
    screen->SetLineObj1099Q();
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("7A"));
}

} // namespace
