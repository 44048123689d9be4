#pragma once

#include <QString>

// Which rules mask a TIN: the W-2 family leaves an EIN-shaped TIN to the fallback.
enum class TinMaskRules { AllFive, W2Family };

// The recipient's TIN as it prints on a recipient copy, from the stored TIN alone:
//   10 characters beginning "00", 11 beginning "000", or anything beginning "QDX"
//   (a void filler row): " " (one blank);
//   "APPLIED FOR": unchanged;
//   other 11 characters: "***-**-" and the last four;
//   other 10 characters (an EIN): unchanged (W-2 family: the fallback, also unchanged).
// Fallback for a TIN no rule covers: an empty TIN (a blank first-slot row) gives " ",
// so it prints blank; any other text is kept as it is.
QString TinMask(const QString& tin, TinMaskRules rules = TinMaskRules::AllFive);
