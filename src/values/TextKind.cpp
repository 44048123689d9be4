/*
 * Builds the stored form of free text by applying the column's rules one after another, each to
 * the result of the one before.
 */
#include "TextKind.h"

#include "TextHelpers.h"

#include <QList>

QString TextKind::stored(const QString& raw) const
{
    // The trim has to precede the appended blank, which it would cut: with both rules " ab "
    // becomes "ab ".
    QString text = m_rules.trimmed ? raw.trimmed() : raw;
    if (m_rules.upper)
        text = upper(text);
    if (m_rules.form == Form::Quoted)
        text = QuoteForSql(text);
    if (m_rules.oneTrailingBlank)
        text = withOneTrailingBlank(text);
    return text;
}

QString TextKind::upper(const QString& text)
{
    // Only a text holding a letter outside ASCII needs the characters one by one.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return text.toUpper();
    // UCS-4 keeps a surrogate pair together as one letter, and the one-to-one mapping avoids
    // QString::toUpper's "SS" for ß.
    QList<uint> points = text.toUcs4();
    for (uint& point : points)
        point = QChar::toUpper(char32_t(point));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

QString TextKind::withOneTrailingBlank(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end) + u' ';
}
