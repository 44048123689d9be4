/*
 * Estimates a frame width from the measured title plus room that grows with the bar's height.
 */
#include "TitleBarRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <algorithm>

int FrameWidthShowingTitle(const QWidget& window)
{
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    face.setBold(true);
    const int title = QFontMetrics(face).horizontalAdvance(window.windowTitle());
    const int bar = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                             QFontMetrics(face).height());
    // A title of 200 pixels with a bar of 30 gives 350.
    return title + 5 * bar;
}
