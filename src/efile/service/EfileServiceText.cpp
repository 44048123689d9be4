#include "EfileServiceText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <optional>

namespace {

QString jsonString(const QString& value)
{
    // The compact form of ["value"]: the value as a JSON string between the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString trimLeftBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

QString trimRightBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// A part of a text: the characters from `from` up to, not including, `to`.
struct TextSpan {
    qsizetype from = 0;
    qsizetype to = 0;
};

// The names under which the service hands out a credential: the log-in token (a token
// pair, whose name part is "tn") and the password reset link.
bool namesCredential(const QString& name)
{
    for (const char* credential : {"TokenPair", "PasswordResetLink", "tn"}) {
        if (name.compare(QLatin1String(credential), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Finds where a service's answer holds a credential. A credential is the whole value of
// a member named after one (a string, an object, an array or a bare word; null holds
// nothing), and the Value member of a {"Key": name, "Value": ...} pair whose Key names
// one, at any depth. The answer is read leniently: a reply that is cut off or not quite
// JSON is still searched, and an open string or bracket runs to the end of the text.
class ResponseSecretScanner {
public:
    explicit ResponseSecretScanner(const QString& text) : m_text(text) {}

    QList<TextSpan> secretSpans()
    {
        qsizetype at = 0;
        while (at < m_text.size()) {
            const QChar c = m_text.at(at);
            if (c == QLatin1Char('"')) {
                at = afterString(at);
                continue;
            }
            if (c == QLatin1Char('{'))
                m_objects.append(ObjectState{});
            else if (c == QLatin1Char('}'))
                closeObject();
            ++at;
        }
        while (!m_objects.isEmpty())
            closeObject();
        return m_spans;
    }

private:
    struct ObjectState {
        bool keyNamesCredential = false;
        std::optional<TextSpan> value;
    };

    // Reads the string that opens at `at`; when it is a member's name, looks at the
    // member's value. Gives the position to go on from.
    qsizetype afterString(qsizetype at)
    {
        const qsizetype end = stringEnd(at);
        const qsizetype colon = skipBlanks(end);
        if (colon >= m_text.size() || m_text.at(colon) != QLatin1Char(':'))
            return end;
        const QString name = stringText(at, end);
        const qsizetype value = skipBlanks(colon + 1);
        const TextSpan span{value, valueEnd(value)};
        if (namesCredential(name)) {
            if (!isNull(span))
                m_spans.append(span);
            return span.to;
        }
        if (!m_objects.isEmpty()) {
            ObjectState& object = m_objects.last();
            if (name.compare(QLatin1String("Key"), Qt::CaseInsensitive) == 0 && value < m_text.size() &&
                m_text.at(value) == QLatin1Char('"'))
                object.keyNamesCredential = object.keyNamesCredential || namesCredential(stringText(value, span.to));
            else if (name.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0 && !isNull(span))
                object.value = span;
        }
        return value;
    }

    void closeObject()
    {
        if (m_objects.isEmpty())
            return;
        const ObjectState object = m_objects.takeLast();
        if (object.keyNamesCredential && object.value)
            m_spans.append(*object.value);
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
        for (++at; at < m_text.size(); ++at) {
            if (m_text.at(at) == QLatin1Char('\\'))
                ++at;
            else if (m_text.at(at) == QLatin1Char('"'))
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
        if (first == QLatin1Char('"'))
            return stringEnd(at);
        if (first == QLatin1Char('{') || first == QLatin1Char('[')) {
            int depth = 0;
            while (at < m_text.size()) {
                const QChar c = m_text.at(at);
                if (c == QLatin1Char('"')) {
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
        while (at < m_text.size() && !m_text.at(at).isSpace() && !QStringLiteral(",}]").contains(m_text.at(at)))
            ++at;
        return at;
    }

    // The text of the string between `from` and `to`, its escapes decoded.
    QString stringText(qsizetype from, qsizetype to) const
    {
        const QString quoted = m_text.mid(from, to - from);
        if (!quoted.contains(QLatin1Char('\\')))
            return quoted.mid(1, quoted.size() - 2);
        const QJsonDocument decoded = QJsonDocument::fromJson((QLatin1Char('[') + quoted + QLatin1Char(']')).toUtf8());
        return decoded.array().at(0).toString();
    }

    bool isNull(const TextSpan& span) const
    {
        return QStringView(m_text).mid(span.from, span.to - span.from) == QLatin1String("null");
    }

    const QString& m_text;
    QList<ObjectState> m_objects;
    QList<TextSpan> m_spans;
};

} // namespace

QString BuildRequestText(const QList<RequestMember>& members, const QString& maskedKey)
{
    QString text = QStringLiteral("{\t");
    bool first = true;
    for (const RequestMember& member : members) {
        if (!first)
            text += QStringLiteral(",\t");
        first = false;
        text += jsonString(member.key) + QStringLiteral(": ");
        if (!member.value)
            text += QStringLiteral("null");
        else if (!maskedKey.isEmpty() && member.key == maskedKey)
            text += jsonString(CredentialMask());
        else
            text += jsonString(*member.value);
    }
    return text + QLatin1Char('}');
}

QString CredentialMask()
{
    return QStringLiteral("********");
}

QString MaskResponseText(const QString& response)
{
    QList<TextSpan> spans = ResponseSecretScanner(response).secretSpans();
    std::sort(spans.begin(), spans.end(), [](const TextSpan& a, const TextSpan& b) { return a.from < b.from; });
    const QString mask = QLatin1Char('"') + CredentialMask() + QLatin1Char('"');
    QString masked;
    masked.reserve(response.size());
    qsizetype done = 0;
    for (const TextSpan& span : spans) {
        if (span.from < done)
            continue; // inside a value already masked
        masked += QStringView(response).mid(done, span.from - done);
        masked += mask;
        done = span.to;
    }
    masked += QStringView(response).mid(done);
    return masked;
}

QString MaskSecret(const QString& text, const QString& secret)
{
    if (secret.isEmpty())
        return text;
    QString masked = text;
    return masked.replace(secret, CredentialMask());
}

QString CleanServiceResponse(const QString& text)
{
    static const QString dropped = QStringLiteral("\"$<>|*`!@%^({[)}]+#_\\");
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        if (!dropped.contains(c))
            cleaned += c;
    }
    return cleaned;
}

QString CutBefore(const QString& text, const QString& delimiter)
{
    const QString rest = trimLeftBlanks(text);
    const qsizetype at = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
    return at < 0 ? trimRightBlanks(rest) : rest.left(at);
}

QString RestAfter(const QString& text, const QString& delimiter)
{
    const QString rest = trimLeftBlanks(text);
    const qsizetype at = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
    return at < 0 ? QString() : rest.mid(at + delimiter.size());
}
