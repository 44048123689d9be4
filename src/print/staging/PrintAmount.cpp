#include "PrintAmount.h"

#include <QStringView>

#include <cmath>
#include <cstring>
#include <limits>

#include "SqlFunctions.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

__extension__ typedef __int128 Units;

// A plain decimal number, read exactly: sign, at most sixteen digits (thousands commas
// allowed after the first digit) and an optional fraction, nothing else; in units of
// 10^-decimals, the next decimal rounding half up.
std::optional<Units> scaledDecimal(QStringView text, int decimals)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const bool negative = i < n && text[i] == u'-';
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    Units whole = 0;
    int wholeDigits = 0;
    bool anyWhole = false;
    if (i < n && isDigit(text[i])) {
        anyWhole = true;
        for (; i < n && (isDigit(text[i]) || text[i] == u','); ++i) {
            if (text[i] == u',')
                continue;
            if (++wholeDigits > 16)
                return std::nullopt;
            whole = whole * 10 + (text[i].unicode() - u'0');
        }
    }
    Units fraction = 0;
    int fractionDigits = 0;
    bool roundsUp = false;
    if (i < n && text[i] == u'.') {
        for (++i; i < n && isDigit(text[i]); ++i) {
            const int digit = text[i].unicode() - u'0';
            if (fractionDigits < decimals)
                fraction = fraction * 10 + digit;
            else if (fractionDigits == decimals)
                roundsUp = digit >= 5;
            ++fractionDigits;
        }
    }
    if (i != n || (!anyWhole && fractionDigits == 0))
        return std::nullopt;
    Units scale = 1;
    for (int d = 0; d < decimals; ++d) {
        scale *= 10;
        if (d >= fractionDigits)
            fraction *= 10;
    }
    const Units value = whole * scale + fraction + (roundsUp ? 1 : 0);
    return negative ? -value : value;
}

std::optional<qint64> exactCents(QStringView text)
{
    const std::optional<Units> cents = scaledDecimal(text, 2);
    return cents ? std::optional<qint64>(qint64(*cents)) : std::nullopt;
}

std::optional<qint64> roundedCents(double value)
{
    const double cents = std::round(value * 100.0);
    if (!std::isfinite(cents) || std::fabs(cents) > 9.0e17)
        return std::nullopt;
    return qint64(cents);
}

} // namespace

std::optional<qint64> AmountValueCents(const QString& text)
{
    const std::optional<qint64> exact = exactCents(text.trimmed());
    if (exact)
        return exact;
    const std::optional<double> value = VbVal(text);
    if (!value)
        return std::nullopt;
    return roundedCents(*value);
}

namespace {

// The cents of a text that is one number as a whole; none for anything else.
std::optional<qint64> printedCents(const QString& text)
{
    const QString trimmed = text.trimmed();
    std::optional<qint64> cents = exactCents(trimmed);
    if (!cents) {
        bool number = false;
        const double value = trimmed.toDouble(&number);
        if (number)
            cents = roundedCents(value);
    }
    return cents;
}

} // namespace

QString PrintedAmount(const QString& text, const QString& zeroText)
{
    if (text == QLatin1String("0"))
        return zeroText;
    if (text.isEmpty() || text == QLatin1String("-0-"))
        return text;
    const std::optional<qint64> cents = printedCents(text);
    return cents ? CentsText(*cents) : text;
}

QString PrintedStoredCount(const QString& text, const QString& zeroText)
{
    return text == QLatin1String("0") ? zeroText : text;
}

QString CountSumText(qint64 cents)
{
    return cents % 100 == 0 ? QString::number(cents / 100) : CentsText(cents);
}

QString PrintedWholeAmount(const QString& text, const QString& zeroText)
{
    if (text == QLatin1String("0"))
        return zeroText;
    if (text.isEmpty() || text == QLatin1String("-0-"))
        return text;
    const std::optional<qint64> cents = printedCents(text);
    if (!cents)
        return text;
    const qint64 whole = (*cents < 0 ? -*cents + 50 : *cents + 50) / 100;
    return QString::number(*cents < 0 && whole != 0 ? -whole : whole);
}

namespace {

constexpr int kExactDecimals = 15;
constexpr qint64 kCentsScale = 10000000000000;   // 10^13 units make a cent

constexpr Units unitsPerWhole()
{
    Units scale = 1;
    for (int i = 0; i < kExactDecimals; ++i)
        scale *= 10;
    return scale;
}

// `units` divided by `scale`, rounded half away from zero; none past 64 bits.
std::optional<qint64> roundedTo(Units units, Units scale)
{
    const Units magnitude = units < 0 ? -units : units;
    const Units rounded = (magnitude + scale / 2) / scale;
    if (rounded > Units(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return units < 0 ? -qint64(rounded) : qint64(rounded);
}

// The largest sum held: far past any total a form can print, and far from the edge of
// the 128 bits, so that an addition is checked once.
constexpr Units kLargestSum = unitsPerWhole() * Units(1000000000000000000LL) * 1000;

} // namespace

bool ExactAmountSum::add(const QString& text)
{
    std::optional<Units> units = scaledDecimal(QStringView(text).trimmed(), kExactDecimals);
    if (!units) {
        const std::optional<qint64> cents = AmountValueCents(text);
        if (!cents)
            return false;
        units = Units(*cents) * kCentsScale;
    }
    ExactAmountSum value;
    value.m_units = *units;
    return add(value);
}

bool ExactAmountSum::add(const ExactAmountSum& other)
{
    const Units sum = m_units + other.m_units;
    if (sum > kLargestSum || sum < -kLargestSum)
        return false;
    m_units = sum;
    return true;
}

std::optional<qint64> ExactAmountSum::cents() const
{
    return roundedTo(m_units, kCentsScale);
}

std::optional<qint64> ExactAmountSum::whole() const
{
    return roundedTo(m_units, unitsPerWhole());
}

QString ExactAmountSum::text() const
{
    Units magnitude = m_units < 0 ? -m_units : m_units;
    Units whole = magnitude / unitsPerWhole();
    Units fraction = magnitude % unitsPerWhole();
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(whole % 10)));
        whole /= 10;
    } while (whole > 0);
    if (fraction != 0) {
        QString decimals(kExactDecimals, u'0');
        for (int i = kExactDecimals - 1; i >= 0; --i) {
            decimals[i] = QChar(u'0' + int(fraction % 10));
            fraction /= 10;
        }
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        digits += u'.' + decimals;
    }
    return m_units < 0 ? u'-' + digits : digits;
}

QByteArray ExactAmountSum::bytes() const
{
    return QByteArray(reinterpret_cast<const char*>(&m_units), sizeof m_units);
}

std::optional<ExactAmountSum> ExactAmountSum::fromBytes(const QByteArray& bytes)
{
    ExactAmountSum sum;
    if (bytes.size() != qsizetype(sizeof sum.m_units))
        return std::nullopt;
    std::memcpy(&sum.m_units, bytes.constData(), sizeof sum.m_units);
    if (sum.m_units > kLargestSum || sum.m_units < -kLargestSum)
        return std::nullopt;
    return sum;
}
