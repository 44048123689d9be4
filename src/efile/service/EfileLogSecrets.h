#pragma once

#include <QString>
#include <QStringList>

// The secrets the program holds at the moment it writes to the request log: the
// account's password a request sends, the log-in token of the run, and the credentials
// a reply hands out. The log masks each of them wherever a reader of the line could read
// it: the line is read as it stands and decoded every way a reader decodes a text (its
// percent escapes, in either letter case, with a form's "+" for a blank or without;
// HTML's and XML's character entities, named, decimal or hex; JSON's escapes, \u and
// the short ones), one way after another, as often and in whatever order the line
// holds escapes for, so that a secret escaped twice, or put through one encoding and
// then another, is read as well. Wherever a decoded text holds a secret, the part of the
// line it was decoded from is masked. Nothing of them is written anywhere; they live as
// long as the object.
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

    // The text with every part masked that any of its decodings reads a secret in; the
    // rest of the text as it was. A line whose escapes nest so deeply that reading them
    // all would cost far more than its length is masked whole.
    QString masked(const QString& text) const;

private:
    QStringList m_secrets;
};
