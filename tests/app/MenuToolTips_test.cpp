/*
 * Checks which description belongs to a menu caption, and that the description window comes and
 * goes as the pointer moves over an open menu. The first test asks for the texts alone; the others
 * load a main window over an installed data file, open a menu and hover its items.
 * CurrentMenuToolTip is asked anew after each move, since a move may remove the window or put up
 * another. The order of moves matters: a check that nothing shows means more when a description
 * was up just before.
 */
#include "MenuToolTips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "MenuToolTipTexts.h"
#include "frmToolTip.h"

namespace {

// Moves the pointer onto an item of an open menu, as the user does.
void hoverItem(QMenu& menu, QAction* action)
{
    // actionGeometry is in the menu's own coordinates, which mouseMove takes too. The menu must
    // already be open, and the events are run so that the caller sees the outcome of the move.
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
    // This description has a blank line of its own, so a blank line alone does not mark where the
    // e-file sentence begins.
    EXPECT_TRUE(MenuToolTipText(QStringLiteral("1095-C")).contains(QStringLiteral("premium tax credit.\r\n\r\nEmployers")));
    EXPECT_EQ(MenuToolTipText(QStringLiteral("1096")),
              QStringLiteral("Use this form to transmit paper Forms 1097, 1098, 1099, 3921, 3922, 5498, and W-2G to "
                             "the IRS.\r\n"));
    // Whole captions only, letter case counting.
    EXPECT_EQ(MenuToolTipText(QStringLiteral("1099-int")), QString());
    // The start of many captions, yet no caption itself. QString compares null and empty as equal,
    // so these checks accept either.
    EXPECT_EQ(MenuToolTipText(QStringLiteral("1099")), QString());
    EXPECT_EQ(MenuToolTipText(QStringLiteral("Nonemployee Forms:")), QString());
}

using MenuToolTipsTest = MainWindowTest;

TEST_F(MenuToolTipsTest, AHoveredTaxFormItemShowsItsDescriptionOthersRemoveIt)
{
    installDataFile();
    frmMain& main = loadedWindow();
    QMenu* taxForms = main.menu(QStringLiteral("mnuTaxForm"));
    // popup returns at once, where exec would hold the test until the menu closed.
    taxForms->popup(main.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(taxForms));

    const QString efiled = QStringLiteral("\r\n\r\nThis form can be e-filed through the software.\r\n");
    const QString notEfiled = QStringLiteral("\r\n\r\nThis form can't be e-filed through the software.\r\n");
    struct Hovered {
        const char* control;
        QString start;
        QString end;
    };
    // Only the start and end of each text are compared. For mnu1096 the two overlap at "W-2G" and
    // so cover the whole text.
    const Hovered items[] = {
        {"mnu1099MISC", QStringLiteral("Use Form 1099-MISC, Miscellaneous Income,\r\nto report payments for services"),
         QStringLiteral("need to be reported.") + efiled},
        {"mnuW2", QStringLiteral("File Form W-2, Wage and Tax Statement,\r\nfor each employee"),
         QStringLiteral("for services performed.") + efiled},
        {"mnu1096", QStringLiteral("Use this form to transmit paper Forms 1097, 1098, 1099, 3921, 3922, 5498, and W-2G"),
         QStringLiteral("W-2G to the IRS.\r\n")},
        {"mnu1095C", QStringLiteral("Employers with 50 or more full-time employees"), notEfiled},
    };
    // Beside the menus: 500 twips down, a third of the main window's inner width plus 600
    // twips across; at 96 dots per inch 15 twips make a pixel.
    const int clientWidth = main.centralWidget()->width();
    // 600 twips are 40 pixels, and 500 twips are 33.3, so 33. With an inner width of 1000 the
    // description stands at 333 + 40 = 373 across. The hovered item plays no part, so one point
    // serves the whole table.
    const QPoint beside(qRound(clientWidth / 3.0) + 40, 33);
    for (const Hovered& hovered : items) {
        SCOPED_TRACE(hovered.control);
        QAction* item = main.menuItem(QString::fromLatin1(hovered.control));
        // The menu stays open from one row to the next, so each description has to take the place
        // of the one before.
        hoverItem(*taxForms, item);
        frmToolTip* tip = CurrentMenuToolTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->isVisible());
        const QString text = tip->lblToolTip->text();
        EXPECT_TRUE(text.startsWith(hovered.start)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(hovered.end)) << text.toStdString();
        EXPECT_EQ(tip->lblToolTip->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_TRUE(tip->lblToolTip->font().bold());
        // The expected point holds at 96 dots per inch only; another resolution stops the test
        // here instead of showing up as a wrong position.
        ASSERT_EQ(tip->logicalDpiX(), 96);
        ASSERT_EQ(tip->logicalDpiY(), 96);
        EXPECT_EQ(tip->parentWidget(), main.centralWidget());
        EXPECT_EQ(tip->pos(), beside);
        // A window lower than its label would cut the text off at the bottom.
        EXPECT_GE(tip->height(), tip->lblToolTip->height());
    }

    // The description of mnu1095C is still up from the last row, so finding none now shows that
    // this item removed it.
    hoverItem(*taxForms, main.menuItem(QStringLiteral("mnuEmpForms")));
    EXPECT_EQ(CurrentMenuToolTip(), nullptr);

    hoverItem(*taxForms, main.menuItem(QStringLiteral("mnu1099R")));
    // Makes sure there is a description for the closing menu to take away.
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

    // Called twice, as unhooking with nothing hooked any more has to be harmless too.
    UnhookMenuToolTips();
    UnhookMenuToolTips();
    QMenu* taxForms = main.menu(QStringLiteral("mnuTaxForm"));
    taxForms->popup(main.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(taxForms));
    // An item that has a description, so its absence shows the watch has stopped.
    hoverItem(*taxForms, main.menuItem(QStringLiteral("mnu1099MISC")));
    EXPECT_EQ(CurrentMenuToolTip(), nullptr);
    taxForms->hide();
}

TEST_F(MenuToolTipsTest, ThePopupButtonOpensTheTaxFormsMenuWithItsDescriptions)
{
    installDataFile();
    frmMain& main = loadedWindow();
    // Called directly, and it has to return with the menu still open for the hover below to
    // happen.
    main.cmdPopupMenu_Click();
    QMenu* taxForms = main.menu(QStringLiteral("mnuTaxForm"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(taxForms));
    hoverItem(*taxForms, main.menuItem(QStringLiteral("mnu1099DIV")));
    ASSERT_NE(CurrentMenuToolTip(), nullptr);
    // Compared with the text looked up by caption: this checks that the button's menu is watched,
    // not the wording.
    EXPECT_EQ(CurrentMenuToolTip()->lblToolTip->text(), MenuToolTipText(QStringLiteral("1099-DIV")));
    taxForms->hide();
}
