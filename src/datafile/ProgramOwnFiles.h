#pragma once

#include <QString>
#include <QStringList>

// "Tallyform2015.lock": the lock a running copy of the program holds in its folder.
QString ProgramLockName();
// "EfileLog.txt": the e-file request log in the program folder.
QString EfileLogName();

// The files the program writes or removes in its folder beside the year's data file,
// which no backup, template or printed file may take the name of: the data file itself
// (the compaction writes over it whatever file is open), the compaction's copy
// "w20152.mdb", the lock of the running program, error.log and the e-file log.
QStringList ProgramOwnFiles(const QString& programFolder);
