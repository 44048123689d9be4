#include "frmSearch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(frmSearch, OffersTheSearchControlsAndSearchChangesNothing)
{
    auto* window = new frmSearch(nullptr);
    window->show();
    EXPECT_EQ(window->windowTitle(), "Search Tax Transaction");
    EXPECT_EQ(window->cboSort->count(), 0);
    EXPECT_TRUE(window->optTop->isChecked());
    QTest::keyClicks(window->txtSearch, "Smith");
    window->optBottom->click();
    QTest::mouseClick(window->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(window->txtSearch->text(), "Smith");
    EXPECT_TRUE(window->optBottom->isChecked());
    EXPECT_FALSE(window->optTop->isChecked());
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}
