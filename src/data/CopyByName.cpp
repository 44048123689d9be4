#include "CopyByName.h"

#include "DBObj.h"
#include "SqlScan.h"

QStringList TableColumnNames(DBObj& db, const QString& table)
{
    QStringList names;
    RecordSet info;
    if (!db.OpenSnap(info, QStringLiteral("PRAGMA table_info(") + QuoteIdentifier(table) + QLatin1Char(')')))
        return names;
    const int nameField = info.FieldIndex(QStringLiteral("name"));
    while (!info.IsEOF()) {
        names.append(info.Value(nameField).toString());
        info.MoveNext();
    }
    db.CloseSnap(info);
    return names;
}

QStringList SharedColumnNames(DBObj& db, const QString& fromTable, const QString& toTable)
{
    const QStringList source = TableColumnNames(db, fromTable);
    QStringList shared;
    for (const QString& column : TableColumnNames(db, toTable)) {
        if (source.contains(column, Qt::CaseInsensitive))
            shared.append(column);
    }
    return shared;
}

int CopyRowsByName(DBObj& db, const QString& fromTable, const QString& toTable, const QString& condition,
                   const QVariantList& params, const QString& strFrom)
{
    const QStringList source = TableColumnNames(db, fromTable);
    const QStringList target = TableColumnNames(db, toTable);
    QStringList columns;
    if (source.isEmpty() || target.isEmpty()) {
        columns = source.isEmpty() ? target : source;
    } else {
        for (const QString& column : target) {
            if (source.contains(column, Qt::CaseInsensitive))
                columns.append(column);
        }
    }
    if (columns.isEmpty())
        return -1;
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(QuoteIdentifier(column));
    const QString list = quoted.join(QStringLiteral(", "));
    QString sql = QStringLiteral("INSERT INTO ") + QuoteIdentifier(toTable) + QStringLiteral(" (") + list
        + QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ") + QuoteIdentifier(fromTable);
    if (!condition.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return db.Execute(sql, params, strFrom);
}
