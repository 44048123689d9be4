#include "SchemaRegistry.h"
#include "WalkUses.h"

#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

const SchemaTable& supportTable(const char* name)
{
    const SchemaTable* table = SchemaRegistry::instance().table(QString::fromLatin1(name));
    if (!table)
        throw std::runtime_error(std::string("not in the registry: ") + name);
    return *table;
}

const FieldDef& column(const char* table, const char* name)
{
    const FieldDef* field = supportTable(table).Def.Field(QString::fromLatin1(name));
    if (!field)
        throw std::runtime_error(std::string(table) + " has no column " + name);
    return *field;
}

struct TableFacts {
    const char* name;
    TableKind kind;
    qsizetype columns;
    TableUses uses;
    const char* payerKey;
};

const TableFacts kTables[] = {
    {"SQLErrors", TableKind::Support, 9, {}, ""},
    {"ID", TableKind::Support, 3, {}, ""},
    {"EIN_Validation", TableKind::Reference, 2, {}, ""},
    {"StateID", TableKind::Support, 4, TableUse::PayerDelete, "Comp_ID"},
    {"EfileAccount", TableKind::Support, 18, {}, ""},
    {"FilingDeadlines", TableKind::Reference, 6, {}, ""},
    {"EfileLog", TableKind::Support, 7, TableUse::PayerDelete, "CompanyID"},
    {"IRS_Postal", TableKind::Reference, 3, {}, ""},
    {"LogFile", TableKind::Support, 8, {}, ""},
    {"SSA_Country", TableKind::Reference, 3, {}, ""},
    {"LogDeleted", TableKind::Support, 4, {}, ""},
    {"CompanyNotes", TableKind::Support, 2, TableUse::PayerDelete, "CompanyID"},
    {"ControlID", TableKind::Support, 5, TableUse::PayerDelete | TableUse::RecipientDelete, "CompanyID"},
    {"States", TableKind::Reference, 1, {}, ""},
    {"Province", TableKind::Reference, 2, {}, ""},
    {"PriorVersionLocation", TableKind::Support, 3, {}, ""},
    {"TempW3", TableKind::Work, 51, {}, "COMPFEDID"},
    {"TempW3C", TableKind::Work, 39, {}, "COMPFEDID"},
    {"Temp1096", TableKind::Work, 42, {}, "COMPFEDID"},
    {"PrintW2", TableKind::Print, 65, {}, "COMPFEDID"},
    {"y15W2C", TableKind::Staging, 93, {}, "COMPFEDID"},
    {"y151099DIV", TableKind::Staging, 40, {}, "COMPFEDID"},
};

QSet<QString> seedValues(const SchemaTable& table, qsizetype position)
{
    QSet<QString> values;
    for (const QVariantList& row : table.SeedRows)
        values.insert(row.at(position).toString());
    return values;
}

// A plain SQLite file holding the support tables, made from the registry.
class SupportTablesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QByteArray path = dir.filePath(QStringLiteral("support.db")).toUtf8();
        ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
        ASSERT_TRUE(run("BEGIN"));
        for (const TableFacts& facts : kTables) {
            const SchemaTable& table = supportTable(facts.name);
            for (const QString& statement : table.Def.CreateStatements())
                ASSERT_TRUE(run(statement)) << statement.toStdString() << ": " << sqlite3_errmsg(db);
            for (const QVariantList& row : table.SeedRows) {
                QStringList values;
                for (const QVariant& value : row)
                    values.append(QLatin1Char('\'') + value.toString().replace("'", "''") + QLatin1Char('\''));
                const QString insert = "INSERT INTO [" + table.name() + "] ([" + table.SeedColumns.join("], [")
                                       + "]) VALUES (" + values.join(", ") + ")";
                ASSERT_TRUE(run(insert)) << insert.toStdString() << ": " << sqlite3_errmsg(db);
            }
        }
        ASSERT_TRUE(run("COMMIT"));
    }

    void TearDown() override { sqlite3_close(db); }

    bool run(const QString& sql)
    {
        return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    QString text(const QString& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        QString value = QStringLiteral("<no row>");
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return QStringLiteral("<error>");
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                        ? QStringLiteral("<null>")
                        : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return value;
    }

    QTemporaryDir dir;
    sqlite3* db = nullptr;
};

} // namespace

