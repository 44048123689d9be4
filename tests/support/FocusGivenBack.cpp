#include "FocusGivenBack.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include "Eventually.h"

namespace {

// Lets the events that wait run, the entry steps' zero timers and what they queue among
// them.
void Settle()
{
    EXPECT_TRUE(queuedWorkDone());
}

// The window is the active one once the events have run (a platform without a window
// manager may leave none active when a popup or another window goes); made active again
// if not, which gives the focus back too.
::testing::AssertionResult StaysActive(QWidget& window)
{
    Settle();
    if (!window.isActiveWindow())
        QApplication::setActiveWindow(&window);
    if (!eventually([&] { return window.isActiveWindow(); }))
        return ::testing::AssertionFailure() << "the window did not stay active";
    Settle();
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult GiveFocusBackByActivation(QWidget& window)
{
    {
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        QApplication::setActiveWindow(&other);
        if (!eventually([&] { return other.isActiveWindow(); }))
            return ::testing::AssertionFailure() << "the other window was not made active";
        // The window gives the focus back, with its activation, to the widget that held it
        // (a cell's editor that closed when its window was left holds none).
        QApplication::setActiveWindow(&window);
        if (!eventually([&] { return window.isActiveWindow(); }))
            return ::testing::AssertionFailure() << "the window was not made active again ("
                                                 << (QApplication::activeWindow()
                                                         ? QApplication::activeWindow()->metaObject()->className()
                                                         : "none")
                                                 << " is)";
    }
    return StaysActive(window);
}

::testing::AssertionResult GiveFocusBackByPopup(QWidget& window)
{
    QWidget* focused = QApplication::focusWidget();
    QMenu menu(&window);
    menu.addAction(QStringLiteral("item"));
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    if (!eventually([&] { return menu.isVisible(); }))
        return ::testing::AssertionFailure() << "the popup did not show";
    menu.close();
    if (!eventually([&] { return !menu.isVisible() && QApplication::focusWidget() == focused; }))
        return ::testing::AssertionFailure() << "the focus did not come back from the popup";
    return StaysActive(window);
}

::testing::AssertionResult GiveFocusBackByTitleBar(QMdiSubWindow& window)
{
    QWidget* focused = QApplication::focusWidget();
    bool frameTookIt = false;
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) { frameTookIt = frameTookIt || now == &window; });
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.titleBarFlags = window.windowFlags();
    option.subControls = QStyle::SC_TitleBarLabel;
    const int height = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
    const QPoint onTitle(window.width() / 3, height / 2);
    // As the window system sends them: only such a press moves the focus.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, onTitle);
    const bool back = eventually([&] { return QApplication::focusWidget() == focused; });
    QObject::disconnect(watch);
    if (!frameTookIt)
        return ::testing::AssertionFailure() << "the window's frame never took the focus";
    if (!back)
        return ::testing::AssertionFailure() << "the focus did not come back to its box";
    Settle();
    return ::testing::AssertionSuccess();
}
