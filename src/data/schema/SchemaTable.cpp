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
    if (table.Kind != TableKind::Return && table.Kind != TableKind::Continuation)
        return;
    // The rows of one recipient at one payer: a save finds its return among them, however
    // many returns the payer has.
    if (!table.PayerKeyColumn.isEmpty() && !table.RecipientKeyColumn.isEmpty()
        && table.Def.Field(table.PayerKeyColumn) && table.Def.Field(table.RecipientKeyColumn))
        table.Def.AppendIndex(IndexDef{QStringLiteral("ixPayerRecipient"),
                                       {table.PayerKeyColumn, table.RecipientKeyColumn}, false, false, {}});
    // The payer's copied name and address lines of each row, ordered exactly: whether
    // every row of a payer already holds the same lines is read from the first and last
    // entry of the payer, however many returns it has.
    const QStringList copied = PayerCopyIndexColumns(table);
    if (!copied.isEmpty())
        table.Def.AppendIndex(IndexDef{QStringLiteral("ixPayerCopy"), QStringList{table.PayerKeyColumn} + copied,
                                       false, false, copied});
}

QStringList PayerCopyIndexColumns(const SchemaTable& table)
{
    if (table.PayerKeyColumn.isEmpty() || table.PayerPrefix.isEmpty() || !table.Def.Field(table.PayerKeyColumn))
        return {};
    QStringList columns;
    for (const char* suffix : {"NAME", "NAME2", "ADDRLN1", "ADDRLN2"}) {
        const FieldDef* field = table.Def.Field(table.PayerPrefix + QString::fromLatin1(suffix));
        if (!field)
            return {};
        columns.append(field->Name);
    }
    return columns;
}
