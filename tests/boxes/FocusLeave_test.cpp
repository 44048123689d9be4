// Whether a box that gets the focus was entered, as the application-wide focus watcher
// answers it for the events it has seen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <new>
#include <optional>

#include "EnteringWatch.h"
#include "FocusLeave.h"

namespace {

// Focus events live on the stack, so one can stand where an earlier one stood: a window
// widget's own focus, which the watcher passes by, is never answered by the verdict of the
// earlier event at its address (a box given the focus back by a closing popup).
TEST(FocusLeave, AWindowsOwnFocusIsNotAnsweredByAnEarlierEventAtItsAddress)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    EnteringWatch onBox;
    EnteringWatch onWindow;
    box->installEventFilter(&onBox);
    window.installEventFilter(&onWindow);

    alignas(QFocusEvent) unsigned char place[sizeof(QFocusEvent)];
    auto* back = new (place) QFocusEvent(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(box, back);
    back->~QFocusEvent();
    ASSERT_EQ(onBox.entered, std::optional<bool>(false));

    auto* own = new (place) QFocusEvent(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&window, own);
    own->~QFocusEvent();
    EXPECT_EQ(onWindow.entered, std::optional<bool>(true));
}

bool madeActive(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    return QTest::qWaitFor([&] { return window.isActiveWindow(); });
}

// A window left for another one gets its box's focus back when it is made active again:
// no entering. Hidden and shown again, it is a window opened anew, and the focus it gives
// the box it held is an entering, as when it was first shown.
TEST(FocusLeave, AWindowShownAgainEntersTheBoxItHeldWhereOneMadeActiveAgainGivesItBack)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* box = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(box);
    EnteringWatch onBox;
    box->installEventFilter(&onBox);
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);

    window.show();
    ASSERT_TRUE(madeActive(window));
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(onBox.entered, std::optional<bool>(true));

    other.show();
    ASSERT_TRUE(madeActive(other));
    onBox.entered.reset();
    ASSERT_TRUE(madeActive(window));
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(onBox.entered, std::optional<bool>(false)) << "made active again";

    ASSERT_TRUE(madeActive(other));
    window.hide();
    onBox.entered.reset();
    window.show();
    ASSERT_TRUE(madeActive(window));
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(onBox.entered, std::optional<bool>(true)) << "shown again";
}

} // namespace
