/*
 * Checks the two built-in reference lists, countries and filing deadlines, against tables that are
 * empty, already filled, partly filled or missing. The two fills treat existing rows differently:
 * the country list is cleared and rewritten unless its marker row is there, while the deadlines
 * are added beside what the table holds. A second run on a filled table must change nothing, which
 * the tests check by comparing dumps. Failures come back as false and as a log entry, not as an
 * exception.
 */
#include "ReferenceFills.h"

#include <gtest/gtest.h>

#include "UpgradeFixture.h"

namespace {

// The type of the name column can be changed so that a test can make one of the inserts fail.
SchemaTable countryTable(const char* nameType = "TEXT(50)")
{
    return TestTable("SSA_Country", {{"CountryName", nameType}, {"CountryCode", "TEXT(2)"}, {"IDNumber", "TEXT(3)"}});
}

SchemaTable deadlineTable()
{
    // The tests read this table with SELECT *, so the column order here is the order of values in
    // the expected rows.
    return TestTable("FilingDeadlines", {{"ID_Number", "LONG"},
                                         {"FormType", "TEXT(20)"},
                                         {"RecipientCopy", "TEXT(20)"},
                                         {"PaperFiling", "TEXT(20)"},
                                         {"ElectronicFiling", "TEXT(20)"},
                                         {"SoftwareVersion", "TEXT(20)"}});
}

// Gives a braced list a type, which EXPECT_EQ cannot deduce for itself.
QVariantList row(std::initializer_list<QVariant> values)
{
    return QVariantList(values);
}

} // namespace

using ReferenceFillsTest = UpgradeTest;

TEST_F(ReferenceFillsTest, AnEmptyCountryListIsFilledOnceWith241NumberedRows)
{
    makeFile({countryTable()});
    EXPECT_TRUE(FillSSACountry(db));
    const QList<QVariantList> all = rows("SELECT IDNumber, CountryCode, CountryName FROM SSA_Country ORDER BY rowid");
    // ASSERT, because the fixed indexes below run up to 240.
    ASSERT_EQ(all.size(), 241);
    // The numbers follow the order of insertion and keep their leading zeros as text: index 0
    // gives "001", index 240 gives "241".
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(all.at(i).at(0).toString(), QString::number(i + 1).rightJustified(3, '0'));
    EXPECT_EQ(all.at(0), row({"001", "AF", "AFGHANISTAN"}));
    EXPECT_EQ(all.at(49), row({"050", "CD", "CONGO, THE DRC"}));
    EXPECT_EQ(all.at(52), row({"053", "CI", "COTE D\"IVOIRE"}));
    EXPECT_EQ(all.at(149), row({"150", "NA", "NAMIBIA"}));
    EXPECT_EQ(all.at(192), row({"193", "SK", "SLOVAKIA (Slovak Republic)"}));
    EXPECT_EQ(all.at(227), row({"228", "US", "UNITED STATES"}));
    EXPECT_EQ(all.at(228), row({"229", "UM", "U.S. MINOR ISLANDS"}));
    EXPECT_EQ(all.at(240), row({"241", "ZW", "ZIMBABWE"}));
    // As many distinct codes as rows, so no country code occurs twice.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT CountryCode) FROM SSA_Country").toInt(), 241);

    const QString once = dump();
    EXPECT_TRUE(FillSSACountry(db));
    EXPECT_EQ(dump(), once);
    EXPECT_TRUE(loggedFailures().isEmpty());
}

TEST_F(ReferenceFillsTest, TheUnitedStatesRowMarksTheListAsPresent)
{
    makeFile({countryTable()});
    // This single row is enough for the fill to leave the table alone, although the other 240 are
    // absent.
    exec("INSERT INTO SSA_Country (CountryName, CountryCode, IDNumber) VALUES ('UNITED STATES', 'US', '228')");
    const QString before = dump();
    EXPECT_TRUE(FillSSACountry(db));
    EXPECT_EQ(dump(), before);

    // Spelled another way, it is no marker: the table is emptied and refilled.
    exec("UPDATE SSA_Country SET CountryName = 'U.S.A.'");
    exec("INSERT INTO SSA_Country (CountryName, CountryCode, IDNumber) VALUES ('ATLANTIS', 'XX', '999')");
    EXPECT_TRUE(FillSSACountry(db));
    // Two rows stood here before the fill. Had it added to them, the count would be 243.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SSA_Country").toInt(), 241);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SSA_Country WHERE CountryCode IN ('XX') OR CountryName = 'U.S.A.'").toInt(), 0);
}

