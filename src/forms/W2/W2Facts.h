#pragma once

#include <QtGlobal>

// The facts of tax year 2015 the W-2's box rules, its check before saving and its tax
// calculators share. Amounts are whole cents.
namespace W2Facts {

// The largest amount of any box: 999,999,999.99, nine digits before the point.
inline constexpr int kAmountDigits = 9;
// The Social Security wage base: the most boxes 3 and 7 together may hold.
inline constexpr qint64 kWageBaseCents = 11850000;
// The Social Security tax rate, 6.2 %, in thousandths.
inline constexpr qint64 kSocialSecurityRatePerMille = 62;
// The most box 4 may hold: 6.2 % of the wage base.
inline constexpr qint64 kSocialSecurityTaxMaxCents = 734700;
// The Medicare tax rate, 1.45 %, in ten-thousandths.
inline constexpr qint64 kMedicareRatePerTenThousand = 145;
// A household employee's wages below which no Social Security or Medicare wages are reported.
inline constexpr qint64 kHouseholdMinimumCents = 190000;

} // namespace W2Facts
