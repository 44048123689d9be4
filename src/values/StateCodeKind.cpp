#include "StateCodeKind.h"

namespace {

// A state code as a number: its two characters in upper case, for a look-up without a
// text of its own.
quint32 codeKey(QChar first, QChar second)
{
    return (quint32(first.toUpper().unicode()) << 16) | second.toUpper().unicode();
}

} // namespace

StateCodeKind::StateCodeKind(const QStringList& codes)
{
    for (const QString& code : codes) {
        const QString text = code.trimmed();
        if (text.size() == 2)
            m_codes.insert(codeKey(text[0], text[1]));
    }
}

bool StateCodeKind::reads(QStringView raw) const
{
    const QStringView text = raw.trimmed();
    return text.isEmpty() || !knowsCodes() || isCode(text);
}

QString StateCodeKind::holds() const
{
    return QStringLiteral("a state code");
}

bool StateCodeKind::isCode(QStringView text) const
{
    const QStringView code = text.trimmed();
    return code.size() == 2 && m_codes.contains(codeKey(code[0], code[1]));
}
