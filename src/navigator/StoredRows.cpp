/*
 * Takes snapshots of the rows a condition picks, compares them and writes an older one back over a
 * newer one. Rows are identified by rowid and values by column position, so two snapshots fit
 * together only when their column lists agree.
 */
#include "StoredRows.h"

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SqlScan.h"

#include <QStringBuilder>

#include <map>

namespace {

const QString kRowId = QStringLiteral("rowid_of_row");

bool sameValue(const QVariant& a, const QVariant& b)
{
    // Two nulls match whatever their types; a null never matches a value, not even empty text.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    // The type is compared first because QVariant treats an integer 1 and a real 1.0 as equal.
    return a.typeId() == b.typeId() && a == b;
}

bool sameValues(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameValue(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace

std::optional<StoredRows> ReadRows(DBObj& db, const RowScope& scope)
{
    StoredRows rows;
    rows.Scope = scope;
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT rowid AS ") % kRowId % QStringLiteral(", * FROM ") % Bracketed(scope.Table)
                             % QStringLiteral(" WHERE ") % scope.Condition % QStringLiteral(" ORDER BY rowid"),
                         scope.Params))
            return std::nullopt;
        const int fields = snap.FieldCount();
        // Column 0 is the added rowid, so names and values both start at 1 and stay aligned.
        rows.Columns = snap.FieldNames().mid(1);
        for (; !snap.IsEOF(); snap.MoveNext()) {
            QVariantList values;
            values.reserve(fields - 1);
            for (int i = 1; i < fields; ++i)
                values.append(snap.Value(i));
            rows.Rows.emplace_back(snap.Value(0).toLongLong(), std::move(values));
        }
        db.CloseSnap(snap);
    } catch (const DbError&) {
        // Rows read before the error are dropped: WriteRowsBack deletes what `before` lacks, so a
        // partial snapshot would cost rows.
        return std::nullopt;
    }
    return rows;
}

// Comparing by index is enough because ReadRows sorts by rowid. The scopes are not compared.
bool SameRows(const StoredRows& a, const StoredRows& b)
{
    if (a.Columns != b.Columns || a.Rows.size() != b.Rows.size())
        return false;
    for (std::size_t i = 0; i < a.Rows.size(); ++i) {
        if (a.Rows[i].first != b.Rows[i].first || !sameValues(a.Rows[i].second, b.Rows[i].second))
            return false;
    }
    return true;
}

// With rows 1, 2, 3 before and a changed 2, 3, 4 now, it deletes 4, inserts 1, updates 2 and skips
// 3. After a failure the statements already run are left to the caller's transaction.
bool WriteRowsBack(DBObj& db, const StoredRows& now, const StoredRows& before)
{
    if (now.Columns != before.Columns)
        return false;
    const QString table = Bracketed(before.Scope.Table);
    const QString description = QStringLiteral("Restore ") % before.Scope.Table;
    // Both maps point into the snapshots' own rows, so the loops must bind by reference.
    std::map<qint64, const QVariantList*> kept;
    for (const auto& [rowId, values] : before.Rows)
        kept.emplace(rowId, &values);
    std::map<qint64, const QVariantList*> present;
    for (const auto& [rowId, values] : now.Rows) {
        present.emplace(rowId, &values);
        if (kept.count(rowId))
            continue;
        if (db.Execute(QStringLiteral("DELETE FROM ") % table % QStringLiteral(" WHERE rowid = ?"), {rowId},
                       description)
            != 0)
            return false;
    }

    QStringList assignments;
    QStringList names;
    QStringList marks;
    for (const QString& column : before.Columns) {
        assignments.append(Bracketed(column) % QStringLiteral(" = ?"));
        names.append(Bracketed(column));
        marks.append(QStringLiteral("?"));
    }
    const QString update = QStringLiteral("UPDATE ") % table % QStringLiteral(" SET ")
                           % assignments.join(QStringLiteral(", ")) % QStringLiteral(" WHERE rowid = ?");
    const QString insert = QStringLiteral("INSERT INTO ") % table % QStringLiteral(" (rowid, ")
                           % names.join(QStringLiteral(", ")) % QStringLiteral(") VALUES (?, ")
                           % marks.join(QStringLiteral(", ")) % u')';
    // The update takes the rowid last, the insert takes it first, as their marks stand.
    for (const auto& [rowId, values] : before.Rows) {
        const auto found = present.find(rowId);
        if (found != present.end() && sameValues(*found->second, values))
            continue;
        const bool written = found != present.end()
                                 ? db.Execute(update, values + QVariantList{rowId}, description) == 0
                                 : db.Execute(insert, QVariantList{rowId} + values, description) == 0;
        if (!written)
            return false;
    }
    return true;
}
