/*
 * Tests the lookups and list fills of the payer screen on a data file: office codes, location
 * codes, state and EIN prefix checks, the clearing done on Cancel, and the filling of combo boxes.
 * Tests store payers or recipients that differ in one respect, so each condition of a query is
 * seen to count. Some close the data file or name a table that does not exist, to fix what the
 * caller gets when nothing can be read.
 */
#include "PayerScreenQueries.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "ReferenceFills.h"
#include "ScreenCombos.h"
#include "ScreenLists.h"

using PayerScreenQueries = PayerDataFile;

TEST_F(PayerScreenQueries, NextOfficeCodeCountsUpTheCodesOfThatTinOnly)
{
    EXPECT_EQ(NextOfficeCode(db, "12-3456789", TinKind::EIN), "0001");
    addPayer(1, "Acme", "12-3456789", {}, "0001");
    addPayer(2, "Acme", "12-3456789", {}, "0009");
    addPayer(3, "Other", "98-7654321", {}, "0042");
    addPayer(4, "Pat Doe", {}, "123-45-6788", "0005");
    // One more than the highest code of that EIN, padded to four digits: 0001 and 0009 give 0010.
    // The gap between them is not filled, and 0042 of the other EIN does not count.
    EXPECT_EQ(NextOfficeCode(db, "12-3456789", TinKind::EIN), "0010");
    // An SSN payer's codes are counted over E_SSN alone.
    EXPECT_EQ(NextOfficeCode(db, "123-45-6788", TinKind::SSN), "0006");
    // Asked for under the wrong kind, or under none, a number has no codes to count and starts at
    // 0001.
    EXPECT_EQ(NextOfficeCode(db, "123-45-6788", TinKind::EIN), "0001");
    EXPECT_EQ(NextOfficeCode(db, "12-3456789", TinKind::None), "0001");
}

TEST_F(PayerScreenQueries, ALocationCodeIsTakenOnlyBySamePayerAtAnotherAddress)
{
    // Stored with a double quote and looked up below with an apostrophe, so the check must treat
    // the two spellings as one name.
    addPayer(1, "O\"Brien Co", "12-3456789", {}, "0002");
    LocationCodeCheck check{"0002", "O'Brien Co", "", "12-3456789", "", "9 Elm St"};
    EXPECT_TRUE(LocationCodeUsedElsewhere(db, check));

    // The same code at the same address is no conflict; this copy and the next two each change one
    // field, and each change alone ends the match.
    LocationCodeCheck sameAddress = check;
    sameAddress.address1 = "1 Main St";
    EXPECT_FALSE(LocationCodeUsedElsewhere(db, sameAddress));
    LocationCodeCheck otherTin = check;
    otherTin.tin = "98-7654321";
    EXPECT_FALSE(LocationCodeUsedElsewhere(db, otherTin));
    LocationCodeCheck otherCode = check;
    otherCode.officeCode = "0003";
    EXPECT_FALSE(LocationCodeUsedElsewhere(db, otherCode));
}

TEST_F(PayerScreenQueries, StateCodesAndEinPrefixesComeFromTheDataFile)
{
    EXPECT_EQ(IsKnownState(db, "IL"), true);
    EXPECT_EQ(IsKnownState(db, "QQ"), false);
    EinPrefixTable prefixes(db);
    EXPECT_TRUE(IsValidEIN("12-3456789", prefixes));
    EXPECT_FALSE(IsValidEIN("07-3456789", prefixes));
    // With the file closed the state check gives no value, which a caller can tell from "unknown
    // state". The prefix check has only false to give, so the EIN accepted above now reads as
    // invalid.
    db.CloseDB();
    EXPECT_FALSE(IsKnownState(db, "IL").has_value());
    EXPECT_FALSE(IsValidEIN("12-3456789", prefixes));
}

