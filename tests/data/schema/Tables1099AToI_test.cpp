#include "SchemaRegistry.h"
#include "WalkUses.h"

#include <QSet>
#include <QTemporaryDir>

#include <stdexcept>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

struct Expected {
    const char* name;
    const char* tinColumn;
    const char* payerPrefix;
    const char* recipientPrefix;
    int columnCount;
    TableUses uses;
    const char* distinctColumn;   // a column only this form has
    const char* distinctType;
};

constexpr TableUses kAll = TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::RecipientDelete
                           | TableUse::RecipientPropagation;

const Expected kTables[] = {
    {"1099A", "R_SSN", "P_", "R_", 33, kAll, "DATE_ACQUISITION", "TEXT(10)"},
    {"1099B", "R_SSN", "P_", "R_", 59, kAll, "BOX8B", "TEXT(40)"},
    {"1099C", "D_SSN", "C_", "D_", 34, kAll, "FAIRMARKET", "TEXT(20)"},
    {"1099CAP", "R_SSN", "P_", "R_", 32, kAll, "CHKLOSS", "TEXT(1)"},
    {"1099DIV", "R_SSN", "P_", "R_", 48, kAll, "FORUS_POS", "TEXT(16)"},
    {"1099G", "R_SSN", "P_", "R_", 40, kAll, "BOX2AMT", "TEXT(4)"},
    {"1099H", "R_SSN", "P_", "R_", 31, TableUse::PayerDelete, "POINTPAID", "TEXT(20)"},
    {"1099INT", "R_SSN", "P_", "R_", 47, kAll, "P_RTN", "TEXT(14)"},
};

QString q(const char* text)
{
    return QString::fromLatin1(text);
}

const SchemaTable& tableOf(const Expected& expected)
{
    const SchemaTable* table = SchemaRegistry::instance().table(q(expected.name));
    if (!table)
        throw std::runtime_error(std::string("missing table ") + expected.name);
    return *table;
}

TEST(Tables1099AToI, RegistryHoldsEachTableWithItsFacts)
{
    for (const Expected& expected : kTables) {
        SCOPED_TRACE(expected.name);
        const SchemaTable& table = tableOf(expected);
        EXPECT_EQ(table.Kind, TableKind::Return);
        EXPECT_EQ(table.FormKey, q(expected.name));
        EXPECT_EQ(SchemaRegistry::instance().returnTable(q(expected.name)), &table);
        EXPECT_EQ(table.PayerKeyColumn, QStringLiteral("COMPFEDID"));
        EXPECT_EQ(table.RecipientKeyColumn, QStringLiteral("PERSID"));
        EXPECT_EQ(table.ReturnKeyColumn, QStringLiteral("ID_CLIENT"));
        EXPECT_EQ(table.TinColumn, q(expected.tinColumn));
        EXPECT_EQ(table.PayerPrefix, q(expected.payerPrefix));
        EXPECT_EQ(table.RecipientPrefix, q(expected.recipientPrefix));
        EXPECT_EQ(withoutTaxData(table.Uses), expected.uses);
        EXPECT_EQ(table.Def.Fields.size(), expected.columnCount);

        const FieldDef* distinct = table.Def.Field(q(expected.distinctColumn));
        ASSERT_NE(distinct, nullptr);
        EXPECT_EQ(distinct->DeclaredType(), q(expected.distinctType));

        // Keys: numbers for payer and recipient, text wide enough for any record number.
        EXPECT_EQ(table.Def.Field(QStringLiteral("COMPFEDID"))->DeclaredType(), QStringLiteral("LONG"));
        EXPECT_EQ(table.Def.Field(QStringLiteral("PERSID"))->DeclaredType(), QStringLiteral("LONG"));
        EXPECT_EQ(table.Def.Field(QStringLiteral("ID_CLIENT"))->DeclaredType(), QStringLiteral("TEXT(10)"));
        EXPECT_EQ(table.Def.Field(q(expected.tinColumn))->DeclaredType(), QStringLiteral("TEXT(11)"));
        for (const char* flag : {"FINISHED", "PRINTED"})
            EXPECT_EQ(table.Def.Field(q(flag))->Type, JetType::Boolean) << flag;
        EXPECT_EQ(table.Def.Field(QStringLiteral("EFILE"))->DefaultLiteral(), QStringLiteral("'N'"));

        // The payer and recipient copies the propagations write, under the table's prefixes.
        for (const char* column : {"NAME", "NAME2", "ADDRLN1", "ADDRLN2", "CSZ", "PHONE"})
            EXPECT_NE(table.Def.Field(table.PayerPrefix + q(column)), nullptr) << column;
        for (const char* column : {"SSN", "FNAME", "LNAME", "MNAME", "SUFFIX", "NAME2", "ADDR", "CSZ"})
            EXPECT_NE(table.Def.Field(table.RecipientPrefix + q(column)), nullptr) << column;

        QSet<QString> indexed;
        for (const IndexDef& index : table.Def.Indexes)
            indexed.insert(index.Fields.first().toUpper());
        QSet<QString> keys{QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"), QStringLiteral("ID_CLIENT"),
                           q(expected.tinColumn)};
        if (table.Def.Field(QStringLiteral("VOID")))
            keys.insert(QStringLiteral("VOID"));
        EXPECT_EQ(indexed, keys);
    }
}

