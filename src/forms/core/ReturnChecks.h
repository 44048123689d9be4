#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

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

// The recipient TIN: "APPLIED FOR" passes (unless `appliedForPasses` is false: it is then
// tested as an SSN); 11 characters must be a valid SSN and 10 a valid EIN (the shared
// Invalid SSN and Invalid EIN messages otherwise); other lengths pass.
std::optional<CheckFailure> CheckRecipientTin(const QString& tin, const QString& box, EinPrefixLookup& prefixes,
                                              bool appliedForPasses = true);

// True when one of the boxes holds a text that is not empty after trimming, or the
// corrected mark is filled.
bool AnyAmountEntered(const ReturnValues& values, const QStringList& amountBoxes, const QString& correctedBox);

// The first box that makes the recipient block incomplete (the TIN when its length
// does not fit the SSN mark, then the names, the city line, the address); none when
// it is complete. The boxes are the form's roles.
std::optional<QString> IncompleteRecipientBox(const ReturnForm& form, const ReturnValues& values);

// A box's amount as the rules between boxes read it: in whole cents (half a cent away
// from zero), as every total reads a stored amount (StoredAmountCents); 0 for an empty
// text and for one that is no amount, which the box's own check refuses (on leaving it,
// and before a save ahead of the rules); an amount too large to read stands past every
// limit a rule compares with, on the side of its sign.
qint64 LeadingAmountCents(const QString& text);

inline constexpr char kNoAmountText[] = "Please enter at least one amount.";

// The state lines: the first line whose code and number are not both empty or both
// filled (texts compared untrimmed), with its line's message; the box to focus is the
// empty one. A line without the pair check before saving is passed over.
std::optional<CheckFailure> CheckStatePairs(const ReturnValues& values, const QList<StateLine>& lines,
                                            const QString& title);

// The first amount box holding more digits than the form takes (with the form's
// refusal) or what is no amount (notAnAmountRefusal, under the same title), or share
// count box holding what is no share count (NotAShareCountMessage); the check before
// saving refuses it as leaving the box does. A minus sign is an amount's in every box.
std::optional<CheckFailure> CheckAmountBoxes(const ReturnForm& form, const ReturnValues& values);

// The whole check before saving, in this order: the recipient TIN, the amounts, the
// recipient block (with the form's required-field lines), at least one amount unless
// the return is void, the form's own cross-box checks, the state lines, the code and
// amount pairs. A form with its OwnVerify gets the amounts and then its own check.
std::optional<CheckFailure> VerifyReturn(const ReturnForm& form, const ReturnValues& values,
                                         EinPrefixLookup& prefixes);
