#include "EfileAccountRules.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "EfileAccountStore.h"
#include "EfilePasswordRule.h"
#include "TextHelpers.h"
#include "TinFormats.h"
#include "TypedCaret.h"

bool IsValidEfileEmail(const QString& email)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,6}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(email).hasMatch();
}

std::optional<AccountCheckFailure> CheckAccountStep1(const QString& email, const QString& password,
                                                     const QString& confirm)
{
    const QString emailTitle = QStringLiteral("Email Error");
    const QString passwordTitle = QStringLiteral("Invalid Password Entered");
    const QString ruleMessage = QStringLiteral("The password entered does not meet the requirements.  ")
        + QStringLiteral("Please enter another password.");
    if (email.isEmpty())
        return AccountCheckFailure{QStringLiteral("Please enter a valid email."), emailTitle, AccountBox::Email};
    if (!IsValidEfileEmail(email))
        return AccountCheckFailure{QStringLiteral("The email you entered is not a valid email."), emailTitle,
                                   AccountBox::Email};
    if (!MeetsEfilePasswordRule(password))
        return AccountCheckFailure{ruleMessage, passwordTitle, AccountBox::Password, true, true};
    if (password.trimmed().size() < 8)
        return AccountCheckFailure{ruleMessage, passwordTitle, AccountBox::Password, true, false};
    if (password != confirm)
        return AccountCheckFailure{QStringLiteral("The Password and Confirm Password must match."), passwordTitle,
                                   AccountBox::ConfirmPassword, false, true};
    return std::nullopt;
}

std::optional<AccountCheckFailure> ValidateAccountInfo(const EfileAccountFields& fields)
{
    const QString first = fields.firstName.trimmed();
    const QString last = fields.lastName.trimmed();
    const QString address = fields.address1.trimmed();
    const QString city = fields.city.trimmed();
    const QString state = fields.state.trimmed();
    const QString zip = fields.zip.trimmed();
    const QString phone = fields.phone.trimmed();
    if (first.isEmpty() && last.isEmpty() && address.isEmpty() && city.isEmpty() && state.isEmpty() && zip.isEmpty()
        && phone.isEmpty()) {
        QString list;
        for (const char* name : {"First Name", "Last Name", "Address Line 1", "City", "State", "Zip Code", "Phone"})
            list += QStringLiteral("* ") + QLatin1String(name) + QStringLiteral(" is required.\n");
        return AccountCheckFailure{list, QStringLiteral("Errors"), AccountBox::FirstName};
    }
    const struct {
        bool fails;
        const char* message;
        AccountBox focus;
    } tests[] = {
        {first.isEmpty(), "First Name is required.", AccountBox::FirstName},
        {first.size() == 1, "Please enter a valid First Name.", AccountBox::FirstName},
        {last.isEmpty(), "Last Name is required.", AccountBox::LastName},
        {last.size() == 1, "Please enter a valid Last Name.", AccountBox::LastName},
        {address.isEmpty(), "Address Line 1 is required.", AccountBox::Address1},
        {address.size() < 4, "Please enter a valid Address Line 1.", AccountBox::Address1},
        {city.isEmpty(), "City is required.", AccountBox::City},
        {city.size() < 3, "Please enter a valid City.", AccountBox::City},
        {state.isEmpty(), "State is required.", AccountBox::None},
        {state.size() == 1, "Please enter a valid State.", AccountBox::None},
        {zip.isEmpty(), "Zip Code is required.", AccountBox::Zip},
        {zip.size() < 5 || (zip.size() >= 6 && zip.size() <= 9), "Please enter a valid Zip Code.", AccountBox::Zip},
        {phone.isEmpty(), "Phone is required.", AccountBox::Phone},
        {phone.size() < 14, "Please enter a valid Phone.", AccountBox::Phone},
    };
    for (const auto& test : tests) {
        if (test.fails)
            return AccountCheckFailure{QString::fromLatin1(test.message), QStringLiteral("Error"), test.focus};
    }
    return std::nullopt;
}

TypedText TypeIntoFormattedBox(const QString& text, int selectionStart, int selectionLength, QChar typed,
                               const std::function<QString(const QString&)>& layOut, int maxLength)
{
    QString rest = text;
    const QString before = PopLeft(rest, selectionStart);
    const QString after = rest.mid(selectionLength);
    const QString typedUpTo = before + typed;
    const QString laidOut = layOut(typedUpTo + after).left(maxLength);
    return {laidOut, int(CaretAfterTypedDigits(typedUpTo, laidOut))};
}

bool IsPhoneCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("() -").contains(c);
}

bool IsZipCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}
