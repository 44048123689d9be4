#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A worksheet read from a workbook file as the sheet shows it: rows of displayed texts,
// and what a read ended with. Each reader (.xlsx, .xls) gives one; WorkbookRead picks the
// reader. A workbook is outside input: what cannot be read is a status with a message,
// never a crash, and a name that is no regular file is refused before it is read.

enum class WorkbookFormat {
    Xlsx,      // an Office Open XML workbook (a zip archive)
    Xls,       // a BIFF workbook (an OLE compound file)
    Unknown,   // anything else, or a file that cannot be read
};

// What a read ended with.
enum class WorkbookStatus {
    Read,        // the sheet was found and read
    NoFile,      // the file could not be opened
    NotAFile,    // the name is a folder, a device or a pipe
    NotWorkbook, // the first bytes are of no workbook format
    NoSheet,     // the workbook holds no sheet of that name
    Damaged,     // the file is not a sound workbook
    Refused,     // it asks for more than a workbook may (entries, sizes, a DTD)
};

// How much an .xlsx may ask of the reader. An archive beyond these is refused before
// (entries) or while (bytes, counted as they are inflated) it is read.
struct WorkbookLimits {
    qint64 maxEntries = 10000;
    qint64 maxPartBytes = 512LL * 1024 * 1024;    // one inflated XML part
    qint64 maxTotalBytes = 1024LL * 1024 * 1024;  // every part the reader inflates
};

// The cells a read takes: rows 1 to lastRow and columns 1 to lastColumn (1-based, as
// the sheet numbers them); zero means no bound. Rows firstSkippedRow to lastSkippedRow
// are not taken where firstSkippedRow is above zero: the .xls reader gives them empty and
// refuses no cell of theirs it cannot read.
struct SheetRange {
    qint64 lastRow = 0;
    int lastColumn = 0;
    qint64 firstSkippedRow = 0;
    qint64 lastSkippedRow = 0;
};

struct SheetRead {
    WorkbookStatus status = WorkbookStatus::NoFile;
    QString detail;              // what went wrong, for the log
    QList<QStringList> rows;     // rows[r - 1][c - 1]; rows may be shorter than others

    bool ok() const { return status == WorkbookStatus::Read; }
    // The displayed text of a cell (1-based); empty outside what was read.
    QString cell(qint64 row, int column) const;
};
