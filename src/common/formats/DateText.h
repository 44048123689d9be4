#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The tax year the program prepares returns for, and the earliest year a date box takes.
inline constexpr int kTaxYear = 2015;
inline constexpr int kEarliestYear = kTaxYear - 100;

// Reads a date typed as month/day/year: "/" between the parts, a month and a day of one
// or two digits, a year of four digits or of two (00-29 read as 20xx, 30-99 as 19xx),
// blanks around the whole allowed; a day the calendar has. Nothing else is a date.
std::optional<QDate> ReadDate(const QString& text);

// The date as the program shows and stores it: "mm/dd/yyyy".
QString ShownDate(const QDate& date);
