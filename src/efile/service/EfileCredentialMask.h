#pragma once

#include <QString>

// The masks that keep credentials (tokens, reset links, passwords) out of the logs.

// The fixed run of asterisks that stands for a credential in a log.
QString CredentialMask();

// A text as a log shows it: every credential in it replaced by the mask, in whatever
// shape the text holds it. This is the log's rule for the secrets it does not know by
// their value (EfileLogSecrets masks those it knows first). A credential is the value of
// a member, header, element or attribute whose name says it holds a secret: the
// service's "TokenPair", "PasswordResetLink" and "tn", and any password, pass phrase,
// token, key, secret, credential, authorization, cookie or PIN ("access_token",
// "Token-Pair", "apiKey", "Authorization: Bearer ...", "Cookie: a=...; b=..."), and
// "pass" as a whole name, in any letter case and spelling (its name quoted,
// single-quoted or bare; before a colon, an equals sign, ":=", "==", "=>" or "->", the
// colon and the equals sign in their full-width forms too; blanks of any kind, control
// characters, a list's brackets and any markup between the name and the sign or around
// it: "password[]=", "<b>password</b>: ", "password<b>:</b> ", "password<!-- -->="; the
// value a string, an object, an array, an element's content, a text in angle brackets
// that is no tag ("password=<...>", only what the brackets hold masked) or a bare word,
// which ends at a blank). Where a name stands as a
// name it gives its value with no sign as well: in parentheses ("password(...)"), after
// the name in brackets ("[password] ..."), or on the next line that holds one, a line
// end or a line break element between ("password<br>..."). A name that stands alone in
// an element labels the content of the next one ("<td>password</td><td>...</td>") or
// the value attribute of the field after it ("<label>password</label><input
// value=...>"); an element of the name has its value attribute masked
// (<password value="..."/>), and a multipart body's part of the name its body
// (Content-Disposition: form-data; name="password"). Also the value of a pair whose Key or Name names
// one ({"Name": "TokenPair", "Value": ...}, <Field name="TokenPair" value="..."/>,
// <Key>TokenPair</Key><Value>...</Value>, the Key as character data or not); the value
// of a link's "tn", "k", "token", "key" or "password" parameter, and the password of a
// link's user ("https://user:...@host/"). A bare name that only says it holds a secret
// names a member or a header where one stands (first on its line or in an element's
// content, after a bracket or a separator, or after a log line's label: "RESPONSE =
// password: ..."), not in the middle of a sentence. Every string value, and the text
// decoded from character entities (named or numbered) and from a link's percent
// escapes (UTF-8 sequences read as their characters), is searched as well, so a JSON
// text carried escaped inside another is masked too; a text whose entities or percent
// escapes nest deeper than the mask reads (some thirty levels), or nested and encoded
// so deeply that reading it would cost far more than its length, is masked whole. The
// rest of the text, what follows a secret among it, is kept as it is.
QString MaskCredentials(const QString& text);

// Whether a name says the value it names is a secret wherever it stands: the service's
// credentials and any password, token, key, secret, PIN and the like, as
// MaskCredentials reads names.
bool NamesSecret(QStringView name);

// Whether a name of a link's query parameter says its value is a secret: the names
// NamesSecret reads, and the keys "k" and "key" of reset and sign-in links.
bool NamesLinkSecret(QStringView name);
