#include "AmountKind.h"

#include "AmountText.h"
#include "ValueSpelling.h"

#include <algorithm>

namespace {

// What a text reads as: a number in whole cents, a text that is no number, or a number of
// 10^16 or more, which has no cents here.
struct Reading {
    enum Kind { NotNumber, Number, TooLarge } kind = NotNumber;
    qint64 cents = 0;
};

template <typename View>
Reading readOf(View text, AmountCommas commas)
{
    const AmountText read = ReadAmountText(text, commas);
    switch (read.reading) {
    case AmountText::Reading::NoAmount: return {};
    case AmountText::Reading::TooLarge: return {Reading::TooLarge, 0};
    case AmountText::Reading::Amount: break;
    }
    return {Reading::Number, read.scaled<qint64>(2)};
}

// Whether a value read as it spells holds blanks alone (or nothing): a blank of any width
// spells a blank, and a character a text shows as nothing is nothing.
bool blank(QStringView spelled)
{
    return std::all_of(spelled.begin(), spelled.end(), [](QChar c) { return c == u' '; });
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
Reading readSpelled(QStringView raw, AmountCommas commas = AmountCommas::Grouped)
{
    const ValueSpelling spelled(raw);
    return readOf(spelled.view(), commas);
}

} // namespace

bool AmountKind::reads(QStringView raw) const
{
    const ValueSpelling spelled(raw);
    return blank(spelled.view()) || readOf(spelled.view(), AmountCommas::Grouped).kind != Reading::NotNumber;
}

QString AmountKind::stored(const QString& raw) const
{
    const ValueSpelling spelled(raw);
    if (spelled.view().isEmpty() || (m_zeroIsEmpty && spelled.view() == QLatin1String("0")))
        return QString(QLatin1String(""));
    const Reading read = readOf(spelled.view(), AmountCommas::Grouped);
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
    const Reading read = readOf(raw, AmountCommas::Grouped);
    return read.kind == Reading::Number ? centsLayout(read.cents, out) : -1;
}

AmountKind::Fault AmountKind::fault(QStringView raw, int digits)
{
    const ValueSpelling spelled(raw);
    if (blank(spelled.view()))
        return Fault::None;
    const Reading read = readOf(spelled.view(), AmountCommas::Grouped);
    switch (read.kind) {
    case Reading::NotNumber: return Fault::NotNumber;
    case Reading::TooLarge: return Fault::TooLarge;
    case Reading::Number: break;
    }
    return tooLong(centsText(read.cents), digits) ? Fault::TooLarge : Fault::None;
}

std::optional<qint64> AmountKind::cents(QStringView raw)
{
    const Reading read = readSpelled(raw);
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
    return readSpelled(text, AmountCommas::BetweenDigits).kind != Reading::NotNumber;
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
    const ValueSpelling spelled(raw);
    return blank(spelled.view()) || readOf(spelled.view(), AmountCommas::Grouped).kind != Reading::NotNumber;
}

QString WholeNumberKind::stored(const QString& raw) const
{
    const ValueSpelling spelled(raw);
    if (spelled.view().isEmpty() || spelled.view() == QLatin1String("0"))
        return QString(QLatin1String(""));
    const Reading read = readOf(spelled.view(), AmountCommas::Grouped);
    if (read.kind != Reading::Number)
        return raw;
    return QString::number((read.cents >= 0 ? read.cents + 50 : read.cents - 50) / 100);
}

QString WholeNumberKind::holds() const
{
    return QStringLiteral("a whole number");
}
