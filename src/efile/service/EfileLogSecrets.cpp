#include "EfileLogSecrets.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <vector>

#include "EfileCredentialMask.h"
#include "KnownTextSearch.h"
#include "SecretNames.h"
#include "TextEscapes.h"

namespace {

// A credential a service hands out is at least this long; a shorter value under a
// secret's name is a count or a flag.
constexpr qsizetype kShortestCredential = 4;

// The secrets held together have at most this many characters; a reply that hands out
// more has every line written with them masked whole.
constexpr qsizetype kMostSecretCharacters = qsizetype(1) << 20;

// Replies carried as strings inside replies nest no deeper than this.
constexpr int kDeepestReply = 16;

// A piece of a line is decoded at most this many times over, one decoding after
// another; a line whose escapes go deeper is masked whole. And the reading of a line (its
// pieces' decodings, and the search of each) may cost this many characters read for each
// of its own (and a little more for a short one).
constexpr int kDeepestDecoding = 32;
constexpr qsizetype kReadingPerCharacter = 16;
constexpr qsizetype kReadingBase = 1 << 16;

// The readings of a line's pieces, one after another, leave the search for the secrets
// in at most this many states at once; a line that would leave it in more is masked
// whole.
constexpr qsizetype kMostSearchStates = 64;

// A part of a line: from `from` up to, not including, `to`.
struct LineSpan {
    qsizetype from = 0;
    qsizetype to = 0;
};

// Whether an escape of one of the decodings can hold the character: one that starts an
// escape ("%", "&", "\", a form's "+") or one an escape holds after its start (hex
// digits, an entity's name, number, "#" and ";", the character after JSON's or a C
// string's backslash, the "?" of a C string's \? among them, the x of a bytes literal's
// \x, the braces of a script's \u{…}).
// An escape never holds any other character, in whichever decoding of the line, so the
// line is decoded in pieces between such characters.
bool startsEscape(QChar c)
{
    return c == QLatin1Char('%') || c == QLatin1Char('&') || c == QLatin1Char('\\') || c == QLatin1Char('+');
}

bool canStandInEscape(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || startsEscape(c)
           || u == '#' || u == ';' || u == '"' || u == '\'' || u == '/' || u == '?' || u == '{' || u == '}';
}

// One way of reading a piece of a line: its text decoded some number of times, and where
// each of its characters begins in the piece (and one more entry, the piece's end).
struct PieceReading {
    QString text;
    QList<qsizetype> rawAt;
};

// Every reading of a piece, the piece as it stands first.
struct PieceReadings {
    QList<PieceReading> readings;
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
    case 3:
        return JsonEscapesDecoded(text);
    case 4:
        return ByteEscapesDecoded(text);
    default:
        return CEscapesDecoded(text);
    }
}
constexpr int kDecodings = 6;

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

