#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "Eventually.h"
#include "PayerDataFile.h"
#include "frmProgress.h"

namespace {

class ProgressWindow : public PayerDataFile {};

TEST_F(ProgressWindow, RebuildsOnceShownAndCloses)
{
    exec(QStringLiteral("UPDATE LogFile SET CheckAddress = '0'"));
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"P_CSZ", "old"}, {"ID_CLIENT", "1"}});
    frmProgress window(db);
    EXPECT_EQ(window.cmdUpdate->text(), QStringLiteral("Update"));
    QSignalSpy finished(&window, &QDialog::finished);
    window.show();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.payerCount(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CSZ FROM [1099MISC]")), QVariant("Springfield, IL 62701"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheckAddress FROM LogFile")), QVariant("-1"));
}

TEST_F(ProgressWindow, AFailedRunStaysOpenAndLeavesTheRebuildDue)
{
    exec(QStringLiteral("UPDATE LogFile SET CheckAddress = '0'"));
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    exec(QStringLiteral("DROP TABLE [W3C]"));
    frmProgress window(db);
    window.show();
    EXPECT_TRUE(eventually([&] { return !window.lblMessage->text().isEmpty(); }));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.cmdUpdate->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheckAddress FROM LogFile")), QVariant("0"));
}

} // namespace
