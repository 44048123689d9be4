/*
 * Tests the queries and display lines behind the payer overview on a data file. The fixture is
 * PayerDataFile under the suite's name, which gives the tests `db` and the helpers that store and
 * count rows. Each data file test stores its own rows, often with a second payer whose rows must
 * stay out of the result, and then calls the function. Display lines are also checked on a record
 * built by hand.
 */
#include "PayerOverviewRules.h"

#include <gtest/gtest.h>

#include "PayerDataFile.h"

using PayerOverviewRules = PayerDataFile;

namespace {

QStringList texts(const QList<RecipientListEntry>& entries)
{
    QStringList all;
    for (const RecipientListEntry& entry : entries)
        all.append(entry.text);
    return all;
}

}

TEST_F(PayerOverviewRules, ThePayerListIsOrderedByNameAndCarriesTheKeysBesideTheText)
{
    // Stored out of order on purpose. Of the two payers named "Acme West", key 1 comes before key
    // 3 although it was stored later; office code and key rise together here, so the test does not
    // tell which of them breaks the tie.
    addPayer(40000, "Zeta", "12-3456789");
    // Double quotes in the stored names come back as apostrophes in the list.
    addPayer(2, "O\"Hara", "98-7654321", {}, "0001", "Second \"line\"");
    addPayer(3, "Acme", "12-3456789", {}, "0002", "West");
    addPayer(1, "Acme", "12-3456789", {}, "0001", "West");
    const QList<PayerListEntry> payers = LoadPayerList(db);
    ASSERT_EQ(payers.size(), 4);
    EXPECT_EQ(payers.at(0).text, "Acme West");
    EXPECT_EQ(payers.at(0).companyId, 1);
    EXPECT_EQ(payers.at(1).companyId, 3);
    EXPECT_EQ(payers.at(2).text, "O'Hara Second 'line'");
    EXPECT_EQ(payers.at(3).companyId, 40000);   // keys beyond 16 bits
}

TEST_F(PayerOverviewRules, DetailsAndTheirDisplayLines)
{
    // Has both numbers, so the TIN line below has to choose.
    addPayer(1, "O\"Hara", "12-3456789", "123-45-6788");
    const std::optional<PayerDetails> payer = LoadPayerDetails(db, 1);
    ASSERT_TRUE(payer.has_value());
    EXPECT_EQ(payer->name, "O'Hara");
    EXPECT_EQ(PayerTinLine(*payer), "12-3456789");   // the EIN wins
    EXPECT_EQ(PayerStreetLine(*payer), "1 Main St  ");
    EXPECT_EQ(PayerCityLine(*payer), "Springfield, IL 62701");
    EXPECT_FALSE(LoadPayerDetails(db, 2).has_value());

    PayerDetails foreign;
    foreign.city = "Ottawa";
    foreign.province = "ONTARIO";
    foreign.postalCode = "K1A 0B1";
    foreign.countryName = "CANADA";
    foreign.ssn = "APPLIED FOR";
    EXPECT_EQ(PayerCityLine(foreign), "Ottawa, ONTARIO, K1A 0B1,  CANADA");
    EXPECT_EQ(PayerTinLine(foreign), "APPLIED FOR");
    // Parts are taken away one at a time: without the province the rest stays, without the postal
    // code the country goes too.
    foreign.province.clear();
    EXPECT_EQ(PayerCityLine(foreign), "Ottawa, K1A 0B1,  CANADA");
    foreign.postalCode.clear();
    EXPECT_EQ(PayerCityLine(foreign), "Ottawa");
    foreign.ssn.clear();
    EXPECT_EQ(PayerTinLine(foreign), "");
}

TEST_F(PayerOverviewRules, RecipientsComeInTheChosenOrder)
{
    auto person = [&](qint64 persId, qint64 companyId, const QString& ssn, const QVariant& first, const QVariant& last,
                      const QString& name2) {
        insertRow("PERSON", {{"PersID", persId}, {"COMPANYID", companyId}, {"SSN", ssn}, {"FNAME", first},
                             {"LNAME", last}, {"NAME2", name2}, {"NameList", QString(ssn + " " + last.toString())}});
    };
    // TIN, last name and second name each put these three in a different order, so a wrong sort
    // column shows. The fourth belongs to another payer and may appear in no list.
    person(1, 1, "333-33-3333", "Ann", "Young", "B");
    person(2, 1, "111-11-1111", QVariant(), "O\"Neil", "C");
    person(3, 1, "222-22-2222", "Bob", "Adams", "A");
    person(4, 2, "000-00-0001", "Other", "Payer", "");

    const QList<RecipientListEntry> byTin = LoadPayerRecipients(db, 1, "TIN");
    EXPECT_EQ(texts(byTin), (QStringList{"111-11-1111 O'Neil", "222-22-2222 Adams", "333-33-3333 Young"}));
    EXPECT_EQ(byTin.first().persId, 2);
    EXPECT_EQ(byTin.first().tin, "111-11-1111");
    EXPECT_EQ(texts(LoadPayerRecipients(db, 1, "Last Name")),
              (QStringList{"222-22-2222 Adams", "111-11-1111 O'Neil", "333-33-3333 Young"}));
    // The Null first name reads as empty after the reset, so it sorts first.
    EXPECT_EQ(texts(LoadPayerRecipients(db, 1, "First Name")).first(), "111-11-1111 O'Neil");
    // Loading is not a pure read: the Null first name has been replaced in the table itself.
    EXPECT_EQ(count("PERSON", "FNAME IS NULL"), 0);
    EXPECT_EQ(texts(LoadPayerRecipients(db, 1, "Company Name")).first(), "222-22-2222 Adams");
    // An unknown order name still lists every recipient of the payer.
    EXPECT_EQ(LoadPayerRecipients(db, 1, "anything").size(), 3);
    EXPECT_EQ(RecipientCountLine(1), "1 recipients");
}

TEST_F(PayerOverviewRules, TheOverviewsStatementsTouchOnlyTheirPayer)
{
    addPayer(1, "Acme", "12-3456789");
    addPayer(2, "Other", "98-7654321");
    insertRow("EfileLog", {{"CompanyID", 1}, {"TaxForm", "1099MISC"}});
    insertRow("EfileLog", {{"CompanyID", 2}, {"TaxForm", "1099MISC"}});
    ASSERT_TRUE(ResetPayerEfileLog(db, 1));
    EXPECT_EQ(rows("SELECT CompanyID FROM EfileLog"), (QList<QVariantList>{{2}}));
    ASSERT_TRUE(DeletePayerRow(db, 2));
    EXPECT_EQ(rows("SELECT COMPANYID FROM COMPANY"), (QList<QVariantList>{{1}}));
    // This clearing takes no payer key, unlike the two statements above.
    insertRow("TempPayeeErr", {{"CompanyID", 1}});
    ClearImportErrorTables(db);
    EXPECT_EQ(count("TempPayeeErr"), 0);

    EXPECT_EQ(FirstLineContaining({"111 Adams", "222 Smith", "333 smithers"}, "SMI"), 1);
    EXPECT_EQ(FirstLineContaining({"111 Adams"}, "333"), -1);
}
