#include "EfileLogSecrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <QVarLengthArray>

#include <functional>

#include "EfileCredentialMask.h"
#include "TextEscapes.h"

namespace {

// A credential a service hands out is at least this long; a shorter value under a
// secret's name is a count or a flag.
constexpr qsizetype kShortestCredential = 4;

// A secret is matched character by character; a longer value is no password, token or
// link but data, which the log's rule for named values masks where its name stands.
constexpr qsizetype kLongestSecret = 1024;

// Replies carried as strings inside replies nest no deeper than this.
constexpr int kDeepestReply = 16;

// An escape escaped again is read this many times over at most ("%2525...",
// "&amp;amp;..."), and a JSON escape's backslashes this many at most (six times
// escaped), so that a long run of them costs no more than its length.
constexpr int kDeepestEscape = 16;
constexpr qsizetype kLongestBackslashRun = 64;

using Ends = QVarLengthArray<qsizetype, 4>;

// Where the percent escapes of `bytes` that start at `at` end: "%3D", "%3d", and with
// the "%" escaped again any number of times ("%253D"); -1 when they do not stand there.
qsizetype percentEnd(const QString& text, qsizetype at, const QByteArray& bytes)
{
    for (const char byte : bytes) {
        if (at >= text.size() || text.at(at) != QLatin1Char('%'))
            return -1;
        qsizetype digits = at + 1;
        for (int again = 0; again < kDeepestEscape && HexByteAt(text, digits) == 0x25 && HexByteAt(text, digits + 2) >= 0;
             ++again)
            digits += 2;
        if (HexByteAt(text, digits) != static_cast<unsigned char>(byte))
            return -1;
        at = digits + 2;
    }
    return at;
}

// Where a character entity for `code` that starts at `at` ends: named or numbered,
// its "&" escaped again any number of times ("&amp;#61;", and "&amp;amp;" for "&").
void addEntityEnds(const QString& text, qsizetype at, char32_t code, Ends& ends)
{
    if (at >= text.size() || text.at(at) != QLatin1Char('&'))
        return;
    const HtmlEntity direct = HtmlEntityAt(QStringView(text).mid(at));
    if (direct.length && direct.character == code)
        ends.append(at + direct.length);
    qsizetype nested = at + 1;
    for (int again = 0; again < kDeepestEscape && QStringView(text).mid(nested, 4) == QLatin1String("amp;"); ++again)
        nested += 4;
    if (nested == at + 1)
        return;
    if (code == U'&')
        ends.append(nested);
    const HtmlEntity inner = HtmlEntityAt(QString(QLatin1Char('&') + QStringView(text).mid(nested, 32)));
    if (inner.length && inner.character == code)
        ends.append(nested + inner.length - 1);
}

// The position after the run of backslashes that starts at `at`, read no further than
// kLongestBackslashRun.
qsizetype backslashesEnd(const QString& text, qsizetype at)
{
    const qsizetype longest = at + kLongestBackslashRun;
    while (at < text.size() && at < longest && text.at(at) == QLatin1Char('\\'))
        ++at;
    return at;
}

// Where a JSON \u escape of `unit` that starts at `at` ends, its backslash doubled any
// number of times; -1 when none stands there.
qsizetype unicodeEscapeEnd(const QString& text, qsizetype at, char16_t unit)
{
    const qsizetype letter = backslashesEnd(text, at);
    if (letter == at || letter + 4 >= text.size() || text.at(letter) != QLatin1Char('u'))
        return -1;
    const int high = HexByteAt(text, letter + 1);
    const int low = HexByteAt(text, letter + 3);
    return high >= 0 && low >= 0 && char16_t(high * 256 + low) == unit ? letter + 5 : -1;
}

bool isPairName(const QString& key)
{
    return key.compare(QLatin1String("Key"), Qt::CaseInsensitive) == 0
           || key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0;
}

bool isPairValue(const QString& key)
{
    return key.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0;
}

// The text of a string or a number; empty for anything else.
QString scalarText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        return number == double(value.toInteger()) ? QString::number(value.toInteger()) : QString::number(number, 'g', 17);
    }
    return {};
}

