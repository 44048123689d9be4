#pragma once

#include <QString>

// The text a spreadsheet shows for a number under a number format code: General (the
// number's exact text, GeneralNumberText), digit placeholders with thousands separators
// and literals ("#,##0.00", "000-00-0000", "0%"), fractions ("# ?/?", "# ??/100"),
// quoted and escaped literals, sections for negatives and zero, scientific notation and
// date and time codes over day serials of the workbook's date system. A colour or a
// locale in brackets ([Red], [$-409]) shows nothing of the number: "[$-409]@" and
// "[Red]General" show it as the text format and General do. A condition in brackets
// chooses the section that shows a number: under "[>9999999](000)000-0000;000-0000"
// 8896523 shows as 889-6523, under "[=0]"-";General" 5 as 5. Under a date code a
// serial no spreadsheet shows as a date (below 0, past 31 December 9999, no number at
// all) shows as an empty text; under the others an infinite or undefined number shows as
// General does, "#NUM!".

// How a workbook counts its day serials: from 1 January 1900, with the 29 February 1900
// that never was, or from 1 January 1904 (a workbook's date1904 flag, an .xls's
// DATEMODE record), which puts each day 1,462 serials lower.
enum class DateSystem { From1900, From1904 };

// The longest number format code a spreadsheet takes. Each number cell goes through its
// code, so a workbook holding a far longer one, which would make the read crawl, is
// refused with NumberFormatTooLong.
constexpr qsizetype kLongestNumberFormatCode = 255;
QString NumberFormatTooLong();

// The format code of a built-in number format id; empty for General and unknown ids.
QString BuiltInNumberFormat(int id);
// The displayed text of `value` under `formatCode` (empty or "General": General).
QString FormatNumber(double value, const QString& formatCode, DateSystem dates = DateSystem::From1900);

// What a format code shows a number as: a number, or, where outside its quoted and
// escaped literals and its bracketed parts (colours, conditions, locales) it holds a day,
// month or year code, a date, and an hour or second code (or an elapsed time, [h]), a
// time; a month code beside an hour or a second code is a minute one.
enum class NumberFormatKind { Number, Date, DateTime, Time };
NumberFormatKind FormatKindOf(const QString& formatCode);
// The text a workbook reader gives a number cell under its format code, one rule for
// every reader: a number as the format shows it (percent, currency, grouping, fixed
// decimals, digit patterns such as 000-00-0000, fractions), General under the text
// format "@", its minus sign kept; a date as its day m/d/yyyy and a date and time
// yyyy-mm-dd hh:mm:ss, whatever order the format shows them in, so that a date shown day
// first reads as the day it holds; a time as the format shows it. A zero is zero however
// its format draws it: where the format's zero section shows no digit (an Accounting
// format's " $-   ", a blank, a word), it reads as the format shows a number, through its
// first section (" $0.00 "). A negative number whose format draws no sign for it
// ("0.00;[Red]0.00", where only its colour tells it) reads with its minus sign.
QString CellNumberText(double value, const QString& formatCode, DateSystem dates = DateSystem::From1900);
// The text a General cell gives for a number: its shortest exact text, in digits and
// never with an exponent, however large or small. A whole number is its digits
// ("123456789012"), a fraction the fewest digits that read back as the same number
// ("0.1", "0.0000001"), at most the 15 significant digits a sheet shows of a value
// ("0.3" for 0.1 + 0.2): an account number typed as a number reads whole, as the sheet's
// own text save writes it, and never as a display such as 1.23457E+11. An infinite or
// undefined number is "#NUM!".
QString GeneralNumberText(double value);
// "m/d/yyyy" of a day serial.
QString SerialDateText(double serial, DateSystem dates = DateSystem::From1900);