TEST(SupportTables, AreInTheRegistryWithTheirKindColumnsAndUses)
{
    for (const TableFacts& facts : kTables) {
        SCOPED_TRACE(facts.name);
        const SchemaTable& table = supportTable(facts.name);
        EXPECT_EQ(table.Kind, facts.kind);
        EXPECT_EQ(table.Def.Fields.size(), facts.columns);
        EXPECT_EQ(withoutTaxData(table.Uses), facts.uses);
        EXPECT_EQ(table.PayerKeyColumn, QString::fromLatin1(facts.payerKey));
        EXPECT_TRUE(table.FormKey.isEmpty());
        for (const QString& key : {table.PayerKeyColumn, table.RecipientKeyColumn, table.ReturnKeyColumn}) {
            if (!key.isEmpty()) {
                EXPECT_NE(table.Def.Field(key), nullptr) << key.toStdString();
            }
        }
    }
}

TEST(SupportTables, KeepTheColumnFactsTheProgramRelies)
{
    EXPECT_EQ(column("SQLErrors", "Entry").Type, JetType::Long);
    EXPECT_EQ(supportTable("SQLErrors").Def.Indexes.first().Fields, QStringList({"Entry", "PartOf"}));
    EXPECT_TRUE(supportTable("ID").Def.Indexes.first().Primary);
    // An SSN or "APPLIED FOR" as the payer's TIN.
    EXPECT_EQ(column("StateID", "Comp_ID").Size, 11);
    EXPECT_EQ(column("EfileAccount", "AccountCreated").DefaultValue, "0");
    EXPECT_EQ(column("EfileLog", "Filed").Type, JetType::Boolean);
    EXPECT_EQ(column("LogFile", "CheckAddress").DefaultValue, "-1");
    EXPECT_EQ(column("TempW3", "TOT_FORMS").Type, JetType::Long);
    EXPECT_EQ(column("Temp1096", "totCount").Type, JetType::Long);
    EXPECT_EQ(supportTable("Temp1096").Def.Fields.last().Name, "FILING");
    EXPECT_EQ(column("PrintW2", "WAGES").Type, JetType::Text);
    EXPECT_GE(column("PrintW2", "E_ADDRLN2").Size, QStringLiteral("Total number of employees: ").size());
    EXPECT_EQ(column("PrintW2", "PERSID").Type, JetType::Long);
    EXPECT_TRUE(column("y15W2C", "COMPFEDID").Required);
    EXPECT_EQ(supportTable("y15W2C").Def.Fields.last().Name, "COMPFEDID");
    EXPECT_FALSE(supportTable("ControlID").Def.Indexes.isEmpty());

    // The W-2 totals report unquotes the first five columns: the employer's names lead.
    const QStringList printW2 = supportTable("PrintW2").Def.FieldNames();
    EXPECT_EQ(printW2.mid(0, 2), QStringList({"E_NAME", "E_NAME2"}));
}

TEST(SupportTables, SeedTheReferenceRowsTheDataFileBrings)
{
    const SchemaTable& ein = supportTable("EIN_Validation");
    EXPECT_EQ(ein.SeedRows.size(), 88);
    EXPECT_EQ(seedValues(ein, 1).size(), 87);   // 46 is issued by two locations
    EXPECT_TRUE(seedValues(ein, 1).contains("01"));
    EXPECT_FALSE(seedValues(ein, 1).contains("07"));

    const SchemaTable& states = supportTable("States");
    EXPECT_EQ(states.SeedRows.size(), 62);
    EXPECT_EQ(seedValues(states, 0).size(), 62);
    for (const char* code : {"AL", "DC", "WY", "PR", "AE", "MH"})
        EXPECT_TRUE(seedValues(states, 0).contains(code)) << code;

    EXPECT_EQ(supportTable("Province").SeedRows.size(), 13);
    for (const QString& name : seedValues(supportTable("Province"), 1))
        EXPECT_LE(name.size(), 23) << name.toStdString();

    for (const char* filledAtRunTime : {"SSA_Country", "FilingDeadlines", "IRS_Postal"})
        EXPECT_TRUE(supportTable(filledAtRunTime).SeedRows.isEmpty()) << filledAtRunTime;
}

