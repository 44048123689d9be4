#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Makes a box and the panels around it usable while it is tried, as the marks and picks
// that switch them on would (a 1094-C's Part III, a 1095-C's offer lines): what a key does
// in a box does not hang on whether the box is switched on. What it switched on is
// switched off again as it goes.
class SwitchedOn {
public:
    SwitchedOn(QWidget* box, QWidget* window)
    {
        for (QWidget* at = box; at && at != window; at = at->parentWidget()) {
            if (at->testAttribute(Qt::WA_Disabled)) {
                at->setEnabled(true);
                m_switched << at;
            }
        }
    }
    ~SwitchedOn()
    {
        for (const QPointer<QWidget>& each : m_switched) {
            if (each)
                each->setEnabled(false);
        }
    }
    SwitchedOn(const SwitchedOn&) = delete;
    SwitchedOn& operator=(const SwitchedOn&) = delete;

private:
    QList<QPointer<QWidget>> m_switched;
};