// The report quote passes rewrite every column but the last five by position; those
// five must hold values that need no quote conversion.
TEST(Tables1099AToI, LastFiveColumnsHoldNoFreeText)
{
    const QSet<QString> untouched = {QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"),
                                     QStringLiteral("FINISHED"),  QStringLiteral("PRINTED"),
                                     QStringLiteral("EFILE"),     QStringLiteral("YEAR"),
                                     QStringLiteral("VOID"),      QStringLiteral("STATETAX2")};
    for (const Expected& expected : kTables) {
        const QStringList names = tableOf(expected).Def.FieldNames();
        ASSERT_GE(names.size(), 5);
        for (const QString& name : names.mid(names.size() - 5))
            EXPECT_TRUE(untouched.contains(name)) << expected.name << ": " << name.toStdString();
    }
}

TEST(Tables1099AToI, PayerCascadeAndPropagationsReachTheRightTables)
{
    const auto names = [](TableUse use) {
        QSet<QString> found;
        for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(use))
            found.insert(table->name());
        return found;
    };
    EXPECT_TRUE(names(TableUse::PayerDelete).contains(QStringLiteral("1099H")));
    EXPECT_FALSE(names(TableUse::PayerPropagation).contains(QStringLiteral("1099H")));
    EXPECT_FALSE(names(TableUse::RecipientDelete).contains(QStringLiteral("1099H")));
    EXPECT_FALSE(names(TableUse::RecipientPropagation).contains(QStringLiteral("1099H")));
    EXPECT_FALSE(names(TableUse::SsnPayerPurge).contains(QStringLiteral("1099A")));
}

class Plain1099File : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QByteArray path = dir.filePath(QStringLiteral("schema.db")).toUtf8();
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        exec(QStringLiteral("BEGIN"));
        for (const Expected& expected : kTables) {
            for (const QString& statement : tableOf(expected).Def.CreateStatements())
                exec(statement);
        }
        exec(QStringLiteral("COMMIT"));
    }
    void TearDown() override { sqlite3_close(db); }

    void exec(const QString& sql)
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        ASSERT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << (error ? error : "");
    }
    int run(const QString& sql) { return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }
    QStringList column(const QString& sql, int index = 0)
    {
        QStringList values;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK)
            << sql.toStdString();
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            values.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index))));
        sqlite3_finalize(stmt);
        return values;
    }

    QTemporaryDir dir;
    sqlite3* db = nullptr;
};

TEST_F(Plain1099File, TablesAreCreatedWithTheirColumnsInOrder)
{
    for (const Expected& expected : kTables) {
        const QStringList names = column(QStringLiteral("PRAGMA table_info([%1])").arg(q(expected.name)), 1);
        EXPECT_EQ(names, tableOf(expected).Def.FieldNames()) << expected.name;
    }
}

TEST_F(Plain1099File, NewRowsTakeTheDefaultsTheSavesRelyOn)
{
    // An import inserts without PERSID and VOID and links the recipient afterwards.
    exec(QStringLiteral("INSERT INTO [1099DIV] (COMPFEDID, R_SSN, ID_CLIENT) VALUES (3, '123-45-6789', '0')"));
    EXPECT_EQ(column(QStringLiteral("SELECT EFILE || ':' || FINISHED || ':' || PRINTED || ':' || "
                                    "ifnull(PERSID, 'null') FROM [1099DIV]")),
              QStringList{QStringLiteral("N:0:0:null")});
    // The 1099-G screen names no record number: a new row is return number 1.
    exec(QStringLiteral("INSERT INTO [1099G] (COMPFEDID, PERSID, R_SSN) VALUES (3, 1, '12-3456789')"));
    EXPECT_EQ(column(QStringLiteral("SELECT ID_CLIENT || EFILE FROM [1099G]")), QStringList{QStringLiteral("1N")});
}

TEST_F(Plain1099File, ColumnsHoldTheLongestValuesTheProgramWrites)
{
    // The hundredth return of a recipient; a foreign city line built from a 40-character
    // city, a 23-character province, a postal code and the longest country name; both
    // street lines joined; an imported last name joined with a suffix.
    const QString cityLine = QString(40, QLatin1Char('C')) + QStringLiteral(", ") + QString(23, QLatin1Char('P'))
                             + QStringLiteral(", ") + QString(15, QLatin1Char('9'))
                             + QStringLiteral(" SAINT VINCENT AND THE GRENADINES");
    const QString street = QString(40, QLatin1Char('A')) + QLatin1Char(' ') + QString(40, QLatin1Char('B'));
    const QString lastName = QString(50, QLatin1Char('L')) + QStringLiteral(" III");
    for (const Expected& expected : kTables) {
        const QString r = q(expected.recipientPrefix);
        const QString sql = QStringLiteral("INSERT INTO [%1] (ID_CLIENT, %2CSZ, %2ADDR, %2LNAME, %3CSZ) "
                                           "VALUES ('100', '%4', '%5', '%6', '%4')")
                                .arg(q(expected.name), r, q(expected.payerPrefix), cityLine, street, lastName);
        EXPECT_EQ(run(sql), SQLITE_OK) << expected.name;
    }
    // A value longer than its column is refused, as the data file always did.
    EXPECT_NE(run(QStringLiteral("INSERT INTO [1099A] (VOID) VALUES ('XX')")), SQLITE_OK);
}

} // namespace
