#include "ImportFixture.h"
#include "ImportFrame.h"
#include "ImportTotals.h"
#include "PrintContext.h"
#include "TransmittalPrintRows.h"
#include "TransmittalTotals.h"
#include "mod1096.h"

#include <gtest/gtest.h>

using ImportTotalsTest = ImportFixture;

TEST_F(ImportTotalsTest, The1096RowTotalsEveryFinishedReturnOfThePayer)
{
    addRecipient(1, 1, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
    addReturn(1, 1, "1", "400-12-3456", "JANE", "DOE", "10.00");   // e-filed
    insertRow("1099DIV", {{"COMPFEDID", 1}, {"PERSID", 1}, {"ID_CLIENT", "2"}, {"ORD_DIV", "5"}, {"VOID", "X"},
                          {"FINISHED", -1}, {"P_NAME", "ZETA"}});
    insertRow("1099DIV", {{"COMPFEDID", 1}, {"PERSID", 1}, {"ID_CLIENT", "3"}, {"ORD_DIV", "999"}, {"FINISHED", 0}});
    insertRow("1096", {{"COMPFEDID", 2}, {"1099DIV", "X"}, {"TOTCOUNT", 7}, {"FILING", "P"}});

    QStringList row = divRecipient("401-12-3456", "JOHN", "ROE", "1,000.50");
    row[20] = "20";      // BOX2A
    row[24] = "1.25";    // BOX3
    row[25] = "100";     // BOX4, withheld
    row[31] = "2";       // BOX10
    import({row}, 1, true);

    EXPECT_EQ(rows("SELECT totCount, FEDTAX, TotalAmt, P_NAME, P_CSZ, FEDERALID, [1099DIV], [1099INT], FILING "
                   "FROM [1096] WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{3, "101.00", "1038.75", "ZETA", "Springfield, IL 62701", "12-3456789", "X", "", "P"}}));
    EXPECT_EQ(count("Temp1096"), 0);

    // The next import deletes the row of the type before it reads and makes it anew.
    import({divRecipient("402-12-3456", "ANN", "POE", "1")}, 1, true);
    EXPECT_EQ(rows("SELECT totCount, FEDTAX, TotalAmt FROM [1096] WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{4, "101.00", "1039.75"}}));

    // The paper row that stands is updated and keeps the payer's TIN on it; the e-file
    // row is left alone.
    exec("INSERT INTO [1096] (COMPFEDID, [1099DIV], FILING, FEDERALID, TOTCOUNT) VALUES (1, 'X', 'E', 'KEEP', 0)");
    exec("UPDATE [1096] SET FEDERALID = 'MINE' WHERE FILING = 'P' AND COMPFEDID = 1");
    exec("UPDATE [1099DIV] SET FINISHED = 0 WHERE R_SSN = '402-12-3456'");
    ImportRun run = runFor(1);
    Build1096FromImport(db, run, "1099DIV");
    EXPECT_EQ(rows("SELECT totCount, TotalAmt, FEDERALID, FILING FROM [1096] WHERE COMPFEDID = 1 ORDER BY rowid"),
              (QList<QVariantList>{{3, "1038.75", "MINE", "P"}, {0, QVariant(), "KEEP", "E"}}));
    EXPECT_EQ(rows("SELECT TOTCOUNT FROM [1096] WHERE COMPFEDID = 2"), (QList<QVariantList>{{7}}));
}

// The 1096 of imported returns is the paper 1096: found under "Paper" at once, kept by
// the rebuild of the paper row rather than doubled beside it, and counted once under
// "All", on the print screen's panel and on the printed 1096. A data file whose import
// stored its row without a filing method reads that row as the paper row, or the paper
// row a rebuild made beside it, and stops doubling once the rows are rebuilt.
TEST_F(ImportTotalsTest, The1096OfImportedReturnsIsThePaperRowForEveryFilingMethod)
{
    auto expectOnce = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const char* filing : {"P", "A"}) {
            SCOPED_TRACE(filing);
            const std::optional<TransmittalTotals> totals =
                Show1096Totals(db, QStringLiteral("1099DIV"), 1, QString::fromLatin1(filing), true);
            ASSERT_TRUE(totals.has_value());
            EXPECT_TRUE(totals->found) << totals->message.toStdString();
            EXPECT_EQ(totals->count, QStringLiteral("2"));
            EXPECT_EQ(totals->amount, QStringLiteral("$1,001.50"));
            exec("DELETE FROM TempPrint1096");
            PrintContext context;
            context.formKey = QStringLiteral("1099DIV");
            context.payerKey = 1;
            context.filingMethod = QString::fromLatin1(filing);
            ASSERT_TRUE(StageTempPrint1096(db, context));
            EXPECT_EQ(rows("SELECT totCount, TotalAmt FROM TempPrint1096"),
                      (QList<QVariantList>{{2, QString::fromLatin1(*filing == 'P' ? "1001.50" : "1001.5")}}));
        }
        const std::optional<TransmittalTotals> efile = Show1096Totals(db, QStringLiteral("1099DIV"), 1, "E", true);
        ASSERT_TRUE(efile.has_value());
        EXPECT_FALSE(efile->found);
    };

    import({divRecipient("401-12-3456", "JOHN", "ROE", "1,000.50"), divRecipient("402-12-3456", "ANN", "POE", "1")}, 1,
           true);
    EXPECT_EQ(rows("SELECT totCount, FILING FROM [1096] WHERE COMPFEDID = 1"), (QList<QVariantList>{{2, "P"}}));
    expectOnce("after the import");
    EXPECT_EQ(BuildTemp1096(db, 1, QStringLiteral("1099DIV")), Build1096Result::Updated);
    EXPECT_EQ(rows("SELECT totCount, FILING FROM [1096] WHERE COMPFEDID = 1"), (QList<QVariantList>{{2, "P"}}));
    expectOnce("after the rebuild");

    // Files made before: the import's row without a filing method, alone or beside the
    // paper row a rebuild made.
    exec("UPDATE [1096] SET FILING = NULL");
    expectOnce("a row without a filing method");
    exec("INSERT INTO [1096] (COMPFEDID, [1099DIV], totCount, TotalAmt, FEDTAX, FILING) "
         "SELECT COMPFEDID, [1099DIV], totCount, TotalAmt, FEDTAX, 'P' FROM [1096] WHERE COMPFEDID = 1");
    expectOnce("beside a paper row");
    EXPECT_EQ(BuildTemp1096(db, 1, QStringLiteral("1099DIV")), Build1096Result::Updated);
    EXPECT_EQ(rows("SELECT totCount, FILING FROM [1096] WHERE COMPFEDID = 1"), (QList<QVariantList>{{2, "P"}}));
    exec("UPDATE [1096] SET FILING = ''");
    ImportRun run = runFor(1);
    Build1096FromImport(db, run, "1099DIV");
    EXPECT_EQ(rows("SELECT totCount, FILING FROM [1096] WHERE COMPFEDID = 1"), (QList<QVariantList>{{2, "P"}}));
    expectOnce("after the next import");
}

TEST_F(ImportTotalsTest, An1096RowFollowsTheReturnsLeftWhenNothingIsImported)
{
    addRecipient(1, 1, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
    addReturn(1, 1, "1", "400-12-3456", "JANE", "DOE", "10.00");
    insertRow("1096", {{"COMPFEDID", 1}, {"1099DIV", "X"}, {"TOTCOUNT", 1}, {"TotalAmt", "10.00"}});
    // Every row rejected: the payer's returns stay, and so does their 1096 row.
    import({divRecipient("666-12-3456", "BAD", "TIN")}, 1, false);
    EXPECT_EQ(rows("SELECT TOTCOUNT, TotalAmt FROM [1096] WHERE COMPFEDID = 1"), (QList<QVariantList>{{1, "10.00"}}));

    // No finished return left: the rows of the type go.
    exec("UPDATE [1099DIV] SET FINISHED = 0");
    ImportRun run = runFor(1);
    Build1096FromImport(db, run, "1099DIV");
    EXPECT_EQ(count("1096", "COMPFEDID = 1"), 0);
}

// The amounts an import stores are read from the engine's bytes; every other text is
// still read the way Val reads it.
TEST_F(ImportTotalsTest, The1096TotalReadsEveryAmountTextAsValDoes)
{
    const QList<QVariant> amounts{"1234.50", "-3", "", QVariant(), "7.5", " 12.5", "1.005", "12abc", "+4", "-", ".25"};
    int key = 0;
    for (const QVariant& amount : amounts)
        insertRow("1099DIV", {{"COMPFEDID", 1}, {"PERSID", 1}, {"ID_CLIENT", QString::number(++key)}, {"ORD_DIV", amount},
                              {"FINISHED", -1}});
    ImportRun run = runFor(1);
    Build1096FromImport(db, run, "1099DIV");
    // 1234.50 - 3 + 7.50 + 12.50 + 1.01 + 12 + 4 + 0.25
    EXPECT_EQ(rows("SELECT totCount, TotalAmt FROM [1096] WHERE COMPFEDID = 1"), (QList<QVariantList>{{11, "1268.76"}}));
}

TEST_F(ImportTotalsTest, TheW3TotalsCompletedW2sWithBox12OfCompletedOnes)
{
    exec("UPDATE COMPANY SET TYPE = '941 (Regular)', KIND = 'None Apply' WHERE COMPANYID = 1");
    exec("UPDATE COMPANY SET TYPE = 'Military', KIND = 'Federal govt.' WHERE COMPANYID = 2");
    auto w2 = [&](qint64 payer, const char* year, const char* wages, const char* code2, const char* amount2,
                  const char* code4, const char* amount4) {
        insertRow("W2", {{"COMPFEDID", payer}, {"YEAR", year}, {"WAGES", wages}, {"E_NAME", "Acme"},
                         {"BX13_COD2", code2}, {"BOX13_LN2", amount2}, {"BX13_COD4", code4}, {"BOX13_LN4", amount4}});
    };
    w2(1, "X", "1000", "D", "500", "CC", "75");
    w2(1, "X", "2000.5", "AA", "1", "cc", "5");
    w2(1, "", "9000", "CC", "40", "E", "3");   // not completed: counts nowhere
    exec("UPDATE W2 SET BX13_COD3 = 'cC', BOX13_LN3 = '0.25' WHERE WAGES = '1000'");
    w2(2, "X", "5", "D", "9", "CC", "9");
    insertRow("W3", {{"COMPFEDID", 1}, {"FILING", "P"}, {"TOT_FORMS", 0}, {"CTRL_NO", "C1"}});
    insertRow("W3", {{"COMPFEDID", 1}, {"FILING", "E"}, {"TOT_FORMS", 0}});
    insertRow("W3", {{"COMPFEDID", 2}, {"FILING", "P"}, {"TOT_FORMS", 1}, {"MIL_CHKBX", "Z"}});

    ImportRun run = runFor(1);
    BuildW3FromImport(db, run);
    EXPECT_EQ(rows("SELECT FILING, CTRL_NO, TOT_FORMS, WAGES, DEF_COMP, HIRE_WAGE, [941_CHKBX], [MIL_CHKBX], NONEAPPLY "
                   "FROM W3 WHERE COMPFEDID = 1 ORDER BY rowid"),
              (QList<QVariantList>{{"P", "C1", 2, "3000.50", "501.00", "80.25", "X", "", "X"},
                                   {"E", QVariant(), 2, "3000.50", "501.00", "80.25", "X", "", "X"}}));
    EXPECT_EQ(rows("SELECT TOT_FORMS, MIL_CHKBX FROM W3 WHERE COMPFEDID = 2"), (QList<QVariantList>{{1, "Z"}}));

    // Created without a filing method when the payer has none; gone when no W-2 is left.
    exec("DELETE FROM W3 WHERE COMPFEDID = 1");
    BuildW3FromImport(db, run);
    EXPECT_EQ(rows("SELECT FILING, TOT_FORMS, E_FEDID FROM W3 WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{QVariant(), 2, "12-3456789"}}));
    exec("UPDATE W2 SET YEAR = '' WHERE COMPFEDID = 1");
    BuildW3FromImport(db, run);
    EXPECT_EQ(count("W3", "COMPFEDID = 1"), 0);
    EXPECT_EQ(count("W3", "COMPFEDID = 2"), 1);
}
