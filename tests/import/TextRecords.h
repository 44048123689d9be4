#pragma once

#include "TextImportFile.h"

// Records as a text file of one line each gives them, from line 1; with
// `firstLineValues` 0 none of them is short.
inline TextImportRecords LineRecords(const QList<QStringList>& records, qsizetype firstLineValues = 0)
{
    TextImportRecords read;
    read.records = records;
    for (qsizetype i = 0; i < records.size(); ++i)
        read.lines.append(i + 1);
    read.firstLineValues = firstLineValues;
    return read;
}
