#pragma once

#include <QTest>
#include <QWidget>

// The mouse as a desktop's X11 pointer reaches a widget. QTest's mouseDClick sends the
// double-click event alone, which hides what a click handler makes of the two releases
// around it.
namespace X11Mouse {

// A double click of the left button: press and release, the second press, the
// double-click event and the second release.
inline void doubleClick(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::mousePress(target, Qt::LeftButton);
    QTest::mouseDClick(target, Qt::LeftButton);
    QTest::mouseRelease(target, Qt::LeftButton);
}

} // namespace X11Mouse
