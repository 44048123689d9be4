/*
 * Reads and stores two-character codes through a set of numeric keys filled in the constructor;
 * insert and look-up build the key with the same function, so letter case makes no difference.
 */
#include "StateCodeKind.h"

#include "ValueSpelling.h"

namespace {

// A state code as a number: its two characters in upper case, for a look-up without a
// text of its own.
quint32 codeKey(QChar first, QChar second)
{
    // The first character fills the high 16 bits and the second the low 16: "ny" gives 0x004E0059,
    // and "yn" a different key.
    return (quint32(first.toUpper().unicode()) << 16) | second.toUpper().unicode();
}

} // namespace

StateCodeKind::StateCodeKind(const QStringList& codes)
{
    for (const QString& code : codes) {
        const QString text = code.trimmed();
        // Entries of another length are skipped; if none remains, reads accepts every text.
        if (text.size() == 2)
            m_codes.insert(codeKey(text[0], text[1]));
    }
}

bool StateCodeKind::reads(QStringView raw) const
{
    const ValueSpelling spelled(raw);
    const QStringView text = spelled.view().trimmed();
    return text.isEmpty() || !knowsCodes() || isCode(text);
}

QString StateCodeKind::spelled(const QString& raw)
{
    if (ValueSpelling::spellsItself(raw))
        return raw;
    const QString code = ValueSpelling::of(raw).trimmed();
    return code.size() == 2 ? code : raw;
}

QString StateCodeKind::holds() const
{
    return QStringLiteral("a state code");
}

bool StateCodeKind::isCode(QStringView text) const
{
    const ValueSpelling spelled(text);
    const QStringView code = spelled.view().trimmed();
    return code.size() == 2 && m_codes.contains(codeKey(code[0], code[1]));
}
