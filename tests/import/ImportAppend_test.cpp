#include "Import1099DIV.h"
#include "modAppend1098.h"
#include "ImportFixture.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"
#include "ImportStatements.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sqlite3.h>

namespace {

// The sheet of five returns; the two recipients abroad carry `canada` as their country code.
QList<QStringList> addSheet(const QString& canada = QStringLiteral("CA"))
{
    auto recipient = [](const QMap<QString, QString>& fields) { return fields; };
    QMap<QString, QString> jane = recipient({{"TIN", "400-12-3456"}, {"FIRSTNAME", "JANE"}, {"LASTNAME", "DOE"},
                                             {"ADDR_LN1", "12 MAIN ST"}, {"CITY", "DENVER"}, {"STATE", "co"},
                                             {"ZIP", "80202"}, {"BOX1A", "100"}, {"BOX4", "10"}, {"ACCOUNT_NO", "J'1"}});
    QMap<QString, QString> jane2 = jane;
    jane2["BOX1A"] = "50";
    jane2["ACCOUNT_NO"] = "";
    QMap<QString, QString> john = recipient({{"TIN", "401-12-3456"}, {"FIRSTNAME", "JOHN"}, {"LASTNAME", "ROE"},
                                             {"CITY", "DENVER"}, {"STATE", "CO"}, {"ZIP", "1234"}, {"BOX1A", "7"}});
    QMap<QString, QString> trust = recipient({{"TIN", "12-3456789"}, {"LASTNAME", "ACME"}, {"NAME2", "ACME TRUST"},
                                              {"ADDR_LN1", "1 BAY ST"}, {"CITY", "TORONTO"}, {"PROVINCE", "ON"},
                                              {"POSTALCODE", "M5V 2T6"}, {"COUNTRYCODE", canada}, {"BOX1A", "1,000.50"}});
    QMap<QString, QString> ann = recipient({{"TIN", "402-12-3456"}, {"FIRSTNAME", "ANN"}, {"MIDNAME", "Q"},
                                            {"LASTNAME", "O'POE"}, {"CITY", "TORONTO"}, {"POSTALCODE", "M5V 2T6"},
                                            {"COUNTRYCODE", canada}, {"BOX1A", "3"}, {"BOX12_1", "ny"}});
    QList<QStringList> sheet;
    for (const auto& fields : {jane, jane2, john, trust, ann}) {
        QStringList row;
        for (const ImportColumn& column : Import1099DIVForm().columns)
            row.append(fields.value(column.field));
        sheet.append(row);
    }
    return sheet;
}

} // namespace

class ImportAppendTest : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        insertRow("SSA_Country", {{"CountryCode", "CA"}, {"CountryName", "CANADA"}});
        // Payer 1: Jane with two returns, John on file twice under one name list, and a
        // return whose names match no recipient any more.
        addRecipient(1, 3, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
        addRecipient(1, 5, "401-12-3456", "JOHN", "ROE", "401-12-3456   ROE, JOHN");
        addRecipient(1, 6, "401-12-3456", "JOHN", "ROE", "401-12-3456   ROE, JOHN");
        addReturn(1, 3, "1", "400-12-3456", "JANE", "DOE");
        addReturn(1, 3, "2", "400-12-3456", "JANE", "DOE");
        addReturn(1, 9, "1", "409-12-3456", "OLD", "NAME");
        // Payer 2 and what it keeps.
        addRecipient(2, 1, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
        addReturn(2, 1, "1", "400-12-3456", "JANE", "DOE");
        insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "1"}, {"FILETYPE", "1099DIV"}, {"NOTES", "NotEqual"}});
        insertRow("ControlID", {{"CompanyID", 2}, {"PersID", 1}, {"ClientID", "1"}, {"TaxForm", "1099DIV"},
                                {"AccountNumber", "P2"}});
    }

    QList<QVariantList> otherPayer()
    {
        QList<QVariantList> all = rows("SELECT PersID, SSN, NameList, [1099DIV] FROM PERSON WHERE COMPANYID = 2");
        all += rows("SELECT PERSID, ID_CLIENT, ORD_DIV FROM [1099DIV] WHERE COMPFEDID = 2");
        all += rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 2");
        all += rows("SELECT AccountNumber FROM CONTROLID WHERE CompanyID = 2");
        return all;
    }
};

