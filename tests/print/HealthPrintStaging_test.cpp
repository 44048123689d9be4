/*
 * Checks how stored 1095-B and 1095-C returns are brought to print and marked afterwards. The
 * fixture fills the stored tables for two payers; the staging calls pick a return by the payer in
 * the print context plus a recipient key and copy it into the Print tables, where the masking
 * calls then rewrite the covered individuals' numbers. Masking therefore needs a staged row to
 * work on, and the stored rows must come through it unchanged. The marking calls work on the
 * stored tables instead, changing the printed flag and YEAR. A last test checks the payee count
 * caption.
 */
#include <gtest/gtest.h>

#include <QVariantMap>

#include "HealthPrintMarks.h"
#include "HealthPrintStaging.h"
#include "PayerDataFile.h"
#include "RecipientAnalysis.h"

namespace {

TEST(HealthTinMasks, CoveredIndividualValues)
{
    // Nine digits are masked with or without dashes, so 123456789 gives ***-**-6789. A number
    // beginning with 000, an empty value and the too short 12 each become a single blank, not an
    // empty string. Text such as APPLIED FOR and a number already masked pass through as they are.
    const struct {
        const char* stored;
        const char* covered;
    } cases[] = {
        {"123-45-6789", "***-**-6789"}, {"000-12-3456", " "},           {"", " "},
        {" ", " "},                     {"***-**-4321", "***-**-4321"}, {"APPLIED FOR", "APPLIED FOR"},
        {"123456789", "***-**-6789"},   {"12", " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaskCoveredSsn(QString::fromLatin1(c.stored)), QString::fromLatin1(c.covered)) << c.stored;
    }
}

// Payer 5 with two 1095-B recipients (one corrected), each with a continuation row, and
// payer 6 whose return carries the same recipient key and record number.
class HealthStaging : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addReturn(QStringLiteral("1095B"), 5, 1, QStringLiteral("123-45-6789"), QString(), QStringLiteral("PART4_"), 23);
        addReturn(QStringLiteral("1095B"), 5, 2, QStringLiteral("987-65-4321"), QStringLiteral("X"), QStringLiteral("PART4_"), 23);
        addReturn(QStringLiteral("1095B"), 6, 1, QStringLiteral("555-55-5555"), QString(), QStringLiteral("PART4_"), 23);
        addContinuation(QStringLiteral("1095B2"), 5, 1, QStringLiteral("PART4_"), 29);
        addContinuation(QStringLiteral("1095B2"), 5, 2, QStringLiteral("PART4_"), 29);
        // The 1095-C rows number their covered lines from 17, and from 23 on the continuation.
        // Recipient 2 has a number beginning with 000, for the case where the mask is a blank, and
        // has no continuation row.
        addReturn(QStringLiteral("1095C"), 5, 1, QStringLiteral("123-45-6789"), QString(), QStringLiteral("PART3_"), 17);
        addReturn(QStringLiteral("1095C"), 5, 2, QStringLiteral("000-12-3456"), QString(), QStringLiteral("PART3_"), 17);
        addReturn(QStringLiteral("1095C"), 6, 1, QStringLiteral("555-55-5555"), QString(), QStringLiteral("PART3_"), 17);
        addContinuation(QStringLiteral("1095C2"), 5, 1, QStringLiteral("PART3_"), 23);
    }

    // Column names are built from the prefix and the line: PART4_ with 23 fills PART4_23A (name)
    // and PART4_23B (number), and stores an empty PART4_24B. Later lines are not set at all, so
    // the tests meet both an empty and an unset number.
    void addReturn(const QString& table, qint64 payer, qint64 persId, const QString& tin, const QString& corrected,
                   const QString& prefix, int firstLine)
    {
        // PRINTED is not given here; the mark tests rely on it reading as 0, and on YEAR starting
        // as 94.
        insertRow(table, {{"COMPFEDID", payer},
                          {"PERSID", persId},
                          {"ID_CLIENT", "1"},
                          {"R_SSN", tin},
                          {"R_FULLNAME", "Jo Doe"},
                          {"CORRECTED", corrected},
                          {"FINISHED", -1},
                          {"YEAR", "94"},
                          {prefix + QString::number(firstLine) + QStringLiteral("A"), "Kid One"},
                          {prefix + QString::number(firstLine) + QStringLiteral("B"), "111-22-3333"},
                          {prefix + QString::number(firstLine + 1) + QStringLiteral("B"), ""}});
    }

