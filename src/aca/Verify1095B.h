#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "Prompter.h"

class EinPrefixLookup;
struct ReturnValues;

// The checks of the 1095-B screen over its values: the key gate of Part II under origin
// code E, the employer EIN of box 11 and the whole check before saving.

// Origin code E (the first character of line 8): "Issuer or Other Coverage Provider is
// required."; none for any other code.
std::optional<Message> CheckIssuerRequired(const QString& origin);

// Box 11: the dashes removed; an empty text passes. A text not nine characters long
// brings the length message; the text is rewritten as an EIN, and an unlisted prefix
// brings the "Invalid EIN" message. `invalid` when either message was given.
struct Box11Check {
    QString text;            // what the box shows afterwards
    QList<Message> messages; // in the order shown
    bool invalid = false;
};
Box11Check CheckBox11EIN(const QString& text, EinPrefixLookup& prefixes);

// The check before saving, in order: the policy holder's SSN or date of birth, line 8,
// Part II under code A, Part III under codes B to F, box 11, then the covered lines
// 23-40. `messages` are shown in order; `focus` names the box to put the focus into
// (none: it stays); `employerEin` is what box 11 shows afterwards when the check reached
// it.
struct Verify1095BOutcome {
    bool passed = false;
    QList<Message> messages;
    QString focus;
    std::optional<QString> employerEin;
};
Verify1095BOutcome Verify1095B(const ReturnValues& values, EinPrefixLookup& prefixes);

// The two row messages of Part IV, for a line label such as "Line 23".
Message MsgCoveredNameRequired1095B(const QString& label);
Message MsgCoveredTinOrDobRequired1095B(const QString& label);