TEST_F(ImportAppendTest, AddModeKeysNamesAndNumbersTheNewReturnsAfterTheOlderOnes)
{
    const QList<QVariantList> before = otherPayer();
    const ImportRun run = import(addSheet(), 1, true);
    EXPECT_EQ(run.total, 5);

    // Recipients: the two on file under one name list both stay; Jane and John imported
    // again are the recipients on file, so only the new ones are added, keyed after the
    // highest key in TIN order.
    EXPECT_EQ(rows("SELECT PersID, SSN, NameList, [1099DIV], CHKSSN FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{3, "400-12-3456", "400-12-3456   DOE, JANE", -1, -1},
                                   {5, "401-12-3456", "401-12-3456   ROE, JOHN", -1, -1},
                                   {6, "401-12-3456", "401-12-3456   ROE, JOHN", 0, -1},
                                   {7, "12-3456789", "12-3456789    ACME TRUST", -1, 0},
                                   {8, "402-12-3456", "402-12-3456   O\"POE, ANN Q", -1, -1}}));
    EXPECT_EQ(rows("SELECT PersID, Address1, Zip, State FROM PERSON WHERE COMPANYID = 1 AND PersID IN (3, 7, 8) ORDER BY PersID"),
              (QList<QVariantList>{{3, "12 MAIN ST", "80202", "CO"}, {7, "1 BAY ST", "", ""}, {8, "", "", ""}}));
    EXPECT_EQ(scalar("SELECT CountryName FROM PERSON WHERE PersID = 7 AND COMPANYID = 1"), "CANADA");

    // Returns: Jane's new ones follow her 1 and 2; the older return that finds nobody
    // keeps its key.
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, R_SSN, ORD_DIV, FINISHED, VOID, ifnull(YEAR, '-'), ACCT_NO FROM [1099DIV] "
                   "WHERE COMPFEDID = 1 ORDER BY PERSID, CAST(ID_CLIENT AS INTEGER)"),
              (QList<QVariantList>{{3, "1", "400-12-3456", "10.00", -1, "", "-", "OLD1"},
                                   {3, "2", "400-12-3456", "10.00", -1, "", "-", "OLD2"},
                                   {3, "3", "400-12-3456", "100.00", -1, "", "", "J1"},
                                   {3, "4", "400-12-3456", "50.00", -1, "", "", ""},
                                   {5, "1", "401-12-3456", "7.00", -1, "", "", ""},
                                   {7, "1", "12-3456789", "1000.50", -1, "", "", ""},
                                   {8, "1", "402-12-3456", "3.00", -1, "", "", ""},
                                   {9, "1", "409-12-3456", "10.00", -1, "", "-", "OLD1"}}));
    EXPECT_EQ(rows("SELECT R_ADDR, R_CSZ, P_NAME, P_CSZ, FEDERALID, STATE FROM [1099DIV] WHERE COMPFEDID = 1 "
                   "AND (PERSID IN (5, 7, 8) OR (PERSID = 3 AND ID_CLIENT = '3')) ORDER BY PERSID"),
              (QList<QVariantList>{{"12 MAIN ST", "DENVER, CO 80202", "Acme", "Springfield, IL 62701", "12-3456789", ""},
                                   {"", "DENVER, CO 01234", "Acme", "Springfield, IL 62701", "12-3456789", ""},
                                   {"1 BAY ST", "TORONTO, ON, M5V 2T6 CANADA", "Acme", "Springfield, IL 62701", "12-3456789", ""},
                                   {"", "TORONTO, M5V 2T6 CANADA", "Acme", "Springfield, IL 62701", "12-3456789", "NY"}}));

    EXPECT_EQ(rows("SELECT PersID, ClientID, AccountNumber FROM CONTROLID WHERE CompanyID = 1 ORDER BY PersID, ClientID"),
              (QList<QVariantList>{{3, "1", "OLD1"}, {3, "2", "OLD2"}, {3, "3", "J1"}, {9, "1", "OLD1"}}));
    EXPECT_EQ(rows("SELECT PayerName, TaxForm, Pay_Year, FileIndicator, Agency FROM EfileLog WHERE CompanyID = 1"),
              (QList<QVariantList>{{"Acme", "1099DIV", "2015", "OO", "IRS"}}));
    EXPECT_EQ(otherPayer(), before);
}

// The account-number rows left blank on file, of any payer and form, are cleared by an
// import; the rows that hold a number stay.
TEST_F(ImportAppendTest, AnImportClearsTheBlankAccountNumberRowsOnFile)
{
    insertRow("ControlID", {{"CompanyID", 2}, {"PersID", 1}, {"ClientID", "2"}, {"TaxForm", "1099DIV"}, {"AccountNumber", ""}});
    insertRow("ControlID", {{"CompanyID", 1}, {"PersID", 3}, {"ClientID", "1"}, {"TaxForm", "1099INT"}, {"AccountNumber", ""}});
    insertRow("ControlID", {{"CompanyID", 1}, {"PersID", 3}, {"ClientID", "2"}, {"TaxForm", "1099INT"}, {"AccountNumber", "I2"}});
    import(addSheet(), 1, true);
    EXPECT_EQ(rows("SELECT CompanyID, TaxForm, ClientID, AccountNumber FROM CONTROLID ORDER BY CompanyID, TaxForm, PersID, ClientID"),
              (QList<QVariantList>{{1, "1099DIV", "1", "OLD1"},
                                   {1, "1099DIV", "2", "OLD2"},
                                   {1, "1099DIV", "3", "J1"},
                                   {1, "1099DIV", "1", "OLD1"},
                                   {1, "1099INT", "2", "I2"},
                                   {2, "1099DIV", "1", "P2"}}));
}

