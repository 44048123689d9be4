/*
 * Checks the window in which an instruction sheet is chosen and opened. The form type key given to
 * the constructor picks a radio button, the view button passes the chosen entry to the shell or,
 * if its file is missing, to the prompter, and opening the window closes others by name. The
 * buttons in options stand in the same order as InstructionSheets(), so one index serves for both.
 */
#include "frmInstructions.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ClickableLabel.h"
#include "GuidanceFixture.h"
#include "InstructionSheets.h"
#include "SupportContacts.h"

using frmInstructionsTest = GuidanceTest;

TEST_F(frmInstructionsTest, TheNavigatorsFormTypeIsPreselectedAndViewOpensItsSheet)
{
    QDir(programFolder()).mkpath("Instructions");
    QFile sheet(inProgramFolder("Instructions/i1099r and 5498.pdf"));
    // An empty file is enough, since only its presence matters before the path goes to the shell.
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.close();

    auto* window = new frmInstructions(workspace.get(), shell, prompter, SupportContacts::FromSettings(settings), "5498");
    window->show();
    const qsizetype hidden = InstructionSheetIndex("5498");
    // The key "5498" belongs to a hidden option, so the choice holds although its button cannot be
    // seen.
    EXPECT_EQ(window->selectedSheet(), hidden);
    EXPECT_FALSE(window->options.at(hidden)->isVisible());
    EXPECT_EQ(window->findChild<QRadioButton*>("opt1099MISC"), window->options.at(DefaultInstructionSheet()));

    QTest::mouseClick(window->cmdDisplay, Qt::LeftButton);
    EXPECT_EQ(shell.opened, QStringList{programFolder() + "Instructions/i1099r and 5498.pdf"});

    // Picking a visible option clears the hidden one; its sheet is missing.
    window->options.at(InstructionSheetIndex("1099-DIV"))->click();
    EXPECT_FALSE(window->options.at(hidden)->isChecked());
    QTest::mouseClick(window->cmdDisplay, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.startsWith("The instruction sheet for 1099-DIV (\"i1099div.pdf\")"));
    // The missing sheet added a message but no path, so the count is still the 1 from the first
    // click.
    EXPECT_EQ(shell.opened.size(), 1);

    QTest::mouseClick(window->Label4, Qt::LeftButton);
    EXPECT_EQ(shell.opened.last(), "https://get.adobe.com/reader/");
    QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(frmInstructionsTest, OpeningItClosesEveryOtherWindowButTheGuidanceOnes)
{
    QWidget mainWindow;
    mainWindow.setObjectName("frmMain");
    mainWindow.show();
    QWidget* kept[] = {new QWidget(workspace.get(), Qt::Tool), new QWidget(workspace.get(), Qt::Tool)};
    kept[0]->setObjectName("frmTutorial");
    kept[1]->setObjectName("frmQuickHelp");
    // Both groups hold a Qt::Tool window, so the names decide what stays open, not the window
    // type.
    QWidget* closed[] = {new QWidget(workspace.get(), Qt::Dialog), new QWidget(workspace.get(), Qt::Tool)};
    closed[0]->setObjectName("frm1099MISC");
    closed[1]->setObjectName("frmDataList");
    workspace->show();
    for (QWidget* window : kept)
        window->show();
    for (QWidget* window : closed)
        window->show();

    auto* window = new frmInstructions(workspace.get(), shell, prompter, SupportContacts::FromSettings(settings), "");
    window->show();
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(workspace->isVisible());
    for (QWidget* other : kept)
        EXPECT_TRUE(other->isVisible()) << other->objectName().toStdString();
    for (QWidget* other : closed)
        EXPECT_FALSE(other->isVisible()) << other->objectName().toStdString();
    EXPECT_EQ(window->selectedSheet(), DefaultInstructionSheet());
    EXPECT_TRUE(window->isVisible());
}
