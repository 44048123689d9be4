#pragma once

#include <QString>
#include <QtGlobal>

class DBObj;
struct ImportForm;
struct ImportRun;

// Makes the connection ready for `ImportErrorRowsOfStagedRows`; kept until a watch ends.
// Failures are ImportFailure.
void ImportPrepareErrorRowsOfStagedRows(DBObj& db);
// The start of a statement writing error rows made of staged rows: the columns of
// `ImportErrorListColumns`, NOTES, FILETYPE and CompName follow "SELECT s.rowid, " (the
// staging table's alias is s), and the watch keeps each error row's staged row.
QString ImportErrorRowsOfStagedRows();

// The rows one import run writes into the import error list, watched from the run's
// start inside its transaction: a check may list the rows of a TIN ("Duplicate TIN",
// "Same TIN with different First and Last Name") and still import their returns, and the
// user is told of such rows as of the returns refused.
class ImportListedRows {
public:
    // Starts the watch; made inside the run's transaction, which takes it away when it
    // rolls back. Failures are ImportFailure.
    explicit ImportListedRows(DBObj& db);
    ~ImportListedRows();
    ImportListedRows(const ImportListedRows&) = delete;
    ImportListedRows& operator=(const ImportListedRows&) = delete;

    // The rows written so far for the run's payer whose TIN is that of a row the staging
    // table holds for the payer: rows listed for returns the run goes on to import.
    // Failures are ImportFailure.
    qint64 forStagedReturns(const ImportRun& run, const ImportForm& form) const;

private:
    DBObj& m_db;
};
