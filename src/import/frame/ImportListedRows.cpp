#include "ImportListedRows.h"

#include "ImportErrorList.h"
#include "ImportForm.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DBObj.h"

#include <sqlite3.h>

namespace {

const QString kStep = QStringLiteral("Watch TempPayeeErr table");

} // namespace

ImportListedRows::ImportListedRows(DBObj& db) : m_db(db)
{
    // The watch lives in the connection's own temporary schema: nothing of it reaches the
    // data file.
    ImportExec(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tallyform_import_listed (id INTEGER PRIMARY KEY)"), {},
               kStep);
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
    sqlite3_exec(m_db.GetDBHandle(), "DROP TABLE IF EXISTS temp.tallyform_import_listed", nullptr, nullptr, nullptr);
}

qint64 ImportListedRows::forStagedReturns(const ImportRun& run, const ImportForm& form) const
{
    // The error row's TIN is the staged row's, as the error rows are made of them.
    const QString tin = ImportErrorListSources(form, QStringLiteral("s")).value(1);
    return ImportScalar(m_db,
                        QStringLiteral("SELECT count(*) FROM TempPayeeErr e JOIN temp.tallyform_import_listed l ON l.id = "
                                       "e.rowid WHERE e.CompanyID = ? AND e.SSN IN (SELECT ")
                            + tin + QStringLiteral(" FROM ") + form.stagingTable() + QStringLiteral(" s WHERE s.COMPFEDID = ?)"),
                        {run.payer.key, run.payer.key}, kStep)
        .toLongLong();
}