void walkReply(const QJsonValue& value, int depth, EfileLogSecrets& secrets);

// A reply's text, whatever JSON value it holds (an object, a list, a string that
// carries another reply).
void walkReplyText(const QString& text, int depth, EfileLogSecrets& secrets)
{
    if (depth > kDeepestReply)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &error);
    if (error.error == QJsonParseError::NoError)
        walkReply(document.array().first(), depth, secrets);
}

// A value given under a secret's name: a string or a number is a credential, each in a
// list too; an object is searched for its own.
void takeCredentials(const QJsonValue& value, int depth, EfileLogSecrets& secrets)
{
    const QString text = scalarText(value);
    if (text.size() >= kShortestCredential)
        secrets.addCredential(text);
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            takeCredentials(item, depth + 1, secrets);
    } else if (value.isObject()) {
        walkReply(value, depth + 1, secrets);
    }
}

void walkReply(const QJsonValue& value, int depth, EfileLogSecrets& secrets)
{
    if (depth > kDeepestReply)
        return;
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            walkReply(item, depth + 1, secrets);
        return;
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.startsWith(QLatin1Char('{')) || text.startsWith(QLatin1Char('[')) || text.startsWith(QLatin1Char('"')))
            walkReplyText(text, depth + 1, secrets);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    bool namesSecretPair = false;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (isPairName(member.key()) && member.value().isString() && NamesSecret(member.value().toString()))
            namesSecretPair = true;
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        if ((namesSecretPair && isPairValue(member.key())) || NamesSecret(member.key()))
            takeCredentials(member.value(), depth, secrets);
        else
            walkReply(member.value(), depth + 1, secrets);
    }
}

// The value of a credential after the names that lead it: "TokenPair:tn=4Xq" gives
// "4Xq". A scheme's "://" leads no value: a link is kept whole.
QString credentialValue(const QString& credential)
{
    qsizetype from = 0;
    for (;;) {
        qsizetype at = from;
        while (at < credential.size()
               && (credential.at(at).isLetterOrNumber() || credential.at(at) == QLatin1Char('_')
                   || credential.at(at) == QLatin1Char('-')))
            ++at;
        if (at == from || at >= credential.size()
            || (credential.at(at) != QLatin1Char(':') && credential.at(at) != QLatin1Char('='))
            || QStringView(credential).mid(at, 3) == QLatin1String("://"))
            break;
        ++at;
        while (at < credential.size() && credential.at(at).isSpace())
            ++at;
        from = at;
    }
    return credential.mid(from);
}

// The values of a link's query parameters whose names say they carry a secret (the
// key "k" of a reset link), percent escapes decoded; none for a text with no query.
QStringList linkSecretValues(const QString& link)
{
    const qsizetype query = link.indexOf(QLatin1Char('?'));
    if (query < 0)
        return {};
    QStringView rest = QStringView(link).mid(query + 1);
    rest = rest.left(rest.indexOf(QLatin1Char('#')));
    QStringList values;
    for (const QStringView parameter : rest.tokenize(QLatin1Char('&'))) {
        const qsizetype equals = parameter.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const auto decoded = [](QStringView part) {
            return QUrl::fromPercentEncoding(part.toString().replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
        };
        if (NamesLinkSecret(decoded(parameter.left(equals)).trimmed()))
            values.append(decoded(parameter.mid(equals + 1)));
    }
    return values;
}

} // namespace

void EfileLogSecrets::addSecret(const QString& secret)
{
    if (secret.isEmpty() || secret.size() > kLongestSecret)
        return;
    Secret characters;
    for (const char32_t code : secret.toUcs4()) {
        Character character;
        character.code = code;
        character.units = QString::fromUcs4(&code, 1);
        character.utf8 = character.units.toUtf8();
        static const QString shortEscaped = QStringLiteral("\"\\/\b\f\n\r\t");
        static const QString shortLetters = QStringLiteral("\"\\/bfnrt");
        const qsizetype escaped = code < 0x80 ? shortEscaped.indexOf(QChar(char16_t(code))) : -1;
        if (escaped >= 0)
            character.jsonShort = shortLetters.at(escaped).unicode();
        characters.append(character);
    }
    // The longer secrets first, so that one holding another is masked whole.
    qsizetype at = 0;
    while (at < m_secrets.size() && m_secrets.at(at).size() >= characters.size())
        ++at;
    m_secrets.insert(at, characters);
}

