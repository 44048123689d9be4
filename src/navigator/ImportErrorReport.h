#pragma once

#include <QString>

#include <functional>

#include "ImportErrorRows.h"

class DBObj;

// The printed form of an import error list: the payer's names and, per rejected row,
// the TIN, full name, second name, address, telephone, ID number, file type and
// explanation, ordered by TIN.

// The layout the list prints through: "ExportError.rpt" for a file type beginning with
// "Export", "errorinfo.rpt" for any other.
QString ImportErrorReportFile(const QString& fileType);

// The rows the report draws (the saved query Error_Info): two bound values, the payer's
// COMPANYID and the file type in its stored form (QuoteForSql of the text shown).
QString ImportErrorReportSql();

// The same rows as the saved query Error_Info reads them: the payer and the file type
// from ReportFilter, where PreviewImportErrorReport writes them bound.
QString ImportErrorQuerySql();

// Runs a listing layout by its file name over the data file; true when pages were
// produced. The main window hands the report engine's preview in.
using ImportErrorPreview = std::function<bool(const QString& fileName)>;

// Previews the list's report, from which the user may print it: saves Error_Info for
// the list, runs its layout through `preview` and drops the query again. True when
// pages were produced; false, with nothing shown, without a preview or when the query
// could not be saved.
bool PreviewImportErrorReport(DBObj& db, const ImportErrorList& list, const ImportErrorPreview& preview);
