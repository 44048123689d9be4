#include "SchemaRegistry.h"

#include "SchemaTables.h"

namespace {

QList<SchemaTable> allTables()
{
    QList<SchemaTable> tables;
    AddSupportTables(tables);
    AddPeopleTables(tables);
    AddEmployeeTables(tables);
    Add1099TablesAToI(tables);
    Add1099TablesLToS(tables);
    Add1098And5498Tables(tables);
    AddHealthTables(tables);
    AddPrintTables(tables);   // print tables mirror the tables above
    AddEfileWorkTables(tables);
    AddPriorYearTables(tables);   // copies of the payer and recipient tables above
    // Every return, return line and transmittal keyed by the payer is the payer's tax
    // data, whichever form's builder made it.
    for (SchemaTable& table : tables) {
        const bool taxData = table.Kind == TableKind::Return || table.Kind == TableKind::Continuation
            || table.Kind == TableKind::Transmittal;
        if (taxData && table.PayerKeyColumn == QLatin1String("COMPFEDID"))
            table.Uses |= TableUse::PayerTaxData;
    }
    return tables;
}

} // namespace

const SchemaRegistry& SchemaRegistry::instance()
{
    static const SchemaRegistry registry(allTables());
    return registry;
}

SchemaRegistry::SchemaRegistry(QList<SchemaTable> tables)
    : m_tables(std::move(tables))
{
    for (qsizetype i = 0; i < m_tables.size(); ++i)
        m_byName.insert(m_tables.at(i).name().toLower(), i);
}

const SchemaTable* SchemaRegistry::table(const QString& name) const
{
    const auto found = m_byName.constFind(name.toLower());
    return found == m_byName.constEnd() ? nullptr : &m_tables.at(*found);
}

const SchemaTable* SchemaRegistry::returnTable(const QString& formKey) const
{
    for (const SchemaTable& table : m_tables) {
        if (table.Kind == TableKind::Return && table.FormKey == formKey)
            return &table;
    }
    return nullptr;
}

QList<const SchemaTable*> SchemaRegistry::tablesFor(TableUse use) const
{
    QList<const SchemaTable*> found;
    for (const SchemaTable& table : m_tables) {
        if (table.Uses.testFlag(use))
            found.append(&table);
    }
    return found;
}