// A country code written in any letter case is the country table's: the recipient is
// stored with the code as the table writes it and the country's name, and the return's
// city line names the country. A recipient of another payer finds the country's name by
// its code too, and keeps the code as it stands.
TEST_F(ImportAppendTest, ACountryCodeInAnyLetterCaseIsTheTablesCountry)
{
    for (const char* code : {"ca", "Ca"}) {
        SCOPED_TRACE(code);
        exec("DELETE FROM PERSON WHERE COMPANYID = 1 AND PersID NOT IN (3, 5, 6)");
        exec("DELETE FROM [1099DIV] WHERE COMPFEDID = 1 AND PERSID NOT IN (3, 9)");
        exec("DELETE FROM PERSON WHERE COMPANYID = 2 AND PersID = 2");
        insertRow("PERSON", {{"COMPANYID", 2}, {"PersID", 2}, {"SSN", "405-12-3456"}, {"LNAME", "ABROAD"},
                             {"CountryCode", code}, {"CountryName", ""}});
        import(addSheet(QString::fromLatin1(code)), 1, true);
        EXPECT_EQ(rows("SELECT PersID, CountryCode, CountryName FROM PERSON WHERE COMPANYID = 1 AND PersID IN (7, 8) "
                       "ORDER BY PersID"),
                  (QList<QVariantList>{{7, "CA", "CANADA"}, {8, "CA", "CANADA"}}));
        EXPECT_EQ(rows("SELECT CountryCode, CountryName FROM PERSON WHERE COMPANYID = 2 AND PersID = 2"),
                  (QList<QVariantList>{{code, "CANADA"}}));
        EXPECT_EQ(rows("SELECT R_CSZ FROM [1099DIV] WHERE COMPFEDID = 1 AND PERSID IN (7, 8) ORDER BY PERSID"),
                  (QList<QVariantList>{{"TORONTO, ON, M5V 2T6 CANADA"}, {"TORONTO, M5V 2T6 CANADA"}}));
    }
}

TEST_F(ImportAppendTest, ReplaceModeRemovesThePayersReturnsAndNumbersFromOne)
{
    const QList<QVariantList> before = otherPayer();
    import(addSheet(), 1, false);
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT FROM [1099DIV] WHERE COMPFEDID = 1 AND R_SSN = '400-12-3456' ORDER BY ID_CLIENT"),
              (QList<QVariantList>{{3, "1"}, {3, "2"}}));
    EXPECT_EQ(count("1099DIV", "COMPFEDID = 1"), 5);
    EXPECT_EQ(otherPayer(), before);

    // A second import in replace mode leaves one recipient per name list behind.
    import(addSheet(), 1, false);
    EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 5);
    EXPECT_EQ(count("1099DIV", "COMPFEDID = 1"), 5);
}

