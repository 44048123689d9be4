#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "EfileForms.h"

class DBObj;

// The e-file workbook of a form type, E-file/<form name>.xlsx: a copy of the form's
// template (Export_Template/<form name>.xlsx) with the work rows filled in from sheet
// row 12 in the table's stored order, on the worksheet named after the form name. The
// exported columns are the work table's text columns in table order (the integer keys
// PersID and COMPFEDID never go out); every value is a text cell.

enum class EfileExportResult {
    Written,    // the workbook is there
    NoRows,     // the work table is empty: no workbook
    Failed,     // the table could not be read, the template not filled or the file not written: no workbook
};

// How an export ended, and for one that failed what failed, in the words the user is
// told ("The file …/E-file/1099-MISC.xlsx was not written: …").
struct EfileExport {
    EfileExportResult result = EfileExportResult::Written;
    QString failure;
};

// A work value as its cell shows it: where its column holds the stored form of text
// (EfileColumnInStoredForm), stored double quotes back to apostrophes; then every "&&"
// to "&" (left to right, so "&&&" gives "&&"). Nothing is trimmed.
QString EfileCellText(const QString& stored, bool storedForm = true);

// Writes the form type's workbook under the program folder (ending in "/"): written
// beside its name, it takes the name only once whole (over a file there). A failure
// leaves no workbook behind and says what failed: the work table, the template, or the
// file (a folder that takes no file, a full disk, a name the file could not take). `status` takes the phases of the export (the main
// window's status panel), `progress` the writing of the workbook (the screen's
// message line), each text shown at once.
EfileExport ExportEfileWorkbook(DBObj& db, const EfileForm& form, const QString& programFolder,
                                      const std::function<void(const QString&)>& status = {},
                                      const std::function<void(const QString&)>& progress = {});

// What the status panel shows around an export, and the empty table's message.
QString ExportStartText(const EfileForm& form);     // "Creating Excel file for 1099-MISC...", "... 1098 ..."
QString ExportSelectText(const EfileForm& form);    // "Selecting 1099-MISC Information..."
QString ExportNoRowsText(const EfileForm& form);    // "No 1099-MISC Record Found."
