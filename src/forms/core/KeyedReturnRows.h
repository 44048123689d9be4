#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "ReturnStatements.h"

class BoxTable;
class DBObj;
struct Box;
struct ReturnValues;

// A return kept as one or more rows that share the return's three keys, each row found
// by those keys alone: PERSID, ID_CLIENT and COMPFEDID (the health-coverage returns and
// their continuation rows). Statements are built from a box table; every value is bound.

struct ReturnKeys {
    qint64 CompanyId = 0;   // COMPFEDID
    qint64 PersId = 0;      // PERSID
    QString IdClient;       // ID_CLIENT
};

// The keys of the return on the screen; none when the payer or recipient key is not a
// number.
std::optional<ReturnKeys> KeysOf(const ReturnValues& values);

// " WHERE PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?" and its three values.
QString KeyedWhere();
QVariantList KeyedWhereParams(const ReturnKeys& keys);

// The stored text of a box as the keyed statements write it: the box's stored value,
// and every apostrophe turned into a double quote, so no box writes an apostrophe.
QString KeyedStoredValue(const Box& box, const ReturnValues& values);

// UPDATE of the row of `table` with the given boxes' columns, then the fixed (column,
// value) pairs, on the return's keys.
BoundStatement KeyedUpdateStatement(const QString& table, const QList<const Box*>& boxes,
                                    const ReturnValues& values, const ReturnKeys& keys,
                                    const QString& description,
                                    const QList<QPair<QString, QVariant>>& fixed = {});

// INSERT of the key columns alone (PersID, CompFedID, ID_Client): an empty row of the
// return in `table`.
BoundStatement KeyRowInsertStatement(const QString& table, const ReturnKeys& keys, const QString& description);

// INSERT of the keys and the given (column, value) pairs.
BoundStatement KeyedInsertStatement(const QString& table, const ReturnKeys& keys,
                                    const QList<QPair<QString, QVariant>>& columns, const QString& description);

// DELETE of the return's row of `table`.
BoundStatement KeyedDeleteStatement(const QString& table, const ReturnKeys& keys, const QString& description);

// Whether `table` holds the return's row; none when the query failed.
std::optional<bool> HasKeyedRow(DBObj& db, const QString& table, const ReturnKeys& keys);

// The return's row of `table` as each bound box of `boxes` receives it (box name ->
// the column's text as stored, Null as empty), plus the three keys under the names
// "COMPFEDID", "PERSID" and "ID_CLIENT". None when no row matched or the query failed;
// of several matching rows the first is taken.
std::optional<QHash<QString, QString>> LoadKeyedRow(DBObj& db, const BoxTable& boxes, const ReturnKeys& keys);
