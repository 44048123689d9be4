#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

#include "BoxLines.h"
#include "Prompter.h"

class EinPrefixLookup;
struct ReturnForm;
struct ReturnValues;

// The checks an entry screen runs before it saves. Each answers the first failure:
// the message to show and the box to put the focus into (none: the focus stays where
// it is). Nothing is shown here; the screen shows the message through its Prompter.
struct CheckFailure {
    Message message;
    QString box;
};

void ShowCheckFailure(Prompter& prompter, const CheckFailure& failure);

// A stop message with an OK button under the form's title.
Message StopMessage(const QString& text, const QString& title);

// The recipient TIN: "APPLIED FOR" passes; 11 characters must be a valid SSN and 10 a
// valid EIN (the shared Invalid SSN and Invalid EIN messages otherwise); other lengths pass.
std::optional<CheckFailure> CheckRecipientTin(const QString& tin, const QString& box, EinPrefixLookup& prefixes);

// True when one of the boxes holds a text that is not empty after trimming, or the
// corrected mark is filled.
bool AnyAmountEntered(const ReturnValues& values, const QStringList& amountBoxes, const QString& correctedBox);

// The first box that makes the recipient block incomplete (the TIN when its length
// does not fit the SSN mark, then the names, the city line, the address); none when
// it is complete. The boxes are the form's roles.
std::optional<QString> IncompleteRecipientBox(const ReturnForm& form, const ReturnValues& values);

inline constexpr char kNoAmountText[] = "Please enter at least one amount.";

// The state lines: the first line whose code and number are not both empty or both
// filled (texts compared untrimmed), with its line's message; the box to focus is the
// empty one.
std::optional<CheckFailure> CheckStatePairs(const ReturnValues& values, const QList<StateLine>& lines,
                                            const QString& title);

// An amount box holding what is no amount, or more digits than the form takes: the
// form's refusal message with that box.
std::optional<CheckFailure> CheckAmountTexts(const ReturnForm& form, const ReturnValues& values);

// The whole check before saving: the form's own Checks when it has them (after
// CheckAmountTexts); otherwise, in this order: the recipient TIN, the recipient block
// (with the form's required-field lines), at least one amount unless the return is
// void, the form's own cross-box checks, the state lines, the code and amount pairs.
std::optional<CheckFailure> VerifyReturn(const ReturnForm& form, const ReturnValues& values,
                                         EinPrefixLookup& prefixes);