// A value given under a credential's name: a string or a number that can be one is a
// credential, each in a list too; an object is searched for its own.
void takeCredentials(const QJsonValue& value, int depth, EfileLogSecrets& secrets)
{
    const QString text = scalarText(value);
    if (text.size() >= kShortestCredential && CanBeCredentialValue(text))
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
        if (isPairName(member.key()) && member.value().isString()
            && NamesHandedOutCredential(member.value().toString()))
            namesSecretPair = true;
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        if ((namesSecretPair && isPairValue(member.key())) || NamesHandedOutCredential(member.key()))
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

// Every reading of a piece: the piece as it stands, and each text a decoding after
// decodings gives, once each however many routes reach it. None when that costs more
// than is `left` (which is charged with what it costs) or the escapes nest too deeply.
std::optional<PieceReadings> readingsOf(const QString& piece, qsizetype& left);

// A long piece costs about as much more than its beginning as it is longer: one whose
// beginning alone costs more, in that measure, than what is left of the line's cost
// allows is not read further.
constexpr qsizetype kPieceBeginning = 4096;

bool mayAffordReading(const QString& piece, qsizetype left)
{
    if (piece.size() <= 2 * kPieceBeginning)
        return true;
    const qsizetype allowed = kReadingPerCharacter * 4 * kPieceBeginning;
    qsizetype beginningLeft = allowed;
    if (!readingsOf(piece.left(kPieceBeginning), beginningLeft))
        return false;
    return (allowed - beginningLeft) * (piece.size() / kPieceBeginning) <= left;
}

std::optional<PieceReadings> readingsOf(const QString& piece, qsizetype& left)
{
    PieceReadings all;
    PieceReading asItStands{piece, {}};
    asItStands.rawAt.resize(piece.size() + 1);
    for (qsizetype at = 0; at <= piece.size(); ++at)
        asItStands.rawAt[at] = at;
    all.readings.append(std::move(asItStands));
    QSet<QString> read{piece};
    struct Unread {
        qsizetype reading;
        int depth;
    };
    QList<Unread> toRead{{0, 0}};
    while (!toRead.isEmpty()) {
        const Unread unread = toRead.takeLast();
        for (int way = 0; way < kDecodings; ++way) {
            std::optional<DecodedText> decoded = decodedOnce(all.readings.at(unread.reading).text, way);
            if (!decoded)
                continue;
            // Each decoding read costs its length, one that gives a reading met before too.
            left -= decoded->text.size() + 1;
            if (left < 0)
                return std::nullopt;
            if (read.contains(decoded->text))
                continue;
            if (unread.depth >= kDeepestDecoding)
                return std::nullopt;
            PieceReading next{std::move(decoded->text), std::move(decoded->rawAt)};
            const qsizetype* from = all.readings.at(unread.reading).rawAt.constData();
            for (qsizetype& at : next.rawAt)
                at = from[at];
            read.insert(next.text);
            all.readings.append(std::move(next));
            toRead.append({all.readings.size() - 1, unread.depth + 1});
        }
    }
    return all;
}

// A part of a line as the search reads it: a piece that holds escapes, read in each of
// its readings (`piece`, an index into the line's pieces), or a part that reads only as
// it stands (-1).
struct LineSegment {
    qsizetype from = 0;
    qsizetype to = 0;
    qsizetype piece = -1;
};

} // namespace

void EfileLogSecrets::addSecret(const QString& secret)
{
    if (secret.isEmpty() || m_tooMany || m_secrets.contains(secret))
        return;
    m_search.reset();
    if (m_characters + secret.size() > kMostSecretCharacters) {
        m_tooMany = true;
        m_secrets.clear();
        return;
    }
    m_characters += secret.size();
    m_secrets.insert(secret);
}

