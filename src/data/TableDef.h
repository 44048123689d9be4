#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "FieldDef.h"
#include "IndexDef.h"

// A table description: ordered columns and indexes. Builders fill one with the
// appenders below and the database object creates the table from it with DDL; the
// schema registry keeps one per table of the data file.
class TableDef {
public:
    explicit TableDef(const QString& name = {}) : Name(name) {}

    QString Name;
    QList<FieldDef> Fields;
    QList<IndexDef> Indexes;

    // The column appenders; each appends one column and answers true.
    bool AppendBooleanField(const QString& name, bool required);
    bool AppendSingleField(const QString& name, bool required);
    bool AppendTextField(const QString& name, int size, bool required, bool allowZeroLength);
    bool AppendText6Field(const QString& name, bool required, bool allowZeroLength);
    bool AppendTextFieldDefault(const QString& name, int size, const QString& defaultValue,
                                bool required, bool allowZeroLength);
    bool AppendCurrencyField(const QString& name, bool required);
    bool AppendDateField(const QString& name, bool required);
    bool AppendLongField(const QString& name, bool required);
    bool AppendIntegerField(const QString& name, bool required);
    bool AppendDoubleField(const QString& name, bool required);

    // Appends the index "PrimaryKey", primary and unique, over the columns in key order.
    void AppendPrimaryKey(const QStringList& fields);
    void AppendIndex(const IndexDef& index);

    // The column of that name, compared without regard to case; null when none.
    const FieldDef* Field(const QString& name) const;
    QStringList FieldNames() const;

    // CREATE TABLE with the primary key as a table constraint (its columns NOT NULL),
    // then CREATE INDEX for every other index (named <table>_<index>: index names are
    // shared by the whole file). Throws DbError 3001 for a Text size outside 1 to 255,
    // a second primary key or an index without columns, 3265 for an index over a
    // column the table does not have.
    QStringList CreateStatements() const;
    // The CREATE INDEX statements of its indexes other than the primary key, each made
    // only when the file has no index of its name.
    QStringList MissingIndexStatements() const;
};
