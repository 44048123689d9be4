#include "AmountText.h"

namespace {

char16_t unitAt(QStringView text, qsizetype i) { return text[i].unicode(); }
char16_t unitAt(QLatin1StringView text, qsizetype i) { return char16_t(static_cast<unsigned char>(text[i].toLatin1())); }

// The text without the blanks at its ends.
template <typename View>
View withoutBlanksAtEnds(const View& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && unitAt(text, from) == u' ')
        ++from;
    while (to > from && unitAt(text, to - 1) == u' ')
        --to;
    return text.sliced(from, to - from);
}

// Whether a text is a zero as an Accounting format draws it: a dash alone, a currency sign
// before it or not, blanks between them aside ("-", "$-", "$ -").
template <typename View>
bool accountingZero(const View& t)
{
    qsizetype i = 0;
    if (i < t.size() && unitAt(t, i) == u'$') {
        for (++i; i < t.size() && unitAt(t, i) == u' ';)
            ++i;
    }
    return i == t.size() - 1 && unitAt(t, i) == u'-';
}

// The sign and the currency sign of an amount as a sheet shows one, and the parentheses
// around a negative one: `begin` and `end` are left around the digits; false for a text
// that opens a parenthesis it does not close, or closes one it did not open.
template <typename View>
bool shownAmount(const View& t, qsizetype& begin, qsizetype& end, bool& negative)
{
    const auto at = [&](qsizetype i, char16_t c) { return i < end && unitAt(t, i) == c; };
    const auto currency = [&](qsizetype& i) {
        if (!at(i, u'$'))
            return false;
        for (++i; at(i, u' ');)
            ++i;
        return true;
    };
    bool sign = false;
    const auto takeSign = [&] {
        if (!sign && (at(begin, u'-') || at(begin, u'+'))) {
            negative = at(begin, u'-');
            sign = true;
            ++begin;
        }
    };
    const bool before = currency(begin);
    if (at(begin, u'(') || (end > begin && unitAt(t, end - 1) == u')')) {
        if (!at(begin, u'(') || end - begin < 2 || unitAt(t, end - 1) != u')')
            return false;
        ++begin;
        --end;
        negative = true;
        sign = true;
    }
    takeSign();
    if (!before && currency(begin))
        takeSign();
    return true;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The amount read: zero without a sign where it has no significant digit, too large past
// sixteen digits before its point.
void finish(AmountText& read)
{
    if (read.kept == 0) {
        read.point = 0;
        read.negative = false;
    }
    read.reading = read.point > AmountText::kLargestDigits ? AmountText::Reading::TooLarge : AmountText::Reading::Amount;
}

// A significant digit, or a zero before the first (after the point, where it moves the
// point).
void take(AmountText& read, int d, bool beforePoint)
{
    if (read.kept == 0 && d == 0) {
        if (!beforePoint)
            --read.point;   // a zero after the point before any significant digit
        return;
    }
    if (beforePoint)
        ++read.point;
    if (read.kept < AmountText::kKeptDigits)
        read.digits[read.kept++] = char(d);
}

// Every amount of a large import or total passes here, most of them in their stored form
// ("1234.50") or a sheet's ("25,000"): the signs around the digits are looked for only
// where the text does not begin with a digit or a point.
template <typename View>
AmountText readOf(const View& text, AmountCommas commas)
{
    AmountText read;
    const View t = withoutBlanksAtEnds(text);
    const bool grouped = commas == AmountCommas::Grouped;
    qsizetype i = 0;
    qsizetype end = t.size();
    const bool plainStart = end > 0 && (isDigit(unitAt(t, 0)) || unitAt(t, 0) == u'.');
    if (grouped && !plainStart) {
        if (accountingZero(t)) {
            read.reading = AmountText::Reading::Amount;
            return read;
        }
        if (!shownAmount(t, i, end, read.negative))
            return read;
    } else if (!grouped && i < end && (unitAt(t, i) == u'-' || unitAt(t, i) == u'+')) {
        read.negative = unitAt(t, i) == u'-';
        ++i;
    }
    bool anyDigit = false;
    int group = 0;   // digits since the last separator, or since the first digit
    bool separated = false;
    for (; i < end; ++i) {
        const char16_t c = unitAt(t, i);
        if (isDigit(c)) {
            anyDigit = true;
            take(read, c - u'0', true);
            ++group;
            continue;
        }
        // A separator stands between two digits.
        if (c != u',' || group == 0 || i + 1 >= end || !isDigit(unitAt(t, i + 1)))
            break;
        if (grouped && (separated ? group != 3 : group > 3))
            return read;
        separated = true;
        group = 0;
    }
    if (grouped && separated && group != 3)
        return read;
    if (i < end && unitAt(t, i) == u'.') {
        for (++i; i < end && isDigit(unitAt(t, i)); ++i) {
            anyDigit = true;
            take(read, unitAt(t, i) - u'0', false);
        }
    }
    if (!anyDigit || i != end)
        return read;
    finish(read);
    return read;
}

} // namespace

AmountText ReadAmountText(QStringView text, AmountCommas commas)
{
    return readOf(text, commas);
}

AmountText ReadAmountText(QLatin1StringView text, AmountCommas commas)
{
    return readOf(text, commas);
}
