/*
 * Checks a ZIP code by counting digits around at most one separator, and stores it from its
 * spelling when that check passes.
 */
#include "ZipKind.h"

#include "ValueSpelling.h"

bool ZipKind::reads(QStringView raw) const
{
    const ValueSpelling spelled(raw);
    const QStringView text = spelled.view().trimmed();
    if (text.isEmpty())
        return true;
    int digits = 0;
    bool separated = false;
    for (const QChar c : text) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            // A separator is taken once and only after the fifth digit; "12345-" gets past here
            // but fails the final count of nine.
            ++digits;
        } else if ((c == u'-' || c == u' ') && digits == 5 && !separated) {
            separated = true;
        } else {
            return false;
        }
    }
    return separated ? digits == 9 : digits == 4 || digits == 5 || digits == 9;
}

QString ZipKind::stored(const QString& raw) const
{
    const QString spelled = ValueSpelling::of(raw);
    QString zip = (reads(spelled) ? spelled : raw).trimmed();
    // Tests the length after the trim, so " 2134 " becomes "02134".
    if (m_givesLeadingZero && zip.size() == 4)
        zip.prepend(u'0');
    return zip;
}

QString ZipKind::holds() const
{
    return QStringLiteral("a ZIP code");
}