TEST_F(ImportAppendTest, AFailingStatementLeavesEverythingAsItWas)
{
    insertRow("1096", {{"COMPFEDID", 1}, {"1099DIV", "X"}, {"TOTCOUNT", 3}, {"FILING", "P"}});
    exec("CREATE TRIGGER refuse BEFORE INSERT ON [1099DIV] WHEN NEW.R_LNAME = 'BOOM' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto state = [&] {
        QList<QVariantList> all = rows("SELECT COMPANYID, PersID, SSN, NameList, [1099DIV] FROM PERSON ORDER BY rowid");
        all += rows("SELECT COMPFEDID, PERSID, ID_CLIENT FROM [1099DIV] ORDER BY rowid");
        all += rows("SELECT CompanyID, NOTES FROM TempPayeeErr ORDER BY rowid");
        all += rows("SELECT COMPFEDID, TOTCOUNT, FILING FROM [1096] ORDER BY rowid");
        all += rows("SELECT CompanyID, TaxForm FROM EfileLog ORDER BY rowid");
        all += rows("SELECT count(*) FROM y151099DIV");
        return all;
    }();
    QList<QStringList> sheet = addSheet();
    sheet.append(divRecipient("666-00-0000", "BAD", "TIN"));        // reaches the error list first
    sheet.append(divRecipient("403-12-3456", "ZED", "BOOM"));       // its return is refused
    ImportRun run = runFor(1, true);
    const ImportOutcome outcome = RunImport(db, run, form(), sheet, prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Recording 1099DIV record");
    const QList<QVariantList> after = [&] {
        QList<QVariantList> all = rows("SELECT COMPANYID, PersID, SSN, NameList, [1099DIV] FROM PERSON ORDER BY rowid");
        all += rows("SELECT COMPFEDID, PERSID, ID_CLIENT FROM [1099DIV] ORDER BY rowid");
        all += rows("SELECT CompanyID, NOTES FROM TempPayeeErr ORDER BY rowid");
        all += rows("SELECT COMPFEDID, TOTCOUNT, FILING FROM [1096] ORDER BY rowid");
        all += rows("SELECT CompanyID, TaxForm FROM EfileLog ORDER BY rowid");
        all += rows("SELECT count(*) FROM y151099DIV");
        return all;
    }();
    EXPECT_EQ(after, state);
}

namespace {

// Refuses every statement that reads a recipient's key, as a damaged data file would.
int refuseRecipientKeys(void*, int action, const char* table, const char* column, const char*, const char*)
{
    const bool key = action == SQLITE_READ && table && column && qstricmp(table, "PERSON") == 0
                     && qstricmp(column, "PersID") == 0;
    return key ? SQLITE_DENY : SQLITE_OK;
}

} // namespace

// A number that cannot be looked up is no number: the import fails and leaves everything
// as it was, where numbers from 1 would repeat the payer's keys. So whether the look-up
// fails as it is read or cannot be made at all.
TEST_F(ImportAppendTest, ANumberThatCannotBeLookedUpFailsTheImport)
{
    // Views that shadow the tables looked up and give a row that cannot be read.
    exec("CREATE TEMP VIEW PERSON AS SELECT abs(-9223372036854775808) AS PersID, 1 AS COMPANYID");
    EXPECT_THROW(NextImportPersID(db, 1), ImportFailure);
    exec("DROP VIEW temp.PERSON");
    exec("CREATE TEMP VIEW [1099DIV] AS SELECT abs(-9223372036854775808) AS ID_CLIENT, 3 AS PERSID, 1 AS COMPFEDID");
    EXPECT_THROW(NextImportClientID(db, form(), 1, "3"), ImportFailure);
    exec("DROP VIEW temp.[1099DIV]");
    EXPECT_EQ(NextImportPersID(db, 1), "7");

    const QList<QVariantList> before = rows("SELECT COMPANYID, PersID, SSN FROM PERSON ORDER BY rowid");
    ImportRun run = runFor(1, true);
    sqlite3_set_authorizer(db.GetDBHandle(), refuseRecipientKeys, nullptr);
    const ImportOutcome outcome = RunImport(db, run, form(), addSheet(), prefixes);
    sqlite3_set_authorizer(db.GetDBHandle(), nullptr, nullptr);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Next PERSID");
    EXPECT_EQ(rows("SELECT COMPANYID, PersID, SSN FROM PERSON ORDER BY rowid"), before);
}

// Of the payer's recipients in TIN and name-list order, the new ones that repeat another
// go: by the first recipient of each TIN alone, or by the one just before. Recipients on
// file stay whatever they repeat.
TEST_F(ImportAppendTest, EachRuleTakesOutTheNewRecipientsThatRepeatAnother)
{
    const struct {
        ImportRepeatRule rule;
        QList<QVariantList> left;
    } cases[] = {
        // A second name of a TIN imported again stays beside the one on file.
        {ImportRepeatRule::FirstOfTin, {{3, "DOE, ANN"}, {8, "DOE, BOB"}, {10, "DOE, ANN"}, {11, "DOE, BOB"}, {12, "DOE, BOB"}}},
        {ImportRepeatRule::PreviousRecipient, {{3, "DOE, ANN"}, {8, "DOE, BOB"}, {10, "DOE, ANN"}}},
    };
    for (const auto& c : cases) {
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        addRecipient(1, 3, "400-12-3456", "ANN", "DOE", "DOE, ANN");
        addRecipient(1, 8, "400-12-3456", "BOB", "DOE", "DOE, BOB");
        addRecipient(1, 10, "400-12-3456", "ANN", "DOE", "DOE, ANN");   // on file twice
        const qint64 lastBefore = scalar("SELECT MAX(rowid) FROM PERSON").toLongLong();
        addRecipient(1, 11, "400-12-3456", "BOB", "DOE", "DOE, BOB");
        addRecipient(1, 12, "400-12-3456", "BOB", "DOE", "DOE, BOB");
        RemoveRepeatedImportRecipients(db, 1, lastBefore, c.rule);
        EXPECT_EQ(rows("SELECT PersID, NameList FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"), c.left);
    }
    // Payer 2 is not looked at.
    EXPECT_EQ(count("PERSON", "COMPANYID = 2"), 1);
}

TEST(ImportNames, NameListsAndCityLinesFollowTheTinAndAddress)
{
    EXPECT_EQ(ImportNameList("12-3456789", "", "", "ACME", "ACME"), "12-3456789    ACME");
    EXPECT_EQ(ImportNameList("12-3456789", "JO", "Q", "ACME", "  "), "12-3456789");
    EXPECT_EQ(ImportNameList("12-3456789", "JO", "Q", "ACME", ""), "12-3456789    ACME, JO Q");
    EXPECT_EQ(ImportNameList("123-45-6789", "JANE", "Q", "DOE", ""), "123-45-6789   DOE, JANE Q");
    EXPECT_EQ(ImportNameList("APPLIED FOR", "JANE", "", "", "CO"), "APPLIED FOR   JANE  CO");
    EXPECT_EQ(ImportNameList("APPLIED FOR", "", "", "DOE", "CO"), "APPLIED FOR   DOE CO");
    EXPECT_EQ(ImportNameList("1234", "JANE", "", "DOE", ""), "");
    // Last name first: the second name not looked at, an empty name not left out.
    const ImportNameListStyle lastFirst = ImportNameListStyle::LastFirst;
    EXPECT_EQ(ImportNameList("400-12-3456", "ANN", "", "LEE", "TRUST", lastFirst), "400-12-3456   LEE, ANN");
    EXPECT_EQ(ImportNameList("234-56-7890", "JOHN", "A", "DOE", "ACME TRUST", lastFirst), "234-56-7890   DOE, JOHN A");
    EXPECT_EQ(ImportNameList("345-67-8901", "", "", "ROE", "", lastFirst), "345-67-8901   ROE,");
    EXPECT_EQ(ImportNameList("345-67-8901", "", "", "", "", lastFirst), "345-67-8901   ,");
    EXPECT_EQ(ImportNameList("12-3456789", "", "", "", "ACME", lastFirst), "12-3456789    ACME");
    EXPECT_EQ(ImportRecipientCityLine("DENVER", "CO", "80202", "", "", ""), "DENVER, CO 80202");
    EXPECT_EQ(ImportRecipientCityLine("TORONTO", "", "", "ON", "M5V 2T6", ""), "TORONTO, ON, M5V 2T6");
    EXPECT_EQ(ImportRecipientCityLine("DENVER", "", "", "", "", ""), "");
    EXPECT_EQ(ImportRecipientCityLine("", "CO", "80202", "", "", ""), "");
}

// The recipient step's clean-up of the staged names and address lines, row by row: only
// rows it changes are rewritten, every other row reaches its recipient as staged.
TEST_F(ImportAppendTest, NewRecipientsTakeTheirNamesAndAddressLinesCleaned)
{
    struct Case {
        const char* tin;
        QMap<QString, QString> cells;
        QVariantList stored;   // FNAME, LNAME, SUFFIX, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP
    };
    const QList<Case> cases = {
        {"410-12-3456",
         {{"FIRSTNAME", "JOSE"}, {"LASTNAME", "DIAZ"}, {"ADDR_LN1", "12 MAIN ST, APT 4"}, {"CITY", "ST. LOUIS"},
          {"STATE", "MO"}, {"ZIP", "63101-1234"}},
         {"JOSE", "DIAZ", "", "", "12 MAIN ST, APT 4", "", "ST. LOUIS", "MO", "63101-1234"}},
        {"411-12-3456",
         {{"FIRSTNAME", "JO$E"}, {"LASTNAME", "O'HARA"}, {"SUFFIX", "J*R"}, {"ADDR_LN1", "12 MAIN ST #4"},
          {"ADDR_LN2", "APT (B)"}, {"CITY", "DENVER"}, {"STATE", "co"}, {"ZIP", "6310"}},
         {"JOE", "O\"HARA", "JR", "", "12 MAIN ST 4", "APT B", "DENVER", "CO", "06310"}},
        {"412-12-3456",
         {{"FIRSTNAME", "JOSÉ"}, {"LASTNAME", "DOE !"}, {"NAME2", "A&B, INC."}, {"CITY", "SMITH_"}, {"STATE", "wy"},
          {"ZIP", "8020 "}},
         {"JOSÉ", "DOE", "", "A&B, INC.", "", "", "SMITH", "WY", "08020"}},
    };
    import(divRowsOf(cases));
    auto text = [](const QVariantList& values) {
        QStringList texts;
        for (const QVariant& value : values)
            texts.append(value.isNull() ? QStringLiteral("<null>") : value.toString());
        return texts.join(QLatin1Char('|')).toStdString();
    };
    for (const Case& each : cases) {
        const QList<QVariantList> found = rows("SELECT FNAME, LNAME, SUFFIX, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP "
                                               "FROM PERSON WHERE COMPANYID = 1 AND SSN = ?",
                                               {each.tin});
        ASSERT_EQ(found.size(), 1) << each.tin;
        EXPECT_EQ(text(found[0]), text(each.stored)) << each.tin;
    }
}

// Two rows of one EIN under one second name but other names give two recipients at
// first, of one name list; the repeat goes, and the row whose names were the repeat's
// finds the recipient that stays by its name list.
TEST_F(ImportAppendTest, ARowOfARepeatedRecipientFindsTheOneThatStaysByItsNameList)
{
    const QMap<QString, QString> first{{"TIN", "45-1234567"}, {"LASTNAME", "ACME"}, {"NAME2", "ACME TRUST"}, {"BOX1A", "1"}};
    QMap<QString, QString> second = first;
    second["LASTNAME"] = "ACME CO";
    second["BOX1A"] = "2";
    import({divRow(first), divRow(second)}, 1, true);
    const QList<QVariantList> kept = rows("SELECT PersID FROM PERSON WHERE COMPANYID = 1 AND SSN = '45-1234567'");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, ORD_DIV FROM [1099DIV] WHERE COMPFEDID = 1 AND R_SSN = '45-1234567' "
                   "ORDER BY ORD_DIV"),
              (QList<QVariantList>{{kept[0][0], "1", "1.00"}, {kept[0][0], "2", "2.00"}}));
}

