#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Workbooks the import tests read, made at test time.

// A file holding exactly these bytes.
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// A zip archive holding exactly these parts (name -> bytes).
void WriteZip(const QString& path, const QMap<QString, QByteArray>& parts);
// The parts of a zip archive, inflated.
QMap<QString, QByteArray> ReadZip(const QString& path);

// The parts of a small .xlsx with one sheet "S", as a workbook made to break the reader
// would hold them: the test sets what the reader is to meet and the rest stays sound.
struct CraftedWorkbook {
    QByteArray sheetData;                                 // what the sheet's <sheetData> holds
    QByteArray beforeData;                                // what the sheet holds before it
    QByteArray sheetTarget = "worksheets/sheet1.xml";     // the workbook's relationship to the sheet
    QByteArray workbookTarget = "xl/workbook.xml";        // the package's relationship to the workbook
    QByteArray numberFormat;                              // when set, cell style 1 shows numbers in it
    QByteArray sheetPart = "xl/worksheets/sheet1.xml";    // where the sheet's XML is stored
    QByteArray sharedStrings;                             // when set, what the shared strings' <sst> holds

    QMap<QString, QByteArray> parts() const;
};
void WriteCraftedWorkbook(const QString& path, const CraftedWorkbook& workbook);

// An .xlsx whose sheet `sheet` holds `rows` (row 1 first) as text cells, with an empty
// sheet "Sheet2" beside it; the rows start at sheet row `firstRow`, row 1 holding the
// headings "A", "B", ...
void WriteTextWorkbook(const QString& path, const QString& sheet, const QList<QStringList>& rows, int firstRow);