    // Fills one covered line only. The number of the next line, such as PART4_30B, stays unset and
    // is expected as a blank after masking.
    void addContinuation(const QString& table, qint64 payer, qint64 persId, const QString& prefix, int firstLine)
    {
        insertRow(table, {{"COMPFEDID", payer},
                          {"PersID", persId},
                          {"ID_CLIENT", "1"},
                          {prefix + QString::number(firstLine) + QStringLiteral("A"), "Kid Seven"},
                          {prefix + QString::number(firstLine) + QStringLiteral("B"), "444-55-6666"}});
    }

    // The second part matches the ID_CLIENT of the inserted rows. The payer is not in the key but
    // comes from the context, so key(1) alone fits both payer 5 and payer 6.
    static PrintReturnKey key(qint64 persId) { return {persId, QStringLiteral("1")}; }
    // The print screen's choices for payer 5 (or another payer).
    static PrintContext choices(qint64 payer = 5)
    {
        PrintContext context;
        context.payerKey = payer;
        return context;
    }
};

TEST_F(HealthStaging, StagingCopiesTheReturnOfTheCorrectionStateAndMasksItsTin)
{
    ASSERT_TRUE(StagePrint1095B(db, choices(), key(1)));
    ASSERT_TRUE(StagePrint1095B(db, choices(), key(2)));   // corrected: main row not copied
    // A single row is expected: recipient 2 is corrected, and payer 6's return with the same key
    // must not slip in. The masked number arrives in R_FULLNAME while R_SSN keeps the full one,
    // and YEAR arrives empty.
    EXPECT_EQ(rows(QStringLiteral("SELECT PERSID, R_SSN, R_FULLNAME, YEAR FROM Print1095B")),
              (QList<QVariantList>{{1, QStringLiteral("123-45-6789"), QStringLiteral("***-**-6789"), QString()}}));
    // The continuation rows are copied whatever the correction state.
    EXPECT_EQ(count(QStringLiteral("Print1095B2")), 2);

    // The number 000-12-3456 has a blank for its mask, so the name column holds one blank.
    ASSERT_TRUE(StagePrint1095C(db, choices(), key(2)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_FULLNAME FROM Print1095C")).toString(), QStringLiteral(" "));

    // Emptied so that the rows found next can only come from the corrected copy.
    exec(QStringLiteral("DELETE FROM Print1095B"));
    // The choice is reversed here: key 2 is copied, while key 1 succeeds without adding a row.
    // This copy keeps YEAR and the recipient's name.
    ASSERT_TRUE(CopyPrint1095BCorrected(db, choices(), key(2)));
    ASSERT_TRUE(CopyPrint1095BCorrected(db, choices(), key(1)));
    EXPECT_EQ(rows(QStringLiteral("SELECT PERSID, YEAR, R_FULLNAME FROM Print1095B")),
              (QList<QVariantList>{{2, QStringLiteral("94"), QStringLiteral("Jo Doe")}}));

    // The stored returns keep their values.
    EXPECT_EQ(count(QStringLiteral("1095B"), QStringLiteral("YEAR = '94' AND R_FULLNAME = 'Jo Doe'")), 3);
}

TEST_F(HealthStaging, CoveredIndividualsAreMaskedOnlyWhenAskedAndTheContinuationOnlyWhenTicked)
{
    ASSERT_TRUE(StagePrint1095B(db, choices(), key(1)));
    const QString main = QStringLiteral("SELECT PART4_23A, PART4_23B, PART4_24B, PART4_28B FROM Print1095B");
    const QString continuation = QStringLiteral("SELECT PART4_29A, PART4_29B, PART4_30B FROM Print1095B2");

    // With masking off, the ticked continuation does not cause the main row to be masked.
    PrintContext context = choices();
    context.maskRecipientTin = false;
    context.continuation = true;
    ASSERT_TRUE(MaskCoveredTins1095B(db, context));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PART4_23B FROM Print1095B")).toString(), QStringLiteral("111-22-3333"));

    context.maskRecipientTin = true;
    context.continuation = false;
    ASSERT_TRUE(MaskCoveredTins1095B(db, context));
    EXPECT_EQ(rows(main), (QList<QVariantList>{{QStringLiteral("Kid One"), QStringLiteral("***-**-3333"),
                                                QStringLiteral(" "), QStringLiteral(" ")}}));
    EXPECT_EQ(rows(continuation).first().at(1).toString(), QStringLiteral("444-55-6666"));

    // The main row is masked already, so this call also runs over masked values.
    context.continuation = true;
    ASSERT_TRUE(MaskCoveredTins1095B(db, context));
    const QList<QVariantList> masked = rows(continuation);
    EXPECT_EQ(masked.first().at(0).toString(), QStringLiteral("Kid Seven"));
    EXPECT_EQ(masked.first().at(1).toString(), QStringLiteral("***-**-6666"));
    EXPECT_EQ(masked.first().at(2).toString(), QStringLiteral(" "));
    // A second pass changes nothing; the stored rows keep the full numbers.
    EXPECT_EQ(rows(main).first().at(1).toString(), QStringLiteral("***-**-3333"));
    // Three rows: two of payer 5 and one of payer 6.
    EXPECT_EQ(count(QStringLiteral("1095B"), QStringLiteral("PART4_23B = '111-22-3333'")), 3);
    EXPECT_EQ(count(QStringLiteral("1095B2"), QStringLiteral("PART4_29B = '444-55-6666'")), 2);

    ASSERT_TRUE(StagePrint1095C(db, choices(), key(1)));
    ASSERT_TRUE(MaskCoveredTins1095C(db, context));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PART3_17B FROM Print1095C")).toString(), QStringLiteral("***-**-3333"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PART3_23B FROM Print1095C2")).toString(), QStringLiteral("***-**-6666"));
}

