/*
 * Measures the room a screen's layout needs, asking the layout itself instead of the screen's
 * present size.
 */
#include "WholeLayout.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

QSize WholeLayoutMinimum(const QWidget& screen, int width)
{
    QLayout* layout = screen.layout();
    if (!layout)
        return {};
    QSize minimum = layout->totalMinimumSize();
    // A width below the minimum is raised first, so the height belongs to a width the screen can
    // really have.
    if (layout->hasHeightForWidth())
        minimum.setHeight(std::max(minimum.height(), layout->totalHeightForWidth(std::max(width, minimum.width()))));
    return minimum;
}

QSize WholeLayoutMinimum(const QWidget& screen)
{
    return WholeLayoutMinimum(screen, screen.width());
}
