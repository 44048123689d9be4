/*
 * Runs the rebuild window against a stored data file whose CheckAddress is '0', meaning the
 * rebuild is due. Showing the window starts the run without a press of Update. A good run accepts
 * and closes the dialog and sets the flag to -1; a failed one leaves the window open and the flag
 * at 0.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "Eventually.h"
#include "PayerDataFile.h"
#include "frmProgress.h"

namespace {

class ProgressWindow : public PayerDataFile {};

// What the window showed each time its bar moved: the status text, the bar's value and
// maximum, and the pointer over the program (-1: the usual one).
struct BarSeen {
    QString message;
    int value;
    int maximum;
    int pointer;
};
// Must be connected before the window is shown, or the first moves are missed. The label and
// maximum are read at the moment of the signal, so they must be set before the bar moves. The bar
// emits valueChanged only for a different value, so setting the same one again leaves no entry.
void watchBar(frmProgress& window, QList<BarSeen>& seen)
{
    QObject::connect(window.barProgress, &QProgressBar::valueChanged, &window, [&window, &seen](int value) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        seen.append({window.lblMessage->text(), value, window.barProgress->maximum(), cursor ? int(cursor->shape()) : -1});
    });
}

TEST_F(ProgressWindow, RebuildsOnceShownAndCloses)
{
    exec(QStringLiteral("UPDATE LogFile SET CheckAddress = '0'"));
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    // "old" is a stale copy of the payer's city line, which the rebuild must replace from the
    // payer's own record.
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"P_CSZ", "old"}, {"ID_CLIENT", "1"}});
    frmProgress window(db);
    EXPECT_EQ(window.cmdUpdate->text(), QStringLiteral("Update"));
    QSignalSpy finished(&window, &QDialog::finished);
    window.show();
    // Only a signal that arrives during the wait counts, so the run must finish from the event
    // loop, not inside show().
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.payerCount(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CSZ FROM [1099MISC]")), QVariant("Springfield, IL 62701"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheckAddress FROM LogFile")), QVariant("-1"));
}

// The bar counts the payers under "Update Payer file ...", then the recipients under
// "Update Recipient file ...", with the arrow and hourglass over the program until the
// run ends.
TEST_F(ProgressWindow, TheBarCountsThePayersThenTheRecipientsUnderTheBusyPointer)
{
    exec(QStringLiteral("UPDATE LogFile SET CheckAddress = '0'"));
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    addPayer(6, QStringLiteral("Bee"), QStringLiteral("98-7654321"));
    // Three recipients against two payers, so the two phases have different maximums.
    for (qint64 persId = 1; persId <= 3; ++persId)
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", persId}, {"SSN", "111-11-1111"}});
    frmProgress window(db);
    QList<BarSeen> seen;
    watchBar(window, seen);
    QSignalSpy finished(&window, &QDialog::finished);
    window.show();
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(window.result(), QDialog::Accepted);

    // Each status text with the bar's maximum under it and the values it moved to.
    QList<std::pair<QString, QList<int>>> phases;
    // Each phase's list begins with the maximum, followed by the values: first() below is the
    // maximum and last() the value the bar ended on. A changed status text starts a new phase.
    for (const BarSeen& moved : seen) {
        EXPECT_EQ(moved.pointer, int(Qt::BusyCursor)) << moved.message.toStdString();
        if (phases.isEmpty() || phases.last().first != moved.message)
            phases.append({moved.message, {moved.maximum}});
        EXPECT_EQ(moved.maximum, phases.last().second.first());
        phases.last().second.append(moved.value);
    }
    ASSERT_EQ(phases.size(), 2);
    EXPECT_EQ(phases[0].first, QStringLiteral("Update Payer file ..."));
    EXPECT_EQ(phases[0].second.first(), 2);
    EXPECT_EQ(phases[0].second.last(), 2);
    EXPECT_EQ(phases[1].first, QStringLiteral("Update Recipient file ..."));
    EXPECT_EQ(phases[1].second.first(), 3);
    EXPECT_EQ(phases[1].second.last(), 3);
    // Null only when every override cursor that was set has been restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ProgressWindow, AFailedRunStaysOpenAndLeavesTheRebuildDue)
{
    exec(QStringLiteral("UPDATE LogFile SET CheckAddress = '0'"));
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    // A missing table makes the run fail.
    exec(QStringLiteral("DROP TABLE [W3C]"));
    frmProgress window(db);
    window.show();
    // The window does not close here, so there is no finished signal to wait for; the status text
    // is awaited instead.
    EXPECT_TRUE(eventually([&] { return !window.lblMessage->text().isEmpty(); }));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.cmdUpdate->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheckAddress FROM LogFile")), QVariant("0"));
}

} // namespace
