#pragma once

#include <QString>
#include <QStringList>

// "Tallyform2015.lock": the lock a running copy of the program holds in its folder.
QString ProgramLockName();
// "EfileLog.txt": the e-file request log in the program folder.
QString EfileLogName();
// "E-file/1099-MISC.xlsx": the workbook of an e-filed form (by its name), which each
// submission of that form deletes and writes anew through "<workbook>.part" beside it.
QString EfileWorkbookName(const QString& formName);
// "E-file/Upload_Log.txt": the uploader's answer, emptied before each submission.
QString UploadLogName();

// The files the program writes or removes in its folder beside the year's data file,
// which no backup, template or printed file may take the name of: the data file itself
// (the compaction writes over it whatever file is open), the compaction's copy
// "w20152.mdb", the lock of the running program, error.log, the e-file log, and in the
// E-file folder the workbook of every form that is e-filed and the upload log. The
// copies on their way beside each (".part") are kept with it.
QStringList ProgramOwnFiles(const QString& programFolder);
