#include "MenuToolTips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "MenuToolTipTexts.h"
#include "TwipsGeometry.h"
#include "frmToolTip.h"

namespace {

// Moves the pointer onto an item of an open menu, as the user does.
void hoverItem(QMenu& menu, QAction* action)
{
    QTest::mouseMove(&menu, menu.actionGeometry(action).center());
    QCoreApplication::processEvents();
}

} // namespace

TEST(MenuToolTipTexts, DescriptionsEndWithTheirEfileSentenceTransmittalsWithout)
{
    EXPECT_EQ(MenuToolTipText(QStringLiteral("1099-INT")),
              QStringLiteral("Use Form 1099-INT, Interest Income,\r\n"
                             "to report interest paid to each person to whom you have paid at least $10 of interest "
                             "during the year.\r\n\r\nThis form can be e-filed through the software.\r\n"));
    EXPECT_TRUE(MenuToolTipText(QStringLiteral("1099-LTC"))
                    .endsWith(QStringLiteral("\r\n\r\nThis form can't be e-filed through the software.\r\n")));
    EXPECT_TRUE(MenuToolTipText(QStringLiteral("1095-C")).contains(QStringLiteral("premium tax credit.\r\n\r\nEmployers")));
    EXPECT_EQ(MenuToolTipText(QStringLiteral("1096")),
              QStringLiteral("Use this form to transmit paper Forms 1097, 1098, 1099, 3921, 3922, 5498, and W-2G to "
                             "the IRS.\r\n"));
    // Whole captions only, letter case counting.
    EXPECT_EQ(MenuToolTipText(QStringLiteral("1099-int")), QString());
    EXPECT_EQ(MenuToolTipText(QStringLiteral("1099")), QString());
    EXPECT_EQ(MenuToolTipText(QStringLiteral("Nonemployee Forms:")), QString());
}

using MenuToolTipsTest = MainWindowTest;

TEST_F(MenuToolTipsTest, AHoveredTaxFormItemShowsItsDescriptionOthersRemoveIt)
{
    installDataFile();
    frmMain& main = loadedWindow();
    QMenu* taxForms = main.menu(QStringLiteral("mnuTaxForm"));
    taxForms->popup(main.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(taxForms));

    for (const char* control : {"mnu1099MISC", "mnuW2", "mnu1096", "mnu1095C"}) {
        QAction* item = main.menuItem(QString::fromLatin1(control));
        hoverItem(*taxForms, item);
        frmToolTip* tip = CurrentMenuToolTip();
        ASSERT_NE(tip, nullptr) << control;
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->lblToolTip->text(), MenuToolTipText(item->text()));
        EXPECT_EQ(tip->lblToolTip->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_TRUE(tip->lblToolTip->font().bold());
        // Beside the menus: 500 twips down, a third of the main window's width plus 600 across.
        EXPECT_EQ(tip->pos(), QPoint(TwipsToPixelsX(*tip, qRound64(gMainClientWidth / 3.0 + 600)),
                                     TwipsToPixelsY(*tip, 500)));
        EXPECT_GE(tip->height(), tip->lblToolTip->height());
    }

    hoverItem(*taxForms, main.menuItem(QStringLiteral("mnuEmpForms")));
    EXPECT_EQ(CurrentMenuToolTip(), nullptr);

    hoverItem(*taxForms, main.menuItem(QStringLiteral("mnu1099R")));
    ASSERT_NE(CurrentMenuToolTip(), nullptr);
    taxForms->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentMenuToolTip(), nullptr);
}

TEST_F(MenuToolTipsTest, ItemsOfOtherMenusShowNothingAndUnhookingStopsTheWatch)
{
    installDataFile();
    frmMain& main = loadedWindow();
    QMenu* help = main.menu(QStringLiteral("mnuHelp"));
    help->popup(main.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    hoverItem(*help, main.menuItem(QStringLiteral("mnuDeadlines")));
    EXPECT_EQ(CurrentMenuToolTip(), nullptr);
    help->hide();

    UnhookMenuToolTips();
    UnhookMenuToolTips();
    QMenu* taxForms = main.menu(QStringLiteral("mnuTaxForm"));
    taxForms->popup(main.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(taxForms));
    hoverItem(*taxForms, main.menuItem(QStringLiteral("mnu1099MISC")));
    EXPECT_EQ(CurrentMenuToolTip(), nullptr);
    taxForms->hide();
}

TEST_F(MenuToolTipsTest, ThePopupButtonOpensTheTaxFormsMenuWithItsDescriptions)
{
    installDataFile();
    frmMain& main = loadedWindow();
    main.cmdPopupMenu_Click();
    QMenu* taxForms = main.menu(QStringLiteral("mnuTaxForm"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(taxForms));
    hoverItem(*taxForms, main.menuItem(QStringLiteral("mnu1099DIV")));
    ASSERT_NE(CurrentMenuToolTip(), nullptr);
    EXPECT_EQ(CurrentMenuToolTip()->lblToolTip->text(), MenuToolTipText(QStringLiteral("1099-DIV")));
    taxForms->hide();
}
