/*
 * Collects assignments and conditions and turns them into one parameterised UPDATE when run is
 * called; running leaves the lists as they are. Values are matched to ? marks by position, so each
 * name or condition must be appended together with its value.
 */
#include "CopyStatement.h"

#include "DBObj.h"
#include "SqlScan.h"

CopyStatement::CopyStatement(const QString& table)
    : m_table(table)
{
}

void CopyStatement::set(const QString& column, const QVariant& value)
{
    m_columns.append(column);
    m_values.append(value);
}

void CopyStatement::where(const QString& column, const QVariant& value)
{
    m_conditions.append(Bracketed(column) + QStringLiteral(" = ?"));
    m_keys.append(value);
}

void CopyStatement::whereEmpty(const QString& column)
{
    // A NULL does not equal '', so rows holding NULL are not selected.
    m_conditions.append(Bracketed(column) + QStringLiteral(" = ''"));
}

void CopyStatement::skipUnchanged()
{
    m_skipUnchanged = true;
}

bool CopyStatement::run(DBObj& db, const QString& calledFrom) const
{
    if (m_columns.isEmpty())
        return true;
    QStringList assignments;
    for (const QString& column : m_columns)
        assignments.append(Bracketed(column) + QStringLiteral(" = ?"));
    QStringList conditions = m_conditions;
    QVariantList params = m_values + m_keys;
    if (m_skipUnchanged) {
        QStringList unchanged;
        // IS compares NULL like any other value, and BINARY overrides a case-blind column
        // collation, so 'abc' still counts as different from 'ABC'.
        for (const QString& column : m_columns)
            unchanged.append(Bracketed(column) + QStringLiteral(" IS ? COLLATE BINARY"));
        conditions.append(QStringLiteral("NOT (") + unchanged.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
        // The set values are bound a second time, after the keys: A = 1 and B = 2 where K = 3
        // binds 1, 2, 3, 1, 2.
        params += m_values;
    }
    QString sql = QStringLiteral("UPDATE ") + Bracketed(m_table) + QStringLiteral(" SET ")
                  + assignments.join(QStringLiteral(", "));
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return db.Execute(sql, params, calledFrom) == 0;
}
