/*
 * Builds the text blocks of the request log and appends them to its file. The block functions only
 * return lines, which may still hold secrets; masking by value and by name happens in
 * AppendEfileLogBlock, on the way to the file. A direct upload's entry is made of a head and a
 * tail that are built separately, so the head must be appended first.
 */
#include "EfileRequestLog.h"

#include <QDateTime>
#include <QFile>

#include "EfileCredentialMask.h"
#include "ProgramOwnFiles.h"

QString EfileLogPath(const QString& programFolder)
{
    return programFolder + EfileLogName();
}

QString EfileLogDate()
{
    // Month, day and hour carry no leading zero, minutes and seconds do, and AP selects the
    // 12-hour clock: five past two in the afternoon ends in "2:05:00 PM".
    return QDateTime::currentDateTime().toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

bool AppendEfileLogBlock(const QString& programFolder, const QStringList& lines, const EfileLogSecrets& secrets)
{
    // The block is masked and collected in memory before the file is opened, so it goes out in a
    // single write.
    QByteArray block;
    for (const QString& line : lines)
        block += MaskCredentials(secrets.masked(line)).toUtf8() + "\r\n";
    QFile file(EfileLogPath(programFolder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // A short write counts as a failure. Buffered bytes may reach the disk only on close(), so
    // error() is read after it.
    const bool written = file.write(block) == block.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool EmptyEfileLog(const QString& programFolder)
{
    // Opening with Truncate does the emptying; a missing file is created empty.
    QFile file(EfileLogPath(programFolder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.close();
    return true;
}

QStringList AccountLogBlock(const QString& title, const QString& extraLine, const QString& address,
                            const QString& maskedRequest, const QString& response)
{
    QStringList lines{title};
    if (!extraLine.isEmpty())
        lines.append(extraLine);
    lines << QStringLiteral("Web address = ") + address << QStringLiteral("DATE = ") + EfileLogDate() << QString()
          << QStringLiteral("REQUEST = ") + maskedRequest << QString()
          << QStringLiteral("RESPONSE = ") + response << QString(90, QLatin1Char('='))
          << QString() << QString();
    return lines;
}

QStringList UploaderLogBlock(const QString& serviceAddress, const QString& partnerAddress, const QString& token,
                             const QString& commandLine)
{
    // This set knows just the token; other credentials in these lines are left to
    // AppendEfileLogBlock.
    EfileLogSecrets secrets;
    secrets.addCredential(token);
    return {QStringLiteral("[UPLOAD DATA]"),
            QStringLiteral("DATE = ") + EfileLogDate(),
            QString(),
            QStringLiteral("Web service address = ") + secrets.masked(serviceAddress),
            QString(),
            QStringLiteral("Partner address = ") + secrets.masked(partnerAddress),
            QString(),
            QStringLiteral("Upload String = ") + secrets.masked(commandLine),
            QString(),
            QString(90, QLatin1Char('=')),
            QString(),
            QString()};
}

QStringList DirectUploadLogHead(const QString& formName, const QString& request, const QString& response)
{
    // Ends without a line of "=" signs; DirectUploadLogTail adds it once the partner address is
    // known.
    return {QStringLiteral("[FORM = ") + formName + QLatin1Char(']'),
            QStringLiteral("DATE = ") + EfileLogDate(),
            QString(),
            QStringLiteral("REQUEST = ") + request,
            QString(),
            QStringLiteral("RESPONSE = ") + response,
            QString(),
            QString()};
}

QStringList DirectUploadLogTail(const QString& partnerAddress)
{
    return {QStringLiteral("PARTNER WEBSITE = ") + partnerAddress, QString(80, QLatin1Char('=')), QString(), QString()};
}
