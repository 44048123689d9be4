#include "SchemaRegistry.h"
#include "WalkUses.h"

#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Expected {
    const char* table;
    const char* payerPrefix;
    const char* recipientPrefix;
    const char* tinColumn;
    const char* streetColumn;   // the recipient's street line
    int columnCount;
    int untouchedByQuotePasses; // trailing columns the report quote passes leave alone
    // The columns print staging copies from the return into its print table.
    const char* printColumns;
};

const Expected kTables[] = {
    {"1099LTC", "PA_", "PO_", "PO_SSN", "PO_ADDR", 38, 5,
     "PO_Name2, PERSID, COMPFEDID, FEDERALID, CORRECTED, PA_NAME, PA_NAME2, PA_ADDRLN1, PA_ADDRLN2, PA_CSZ, "
     "PA_PHONE, PO_SSN, PO_FNAME, PO_LNAME, PO_MNAME, PO_SUFFIX, PO_ADDR, PO_CSZ, ACCT_NO, Contract, TXTDATE, "
     "PERDIEM, REIMBURSED, GROSS_LTC, DEATHPAID, INS_SSN, INS_NAME, INS_NAME2, INS_ADDR, INS_CITYSTATE, "
     "CHRONICALLY, TERMINALLY, VOID, ID_CLIENT"},
    {"1099MISC", "P_", "R_", "R_SSN", "R_ADDR", 51, 5,
     "R_Name2, PERSID, COMPFEDID, FEDERALID, VOID, CORRECTED, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, "
     "P_PHONE, R_SSN, R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, RENTS, ROYALTY, OTHER_INC, "
     "FEDTX_WH, FISH_BOAT, MED_PMTS, NONEE_COM, SUB_PMTS, CROP_INS, DIR_SALES, P_STATEID1, P_STATEID2, FATCA, "
     "TIN_2, P_STATE1, P_STATE2, PARACHUTE, ATTORNEYPAID, STATETX1, STATETX2, STATEINC1, STATEINC2, "
     "Deferral409A, Income409A, ID_CLIENT"},
    {"1099MSA", "P_", "R_", "R_SSN", "R_ADDR", 32, 5,
     "R_NAME2, PERSID, COMPFEDID, FEDERALID, CORRECTED, P_NAME, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, DISTRIBUTION, EXCESS_EARN, CODE, FMV, HSA, "
     "ArcherMSA, MSACHOICE, VOID, ID_CLIENT"},
    {"1099OID", "P_", "R_", "R_SSN", "R_ADDR", 43, 5,
     "R_NAME2, PERSID, COMPFEDID, FEDERALID, CORRECTED, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, "
     "R_SSN, R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, FATCA, TIN_2, ORIGINAL_ISSUE, "
     "OTHER_INTEREST, PENALTY, FEDTAX, MARKET_DISC, DISCOUNT, EXPENSES, DESC1, DESC2, STATE, STATEID, STATETAX, "
     "STATE2, STATEID2, STATETAX2, ACQUISITION, VOID, ID_CLIENT"},
    {"1099PATR", "P_", "R_", "R_SSN", "R_ADDR", 37, 5,
     "R_NAME2, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, TIN_2, CORRECTED, DIVIDENDS, DISTRIBUTIONS, "
     "ALLOC, FEDTAX, REDEMPTION, BLANKBOX, INVESTMENT, WORKCRED, AMTADJUST, BLANKLINE, BOX10_DESC, VOID, "
     "ID_CLIENT"},
    {"1099Q", "P_", "R_", "R_SSN", "R_ADDR", 36, 5,
     "R_NAME2, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, CORRECTED, DISTRIBUTION, EARNINGS, BASIS, FMV, "
     "TRUSTEE, PRIVATE_CHK, STATE_CHK, ESA_CHK, CHKBOX_6, Distr_Code, Distr_Name, VOID, ID_CLIENT"},
    {"1099R", "P_", "R_", "R_SSN", "R_ADDR1", 58, 6,
     "PERSID, R_NAME2, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_ADDR1, R_CSZ, ACCT_NO, TXTGROSSDIST, TXT2a, TXT2b_1, TXT2b_2, TXT3, "
     "TXTFEDTAX, TXT5, TXT6, TXT7, TXTIRA, TXT8, TXT8PERCENT, TXT9aPERCENT, TXT9b, TXT10_1, TXT10_2, TXTSTATE_1, "
     "TXTSTATELN_1, TXTSTATE_2, TXTSTATELN_2, TXT12_1, TXT12_2, TXT13_1, TXT13_2, TXT14_1, TXT14_2, TXT15_1, "
     "TXT15_2, Blank1, Blank2, CORRECTED, VOID, ID_CLIENT, Year_Roth"},
    {"1099S", "P_", "R_", "R_SSN", "R_ADDR", 33, 5,
     "PERSID, R_NAME2, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, TXTDATE, GROSS_PROC, TXT_NOTE1, TXT_NOTE2, "
     "TXT_NOTE3, TXT_NOTE4, REAL_TAX, CHKBOX4, CORRECTED, VOID, ID_CLIENT"},
};

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

