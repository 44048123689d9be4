/*
 * Builds and runs one INSERT ... SELECT that fills a print table from a form table. The
 * constructor reads both tables' columns and pairs them by lower-case name; callers then read an
 * expression with value(), wrap it and hand it back through set(). copy() and copyLines() turn the
 * collected expressions into SQL through insertHead() and run it once. Bound values must follow
 * the order of the placeholders in the finished statement.
 */
#include "PrintCopy.h"

#include "DBObj.h"
#include "RecordSet.h"
#include "ReturnSelection.h"
#include "SqlScan.h"

namespace {

struct Column {
    QString name;
    QString defaultSql;   // empty: no default
};

// SQLite answers table_info for an unknown table with no rows, so a missing table and a failed
// read both give an empty list, which the constructor takes as missing.
QList<Column> tableColumns(DBObj& db, const QString& table)
{
    QList<Column> columns;
    RecordSet info;
    if (!db.OpenSnap(info, QStringLiteral("PRAGMA table_info(") + QuoteIdentifier(table) + QLatin1Char(')')))
        return columns;
    const int nameField = info.FieldIndex(QStringLiteral("name"));
    const int defaultField = info.FieldIndex(QStringLiteral("dflt_value"));
    while (!info.IsEOF()) {
        const QVariant defaultValue = info.Value(defaultField);
        columns.append({info.Value(nameField).toString(), defaultValue.isNull() ? QString() : defaultValue.toString()});
        info.MoveNext();
    }
    db.CloseSnap(info);
    return columns;
}

QString key(const QString& column)
{
    return column.toLower();
}

} // namespace

PrintCopy::PrintCopy(DBObj& db, const QString& fromTable, const QString& toTable)
    : m_db(db)
    , m_fromTable(fromTable)
    , m_toTable(toTable)
{
    const QList<Column> source = tableColumns(db, fromTable);
    const QList<Column> target = tableColumns(db, toTable);
    QSet<QString> sourceNames;
    for (const Column& column : source)
        sourceNames.insert(key(column.name));
    // With one table missing every column of the other is named, so that the copy
    // fails naming the missing table.
    const bool pairAll = source.isEmpty() || target.isEmpty();
    // With the print table missing, the form table's names fill m_columns, so holds() and set()
    // still work until the INSERT fails.
    for (const Column& column : target.isEmpty() ? source : target) {
        m_columns.append(column.name);
        if (pairAll || sourceNames.contains(key(column.name)))
            m_values.insert(key(column.name), Value{QuoteIdentifier(column.name), {}});
        else if (!column.defaultSql.isEmpty())
            m_defaults.insert(key(column.name), column.defaultSql);
    }
}

bool PrintCopy::holds(const QString& column) const
{
    return m_columns.contains(column, Qt::CaseInsensitive);
}

PrintCopy::Value PrintCopy::value(const QString& column) const
{
    const auto written = m_values.constFind(key(column));
    if (written != m_values.cend())
        return *written;
    const auto defaultSql = m_defaults.constFind(key(column));
    // The parentheses keep a default one operand when a caller builds it into a larger expression:
    // 0 comes back as (0).
    if (defaultSql != m_defaults.cend())
        return Value{QLatin1Char('(') + *defaultSql + QLatin1Char(')'), {}};
    return Value{QStringLiteral("NULL"), {}};
}

void PrintCopy::set(const QString& column, const Value& value)
{
    if (holds(column))
        m_values.insert(key(column), value);
}

bool PrintCopy::insertHead(QString& sql, QVariantList& params) const
{
    QStringList columns;
    QStringList values;
    for (const QString& column : m_columns) {
        const auto written = m_values.constFind(key(column));
        // A column with no expression is left out of the INSERT, so the database applies its
        // default itself; set() on such a column brings it in.
        if (written == m_values.cend())
            continue;
        columns.append(QuoteIdentifier(column));
        values.append(written->sql);
        params.append(written->params);
    }
    if (columns.isEmpty())
        return false;
    sql += QStringLiteral("INSERT INTO ") + QuoteIdentifier(m_toTable) + QStringLiteral(" (")
        + columns.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") + values.join(QStringLiteral(", "));
    return true;
}

int PrintCopy::copy(const QString& condition, const QVariantList& params, const QString& label)
{
    QString sql;
    QVariantList allParams;
    if (!insertHead(sql, allParams))
        return -1;
    sql += QStringLiteral(" FROM ") + QuoteIdentifier(m_fromTable);
    if (!condition.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    // The WHERE clause stands after the SELECT list, so its values go last.
    allParams.append(params);
    return m_db.Execute(sql, allParams, label);
}

int PrintCopy::copyLines(const ReturnLines& lines, const QString& label)
{
    QString sql = lines.with + QLatin1Char(' ');
    QVariantList allParams = lines.withParams;
    if (!insertHead(sql, allParams))
        return -1;
    // SQLite keeps the left side of a CROSS JOIN as the outer loop, so the lines drive the lookup.
    // Values are bound in the order WITH, SELECT list, ON.
    sql += QStringLiteral(" FROM ") + lines.lines + QStringLiteral(" CROSS JOIN ") + QuoteIdentifier(m_fromTable)
        + QStringLiteral(" ON ") + lines.condition + QStringLiteral(" ORDER BY ") + lines.order;
    allParams.append(lines.conditionParams);
    return m_db.Execute(sql, allParams, label);
}
