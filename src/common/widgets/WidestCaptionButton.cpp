/*
 * Sizes the button for the widest of its captions by asking the style to measure each one in the
 * button's own font. The height stays that of the present caption, and the minimum equals the hint
 * so that layouts keep the full width.
 */
#include "WidestCaptionButton.h"

#include <QStyle>
#include <QStyleOptionButton>

WidestCaptionButton::WidestCaptionButton(const QStringList& captions, QWidget* parent)
    : QPushButton(captions.value(0), parent), m_captions(captions)
{
}

QSize WidestCaptionButton::sizeHint() const
{
    QSize widest = QPushButton::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    for (const QString& caption : m_captions) {
        // The contents as the style measures a push button's: its caption's text and
        // the button's margins.
        option.text = caption;
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption);
        const QSize button = style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
        widest.setWidth(std::max(widest.width(), button.width()));
    }
    return widest;
}

QSize WidestCaptionButton::minimumSizeHint() const
{
    return sizeHint();
}
