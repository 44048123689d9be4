#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class DBObj;

// One "UPDATE [table] SET [column] = ?, ... WHERE [key] = ? AND ..." statement that
// copies values into the rows of a table, every value bound. Table and column names
// come from the program's own constants or the schema registry.
class CopyStatement {
public:
    explicit CopyStatement(const QString& table);

    void set(const QString& column, const QVariant& value);
    // Only rows whose column holds the value.
    void where(const QString& column, const QVariant& value);
    // Only rows whose text column holds the empty text.
    void whereEmpty(const QString& column);
    // Leaves alone the rows that already hold every value set, compared exactly (case
    // included): their stored result would be the same.
    void skipUnchanged();

    bool isEmpty() const { return m_columns.isEmpty(); }
    // Runs the statement; a failure is logged under `calledFrom`. True when it ran,
    // whether or not it changed a row; a statement that sets nothing runs nothing.
    bool run(DBObj& db, const QString& calledFrom) const;

private:
    QString m_table;
    QStringList m_columns;
    QVariantList m_values;
    QStringList m_conditions;
    QVariantList m_keys;
    bool m_skipUnchanged = false;
};
