#include "Cents.h"

#include "AmountText.h"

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

// Whether a text that is no amount counts as none: blanks alone (or nothing), or the zero
// mark "-0-" the W-3C's boxes store, blanks around it aside.
template <typename Text>
bool countsNothing(const Text& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && unitAt(text, from) == u' ')
        ++from;
    while (to > from && unitAt(text, to - 1) == u' ')
        --to;
    return from == to
           || (to - from == 3 && unitAt(text, from) == u'-' && unitAt(text, from + 1) == u'0'
               && unitAt(text, from + 2) == u'-');
}

// A stored amount's text in units of 10^-15, as ExactAmountSum reads it; none for a text
// it cannot read.
template <typename Text>
std::optional<Units> readUnits(const Text& text)
{
    const AmountText read = ReadAmountText(text);
    if (read.isAmount())
        return read.scaled<Units>(kExactDecimals);
    if (read.reading == AmountText::Reading::NoAmount && countsNothing(text))
        return Units(0);
    return std::nullopt;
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
