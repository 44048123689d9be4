/*
 * Paints a diagonal gradient once into a fixed-size pixmap, which a label then stretches to the
 * widget's size.
 */
#include "frmBackground.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

// The picture: a quiet wash of colour, 1900 by 1200 like the picture it replaces.
QPixmap backgroundPicture()
{
    QPixmap picture(1900, 1200);
    QPainter painter(&picture);
    QLinearGradient wash(0, 0, 1900, 1200);
    wash.setColorAt(0.0, QColor(255, 255, 255));
    wash.setColorAt(0.6, QColor(232, 240, 250));
    wash.setColorAt(1.0, QColor(206, 222, 242));
    painter.fillRect(picture.rect(), wash);
    return picture;
}

} // namespace

frmBackground::frmBackground(QWidget* parent)
    : QWidget(parent)
    , picBackground(new QLabel(this))
{
    setObjectName(QStringLiteral("frmBackground"));
    // A child widget does not fill itself with its own Window colour unless this is set.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    picBackground->setObjectName(QStringLiteral("picBackground"));
    // Proportions are not kept: at 950 by 1200 the picture is halved in width only.
    picBackground->setScaledContents(true);
    picBackground->setPixmap(backgroundPicture());
    picBackground->setGeometry(rect());
}

void frmBackground::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the label, so it must follow each new size here.
    picBackground->setGeometry(0, 0, width(), height());
}
