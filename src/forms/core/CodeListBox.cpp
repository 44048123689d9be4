#include "CodeListBox.h"

#include <QKeyEvent>
#include <QLineEdit>

CodeListBox::CodeListBox(QWidget* parent)
    : QComboBox(parent)
{
    // Enter on a typed code activates the entry it matches as well; only an activation
    // that did not come from typing is a choice.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_typed)
            Q_EMIT chosen(index);
    });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (lineEdit() && lineEdit()->isModified())
            m_typed = true;
    });
}

void CodeListBox::showCode(const QString& code)
{
    m_typed = false;
    if (!m_extra.isEmpty()) {
        const int extra = findText(m_extra, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (extra >= 0)
            removeItem(extra);
        m_extra.clear();
    }
    int index = findText(code, Qt::MatchFixedString);
    if (index < 0 && m_matchesStart && !code.isEmpty())
        index = findText(code, Qt::MatchStartsWith);
    if (index < 0 && !code.isEmpty()) {
        addItem(code);
        m_extra = code;
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void CodeListBox::showPopup()
{
    m_typed = false;
    QComboBox::showPopup();
}

void CodeListBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_typed = false;
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void CodeListBox::wheelEvent(QWheelEvent* event)
{
    m_typed = false;
    QComboBox::wheelEvent(event);
}