// A payer's first import leaves out the passes over recipients on file: its recipients,
// the repeat it lists and removes and the returns' keys come out as they do for a payer
// that already has a recipient (whose keys come one later).
using ImportFirstRecipientsTest = ImportFixture;

TEST_F(ImportFirstRecipientsTest, ArriveAsBesideARecipientOnFile)
{
    const QMap<QString, QString> trust{{"TIN", "45-1234567"}, {"LASTNAME", "ACME"}, {"NAME2", "ACME TRUST"},
                                       {"ADDR_LN1", "1 BAY ST "}, {"ADDR_LN2", " SUITE 2 "}, {"BOX1A", "1"}};
    QMap<QString, QString> trustAgain = trust;   // another name, one name list: a repeat
    trustAgain["LASTNAME"] = "ACME CO";
    trustAgain["BOX1A"] = "2";
    const QList<QStringList> sheet{divRecipient("400-12-3456", "JANE", "DOE"), divRow(trust),
                                   divRow({{"TIN", "401-12-3456"}, {"FIRSTNAME", "JOHN"}, {"MIDNAME", "Q"},
                                           {"LASTNAME", "ROE"}, {"ADDR_LN1", "  9 ELM ST"}, {"CITY", "DENVER"},
                                           {"STATE", "co"}, {"ZIP", "8020"}, {"BOX1A", "3"}}),
                                   divRow(trustAgain), divRecipient("402-12-3456", "ANN", "POE")};
    addRecipient(2, 1, "499-12-3456", "ON", "FILE", "499-12-3456   FILE, ON");

    auto stored = [&](qint64 payer, qint64 offset) {
        QList<QVariantList> all = rows("SELECT PersID - ?, SSN, FNAME, MNAME, LNAME, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, "
                                       "ZIP, NAMELIST, CHKSSN, [1099DIV] FROM PERSON WHERE COMPANYID = ? AND SSN <> "
                                       "'499-12-3456' ORDER BY PersID",
                                       {offset, payer});
        all += rows("SELECT PERSID - ?, ID_CLIENT, ORD_DIV FROM [1099DIV] WHERE COMPFEDID = ? ORDER BY rowid",
                    {offset, payer});
        all += rows("SELECT EE_SSN, CompName - ? FROM PayeeCntErr ORDER BY rowid", {offset});
        return all;
    };
    import(sheet, 1);
    const QList<QVariantList> first = stored(1, 0);
    import(sheet, 2);
    EXPECT_EQ(first, stored(2, 1));
    EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 4);   // the repeat of the trust went
    EXPECT_EQ(rows("SELECT EE_SSN FROM PayeeCntErr"), (QList<QVariantList>{{"45-1234567"}}));
}

