#include "EfileCredentialMask.h"

#include <QCryptographicHash>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>

#include "TextEscapes.h"

namespace {

// A part of a text: the characters from `from` up to, not including, `to`.
struct TextSpan {
    qsizetype from = 0;
    qsizetype to = 0;
};

// A change to a text: the characters of `span` replaced.
struct TextEdit {
    TextSpan span;
    QString replacement;
};

// A name as it is compared: its letters and digits alone, in lower case, so that
// "Token-Pair", "token_pair" and "TOKENPAIR" are one name.
QString normalizedName(QStringView name)
{
    QString normal;
    normal.reserve(name.size());
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            normal.append(c.toLower());
    }
    return normal;
}

// How a name of the table below fits a name of a text (both as they are compared).
enum class NameFit {
    Whole,    // the whole name
    Part,     // anywhere in it ("access_token")
    Ending,   // at its end ("apiKey")
};

// What a name says of the value it names.
enum class SecretKind {
    None,
    Service,    // a credential the service hands out: masked wherever it names a value
    Secret,          // a secret by what its name says: masked where a member's or a header's name stands
    Authorization,   // a secret whose bare value is a scheme and its credentials ("Bearer ...")
    Cookie,          // a secret whose bare value is cookie pairs ("a=...; b=..."), up to their attributes
    LinkOnly,        // a secret only as a link's query parameter
};

struct SecretName {
    const char* normal;
    NameFit fit;
    SecretKind kind;
};

// The names that say a value is a credential, the first row that fits deciding: the
// log-in token the service hands out (a token pair, whose name part is "tn") and its
// password reset link; the keys of reset and sign-in links ("k", "key": alone, "Key"
// names a pair's name, not a secret); and any password, pass phrase, token, secret,
// credential, authorization, cookie, key or PIN, in any case and spelling. "pass"
// counts only as a whole name, never inside "passed" or "compass". The installation's
// product key names none: it is no credential of the service but the name the
// installation gives itself in every request, which the account screen shows.
constexpr SecretName kSecretNames[] = {
    {"productkey", NameFit::Whole, SecretKind::None},
    {"tokenpair", NameFit::Whole, SecretKind::Service},
    {"passwordresetlink", NameFit::Whole, SecretKind::Service},
    {"tn", NameFit::Whole, SecretKind::Service},
    {"k", NameFit::Whole, SecretKind::LinkOnly},
    {"key", NameFit::Whole, SecretKind::LinkOnly},
    {"pass", NameFit::Whole, SecretKind::Secret},
    {"password", NameFit::Part, SecretKind::Secret},
    {"passwd", NameFit::Part, SecretKind::Secret},
    {"passphrase", NameFit::Part, SecretKind::Secret},
    {"token", NameFit::Part, SecretKind::Secret},
    {"secret", NameFit::Part, SecretKind::Secret},
    {"credential", NameFit::Part, SecretKind::Secret},
    {"authorization", NameFit::Part, SecretKind::Authorization},
    {"cookie", NameFit::Part, SecretKind::Cookie},
    {"key", NameFit::Ending, SecretKind::Secret},
    {"pwd", NameFit::Ending, SecretKind::Secret},
    {"pin", NameFit::Ending, SecretKind::Secret},
};

SecretKind secretKind(QStringView name)
{
    const QString normal = normalizedName(name);
    for (const SecretName& row : kSecretNames) {
        const QLatin1String known(row.normal);
        const bool fits = row.fit == NameFit::Whole  ? normal == known
                          : row.fit == NameFit::Part ? normal.contains(known)
                                                     : normal.endsWith(known);
        if (fits)
            return row.kind;
    }
    return SecretKind::None;
}

// A name that holds a secret by what it says, wherever it stands.
bool namesSecret(QStringView name)
{
    const SecretKind kind = secretKind(name);
    return kind != SecretKind::None && kind != SecretKind::LinkOnly;
}

// A name of a link's query parameter that carries a secret.
bool namesLinkSecret(QStringView name)
{
    return secretKind(name) != SecretKind::None;
}