TEST_F(ReferenceFillsTest, AFailedCountryFillLeavesTheTableAsItWasAndIsLogged)
{
    // A name column too short for "BRITISH INDIAN OCEAN TERRITORY" (row 031).
    makeFile({countryTable("TEXT(20)")});
    exec("INSERT INTO SSA_Country (CountryName, CountryCode, IDNumber) VALUES ('OLD ROW', 'OL', '001')");
    // The name has 30 characters and the column takes 20. By then the old row has been cleared and
    // earlier countries inserted, so finding just the old row afterwards shows that clearing and
    // filling are undone together.
    EXPECT_FALSE(FillSSACountry(db));
    const QStringList failures = loggedFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().startsWith("Fillup Country: INSERT INTO SSA_Country")) << failures.first().toStdString();
    EXPECT_EQ(rows("SELECT CountryName, CountryCode, IDNumber FROM SSA_Country"),
              (QList<QVariantList>{row({"OLD ROW", "OL", "001"})}));
}

TEST_F(ReferenceFillsTest, AMissingCountryTableIsLoggedOnceAndNothingThrows)
{
    makeFile({});
    EXPECT_FALSE(FillSSACountry(db));
    // The clearing fails first and ends the fill: no insert is tried, so there is a single entry.
    EXPECT_EQ(loggedFailures(), (QStringList{"Clear Country List: DELETE FROM SSA_Country"}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ReferenceFillsTest, AnEmptyDeadlineTableIsFilledOnceWith31Rows)
{
    makeFile({deadlineTable()});
    EXPECT_TRUE(FillFilingDeadlines(db));
    const QList<QVariantList> all = rows("SELECT * FROM FilingDeadlines ORDER BY rowid");
    ASSERT_EQ(all.size(), 31);
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(all.at(i).at(0).toInt(), i + 1);
    EXPECT_EQ(all.at(0), row({1, "1094-B", "January 31", "February 29", "March 31", "Tallyform"}));
    EXPECT_EQ(all.at(2), row({3, "1095-B", "March 31", "May 31", "June 30", "Tallyform"}));
    EXPECT_EQ(all.at(4), row({5, "1096", "N/A", "February 29", "March 31", "Both"}));
    EXPECT_EQ(all.at(16), row({17, "1099-MISC", "January 31*", "February 29", "March 31", "Both"}));
    EXPECT_EQ(all.at(26), row({27, "5498-ESA", "May 2", "May 31", "May 31", "Tallyform"}));
    EXPECT_EQ(all.at(27), row({28, "5498-SA", "January 31**", "May 31", "May 31", "Tallyform"}));
    EXPECT_EQ(all.at(30), row({31, "W-3", "N/A", "February 29", "March 31", "Both"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FilingDeadlines WHERE FormType IN ('W-2C', 'W-3C')").toInt(), 0);

    const QString once = dump();
    EXPECT_TRUE(FillFilingDeadlines(db));
    EXPECT_EQ(dump(), once);
    EXPECT_TRUE(loggedFailures().isEmpty());
}

TEST_F(ReferenceFillsTest, AFilledDeadlineTableGetsOnlyTheHealthCoverageDates)
{
    makeFile({deadlineTable()});
    ASSERT_TRUE(FillFilingDeadlines(db));
    // Of the three rows changed here, the next fill resets 1095-B alone. 1094-C and 1098 keep
    // their edited dates, so changes to other forms survive a later run.
    exec("UPDATE FilingDeadlines SET RecipientCopy = 'February 1', PaperFiling = 'March 1', "
         "ElectronicFiling = 'April 1' WHERE FormType IN ('1095-B', '1094-C', '1098')");
    EXPECT_TRUE(FillFilingDeadlines(db));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FilingDeadlines").toInt(), 31);
    EXPECT_EQ(rows("SELECT RecipientCopy, PaperFiling, ElectronicFiling FROM FilingDeadlines "
                   "WHERE FormType IN ('1095-B', '1094-C', '1098') ORDER BY ID_Number"),
              (QList<QVariantList>{row({"February 1", "March 1", "April 1"}),
                                   row({"March 31", "May 31", "June 30"}),
                                   row({"February 1", "March 1", "April 1"})}));
}

TEST_F(ReferenceFillsTest, ATableWithoutThe1094BRowGetsAllRowsBesideWhatItHolds)
{
    makeFile({deadlineTable()});
    // The presence of 1094-B decides whether the rows are added, not whether the table is empty.
    // The existing row stays: 1 + 31 = 32.
    exec("INSERT INTO FilingDeadlines (ID_Number, FormType) VALUES (99, 'Own row')");
    EXPECT_TRUE(FillFilingDeadlines(db));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FilingDeadlines").toInt(), 32);
    EXPECT_EQ(scalar("SELECT FormType FROM FilingDeadlines WHERE ID_Number = 99").toString(), "Own row");
}

TEST_F(ReferenceFillsTest, AMissingDeadlineTableIsLoggedAndNothingThrows)
{
    makeFile({});
    EXPECT_FALSE(FillFilingDeadlines(db));
    const QStringList failures = loggedFailures();
    // One entry for 31 rows: the fill stops at the first insert that fails.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().startsWith("Fillup Deadlines: INSERT INTO FilingDeadlines"));
}
