#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "UploadLog.h"

class Processes;

// The hand-off of one workbook to our uploader program (EfileUpload in the program
// folder): started with an argument list, its standard output written to the upload
// log, waited for with a time-out while the window keeps painting.
struct UploaderRun {
    QString programFolder;    // ending in "/"
    QString formName;         // "1099-MISC": names the workbook
    QString userId;
    QString productCode;      // "TF" when the installation names none
    QString serviceAddress;
    int timeoutMs = 120000;
};

QString UploaderPath(const QString& programFolder);
// The four arguments: workbook path, user id, product code, service address.
QStringList UploaderArguments(const UploaderRun& run);
// The run as the request log shows it: program, arguments and the log it writes. It
// holds no password and no token (the uploader gets neither).
QString UploaderCommandLine(const UploaderRun& run);

// What one hand-off came to. The upload failed unless the uploader was there, ended in
// time with exit code 0 and wrote a log whose line 6 ends in "1".
struct UploaderResult {
    bool Started = false;
    int ExitCode = -1;
    UploadOutcome Outcome;
    bool succeeded() const { return Started && ExitCode == 0 && Outcome.Succeeded; }
};

UploaderResult RunUploader(Processes& processes, const UploaderRun& run, const QString& token,
                           const std::function<void()>& paint);