// Rows are one recipient when their names and address fields agree but for the case of
// letters: the first row's spelling is kept. The new recipients are keyed in TIN order,
// and two of one TIN in the order of their first rows.
TEST_F(ImportFirstRecipientsTest, RowsAlikeButForCaseAreOneRecipientKeyedInTinOrder)
{
    import({divRecipient("401-12-3456", "JOHN", "ROE", "1"), divRecipient("400-12-3456", "Ann", "Poe", "2"),
            divRecipient("401-12-3456", "JANE", "ROE", "3"), divRecipient("400-12-3456", "ANN", "POE", "4"),
            divRecipient("401-12-3456", "john", "roe", "5")});
    EXPECT_EQ(rows("SELECT PersID, SSN, FNAME, LNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{1, "400-12-3456", "Ann", "Poe"},
                                   {2, "401-12-3456", "JOHN", "ROE"},
                                   {3, "401-12-3456", "JANE", "ROE"}}));
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, ORD_DIV FROM [1099DIV] WHERE COMPFEDID = 1 ORDER BY rowid"),
              (QList<QVariantList>{{2, "1", "1.00"}, {1, "1", "2.00"}, {3, "1", "3.00"}, {1, "2", "4.00"}, {2, "2", "5.00"}}));
}

// A return's recipient names, address and city line, its account number and the other
// texts it reshapes, worked out alike from rows of ASCII texts and from rows with other
// characters, and each return on its recipient's key.
TEST_F(ImportFirstRecipientsTest, ReturnsTakeTheirRecipientLinesAlikeWhateverTheCharacters)
{
    struct Case {
        const char* tin;
        QMap<QString, QString> cells;
        // R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_NAME2, R_ADDR, R_CSZ, ACCT_NO, FORUS_POS, STATE
        QStringList stored;
    };
    const QList<Case> cases = {
        {"420-12-3456",
         {{"FIRSTNAME", "JANE"}, {"MIDNAME", " q "}, {"LASTNAME", "O'HARA"}, {"SUFFIX", "JR"}, {"ADDR_LN1", "12 MAIN ST"},
          {"ADDR_LN2", "APT 4"}, {"CITY", "DENVER"}, {"STATE", "co"}, {"ZIP", "80202"}, {"ACCOUNT_NO", " AC'1 "},
          {"BOX7", " o'neil "}, {"BOX12_1", "ny"}},
         {"JANE", "q", "O\"HARA", "JR", "", "12 MAIN ST APT 4", "DENVER, CO 80202", "AC1", "o\"neil", "NY"}},
        {"421-12-3456",
         {{"FIRSTNAME", "JOSÉ"}, {"MIDNAME", " é "}, {"LASTNAME", "O'HARÉ"}, {"SUFFIX", "JR"}, {"ADDR_LN1", "12 RUE ÉTÉ"},
          {"ADDR_LN2", "APT 4"}, {"CITY", "MONTRÉAL"}, {"STATE", "vt"}, {"ZIP", "80202"}, {"ACCOUNT_NO", " ÀC'1 "},
          {"BOX7", " ö'neil "}, {"BOX12_1", "vt"}},
         {"JOSÉ", "é", "O\"HARÉ", "JR", "", "12 RUE ÉTÉ APT 4", "MONTRÉAL, VT 80202", "ÀC1", "ö\"neil", "VT"}},
        {"422-12-3456",
         {{"LASTNAME", "ACME"}, {"NAME2", "ACME TRUST"}, {"ADDR_LN2", "PO BOX 9"}, {"CITY", "TORONTO"},
          {"POSTALCODE", "M5V 2T6"}},
         {"", "", "ACME", "", "ACME TRUST", "PO BOX 9", "TORONTO, M5V 2T6", "", "", ""}},
        {"423-12-3456",
         {{"LASTNAME", "ACMÉ"}, {"NAME2", "ACMÉ TRUST"}, {"ADDR_LN1", "1 BAY ST"}, {"CITY", "QUÉBEC"}, {"PROVINCE", "ON"},
          {"POSTALCODE", "M5V 2T6"}},
         {"", "", "ACMÉ", "", "ACMÉ TRUST", "1 BAY ST", "QUÉBEC, ON, M5V 2T6", "", "", ""}},
        {"424-12-3456", {{"FIRSTNAME", "ANN"}, {"LASTNAME", "POE"}, {"CITY", "DENVER"}},
         {"ANN", "", "POE", "", "", "", "", "", "", ""}},
    };
    import(divRowsOf(cases));
    for (const Case& each : cases) {
        const QList<QVariantList> found =
            rows("SELECT R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_NAME2, R_ADDR, R_CSZ, ACCT_NO, FORUS_POS, STATE, "
                 "PERSID = (SELECT PersID FROM PERSON WHERE COMPANYID = 1 AND SSN = R_SSN) FROM [1099DIV] "
                 "WHERE COMPFEDID = 1 AND R_SSN = ?",
                 {each.tin});
        ASSERT_EQ(found.size(), 1) << each.tin;
        QStringList stored;
        for (qsizetype i = 0; i < 10; ++i)
            stored.append(found[0][i].toString());
        EXPECT_EQ(stored, each.stored) << each.tin;
        EXPECT_EQ(found[0][10].toInt(), 1) << each.tin;
    }
}

