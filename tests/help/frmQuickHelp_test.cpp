/*
 * Checks the Quick Help panel: its place in the lower left corner of the background, and that a
 * click on the picture or the label hands the same path to the shell.
 */
#include "frmQuickHelp.h"

#include <QTest>

#include <gtest/gtest.h>

#include "ClickableLabel.h"
#include "FakeShell.h"
#include "FreshProgramFolder.h"

using frmQuickHelpTest = FreshProgramFolder;

TEST_F(frmQuickHelpTest, ThePictureAndTheLabelOpenTheSameDocumentFromTheLowerLeft)
{
    FakeShell shell;
    QWidget background;
    background.resize(1000, 700);
    auto* panel = new frmQuickHelp(&background, shell);
    background.show();
    EXPECT_EQ(panel->lblHelp->text(), "Quick Help");
    EXPECT_TRUE(panel->lblHelp->font().bold());
    // 100 twips from the left, 200 twips above the bottom.
    EXPECT_NEAR(panel->x(), 100 * panel->logicalDpiX() / 1440.0, 1);
    EXPECT_NEAR(panel->y() + panel->height(), 700 - 200 * panel->logicalDpiY() / 1440.0, 1);

    QTest::mouseClick(panel->picHelp, Qt::LeftButton);
    QTest::mouseClick(panel->lblHelp, Qt::LeftButton);
    EXPECT_EQ(shell.opened, (QStringList{programFolder() + "QuickHelp.pdf", programFolder() + "QuickHelp.pdf"}));

    QTest::mouseMove(panel->lblHelp, QPoint(3, 3));
    EXPECT_EQ(panel->lblHelp->toolTip(), "Quick Help");
}
