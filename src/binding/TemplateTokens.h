#pragma once

#include <QString>

// Cuts a statement template into pieces the way the shared tokeniser (GetToken) does,
// but with a state of its own, so that a parse never disturbs another one: each cut
// first drops the leading blanks of the rest, then returns the part before the next
// occurrence of the delimiter (not trimmed on the right) and keeps the part after it;
// without one it returns the rest with its trailing blanks cut and keeps nothing.
class TemplateTokens {
public:
    explicit TemplateTokens(const QString& text) : m_rest(text) {}

    // The next piece up to `delimiter`, which becomes the current delimiter.
    QString next(const QString& delimiter)
    {
        m_delimiter = delimiter;
        return next();
    }

    // The next piece up to the current delimiter.
    QString next()
    {
        if (m_rest.isEmpty())
            return QString();
        qsizetype start = 0;
        while (start < m_rest.size() && m_rest.at(start) == QLatin1Char(' '))
            ++start;
        m_rest = m_rest.mid(start);
        const qsizetype found = m_rest.indexOf(m_delimiter);
        if (found >= 0) {
            const QString piece = m_rest.left(found);
            m_rest = m_rest.mid(found + m_delimiter.size());
            return piece;
        }
        qsizetype end = m_rest.size();
        while (end > 0 && m_rest.at(end - 1) == QLatin1Char(' '))
            --end;
        const QString piece = m_rest.left(end);
        m_rest.clear();
        return piece;
    }

    // What is left after the last cut, as it stands.
    const QString& rest() const { return m_rest; }

private:
    QString m_rest;
    QString m_delimiter;
};