const SchemaTable& registered(const Expected& expected)
{
    const SchemaTable* table = SchemaRegistry::instance().table(latin(expected.table));
    if (!table)
        throw std::runtime_error(std::string("not registered: ") + expected.table);
    return *table;
}

QString declaredType(const SchemaTable& table, const QString& column)
{
    const FieldDef* field = table.Def.Field(column);
    return field ? field->DeclaredType() : QStringLiteral("missing");
}

class Tables1099LToS : public testing::TestWithParam<Expected> {};

TEST_P(Tables1099LToS, IsRegisteredWithTheFactsTheWalksNeed)
{
    const Expected& expected = GetParam();
    const SchemaTable& table = registered(expected);
    EXPECT_EQ(table.Kind, TableKind::Return);
    EXPECT_EQ(table.FormKey, latin(expected.table));
    EXPECT_EQ(SchemaRegistry::instance().returnTable(latin(expected.table)), &table);
    EXPECT_EQ(table.PayerKeyColumn, QStringLiteral("COMPFEDID"));
    EXPECT_EQ(table.RecipientKeyColumn, QStringLiteral("PERSID"));
    EXPECT_EQ(table.ReturnKeyColumn, QStringLiteral("ID_CLIENT"));
    EXPECT_EQ(table.TinColumn, latin(expected.tinColumn));
    EXPECT_EQ(table.PayerPrefix, latin(expected.payerPrefix));
    EXPECT_EQ(table.RecipientPrefix, latin(expected.recipientPrefix));
    const TableUses uses = TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::RecipientDelete
        | TableUse::RecipientPropagation;
    EXPECT_EQ(withoutTaxData(table.Uses).toInt(), uses.toInt());
    EXPECT_EQ(table.Def.Fields.size(), expected.columnCount);

    EXPECT_EQ(declaredType(table, QStringLiteral("COMPFEDID")), QStringLiteral("LONG"));
    EXPECT_EQ(declaredType(table, QStringLiteral("PERSID")), QStringLiteral("LONG"));
    EXPECT_EQ(declaredType(table, QStringLiteral("ID_CLIENT")), QStringLiteral("TEXT(10)"));
    EXPECT_EQ(declaredType(table, latin(expected.tinColumn)), QStringLiteral("TEXT(11)"));
    EXPECT_EQ(declaredType(table, QStringLiteral("FINISHED")), QStringLiteral("YESNO"));
    EXPECT_EQ(declaredType(table, QStringLiteral("PRINTED")), QStringLiteral("YESNO"));
    EXPECT_EQ(declaredType(table, QStringLiteral("EFILE")), QStringLiteral("TEXT(1)"));

    QSet<QString> indexed;
    for (const IndexDef& index : table.Def.Indexes)
        indexed.insert(index.Fields.first().toUpper());
    QSet<QString> keys{QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"), QStringLiteral("ID_CLIENT"),
                       latin(expected.tinColumn)};
    if (table.Def.Field(QStringLiteral("VOID")))
        keys.insert(QStringLiteral("VOID"));
    EXPECT_EQ(indexed, keys);
}

// Payer and recipient edits, the cascades, print staging and the imports all name these
// columns; a table without one of them loses that statement.
TEST_P(Tables1099LToS, HoldsTheColumnsThePropagationsAndPrintStagingWrite)
{
    const Expected& expected = GetParam();
    const SchemaTable& table = registered(expected);
    const QString payer = latin(expected.payerPrefix);
    const QString recipient = latin(expected.recipientPrefix);
    QStringList wanted = {QStringLiteral("FEDERALID"), QStringLiteral("ACCT_NO"), QStringLiteral("VOID"),
                          QStringLiteral("CORRECTED"), QStringLiteral("YEAR"), latin(expected.streetColumn)};
    for (const char* part : {"NAME", "NAME2", "ADDRLN1", "ADDRLN2", "CSZ", "PHONE"})
        wanted.append(payer + latin(part));
    for (const char* part : {"SSN", "FNAME", "LNAME", "MNAME", "SUFFIX", "NAME2", "CSZ"})
        wanted.append(recipient + latin(part));
    wanted.append(latin(expected.printColumns).split(QStringLiteral(", ")));
    for (const QString& column : wanted)
        EXPECT_NE(table.Def.Field(column), nullptr) << expected.table << "." << column.toStdString();
}

