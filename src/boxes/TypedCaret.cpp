#include "TypedCaret.h"

qsizetype CaretAfterTypedDigits(QStringView typedUpTo, QStringView laidOut)
{
    qsizetype digits = 0;
    for (const QChar c : typedUpTo) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
    }
    qsizetype caret = 0;
    for (; caret < laidOut.size() && digits > 0; ++caret) {
        const QChar c = laidOut.at(caret);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            --digits;
    }
    // The separators the layout set behind the digit (an opening parenthesis before the
    // first one).
    while (caret < laidOut.size() && (laidOut.at(caret) < QLatin1Char('0') || laidOut.at(caret) > QLatin1Char('9')))
        ++caret;
    return caret;
}
