#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "WorkbookFiles.h"
#include "XlsWorkbookStream.h"

// .xls workbooks the reader tests read, made at test time: BIFF8 records in the
// Workbook stream of an OLE compound file, written byte by byte as they stand, so a
// test can give any record any content. Record types are the reader's (XlsRecord).

struct BiffRecord {
    quint16 type;
    QByteArray data;
};

// The records of a workbook: the globals, then each sheet's own. The globals hold one
// BOUNDSHEET per sheet, in the sheets' order; the book's bytes give each the offset of
// its sheet's BOF.
struct BiffBook {
    QList<BiffRecord> globals;
    QList<QList<BiffRecord>> sheets;
};

// A cell of a sheet made by XlsBook: text (through the shared strings), text in a LABEL
// record of its own (its characters one byte each where they all fit in one, else two),
// a number (General), a number shown as a date (style m/d/yyyy), or TRUE or FALSE (the
// number 1 or 0). A number or a date shows in `format` where it is set, as a spreadsheet
// keeps it: by its id where it is one a workbook gives by id ("0%", "#,##0",
// "\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)", ...), else in a FORMAT record of the book's own;
// or in the built-in format of id `formatId`, by its id alone.
struct XlsCell {
    quint16 row;      // 0-based
    quint16 column;   // 0-based
    enum Kind { Text, Number, Date, Label, Boolean } kind;
    QString text;
    double number = 0;
    QString format = {};
    quint16 formatId = 0;
};

struct XlsSheet {
    QString name;
    QList<XlsCell> cells;
};

// The sheets the damage tests set beside each other: an import sheet of 20 rows, each a
// name in a LABEL, a TIN among the shared strings and an amount ("NAME0", "400-12-3400",
// 12.5, ...), and a sheet of notes of 20 rows of its own ("NOTE0", "T0", 0, ...).
XlsSheet XlsImportSheet(const QString& name);
XlsSheet XlsNotesSheet(const QString& name);

// The records of a sound workbook holding these sheets, each with a DIMENSION that
// spans its cells. The shared strings' record holds at most `stringBytes` bytes; what
// is left goes on in CONTINUE records, a string's characters split between records where
// they do not fit, as a long table's are. Shared strings are kept two bytes a character,
// or, with `narrowStrings`, one byte where all of a string's characters fit in one.
BiffBook XlsBook(const QList<XlsSheet>& sheets, qsizetype stringBytes = 8224, bool narrowStrings = false);
// The records of a sound BIFF5 workbook (of the code page 1252) holding one sheet of
// texts, each in a LABEL record, its characters the code page's bytes.
BiffBook XlsBiff5Book(const QString& sheetName, const QList<XlsCell>& texts);
// The Workbook stream of the book: its records in order, each BOUNDSHEET's offset set.
QByteArray XlsStream(const BiffBook& book);
// The Workbook stream of the book with the sheets `emptied` (indices in the sheets'
// order) taken out: their records gone, each sheet after them placed where its records
// now begin, each emptied sheet where the records of the next sheet left begin (the
// stream's end after the last).
QByteArray XlsStreamWithSheetsEmptied(const BiffBook& book, const QList<qsizetype>& emptied);
// Where the book's stream keeps the place of each sheet: the offset in its BOUNDSHEET,
// in the sheets' order.
QList<qsizetype> XlsSheetPlaceFields(const BiffBook& book);
// An OLE compound file whose one stream, "Workbook", holds these bytes: in sectors of
// its own (padded to the 4096 bytes from which a stream is kept so), or, when it is
// shorter than that and `small` is set, in the 64-byte mini sectors of the mini stream.
// A stream longer than one FAT sector of 512-byte sectors can chain lies in 4096-byte
// sectors (the compound file's version 4), as a workbook of many rows does.
QByteArray XlsCompoundFile(const QByteArray& workbookStream, bool small = false);

void WriteXls(const QString& path, const QList<XlsSheet>& sheets);
// An .xls whose sheet `sheet` holds `rows` as text cells (an empty text gives no cell),
// starting at sheet row `firstRow`, row 1 holding the headings "A", "B", ...: the .xls
// twin of WriteTextWorkbook.
void WriteTextXls(const QString& path, const QString& sheet, const QList<QStringList>& rows, int firstRow);
// The same with cells of any kind: the .xls twin of WriteTypedWorkbook. A number or a
// date shows in its format (none: General, m/d/yyyy); in a book of 1904 dates its
// globals hold a DATEMODE record saying so.
void WriteTypedXls(const QString& path, const QString& sheet, const QList<QList<TypedCell>>& rows, int firstRow,
                   WorkbookDates dates = WorkbookDates::From1900);
// WriteTypedXls where the path ends in ".xls", WriteTypedWorkbook (an .xlsx) otherwise.
void WriteTypedSheetFile(const QString& path, const QString& sheet, const QList<QList<TypedCell>>& rows, int firstRow,
                         WorkbookDates dates = WorkbookDates::From1900);
