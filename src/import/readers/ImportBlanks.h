#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

// The blanks an import cuts from the ends of a value, on every route and wherever a value
// is judged: a space of any width (the ordinary one, the no-break space a page copied
// from the web leaves, the thin and wide ones). A control character (a Tab, a line end,
// the line and paragraph separators U+2028 and U+2029) is no blank: a value holding one
// is named for it, at its ends as within it.
inline bool IsImportBlank(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
        return false;
    return c.isSpace();
}

inline QStringView TrimImportBlanks(QStringView value)
{
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && IsImportBlank(value[first]))
        ++first;
    while (last > first && IsImportBlank(value[last - 1]))
        --last;
    return value.sliced(first, last - first);
}

inline QString TrimImportBlanks(const QString& value)
{
    const QStringView kept = TrimImportBlanks(QStringView(value));
    return kept.size() == value.size() ? value : kept.toString();
}

// Whether a value begins or ends with a blank.
inline bool ImportBlankAtAnEnd(QStringView value)
{
    return !value.isEmpty() && (IsImportBlank(value.front()) || IsImportBlank(value.back()));
}

// Whether a value holds anything but white space of any kind (blanks, Tabs, line ends): a
// cell or a value that holds text.
inline bool ImportHoldsText(QStringView value)
{
    return std::any_of(value.begin(), value.end(), [](QChar c) { return !c.isSpace(); });
}
