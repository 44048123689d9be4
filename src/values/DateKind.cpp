/*
 * Turns free text into a QDate and a QDate back into one fixed layout. date() takes eight bare
 * digits first and leaves every other shape to readSeparated(); read() falls back on the layout of
 * FormatDate where the kind was built for it. reads() and stored() both go through read(), so what
 * one accepts as a date the other rewrites. An invalid QDate stands for "no date" along the way:
 * stored() then returns the raw text, columnDate() a null QVariant.
 */
#include "DateKind.h"

#include "DateText.h"
#include "TinFormats.h"
#include "ValueSpelling.h"

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Month, day and year of "m/d/yyyy", "m-d-yy" and the like, or year, month and day of
// "yyyy-m-d": three runs of digits between two like separators, forming a real date.
QDate readSeparated(QStringView text)
{
    int parts[3] = {0, 0, 0};
    int widths[3] = {0, 0, 0};
    int part = 0;
    // Null until the first separator is met; the second must equal it, so "1/5-2015" is no date.
    QChar separator;
    for (const QChar c : text) {
        if (c.isDigit()) {
            // The limit of four digits a run also keeps the int sums from overflowing.
            if (++widths[part] > 4)
                return QDate();
            parts[part] = parts[part] * 10 + c.digitValue();
        } else if ((c == u'/' || c == u'-') && part < 2 && widths[part] > 0 && (separator.isNull() || c == separator)) {
            separator = c;
            ++part;
        } else {
            return QDate();
        }
    }
    if (part != 2 || widths[2] == 0)
        return QDate();
    if (widths[0] == 4)
        return widths[1] <= 2 && widths[2] <= 2 ? QDate(parts[0], parts[1], parts[2]) : QDate();
    if (widths[0] > 2 || widths[1] > 2 || (widths[2] != 2 && widths[2] != 4))
        return QDate();
    // Two-digit years below 30 gain 100: "29" gives 1900 + 29 + 100 = 2029, while "30" gives 1930.
    const int year = widths[2] == 2 ? 1900 + parts[2] + (parts[2] < 30 ? 100 : 0) : parts[2];
    // QDate itself turns down a day the calendar lacks: 2/30/2015 comes back invalid.
    return QDate(year, parts[0], parts[1]);
}

// A date laid out as MM/dd/yyyy, or with `iso` as yyyy-MM-dd, from its numbers: the same
// text as QDate::toString gives, without reading a format for every date of a large
// import. A year outside 0 to 9999 is left to QDate.
QString laidOut(const QDate& value, bool iso)
{
    const int year = value.year();
    if (year < 0 || year > 9999)
        return value.toString(iso ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MM/dd/yyyy"));
    // The ten characters start uninitialized, so each branch below must write all of them: eight
    // digits and two separators.
    QString text(10, Qt::Uninitialized);
    QChar* at = text.data();
    const auto put = [&at](int number, int digits) {
        // Filled from the last digit back, which pads with zeros: put(5, 2) writes "05".
        for (int d = digits - 1; d >= 0; --d) {
            at[d] = QChar(u'0' + number % 10);
            number /= 10;
        }
        at += digits;
    };
    const auto separator = [&at](char16_t c) { *at++ = QChar(c); };
    if (iso) {
        put(year, 4);
        separator(u'-');
        put(value.month(), 2);
        separator(u'-');
        put(value.day(), 2);
    } else {
        put(value.month(), 2);
        separator(u'/');
        put(value.day(), 2);
        separator(u'/');
        put(year, 4);
    }
    return text;
}

} // namespace

bool DateKind::reads(QStringView raw) const
{
    const QStringView text = raw.trimmed();
    return text.isEmpty() || (m_takesWords && !holdsDigit(text)) || read(text).isValid();
}

QString DateKind::stored(const QString& raw) const
{
    const QDate value = read(raw);
    return value.isValid() ? laidOut(value, false) : raw;
}

QDate DateKind::read(QStringView raw) const
{
    const QDate value = date(raw);
    if (value.isValid() || !m_fromDigits)
        return value;
    const QString laidOut = FormatDate(ValueSpelling(raw).text());
    // Anything but ten characters is no full mm/dd/yyyy, and fromString still refuses an
    // impossible day.
    return laidOut.size() == 10 ? QDate::fromString(laidOut, QStringLiteral("MM/dd/yyyy")) : QDate();
}

QString DateKind::holds() const
{
    return QStringLiteral("a date");
}

QDate DateKind::date(QStringView raw)
{
    const ValueSpelling spelled(raw);
    const QStringView text = spelled.view().trimmed();
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), isDigit)) {
        // "01052015" splits into year 2015, month 01 and day 05.
        const auto number = [&](qsizetype from, qsizetype size) { return text.sliced(from, size).toInt(); };
        return QDate(number(4, 4), number(0, 2), number(2, 2));
    }
    return readSeparated(text);
}

QDate DateKind::separatedDate(QStringView raw)
{
    const ValueSpelling spelled(raw);
    return readSeparated(spelled.view().trimmed());
}

QVariant DateKind::columnDate(QStringView raw)
{
    const QDate value = date(raw);
    return value.isValid() ? QVariant(laidOut(value, true)) : QVariant();
}

std::optional<QDate> DateKind::boxDate(const QString& typed)
{
    return ReadDate(typed);
}

bool DateKind::holdsDigit(QStringView raw)
{
    return ValueSpelling::holdsDigit(raw);
}

qint64 DateKind::leadingNumber(QStringView text)
{
    const ValueSpelling spelled(text);
    const QStringView t = spelled.view().trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    qint64 number = 0;
    // Stops after 18 digits, which always fit a qint64; later digits are ignored.
    for (int digits = 0; i < t.size() && t[i].isDigit() && digits < 18; ++i, ++digits)
        number = number * 10 + t[i].digitValue();
    return negative ? -number : number;
}

bool DateKind::endsAfterYear(QStringView text, int year)
{
    const ValueSpelling spelled(text);
    return leadingNumber(spelled.view().right(4)) > year;
}
