/*
 * Keeps at most one extra entry for an unlisted code and reports activations as choices, except
 * those raised while Enter is handled.
 */
#include "CodeListBox.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

CodeListBox::CodeListBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_confirming)
            Q_EMIT chosen(index);
    });
}

void CodeListBox::showCode(const QString& code)
{
    // Removed before the search, so a former extra entry can't match the new code.
    if (!m_extra.isEmpty()) {
        const int extra = findText(m_extra, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (extra >= 0)
            removeItem(extra);
        m_extra.clear();
    }
    int index = findText(code, Qt::MatchFixedString);
    // The equal entry wins: with "10" before "1", code "1" still selects "1".
    if (index < 0 && m_matchesStart && !code.isEmpty())
        index = findText(code, Qt::MatchStartsWith);
    if (index < 0 && !code.isEmpty()) {
        addItem(code);
        m_extra = code;
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void CodeListBox::keyPressEvent(QKeyEvent* event)
{
    // Enter on a typed code activates the entry it matches; that is no choice from the list.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Restores the flag on every exit from the base handler, which may emit activated.
    const QScopedValueRollback<bool> confirming(m_confirming, m_confirming || enter);
    QComboBox::keyPressEvent(event);
}
