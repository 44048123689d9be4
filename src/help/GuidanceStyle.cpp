#include "GuidanceStyle.h"

#include <QCheckBox>
#include <QLabel>

void ShowTickedAsWarning(QCheckBox& box)
{
    const bool ticked = box.isChecked();
    QFont captionFont = box.font();
    captionFont.setBold(ticked);
    box.setFont(captionFont);
    QPalette colours = box.palette();
    colours.setColor(QPalette::WindowText, ticked ? QColor(255, 0, 0) : QColor(0, 0, 0));
    box.setPalette(colours);
}

QLabel* NewRedLabel(const QString& text, bool bold)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(colours);
    if (bold) {
        QFont boldFont = label->font();
        boldFont.setBold(true);
        label->setFont(boldFont);
    }
    return label;
}
