#include "SecretNames.h"

#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// How a name of the table below fits a name of a text (both as they are compared).
enum class NameFit {
    Whole,    // the whole name
    Part,     // anywhere in it ("access_token")
    Ending,   // at its end ("apiKey")
};

struct SecretName {
    QLatin1String normal;
    NameFit fit;
    SecretKind kind;
};

// The names that say a value is a credential, the first row that fits deciding: the
// log-in token the service hands out (a token pair, whose name part is "tn") and its
// password reset link; the keys of reset and sign-in links ("k", "key": alone, "Key"
// names a pair's name, not a secret); and any password, pass phrase or pass code, token,
// secret, credential, session id, authorization, cookie, key or PIN, in any case and
// spelling. "pass" counts only as a whole name, never inside "passed" or "compass". The
// installation's product key names none: it is no credential of the service but the
// name the installation gives itself in every request, which the account screen shows;
// nor do the keys that name an error, a message, a sort or a table's row, nor a key of
// the keyboard, nor a spin.
constexpr SecretName kSecretNames[] = {
    {QLatin1String("productkey"), NameFit::Whole, SecretKind::None},
    {QLatin1String("errorkey"), NameFit::Ending, SecretKind::None},
    {QLatin1String("messagekey"), NameFit::Ending, SecretKind::None},
    {QLatin1String("sortkey"), NameFit::Ending, SecretKind::None},
    {QLatin1String("primarykey"), NameFit::Ending, SecretKind::None},
    {QLatin1String("foreignkey"), NameFit::Ending, SecretKind::None},
    {QLatin1String("hotkey"), NameFit::Ending, SecretKind::None},
    {QLatin1String("spin"), NameFit::Ending, SecretKind::None},
    {QLatin1String("tokenpair"), NameFit::Whole, SecretKind::Service},
    {QLatin1String("passwordresetlink"), NameFit::Whole, SecretKind::Service},
    {QLatin1String("tn"), NameFit::Whole, SecretKind::Service},
    {QLatin1String("k"), NameFit::Whole, SecretKind::LinkOnly},
    {QLatin1String("key"), NameFit::Whole, SecretKind::LinkOnly},
    {QLatin1String("pass"), NameFit::Whole, SecretKind::Secret},
    {QLatin1String("password"), NameFit::Part, SecretKind::Secret},
    {QLatin1String("passwd"), NameFit::Part, SecretKind::Secret},
    {QLatin1String("passphrase"), NameFit::Part, SecretKind::Secret},
    {QLatin1String("passcode"), NameFit::Part, SecretKind::Secret},
    {QLatin1String("token"), NameFit::Part, SecretKind::Secret},
    {QLatin1String("secret"), NameFit::Part, SecretKind::Secret},
    {QLatin1String("credential"), NameFit::Part, SecretKind::Secret},
    {QLatin1String("sessionid"), NameFit::Part, SecretKind::Secret},
    {QLatin1String("authorization"), NameFit::Part, SecretKind::Authorization},
    {QLatin1String("cookie"), NameFit::Part, SecretKind::Cookie},
    {QLatin1String("key"), NameFit::Ending, SecretKind::Secret},
    {QLatin1String("pwd"), NameFit::Ending, SecretKind::Secret},
    {QLatin1String("pin"), NameFit::Ending, SecretKind::Secret},
};

// The words of the table above a reply hands out a credential under: its token, a key,
// a password, a secret, a session's id.
bool isHandedOutWord(QLatin1String normal)
{
    for (const char* word : {"pass", "password", "passwd", "passphrase", "passcode", "token", "secret", "sessionid", "key",
                             "pwd"}) {
        if (normal == QLatin1String(word))
            return true;
    }
    return false;
}

// A text longer than this (a pair's Key or Name, quoted or not) names nothing.
constexpr qsizetype kLongestName = 256;

