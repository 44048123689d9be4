#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "Prompter.h"

class DBObj;

// The state code and payer's state number boxes of a return's state lines.

// Typing a state code: letters pass upper case, Backspace passes, the rest is dropped.
std::optional<QChar> FilterStateCodeKey(QChar typed);
// Typing a state number: every character upper case.
QChar FilterStateNumberKey(QChar typed);

// What leaving a state code box comes to.
struct StateCodeLeave {
    enum class Verdict {
        Skipped,   // no payer shown or no code: nothing happens
        Refused,   // not in States: `message` is shown and the focus goes back to the box
        Accepted,
    };
    Verdict verdict = Verdict::Skipped;
    Message message;                    // the refusal
    std::optional<QString> stateNumber; // the line's state number box takes this text
    bool notParticipating = false;      // the state is outside the combined filing program:
                                        // the screen shows its notice (frmACAmsg)
};

// Looks the code up in States (a failed look-up accepts it), takes the payer's number
// for the state from StateID, and, with `placeholder`, for a state outside the
// combined filing program sets the number to a single space and flags the notice.
// `title` is the form caption; `unknownText` the refusal's text (empty: "Please enter a
// proper state.").
StateCodeLeave StateCodeLeft(DBObj& db, const QString& payerName, const QString& code,
                             const QString& payerTin, const QString& title, bool placeholder = true,
                             const QString& unknownText = QString());

// True when the code is in States; also true when the look-up cannot be made.
bool StateKnown(DBObj& db, const QString& code);

// The payer's state number for a state from StateID; none when the payer has none or
// the look-up failed.
std::optional<QString> PayerStateNumber(DBObj& db, const QString& payerTin, const QString& code);

// What leaving a state number box comes to.
struct StateNumberLeave {
    std::optional<Message> message;  // the pair message, when exactly one of the pair is filled
    QString text;                    // the number, trimmed
};
StateNumberLeave StateNumberLeft(const QString& payerName, const QString& code, const QString& number,
                                 const QString& pairText, const QString& title, bool trimmedPair = false);

// Exactly one of the two texts is empty, compared as they stand; when `trimmed`, the
// number trimmed is empty while the code is not, or the number is not empty while the
// code trimmed is.
bool StatePairIncomplete(const QString& code, const QString& number, bool trimmed = false);

// The notice about a second state line (the screen may show it when the second line
// is entered on a return with a recipient TIN).
QString SecondStateNoticeText();
