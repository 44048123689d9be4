/*
 * Hands a finished workbook to the uploader program and turns its exit code and log into a result.
 * The argument list and the command line text come from the same run, but only the list is
 * executed.
 */
#include "EfileUploadStep.h"

#include <QDir>
#include <QFileInfo>

#include "EfileScreenData.h"
#include "Processes.h"

QString UploaderPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("EfileUpload");
}

QStringList UploaderArguments(const UploaderRun& run)
{
    return {EfileWorkbookPath(run.programFolder, run.formName), run.userId,
            run.productCode.isEmpty() ? QStringLiteral("TF") : run.productCode, run.serviceAddress};
}

QString UploaderCommandLine(const UploaderRun& run)
{
    QStringList parts{QLatin1Char('"') + UploaderPath(run.programFolder) + QLatin1Char('"')};
    for (const QString& argument : UploaderArguments(run))
        parts.append(QLatin1Char('"') + argument + QLatin1Char('"'));
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" > \"") + UploadLogPath(run.programFolder)
        + QLatin1Char('"');
}

UploaderResult RunUploader(Processes& processes, const UploaderRun& run, const QString& token,
                           const std::function<void()>& paint)
{
    // The defaults, not started and exit code -1, go back unchanged when the uploader is missing
    // or not executable, and succeeded() is then false.
    UploaderResult result;
    const QString program = UploaderPath(run.programFolder);
    const QFileInfo uploader(program);
    if (!uploader.isFile() || !uploader.isExecutable())
        return result;
    // The log's folder has to exist before the uploader's output can be written there.
    QDir().mkpath(QFileInfo(UploadLogPath(run.programFolder)).absolutePath());
    result.Started = true;
    result.ExitCode = processes.runToFile(program, UploaderArguments(run), UploadLogPath(run.programFolder),
                                          run.timeoutMs, paint);
    result.Outcome = ReadUploadLog(UploadLogPath(run.programFolder), token);
    return result;
}
