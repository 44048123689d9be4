#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

struct TextImportOptions;

// What the text import wizard shows while it takes a file's lines: "N% Complete".

// N is the absolute value of 100 × characters read ÷ the file's length − 1, rounded
// to a whole number, halves to the even one ("0% Complete" after 10 characters of a
// 1,000-byte file, "49% Complete" after 500).
QString TextImportPercentText(qint64 charactersRead, qint64 fileLength);

// The records of a file's text, as ReadTextImportRecords gives them, telling after
// each line taken how many characters have been read: the lengths of the lines taken
// so far once the qualifier is out, line ends not counted (the names' line neither).
QList<QStringList> ReadTextImportRecordsTelling(const QString& text, const TextImportOptions& options,
                                                const std::function<void(qint64)>& charactersRead);