// The names of a pair's members that say what the pair holds: {"Key": "tn", "Value": ..}
// or {"Name": "TokenPair", "Value": ..}, and the same as attributes of an XML element.
bool namesPairName(QStringView name)
{
    return name.compare(QLatin1String("Key"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0;
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isXmlNameChar(QChar c)
{
    return isNameChar(c) || c == QLatin1Char(':') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Escaped texts nest by doubling their backslashes, so a real answer never comes near
// this depth; a string below it is masked whole rather than read.
constexpr int kMaxStringDepth = 32;

// What the search of one text has cost and found so far, shared by every nested and
// decoded text searched within it. A text is searched once for each depth it is met
// at, however many routes lead to it: "&amp;quot;%2522" with its entities decoded and
// then its percent escapes is the text reached the other way round. The cost is counted in
// characters read; a text nested, escaped and encoded so deeply that it runs out is
// masked whole, so that a hostile reply cannot hold up the program.
struct ScanWork {
    qsizetype left = 0;
    bool spent = false;
    QHash<QByteArray, QList<TextEdit>> searched;   // by depth and the text's digest
};

constexpr qsizetype kWorkPerCharacter = 64;

// A text longer than this (a pair's Key or Name, quoted or not) names nothing.
constexpr qsizetype kLongestName = 256;
constexpr qsizetype kWorkBase = 1 << 16;

// How many levels of elements that open with a child a value is looked for in.
constexpr int kDeepestValueElement = 8;

QList<TextEdit> searchText(const QString& text, int depth, ScanWork& work);

// The elements of a text whose end tags have not been read yet, and the pairs among
// their children: a Key or Name child and a Value child, the one after the other in
// either order, make a pair of their parent's (<Item><Name>password</Name><Value>...
// </Value></Item>). The text itself stands outermost, and no end tag closes it.
class OpenElements {
public:
    OpenElements() : m_elements(1) {}

    // A Key or Name child opens, naming a secret or not. Gives the content of the Value
    // that waited for it when that content is a secret.
    std::optional<TextSpan> openPairName(const QString& name, bool namesSecret)
    {
        Element& parent = m_elements.last();
        std::optional<TextSpan> secret;
        if (parent.value) {
            if (namesSecret)
                secret = parent.value;
            parent.value.reset();
        } else {
            parent.nameIsSecret = parent.nameIsSecret.value_or(false) || namesSecret;
        }
        open(name);
        return secret;
    }

    // A Value child opens, its content `content`. Gives that content back when the Key
    // or Name that waited for it names a secret.
    std::optional<TextSpan> openPairValue(const QString& name, const TextSpan& content)
    {
        Element& parent = m_elements.last();
        std::optional<TextSpan> secret;
        if (parent.nameIsSecret) {
            if (*parent.nameIsSecret)
                secret = content;
            parent.nameIsSecret.reset();
        } else {
            parent.value = content;
        }
        open(name);
        return secret;
    }

    void open(const QString& name)
    {
        const QString key = name.toLower();
        m_elements.append({key, std::nullopt, std::nullopt});
        ++m_openCount[key];
    }

    // Whether an element of this name is open.
    bool isOpen(QStringView name) const { return m_openCount.value(name.toString().toLower()) > 0; }

    // An end tag closes the innermost open element of its name and every element opened
    // inside it; one that closes nothing open is passed. Every element passed on the way
    // down is closed, so each is passed once.
    void close(QStringView name)
    {
        const QString key = name.toString().toLower();
        if (key.isEmpty() || m_openCount.value(key) == 0)
            return;
        while (m_elements.size() > 1) {
            const QString closed = m_elements.takeLast().name;
            --m_openCount[closed];
            if (closed == key)
                return;
        }
    }

private:
    struct Element {
        QString name;                       // in lower case
        std::optional<bool> nameIsSecret;   // a Key or Name waiting for its Value
        std::optional<TextSpan> value;      // a Value waiting for its Key or Name
    };
    QList<Element> m_elements;
    QHash<QString, int> m_openCount;   // how many of each name are open
};

// The position after the end tag that starts at `at`, -1 when none does.
qsizetype endTagEnd(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size() || text.at(at) != QLatin1Char('<') || text.at(at + 1) != QLatin1Char('/'))
        return -1;
    qsizetype nameEnd = at + 2;
    while (nameEnd < text.size() && isXmlNameChar(text.at(nameEnd)))
        ++nameEnd;
    if (nameEnd == at + 2)
        return -1;
    qsizetype closed = nameEnd;
    while (closed < text.size() && (text.at(closed) == QLatin1Char(' ') || text.at(closed) == QLatin1Char('\t')))
        ++closed;
    return closed < text.size() && text.at(closed) == QLatin1Char('>') ? closed + 1 : -1;
}

// The position after the brackets of a list's or a hash's index that open at `at`
// ("[]", "[0]", "['a']"), -1 when none open there.
qsizetype bracketIndexEnd(QStringView text, qsizetype at)
{
    if (at >= text.size() || text.at(at) != QLatin1Char('['))
        return -1;
    for (qsizetype end = at + 1; end < text.size() && end <= at + 33; ++end) {
        const QChar c = text.at(end);
        if (c == QLatin1Char(']'))
            return end + 1;
        if (!isNameChar(c) && !QStringLiteral("-.'\"").contains(c))
            return -1;
    }
    return -1;
}

// The position after the markup that holds no text and starts at `at`: a comment, a
// processing instruction, the opening or the close of a character data section; -1
// when none does. A comment or an instruction longer than a few lines is not passed.
qsizetype emptyMarkupEnd(QStringView text, qsizetype at)
{
    constexpr qsizetype kLongestMarkup = 1024;
    const auto closedBy = [&](qsizetype from, QLatin1String close) -> qsizetype {
        const qsizetype found = text.mid(from, kLongestMarkup).indexOf(close);
        return found < 0 ? -1 : from + found + close.size();
    };
    const QStringView rest = text.mid(at);
    if (rest.startsWith(QLatin1String("<![CDATA[")))
        return at + 9;
    if (rest.startsWith(QLatin1String("]]>")))
        return at + 3;
    if (rest.startsWith(QLatin1String("<!--")))
        return closedBy(at + 4, QLatin1String("-->"));
    if (rest.startsWith(QLatin1String("<?")))
        return closedBy(at + 2, QLatin1String("?>"));
    return -1;
}

// The position after the start tag that opens at `at` ("<b>", "<span class=\"x\">",
// "<br/>"), -1 when none does there, or its ">" is not near.
qsizetype startTagEnd(QStringView text, qsizetype at)
{
    constexpr qsizetype kLongestTag = 512;
    if (at + 1 >= text.size() || text.at(at) != QLatin1Char('<') || !isNameChar(text.at(at + 1)))
        return -1;
    for (qsizetype end = at + 1; end < text.size() && end < at + kLongestTag; ++end) {
        if (text.at(end) == QLatin1Char('>'))
            return end + 1;
        if (text.at(end) == QLatin1Char('<'))
            return -1;
    }
    return -1;
}

// What stands between a name and the sign that gives it its value.
struct NameGap {
    qsizetype end = 0;
    bool passedEndTag = false;
};
// Blanks of any kind, control and format characters, a link's blank written as "+",
// the brackets of a list or a hash ("password[]=", "password[0]=") and end tags
// ("<b>password</b>: ..."). With `passMarkup`, any markup as well: start tags, empty
// elements, comments, instructions and character data sections ("password<b>:</b> ...",
// "password<br/>: ...") and the asterisk a form sets beside a name it asks for
// ("password<sup>*</sup>: ..."); a few of them, as a label holds, not a page of them.
NameGap gapAfter(QStringView text, qsizetype at, bool passMarkup = false)
{
    constexpr int kMostMarkup = 8;
    int markup = 0;
    NameGap gap;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c.isSpace() || c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)
            || c.category() == QChar::Other_Format || c == QLatin1Char('+')
            || (passMarkup && c == QLatin1Char('*'))) {
            ++at;
        } else if (const qsizetype index = bracketIndexEnd(text, at); index >= 0) {
            at = index;
        } else if (const qsizetype endTag = endTagEnd(text, at); endTag >= 0) {
            gap.passedEndTag = true;
            at = endTag;
        } else if (!passMarkup || ++markup > kMostMarkup) {
            break;
        } else if (const qsizetype tag = startTagEnd(text, at); tag >= 0) {
            at = tag;
        } else if (const qsizetype empty = emptyMarkupEnd(text, at); empty >= 0) {
            at = empty;
        } else {
            break;
        }
    }
    gap.end = at;
    return gap;
}

// A colon or an equals sign, in their full-width forms too.
bool isColon(QChar c)
{
    return c == QLatin1Char(':') || c == QChar(0xFF1A);
}

bool isEqualsSign(QChar c)
{
    return c == QLatin1Char('=') || c == QChar(0xFF1D);
}

// The sign that gives a name its value, at `at`: a colon or an equals sign (full-width
// as well), alone, doubled or the two together (":=", "=="), "=>", or an arrow "->"
// (read as a member's colon).
struct ValueSign {
    qsizetype valueAt = -1;   // where the value starts; -1: no sign stands there
    bool colon = false;       // the sign starts with a colon: the name is a member's
};
ValueSign valueSignAt(QStringView text, qsizetype at)
{
    ValueSign sign;
    if (text.mid(at, 2) == QLatin1String("->")) {
        sign.valueAt = at + 2;
        sign.colon = true;
        return sign;
    }
    qsizetype end = at;
    while (end < text.size() && end < at + 2 && (isColon(text.at(end)) || isEqualsSign(text.at(end))))
        ++end;
    if (end == at)
        return sign;
    if (end < text.size() && text.at(end - 1) == QLatin1Char('=') && text.at(end) == QLatin1Char('>'))
        ++end;
    sign.valueAt = end;
    sign.colon = isColon(text.at(at));
    return sign;
}

// The end of a bare word that starts at `at`: at a blank, a line end or a separator.
qsizetype bareWordEnd(QStringView text, qsizetype at)
{
    while (at < text.size() && !text.at(at).isSpace() && !QStringLiteral(",;}]<&").contains(text.at(at)))
        ++at;
    return at;
}

// The position after the blanks that start at `at`, up to the end of their line.
qsizetype skipSameLineBlanks(QStringView text, qsizetype at)
{
    while (at < text.size() && text.at(at).isSpace() && text.at(at) != QLatin1Char('\r')
           && text.at(at) != QLatin1Char('\n'))
        ++at;
    return at;
}

// The schemes an authorization names before its credentials.
bool isAuthorizationScheme(QStringView word)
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

