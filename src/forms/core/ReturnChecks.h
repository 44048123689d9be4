#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

#include "Prompter.h"

class EinPrefixLookup;
struct ReturnValues;

// The checks an entry screen runs before it saves. Each answers the first failure:
// the message to show and the box to put the focus into. Nothing is shown here; the
// screen shows the message through its Prompter (ShowCheckFailure).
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

// The names of the recipient block a return needs.
struct RecipientBoxes {
    QString Tin = QStringLiteral("txt_EE_SSN");
    QString FirstName = QStringLiteral("txt_EE_FName");
    QString LastName = QStringLiteral("txt_EE_LName");
    QString Name2 = QStringLiteral("txtName2");
    QString Address = QStringLiteral("txt_EE_Address");
    QString CityLine = QStringLiteral("txt_EE_CSZ");
};
// The first box that makes the recipient block incomplete (the TIN when its length
// does not fit the SSN mark, then the names, the city line, the address); none when
// it is complete.
std::optional<QString> IncompleteRecipientBox(const ReturnValues& values, const RecipientBoxes& boxes = {});

// The fixed required-field list: payer lines when the payer name is empty, recipient
// lines always, the amount line when no amount was entered; joined by CR LF.
QString RequiredFieldsText(bool payerNameEmpty, bool amountEntered);
inline constexpr char kNoAmountText[] = "Please enter at least one amount.";
inline constexpr char kBox17Text[] = "Please enter State and Payer's State No. in Box 17.";

// The state lines: the first line whose code and number are not both empty or both
// filled (texts compared untrimmed); the box to focus is the empty one.
std::optional<CheckFailure> CheckStatePairs(const ReturnValues& values,
                                            const QList<QPair<QString, QString>>& codeAndNumberBoxes,
                                            const QString& title);
