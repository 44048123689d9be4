#include "ImportStatements.h"

#include "DBObj.h"
#include "DbError.h"
#include "SqlStatement.h"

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
