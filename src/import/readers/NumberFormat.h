#pragma once

#include <QString>

// The text a spreadsheet shows for a number under a number format code: General (the
// number's exact text, GeneralNumberText), digit placeholders with thousands separators
// and literals ("#,##0.00", "000-00-0000", "0%"), quoted and escaped literals, sections
// for negatives and zero, scientific notation and date and time codes over day serials
// of the 1900 date system. Under a date code a serial no spreadsheet shows as a date
// (below 0, past 31 December 9999, no number at all) shows as an empty text; under the
// others an infinite or undefined number shows as General does, "#NUM!".

// The longest number format code a spreadsheet takes. Each number cell goes through its
// code, so a workbook holding a far longer one, which would make the read crawl, is
// refused with NumberFormatTooLong.
constexpr qsizetype kLongestNumberFormatCode = 255;
QString NumberFormatTooLong();

// The format code of a built-in number format id; empty for General and unknown ids.
QString BuiltInNumberFormat(int id);
// The displayed text of `value` under `formatCode` (empty or "General": General).
QString FormatNumber(double value, const QString& formatCode);

// What a format code shows a number as: a number, or, where outside its quoted and
// escaped literals and its bracketed parts (colours, conditions, locales) it holds a day,
// month or year code, a date, and an hour or second code (or an elapsed time, [h]), a
// time; a month code beside an hour or a second code is a minute one.
enum class NumberFormatKind { Number, Date, DateTime, Time };
NumberFormatKind FormatKindOf(const QString& formatCode);
// The text a workbook reader gives a number cell under its format code, one rule for
// every reader: a number as the format shows it (percent, currency, grouping, fixed
// decimals, digit patterns such as 000-00-0000), General under the text format "@"; a
// date as its day m/d/yyyy and a date and time yyyy-mm-dd hh:mm:ss, whatever order the
// format shows them in, so that a date shown day first reads as the day it holds; a time
// as the format shows it.
QString CellNumberText(double value, const QString& formatCode);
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
