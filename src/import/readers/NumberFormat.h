#pragma once

#include <QString>

// The text a spreadsheet shows for a number under a number format code: General, digit
// placeholders with thousands separators and literals ("#,##0.00", "000-00-0000",
// "0%"), quoted and escaped literals, sections for negatives and zero, scientific
// notation and date and time codes over day serials of the 1900 date system. Under a
// date code a serial no spreadsheet shows as a date (below 0, past 31 December 9999,
// no number at all) shows as an empty text; under the others an infinite or undefined
// number shows as General does, "#NUM!".

// The format code of a built-in number format id; empty for General and unknown ids.
QString BuiltInNumberFormat(int id);
// The displayed text of `value` under `formatCode` (empty or "General": General).
QString FormatNumber(double value, const QString& formatCode);
// The text General shows for a number: whole numbers without decimals, others with up
// to ten significant digits, very large and very small ones in scientific notation.
QString GeneralNumberText(double value);
// "m/d/yyyy" of a day serial of the 1900 date system.
QString SerialDateText(double serial);
