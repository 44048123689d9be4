// A box that refuses what it holds keeps the user in it while they work on its screen,
// and no longer: the panel beside the screen and the screen's close box stay usable.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "HealthEntryFixture.h"
#include "frm1099CAP.h"

namespace {

using RefusedBoxEndToEnd = HealthEntryEndToEnd;

TEST_F(RefusedBoxEndToEnd, AnAmountTooLargeKeepsTheUserOnTheScreenButLetsThemCloseIt)
{
    loadWithNavigator();
    screenSized(*window);
    window->menuItem(QStringLiteral("mnu1099CAP"))->trigger();
    settle();
    auto* entry = screen<frm1099CAP>();
    ASSERT_NE(entry, nullptr);
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    pick(panel()->lstEmployee, 0);
    prompter.shown.clear();
    const QString maximum = QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99.");

    typeInto(entry->txtAggregate, QString(20, u'1'), entry->txtShares);
    EXPECT_EQ(shownTexts(), QStringList{maximum});
    EXPECT_EQ(QApplication::focusWidget(), entry->txtAggregate);

    // Another box of the screen: refused again, the focus back in the box.
    prompter.shown.clear();
    clickAsUser(entry->txtClasses);
    settle();
    EXPECT_EQ(shownTexts(), QStringList{maximum});
    EXPECT_EQ(QApplication::focusWidget(), entry->txtAggregate);

    // The panel beside it is another window of the work: no check, no message.
    prompter.shown.clear();
    clickAsUser(panel()->txtSearch);
    settle();
    EXPECT_EQ(shownTexts(), QStringList());

    // The close box asks about the unsaved return, and No closes the screen.
    QPointer<QMdiSubWindow> frame = frameOf(entry);
    ASSERT_NE(frame, nullptr);
    prompter.answers.enqueue(MsgResult::No);
    frame->close();
    settle();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral(
                                "you have unsaved data.  Click Save on the form screen to save your data and continue.")});
    EXPECT_TRUE(!frame || !frame->isVisible());
}

} // namespace
