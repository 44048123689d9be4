#include "ImportListedRows.h"

#include "ImportErrorList.h"
#include "ImportForm.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DBObj.h"

#include <sqlite3.h>

namespace {

const QString kStep = QStringLiteral("Watch TempPayeeErr table");

QStringList errorRowColumns()
{
    return ImportErrorListColumns().split(QStringLiteral(", "))
           + QStringList{QStringLiteral("NOTES"), QStringLiteral("FILETYPE"), QStringLiteral("CompName")};
}

} // namespace

void ImportPrepareErrorRowsOfStagedRows(DBObj& db)
{
    // The watch lives in the connection's own temporary schema: nothing of it reaches the
    // data file. An error row written through the view keeps the staged row it was made of.
    const QStringList columns = errorRowColumns();
    QStringList values;
    for (const QString& column : columns)
        values.append(QStringLiteral("new.") + column);
    ImportExec(db,
               QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tallyform_import_listed (id INTEGER PRIMARY KEY, staged INTEGER)"),
               {}, kStep);
    ImportExec(db,
               QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS tallyform_import_error_rows AS SELECT NULL AS staged, ")
                   + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM main.TempPayeeErr WHERE 0"),
               {}, kStep);
    ImportExec(db,
               QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS tallyform_import_error_row INSTEAD OF INSERT ON "
                              "tallyform_import_error_rows BEGIN INSERT INTO TempPayeeErr (")
                   + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", "))
                   + QStringLiteral("); INSERT OR REPLACE INTO tallyform_import_listed (id, staged) VALUES "
                                    "(last_insert_rowid(), new.staged); END"),
               {}, kStep);
}

QString ImportErrorRowsOfStagedRows()
{
    return QStringLiteral("INSERT INTO temp.tallyform_import_error_rows (staged, ") + errorRowColumns().join(QStringLiteral(", "))
           + QStringLiteral(") SELECT s.rowid, ");
}

ImportListedRows::ImportListedRows(DBObj& db) : m_db(db)
{
    ImportPrepareErrorRowsOfStagedRows(db);
    ImportExec(db, QStringLiteral("DELETE FROM temp.tallyform_import_listed"), {}, kStep);
    ImportExec(db,
               QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS tallyform_import_listing AFTER INSERT ON main.TempPayeeErr "
                              "BEGIN INSERT OR IGNORE INTO tallyform_import_listed (id) VALUES (new.rowid); END"),
               {}, kStep);
}

ImportListedRows::~ImportListedRows()
{
    // Gone with a rollback already; otherwise taken away before the run commits.
    sqlite3_exec(m_db.GetDBHandle(), "DROP TRIGGER IF EXISTS temp.tallyform_import_listing", nullptr, nullptr, nullptr);
    sqlite3_exec(m_db.GetDBHandle(), "DROP TRIGGER IF EXISTS temp.tallyform_import_error_row", nullptr, nullptr, nullptr);
    sqlite3_exec(m_db.GetDBHandle(), "DROP VIEW IF EXISTS temp.tallyform_import_error_rows", nullptr, nullptr, nullptr);
    sqlite3_exec(m_db.GetDBHandle(), "DROP TABLE IF EXISTS temp.tallyform_import_listed", nullptr, nullptr, nullptr);
}

qint64 ImportListedRows::forStagedReturns(const ImportRun& run, const ImportForm& form) const
{
    // An error row made of a staged row counts while that row is still staged: the row of a
    // return refused on its own is gone, even where another return of its TIN is kept. A row
    // written without its staged row counts by its TIN, which is the staged row's.
    const QString staging = form.stagingTable();
    const QString tin = ImportErrorListSources(form, QStringLiteral("s")).value(1);
    return ImportScalar(m_db,
                        QStringLiteral("SELECT count(*) FROM TempPayeeErr e JOIN temp.tallyform_import_listed l ON l.id = "
                                       "e.rowid WHERE e.CompanyID = ? AND CASE WHEN l.staged IS NULL THEN e.SSN IN (SELECT ")
                            + tin + QStringLiteral(" FROM ") + staging
                            + QStringLiteral(" s WHERE s.COMPFEDID = ?) ELSE EXISTS (SELECT 1 FROM ") + staging
                            + QStringLiteral(" s WHERE s.rowid = l.staged AND s.COMPFEDID = ?) END"),
                        {run.payer.key, run.payer.key, run.payer.key}, kStep)
        .toLongLong();
}
