#include "SchemaRegistry.h"
#include "WalkUses.h"

#include <QTemporaryDir>

#include <stdexcept>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

struct EmployeeTableFacts {
    const char* name;
    TableKind kind;
    const char* recipientKey;
    const char* tin;
    qsizetype columns;
    TableUses uses;
    const char* column;   // a column only this family's table has
    JetType columnType;
};

const TableUses kPayerSide = TableUse::PayerDelete | TableUse::PayerPropagation;

const EmployeeTableFacts kFacts[] = {
    {"W2", TableKind::Return, "PERSID", "EE_SSN", 68,
     kPayerSide | TableUse::RecipientDelete | TableUse::RecipientPropagation | TableUse::SsnPayerPurge,
     "EMP_CITY", JetType::Text},
    {"W2C", TableKind::Return, "PERSID", "EE_SSN", 106, kPayerSide | TableUse::RecipientDelete,
     "CORR_3RD_PARTY", JetType::Text},
    {"W2G", TableKind::Return, "PERSID", "EE_SSN", 42,
     kPayerSide | TableUse::RecipientDelete | TableUse::RecipientPropagation, "FINISHED", JetType::Boolean},
    {"W3", TableKind::Transmittal, "", "", 51, kPayerSide | TableUse::SsnPayerPurge, "TOT_FORMS", JetType::Long},
    {"W3C", TableKind::Transmittal, "", "", 75, kPayerSide | TableUse::SsnPayerPurge, "DATEFILED", JetType::Date},
};

const SchemaTable& registryTable(const char* name)
{
    const SchemaTable* table = SchemaRegistry::instance().table(QString::fromLatin1(name));
    if (!table)
        throw std::runtime_error(std::string("no table ") + name);
    return *table;
}

int exec(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        ADD_FAILURE() << sql.toStdString() << ": " << (message ? message : "");
    sqlite3_free(message);
    return rc;
}

QString text(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    else
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return value;
}

} // namespace

TEST(EmployeeTables, AreRegisteredWithTheirKeysPrefixesAndProcedures)
{
    for (const EmployeeTableFacts& facts : kFacts) {
        SCOPED_TRACE(facts.name);
        const SchemaTable& table = registryTable(facts.name);
        EXPECT_EQ(table.Kind, facts.kind);
        EXPECT_EQ(table.FormKey, QString::fromLatin1(facts.name));
        EXPECT_EQ(table.PayerKeyColumn, QStringLiteral("COMPFEDID"));
        EXPECT_EQ(table.RecipientKeyColumn, QString::fromLatin1(facts.recipientKey));
        EXPECT_EQ(table.TinColumn, QString::fromLatin1(facts.tin));
        EXPECT_EQ(table.PayerPrefix, QStringLiteral("E_"));
        EXPECT_EQ(table.RecipientPrefix, table.Kind == TableKind::Return ? QStringLiteral("EE_") : QString());
        EXPECT_EQ(table.Def.Fields.size(), facts.columns);
        EXPECT_EQ(withoutTaxData(table.Uses), facts.uses);
        ASSERT_TRUE(table.Def.Field(QStringLiteral("COMPFEDID")));
        EXPECT_EQ(table.Def.Field(QStringLiteral("COMPFEDID"))->Type, JetType::Long);
        ASSERT_TRUE(table.Def.Field(QString::fromLatin1(facts.column)));
        EXPECT_EQ(table.Def.Field(QString::fromLatin1(facts.column))->Type, facts.columnType);
        if (table.Kind == TableKind::Return) {
            EXPECT_EQ(table.Def.Field(QStringLiteral("ID_CLIENT"))->Size, 10);
            EXPECT_EQ(table.Def.Field(QStringLiteral("EFILE"))->DefaultValue, QStringLiteral("N"));
            EXPECT_EQ(table.Def.Field(QStringLiteral("PRINTED"))->Type, JetType::Boolean);
        }
        QStringList indexed;
        for (const IndexDef& index : table.Def.Indexes)
            indexed.append(index.Fields);
        EXPECT_TRUE(indexed.contains(QStringLiteral("COMPFEDID")));
        if (table.Kind == TableKind::Return) {
            EXPECT_TRUE(indexed.contains(QStringLiteral("PERSID")));
            EXPECT_TRUE(indexed.contains(QStringLiteral("ID_CLIENT")));
            EXPECT_TRUE(indexed.contains(QStringLiteral("EE_SSN")));
        }
    }
    EXPECT_EQ(SchemaRegistry::instance().returnTable(QStringLiteral("W2"))->name(), QStringLiteral("W2"));
}

