#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DBObj;

// Copying rows between two tables by column name. INSERT ... SELECT T.* pairs columns
// by position in SQLite; these pair them by name, without regard to case, over the
// columns the two tables share.

// The columns of a table in their order (empty when there is no such table).
QStringList TableColumnNames(DBObj& db, const QString& table);

// The target's columns that the source also has, spelled as the target spells them.
QStringList SharedColumnNames(DBObj& db, const QString& fromTable, const QString& toTable);

// The columns of a table declared as text, by lower-case name.
QSet<QString> TextColumnNames(DBObj& db, const QString& table);

// What a copy does with the text it carries: as stored, or without control characters
// (the SQL function WithoutControlCharacters) in every text column of the target but
// the ones kept as stored, so that rows from another data file bring none in.
struct CopiedText {
    bool withoutControlCharacters = false;
    QStringList keptAsStored;

    static CopiedText asStored() { return {}; }
    static CopiedText clean(QStringList keptAsStored = {}) { return {true, std::move(keptAsStored)}; }
    // The value a SELECT gives the target's column `column` (of `textColumns`, lower case).
    QString selected(const QString& column, const QString& source, const QSet<QString>& textColumns) const;
};

// Copies the source rows that meet `condition` (an SQL condition over the source's
// columns with ? placeholders for `params`; empty for every row) into the target,
// through Execute under strFrom: 0 on success, -1 on failure (logged). Rows copied:
// db.GetNumberOfRowsAffected(). When one table is missing the statement names it, so
// the failure is logged as a missing table; two tables without a shared column give -1.
int CopyRowsByName(DBObj& db, const QString& fromTable, const QString& toTable, const QString& condition,
                   const QVariantList& params, const QString& strFrom, const CopiedText& text = {});
