#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The secrets the program holds at the moment it writes to the request log: the
// account's password a request sends, the log-in token of the run, and the credentials
// a reply hands out. The log masks each of them wherever it stands in a
// line, however the line spells it: as it is, percent-escaped (any letter case, a
// blank as "+", the "%" itself escaped again), as HTML or XML character entities
// (numbered in decimal or hex, or by name where the character has one, the "&" itself
// escaped again) or with JSON's escapes (\u, \" and the like, their backslash doubled
// any number of times), each character in a spelling of its own. Nothing of them is
// written anywhere; they live as long as the object.
class EfileLogSecrets {
public:
    // A secret as the program holds it (a password as typed); an empty one is no secret,
    // nor is a text of more than 1,024 characters (data, not a password or a token).
    void addSecret(const QString& secret);
    // A credential as a service writes it: the whole text, and the value after the
    // names that lead it ("4Xq..." of "TokenPair:tn=4Xq...") wherever it stands alone,
    // when it has four characters at least, and the values of the secret parameters of
    // a link ("k" of a reset link's "?k=..."), which the program may meet without the
    // link. Names without a value are no credential.
    void addCredential(const QString& credential);
    // The credentials a JSON reply hands out: every string or number given as the value
    // of a member whose name says it holds a secret ("TokenPair", "PasswordResetLink",
    // "password", ...) or as the Value of a {"Key": ..., "Value": ...} pair whose Key or
    // Name says so, in replies carried as JSON strings as well. A value of fewer than
    // four characters is no credential ("passwordLength": 8). A reply that is not JSON
    // hands out nothing here.
    void addReplyCredentials(const QString& reply);

    bool isEmpty() const { return m_secrets.isEmpty(); }

    // The text with every spelling of every secret replaced by the credential mask,
    // the longer secrets first; the rest of the text as it was.
    QString masked(const QString& text) const;

private:
    // One character of a secret and what may spell it.
    struct Character {
        char32_t code = 0;
        QString units;                   // its UTF-16 units
        QByteArray utf8;                 // the bytes its percent escapes spell
        char16_t jsonShort = 0;          // the letter of its short JSON escape ("n" for a line feed), 0 for none
    };
    using Secret = QList<Character>;

    // Where a spelling of `secret` that starts at `at` ends; -1 when none starts there.
    static qsizetype spellingEnd(const Secret& secret, const QString& text, qsizetype at);

    QList<Secret> m_secrets;   // longest first
};
