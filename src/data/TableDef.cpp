/*
 * Collects a table's columns and indexes and turns them into the DDL that creates it. The
 * appenders only add to the lists and check nothing; CreateStatements does the checking, so a
 * mistake made while building surfaces there. Columns appear in the order they were appended, each
 * spelled by its own ColumnDefinition. MissingIndexStatements rewrites the text CreateStatements
 * returns, so the two must agree on how an index statement begins.
 */
#include "TableDef.h"

#include "JetErrors.h"
#include "SqlScan.h"

namespace {

// Allowing zero length is the default, so the appenders of types other than text need not mention
// it.
FieldDef field(const QString& name, JetType type, int size, bool required, bool allowZeroLength = true,
               const QString& defaultValue = {})
{
    FieldDef def;
    def.Name = name;
    def.Type = type;
    def.Size = size;
    def.DefaultValue = defaultValue;
    def.Required = required;
    def.AllowZeroLength = allowZeroLength;
    return def;
}

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QuoteIdentifier(name));
    return quoted.join(QStringLiteral(", "));
}

}

bool TableDef::AppendBooleanField(const QString& name, bool required)
{
    Fields.append(field(name, JetType::Boolean, 1, required));
    return true;
}

bool TableDef::AppendSingleField(const QString& name, bool required)
{
    Fields.append(field(name, JetType::Single, 4, required));
    return true;
}

// The size is kept as given: 0 or 300 is accepted here and makes CreateStatements throw later.
bool TableDef::AppendTextField(const QString& name, int size, bool required, bool allowZeroLength)
{
    Fields.append(field(name, JetType::Text, size, required, allowZeroLength));
    return true;
}

bool TableDef::AppendText6Field(const QString& name, bool required, bool allowZeroLength)
{
    Fields.append(field(name, JetType::Text, 6, required, allowZeroLength));
    return true;
}

bool TableDef::AppendTextFieldDefault(const QString& name, int size, const QString& defaultValue,
                                      bool required, bool allowZeroLength)
{
    // The default value stands before the flags in this method but goes last into field().
    Fields.append(field(name, JetType::Text, size, required, allowZeroLength, defaultValue));
    return true;
}

bool TableDef::AppendCurrencyField(const QString& name, bool required)
{
    Fields.append(field(name, JetType::Currency, 8, required));
    return true;
}

bool TableDef::AppendDateField(const QString& name, bool required)
{
    Fields.append(field(name, JetType::Date, 8, required));
    return true;
}

bool TableDef::AppendLongField(const QString& name, bool required)
{
    Fields.append(field(name, JetType::Long, 4, required));
    return true;
}

bool TableDef::AppendIntegerField(const QString& name, bool required)
{
    Fields.append(field(name, JetType::Integer, 2, required));
    return true;
}

bool TableDef::AppendDoubleField(const QString& name, bool required)
{
    Fields.append(field(name, JetType::Double, 8, required));
    return true;
}

// A second call is accepted here and refused by CreateStatements.
void TableDef::AppendPrimaryKey(const QStringList& fields)
{
    AppendIndex({QStringLiteral("PrimaryKey"), fields, true, true});
}

void TableDef::AppendIndex(const IndexDef& index)
{
    Indexes.append(index);
}

// The pointer leads into Fields, so appending or removing a column can leave it dangling; use it
// before the list changes.
const FieldDef* TableDef::Field(const QString& name) const
{
    for (const FieldDef& def : Fields) {
        if (def.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &def;
    }
    return nullptr;
}

QStringList TableDef::FieldNames() const
{
    QStringList names;
    for (const FieldDef& def : Fields)
        names.append(def.Name);
    return names;
}

QStringList TableDef::MissingIndexStatements() const
{
    QStringList statements;
    for (const QString& statement : CreateStatements()) {
        // 13 and 20 are the lengths of the two openings, trailing blank included, so mid() keeps
        // everything from the quoted index name on. CREATE TABLE matches neither and is left out.
        // SQLite compares names only: an existing index of that name stays even if its columns
        // differ.
        if (statement.startsWith(QLatin1String("CREATE INDEX ")))
            statements.append(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + statement.mid(13));
        else if (statement.startsWith(QLatin1String("CREATE UNIQUE INDEX ")))
            statements.append(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ") + statement.mid(20));
    }
    return statements;
}

QStringList TableDef::CreateStatements() const
{
    // The primary key is looked up first because each column definition below depends on whether
    // the column belongs to it.
    const IndexDef* primary = nullptr;
    for (const IndexDef& index : Indexes) {
        if (!index.Primary)
            continue;
        if (primary)
            throw DbError(JetError::InvalidArgument, QStringLiteral("Invalid argument."));
        primary = &index;
    }
    // An index may spell a column in another case than the table does, since Field() ignores case.
    for (const IndexDef& index : Indexes) {
        if (index.Fields.isEmpty())
            throw DbError(JetError::InvalidArgument, QStringLiteral("Invalid argument."));
        for (const QString& column : index.Fields) {
            if (!Field(column))
                throw DbError(JetError::ItemNotFound, QStringLiteral("Item not found in this collection."));
        }
    }
    QStringList columns;
    for (const FieldDef& def : Fields) {
        // Only Text sizes are checked; the other appenders set a fixed size themselves.
        if (def.Type == JetType::Text && (def.Size < 1 || def.Size > 255))
            throw DbError(JetError::InvalidArgument, QStringLiteral("Invalid argument."));
        bool keyColumn = false;
        if (primary) {
            // Case is ignored here as in Field(); otherwise a key on "id" would pass the check
            // above and yet not mark the column "ID" as part of the key.
            for (const QString& key : primary->Fields)
                keyColumn = keyColumn || key.compare(def.Name, Qt::CaseInsensitive) == 0;
        }
        columns.append(def.ColumnDefinition(keyColumn));
    }
    // SQL wants table constraints after all column definitions, so this goes last: CONSTRAINT
    // "PrimaryKey" PRIMARY KEY ("ID").
    if (primary)
        columns.append(QStringLiteral("CONSTRAINT ") + QuoteIdentifier(primary->Name)
                       + QStringLiteral(" PRIMARY KEY (") + quotedList(primary->Fields) + QLatin1Char(')'));

    QStringList statements;
    // The table comes first in the list because the index statements refer to it; run them in this
    // order.
    statements.append(QStringLiteral("CREATE TABLE ") + QuoteIdentifier(Name) + QStringLiteral(" (")
                      + columns.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (const IndexDef& index : Indexes) {
        // The constraint in CREATE TABLE already covers the primary key.
        if (index.Primary)
            continue;
        QStringList fields;
        for (const QString& field : index.Fields) {
            // COLLATE BINARY makes the index compare that column byte by byte, so "abc" and "ABC"
            // count as different values in a unique index.
            const bool binary = index.BinaryFields.contains(field, Qt::CaseInsensitive);
            fields.append(QuoteIdentifier(field) + (binary ? QStringLiteral(" COLLATE BINARY") : QString()));
        }
        // Table and index name are joined before quoting, so they form one identifier: index Name
        // of table Payers becomes "Payers_Name".
        statements.append(QStringLiteral("CREATE ") + (index.Unique ? QStringLiteral("UNIQUE ") : QString())
                          + QStringLiteral("INDEX ") + QuoteIdentifier(Name + QLatin1Char('_') + index.Name)
                          + QStringLiteral(" ON ") + QuoteIdentifier(Name) + QStringLiteral(" (")
                          + fields.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    return statements;
}
