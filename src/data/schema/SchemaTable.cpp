#include "SchemaTable.h"

SchemaTable ReturnTable(const QString& name, const QString& formKey, TableKind kind,
                        const QString& tinColumn)
{
    SchemaTable table;
    table.Def.Name = name;
    table.Kind = kind;
    table.FormKey = formKey;
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.RecipientKeyColumn = QStringLiteral("PERSID");
    table.ReturnKeyColumn = QStringLiteral("ID_CLIENT");
    table.TinColumn = tinColumn;
    return table;
}

void AddKeyIndexes(SchemaTable& table)
{
    // VOID too: every save of a return purges the table's void rows.
    const QStringList columns = {table.PayerKeyColumn, table.RecipientKeyColumn, table.ReturnKeyColumn,
                                 table.TinColumn, QStringLiteral("VOID")};
    for (const QString& column : columns) {
        if (column.isEmpty() || !table.Def.Field(column))
            continue;
        bool indexed = false;
        for (const IndexDef& index : table.Def.Indexes)
            indexed = indexed || (!index.Fields.isEmpty() && index.Fields.first().compare(column, Qt::CaseInsensitive) == 0);
        if (!indexed)
            table.Def.AppendIndex(IndexDef{QStringLiteral("ix") + column, {column}, false, false});
    }
}
