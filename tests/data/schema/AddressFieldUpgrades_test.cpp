/*
 * Checks that the address upgrades give a staging table the columns PROVINCE, POSTALCODE and
 * COUNTRYCODE where they are missing, and change nothing else. Each test makes its tables in the
 * old shape, calls one table's function or the dispatch by form type, and reads back columns,
 * types or a dump of the file. kDispatch pairs each form type with its table and serves both to
 * build the tables and to check the dispatch.
 */
#include "AddressFieldUpgrades.h"

#include <gtest/gtest.h>

#include "UpgradeFixture.h"

namespace {

// The table cannot be derived from the form type: 1099SA goes to y151099MSA and 5498SA to
// y155498MSA, so each pair is written out.
struct Dispatch {
    const char* formType;
    const char* table;
};

// The form-type texts of the import screen's list and the staging table each alters.
const Dispatch kDispatch[] = {
    {"Recipients List", "IMPORTPAYEES"}, {"1098", "y151098"},         {"1098T", "y151098T"},
    {"1099A", "y151099A"},               {"1099C", "y151099C"},       {"1099CAP", "y151099CAP"},
    {"1099DIV", "y151099DIV"},           {"1099G", "y151099G"},       {"1099INT", "y151099INT"},
    {"1099LTC", "y151099LTC"},           {"1099MISC", "y151099MISC"}, {"1099OID", "y151099OID"},
    {"1099PATR", "y151099PATR"},         {"1099Q", "y151099Q"},       {"1099R", "y151099R"},
    {"1099S", "y151099S"},               {"1099SA", "y151099MSA"},    {"5498", "y155498"},
    {"5498ESA", "y155498ESA"},           {"5498SA", "y155498MSA"},    {"W2G", "y15W2G"},
};

// This is the order in which missing columns are added, and also the order of the types listed in
// each case below.
const QStringList kAddress = {"PROVINCE", "POSTALCODE", "COUNTRYCODE"};

} // namespace

using AddressFieldUpgradesTest = UpgradeTest;

