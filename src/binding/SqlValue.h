#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// A bound value as a statement receives it. The binders decide with the literal what
// the original text rendering would give ('O''Neil', NULL, 12, #01/02/2015#: what the
// empty tests look at and what callers reading the literal get) and write the value
// through a "?" bound to `bound`, never by pasting the text into the statement.
struct SqlValue {
    QString literal;
    QVariant bound;
    // False when the text is no literal of its kind (a number box holding 1 OR 1=1):
    // such a value is never written.
    bool valid = true;
};

// A text: between apostrophes, each apostrophe inside doubled; bound as it stands.
SqlValue SqlTextValue(const QString& text);
// A date: between # signs; valid when it is a real date written m/d/yyyy or
// yyyy-mm-dd, bound as that date.
SqlValue SqlDateValue(const QString& text);
// A number as it stands, `emptyLiteral` ("NULL", "0" or "0.00") for an empty text; the
// text NULL is the null value. Valid when it is digits with an optional sign and
// decimal point (blanks round it allowed); bound as a 64-bit integer or a double.
SqlValue SqlNumberValue(const QString& text, const QString& emptyLiteral);
// A yes/no value: a number as above, or the field's own true or false text, which is
// bound as -1 or 0 when it is True, Yes, False or No and as the text otherwise.
SqlValue SqlBoolValue(const QString& text, const QString& trueValue, const QString& falseValue);
// An amount formatted "########0.00" (no thousands separator, two decimals), bound as
// that text; valid when it is a number, written with an optional "$" and thousands
// commas.
SqlValue SqlAmountValue(const QString& text);

// "########0.00" of an amount text ("$1,234.5" -> "1234.50", rounded half away from
// zero); none when the text is not an amount.
std::optional<QString> FormatPlainAmount(const QString& text);
// "$##,##0.00" of a stored value (1234.5 -> "$1,234.50", -3 -> "-$3.00"); a text that is
// not a number stays as it is; Null gives an empty text.
QString FormatCurrencyText(const QVariant& value);
