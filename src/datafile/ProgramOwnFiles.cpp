#include "ProgramOwnFiles.h"

#include "DataFileCompaction.h"
#include "DataFileMaker.h"
#include "ErrorLog.h"

QString ProgramLockName()
{
    return QStringLiteral("Tallyform2015.lock");
}

QString EfileLogName()
{
    return QStringLiteral("EfileLog.txt");
}

QStringList ProgramOwnFiles(const QString& programFolder)
{
    return {programFolder + DataFile::FileName(), programFolder + CompactionTemporaryName(),
            programFolder + ProgramLockName(), programFolder + ErrorLogName(), programFolder + EfileLogName()};
}
