/*
 * Works out the about box's release text and position from plain values, without a window.
 */
#include "AboutFacts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

QString ReleaseText(const QString& version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    // Drops parts after the third: "15.01.0008.2" becomes "15.1.8".
    while (parts.size() > 3)
        parts.removeLast();
    for (QString& part : parts) {
        bool number = false;
        const qlonglong value = part.toLongLong(&number);
        if (number)
            part = QString::number(value);
    }
    return parts.join(QLatin1Char('.'));
}

PanelPlacement AboutBoxPlacementTwips(QSizeF mainOuter, QSizeF boxOuter)
{
    PanelPlacement placement;
    // A main height of 9000 and a box height of 4000 give (9000 - 3000 - 4000) / 2 = 1000.
    placement.top = std::max<qint64>(0, std::llround((mainOuter.height() - 3000 - boxOuter.height()) / 2));
    placement.left = std::max<qint64>(0, std::llround((mainOuter.width() - boxOuter.width()) / 2));
    return placement;
}
