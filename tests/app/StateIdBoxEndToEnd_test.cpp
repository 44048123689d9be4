// The payer's state ID number box, on the State ID screen the payer screen opens: a number
// the data file holds shows whole when its state is chosen and is stored whole again by
// Update; what the user types or pastes stops at the box's limit.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "HealthEntryFixture.h"
#include "ShownWindow.h"
#include "frmCompany.h"
#include "frmMasterPayers.h"
#include "frmStateID.h"

namespace {

// A number as wide as the data file's column, which counts characters: twenty, one of
// them outside the basic plane (a mathematical digit nine), which takes two of the
// twenty-one UTF-16 units a box counts.
const QString kWideNumber = QStringLiteral("IL-0123456789012345") + QString::fromUcs4(U"\U0001D7D7");

class StateIdBoxEndToEnd : public HealthEntryEndToEnd {
protected:
    void SetUp() override
    {
        HealthEntryEndToEnd::SetUp();
        exec(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES "
                            "('36-1234567', 'Acme Supply', 'IL', ?)"),
             {kWideNumber});
    }

    // The State ID screen of payer 1, from the payer screen the overview's View/Edit opens.
    frmStateID* stateIdScreen()
    {
        loadWithNavigator();
        frmMasterPayers* payers = overview();
        if (!payers)
            return nullptr;
        payers->cmdPayerEdit->click();
        settle();
        auto* payer = ShownWindow<frmCompany>();
        if (!payer)
            return nullptr;
        QApplication::setActiveWindow(payer);
        QTest::mouseClick(payer->cmdStateID, Qt::LeftButton);
        settle();
        auto* ids = ShownWindow<frmStateID>();
        if (ids) {
            QApplication::setActiveWindow(ids);
            settle();
        }
        return ids;
    }

    // The state typed into its box, which is left with Tab: the screen shows the state's
    // number.
    static void chooseState(frmStateID& ids, const QString& state)
    {
        ids.cboState->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClicks(ids.cboState, state);
        QTest::keyClick(ids.cboState, Qt::Key_Tab);
        settle();
    }
};

TEST_F(StateIdBoxEndToEnd, AStoredNumberAsWideAsItsColumnShowsAndIsUpdatedWhole)
{
    ASSERT_EQ(kWideNumber.size(), 21);
    frmStateID* ids = stateIdScreen();
    ASSERT_NE(ids, nullptr);
    chooseState(*ids, QStringLiteral("il"));
    EXPECT_EQ(ids->txtStateID->text(), kWideNumber);
    ASSERT_EQ(ids->cmdSave->text(), QStringLiteral("&Update"));

    QTest::mouseClick(ids->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_EQ(shownTexts(), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT StateID FROM StateID WHERE State = 'IL'")).toString(), kWideNumber);
    ASSERT_EQ(ids->gridStateID->rowCount(), 1);
    EXPECT_EQ(ids->gridStateID->item(0, 1)->text(), kWideNumber);
}

TEST_F(StateIdBoxEndToEnd, WhatTheUserTypesOrPastesStopsAtTwentyCharacters)
{
    frmStateID* ids = stateIdScreen();
    ASSERT_NE(ids, nullptr);
    const QString twenty = QStringLiteral("WI-12345678901234567");
    ASSERT_EQ(twenty.size(), 20);
    const struct {
        const char* name;
        bool pasted;
    } entries[] = {{"typed", false}, {"pasted", true}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        chooseState(*ids, QStringLiteral("wi"));
        ASSERT_EQ(ids->txtStateID->text(), QString());
        ids->txtStateID->setFocus(Qt::TabFocusReason);
        settle();
        if (entry.pasted) {
            QGuiApplication::clipboard()->setText(twenty + QStringLiteral("89"));
            QTest::keyClick(ids->txtStateID, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(ids->txtStateID, twenty + QStringLiteral("89"));
        }
        settle();
        EXPECT_EQ(ids->txtStateID->text(), twenty);
        ids->txtStateID->clear();
        ids->cboState->setEditText(QString());
    }
}

} // namespace