void EfileLogSecrets::addCredential(const QString& credential)
{
    const QString value = credentialValue(credential);
    if (value.isEmpty())
        return;   // names without a value
    addSecret(credential);
    if (value.size() != credential.size() && value.size() >= kShortestCredential)
        addSecret(value);
    // A link's key is a secret of its own, wherever it stands without the link.
    for (const QString& key : linkSecretValues(value)) {
        if (key.size() >= kShortestCredential)
            addSecret(key);
    }
}

void EfileLogSecrets::addReplyCredentials(const QString& reply)
{
    walkReplyText(reply, 0, *this);
}

qsizetype EfileLogSecrets::spellingEnd(const Secret& secret, const QString& text, qsizetype at)
{
    // Each character may be spelt in a way of its own, and some spellings of one may
    // end at more than one place ("\\" is one backslash escaped or two): the places
    // already found to lead nowhere are remembered, so each is tried once.
    QSet<quint64> deadEnds;
    const std::function<qsizetype(qsizetype, qsizetype)> endFrom = [&](qsizetype index, qsizetype from) -> qsizetype {
        if (index == secret.size())
            return from;
        const quint64 state = (quint64(index) << 40) | quint64(from);
        if (from >= text.size() || deadEnds.contains(state))
            return -1;
        const Character& character = secret.at(index);
        Ends ends;
        if (QStringView(text).mid(from).startsWith(character.units))
            ends.append(from + character.units.size());
        const QChar first = text.at(from);
        if (first == QLatin1Char('+') && character.code == U' ')
            ends.append(from + 1);
        if (first == QLatin1Char('%')) {
            if (const qsizetype end = percentEnd(text, from, character.utf8); end >= 0)
                ends.append(end);
        }
        if (first == QLatin1Char('&'))
            addEntityEnds(text, from, character.code, ends);
        if (first == QLatin1Char('\\')) {
            qsizetype end = from;
            for (const QChar unit : character.units) {
                end = unicodeEscapeEnd(text, end, unit.unicode());
                if (end < 0)
                    break;
            }
            if (end >= 0)
                ends.append(end);
            const qsizetype letter = backslashesEnd(text, from);
            if (character.jsonShort && letter < text.size() && text.at(letter).unicode() == character.jsonShort)
                ends.append(letter + 1);
            if (character.code == U'\\') {
                for (qsizetype run = from + 2; run <= letter; ++run)
                    ends.append(run);
            }
        }
        for (const qsizetype end : ends) {
            const qsizetype found = endFrom(index + 1, end);
            if (found >= 0)
                return found;
        }
        if (index > 0)
            deadEnds.insert(state);
        return -1;
    };
    return endFrom(0, at);
}

QString EfileLogSecrets::masked(const QString& text) const
{
    if (m_secrets.isEmpty())
        return text;
    QString masked;
    qsizetype done = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text.at(at);
        const bool mayOpenEscape = c == QLatin1Char('%') || c == QLatin1Char('&') || c == QLatin1Char('\\')
                                   || c == QLatin1Char('+');
        qsizetype end = -1;
        for (const Secret& secret : m_secrets) {
            if (!mayOpenEscape && secret.first().units.at(0) != c)
                continue;
            end = spellingEnd(secret, text, at);
            if (end > at)
                break;
        }
        if (end > at) {
            masked += QStringView(text).mid(done, at - done);
            masked += CredentialMask();
            done = at = end;
        } else {
            ++at;
        }
    }
    if (done == 0)
        return text;
    masked += QStringView(text).mid(done);
    return masked;
}