class HealthMarks : public HealthStaging {
protected:
    // Printed flag and YEAR of every row of the table, keyed "payer/recipient".
    QMap<QString, QString> marks(const QString& table)
    {
        QMap<QString, QString> result;
        // The brackets are needed because the table names begin with a digit. A row of payer 5,
        // recipient 1 becomes "5/1" with "0 94"; an empty YEAR leaves a trailing blank, as in "-1
        // ".
        for (const QVariantList& row : rows(QStringLiteral("SELECT COMPFEDID, PERSID, PRINTED, YEAR FROM [") + table
                                            + QStringLiteral("]")))
            result.insert(row.at(0).toString() + QLatin1Char('/') + row.at(1).toString(),
                          row.at(2).toString() + QLatin1Char(' ') + row.at(3).toString());
        return result;
    }
};

TEST_F(HealthMarks, EachCallChangesOnlyTheReturnWithItsKey)
{
    const QMap<QString, QString> before = marks(QStringLiteral("1095B"));
    ASSERT_EQ(before.value(QStringLiteral("5/1")), QStringLiteral("0 94"));

    // The steps run in this order on one row, each starting from what the last one left.
    // SetPrinted1095B turns B94 back into 94, whereas ResetPrinted1095B clears the flag and keeps
    // B94; the last step returns the row to its first state.
    const struct {
        bool (*call)(DBObj&, const PrintContext&, const PrintReturnKey&);
        const char* after;
    } steps[] = {
        {MarkIn1094B, "0 B94"},   {SetPrinted1095B, "-1 94"},  {MarkIn1094B, "-1 B94"},
        {ResetPrinted1095B, "0 B94"}, {UnmarkIn1094B, "0 94"},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(step.call(db, choices(), key(1)));
        // Starting from the whole earlier map makes the comparison also catch a change to 5/2 or
        // 6/1.
        QMap<QString, QString> expected = before;
        expected.insert(QStringLiteral("5/1"), QString::fromLatin1(step.after));
        EXPECT_EQ(marks(QStringLiteral("1095B")), expected) << step.after;
    }
    // A key that matches no return changes nothing.
    ASSERT_TRUE(SetPrinted1095B(db, choices(7), key(1)));
    EXPECT_EQ(marks(QStringLiteral("1095B")).value(QStringLiteral("6/1")), QStringLiteral("0 94"));
}