// The report quote passes convert [W2] up to its sixth-last column and [W2G] in its first
// sixteen columns; the stored names and addresses must lie in those ranges.
TEST(EmployeeTables, StoredNamesLieWhereTheReportQuotePassesReachThem)
{
    const QStringList w2 = registryTable("W2").Def.FieldNames();
    for (const char* column : {"E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2", "E_CSZ", "EE_FNAME", "EE_LNAME",
                               "EE_ADDR1", "EE_ADDR2", "EMP_CITY", "OTH_LN1", "LOC_LN1", "LOC_LN2"})
        EXPECT_LT(w2.indexOf(QString::fromLatin1(column)), w2.size() - 6) << column;
    for (const char* column : {"PRINTED", "EFILE", "YEAR"})
        EXPECT_GE(w2.indexOf(QString::fromLatin1(column)), w2.size() - 6) << column;

    const QStringList w2g = registryTable("W2G").Def.FieldNames();
    for (const char* column : {"E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2", "E_CSZ", "EE_FNAME", "EE_LNAME",
                               "EE_ADDR1", "EE_CSZ"}) {
        EXPECT_GE(w2g.indexOf(QString::fromLatin1(column)), 0) << column;
        EXPECT_LT(w2g.indexOf(QString::fromLatin1(column)), 16) << column;
    }
}

// A stored W-3 is copied whole into its work table, and a finished W-3C work row is
// appended whole to [W3C]: the receiving table must have every column of the other.
TEST(EmployeeTables, TransmittalsMatchTheirWorkTables)
{
    const auto missing = [](const char* from, const char* into) {
        const SchemaTable* source = SchemaRegistry::instance().table(QString::fromLatin1(from));
        const SchemaTable& target = registryTable(into);
        QStringList absent;
        if (source) {
            for (const FieldDef& field : source->Def.Fields) {
                if (!target.Def.Field(field.Name))
                    absent.append(field.Name);
            }
        }
        return absent.join(QLatin1Char(' ')).toStdString();
    };
    ASSERT_NE(SchemaRegistry::instance().table(QStringLiteral("TempW3")), nullptr);
    ASSERT_NE(SchemaRegistry::instance().table(QStringLiteral("TempW3C")), nullptr);
    EXPECT_EQ(missing("W3", "TempW3"), "");
    EXPECT_EQ(missing("TempW3C", "W3C"), "");
}

TEST(EmployeeTables, CreateOnAPlainDataFileWithTheirDefaults)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(folder.filePath(QStringLiteral("employee.db")).toUtf8().constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    for (const EmployeeTableFacts& facts : kFacts) {
        QStringList statements;
        ASSERT_NO_THROW(statements = registryTable(facts.name).Def.CreateStatements()) << facts.name;
        for (const QString& statement : statements)
            exec(db, statement);
    }

    // A W-2 created with its keys only reads as not printed and filed on paper; a
    // ten-digit return number fits.
    exec(db, QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, EE_SSN) "
                            "VALUES (3, 12, '1000000000', '123-45-6789')"));
    EXPECT_EQ(text(db, QStringLiteral("SELECT EFILE || '/' || PRINTED FROM W2")), QStringLiteral("N/0"));
    // A W-3C work row carries no filing date.
    exec(db, QStringLiteral("INSERT INTO W3C (COMPFEDID, YR_CORR, FORMCOUNT, CORR_WAGE) VALUES (3, '2014', 2, '-0-')"));
    EXPECT_EQ(text(db, QStringLiteral("SELECT count(*) FROM W3C WHERE DATEFILED IS NULL")), QStringLiteral("1"));
    // Over-long values are refused, as the data file always did.
    char* message = nullptr;
    EXPECT_NE(sqlite3_exec(db, "UPDATE W2 SET VOID = 'XX'", nullptr, nullptr, &message), SQLITE_OK);
    sqlite3_free(message);
    sqlite3_close(db);
}
