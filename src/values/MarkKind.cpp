#include "MarkKind.h"

#include "ValueSpelling.h"

MarkKind::Reading MarkKind::reading(QStringView raw) const
{
    // Read as it spells: a copied "TRUE" may carry a direction mark or a zero-width space.
    // A blank of any width spells an ordinary one; a control character (a Tab, a line end,
    // the line and paragraph separators) is no blank: where only a T ticks, a mark that
    // holds one is no mark value.
    const ValueSpelling spelled(raw);
    QStringView text = spelled.view();
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    const auto is = [&](const char* word) { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (text.isEmpty() || is("FALSE"))
        return Reading::NotTicked;
    if (m_anyTextTicks || is("T") || is("TRUE"))
        return Reading::Ticked;
    return is("F") ? Reading::NotTicked : Reading::NoMarkValue;
}

QString MarkKind::stored(const QString& raw) const
{
    const bool ticked = raw == QLatin1String("X") || reading(raw) == Reading::Ticked;
    return ticked ? QStringLiteral("X") : QString(QLatin1String(""));
}

QString MarkKind::holds() const
{
    return QStringLiteral("T, F, TRUE or FALSE");
}
