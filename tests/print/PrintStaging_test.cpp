/*
 * Stages print jobs from stored returns on a test payer file and compares the print tables, row by
 * row, with the text expected on paper. Most tests insert returns, build a PrintContext with the
 * form, the payer, the chosen keys and the options, call stageJob, and read back the copies,
 * filler rows and totals row. Others run single steps, such as the quote passes, the printed flags
 * and the emptying of a table, or check the form definitions against the schema, the faces and the
 * screens. A job starts from an emptied print table, while a step called alone works on whatever
 * rows are there, so the order of calls within a test matters. Several tests also compare the
 * return tables, the shown messages or the error log before and after, since staging must alter
 * the copies only.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QVariant>

#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "AmountMessages.h"
#include "BoxKind.h"
#include "Face.h"
#include "ReturnValues.h"
#include "ReturnRecord.h"
#include "PrintQueries.h"
#include "FormTypes.h"
#include "FacePrintedColumns.h"
#include "FaceRegistry.h"
#include "PayerDataFile.h"
#include "PrintContext.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "PrintTotals.h"
#include "PrintedFlags.h"
#include "PropagationLayout.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ReturnStatements.h"
#include "SchemaRegistry.h"
#include "ScreenReturns.h"
#include "SqlScan.h"
#include "StoredAmountTexts.h"
#include "TinMask.h"
#include "modW2C.h"

// Test failures show values as texts.
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << (value.isNull() ? std::string("<null>") : '"' + value.toString().toStdString() + '"');
}

namespace {

// Adds builders for 1099-MISC returns and jobs to the payer file fixture. The staging object is
// bound to the fixture's db, so rows a test inserts directly are seen by the next staging call.
class PrintStagingTest : public PayerDataFile {
protected:
    // A finished (or not) 1099-MISC of payer `payer`, recipient `persId`, record "1".
    void addMisc(qint64 payer, qint64 persId, const QString& tin, const QVariantMap& more = {}, bool finished = true)
    {
        QVariantMap values = {{QStringLiteral("COMPFEDID"), payer},
                              {QStringLiteral("PERSID"), persId},
                              {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                              {QStringLiteral("R_SSN"), tin},
                              {QStringLiteral("R_FNAME"), QStringLiteral("Ann")},
                              {QStringLiteral("R_LNAME"), QStringLiteral("Lee")},
                              {QStringLiteral("FINISHED"), finished ? -1 : 0}};
        // The extra columns go in last, and inserting an existing key into the map replaces its
        // value, so a test can override a default such as R_FNAME as well as add amounts.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        insertRow(QStringLiteral("1099MISC"), values);
    }

    // Builds a job with record "1" for each recipient, in the order given, and leaves the print
    // options as PrintContext sets them. Tests for other forms reuse it and change formKey. The
    // payer text holds an apostrophe and a run of spaces on purpose: the totals row must print it
    // unchanged.
    static PrintContext miscJob(qint64 payer, const QList<qint64>& persIds)
    {
        PrintContext context;
        context.formKey = QStringLiteral("1099MISC");
        context.payerKey = payer;
        context.payerText = QStringLiteral("O'Neil Supply   7");
        for (qint64 persId : persIds)
            context.returns.append({persId, QStringLiteral("1")});
        return context;
    }

    // Every row of every return table, in storage order, as text.
    QStringList dumpReturnTables()
    {
        QStringList dump;
        for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
            if (table.Kind != TableKind::Return)
                continue;
            // Reading by rowid makes two dumps comparable line by line. Null is written as
            // "<null>", so a step that turned a Null into empty text would show as a difference.
            for (const QVariantList& row : rows(QStringLiteral("SELECT * FROM \"") + table.name()
                                                + QStringLiteral("\" ORDER BY rowid"))) {
                QStringList cells;
                for (const QVariant& cell : row)
                    cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
                dump.append(table.name() + QLatin1Char(':') + cells.join(QLatin1Char('|')));
            }
        }
        return dump;
    }

    // The base fixture is built before this member, so db exists by the time the staging object is
    // bound to it.
    PrintStaging staging{db};
};

// The names in the PrintForm table are plain strings used to build SQL. Checking them against the
// schema here makes a misspelt table, mask, TIN or amount column fail by name, before it turns up
// as a failed statement in a staging test.
TEST_F(PrintStagingTest, EveryPrintTableExistsWithItsMaskedColumn)
{
    for (const PrintForms::ResetStep& step : PrintForms::resetSteps())
        EXPECT_TRUE(db.TableExists(step.table)) << step.table.toStdString();
    // These tables are listed by hand and checked for existence only; the loop below covers the
    // print tables of the forms, column by column.
    for (const char* name : {"TempPrintW3", "TempPrintW3C", "TempPrint1094B", "TempPrint1094C", "TempPrint1096"})
        EXPECT_TRUE(db.TableExists(QString::fromLatin1(name))) << name;
    for (const PrintForm& form : PrintForms::all()) {
        const SchemaTable* table = SchemaRegistry::instance().table(form.printTable);
        ASSERT_NE(table, nullptr) << form.printTable.toStdString();
        EXPECT_NE(table->Def.Field(form.maskColumn), nullptr) << form.printTable.toStdString();
        EXPECT_NE(table->Def.Field(form.tinColumn), nullptr) << form.printTable.toStdString();
        for (const QString& amount : form.totalAmounts)
            EXPECT_NE(table->Def.Field(amount), nullptr) << form.printTable.toStdString() << " " << amount.toStdString();
    }
}

// A return is staged when payer, recipient and record number match the job and it is finished. The
// rows below break one of these conditions at a time: recipient 3 is unfinished, recipient 4 is
// not listed, payer 8 shares recipient 1's keys, and recipient 1 has a second record "2".
TEST_F(PrintStagingTest, CopiesOnlyFinishedReturnsWithTheChosenKeysAndMasksTheirTins)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    addMisc(7, 1, QStringLiteral("123-45-6789"), {{QStringLiteral("RENTS"), QStringLiteral("10")}});
    addMisc(7, 2, QStringLiteral("98-7654321"));
    addMisc(7, 3, QStringLiteral("111-22-3333"), {}, false);                 // unfinished
    addMisc(7, 4, QStringLiteral("222-33-4444"));                            // not chosen
    addMisc(8, 1, QStringLiteral("333-44-5555"));                            // other payer, same keys
    insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), 1},
                                           {QStringLiteral("ID_CLIENT"), QStringLiteral("2")},
                                           {QStringLiteral("R_SSN"), QStringLiteral("444-55-6666")},
                                           {QStringLiteral("FINISHED"), -1}});   // the recipient's second form

    // Recipient 3 is asked for but unfinished. That is no error: the job succeeds and the return
    // is left out, so three keys give two rows.
    ASSERT_TRUE(staging.stageJob(miscJob(7, {1, 2, 3})));

    // The masked text goes to R_FULLNAME and R_SSN keeps the full number. 123-45-6789 is grouped
    // 3-2-4 and becomes ***-**-6789, while 98-7654321, grouped 2-7, passes through whole. Without
    // the totals option the amounts are copied as stored, so RENTS stays "10" and not "10.00", and
    // an amount never entered stays Null.
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FULLNAME, RENTS FROM Print99MISC "
                                  "ORDER BY PERSID")),
              (QList<QVariantList>{{7, 1, QStringLiteral("1"), QStringLiteral("123-45-6789"),
                                    QStringLiteral("***-**-6789"), QStringLiteral("10")},
                                   {7, 2, QStringLiteral("1"), QStringLiteral("98-7654321"),
                                    QStringLiteral("98-7654321"), QVariant()}}));

    // The W-2 is complete by its YEAR mark, not a FINISHED flag.
    insertRow(QStringLiteral("W2"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), 1},
                                     {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                     {QStringLiteral("EE_SSN"), QStringLiteral("000-11-2222")},
                                     {QStringLiteral("YEAR"), QStringLiteral("X")}});
    // This W-2 has no YEAR mark, so it counts as incomplete and must not reach the print table
    // although the job lists it.
    insertRow(QStringLiteral("W2"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), 2},
                                     {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                     {QStringLiteral("EE_SSN"), QStringLiteral("555-11-2222")}});
    PrintContext w2 = miscJob(7, {1, 2});
    w2.formKey = QStringLiteral("W2");
    ASSERT_TRUE(staging.stageJob(w2));
    // A number that begins with 000 is masked to a single space, so nothing of it prints, while
    // EE_SSN still carries it in the copy.
    EXPECT_EQ(rows(QStringLiteral("SELECT PERSID, EE_SSN, EE_FULLNAME FROM PrintW2")),
              (QList<QVariantList>{{1, QStringLiteral("000-11-2222"), QStringLiteral(" ")}}));
}

// One print row per line of the print list, in the list's order: a return listed
// twice prints twice, and the order holds across the groups a long list is run in.
TEST_F(PrintStagingTest, ReturnsAreStagedInTheOrderOfThePrintList)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    for (qint64 persId = 1; persId <= 3; ++persId)
        addMisc(7, persId, QStringLiteral("123-45-678%1").arg(persId));
    // The list runs against key order and repeats recipient 2, so neither sorting by key nor a
    // plain join that drops duplicates could give the expected rows.
    ASSERT_TRUE(staging.stageJob(miscJob(7, {3, 1, 2, 2})));
    EXPECT_EQ(rows(QStringLiteral("SELECT PERSID, R_SSN FROM Print99MISC ORDER BY rowid")),
              (QList<QVariantList>{{3, QStringLiteral("123-45-6783")},
                                   {1, QStringLiteral("123-45-6781")},
                                   {2, QStringLiteral("123-45-6782")},
                                   {2, QStringLiteral("123-45-6782")}}));

    // Recipients 1 to 3 are already stored, so the loop starts at 4 and brings the table to 700
    // finished returns.
    for (qint64 persId = 4; persId <= 700; ++persId)
        addMisc(7, persId, QStringLiteral("123-45-6789"));
    QList<qint64> list;
    // The list runs from 700 down to 1, the reverse of the order in which the returns were stored.
    // Reading them in storage order, or sorting inside each group only, would break the
    // comparison.
    for (qint64 persId = 700; persId >= 1; --persId)
        list.append(persId);
    ASSERT_TRUE(staging.stageJob(miscJob(7, list)));
    QList<qint64> staged;
    for (const QVariantList& row : rows(QStringLiteral("SELECT PERSID FROM Print99MISC ORDER BY rowid")))
        staged.append(row.at(0).toLongLong());
    // The lists are equal in length too, 700 each, which shows that the four rows of the first job
    // were cleared before the second one staged its own.
    EXPECT_EQ(staged, list);
}

// The filler rows a job adds, by form and print-screen options: VOID, first name,
// record number, TIN, in the print order of the record number.
TEST_F(PrintStagingTest, FillerRowsFollowTheOptions)
{
    // One finished return with the first name "Ann" is stored for each of three forms that treat
    // fillers differently. Filler rows carry other first names, so the name alone separates them
    // from the copy.
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    addMisc(7, 1, QStringLiteral("123-45-6789"));
    insertRow(QStringLiteral("1099A"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), 1},
                                        {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                        {QStringLiteral("R_SSN"), QStringLiteral("123-45-6789")},
                                        {QStringLiteral("R_FNAME"), QStringLiteral("Ann")},
                                        {QStringLiteral("FINISHED"), -1}});
    // The 5498's record number defaults to "1"; its blank first slot has none.
    insertRow(QStringLiteral("5498"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), 1},
                                       {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                       {QStringLiteral("R_SSN"), QStringLiteral("123-45-6789")},
                                       {QStringLiteral("R_FNAME"), QStringLiteral("Ann")},
                                       {QStringLiteral("FINISHED"), -1}});
    using C = CheckValue;
    // The 1099-MISC and the 5498 add one void row, "99", and can start with a blank slot when the
    // second form is wanted. The 1099-A adds the pair "98" and "99", marked X with or without the
    // totals option, and ignores the second-form option. Greyed counts as not ticked, and a ticked
    // totals option adds nothing unless void forms are ticked as well, as the 1099-A case with
    // Greyed and Ticked shows.
    const struct {
        const char* form;
        C voidForms, totalForm, secondForm;
        QStringList fillers;   // VOID/FNAME/ID_CLIENT of the rows that are not Ann's
    } cases[] = {
        {"1099MISC", C::Unticked, C::Unticked, C::Unticked, {}},
        {"1099MISC", C::Unticked, C::Unticked, C::Ticked, {QStringLiteral(" / /<null>")}},
        {"1099MISC", C::Greyed, C::Unticked, C::Unticked, {}},
        {"1099MISC", C::Ticked, C::Unticked, C::Unticked, {QStringLiteral(" /ZZZ/99")}},
        {"1099MISC", C::Ticked, C::Ticked, C::Unticked, {QStringLiteral("X/ZZZ/99")}},
        {"1099A", C::Ticked, C::Unticked, C::Unticked, {QStringLiteral("X/ZZZ/98"), QStringLiteral("X/ZZZ/99")}},
        {"1099A", C::Ticked, C::Ticked, C::Unticked, {QStringLiteral("X/ZZZ/98"), QStringLiteral("X/ZZZ/99")}},
        {"1099A", C::Greyed, C::Ticked, C::Unticked, {}},
        {"1099A", C::Unticked, C::Unticked, C::Ticked, {}},
        {"5498", C::Unticked, C::Unticked, C::Ticked, {QStringLiteral(" / /<null>")}},
        {"5498", C::Ticked, C::Unticked, C::Unticked, {QStringLiteral(" /ZZZ/99")}},
    };
    for (const auto& c : cases) {
        PrintContext context = miscJob(7, {1});
        context.formKey = QString::fromLatin1(c.form);
        context.voidForms = c.voidForms;
        context.totalForm = c.totalForm;
        context.secondForm = c.secondForm;
        ASSERT_TRUE(staging.stageJob(context)) << c.form;
        const PrintForm* form = PrintForms::byKey(context.formKey);
        QStringList fillers;
        // The ifnull keeps a filler whose first name is Null in the result, since Null <> 'Ann' is
        // not true in SQL. SQLite sorts Null before text, so a blank first slot without a record
        // number would lead the list.
        for (const QVariantList& row : rows(QStringLiteral("SELECT VOID, R_FNAME, ID_CLIENT FROM ") + form->printTable
                                            + QStringLiteral(" WHERE ifnull(R_FNAME, '') <> 'Ann' ORDER BY ID_CLIENT"))) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
            fillers.append(cells.join(QLatin1Char('/')));
        }
        EXPECT_EQ(fillers, c.fillers) << c.form << " void " << int(c.voidForms) << " total " << int(c.totalForm)
                                      << " second " << int(c.secondForm);
        // Ann's copy must be there exactly once in each case. The cases share one print table, so
        // a job that did not clear it would show two copies from the second 1099-MISC case on.
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM ") + form->printTable
                         + QStringLiteral(" WHERE R_FNAME = 'Ann'")),
                  1);
    }
    // The void rows of the pair forms carry the placeholders that sort them last.
    PrintContext pair = miscJob(7, {1});
    pair.formKey = QStringLiteral("1099A");
    pair.voidForms = CheckValue::Ticked;
    ASSERT_TRUE(staging.stageJob(pair));
    // A run of Z sorts after ordinary names and account numbers in capitals, so the void rows come
    // out at the end whether the print is ordered by account, last name or second name.
    EXPECT_EQ(rows(QStringLiteral("SELECT ACCT_NO, R_LNAME, R_NAME2 FROM Print99A WHERE ID_CLIENT = '98'")),
              (QList<QVariantList>{{QStringLiteral("ZZZZZZZ"), QStringLiteral("ZZZ"), QStringLiteral("ZZZ")}}));
}

TEST_F(PrintStagingTest, MiscTotalsRowSumsTheChosenReturnsAndPrintsEveryAmount)
{
    // The payer's key is 99: its staged rows must survive the totals.
    addPayer(99, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    // The amounts cover the ways a sum can be fed: a plain amount, one with a single decimal, a
    // zero, an empty text and a negative. ROYALTY is "0" here and "0.00" in the next return; in
    // the copies only the bare "0" turns into "-0-", while "0.00" prints as it is.
    addMisc(99, 1, QStringLiteral("123-45-6789"), {{QStringLiteral("RENTS"), QStringLiteral("100.00")},
                                                   {QStringLiteral("ROYALTY"), QStringLiteral("0")},
                                                   {QStringLiteral("ACCT_NO"), QStringLiteral("A\"1")}});
    addMisc(99, 2, QStringLiteral("234-56-7890"), {{QStringLiteral("RENTS"), QStringLiteral("250.5")},
                                                   {QStringLiteral("ROYALTY"), QStringLiteral("0.00")},
                                                   {QStringLiteral("VOID"), QStringLiteral("X")}});
    // RENTS is given without a value and ROYALTY is not given at all. Both count as nothing in the
    // sum, and both print as empty text in the copy. ACCT_NO is no amount, so it stays Null there.
    addMisc(99, 3, QStringLiteral("345-67-8901"), {{QStringLiteral("RENTS"), QString()},
                                                   {QStringLiteral("OTHER_INC"), QStringLiteral("-12")}});
    // Unfinished, so its 1000 must be missing from the RENTS total and the return from the count,
    // although the job lists its key.
    addMisc(99, 4, QStringLiteral("456-78-9012"), {{QStringLiteral("RENTS"), QStringLiteral("1000")}}, false);
    PrintContext context = miscJob(99, {1, 2, 3, 4});
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;

    ASSERT_TRUE(staging.stageJob(context));

    // RENTS is 100.00 + 250.5 = 350.50 over the three finished returns, with the void one
    // included, and P_PHONE carries the count of 3. A total of zero prints "-0-", also for
    // FEDTX_WH, which no return filled in. COMPFEDID stays Null on this row, so payer 99 and
    // record "99" cannot be confused.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_CSZ, P_PHONE, RENTS, ROYALTY, OTHER_INC, FEDTX_WH, VOID, "
                                  "R_FULLNAME, R_SSN, ACCT_NO, R_FNAME, R_LNAME, R_NAME2, COMPFEDID, PERSID "
                                  "FROM Print99MISC WHERE ID_CLIENT = '99'")),
              (QList<QVariantList>{{QStringLiteral("O'Neil Supply   7"), QStringLiteral("Total number of payees: "),
                                    QStringLiteral("3"), QStringLiteral("350.50"), QStringLiteral("-0-"),
                                    QStringLiteral("-12.00"), QStringLiteral("-0-"), QStringLiteral("X"),
                                    QStringLiteral("YEAR-15"), QStringLiteral("YEAR-15"), QStringLiteral("ZZZZZZZ"),
                                    QStringLiteral("ZZZ"), QStringLiteral("ZZZ"), QStringLiteral("ZZZ"), QVariant(),
                                    0}}));
    // the staged returns are in printed form too, the account number as typed (its
    // screen stores a typed double quote as one); the void one prints its masked TIN
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, RENTS, ROYALTY, R_SSN, ACCT_NO FROM Print99MISC "
                                  "WHERE ID_CLIENT = '1' ORDER BY PERSID")),
              (QList<QVariantList>{{99, QStringLiteral("100.00"), QStringLiteral("-0-"), QStringLiteral("123-45-6789"),
                                    QStringLiteral("A\"1")},
                                   {99, QStringLiteral("250.50"), QStringLiteral("0.00"), QStringLiteral("***-**-7890"),
                                    QVariant()},
                                   {99, QString(), QString(), QStringLiteral("345-67-8901"), QVariant()}}));
}

// The W-2 totals row counts the complete W-2s and sums their boxes; every row then
// prints its money boxes, all but box 9, which the copies and the sum keep as they stand.
TEST_F(PrintStagingTest, W2TotalsRowPrintsTheMoneyBoxesAndKeepsBoxNine)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    // The third W-2 has no YEAR mark, so its 700, 7 and 3 must not show in any total. The empty
    // federal tax of the second checks that a missing amount adds nothing and stays empty in its
    // own copy.
    const struct {
        qint64 persId;
        const char *wages, *federalTax, *box9, *year;
    } w2s[] = {{1, "1000", "0", "0", "X"}, {2, "2500.5", "", "5", "X"}, {3, "700", "7", "3", ""}};
    for (const auto& w2 : w2s)
        insertRow(QStringLiteral("W2"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), w2.persId},
                                         {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                         {QStringLiteral("EE_LNAME"), QStringLiteral("Lee")},
                                         {QStringLiteral("WAGES"), QLatin1String(w2.wages)},
                                         {QStringLiteral("FEDTX_WH"), QLatin1String(w2.federalTax)},
                                         {QStringLiteral("ADV_EIC"), QLatin1String(w2.box9)},
                                         {QStringLiteral("YEAR"), QLatin1String(w2.year)}});
    PrintContext context = miscJob(7, {1, 2, 3});
    context.formKey = QStringLiteral("W2");
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;

    ASSERT_TRUE(staging.stageJob(context));

    // Wages come to 1000 + 2500.5 = 3500.50 for two employees. Federal tax adds "0" and an empty
    // text to zero and prints "-0-". ADV_EIC, box 9, adds 0 + 5 and stays "5", without the two
    // decimals of the money boxes.
    EXPECT_EQ(rows(QStringLiteral("SELECT E_ADDRLN2, E_CSZ, WAGES, FEDTX_WH, ADV_EIC, VOID, EE_SSN, EE_FNAME, "
                                  "EE_LNAME, CONTR_NO FROM PrintW2 WHERE ID_CLIENT = '99'")),
              (QList<QVariantList>{{QStringLiteral("Total number of employees: "), QStringLiteral("2"),
                                    QStringLiteral("3500.50"), QStringLiteral("-0-"), QStringLiteral("5"),
                                    QStringLiteral("X"), QStringLiteral("YEAR-15"), QStringLiteral("ZZZ"),
                                    QStringLiteral("ZZZ"), QStringLiteral("ZZZZZZZ")}}));
    // The totals option puts the copies into printed form as well: "1000" becomes "1000.00" and a
    // "0" in federal tax becomes "-0-". An empty amount stays empty, and the "0" in ADV_EIC is
    // left alone.
    EXPECT_EQ(rows(QStringLiteral("SELECT PERSID, WAGES, FEDTX_WH, ADV_EIC FROM PrintW2 WHERE ID_CLIENT = '1' "
                                  "ORDER BY PERSID")),
              (QList<QVariantList>{{1, QStringLiteral("1000.00"), QStringLiteral("-0-"), QStringLiteral("0")},
                                   {2, QStringLiteral("2500.50"), QString(), QStringLiteral("5")}}));
}

// The 3921's totals row adds up the shares of box 5 to the number they come to, as the
// returns hold them: fractions without a filling zero, whole numbers without decimals.
TEST_F(PrintStagingTest, The3921TotalsRowCountsTheSharesAsTheNumberTheyComeTo)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    // 1.25 + 1.25 must print "2.5" and not "2.50", 100 + 250 prints "350", and 0.5 + 0.25 keeps
    // both decimals as "0.75". The shares array is indexed by recipient number less one.
    const struct {
        const char* shares[2];
        const char* total;
    } cases[] = {{{"1.25", "1.25"}, "2.5"}, {{"100", "250"}, "350"}, {{"0.5", "0.25"}, "0.75"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // The cases use the same two recipient keys, so the returns of the previous case have to
        // go first. The print table needs no such step, because the job clears it.
        exec(QStringLiteral("DELETE FROM [3921]"));
        for (qint64 persId : {1, 2})
            insertRow(QStringLiteral("3921"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), persId},
                                               {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                               {QStringLiteral("R_LNAME"), QStringLiteral("Lee")},
                                               {QStringLiteral("BOX5"), QLatin1String(c.shares[persId - 1])},
                                               {QStringLiteral("FINISHED"), -1}});
        PrintContext context = miscJob(7, {1, 2});
        context.formKey = QStringLiteral("3921");
        context.voidForms = CheckValue::Ticked;
        context.totalForm = CheckValue::Ticked;
        ASSERT_TRUE(staging.stageJob(context));
        // P_PHONE holds the count on the totals row, so asking for a non-empty one passes over any
        // other row numbered "99". A Null P_PHONE fails the test <> '' as well.
        EXPECT_EQ(rows(QStringLiteral("SELECT P_PHONE, BOX5 FROM Print3921 WHERE ID_CLIENT = '99' AND P_PHONE <> ''")),
                  (QList<QVariantList>{{QStringLiteral("2"), QString::fromLatin1(c.total)}}));
    }
}

// Every totals column that can hold more than two decimals adds the returns' amounts as
// they stand and rounds the sum once, as its column prints: shares to the number they
// come to, a count printed whole to its whole number, money to the cent. Over the table
// of stored texts, one return each, the totals row gives the sum every other total
// gives.
TEST_F(PrintStagingTest, TotalsAddTheAmountsAsTheyStandAndRoundOnce)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    // The amounts are chosen so that rounding each one before adding gives another answer. Shares:
    // 0.125 twice is 0.25, not 0.13 + 0.13 = 0.26. Money: 0.005 twice is 0.01, not 0.02, and
    // 100.004 twice is 200.008, printed as 200.01 and not 200.00. Whole count in the 1099-CAP:
    // 0.495 + 0.004 = 0.499 rounds down to zero and prints "-0-", while 0.25 + 0.25 = 0.5 rounds
    // up to 1.
    const struct {
        const char* form;
        const char* column;
        const char* finished;   // the column that marks the return finished, with "X" or -1
        QStringList amounts;    // one return each
        const char* total;      // the totals row's printed text
    } cases[] = {
        {"3921", "BOX5", "FINISHED", {"0.125", "0.125"}, "0.25"},
        {"3922", "BOX6", "FINISHED", {"0.125", "0.125"}, "0.25"},
        {"3921", "BOX5", "FINISHED", {"10.125", "10.125", "10.125"}, "30.375"},
        {"3922", "BOX6", "FINISHED", {"10.125", "10.125", "10.125"}, "30.375"},
        {"3921", "BOX5", "FINISHED", {"0.1234567", "1"}, "1.1234567"},
        {"1099CAP", "BOX3", "FINISHED", {"0.495", "0.004"}, "-0-"},
        {"1099CAP", "BOX3", "FINISHED", {"0.25", "0.25"}, "1"},
        {"1099MISC", "RENTS", "FINISHED", {"0.005", "0.005"}, "0.01"},
        {"W2G", "Box1", "FINISHED", {"10.125", "10.125"}, "20.25"},
        {"W2", "WAGES", "YEAR", {"100.004", "100.004"}, "200.01"},
        {"W2", "ADV_EIC", "YEAR", {"0.005", "0.005"}, "0.01"},
        {"1099MISC", "RENTS", "FINISHED", StoredAmountTextList(), kStoredAmountSum},
        {"3921", "BOX5", "FINISHED", StoredAmountTextList(kSharesWidth), kStoredSharesSum},
        {"3922", "BOX6", "FINISHED", StoredAmountTextList(kSharesWidth), kStoredSharesSum},
        {"1099CAP", "BOX3", "FINISHED", StoredAmountTextList(), kStoredAmountSumWhole},
        {"W2", "WAGES", "YEAR", StoredAmountTextList(), kStoredAmountSum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.column + " " + c.total);
        const QString table = QLatin1String(c.form);
        // Names such as 3921 or 1099MISC begin with a digit and are no bare identifiers in SQL,
        // hence the quoting. The delete lets each case number its recipients from 1 again.
        exec(QStringLiteral("DELETE FROM ") + QuoteIdentifier(table));
        const bool yearMark = QLatin1String(c.finished) == QLatin1String("YEAR");
        QList<qint64> persIds;
        for (const QString& amount : c.amounts) {
            // The size is read before the append, so the keys run 1, 2, 3 and so on, one for each
            // amount, and the same list then becomes the job.
            persIds.append(persIds.size() + 1);
            insertRow(table, {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), persIds.last()},
                              {QStringLiteral("ID_CLIENT"), QStringLiteral("1")}, {QLatin1String(c.column), amount},
                              {QLatin1String(c.finished), yearMark ? QVariant(QStringLiteral("X")) : QVariant(-1)}});
        }
        PrintContext context = miscJob(7, persIds);
        context.formKey = table;
        context.voidForms = CheckValue::Ticked;
        context.totalForm = CheckValue::Ticked;
        ASSERT_TRUE(staging.stageJob(context));
        const PrintForm* form = PrintForms::byKey(table);
        ASSERT_NE(form, nullptr);
        // The totals row is found by the form's own record number, because it is not the same for
        // all forms: the W-2G uses "9", the 1099-MISC "99". One expected row also means that no
        // second row shares that number.
        EXPECT_EQ(rows(QStringLiteral("SELECT ") + QuoteIdentifier(QLatin1String(c.column)) + QStringLiteral(" FROM ")
                           + QuoteIdentifier(form->printTable) + QStringLiteral(" WHERE ID_CLIENT = ?"),
                       {form->totalsRecordNumber}),
                  (QList<QVariantList>{{QLatin1String(c.total)}}));
    }
}

// The W-2G's totals row sets its own columns only: no VOID mark beside its counts.
TEST_F(PrintStagingTest, W2GTotalsRowLeavesVoidUnmarked)
{
    addPayer(7, QStringLiteral("Casino"), QStringLiteral("12-3456789"));
    for (qint64 persId : {1, 2})
        insertRow(QStringLiteral("W2G"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), persId},
                                          {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                          {QStringLiteral("EE_LNAME"), QStringLiteral("Lee")},
                                          {QStringLiteral("Box1"), QStringLiteral("1500")},
                                          {QStringLiteral("FINISHED"), -1}});
    PrintContext context = miscJob(7, {1, 2});
    context.formKey = QStringLiteral("W2G");
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    ASSERT_TRUE(staging.stageJob(context));
    // Two winnings of 1500 come to 3000.00. VOID stays Null with the same options that make the
    // 1099-MISC and W-2 totals rows carry an "X".
    EXPECT_EQ(rows(QStringLiteral("SELECT Box1, VOID FROM PrintW2G WHERE ID_CLIENT = '9'")),
              (QList<QVariantList>{{QStringLiteral("3000.00"), QVariant()}}));
}

// Totals of amounts at a return's maximum, just above it and far above it (as an older
// file or an import may hold them), and of a text that is no amount: the right total, or
// a failure with its message and the print table as it was; never a total wrapped round,
// one that skips an amount or one that counts a text as the number it begins with.
TEST_F(PrintStagingTest, TotalsTooLargeToHoldFailWithAMessage)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    // Sixteen digits of dollars: 999,999,999,999,999,999 cents; ten of them do not fit
    // 64 bits.
    const QString huge = QStringLiteral("9999999999999999.99");
    // Nine huge amounts sit in the first group of 450 keys and the tenth is alone in the second.
    // Nine come to 8,999,999,999,999,999,991 cents, which still fits 64 bits, so neither group
    // overflows by itself. Only adding the two group sums does, and that addition has to be
    // checked too.
    QStringList acrossGroups(451, QStringLiteral("0"));   // the keys are summed in groups of 450
    for (int i = 0; i < 9; ++i)
        acrossGroups[i] = huge;
    acrossGroups.last() = huge;
    // The held case shows that the total may be larger than a return's own maximum:
    // 9000000000000000 + 9999999999999999.99 = 18999999999999999.99. The limit on reading is
    // narrower than 64 bits: 90000000000000000 dollars are 9,000,000,000,000,000,000 cents, which
    // would fit, yet the amount is refused. "1e3" must fail and not count as the 1 it starts with.
    const struct {
        const char* what;
        QStringList rents;
        const char* total;   // null: the job fails
    } cases[] = {
        {"at the maximum", {"9999999999.99", "9999999999.99", "9999999999.99"}, "29999999999.97"},
        {"just above it", {"10000000000.00", "10000000000.00", "10000000000.00"}, "30000000000.00"},
        {"far above it, held", {"9000000000000000", huge}, "18999999999999999.99"},
        {"far above it, summed past 64 bits", QStringList(10, huge), nullptr},
        {"too large to read", {"90000000000000000", "1"}, nullptr},
        {"no amount", {"1", "1e3"}, nullptr},
        {"summed past 64 bits across key groups", acrossGroups, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM [1099MISC]"));
        QList<qint64> persIds;
        for (qsizetype i = 0; i < c.rents.size(); ++i) {
            // RENTS alone carries the case; the empty ROYALTY adds nothing, so a failure can be
            // put down to the amount under test.
            addMisc(7, i + 1, QStringLiteral("123-45-6789"),
                    {{QStringLiteral("RENTS"), c.rents.at(i)}, {QStringLiteral("ROYALTY"), QString()}});
            persIds.append(i + 1);
        }
        PrintContext context = miscJob(7, persIds);
        context.voidForms = CheckValue::Ticked;
        context.totalForm = CheckValue::Ticked;
        // The cases that fail come after ones that succeed, so the print table holds rows of an
        // earlier job at this point. A failing job has to put them back, which means that clearing
        // the table and filling it must succeed or be undone together.
        const QList<QVariantList> before = rows(QStringLiteral("SELECT * FROM Print99MISC ORDER BY rowid"));
        // Messages gather in the prompter across the cases. Clearing them here lets the checks
        // below ask for exactly one message on failure and for none on success.
        prompter.shown.clear();
        if (c.total) {
            ASSERT_TRUE(staging.stageJob(context));
            EXPECT_EQ(scalar(QStringLiteral("SELECT RENTS FROM Print99MISC WHERE ID_CLIENT = '99'")).toString(),
                      QString::fromLatin1(c.total));
            EXPECT_TRUE(prompter.shown.isEmpty());
        } else {
            // The user gets one critical message, the same for a sum that overflows, an amount too
            // large to read and a text that is no amount.
            EXPECT_FALSE(staging.stageJob(context));
            EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Print99MISC ORDER BY rowid")), before);
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.first().text, TotalTooLargeMessage().text);
            EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Critical);
        }
    }
}

TEST_F(PrintStagingTest, TotalsOfNoFinishedReturnStillWriteTheRow)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    PrintContext context = miscJob(7, {5});
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    ASSERT_TRUE(staging.stageJob(context));
    // The query has no condition, so it also proves that the totals row is the only row: no copy
    // was made for recipient 5, who has no return. The count is "0", but the amount is empty text
    // and not "-0-", because there was nothing to add up.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_PHONE, RENTS FROM Print99MISC")),
              (QList<QVariantList>{{QStringLiteral("0"), QString()}}));
}

// Around the one return that should be flagged stand its near misses: an unfinished one on the
// list, a finished one off the list, the same recipient key under payer 8, and the same keys in
// another form's table.
TEST_F(PrintStagingTest, PrintedFlagsTouchExactlyTheStagedReturns)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    addMisc(7, 1, QStringLiteral("123-45-6789"));
    addMisc(7, 2, QStringLiteral("234-56-7890"), {}, false);
    addMisc(7, 3, QStringLiteral("345-67-8901"));
    addMisc(8, 1, QStringLiteral("456-78-9012"));
    insertRow(QStringLiteral("1099INT"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), 1},
                                          {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                          {QStringLiteral("FINISHED"), -1}});
    const PrintContext context = miscJob(7, {1, 2});

    // Flagging follows the rule of staging, so recipient 2, on the list but unfinished, stays
    // unflagged.
    ASSERT_TRUE(SetPrinted(db, context));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, PERSID FROM [1099MISC] WHERE Printed <> 0")),
              (QList<QVariantList>{{7, 1}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM [1099INT] WHERE Printed <> 0")), 0);
    EXPECT_TRUE(SetPrinted(db, context));   // twice is harmless

    // All returns of the form are flagged first, so that any reset shows. Resetting is wider than
    // flagging: it also clears the unfinished recipient 2, because only the chosen keys count.
    // Recipient 3 and payer 8 keep their flags.
    exec(QStringLiteral("UPDATE [1099MISC] SET Printed = -1"));
    ASSERT_TRUE(ResetPrinted(db, context));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, PERSID FROM [1099MISC] WHERE Printed <> 0 ORDER BY 1, 2")),
              (QList<QVariantList>{{7, 3}, {8, 1}}));
    // A statement that failed would leave an entry in SQLErrors, so this catches errors that the
    // results above do not show.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM SQLErrors")), 0);
}

TEST_F(PrintStagingTest, StagingLeavesEveryStoredReturnAsItWas)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    // Each value is one that staging rewrites in its copy: double quotes in the name and address,
    // a state line beside an empty state tax, and a bare "0" as an amount. If a step ran against
    // the return table instead of the print table, the dump would change.
    addMisc(7, 1, QStringLiteral("123-45-6789"),
            {{QStringLiteral("P_NAME"), QStringLiteral("O\"Neil")}, {QStringLiteral("R_ADDR"), QStringLiteral("1 \"A\" St")},
             {QStringLiteral("ACCT_NO"), QStringLiteral("X\"1")}, {QStringLiteral("P_STATE1"), QStringLiteral("NY")},
             {QStringLiteral("P_STATEID1"), QStringLiteral("55")}, {QStringLiteral("STATETX1"), QString()},
             {QStringLiteral("STATEINC1"), QStringLiteral("5")}, {QStringLiteral("RENTS"), QStringLiteral("0")}});
    // Payer 8 is not in the job at all. The row is there to catch a clean-up of state lines that
    // forgets to limit itself to the print table or to the payer.
    addMisc(8, 1, QStringLiteral("123-45-6789"), {{QStringLiteral("P_STATE2"), QStringLiteral("CA")},
                                                  {QStringLiteral("STATETX2"), QString()}});
    insertRow(QStringLiteral("1099R"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), 1},
                                        {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                        {QStringLiteral("TXTSTATE_1"), QStringLiteral("NJ")},
                                        {QStringLiteral("TXT10_1"), QString()}, {QStringLiteral("FINISHED"), -1}});
    const QStringList before = dumpReturnTables();

    // Both forms are staged before anything is compared. The second job works on the 1099-R's own
    // print table, so the 1099-MISC copies are still there to be read afterwards.
    PrintContext context = miscJob(7, {1});
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    ASSERT_TRUE(staging.stageJob(context));
    context.formKey = QStringLiteral("1099R");
    ASSERT_TRUE(staging.stageJob(context));

    // Compares the stored returns of all forms, not just of the two that were staged, Null and
    // empty text included.
    EXPECT_EQ(dumpReturnTables(), before);
    // the copies are the ones dressed for printing; the account number stays as its
    // screen keeps it, a double quote typed
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_ADDR, ACCT_NO, P_STATE1, P_STATEID1, STATEINC1, RENTS "
                                  "FROM Print99MISC WHERE ID_CLIENT = '1'")),
              (QList<QVariantList>{{QStringLiteral("O'Neil"), QStringLiteral("1 'A' St"), QStringLiteral("X\"1"),
                                    QString(), QString(), QString(), QStringLiteral("-0-")}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TXTSTATE_1 FROM Print99R WHERE ID_CLIENT = '1'")), QString());
    // The quote pass is the way back from the printed form: the copy's O'Neil becomes O"Neil
    // again, as the return stores it.
    ASSERT_TRUE(QuotePrint1099MISC(db));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM Print99MISC WHERE ID_CLIENT = '1'")), QStringLiteral("O\"Neil"));
}

// Each form's state-line clean-up, held here by form: where a form's screen declares its
// state lines they replace the print form's own, so a form whose screen declares none must
// keep the clean-up of its copies all the same. A form without a row here fails.
TEST(PrintStagingStateLines, EveryFormClearsTheStateLinesOfItsReturns)
{
    // Each text reads as the state tax column, a colon, and the columns emptied with it. For
    // example "BOX15: BOX13A BOX13B BOX14" means that an empty Box15 empties these three. A form
    // with two state lines has two texts, in the order in which the form lists them. Names are
    // compared in capitals, since the definitions mix cases.
    const std::map<QString, QStringList> expected = {
        {"W2", {}},
        {"W2C", {}},
        {"W2G", {"BOX15: BOX13A BOX13B BOX14"}},
        {"1099A", {}},
        {"1099B", {"BOX16_1: BOX14_1 BOX15_1", "BOX16_2: BOX14_2 BOX15_2"}},
        {"1099C", {}},
        {"1099CAP", {}},
        {"1099DIV", {"STATETAX: STATE STATEID", "STATETAX2: STATE2 STATEID2"}},
        {"1099G", {"STATE_TAX: STATE STATE_ID", "STATETAX2: STATE2 STATEID2"}},
        {"1099INT", {"STATETAX: STATE STATEID", "STATETAX2: STATE2 STATEID2"}},
        {"1099LTC", {}},
        {"1099MISC", {"STATETX1: P_STATE1 P_STATEID1 P_STATEID1B STATEINC1",
                      "STATETX2: P_STATE2 P_STATEID2 P_STATEID2B STATEINC2"}},
        {"1099MSA", {}},
        {"1099OID", {}},
        {"1099PATR", {}},
        {"1099Q", {}},
        {"1099R", {"TXT10_1: TXTSTATE_1 TXTSTATELN_1 TXTSTATELN_1B TXT12_1",
                   "TXT10_2: TXTSTATE_2 TXTSTATELN_2 TXTSTATELN_2B TXT12_2"}},
        {"1099S", {}},
        {"1098", {}},
        {"1098E", {}},
        {"1098T", {}},
        {"3921", {}},
        {"3922", {}},
        {"5498", {}},
        {"5498ESA", {}},
        {"5498MSA", {}},
    };
    QStringList forms;
    for (const PrintForm& form : PrintForms::all()) {
        forms.append(form.key);
        QStringList lines;
        for (const StateLineRule& line : form.clearedStateLines()) {
            // A line that empties nothing (the W-2's, the 1099-OID's) is no clean-up.
            if (!line.cleared.isEmpty())
                lines.append(line.taxColumn.toUpper() + QStringLiteral(": ") + line.cleared.join(u' ').toUpper());
        }
        // Stops at a form that is not in the map, since reading through the end iterator on the
        // next line would be undefined.
        const auto row = expected.find(form.key);
        ASSERT_NE(row, expected.end()) << form.key.toStdString() << " has no row";
        EXPECT_EQ(lines, row->second) << form.key.toStdString();
    }
    // The loop finds forms without a row here. The equal sizes find the reverse, a row here whose
    // form no longer exists.
    EXPECT_EQ(forms.size(), qsizetype(expected.size()));
}

// Every text column a form's faces print that holds the payer's or the recipient's name
// or address lines, copied into its table with apostrophes stored as double quotes, is
// turned back by the form's quote passes; so is every box its screen shows with
// apostrophes (a form's own row of the quote passes may name more).
TEST(PrintStagingQuotes, EveryPrintedNameAndAddressColumnIsTurnedBack)
{
    // These are the copied columns that hold names and address lines, where an apostrophe is
    // likely. Columns with other roles are left out of this check even if a face prints them.
    const QList<CopyRole> quotedRoles = {
        CopyRole::PayerName,        CopyRole::PayerName2,        CopyRole::PayerAddress1, CopyRole::PayerAddress2,
        CopyRole::PayerCityLine,    CopyRole::RecipientFirstName, CopyRole::RecipientLastName,
        CopyRole::RecipientName2,   CopyRole::RecipientStreet,   CopyRole::RecipientAddress1,
        CopyRole::RecipientAddress2, CopyRole::RecipientCityLine};
    int checked = 0;
    for (const PrintForm& form : PrintForms::all()) {
        SCOPED_TRACE(form.key.toStdString());
        QString why;
        // The function reports trouble through why and not through its result, so why has to be
        // empty before the set means anything. An empty set would let the check below pass without
        // having looked at a column.
        const QSet<QString> printed = FacePrintedColumns(form.key, why);
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        ASSERT_FALSE(printed.isEmpty());
        const SchemaTable* printTable = SchemaRegistry::instance().table(form.printTable);
        ASSERT_NE(printTable, nullptr);
        const TableCopyLayout* copies = PropagationLayout::instance().table(form.formTable);
        ASSERT_NE(copies, nullptr);
        QStringList quoted;
        // The column names come in mixed case, while the set of printed columns is searched in
        // capitals, so they are raised here once.
        for (const CopyColumn& column : copies->Columns) {
            if (quotedRoles.contains(column.Role))
                quoted.append(column.Column.toUpper());
        }
        QStringList missing;
        // A column is missing only if three things hold: a face prints it, the print table has it,
        // and the form's quote passes do not name it. A name the faces never print can keep its
        // double quote unseen.
        for (const QString& column : quoted) {
            if (printed.contains(column) && printTable->Def.Field(column)
                && !form.allQuotedColumns().contains(column, Qt::CaseInsensitive))
                missing.append(column);
        }
        EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, PrintForms::all().size());
}

// Every free text a form's screen saves and a face of the form prints from its print
// table comes out of the staging as the user typed it, an apostrophe in one return and a
// double quote in another: the returns go through the screen's own save, and the box
// table's flags say which boxes the save keeps as typed. (A box the save stores in the
// stored form of text holds a typed double quote as it holds an apostrophe, and prints
// the apostrophe.) The pass back restores on the copies what the save stored.
TEST_F(PrintStagingTest, EveryPrintedFreeTextSavedThroughItsScreenPrintsAsTyped)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    int forms = 0;
    // For each screen the test plays a whole round trip: type, save, finish, stage, make
    // printable, compare with what was typed, then turn the copy back and compare it with the
    // stored row.
    for (const ReturnForm* screen : ReturnForms::all()) {
        SCOPED_TRACE(screen->FormKey.toStdString());
        const PrintForm* form = PrintForms::byKey(screen->FormKey);
        ASSERT_NE(form, nullptr);
        QString why;
        const QSet<QString> printed = FacePrintedColumns(form->key, why);
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        const SchemaTable* printTable = SchemaRegistry::instance().table(form->printTable);
        ASSERT_NE(printTable, nullptr);
        // The free texts a user types into the screen and a face prints.
        QList<const Box*> boxes;
        // Only a box that the user can type into and that is bound to a column counts. Boxes that
        // are display only or kept hidden are passed over, and so is one whose column the print
        // table lacks, since there would be nothing to read back.
        for (const Box& box : screen->Boxes->boxes()) {
            const bool freeText =
                box.Kind == BoxKind::Text || box.Kind == BoxKind::UpperText || box.Kind == BoxKind::StateNumber;
            if (freeText && box.bound() && !box.DisplayOnly && !box.KeptHidden
                && printed.contains(box.Column.toUpper()) && printTable->Def.Field(box.Column))
                boxes.append(&box);
        }
        ASSERT_FALSE(boxes.isEmpty());
        // A copy's dressing binds two values a quoted column beside a key group's 901.
        EXPECT_LE(901 + 2 * form->allQuotedColumns().size(), 999);
        // Each form is saved twice, once with each quote character. The returns of the first round
        // stay in the table, so later reads have to name the recipient.
        for (const QChar quote : {QChar(u'\''), QChar(u'"')}) {
            SCOPED_TRACE(std::string("typed ") + char(quote.unicode()));
            ReturnValues values = NewScreenReturn(*screen, QStringLiteral("7"));
            // A state line prints beside its state tax only.
            for (const StateLineRule& line : form->clearedStateLines()) {
                // Staging empties a state line whose state tax is empty, which would wipe the
                // typed text from the copy. A tax of 1.00 keeps the line. A tax column without a
                // box on the screen is passed over.
                if (const Box* tax = screen->Boxes->boxForColumn(line.taxColumn))
                    values.setText(tax->Name, QStringLiteral("1.00"));
            }
            // What each box holds once typed: the quote and a letter, as its key rule and
            // its typing limit let them in.
            QHash<QString, QString> typed;
            // The steps follow the order of typing: the key filter may drop or change a character,
            // then the length limit cuts the text, and last the account box is left. The quote
            // comes first in the keys, so a box limited to one character still keeps it and loses
            // the K.
            for (const Box* box : boxes) {
                QString text;
                const QString keys = QString(quote) + QChar(u'K');
                for (const QChar key : keys) {
                    if (const std::optional<QChar> kept = box->keyFiltered(key))
                        text.append(*kept);
                }
                // MaxLength goes first and the column's size stands in when no limit is set. If
                // both are zero the text is not cut.
                const int limit = box->MaxLength > 0 ? box->MaxLength : box->ColumnSize;
                if (limit > 0)
                    text.truncate(limit);
                // The account box takes its apostrophes out as it is left.
                if (box->Name == screen->AccountBox && screen->AccountLeaveDropsApostrophes)
                    text = AccountLeft(text);
                // A box that refused or lost the quote has nothing to show here. It stays out of
                // typed and is neither filled nor compared.
                if (!text.contains(quote))
                    continue;
                typed.insert(box->Column, text);
                values.setText(box->Name, text);
            }
            ASSERT_FALSE(typed.isEmpty());
            if (screen->FormKey == QLatin1String("W2C")) {
                // The W-2C screen writes the row its New made with statements of its own.
                const qint64 persId = quote == u'"' ? 2 : 1;
                insertRow(QStringLiteral("W2C"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), persId},
                                                  {QStringLiteral("ID_CLIENT"), QStringLiteral("1")}});
                values.PersId = QString::number(persId);
                values.IdClient = QStringLiteral("1");
                values.setText(QStringLiteral("txtCompID"), values.CompanyId);
                values.setText(QStringLiteral("txtPersID"), values.PersId);
                values.setText(QStringLiteral("lblIDClient"), values.IdClient);
                ASSERT_EQ(UpdateW2C(db, values), W2CSave::Saved);
            } else {
                ASSERT_TRUE(SaveNewReturn(db, *screen, values, ReturnContext(*screen, 7), true));
            }
            ASSERT_NE(FormTypes::byKey(screen->FormKey), nullptr);
            // Staging copies finished returns only, so a return fresh from the save has to be
            // marked complete first. A screen for which the statement is empty needs no such step.
            if (const QString finish = FinishEveryReturnSql(*screen); !finish.isEmpty())
                exec(finish);

            // The keys are taken from values after the save, so the job asks for exactly the
            // return that was just written. The first round's return is not listed and cannot get
            // into the print table.
            PrintContext job;
            job.formKey = form->key;
            job.payerKey = 7;
            job.returns = {{values.PersId.toLongLong(), values.IdClient}};
            ASSERT_TRUE(staging.stageJob(job));
            ASSERT_TRUE(MakePrintTablePrintable(db, form->key));
            QStringList names;
            for (const QString& column : typed.keys())
                names.append(QuoteIdentifier(column));
            // The start of the query is shared by the reads from the print table and the return
            // table, so the columns come in the same order and the values can be compared by
            // index. This relies on typed not being changed from here on, as the order of a hash's
            // keys holds only that long.
            const QString read = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ");
            // Needs no condition, because the job stages a single return and adds no fillers, so
            // the first row is the copy. The return table below still holds the other round's
            // return and is read by recipient.
            const QVariantList printedRow = rows(read + QuoteIdentifier(form->printTable)).value(0);
            const QVariantList storedRow =
                rows(read + QuoteIdentifier(screen->Table) + QStringLiteral(" WHERE PERSID = ?"), {values.PersId})
                    .value(0);
            ASSERT_EQ(printedRow.size(), typed.size());
            ASSERT_EQ(storedRow.size(), typed.size());
            const QStringList columns = typed.keys();
            for (qsizetype i = 0; i < columns.size(); ++i) {
                const Box* box = screen->Boxes->boxForColumn(columns[i]);
                QString expected = typed.value(columns[i]);
                if (StoresQuotedText(*screen, *box))
                    expected.replace(u'"', u'\'');
                EXPECT_EQ(printedRow[i].toString().trimmed(), expected) << columns[i].toStdString();
            }
            // After the pass back the copy must equal the stored row itself, not the typed text,
            // in the columns read: apostrophes are again held as double quotes where the save
            // holds them so.
            ASSERT_TRUE(QuotePrint(db, *form));
            EXPECT_EQ(rows(read + QuoteIdentifier(form->printTable)).value(0), storedRow);
        }
        ++forms;
    }
    EXPECT_EQ(forms, ReturnForms::all().size());
}

// The W-2G's screen declares no state line: its copies still print boxes 13 and 14 empty
// where box 15 is empty text, and keep them beside any state tax, a Null one included.
TEST_F(PrintStagingTest, AW2GWithoutStateTaxPrintsNoStateLine)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    // The printed text joins the three cells with slashes, so "//" stands for three empty ones.
    // Empty text and Null part ways here: the first empties the state line, while the second
    // leaves it, just like a real tax of 5.00.
    const struct {
        qint64 persId;
        QVariant box15;
        const char* printed;   // Box13a/Box13b/Box14 of the copy
    } cases[] = {
        {1, QString(), "//"},
        {2, QStringLiteral("5.00"), "NY/12-34/100.00"},
        {3, QVariant(), "NY/12-34/100.00"},
    };
    PrintContext job;
    job.formKey = QStringLiteral("W2G");
    job.payerKey = 7;
    for (const auto& c : cases) {
        insertRow(QStringLiteral("W2G"), {{QStringLiteral("COMPFEDID"), 7}, {QStringLiteral("PERSID"), c.persId},
                                          {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                          {QStringLiteral("EE_SSN"), QStringLiteral("123-45-6789")},
                                          {QStringLiteral("Box13a"), QStringLiteral("NY")},
                                          {QStringLiteral("Box13b"), QStringLiteral("12-34")},
                                          {QStringLiteral("Box14"), QStringLiteral("100.00")},
                                          {QStringLiteral("Box15"), c.box15}, {QStringLiteral("FINISHED"), -1}});
        job.returns.append({c.persId, QStringLiteral("1")});
    }
    // Taken after all three returns are in and before the job, so the comparison at the end shows
    // that the boxes were emptied in the copies alone.
    const QStringList before = dumpReturnTables();
    ASSERT_TRUE(staging.stageJob(job));
    for (const auto& c : cases) {
        const QList<QVariantList> copy = rows(QStringLiteral("SELECT Box13a, Box13b, Box14 FROM PrintW2G WHERE PERSID = ?"),
                                              {c.persId});
        ASSERT_EQ(copy.size(), 1);
        QStringList cells;
        for (const QVariant& cell : copy.first())
            cells.append(cell.toString());
        EXPECT_EQ(cells.join(u'/'), QString::fromLatin1(c.printed)) << c.persId;
    }
    EXPECT_EQ(dumpReturnTables(), before);
}

// A step run on its own dresses the rows a caller left in the print table as well as
// its copies; inside a job the first-slot row is dressed with the returns.
TEST_F(PrintStagingTest, StepsOnTheirOwnDressTheRowsAlreadyInThePrintTable)
{
    addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    addMisc(7, 1, QStringLiteral("123-45-6789"), {{QStringLiteral("P_NAME"), QStringLiteral("A \"B\"")},
                                                  {QStringLiteral("STATETX1"), QString()},
                                                  {QStringLiteral("P_STATE1"), QStringLiteral("NY")}});
    const QString leftRows = QStringLiteral("INSERT INTO Print99MISC (ID_CLIENT, R_SSN, P_NAME, STATETX1, P_STATE1, "
                                            "STATEINC1) VALUES (?, ?, ?, ?, ?, ?)");
    // Row "5" has something for each dressing step: a number to mask, a double quote to turn, and
    // a state with an empty state tax to clear.
    exec(leftRows, {QStringLiteral("5"), QStringLiteral("234-56-7890"), QStringLiteral("O\"Neil"), QString(),
                    QStringLiteral("CA"), QStringLiteral("7")});
    // Row "6" is mostly Null. Its mask becomes a single space and its name columns become empty
    // text, while NJ stays because the state tax is Null and not empty. STATEINC1 is touched by
    // none of these steps and stays Null.
    exec(leftRows, {QStringLiteral("6"), QVariant(), QVariant(), QVariant(), QStringLiteral("NJ"), QVariant()});
    const QString dressed = QStringLiteral("SELECT ID_CLIENT, R_FULLNAME, P_NAME, P_STATE1, STATEINC1, R_NAME2 "
                                           "FROM Print99MISC ORDER BY ID_CLIENT");
    const QList<QVariantList> leftDressed = {
        {QStringLiteral("1"), QStringLiteral("***-**-6789"), QStringLiteral("A 'B'"), QString(), QString(), QString()},
        {QStringLiteral("5"), QStringLiteral("***-**-7890"), QStringLiteral("O'Neil"), QString(), QString(), QString()},
        {QStringLiteral("6"), QStringLiteral(" "), QString(), QStringLiteral("NJ"), QVariant(), QString()}};

    // Called without a job around it, this step does not clear the print table, so the two rows
    // left there remain beside the new copy and all three come out dressed.
    ASSERT_TRUE(staging.stageReturns(miscJob(7, {1})));
    EXPECT_EQ(rows(dressed), leftDressed);

    // the pseudo line "98" of a 1099-MISC stages like any key, and dresses all the same
    exec(QStringLiteral("DELETE FROM Print99MISC WHERE ID_CLIENT = '1'"));
    // Row "5" is partly undressed again, so the next step has work to show. With row "1" deleted,
    // rows "5" and "6" are all that is left.
    exec(QStringLiteral("UPDATE Print99MISC SET R_FULLNAME = NULL, P_NAME = 'O\"Neil', P_STATE1 = 'CA' "
                        "WHERE ID_CLIENT = '5'"));
    // There is no return with record "98", so no row is added, and what remains is the expected
    // list without its first entry. The dressing must run even when nothing was copied.
    ASSERT_TRUE(staging.stagePseudoLine(miscJob(7, {1}), QStringLiteral("98")));
    EXPECT_EQ(rows(dressed), leftDressed.mid(1));

    // A whole job does clear the table, so rows "5" and "6" are gone. The blank slot is written
    // before the returns, which puts it first by rowid, and its R_FULLNAME holds the single space
    // that masking gives a missing number.
    PrintContext firstSlot = miscJob(7, {1});
    firstSlot.secondForm = CheckValue::Ticked;
    ASSERT_TRUE(staging.stageJob(firstSlot));
    EXPECT_EQ(rows(QStringLiteral("SELECT R_FNAME, R_FULLNAME FROM Print99MISC ORDER BY rowid")),
              (QList<QVariantList>{{QStringLiteral(" "), QStringLiteral(" ")},
                                   {QStringLiteral("Ann"), QStringLiteral("***-**-6789")}}));
}

// One row goes into each of two print tables and one into a TempPrint table. The first two must be
// emptied, while the row in TempPrint1096 has to survive.
TEST_F(PrintStagingTest, ClearPrintTablesEmptiesThePrintTablesOnly)
{
    exec(QStringLiteral("INSERT INTO Print99H (ID_CLIENT) VALUES ('1')"));
    exec(QStringLiteral("INSERT INTO Print1095C2 (PersID, COMPFEDID, ID_CLIENT) VALUES (1, 7, '1')"));
    exec(QStringLiteral("INSERT INTO TempPrint1096 (COMPFEDID) VALUES (7)"));
    EXPECT_TRUE(ClearPrintTables(db));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Print99H")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Print1095C2")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM TempPrint1096")), 1);
}

// A failed emptying of a print table, or a failed totals row, is logged under the label
// the print commands give that step: the form's own where it has one.
TEST_F(PrintStagingTest, AFailedEmptyingOrTotalsRowIsLoggedUnderItsLabel)
{
    // Entry grows with each logged error, so the highest one belongs to the failure just caused.
    const auto lastLabel = [this] {
        return scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry DESC LIMIT 1")).toString();
    };
    using C = PrintTableClearing;
    // The label depends on the form and on the point in the print at which the table is emptied.
    // The 5498-MSA, for example, logs "Clear off Print5498MSA" at the start of a preview but the
    // plain "Clear off" at the start of a print.
    const struct {
        const char* key;
        C point;
        const char* label;
    } cases[] = {
        {"1099MISC", C::PreviewStart, "Clear off Print1099MISC"}, {"1099MISC", C::PreviewEnd, "Clear off"},
        {"1099MISC", C::PrintStart, "Clear off Print1099MISC"},   {"1099MISC", C::PrintEnd, "Clear off"},
        {"1099B", C::PreviewStart, "Clear off Print99B"},         {"1099B", C::PrintEnd, "Clear off Print1099B"},
        {"1099C", C::PreviewEnd, "Clear off Print99C"},           {"1099C", C::PrintEnd, "Clear off Print1099C"},
        {"W2G", C::PreviewEnd, "Clear off W2G"},                  {"1099R", C::PreviewStart, "Clear off"},
        {"5498MSA", C::PreviewStart, "Clear off Print5498MSA"},   {"5498MSA", C::PrintStart, "Clear off"},
        {"W2", C::PreviewStart, "Clear off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const PrintForm* form = PrintForms::byKey(QLatin1String(c.key));
        ASSERT_NE(form, nullptr);
        // The trigger makes the delete fail as a real error would. SQLite fires it once for each
        // row deleted, so an empty table would be cleared without an error; the row inserted next
        // is what makes it fire.
        exec(QStringLiteral("CREATE TRIGGER locked BEFORE DELETE ON ") + form->printTable
             + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        exec(QStringLiteral("INSERT INTO ") + form->printTable + QStringLiteral(" (ID_CLIENT) VALUES ('1')"));
        EXPECT_FALSE(staging.emptyPrintTable(*form, c.point));
        EXPECT_EQ(lastLabel(), QLatin1String(c.label));
        // The trigger has the same name in each case, so it must be dropped before the next one is
        // created. Emptying the table then works and removes the row that the failed delete left
        // behind.
        exec(QStringLiteral("DROP TRIGGER locked"));
        ASSERT_TRUE(staging.emptyPrintTable(*form));
    }

    // The 1099-OID's totals row has a label of its own; the others take their copy's.
    for (const auto& [key, label] : {std::pair{"1099OID", "Create TempPrint99OID"}, std::pair{"1099MISC", "Create Print99MISC"}}) {
        SCOPED_TRACE(label);
        const PrintForm* form = PrintForms::byKey(QLatin1String(key));
        // Only an insert with record number "99" is refused, so the failure comes from the totals
        // row and from no other insert.
        exec(QStringLiteral("CREATE TRIGGER locked BEFORE INSERT ON ") + form->printTable
             + QStringLiteral(" WHEN NEW.ID_CLIENT = '99' BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        // The context lists no returns. None are needed, since the row is written, and here
        // refused, even when there is nothing to add up.
        PrintContext context;
        context.formKey = QLatin1String(key);
        context.payerKey = 7;
        EXPECT_FALSE(AddPrintTotals(db, *form, context));
        EXPECT_EQ(lastLabel(), QLatin1String(label));
        exec(QStringLiteral("DROP TRIGGER locked"));
    }
}

TEST_F(PrintStagingTest, ReadW3TotalsPrintsTheMoneyColumns)
{
    // The values cover a zero, an amount with one decimal, an empty text, a column left Null
    // (SSTX_WH) and ADV_EIC, which is not treated as money.
    exec(QStringLiteral("INSERT INTO TempW3 (COMPFEDID, WAGES, FEDTX_WH, SS_WAGES, ADV_EIC) VALUES (7, '0', "
                        "'1234.5', '', '0')"));
    ASSERT_TRUE(ReadW3Totals(db));
    // Zero prints as empty text here, not as the "-0-" of the form print tables, and Null becomes
    // empty text as well. 1234.5 gets its second decimal, and ADV_EIC keeps its "0" as stored.
    EXPECT_EQ(rows(QStringLiteral("SELECT WAGES, FEDTX_WH, SS_WAGES, SSTX_WH, ADV_EIC FROM TempW3")),
              (QList<QVariantList>{{QString(), QStringLiteral("1234.50"), QString(), QString(), QStringLiteral("0")}}));
}

// Each form's named quote passes are the passes the print of the form runs: on its own
// print table they turn a stored double quote into an apostrophe in every column the
// form's row of the print table names, and in no column its screen keeps as typed; the
// quote pass turns them back.
TEST_F(PrintStagingTest, EachFormsNamedQuotePassesTurnTheColumnsOfItsPrintRow)
{
    // The two functions are called through plain pointers, so a row that pairs a form with another
    // form's pass fails below: that pass would work on a different print table and leave the
    // double quotes standing in this one.
    const struct {
        const char* formKey;
        bool (*unquote)(DBObj&);
        bool (*quote)(DBObj&);
    } passes[] = {
        {"1099MISC", &UnquotePrint1099MISC, &QuotePrint1099MISC},
        {"1099DIV", &UnquotePrint1099DIV, &QuotePrint1099DIV},
        {"1099INT", &UnquotePrint1099INT, &QuotePrint1099INT},
        {"1099OID", &UnquotePrint1099OID, &QuotePrint1099OID},
        {"1099PATR", &UnquotePrint1099PATR, &QuotePrint1099PATR},
        {"1098", &UnquotePrint1098, &QuotePrint1098},
        {"1099CAP", &UnquotePrint1099CAP, &QuotePrint1099CAP},
        {"1099MSA", &UnquotePrint1099MSA, &QuotePrint1099MSA},
        {"1099Q", &UnquotePrint1099Q, &QuotePrint1099Q},
        {"1098E", &UnquotePrint1098E, &QuotePrint1098E},
        {"1098T", &UnquotePrint1098T, &QuotePrint1098T},
        {"1099B", &UnquotePrint1099B, &QuotePrint1099B},
        {"1099A", &UnquotePrint1099A, &QuotePrint1099A},
        {"1099G", &UnquotePrint1099G, &QuotePrint1099G},
        {"1099LTC", &UnquotePrint1099LTC, &QuotePrint1099LTC},
        {"1099S", &UnquotePrint1099S, &QuotePrint1099S},
        {"5498", &UnquotePrint5498, &QuotePrint5498},
        {"5498ESA", &UnquotePrint5498ESA, &QuotePrint5498ESA},
        {"3921", &UnquotePrint3921, &QuotePrint3921},
        {"W2G", &UnquotePrintW2G, &QuotePrintW2G},
        {"W2C", &UnquotePrintW2C, &QuotePrintW2C},
        {"1099R", &UnquotePrint1099R, &QuotePrint1099R},
        {"1099C", &UnquotePrint1099C, &QuotePrint1099C},
        {"5498MSA", &UnquotePrint5498MSA, &QuotePrint5498MSA},
        {"3922", &UnquotePrint3922, &QuotePrint3922},
        {"W2", &UnquotePrintW2, &QuotePrintW2},
    };
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.formKey);
        const PrintForm* form = PrintForms::byKey(QString::fromLatin1(pass.formKey));
        ASSERT_NE(form, nullptr);
        const ReturnForm* screen = ReturnForms::byKey(form->key);
        ASSERT_NE(screen, nullptr);
        const SchemaTable* printTable = SchemaRegistry::instance().table(form->printTable);
        ASSERT_NE(printTable, nullptr);
        // The columns the print turns, and the print table's columns of boxes the screen
        // keeps as typed.
        const QStringList turned = form->allQuotedColumns();
        ASSERT_FALSE(turned.isEmpty());
        QStringList kept;
        // Collects the columns that the passes must leave alone. A column may be listed only once,
        // because it goes into the INSERT below, and the comparison ignores case as SQLite does
        // for column names. A column that the print turns is left out even if a box keeps it as
        // typed, since the turned list decides.
        for (const Box& box : screen->Boxes->boxes()) {
            if (box.bound() && printTable->Def.Field(box.Column) && !StoresQuotedText(*screen, box)
                && !kept.contains(box.Column, Qt::CaseInsensitive) && !turned.contains(box.Column, Qt::CaseInsensitive))
                kept.append(box.Column);
        }
        // The turned columns come first and the kept ones after them. The check further down
        // relies on this order to tell by index which text to expect.
        QStringList columns;
        for (const QString& column : turned + kept)
            columns.append(QuoteIdentifier(column));
        exec(QStringLiteral("DELETE FROM ") + QuoteIdentifier(form->printTable));
        QVariantList stored;
        for (qsizetype i = 0; i < columns.size(); ++i)
            stored.append(QStringLiteral("O\"N"));
        // All the columns get the same text O"N, one bound value for each, after the table has
        // been emptied. The reads below can therefore take the first row without a condition.
        exec(QStringLiteral("INSERT INTO ") + QuoteIdentifier(form->printTable) + QStringLiteral(" (")
                 + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                 + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')',
             stored);
        const QString read = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                             + QuoteIdentifier(form->printTable);
        // The order matters: the first pass makes apostrophes of the double quotes, and the second
        // can only restore what the first has turned.
        ASSERT_TRUE(pass.unquote(db));
        const QVariantList unquoted = rows(read).value(0);
        ASSERT_EQ(unquoted.size(), columns.size());
        // Indexes below turned.size() must show O'N; the kept columns after them must still show
        // O"N, which proves that the pass does not reach beyond its own columns.
        for (qsizetype i = 0; i < columns.size(); ++i)
            EXPECT_EQ(unquoted[i].toString(), i < turned.size() ? QStringLiteral("O'N") : QStringLiteral("O\"N"))
                << columns[i].toStdString();
        ASSERT_TRUE(pass.quote(db));
        // The whole row is back as it was stored. The kept columns held a double quote all along,
        // so they match here too.
        EXPECT_EQ(rows(read).value(0), stored);
    }
}

} // namespace
