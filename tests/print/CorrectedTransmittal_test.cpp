#include <gtest/gtest.h>

#include "CorrectedTransmittal.h"
#include "Print1096Selected.h"
#include "PayerDataFile.h"

namespace {

class CorrectedTransmittal : public PayerDataFile {
protected:
    static PrintContext payer7(const char* formKey = "1099MISC")
    {
        PrintContext context;
        context.formKey = QLatin1String(formKey);
        context.payerKey = 7;
        return context;
    }

    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(7, QStringLiteral("Zeta"), QStringLiteral("98-7654321"), QStringLiteral("111-22-3333"));
    }

    void addReturn(qint64 persId, const char* corrected, const char* rents, const char* tax, const char* voided = "")
    {
        insertRow(QStringLiteral("1099MISC"),
                  {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"FINISHED", -1},
                   {"CORRECTED", corrected}, {"VOID", voided}, {"P_NAME", "Zeta Inc"}, {"P_CSZ", "Town, ST 12345"},
                   {"RENTS", rents}, {"ROYALTY", "0.25"}, {"FEDTX_WH", tax}, {"EFILE", "N"}});
    }
};

TEST_F(CorrectedTransmittal, OnlyThePayersCorrectedReturnsAreTotalledVoidOnesToo)
{
    addReturn(1, "X", "1000", "1234.5");
    addReturn(2, "X", "200.5", "", "X");
    addReturn(3, "", "99999", "99999");
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 8}, {"PERSID", 4}, {"ID_CLIENT", "1"}, {"CORRECTED", "X"},
                                           {"RENTS", "5"}});
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"1099MISC", "X"}, {"FILING", "P"}, {"P_FAX", "(555) 765-4321"},
                                       {"P_EMAIL", "pay@zeta.test"}, {"CHKFINAL", "X"}});

    const std::optional<TransmittalTotals> totals = Corrected1096Totals(db, QStringLiteral("1099MISC"), 7);
    ASSERT_TRUE(totals);
    EXPECT_TRUE(totals->found);
    EXPECT_EQ(totals->caption, QStringLiteral("1096 Corrected Info"));
    EXPECT_EQ(totals->count, QStringLiteral("2"));
    EXPECT_EQ(totals->amount, QStringLiteral("$1,201.00"));
    EXPECT_EQ(totals->fedTax, QStringLiteral("$1,234.50"));
    EXPECT_FALSE(totals->printed);
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 2);

    const QList<QVariantList> staged =
        rows(QStringLiteral("SELECT FEDERALID, P_NAME, P_CSZ, TotalAmt, FEDTAX, CHKFINAL, P_FAX, P_EMAIL, P_AREAPHONE, "
                            "P_PHONENUMBER, P_AREAFAX, P_FAXNUMBER, [1099MISC], [1099R], P_SSN FROM TempPrint1096"));
    ASSERT_EQ(staged.size(), 1);
    const QVariantList& row = staged.first();
    EXPECT_EQ(row.at(0).toString(), QStringLiteral("98-7654321"));
    EXPECT_EQ(row.at(1).toString(), QStringLiteral("Zeta Inc"));
    EXPECT_EQ(row.at(2).toString(), QStringLiteral("Town, ST 12345"));
    EXPECT_EQ(row.at(3).toString(), QStringLiteral("1201.00"));
    EXPECT_EQ(row.at(4).toString(), QStringLiteral("1,234.50"));
    EXPECT_EQ(row.at(5).toString(), QStringLiteral("X"));
    EXPECT_EQ(row.at(6).toString(), QStringLiteral("(555) 765-4321"));
    EXPECT_EQ(row.at(7).toString(), QStringLiteral("pay@zeta.test"));
    EXPECT_EQ(row.at(8).toString(), QStringLiteral("555"));
    EXPECT_EQ(row.at(9).toString(), QStringLiteral("123-4567"));
    EXPECT_EQ(row.at(10).toString(), QStringLiteral("555"));
    EXPECT_EQ(row.at(11).toString(), QStringLiteral("765-4321"));
    EXPECT_EQ(row.at(12).toString(), QStringLiteral("X"));
    EXPECT_EQ(row.at(13).toString(), QString());
    EXPECT_EQ(row.at(14).toString(), QStringLiteral("111-22-3333"));
}

TEST_F(CorrectedTransmittal, SmallSumsLoseTheLeadingZeroAndNoCorrectedReturnIsNoRow)
{
    const std::optional<TransmittalTotals> none = Corrected1096Totals(db, QStringLiteral("1099MISC"), 7);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->found);
    EXPECT_EQ(none->message, QStringLiteral("No 1096 corrected tax information for this payer!"));
    EXPECT_EQ(count(QStringLiteral("TempPrint1096")), 0);

    addReturn(1, "X", "0.25", "0.5");
    ASSERT_TRUE(CollectPayerCorrected(db, payer7()));
    ASSERT_TRUE(StageTempPrint1096Corrected(db, payer7()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TotalAmt || '|' || FEDTAX FROM TempPrint1096")).toString(),
              QStringLiteral(".50|.50"));
    // The staging of a form type without a 1096 stages nothing.
    EXPECT_FALSE(StageTempPrint1096Corrected(db, payer7("W2")));
}

TEST_F(CorrectedTransmittal, ASumTooLargeToHoldWritesNothing)
{
    addReturn(1, "X", "90000000000000000", "0");
    addReturn(2, "X", "90000000000000000", "0");
    ASSERT_TRUE(CollectPayerCorrected(db, payer7()));
    exec(QStringLiteral("INSERT INTO TempPrint1096 (COMPFEDID) VALUES (99)"));
    EXPECT_FALSE(StageTempPrint1096Corrected(db, payer7()));
    EXPECT_EQ(count(QStringLiteral("TempPrint1096"), QStringLiteral("COMPFEDID = 99")), 1);
    EXPECT_EQ(shown().size(), 1);
}

} // namespace
