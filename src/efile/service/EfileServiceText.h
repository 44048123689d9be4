#pragma once

#include <QList>
#include <QString>

#include <optional>

// The texts exchanged with the e-file web service: the request layout the service
// expects, the cleaning of its answers and the masks that keep credentials out of the
// request log.

// One member of a request: a missing value is written as the bare word null.
struct RequestMember {
    QString key;
    std::optional<QString> value;
};

// The request text: "{", a TAB, then the members as "key": value separated by "," and a
// TAB, and "}" right after the last value. Values are JSON strings (quotation marks,
// backslashes and control characters escaped), nothing else is escaped. With a
// maskedKey, that member's value (when it has one) is written as the credential mask
// instead: the form the request log shows.
QString BuildRequestText(const QList<RequestMember>& members, const QString& maskedKey = {});

// The fixed run of asterisks that stands for a credential in the request log.
QString CredentialMask();

// A response as the request log shows it: every credential in it replaced by the mask,
// in whatever shape the answer holds it (the value of a "TokenPair", "PasswordResetLink"
// or "tn" member in any letter case, be it text, an object or an array, or the Value of
// a Key/Value pair that names one), at any depth. The rest of the text is kept as it is.
QString MaskResponseText(const QString& response);

// The text with every occurrence of `secret` replaced by the mask (an empty secret
// changes nothing).
QString MaskSecret(const QString& text, const QString& secret);

// The answer without any of the 21 characters " $ < > | * ` ! @ % ^ ( { [ ) } ] + # _
// and the backslash (all other characters kept in their order).
QString CleanServiceResponse(const QString& text);

// Cutting a text before a piece, as the answer handlings do: leading blanks dropped,
// then what stands before the first `delimiter` (exact case); the whole text without
// its trailing blanks when the delimiter does not occur.
QString CutBefore(const QString& text, const QString& delimiter);
// What follows the first `delimiter` after the leading blanks were dropped; empty when
// the delimiter does not occur.
QString RestAfter(const QString& text, const QString& delimiter);
