#pragma once

#include <QByteArray>
#include <QDate>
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

// A cell as a spreadsheet types it: a text, a number, a boolean (which it shows as TRUE
// or FALSE) or a date, a number or a date shown in its number format ("#,##0.00",
// "m/d/yyyy"; none: General), or a number shown in a built-in format the workbook gives by
// its id alone, as a spreadsheet's buttons apply one (41 to 44, the Accounting formats).
// An empty text is no cell.
struct TypedCell {
    enum class Kind { Text, Number, Boolean, Date };
    Kind kind = Kind::Text;
    QString text;
    double number = 0;
    bool boolean = false;
    QDate date;
    QByteArray format;
    quint8 builtInFormat = 0;   // a number format given by its id alone (0: none)

    static TypedCell Text(const QString& text) { return TypedCell{Kind::Text, text, 0, false, {}, {}}; }
    static TypedCell Number(double number, const QByteArray& format = {})
    {
        return TypedCell{Kind::Number, {}, number, false, {}, format};
    }
    static TypedCell BuiltIn(double number, quint8 id) { return TypedCell{Kind::Number, {}, number, false, {}, {}, id}; }
    static TypedCell Boolean(bool boolean) { return TypedCell{Kind::Boolean, {}, 0, boolean, {}, {}}; }
    static TypedCell Date(const QDate& date, const QByteArray& format)
    {
        return TypedCell{Kind::Date, {}, 0, false, date, format};
    }
};
// How a workbook counts its dates: from 1900, or from 1904 as its date1904 flag (an .xls's
// DATEMODE record) says, each date's serial 1,462 lower.
enum class WorkbookDates { From1900, From1904 };
// The same as WriteTextWorkbook with cells of any kind.
void WriteTypedWorkbook(const QString& path, const QString& sheet, const QList<QList<TypedCell>>& rows, int firstRow,
                        WorkbookDates dates = WorkbookDates::From1900);
