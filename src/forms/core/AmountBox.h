#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "Cents.h"
#include "Prompter.h"

// The rules of an amount box: what may be typed, what it shows while edited, what
// leaving it makes of its text, and the form stored in the return row.

// The largest amount's length as typed (9999999999.99: the typing limit of an amount
// box) and as shown (9,999,999,999.99).
inline constexpr int kAmountEditLength = 13;
inline constexpr int kAmountShownLength = 16;

// Typing: digits, the point, Backspace and Tab pass, and so does Ctrl+A, which selects
// the whole text as in every text box; everything else is dropped. A signed amount also
// takes a minus sign.
bool AmountKeyAllowed(QChar typed, bool signedAmount = false);

// Entering the box: the shown text without thousands separators ("1,234.00" -> "1234.00").
QString AmountEntryText(const QString& shown);

// The result of leaving an amount box.
struct AmountLeave {
    enum class Fault {
        None,
        TooLarge,      // too long for the largest allowed amount: the form's maximum message
        NotAnAmount,   // no amount at all ("1.2.3", "5..2"): NotAnAmountMessage
    };
    // The box keeps its text as typed, takes the focus back with its text selected, and
    // the fault's message is shown.
    bool refused = false;
    // The text the box shows afterwards (the typed text when refused).
    QString text;
    Fault fault = Fault::None;
};

// The message of an amount box, or a check before saving, that holds no amount; under the
// title of the box's refusal of an amount too large where it has one of its own, so that
// both refusals of a box carry one title.
Message NotAnAmountMessage();
Message NotAnAmountMessage(const QString& title);
// The message of a share count box, or a check before saving, that holds no share count
// (ShareCountKind), under the form's title.
Message NotAShareCountMessage(const QString& title);

// Leaving the box. Refused when more than ten characters stand before the first point
// (in the whole text when it has none), or the text is 13 characters long with a
// point in position 12 or 13: no amount above 9,999,999,999.99 is taken; refused too
// (NotAnAmount) when what is left after the cut at ".." is no amount (IsAmountText). Otherwise
// the text is cut before its first "..", trimmed and formatted ("1234" -> "1,234.00",
// ".5" -> "0.50", "5..3" -> "5.00"); an empty text stays empty.
// `digits`: the form's limit of digits before the point (10: 9,999,999,999.99).
// Without `cutDoublePoint` the text is not cut at "..", so such a text is refused.
AmountLeave LeaveAmountBox(const QString& text, bool signedAmount = false, int digits = 10,
                           bool cutDoublePoint = true);

// True when the text is refused by the length test of LeaveAmountBox.
bool AmountTooLong(const QString& text, int digits = 10);
// An amount: digits, thousands separators before the point, at most one point, a
// leading minus sign only for a signed amount; blanks around it allowed.
bool IsAmountText(const QString& text, bool signedAmount = false);

// The check before a save of an amount box's text as it stands, blanks around it aside:
// TooLarge when more than `digits` digits stand before the point (AmountTooLong),
// NotAnAmount for what is no amount (IsAmountText, a minus sign kept: "1.2.3", a lone
// ",", "-0-"), None for an empty box or an amount.
AmountLeave::Fault SavedAmountFault(const QString& text, int digits = 10);

// The amount in whole cents as every total reads a stored amount (StoredAmountCents),
// rounded half away from zero; none for an empty text or a text that is no amount.
std::optional<qint64> AmountCents(const QString& text);
// A text formatted as an amount: empty stays empty; no number stays as it stands.
QString FormatAmount(const QString& text);

// The stored form of a shown amount: every "," removed and the blanks around it
// dropped (an empty box stores the empty text, "0" stays "0", "1,234.50" becomes
// "1234.50", " 12\t" becomes "12").
QString StoredAmount(const QString& shown);

// The finished test of one box: its text is neither empty nor exactly "0" ("0.00" counts).
bool AmountCountsForFinished(const QString& text);
// The check before saving: the box's text, trimmed, is not empty.
bool AmountEntered(const QString& text);
