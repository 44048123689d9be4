/*
 * Checks how a 1096 is built from chosen 1099-MISC returns: rows are collected from the form table
 * into Print99MISC, then staged as totals in TempPrint1096, which the tests read back as joined
 * text. A test that collects a second time clears the print tables in between, so that rows of the
 * first pass do not count in the second. The last two tests run the same path through the print
 * commands, with scripted answers to the prompts and outputs that count pages. The tests share the
 * fixture's data file, where payer 7 owns the returns.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "StoredAmountTexts.h"
#include "FakePrompter.h"
#include "PayerDataFile.h"
#include "Print1096Selected.h"
#include "PdfReportOutput.h"
#include "PrintJobs.h"
#include "PrintRequest.h"
#include "ReportEngine.h"

namespace {

// Payer 7 and client "1" are fixed in both addMisc and chosen, so the same PERSID passed to each
// names the same return.
class Print1096SelectedTest : public PayerDataFile {
protected:
    void SetUp() override
    {
        // addPayer comes from the base fixture, so the base set-up has to run before it.
        PayerDataFile::SetUp();
        addPayer(7, QStringLiteral("Acme Supply"), QStringLiteral("12-3456789"));
    }

    // The void mark is a QVariant so that a test can store Null as well as '' or "X". Amounts are
    // passed as the text to store, which allows an empty one.
    void addMisc(qint64 persId, const QVariant& voidMark, const QString& efile, const QString& corrected,
                 const QString& rents, const QString& tax)
    {
        insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 7},
                                               {"PERSID", persId},
                                               {"ID_CLIENT", "1"},
                                               {"P_NAME", "Acme Supply"},
                                               {"P_CSZ", "Springfield, IL 62701"},
                                               {"VOID", voidMark},
                                               {"EFILE", efile},
                                               {"CORRECTED", corrected},
                                               {"RENTS", rents},
                                               {"FEDTX_WH", tax},
                                               {"FINISHED", -1}});
    }

    // The filing method matters when the returns are collected: "P" passes over those with EFILE
    // "Y", and "A" takes them too. An empty list stands for a payer with nothing chosen.
    static PrintContext chosen(const QList<qint64>& persIds, const QString& filing = QStringLiteral("P"))
    {
        PrintContext context;
        context.formKey = QStringLiteral("1099MISC");
        context.payerKey = 7;
        context.filingMethod = filing;
        for (qint64 persId : persIds)
            context.returns.append({persId, QStringLiteral("1")});
        return context;
    }

    // count | TotalAmt | FEDTAX | P_NAME | 1099MISC mark of every TempPrint1096 row.
    QStringList staged()
    {
        // The sixth field is CHKFINAL, so a line that ends in a bar has no final mark; Null and ''
        // both read as empty here. Ordering by rowid keeps the order in which the rows were
        // staged, which the test of several name blocks relies on.
        QStringList lines;
        for (const QVariantList& row :
             rows(QStringLiteral("SELECT totCount, TotalAmt, FEDTAX, P_NAME, [1099MISC], CHKFINAL FROM TempPrint1096 ORDER BY rowid")))
            lines.append(QStringLiteral("%1|%2|%3|%4|%5|%6")
                             .arg(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(),
                                  row[4].toString(), row[5].toString()));
        return lines;
    }
};

} // namespace

TEST(Read1096AmountTest, TotalsPlainAndTaxGroupedWithoutALeadingZero)
{
    EXPECT_EQ(Read1096Amount(123450, false), QStringLiteral("1234.50"));
    EXPECT_EQ(Read1096Amount(123450, true), QStringLiteral("1,234.50"));
    EXPECT_EQ(Read1096Amount(123456750, true), QStringLiteral("1,234,567.50"));
    EXPECT_EQ(Read1096Amount(0, true), QStringLiteral(".00"));
    EXPECT_EQ(Read1096Amount(50, false), QStringLiteral(".50"));
    EXPECT_EQ(Read1096Amount(-123450, true), QStringLiteral("-1,234.50"));
}

TEST_F(Print1096SelectedTest, ChosenReturnsOfTheFilingMethodAreTotalledWithoutTheVoidOnes)
{
    // Returns 1 and 2 make the expected total: 1000.25 + 234.25 = 1234.50, with tax 100 plus an
    // empty text that adds nothing.
    addMisc(1, QVariant(), "N", "", "1000.25", "100");
    addMisc(2, QStringLiteral(""), "N", "", "234.25", "");
    addMisc(3, QStringLiteral("X"), "N", "", "5000", "5000");   // void: left out
    addMisc(4, QStringLiteral(""), "Y", "", "7", "7");          // e-filed: not collected on paper
    addMisc(5, QStringLiteral(""), "N", "", "99", "99");        // not chosen

    ASSERT_TRUE(ClearPrintTablesFor1096(db));
    ASSERT_TRUE(CollectSelectedForms(db, chosen({1, 2, 3, 4})));
    // Three rows, not two: the void return 3 is collected with the others and drops out only when
    // the totals are staged. Return 4 is already left out here by its e-file mark.
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 3);
    ASSERT_TRUE(StageTempPrint1096Selected(db, chosen({1, 2, 3, 4})));
    // A VOID of Null and one of '' are one group of returns that are not void.
    EXPECT_EQ(staged(), QStringList({"2|1234.50|100.00|Acme Supply|X|"}));

    // "All" collects the chosen returns whatever their e-file mark.
    ASSERT_TRUE(ClearPrintTablesFor1096(db));
    ASSERT_TRUE(CollectSelectedForms(db, chosen({1, 4}, QStringLiteral("A"))));
    // The context passed here has the default filing method "P", yet the e-filed return 4 is in
    // the total (1000.25 + 7 = 1007.25, tax 100 + 7 = 107.00). The method decides what is
    // collected, and staging totals what it finds.
    ASSERT_TRUE(StageTempPrint1096Selected(db, chosen({1, 4})));
    EXPECT_EQ(staged(), QStringList({"2|1007.25|107.00|Acme Supply|X|"}));
}

// The 1096 of chosen returns totals the table of stored texts as every other total
// does: exactly, rounded once to the cent.
TEST_F(Print1096SelectedTest, ChosenReturnsTotalTheStoredTextsExactly)
{
    QList<qint64> persIds;
    for (const QString& text : StoredAmountTextList()) {
        // The list's own size gives the next PERSID, so the ids run 1, 2, 3 and so on without a
        // gap.
        persIds.append(persIds.size() + 1);
        // The same text goes in as rents and as tax, so one sum is checked both in its plain form
        // and in its grouped form.
        addMisc(persIds.last(), QString(), "N", "", text, text);
    }
    ASSERT_TRUE(ClearPrintTablesFor1096(db));
    ASSERT_TRUE(CollectSelectedForms(db, chosen(persIds)));
    ASSERT_TRUE(StageTempPrint1096Selected(db, chosen(persIds)));
    EXPECT_EQ(staged(), QStringList({QStringLiteral("%1|%2|%3|Acme Supply|X|")
                                         .arg(StoredAmountTextList().size())
                                         .arg(QLatin1String(kStoredAmountSum), QLatin1String(kStoredAmountSumGrouped))}));
}

TEST_F(Print1096SelectedTest, CorrectedReturnsCountTheVoidOnesAndCarryTheFinalMark)
{
    // Returns 1 and 2 count in spite of the void mark and the e-file mark: 10 + 20 = 30.00. Return
    // 3 would make it 70.00 if the corrected mark were ignored.
    addMisc(1, QStringLiteral("X"), "N", "X", "10", "0");
    addMisc(2, QStringLiteral(""), "Y", "X", "20", "0");
    addMisc(3, QStringLiteral(""), "N", "", "40", "0");   // not corrected
    // The payer's stored 1096 for this form is where the final mark and the e-mail address of the
    // staged row come from.
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"1099MISC", "X"}, {"CHKFINAL", "X"}, {"P_EMAIL", "a@b.example"}});

    ASSERT_TRUE(CollectSelectedCorrected(db, chosen({1, 2, 3})));
    ASSERT_TRUE(StageTempPrint1096Corrected(db, chosen({1, 2, 3})));
    EXPECT_EQ(staged(), QStringList({"2|30.00|.00|Acme Supply|X|X"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_EMAIL FROM TempPrint1096")).toString(), QStringLiteral("a@b.example"));

    // Emptied first, so that the two rows counted below come from the payer-wide collection, which
    // finds the corrected returns with none chosen.
    ASSERT_TRUE(ClearPrintTablesFor1096(db));
    ASSERT_TRUE(CollectPayerCorrected(db, chosen({})));
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 2);
}

// Returns whose payer name lines differ (the payer was renamed between them) total into
// one 1096 per block of name lines, in the order the blocks first come; a Null second
// name and an empty one are one block.
TEST_F(Print1096SelectedTest, EachBlockOfPayerNameLinesHasItsOwn1096)
{
    // Each amount is double the one before, so a total shows which returns went into it: 50.00 can
    // only be returns 1 and 3.
    addMisc(1, QVariant(), "N", "X", "10", "1");
    addMisc(2, QVariant(), "N", "X", "20", "2");
    addMisc(3, QVariant(), "N", "X", "40", "4");
    addMisc(4, QVariant(), "N", "X", "80", "8");
    exec(QStringLiteral("UPDATE [1099MISC] SET P_NAME = 'Acme Supply Co' WHERE PERSID = 2"));
    exec(QStringLiteral("UPDATE [1099MISC] SET P_NAME2 = NULL WHERE PERSID = 1"));
    // Differs from return 1 in letter case and in '' against Null, and still joins its block; the
    // staged name is the spelling of return 1, which came first.
    exec(QStringLiteral("UPDATE [1099MISC] SET P_NAME = 'ACME SUPPLY', P_NAME2 = '' WHERE PERSID = 3"));
    // The name is that of return 1, but another city line is enough to make a block of its own.
    exec(QStringLiteral("UPDATE [1099MISC] SET P_CSZ = 'Peoria, IL 61602' WHERE PERSID = 4"));
    const QStringList expected{"2|50.00|5.00|Acme Supply|X|", "1|20.00|2.00|Acme Supply Co|X|",
                               "1|80.00|8.00|Acme Supply|X|"};

    ASSERT_TRUE(CollectSelectedForms(db, chosen({1, 2, 3, 4})));
    ASSERT_TRUE(StageTempPrint1096Selected(db, chosen({1, 2, 3, 4})));
    EXPECT_EQ(staged(), expected);
    // The first and third rows carry the same P_NAME, so the city line is what tells them apart.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_CSZ FROM TempPrint1096 ORDER BY rowid")),
              (QList<QVariantList>{{"Springfield, IL 62701"}, {"Springfield, IL 62701"}, {"Peoria, IL 61602"}}));

    ASSERT_TRUE(ClearPrintTablesFor1096(db));
    // The four returns are corrected, not void and not e-filed, so the corrected path must give
    // the same three rows as the plain one.
    ASSERT_TRUE(CollectSelectedCorrected(db, chosen({1, 2, 3, 4})));
    ASSERT_TRUE(StageTempPrint1096Corrected(db, chosen({1, 2, 3, 4})));
    EXPECT_EQ(staged(), expected);
}

// A failed copy of the payer's 1096 facts, or of the fax split, is logged under the label
// of its step: the corrected 1096 has labels of its own.
TEST_F(Print1096SelectedTest, AFailedStepIsLoggedUnderItsLabel)
{
    // Marked corrected and not void, so that both staging functions have a row to work on.
    addMisc(1, QVariant(), "N", "X", "10", "1");
    const struct {
        bool corrected;
        const char* column;   // the update of this column fails
        const char* label;
    } cases[] = {
        {false, "P_EMAIL", "UPDATE Email T_1096"},
        {true, "CHKFINAL", "UPDATE FAX T_1096"},
        {false, "P_AREAFAX", "UPDATE Info 1096"},
        {true, "P_AREAFAX", "UPDATE FAX 1096"},
    };
    ASSERT_TRUE(CollectSelectedCorrected(db, chosen({1})));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // SQLite fires this trigger for each row an UPDATE of the named column touches, so
        // inserting the staged row still works and just the step under test fails.
        exec(QStringLiteral("CREATE TRIGGER locked BEFORE UPDATE OF ") + QLatin1String(c.column)
             + QStringLiteral(" ON TempPrint1096 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        EXPECT_FALSE(c.corrected ? StageTempPrint1096Corrected(db, chosen({1})) : StageTempPrint1096Selected(db, chosen({1})));
        // Entries of earlier cases stay in the log, so the newest one is read.
        EXPECT_EQ(scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry DESC LIMIT 1")).toString(),
                  QLatin1String(c.label));
        // Left in place, the trigger would make the next case's CREATE fail on the same name.
        exec(QStringLiteral("DROP TRIGGER locked"));
    }
}

// Emptying the 1096 print tables empties those of the 1095-B and 1095-C too, and
// leaves the W-2's.
TEST_F(Print1096SelectedTest, ClearingForA1096EmptiesTheHealthPrintTablesAndLeavesTheW2)
{
    for (const char* table : {"Print99MISC", "PrintW2G", "Print1095B", "Print1095C", "PrintW2"})
        insertRow(QLatin1String(table), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}});
    ASSERT_TRUE(ClearPrintTablesFor1096(db));
    for (const char* table : {"Print99MISC", "PrintW2G", "Print1095B", "Print1095C"})
        EXPECT_EQ(count(QLatin1String(table)), 0) << table;
    EXPECT_EQ(count(QStringLiteral("PrintW2")), 1);
}

TEST_F(Print1096SelectedTest, Read1096TotalsFormatsEveryStagedRow)
{
    // The rows are put straight into the table, without collecting or staging. The same 1234.5 in
    // both columns shows that the total is written plain and the tax with commas; Null and '' both
    // become .00.
    insertRow(QStringLiteral("TempPrint1096"), {{"COMPFEDID", 7}, {"TotalAmt", "1234.5"}, {"FEDTAX", "1234.5"}});
    insertRow(QStringLiteral("TempPrint1096"), {{"COMPFEDID", 8}, {"TotalAmt", QVariant()}, {"FEDTAX", ""}});
    ASSERT_TRUE(Read1096Totals(db));
    EXPECT_EQ(rows(QStringLiteral("SELECT TotalAmt, FEDTAX FROM TempPrint1096 ORDER BY COMPFEDID")),
              (QList<QVariantList>{{"1234.50", "1,234.50"}, {".00", ".00"}}));
}

// The 1096 block of the commands: chosen from the printed list, the question decides
// between the chosen payees and the payer's stored 1096; Cancel shows nothing.
TEST_F(Print1096SelectedTest, TheQuestionChoosesTheChosenPayeesOrThePayer)
{
    // Two returns with one chosen: a total of 20.00 shows that the chosen payee was used, where
    // both together would give 30.00.
    addMisc(1, QVariant(), "N", "", "10", "1");
    addMisc(2, QVariant(), "N", "", "20", "2");
    ReportEngine engine(db, prompter);
    PrintJobs jobs(db, prompter, engine);
    PrintRequest request;
    request.context = chosen({2});
    request.box1096 = true;
    request.fromPrintedList = true;
    request.paper = Paper::Preprinted;
    request.context.copyA = true;
    request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");

    class Counting : public ReportOutput {
    public:
        bool isPreview() const override { return true; }
        ReportError check() override { return {}; }
        // Counts the page and reports success in one expression, since the count is at least 1
        // after the increment.
        bool addPage(const ReportPage&) override { return ++pages > 0; }
        void endRun() override {}
        void abort() override {}
        bool finish() override { return true; }
        ReportError lastError() const override { return {}; }
        int pages = 0;
    } output;

    // The answer is queued before the command runs, because the prompt is answered from this queue
    // during the call.
    prompter.answers.enqueue(MsgResult::Cancel);
    EXPECT_EQ(jobs.Preview(request, output).outcome, PrintOutcome::Answered);
    EXPECT_EQ(output.pages, 0);
    ASSERT_EQ(prompter.shown.size(), 1);
    // The number in the question is the count of chosen returns, here 1.
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("Would you like to preview 1096 form for 1 payee(s) only?\r\nClick YES to preview 1096 form "
                             "for those payees.\r\nClick NO to preview 1096 form for the payer.\r\nClick CANCEL to "
                             "terminate this process."));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::YesNoCancel);

    prompter.answers.enqueue(MsgResult::Yes);
    EXPECT_EQ(jobs.Preview(request, output).outcome, PrintOutcome::Done);
    // The cancelled run added no page, so this one page belongs to the run answered with Yes.
    EXPECT_EQ(output.pages, 1);
    EXPECT_EQ(staged(), QStringList({"1|20.00|2.00|Acme Supply|X|"}));
}

// With the printed list in use and nothing chosen in it, a print puts no 1096 onto the
// red-ink form unasked, and a correction with nothing chosen says so: nothing is printed
// or marked, and the print screen's common end follows (the outcome is no refusal). A
// preview of that state shows the payer's whole stored 1096 without a question.
TEST_F(Print1096SelectedTest, ThePrintedListInUseWithNothingChosenPrintsNo1096ButPreviewsThePayers)
{
    addMisc(1, QVariant(), "N", "", "10", "1");
    // These stored figures match nothing the single return of 10 could total to, so they show
    // where the previewed 1096 comes from.
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"1099MISC", "X"}, {"FILING", "P"}, {"P_NAME", "Acme Supply"},
                                       {"totCount", 3}, {"TotalAmt", "777"}, {"FEDTAX", "7"}});
    ReportEngine engine(db, prompter);
    PrintJobs jobs(db, prompter, engine);
    const auto requestFor = [&](bool corrected) {
        PrintRequest request;
        request.context = chosen({});
        request.context.corrected = corrected;
        request.box1096 = true;
        request.fromPrintedList = true;
        request.paper = Paper::Preprinted;
        request.context.copyA = true;
        request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");
        return request;
    };
    for (const bool corrected : {false, true}) {
        SCOPED_TRACE(corrected ? "corrected" : "printed list");
        // Cleared in each round, so that the count below covers that round's print alone.
        prompter.shown.clear();
        PdfReportOutput output(inProgramFolder(QStringLiteral("none.pdf")));
        EXPECT_EQ(jobs.Print(requestFor(corrected), output).outcome, PrintOutcome::Done);
        EXPECT_EQ(prompter.shown.size(), corrected ? 1 : 0);
        if (corrected) {
            EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Please select payee(s) to print their 1096 correction."));
        }
        // No file under the name shows that nothing was printed, although the outcome is Done.
        EXPECT_FALSE(QFileInfo::exists(inProgramFolder(QStringLiteral("none.pdf"))));
    }

    class Counting : public ReportOutput {
    public:
        bool isPreview() const override { return true; }
        ReportError check() override { return {}; }
        bool addPage(const ReportPage&) override { return ++pages > 0; }
        void endRun() override {}
        void abort() override {}
        bool finish() override { return true; }
        ReportError lastError() const override { return {}; }
        int pages = 0;
    } preview;
    prompter.shown.clear();
    EXPECT_EQ(jobs.Preview(requestFor(false), preview).outcome, PrintOutcome::Done);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(preview.pages, 1);
    // The stored texts arrive as they are, 777 and not 777.00, and the count is the stored 3
    // although the payer has one return.
    EXPECT_EQ(staged(), QStringList({"3|777|7|Acme Supply|X|"}));
}
