#pragma once

#include <QEvent>
#include <QLabel>
#include <QStringList>

// The texts a label showed each time it was drawn, in order, repeats left out.
class LabelPaints : public QObject {
public:
    explicit LabelPaints(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint
            && (texts.isEmpty() || texts.last() != m_label->text()))
            texts.append(m_label->text());
        return false;
    }
    QStringList texts;

private:
    QLabel* m_label;
};
