#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "Cents.h"

// Amount texts as the print tables hold them. Arithmetic is done in whole cents.

// An amount text in printed form: `zeroText` for exactly "0" ("-0-" on the forms, the
// empty text on the W-3), "-0-" and the empty text unchanged, an amount in the
// "###########0.00" form of the cents every total reads it as (StoredAmountCents: "$5"
// prints 5.00, "(5.00)" -5.00), any other text unchanged ("1e3" prints as it stands).
QString PrintedAmount(const QString& text, const QString& zeroText = QStringLiteral("-0-"));

// A count in printed form (the number of shares): as PrintedAmount, but a number in the
// "###########0" form, rounded half away from zero to a whole number.
QString PrintedWholeAmount(const QString& text, const QString& zeroText = QStringLiteral("-0-"));

// A count printed as it is stored (the shares of a 3921 or 3922): `zeroText` for exactly
// "0", any other text unchanged, so "1.5" shares print as 1.5 and "0.00" as 0.00.
QString PrintedStoredCount(const QString& text, const QString& zeroText = QStringLiteral("-0-"));

// A sum of counts in cents as the totals row holds it: the whole number alone when it
// has no fraction ("350"), else with its two decimals ("3.50").
QString CountSumText(qint64 cents);