TEST_F(PayerScreenQueries, CancelEmptiesTheCityOfThisPayersRecipientsWithoutAnAddress)
{
    auto person = [&](qint64 persId, qint64 companyId, const QString& address) {
        insertRow("PERSON", {{"PersID", persId},
                             {"COMPANYID", companyId},
                             {"ADDRESS1", address},
                             {"CITY", "Springfield"},
                             {"STATE", "IL"},
                             {"ZIP", "62701"}});
    };
    person(1, 7, "");
    person(2, 7, "2 Oak St");
    // Key 1 is used under both payers, so the statement has to match the payer as well as the
    // missing address.
    person(1, 8, "");
    ASSERT_TRUE(ClearAddresslessRecipientCities(db, 7));
    // State and ZIP are emptied along with the city, and only in the one row.
    EXPECT_EQ(rows("SELECT COMPANYID, PersID, CITY, STATE, ZIP FROM PERSON ORDER BY COMPANYID, PersID"),
              (QList<QVariantList>{{7, 1, "", "", ""},
                                   {7, 2, "Springfield", "IL", "62701"},
                                   {8, 1, "Springfield", "IL", "62701"}}));
}

TEST_F(PayerScreenQueries, ListFillsReadTheReferenceTables)
{
    const QStringList states = FillDistinctList(db, "States", "State");
    ASSERT_GT(states.size(), 50);
    EXPECT_EQ(states.first(), QString());
    EXPECT_EQ(states.count(QString()), 1);
    EXPECT_EQ(states.at(1), "AA");   // ascending
    QStringList unique = states;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    // A table that cannot be read leaves the empty entry alone.
    EXPECT_EQ(FillDistinctList(db, "NoSuchTable", "State"), QStringList{QString()});
    // A stored empty text is an entry of its own, after the list's empty entry; a Null
    // is none.
    exec("INSERT INTO States (State) VALUES ('')");
    exec("INSERT INTO States (State) VALUES (NULL)");
    const QStringList withEmpty = FillDistinctList(db, "States", "State");
    EXPECT_EQ(withEmpty.mid(0, 3), (QStringList{QString(), QString(), "AA"}));
    EXPECT_EQ(withEmpty.size(), states.size() + 1);

    // The country table has to be filled before it can be listed; the sizes must then agree, so no
    // country is lost on the way.
    ASSERT_TRUE(FillSSACountry(db));
    const QList<CodeListEntry> countries = FillCodeList(db, "SSA_Country", "CountryCode", "CountryName", "IDNumber");
    ASSERT_EQ(countries.size(), SsaCountries().size());
    auto canada = std::find_if(countries.begin(), countries.end(), [](const CodeListEntry& e) { return e.code == "CA"; });
    ASSERT_NE(canada, countries.end());
    // The trailing spaces belong to the entry: findText below searches for this exact text.
    EXPECT_EQ(canada->text, "CANADA    --  CA     ");
    EXPECT_EQ(canada->name, "CANADA");
    // Stored double quotes show as apostrophes.
    EXPECT_TRUE(std::any_of(countries.begin(), countries.end(),
                            [](const CodeListEntry& e) { return e.name == "COTE D'IVOIRE"; }));

    QComboBox combo;
    AddComboEntries(combo, countries);
    const int at = combo.findText(canada->text);
    // The code is the entry's default data and the plain name lies under a role of its own, so
    // neither has to be cut out of the padded text.
    EXPECT_EQ(combo.itemData(at).toString(), "CA");
    EXPECT_EQ(combo.itemData(at, CodeListNameRole).toString(), "CANADA");
    SizeDropDown(combo);
    // The long country list is held at 16 visible lines.
    EXPECT_EQ(combo.maxVisibleItems(), 16);
    QComboBox few;
    few.addItems({"a", "b", "c", "d", "e", "f", "g", "h"});
    // Up to eight entries the combo keeps its own setting; the ninth makes the list show all nine.
    const int own = few.maxVisibleItems();
    SizeDropDown(few);
    EXPECT_EQ(few.maxVisibleItems(), own);
    few.addItem("i");
    SizeDropDown(few);
    EXPECT_EQ(few.maxVisibleItems(), 9);
}
