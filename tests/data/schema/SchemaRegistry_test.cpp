#include "FormTypes.h"
#include "SchemaRegistry.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The return tables: one per form flag of the recipient table.
const QStringList kReturnTables = {
    "W2",    "W2C",   "W2G",     "1098",    "1098E",   "1098T",   "1099A", "1099B",    "1099C",   "1099CAP",
    "1099DIV", "1099G", "1099H", "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q",
    "1099R", "1099S", "3921",    "3922",    "5498",    "5498ESA", "5498MSA", "1095B",   "1095C"};

} // namespace

TEST(SchemaRegistry, EveryTableIsNamedOnceAndBuildsItsStatements)
{
    QSet<QString> seen;
    for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
        EXPECT_FALSE(seen.contains(table.name().toLower())) << table.name().toStdString();
        seen.insert(table.name().toLower());
        EXPECT_NO_THROW(table.Def.CreateStatements()) << table.name().toStdString();
    }
    // Among them the payers, recipients, returns and transmittals, and the support, work,
    // print, staging and continuation tables the program builds itself.
    QStringList expected = kReturnTables;
    expected << "COMPANY" << "PERSON" << "W3" << "W3C" << "1096" << "1094B" << "1094C" << "SQLErrors" << "ID"
             << "EIN_Validation" << "StateID" << "EfileAccount" << "FilingDeadlines" << "EfileLog" << "IRS_Postal"
             << "TempW3" << "TempW3C" << "Temp1096" << "PrintW2" << "y15W2C" << "1095B2" << "Print1095B2" << "1095C2"
             << "Print1095C2" << "LogFile" << "SSA_Country" << "LogDeleted";
    for (const QString& name : expected)
        EXPECT_TRUE(seen.contains(name.toLower())) << name.toStdString();
}

namespace {

int sizeOf(const SchemaTable& table, const QString& column)
{
    const FieldDef* field = table.Def.Field(column);
    return field ? field->Size : -1;
}

} // namespace

// Propagation copies the payer's and the recipient's names into every form table; a
// narrower column there would make the whole copy fail.
TEST(SchemaRegistry, CopiedNameColumnsAreAtLeastAsWideAsTheirSource)
{
    const SchemaRegistry& registry = SchemaRegistry::instance();
    const SchemaTable* person = registry.table("PERSON");
    const SchemaTable* company = registry.table("COMPANY");
    ASSERT_NE(person, nullptr);
    ASSERT_NE(company, nullptr);
    const QList<std::pair<QString, QString>> recipientNames = {
        {"FNAME", "FName"}, {"LNAME", "LName"}, {"MNAME", "MName"}, {"SUFFIX", "SUFFIX"}, {"NAME2", "Name2"}};
    const QList<std::pair<QString, QString>> payerNames = {{"NAME", "NAME"}, {"NAME2", "NAME2"}};

    int recipientColumns = 0;
    for (const SchemaTable* table : registry.tablesFor(TableUse::RecipientPropagation)) {
        for (const auto& [suffix, source] : recipientNames) {
            const int size = sizeOf(*table, table->RecipientPrefix + suffix);
            if (size >= 0) {
                ++recipientColumns;
                EXPECT_GE(size, sizeOf(*person, source))
                    << table->name().toStdString() << "." << QString(table->RecipientPrefix + suffix).toStdString();
            }
        }
    }
    // The four name parts in each of the 27 tables, name line 2 in the 23 of the 1099 family.
    EXPECT_EQ(recipientColumns, 27 * 4 + 23);
    int payerColumns = 0;
    for (const SchemaTable* table : registry.tablesFor(TableUse::PayerPropagation)) {
        for (const auto& [suffix, source] : payerNames) {
            const int size = sizeOf(*table, table->PayerPrefix + suffix);
            if (size >= 0) {
                ++payerColumns;
                EXPECT_GE(size, sizeOf(*company, source))
                    << table->name().toStdString() << "." << QString(table->PayerPrefix + suffix).toStdString();
            }
        }
    }
    // Both name lines in each of the 33 form tables.
    EXPECT_EQ(payerColumns, 33 * 2);
}

