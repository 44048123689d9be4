#pragma once

#include <QString>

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

// Previews the list's report, from which the user may print it. True when pages were
// produced. The report engine does not draw this layout yet: nothing is shown and the
// answer is false.
bool PreviewImportErrorReport(DBObj& db, const ImportErrorList& list);
