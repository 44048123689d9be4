#include "SchemaTables.h"

#include <initializer_list>

namespace {

const SchemaTable* findTable(const QList<SchemaTable>& tables, const QString& name)
{
    for (const SchemaTable& table : tables) {
        if (table.name().compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

// A work table with the columns of a live table, each as wide as there but optional and
// without the live table's indexes, so that every prior-year row can be collected.
SchemaTable copyOf(const QList<SchemaTable>& tables, const QString& live, const QString& name)
{
    SchemaTable table;
    table.Def.Name = name;
    table.Kind = TableKind::Work;
    if (const SchemaTable* found = findTable(tables, live)) {
        table.Def.Fields = found->Def.Fields;
        for (FieldDef& field : table.Def.Fields)
            field.Required = false;
    }
    return table;
}

// The roll-over's account numbers, by the prior year's keys and by the new ones.
SchemaTable tableV2014ControlID()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("v2014ControlID");
    table.Kind = TableKind::Work;
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("OldCompanyID"), false);
    def.AppendLongField(QStringLiteral("OldPersID"), false);
    def.AppendTextField(QStringLiteral("ClientID"), 10, false, true);
    def.AppendTextField(QStringLiteral("TaxForm"), 10, false, true);
    def.AppendTextField(QStringLiteral("AccountNumber"), 20, false, true);
    def.AppendLongField(QStringLiteral("CompanyID"), false);
    def.AppendLongField(QStringLiteral("PersID"), false);
    return table;
}

// What an all-payers roll-over empties before the prior year's payers come in: the
// payers, recipients, returns and transmittals and the tables that hang on them. Every
// payer goes, so the account numbers and health-coverage returns that hang on the old
// keys go too: the new payers are numbered from 1 again and would take them over. The
// alignment is kept.
const char* const kRollOverCleared[] = {
    "v2014Company", "v2014Person", "v2014StateID", "v2014FormAlign", "v2014ControlID", "v2014Recipient",
    "PERSON", "COMPANY", "Recipient", "RecipientTemp", "EfileAccount",
    "W2", "W2C", "W3", "W3C", "W2G", "1099A", "1099B", "1099C", "1099CAP", "1099DIV", "1099G", "1099H",
    "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q", "1099R", "1099S", "1098",
    "1098E", "1098T", "3921", "3922", "5498", "5498ESA", "5498MSA", "1096",
    "StateID", "TempPayer", "TempPayee", "TempPayerErr", "TempPayeeErr", "PayeeCntErr", "ErrorCount",
    "ControlID", "1094B", "1094C", "1095B", "1095B2", "1095C", "1095C2"};

// What a testing data file replaces: these tables are emptied and filled with its rows.
const char* const kDemoCopied[] = {
    "Company", "Person", "Recipient", "StateID", "ControlID", "FormAlignment", "1098", "1098E", "1098T", "1099A",
    "1099B", "1099C", "1099CAP", "1099DIV", "1099G", "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID",
    "1099PATR", "1099Q", "1099R", "1099S", "3921", "3922", "5498", "5498ESA", "5498MSA", "W2G", "1095B", "1095C",
    "1094B", "1094C", "1096", "W2", "W2C", "W3", "W3C"};
// Emptied with the rows they hang on, but not copied: kept, they would attach to the
// testing file's returns and payers that reuse the same keys (the 1095 second pages to
// its returns; the import error list, the e-file log and the notes to its payers).
const char* const kDemoClearedOnly[] = {"1095B2", "1095C2", "TempPayeeErr", "EfileLog", "CompanyNotes"};

void mark(QList<SchemaTable>& tables, const char* name, TableUses uses)
{
    for (SchemaTable& table : tables) {
        if (table.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            table.Uses |= uses;
    }
}

} // namespace

void AddPriorYearTables(QList<SchemaTable>& tables)
{
    SchemaTable company = copyOf(tables, QStringLiteral("COMPANY"), QStringLiteral("v2014Company"));
    company.Def.AppendLongField(QStringLiteral("Comp_Num"), false);
    SchemaTable person = copyOf(tables, QStringLiteral("PERSON"), QStringLiteral("v2014Person"));
    person.Def.AppendLongField(QStringLiteral("CompNum"), false);
    person.Def.AppendLongField(QStringLiteral("OldPersID"), false);
    // The account numbers find their recipient by the prior year's keys.
    person.Def.AppendIndex({QStringLiteral("PriorKeys"), {QStringLiteral("CompNum"), QStringLiteral("OldPersID")}});
    QList<SchemaTable> added = {
        company,
        person,
        copyOf(tables, QStringLiteral("StateID"), QStringLiteral("v2014StateID")),
        copyOf(tables, QStringLiteral("FormAlignment"), QStringLiteral("v2014FormAlign")),
        copyOf(tables, QStringLiteral("EfileAccount"), QStringLiteral("v2014EfileAccount")),
        copyOf(tables, QStringLiteral("Recipient"), QStringLiteral("v2014Recipient")),
        tableV2014ControlID(),
    };
    tables.append(added);
    // Each table appears once in the list; the order of clearing is the registry's.
    for (const char* name : kRollOverCleared) {
        for (SchemaTable& table : tables) {
            if (table.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                table.ClearedByRollOver = true;
        }
    }
    for (const char* name : kDemoCopied)
        mark(tables, name, TableUse::DemoClear | TableUse::DemoCopy);
    for (const char* name : kDemoClearedOnly)
        mark(tables, name, TableUse::DemoClear);
}
