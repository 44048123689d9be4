#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Amounts held as whole cents, written out.

// "1234.56": the digits before the point (at least one), the point and two decimals,
// a minus sign in front when negative; no thousands separators (the stored and the
// printed form of a sum).
QString CentsText(qint64 cents);
// "1,234.56": as CentsText with a comma between each group of three digits before the
// point (the shown form "#,###,###,##0.00").
QString GroupedCentsText(qint64 cents);

// sum + cents, or none when the result does not fit 64 bits of cents (beyond about
// 92 million billion dollars). Every total of amounts the program writes adds through
// this: the 1096 totals, the print tables' totals rows and transmittal rows, and the
// W-3, 1094 and report totals that are still to come. A total too large to hold thus
// fails (with TotalTooLargeMessage) instead of wrapping round into a wrong number.
std::optional<qint64> AddCents(qint64 sum, qint64 cents);
