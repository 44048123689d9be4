#pragma once

#include <QString>

#include <functional>
#include <optional>

struct EfileAccountFields;

// The account screen's checks and typing rules, without the screen.

// The box a failed check puts the focus into, and what it empties first.
enum class AccountBox {
    None,
    Email,
    Password,
    ConfirmPassword,
    FirstName,
    LastName,
    Address1,
    City,
    Zip,
    Phone,
};

struct AccountCheckFailure {
    QString message;
    QString title;
    AccountBox focus = AccountBox::None;
    bool clearPassword = false;
    bool clearConfirm = false;
};

// Whether an e-mail address has the form the service takes (letter case ignored).
bool IsValidEfileEmail(const QString& email);

// The first step's checks, in order: e-mail given, e-mail form, the password rule, the
// trimmed password's length, password and confirmation alike.
std::optional<AccountCheckFailure> CheckAccountStep1(const QString& email, const QString& password,
                                                     const QString& confirm);

// The second step's checks on the trimmed fields: one list when all seven required
// fields are blank, otherwise the first failing test.
std::optional<AccountCheckFailure> ValidateAccountInfo(const EfileAccountFields& fields);

// A character typed into a phone, fax or ZIP box: the text with the selection replaced
// by the character, laid out again and cut to the box's length, and where the caret
// goes (behind the typed character: CaretAfterTypedDigits).
struct TypedText {
    QString text;
    int caret = 0;
};
TypedText TypeIntoFormattedBox(const QString& text, int selectionStart, int selectionLength, QChar typed,
                               const std::function<QString(const QString&)>& layOut, int maxLength);
// Which characters the boxes take (Backspace aside).
bool IsPhoneCharacter(QChar c);
bool IsZipCharacter(QChar c);
