/*
 * Builds bound statements and queries for rows found by a payer, recipient and client key. KeysOf
 * takes the keys from the screen's values, and the update, delete and lookup functions end their
 * SQL with KeyedWhere and bind the values of KeyedWhereParams. Marks are positional, so the order
 * of the values must follow the order of the columns in the text. The statement builders run
 * nothing themselves; HasKeyedRow and LoadKeyedRow query the database and close the snapshot they
 * opened.
 */
#include "KeyedReturnRows.h"

#include "BoxTable.h"
#include "DBObj.h"
#include "RecordSet.h"
#include "ReturnValues.h"
#include "SqlScan.h"
#include "TextHelpers.h"

namespace {

QString textOf(const QVariant& value)
{
    // A typed Null is caught first, since QVariant would turn a Null number into "0" and the box
    // would look filled.
    return value.isNull() ? QString() : value.toString();
}

} // namespace

std::optional<ReturnKeys> KeysOf(const ReturnValues& values)
{
    const std::optional<qint64> company = values.companyKey();
    const std::optional<qint64> pers = values.persKey();
    if (!company || !pers)
        return std::nullopt;
    return ReturnKeys{*company, *pers, values.IdClient};
}

QString KeyedWhere()
{
    return QStringLiteral(" WHERE PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?");
}

QVariantList KeyedWhereParams(const ReturnKeys& keys)
{
    // The values stand in the order of the marks in KeyedWhere, not of the struct's fields. The
    // client ID is quoted here just as KeyedInsertStatement quotes it, so a row is looked up by
    // the text it was inserted with.
    return {keys.PersId, QuoteForSql(keys.IdClient), keys.CompanyId};
}

QString KeyedStoredValue(const Box& box, const ReturnValues& values)
{
    return QuoteForSql(StoredValue(box, values));
}

BoundStatement KeyedUpdateStatement(const QString& table, const QList<const Box*>& boxes,
                                    const ReturnValues& values, const ReturnKeys& keys,
                                    const QString& description, const QList<QPair<QString, QVariant>>& fixed)
{
    // At least one box or fixed pair is needed, or the SET list stays empty and the statement is
    // not valid SQL.
    QStringList assignments;
    QVariantList params;
    for (const Box* box : boxes) {
        assignments.append(box->Column + QStringLiteral(" = ?"));
        params.append(KeyedStoredValue(*box, values));
    }
    // These values are bound as given, without the apostrophe change that box values get.
    for (const auto& [column, value] : fixed) {
        assignments.append(column + QStringLiteral(" = ?"));
        params.append(value);
    }
    // The SET marks come before the WHERE marks, so the key values go last: two boxes and one
    // fixed pair make six values, the last three being the keys.
    params.append(KeyedWhereParams(keys));
    return {QStringLiteral("UPDATE ") + Bracketed(table) + QStringLiteral(" SET ")
                + assignments.join(QStringLiteral(", ")) + KeyedWhere(),
            params, description};
}

BoundStatement KeyRowInsertStatement(const QString& table, const ReturnKeys& keys, const QString& description)
{
    return KeyedInsertStatement(table, keys, {}, description);
}

BoundStatement KeyedInsertStatement(const QString& table, const ReturnKeys& keys,
                                    const QList<QPair<QString, QVariant>>& columns, const QString& description)
{
    QStringList names{QStringLiteral("PersID"), QStringLiteral("CompFedID")};
    QVariantList params{keys.PersId, keys.CompanyId};
    for (const auto& [column, value] : columns) {
        names.append(column);
        params.append(value);
    }
    names.append(QStringLiteral("ID_Client"));
    params.append(QuoteForSql(keys.IdClient));
    // One mark for each name, so names and params must grow together: two given columns make five
    // of each.
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks.append(QStringLiteral("?"));
    return {QStringLiteral("INSERT INTO ") + Bracketed(table) + QStringLiteral(" (") + names.join(QStringLiteral(", "))
                + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')',
            params, description};
}

BoundStatement KeyedDeleteStatement(const QString& table, const ReturnKeys& keys, const QString& description)
{
    return {QStringLiteral("DELETE FROM ") + Bracketed(table) + KeyedWhere(), KeyedWhereParams(keys), description};
}

std::optional<bool> HasKeyedRow(DBObj& db, const QString& table, const ReturnKeys& keys)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT PERSID FROM ") + Bracketed(table) + KeyedWhere(),
                     KeyedWhereParams(keys)))
        return std::nullopt;
    // A failed query has already returned, so false means the table was read and held no match.
    const bool found = !snap.IsEOF();
    db.CloseSnap(snap);
    return found;
}

std::optional<QHash<QString, QString>> LoadKeyedRow(DBObj& db, const BoxTable& boxes, const ReturnKeys& keys)
{
    QStringList columns;
    QList<const Box*> bound;
    for (const Box& box : boxes.boxes()) {
        // An unbound box is left out of both lists, which keeps columns and bound in step.
        if (!box.bound())
            continue;
        columns.append(box.Column);
        bound.append(&box);
    }
    const QStringList keyColumns{QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"), QStringLiteral("ID_CLIENT")};
    columns.append(keyColumns);
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                               + Bracketed(boxes.table()) + KeyedWhere(),
                     KeyedWhereParams(keys)))
        return std::nullopt;
    if (snap.IsEOF()) {
        db.CloseSnap(snap);
        return std::nullopt;
    }
    QHash<QString, QString> row;
    int i = 0;
    // The index runs on from the boxes into the keys: with two bound boxes, values 0 and 1 fill
    // the boxes and 2, 3 and 4 the keys.
    for (const Box* box : bound)
        row.insert(box->Name, textOf(snap.Value(i++)));
    for (const QString& key : keyColumns)
        row.insert(key, textOf(snap.Value(i++)));
    db.CloseSnap(snap);
    return row;
}
