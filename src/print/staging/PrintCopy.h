#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DBObj;
struct ReturnLines;

// A copy of rows from a form table into its print table that writes each row once,
// already dressed: every print column takes an SQL expression over the form table's
// row, at first the column of the same name (paired without regard to case, as
// CopyRowsByName pairs them), and each dressing step replaces a column's expression
// with its conversion of it.
class PrintCopy {
public:
    // An SQL expression and the values of its ? placeholders in the order they stand.
    struct Value {
        QString sql;
        QVariantList params;
    };

    // Reads the columns of both tables.
    PrintCopy(DBObj& db, const QString& fromTable, const QString& toTable);

    // Whether the print table has the column.
    bool holds(const QString& column) const;
    // What the column takes so far: the copied column, or for a column the form table
    // lacks the print table's default (Null when it has none).
    Value value(const QString& column) const;
    // The column takes `value` instead; a column the print table lacks is ignored.
    void set(const QString& column, const Value& value);

    // Copies the form table's rows that meet `condition` (with ? placeholders for
    // `params`) through Execute under `label`: 0 on success, -1 on failure (logged).
    // When one table is missing the statement names it, so the failure is logged as a
    // missing table; two tables without a shared column give -1.
    int copy(const QString& condition, const QVariantList& params, const QString& label);
    // Copies, line by line in the lines' order, the form table's rows each print line
    // names (ReturnSelection's ChosenReturnLines): a row named by two lines is copied
    // twice. 0 on success, -1 on failure (logged).
    int copyLines(const ReturnLines& lines, const QString& label);

private:
    // Appends "INSERT INTO print (columns) SELECT values" to sql and the values' bound
    // values to params; false when no column is written.
    bool insertHead(QString& sql, QVariantList& params) const;

    DBObj& m_db;
    QString m_fromTable;
    QString m_toTable;
    QStringList m_columns;             // the print table's, in its order and spelling
    QHash<QString, Value> m_values;    // by lower-case column name: the columns written
    QHash<QString, QString> m_defaults;   // by lower-case column name: default expressions
};