void EfileLogSecrets::addCredential(const QString& credential)
{
    const QString value = credentialValue(credential.trimmed());
    if (value.isEmpty())
        return;   // names without a value
    addSecret(credential);
    // Blanks around it are none of it: the credential stands without them too.
    if (credential.trimmed().size() != credential.size() && credential.trimmed().size() >= kShortestCredential)
        addSecret(credential.trimmed());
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

const KnownTextSearch& EfileLogSecrets::search() const
{
    if (!m_search)
        m_search = std::make_shared<const KnownTextSearch>(m_secrets);
    return *m_search;
}

QString EfileLogSecrets::masked(const QString& text) const
{
    if (isEmpty() || text.isEmpty())
        return text;
    if (m_tooMany)
        return CredentialMask();
    const KnownTextSearch& secrets = search();
    qsizetype left = kReadingPerCharacter * text.size() + kReadingBase;

    // The line in segments: each piece between characters no escape holds that holds an
    // escape, read in every way it decodes (a piece met again is read once), and the
    // parts between them, which read only as they stand.
    std::vector<PieceReadings> pieces;
    QHash<QString, qsizetype> pieceOf;
    std::vector<LineSegment> segments;
    const auto addAsItStands = [&segments](qsizetype from, qsizetype to) {
        if (!segments.empty() && segments.back().piece < 0 && segments.back().to == from)
            segments.back().to = to;
        else
            segments.push_back({from, to, -1});
    };
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        bool escapes = false;
        while (end < text.size() && canStandInEscape(text.at(end)))
            escapes = startsEscape(text.at(end++)) || escapes;
        if (end == at)
            ++end;
        if (!escapes) {
            addAsItStands(at, end);
            at = end;
            continue;
        }
        const QString piece = text.mid(at, end - at);
        qsizetype index = pieceOf.value(piece, -1);
        if (index < 0) {
            if (!mayAffordReading(piece, left))
                return CredentialMask();
            std::optional<PieceReadings> readings = readingsOf(piece, left);
            if (!readings)
                return CredentialMask();
            index = qsizetype(pieces.size());
            pieces.push_back(std::move(*readings));
            pieceOf.insert(piece, index);
        }
        if (pieces[size_t(index)].readings.size() == 1)
            addAsItStands(at, end);
        else
            segments.push_back({at, end, index});
        at = end;
    }

    // The secrets are sought along the segments one after another, each piece read in
    // each of its readings. A search path is the way one of them went: the reading it
    // took of each segment before, in steps, so that a secret found is masked from where
    // its first character begins in the line. Paths that leave the search in the same
    // state go on as one.
    struct PathStep {
        size_t segment;
        qsizetype reading;   // -1: the segment as it stands
        qsizetype before;    // the step before, -1 at the line's start
    };
    struct SearchPath {
        KnownTextSearch::State state;
        qsizetype last;   // its last step, -1 at the line's start
    };
    std::vector<PathStep> steps;
    const auto readingOf = [&](const PathStep& step) -> const PieceReading* {
        return step.reading < 0 ? nullptr
                                : &pieces[size_t(segments[step.segment].piece)].readings.at(step.reading);
    };
    QList<LineSpan> found;
    // A secret of `length` characters that ends after the first `read` characters of a
    // segment's reading `reading` (none: as it stands), along `path`.
    const auto foundAt = [&](size_t i, const PieceReading* reading, qsizetype read, qsizetype length,
                             const SearchPath& path) {
        const LineSegment& segment = segments[i];
        const auto inLine = [&](qsizetype at) { return segment.from + (reading ? reading->rawAt.at(at) : at); };
        qsizetype from = 0;
        if (length <= read) {
            from = inLine(read - length);
        } else {
            qsizetype before = length - read;
            for (qsizetype step = path.last; step >= 0; step = steps[size_t(step)].before) {
                --left;
                const LineSegment& earlier = segments[steps[size_t(step)].segment];
                const PieceReading* earlierReading = readingOf(steps[size_t(step)]);
                const qsizetype size = earlierReading ? earlierReading->text.size() : earlier.to - earlier.from;
                if (before <= size) {
                    from = earlier.from + (earlierReading ? earlierReading->rawAt.at(size - before) : size - before);
                    break;
                }
                before -= size;
            }
        }
        found.append({from, inLine(read)});
    };
    QVarLengthArray<SearchPath, 8> paths{{KnownTextSearch::kStart, -1}};
    for (size_t i = 0; i < segments.size(); ++i) {
        const LineSegment& segment = segments[i];
        const qsizetype readings = segment.piece < 0 ? 1 : pieces[size_t(segment.piece)].readings.size();
        QVarLengthArray<SearchPath, 8> after;
        for (qsizetype r = 0; r < readings; ++r) {
            const PieceReading* reading =
                segment.piece < 0 ? nullptr : &pieces[size_t(segment.piece)].readings.at(r);
            const QStringView characters = reading ? QStringView(reading->text)
                                                   : QStringView(text).mid(segment.from, segment.to - segment.from);
            for (const SearchPath& path : std::as_const(paths)) {
                left -= characters.size() + secrets.depth(path.state);
                if (left < 0)
                    return CredentialMask();
                KnownTextSearch::State state = path.state;
                for (qsizetype at = 0; at < characters.size(); ++at) {
                    state = secrets.next(state, characters.at(at));
                    if (const qsizetype length = secrets.longestEnding(state))
                        foundAt(i, reading, at + 1, length, path);
                }
                steps.push_back({i, segment.piece < 0 ? -1 : r, path.last});
                after.append({state, qsizetype(steps.size()) - 1});
            }
        }
        std::stable_sort(after.begin(), after.end(),
                         [](const SearchPath& a, const SearchPath& b) { return a.state < b.state; });
        after.erase(std::unique(after.begin(), after.end(),
                                [](const SearchPath& a, const SearchPath& b) { return a.state == b.state; }),
                    after.end());
        if (after.size() > kMostSearchStates)
            return CredentialMask();
        paths = after;
    }
    if (left < 0)
        return CredentialMask();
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
