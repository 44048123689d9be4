#pragma once

#include <QStringView>

// Where the caret stands in a number that a formatter (FormatSSN, FormatPhone and their
// kin, which keep the digits and set the separators again) laid out anew after a key:
// behind the character the key typed. `typedUpTo` is what stood before the caret with the
// typed character behind it; the caret goes behind as many digits of `laidOut` and the
// separators the layout set right after them. A full box, whose layout keeps its length
// by dropping its last digit, keeps the caret moving on after each digit typed into its
// middle; a digit the layout dropped leaves the caret at the end.
qsizetype CaretAfterTypedDigits(QStringView typedUpTo, QStringView laidOut);
