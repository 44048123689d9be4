#include "ImportErrorPass.h"

#include "ImportErrorList.h"
#include "ImportListedRows.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DBObj.h"

#include <map>
#include <memory>

namespace {

qint64 lastErrorRow(DBObj& db)
{
    return ImportScalar(db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM TempPayeeErr"), {},
                        QStringLiteral("Create TempPayeeErr table"))
        .toLongLong();
}

} // namespace

ImportErrorPass::ImportErrorPass(DBObj& db, ImportRun& run, const QString& staging, const QString& fileType)
    : m_db(db), m_run(run), m_staging(staging), m_fileType(fileType), m_lastRowBefore(lastErrorRow(db))
{
    // Each error row keeps the staged row it was made of, as every import's do.
    ImportPrepareErrorRowsOfStagedRows(db);
}

void ImportErrorPass::BeginErrorPass(const QString& caption)
{
    if (!caption.isEmpty())
        m_run.show(caption);
    ImportExec(m_db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    m_recorded.clear();
    m_descriptions.clear();
    m_appliedFor.clear();
}

void ImportErrorPass::RecordErrorRow(const QString& code, const QString& tin, qint64 rowId, const QString& description)
{
    // Recorded when the pass writes its rows: a check records while it reads the staged rows.
    if (tin.isEmpty()) {
        m_appliedFor.append({code, rowId});
        return;
    }
    m_recorded.append({QString::number(m_run.payer.key), code, tin});
    m_descriptions.append(description);
}

void ImportErrorPass::WriteErrorRows(ErrorColumns columns, ErrorNotes notes)
{
    if (m_recorded.isEmpty() && m_appliedFor.isEmpty())
        return;   // nothing recorded: the insert and the notes would change nothing
    {
        // The failures of one description are logged under it.
        std::map<QString, std::unique_ptr<ImportRows>> inserts;
        for (qsizetype i = 0; i < m_recorded.size(); ++i) {
            std::unique_ptr<ImportRows>& insert = inserts[m_descriptions[i]];
            if (!insert)
                insert = std::make_unique<ImportRows>(
                    m_db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, CompName, EE_SSN) VALUES (?, ?, ?)"),
                    m_descriptions[i]);
            insert->run(m_recorded[i]);
        }
    }
    // The columns of ImportErrorListColumns, then NOTES, FILETYPE and CompName: the short
    // set leaves the second name and address lines without a value, the long set writes
    // them empty.
    const QString other = columns == ErrorColumns::Long ? QStringLiteral("''") : QStringLiteral("NULL");
    auto valuesWith = [&](const QString& note) {
        return QStringLiteral("?, s.R_SSN, s.R_FNAME, s.R_MNAME, s.R_LNAME, %1, s.R_ADDR, %1, s.R_CITY, "
                              "s.R_STATE, s.R_POSTALCODE, '', '', %2, ?, NULL")
            .arg(other, note);
    };
    const QString values = valuesWith(notes == ErrorNotes::InInsert ? QStringLiteral("p.CompName") : QStringLiteral("''"));
    const qint64 lastBefore = lastErrorRow(m_db);
    ImportExec(m_db,
               ImportErrorRowsOfStagedRows() + values + QStringLiteral(" FROM ") + m_staging
                   + QStringLiteral(" s INNER JOIN PayeeCntErr p ON s.R_SSN = p.EE_SSN WHERE s.COMPFEDID = ? ORDER BY "
                                    "s.rowid, p.rowid"),
               {m_run.payer.key, m_fileType, m_run.payer.key}, QStringLiteral("Create TempPayeeErr table"));
    if (notes != ErrorNotes::InInsert) {
        // The notes by join reach only the rows this pass wrote of a TIN recorded.
        ImportExec(m_db,
                   QStringLiteral("UPDATE TempPayeeErr SET NOTES = (SELECT p.CompName FROM PayeeCntErr p WHERE p.EE_SSN = "
                                  "TempPayeeErr.SSN ORDER BY p.rowid DESC LIMIT 1) WHERE rowid > ? AND SSN IN (SELECT "
                                  "EE_SSN FROM PayeeCntErr)")
                       + (notes == ErrorNotes::ByJoinIntoBlank ? QStringLiteral(" AND NOTES = ''") : QString()),
                   {lastBefore}, QStringLiteral("Update Notes"));
    }
    // A row applied for is listed alone, once for each of its own codes.
    if (m_appliedFor.isEmpty())
        return;
    ImportRows own(m_db,
                   ImportErrorRowsOfStagedRows() + valuesWith(QStringLiteral("?")) + QStringLiteral(" FROM ") + m_staging
                       + QStringLiteral(" s WHERE s.rowid = ? AND s.COMPFEDID = ?"),
                   QStringLiteral("Create TempPayeeErr table"));
    for (const AppliedFor& row : std::as_const(m_appliedFor))
        own.run({m_run.payer.key, row.code, m_fileType, row.rowId, m_run.payer.key});
}

void ImportErrorPass::SetErrorText(const QString& code, const QString& message)
{
    ImportExec(m_db, QStringLiteral("UPDATE TempPayeeErr SET NOTES = ? WHERE rowid > ? AND NOTES = ?"),
               {message, m_lastRowBefore, code}, QStringLiteral("Update NOTES"));
}

void ImportErrorPass::RemoveListedRecipients(const QString& description)
{
    // A TIN listed takes all its rows; a row applied for, listed by its own row, itself alone.
    ImportExec(m_db,
               QStringLiteral("DELETE FROM ") + m_staging
                   + QStringLiteral(" WHERE R_SSN <> '' AND R_SSN IN (SELECT SSN FROM TempPayeeErr WHERE rowid > ? AND "
                                    "CompanyID = ?) OR rowid IN (SELECT l.staged FROM temp.tallyform_import_listed l JOIN "
                                    "TempPayeeErr e ON e.rowid = l.id WHERE e.rowid > ? AND e.CompanyID = ? AND "
                                    "ifnull(e.SSN, '') = '')"),
               {m_lastRowBefore, m_run.payer.key, m_lastRowBefore, m_run.payer.key}, description);
    // The passes matched the error rows by the TINs as staged; the list names each TIN as
    // the file held it.
    ImportNameTinsAsRead(m_db, m_lastRowBefore);
}
