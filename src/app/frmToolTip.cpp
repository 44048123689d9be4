/*
 * Builds the description window and sizes it around its label. Sizes are held in twips and
 * converted to pixels for this widget; the constructor and setDescription both end in fitToLabel,
 * so the window follows each new text.
 */
#include "frmToolTip.h"

#include <QFont>
#include <QLabel>

#include <cmath>

#include "TwipsGeometry.h"

namespace {

constexpr qint64 LabelMarginTwips = 120;
constexpr qint64 LabelWidthTwips = 5340;
constexpr qint64 ExtraWidthTwips = 400;
constexpr qint64 ExtraHeightTwips = 350;

} // namespace

frmToolTip::frmToolTip(QWidget* holder, qint64 mainClientWidthTwips)
    : QWidget(holder)
    , lblToolTip(new QLabel(QStringLiteral("Description here"), this))
{
    setObjectName(QStringLiteral("frmToolTip"));
    // Closing the window also deletes it, so a pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    lblToolTip->setObjectName(QStringLiteral("lblToolTip"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    lblToolTip->setFont(font);
    lblToolTip->setWordWrap(true);
    // Without this the label would not paint the white Window colour set below.
    lblToolTip->setAutoFillBackground(true);
    QPalette colours = lblToolTip->palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    colours.setColor(QPalette::Window, Qt::white);
    lblToolTip->setPalette(colours);
    lblToolTip->move(TwipsToPixelsX(*this, LabelMarginTwips), TwipsToPixelsY(*this, LabelMarginTwips));
    // A client width of 9000 twips gives 9000 / 3 + 600 = 3600.
    const qint64 left = std::llround(double(mainClientWidthTwips) / 3.0 + 600.0);
    move(TwipsToPixelsX(*this, left), TwipsToPixelsY(*this, 500));
    fitToLabel();
}

void frmToolTip::setDescription(const QString& text)
{
    lblToolTip->clear();
    lblToolTip->setText(text);
    fitToLabel();
}

void frmToolTip::fitToLabel()
{
    const int labelWidth = TwipsToPixelsX(*this, LabelWidthTwips);
    lblToolTip->setFixedWidth(labelWidth);
    // The height follows from the wrapped text at this width, so the text must be set first.
    lblToolTip->setFixedHeight(lblToolTip->heightForWidth(labelWidth));
    resize(labelWidth + TwipsToPixelsX(*this, ExtraWidthTwips),
           lblToolTip->height() + TwipsToPixelsY(*this, ExtraHeightTwips));
}
