#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <optional>
#include <vector>

class DBObj;

// The rows of one table that a condition chooses ("COMPANYID = ?" with its values).
struct RowScope {
    QString Table;
    QString Condition;
    QVariantList Params;
};

// Those rows as they were read: each row's rowid and every column of it, in rowid order.
struct StoredRows {
    RowScope Scope;
    QStringList Columns;
    std::vector<std::pair<qint64, QVariantList>> Rows;
};

// Reads the rows of the scope; none when the query failed (a missing table too).
std::optional<StoredRows> ReadRows(DBObj& db, const RowScope& scope);

// True when both hold the same rows (rowids and every value, compared exactly).
bool SameRows(const StoredRows& a, const StoredRows& b);

// Turns the scope's rows from what `now` holds back into what `before` holds: rows that
// `before` does not have are deleted, changed rows are written again column by column,
// missing rows are inserted under their own rowid. Every value is a bound parameter.
// The caller has checked that the table holds exactly `now` and runs this inside its
// transaction. False when a statement failed.
bool WriteRowsBack(DBObj& db, const StoredRows& now, const StoredRows& before);
