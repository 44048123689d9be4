/*
 * Reads a column's distinct values into a list that starts with an empty entry, so a column
 * without values still gives a usable one-entry list.
 */
#include "CodeLists.h"

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SqlScan.h"

std::optional<QStringList> FillListFromColumn(DBObj& db, const QString& table, const QString& column)
{
    const QString name = QuoteIdentifier(column);
    QStringList entries{QString()};
    try {
        RecordSet snap;
        // Both names are quoted because identifiers can't be bound as query parameters.
        if (!db.OpenSnap(snap, QStringLiteral("SELECT DISTINCT ") + name + QStringLiteral(" FROM ")
                                   + QuoteIdentifier(table) + QStringLiteral(" WHERE ") + name
                                   + QStringLiteral(" IS NOT NULL ORDER BY ") + name,
                         {}))
            return std::nullopt;
        for (; !snap.IsEOF(); snap.MoveNext())
            entries.append(snap.Value(0).toString());
        db.CloseSnap(snap);
    } catch (const DbError&) {
        // Entries read before the error are discarded, so callers get a complete list or none.
        return std::nullopt;
    }
    return entries;
}
