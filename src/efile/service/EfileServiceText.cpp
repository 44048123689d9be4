/*
 * Lays out request texts by hand around values that Qt escapes, and takes answers apart by plain
 * character scans without parsing them as JSON. The same builder gives the text to send and, with
 * a masked key, the text to log.
 */
#include "EfileServiceText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "EfileCredentialMask.h"

namespace {

QString jsonString(const QString& value)
{
    // The compact form of ["value"]: the value as a JSON string between the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For the value a the array is ["a"], five bytes, of which the middle three are kept.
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
        // Tested before the mask, so a missing value shows as null in the masked form too.
        if (!member.value)
            text += QStringLiteral("null");
        else if (!maskedKey.isEmpty() && member.key == maskedKey)
            text += jsonString(CredentialMask());
        else
            text += jsonString(*member.value);
    }
    return text + QLatin1Char('}');
}

QString CleanServiceResponse(const QString& text)
{
    // Colon and comma are not in the set, so {"Successful":true} becomes Successful:true.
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
    // indexOf finds an empty delimiter at 0, which would cut everything away; it counts as not
    // found instead.
    const qsizetype at = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
    // Blanks before a found delimiter stay: " ab =c" cut at "=" gives "ab ".
    return at < 0 ? trimRightBlanks(rest) : rest.left(at);
}

QString RestAfter(const QString& text, const QString& delimiter)
{
    const QString rest = trimLeftBlanks(text);
    const qsizetype at = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
    return at < 0 ? QString() : rest.mid(at + delimiter.size());
}
