#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include "PrintOptionSetters.h"
#include "RecipientAnalysis.h"

namespace {

// The part of the print screen the setters arrange, built as the screen builds it.
struct PrintScreenPart {
    QWidget window;
    QGroupBox* fraCopy = new QGroupBox(QStringLiteral("Copy"), &window);
    QCheckBox* chkA = new QCheckBox(QStringLiteral("Copy A"), fraCopy);
    QCheckBox* chkB = new QCheckBox(QStringLiteral("Copy B"), fraCopy);
    QCheckBox* chkC = new QCheckBox(QStringLiteral("Copy C"), fraCopy);
    QCheckBox* chkD = new QCheckBox(QStringLiteral("Copy D"), fraCopy);
    QCheckBox* chk1 = new QCheckBox(QStringLiteral("Copy 1 and 2"), fraCopy);
    QCheckBox* chk2 = new QCheckBox(QString(), fraCopy);
    QCheckBox* chkContinuation = new QCheckBox(QStringLiteral("Continuation Form (Part IV)"), fraCopy);
    QGroupBox* fraOrientation = new QGroupBox(&window);
    QRadioButton* optLandscape = new QRadioButton(QStringLiteral("Landscape Layout"), fraOrientation);
    QRadioButton* optPortrait = new QRadioButton(QStringLiteral("Portrait Layout"), fraOrientation);
    QCheckBox* chkSecondForm = new QCheckBox(QStringLiteral("Print on second form (2 UP forms only)"), &window);
    QCheckBox* chkTotal = new QCheckBox(QStringLiteral("Print total on last blank form "), &window);
    QLabel* lblCount = new QLabel(QStringLiteral("3 payee(s) selected to print."), &window);
    QLabel* lblAnalysis = new QLabel(&window);

    PrintScreenPart()
    {
        auto* copies = new QVBoxLayout(fraCopy);
        for (QWidget* box : {chkA, chkB, chkC, chkD, chk1, chk2, chkContinuation})
            copies->addWidget(box);
        auto* orientation = new QVBoxLayout(fraOrientation);
        orientation->addWidget(optLandscape);
        orientation->addWidget(optPortrait);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* part : {static_cast<QWidget*>(fraCopy), static_cast<QWidget*>(fraOrientation),
                              static_cast<QWidget*>(chkSecondForm), static_cast<QWidget*>(chkTotal),
                              static_cast<QWidget*>(lblCount), static_cast<QWidget*>(lblAnalysis)})
            layout->addWidget(part);
        lblAnalysis->hide();
        window.show();
    }

    PrintCopyBoxes copies() const { return {chkA, chkB, chkC, chkD, chk1, chk2}; }
    PrintOrientationControls orientation() const
    {
        return {fraCopy, fraOrientation, optLandscape, optPortrait, chkContinuation};
    }
};

TEST(PrintOptionSetters, CopyBoxesFollowTheFormTypesCopies)
{
    PrintScreenPart screen;
    screen.chkB->setChecked(true);
    screen.chk1->setChecked(true);
    screen.chkA->setEnabled(false);

    EnableCopiesABCD(screen.copies());
    for (QCheckBox* box : {screen.chkA, screen.chkB, screen.chkC, screen.chkD})
        EXPECT_TRUE(box->isEnabled()) << box->text().toStdString();
    EXPECT_FALSE(screen.chk1->isEnabled());
    EXPECT_FALSE(screen.chk2->isEnabled());
    EXPECT_EQ(screen.chk1->text(), QStringLiteral("Copy 1"));
    EXPECT_EQ(screen.chk2->text(), QStringLiteral("Copy 2"));
    EXPECT_TRUE(screen.chkB->isChecked());

    screen.chkC->setEnabled(false);
    EnableCopies12(screen.copies());
    EXPECT_TRUE(screen.chk1->isEnabled());
    EXPECT_TRUE(screen.chk2->isEnabled());
    EXPECT_FALSE(screen.chkC->isEnabled());

    screen.chk2->setChecked(true);
    screen.chk2->setEnabled(false);
    ClearCopyChecks(screen.copies());
    for (QCheckBox* box : {screen.chkA, screen.chkB, screen.chkC, screen.chkD, screen.chk1, screen.chk2})
        EXPECT_EQ(box->checkState(), Qt::Unchecked);
}

TEST(PrintOptionSetters, OrientationOptionsShowOrHideWithNothingChosen)
{
    PrintScreenPart screen;
    // The copy frame is 2460 twips high beside the orientation options and 2160 without
    // them: 164 and 144 pixels at 96 dots per inch.
    const int dpi = screen.fraCopy->logicalDpiY();
    const int tall = qRound(2460.0 * dpi / 1440);
    const int shortHeight = qRound(2160.0 * dpi / 1440);
    for (bool shown : {true, false, true}) {
        screen.optPortrait->setChecked(true);
        screen.chkContinuation->setChecked(true);
        if (shown)
            ShowOrientationOptions(screen.orientation());
        else
            HideOrientationOptions(screen.orientation());
        EXPECT_EQ(screen.fraOrientation->isVisible(), shown);
        EXPECT_EQ(screen.chkContinuation->isVisible(), shown);
        EXPECT_FALSE(screen.optLandscape->isChecked());
        EXPECT_FALSE(screen.optPortrait->isChecked());
        EXPECT_FALSE(screen.chkContinuation->isChecked());
        EXPECT_EQ(screen.fraCopy->height(), shown ? tall : shortHeight);
    }

    // Options grouped in an exclusive button group are cleared as well.
    QButtonGroup group;
    group.addButton(screen.optLandscape);
    group.addButton(screen.optPortrait);
    screen.optLandscape->setChecked(true);
    ShowOrientationOptions(screen.orientation());
    EXPECT_EQ(group.checkedButton(), nullptr);
}

TEST(PrintOptionSetters, PayeeAnalysisReplacesTheCountLine)
{
    PrintScreenPart screen;
    PayeeAnalysis analysis;
    analysis.total = 5;
    analysis.filed = 5;
    analysis.printed = 2;
    ShowPayeeAnalysis({screen.chkSecondForm, screen.chkTotal, screen.lblCount, screen.lblAnalysis}, analysis);
    EXPECT_FALSE(screen.chkSecondForm->isVisible());
    EXPECT_FALSE(screen.chkTotal->isVisible());
    EXPECT_FALSE(screen.lblCount->isVisible());
    EXPECT_TRUE(screen.lblAnalysis->isVisible());
    EXPECT_EQ(screen.lblAnalysis->text(), QStringLiteral("Total payees: 5     Filed: 5     Printed: 2"));
}

} // namespace
