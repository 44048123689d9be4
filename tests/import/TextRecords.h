#pragma once

#include "TextImportFile.h"

#include <optional>

// Records as a text file of one line each gives them, and how many values its first line
// has, as a reading of the file takes that count: below a line of column names when
// `names` is given (line 1, records from line 2), else from line 1, the first record's.
inline TextImportRecords LineRecords(const QList<QStringList>& records, const std::optional<QStringList>& names = std::nullopt)
{
    TextImportRecords read;
    read.records = records;
    const qint64 first = names ? 2 : 1;
    for (qsizetype i = 0; i < records.size(); ++i)
        read.lines.append(first + i);
    read.firstLineValues = names ? names->size() : records.isEmpty() ? 0 : records.first().size();
    return read;
}
