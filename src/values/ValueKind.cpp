/*
 * Judges a raw value by kind and then by width through each kind's own reads, longest and stored,
 * with widths counted in characters, not UTF-16 units.
 */
#include "ValueKind.h"

// Relies on longest never giving less than the true stored size; an override that did would let
// too wide a value pass.
bool ValueKind::outgrows(const QString& raw, int width) const
{
    // A raw value whose longest stored form fits needs no stored form made.
    if (width <= 0 || longest(raw.size()) <= width)
        return false;
    return StoredCharacters(stored(raw)) > width;
}

ValueFit ValueKind::judge(const QString& raw, int width) const
{
    if (!reads(raw))
        return ValueFit::NotOfKind;
    return outgrows(raw, width) ? ValueFit::TooWide : ValueFit::Fits;
}

qsizetype StoredCharacters(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}

QString FirstCharacters(const QString& text, int width)
{
    if (width <= 0 || text.size() <= width)
        return text;
    qsizetype end = 0;
    // Steps over a surrogate pair whole, so the cut never splits one: an emoji and "AB" at width 2
    // end at unit 3.
    for (int kept = 0; kept < width && end < text.size(); ++kept)
        end += end + 1 < text.size() && text[end].isHighSurrogate() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return text.left(end);
}

QString CharactersText(int width)
{
    return QString::number(width) + (width == 1 ? QStringLiteral(" character") : QStringLiteral(" characters"));
}
