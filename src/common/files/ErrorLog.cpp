/*
 * Appends a time-stamped line to the log when a checked condition is false and hands the condition
 * back, so a caller can log and branch in one expression.
 */
#include "ErrorLog.h"

#include <QFile>

#include "AppPath.h"

QString ErrorLogName()
{
    return QStringLiteral("error.log");
}

QString ErrorLogLine(const QDateTime& when, const QString& message)
{
    return when.toString(QStringLiteral("MM-dd-yyyy")) % QLatin1Char('\t')
        % when.toString(QStringLiteral("HH:mm:ss")) % QLatin1Char('\t') % message
        % QStringLiteral("\r\n");
}

bool WriteErrorLog(bool condition, const QString& message)
{
    return WriteErrorLog(condition, message, QDateTime::currentDateTime());
}

bool WriteErrorLog(bool condition, const QString& message, const QDateTime& when)
{
    if (condition)
        return condition;
    // Opened, written in one piece and closed for each line, so lines never interleave.
    QFile log(AppPathSlash() + ErrorLogName());
    // A log that cannot be opened is passed over without a word; the caller gets the condition
    // either way.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(ErrorLogLine(when, message).toUtf8());
    return condition;
}
