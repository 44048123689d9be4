/*
 * Turns a column value into control text in two steps: the declared type, or the value itself
 * where no type is declared, is sorted into a kind, and the kind picks the text. The grid version
 * hands the kinds it shows to the form version, so a change to those texts reaches both binders.
 */
#include "ColumnText.h"

#include "SqlValue.h"

namespace {

enum class ColumnKind { Text, Date, Whole, Single, Boolean, Double, Currency, Other };

ColumnKind kindOf(const QString& declaredType, const QVariant& value)
{
    // Case and outer blanks do not matter. Text and date types match by part of the name, so
    // "VARCHAR(20)" is Text, but the number types must match exactly: "INTEGER(4)" ends as Other.
    const QString type = declaredType.trimmed().toUpper();
    if (type.isEmpty()) {
        // A Null without a declared type lands in the default branch and is shown as empty text.
        switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            return ColumnKind::Whole;
        case QMetaType::Double:
            return ColumnKind::Double;
        default:
            return ColumnKind::Text;
        }
    }
    if (type.startsWith(QLatin1String("TEXT")) || type.startsWith(QLatin1String("MEMO"))
        || type.contains(QLatin1String("CHAR")))
        return ColumnKind::Text;
    if (type.startsWith(QLatin1String("DATE")))
        return ColumnKind::Date;
    if (type == QLatin1String("LONG") || type == QLatin1String("INTEGER") || type == QLatin1String("INT")
        || type == QLatin1String("BYTE") || type == QLatin1String("COUNTER"))
        return ColumnKind::Whole;
    if (type == QLatin1String("SINGLE"))
        return ColumnKind::Single;
    if (type == QLatin1String("YESNO") || type == QLatin1String("BIT") || type == QLatin1String("BOOLEAN"))
        return ColumnKind::Boolean;
    if (type == QLatin1String("DOUBLE") || type == QLatin1String("REAL") || type == QLatin1String("FLOAT"))
        return ColumnKind::Double;
    if (type == QLatin1String("CURRENCY") || type == QLatin1String("MONEY"))
        return ColumnKind::Currency;
    return ColumnKind::Other;
}

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// A number's text as the original shows it: up to `digits` significant digits.
QString numberText(const QVariant& value, int digits)
{
    // The 'g' format drops trailing zeros and turns to exponent form once the digits run out:
    // 12345678.0 at 7 digits reads "1.234568e+07".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', digits);
    return value.toString();
}

}

QString FormColumnText(const QString& declaredType, const QVariant& value)
{
    switch (kindOf(declaredType, value)) {
    case ColumnKind::Double:
        return isNull(value) ? QStringLiteral("0.00") : numberText(value, 15);
    case ColumnKind::Currency:
        // No Null test is needed here, as FormatCurrencyText returns an empty text for Null
        // itself.
        return FormatCurrencyText(value);
    case ColumnKind::Boolean:
        if (isNull(value))
            return QString();
        // Any number other than 0 counts as true, so -1 and 1 read the same.
        return value.toDouble() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case ColumnKind::Single:
        return isNull(value) ? QString() : numberText(value, 7);
    case ColumnKind::Whole:
        return isNull(value) ? QString() : numberText(value, 15);
    case ColumnKind::Text:
    case ColumnKind::Date:
    case ColumnKind::Other:
        break;
    }
    return isNull(value) ? QString() : value.toString();
}

QString GridColumnText(const QString& declaredType, const QVariant& value)
{
    switch (kindOf(declaredType, value)) {
    case ColumnKind::Text:
    case ColumnKind::Date:
    case ColumnKind::Whole:
    case ColumnKind::Single:
    case ColumnKind::Currency:
        return FormColumnText(declaredType, value);
    case ColumnKind::Boolean:
    case ColumnKind::Double:
    case ColumnKind::Other:
        break;
    }
    // These kinds give an empty text even when the column holds a value.
    return QString();
}
