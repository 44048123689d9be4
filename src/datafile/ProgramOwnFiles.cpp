#include "ProgramOwnFiles.h"

#include "DataFileCompaction.h"
#include "DataFileMaker.h"
#include "ErrorLog.h"
#include "FormTypes.h"

QString ProgramLockName()
{
    return QStringLiteral("Tallyform2015.lock");
}

QString EfileLogName()
{
    return QStringLiteral("EfileLog.txt");
}

QString EfileWorkbookName(const QString& formName)
{
    return QStringLiteral("E-file/") + formName + QStringLiteral(".xlsx");
}

QString UploadLogName()
{
    return QStringLiteral("E-file/Upload_Log.txt");
}

QStringList ProgramOwnFiles(const QString& programFolder)
{
    QStringList files{programFolder + DataFile::FileName(), programFolder + CompactionTemporaryName(),
                      programFolder + ProgramLockName(),    programFolder + ErrorLogName(),
                      programFolder + EfileLogName(),       programFolder + UploadLogName()};
    // The e-file screen names each workbook after the form's printed name.
    for (const FormType& type : FormTypes::all()) {
        if (!type.EfileTable.isEmpty())
            files.append(programFolder + EfileWorkbookName(type.Caption));
    }
    return files;
}
