#include "ImportFixture.h"
#include "ImportFrame.h"
#include "ImportStatements.h"
#include "ImportTotals.h"
#include "PrintContext.h"
#include "TransmittalPrintRows.h"
#include "TransmittalTotals.h"
#include "Record1096.h"
#include "mod1096.h"
#include "modAppendW2.h"
#include "modW3.h"
#include "ImportForm.h"
#include "StoredAmountTexts.h"

#include <gtest/gtest.h>

using ImportTotalsTest = ImportFixture;

namespace {

// What is on file beside the returns an import brings.
enum class OnFile { Efiled, Void };
struct FilingCase {
    OnFile onFile;
    bool append;
    const char* name;
};
const FilingCase kFilingCases[] = {{OnFile::Efiled, true, "an e-filed return, add"},
                                   {OnFile::Efiled, false, "an e-filed return, replace"},
                                   {OnFile::Void, true, "a void return, add"},
                                   {OnFile::Void, false, "a void return, replace"}};

} // namespace

// After an import each filing method's 1096 row is the row the 1096 rebuild makes from
// the same returns: the paper row counts the finished paper returns that are not void,
// the e-file row the e-filed ones, and an e-file row the import's returns leave standing
// is kept. So are the 1096 screen's Paper, E-File and All panels, the print screen's
// panels and the staged 1096 print.
TEST_F(ImportTotalsTest, EachFilingMethodsRowAfterAnImportIsTheOneTheRebuildMakes)
{
    const QString key = QStringLiteral("1099DIV");
    // Everything a user sees of the payer's 1099-DIV 1096, by filing method.
    auto seen = [&] {
        QList<QVariantList> all =
            rows("SELECT FILING, totCount, FEDTAX, TotalAmt, P_NAME, P_CSZ, FEDERALID, [1099DIV], [1099INT] FROM [1096] "
                 "WHERE COMPFEDID = 1 ORDER BY FILING");
        const QString temp = QStringLiteral("SELECT totCount, FEDTAX, TotalAmt, P_NAME FROM Temp1096 ORDER BY rowid");
        for (const char* filing : {"P", "E"}) {
            all.append({QStringLiteral("screen"), QString::fromLatin1(filing), Load1096Data(db, 1, key, filing)});
            all.append(rows(temp));
        }
        all.append({QStringLiteral("screen A"), Create1096Totals(db, prompter, 1, key)});
        all.append(rows(temp));
        for (const char* filing : {"P", "E", "A"}) {
            const std::optional<TransmittalTotals> totals = Show1096Totals(db, key, 1, QString::fromLatin1(filing), true);
            if (totals)
                all.append({QStringLiteral("panel"), QString::fromLatin1(filing), totals->found, totals->count,
                            totals->amount, totals->fedTax});
            exec("DELETE FROM TempPrint1096");
            PrintContext context;
            context.formKey = key;
            context.payerKey = 1;
            context.filingMethod = QString::fromLatin1(filing);
            all.append({QStringLiteral("print"), QString::fromLatin1(filing), StageTempPrint1096(db, context)});
            all.append(rows("SELECT totCount, FEDTAX, TotalAmt FROM TempPrint1096 ORDER BY rowid"));
        }
        exec("DELETE FROM Temp1096");
        return all;
    };
    auto filed = [&](const char* filing) {
        return rows("SELECT totCount, FEDTAX, TotalAmt FROM [1096] WHERE COMPFEDID = 1 AND FILING = ?",
                    {QString::fromLatin1(filing)});
    };

    for (const FilingCase& c : kFilingCases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"1099DIV", "1096", "PERSON", "TempPayeeErr"})
            exec(QStringLiteral("DELETE FROM [%1]").arg(QString::fromLatin1(table)));
        addRecipient(1, 1, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
        addReturn(1, 1, "1", "400-12-3456", "JANE", "DOE", "10.00");   // e-filed, 1.00 withheld
        if (c.onFile == OnFile::Void)
            exec("UPDATE [1099DIV] SET EFILE = 'N', VOID = 'X' WHERE COMPFEDID = 1");
        insertRow("1096", {{"COMPFEDID", 2}, {"1099DIV", "X"}, {"TOTCOUNT", 7}, {"FILING", "P"}});
        // The rows the user's rebuilds made before the import.
        ASSERT_NE(BuildTemp1096(db, 1, key, {}, "P"), Build1096Result::Failed);
        ASSERT_NE(BuildTemp1096(db, 1, key, {}, "E"), Build1096Result::Failed);

        QStringList row = divRecipient("401-12-3456", "JOHN", "ROE", "1,000.50");
        row[25] = "100";   // BOX4, withheld
        import({row, divRecipient("402-12-3456", "ANN", "POE", "1")}, 1, c.append);
        EXPECT_EQ(count("Temp1096"), 0);

        const QList<QVariantList> imported = seen();
        ASSERT_NE(BuildTemp1096(db, 1, key, {}, "P"), Build1096Result::Failed);
        ASSERT_NE(BuildTemp1096(db, 1, key, {}, "E"), Build1096Result::Failed);
        EXPECT_EQ(imported, seen());

        // The paper row counts the two imported returns alone; the e-filed return on file
        // keeps its e-file row while it stands.
        EXPECT_EQ(filed("P"), (QList<QVariantList>{{2, "100.00", "1001.50"}}));
        if (c.onFile == OnFile::Efiled && c.append) {
            EXPECT_EQ(filed("E"), (QList<QVariantList>{{1, "1.00", "10.00"}}));
        } else {
            EXPECT_EQ(filed("E"), QList<QVariantList>{});
        }
        EXPECT_EQ(rows("SELECT TOTCOUNT FROM [1096] WHERE COMPFEDID = 2"), (QList<QVariantList>{{7}}));
    }
}

