#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct EfileForm;

// The e-file templates, Export_Template/<form name>.xlsx in the program folder, and the
// filling of a copy of one into the e-file workbook.
//
// Ours hold one worksheet named after the form name: the form name in A1 and the
// exported column names of the form's work table in row 11, in table order; rows 2 to
// 10 are empty and rows from 12 down are free for the returns. The build makes them
// from the work tables of the schema registry.

QString EfileTemplatePath(const QString& programFolder, const QString& formName);

// The work table's columns that go into the workbook, in table order: every column
// but the integer, binary and GUID ones (the keys PersID and COMPFEDID stay out).
bool EfileColumnExported(const QString& declaredType);
QStringList EfileExportColumns(const EfileForm& form);

// Writes the template of one form type, or of all ten into `folder` (made when
// missing); false when a file cannot be written.
bool WriteEfileTemplate(const EfileForm& form, const QString& path);
bool WriteEfileTemplates(const QString& folder);

enum class TemplateFillResult {
    Written,
    NoTemplate,   // the template is missing, no sound workbook, or larger than a template may be
    NoSheet,      // it has no worksheet of that name
    RowsTaken,    // its worksheet holds cells from row 12 down
    TooManyRows,  // more rows than a worksheet holds from row 12 down
    NotWritten,   // the target could not be written
};

// Writes a copy of the template to `target` that is the template unchanged except
// that the worksheet named `sheetName` is the active sheet, holds `rows` as text cells
// from sheet row 12 down (row k in row 12 + k, value i in column i; an empty value
// leaves its cell blank), and has columns 2 to n + 1 fitted to the longest of their
// texts (n the widest row; `headings` are measured too: the template's own texts).
// Column 1 keeps the template's width. Nothing is written on a failure.
TemplateFillResult FillEfileTemplate(const QString& templatePath, const QString& sheetName,
                                     const QList<QStringList>& rows, const QStringList& headings,
                                     const QString& target);
