/*
 * Rewrites a number only when its spelling holds exactly ten ASCII digits and otherwise just
 * brackets, dashes, points and blanks.
 */
#include "PhoneKind.h"

#include "TextHelpers.h"
#include "TinFormats.h"
#include "ValueSpelling.h"

QString PhoneKind::stored(const QString& raw) const
{
    const ValueSpelling spelled(raw);
    int digits = 0;
    for (const QChar c : spelled.view()) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (!QStringView(u"()-. ").contains(c))
            return raw;
    }
    return digits == 10 ? FormatPhone(StripDashes(spelled.text())) : raw;
}
