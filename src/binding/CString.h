#pragma once

#include <QString>

// Holds one text; keeps the items of an insert's values list in order while it is parsed.
class CString {
public:
    CString() = default;
    explicit CString(const QString& text) : m_str(text) {}

    const QString& str() const { return m_str; }
    void setStr(const QString& text) { m_str = text; }

private:
    QString m_str;
};
