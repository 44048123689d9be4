#include "CopyByName.h"

#include "DBObj.h"
#include "SqlScan.h"

namespace {

struct ColumnInfo {
    QString name;
    QString type;   // as declared: TEXT(50), LONG, ...
};

// The columns of a table in their order (empty when there is no such table).
QList<ColumnInfo> columnInfo(DBObj& db, const QString& table)
{
    QList<ColumnInfo> columns;
    RecordSet info;
    if (!db.OpenSnap(info, QStringLiteral("PRAGMA table_info(") + QuoteIdentifier(table) + QLatin1Char(')')))
        return columns;
    const int nameField = info.FieldIndex(QStringLiteral("name"));
    const int typeField = info.FieldIndex(QStringLiteral("type"));
    for (; !info.IsEOF(); info.MoveNext())
        columns.append({info.Value(nameField).toString(), info.Value(typeField).toString()});
    db.CloseSnap(info);
    return columns;
}

} // namespace

QStringList TableColumnNames(DBObj& db, const QString& table)
{
    QStringList names;
    for (const ColumnInfo& column : columnInfo(db, table))
        names.append(column.name);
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

QSet<QString> TextColumnNames(DBObj& db, const QString& table)
{
    QSet<QString> names;
    for (const ColumnInfo& column : columnInfo(db, table)) {
        // The declared type is matched by its start: TEXT(50) and text count, VARCHAR(20) does
        // not.
        if (column.type.startsWith(QLatin1String("TEXT"), Qt::CaseInsensitive))
            names.insert(column.name.toLower());
    }
    return names;
}

// `source` goes into the SQL as it stands, so the caller quotes it first. It comes back unwrapped
// when cleaning is off, when the column is not text in the target, or when it is on the kept list.
QString CopiedText::selected(const QString& column, const QString& source, const QSet<QString>& textColumns) const
{
    if (!withoutControlCharacters || !textColumns.contains(column.toLower())
        || keptAsStored.contains(column, Qt::CaseInsensitive))
        return source;
    return QStringLiteral("WithoutControlCharacters(") + source + QLatin1Char(')');
}

int CopyRowsByName(DBObj& db, const QString& fromTable, const QString& toTable, const QString& condition,
                   const QVariantList& params, const QString& strFrom, const CopiedText& text)
{
    const QStringList source = TableColumnNames(db, fromTable);
    const QStringList target = TableColumnNames(db, toTable);
    QStringList columns;
    if (source.isEmpty() || target.isEmpty()) {
        columns = source.isEmpty() ? target : source;
    } else {
        // A target (name, ID, New) and a source (ID, Name, Old) give name, ID; New is left out of
        // the INSERT and takes its default.
        for (const QString& column : target) {
            if (source.contains(column, Qt::CaseInsensitive))
                columns.append(column);
        }
    }
    if (columns.isEmpty())
        return -1;
    const QSet<QString> textColumns = text.withoutControlCharacters ? TextColumnNames(db, toTable) : QSet<QString>();
    QStringList quoted;
    QStringList selected;
    for (const QString& column : columns) {
        quoted.append(QuoteIdentifier(column));
        selected.append(text.selected(column, QuoteIdentifier(column), textColumns));
    }
    QString sql = QStringLiteral("INSERT INTO ") + QuoteIdentifier(toTable) + QStringLiteral(" (")
        + quoted.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") + selected.join(QStringLiteral(", "))
        + QStringLiteral(" FROM ") + QuoteIdentifier(fromTable);
    // The SELECT list holds no placeholders, so `params` pair with the condition's ? marks alone,
    // in order.
    if (!condition.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return db.Execute(sql, params, strFrom);
}
