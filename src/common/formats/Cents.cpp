#include "Cents.h"

#include <cstring>
#include <limits>

namespace {

quint64 magnitudeOf(qint64 cents)
{
    return cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
}

QString withSign(qint64 cents, const QString& digits)
{
    return cents < 0 ? QStringLiteral("-") + digits : digits;
}

QString fraction(quint64 magnitude)
{
    return QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString CentsText(qint64 cents)
{
    const quint64 magnitude = magnitudeOf(cents);
    return withSign(cents, QString::number(magnitude / 100) + QLatin1Char('.') + fraction(magnitude));
}

QString GroupedCentsText(qint64 cents)
{
    const quint64 magnitude = magnitudeOf(cents);
    const QString whole = QString::number(magnitude / 100);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped.append(QLatin1Char(','));
        grouped.append(whole.at(i));
    }
    return withSign(cents, grouped + QLatin1Char('.') + fraction(magnitude));
}

std::optional<qint64> AddCents(qint64 sum, qint64 cents)
{
    qint64 result = 0;
    if (qAddOverflow(sum, cents, &result))
        return std::nullopt;
    return result;
}

namespace {

__extension__ typedef __int128 Units;

constexpr int kExactDecimals = 15;
constexpr int kLargestDigits = 16;   // digits before the point of a number read
constexpr qint64 kCentsScale = 10000000000000;   // 10^13 units make a cent

constexpr Units unitsPerWhole()
{
    Units scale = 1;
    for (int i = 0; i < kExactDecimals; ++i)
        scale *= 10;
    return scale;
}

// The largest sum held: far past any total a form can print, and far from the edge of
// the 128 bits, so that an addition is checked once.
constexpr Units kLargestSum = unitsPerWhole() * Units(1000000000000000000LL) * 1000;

char16_t unitAt(QStringView text, qsizetype i) { return text[i].unicode(); }
char16_t unitAt(QLatin1StringView text, qsizetype i) { return char16_t(static_cast<unsigned char>(text[i].toLatin1())); }

bool isSkipped(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u',';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// A hexadecimal or octal literal (`i` after its &H or &O) in units, as Val reads one: a
// 16-bit value when it fits four hex digits (six octal), else a 32-bit one; none past
// 32 bits.
template <typename Text>
std::optional<Units> radixUnits(const Text& text, qsizetype i, int radix)
{
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = unitAt(text, i);
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        int digit = -1;
        if (isDigit(c))
            digit = c - u'0';
        else if (radix == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (radix == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * quint64(radix) + quint64(digit);
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    const qint64 number = value <= 0xFFFF ? qint64(qint16(quint16(value))) : qint64(qint32(quint32(value)));
    return Units(number) * unitsPerWhole();
}

// The number at the start of a text in units of 10^-15, as ExactAmountSum reads it.
template <typename Text>
std::optional<Units> readUnits(const Text& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isSkipped(unitAt(text, i)))
        ++i;
    if (i + 1 < n && unitAt(text, i) == u'&') {
        const char16_t prefix = unitAt(text, i + 1);
        if (prefix == u'H' || prefix == u'h' || prefix == u'O' || prefix == u'o')
            return radixUnits(text, i + 2, prefix == u'H' || prefix == u'h' ? 16 : 8);
    }
    bool negative = false;
    if (i < n && (unitAt(text, i) == u'+' || unitAt(text, i) == u'-')) {
        negative = unitAt(text, i) == u'-';
        ++i;
    }
    // The significant digits (leading zeros dropped) and where the point stands among
    // them: the value is 0.d1d2d3... times 10^point.
    char digits[kLargestDigits + kExactDecimals + 2];
    int kept = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    bool roundsUp = false;   // the first digit past those kept is 5 or more
    bool beyond = false;     // digits past those kept were met
    qint64 point = 0;
    for (; i < n; ++i) {
        const char16_t c = unitAt(text, i);
        if (isSkipped(c))
            continue;
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        if (kept == 0 && c == u'0') {
            if (seenPoint)
                --point;
            continue;
        }
        if (!seenPoint)
            ++point;
        if (kept < int(sizeof digits)) {
            digits[kept++] = char(c - u'0');
        } else if (!beyond) {
            beyond = true;
            roundsUp = c >= u'5';
        }
    }
    if (!anyDigit)
        return Units(0);
    if (i < n && (unitAt(text, i) == u'e' || unitAt(text, i) == u'E' || unitAt(text, i) == u'd' || unitAt(text, i) == u'D')) {
        qsizetype j = i + 1;
        while (j < n && isSkipped(unitAt(text, j)))
            ++j;
        bool negativeExponent = false;
        if (j < n && (unitAt(text, j) == u'+' || unitAt(text, j) == u'-')) {
            negativeExponent = unitAt(text, j) == u'-';
            ++j;
        }
        qint64 exponent = 0;
        bool exponentDigits = false;
        for (; j < n; ++j) {
            const char16_t c = unitAt(text, j);
            if (isSkipped(c))
                continue;
            if (!isDigit(c))
                break;
            exponentDigits = true;
            if (exponent < 1000000)
                exponent = exponent * 10 + (c - u'0');
        }
        if (exponentDigits)
            point += negativeExponent ? -exponent : exponent;
    }
    if (kept == 0)
        return Units(0);
    if (point > kLargestDigits)
        return std::nullopt;
    // The digits that stand at or above the last decimal held.
    const qint64 places = point + kExactDecimals;
    if (places < 0)
        return Units(0);
    Units units = 0;
    for (qint64 d = 0; d < places; ++d)
        units = units * 10 + (d < kept ? digits[d] : 0);
    if (places < kept)
        roundsUp = digits[places] >= 5;
    else if (places > kept)
        roundsUp = false;
    if (roundsUp)
        ++units;
    return negative ? -units : units;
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

} // namespace

std::optional<ExactAmountSum> ExactAmountSum::read(QStringView text)
{
    return ofUnits(readUnits(text));
}

std::optional<ExactAmountSum> ExactAmountSum::read(QLatin1StringView text)
{
    return ofUnits(readUnits(text));
}

std::optional<ExactAmountSum> ExactAmountSum::ofUnits(const std::optional<Units>& units)
{
    if (!units)
        return std::nullopt;
    ExactAmountSum value;
    value.m_units = *units;
    return value;
}

bool ExactAmountSum::add(QStringView text)
{
    const std::optional<ExactAmountSum> value = read(text);
    return value && add(*value);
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

std::optional<qint64> StoredAmountCents(QStringView text)
{
    const std::optional<ExactAmountSum> value = ExactAmountSum::read(text);
    return value ? value->cents() : std::nullopt;
}
