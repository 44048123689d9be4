#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <map>

#include <gtest/gtest.h>

#include "DBObj.h"
#include "RecordSet.h"

// The statements the data-file fixtures share: run one that must succeed, read every
// row of a query, read a query's single value. Failures name the statement and the
// database's error.
namespace DataFileQueries {

inline void Exec(DBObj& db, const QString& sql, const QVariantList& params)
{
    ASSERT_EQ(db.Exec(sql, params), 0) << sql.toStdString() << ": " << db.LastErrorDescription().toStdString();
}

inline QList<QVariantList> Rows(DBObj& db, const QString& sql, const QVariantList& params)
{
    QList<QVariantList> result;
    RecordSet snap;
    EXPECT_TRUE(db.OpenSnap(snap, sql, params)) << sql.toStdString() << ": "
                                                << db.LastErrorDescription().toStdString();
    if (!snap.IsSet())
        return result;
    while (!snap.IsEOF()) {
        QVariantList row;
        for (int i = 0; i < snap.FieldCount(); ++i)
            row.append(snap.Value(i));
        result.append(row);
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return result;
}

inline QVariant Scalar(DBObj& db, const QString& sql, const QVariantList& params)
{
    const QList<QVariantList> all = Rows(db, sql, params);
    return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
}

// Every row of a table, in rowid order, each as its values joined with "|", each value
// with its kind ("qlonglong:7", "QString:Lee", "NULL"): two reads compare equal only when
// every row holds the same values of the same kinds.
inline QStringList RowsWithKinds(DBObj& db, const QString& table)
{
    QStringList rows;
    for (const QVariantList& row :
         Rows(db, QStringLiteral("SELECT rowid, * FROM [") + table + QStringLiteral("] ORDER BY rowid"), {})) {
        QStringList values;
        for (const QVariant& value : row)
            values << (value.isNull() ? QStringLiteral("NULL")
                                      : QString::fromLatin1(value.typeName()) + u':' + value.toString());
        rows << values.join(u'|');
    }
    return rows;
}

// Every row of every table of the data file (RowsWithKinds), table by table, but the
// tables named in `apart` (the log of failed statements, say).
inline std::map<QString, QStringList> EveryTable(DBObj& db, const QStringList& apart = {})
{
    std::map<QString, QStringList> tables;
    for (const QVariantList& row :
         Rows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"),
              {})) {
        const QString table = row.value(0).toString();
        if (!apart.contains(table, Qt::CaseInsensitive))
            tables[table] = RowsWithKinds(db, table);
    }
    return tables;
}

// The tables two reads of EveryTable differ in, each with its rows on both sides; empty
// where the data file holds what it held.
inline QStringList TablesThatDiffer(const std::map<QString, QStringList>& now,
                                    const std::map<QString, QStringList>& then)
{
    QStringList differ;
    for (const auto& [table, rows] : then) {
        const auto found = now.find(table);
        if (found == now.end() || found->second != rows)
            differ << table + QStringLiteral(" now: ") + (found == now.end() ? QString() : found->second.join(u" / "))
                          + QStringLiteral(" then: ") + rows.join(u" / ");
    }
    for (const auto& [table, rows] : now) {
        if (!then.count(table))
            differ << table + QStringLiteral(" is new");
    }
    return differ;
}

} // namespace DataFileQueries
