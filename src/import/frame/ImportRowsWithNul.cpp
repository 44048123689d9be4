/*
 * Carries rows holding a NUL through staging and back out as error rows. For each row the stage
 * calls `row()`, runs its insert, then calls `staged()`, which records the new rowid.
 * `ImportRowsTakenOut` later uses those rowids to copy the rows into memory and delete them from
 * the staging table, and `list()` writes the copies to TempPayeeErr.
 */
#include "ImportRowsWithNul.h"

#include "ImportCleanUp.h"
#include "ImportForm.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DBObj.h"
#include "DbError.h"
#include "SqlStatement.h"

#include <sqlite3.h>

#include <algorithm>

bool ImportRowHoldsNul(const QStringList& row)
{
    return std::any_of(row.cbegin(), row.cend(), [](const QString& value) { return value.contains(QChar(0)); });
}

QStringList ImportRowWithoutNul(QStringList row)
{
    for (QString& value : row)
        value.remove(QChar(0));
    return row;
}

const QStringList& ImportRowsToStage::row(const QStringList& row, qsizetype index)
{
    m_index = index;
    // Without a list to fill, the scan is skipped and `m_nul` stays false, so `staged()` never
    // reaches the null pointer.
    m_nul = m_withNul && ImportRowHoldsNul(row);
    if (!m_nul)
        return row;
    // The returned reference is to this member, so it holds only until the next row with a NUL.
    m_withoutNul = ImportRowWithoutNul(row);
    return m_withoutNul;
}

void ImportRowsToStage::staged()
{
    // The rowid is that of the connection's latest insert, so no other insert may come between.
    if (m_nul)
        m_withNul->append({m_index, sqlite3_last_insert_rowid(m_db.GetDBHandle())});
}

QString ImportNulRowMessage(const QString& what, qint64 number)
{
    return what + QLatin1Char(' ') + QString::number(number)
           + QStringLiteral(" holds a control character (NUL) and was not imported");
}

ImportRowsTakenOut::ImportRowsTakenOut(DBObj& db, const ImportForm& form, const QList<StagedRowWithNul>& rows,
                                       const std::function<QString(qsizetype index)>& message, const QString& step)
    : m_db(db), m_fileType(form.errorFileType.isEmpty() ? form.formCode : form.errorFileType)
{
    if (rows.isEmpty())
        return;
    const QString staging = form.stagingTable();
    try {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT ") + ImportErrorListSources(form, QStringLiteral("s")).join(QStringLiteral(", "))
                                  + QStringLiteral(" FROM ") + staging + QStringLiteral(" s WHERE s.rowid = ?"));
        for (const StagedRowWithNul& row : rows) {
            read.Reset();
            read.Bind({row.rowId});
            // A staged row no longer there gets no error row and is not counted.
            if (!read.Step())
                continue;
            QVariantList values;
            for (int c = 0; c < read.ColumnCount(); ++c)
                values.append(read.Column(c));
            values.append(message(row.index));
            m_rows.append(values);
        }
    } catch (const DbError&) {
        throw ImportFailure(step);
    }
    ImportRows remove(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE rowid = ?"), step);
    for (const StagedRowWithNul& row : rows)
        remove.run({row.rowId});
}

void ImportRowsTakenOut::list(ImportRun& run)
{
    if (m_rows.isEmpty())
        return;
    const QString columns = ImportErrorListColumns();
    // Three columns have two commas, giving four marks: one per column and one for NOTES. FILETYPE
    // takes the mark after them.
    ImportRows listed(m_db,
                      QStringLiteral("INSERT INTO TempPayeeErr (") + columns + QStringLiteral(", NOTES, FILETYPE, CompName) VALUES (")
                          + QStringList(columns.count(QLatin1Char(',')) + 2, QStringLiteral("?")).join(QStringLiteral(", "))
                          + QStringLiteral(", ?, '1')"),
                      QStringLiteral("Create TempPayeeErr table"));
    for (const QVariantList& row : std::as_const(m_rows))
        listed.run(row + QVariantList{m_fileType});
    // Both counts rise alike, so `original` less `errors` still equals `total`: 10, 2 and 8 become
    // 11, 3 and 8.
    run.original += m_rows.size();
    run.errors += m_rows.size();
}
