#pragma once

#include <QString>
#include <QStringList>

#include "EfileLogSecrets.h"

// The request log EfileLog.txt in the program folder. Blocks are appended whole (the
// file opened for appending, the lines written, the file closed), every line ending in
// CR LF, in UTF-8. No secret the program holds reaches it: every line goes to the file
// with each secret the writer is handed masked wherever it stands and however it is
// spelt (EfileLogSecrets), and then through MaskCredentials, so that a credential the
// program does not know by its value but by the name that gives it is masked too: in a
// request, a response, an address or a command line.

QString EfileLogPath(const QString& programFolder);
// The current local date and time as the log shows it.
QString EfileLogDate();

// Appends the lines, `secrets` masked in them; false when the file could not be opened
// or written.
bool AppendEfileLogBlock(const QString& programFolder, const QStringList& lines,
                         const EfileLogSecrets& secrets = EfileLogSecrets());
// Empties the log (opened for writing and closed).
bool EmptyEfileLog(const QString& programFolder);

// The block of an account request ("[CREATE ACCOUNT]") or a log-in request
// ("[RETRIEVE ACCOUNT]"); a non-empty extraLine stands right under the title.
QStringList AccountLogBlock(const QString& title, const QString& extraLine, const QString& address,
                            const QString& maskedRequest, const QString& response);
// The block of an upload through the uploader; the log-in token is masked on each of
// its lines (the partner address carries it), in any of its spellings.
QStringList UploaderLogBlock(const QString& serviceAddress, const QString& partnerAddress, const QString& token,
                             const QString& commandLine);
// The two parts of the direct upload's block.
QStringList DirectUploadLogHead(const QString& formName, const QString& request, const QString& response);
QStringList DirectUploadLogTail(const QString& partnerAddress);
