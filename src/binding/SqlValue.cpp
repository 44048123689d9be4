/*
 * Turns control texts into a statement literal, a value to bind and a validity flag, and formats
 * amounts for storing and for display. Text that cannot be read comes back with valid false, on
 * which the grid's update and insert stop. An empty bound value with valid true stands for Null,
 * so callers must test the flag and not the value.
 */
#include "SqlValue.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

const QString kNull = QStringLiteral("NULL");

QString trimBlanks(const QString& text)
{
    // Removes spaces only, whereas Qt's trimmed() would also take tabs and line breaks.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// A whole number or a decimal, bound the way the same literal would be read.
std::optional<QVariant> numberValue(const QString& text)
{
    // Accepts "5.", ".5" and "+7"; refuses "1e5", "1,000" and a lone ".".
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString trimmed = trimBlanks(text);
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    if (!trimmed.contains(QLatin1Char('.'))) {
        bool fits = false;
        const qlonglong whole = trimmed.toLongLong(&fits);
        // A whole number too large for 64 bits falls through and is bound as a double.
        if (fits)
            return QVariant(whole);
    }
    return QVariant(trimmed.toDouble());
}

SqlValue invalid(const QString& literal)
{
    return SqlValue{literal, QVariant(), false};
}

// Thousands separators in a run of digits.
QString grouped(const QString& digits)
{
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of 3: "1234567" gets one with 6 left
        // and one with 3 left, "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += QLatin1Char(',');
        result += digits.at(i);
    }
    return result;
}

}

SqlValue SqlTextValue(const QString& text)
{
    QString doubled = text;
    // Only the literal needs doubled quotes: it's becomes 'it''s' there, while the bound text
    // stays as typed.
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return SqlValue{QLatin1Char('\'') + doubled + QLatin1Char('\''), QVariant(text), true};
}

SqlValue SqlDateValue(const QString& text)
{
    static const QRegularExpression usDate(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    static const QRegularExpression isoDate(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"));
    const QString literal = QLatin1Char('#') + text + QLatin1Char('#');
    const QString trimmed = trimBlanks(text);
    QDate date;
    // The slash form is month first: "2/3/2024" is 3 February 2024.
    if (const QRegularExpressionMatch us = usDate.match(trimmed); us.hasMatch())
        date = QDate(us.captured(3).toInt(), us.captured(1).toInt(), us.captured(2).toInt());
    else if (const QRegularExpressionMatch iso = isoDate.match(trimmed); iso.hasMatch())
        date = QDate(iso.captured(1).toInt(), iso.captured(2).toInt(), iso.captured(3).toInt());
    // Catches both a text that matched neither pattern and a day that does not exist, such as
    // 2/30/2024.
    if (!date.isValid())
        return invalid(literal);
    return SqlValue{literal, QVariant(date), true};
}

SqlValue SqlNumberValue(const QString& text, const QString& emptyLiteral)
{
    // Only a truly empty text takes the substitute; a text of blanks stays as it is and ends up
    // invalid.
    const QString literal = text.isEmpty() ? emptyLiteral : text;
    if (literal.compare(kNull, Qt::CaseInsensitive) == 0)
        return SqlValue{literal, QVariant(), true};
    if (const std::optional<QVariant> number = numberValue(literal))
        return SqlValue{literal, *number, true};
    return invalid(literal);
}

SqlValue SqlBoolValue(const QString& text, const QString& trueValue, const QString& falseValue)
{
    // Numbers, the word NULL and an empty text are settled here; only other words go on to the
    // field's own values.
    SqlValue value = SqlNumberValue(text, kNull);
    if (value.valid || text.isEmpty())
        return value;
    // This comparison is exact, case included, so "true" is refused when the field's value is
    // "True".
    const bool own = (!trueValue.isEmpty() && text == trueValue) || (!falseValue.isEmpty() && text == falseValue);
    if (!own)
        return value;
    const QString word = trimBlanks(text);
    // The words are bound as -1 and 0, which FormColumnText shows as "True" and "False" for a
    // Yes/No column. Any other own value, such as "Y", is bound as its text.
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || word.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
        return SqlValue{text, QVariant(qlonglong(-1)), true};
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
        || word.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0)
        return SqlValue{text, QVariant(qlonglong(0)), true};
    return SqlValue{text, QVariant(text), true};
}

SqlValue SqlAmountValue(const QString& text)
{
    // The amount is bound as text, not as a double: "1,234.5" goes in as "1234.50".
    if (const std::optional<QString> formatted = FormatPlainAmount(text))
        return SqlValue{*formatted, QVariant(*formatted), true};
    return invalid(text);
}

std::optional<QString> FormatPlainAmount(const QString& text)
{
    // Commas must part groups of three, so "1,234" passes and "12,34" does not; a sign stands
    // before the dollar sign.
    static const QRegularExpression amount(
        QStringLiteral("^([+-]?)\\$?([0-9]{1,3}(,[0-9]{3})+|[0-9]*)(\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = amount.match(trimBlanks(text));
    if (!match.hasMatch())
        return std::nullopt;
    QString whole = match.captured(2);
    whole.remove(QLatin1Char(','));
    const QString fraction = match.captured(5);
    // The pattern also matches "$", "-" and ".", which hold no digit.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // Leading zeros go first so that they do not count towards the length limit.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Cents must fit a 64-bit integer.
    if (whole.size() > 16)
        return std::nullopt;
    // The padding turns "5" into 50 cents and a missing fraction into 0.
    const QString firstTwo = QString(fraction + QStringLiteral("00")).left(2);
    qint64 cents = whole.toLongLong() * 100 + firstTwo.toLongLong();
    // Rounds on the third decimal digit, without a double's inexactness: "1.005" gives 101 cents,
    // and "-1.005" becomes "-1.01" because the sign is added afterwards.
    if (fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5'))
        ++cents;
    // An amount that rounds to nothing loses its minus: "-0.001" gives "0.00".
    const bool negative = match.captured(1) == QLatin1String("-") && cents != 0;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(cents / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString FormatCurrencyText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    QString digits;
    bool negative = false;
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        const qlonglong whole = value.toLongLong();
        negative = whole < 0;
        // The minus is removed from the text instead of negating the number, since the smallest
        // 64-bit integer has no positive counterpart.
        digits = QString::number(whole).remove(QLatin1Char('-')) + QStringLiteral(".00");
    } else {
        bool number = false;
        const double amount = value.toString().trimmed().toDouble(&number);
        // Text that is not a finite number is shown unchanged.
        if (!number || !std::isfinite(amount))
            return value.toString();
        digits = QString::number(std::fabs(amount), 'f', 2);
        negative = amount < 0 && digits != QLatin1String("0.00");
    }
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    // For -1234.5 the digits are "1234.50" with the point at 4, which gives "-$1,234.50".
    return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + grouped(digits.left(point)) + digits.mid(point);
}