TEST_F(HealthMarks, The1095CWaitsForItsTransmittalOnlyWhenCopyAWasPrinted)
{
    // YEAR is emptied first, so a 94 seen later was written by the call under test.
    exec(QStringLiteral("UPDATE [1095C] SET YEAR = ''"));
    const QMap<QString, QString> before = marks(QStringLiteral("1095C"));
    const auto copyA = [](bool ticked) {
        PrintContext context = choices();
        context.copyA = ticked;
        return context;
    };
    const auto after = [&](const char* value) {
        QMap<QString, QString> expected = before;
        expected.insert(QStringLiteral("5/1"), QString::fromLatin1(value));
        return expected;
    };

    // Without copy A only the flag changes; with it, setting writes 94 and resetting empties YEAR.
    // That is why C94 survives the first reset but not the second. Unmarking writes 94 even over
    // an empty YEAR.
    ASSERT_TRUE(SetPrinted1095C(db, copyA(false), key(1)));
    EXPECT_EQ(marks(QStringLiteral("1095C")), after("-1 "));
    ASSERT_TRUE(SetPrinted1095C(db, copyA(true), key(1)));
    EXPECT_EQ(marks(QStringLiteral("1095C")), after("-1 94"));
    ASSERT_TRUE(MarkIn1094C(db, choices(), key(1)));
    EXPECT_EQ(marks(QStringLiteral("1095C")), after("-1 C94"));
    ASSERT_TRUE(ResetPrinted1095C(db, copyA(false), key(1)));
    EXPECT_EQ(marks(QStringLiteral("1095C")), after("0 C94"));
    ASSERT_TRUE(ResetPrinted1095C(db, copyA(true), key(1)));
    EXPECT_EQ(marks(QStringLiteral("1095C")), after("0 "));
    ASSERT_TRUE(UnmarkIn1094C(db, choices(), key(1)));
    EXPECT_EQ(marks(QStringLiteral("1095C")), after("0 94"));
}

class PayeeCount : public PayerDataFile {};

TEST_F(PayeeCount, CountsThePayersRecipientsAndTheTwoLists)
{
    addPayer(5, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
    addPayer(6, QStringLiteral("Empty"), QStringLiteral("98-7654321"));
    // The five persons share one SSN and still count as five, so the total goes by rows and not by
    // distinct numbers.
    for (qint64 persId = 1; persId <= 5; ++persId)
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PersID", persId}, {"SSN", "123-45-6789"}});

    EXPECT_EQ(AnalysePayees(db, 5, 3, 2).caption(), QStringLiteral("Total payees: 5     Filed: 5     Printed: 2"));
    // The same list sizes, 3 and 2, are passed, yet a payer without persons shows zero throughout,
    // as does no payer at all.
    EXPECT_EQ(AnalysePayees(db, 6, 3, 2).caption(), QStringLiteral("Total payees: 0     Filed: 0     Printed: 0"));
    EXPECT_EQ(AnalysePayees(db, std::nullopt, 3, 2).caption(),
              QStringLiteral("Total payees: 0     Filed: 0     Printed: 0"));
}

} // namespace
