#pragma once

#include <QString>

// The masks that keep credentials (tokens, reset links, passwords) out of the logs.

// The fixed run of asterisks that stands for a credential in a log.
QString CredentialMask();

// A text as a log shows it: every credential in it replaced by the mask, in whatever
// shape the text holds it. This is the log's rule for the secrets it does not know by
// their value (EfileLogSecrets masks those it knows first). A credential is the value of
// a member, header, element or attribute whose name says it holds a secret
// (SecretKindOf): the service's "TokenPair", "PasswordResetLink" and "tn", and any
// password, pass phrase or code, token, key, secret, credential, session id,
// authorization, cookie or PIN ("access_token", "Token-Pair", "apiKey", "Authorization:
// Bearer ...", "Cookie: a=...; b=..."), and "pass" as a whole name, in any letter case and
// spelling (its name quoted, single-quoted or bare; before a colon, an equals sign, ":=",
// "==", "=>" or "->", the colon and the equals sign in their full-width forms too; blanks
// of any kind, control characters, a list's brackets and any markup between the name and
// the sign or around it: "password[]=", "<b>password</b>: ", "password<b>:</b> ",
// "password<!-- -->="; the value a string, an object, an array, a list or an object after
// an equals sign ("password = [ ... ]"), an element's content, a text in angle brackets
// that is no tag ("password=<...>", only what the brackets hold masked) or a bare word).
// A bare value ends where the shape it stands in ends it: at a blank or a line end, at
// markup, at the "&" of a link's or a form's next field and the "#" of a link's
// fragment, at the "," or bracket that ends the object it stands in, at a ",", ";", ")"
// or "." that ends its clause; what a password may hold stays in it ("password=Ab#1)2").
// Where a name stands as a name it gives its value with no sign as well: in parentheses
// ("password(...)"), after the name in brackets ("[password] ..."), or on the next line
// that holds one, a line end or a line break element between ("password<br>..."). A name
// that stands alone in an element labels the content of the next one
// ("<td>password</td><td>...</td>") or the value attribute of the field after it
// ("<label>password</label><input value=...>"); an element of the name has its value
// attribute masked (<password value="..."/>), so has a password field (<input
// type="password" value="...">), and a multipart body's part of the name its body
// (Content-Disposition: form-data; name="password"). Also the value of a pair whose Key
// or Name names one ({"Name": "TokenPair", "Value": ...}, <Field name="TokenPair"
// value="..."/>, <Key>TokenPair</Key><Value>...</Value>, the Key as character data or
// not); the value of a link's "tn", "k", "token", "key" or "password" parameter, and the
// password of a link's user ("https://user:...@host/"). A bare name that only says it
// holds a secret names a member or a header where one stands (first on its line or in an
// element's content, after a bracket or a separator, or after a log line's label:
// "RESPONSE = password: ..."), alone or as the last word of a label of a few words that
// say which secret it is ("New password: ...", "Your temporary password: ...",
// "<td>New password:</td><td>...</td>"), not in the middle of a sentence ("Invalid
// password: ..."). A value that holds no secret stays as it is (HoldsNoSecret): nothing
// ("PasswordResetLink": ""), a flag or a count under a name that only says something of
// a secret ("PasswordExpired": true, "PasswordLength": 8); under a name of the secret
// itself any other value is masked, a number or a JSON flag too ("TokenPair":
// 918273645501). Every string value, and the text
// decoded from character entities (named or numbered) and from a link's percent escapes
// (UTF-8 sequences read as their characters), is searched as well, so a JSON text
// carried escaped inside another is masked too; a text whose entities or percent escapes
// nest deeper than the mask reads (some thirty levels), or nested and encoded so deeply
// that reading it would cost far more than its length, is masked whole. Every search of
// the text for what closes a tag, an element or a part is made once for the whole text,
// so that the cost stays near the text's length. The rest of the text, what follows a
// secret among it, is kept as it is.
QString MaskCredentials(const QString& text);
