#include "TinKind.h"

#include "TinFormats.h"
#include "ValueSpelling.h"

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The count of digits of a TIN written with digits and separators alone (dashes, points,
// slashes, blanks); -1 for one that holds any other character.
int digitsAmongSeparators(QStringView raw)
{
    int digits = 0;
    for (const QChar c : raw) {
        if (isDigit(c))
            ++digits;
        else if (!QStringView(u"-./ ").contains(c))
            return -1;
    }
    return digits;
}

// The count of digits of a TIN written as a file gives one: digits in at most three
// groups, each separator (a dash, a point, a slash, a blank) standing alone between two
// groups, blanks at either end aside; -1 for any other text ("410 - 12 - 1190",
// "410--12-1191", "-410121192", "SSN 410121190").
int digitsInGroups(QStringView raw)
{
    const QStringView text = raw.trimmed();
    int digits = 0;
    int groups = 1;
    bool afterSeparator = true;   // at the start, as after a separator: no separator may follow
    for (const QChar c : text) {
        if (isDigit(c)) {
            ++digits;
            afterSeparator = false;
        } else if (QStringView(u"-./ ").contains(c) && !afterSeparator && groups < 3) {
            ++groups;
            afterSeparator = true;
        } else {
            return -1;
        }
    }
    return afterSeparator ? -1 : digits;
}

const QString kAppliedFor = QStringLiteral("APPLIED FOR");

} // namespace

bool TinKind::reads(QStringView raw) const
{
    const ValueSpelling spelled(raw);
    const QStringView text = spelled.view().trimmed();
    return text.isEmpty() || shaped(text) || (m_appliedFor && !ValueSpelling::holdsDigit(text));
}

QString TinKind::stored(const QString& raw) const
{
    QString tin = ValueSpelling::of(raw);
    if (tin.isEmpty() || !m_appliedFor)
        return tin.replace(u'/', u'-');
    if (!ValueSpelling::holdsDigit(tin))
        return kAppliedFor;
    tin = tin.trimmed().replace(u'/', u'-').replace(u'.', u'-');
    // The blanks between its groups separate them as its points do; a TIN written among
    // other characters ("SSN 234567890") keeps its blanks, for the TIN rules to name.
    if (digitsAmongSeparators(tin) > 0)
        tin.replace(u' ', u'-');
    return tin;
}

QString TinKind::holds() const
{
    return QStringLiteral("a TIN");
}

bool TinKind::shaped(QStringView raw)
{
    const ValueSpelling spelled(raw);
    const QStringView text = spelled.view().trimmed();
    if (text.compare(kAppliedFor, Qt::CaseInsensitive) == 0)
        return true;
    // The sizes of at most three groups between separators, the digits and the mask
    // characters among them.
    int groups[3] = {0, 0, 0};
    int count = 1;
    int digits = 0;
    int masks = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (isDigit(c)) {
            ++digits;
        } else if (u == u'X' || u == u'x' || u == u'*' || u == u'#') {
            ++masks;
        } else if (u == u'-' || u == u'.' || u == u'/' || u == u' ') {
            if (count == 3 || groups[count - 1] == 0)
                return false;
            ++count;
            continue;
        } else {
            return false;
        }
        ++groups[count - 1];
    }
    if (count > 1 && groups[count - 1] == 0)
        return false;
    if (masks == 0)
        return digits == 9 || (digits == 8 && count == 1);
    return (count == 3 && groups[0] == 3 && groups[1] == 2 && groups[2] == 4) || (count == 2 && groups[0] == 2 && groups[1] == 7)
           || (count == 1 && groups[0] == 9);
}

bool TinKind::appliedForText(QStringView stored)
{
    return stored == kAppliedFor;
}

TinKind::Fault TinKind::fault(const QString& tin, EinPrefixLookup& prefixes)
{
    const qsizetype length = tin.size();
    const bool dash3 = length >= 3 && tin[2] == u'-';
    const bool dash4 = length >= 4 && tin[3] == u'-';
    if ((length == 10 && !dash3) || (!dash3 && !dash4))
        return Fault::NotInProperFormat;
    if ((dash3 && length != 10) || (dash4 && length != 11))
        return Fault::Incorrect;
    if (length == 11 && !IsValidSSN(tin))
        return Fault::Invalid;
    // An EIN is two digits, its dash and seven digits: a prefix the IRS assigns before
    // other characters ("12-345-678", eight digits among points) is no EIN either.
    if (length == 10 && (!std::all_of(tin.begin() + 3, tin.end(), isDigit) || !isDigit(tin[0]) || !isDigit(tin[1])
                         || !IsValidEIN(tin, prefixes)))
        return Fault::Invalid;
    return Fault::None;
}

TinKind::Fault TinKind::ssnFault(const QString& tin)
{
    if (tin.size() < 11)
        return Fault::Incorrect;
    if (tin[3] != u'-')
        return Fault::NotInProperFormat;
    if (tin.size() > 11)
        return Fault::Incorrect;
    return IsValidSSN(tin) ? Fault::None : Fault::Invalid;
}

TinKind::Fault TinKind::ssnLayoutFault(const QString& tin)
{
    if (tin.size() < 4 || tin[3] != u'-')
        return Fault::NotInProperFormat;
    if (tin.size() != 11)
        return Fault::Incorrect;
    return IsValidSSN(tin) ? Fault::None : Fault::Invalid;
}

bool SsnKind::reads(QStringView raw) const
{
    const ValueSpelling spelled(raw);
    const QStringView text = spelled.view().trimmed();
    return text.isEmpty() || TinKind::appliedForText(text) || digitsInGroups(text) == 9;
}

QString SsnKind::stored(const QString& raw) const
{
    const ValueSpelling spelled(raw);
    const int digits = digitsInGroups(spelled.view());
    return digits > 0 && digits <= 9 ? FormatSSN(spelled.changes() ? spelled.text() : raw) : raw;
}

QString SsnKind::holds() const
{
    return QStringLiteral("an SSN");
}

bool EinKind::reads(QStringView raw) const
{
    const ValueSpelling spelled(raw);
    const QStringView text = spelled.view().trimmed();
    const int digits = digitsInGroups(text);
    return text.isEmpty() || digits == 8 || digits == 9;
}

QString EinKind::stored(const QString& raw) const
{
    const ValueSpelling spelled(raw);
    const int digits = digitsInGroups(spelled.view());
    return digits == 8 || digits == 9 ? FormatEIN(spelled.changes() ? spelled.text() : raw) : raw;
}

QString EinKind::holds() const
{
    return QStringLiteral("an EIN");
}
