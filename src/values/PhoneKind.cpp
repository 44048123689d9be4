#include "PhoneKind.h"

#include "TextHelpers.h"
#include "TinFormats.h"

QString PhoneKind::stored(const QString& raw) const
{
    int digits = 0;
    for (const QChar c : raw) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (!QStringView(u"()-. ").contains(c))
            return raw;
    }
    return digits == 10 ? FormatPhone(StripDashes(raw)) : raw;
}