TEST(SupportTables, WorkTablesCopyToTheirPermanentTablesByName)
{
    const struct {
        const char* work;
        const char* permanent;
        bool sameColumns;
    } pairs[] = {{"TempW3", "W3", true}, {"TempW3C", "W3C", false}, {"Temp1096", "1096", true}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.work);
        const SchemaTable* permanent = SchemaRegistry::instance().table(QString::fromLatin1(pair.permanent));
        ASSERT_NE(permanent, nullptr);
        for (const FieldDef& field : supportTable(pair.work).Def.Fields) {
            const FieldDef* target = permanent->Def.Field(field.Name);
            ASSERT_NE(target, nullptr) << field.Name.toStdString();
            EXPECT_EQ(target->Type, field.Type) << field.Name.toStdString();
        }
        if (pair.sameColumns) {
            EXPECT_EQ(permanent->Def.FieldNames(), supportTable(pair.work).Def.FieldNames());
        }
    }
}

TEST_F(SupportTablesFile, TakeTheirSeedRowsAndTheWritesTheProgramMakes)
{
    EXPECT_EQ(text("SELECT COUNT(*) FROM EIN_Validation"), "88");
    EXPECT_EQ(text("SELECT COUNT(*) FROM States"), "62");
    EXPECT_EQ(text("SELECT Location FROM EIN_Validation WHERE Prefixes = '31'"), "SBA");

    // The single LogFile row as the upgrade leaves it.
    EXPECT_EQ(text("SELECT COUNT(*) FROM LogFile"), "1");
    EXPECT_EQ(text("SELECT ComputerName FROM LogFile"), "SINGLE");
    for (const char* flag : {"Tutorials", "EfileGuide", "TestPrint", "EfileMsg", "EfilePromote", "CorrectionMsg"})
        EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM LogFile").arg(flag)), "-1") << flag;
    EXPECT_EQ(text("SELECT CheckAddress FROM LogFile"), "0");

    // Rows inserted without the columns that have defaults.
    ASSERT_TRUE(run("INSERT INTO EfileAccount (UserID) VALUES ('u1')"));
    EXPECT_EQ(text("SELECT AccountCreated FROM EfileAccount"), "0");
    EXPECT_EQ(text("SELECT Efile_EMAIL FROM EfileAccount"), "<null>");
    ASSERT_TRUE(run("INSERT INTO EfileLog (CompanyID, PayerName, TaxForm, FileIndicator, Agency, Pay_Year) "
                    "VALUES (1, 'Acme', '1099MISC', 'OO', 'IRS', '2015')"));
    EXPECT_EQ(text("SELECT COUNT(*) FROM EfileLog WHERE Filed = 0"), "1");

    // A payer identified by an SSN keeps its state numbers.
    EXPECT_TRUE(run("INSERT INTO StateID (Comp_ID, CompName, State, StateID) "
                    "VALUES ('123-45-6789', 'Acme', 'CA', '12345')"));
    // The staging row belongs to a payer.
    EXPECT_FALSE(run("INSERT INTO y15W2C (CORR_SSN) VALUES ('123-45-6789')"));
    EXPECT_TRUE(run("INSERT INTO y15W2C (CORR_SSN, COMPFEDID) VALUES ('123-45-6789', 4)"));
    EXPECT_EQ(text("SELECT PRE_BOX9 FROM y15W2C"), "<null>");

    // The totals row of the W-2 totals report.
    EXPECT_TRUE(run("INSERT INTO PrintW2 (E_NAME, E_ADDRLN2, E_CSZ, WAGES, VOID, EE_SSN, ID_CLIENT) "
                    "VALUES ('Acme', 'Total number of employees: ', '3', '123456789012.50', 'X', 'YEAR-15', '99')"));
}