// The row of the table that fits a name, none where no row does.
const SecretName* secretNameOf(QStringView name)
{
    if (name.size() > kLongestName)
        return nullptr;
    // The name as it is compared, read without a copy of its own for the ASCII it
    // mostly is.
    QVarLengthArray<char16_t, 64> normal;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            normal.append(u);
        else if (u >= 'A' && u <= 'Z')
            normal.append(char16_t(u | 0x20));
        else if (u >= 0x80 && c.isLetterOrNumber())
            normal.append(c.toLower().unicode());
    }
    const auto holdsAt = [&normal](QLatin1String word, qsizetype at) {
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (normal[at + i] != char16_t(word.at(i).unicode()))
                return false;
        }
        return true;
    };
    for (const SecretName& row : kSecretNames) {
        const qsizetype last = normal.size() - row.normal.size();
        if (last < 0)
            continue;
        bool fits = false;
        if (row.fit == NameFit::Whole) {
            fits = last == 0 && holdsAt(row.normal, 0);
        } else if (row.fit == NameFit::Ending) {
            fits = holdsAt(row.normal, last);
        } else {
            for (qsizetype at = 0; at <= last && !fits; ++at)
                fits = normal[at] == char16_t(row.normal.front().unicode()) && holdsAt(row.normal, at);
        }
        if (fits)
            return &row;
    }
    return nullptr;
}

// Whether a name that holds a secret's word names the secret itself, its word at the
// name's end, numbered or not ("password", "NewPassword", "apiKey", "userPin",
// "Credentials", "token2"), rather than something of it ("PasswordLength",
// "InvalidPasswordAttempts", "TokenExpires").
bool namesTheSecretItself(QStringView name, const SecretName& row)
{
    if (row.fit != NameFit::Part)
        return true;
    QString normal = NormalizedName(name);
    while (!normal.isEmpty() && normal.back().isDigit())
        normal.chop(1);
    if (normal.endsWith(QLatin1Char('s')) && !normal.endsWith(row.normal))
        normal.chop(1);
    return normal.endsWith(row.normal);
}

// Whether a value is a flag: JSON's true, false or null, in any letter case, quoted or
// not. No password, token or link is one.
bool isFlag(QStringView value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
           || value.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0;
}

// Whether a value is a number: digits, a sign before them, a decimal point among them.
bool isNumber(QStringView value)
{
    qsizetype at = value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+')) ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; at < value.size(); ++at) {
        const QChar c = value.at(at);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace

QString NormalizedName(QStringView name)
{
    QString normal;
    normal.reserve(name.size());
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            normal.append(c.toLower());
    }
    return normal;
}

SecretKind SecretKindOf(QStringView name)
{
    const SecretName* row = secretNameOf(name);
    return row ? row->kind : SecretKind::None;
}

bool NamesSecret(QStringView name)
{
    const SecretKind kind = SecretKindOf(name);
    return kind != SecretKind::None && kind != SecretKind::LinkOnly;
}

bool NamesLinkSecret(QStringView name)
{
    return SecretKindOf(name) != SecretKind::None;
}

bool HoldsNoSecret(QStringView name, QStringView value)
{
    value = value.trimmed();
    if (std::none_of(value.begin(), value.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        return true;
    // A name that names the secret itself gives it, whatever it holds: a token pair of
    // digits, a PIN of one, a JSON number, true, false or null where the secret stands.
    const SecretName* row = secretNameOf(name);
    if (row && namesTheSecretItself(name, *row))
        return false;
    // One that says something of a secret gives a flag, a number or a scheme's name.
    return isFlag(value) || isNumber(value) || IsAuthorizationScheme(value);
}

bool IsAuthorizationScheme(QStringView word)
{
    static const QStringList schemes = {
        QStringLiteral("Basic"), QStringLiteral("Bearer"),    QStringLiteral("Digest"), QStringLiteral("DPoP"),
        QStringLiteral("HOBA"),  QStringLiteral("Mutual"),    QStringLiteral("Negotiate"), QStringLiteral("NTLM"),
        QStringLiteral("OAuth"), QStringLiteral("Token"),     QStringLiteral("ApiKey"), QStringLiteral("AWS4-HMAC-SHA256"),
        QStringLiteral("SCRAM-SHA-1"), QStringLiteral("SCRAM-SHA-256"), QStringLiteral("vapid"), QStringLiteral("GNAP")};
    for (const QString& scheme : schemes) {
        if (word.compare(scheme, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool NamesHandedOutCredential(QStringView name)
{
    const SecretName* row = secretNameOf(name);
    if (!row)
        return false;
    if (row->kind == SecretKind::Service)
        return true;
    return row->kind == SecretKind::Secret && isHandedOutWord(row->normal) && namesTheSecretItself(name, *row);
}

bool CanBeCredentialValue(QStringView value)
{
    const QStringView text = value.trimmed();
    return !text.isEmpty() && !isFlag(text) && !IsAuthorizationScheme(text) && !text.contains(QLatin1Char('\n'))
           && !text.contains(QLatin1Char('\r'));
}
