#pragma once

#include <QString>
#include <QtGlobal>

// Amounts held as whole cents, written out.

// "1234.56": the digits before the point (at least one), the point and two decimals,
// a minus sign in front when negative; no thousands separators (the stored and the
// printed form of a sum).
QString CentsText(qint64 cents);
// "1,234.56": as CentsText with a comma between each group of three digits before the
// point (the shown form "#,###,###,##0.00").
QString GroupedCentsText(qint64 cents);