// Names that differ only in the case of a letter outside ASCII are one person, as stored
// names are compared upper-cased: one recipient, written from the first row (with the
// address of the TIN's first row, as 1099-DIV recipients take it), holds both returns.
TEST_F(ImportFirstRecipientsTest, NamesUnlikeOnlyInTheCaseOfAnAccentedLetterAreOneRecipientWithBothReturns)
{
    const QList<QMap<QString, QString>> cells{
        {{"TIN", "430-12-3456"}, {"FIRSTNAME", "ÉMILE"}, {"LASTNAME", "ZOLA"}, {"ADDR_LN1", "1 A ST"}, {"BOX1A", "1"}},
        {{"TIN", "430-12-3456"}, {"FIRSTNAME", "éMILE"}, {"LASTNAME", "ZOLA"}, {"ADDR_LN1", "2 B ST"}, {"BOX1A", "2"}},
    };
    import({divRow(cells[0]), divRow(cells[1])});
    auto text = [](const QList<QVariantList>& found) {
        QStringList lines;
        for (const QVariantList& row : found) {
            QStringList values;
            for (const QVariant& value : row)
                values.append(value.toString());
            lines.append(values.join(QLatin1Char('|')));
        }
        return lines.join(QLatin1Char(';')).toStdString();
    };
    EXPECT_EQ(text(rows("SELECT FNAME, ADDRESS1 FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID")),
              "ÉMILE|1 A ST");
    EXPECT_EQ(text(rows("SELECT t.ORD_DIV, p.FNAME FROM [1099DIV] t INNER JOIN PERSON p ON p.PersID = t.PERSID "
                        "AND p.COMPANYID = 1 WHERE t.COMPFEDID = 1 ORDER BY t.ORD_DIV")),
              "1.00|ÉMILE;2.00|ÉMILE");
}

