#include "ImportStatements.h"

#include "DBObj.h"
#include "DbError.h"
#include "SqlStatement.h"

#include <sqlite3.h>

void ImportExec(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    if (db.Execute(sql, params, description) != 0)
        throw ImportFailure(description);
}

QVariant ImportScalar(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    try {
        SqlStatement statement = SqlStatement::Prepare(db.GetDBHandle(), sql);
        statement.Bind(params);
        return statement.Step() ? statement.Column(0) : QVariant();
    } catch (const DbError&) {
        throw ImportFailure(description);
    }
}

QString Bracket(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

ImportRows::ImportRows(DBObj& db, const QString& sql, const QString& description)
    : m_db(db), m_sql(sql), m_description(description)
{
    try {
        m_statement = SqlStatement::Prepare(db.GetDBHandle(), sql).Release();
    } catch (const DbError&) {
        m_statement = nullptr;
    }
}

ImportRows::~ImportRows()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
}

void ImportRows::run(const QVariantList& values)
{
    bool done = m_statement && sqlite3_bind_parameter_count(m_statement) == values.size();
    if (done) {
        try {
            RefuseTextWithNul(values);
        } catch (const DbError&) {
            done = false;
        }
    }
    for (int i = 0; done && i < values.size(); ++i)
        done = BindSqlValue(m_statement, i + 1, values.at(i)) == SQLITE_OK;
    if (done)
        done = sqlite3_step(m_statement) == SQLITE_DONE;
    if (m_statement) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    if (!done)
        ImportExec(m_db, m_sql, values, m_description);   // logs the failure and throws
}

ImportPageCache::ImportPageCache(DBObj& db) : m_db(db)
{
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("PRAGMA cache_size"));
        if (read.Step())
            m_former = read.Column(0).toLongLong();
    } catch (const DbError&) {
        return;
    }
    if (m_former)
        m_db.Exec(QStringLiteral("PRAGMA cache_size = -262144"));
}

ImportPageCache::~ImportPageCache()
{
    if (m_former)
        m_db.Exec(QStringLiteral("PRAGMA cache_size = ") + QString::number(*m_former));
}
