#pragma once

#include <QString>

// The text a spreadsheet shows for a number under a number format code: General (the
// number's exact text, GeneralNumberText), digit placeholders with thousands separators
// and literals ("#,##0.00", "000-00-0000", "0%"), quoted and escaped literals, sections
// for negatives and zero, scientific notation and date and time codes over day serials
// of the 1900 date system. Under a date code a serial no spreadsheet shows as a date
// (below 0, past 31 December 9999, no number at all) shows as an empty text; under the
// others an infinite or undefined number shows as General does, "#NUM!".

// The format code of a built-in number format id; empty for General and unknown ids.
QString BuiltInNumberFormat(int id);
// The displayed text of `value` under `formatCode` (empty or "General": General).
QString FormatNumber(double value, const QString& formatCode);
// The text a General cell gives for a number: its shortest exact text, in digits and
// never with an exponent, however large or small. A whole number is its digits
// ("123456789012"), a fraction the fewest digits that read back as the same number
// ("0.1", "0.0000001"), at most the 15 significant digits a sheet shows of a value
// ("0.3" for 0.1 + 0.2): an account number typed as a number reads whole, as the sheet's
// own text save writes it, and never as a display such as 1.23457E+11. An infinite or
// undefined number is "#NUM!".
QString GeneralNumberText(double value);
// "m/d/yyyy" of a day serial of the 1900 date system.
QString SerialDateText(double serial);
