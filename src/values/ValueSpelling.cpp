/*
 * Turns a text into its plain spelling in one pass, character by character. A quick scan first
 * tells whether anything could change; if not, the text is used as it is. Otherwise each code
 * point is dropped, replaced by one ASCII character or copied unchanged. The digit helpers work on
 * that result, so they need to test only for ASCII digits.
 */
#include "ValueSpelling.h"

#include <algorithm>

namespace {

// Unicode's Default_Ignorable_Code_Point: characters a text shows as nothing (the soft
// hyphen, joiners, direction marks and embeddings, variation selectors, fillers, tags).
bool isDefaultIgnorable(char32_t c)
{
    // No code point in the list lies below this one, so ASCII leaves after one comparison.
    if (c < 0x00AD)
        return false;
    return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5
           || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0
           || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A)
           || (c >= 0xE0000 && c <= 0xE0FFF);
}

bool isDashLike(char32_t c)
{
    return (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFE58 || c == 0xFE63 || c == 0xFF0D;
}

// The ASCII character a character outside ASCII spells; 0 where it spells none.
char16_t asciiOf(char32_t c)
{
    // Covers decimal digits of every script, so an Arabic-Indic three (U+0663) gives "3".
    if (QChar::category(c) == QChar::Number_DecimalDigit)
        return char16_t(u'0' + QChar::digitValue(c));
    if (isDashLike(c))
        return u'-';
    // The full-width block runs parallel to ASCII at a fixed distance: U+FF21 less 0xFEE0 is 0x41,
    // "A".
    if (c >= 0xFF01 && c <= 0xFF5E)
        return char16_t(c - 0xFEE0);
    if (QChar::category(c) == QChar::Separator_Space)
        return u' ';
    return 0;
}

} // namespace

ValueSpelling::ValueSpelling(QStringView text) : m_itself(spellsItself(text)), m_text(text)
{
    // Filled only when the text may change; otherwise view() points into the caller's characters.
    if (!m_itself)
        m_spelled = of(text);
}

bool ValueSpelling::ignorable(char32_t c)
{
    return isDefaultIgnorable(c);
}

bool ValueSpelling::holdsDigit(QStringView text)
{
    const ValueSpelling spelled(text);
    const QStringView view = spelled.view();
    return std::any_of(view.begin(), view.end(), [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
}

QString ValueSpelling::digits(QStringView text)
{
    const ValueSpelling spelled(text);
    QString digits;
    for (const QChar c : spelled.view()) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            digits.append(c);
    }
    return digits;
}

bool ValueSpelling::spellsItself(QStringView text)
{
    bool leading = true;   // only blanks so far
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Any character outside ASCII answers false, even one that of() then copies unchanged,
        // such as é; changes() can therefore be true for an equal text.
        if (u >= 0x80 || (leading && u == u'\''))
            return false;
        leading = leading && u == u' ';
    }
    return true;
}

QString ValueSpelling::of(const QString& text)
{
    return spellsItself(text) ? text : of(QStringView(text));
}

QString ValueSpelling::of(QStringView text)
{
    if (spellsItself(text))
        return text.toString();
    QString spelled;
    spelled.reserve(text.size());
    bool leading = true;   // only blanks so far
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        // An unpaired surrogate fails this test and is handled as a single unit.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const qsizetype at = i;
        i += units - 1;
        // Skipping here leaves `leading` as it was, so an apostrophe after a zero-width space is
        // still dropped.
        if (isDefaultIgnorable(c))
            continue;
        const char16_t ascii = c < 0x80 ? char16_t(c) : asciiOf(c);
        // `leading` stays true, so a run of apostrophes goes entirely: "''12" spells "12". A
        // full-width apostrophe counts too, as the test is on the ASCII result.
        if (leading && ascii == u'\'')
            continue;
        if (ascii != 0)
            spelled.append(QChar(ascii));
        else
            spelled.append(text.sliced(at, units));
        leading = leading && ascii == u' ';
    }
    return spelled;
}
