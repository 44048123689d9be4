#include "QuotePass.h"

#include "DBObj.h"
#include "SqlScan.h"

#include <QVariantList>

bool ConvertQuotedColumns(DBObj& db, const QString& table, const QStringList& columns, QuoteDirection direction,
                          const QString& label)
{
    if (columns.isEmpty())
        return true;
    const QString from = direction == QuoteDirection::ToDisplay ? QStringLiteral("\"") : QStringLiteral("'");
    const QString to = direction == QuoteDirection::ToDisplay ? QStringLiteral("'") : QStringLiteral("\"");
    QStringList assignments;
    QVariantList params;
    for (const QString& column : columns) {
        const QString name = QuoteIdentifier(column);
        assignments << name + QStringLiteral(" = replace(ifnull(") + name + QStringLiteral(", ''), ?, ?)");
        params << from << to;
    }
    return db.Execute(QStringLiteral("UPDATE ") + QuoteIdentifier(table) + QStringLiteral(" SET ")
                          + assignments.join(QStringLiteral(", ")),
                      params, label)
           == 0;
}
