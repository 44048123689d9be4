#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "PayerFieldRules.h"

class EinPrefixLookup;
class Prompter;

// The field rules of the recipient screen that need no window: the list name and the
// other lines it composes, the key filters of the name and letter boxes, the W-2
// employee-name rule and leaving the TIN box. The masked telephone and ZIP boxes, the
// EIN/SSN choice and the state check are the payer screen's rules (PayerFieldRules,
// PayerScreenQueries), which the recipient screen shares.

// The list name of a recipient (PERSON.NAMELIST): the TIN, then the name. An EIN (10
// characters) is followed by five blanks and the company name, or without one by
// "last, first initial"; an SSN or "APPLIED FOR" (11 characters) by three blanks and
// the names present among last, first, initial and company name. A TIN of another
// length keeps `current`. Blanks at both ends are cut in every case.
QString RecipientNameList(const QString& tin, const QString& lastName, const QString& firstName,
                          const QString& middleInitial, const QString& name2, const QString& current);

// First name, initial, last name and suffix, one blank between those present.
QString RecipientFullName(const QString& firstName, const QString& middleInitial, const QString& lastName,
                          const QString& suffix);

// True when a key typed into the first or last name box is dropped. Opened from the
// overview (payerEditFromForm false) the general name filter applies: ! " # $ % ( ) *
// + / : ; < = > ? @ [ \ ] ^ _ ` { | } ~. Opened from an entry screen
// (payerEditFromMaster false) the navigator's form decides: on "W2" the ampersand is
// dropped as well, on any other form the general filter applies.
bool NameKeyDropped(QChar key, bool payerEditFromForm, bool payerEditFromMaster, const QString& formKey);

// The characters a W-2 employee's name may not hold:  \ / : * ? " < > | @ ! $ % ^ = +
// ~ ` [ ] { } ; & ( ) _.
bool IsValidEmployeeName(const QString& name);
// "Invalid Employee Name." and the lines that say what a name may hold.
QString InvalidEmployeeNameMessage();

// A key typed into the initial or suffix box: Backspace and the letters pass (letters
// in upper case); no value for any other key, which is dropped.
std::optional<QChar> LetterBoxKey(QChar key);

// What leaving a non-empty recipient TIN box does.
struct RecipientTinOutcome {
    QString tin;              // the box's text afterwards
    bool chooseEin = false;   // select the EIN option ("APPLIED FOR")
    bool accepted = false;    // a complete, valid number: a new recipient's TIN is looked up
};
// Text with anything but digits and dashes becomes "APPLIED FOR" under the EIN option.
// Digits are laid out as the chosen kind (EIN or SSN) and then refused, through
// `prompter` and without moving the focus, when too short ("Please enter a valid
// EIN." / "Please enter a valid SSN.") or when the SSN rules or the EIN prefix list
// reject them. An empty text changes nothing.
RecipientTinOutcome RecipientTinBoxLeft(const QString& text, TinKind kind, EinPrefixLookup& prefixes,
                                        Prompter& prompter);
