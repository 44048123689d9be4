#include "SchemaUpgrade.h"

#include "DBObj.h"
#include "SqlScan.h"

bool HasColumn(const QStringList& columns, const QString& name)
{
    return columns.contains(name, Qt::CaseInsensitive);
}

bool AddColumn(DBObj& db, const QString& table, const FieldDef& field)
{
    return db.Exec(QStringLiteral("ALTER TABLE ") + QuoteIdentifier(table) + QStringLiteral(" ADD COLUMN ")
                   + field.ColumnDefinition())
        == 0;
}

FieldDef OptionalTextField(const QString& name, int size, const QString& defaultValue)
{
    FieldDef field;
    field.Name = name;
    field.Type = JetType::Text;
    field.Size = size;
    field.DefaultValue = defaultValue;
    field.Required = false;
    field.AllowZeroLength = true;
    return field;
}