// A save or an import renews the payer's e-file register row with the payer name the
// return holds; a name the register cannot take would make the whole save fail.
TEST(SchemaRegistry, TheEfileRegisterTakesEveryPayerNameAReturnOrTransmittalHolds)
{
    const SchemaRegistry& registry = SchemaRegistry::instance();
    const SchemaTable* efileLog = registry.table("EfileLog");
    ASSERT_NE(efileLog, nullptr);
    const int registerWidth = sizeOf(*efileLog, "PayerName");
    int checked = 0;
    for (const FormType& form : FormTypes::all()) {
        const SchemaTable* table = registry.table(form.Table);
        ASSERT_NE(table, nullptr) << form.Table.toStdString();
        const QString column = form.PayerPrefix + QStringLiteral("NAME");
        const int size = sizeOf(*table, column);
        if (size < 0)
            continue;
        ++checked;
        EXPECT_LE(size, registerWidth) << form.Table.toStdString() << "." << column.toStdString();
    }
    EXPECT_GT(checked, 20);
}

// Every return table can be found by its form type and carries its keys, indexed.
TEST(SchemaRegistry, ReturnTablesCarryIndexedKeys)
{
    QStringList returns;
    for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
        if (table.Kind == TableKind::Return)
            returns.append(table.name());
    }
    EXPECT_EQ(QSet<QString>(returns.cbegin(), returns.cend()), QSet<QString>(kReturnTables.cbegin(), kReturnTables.cend()));
    EXPECT_EQ(returns.size(), kReturnTables.size());

    for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
        if (table.Kind != TableKind::Return)
            continue;
        EXPECT_EQ(SchemaRegistry::instance().returnTable(table.FormKey), &table) << table.name().toStdString();
        for (const QString& key : {table.PayerKeyColumn, table.RecipientKeyColumn, table.ReturnKeyColumn, table.TinColumn}) {
            ASSERT_NE(table.Def.Field(key), nullptr) << table.name().toStdString() << "." << key.toStdString();
            bool indexed = false;
            for (const IndexDef& index : table.Def.Indexes)
                indexed = indexed || index.Fields.first().compare(key, Qt::CaseInsensitive) == 0;
            EXPECT_TRUE(indexed) << table.name().toStdString() << "." << key.toStdString();
        }
    }
}

// The form-type facts and the table facts describe the same tables.
TEST(SchemaRegistry, AgreesWithTheFormTypes)
{
    const SchemaRegistry& registry = SchemaRegistry::instance();
    // A form type for each of the 33 form tables: 28 with returns, 5 summaries.
    ASSERT_EQ(FormTypes::all().size(), 33);
    for (const FormType& type : FormTypes::all()) {
        const std::string key = type.Key.toStdString();
        const SchemaTable* table = registry.table(type.Table);
        ASSERT_NE(table, nullptr) << key;
        EXPECT_EQ(table->FormKey, type.Key) << key;
        EXPECT_EQ(table->PayerPrefix, type.PayerPrefix) << key;
        if (type.Summary)
            continue;
        EXPECT_EQ(registry.returnTable(type.Key), table) << key;
        EXPECT_EQ(table->RecipientPrefix, type.RecipientPrefix) << key;
        EXPECT_EQ(table->TinColumn, type.TinColumn) << key;
        EXPECT_NE(registry.table("PERSON")->Def.Field(type.PersonFlagColumn), nullptr) << key;
        for (const QString& column : type.NameColumns)
            EXPECT_NE(table->Def.Field(column), nullptr) << key << " " << column.toStdString();
        if (!type.ContinuationTable.isEmpty()) {
            EXPECT_NE(registry.table(type.ContinuationTable), nullptr) << key;
            EXPECT_NE(registry.table(type.ContinuationPrintTable), nullptr) << key;
        }
    }
}

TEST(SchemaRegistry, ThePayersTaxDataIsEveryReturnLineAndTransmittalKeyedByThePayer)
{
    const SchemaRegistry& registry = SchemaRegistry::instance();
    QSet<QString> flagged;
    for (const SchemaTable* table : registry.tablesFor(TableUse::PayerTaxData))
        flagged.insert(table->name());
    for (const char* name : {"W2", "W2C", "W3", "W3C", "1096", "1099MISC", "1099MSA", "1095C2", "1094B", "5498ESA"})
        EXPECT_TRUE(flagged.contains(QString::fromLatin1(name))) << name;
    for (const char* name : {"COMPANY", "PERSON", "ControlID", "StateID", "y151099DIV", "ImportPayees", "Temp1096",
                             "TempPayeeErr"})
        EXPECT_FALSE(flagged.contains(QString::fromLatin1(name))) << name;
}
