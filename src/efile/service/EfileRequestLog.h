#pragma once

#include <QString>
#include <QStringList>

// The request log EfileLog.txt in the program folder. Blocks are appended whole (the
// file opened for appending, the lines written, the file closed), every line ending in
// CR LF, in UTF-8. No credential reaches it: callers hand in the masked request, and
// every line goes through MaskCredentials on its way to the file, so a token, a reset
// link or a link's secret parameter is masked wherever it stands: in a response, an
// address or a command line.

QString EfileLogPath(const QString& programFolder);
// The current local date and time as the log shows it.
QString EfileLogDate();

// Appends the lines; false when the file could not be opened or written.
bool AppendEfileLogBlock(const QString& programFolder, const QStringList& lines);
// Empties the log (opened for writing and closed).
bool EmptyEfileLog(const QString& programFolder);

// The block of an account request ("[CREATE ACCOUNT]") or a log-in request
// ("[RETRIEVE ACCOUNT]"); a non-empty extraLine stands right under the title.
QStringList AccountLogBlock(const QString& title, const QString& extraLine, const QString& address,
                            const QString& maskedRequest, const QString& response);
// The block of an upload through the uploader; the current token is masked in the
// partner address as it stands, whatever its shape.
QStringList UploaderLogBlock(const QString& serviceAddress, const QString& partnerAddress, const QString& token,
                             const QString& commandLine);
// The two parts of the direct upload's block.
QStringList DirectUploadLogHead(const QString& formName, const QString& request, const QString& response);
QStringList DirectUploadLogTail(const QString& partnerAddress);