// After a W-2 import each filing method's W-3 row is the row the W-3 builders make from
// the same W-2s, and the print screen's W-3 panels agree with them; the paper row takes
// the code CC amounts of box 12 of the paper W-2s.
TEST_F(ImportTotalsTest, EachFilingMethodsW3AfterAW2ImportIsTheOneTheRebuildMakes)
{
    const ImportForm& w2 = ImportW2Form();
    exec("UPDATE COMPANY SET TYPE = '941 (Regular)', KIND = 'None Apply' WHERE COMPANYID = 1");
    auto sheet = [&](const QString& ssn, const QString& last, const QString& wages) {
        return QMap<QString, QString>{{"SSN", ssn},       {"FIRSTNAME", "JO"},  {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
                             {"CITY", "DENVER"}, {"STATE", "CO"},      {"ZIP", "80202"},   {"BOX1", wages},
                             {"BOX2", "10"},     {"BOX3", wages},      {"BOX4", QString::number(wages.toDouble() * 0.062, 'f', 2)},     {"BOX5", wages},
                             {"BOX6", QString::number(wages.toDouble() * 0.0145, 'f', 2)},  {"BOX12A_CODE", "CC"}, {"BOX12A_AMT", "5"}};
    };
    auto with = [](QMap<QString, QString> fields, const QMap<QString, QString>& changes) {
        fields.insert(changes);
        return fields;
    };
    auto seen = [&] {
        QList<QVariantList> all = rows("SELECT FILING, TOT_FORMS, WAGES, FEDTX_WH, E_NAME, DEF_COMP, HIRE_WAGE, "
                                       "[941_CHKBX], NONEAPPLY FROM W3 WHERE COMPFEDID = 1 ORDER BY FILING");
        for (const char* filing : {"P", "E", "A"}) {
            const std::optional<TransmittalTotals> totals = ShowW3Totals(db, 1, QString::fromLatin1(filing));
            if (totals)
                all.append({QStringLiteral("panel"), QString::fromLatin1(filing), totals->found, totals->count,
                            totals->amount, totals->fedTax});
        }
        return all;
    };
    for (const FilingCase& c : kFilingCases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"W2", "W3", "PERSON", "TempPayeeErr", "StateID", "CONTROLID"})
            exec(QStringLiteral("DELETE FROM [%1]").arg(QString::fromLatin1(table)));
        // The W-2 on file came in by an earlier import, then was e-filed or voided.
        importForm(w2, {sheetRow(w2, with(sheet("400-12-3456", "DOE", "700"), {{"BOX12A_AMT", "40"}}))}, 1, false);
        exec(c.onFile == OnFile::Void ? "UPDATE W2 SET VOID = 'X' WHERE COMPFEDID = 1"
                                      : "UPDATE W2 SET EFILE = 'Y' WHERE COMPFEDID = 1");
        ASSERT_TRUE(CreateW3Paper(db, 1));
        ASSERT_TRUE(CreateW3Efile(db, 1));

        importForm(w2, {sheetRow(w2, sheet("401-12-3456", "ROE", "1000")), sheetRow(w2, sheet("402-12-3456", "POE", "1000"))}, 1,
                   c.append);
        const QList<QVariantList> imported = seen();
        ASSERT_TRUE(CreateW3Paper(db, 1));
        ASSERT_TRUE(CreateW3Efile(db, 1));
        EXPECT_EQ(imported, seen());

        const bool efiledStays = c.onFile == OnFile::Efiled && c.append;
        const bool voidStays = c.onFile == OnFile::Void && c.append;
        EXPECT_EQ(rows("SELECT TOT_FORMS, WAGES, HIRE_WAGE FROM W3 WHERE COMPFEDID = 1 AND FILING = 'P'"),
                  (QList<QVariantList>{{voidStays ? 3 : 2, voidStays ? "2700.00" : "2000.00", voidStays ? "50.00" : "10.00"}}));
        if (efiledStays) {
            EXPECT_EQ(rows("SELECT TOT_FORMS, WAGES FROM W3 WHERE COMPFEDID = 1 AND FILING = 'E'"),
                      (QList<QVariantList>{{1, "700.00"}}));
        } else {
            EXPECT_EQ(count("W3", "COMPFEDID = 1 AND FILING = 'E'"), 0);
        }
        EXPECT_EQ(count("W3", "COMPFEDID = 1 AND ifnull(FILING, '') NOT IN ('P', 'E')"), 0);
    }
}

