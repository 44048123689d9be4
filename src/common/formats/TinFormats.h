#pragma once

#include <QString>

class Prompter;
struct Message;

// Printed and stored forms of TINs, telephone numbers, ZIP codes and dates, the SSN and
// EIN checks with their messages, and two questions about codes.
//
// The formatters keep only the digits of their text and lay them out again, so they
// can be called on every key press: a partial number gets its separators as soon as
// it reaches them ("123" -> "123-"), surplus digits are dropped.

// "123-45-6789".
QString FormatSSN(const QString& text);
// "12-3456789".
QString FormatEIN(const QString& text);
// "(555) 123-4567".
QString FormatPhone(const QString& text);
// "12345-6789"; digits beyond the ninth are kept behind the +4 part.
QString FormatZip(const QString& text);
// "mm/dd/yyyy" (month first). Nothing is checked: a full text that is no valid date
// stays as built.
QString FormatDate(const QString& text);

// True when `ssn` is nine digits laid out as an SSN ("123-45-6789"), whatever number
// they make.
bool IsSSNLayout(const QString& ssn);
// True when `ssn` is a formatted SSN ("123-45-6788") that the SSA could have issued:
// not area 000 or 666, group 00 or serial 0000, and none of the well-known sample and
// repeated-digit numbers. An employee's SSN (W-2) may not begin with 9 either.
bool IsValidSSN(const QString& ssn, bool employee = false);
// The "Invalid SSN" message; for an employee it adds the lines about numbers that
// begin with 9.
Message InvalidSSNMessage(bool employee = false);
void ShowInvalidSSN(Prompter& prompter, bool employee = false);

// Answers whether a two-digit EIN prefix is one the IRS assigns (the EIN_Validation
// table in the data file). It may throw when the data cannot be read.
class EinPrefixLookup {
public:
    virtual ~EinPrefixLookup() = default;
    virtual bool hasPrefix(const QString& prefix) = 0;
};

// True when the first two characters of `ein` (blanks cut) are a listed prefix; only
// the prefix is looked at. False when the lookup fails.
bool IsValidEIN(const QString& ein, EinPrefixLookup& prefixes);
// The "Invalid EIN" message.
Message InvalidEINMessage();
void ShowInvalidEIN(Prompter& prompter);

// False for the states that do not take part in the Combined Federal/State Filing
// Program (FL, AK, IL, IA, KY, NV, NH, OK, OR, PA, RI, SD, TN, TX, WA, WV, WY, NY),
// true for any other text. Case-sensitive.
bool IsListedState(const QString& code);

// True for the 1095-C line-14 offer codes that need the employee share on line 15:
// "1B", "1C", "1D" and "1E" exactly.
bool Code14NeedsAmount(const QString& code);
