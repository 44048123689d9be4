#pragma once

#include "TextImportFile.h"

#include <optional>

// Records as a text file of one line each gives them: below a line of column names when
// `names` is given (line 1, records from line 2), else from line 1.
inline TextImportRecords LineRecords(const QList<QStringList>& records, const std::optional<QStringList>& names = std::nullopt)
{
    TextImportRecords read;
    read.records = records;
    const qint64 first = names ? 2 : 1;
    for (qsizetype i = 0; i < records.size(); ++i)
        read.lines.append(first + i);
    return read;
}