// What the user typed in a 1096 or W-3 row (the final mark, the payer's edited TINs, the
// W-3's control number, other EIN and box 13) stays through an import, in add and in
// replace mode: each row after the import is the row the rebuild leaves when it runs
// over the same rows on file and the same returns.
TEST_F(ImportTotalsTest, TheValuesTypedInTheTransmittalRowsStayThroughAnImport)
{
    // Each column but the row's own key, the table's rows in filing order.
    auto tableRows = [&](const QString& table, const QStringList& leftOut = {}) {
        QStringList columns;
        for (const QVariantList& column : rows(QStringLiteral("PRAGMA table_info([%1])").arg(table))) {
            if (!leftOut.contains(column[1].toString()))
                columns.append(QStringLiteral("[%1]").arg(column[1].toString()));
        }
        return rows(QStringLiteral("SELECT %1 FROM [%2] WHERE COMPFEDID = 1 ORDER BY FILING").arg(columns.join(", "), table));
    };
    // The rows on file kept aside, then put back in place of those the import left.
    auto keepAside = [&](const QString& table) {
        exec(QStringLiteral("DROP TABLE IF EXISTS [Before%1]").arg(table));
        exec(QStringLiteral("CREATE TABLE [Before%1] AS SELECT * FROM [%1]").arg(table));
    };
    auto putBack = [&](const QString& table) {
        exec(QStringLiteral("DELETE FROM [%1]").arg(table));
        exec(QStringLiteral("INSERT INTO [%1] SELECT * FROM [Before%1]").arg(table));
    };

    for (const bool append : {true, false}) {
        SCOPED_TRACE(append ? "add" : "replace");
        {
            SCOPED_TRACE("1096");
            const QString key = QStringLiteral("1099DIV");
            for (const char* table : {"1099DIV", "1096", "PERSON", "TempPayeeErr"})
                exec(QStringLiteral("DELETE FROM [%1]").arg(QString::fromLatin1(table)));
            addRecipient(1, 1, "400-12-3456", "JANE", "DOE", "400-12-3456   DOE, JANE");
            addReturn(1, 1, "1", "400-12-3456", "JANE", "DOE", "10.00");
            addRecipient(1, 2, "403-12-3456", "JIM", "LOE", "403-12-3456   LOE, JIM");
            addReturn(1, 2, "2", "403-12-3456", "JIM", "LOE", "20.00");
            exec("UPDATE [1099DIV] SET EFILE = 'N' WHERE PERSID = 2");
            ASSERT_NE(BuildTemp1096(db, 1, key, {}, "P"), Build1096Result::Failed);
            ASSERT_NE(BuildTemp1096(db, 1, key, {}, "E"), Build1096Result::Failed);
            ASSERT_EQ(count("1096", "COMPFEDID = 1"), 2);
            exec("UPDATE [1096] SET CHKFINAL = 'X', FEDERALID = '45-6789012', P_SSN = '400-99-8888' WHERE COMPFEDID = 1");
            keepAside("1096");

            import({divRecipient("401-12-3456", "JOHN", "ROE", "1,000.50"), divRecipient("402-12-3456", "ANN", "POE", "1")}, 1,
                   append);
            const QList<QVariantList> imported = tableRows("1096");
            putBack("1096");
            ASSERT_NE(BuildTemp1096(db, 1, key, {}, "P"), Build1096Result::Failed);
            ASSERT_NE(BuildTemp1096(db, 1, key, {}, "E"), Build1096Result::Failed);
            EXPECT_EQ(imported, tableRows("1096"));
            EXPECT_EQ(rows("SELECT CHKFINAL, FEDERALID, P_SSN FROM [1096] WHERE COMPFEDID = 1 AND FILING = 'P'"),
                      (QList<QVariantList>{{"X", "45-6789012", "400-99-8888"}}));
        }
        {
            SCOPED_TRACE("W-3");
            const ImportForm& w2 = ImportW2Form();
            exec("UPDATE COMPANY SET TYPE = '941 (Regular)', KIND = 'None Apply' WHERE COMPANYID = 1");
            auto sheet = [&](const QString& ssn, const QString& last) {
                return sheetRow(w2, {{"SSN", ssn},      {"FIRSTNAME", "JO"}, {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
                                     {"CITY", "DENVER"}, {"STATE", "CO"},    {"ZIP", "80202"},   {"BOX1", "1000"},
                                     {"BOX2", "10"},    {"BOX3", "1000"},    {"BOX4", "62.00"},  {"BOX5", "1000"},
                                     {"BOX6", "14.50"}});
            };
            for (const char* table : {"W2", "W3", "PERSON", "TempPayeeErr", "StateID", "CONTROLID"})
                exec(QStringLiteral("DELETE FROM [%1]").arg(QString::fromLatin1(table)));
            importForm(w2, {sheet("400-12-3456", "DOE")}, 1, false);
            ASSERT_TRUE(CreateW3Paper(db, 1));
            exec("UPDATE W3 SET CTRL_NO = 'C-17', OTHER_EIN = '45-1111111', BOX13 = 'X' WHERE COMPFEDID = 1");
            keepAside("W3");

            importForm(w2, {sheet("401-12-3456", "ROE"), sheet("402-12-3456", "POE")}, 1, append);
            // Box 12b is the import's own total of the W-2s.
            const QList<QVariantList> imported = tableRows("W3", {"HIRE_WAGE"});
            putBack("W3");
            ASSERT_TRUE(CreateW3Paper(db, 1));
            ASSERT_TRUE(CreateW3Efile(db, 1));
            EXPECT_EQ(imported, tableRows("W3", {"HIRE_WAGE"}));
            EXPECT_EQ(rows("SELECT TOT_FORMS, CTRL_NO, OTHER_EIN, BOX13 FROM W3 WHERE COMPFEDID = 1 AND FILING = 'P'"),
                      (QList<QVariantList>{{append ? 3 : 2, "C-17", "45-1111111", "X"}}));
        }
    }
}

// Before it totals, the import's W-3 empties every Null void mark of the W-2s, as the
// W-3 rebuild does: a paper W-2 on file stored without one counts on the paper W-3. A
// failure of that step fails the import under its caption.
TEST_F(ImportTotalsTest, TheW3OfAnImportCountsAW2StoredWithoutAVoidMark)
{
    const ImportForm& w2 = ImportW2Form();
    auto sheet = [&](const QString& ssn, const QString& last) {
        return sheetRow(w2, {{"SSN", ssn},      {"FIRSTNAME", "JO"}, {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
                             {"CITY", "DENVER"}, {"STATE", "CO"},    {"ZIP", "80202"},   {"BOX1", "1000"},
                             {"BOX2", "10"},    {"BOX3", "1000"},    {"BOX4", "62.00"},  {"BOX5", "1000"},
                             {"BOX6", "14.50"}});
    };
    importForm(w2, {sheet("400-12-3456", "DOE")}, 1, false);
    exec("UPDATE W2 SET VOID = NULL");
    importForm(w2, {sheet("401-12-3456", "ROE"), sheet("402-12-3456", "POE")}, 1, true);
    EXPECT_EQ(count("W2", "VOID IS NULL"), 0);
    EXPECT_EQ(rows("SELECT TOT_FORMS, WAGES FROM W3 WHERE COMPFEDID = 1 AND FILING = 'P'"),
              (QList<QVariantList>{{3, "3000.00"}}));

    exec("UPDATE W2 SET VOID = NULL");
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF VOID ON W2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ImportRun run = runOf(w2, 1, true);
    const ImportOutcome outcome = RunImport(db, run, w2, {sheet("403-12-3456", "LOE")}, prefixes);
    EXPECT_NE(outcome.result, ImportResult::Imported);
    EXPECT_EQ(outcome.failedStep, "UPDATE W2 NULL");
    exec("DROP TRIGGER refuse");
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
// read as the amount it is, as a sheet shows one; a text that is no amount fails the
// rebuild rather than counting as the number it begins with.
TEST_F(ImportTotalsTest, The1096TotalReadsEveryAmountTextAsTheAmountItIs)
{
    const QList<QVariant> amounts{"1234.50", "-3", "", QVariant(), "7.5", " 12.5", "1.005", "$12", "+4", "-", ".25"};
    int key = 0;
    for (const QVariant& amount : amounts)
        insertRow("1099DIV", {{"COMPFEDID", 1}, {"PERSID", 1}, {"ID_CLIENT", QString::number(++key)}, {"ORD_DIV", amount},
                              {"FINISHED", -1}, {"VOID", ""}, {"EFILE", "N"}});
    ImportRun run = runFor(1);
    Build1096FromImport(db, run, "1099DIV");
    // 1234.50 - 3 + 7.50 + 12.50 + 1.01 + 12 + 4 + 0.25
    EXPECT_EQ(rows("SELECT totCount, TotalAmt FROM [1096] WHERE COMPFEDID = 1"), (QList<QVariantList>{{11, "1268.76"}}));

    exec("UPDATE [1099DIV] SET ORD_DIV = '12abc' WHERE ID_CLIENT = '8'");
    EXPECT_THROW(Build1096FromImport(db, run, "1099DIV"), ImportFailure);
}

TEST_F(ImportTotalsTest, TheW3TotalsCompletedPaperW2sWithBox12OfCompletedOnes)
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
    // What it writes goes to the main window's progress panel, as the 1096's does.
    QStringList panel;
    QStringList screen;
    run.summaryStatus = [&](const QString& text) { panel.append(text); };
    run.status = [&](const QString& text) { screen.append(text); };
    BuildW3FromImport(db, run);
    EXPECT_EQ(panel, QStringList{"Update W3 info"});
    EXPECT_FALSE(screen.contains("Update W3 info"));
    EXPECT_EQ(rows("SELECT FILING, CTRL_NO, TOT_FORMS, WAGES, DEF_COMP, HIRE_WAGE, [941_CHKBX], [MIL_CHKBX], NONEAPPLY "
                   "FROM W3 WHERE COMPFEDID = 1 ORDER BY rowid"),
              (QList<QVariantList>{{"P", "C1", 2, "3000.50", "501.00", "80.25", "X", "", "X"}}));
    EXPECT_EQ(rows("SELECT TOT_FORMS, MIL_CHKBX FROM W3 WHERE COMPFEDID = 2"), (QList<QVariantList>{{1, "Z"}}));

    // Created as the paper row when the payer has none; gone when no W-2 is left.
    exec("DELETE FROM W3 WHERE COMPFEDID = 1");
    panel.clear();
    BuildW3FromImport(db, run);
    EXPECT_EQ(panel, QStringList{"Create W3 info"});
    EXPECT_EQ(rows("SELECT FILING, TOT_FORMS, E_FEDID, HIRE_WAGE FROM W3 WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{"P", 2, "12-3456789", "80.25"}}));
    // A row an earlier import stored without a filing method is the paper row.
    exec("UPDATE W3 SET FILING = NULL, CTRL_NO = 'C2' WHERE COMPFEDID = 1");
    BuildW3FromImport(db, run);
    EXPECT_EQ(rows("SELECT FILING, CTRL_NO, TOT_FORMS FROM W3 WHERE COMPFEDID = 1"), (QList<QVariantList>{{"P", "C2", 2}}));
    exec("UPDATE W2 SET YEAR = '' WHERE COMPFEDID = 1");
    BuildW3FromImport(db, run);
    EXPECT_EQ(count("W3", "COMPFEDID = 1"), 0);
    EXPECT_EQ(count("W3", "COMPFEDID = 2"), 1);
}

// The kind boxes of the W-3 are emptied and then marked, each group by two statements
// under their own labels, which a refused one names.
TEST_F(ImportTotalsTest, TheW3KindBoxesAreEmptiedThenMarkedUnderTheirOwnLabels)
{
    exec("UPDATE COMPANY SET TYPE = 'Military', KIND = 'Federal govt.' WHERE COMPANYID = 1");
    insertRow("W3", {{"COMPFEDID", 1}, {"FILING", "P"}, {"941_CHKBX", "X"}, {"NONEAPPLY", "X"}});
    insertRow("W3", {{"COMPFEDID", 2}, {"FILING", "P"}, {"941_CHKBX", "X"}});
    const struct {
        const char* refused;   // the trigger's condition on the row written
        const char* label;
    } cases[] = {{"OLD.[941_CHKBX] = 'X' AND NEW.[941_CHKBX] = ''", "Reset Payer Type"},
                 {"NEW.[MIL_CHKBX] = 'X'", "TYPE"},
                 {"OLD.NONEAPPLY = 'X' AND NEW.NONEAPPLY = ''", "Reset Payer Kind"},
                 {"NEW.FederalGovt = 'X'", "KIND"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON W3 WHEN %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(QString::fromLatin1(c.refused)));
        QString failed;
        try {
            SetW3PayerBoxes(db, 1);
        } catch (const ImportFailure& failure) {
            failed = failure.step();
        }
        exec("DROP TRIGGER refuse");
        exec("UPDATE W3 SET [941_CHKBX] = 'X', NONEAPPLY = 'X', MIL_CHKBX = '', FederalGovt = '' WHERE COMPFEDID = 1");
        EXPECT_EQ(failed, QString::fromLatin1(c.label));
    }
    SetW3PayerBoxes(db, 1);
    EXPECT_EQ(rows("SELECT COMPFEDID, [941_CHKBX], MIL_CHKBX, NONEAPPLY, FederalGovt FROM W3 ORDER BY COMPFEDID"),
              (QList<QVariantList>{{1, "", "X", "", "X"}, {2, "X", QVariant(), QVariant(), QVariant()}}));

    // The payer's texts name their boxes in any letter case, as the W-3 rebuild reads
    // them; a text that names none leaves its group empty.
    const struct {
        const char* type;
        const char* kind;
        QVariantList marks;   // 941, military, none apply, federal govt., state/local 501c
    } named[] = {{"941 (REGULAR)", "none apply", {"X", "", "X", "", ""}},
                 {"military", "FEDERAL GOVT.", {"", "X", "", "X", ""}},
                 {"Military ", "State/Local 501C", {"", "", "", "", "X"}}};
    for (const auto& c : named) {
        SCOPED_TRACE(c.type);
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = ?, KIND = ? WHERE COMPANYID = 1"),
             {QString::fromLatin1(c.type), QString::fromLatin1(c.kind)});
        SetW3PayerBoxes(db, 1);
        EXPECT_EQ(rows("SELECT [941_CHKBX], MIL_CHKBX, NONEAPPLY, FederalGovt, State501c FROM W3 WHERE COMPFEDID = 1"),
                  QList<QVariantList>{c.marks});
    }
}

// The totals after an import read the returns on file as every total does: a file's
// returns holding the table of stored texts, and the imported returns beside them, make
// the 1096 row of their exact sum, rounded once; the W-3's box 12b adds its code CC
// amounts alike.
TEST_F(ImportTotalsTest, TheTotalsAfterAnImportSumTheStoredTextsExactly)
{
    // The returns on file carry the payer's lines as an import writes them: those of the
    // return of `tin` a first import brought. The transmittal rows are then made afresh.
    auto asImported = [&](const QString& table, const QString& tinColumn, const QString& tin) {
        QStringList payerColumns;
        for (const QVariantList& column : rows(QStringLiteral("PRAGMA table_info([%1])").arg(table))) {
            const QString name = column.at(1).toString();
            if (name.startsWith("P_") || name.startsWith("E_") || name == "FEDERALID")
                payerColumns << name;
        }
        exec(QStringLiteral("UPDATE [%1] SET (%2) = (SELECT %2 FROM [%1] WHERE %3 = ?) WHERE %3 <> ?")
                 .arg(table, payerColumns.join(", "), tinColumn),
             {tin, tin});
        exec("DELETE FROM [1096]");
        exec("DELETE FROM W3");
    };

    qint64 persId = 0;
    for (const QString& text : StoredAmountTextList()) {
        ++persId;
        const QString tin = QStringLiteral("400-12-%1").arg(persId, 4, 10, QLatin1Char('0'));
        addRecipient(1, persId, tin, "JANE", "DOE", tin + "   DOE, JANE");
        addReturn(1, persId, "1", tin, "JANE", "DOE", text);
    }
    exec("UPDATE [1099DIV] SET EFILE = 'N'");
    import({divRecipient("401-12-3456", "JOHN", "ROE", "1")}, 1, true);
    asImported("1099DIV", "R_SSN", "401-12-3456");
    import({divRecipient("402-12-3456", "ANN", "POE", "1")}, 1, true);
    EXPECT_EQ(rows("SELECT totCount, FEDTAX, TotalAmt FROM [1096] WHERE COMPFEDID = 1 AND FILING = 'P'"),
              (QList<QVariantList>{{qint64(StoredAmountTextList().size()) + 2,
                                    QStringLiteral("%1.00").arg(StoredAmountTextList().size()), "9007200489310137.87"}}));

    const ImportForm& w2 = ImportW2Form();
    exec("UPDATE COMPANY SET TYPE = '941 (Regular)', KIND = 'None Apply' WHERE COMPANYID = 1");
    auto sheet = [&](const QString& ssn, const QString& last) {
        return sheetRow(w2, {{"SSN", ssn},        {"FIRSTNAME", "JO"}, {"LASTNAME", last},  {"ADDR_LN1", "1 MAIN ST"},
                             {"CITY", "DENVER"},  {"STATE", "CO"},     {"ZIP", "80202"},    {"BOX1", "1000"},
                             {"BOX2", "10"},      {"BOX3", "1000"},    {"BOX4", "62.00"},   {"BOX5", "1000"},
                             {"BOX6", "14.50"},   {"BOX12A_CODE", "CC"}, {"BOX12A_AMT", "5"}});
    };
    persId = 100;
    for (const QString& text : StoredAmountTextList())
        insertRow("W2", {{"COMPFEDID", 1}, {"PERSID", ++persId}, {"ID_CLIENT", "1"}, {"EE_SSN", "400-99-0001"},
                         {"YEAR", "X"}, {"EFILE", "N"}, {"VOID", ""}, {"WAGES", "1"}, {"BX13_COD1", "CC"},
                         {"BX13_AMT1", text}});
    importForm(w2, {sheet("402-12-3456", "POE")}, 1, true);
    asImported("W2", "EE_SSN", "402-12-3456");
    importForm(w2, {sheet("403-12-3456", "DOE")}, 1, true);
    EXPECT_EQ(rows("SELECT HIRE_WAGE FROM W3 WHERE COMPFEDID = 1 AND FILING = 'P'"),
              (QList<QVariantList>{{"9007200489310145.87"}}));
}
