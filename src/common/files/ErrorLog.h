#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// error.log in the program folder: one line per misuse of the file object.

// Tells the time a log line is stamped with; an empty one means the system clock.
using ErrorLogClock = std::function<QDateTime()>;

// The log's file name in the program folder.
QString ErrorLogName();

// One line of error.log: "mm-dd-yyyy<TAB>hh:mm:ss<TAB>message" followed by CR LF.
QString ErrorLogLine(const QDateTime& when, const QString& message);

// Returns condition. When it is false, appends message to error.log, stamped with
// the current time (or the given one).
bool WriteErrorLog(bool condition, const QString& message);
bool WriteErrorLog(bool condition, const QString& message, const QDateTime& when);
