/*
 * Fills payer, person and pool tables through the fixture, runs the functions that build the
 * MasterPayer, MasterPayee and Sys_Info results, and reads those back with plain SELECTs. The two
 * master lists are built in two steps, a rebuild call first and then the create call with a sort
 * text, while CreateSysInfoQuery runs straight on the inserted rows. Expected rows are ordered
 * lists, so the sort is checked along with the content. Each test ends by counting rows under the
 * stored spelling of a name, which shows that building a list leaves the source tables alone.
 */
#include <gtest/gtest.h>

#include "MasterReportData.h"
#include "PayerDataFile.h"

namespace {

class MasterReportData : public PayerDataFile {
protected:
    // State and province are QVariants so that a test can store either an empty string or no value
    // at all; the two lead to different rows. Everyone gets the same postal code and country, so a
    // domestic row also has foreign parts that the list must leave out.
    void person(qint64 payer, qint64 persId, const char* ssn, const char* last, const QVariant& state,
                const QVariant& province = QString())
    {
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", payer}, {"PERSID", persId}, {"SSN", ssn}, {"LNAME", last},
                                             {"FNAME", "Al"}, {"MNAME", ""}, {"SUFFIX", ""}, {"STATE", state}, {"ZIP", "62701"},
                                             {"PROVINCE", province}, {"POSTALCODE", "M5V 2T6"},
                                             {"COUNTRYNAME", "CANADA"}});
    }
};

TEST_F(MasterReportData, PayerListTakesTheSsnWhenThereIsNoEinAndShowsApostrophes)
{
    // Names are stored with a double quote where the lists show an apostrophe.
    addPayer(5, QStringLiteral("Zed\"s Shop"), QStringLiteral("12-3456789"));
    addPayer(6, QStringLiteral("Able Co"), QString(), QStringLiteral("111-22-3333"));
    ASSERT_TRUE(RebuildTempPayer(db));
    ASSERT_TRUE(CreateMasterPayerQuery(db, QStringLiteral("TIN")));
    // The TINs sort as text: "111-22-3333" comes before "12-3456789" because its second character
    // is smaller.
    EXPECT_EQ(rows(QStringLiteral("SELECT Comp_ID, Name FROM MasterPayer")),
              (QList<QVariantList>{{"111-22-3333", "Able Co"}, {"12-3456789", "Zed's Shop"}}));
    ASSERT_TRUE(CreateMasterPayerQuery(db, QStringLiteral("Select Sort Option")));
    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM MasterPayer")), (QList<QVariantList>{{"Able Co"}, {"Zed's Shop"}}));
    // The payer rows keep their stored form.
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("NAME = 'Zed\"s Shop'")), 1);
}

TEST_F(MasterReportData, RecipientListDropsFiledPoolRowsAndCarriesForeignAddresses)
{
    addPayer(5, QStringLiteral("Ann"), QStringLiteral("12-3456789"));
    addPayer(6, QStringLiteral("Bee"), QStringLiteral("98-7654321"));
    person(5, 1, "111-11-1111", "O\"Hara", QStringLiteral("IL"));
    person(6, 1, "111-11-1111", "O\"Hara", QStringLiteral("IL"));
    person(5, 2, "222-22-2222", "Foreign", QString(), QStringLiteral("ON"));
    person(5, 3, "333-33-3333", "Null province", QString(), QVariant());
    person(5, 4, "444-44-4444", "Null state", QVariant());
    // This SSN belongs to persons 5/1 and 6/1, so the pool row named Filed must vanish; the next
    // one matches nobody and stays, with no COMPANYID.
    insertRow(QStringLiteral("Recipient"), {{"SSN", "111-11-1111"}, {"LastName", "Filed"}});
    insertRow(QStringLiteral("Recipient"), {{"SSN", "999-99-9999"}, {"LastName", "Pool"}});

    ASSERT_TRUE(RebuildRecipientTemp(db));
    ASSERT_TRUE(CreateMasterPayeeQuery(db, QStringLiteral("TIN")));
    // The foreign address arrives in Email as province, postal code and country. A null province
    // empties the whole text, although the other two parts are stored, and the person with a null
    // state is not listed at all.
    EXPECT_EQ(rows(QStringLiteral("SELECT SSN, LastName, COMPANYID, State, Email FROM MasterPayee")),
              (QList<QVariantList>{{"111-11-1111", "O'Hara", 5, "IL", ""},
                                   {"111-11-1111", "O'Hara", 6, "IL", ""},
                                   {"222-22-2222", "Foreign", 5, "", "ON M5V 2T6 CANADA"},
                                   {"333-33-3333", "Null province", 5, "", ""},
                                   {"999-99-9999", "Pool", QVariant(), "", ""}}));
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("LNAME = 'O\"Hara'")), 2);
}

TEST_F(MasterReportData, PayerRecipientQueryShowsDisplayFormForThePayerChosen)
{
    addPayer(5, QStringLiteral("Ann\"s"), QStringLiteral("12-3456789"));
    addPayer(6, QStringLiteral("Bee"), QStringLiteral("98-7654321"));
    person(5, 1, "111-11-1111", "O\"Hara", QStringLiteral("IL"));
    person(5, 2, "222-22-2222", "Able", QStringLiteral("IL"));
    person(6, 1, "333-33-3333", "Other", QStringLiteral("IL"));
    ReportChoice choice;
    // The payer is named in display form, while the table holds Ann"s.
    choice.payerText = QStringLiteral("Ann's");
    choice.payerId = QStringLiteral("5");
    choice.sortText = QStringLiteral("Last Name");
    ASSERT_TRUE(CreateSysInfoQuery(db, choice));
    // Able precedes O'Hara although its SSN is the higher one, so the order can only come from the
    // name.
    EXPECT_EQ(rows(QStringLiteral("SELECT NAME, SSN, FullName FROM Sys_Info")),
              (QList<QVariantList>{{"Ann's", "222-22-2222", "Able, Al"}, {"Ann's", "111-11-1111", "O'Hara, Al"}}));
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("NAME = 'Ann\"s'")), 1);
}

} // namespace
