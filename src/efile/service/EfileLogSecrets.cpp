#include "EfileLogSecrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <optional>

#include "EfileCredentialMask.h"
#include "TextEscapes.h"

namespace {

// A credential a service hands out is at least this long; a shorter value under a
// secret's name is a count or a flag.
constexpr qsizetype kShortestCredential = 4;

// A longer value is no password, token or link but data, which the log's rule for named
// values masks where its name stands.
constexpr qsizetype kLongestSecret = 1024;

// Replies carried as strings inside replies nest no deeper than this.
constexpr int kDeepestReply = 16;

// A line is decoded at most this many times over, one decoding after another; a line
// whose escapes go deeper is masked whole. And all its decodings together may cost this
// many characters read for each of its own (and a little more for a short one).
constexpr int kDeepestDecoding = 32;
constexpr qsizetype kReadingPerCharacter = 64;
constexpr qsizetype kReadingBase = 1 << 16;

// A part of a line: from `from` up to, not including, `to`.
struct LineSpan {
    qsizetype from = 0;
    qsizetype to = 0;
};

// One way of reading a line: its text decoded some number of times, and where each of
// its characters came from in the line (one more entry for the line's end; none while
// it is the line itself).
struct LineReading {
    QString text;
    QList<qsizetype> lineAt;
    int depth = 0;

    qsizetype inLine(qsizetype at) const { return lineAt.isEmpty() ? at : lineAt.at(at); }
};

// The ways a reader decodes a text, each giving none where it decodes nothing.
std::optional<DecodedText> decodedOnce(const QString& text, int way)
{
    switch (way) {
    case 0:
        return PercentDecoded(text);
    case 1:
        return PercentDecoded(text, true);
    case 2:
        return EntityDecoded(text);
    default:
        return JsonEscapesDecoded(text);
    }
}
constexpr int kDecodings = 4;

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
    if (secret.isEmpty() || secret.size() > kLongestSecret || m_secrets.contains(secret))
        return;
    m_secrets.append(secret);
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

QString EfileLogSecrets::masked(const QString& text) const
{
    if (m_secrets.isEmpty())
        return text;
    // Every reading of the line is searched, the line itself first; one reached by two
    // routes (its percent escapes decoded before its entities, or after them) is read
    // once.
    QList<LineSpan> found;
    QSet<QString> read{text};
    QList<LineReading> toRead{LineReading{text, {}, 0}};
    qsizetype left = kReadingPerCharacter * text.size() + kReadingBase;
    while (!toRead.isEmpty()) {
        const LineReading reading = toRead.takeLast();
        for (const QString& secret : m_secrets) {
            for (qsizetype at = reading.text.indexOf(secret); at >= 0; at = reading.text.indexOf(secret, at + 1))
                found.append({reading.inLine(at), reading.inLine(at + secret.size())});
        }
        for (int way = 0; way < kDecodings; ++way) {
            std::optional<DecodedText> decoded = decodedOnce(reading.text, way);
            if (!decoded || read.contains(decoded->text))
                continue;
            left -= decoded->text.size() + 1;
            if (reading.depth >= kDeepestDecoding || left < 0)
                return CredentialMask();
            LineReading next{std::move(decoded->text), {}, reading.depth + 1};
            next.lineAt.reserve(decoded->rawAt.size());
            for (const qsizetype at : decoded->rawAt)
                next.lineAt.append(reading.inLine(at));
            read.insert(next.text);
            toRead.append(std::move(next));
        }
    }
    if (found.isEmpty())
        return text;
    // Secrets that overlap are masked as one; each of those that only meet, on its own.
    std::sort(found.begin(), found.end(), [](const LineSpan& a, const LineSpan& b) { return a.from < b.from; });
    QString masked;
    qsizetype done = 0;
    for (qsizetype i = 0; i < found.size();) {
        LineSpan span = found.at(i++);
        while (i < found.size() && found.at(i).from < span.to)
            span.to = std::max(span.to, found.at(i++).to);
        masked += QStringView(text).mid(done, span.from - done);
        masked += CredentialMask();
        done = span.to;
    }
    masked += QStringView(text).mid(done);
    return masked;
}
