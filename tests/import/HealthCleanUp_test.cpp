#include <gtest/gtest.h>

#include "HealthImportFixture.h"
#include "ImportErrorPass.h"
#include "TinFormats.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"
#include "modCheck1095C.h"

namespace {

using HealthCleanUp = HealthImportFixture;

TEST(HealthFormats, The1095CStoredForms)
{
    const QList<QPair<QString, QString>> tins = {
        {"123456789", "123-45-6789"},  {"123 45 6789", "123-45-6789"}, {"123.45.6789", "123-45-6789"},
        {"123/45/6789", "123-45-6789"}, {"1234567890", "123-45-6789"}, {"12-3456789", "123-45-6789"},
        {"12345", "123-45-"},          {"123", "123-"},               {"N/A", ""},
    };
    for (const auto& [staged, stored] : tins)
        EXPECT_EQ(FormatSSN(staged), stored) << staged.toStdString();
    const QList<QPair<QString, QString>> dates = {
        {"12-31-1980", "12/31/1980"}, {"12.31.1980", "12/31/1980"}, {"12311980", "12/31/1980"}, {"1/2/1980", "12/19/80"},
        {"1231", "12/31/"},
    };
    for (const auto& [staged, stored] : dates)
        EXPECT_EQ(FormatDate(staged), stored) << staged.toStdString();
    const QList<QPair<QString, QString>> months = {
        {"1", "01"}, {"12", "12"}, {"", ""}, {"May", "May"}, {"-1", "-01"}, {"1.6", "02"}, {"13", "13"},
        // An exponent is read as the check reads it, and never stored.
        {"1E1", "10"}, {" 5e-1 ", "01"}, {"1e2", "100"}, {"1E", "1E"}, {"1E999", "1E999"},
    };
    for (const auto& [staged, stored] : months)
        EXPECT_EQ(MonthStart1095C(staged), stored) << staged.toStdString();
    const QList<QPair<QString, QString>> amounts = {
        {"0", ".00"},       {"0.5", ".50"},      {"1250", "1250.00"}, {"", ""},       {"abc", "abc"},
        {"1234.56", "1234.56"}, {"-0.25", "-.25"}, {"9999999", "9999999.00"}, {"12.345", "12.35"},
        // As a sheet shows an amount: with a currency sign, a negative one in parentheses.
        {"$1234.50", "1234.50"}, {"($0.25)", "-.25"}, {"$$5", "$$5"},
    };
    for (const auto& [staged, stored] : amounts)
        EXPECT_EQ(Amount1095C(staged), stored) << staged.toStdString();
}

TEST(HealthFormats, The1095BRowFormsAndTinCodes)
{
    struct Case {
        QStringList staged;   // R_SSN, R_DOB, EMPLOYER_EIN, FEDERALID, line 23 SSN and DOB
        QStringList stored;
    };
    const QList<Case> cases = {
        {{"123/45.6789", "", "12.3456789", "123456789", "", ""}, {"123-45-6789", "", "12-3456789", "12-3456789", "", ""}},
        {{"123.45.6789", "01/02/1980", "", "", "", ""}, {"123-45-6789", "", "", "", "", ""}},
        // A date of birth whose digits lay out no date stays as the file writes it.
        {{"", "1.2.1980", "", "", "987654321", "03/04/2001"}, {"", "1.2.1980", "", "", "987-65-4321", ""}},
        {{"", "02.03.2001", "12345678", "", "", "02.03.2001"}, {"", "02/03/2001", "12-345678", "", "", "02/03/2001"}},
        {{"APPLIED FOR", "01021980", "", "", "", "3-4-2001"}, {"", "01/02/1980", "", "", "", "03/04/2001"}},
        {{"", "1980-01-05", "", "", "", "1/5/2010"}, {"", "01/05/1980", "", "", "", "01/05/2010"}},
        {{"", "", "", "", "", "03042001"}, {"", "", "", "", "", "03/04/2001"}},
    };
    for (const Case& c : cases) {
        QStringList row = c.staged;
        for (int i = 0; i < 15; ++i)
            row.append(QString());
        Format1095BRow(row);
        EXPECT_EQ(row.mid(0, 6), c.stored) << c.staged.join(u'|').toStdString();
    }
    const QList<QPair<QString, QString>> codes = {
        {"123-45-678", "Incorrect TIN"}, {"123-", "Incorrect TIN"}, {"12", ""}, {"", ""},
        {"123-45-6789", "Invalid TIN"},  {"234-56-7890", ""},       {"000-12-3456", "Invalid TIN"},
    };
    for (const auto& [tin, code] : codes) {
        EXPECT_EQ(Tin1095BError(tin), code) << tin.toStdString();
        EXPECT_EQ(Tin1095CError(tin), QString(code).remove(QStringLiteral(" TIN"))) << tin.toStdString();
    }
    // A TIN that holds no digit is applied for (stored empty, written "APPLIED FOR" by the
    // append); one that holds digits among other characters is mistyped, and named.
    const QList<QPair<QString, QString>> written = {
        {"123-45-678O", "Incorrect TIN"}, {"12345678A", "Incorrect TIN"}, {"SSN 234567890", "Incorrect TIN"},
        {"N/A", ""},                      {"pending", ""},                {"234 56 7890", ""},
    };
    for (const auto& [tin, code] : written) {
        QStringList row{tin};
        for (int i = 0; i < 20; ++i)
            row.append(QString());
        Format1095BRow(row);
        EXPECT_EQ(Tin1095BError(row[0]), code) << tin.toStdString();
        EXPECT_EQ(Tin1095CError(HealthStoredTin(tin)), QString(code).remove(QStringLiteral(" TIN"))) << tin.toStdString();
        if (code.isEmpty())
            EXPECT_TRUE(row[0].isEmpty() || row[0] == QLatin1String("234-56-7890")) << tin.toStdString();
    }
}

TEST_F(HealthCleanUp, The1095CCleanUpStoresTheFormsDropsBlankRowsAndNormalisesMarks)
{
    stage(QStringLiteral("1095C"),
          {employee("234567890", "ANN", "LEE",
                    {{"MONTH_START", "1"},      {"CODE_14_ALL", "1B"},  {"AMT_15_ALL", "0.5"},   {"CODE_16_ALL", ""},
                     {"PART3_COVERAGE", "t"},   {"PART3_17A", "KID"},   {"PART3_17B", "345678901"},
                     {"PART3_17C", "01021990"}, {"PART3_17D", "T"},     {"PART3_18C", "02.03.2001"},
                     {"PART3_18A", "BABY"},     {"PART3_18_JAN", "F"},  {"PART3_18_FEB", "TRUE"},
                     {"PART3_19D", "T"},        {"PART3_19_MAR", "T"}})});
    exec(QStringLiteral("INSERT INTO y151095C (R_SSN, COMPFEDID) VALUES (NULL, 1)"));
    ImportRun run = runFor(1);
    CleanUp1095CImport(db, run);

    EXPECT_EQ(run.original, 1);   // the six blank rows and the row without a TIN are gone first
    EXPECT_EQ(run.errors, 0) << notes().join(u'|').toStdString();
    EXPECT_EQ(run.total, 1);
    const QList<QPair<const char*, const char*>> expected = {
        {"R_SSN", "234-56-7890"}, {"MONTH_START", "01"},   {"AMT_15_ALL", ".50"},   {"PART3_COVERAGE", "X"},
        {"PART3_17B", "345-67-8901"}, {"PART3_17C", ""},  {"PART3_17D", "X"},      {"PART3_18C", "02/03/2001"},
        {"PART3_18_JAN", ""},     {"PART3_18_FEB", "X"},   {"PART3_18D", ""},
        // Line 19 names nobody: its marks go before any check sees them.
        {"PART3_19D", ""},        {"PART3_19_MAR", ""},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(staged(QStringLiteral("1095C"), QString::fromLatin1(field)), QStringList{QString::fromLatin1(value)}) << field;
}

// A column the clean-up's passes visit ends as the empty text where a text file left it
// null.
TEST_F(HealthCleanUp, The1095CCleanUpWritesAVisitedNullAsTheEmptyText)
{
    exec(QStringLiteral("INSERT INTO y151095C (R_SSN, COMPFEDID) VALUES ('234567890', 1)"));
    ImportRun run = runFor(1);
    CleanUp1095CImport(db, run);
    EXPECT_EQ(rows(QStringLiteral("SELECT MONTH_START, AMT_15_ALL, PART3_17B FROM y151095C")),
              (QList<QVariantList>{{"", "", ""}}));
}

// A text line that ends before the TIN and the date of birth is a return all the same:
// counted, then listed by the Box 8 check and taken out. A line that holds nothing at
// all is no return and goes before the count, as the empty rows below a sheet do.
TEST_F(HealthCleanUp, The1095BCleanUpCountsAndListsALineThatEndsBeforeTheTin)
{
    stage(QStringLiteral("1095B"), {insured("234567890", "ANN", "LEE")});
    exec(QStringLiteral("INSERT INTO y151095B (R_FNAME, R_MNAME, R_LNAME, COMPFEDID) VALUES ('BEN', 'Q', 'ROE', 1)"));
    exec(QStringLiteral("INSERT INTO y151095B (R_FNAME, COMPFEDID) VALUES (NULL, 1)"));
    ImportRun run = runFor(1);
    CleanUp1095BImport(db, run);

    EXPECT_EQ(run.original, 2);
    EXPECT_EQ(run.errors, 1);
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(notes(QStringLiteral("1095-B")), QStringList{QStringLiteral("Box 8 - Policy Origin - is required")});
    EXPECT_EQ(rows(QStringLiteral("SELECT SSN, FirstName, LastName FROM TempPayeeErr WHERE FILETYPE = '1095-B'")),
              (QList<QVariantList>{{"", "BEN", "ROE"}}));
    EXPECT_EQ(staged(QStringLiteral("1095B"), QStringLiteral("R_SSN")), QStringList{QStringLiteral("234-56-7890")});
}

TEST_F(HealthCleanUp, The1095BCleanUpMarksTheBoxesAndFillsTheBlocksByOrigin)
{
    QMap<QString, QString> marks{{"PART4_23A", "KID"}, {"PART4_23B", "345678901"}, {"PART4_23C", "01021990"},
                                 {"PART4_23D", "t"},   {"PART4_24A", "BABY"},      {"PART4_24C", "02032001"},
                                 {"PART4_24_JAN", "F"}, {"PART4_24_FEB", "f"},     {"PART4_24_MAR", "FALSE"},
                                 {"PART4_24_APR", " "}, {"PART4_24_MAY", "TRUE"},  {"PART4_24_JUNE", "T"}};
    QMap<QString, QString> employerGiven = marks;
    employerGiven.insert({{"POLICY_ORIGIN", "a"}, {"EMPLOYERNAME", "OWN EMPLOYER"}, {"P_NAME", "X"}});
    stage(QStringLiteral("1095B"),
          {insured("234567890", "ANN", "LEE", employerGiven),
           insured("234567891", "BEN", "LEE", {{"POLICY_ORIGIN", "E"}, {"EMPLOYERNAME", "GONE"}}),
           insured("234567892", "CAL", "LEE", {{"POLICY_ORIGIN", "G"}, {"EMPLOYERNAME", "KEPT"}}),
           insured("", "DEE", "LEE", {{"R_DOB", "5/6/1970"}, {"POLICY_ORIGIN", "C"}})});
    exec(QStringLiteral("UPDATE COMPANY SET NAME2 = '', ADDRESS1 = '9 OAK', ADDRESS2 = 'STE 1', CITY = 'AUSTIN', STATE = 'TX', "
                        "ZIP = '', POSTALCODE = 'K1A', COUNTRYNAME = 'CANADA', TELEPHONE = '5551234567' WHERE COMPANYID = 1"));
    ImportRun run = runFor(1);
    CleanUp1095BImport(db, run);

    EXPECT_EQ(run.original, 4);
    EXPECT_EQ(run.errors, 0) << notes(QStringLiteral("1095-B")).join(u'|').toStdString();
    EXPECT_EQ(run.total, 4);
    auto column = [&](const char* field) { return staged(QStringLiteral("1095B"), QString::fromLatin1(field)); };
    EXPECT_EQ(column("PART4_23C").first(), QString());
    EXPECT_EQ(column("PART4_23D").first(), QStringLiteral("X"));
    EXPECT_EQ(column("PART4_24C").first(), QStringLiteral("02/03/2001"));
    for (const char* month : {"PART4_24_JAN", "PART4_24_FEB", "PART4_24_MAR", "PART4_24_APR"})
        EXPECT_EQ(column(month).first(), QString()) << month;
    // A T in either letter case ticks the box.
    EXPECT_EQ(column("PART4_24_MAY").first(), QStringLiteral("X"));
    EXPECT_EQ(column("PART4_24_JUNE").first(), QStringLiteral("X"));
    // A date of birth is the date the sheet gives, never digits laid out anew.
    EXPECT_EQ(column("R_DOB"), (QStringList{"", "", "", "05/06/1970"}));
    // A: the sheet's employer stays, the issuer is the payer's; E: no employer, the
    // payer as issuer; G is no code; C: the payer as issuer.
    EXPECT_EQ(column("EMPLOYERNAME"), (QStringList{"OWN EMPLOYER", "", "KEPT", ""}));
    EXPECT_EQ(column("P_NAME"), (QStringList{"Acme ", "Acme ", "", "Acme "}));
    EXPECT_EQ(column("P_ADDR"), (QStringList{"9 OAK STE 1", "9 OAK STE 1", "", "9 OAK STE 1"}));
    EXPECT_EQ(column("P_POSTALCODE").first(), QStringLiteral("K1A, CANADA"));
    EXPECT_EQ(column("P_STATE").first(), QStringLiteral("TX"));
    EXPECT_EQ(column("FEDERALID").first(), QStringLiteral("12-3456789"));
}

} // namespace