TEST_F(AddressFieldUpgradesTest, AddsOnlyTheMissingColumnsBehindTheOthersAndKeepsExistingOnes)
{
    makeFile({});
    struct Case {
        const char* what;
        std::initializer_list<TestColumn> before;
        QStringList after;
        QStringList types;    // declared types of PROVINCE, POSTALCODE, COUNTRYCODE afterwards
    };
    const Case cases[] = {
        {"none of the three", {{"SSN", "TEXT(11)"}},
         {"SSN", "PROVINCE", "POSTALCODE", "COUNTRYCODE"}, {"TEXT(23)", "TEXT(10)", "TEXT(2)"}},
        {"all three in other letter cases",
         {{"SSN", "TEXT(11)"}, {"Province", "TEXT(23)"}, {"postalcode", "TEXT(10)"}, {"CountryCode", "TEXT(2)"}},
         {"SSN", "Province", "postalcode", "CountryCode"}, {"TEXT(23)", "TEXT(10)", "TEXT(2)"}},
        {"only PROVINCE", {{"SSN", "TEXT(11)"}, {"PROVINCE", "TEXT(23)"}},
         {"SSN", "PROVINCE", "POSTALCODE", "COUNTRYCODE"}, {"TEXT(23)", "TEXT(10)", "TEXT(2)"}},
        {"a COUNTRYCODE of another size", {{"COUNTRYCODE", "TEXT(3)"}, {"SSN", "TEXT(11)"}},
         {"COUNTRYCODE", "SSN", "PROVINCE", "POSTALCODE"}, {"TEXT(23)", "TEXT(10)", "TEXT(3)"}},
        {"a PROVINCE of another type", {{"SSN", "TEXT(11)"}, {"province", "LONG"}},
         {"SSN", "province", "POSTALCODE", "COUNTRYCODE"}, {"LONG", "TEXT(10)", "TEXT(2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases use the same table name, because the function under test works on that one
        // table; the DROP at the end of the loop makes room for the next case.
        ASSERT_TRUE(db.BuildTable(TestTable("y151099MISC", c.before).Def));
        AddAddressFields1099MISC(db);
        EXPECT_EQ(columns("y151099MISC"), c.after);
        QStringList types;
        // Types are looked up by name, not position. In the case with COUNTRYCODE TEXT(3) in
        // front, that type still comes last in the list, after TEXT(23) and TEXT(10).
        for (const QString& column : kAddress)
            types.append(declaredType("y151099MISC", column));
        EXPECT_EQ(types, c.types);
        // Running it again changes nothing.
        const QString once = dump();
        AddAddressFields1099MISC(db);
        EXPECT_EQ(dump(), once);
        exec("DROP TABLE y151099MISC");
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(loggedFailures().isEmpty());
}

TEST_F(AddressFieldUpgradesTest, AddedColumnsAreOptionalAcceptTheEmptyTextAndHoldTheirSize)
{
    makeFile({TestTable("y15W2G", {{"SSN", "TEXT(11)"}})});
    exec("INSERT INTO y15W2G (SSN) VALUES (?)", {"111-22-3333"});
    AddAddressFieldsW2G(db);
    // An existing row and a row inserted without the columns read Null there.
    exec("INSERT INTO y15W2G (SSN) VALUES (?)", {"444-55-6666"});
    // One row is older than the columns and one is newer, and both have to be counted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM y15W2G WHERE PROVINCE IS NULL AND POSTALCODE IS NULL "
                     "AND COUNTRYCODE IS NULL")
                  .toInt(),
              2);
    EXPECT_EQ(db.Exec("UPDATE y15W2G SET PROVINCE = '', POSTALCODE = '', COUNTRYCODE = ''"), 0);
    EXPECT_EQ(db.Exec("UPDATE y15W2G SET PROVINCE = ?", {QString(23, 'P')}), 0);
    // 23 characters fit and 24 do not, so the declared size is enforced and not just recorded.
    EXPECT_NE(db.Exec("UPDATE y15W2G SET PROVINCE = ?", {QString(24, 'P')}), 0);
    EXPECT_NE(db.Exec("UPDATE y15W2G SET COUNTRYCODE = ?", {"CAN"}), 0);
}

TEST_F(AddressFieldUpgradesTest, TheDispatchRunsTheMemberOfTheChosenFormTypeOnly)
{
    QList<SchemaTable> tables;
    for (const Dispatch& d : kDispatch)
        tables.append(TestTable(d.table, {{"SSN", "TEXT(11)"}}));
    makeFile(tables);

    // The first three show that the text must match exactly, case included; 1099B and W2 are no
    // entries of the list. An unknown text gives an empty answer and leaves the file alone.
    for (const char* nothing : {"", "1099sa", "recipients list", "1099B", "W2"}) {
        const QString before = dump();
        EXPECT_EQ(AddAddressFieldsForFormType(db, nothing), QString()) << nothing;
        EXPECT_EQ(dump(), before) << nothing;
    }

    // The tables stay in one file for all the runs. A run that also touched a later table would go
    // unnoticed in this loop, since columns already present are skipped.
    for (const Dispatch& d : kDispatch) {
        SCOPED_TRACE(d.formType);
        EXPECT_EQ(AddAddressFieldsForFormType(db, d.formType), d.table);
        EXPECT_EQ(columns(d.table), (QStringList{"SSN"} + kAddress));
    }
    // Each run altered its own table only: every table has the three columns once.
    for (const Dispatch& d : kDispatch)
        EXPECT_EQ(columns(d.table).size(), 4) << d.table;
}

TEST_F(AddressFieldUpgradesTest, IsQuietWithoutItsTableOrWithoutAnOpenDatabase)
{
    // Called before makeFile, so this covers the closed database; the two calls further down cover
    // an open file without their tables.
    AddAddressFieldsImportPayees(db);    // nothing open
    makeFile({TestTable("y151099R", {{"SSN", "TEXT(11)"}})});
    const QString before = dump();
    AddAddressFieldsImportPayees(db);
    AddAddressFields5498MSA(db);
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(loggedFailures().isEmpty());
}

TEST_F(AddressFieldUpgradesTest, MatchesTheTableNameWithoutRegardToCase)
{
    makeFile({TestTable("ImportPayees", {{"SSN", "TEXT(11)"}})});
    AddAddressFieldsImportPayees(db);
    // The table keeps its own spelling while the function looks for IMPORTPAYEES.
    EXPECT_EQ(columns("ImportPayees"), (QStringList{"SSN"} + kAddress));
    EXPECT_TRUE(db.TableExists("ImportPayees"));
}
