#pragma once

#include <QString>

// The masks that keep credentials (tokens, reset links, passwords) out of the logs.

// The fixed run of asterisks that stands for a credential in a log.
QString CredentialMask();

// A text as a log shows it: every credential in it replaced by the mask, in whatever
// shape the text holds it. A credential is the value of a member, header, element or
// attribute whose name says it holds a secret: the service's "TokenPair",
// "PasswordResetLink" and "tn", and any password, pass phrase, token, key, secret,
// credential, authorization, cookie or PIN ("access_token", "Token-Pair", "apiKey",
// "Authorization: Bearer ...", "Set-Cookie: ..." to the end of its line), and "pass" as a
// whole name, in any letter case and spelling (its name quoted, single-quoted or bare,
// before a colon or an equals sign, blanks and line ends around it; the value text, an
// object, an array or a bare word); the value of a pair whose Key or Name names one
// ({"Name": "TokenPair", "Value": ...}, <Field name="TokenPair" value="..."/>,
// <Key>TokenPair</Key><Value>...</Value>, the Key as character data or not); the value
// of a link's "tn", "k", "token", "key" or "password" parameter, and the password of a
// link's user ("https://user:...@host/"). A bare
// name that only says it holds a secret names a member or a header where one stands
// (first on its line or in an element's content, after a bracket or a separator, or
// after a log line's label: "RESPONSE = password: ..."), not in the middle of a
// sentence. Every string value, and the text decoded from XML's entities and from a
// link's percent escapes, is searched as well, so a JSON text carried escaped inside
// another is masked too; a text whose entities or percent escapes nest deeper than the
// mask reads (some thirty levels), or nested and encoded so deeply that reading it would
// cost far more than its length, is masked whole. The rest of the text is kept as it is.
QString MaskCredentials(const QString& text);

// Whether a name says the value it names is a secret wherever it stands: the service's
// credentials and any password, token, key, secret, PIN and the like, as
// MaskCredentials reads names.
bool NamesSecret(QStringView name);