// The report quote passes turn every column but the last few back into the display
// form and then into the stored form again: a name or address column among the last
// few would reach the report with its stored double quotes.
TEST_P(Tables1099LToS, KeepsQuotedTextOutOfTheColumnsTheQuotePassesSkip)
{
    const Expected& expected = GetParam();
    const SchemaTable& table = registered(expected);
    const QStringList names = table.Def.FieldNames();
    const QStringList untouched = names.mid(names.size() - expected.untouchedByQuotePasses);
    for (const char* flag : {"FINISHED", "PRINTED", "EFILE"})
        EXPECT_TRUE(untouched.contains(latin(flag))) << expected.table << ": " << flag;
    const QString payer = latin(expected.payerPrefix);
    const QString recipient = latin(expected.recipientPrefix);
    const QStringList quoted = {payer + QStringLiteral("NAME"),      payer + QStringLiteral("NAME2"),
                                payer + QStringLiteral("ADDRLN1"),   payer + QStringLiteral("ADDRLN2"),
                                payer + QStringLiteral("CSZ"),       recipient + QStringLiteral("FNAME"),
                                recipient + QStringLiteral("LNAME"), recipient + QStringLiteral("NAME2"),
                                latin(expected.streetColumn),        recipient + QStringLiteral("CSZ")};
    for (const QString& column : quoted)
        EXPECT_FALSE(untouched.contains(column)) << expected.table << ": " << column.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Family, Tables1099LToS, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<Expected>& info) {
                             return std::string("T") + info.param.table;
                         });

// A plain SQLite file holding the tables, made from their CREATE statements.
class Tables1099LToSFile : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QByteArray path = m_dir.filePath(QStringLiteral("returns.sqlite")).toUtf8();
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        for (const Expected& expected : kTables) {
            for (const QString& statement : registered(expected).Def.CreateStatements())
                ASSERT_EQ(run(statement), SQLITE_OK) << statement.toStdString() << ": " << sqlite3_errmsg(m_db);
        }
    }
    void TearDown() override { sqlite3_close(m_db); }

    int run(const QString& sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }

    QList<QVariantList> rows(const QString& sql)
    {
        QList<QVariantList> result;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(m_db);
            return result;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QVariantList row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                if (sqlite3_column_type(stmt, i) == SQLITE_NULL)
                    row.append(QVariant());
                else if (sqlite3_column_type(stmt, i) == SQLITE_INTEGER)
                    row.append(qint64(sqlite3_column_int64(stmt, i)));
                else
                    row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))));
            }
            result.append(row);
        }
        sqlite3_finalize(stmt);
        return result;
    }

    QTemporaryDir m_dir;
    sqlite3* m_db = nullptr;
};

TEST_F(Tables1099LToSFile, TablesAreCreatedWithTheirColumnsInOrder)
{
    for (const Expected& expected : kTables) {
        QStringList created;
        for (const QVariantList& column : rows(QStringLiteral("PRAGMA table_info([%1])").arg(latin(expected.table))))
            created.append(column.at(1).toString());
        EXPECT_EQ(created, registered(expected).Def.FieldNames()) << expected.table;
    }
}

// A return inserted with its keys and identity only (the screens' insert, the imports)
// is not yet e-filed, finished or printed, and an import row not yet linked to its
// recipient carries recipient key 0.
TEST_F(Tables1099LToSFile, NewReturnsTakeTheDefaultsTheCountsRelyOn)
{
    for (const Expected& expected : kTables) {
        const QString table = latin(expected.table);
        ASSERT_EQ(run(QStringLiteral("INSERT INTO [%1] (COMPFEDID, ID_CLIENT, %2) VALUES (7, '0', 'APPLIED FOR')")
                          .arg(table, latin(expected.tinColumn))),
                  SQLITE_OK)
            << expected.table << ": " << sqlite3_errmsg(m_db);
        const QList<QVariantList> found =
            rows(QStringLiteral("SELECT PERSID, FINISHED, PRINTED, EFILE, VOID FROM [%1]").arg(table));
        ASSERT_EQ(found.size(), 1) << expected.table;
        EXPECT_EQ(found.first(), (QVariantList{qint64(0), qint64(0), qint64(0), QStringLiteral("N"), QVariant()}))
            << expected.table;
    }
}

TEST_F(Tables1099LToSFile, TextLongerThanItsColumnIsRefused)
{
    EXPECT_NE(run(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, R_SSN) VALUES (1, '123-45-67890')")),
              SQLITE_OK);
    EXPECT_NE(run(QStringLiteral("INSERT INTO [1099R] (COMPFEDID, TXTSTATE_1) VALUES (1, 'NYC')")), SQLITE_OK);
    // A 20-character state number of the payer's state ID table fits every state line.
    EXPECT_EQ(run(QStringLiteral("INSERT INTO [1099OID] (COMPFEDID, STATEID) VALUES (1, '12345678901234567890')")),
              SQLITE_OK);
    EXPECT_EQ(run(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, ID_CLIENT) VALUES (1, '1234567890')")),
              SQLITE_OK);
}

} // namespace