// The attributes a cookie's header gives after its pairs ("Path=/", "HttpOnly").
bool isCookieAttribute(QStringView pair)
{
    const QStringView name = pair.left(pair.indexOf(QLatin1Char('='))).trimmed();
    static const QStringList attributes = {
        QStringLiteral("Path"),     QStringLiteral("Domain"),  QStringLiteral("Expires"), QStringLiteral("Max-Age"),
        QStringLiteral("Secure"),   QStringLiteral("HttpOnly"), QStringLiteral("SameSite"), QStringLiteral("Partitioned"),
        QStringLiteral("Priority"), QStringLiteral("Version"), QStringLiteral("Comment")};
    for (const QString& attribute : attributes) {
        if (name.compare(attribute, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Finds every credential a text holds, in whatever shape: the value of a member named
// after one (quoted, single-quoted or unquoted name; a string, an object, an array or a
// bare word; null holds nothing), the Value of a {"Key": name, "Value": ...} pair or of
// a <Key>name</Key><Value>...</Value> pair whose Key (or Name) names one, the content or
// attribute value of an XML element of such a name, and the secret query values of a
// link. The text of every string is searched in turn, so a
// JSON text carried as a string value (escaped once or many times over) is searched as
// well. The text is read leniently: a reply that is cut off or not quite JSON is still
// searched, and an open string, bracket or element runs to the end of the text.
class CredentialScanner {
public:
    CredentialScanner(const QString& text, int depth, ScanWork& work) : m_text(text), m_depth(depth), m_work(work) {}

    QList<TextEdit> edits()
    {
        qsizetype at = 0;
        while (at < m_text.size()) {
            const QChar c = m_text.at(at);
            if (opensString(at)) {
                at = afterString(at);
                continue;
            }
            if (isNameChar(c) && (at == 0 || !isNameChar(m_text.at(at - 1)))) {
                at = afterName(at);
                continue;
            }
            if (c == QLatin1Char('<')) {
                maskElement(at);
            } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
                m_brackets.append({at, c == QLatin1Char('{')});
                if (c == QLatin1Char('{'))
                    m_objects.append(ObjectState{});
            } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
                closeBracket(at + 1);
            }
            ++at;
        }
        while (!m_brackets.isEmpty())
            closeBracket(m_text.size());
        // A text carried inside another in an encoding of its own: XML's entities
        // (&quot;-escaped JSON inside an element) and a link's percent escapes
        // ("tn%3D..." inside a parameter) are searched decoded as well.
        if (m_depth >= kMaxStringDepth) {
            // Decoded once more, a text this deep would be read past the depth the mask
            // reads to: it is masked whole, as a text past the budget is.
            if (EntityDecoded(m_text) || PercentDecoded(m_text))
                m_work.spent = true;
        } else {
            maskDecoded(EntityDecoded(m_text), [](QString mask) {
                return mask.replace(QLatin1Char('&'), QLatin1String("&amp;"))
                    .replace(QLatin1Char('"'), QLatin1String("&quot;"))
                    .replace(QLatin1Char('\''), QLatin1String("&apos;"));
            });
            maskDecoded(PercentDecoded(m_text), [](QString mask) {
                return mask.replace(QLatin1Char('"'), QLatin1String("%22")).replace(QLatin1Char('\''), QLatin1String("%27"));
            });
        }
        // A credential is often found by several routes (its text decoded one way or the
        // other, or as a string's text): it is kept once, as the most direct one found it.
        std::stable_sort(m_edits.begin(), m_edits.end(), [](const TextEdit& a, const TextEdit& b) {
            return a.span.from != b.span.from ? a.span.from < b.span.from : a.span.to < b.span.to;
        });
        m_edits.erase(std::unique(m_edits.begin(), m_edits.end(),
                                  [](const TextEdit& a, const TextEdit& b) {
                                      return a.span.from == b.span.from && a.span.to == b.span.to;
                                  }),
                      m_edits.end());
        return m_edits;
    }

private:
    struct Bracket {
        qsizetype at = 0;
        bool object = false;   // "{" rather than "["
    };
    struct ObjectState {
        bool keyNamesCredential = false;
        std::optional<qsizetype> valueAt;   // where the Value member's value starts
    };

    // A quotation mark always opens a string; an apostrophe only where a name or a value
    // can start, so that the apostrophe of "don't" opens none.
    bool opensString(qsizetype at) const
    {
        const QChar c = m_text.at(at);
        if (c == QLatin1Char('"'))
            return true;
        if (c != QLatin1Char('\''))
            return false;
        qsizetype before = at - 1;
        while (before >= 0 && m_text.at(before).isSpace())
            --before;
        return before < 0 || QStringLiteral("{[,:=(").contains(m_text.at(before));
    }

    // The sign that gives the name ending at `nameEnd` its value, and the gap before it:
    // blanks and end tags (`gap`), or, where no sign stands after those, any markup of a
    // label as well (`signGap`, "password<b>:</b> ...").
    struct NameSign {
        NameGap gap;
        NameGap signGap;
        ValueSign sign;
    };
    NameSign signAfter(qsizetype nameEnd) const
    {
        NameSign found;
        found.gap = found.signGap = gapAfter(m_text, nameEnd);
        found.sign = valueSignAt(m_text, found.gap.end);
        if (found.sign.valueAt < 0 && found.gap.end < m_text.size()
            && QStringLiteral("<*]").contains(m_text.at(found.gap.end))) {
            found.signGap = gapAfter(m_text, nameEnd, true);
            found.sign = valueSignAt(m_text, found.signGap.end);
        }
        return found;
    }

    // Searches the string that opens at `at`; when it names a member, looks at the
    // member's value. Gives the position to go on from.
    qsizetype afterString(qsizetype at)
    {
        const qsizetype end = stringEnd(at);
        const DecodedText decoded = decode(at, end);
        maskInside(decoded, m_text.at(at));
        if (namesSecret(decoded.text) && namesFormDataPart(at)) {
            if (const std::optional<TextSpan> body = partBody(end)) {
                m_edits.append({*body, CredentialMask()});
                return body->to;
            }
        }
        const auto [gap, signGap, sign] = signAfter(end);
        if (sign.valueAt < 0 || (!sign.colon && !namesSecret(decoded.text)))
            return end;
        closeEndTags(end, signGap.end);
        return sign.colon ? afterMember(decoded.text, true, skipBlanks(sign.valueAt))
                          : afterAssignment(skipBlanks(sign.valueAt));
    }

    // Whether the string at `at` is the name parameter of a multipart body's
    // Content-Disposition header ("Content-Disposition: form-data; name=\"password\"").
    bool namesFormDataPart(qsizetype at) const
    {
        qsizetype before = at;
        while (before > 0 && (m_text.at(before - 1) == QLatin1Char(' ') || m_text.at(before - 1) == QLatin1Char('\t')))
            --before;
        if (before < 1 || m_text.at(before - 1) != QLatin1Char('='))
            return false;
        qsizetype parameter = before - 1;
        while (parameter > 0 && (m_text.at(parameter - 1) == QLatin1Char(' ') || m_text.at(parameter - 1) == QLatin1Char('\t')))
            --parameter;
        if (parameter < 4 || QStringView(m_text).mid(parameter - 4, 4).compare(QLatin1String("name"), Qt::CaseInsensitive) != 0
            || (parameter > 4 && isNameChar(m_text.at(parameter - 5))))
            return false;
        // A header line is short: only its last characters are read, so that a long line
        // of such strings is read once.
        const qsizetype from = std::max<qsizetype>(0, parameter - kLongestName);
        const QStringView line = QStringView(m_text).mid(from, parameter - from);
        return line.mid(line.lastIndexOf(QLatin1Char('\n')) + 1)
            .contains(QLatin1String("Content-Disposition"), Qt::CaseInsensitive);
    }

    // The body of the multipart part whose header line ends after `from`: from after the
    // blank line that ends the part's headers (a few short lines) up to the line end
    // before the next boundary ("--"), or to the end of the text. None when no blank
    // line follows soon or the body is empty.
    std::optional<TextSpan> partBody(qsizetype from) const
    {
        const QStringView headers = QStringView(m_text).mid(from, 4 * kLongestName);
        const auto blankLine = [&headers, from](QLatin1String lineEnds) {
            const qsizetype found = headers.indexOf(lineEnds);
            return found < 0 ? found : from + found;
        };
        const qsizetype crlf = blankLine(QLatin1String("\r\n\r\n"));
        const qsizetype lf = blankLine(QLatin1String("\n\n"));
        if (crlf < 0 && lf < 0)
            return std::nullopt;
        const qsizetype bodyAt = crlf >= 0 && (lf < 0 || crlf < lf) ? crlf + 4 : lf + 2;
        qsizetype bodyEnd = m_text.indexOf(QLatin1String("\n--"), bodyAt);
        if (bodyEnd < 0)
            bodyEnd = m_text.size();
        else if (bodyEnd > bodyAt && m_text.at(bodyEnd - 1) == QLatin1Char('\r'))
            --bodyEnd;
        if (bodyEnd <= bodyAt)
            return std::nullopt;
        return TextSpan{bodyAt, bodyEnd};
    }

    // A bare name: the name of a member when a colon follows it, of an attribute or a
    // link's parameter when an equals sign does, and the label of the next element's
    // content when it stands alone in an element of its own ("<td>password</td><td>...").
    qsizetype afterName(qsizetype at)
    {
        // A header's name goes on past a hyphen ("X-Api-Key").
        qsizetype nameEnd = at;
        while (nameEnd < m_text.size()
               && (isNameChar(m_text.at(nameEnd))
                   || (m_text.at(nameEnd) == QLatin1Char('-') && nameEnd + 1 < m_text.size()
                       && isNameChar(m_text.at(nameEnd + 1)))))
            ++nameEnd;
        const QString name = m_text.mid(at, nameEnd - at);
        if (QStringView(m_text).mid(nameEnd, 3) == QLatin1String("://"))
            maskUserInfo(nameEnd + 3);
        const auto [gap, signGap, sign] = signAfter(nameEnd);
        if (sign.valueAt >= 0 && sign.colon) {
            // A name that holds a secret by what it says names a member or a header only
            // where one stands, not in the middle of a sentence ("Invalid password: ...").
            if (secretKind(name) != SecretKind::Service && namesSecret(name) && !standsAsName(at))
                return nameEnd;
            closeEndTags(nameEnd, signGap.end);
            return afterMember(name, false, skipBlanks(sign.valueAt));
        }
        if (sign.valueAt >= 0) {
            if (!namesLinkSecret(name))
                return nameEnd;
            closeEndTags(nameEnd, signGap.end);
            return afterAssignment(skipBlanks(sign.valueAt));
        }
        if (!namesSecret(name) || at < m_elementMaskedTo)
            return nameEnd;
        if (const qsizetype labelled = afterUnsignedName(name, at, nameEnd); labelled >= 0)
            return labelled;
        if (!gap.passedEndTag || !standsAloneInElement(at))
            return nameEnd;
        // A label: its value is the content of the element that follows, or the value
        // attribute of the field that follows ("<label>password</label><input value=..>").
        const qsizetype valueAt = skipBlanks(gap.end);
        if (!startsElement(valueAt))
            return nameEnd;
        closeEndTags(nameEnd, gap.end);
        if (const std::optional<TextSpan> field = valueAttributeOf(valueAt)) {
            addMask(*field, true);
            return field->to;
        }
        const MarkupValue markup = markupValue(valueAt);
        if (!markup.content)
            return nameEnd;
        m_edits.append({*markup.content, CredentialMask()});
        return markup.content->to;
    }

    // A secret's name that gives its value with no sign, where it stands as a name:
    // its value in parentheses right after it ("password(...)"), the name in brackets
    // and its value after them on the same line ("[password] ..."), or the name alone
    // on its line and the value on the next line that holds one, a line end or a line
    // break element between ("password<br>...", "password\r\n\r\n..."). Gives the
    // position to go on from, -1 when none of these stands there.
    qsizetype afterUnsignedName(const QString& name, qsizetype at, qsizetype nameEnd)
    {
        if (!standsAsName(at) || nameEnd >= m_text.size())
            return -1;
        const QChar next = m_text.at(nameEnd);
        if (next == QLatin1Char('(')) {
            qsizetype close = nameEnd + 1;
            while (close < m_text.size() && !QStringLiteral("()\r\n").contains(m_text.at(close)))
                ++close;
            if (close >= m_text.size() || m_text.at(close) != QLatin1Char(')') || close == nameEnd + 1)
                return -1;
            addMask({nameEnd + 1, close}, false);
            return close;
        }
        if (next == QLatin1Char(']') && at > 0 && m_text.at(at - 1) == QLatin1Char('[')) {
            qsizetype valueAt = skipSameLineBlanks(m_text, nameEnd + 1);
            if (const ValueSign sign = valueSignAt(m_text, valueAt); sign.valueAt >= 0)
                valueAt = skipSameLineBlanks(m_text, sign.valueAt);
            if (valueAt == nameEnd + 1 || valueAt >= m_text.size() || QStringLiteral("\r\n").contains(m_text.at(valueAt)))
                return -1;
            return afterMember(name, false, valueAt);
        }
        qsizetype valueAt = nameEnd;
        bool lineBroken = false;
        for (;;) {
            const qsizetype blanks = skipSameLineBlanks(m_text, valueAt);
            if (blanks < m_text.size() && (m_text.at(blanks) == QLatin1Char('\r') || m_text.at(blanks) == QLatin1Char('\n'))) {
                valueAt = blanks + 1;
            } else if (const qsizetype lineBreak = lineBreakElementEnd(blanks); lineBreak >= 0) {
                valueAt = lineBreak;
            } else {
                valueAt = blanks;
                break;
            }
            lineBroken = true;
        }
        return lineBroken && valueAt < m_text.size() ? afterMember(name, false, valueAt) : -1;
    }

    // The position after the line break element that starts at `at` ("<br>", "<br/>",
    // "<br />"), -1 when none does.
    qsizetype lineBreakElementEnd(qsizetype at) const
    {
        if (QStringView(m_text).mid(at, 3).compare(QLatin1String("<br"), Qt::CaseInsensitive) != 0)
            return -1;
        qsizetype end = skipSameLineBlanks(m_text, at + 3);
        if (end < m_text.size() && m_text.at(end) == QLatin1Char('/'))
            ++end;
        return end < m_text.size() && m_text.at(end) == QLatin1Char('>') ? end + 1 : -1;
    }

    // The elements whose end tags stand between `from` and `to` are closed.
    void closeEndTags(qsizetype from, qsizetype to)
    {
        const QStringView between = QStringView(m_text).mid(from, to - from);
        for (qsizetype at = between.indexOf(QLatin1String("</")); at >= 0; at = between.indexOf(QLatin1String("</"), at + 2))
            closeElement(from + at + 2);
    }

    // Whether the name at `at` stands first in an element's content, right after its
    // start tag, in an element that is no pair's Key or Name.
    bool standsAloneInElement(qsizetype at) const
    {
        qsizetype before = at - 1;
        while (before >= 0 && m_text.at(before).isSpace())
            --before;
        if (before < 1 || m_text.at(before) != QLatin1Char('>') || m_text.at(before - 1) == QLatin1Char('/'))
            return false;
        const qsizetype from = std::max<qsizetype>(0, before - kLongestName);
        const qsizetype found = QStringView(m_text).mid(from, before - from).lastIndexOf(QLatin1Char('<'));
        const qsizetype open = found < 0 ? -1 : from + found;
        if (open < 0 || !startsElement(open) || QStringView(m_text).mid(open, before - open).contains(QLatin1Char('>')))
            return false;
        qsizetype nameEnd = open + 1;
        while (nameEnd < before && isXmlNameChar(m_text.at(nameEnd)))
            ++nameEnd;
        return !namesPairName(localName(m_text.mid(open + 1, nameEnd - open - 1)));
    }

    // The value of a secret given with an equals sign (a link's parameter, an attribute,
    // "TokenPair = ..."), blanks and line ends before it skipped. Gives the position to
    // go on from.
    qsizetype afterAssignment(qsizetype value)
    {
        if (value < m_text.size() && isQuote(m_text.at(value))) {
            const TextSpan span{value, stringEnd(value)};
            addMask(span, true);
            return span.to;
        }
        // A value given as an element ("password = <b>...</b>") or behind markup that
        // holds nothing is masked as the value of a member given so is.
        const MarkupValue markup = markupValue(value);
        if (markup.content) {
            m_edits.append({*markup.content, CredentialMask()});
            return markup.content->to;
        }
        if (markup.plainFrom != value && markup.plainFrom < m_text.size() && isQuote(m_text.at(markup.plainFrom)))
            return afterAssignment(markup.plainFrom);
        qsizetype valueEnd = markup.plainFrom;
        while (valueEnd < m_text.size() && !m_text.at(valueEnd).isSpace()
               && !QStringLiteral("&#\"'<>,;)]}").contains(m_text.at(valueEnd)))
            ++valueEnd;
        // Empty elements and nothing after them hold no value.
        if (valueEnd == markup.plainFrom)
            return valueEnd;
        addMask({markup.plainFrom, valueEnd}, false);
        return valueEnd;
    }

    // Whether an element's start tag opens at `at`.
    bool startsElement(qsizetype at) const
    {
        return at + 1 < m_text.size() && m_text.at(at) == QLatin1Char('<') && isNameChar(m_text.at(at + 1));
    }

    // The position after the character entity that starts at `at` ("&amp;", "&nbsp;",
    // "&#160;"), -1 when none does.
    qsizetype entityEnd(qsizetype at) const
    {
        if (at >= m_text.size() || m_text.at(at) != QLatin1Char('&'))
            return -1;
        const HtmlEntity entity = HtmlEntityAt(QStringView(m_text).mid(at, 40));
        return entity.length ? at + entity.length : -1;
    }

    // Where a value that starts at `at` stands when it is given as markup or behind it.
    struct MarkupValue {
        std::optional<TextSpan> content;   // the content of the element that holds it
        qsizetype plainFrom = 0;           // else where the plain value starts, after the markup passed
    };
    // The first element that holds text holds the value: its content, or the content of
    // its first child when it opens with one (a row's first cell). Markup that holds
    // nothing is passed, and the value is what follows it, on the same line or, as after
    // a name, a few line ends below: an element that holds nothing but blanks, tags or
    // entities ("<b></b>S"), an empty or unclosed one ("<br/>S", "<b>S"), an entity
    // ("&amp;S") and end tags ("</td><td>S"). A value that starts with none of these is
    // plain from `at`.
    MarkupValue markupValue(qsizetype at)
    {
        MarkupValue markup;
        markup.plainFrom = at;
        // Elements that open with a child are entered a few levels deep; below that, the
        // content of the one reached is the value.
        int levels = 0;
        for (;;) {
            if (const qsizetype entity = entityEnd(at); entity >= 0) {
                at = skipBlanks(entity);
                markup.plainFrom = at;
                continue;
            }
            if (const qsizetype endTag = endTagEnd(m_text, at); endTag >= 0) {
                closeElement(at + 2);
                at = skipBlanks(endTag);
                markup.plainFrom = at;
                continue;
            }
            if (const qsizetype empty = emptyMarkupEnd(m_text, at); empty >= 0) {
                at = skipBlanks(empty);
                markup.plainFrom = at;
                continue;
            }
            if (at >= m_text.size() || m_text.at(at) != QLatin1Char('<'))
                return markup;
            if (const std::optional<TextSpan> bracketed = bracketedAt(at)) {
                markup.content = bracketed;
                return markup;
            }
            if (!startsElement(at))
                return markup;
            qsizetype nameEnd = at + 1;
            while (nameEnd < m_text.size() && isXmlNameChar(m_text.at(nameEnd)))
                ++nameEnd;
            const qsizetype tagEnd = m_text.indexOf(QLatin1Char('>'), nameEnd);
            if (tagEnd < 0)
                return markup;
            const qsizetype endTag = m_text.at(tagEnd - 1) == QLatin1Char('/')
                                         ? m_text.size()
                                         : endTagFrom(m_text.mid(at + 1, nameEnd - at - 1), tagEnd + 1);
            const qsizetype closed = endTag < m_text.size() ? m_text.indexOf(QLatin1Char('>'), endTag) : -1;
            if (closed < 0) {
                // An element that holds nothing of its own, or whose content is what follows.
                at = skipBlanks(tagEnd + 1);
                markup.plainFrom = at;
                continue;
            }
            if (holdsText(tagEnd + 1, endTag)) {
                const qsizetype inner = skipBlanks(tagEnd + 1);
                if (startsElement(inner) && ++levels <= kDeepestValueElement) {
                    at = inner;
                    continue;
                }
                markup.content = TextSpan{tagEnd + 1, endTag};
                return markup;
            }
            at = skipBlanks(closed + 1);
            markup.plainFrom = at;
        }
    }

    // The text in the angle brackets that open at `at` where they hold a value, not
    // markup: "<$ecret>", or "<S3cr3t>", a word that no page writes as a tag and no end
    // tag closes; none where markup opens there, or the brackets hold nothing or do not
    // close on their line.
    std::optional<TextSpan> bracketedAt(qsizetype at)
    {
        constexpr qsizetype kLongestBracketed = 256;
        if (at + 1 >= m_text.size() || m_text.at(at) != QLatin1Char('<') || endTagEnd(m_text, at) >= 0
            || emptyMarkupEnd(m_text, at) >= 0 || QStringLiteral("/!?").contains(m_text.at(at + 1)))
            return std::nullopt;
        const qsizetype found = QStringView(m_text).mid(at, kLongestBracketed).indexOf(QLatin1Char('>'));
        const qsizetype close = found < 0 ? -1 : at + found;
        if (close <= at + 1)
            return std::nullopt;
        const QStringView inside = QStringView(m_text).mid(at + 1, close - at - 1);
        if (inside.contains(QLatin1Char('\n')) || inside.contains(QLatin1Char('\r')) || inside.contains(QLatin1Char('<')))
            return std::nullopt;
        if (startsElement(at)) {
            qsizetype nameEnd = at + 1;
            while (nameEnd < close && isXmlNameChar(m_text.at(nameEnd)))
                ++nameEnd;
            const QString name = m_text.mid(at + 1, nameEnd - at - 1);
            if (isMarkupTag(name, nameEnd, close) || endTagFrom(name, close + 1) < m_text.size())
                return std::nullopt;
        }
        return TextSpan{at + 1, close};
    }

    // Whether the start tag of `name`, its name ending at `nameEnd` and the tag at
    // `tagEnd` (which no end tag closes), is markup: a tag a page writes (an HTML
    // element's), one of a prefixed or a pair's element, an empty element, or one that
    // gives an attribute a value. A word in angle brackets is none of these.
    bool isMarkupTag(const QString& name, qsizetype nameEnd, qsizetype tagEnd) const
    {
        static const QSet<QString> pageElements = [] {
            QSet<QString> names;
            for (const char* element :
                 {"a", "abbr", "acronym", "address", "area", "article", "aside", "audio", "b", "base", "basefont", "bdi",
                  "bdo", "big", "blink", "blockquote", "body", "br", "button", "canvas", "caption", "center", "cite",
                  "code", "col", "colgroup", "data", "datalist", "dd", "del", "details", "dfn", "dialog", "dir", "div",
                  "dl", "dt", "em", "embed", "fieldset", "figcaption", "figure", "font", "footer", "form", "frame",
                  "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup", "hr", "html", "i",
                  "iframe", "img", "input", "ins", "kbd", "label", "legend", "li", "link", "main", "map", "mark",
                  "marquee", "menu", "meta", "meter", "nav", "nobr", "noscript", "object", "ol", "optgroup", "option",
                  "output", "p", "param", "picture", "pre", "progress", "q", "rp", "rt", "ruby", "s", "samp", "script",
                  "search", "section", "select", "slot", "small", "source", "span", "strike", "strong", "style", "sub",
                  "summary", "sup", "table", "tbody", "td", "template", "textarea", "tfoot", "th", "thead", "time",
                  "title", "tr", "track", "tt", "u", "ul", "var", "video", "wbr", "xmp"})
                names.insert(QString::fromLatin1(element));
            return names;
        }();
        if (pageElements.contains(name.toLower()) || name.contains(QLatin1Char(':')) || namesPairName(name)
            || name.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0)
            return true;
        if (m_text.at(tagEnd - 1) == QLatin1Char('/'))
            return true;
        const QStringView attributes = QStringView(m_text).mid(nameEnd, tagEnd - nameEnd);
        return !attributes.isEmpty() && attributes.at(0).isSpace() && attributes.contains(QLatin1Char('='));
    }

    // Whether the characters from `from` to `to` hold text besides tags, entities and
    // blanks (a value in angle brackets is text).
    bool holdsText(qsizetype from, qsizetype to)
    {
        for (qsizetype at = from; at < to; ++at) {
            const QChar c = m_text.at(at);
            if (c == QLatin1Char('<') && bracketedAt(at))
                return true;
            if (c == QLatin1Char('<') || c == QLatin1Char('&')) {
                const qsizetype end = m_text.indexOf(c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';'), at);
                if (end < 0 || end >= to)
                    return true;
                at = end;
            } else if (!c.isSpace()) {
                return true;
            }
        }
        return false;
    }

    // The user name and password a link carries before its host, "https://user:...@host/":
    // the password, from the first colon to the last "@", gives way to the mask.
    void maskUserInfo(qsizetype authority)
    {
        qsizetype colon = -1;
        qsizetype lastAt = -1;
        for (qsizetype at = authority; at < m_text.size(); ++at) {
            const QChar c = m_text.at(at);
            if (c.isSpace() || QStringLiteral("/?#\"'<>[]{}\\").contains(c))
                break;
            if (c == QLatin1Char(':') && colon < 0)
                colon = at;
            else if (c == QLatin1Char('@'))
                lastAt = at;
        }
        if (colon >= 0 && lastAt > colon + 1)
            m_edits.append({{colon + 1, lastAt}, CredentialMask()});
    }

    // Whether the name at `at` stands where a member's or a header's name does: first on
    // its line or in an element's content, after an opening bracket or a separator, or
    // after a label's equals sign (a request or a reply as a log line shows it:
    // "RESPONSE = Authorization: ...").
    bool standsAsName(qsizetype at) const
    {
        qsizetype before = at - 1;
        while (before >= 0 && (m_text.at(before) == QLatin1Char(' ') || m_text.at(before) == QLatin1Char('\t')))
            --before;
        return before < 0 || QStringLiteral("\r\n{[,;(=>").contains(m_text.at(before));
    }

    // The member `name` whose value starts at `value`. Gives the position to go on from.
    qsizetype afterMember(const QString& name, bool quotedName, qsizetype value)
    {
        if (namesSecret(name)) {
            // A header's value (a bare name, outside any object) is read as the header
            // writes it: an authorization's scheme and credentials, a cookie's pairs.
            const SecretKind kind = !quotedName && m_objects.isEmpty() ? secretKind(name) : SecretKind::Secret;
            const std::optional<SecretValue> secret = secretValue(value, kind);
            if (!secret)
                return value;
            if (secret->elementContent)
                m_edits.append({secret->span, CredentialMask()});
            else if (!isNull(secret->span))
                addMask(secret->span, quotedName);
            return secret->span.to;
        }
        if (m_objects.isEmpty() || value >= m_text.size())
            return value;
        ObjectState& object = m_objects.last();
        if (namesPairName(name)) {
            // A name is a string or a bare word; an object or a list names nothing.
            const QChar first = m_text.at(value);
            if (first != QLatin1Char('{') && first != QLatin1Char('[')) {
                const TextSpan pairName{value, valueEnd(value)};
                if (pairName.to - pairName.from <= kLongestName)
                    object.keyNamesCredential = object.keyNamesCredential || namesSecret(valueText(pairName));
            }
        } else if (name.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0) {
            object.valueAt = value;
        }
        return value;
    }

    // The object or list opened last ends at `end`; an object whose Key names a
    // credential has its Value masked.
    void closeBracket(qsizetype end)
    {
        if (m_brackets.isEmpty())
            return;
        const Bracket bracket = m_brackets.takeLast();
        m_bracketEnds.insert(bracket.at, end);
        if (!bracket.object)
            return;
        const ObjectState object = m_objects.takeLast();
        if (!object.keyNamesCredential || !object.valueAt)
            return;
        // A Value that is an object or a list has been read already, so its end is known.
        const qsizetype valueAt = *object.valueAt;
        TextSpan span{valueAt, m_bracketEnds.value(valueAt, -1)};
        if (span.to < 0)
            span.to = valueEnd(valueAt);
        if (!isNull(span))
            addMask(span, true);
    }

    // An element named after a secret, <TokenPair>, <a:Password>: its content up to its
    // end tag. An element whose name or key attribute names one, <Field name="TokenPair"
    // value="...">: its value attribute, or its content where it has none. Its other
    // attributes are searched as the rest of the text is. An element that holds a Key or
    // Name naming a secret has its Value child's content masked.
    void maskElement(qsizetype at)
    {
        if (at < m_elementMaskedTo)
            return;   // inside the content of one masked already
        if (at + 1 < m_text.size() && m_text.at(at + 1) == QLatin1Char('/')) {
            closeElement(at + 2);
            return;
        }
        qsizetype nameEnd = at + 1;
        while (nameEnd < m_text.size() && isXmlNameChar(m_text.at(nameEnd)))
            ++nameEnd;
        const QString name = m_text.mid(at + 1, nameEnd - at - 1);
        if (name.isEmpty())
            return;
        const qsizetype tagEnd = tagEndFrom(nameEnd);
        if (tagEnd < 0)
            return;
        const bool selfClosing = m_text.at(tagEnd - 1) == QLatin1Char('/');
        if (!selfClosing)
            openElement(name, tagEnd + 1);
        // An element named after a secret has its value attribute masked, and its content
        // up to its end tag; one whose key attribute names a secret, its value or else
        // its content. An element that gives its value as an attribute and is never
        // closed holds no more of it: what follows stays.
        const bool elementNamed = namesSecret(localName(name));
        bool named = elementNamed;
        const std::optional<TextSpan> value = pairValueAttribute(nameEnd, tagEnd, named);
        if (value) {
            addMask(*value, true);
            if (!elementNamed)
                return;
        }
        if (!named || selfClosing)
            return;
        const qsizetype contentEnd = endTagFrom(name, tagEnd + 1);
        if (value && contentEnd == m_text.size())
            return;
        if (contentEnd > tagEnd + 1) {
            m_edits.append({{tagEnd + 1, contentEnd}, CredentialMask()});
            m_elementMaskedTo = contentEnd;
        }
    }

    // An element whose content starts at `content`: the Value of a pair is masked when
    // its Key or Name names a secret.
    void openElement(const QString& name, qsizetype content)
    {
        const QStringView local = localName(name);
        std::optional<TextSpan> secret;
        if (namesPairName(local))
            secret = m_openElements.openPairName(name, pairNameIsSecret(content, endTagFrom(name, content)));
        else if (local.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0)
            secret = m_openElements.openPairValue(name, {content, endTagFrom(name, content)});
        else
            m_openElements.open(name);
        if (secret && secret->to > secret->from)
            m_edits.append({*secret, CredentialMask()});
    }

    // Whether the content of a Key or Name element, between `from` and `to`, names a
    // secret; a content too long for a name names none.
    bool pairNameIsSecret(qsizetype from, qsizetype to) const
    {
        if (to - from > kLongestName)
            return false;
        QStringView content = QStringView(m_text).mid(from, to - from).trimmed();
        // A name may be given as character data: <Key><![CDATA[TokenPair]]></Key>.
        if (content.startsWith(QLatin1String("<![CDATA[")) && content.endsWith(QLatin1String("]]>")))
            content = content.mid(9, content.size() - 12).trimmed();
        return namesSecret(content);
    }

    void closeElement(qsizetype at)
    {
        qsizetype nameEnd = at;
        while (nameEnd < m_text.size() && isXmlNameChar(m_text.at(nameEnd)))
            ++nameEnd;
        m_openElements.close(QStringView(m_text).mid(at, nameEnd - at));
    }

    // An element's name without its namespace prefix.
    static QStringView localName(const QString& name)
    {
        return QStringView(name).mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    }

    // The next ">" at or after `from` (-1 when there is none), remembered, so that a
    // text of many "<" is read once.
    qsizetype tagEndFrom(qsizetype from)
    {
        if (!m_tagEnd.answers(from))
            m_tagEnd = {from, m_text.indexOf(QLatin1Char('>'), from)};
        return m_tagEnd.found;
    }

    // Where the end tag of the element `name` whose content starts at `from` begins (the
    // end of the text when it has none). The end tags are found in one reading of the
    // text, the first time one is asked for, so that many elements left open (each
    // under a name of its own) cost no more than the text's length.
    qsizetype endTagFrom(const QString& name, qsizetype from)
    {
        if (!m_endTags) {
            m_endTags.emplace();
            for (qsizetype at = m_text.indexOf(QLatin1String("</")); at >= 0;
                 at = m_text.indexOf(QLatin1String("</"), at + 2)) {
                qsizetype nameEnd = at + 2;
                while (nameEnd < m_text.size() && isXmlNameChar(m_text.at(nameEnd)))
                    ++nameEnd;
                // "</Key" does not end a <Key> where it begins "</KeyValuePair>": an end
                // tag is listed under its whole name.
                if (nameEnd > at + 2)
                    (*m_endTags)[m_text.mid(at + 2, nameEnd - at - 2).toCaseFolded()].append(at);
            }
        }
        const auto tags = m_endTags->constFind(name.toCaseFolded());
        if (tags == m_endTags->constEnd())
            return m_text.size();
        const auto found = std::lower_bound(tags->begin(), tags->end(), from);
        return found == tags->end() ? m_text.size() : *found;
    }

    // The value attribute of the element whose start tag opens at `at`, none when it
    // has none.
    std::optional<TextSpan> valueAttributeOf(qsizetype at)
    {
        qsizetype nameEnd = at + 1;
        while (nameEnd < m_text.size() && isXmlNameChar(m_text.at(nameEnd)))
            ++nameEnd;
        const qsizetype tagEnd = tagEndFrom(nameEnd);
        bool named = true;
        return tagEnd < 0 ? std::nullopt : pairValueAttribute(nameEnd, tagEnd, named);
    }

    // The attributes of a tag between `from` and `to`: where one named "name" or "key"
    // names a secret, `named` is set; when it is set (or came set), the span of the
    // "value" attribute is given (none when the tag has no such attribute).
    std::optional<TextSpan> pairValueAttribute(qsizetype from, qsizetype to, bool& named) const
    {
        std::optional<TextSpan> value;
        qsizetype at = from;
        while (at < to) {
            at = skipBlanks(at);
            qsizetype attributeEnd = at;
            while (attributeEnd < to && isXmlNameChar(m_text.at(attributeEnd)))
                ++attributeEnd;
            if (attributeEnd == at)
                break;
            const QStringView attribute = QStringView(m_text).mid(at, attributeEnd - at);
            const qsizetype equals = skipBlanks(attributeEnd);
            if (equals >= to || m_text.at(equals) != QLatin1Char('='))
                break;
            const qsizetype open = skipBlanks(equals + 1);
            if (open >= to || !isQuote(m_text.at(open)))
                break;
            const TextSpan span{open, std::min(stringEnd(open), to)};
            if (namesPairName(attribute) && namesSecret(valueText(span)))
                named = true;
            else if (attribute.compare(QLatin1String("value"), Qt::CaseInsensitive) == 0)
                value = span;
            at = span.to;
        }
        return named ? value : std::nullopt;
    }

    // The credential in `span` gives way to the mask: quoted like the value, or like its
    // name when the value is a bare word.
    void addMask(const TextSpan& span, bool quotedName)
    {
        if (span.to <= span.from)
            return;
        const QChar first = m_text.at(span.from);
        QString mask = CredentialMask();
        if (first == QLatin1Char('\''))
            mask = QLatin1Char('\'') + mask + QLatin1Char('\'');
        else if (quotedName || QStringLiteral("\"{[").contains(first))
            mask = QLatin1Char('"') + mask + QLatin1Char('"');
        m_edits.append({span, mask});
    }

    // The credentials inside the string's text, carried back into this text (their masks
    // escaped as the string escapes its quotation marks).
    void maskInside(const DecodedText& decoded, QChar quote)
    {
        if (decoded.text.isEmpty())
            return;
        if (m_depth >= kMaxStringDepth) {
            m_edits.append({{decoded.rawAt.first(), decoded.rawAt.last()}, CredentialMask()});
            return;
        }
        const QString backslash(QLatin1Char('\\'));
        for (const TextEdit& inner : searchText(decoded.text, m_depth + 1, m_work)) {
            QString replacement = inner.replacement;
            replacement.replace(backslash, backslash + backslash);
            replacement.replace(quote, backslash + quote);
            m_edits.append({{decoded.rawAt.at(inner.span.from), decoded.rawAt.at(inner.span.to)}, replacement});
        }
    }

    // The credentials a decoded form of this text holds, carried back into it, each
    // mask encoded as `encode` says.
    template <typename Encode>
    void maskDecoded(const std::optional<DecodedText>& decoded, Encode encode)
    {
        if (!decoded)
            return;
        for (const TextEdit& inner : searchText(decoded->text, m_depth + 1, m_work))
            m_edits.append({{decoded->rawAt.at(inner.span.from), decoded->rawAt.at(inner.span.to)}, encode(inner.replacement)});
    }

    qsizetype skipBlanks(qsizetype at) const
    {
        while (at < m_text.size() && m_text.at(at).isSpace())
            ++at;
        return at;
    }

    // The position after the string that opens at `at`.
    qsizetype stringEnd(qsizetype at) const
    {
        const QChar quote = m_text.at(at);
        for (++at; at < m_text.size(); ++at) {
            if (m_text.at(at) == QLatin1Char('\\'))
                ++at;
            else if (m_text.at(at) == quote)
                return at + 1;
        }
        return m_text.size();
    }

    // The position after the value that starts at `at`.
    qsizetype valueEnd(qsizetype at) const
    {
        if (at >= m_text.size())
            return at;
        const QChar first = m_text.at(at);
        if (isQuote(first))
            return stringEnd(at);
        if (first == QLatin1Char('{') || first == QLatin1Char('[')) {
            int depth = 0;
            while (at < m_text.size()) {
                const QChar c = m_text.at(at);
                if (opensString(at)) {
                    at = stringEnd(at);
                    continue;
                }
                if (c == QLatin1Char('{') || c == QLatin1Char('['))
                    ++depth;
                else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0)
                    return at + 1;
                ++at;
            }
            return at;
        }
        return wordEnd(at);
    }

    // The position after the bare word that starts at `at`. Every word read is
    // remembered with its end, and a word that runs into one read before ends where that
    // one does, so that values run together (each the rest of the one before it, read
    // in either order) cost no more than the text's length.
    qsizetype wordEnd(qsizetype at) const
    {
        auto next = m_words.upperBound(at);
        if (next != m_words.begin() && at < std::prev(next).value())
            return std::prev(next).value();
        qsizetype end = at;
        while (end < m_text.size() && !m_text.at(end).isSpace() && !QStringLiteral(",}]<&").contains(m_text.at(end))) {
            if (next != m_words.end() && end == next.key()) {
                end = next.value();
                m_words.erase(next);
                break;
            }
            ++end;
        }
        m_words.insert(at, end);
        return end;
    }

    // A secret's value that starts at `at`: a string, an object or a list; the content of
    // the element that holds it; or a bare word, which ends at a blank, a line end or a
    // separator. An authorization's bare value is its scheme ("Bearer", "Basic", ...)
    // and the credentials after it, the name=value pairs of a digest too; a cookie's is
    // its name=value pairs up to the first of their attributes ("; Path=/"). None when
    // nothing but markup stands there.
    struct SecretValue {
        TextSpan span;
        bool elementContent = false;   // the content of an element: masked as it stands, unquoted
    };
    std::optional<SecretValue> secretValue(qsizetype at, SecretKind kind)
    {
        if (at >= m_text.size())
            return std::nullopt;
        const QChar first = m_text.at(at);
        if (isQuote(first) || first == QLatin1Char('{') || first == QLatin1Char('['))
            return SecretValue{{at, valueEnd(at)}};
        const MarkupValue markup = markupValue(at);
        if (markup.content)
            return SecretValue{*markup.content, true};
        const qsizetype from = markup.plainFrom;
        if (from != at && from < m_text.size() && isQuote(m_text.at(from)))
            return SecretValue{{from, valueEnd(from)}};
        qsizetype end = bareWordEnd(m_text, from);
        if (end == from)
            return std::nullopt;
        if (kind == SecretKind::Authorization && isAuthorizationScheme(QStringView(m_text).mid(from, end - from))) {
            const qsizetype credentials = skipSameLineBlanks(m_text, end);
            if (const qsizetype credentialsEnd = bareWordEnd(m_text, credentials); credentialsEnd > credentials)
                end = credentialsEnd;
            // A digest's credentials are name=value pairs separated by commas.
            while (end < m_text.size() && m_text.at(end) == QLatin1Char(',')) {
                const qsizetype pair = skipSameLineBlanks(m_text, end + 1);
                const qsizetype pairEnd = bareWordEnd(m_text, pair);
                if (!QStringView(m_text).mid(pair, pairEnd - pair).contains(QLatin1Char('=')))
                    break;
                end = pairEnd;
            }
        } else if (kind == SecretKind::Cookie) {
            while (end < m_text.size() && m_text.at(end) == QLatin1Char(';')) {
                const qsizetype pair = skipSameLineBlanks(m_text, end + 1);
                const qsizetype pairEnd = bareWordEnd(m_text, pair);
                if (pairEnd == pair || isCookieAttribute(QStringView(m_text).mid(pair, pairEnd - pair)))
                    break;
                end = pairEnd;
            }
        }
        return SecretValue{{from, end}};
    }

    // The string between `from` (its opening quotation mark) and `to`, its escapes
    // decoded; an escape that means nothing is kept as it stands.
    DecodedText decode(qsizetype from, qsizetype to) const
    {
        const QChar quote = m_text.at(from);
        DecodedText decoded;
        const auto take = [&decoded](QChar c, qsizetype rawAt) {
            decoded.text.append(c);
            decoded.rawAt.append(rawAt);
        };
        qsizetype at = from + 1;
        while (at < to && m_text.at(at) != quote) {
            const QChar c = m_text.at(at);
            if (c != QLatin1Char('\\') || at + 1 >= to) {
                take(c, at++);
                continue;
            }
            const QChar escaped = m_text.at(at + 1);
            static const QString plain = QStringLiteral("\"'\\/");
            static const QString letters = QStringLiteral("bfnrt");
            static const QString controls = QStringLiteral("\b\f\n\r\t");
            bool hex = false;
            const ushort unit = escaped == QLatin1Char('u') && at + 6 <= to
                                    ? QStringView(m_text).mid(at + 2, 4).toUShort(&hex, 16)
                                    : 0;
            if (plain.contains(escaped)) {
                take(escaped, at);
            } else if (letters.contains(escaped)) {
                take(controls.at(letters.indexOf(escaped)), at);
            } else if (hex) {
                take(QChar(unit), at);
                at += 6;
                continue;
            } else {
                take(c, at);
                take(escaped, at + 1);
            }
            at += 2;
        }
        decoded.rawAt.append(at);
        return decoded;
    }

    QString valueText(const TextSpan& span) const
    {
        if (span.to > span.from && isQuote(m_text.at(span.from)))
            return decode(span.from, span.to).text;
        return m_text.mid(span.from, span.to - span.from);
    }

    bool isNull(const TextSpan& span) const
    {
        return QStringView(m_text).mid(span.from, span.to - span.from) == QLatin1String("null");
    }

    // A search of the text from `from` onward, and what it found there (-1 nothing):
    // it answers a later search from a point not past what it found.
    struct Search {
        qsizetype from = -1;
        qsizetype found = -1;
        bool answers(qsizetype at) const { return from >= 0 && at >= from && (found < 0 || found >= at); }
    };

    const QString& m_text;
    const int m_depth;
    ScanWork& m_work;
    QList<Bracket> m_brackets;
    QHash<qsizetype, qsizetype> m_bracketEnds;   // where each object or list read ends
    QList<ObjectState> m_objects;
    OpenElements m_openElements;
    qsizetype m_elementMaskedTo = 0;
    Search m_tagEnd;                   // the last ">" searched for
    mutable QMap<qsizetype, qsizetype> m_words;   // the bare words read: where each starts and ends
    std::optional<QHash<QString, QList<qsizetype>>> m_endTags;   // where each end tag begins, by name
    QList<TextEdit> m_edits;
};

