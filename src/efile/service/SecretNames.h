#pragma once

#include <QString>
#include <QStringView>

// The names that say a value is a credential, as the request log's masks read them, and
// what a value given under one of them can be.

// What a name says of the value it names.
enum class SecretKind {
    None,
    Service,         // a credential the service hands out: masked wherever it names a value
    Secret,          // a secret by what its name says: masked where a member's or a header's name stands
    Authorization,   // a secret whose bare value is a scheme and its credentials ("Bearer ...")
    Cookie,          // a secret whose bare value is cookie pairs ("a=...; b=..."), up to their attributes
    LinkOnly,        // a secret only as a link's query parameter
};

// A name as it is compared: its letters and digits alone, in lower case, so that
// "Token-Pair", "token_pair" and "TOKENPAIR" are one name.
QString NormalizedName(QStringView name);

// What a name says of its value, in any letter case and spelling: the service's
// "TokenPair", "PasswordResetLink" and "tn"; any password, pass phrase or pass code,
// token, secret, credential, session id, authorization, cookie, key or PIN
// ("access_token", "Token-Pair", "apiKey", "X-Api-Key"), and "pass" as a whole name; the
// keys "k" and "key" of reset and sign-in links. The installation's product key, the keys
// of an error, a message, a sort or a table's row, a key of the keyboard and a spin name
// none. A text longer than a name is none either.
SecretKind SecretKindOf(QStringView name);

// Whether a name says the value it names is a secret wherever it stands: the service's
// credentials and any password, token, key, secret, PIN and the like.
bool NamesSecret(QStringView name);

// Whether a name of a link's query parameter says its value is a secret: the names
// NamesSecret reads, and the keys "k" and "key" of reset and sign-in links.
bool NamesLinkSecret(QStringView name);

// Whether a reply member (or a pair's Key) of this name hands out a credential: the
// service's token pair, its reset link and "tn", and a name that ends in a token, key,
// password, pass phrase or code, secret or session id ("access_token", "apiKey",
// "TemporaryPassword", "client_secret", "token2"); not one that only says something of a
// credential ("TokenType", "PasswordExpired", "PasswordLength"), nor a PIN, a cookie or
// an authorization, which no reply of the service hands out.
bool NamesHandedOutCredential(QStringView name);

// Whether a value given under a credential's name can be one wherever else it stands:
// a word or a number (a token pair of digits), not a flag (true, false, null) or an
// authorization's scheme alone ("Bearer"), which stand for no secret elsewhere, and on
// one line.
bool CanBeCredentialValue(QStringView value);

// Whether the value a secret's name gives (a string's text, a bare word, an element's
// content) holds no secret: nothing at all or signs alone ("&", "*"); or, under a name
// that says something of a secret rather than naming it, a flag, a number or the name
// of an authorization's scheme ("PasswordExpired": true, "PasswordLength": 8,
// "tokenType": "bearer"). Under a name of the secret itself every value with a letter or
// a digit holds one, whatever its characters and its type: a token pair of digits, a PIN
// of one digit, a JSON number, true, false or null.
bool HoldsNoSecret(QStringView name, QStringView value);

// Whether a word names the scheme an authorization gives before its credentials
// ("Basic", "Bearer", "Digest", ...), in any letter case.
bool IsAuthorizationScheme(QStringView word);
