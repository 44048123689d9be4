#include "EfileCredentialMask.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <optional>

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

// The names under which the service hands out a credential: the log-in token (a token
// pair, whose name part is "tn") and the password reset link.
bool namesCredential(QStringView name)
{
    for (const char* credential : {"TokenPair", "PasswordResetLink", "tn"}) {
        if (name.compare(QLatin1String(credential), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The query parameters of a link that carry a secret: the log-in token the partner
// links append ("tn") and the keys of reset and sign-in pages.
bool namesLinkSecret(QStringView name)
{
    for (const char* secret : {"tn", "k", "token", "key", "password"}) {
        if (name.compare(QLatin1String(secret), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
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

// A string's text with its escapes decoded, and where each of its characters stands in
// the text it was read from (one more entry for the end of the string's content).
struct DecodedString {
    QString text;
    QList<qsizetype> rawAt;
};

// Escaped texts nest by doubling their backslashes, so a real answer never comes near
// this depth; a string below it is masked whole rather than read.
constexpr int kMaxStringDepth = 32;

// Finds every credential a text holds, in whatever shape: the value of a member named
// after one (quoted, single-quoted or unquoted name; a string, an object, an array or a
// bare word; null holds nothing), the Value of a {"Key": name, "Value": ...} pair whose
// Key names one, the content or attribute value of an XML element of such a name, and
// the secret query values of a link. The text of every string is searched in turn, so a
// JSON text carried as a string value (escaped once or many times over) is searched as
// well. The text is read leniently: a reply that is cut off or not quite JSON is still
// searched, and an open string, bracket or element runs to the end of the text.
class CredentialScanner {
public:
    CredentialScanner(const QString& text, int depth) : m_text(text), m_depth(depth) {}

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

    // Searches the string that opens at `at`; when it names a member, looks at the
    // member's value. Gives the position to go on from.
    qsizetype afterString(qsizetype at)
    {
        const qsizetype end = stringEnd(at);
        const DecodedString decoded = decode(at, end);
        maskInside(decoded, m_text.at(at));
        const qsizetype colon = skipBlanks(end);
        if (colon < m_text.size() && m_text.at(colon) == QLatin1Char(':'))
            return afterMember(decoded.text, true, skipBlanks(colon + 1));
        return end;
    }

    // A bare name: the name of a member when a colon follows it, of an attribute or a
    // link's parameter when an equals sign does.
    qsizetype afterName(qsizetype at)
    {
        qsizetype nameEnd = at;
        while (nameEnd < m_text.size() && isNameChar(m_text.at(nameEnd)))
            ++nameEnd;
        const QString name = m_text.mid(at, nameEnd - at);
        const qsizetype next = skipBlanks(nameEnd);
        if (next >= m_text.size())
            return nameEnd;
        if (m_text.at(next) == QLatin1Char(':'))
            return afterMember(name, false, skipBlanks(next + 1));
        if (m_text.at(next) != QLatin1Char('=') || !(namesCredential(name) || namesLinkSecret(name)))
            return nameEnd;
        const qsizetype value = next + 1;
        if (value < m_text.size() && isQuote(m_text.at(value))) {
            const TextSpan span{value, stringEnd(value)};
            addMask(span, true);
            return span.to;
        }
        qsizetype valueEnd = value;
        while (valueEnd < m_text.size() && !m_text.at(valueEnd).isSpace()
               && !QStringLiteral("&#\"'<>,;)]}").contains(m_text.at(valueEnd)))
            ++valueEnd;
        addMask({value, valueEnd}, false);
        return valueEnd;
    }

    // The member `name` whose value starts at `value`. Gives the position to go on from.
    qsizetype afterMember(const QString& name, bool quotedName, qsizetype value)
    {
        if (namesCredential(name)) {
            const TextSpan span{value, valueEnd(value)};
            if (!isNull(span))
                addMask(span, quotedName);
            return span.to;
        }
        if (m_objects.isEmpty() || value >= m_text.size())
            return value;
        ObjectState& object = m_objects.last();
        if (name.compare(QLatin1String("Key"), Qt::CaseInsensitive) == 0) {
            // A name is a string or a bare word; an object or a list names nothing.
            const QChar first = m_text.at(value);
            if (first != QLatin1Char('{') && first != QLatin1Char('['))
                object.keyNamesCredential =
                    object.keyNamesCredential || namesCredential(valueText({value, valueEnd(value)}));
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

    // An element named after a credential, <TokenPair> or <a:TokenPair>: its content up
    // to its end tag. Its attributes are searched as the rest of the text is.
    void maskElement(qsizetype at)
    {
        if (at < m_elementMaskedTo)
            return;   // inside the content of one masked already
        qsizetype nameEnd = at + 1;
        while (nameEnd < m_text.size() && isXmlNameChar(m_text.at(nameEnd)))
            ++nameEnd;
        const QString name = m_text.mid(at + 1, nameEnd - at - 1);
        if (!namesCredential(QStringView(name).mid(name.lastIndexOf(QLatin1Char(':')) + 1)))
            return;
        const qsizetype tagEnd = m_text.indexOf(QLatin1Char('>'), nameEnd);
        if (tagEnd < 0 || m_text.at(tagEnd - 1) == QLatin1Char('/'))
            return;
        qsizetype contentEnd = m_text.indexOf(QStringLiteral("</") + name, tagEnd + 1, Qt::CaseInsensitive);
        if (contentEnd < 0)
            contentEnd = m_text.size();
        if (contentEnd > tagEnd + 1) {
            m_edits.append({{tagEnd + 1, contentEnd}, CredentialMask()});
            m_elementMaskedTo = contentEnd;
        }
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
    void maskInside(const DecodedString& decoded, QChar quote)
    {
        if (decoded.text.isEmpty())
            return;
        if (m_depth >= kMaxStringDepth) {
            m_edits.append({{decoded.rawAt.first(), decoded.rawAt.last()}, CredentialMask()});
            return;
        }
        const QString backslash(QLatin1Char('\\'));
        for (const TextEdit& inner : CredentialScanner(decoded.text, m_depth + 1).edits()) {
            QString replacement = inner.replacement;
            replacement.replace(backslash, backslash + backslash);
            replacement.replace(quote, backslash + quote);
            m_edits.append({{decoded.rawAt.at(inner.span.from), decoded.rawAt.at(inner.span.to)}, replacement});
        }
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
        while (at < m_text.size() && !m_text.at(at).isSpace() && !QStringLiteral(",}]<&").contains(m_text.at(at)))
            ++at;
        return at;
    }

    // The string between `from` (its opening quotation mark) and `to`, its escapes
    // decoded; an escape that means nothing is kept as it stands.
    DecodedString decode(qsizetype from, qsizetype to) const
    {
        const QChar quote = m_text.at(from);
        DecodedString decoded;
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

    const QString& m_text;
    const int m_depth;
    QList<Bracket> m_brackets;
    QHash<qsizetype, qsizetype> m_bracketEnds;   // where each object or list read ends
    QList<ObjectState> m_objects;
    qsizetype m_elementMaskedTo = 0;
    QList<TextEdit> m_edits;
};

} // namespace

QString CredentialMask()
{
    return QStringLiteral("********");
}

QString MaskCredentials(const QString& text)
{
    QList<TextEdit> edits = CredentialScanner(text, 0).edits();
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

QString MaskSecret(const QString& text, const QString& secret)
{
    if (secret.isEmpty())
        return text;
    QString masked = text;
    return masked.replace(secret, CredentialMask());
}