// The credentials of `text` met at `depth`: searched the first time, remembered after.
QList<TextEdit> searchText(const QString& text, int depth, ScanWork& work)
{
    if (work.spent)
        return {};
    const QByteArray key =
        QByteArray::number(depth) + ':'
        + QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(text.constData()), text.size() * 2),
                                   QCryptographicHash::Sha256);
    const auto known = work.searched.constFind(key);
    if (known != work.searched.constEnd())
        return *known;
    work.left -= text.size() + 1;
    if (work.left < 0) {
        work.spent = true;
        return {};
    }
    QList<TextEdit> edits = CredentialScanner(text, depth, work).edits();
    if (!work.spent)
        work.searched.insert(key, edits);
    return edits;
}

} // namespace

QString CredentialMask()
{
    return QStringLiteral("********");
}

QString MaskCredentials(const QString& text)
{
    ScanWork work;
    work.left = kWorkPerCharacter * text.size() + kWorkBase;
    QList<TextEdit> edits = searchText(text, 0, work);
    if (work.spent)
        return CredentialMask();
    std::sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) {
        return a.span.from != b.span.from ? a.span.from < b.span.from : a.span.to > b.span.to;
    });
    QString masked;
    masked.reserve(text.size());
    qsizetype done = 0;
    for (const TextEdit& edit : edits) {
        if (edit.span.from < done) {
            // Inside a part already masked; a secret that runs on past it is masked too.
            done = std::max(done, edit.span.to);
            continue;
        }
        masked += QStringView(text).mid(done, edit.span.from - done);
        masked += edit.replacement;
        done = edit.span.to;
    }
    masked += QStringView(text).mid(done);
    return masked;
}

bool NamesSecret(QStringView name)
{
    return namesSecret(name);
}

bool NamesLinkSecret(QStringView name)
{
    return namesLinkSecret(name);
}
