#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "PrintPayers.h"
#include "PrintSetup.h"

namespace {

class PrintPayersTest : public PayerDataFile {};

TEST_F(PrintPayersTest, PayersAreListedByNameWithTheirKeysBeside)
{
    addPayer(12, QStringLiteral("O\"Neil Supply"), QStringLiteral("12-3456789"));
    addPayer(3, QStringLiteral("Acme"), QStringLiteral("98-7654321"), {}, QStringLiteral("0001"),
             QStringLiteral("West"));
    addPayer(1234567890, QStringLiteral("Acme"), QStringLiteral("11-1111111"), {}, QStringLiteral("0001"),
             QStringLiteral("East"));
    const auto payers = PrintPayerList(db);
    ASSERT_TRUE(payers);
    ASSERT_EQ(payers->size(), 3);
    EXPECT_EQ(payers->at(0).text, QStringLiteral("Acme East"));
    EXPECT_EQ(payers->at(0).companyId, 1234567890);
    EXPECT_EQ(payers->at(1).companyId, 3);
    EXPECT_EQ(payers->at(2).text, QStringLiteral("O'Neil Supply "));

    EXPECT_EQ(MatchPayerPrefix(*payers, QStringLiteral("acme")), 0);
    EXPECT_EQ(MatchPayerPrefix(*payers, QStringLiteral("o'n")), 2);
    EXPECT_EQ(MatchPayerPrefix(*payers, QStringLiteral("Zeta")), -1);
}

TEST_F(PrintPayersTest, TheContactRefreshCopiesEachPayersOwnContact)
{
    addPayer(7, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
    addPayer(8, QStringLiteral("Beta"), QStringLiteral("98-7654321"));
    exec(QStringLiteral("UPDATE COMPANY SET CONTACTNAME = 'Ann ' || NAME, TELEPHONE = '555' || COMPANYID"));
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"1099MISC", "X"}, {"FILING", "P"}});
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 8}, {"1099R", "X"}, {"FILING", "P"}});
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 8}, {"FILING", "P"}});
    ASSERT_TRUE(Refresh1096Contact(db));
    ASSERT_TRUE(RefreshW3Contact(db));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, P_CONTACT, P_PHONE, P_ADDRLN1 FROM [1096] ORDER BY COMPFEDID")),
              (QList<QVariantList>{{7, "Ann Acme", "5557", "1 Main St"}, {8, "Ann Beta", "5558", "1 Main St"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTACT_NAME, PHONE FROM W3")), (QList<QVariantList>{{"Ann Beta", "5558"}}));
}

TEST_F(PrintPayersTest, EveryFormTypeCountsItsOwnPrintTable)
{
    for (const FormListEntry& entry : FormListEntries()) {
        const QString table = PrintTableOf(entry.formKey);
        EXPECT_TRUE(db.TableExists(table)) << entry.formKey.toStdString() << " " << table.toStdString();
        EXPECT_EQ(RecordCount(db, entry.formKey), 0) << entry.formKey.toStdString();
    }
    EXPECT_EQ(PrintTableOf(QStringLiteral("1099H")), QStringLiteral("Print99H"));
    EXPECT_EQ(RecordCount(db, QStringLiteral("1096")), std::nullopt);
    insertRow(QStringLiteral("Print99MISC"), {{"COMPFEDID", 7}, {"PERSID", 1}});
    EXPECT_EQ(RecordCount(db, QStringLiteral("1099MISC")), 1);
}

TEST(PrintFormDisplayNameTest, KeysBecomeTheNamesUsersKnow)
{
    EXPECT_EQ(NoReturnsForPayerText(QStringLiteral("1099MISC")),
              QStringLiteral("No 1099-MISC tax information for this payer!\r\n\r\nPlease select a proper tax form."));
    EXPECT_EQ(PrintFormDisplayName(QStringLiteral("1099MSA")), QStringLiteral("1099-SA"));
    EXPECT_EQ(PrintFormDisplayName(QStringLiteral("5498MSA")), QStringLiteral("5498-SA"));
    EXPECT_EQ(PrintFormDisplayName(QStringLiteral("W2G")), QStringLiteral("W2G"));
}

} // namespace
