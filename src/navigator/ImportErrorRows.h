#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class DBObj;

// The import error list (TempPayeeErr): the recipient rows an import rejected, one per
// rejected recipient with its payer, the import's file type and an explanation. The
// error viewer shows one payer's rows of one file type at a time and deletes exactly
// the rows it shows.

// A payer that has error rows, as the viewer's payer box lists it: by its names, its
// key beside them as the entry's data.
struct ErrorPayer {
    qint64 companyId = 0;   // COMPANY.COMPANYID
    QString names;          // NAME, a space, NAME2
};

// The list the viewer shows: a payer's error rows of one file type ("Recipients List",
// "1099MISC", ...). The file type is the text the user sees; stored values are matched
// in their stored form.
struct ImportErrorList {
    qint64 companyId = 0;
    QString fileType;
};

// LoadErrorPayers: every payer with at least one error row, each once.
std::vector<ErrorPayer> LoadErrorPayers(DBObj& db);
// LoadErrorFileTypes: the distinct file types of the payer's error rows (a missing one as
// empty text).
QStringList LoadErrorFileTypes(DBObj& db, qint64 companyId);

// The grid's column headings, in order; one column has no heading and shows nothing.
QStringList ImportErrorHeadings();
// The rows of the list, ordered by TIN, each as the grid's cells in heading order.
std::vector<QStringList> ImportErrorRows(DBObj& db, const ImportErrorList& list);
// Deletes the rows of the list (exactly those ImportErrorRows gives) in one transaction.
// False when the delete failed (the database object has logged it); nothing is deleted then.
bool DeleteImportErrors(DBObj& db, const ImportErrorList& list);
