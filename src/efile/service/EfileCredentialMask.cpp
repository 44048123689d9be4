#include "EfileCredentialMask.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>

#include "SecretNames.h"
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

// A text searched, as the search remembers it: the depth it was met at, its length and
// two digests of it.
struct SearchedText {
    int depth = 0;
    qsizetype length = 0;
    size_t digest = 0;
    size_t otherDigest = 0;

    bool operator==(const SearchedText& other) const
    {
        return depth == other.depth && length == other.length && digest == other.digest
               && otherDigest == other.otherDigest;
    }
};

size_t qHash(const SearchedText& text, size_t seed = 0)
{
    return qHashMulti(seed, text.depth, text.length, text.digest, text.otherDigest);
}

// What the search of one text has cost and found so far, shared by every nested and
// decoded text searched within it. A text is searched once for each depth it is met
// at, however many routes lead to it: "&amp;quot;%2522" with its entities decoded and
// then its percent escapes is the text reached the other way round. The cost is counted
// in characters read, and each decoding read costs its length, one that gives a text
// searched before too; a text nested, escaped and encoded so deeply that it runs out is
// masked whole, so that a hostile reply cannot hold up the program.
struct ScanWork {
    qsizetype left = 0;
    bool spent = false;
    QHash<SearchedText, QList<TextEdit>> searched;
};

constexpr qsizetype kWorkPerCharacter = 64;
constexpr qsizetype kWorkBase = 1 << 18;

