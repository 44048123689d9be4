#pragma once

#include <QSet>
#include <QString>

#include <memory>

class KnownTextSearch;

// The secrets the program holds at the moment it writes to the request log: the
// account's password a request sends, the log-in token of the run, and the credentials
// a reply hands out. The log masks each of them wherever a reader of the line could read
// it: the line is read as it stands and decoded every way a reader decodes a text (its
// percent escapes, in either letter case, with a form's "+" for a blank or without;
// HTML's and XML's character entities, named, decimal or hex; JSON's escapes, \u and
// the short ones; a C or Python bytes literal's \x escapes, in either letter case, and a
// C string's octal ones of one to three digits, those of a UTF-8 sequence read as its
// character), one way after another, as often and in whatever order the line
// holds escapes for, so that a secret escaped twice, or put through one encoding and
// then another, is read as well. Wherever a decoded text holds a secret, the part of the
// line it was decoded from is masked. Nothing of them is written anywhere; they live as
// long as the object.
//
// The cost of a line stays near its length, however many secrets are held and however
// its parts are escaped: a line is read in pieces, each between characters no escape
// can hold (blanks, signs, markup), each piece decoded on its own in every way it can
// be, and all secrets are sought at once in the readings of the pieces one after
// another. A line whose escapes nest so deeply, or in so many ways at once, that
// reading them would cost far more than its length is masked whole.
class EfileLogSecrets {
public:
    // A secret as the program holds it (a password as typed); an empty one is no
    // secret. Secrets of any length are held, up to about a million characters of them
    // together; past that, every line written with them is masked whole.
    void addSecret(const QString& secret);
    // A credential as a service writes it: the whole text, and the value after the
    // names that lead it ("4Xq..." of "TokenPair:tn=4Xq...") wherever it stands alone,
    // when it has four characters at least, and the values of the secret parameters of
    // a link ("k" of a reset link's "?k=..."), which the program may meet without the
    // link; blanks around it are none of it. Names without a value are no credential.
    void addCredential(const QString& credential);
    // The credentials a JSON reply hands out: the value of each member whose name says
    // it is one (the service's "TokenPair" and "PasswordResetLink", a token, key,
    // password or secret: "access_token", "apiKey", "TemporaryPassword"), or the Value
    // of a {"Key": ..., "Value": ...} pair whose Key or Name says so, in replies carried
    // as JSON strings as well; only a value that can be a credential: a string or a
    // number (a token pair of digits) of four characters at least that is no flag
    // ("False") or scheme ("Bearer"). A member that only says something of one
    // ("PasswordExpired", "TokenType", "PasswordLength", "TokenLifetime": 3600) hands out
    // nothing, nor does a reply that is not JSON.
    void addReplyCredentials(const QString& reply);

    bool isEmpty() const { return m_secrets.isEmpty() && !m_tooMany; }

    // The text with every part masked that any of its decodings reads a secret in; the
    // rest of the text as it was. A line whose escapes nest so deeply that reading them
    // all would cost far more than its length is masked whole.
    QString masked(const QString& text) const;

private:
    const KnownTextSearch& search() const;

    QSet<QString> m_secrets;
    qsizetype m_characters = 0;
    bool m_tooMany = false;
    // The search for the secrets, made when a line is first masked after one was added.
    mutable std::shared_ptr<const KnownTextSearch> m_search;
};