// The new recipients are the staged rows' people: a TIN with its first name, last name and
// second name line, each trimmed and upper-cased (all five names where the TIN is applied
// for, in any letter case; a null TIN and an empty one alike), in TIN order and within a
// TIN in the order of their first rows; each is written from its first row, with the
// address lines of its person's first staged row (a null TIN and an empty one are one
// person): two people of one TIN each keep their own street. A TIN of many recipients in
// either case is among them. A new recipient of the empty TIN beside another, whose name
// lists read alike, goes as a repeat.
TEST_F(ImportFirstRecipientsTest, AreTheStagedPeopleEachWithTheLinesOfItsFirstRow)
{
    struct Staged {
        QVariant tin, first, middle, last, city, address1;
    };
    const QVariant null;
    QList<Staged> many{
        {"401-12-3456", "JOHN", "", "ROE", "DENVER", "1 A ST"},   {"400-12-3456", "Ann", "", "Poe", "DENVER", "2 B ST"},
        {"401-12-3456", "JANE", "", "ROE", "DENVER", "3 C ST"},   {"400-12-3456", "ANN", "", "POE", "DENVER", "4 D ST"},
        {"401-12-3456", "john", "", "roe", "Denver", "5 E ST"},   {"402-12-3456", "ÉMILE", "", "ZOLA", "PARIS", "6 F ST"},
        {"402-12-3456", "éMILE", "", "ZOLA", "PARIS", "7 G ST"},  {"400-12-3456", "ANN", null, "POE", "DENVER", "8 H ST"},
        {"401-12-3456", "JANE", "", "ROE", "BOULDER", "9 I ST"},  {"", "EMPTY", "", "TIN", "DENVER", "10 J ST"},
        {null, "NULL", "", "TIN", "DENVER", "11 K ST"},           {null, "EMPTY", "", "TIN", "DENVER", "12 L ST"},
    };
    for (int i = 0; i < 20; ++i)
        many.append({i % 2 ? "APPLIED FOR" : "applied for", "A", "", QStringLiteral("N%1").arg(i), "DENVER",
                     QStringLiteral("%1 M ST").arg(13 + i)});
    many.append({"APPLIED FOR", "a", "", "n3", "denver", "33 N ST"});   // as N3
    many.append({"Applied For", "A", "", "N19", "DENVER", "34 O ST"});  // as N19, met once many are
    const QList<Staged> emptyAndNull{{"", "EMPTY", "", "TIN", "DENVER", "1 A ST"},
                                     {"403-12-3456", "ONE", "", "ROW", "DENVER", "2 B ST"},
                                     {null, "NULL", "", "TIN", "DENVER", "3 C ST"}};
    // Each row a line of its values, a null shown as such.
    auto lines = [](const QList<QVariantList>& found) {
        QStringList all;
        for (const QVariantList& row : found) {
            QStringList values;
            for (const QVariant& value : row)
                values.append(value.isNull() ? QStringLiteral("(null)") : value.toString());
            all.append(values.join(QLatin1Char('|')));
        }
        return all.join(QLatin1Char('\n')).toStdString();
    };
    struct Case {
        const ImportForm* form;
        QList<Staged> staged;
    };
    for (const Case& each : {Case{&Import1099DIVForm(), many}, Case{&Import1098Form(), many},
                             Case{&Import1099DIVForm(), emptyAndNull}}) {
        SCOPED_TRACE(each.form->formCode.toStdString() + " of " + std::to_string(each.staged.size()) + " rows");
        exec(QStringLiteral("DELETE FROM PERSON"));
        exec(QStringLiteral("DELETE FROM PayeeCntErr"));
        const ImportForm& form = *each.form;
        const StagedRecipientFields& f = form.staged;
        const QString staging = form.stagingTable();
        exec(QStringLiteral("DELETE FROM ") + staging);
        for (const Staged& row : each.staged)
            insertRow(staging, {{QStringLiteral("COMPFEDID"), 1}, {f.tin, row.tin}, {f.firstName, row.first},
                                {f.middleName, row.middle}, {f.lastName, row.last}, {f.name2, ""}, {f.city, row.city},
                                {f.address1, row.address1}, {f.address2, "SUITE 1"}, {f.state, "CO"}, {f.zip, "80202"}});
        ImportRun run = runOf(form, 1);
        AppendImportRecipients(db, run, form);

        // The same from the staged rows (as the names' clean-up left them): a person's
        // values are those of its first row as read (a null written as an empty text), its
        // lines those of its first staged row.
        auto folded = [](const QVariant& value) { return value.toString().toLower(); };
        auto stored = [](const QVariant& value) { return value.toString().trimmed().toUpper(); };
        auto appliedFor = [&](const Staged& row) { return folded(row.tin) == QLatin1String("applied for"); };
        auto person = [&](const Staged& row) {
            return appliedFor(row) ? QStringList{QStringLiteral("applied for"), stored(row.first), stored(row.middle),
                                                 stored(row.last)}
                                   : QStringList{stored(row.tin), stored(row.first), stored(row.last)};
        };
        // The rows read in TIN order (a null first, the case of ASCII letters aside), each
        // TIN's in the order they were staged.
        QList<qsizetype> order;
        for (qsizetype i = 0; i < each.staged.size(); ++i)
            order.append(i);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            const Staged& x = each.staged[a];
            const Staged& y = each.staged[b];
            if (x.tin.isNull() != y.tin.isNull())
                return x.tin.isNull();
            return folded(x.tin) < folded(y.tin);
        });
        QList<QStringList> people;
        QList<QVariantList> distinct;
        for (const qsizetype i : std::as_const(order)) {
            const Staged& row = each.staged[i];
            if (people.contains(person(row)))
                continue;
            people.append(person(row));
            qsizetype first = 0;
            while (person(each.staged[first]) != person(row))
                ++first;
            const Staged& linesRow = each.staged[first];
            distinct.append({row.first.toString(), row.middle.toString(), row.last.toString(), QString(""),
                             row.tin.toString(), row.city.toString(), linesRow.address1.toString(), QStringLiteral("SUITE 1")});
        }
        const QList<QVariantList> repeats = rows("SELECT CAST(CompName AS INTEGER) FROM PayeeCntErr ORDER BY 1");
        QList<QVariantList> expected;
        for (qsizetype i = 0; i < distinct.size(); ++i) {
            if (!repeats.contains(QVariantList{i + 1}))
                expected.append(QVariantList{i + 1} + distinct[i]);
        }
        EXPECT_EQ(lines(rows("SELECT PersID, FNAME, MNAME, LNAME, NAME2, SSN, CITY, ADDRESS1, ADDRESS2 FROM PERSON "
                             "WHERE COMPANYID = 1 ORDER BY PersID")),
                  lines(expected));
        // The repeat: the empty TIN's second person, whose name list is as empty as the first's.
        EXPECT_EQ(lines(repeats), "2");
    }
}