// A text longer than this (a pair's Key or Name, quoted or not) names nothing.
constexpr qsizetype kLongestName = 256;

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

    // The Value of a pair whose Key or Name names a secret, and what that Key or Name says.
    struct PairSecret {
        TextSpan content;
        QString name;
    };

    // A Key or Name child opens, naming a secret (`secretName`) or not. Gives the content
    // of the Value that waited for it when that content is a secret.
    std::optional<PairSecret> openPairName(const QString& name, const std::optional<QString>& secretName)
    {
        Element& parent = m_elements.last();
        std::optional<PairSecret> secret;
        if (parent.value) {
            if (secretName)
                secret = PairSecret{*parent.value, *secretName};
            parent.value.reset();
        } else if (!parent.secretName) {
            parent.nameIsSecret = parent.nameIsSecret.value_or(false) || secretName.has_value();
            parent.secretName = secretName;
        }
        open(name);
        return secret;
    }

    // A Value child opens, its content `content`. Gives that content back when the Key
    // or Name that waited for it names a secret.
    std::optional<PairSecret> openPairValue(const QString& name, const TextSpan& content)
    {
        Element& parent = m_elements.last();
        std::optional<PairSecret> secret;
        if (parent.nameIsSecret) {
            if (*parent.nameIsSecret)
                secret = PairSecret{content, parent.secretName.value_or(QString())};
            parent.nameIsSecret.reset();
            parent.secretName.reset();
        } else {
            parent.value = content;
        }
        open(name);
        return secret;
    }

    void open(const QString& name)
    {
        const QString key = name.toLower();
        m_elements.append({key, std::nullopt, std::nullopt, std::nullopt});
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
        std::optional<QString> secretName;  // what the waiting Key or Name says, when it names a secret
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
        QString pairName;   // what the Key or Name that names a credential says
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
        const auto [gap, signGap, sign] = signAfter(end);
        const bool formDataName = namesFormDataPart(at);
        if (sign.valueAt < 0 && !formDataName)
            return end;
        const SecretKind kind = SecretKindOf(decoded.text);
        const bool secretName = kind != SecretKind::None && kind != SecretKind::LinkOnly;
        if (secretName && formDataName) {
            if (const std::optional<TextSpan> body = partBody(end)) {
                m_edits.append({*body, CredentialMask()});
                return body->to;
            }
        }
        if (sign.valueAt < 0 || (!sign.colon && !secretName))
            return end;
        closeEndTags(end, signGap.end);
        return sign.colon ? afterMember(decoded.text, kind, true, skipBlanks(sign.valueAt))
                          : afterAssignment(decoded.text, skipBlanks(sign.valueAt), false);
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
        // Parts follow one another, so the search for the next boundary goes on from
        // where the last one ended.
        if (!m_partEnd.answers(bodyAt))
            m_partEnd = {bodyAt, m_text.indexOf(QLatin1String("\n--"), bodyAt)};
        qsizetype bodyEnd = m_partEnd.found;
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
        const QStringView name = QStringView(m_text).mid(at, nameEnd - at);
        if (QStringView(m_text).mid(nameEnd, 3) == QLatin1String("://"))
            maskUserInfo(nameEnd + 3);
        // A name that names no secret matters only as a pair's name or value inside an
        // object.
        const SecretKind kind = SecretKindOf(name);
        if (kind == SecretKind::None
            && (m_objects.isEmpty() || (!namesPairName(name) && name.compare(QLatin1String("Value"), Qt::CaseInsensitive) != 0)))
            return nameEnd;
        const bool secret = kind != SecretKind::None && kind != SecretKind::LinkOnly;
        const auto [gap, signGap, sign] = signAfter(nameEnd);
        if (sign.valueAt >= 0 && sign.colon) {
            // A name that holds a secret by what it says names a member or a header only
            // where one stands, alone or as the last word of a label that says which
            // ("New password: ..."), not in the middle of a sentence ("Invalid password:
            // ...").
            if (kind != SecretKind::Service && secret && !standsAsName(at) && !standsAsName(labelStart(at)))
                return nameEnd;
            closeEndTags(nameEnd, signGap.end);
            return afterMember(name, kind, false, skipBlanks(sign.valueAt));
        }
        if (sign.valueAt >= 0) {
            if (kind == SecretKind::None)
                return nameEnd;
            closeEndTags(nameEnd, signGap.end);
            return afterAssignment(name, skipBlanks(sign.valueAt), startsField(at));
        }
        if (!secret || at < m_elementMaskedTo)
            return nameEnd;
        if (const qsizetype labelled = afterUnsignedName(name, at, nameEnd); labelled >= 0)
            return labelled;
        if (!gap.passedEndTag || (!standsAloneInElement(at) && !standsAloneInElement(labelStart(at))))
            return nameEnd;
        // A label: its value is the content of the element that follows, or the value
        // attribute of the field that follows ("<label>password</label><input value=..>").
        const qsizetype valueAt = skipBlanks(gap.end);
        if (!startsElement(valueAt))
            return nameEnd;
        closeEndTags(nameEnd, gap.end);
        if (const std::optional<TextSpan> field = valueAttributeOf(valueAt)) {
            if (!HoldsNoSecret(name, valueText(*field)))
                addMask(*field, true);
            return field->to;
        }
        const MarkupValue markup = markupValue(valueAt);
        if (!markup.content)
            return nameEnd;
        if (!HoldsNoSecret(name, QStringView(m_text).mid(markup.content->from, markup.content->to - markup.content->from)))
            m_edits.append({*markup.content, CredentialMask()});
        return markup.content->to;
    }

    // Where the label that ends in the name at `at` begins: the words before it on its
    // line that say which secret it names ("New", "Temporary", "Your new", "E-file
    // account"), a few at most, the one right before the name among them; -1 where no
    // such word stands before it.
    qsizetype labelStart(qsizetype at) const
    {
        constexpr int kMostLabelWords = 3;
        qsizetype start = -1;
        for (int words = 0; words < kMostLabelWords; ++words) {
            qsizetype wordEnd = at;
            while (wordEnd > 0 && (m_text.at(wordEnd - 1) == QLatin1Char(' ') || m_text.at(wordEnd - 1) == QLatin1Char('\t')))
                --wordEnd;
            if (wordEnd == at)
                break;
            qsizetype wordStart = wordEnd;
            while (wordStart > 0 && wordEnd - wordStart <= kLongestName
                   && (isNameChar(m_text.at(wordStart - 1))
                       || (m_text.at(wordStart - 1) == QLatin1Char('-') && wordStart >= 2
                           && isNameChar(m_text.at(wordStart - 2)))))
                --wordStart;
            if (wordStart == wordEnd || !namesWhichSecret(QStringView(m_text).mid(wordStart, wordEnd - wordStart), words == 0))
                break;
            start = at = wordStart;
        }
        return start;
    }

    // Whether a word before a secret's name says which secret it is: a new, temporary,
    // current, old, first, generated, default or one-time one, the account's or the
    // user's, for the log-in or for e-filing; further from the name, "your" as well.
    static bool namesWhichSecret(QStringView word, bool rightBeforeName)
    {
        const QString normal = NormalizedName(word);
        for (const char* which : {"new", "temporary", "temp", "current", "old", "initial", "generated", "default",
                                  "onetime", "account", "user", "login", "logon", "efile"}) {
            if (normal == QLatin1String(which))
                return true;
        }
        return !rightBeforeName && normal == QLatin1String("your");
    }

    // Whether the name at `at` is a field of a link's query or a form's body: after its
    // "?" or the "&" that ends the field before.
    bool startsField(qsizetype at) const
    {
        return at > 0 && (m_text.at(at - 1) == QLatin1Char('?') || m_text.at(at - 1) == QLatin1Char('&'));
    }

    // A secret's name that gives its value with no sign, where it stands as a name:
    // its value in parentheses right after it ("password(...)"), the name in brackets
    // and its value after them on the same line ("[password] ..."), or the name alone
    // on its line and the value on the next line that holds one, a line end or a line
    // break element between ("password<br>...", "password\r\n\r\n..."). Gives the
    // position to go on from, -1 when none of these stands there.
    qsizetype afterUnsignedName(QStringView name, qsizetype at, qsizetype nameEnd)
    {
        if ((!standsAsName(at) && !standsAsName(labelStart(at))) || nameEnd >= m_text.size())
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
            return afterMember(name, SecretKindOf(name), false, valueAt);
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
        return lineBroken && valueAt < m_text.size() ? afterMember(name, SecretKindOf(name), false, valueAt) : -1;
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
        if (at < 0)
            return false;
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

    // The value of the secret `name` given with an equals sign (a link's parameter, an
    // attribute, "TokenPair = ..."), blanks and line ends before it skipped; a field of a
    // link or a form when `formField`. Gives the position to go on from.
    qsizetype afterAssignment(QStringView name, qsizetype value, bool formField)
    {
        if (value < m_text.size() && isQuote(m_text.at(value))) {
            const TextSpan span{value, stringEnd(value)};
            if (!holdsNoSecretIn(name, span))
                addMask(span, true);
            return span.to;
        }
        // A value in brackets, blanks inside them too ("password = [ ... ]", "= { ... }"),
        // is masked whole, one in parentheses on its line inside them ("= ( ... )").
        if (value < m_text.size() && (m_text.at(value) == QLatin1Char('[') || m_text.at(value) == QLatin1Char('{'))) {
            const TextSpan span{value, valueEnd(value)};
            addMask(span, true);
            return span.to;
        }
        if (const qsizetype close = parenthesisEnd(value); close > value + 1) {
            addMask({value + 1, close}, false);
            return close;
        }
        // A value given as an element ("password = <b>...</b>") or behind markup that
        // holds nothing is masked as the value of a member given so is.
        const MarkupValue markup = markupValue(value);
        if (markup.content) {
            if (!holdsNoSecretIn(name, *markup.content, true))
                m_edits.append({*markup.content, CredentialMask()});
            return markup.content->to;
        }
        if (markup.plainFrom != value && markup.plainFrom < m_text.size() && isQuote(m_text.at(markup.plainFrom)))
            return afterAssignment(name, markup.plainFrom, formField);
        const qsizetype end =
            bareValueEnd(markup.plainFrom, formField ? ValueShape::Field : ValueShape::Assignment);
        // Empty elements and nothing after them hold no value.
        if (end == markup.plainFrom)
            return end;
        if (!holdsNoSecretIn(name, {markup.plainFrom, end}))
            addMask({markup.plainFrom, end}, false);
        return end;
    }

    // The position of the ")" that closes the parenthesis opening at `at` on its line,
    // -1 when none opens there or it does not close near.
    qsizetype parenthesisEnd(qsizetype at) const
    {
        constexpr qsizetype kLongestParenthesis = 256;
        if (at >= m_text.size() || m_text.at(at) != QLatin1Char('('))
            return -1;
        for (qsizetype close = at + 1; close < m_text.size() && close <= at + kLongestParenthesis; ++close) {
            const QChar c = m_text.at(close);
            if (c == QLatin1Char(')'))
                return close;
            if (c == QLatin1Char('(') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                return -1;
        }
        return -1;
    }

    // The shape a bare value stands in: after a colon, on a line of text or in an object
    // ("Temporary password: ..."); after an equals sign ("password=..."); in a field of
    // a link's query or a form's body ("?password=...&...").
    enum class ValueShape { Member, Assignment, Field };

    // The end of a value given bare (unquoted) that starts at `at`, decided by the shape
    // it stands in: it runs on to a blank or a line end, and to markup or a quotation
    // mark; inside an object or a list to the "," or the bracket that ends it; to a ",",
    // ";", ")" or "." that ends its clause (before a blank or the line's end) or a ","
    // that starts a next field (",UserId:u"); to an "&" after an equals sign, or after a
    // colon where it starts an entity or a next field ("&fn=1"); in a link's field to
    // the "#" of its fragment too. What a password may hold ("#", "(", ")", "&", "!", ...)
    // stays inside it otherwise: "password=Ab#1)2" and "password: Ab&1,2" are one value
    // each.
    qsizetype bareValueEnd(qsizetype at, ValueShape shape) const
    {
        const bool inBrackets = !m_brackets.isEmpty();
        for (qsizetype end = at; end < m_text.size(); ++end) {
            const QChar c = m_text.at(end);
            if (c.isSpace() || c.unicode() < 0x20)
                return end;
            switch (c.unicode()) {
            case '"':
            case '\'':
            case '<':
            case '>':
            case ';':
            case '}':
            case ']':
                return end;
            case '&':
                if (shape != ValueShape::Member || entityEnd(end) >= 0 || fieldStartsAt(end + 1))
                    return end;
                break;
            case '#':
                // A link's fragment.
                if (shape == ValueShape::Field)
                    return end;
                break;
            case ',':
                if (inBrackets || endsClause(end) || fieldStartsAt(end + 1))
                    return end;
                break;
            case ')':
            case '.':
                if (endsClause(end))
                    return end;
                break;
            default:
                break;
            }
        }
        return m_text.size();
    }

    // Whether the sign at `at` ends a clause: the text's end or a blank follows it.
    bool endsClause(qsizetype at) const
    {
        return at + 1 >= m_text.size() || m_text.at(at + 1).isSpace();
    }

    // Whether a field starts at `at`: a name and then an equals sign or a colon
    // ("fn=1", "UserId:u").
    bool fieldStartsAt(qsizetype at) const
    {
        qsizetype end = at;
        while (end < m_text.size() && end - at <= kLongestName
               && (isNameChar(m_text.at(end)) || m_text.at(end) == QLatin1Char('-') || m_text.at(end) == QLatin1Char('.')))
            ++end;
        return end > at && end < m_text.size() && (isEqualsSign(m_text.at(end)) || isColon(m_text.at(end)));
    }

    // Whether the value of the secret `name` at `span` holds no secret (holdsNoSecret):
    // its text, as a string's decoded or as an element's content stands.
    bool holdsNoSecretIn(QStringView name, const TextSpan& span, bool content = false) const
    {
        // A flag or a number is short.
        constexpr qsizetype kLongestPlainValue = 64;
        if (span.to - span.from > kLongestPlainValue)
            return false;
        return HoldsNoSecret(name, content ? QStringView(m_text).mid(span.from, span.to - span.from)
                                           : QStringView(valueText(span)));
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
            const qsizetype tagEnd = tagEndFrom(nameEnd);
            if (tagEnd < 0)
                return markup;
            const qsizetype endTag = m_text.at(tagEnd - 1) == QLatin1Char('/')
                                         ? m_text.size()
                                         : endTagFrom(m_text.mid(at + 1, nameEnd - at - 1), tagEnd + 1);
            const qsizetype closed = endTag < m_text.size() ? tagEndFrom(endTag) : -1;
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
    // blanks (a value in angle brackets is text). A stretch of markup too long for a
    // value's element counts as text.
    bool holdsText(qsizetype from, qsizetype to)
    {
        constexpr qsizetype kLongestEmptyContent = 4096;
        if (to - from > kLongestEmptyContent)
            to = from + kLongestEmptyContent + 1;
        for (qsizetype at = from; at < to; ++at) {
            const QChar c = m_text.at(at);
            if (c == QLatin1Char('<')) {
                if (bracketedAt(at))
                    return true;
                const qsizetype end = tagEndFrom(at);
                if (end < 0 || end >= to)
                    return true;
                at = end;
            } else if (c == QLatin1Char('&')) {
                const qsizetype end = entityEnd(at);
                if (end < 0 || end > to)
                    return true;
                at = end - 1;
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
        if (at < 0)
            return false;
        qsizetype before = at - 1;
        while (before >= 0 && (m_text.at(before) == QLatin1Char(' ') || m_text.at(before) == QLatin1Char('\t')))
            --before;
        return before < 0 || QStringLiteral("\r\n{[,;(=>").contains(m_text.at(before));
    }

    // The member `name`, of `nameKind` (secretKind), whose value starts at `value`.
    // Gives the position to go on from.
    qsizetype afterMember(QStringView name, SecretKind nameKind, bool quotedName, qsizetype value)
    {
        if (nameKind != SecretKind::None && nameKind != SecretKind::LinkOnly) {
            // A header's value (a bare name, outside any object) is read as the header
            // writes it: an authorization's scheme and credentials, a cookie's pairs.
            const SecretKind kind = !quotedName && m_objects.isEmpty() ? nameKind : SecretKind::Secret;
            const std::optional<SecretValue> secret = secretValue(value, kind);
            if (!secret)
                return value;
            if (!holdsNoSecretIn(name, secret->span, secret->elementContent)) {
                if (secret->elementContent)
                    m_edits.append({secret->span, CredentialMask()});
                else
                    addMask(secret->span, quotedName);
            }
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
                if (pairName.to - pairName.from <= kLongestName) {
                    const QString named = valueText(pairName);
                    if (!object.keyNamesCredential && NamesSecret(named)) {
                        object.keyNamesCredential = true;
                        object.pairName = named;
                    }
                }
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
        if (!holdsNoSecretIn(object.pairName, span))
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
        // A password field (type="password") has its value attribute masked too.
        const bool elementNamed = NamesSecret(localName(name));
        QString secretName = elementNamed ? localName(name).toString() : QString();
        bool named = elementNamed;
        const std::optional<TextSpan> value = pairValueAttribute(nameEnd, tagEnd, named, secretName);
        if (value) {
            if (!holdsNoSecretIn(secretName, *value))
                addMask(*value, true);
            if (!elementNamed)
                return;
        }
        if (!named || selfClosing)
            return;
        const qsizetype contentEnd = endTagFrom(name, tagEnd + 1);
        if (value && contentEnd == m_text.size())
            return;
        if (contentEnd > tagEnd + 1 && !holdsNoSecretIn(secretName, {tagEnd + 1, contentEnd}, true)) {
            m_edits.append({{tagEnd + 1, contentEnd}, CredentialMask()});
            m_elementMaskedTo = contentEnd;
        }
    }

    // An element whose content starts at `content`: the Value of a pair is masked when
    // its Key or Name names a secret.
    void openElement(const QString& name, qsizetype content)
    {
        const QStringView local = localName(name);
        std::optional<OpenElements::PairSecret> secret;
        if (namesPairName(local))
            secret = m_openElements.openPairName(name, secretPairName(content, endTagFrom(name, content)));
        else if (local.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0)
            secret = m_openElements.openPairValue(name, {content, endTagFrom(name, content)});
        else
            m_openElements.open(name);
        if (secret && secret->content.to > secret->content.from && !holdsNoSecretIn(secret->name, secret->content, true))
            m_edits.append({secret->content, CredentialMask()});
    }

    // What the content of a Key or Name element, between `from` and `to`, says where it
    // names a secret; a content too long for a name names none.
    std::optional<QString> secretPairName(qsizetype from, qsizetype to) const
    {
        if (to - from > kLongestName)
            return std::nullopt;
        QStringView content = QStringView(m_text).mid(from, to - from).trimmed();
        // A name may be given as character data: <Key><![CDATA[TokenPair]]></Key>.
        if (content.startsWith(QLatin1String("<![CDATA[")) && content.endsWith(QLatin1String("]]>")))
            content = content.mid(9, content.size() - 12).trimmed();
        if (!NamesSecret(content))
            return std::nullopt;
        return content.toString();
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

    // The next ">" at or after `from`, -1 when there is none. Where each ">" stands is
    // found in one reading of the text, the first time one is asked for, so that a text
    // of many "<" that no ">" closes is read once however often it is asked.
    qsizetype tagEndFrom(qsizetype from)
    {
        if (!m_tagEnds) {
            m_tagEnds.emplace();
            for (qsizetype at = m_text.indexOf(QLatin1Char('>')); at >= 0; at = m_text.indexOf(QLatin1Char('>'), at + 1))
                m_tagEnds->append(at);
        }
        const auto found = std::lower_bound(m_tagEnds->cbegin(), m_tagEnds->cend(), from);
        return found == m_tagEnds->cend() ? -1 : *found;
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
        QString secretName;
        return tagEnd < 0 ? std::nullopt : pairValueAttribute(nameEnd, tagEnd, named, secretName);
    }

    // The attributes of a tag between `from` and `to`: where one named "name" or "key"
    // names a secret, `named` is set and `secretName` says what it names; when it is set
    // (or came set), or the tag is of a password field (type="password"), the span of
    // the "value" attribute is given (none when the tag has no such attribute).
    std::optional<TextSpan> pairValueAttribute(qsizetype from, qsizetype to, bool& named, QString& secretName) const
    {
        std::optional<TextSpan> value;
        bool passwordField = false;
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
            if (namesPairName(attribute) && span.to - span.from <= kLongestName && NamesSecret(valueText(span))) {
                named = true;
                secretName = valueText(span);
            } else if (attribute.compare(QLatin1String("value"), Qt::CaseInsensitive) == 0) {
                value = span;
            } else if (attribute.compare(QLatin1String("type"), Qt::CaseInsensitive) == 0
                       && valueText(span).trimmed().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0) {
                passwordField = true;
            }
            at = span.to;
        }
        if (passwordField && secretName.isEmpty())
            secretName = QStringLiteral("password");
        return named || passwordField ? value : std::nullopt;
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
        // The decoding costs its length, whether its text was searched before or not.
        m_work.left -= decoded->text.size();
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
        const qsizetype word = bareWordEnd(m_text, from);
        qsizetype end = bareValueEnd(from, ValueShape::Member);
        if (end == from)
            return std::nullopt;
        if (kind == SecretKind::Authorization && IsAuthorizationScheme(QStringView(m_text).mid(from, word - from))) {
            end = word;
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
        // The text is written in place of one as long as the string, and cut after.
        const char16_t quote = m_text.at(from).unicode();
        const char16_t* in = reinterpret_cast<const char16_t*>(m_text.constData());
        DecodedText decoded;
        decoded.text.resize(to - from);
        decoded.rawAt.resize(to - from + 1);
        char16_t* out = reinterpret_cast<char16_t*>(decoded.text.data());
        qsizetype* outAt = decoded.rawAt.data();
        qsizetype written = 0;
        const auto take = [&](char16_t c, qsizetype rawAt) {
            out[written] = c;
            outAt[written++] = rawAt;
        };
        qsizetype at = from + 1;
        while (at < to && in[at] != quote) {
            const char16_t c = in[at];
            if (c != u'\\' || at + 1 >= to) {
                take(c, at++);
                continue;
            }
            const char16_t escaped = in[at + 1];
            bool hex = false;
            const ushort unit = escaped == u'u' && at + 6 <= to ? QStringView(m_text).mid(at + 2, 4).toUShort(&hex, 16) : 0;
            const char16_t control = escaped == u'b'   ? u'\b'
                                     : escaped == u'f' ? u'\f'
                                     : escaped == u'n' ? u'\n'
                                     : escaped == u'r' ? u'\r'
                                     : escaped == u't' ? u'\t'
                                                       : 0;
            if (escaped == u'"' || escaped == u'\'' || escaped == u'\\' || escaped == u'/') {
                take(escaped, at);
            } else if (control) {
                take(control, at);
            } else if (hex) {
                take(unit, at);
                at += 6;
                continue;
            } else {
                take(c, at);
                take(escaped, at + 1);
            }
            at += 2;
        }
        outAt[written] = at;
        decoded.text.truncate(written);
        decoded.rawAt.resize(written + 1);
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
    std::optional<QList<qsizetype>> m_tagEnds;   // where each ">" stands
    mutable Search m_partEnd;                    // the last boundary line searched for
    mutable QMap<qsizetype, qsizetype> m_words;   // the bare words read: where each starts and ends
    std::optional<QHash<QString, QList<qsizetype>>> m_endTags;   // where each end tag begins, by name
    QList<TextEdit> m_edits;
};

// The credentials of `text` met at `depth`: searched the first time, remembered after.
QList<TextEdit> searchText(const QString& text, int depth, ScanWork& work)
{
    if (work.spent)
        return {};
    // Two digests of the text, each under a seed of its own drawn for the run, so that no
    // reply can be made to give a text the digests of another.
    static const size_t seeds[2] = {size_t(QRandomGenerator::system()->generate64()),
                                    size_t(QRandomGenerator::system()->generate64())};
    const SearchedText key{depth, text.size(), qHash(text, seeds[0]), qHash(text, seeds[1])};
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
