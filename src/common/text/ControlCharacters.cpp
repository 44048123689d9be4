#include "ControlCharacters.h"

namespace {

bool keptOnSeveralLines(char32_t code)
{
    return code == U'\t' || code == U'\r' || code == U'\n';
}

} // namespace

bool IsControlCharacter(char32_t code)
{
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029;
}

bool HoldsControlCharacter(QStringView text)
{
    return FirstControlCharacter(text) >= 0;
}

qsizetype FirstControlCharacter(QStringView text)
{
    // Every character of the rule lies in the basic plane, so a surrogate half is
    // never one of them and the text can be read a unit at a time.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit >= 0x20 && unit < 0x7f)
            continue;   // printable ASCII, most of any text: none of them
        if (IsControlCharacter(unit))
            return i;
    }
    return -1;
}

QString WithoutControlCharacters(QStringView text, bool multiLine)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char32_t code = c.unicode();
        if (!IsControlCharacter(code) || (multiLine && keptOnSeveralLines(code)))
            kept.append(c);
    }
    return kept;
}

QString ControlCharacterName(char32_t code)
{
    return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}
