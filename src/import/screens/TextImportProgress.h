#pragma once

#include <QString>
#include <QtGlobal>

// What the text import wizard shows while it takes a file's lines: "N% Complete".

// N is the absolute value of 100 × characters read ÷ the file's length − 1, rounded
// to a whole number, halves to the even one ("0% Complete" after 10 characters of a
// 1,000-byte file, "49% Complete" after 500).
QString TextImportPercentText(qint64 charactersRead, qint64 fileLength);
