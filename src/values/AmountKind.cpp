#include "AmountKind.h"

#include "ValueSpelling.h"

#include <algorithm>

namespace {

// What a text reads as: a number in whole cents, a text that is no number, or a number of
// 10^16 or more, which has no cents here.
struct Reading {
    enum Kind { NotNumber, Number, TooLarge } kind = NotNumber;
    qint64 cents = 0;
};

// `View` is QStringView or, for a text of ASCII characters alone, QLatin1StringView.
// With `groupsOfThree` the thousands separators stand before groups of three digits, as
// an amount box takes them ("12,34" may mean 12.34 and is no amount); the TIN test takes
// a comma between any two digits.
//
// An amount as a sheet shows one is read so too: a currency sign before its digits,
// after a minus sign or before it ("-$1,234.50", "$-1,234.50"), blanks after the
// currency sign aside, and parentheses around a negative amount, the currency sign inside or before
// them ("(1,234.50)", "($1,234.50)", "$(1,234.50)"). `begin` and `end` are left around
// the sign and digits; false for a text that opens a parenthesis it does not close.
template <typename View>
bool shownAmount(const View& t, qsizetype& begin, qsizetype& end, bool& negative)
{
    const auto at = [&](qsizetype i, char c) { return i < end && t[i].unicode() == c; };
    const auto currency = [&](qsizetype& i) {
        if (!at(i, '$'))
            return false;
        for (++i; at(i, ' ');)
            ++i;
        return true;
    };
    bool sign = false;
    const auto takeSign = [&] {
        if (!sign && (at(begin, '-') || at(begin, '+'))) {
            negative = at(begin, '-');
            sign = true;
            ++begin;
        }
    };
    const bool before = currency(begin);
    if (at(begin, '(') || (end > begin && t[end - 1].unicode() == ')')) {
        if (!at(begin, '(') || end - begin < 2 || t[end - 1].unicode() != ')')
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

// Whether a text is a zero as an Accounting format draws it: a dash alone, a currency sign
// before it or not, blanks between them aside ("-", "$-", "$ -"). Its blanks at the ends
// are gone.
template <typename View>
bool accountingZero(const View& t)
{
    qsizetype i = 0;
    if (i < t.size() && t[i].unicode() == '$') {
        for (++i; i < t.size() && t[i].unicode() == ' ';)
            ++i;
    }
    return i == t.size() - 1 && t[i].unicode() == '-';
}

// A text read as it spells (or one of ASCII characters alone) without the blanks at its
// ends: every blank of any width spells an ordinary one. A control character (a Tab, a
// line end, the line and paragraph separators) is no blank, so an amount that holds one,
// at an end as within it, reads as no number.
template <typename View>
View withoutBlanksAtEnds(const View& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].unicode() == ' ')
        ++from;
    while (to > from && text[to - 1].unicode() == ' ')
        --to;
    return text.sliced(from, to - from);
}

// Whether a raw value holds blanks of any width alone (or nothing).
bool blank(QStringView raw)
{
    return std::all_of(raw.begin(), raw.end(), [](QChar c) { return c.category() == QChar::Separator_Space; });
}

template <typename View>
Reading readOf(View text, bool groupsOfThree)
{
    const View t = withoutBlanksAtEnds(text);
    qsizetype i = 0;
    qsizetype end = t.size();
    bool negative = false;
    if (groupsOfThree) {
        if (accountingZero(t))
            return {Reading::Number, 0};
        if (!shownAmount(t, i, end, negative))
            return {};
    } else if (i < end && (t[i].unicode() == '-' || t[i].unicode() == '+')) {
        negative = t[i].unicode() == '-';
        ++i;
    }
    auto digitAt = [&](qsizetype at) {
        return at >= 0 && at < end && t[at].unicode() >= '0' && t[at].unicode() <= '9';
    };
    // The significant digits (leading zeros left out), as many as can matter, and where
    // the point stands among them.
    char significant[24];
    int kept = 0;
    qint64 point = 0;   // significant digits before the point
    bool anyDigit = false;
    auto take = [&](int d, bool beforePoint) {
        anyDigit = true;
        if (kept == 0 && d == 0) {
            if (!beforePoint)
                --point;   // a zero after the point before any significant digit
            return;
        }
        if (beforePoint)
            ++point;
        if (kept < int(sizeof significant))
            significant[kept++] = char(d);
    };
    int group = 0;   // digits since the last separator, or since the first digit
    bool grouped = false;
    for (; i < end; ++i) {
        if (digitAt(i)) {
            take(t[i].unicode() - '0', true);
            ++group;
        } else if (t[i].unicode() == ',' && digitAt(i - 1) && digitAt(i + 1)) {
            if (groupsOfThree && (grouped ? group != 3 : group > 3))
                return {};
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (groupsOfThree && grouped && group != 3)
        return {};
    if (i < end && t[i].unicode() == '.') {
        for (++i; digitAt(i); ++i)
            take(t[i].unicode() - '0', false);
    }
    if (!anyDigit || i != end)
        return {};
    if (kept == 0)
        return {Reading::Number, 0};
    if (point > 16)
        return {Reading::TooLarge, 0};
    // The cents are the significant digits up to the second after the point; the next
    // one rounds them.
    quint64 cents = 0;
    for (qint64 at = 0; at < point + 2; ++at)
        cents = cents * 10 + (at < kept ? quint64(significant[at]) : 0);
    const qint64 next = point + 2;
    if (next >= 0 && next < kept && significant[next] >= 5)
        ++cents;
    return {Reading::Number, negative ? -qint64(cents) : qint64(cents)};
}

// "-1234.50": the sign, the whole units, a point and two digits of cents, laid out in
// one buffer. Every amount of a large import passes here: the digits are laid out by hand.
int centsLayout(qint64 cents, char (&formatted)[48])
{
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    char units[24];
    int count = 0;
    quint64 whole = magnitude / 100;
    do {
        units[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    int length = 0;
    if (negative)
        formatted[length++] = '-';
    while (count > 0)
        formatted[length++] = units[--count];
    formatted[length++] = '.';
    formatted[length++] = char('0' + magnitude % 100 / 10);
    formatted[length++] = char('0' + magnitude % 10);
    return length;
}

// What a raw value reads as, read as it spells (ValueSpelling): most values spell
// themselves, and are read without a text of their own.
Reading readSpelled(QStringView raw, bool groupsOfThree)
{
    const ValueSpelling spelled(raw);
    return readOf(spelled.view(), groupsOfThree);
}

} // namespace

bool AmountKind::reads(QStringView raw) const
{
    return blank(raw) || readSpelled(raw, true).kind != Reading::NotNumber;
}

QString AmountKind::stored(const QString& raw) const
{
    const ValueSpelling spelled(raw);
    if (spelled.view().isEmpty() || (m_zeroIsEmpty && spelled.view() == QLatin1String("0")))
        return QString(QLatin1String(""));
    const Reading read = readOf(spelled.view(), true);
    return read.kind == Reading::Number ? centsText(read.cents) : raw;
}

QString AmountKind::holds() const
{
    return QStringLiteral("an amount");
}

int AmountKind::storedBytes(QLatin1StringView raw, char (&out)[48]) const
{
    if (raw.isEmpty() || (m_zeroIsEmpty && raw == QLatin1String("0")))
        return 0;
    // An ASCII text that does not spell itself is led by a spreadsheet's text marker: it
    // takes the text path, which reads it as it spells.
    if (raw.trimmed().startsWith(QLatin1Char('\'')))
        return -1;
    const Reading read = readOf(raw, true);
    return read.kind == Reading::Number ? centsLayout(read.cents, out) : -1;
}

AmountKind::Fault AmountKind::fault(QStringView raw, int digits)
{
    if (blank(raw))
        return Fault::None;
    const Reading read = readSpelled(raw, true);
    switch (read.kind) {
    case Reading::NotNumber: return Fault::NotNumber;
    case Reading::TooLarge: return Fault::TooLarge;
    case Reading::Number: break;
    }
    return tooLong(centsText(read.cents), digits) ? Fault::TooLarge : Fault::None;
}

std::optional<qint64> AmountKind::cents(QStringView raw)
{
    const Reading read = readSpelled(raw, true);
    return read.kind == Reading::Number ? std::optional<qint64>(read.cents) : std::nullopt;
}

bool AmountKind::tooLong(const QString& stored, int digits)
{
    const qsizetype point = stored.indexOf(u'.');
    if ((point < 0 ? stored.size() : point) > digits)
        return true;
    return stored.size() == digits + 3 && (stored.at(digits + 1) == u'.' || stored.at(digits + 2) == u'.');
}

bool AmountKind::readsAsNumber(QStringView text)
{
    return readSpelled(text, false).kind != Reading::NotNumber;
}

bool AmountKind::readsAsPlainNumber(QStringView text)
{
    const ValueSpelling spelled(text);
    const QStringView t = spelled.view().trimmed();
    qsizetype i = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= u'0' && t[i] <= u'9')
            digit = true;
        else if (t[i] == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

QString AmountKind::centsText(qint64 cents)
{
    char formatted[48];
    const int length = centsLayout(cents, formatted);
    return QString::fromLatin1(formatted, length);
}

QString AmountKind::storedFromBox(const QString& shown)
{
    QString stored = shown;
    return stored.remove(u',').trimmed();
}

bool WholeNumberKind::reads(QStringView raw) const
{
    return blank(raw) || readSpelled(raw, true).kind != Reading::NotNumber;
}

QString WholeNumberKind::stored(const QString& raw) const
{
    const ValueSpelling spelled(raw);
    if (spelled.view().isEmpty() || spelled.view() == QLatin1String("0"))
        return QString(QLatin1String(""));
    const Reading read = readOf(spelled.view(), true);
    if (read.kind != Reading::Number)
        return raw;
    return QString::number((read.cents >= 0 ? read.cents + 50 : read.cents - 50) / 100);
}

QString WholeNumberKind::holds() const
{
    return QStringLiteral("a whole number");
}
