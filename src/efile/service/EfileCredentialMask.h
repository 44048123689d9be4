#pragma once

#include <QString>

// The masks that keep credentials (tokens, reset links, passwords) out of the logs.

// The fixed run of asterisks that stands for a credential in a log.
QString CredentialMask();

// A text as a log shows it: every credential in it replaced by the mask, in whatever
// shape the text holds it. A credential is the value of a "TokenPair",
// "PasswordResetLink" or "tn" member in any letter case (its name quoted, single-quoted
// or bare; the value text, an object, an array or a bare word), the Value of a Key/Value
// pair that names one, the content or attribute of an XML element of those names, and
// the value of a link's "tn", "k", "token", "key" or "password" parameter, at any depth:
// the text inside every string value is searched as well, so a JSON text carried as an
// escaped string is masked too. The rest of the text is kept as it is.
QString MaskCredentials(const QString& text);

// The text with every occurrence of `secret` replaced by the mask (an empty secret
// changes nothing).
QString MaskSecret(const QString& text, const QString& secret);
