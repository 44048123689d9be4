#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// The kinds of box an entry screen is made of. Each kind has one key filter, one way
// of showing a stored value, one way of storing a shown value and one rule for
// leaving the box; the screens call these instead of writing their own.
enum class BoxKind {
    Amount,         // money, not negative: digits and one point; shown "#,###,###,##0.00"
    SignedAmount,   // money that may be negative: as Amount, plus a leading minus sign
    Mark,           // an "X" box standing for a check box of the paper form
    ExclusiveMark,  // an "X" box of a group of which at most one holds "X"
    Date,           // a date "mm/dd/yyyy": digits typed through the date mask, stored as shown
    MaskedSsn,      // an SSN "ddd-dd-dddd": digits typed through the SSN mask, stored as shown
    Year,           // a four-digit year
    Digits,         // an identifying number typed as digits only (a routing or CUSIP number)
    ShareCount,     // a count of shares: digits typed, a whole number kept without separators
                    // or leading zeros (ShareCountKind); any other text is refused
    CodeList,       // a code picked from a fixed list (a drop-down list; nothing is typed)
    UpperText,      // free text typed in capitals
    StateCode,      // a two-letter state code, upper case
    StateNumber,    // the payer's state number: free text, upper case, trimmed on leaving
    Text,           // free text; apostrophes stored as double quotes
};

bool IsAmountKind(BoxKind kind);

// Code of the Backspace and Tab characters, which every filter lets through.
inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kTab = 9;

// The key filter of a kind: the character to put into the box (perhaps changed, such
// as upper case), or none when the character is dropped.
std::optional<QChar> FilterBoxKey(BoxKind kind, QChar typed);

// The text a box shows for a stored value (the load of a saved return): amounts
// formatted, other text with its double quotes turned back into apostrophes.
QString ShownBoxText(BoxKind kind, const QString& stored);
// The text stored for a shown value: amounts without thousands separators, years
// trimmed, a share count in its stored form, text with apostrophes turned into double
// quotes (QuoteForSql), marks as they stand.
QString StoredBoxText(BoxKind kind, const QString& shown);
// The text a box shows while it has the focus: amounts without thousands separators,
// everything else unchanged.
QString EnteredBoxText(BoxKind kind, const QString& shown);

// What leaving a box of a plain kind makes of its text (amounts and state boxes have
// their own leave rules, AmountBox.h and StateBoxes.h): marks upper case, state numbers
// and codes upper case and trimmed, everything else unchanged.
QString LeftBoxText(BoxKind kind, const QString& text);

// X boxes.
// Leaving an X box: "x" becomes "X".
QString MarkLeft(const QString& text);
// A click on an X box that only sets it (FATCA, second TIN, direct sales): "X".
QString MarkClicked(const QString& text);
// A click on the VOID box: empty becomes "X", "X" becomes empty, anything else stays.
QString VoidToggled(const QString& text);
// A click on one box of a group of exclusive marks: the clicked box holds "X" and the
// others are empty. `marks` is the group's texts in order; `clicked` its position.
QStringList ExclusiveMarkClicked(const QStringList& marks, qsizetype clicked);

// The account number box on leaving: every apostrophe removed, nothing else changed.
QString AccountLeft(const QString& text);

// The date mask: a character typed into a date box at the caret, replacing the
// selection, then the digits laid out again as "mm/dd/yyyy" (slashes set by the mask,
// digits after the tenth character dropped). The caret stands where the typed
// character ended up.
struct MaskedTyping {
    QString text;
    qsizetype caret = 0;
};
MaskedTyping DateTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength, QChar typed);
// The telephone mask of the transmittal screens: a digit, "(", ")", a blank or "-"
// typed at the caret, replacing the selection, then the whole number laid out again by
// FormatPhone; the caret behind the typed character. None for any other
// character (dropped); Backspace is left to the box.
std::optional<MaskedTyping> PhoneTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength,
                                       QChar typed);
// The SSN mask, as the date mask: the digits laid out again as "ddd-dd-dddd" (a dash as
// soon as the third and the fifth digit stand, digits after the eleventh character
// dropped).
MaskedTyping SsnTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength, QChar typed);
// Any such mask: the character typed at the caret, replacing the selection, and the
// whole laid out again by `format`; the caret behind the typed character and the
// separators the format set right after it (CaretAfterTypedDigits).
MaskedTyping FormatTyped(const QString& text, qsizetype selectionStart, qsizetype selectionLength, QChar typed,
                         QString (*format)(const QString&));

// What leaving a date box comes to.
struct DateLeave {
    enum class Verdict {
        Accepted,   // empty, or a date from 1915 to 2015
        Invalid,    // a ".", no date, or a year before 1915: the box's invalid-date message
        TooLate,    // a year after 2015: the box's late-year message
    };
    Verdict verdict = Verdict::Accepted;
    QString text;   // what the box shows afterwards (a date rewritten "mm/dd/yyyy")
};
DateLeave LeaveDateBox(const QString& text);
