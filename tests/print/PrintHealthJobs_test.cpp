/*
 * Follows the health-coverage forms from a print request to pages and marks. Report names and job
 * plans are checked first as plain functions, then whole print and preview runs over a data file.
 * In those runs an output object takes the pages and lets a test read the staged rows while a page
 * goes out, and the stored returns are compared before and after. The two PrintJobs of the fixture
 * share one data file and one prompter, so a test queues an answer before a run that asks, and
 * clears the shown messages before it counts new ones.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <QVariant>

#include <functional>

#include "FaceRegistry.h"
#include "PayerDataFile.h"
#include "PrintJobPlan.h"
#include "PrintJobs.h"
#include "PrintRequest.h"
#include "ReportEngine.h"

namespace {

// An output that counts pages and lets the test look at the staged rows while a page
// goes out.
class WatchingOutput : public ReportOutput {
public:
    // Preview runs are given an output built with true, print runs one built with the default.
    explicit WatchingOutput(bool preview = false) : m_preview(preview) {}
    bool isPreview() const override { return m_preview; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage&) override
    {
        // Counts from one and looks before the page is counted: with refuseAt 2 the first page is
        // taken, the second refused, and `pages` stays at 1. The default 0 refuses nothing.
        if (refuseAt > 0 && pages + 1 == refuseAt) {
            error = {ReportError::PrinterFailure, QStringLiteral("The printer refused the page.")};
            return false;
        }
        ++pages;
        // Called while the run is still inside addPage, before the print tables are emptied, which
        // is the one moment a test can see the rows a page is drawn from.
        if (onPage)
            onPage();
        return true;
    }
    void endRun() override {}
    // Just notes the call, so that a test can tell an aborted document from a finished one.
    void abort() override { aborted = true; }
    // The end of the document succeeds here, so a refused page is the one printer failure this
    // output can bring about.
    bool finish() override { return true; }
    ReportError lastError() const override { return error; }

    std::function<void()> onPage;
    int pages = 0;
    int refuseAt = 0;
    bool aborted = false;
    ReportError error;

private:
    bool m_preview;
};

// The health-coverage layouts drawn by two small test faces.
const FaceRegistry& testFaces()
{
    // Built on the first call and kept until the program ends, so the reference handed to the
    // engine of each test stays valid.
    static const FaceRegistry registry([] {
        QList<FaceLayout> layouts;
        // Three landscape layouts for the 1095-B and none for the 1095-C. A run that needs another
        // name gets the missing-file message.
        for (const char* name : {"rpt95b_b_hor_p1_lazer.rpt", "rpt95b_c_hor_p1_lazer.rpt", "rpt95b_a_hor_p1_pre.rpt"})
            layouts.append(FaceRegistry::bands(name, "1095B", FacePaper::Blank, "TestHealthReturn", 1, true));
        layouts.append(FaceRegistry::single("rpt94b_pre.rpt", "1094B", "TestHealthTransmittal"));
        // Page 2 is the sole 1094-C page with a layout, so Part III prints while Part IV reports a
        // missing file.
        layouts.append(FaceRegistry::single("rpt94c_hor_p2_pre.rpt", "1094C", "TestHealthTransmittal"));
        return layouts;
    }());
    return registry;
}

// A registry without a single layout: every report name is missing.
const FaceRegistry& noFaces()
{
    static const FaceRegistry registry(QList<FaceLayout>{});
    return registry;
}

// Turns a plan into one line a job, such as "1:first.rpt(blank) second.rpt(blank) mask@1": the
// PERSID, the runs in order, and the index of the run before which the numbers are masked. A
// negative maskBefore leaves the mask out, and a job without runs reads "1:". Each job must hold
// at least one key, since the first is read unchecked.
QStringList shape(const QList<PrintJob>& jobs)
{
    QStringList lines;
    for (const PrintJob& job : jobs) {
        QStringList runs;
        for (const ReportRun& run : job.runs)
            runs.append(run.fileName + (run.runner == ReportRunner::Blank ? QStringLiteral("(blank)") : QString()));
        lines.append(QString::number(job.keys.first().persId) + QLatin1Char(':') + runs.join(QLatin1Char(' '))
                     + (job.maskBefore >= 0 ? QStringLiteral(" mask@") + QString::number(job.maskBefore) : QString()));
    }
    return lines;
}

// Builds a request for payer 7 with record "1" of each PERSID, in the order given. It ticks no
// copy, so a test sets the copies it needs.
PrintRequest healthRequest(const char* form, QList<qint64> persIds, Paper paper, PageOrientation orientation)
{
    PrintRequest request;
    request.context.formKey = QString::fromLatin1(form);
    request.context.payerKey = 7;
    for (qint64 persId : persIds)
        request.context.returns.append({persId, QStringLiteral("1")});
    // Masking is off unless a test turns it on, so the plans and rows of the other tests show no
    // effect of it.
    request.context.maskRecipientTin = false;
    request.paper = paper;
    request.orientation = orientation;
    request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");
    return request;
}

} // namespace

// The name depends on form, paper, orientation, continuation and copy together, and some
// combinations have no report at all.
TEST(HealthReportNames, ByPaperOrientationContinuationAndCopy)
{
    using O = PageOrientation;
    struct Case {
        const char* form;
        bool blank;
        O orientation;
        bool continuation;
        FormCopy copy;
        const char* name;   // empty: nothing runs
    };
    // Preprinted landscape uses the "a" report whatever the copy, as the rows for Copies A, B and
    // C show. Copy A has no report on blank paper or on portrait forms. A continuation of the
    // 1095-C is page 3 in landscape and page 2 in portrait, and on blank landscape Copy C it goes
    // back to the "a" report.
    const QList<Case> cases{
        {"1095B", false, O::Landscape, false, FormCopy::A, "rpt95b_a_hor_p1_pre.rpt"},
        {"1095B", false, O::Landscape, false, FormCopy::C, "rpt95b_a_hor_p1_pre.rpt"},
        {"1095C", false, O::Landscape, true, FormCopy::B, "rpt95c_a_hor_p3_pre.rpt"},
        {"1095C", false, O::Portrait, false, FormCopy::A, ""},
        {"1095C", false, O::Portrait, false, FormCopy::B, "rpt95c_b_vert_p1_pre.rpt"},
        {"1095B", false, O::Portrait, true, FormCopy::C, "rpt95b_b_vert_p2_pre.rpt"},
        {"1095B", true, O::Landscape, false, FormCopy::A, ""},
        {"1095B", true, O::Landscape, false, FormCopy::B, "rpt95b_b_hor_p1_lazer.rpt"},
        {"1095C", true, O::Landscape, false, FormCopy::C, "rpt95c_c_hor_p1_lazer.rpt"},
        {"1095C", true, O::Landscape, true, FormCopy::C, "rpt95c_a_hor_p3_lazer.rpt"},
        {"1095B", true, O::Portrait, false, FormCopy::B, "rpt95b_b_vert_p1_lazer.rpt"},
        {"1095C", true, O::Portrait, true, FormCopy::B, "rpt95c_b_vert_p2_lazer.rpt"},
        {"1095B", false, O::None, false, FormCopy::A, ""},
        {"1095B", false, O::Landscape, false, FormCopy::D, ""},
        {"1094B", false, O::Landscape, false, FormCopy::A, ""},
    };
    for (const Case& c : cases) {
        const std::optional<ReportRun> run =
            HealthReportNameFor(QString::fromLatin1(c.form), c.copy, c.blank, c.orientation, c.continuation);
        const QString label = QStringLiteral("%1 %2").arg(QLatin1String(c.form), QLatin1String(c.name));
        // No run and an empty expected name compare equal, so one check covers both the named and
        // the nameless cases.
        EXPECT_EQ(run ? run->fileName : QString(), QLatin1String(c.name)) << label.toStdString();
        if (run) {
            // The runner follows the paper alone: Blank for blank paper, Preprinted for the forms.
            EXPECT_EQ(run->runner, c.blank ? ReportRunner::Blank : ReportRunner::Preprinted) << label.toStdString();
        }
    }
    EXPECT_EQ(Report1094CPage(Page1094C::PartsIAndII), QStringLiteral("rpt94c_hor_p1_pre.rpt"));
    EXPECT_EQ(Report1094CPage(Page1094C::PartIII), QStringLiteral("rpt94c_hor_p2_pre.rpt"));
    EXPECT_EQ(Report1094CPage(Page1094C::PartIV), QStringLiteral("rpt94c_hor_p3_pre.rpt"));
    // With no page chosen there is no file name to run, and the answer is an empty text.
    EXPECT_TRUE(Report1094CPage(Page1094C::None).isEmpty());
}

// A plan is a list of jobs, one for each return when printing and just the first return for a
// preview. The ticked copies become the runs of each job.
TEST(HealthJobPlans, OneReturnAJobEveryTickedCopyAndTheMaskBeforeCopyB)
{
    struct Case {
        const char* name;
        PrintRequest request;
        bool forPrint;
        QStringList jobs;
    };
    QList<Case> cases;
    {
        PrintRequest r = healthRequest("1095B", {1, 2}, Paper::Blank, PageOrientation::Landscape);
        r.context.copyB = r.context.copyC = true;
        cases.append({"two returns, blank landscape, B and C", r, true,
                      {"1:rpt95b_b_hor_p1_lazer.rpt(blank) rpt95b_c_hor_p1_lazer.rpt(blank)",
                       "2:rpt95b_b_hor_p1_lazer.rpt(blank) rpt95b_c_hor_p1_lazer.rpt(blank)"}});
    }
    {
        PrintRequest r = healthRequest("1095C", {1}, Paper::Preprinted, PageOrientation::Portrait);
        r.context.copyA = true;
        // The return still gets its job, only with no runs in it, which is why the expected line
        // is "1:" and not an empty list.
        cases.append({"Copy A on portrait forms prints nothing", r, true, {"1:"}});
    }
    {
        PrintRequest r = healthRequest("1095B", {1}, Paper::Preprinted, PageOrientation::None);
        r.context.copyA = true;
        cases.append({"Copy A without an orientation prints nothing", r, true, {"1:"}});
    }
    {
        PrintRequest r = healthRequest("1095B", {1, 2}, Paper::Preprinted, PageOrientation::Landscape);
        r.context.copyA = r.context.copyB = r.context.copyC = true;
        r.context.maskRecipientTin = true;
        // The same request is planned twice, here and for the preview below. Print masks before
        // run 0, so Copy A is masked too; the preview masks before run 1, which leaves Copy A in
        // clear.
        cases.append({"print masks before every copy", r, true,
                      {"1:rpt95b_a_hor_p1_pre.rpt rpt95b_a_hor_p1_pre.rpt rpt95b_a_hor_p1_pre.rpt mask@0",
                       "2:rpt95b_a_hor_p1_pre.rpt rpt95b_a_hor_p1_pre.rpt rpt95b_a_hor_p1_pre.rpt mask@0"}});
        cases.append({"preview: the first return, Copy A before the mask", r, false,
                      {"1:rpt95b_a_hor_p1_pre.rpt rpt95b_a_hor_p1_pre.rpt rpt95b_a_hor_p1_pre.rpt mask@1"}});
    }
    {
        // The PERSIDs are out of order on purpose: the preview takes 3, the first chosen, and not
        // 1, the lowest.
        PrintRequest r = healthRequest("1095C", {3, 1, 2}, Paper::Blank, PageOrientation::Landscape);
        r.context.copyC = true;
        r.context.continuation = true;
        // Masking is asked for but Copy B is not ticked, so the plan has no mask and the line ends
        // after its report name.
        r.context.maskRecipientTin = true;
        cases.append({"preview of three: the first; no mask without Copy B", r, false,
                      {"3:rpt95c_a_hor_p3_lazer.rpt(blank)"}});
    }
    for (const Case& c : cases)
        EXPECT_EQ(shape(PlanHealthJobs(c.request, c.request.context.returns, c.forPrint)), c.jobs) << c.name;
}

namespace {

// Payer 7 with three 1095-B returns and two 1095-C returns, names stored with a double
// quote for the apostrophe.
class HealthJobs : public PayerDataFile {
protected:
    // The base class prepares the data file first, as the payer and the returns are written into
    // it.
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(7, QStringLiteral("O\"Brien Health"), QStringLiteral("12-3456789"));
        // The two forms keep a covered person's number in different columns, so the column name is
        // passed along with the table.
        for (qint64 persId : {1, 2, 3})
            addReturn(QStringLiteral("1095B"), persId, QStringLiteral("PART4_23B"));
        for (qint64 persId : {1, 2})
            addReturn(QStringLiteral("1095C"), persId, QStringLiteral("PART3_17B"));
        // Leaves the message list empty, so a test that counts or indexes the messages sees its
        // own alone.
        prompter.shown.clear();
    }

    void addReturn(const QString& table, qint64 persId, const QString& coveredSsn)
    {
        // Returns start finished, uncorrected and with an empty YEAR. The print runs write "94",
        // "B94" or "C94" into YEAR, so an empty one means that a return has not been marked.
        insertRow(table, {{"COMPFEDID", 7},
                          {"PERSID", persId},
                          {"ID_CLIENT", "1"},
                          {"R_SSN", QStringLiteral("123-45-678%1").arg(persId)},
                          {"R_FULLNAME", "Jo Doe"},
                          {"R_LNAME", QStringLiteral("O\"Neil%1").arg(persId)},
                          {"CORRECTED", ""},
                          {"FINISHED", -1},
                          {"YEAR", ""},
                          {coveredSsn, "111-22-3333"}});
    }

    // Takes every column of every row as text in rowid order, so comparing two dumps shows a
    // change anywhere in the table. A null is written as <null>, so turning an empty text into a
    // null shows as well.
    QStringList dump(const QString& table)
    {
        QStringList lines;
        for (const QVariantList& row : rows(QStringLiteral("SELECT * FROM \"") + table + QStringLiteral("\" ORDER BY rowid"))) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
            lines.append(cells.join(QLatin1Char('|')));
        }
        return lines;
    }

    // Reads Printed as 1 or 0 whatever nonzero value is stored, which keeps the expected rows free
    // of how the flag is written.
    QList<QVariantList> marks(const QString& table)
    {
        return rows(QStringLiteral("SELECT PERSID, Printed <> 0, YEAR FROM \"") + table + QStringLiteral("\" ORDER BY PERSID"));
    }

    // Declared before the two PrintJobs that are built from them: members are initialised in the
    // order of their declaration, so the engines must come first.
    ReportEngine bareEngine{db, prompter, noFaces()};
    ReportEngine facedEngine{db, prompter, testFaces()};
    PrintJobs bare{db, prompter, bareEngine};
    PrintJobs faced{db, prompter, facedEngine};
};

} // namespace

// Without faces for the health forms: the missing-face message, no page, no mark, the
// print tables cleared and the stored returns as they were.
TEST_F(HealthJobs, WithoutAFaceTheMissingFaceIsReportedAndNothingIsMarked)
{
    const QStringList before = dump(QStringLiteral("1095B"));
    PrintRequest request = healthRequest("1095B", {1, 2}, Paper::Blank, PageOrientation::Landscape);
    request.context.copyB = true;
    WatchingOutput output;
    // A missing layout is reported to the user but does not fail the run, so the outcome is still
    // Done.
    EXPECT_EQ(bare.Print(request, output).outcome, PrintOutcome::Done);
    EXPECT_EQ(output.pages, 0);
    // Each return is a job of its own, so two returns with one ticked copy bring the same message
    // twice.
    EXPECT_EQ(shownTexts(prompter), QStringList({"Error # 53 - File not found: rpt95b_b_hor_p1_lazer.rpt",
                                                 "Error # 53 - File not found: rpt95b_b_hor_p1_lazer.rpt"}));
    EXPECT_EQ(dump(QStringLiteral("1095B")), before);
    EXPECT_EQ(count(QStringLiteral("Print1095B")), 0);
    EXPECT_EQ(count(QStringLiteral("Print1095B2")), 0);

    prompter.shown.clear();
    PrintRequest transmittal = healthRequest("1094B", {1, 2}, Paper::Preprinted, PageOrientation::None);
    transmittal.context.copyA = true;
    // The 1094-B asks before it prints. The queued Yes answers that question, which is why the
    // missing-file message below is the second one shown.
    prompter.answers.enqueue(MsgResult::Yes);
    WatchingOutput page;
    EXPECT_EQ(bare.Print(transmittal, page).outcome, PrintOutcome::Done);
    EXPECT_EQ(page.pages, 0);
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].text, QStringLiteral("Error # 53 - File not found: rpt94b_pre.rpt"));
    // A 1094-B page that did not come out must not count the returns either, so YEAR has to be
    // unchanged here too.
    EXPECT_EQ(dump(QStringLiteral("1095B")), before);
}

// Two returns, Copies B and C, covered TINs masked: each job shows its return in
// display form with the TINs masked while its pages go out; once the document ended
// well both are marked printed and waiting for the 1094-B, and nothing else of the
// stored returns changed. The preview shows the first chosen return and marks nothing.
TEST_F(HealthJobs, The1095PrintsOneReturnAJobOnDisplayFormRowsAndMarksAfterwards)
{
    const QStringList before = dump(QStringLiteral("1095B"));
    // Return 2 is chosen before return 1, so the rows seen tell the order of choice from the order
    // of PERSID.
    PrintRequest request = healthRequest("1095B", {2, 1}, Paper::Blank, PageOrientation::Landscape);
    request.context.copyB = request.context.copyC = true;
    request.context.maskRecipientTin = true;

    QList<QVariantList> seen;
    WatchingOutput preview(true);
    // Adds all rows of the print table at every page. Two pages giving exactly two rows therefore
    // also shows that one return is staged at a time.
    preview.onPage = [&] { seen += rows(QStringLiteral("SELECT PERSID, R_LNAME, PART4_23B FROM Print1095B")); };
    EXPECT_EQ(faced.Preview(request, preview).outcome, PrintOutcome::Done) << shownTexts(prompter).join('|').toStdString();
    // One return with Copies B and C gives two pages, although two returns were chosen.
    EXPECT_EQ(preview.pages, 2);
    ASSERT_EQ(seen.size(), 2);
    // The covered number 111-22-3333 shows its last four digits only, and the stored O"Neil2 has
    // its apostrophe.
    EXPECT_EQ(seen[0], (QVariantList{2, QStringLiteral("O'Neil2"), QStringLiteral("***-**-3333")}));
    EXPECT_EQ(dump(QStringLiteral("1095B")), before);

    seen.clear();
    WatchingOutput output;
    output.onPage = [&] { seen += rows(QStringLiteral("SELECT PERSID, R_LNAME, PART4_23B FROM Print1095B")); };
    const PrintJobsResult result = faced.Print(request, output);
    EXPECT_EQ(result.outcome, PrintOutcome::Done) << shownTexts(prompter).join('|').toStdString();
    // Two returns times two copies. Rows 0 and 1 belong to return 2 and rows 2 and 3 to return 1,
    // so `seen[2]` is the first page of the second job.
    EXPECT_EQ(output.pages, 4);
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0], (QVariantList{2, QStringLiteral("O'Neil2"), QStringLiteral("***-**-3333")}));
    EXPECT_EQ(seen[2], (QVariantList{1, QStringLiteral("O'Neil1"), QStringLiteral("***-**-3333")}));
    EXPECT_EQ(count(QStringLiteral("Print1095B")), 0);
    // Working tables made during the run must be gone after it, not just emptied.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'TempPrint1095B%'")).toInt(), 0);
    // Return 3 was not chosen and keeps Printed at 0 and an empty YEAR.
    EXPECT_EQ(marks(QStringLiteral("1095B")),
              (QList<QVariantList>{{1, 1, QStringLiteral("94")}, {2, 1, QStringLiteral("94")}, {3, 0, QString()}}));
    // Puts back the two columns the run may write. If the dump then equals the one taken before,
    // no other column was changed.
    exec(QStringLiteral("UPDATE [1095B] SET Printed = 0, YEAR = ''"));
    EXPECT_EQ(dump(QStringLiteral("1095B")), before);
}

// A printer refusing a page ends the document: the user is told, nothing is marked. The
// 1095-C with Copy A
// is made ready for its 1094-C; with Copy B only it is printed but not made ready.
TEST_F(HealthJobs, A1095IsMarkedOnlyWhenTheDocumentEndedWell)
{
    const QString form = QStringLiteral("1095B");
    PrintRequest request = healthRequest("1095B", {1, 2}, Paper::Blank, PageOrientation::Landscape);
    request.context.copyB = true;
    WatchingOutput refused;
    // The page of the first return is taken and the page of the second refused. Return 1 stays
    // unmarked as well, since marking waits for the end of the whole document.
    refused.refuseAt = 2;
    EXPECT_EQ(faced.Print(request, refused).outcome, PrintOutcome::Failed);
    EXPECT_TRUE(refused.aborted);
    EXPECT_EQ(shownTexts(prompter), QStringList{QStringLiteral("The printer refused the page. No return was marked as printed.")});
    EXPECT_EQ(count(form, QStringLiteral("Printed <> 0")), 0);
    // The print table is emptied after a failed run just as after a good one.
    EXPECT_EQ(count(QStringLiteral("Print1095B")), 0);

    // No layout for the copy: staged, nothing printed, nothing marked.
    PrintRequest portraitA = healthRequest("1095B", {1}, Paper::Preprinted, PageOrientation::Portrait);
    portraitA.context.copyA = true;
    WatchingOutput none;
    EXPECT_EQ(faced.Print(portraitA, none).outcome, PrintOutcome::Done);
    EXPECT_EQ(none.pages, 0);
    EXPECT_EQ(count(form, QStringLiteral("Printed <> 0")), 0);
}

// The 1094-B of policy holders chosen among the returns not yet printed: the question,
// the page over the transmittal row in display form, the row back in stored form after
// it, and the returns counted in the 1094-B only once the page came out.
TEST_F(HealthJobs, The1094BAsksPrintsItsRowInDisplayFormAndCountsTheReturns)
{
    // Returns 1 and 3 are chosen and 2 is left out, so the marks below show whether the count went
    // to the chosen returns or to all of them.
    PrintRequest request = healthRequest("1094B", {1, 3}, Paper::Preprinted, PageOrientation::None);
    request.context.copyA = true;

    // Chosen among the printed returns: no question, nothing printed.
    request.fromPrintedList = true;
    WatchingOutput quiet;
    EXPECT_EQ(faced.Print(request, quiet).outcome, PrintOutcome::Done);
    EXPECT_EQ(quiet.pages, 0);
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Answered No: nothing staged, printed or marked.
    request.fromPrintedList = false;
    prompter.answers.enqueue(MsgResult::No);
    WatchingOutput no;
    // A No has an outcome of its own, apart from Done and from the Refused of a failed check.
    EXPECT_EQ(faced.Print(request, no).outcome, PrintOutcome::Answered);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("Would you like to print 1094-B form for 2 policy holder(s) only?\r\nClick YES to print "
                             "1094-B form for those policy holders.\r\nClick NO to terminate this process."));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(no.pages, 0);
    // The question comes before the staging, so a No leaves the transmittal table empty.
    EXPECT_EQ(count(QStringLiteral("TempPrint1094B")), 0);

    // Yes: the page shows the payer's name with its apostrophe.
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    QVariantList seen;
    WatchingOutput output;
    // value(0) gives an empty list when the table has no row, so a missing row shows as a failed
    // comparison below and not as an access out of range.
    output.onPage = [&] { seen = rows(QStringLiteral("SELECT P_NAME, totCount FROM TempPrint1094B")).value(0); };
    EXPECT_EQ(faced.Print(request, output).outcome, PrintOutcome::Done) << shownTexts(prompter).join('|').toStdString();
    EXPECT_EQ(output.pages, 1);
    EXPECT_EQ(seen, (QVariantList{QStringLiteral("O'Brien Health"), 2}));
    // The transmittal row stays after the run, unlike the 1095 print rows, and is turned back to
    // the stored double quote.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM TempPrint1094B")).toString(), QStringLiteral("O\"Brien Health"));
    // The two returns copied for the transmittal also stay in the print table.
    EXPECT_EQ(count(QStringLiteral("Print1095B")), 2);
    // YEAR is set for the two returns counted, but Printed stays 0: the page that came out was the
    // transmittal, not the returns.
    EXPECT_EQ(marks(QStringLiteral("1095B")),
              (QList<QVariantList>{{1, 0, QStringLiteral("B94")}, {2, 0, QString()}, {3, 0, QStringLiteral("B94")}}));

    // The preview asks its own question and marks nothing.
    exec(QStringLiteral("UPDATE [1095B] SET YEAR = ''"));
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    WatchingOutput preview(true);
    EXPECT_EQ(faced.Preview(request, preview).outcome, PrintOutcome::Done);
    EXPECT_EQ(preview.pages, 1);
    EXPECT_TRUE(prompter.shown[0].text.startsWith(QStringLiteral("Would you like to preview 1094-B form for 2")));
    // YEAR was emptied before the preview, so a mark found here could only come from it.
    EXPECT_EQ(count(QStringLiteral("1095B"), QStringLiteral("YEAR <> ''")), 0);
}

// The 1094-B's clearings before it copies the chosen returns, each logged under its
// step's label when it fails: the print empties the 1095-B print table and its own row;
// the preview the screen's work row too for a first filing, every print table for a
// correction.
TEST_F(HealthJobs, The1094BClearingsAreLoggedUnderTheirLabels)
{
    // The labels differ in as little as the case of one letter: emptying TempPrint1094B is "Clear
    // off 1094B" in a first print and "Clear off 1094b" in a corrected one. The comparison is
    // exact, so the label shows which path ran.
    const struct {
        bool forPrint;
        bool corrected;
        const char* table;
        const char* label;
    } cases[] = {
        {true, false, "Print1095B", "Clear off"},
        {true, false, "TempPrint1094B", "Clear off 1094B"},
        {true, true, "Print1095B", "Clear off"},
        {true, true, "TempPrint1094B", "Clear off 1094b"},
        {false, false, "Temp1094B", "Clear off 1094b"},
        {false, false, "TempPrint1094B", "Clear off 1094b Temp file"},
        {false, false, "Print1095B", "Clear off"},
        {false, true, "TempPrint1094B", "Clear off 1094B"},
        {false, true, "Print99MISC", "1099MISC.Delete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.forPrint ? "print " : "preview ") + (c.corrected ? "corrected " : "") + c.table);
        PrintRequest request = healthRequest("1094B", {1, 3}, Paper::Preprinted, PageOrientation::None);
        request.context.copyA = true;
        request.context.corrected = c.corrected;
        // The trigger below fires for each deleted row. With an empty table the delete would
        // succeed and nothing would be logged.
        insertRow(QLatin1String(c.table), {{QStringLiteral("COMPFEDID"), 7}});
        exec(QStringLiteral("CREATE TRIGGER locked BEFORE DELETE ON ") + QLatin1String(c.table)
             + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        // A correction asks no question. An answer queued for it would be left over and taken by a
        // later case.
        if (!c.corrected)
            prompter.answers.enqueue(MsgResult::Yes);
        WatchingOutput output(!c.forPrint);
        if (c.forPrint)
            faced.Print(request, output);
        else
            faced.Preview(request, output);
        // A clearing that fails ends the run before its page, so a transmittal is never drawn over
        // rows left from an earlier one.
        EXPECT_EQ(output.pages, 0);
        // Entry grows with each log line, so the highest one is the last failure logged.
        EXPECT_EQ(scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry DESC LIMIT 1")).toString(),
                  QLatin1String(c.label));
        // Must go before the delete that follows, which the trigger would otherwise abort as well.
        exec(QStringLiteral("DROP TRIGGER locked"));
        exec(QStringLiteral("DELETE FROM ") + QLatin1String(c.table));
        exec(QStringLiteral("DELETE FROM SQLErrors"));
    }
}

// The 1094-B print leaves the 1094-B screen's work row and the other forms' print tables
// as they were, first filing or correction; the preview empties the work row before a
// first filing and every print table before a correction.
TEST_F(HealthJobs, The1094BPrintEmptiesOnlyTheTablesItFills)
{
    // Return 3 becomes the corrected one. The correction cases below choose it, and the first
    // filings choose return 1.
    exec(QStringLiteral("UPDATE [1095B] SET CORRECTED = 'X' WHERE PERSID = 3"));
    const struct {
        bool forPrint;
        bool corrected;
        bool workRowKept;
        bool otherPrintTablesKept;
    } cases[] = {
        {true, false, true, true},
        {true, true, true, true},
        {false, false, false, true},
        {false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.forPrint ? "print" : "preview") + (c.corrected ? " corrected" : ""));
        insertRow(QStringLiteral("Temp1094B"), {{QStringLiteral("COMPFEDID"), 7}});
        // Rows of another payer in tables of other forms. They show whether a run empties whole
        // tables or leaves them alone.
        for (const char* table : {"Print99MISC", "Print1095C", "PrintW2"})
            insertRow(QLatin1String(table), {{QStringLiteral("COMPFEDID"), 5}});
        PrintRequest request = healthRequest("1094B", {c.corrected ? 3 : 1}, Paper::Preprinted, PageOrientation::None);
        request.context.copyA = true;
        request.context.corrected = c.corrected;
        if (!c.corrected)
            prompter.answers.enqueue(MsgResult::Yes);
        WatchingOutput output(!c.forPrint);
        const PrintJobsResult result = c.forPrint ? faced.Print(request, output) : faced.Preview(request, output);
        EXPECT_EQ(result.outcome, PrintOutcome::Done) << shownTexts(prompter).join('|').toStdString();
        EXPECT_EQ(output.pages, 1);
        // One return was chosen, so one row is left. Rows of the previous case would add up here
        // if the run did not empty the table first.
        EXPECT_EQ(count(QStringLiteral("Print1095B")), 1);
        EXPECT_EQ(count(QStringLiteral("Temp1094B")), c.workRowKept ? 1 : 0);
        for (const char* table : {"Print99MISC", "Print1095C", "PrintW2"})
            EXPECT_EQ(count(QLatin1String(table)), c.otherPrintTablesKept ? 1 : 0) << table;
        // Removes the rows a case kept, so that the next insert starts from empty tables and the
        // expected count of 1 holds.
        for (const char* table : {"Temp1094B", "Print99MISC", "Print1095C", "PrintW2"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        // The print cases count their return in the 1094-B through YEAR; emptying it gives the
        // next case a return not yet counted.
        exec(QStringLiteral("UPDATE [1095B] SET YEAR = ''"));
        prompter.shown.clear();
    }
}

// Each 1095 print table's emptying, before the first return and after each, is logged
// under its label when it fails: "Clear off" in a print, the table's own name in a
// preview.
TEST_F(HealthJobs, AFailedEmptyingOfThe1095PrintTablesIsLoggedUnderItsLabel)
{
    // Gives return 1 a continuation row on both forms. Without one nothing would reach Print1095B2
    // or Print1095C2, and a trigger that fires for each deleted row could not make their emptying
    // fail.
    for (const char* continuation : {"1095B2", "1095C2"})
        insertRow(QLatin1String(continuation), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}});
    for (const auto& [key, table, forPrint, label] :
         {std::tuple{"1095B", "Print1095B", false, "Clear off 1095B"},
          std::tuple{"1095B", "Print1095B2", false, "Clear off 1095B2"},
          std::tuple{"1095C", "Print1095C", false, "Clear off 1095C"},
          std::tuple{"1095C", "Print1095C2", false, "Clear off 1095C2"},
          std::tuple{"1095B", "Print1095B", true, "Clear off"}, std::tuple{"1095B", "Print1095B2", true, "Clear off"},
          std::tuple{"1095C", "Print1095C", true, "Clear off"}, std::tuple{"1095C", "Print1095C2", true, "Clear off"}}) {
        SCOPED_TRACE(std::string(forPrint ? "print " : "preview ") + table);
        // No row is put into the print table here: the run stages one itself, and the trigger then
        // stops its removal.
        exec(QStringLiteral("CREATE TRIGGER lockedPrint BEFORE DELETE ON ") + QLatin1String(table)
             + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        // Copy B of the 1095-C has no layout among the test faces. Its pages are missing, but the
        // emptying checked here still takes place.
        PrintRequest request = healthRequest(key, {1}, Paper::Blank, PageOrientation::Landscape);
        request.context.copyB = true;
        WatchingOutput output(!forPrint);
        if (forPrint)
            faced.Print(request, output);
        else
            faced.Preview(request, output);
        // Dropped before the table is emptied by hand, since the trigger would block that delete
        // too.
        exec(QStringLiteral("DROP TRIGGER lockedPrint"));
        exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        // DISTINCT folds repeated failures of the same step into one row. A single expected row
        // also means that no other step logged an error.
        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT CalledFrom FROM SQLErrors")),
                  (QList<QVariantList>{{QLatin1String(label)}}));
        exec(QStringLiteral("DELETE FROM SQLErrors"));
        // Takes back the marks of a print that went through, so the same return is fresh for the
        // next case.
        exec(QStringLiteral("UPDATE \"") + QLatin1String(key) + QStringLiteral("\" SET Printed = 0, YEAR = ''"));
    }
}

// The 1094-C: the paper and key checks before anything, the print reminder before the
// staging, the chosen page, and the correction notice after the staging.
TEST_F(HealthJobs, The1094CRemindsPrintsTheChosenPageAndCountsTheReturns)
{
    int reminders = 0;
    QList<qint64> countedAtReminder;
    // Notes at the moment of the reminder how many returns already carry "C94". Zeros in this list
    // show that the reminder comes before the returns are counted.
    faced.showPrintReminder = [&] {
        ++reminders;
        countedAtReminder.append(count(QStringLiteral("1095C"), QStringLiteral("YEAR = 'C94'")));
    };
    PrintRequest request = healthRequest("1094C", {1, 2}, Paper::Blank, PageOrientation::None);
    request.context.copyA = true;
    WatchingOutput refused;
    // Blank paper is refused with a message, even though a copy and two returns are chosen.
    EXPECT_EQ(faced.Print(request, refused).outcome, PrintOutcome::Refused);
    EXPECT_EQ(shownTexts(prompter), QStringList({"Please select Printing and Copy options to print 1094-C."}));
    request.paper = Paper::Preprinted;
    // The paper is now right, so the empty choice of returns is what the second refusal is about.
    request.context.returns.clear();
    prompter.shown.clear();
    EXPECT_EQ(faced.Print(request, refused).outcome, PrintOutcome::Refused);
    EXPECT_EQ(shownTexts(prompter), QStringList({"Please select employee(s) to print their 1094-C."}));
    // Both refusals come before the reminder, so the user is not reminded of a print that will not
    // happen.
    EXPECT_EQ(reminders, 0);

    request.context.returns = {{1, "1"}, {2, "1"}};
    // Part III is page 2, the one 1094-C page the test faces can draw.
    request.page1094C = Page1094C::PartIII;
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    WatchingOutput output;
    EXPECT_EQ(faced.Print(request, output).outcome, PrintOutcome::Done) << shownTexts(prompter).join('|').toStdString();
    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(output.pages, 1);
    // The returns are counted with "C94" in YEAR while Printed stays 0, as with the 1094-B.
    EXPECT_EQ(marks(QStringLiteral("1095C")),
              (QList<QVariantList>{{1, 0, QStringLiteral("C94")}, {2, 0, QStringLiteral("C94")}}));

    // A correction: no question; the notice once the returns are staged. Part IV has no
    // face yet: its message, and nothing counted.
    exec(QStringLiteral("UPDATE [1095C] SET YEAR = '', CORRECTED = 'X'"));
    request.context.corrected = true;
    request.page1094C = Page1094C::PartIV;
    prompter.shown.clear();
    // The status panel's progress text is emptied once the corrected transmittal is staged.
    QStringList status{QStringLiteral("Working on 1095-C returns ...")};
    // The list starts with a progress text, so its last entry is empty only if showStatus was
    // really called with an empty text.
    faced.showStatus = [&](const QString& text) { status.append(text); };
    WatchingOutput corrected;
    EXPECT_EQ(faced.Print(request, corrected).outcome, PrintOutcome::Done);
    EXPECT_EQ(status.last(), QString());
    // The notice takes the place of the question, so no answer is queued for this run.
    EXPECT_EQ(shownTexts(prompter), QStringList({"You are about to print 1094-C tax correction.",
                                                 "Error # 53 - File not found: rpt94c_hor_p3_pre.rpt"}));
    // The rows were staged before the missing page was found, and they stay in the print table.
    EXPECT_EQ(count(QStringLiteral("Print1095C")), 2);
    // YEAR was emptied before this run, so a mark here would mean the returns were counted without
    // a page.
    EXPECT_EQ(count(QStringLiteral("1095C"), QStringLiteral("YEAR <> ''")), 0);
    EXPECT_EQ(reminders, 2);
    // One entry for each of the two prints. The second is 0 again because YEAR was emptied in
    // between and the reminder still comes ahead of the count.
    EXPECT_EQ(countedAtReminder, (QList<qint64>{0, 0}));

    // The preview never reminds.
    WatchingOutput preview(true);
    // The request is still a correction, so the preview asks nothing and needs no answer. The
    // outcome is left aside, as the number of reminders is the point here.
    faced.Preview(request, preview);
    EXPECT_EQ(reminders, 2);
}
