#include "ProgramIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

const QColor kSheet(255, 255, 255);
const QColor kEdge(96, 96, 96);
const QColor kInk(192, 0, 0);
const QColor kRule(255, 0, 0);

// The sheet at `side` pixels square: white paper with its edge, the form's name band in
// dark red across its top, and the rules of its boxes in red below.
QPixmap drawnAt(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, side >= 32);
    const qreal unit = side / 16.0;
    const QRectF sheet(2.5 * unit, 0.5 * unit, 11 * unit, 15 * unit);
    painter.setPen(QPen(kEdge, std::max(1.0, unit)));
    painter.setBrush(kSheet);
    painter.drawRect(sheet);
    painter.fillRect(QRectF(sheet.left() + unit, sheet.top() + unit, sheet.width() - 2 * unit, 3 * unit), kInk);
    painter.setPen(QPen(kRule, std::max(1.0, unit)));
    for (int line = 0; line < 4; ++line) {
        const qreal y = sheet.top() + (6 + 2.5 * line) * unit;
        painter.drawLine(QPointF(sheet.left() + 1.5 * unit, y), QPointF(sheet.right() - 1.5 * unit, y));
    }
    return pixmap;
}

} // namespace

const QIcon& ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon drawn;
        for (const int side : {16, 24, 32, 48, 64, 128, 256})
            drawn.addPixmap(drawnAt(side));
        return drawn;
    }();
    return icon;
}

void InstallProgramIcon()
{
    QGuiApplication::setWindowIcon(ProgramIcon());
}
