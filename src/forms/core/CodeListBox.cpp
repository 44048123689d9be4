#include "CodeListBox.h"

void CodeListBox::showCode(const QString& code)
{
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
