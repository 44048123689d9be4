/*
 * Drives a real search window through simulated typing and clicks, then checks that its size
 * limits reach the native window as well as the widget.
 */
#include "frmSearch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

TEST(frmSearch, OffersTheSearchControlsAndSearchChangesNothing)
{
    auto* window = new frmSearch(nullptr);
    window->show();
    EXPECT_EQ(window->windowTitle(), "Search Tax Transaction");
    EXPECT_EQ(window->cboSort->count(), 0);
    EXPECT_TRUE(window->optTop->isChecked());
    QTest::keyClicks(window->txtSearch, "Smith");
    // The two options exclude each other, so this one click must also clear optTop, which starts
    // checked.
    window->optBottom->click();
    QTest::mouseClick(window->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(window->txtSearch->text(), "Smith");
    EXPECT_TRUE(window->optBottom->isChecked());
    EXPECT_FALSE(window->optTop->isChecked());
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    // The window is read after its close click, so closing must not delete it immediately.
    EXPECT_FALSE(window->isVisible());
}

// The search window is a fixed dialog window: it keeps the size it opens at, whatever
// asks for another, and its frame offers no maximizing.
TEST(frmSearch, KeepsTheSizeItOpensAt)
{
    auto* window = new frmSearch(nullptr);
    window->show();
    // The size is taken only once the window is exposed, so later comparisons use the size it
    // really opened at.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QSize size = window->size();
    window->resize(size + QSize(150, 100));
    EXPECT_EQ(window->size(), size);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->minimumSize(), size);
    EXPECT_EQ(window->windowHandle()->maximumSize(), size);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    window->close();
}
