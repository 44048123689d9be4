#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <QVariant>

#include "FaceRegistry.h"
#include "FormTypes.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "PrintJobPlan.h"
#include "PrintJobTable.h"
#include "PreviewReportOutput.h"
#include "PreviewWindow.h"
#include "PrintJobs.h"
#include "PrintKeys.h"
#include "PrintRequest.h"
#include "ReportEngine.h"
#include "SchemaRegistry.h"

#include <sqlite3.h>

namespace {

// An output that counts pages and runs, and can refuse a page as a device would.
class RecordingOutput : public ReportOutput {
public:
    explicit RecordingOutput(bool preview = false) : m_preview(preview) {}
    bool isPreview() const override { return m_preview; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage&) override
    {
        if (refuseAt > 0 && pages + 1 == refuseAt) {
            error = {ReportError::PrinterFailure, QStringLiteral("The printer refused the page.")};
            return false;
        }
        ++pages;
        return true;
    }
    void endRun() override { ++runs; }
    void abort() override { aborted = true; }
    bool finish() override
    {
        finished = true;
        if (finishFails)
            error = {ReportError::PrinterFailure, QStringLiteral("The printer did not finish the job.")};
        return !finishFails;
    }
    ReportError lastError() const override { return error; }

    int pages = 0;
    int runs = 0;
    int refuseAt = 0;
    // The document ends as one the device could not finish.
    bool finishFails = false;
    bool aborted = false;
    bool finished = false;
    ReportError error;

private:
    bool m_preview;
};

// A PDF file that takes the pages of a preview, so a test can read where they put
// their words.
class PreviewPdfOutput : public PdfReportOutput {
public:
    using PdfReportOutput::PdfReportOutput;
    bool isPreview() const override { return true; }
};

// The e-file members of the screen as a script.
class ScriptedEfile : public PrintEfileChecks {
public:
    bool anyEfiled(const PrintContext&) override { return efiled; }
    void warnEfiledCopyA() override { calls.append(QStringLiteral("warning")); }
    bool showEfileNotice() override
    {
        calls.append(QStringLiteral("notice"));
        return choosesEfile;
    }
    void openEfileFromPrint() override { calls.append(QStringLiteral("efile")); }

    bool efiled = false;
    bool choosesEfile = false;
    QStringList calls;
};

QList<PrintReturnKey> keysOf(int n)
{
    QList<PrintReturnKey> keys;
    for (int i = 1; i <= n; ++i)
        keys.append({i, QStringLiteral("1")});
    return keys;
}

QStringList texts(const QList<PrintReturnKey>& keys)
{
    QStringList lines;
    for (const PrintReturnKey& key : keys)
        lines.append(QString::number(key.persId) + QLatin1Char(',') + key.idClient);
    return lines;
}

PrintRequest requestFor(const char* form, int n, Paper paper = Paper::Preprinted)
{
    PrintRequest request;
    request.context.formKey = QString::fromLatin1(form);
    request.context.payerKey = 7;
    request.context.payerText = QStringLiteral("Acme Supply");
    request.context.returns = keysOf(n);
    request.paper = paper;
    request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");
    const PrintJobForm* row = PrintJobFormFor(request.context.formKey);
    request.layout = row && row->gate != SheetLayout::None ? row->gate : SheetLayout::TwoUp;
    return request;
}

// How each job of a plan looks: its key count and its reports.
QStringList shape(const QList<PrintJob>& jobs)
{
    QStringList lines;
    for (const PrintJob& job : jobs) {
        QStringList runs;
        for (const ReportRun& run : job.runs)
            runs.append(run.fileName + (run.runner == ReportRunner::Blank ? QStringLiteral("(blank)") : QString()));
        lines.append(QString::number(job.keys.size()) + (job.secondFormSlot ? QStringLiteral("+slot") : QString())
                     + QLatin1Char(':') + runs.join(QLatin1Char(' ')));
    }
    return lines;
}

} // namespace

TEST(PrintKeysTest, PseudoKeysFillTheLastSheet)
{
    struct Case {
        const char* form;
        SheetLayout layout;
        int n;
        bool voidForms, box1096, forPrint;
        QStringList added;
    };
    const QList<Case> cases{
        {"1099A", SheetLayout::ThreeUp, 0, false, false, true, {}},
        {"1099A", SheetLayout::ThreeUp, 1, false, false, true, {"99999,98", "99999,99"}},
        {"1099A", SheetLayout::ThreeUp, 2, false, false, true, {"99999,99"}},
        {"1099A", SheetLayout::ThreeUp, 3, false, false, true, {"99999,99"}},
        {"1099A", SheetLayout::ThreeUp, 4, true, false, true, {"99999,98", "99999,99"}},
        {"W2", SheetLayout::ThreeUp, 4, true, false, true, {}},
        {"1099MISC", SheetLayout::TwoUp, 5, true, false, true, {"99999,99"}},
        {"1099MISC", SheetLayout::TwoUp, 5, false, false, true, {}},
        {"1099MISC", SheetLayout::TwoUp, 5, true, true, true, {}},
        {"W3", SheetLayout::TwoUp, 0, true, false, false, {}},
        {"W2C", SheetLayout::TwoUp, 2, true, false, true, {}},
        {"W2C", SheetLayout::TwoUp, 2, true, false, false, {"99999,99"}},
    };
    for (const Case& c : cases) {
        const QList<PrintReturnKey> keys =
            CollectPrintKeys(keysOf(c.n), QString::fromLatin1(c.form), c.layout, c.voidForms, c.box1096, c.forPrint);
        EXPECT_EQ(texts(keys), texts(keysOf(c.n)) + c.added) << c.form << " n=" << c.n;
    }
}

TEST(PrintReportNamesTest, EachFormCopyPaperAndLayoutNamesItsReport)
{
    struct Case {
        const char* form;
        FormCopy copy;
        bool blank;
        SheetLayout layout;
        const char* file;   // empty: none
        ReportRunner runner;
    };
    using C = FormCopy;
    const auto pre = ReportRunner::Preprinted;
    const auto lazer = ReportRunner::Blank;
    const QList<Case> cases{
        {"1099MISC", C::A, true, SheetLayout::TwoUp, "rpt99misc_a_pre.rpt", pre},
        {"1099MISC", C::B, true, SheetLayout::TwoUp, "rpt99misc_b_lazer.rpt", lazer},
        {"1099MISC", C::One, false, SheetLayout::TwoUp, "rpt99misc_c_pre.rpt", pre},
        {"1099MISC", C::Two, true, SheetLayout::TwoUp, "rpt99misc_2_lazer.rpt", lazer},
        {"1099MISC", C::B2, false, SheetLayout::TwoUp, "", pre},
        {"1099MISC", C::B2, true, SheetLayout::TwoUp, "rpt99misc_b2_lazer.rpt", lazer},
        {"1099MISC", C::D, false, SheetLayout::TwoUp, "", pre},
        {"1099R", C::D, false, SheetLayout::TwoUp, "rpt99r_d_pre.rpt", pre},
        {"3921", C::D, true, SheetLayout::ThreeUp, "rpt3921_d_lazer.rpt", lazer},
        {"1098", C::C, true, SheetLayout::ThreeUp, "rpt98_c_lazer.rpt", lazer},
        {"W2G", C::Two, false, SheetLayout::TwoUp, "rptw2g_b_pre.rpt", pre},
        {"W2", C::D, false, SheetLayout::TwoUp, "rptw2apre.rpt", pre},
        {"W2", C::D, true, SheetLayout::TwoUp, "rptw2dlazer.rpt", lazer},
        {"W2", C::Two, false, SheetLayout::TwoUp, "rptw2cpre.rpt", pre},
        {"W2", C::B, false, SheetLayout::ThreeUp, "rptw23horpre.rpt", pre},
        {"W2", C::B, true, SheetLayout::FourVert, "rptw24vertlazer.rpt", lazer},
        {"W2", C::B, true, SheetLayout::FourHoriz, "rptw24horlazer.rpt", lazer},
        {"W2", C::A, true, SheetLayout::FourHoriz, "rptw2apre.rpt", pre},
        {"W2C", C::B, false, SheetLayout::TwoUp, "rptw2corr_a_pre.rpt", pre},
        {"W2C", C::A, true, SheetLayout::TwoUp, "rptw2corr_a_laser.rpt", lazer},
        {"W3", C::A, true, SheetLayout::TwoUp, "rptw3pre.rpt", pre},
        {"1096", C::A, false, SheetLayout::None, "rpt1096pre.rpt", pre},
    };
    for (const Case& c : cases) {
        const std::optional<ReportRun> run = ReportNameFor(QString::fromLatin1(c.form), c.copy, c.blank, c.layout);
        const QString where = QStringLiteral("%1 copy %2 blank %3").arg(QString::fromLatin1(c.form)).arg(int(c.copy)).arg(c.blank);
        if (QByteArray(c.file).isEmpty()) {
            EXPECT_FALSE(run.has_value()) << where.toStdString();
            continue;
        }
        ASSERT_TRUE(run.has_value()) << where.toStdString();
        EXPECT_EQ(run->fileName, QString::fromLatin1(c.file)) << where.toStdString();
        EXPECT_EQ(run->runner, c.runner) << where.toStdString();
    }
}

// Every face the registry draws for a form is reachable through the table of report
// names or the 1095 and 1094-C names, every name of the table is a .rpt file name, and every form type of the print
// screen's job table has its copies named.
TEST(PrintReportNamesTest, TheTableReachesEveryRegisteredFaceAndNamesEveryCopy)
{
    QSet<QString> named;
    for (const ReportNameRow& row : ReportNameRows()) {
        for (const QString& name : {row.preprinted, row.blank}) {
            if (name.isEmpty())
                continue;
            EXPECT_TRUE(name.startsWith(QLatin1String("rpt")) && name.endsWith(QLatin1String(".rpt"))) << name.toStdString();
            named.insert(name);
        }
    }
    // The 1095 names by paper, orientation, copy and page, and the 1094-C pages.
    for (const char* form : {"1095B", "1095C"}) {
        for (FormCopy copy : {FormCopy::A, FormCopy::B, FormCopy::C}) {
            for (int blank = 0; blank < 2; ++blank) {
                for (PageOrientation orientation : {PageOrientation::Landscape, PageOrientation::Portrait}) {
                    for (int continuation = 0; continuation < 2; ++continuation) {
                        if (const auto run = HealthReportNameFor(QLatin1String(form), copy, blank, orientation, continuation))
                            named.insert(run->fileName);
                    }
                }
            }
        }
    }
    for (Page1094C page : {Page1094C::PartsIAndII, Page1094C::PartIII, Page1094C::PartIV})
        named.insert(Report1094CPage(page));
    // And every name has its face: no form prints "File not found".
    QSet<QString> faces;
    for (const FaceLayout& layout : FaceRegistry::standard().layouts())
        faces.insert(layout.fileName.toLower());
    for (const QString& name : named)
        EXPECT_TRUE(faces.contains(name.toLower())) << name.toStdString();
    for (const FaceLayout& layout : FaceRegistry::standard().layouts()) {
        if (layout.formKey.isEmpty() || layout.fileName == QLatin1String("rptw2_ssa.rpt")
            || layout.fileName == QLatin1String("outw24vertpre.rpt"))
            continue;
        EXPECT_TRUE(named.contains(layout.fileName)) << layout.fileName.toStdString();
    }
    for (const PrintJobForm& form : PrintJobForms()) {
        if (form.driver == PrintDriver::Health)
            continue;
        for (FormCopy copy : form.copies)
            EXPECT_TRUE(ReportNameFor(form.formKey, copy, true).has_value()) << form.formKey.toStdString();
    }
}

TEST(PrintJobPlanTest, JobsComeInTheOrderTheSheetsLeaveThePrinter)
{
    struct Case {
        const char* name;
        PrintRequest request;
        bool preview;
        QStringList jobs;
    };
    auto misc = [](int n) { return requestFor("1099MISC", n); };
    QList<Case> cases;
    {
        PrintRequest r = misc(5);
        r.context.copyB = true;
        cases.append({"1099-MISC n=5 Copy B: two, two, one", r, false,
                      {"2:rpt99misc_b_pre.rpt", "2:rpt99misc_b_pre.rpt", "1:rpt99misc_b_pre.rpt"}});
    }
    {
        PrintRequest r = misc(3);
        r.context.copyB = r.context.copyC = true;
        r.paper = Paper::Blank;
        cases.append({"n=3 Copies B and C: four jobs", r, false,
                      {"2:rpt99misc_b_lazer.rpt(blank)", "1:rpt99misc_b_lazer.rpt(blank)", "2:rpt99misc_c_lazer.rpt(blank)",
                       "1:rpt99misc_c_lazer.rpt(blank)"}});
    }
    {
        PrintRequest r = misc(1);
        r.context.copyA = r.context.copyB = true;
        r.context.secondForm = CheckValue::Ticked;
        cases.append({"one key: one job of every copy on the second form", r, false,
                      {"1+slot:rpt99misc_a_pre.rpt rpt99misc_b_pre.rpt"}});
    }
    {
        PrintRequest r = misc(2);
        r.copyB2 = r.copyB2Shown = true;
        r.context.copyB = true;
        cases.append({"B2: one job a key on blank paper", r, false,
                      {"1:rpt99misc_b2_lazer.rpt(blank)", "1:rpt99misc_b2_lazer.rpt(blank)"}});
    }
    {
        PrintRequest r = requestFor("1099A", 5);
        r.context.returns = CollectPrintKeys(r.context.returns, "1099A", SheetLayout::ThreeUp, false, false, true);
        r.context.copyB = true;
        cases.append({"second driver: pages of three", r, false, {"3:rpt99a_b_pre.rpt", "3:rpt99a_b_pre.rpt"}});
    }
    {
        PrintRequest r = requestFor("1099A", 2);
        r.context.copyB = true;
        r.layout = SheetLayout::TwoUp;
        cases.append({"second driver off its layout: staged, not shown", r, false, {"2:"}});
    }
    {
        PrintRequest r = requestFor("W2", 3);
        r.layout = SheetLayout::ThreeUp;
        r.context.copyB = r.context.copy2 = true;
        cases.append({"W-2 3-up: one job an employee", r, false,
                      {"1:rptw23horpre.rpt", "1:rptw23horpre.rpt", "1:rptw23horpre.rpt"}});
    }
    {
        PrintRequest r = requestFor("W2", 5, Paper::Blank);
        r.context.copyB = true;
        cases.append({"W-2 2-up n=5 on blank paper", r, false,
                      {"2:rptw2blazer.rpt(blank)", "2:rptw2blazer.rpt(blank)", "1:rptw2blazer.rpt(blank)"}});
    }
    {
        PrintRequest r = requestFor("W2C", 2);
        r.context.copyB = r.context.copyC = true;
        cases.append({"W-2C: one job a key", r, false,
                      {"1:rptw2corr_a_pre.rpt rptw2corr_c_pre.rpt", "1:rptw2corr_a_pre.rpt rptw2corr_c_pre.rpt"}});
    }
    {
        PrintRequest r = misc(5);
        r.context.copyA = r.context.copyB = true;
        cases.append({"preview: every key once, every copy once", r, true, {"5:rpt99misc_a_pre.rpt rpt99misc_b_pre.rpt"}});
    }
    {
        PrintRequest r = requestFor("5498", 2);
        r.layout = SheetLayout::ThreeUp;
        r.context.copyB = true;
        cases.append({"preview off the form's layout shows nothing", r, true, {"2:"}});
    }
    {
        PrintRequest r = requestFor("1098E", 2, Paper::Blank);
        r.outsource = true;
        r.context.copyB = true;
        cases.append({"preview: Outsource takes the pre-printed layouts of 1098-E", r, true, {"2:rpt98e_b_pre.rpt"}});
    }
    for (const Case& c : cases) {
        const PrintJobForm& form = *PrintJobFormFor(c.request.context.formKey);
        const QList<PrintJob> jobs = c.preview ? PlanPreviewJobs(form, c.request, c.request.context.returns)
                                               : PlanPrintJobs(form, c.request, c.request.context.returns);
        EXPECT_EQ(shape(jobs), c.jobs) << c.name;
    }
}

namespace {

class PrintJobsTest : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(7, QStringLiteral("Acme Supply"), QStringLiteral("12-3456789"));
    }

    void addMisc(qint64 persId, const QString& last, const QVariantMap& more = {})
    {
        QVariantMap values{{"COMPFEDID", 7},
                           {"PERSID", persId},
                           {"ID_CLIENT", "1"},
                           {"R_SSN", QStringLiteral("123-45-%1").arg(6780 + persId)},
                           {"R_FNAME", "Ann"},
                           {"R_LNAME", last},
                           {"P_NAME", "Acme Supply"},
                           {"FEDERALID", "12-3456789"},
                           {"FINISHED", -1}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        insertRow(QStringLiteral("1099MISC"), values);
    }

    QStringList dumpReturns(const QString& table)
    {
        QStringList dump;
        for (const QVariantList& row : rows(QStringLiteral("SELECT * FROM \"") + table + QStringLiteral("\" ORDER BY rowid"))) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
            dump.append(cells.join(QLatin1Char('|')));
        }
        return dump;
    }

    qint64 printed(const QString& table = QStringLiteral("1099MISC"))
    {
        return count(table, QStringLiteral("Printed <> 0"));
    }

    void fiveMisc()
    {
        const QStringList names{"Baker", "Cole", "Diaz", "Evans", "Ford"};
        for (int i = 0; i < names.size(); ++i)
            addMisc(i + 1, names[i], {{"R_NAME2", "O\"Neil & Co"}});
    }

    ReportEngine engine{db, prompter};
    ScriptedEfile efile;
    PrintJobs jobs{db, prompter, engine, &efile};
};

} // namespace

TEST_F(PrintJobsTest, ChecksRunInOrderAndTheFirstFailureEndsTheCommand)
{
    addMisc(1, "Baker");
    struct Case {
        const char* name;
        std::function<void(PrintRequest&)> change;
        bool forPrint;
        QString text;
        QString title;
    };
    const QString form = QStringLiteral("Print Tax Form");
    const QString printing = QStringLiteral("Tax Form Printing");
    const QList<Case> cases{
        {"W-2C without a year", [](PrintRequest& r) { r.context.formKey = "W2C"; }, true,
         "Please select the year to report W-2C tax.", form},
        {"W-3C without a year (print)", [](PrintRequest& r) { r.context.formKey = "W3C"; }, true,
         "Please select the year to report W3C tax.", form},
        {"W-3C without a year (preview)", [](PrintRequest& r) { r.context.formKey = "W3C"; }, false,
         "Please select the year to report W-3C tax.", form},
        {"no recipients (print)", [](PrintRequest& r) { r.context.returns.clear(); r.paper = Paper::None; }, true,
         "Please select recipient(s)/payee(s) to print.", form},
        {"no list worked in, void forms on 2-up (print)",
         [](PrintRequest& r) {
             r.context.returns.clear();
             r.listActive = false;
             r.layout = SheetLayout::TwoUp;
             r.context.voidForms = CheckValue::Ticked;
         },
         true, "Please select recipient(s)/payee(s) to print.", form},
        {"no recipients (preview)", [](PrintRequest& r) { r.context.returns.clear(); }, false,
         "Please select payee(s)/recipient(s) to preview.", form},
        {"Outsource alone", [](PrintRequest& r) { r.paper = Paper::None; r.outsource = true; r.context.copyB = false; }, true,
         "Please select Printing option (Pre-printed or Laser Generated) to print.", printing},
        {"no copy", [](PrintRequest& r) { r.context.copyB = false; }, false, "Please select Copy option to view.", printing},
        {"1095-C Copy B without orientation",
         [](PrintRequest& r) { r.context.formKey = "1095C"; }, true,
         "Please select Portrait or Landscape orientation to print.", printing},
    };
    const QStringList before = dumpReturns(QStringLiteral("1099MISC"));
    for (const Case& c : cases) {
        prompter.shown.clear();
        PrintRequest request = requestFor("1099MISC", 1);
        request.context.copyB = true;
        c.change(request);
        RecordingOutput output;
        const PrintJobsResult result = c.forPrint ? jobs.Print(request, output) : jobs.Preview(request, output);
        EXPECT_EQ(result.outcome, PrintOutcome::Refused) << c.name;
        ASSERT_EQ(prompter.shown.size(), 1) << c.name;
        EXPECT_EQ(prompter.shown[0].text, c.text) << c.name;
        EXPECT_EQ(prompter.shown[0].title, c.title) << c.name;
        EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Information) << c.name;
        EXPECT_EQ(output.pages, 0) << c.name;
    }
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 0);
    EXPECT_EQ(dumpReturns(QStringLiteral("1099MISC")), before);
}

// Five returns, Copies A and B on pre-printed forms: three sheets of Copy A, then three
// of Copy B; the five are marked printed; the preview shows the same and marks nothing.
TEST_F(PrintJobsTest, PrintMarksTheReturnsWhosePagesCameOutAndPreviewMarksNothing)
{
    fiveMisc();
    const QStringList before = dumpReturns(QStringLiteral("1099MISC"));
    PrintRequest request = requestFor("1099MISC", 5);
    request.context.copyA = request.context.copyB = true;

    RecordingOutput preview(true);
    EXPECT_EQ(jobs.Preview(request, preview).outcome, PrintOutcome::Done);
    EXPECT_EQ(preview.pages, 6);
    EXPECT_EQ(preview.runs, 2);
    EXPECT_EQ(dumpReturns(QStringLiteral("1099MISC")), before);

    RecordingOutput output;
    const PrintJobsResult result = jobs.Print(request, output);
    EXPECT_EQ(result.outcome, PrintOutcome::Done);
    EXPECT_EQ(output.pages, 6);
    EXPECT_EQ(output.runs, 6);
    EXPECT_TRUE(output.finished);
    EXPECT_EQ(result.marked.size(), 5);
    EXPECT_EQ(printed(), 5);
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'TempPrint99MISC'")).toInt(), 0);
    // Nothing of the stored returns changed but their printed mark.
    db.Execute(QStringLiteral("UPDATE [1099MISC] SET Printed = 0"), QStringLiteral("test"));
    EXPECT_EQ(dumpReturns(QStringLiteral("1099MISC")), before);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The print table is emptied before a command stages and after its forms came out, each
// time under the label of that step of a preview or a print, so a failure there is
// logged where it happened.
TEST_F(PrintJobsTest, AFailedEmptyingOfThePrintTableIsLoggedUnderItsStep)
{
    insertRow(QStringLiteral("1099B"), {{"COMPFEDID", 7},
                                        {"PERSID", 1},
                                        {"ID_CLIENT", "1"},
                                        {"R_SSN", "123-45-6781"},
                                        {"R_LNAME", "Baker"},
                                        {"FINISHED", -1}});
    // A row an earlier run left behind, which cannot be deleted.
    exec(QStringLiteral("INSERT INTO Print99B (COMPFEDID, PERSID, ID_CLIENT) VALUES (7, 9, '9')"));
    exec(QStringLiteral("CREATE TRIGGER keptRow BEFORE DELETE ON Print99B BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    struct Case {
        bool print;
        const char* start;
        const char* end;
    };
    for (const Case& c : {Case{false, "Clear off Print99B", "Clear off"}, Case{true, "Clear off", "Clear off Print1099B"}}) {
        SCOPED_TRACE(c.print ? "print" : "preview");
        exec(QStringLiteral("DELETE FROM SQLErrors"));
        PrintRequest request = requestFor("1099B", 1);
        request.context.copyB = true;
        RecordingOutput output(!c.print);
        if (c.print)
            jobs.Print(request, output);
        else
            jobs.Preview(request, output);
        QStringList labels;
        for (const QVariantList& row : rows(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry")))
            labels.append(row.value(0).toString());
        // The jobs stage into a table of their own; the stored one is emptied before them
        // and after them.
        EXPECT_EQ(labels, (QStringList{QString::fromLatin1(c.start), QString::fromLatin1(c.end)}));
        prompter.shown.clear();
    }
}

// Another program holds the data file while a command runs: the command stops where
// the file fails it, the user is told the error's number and description as a command
// that meets an error ends, nothing is marked, and every table is as it was but the
// error log.
TEST_F(PrintJobsTest, ADataFileThatFailsTheCommandIsReportedAndChangesNothing)
{
    fiveMisc();
    const auto dumpAll = [this] {
        QStringList dump;
        for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
            if (table.name().compare(QLatin1String("SQLErrors"), Qt::CaseInsensitive) != 0 && db.TableExists(table.name()))
                dump.append(table.name() + QLatin1Char(':') + dumpReturns(table.name()).join(QLatin1Char(';')));
        }
        return dump;
    };
    const QStringList before = dumpAll();
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print ? "print" : "preview");
        prompter.shown.clear();
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_key(holder, key().constData(), int(key().size())), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        PrintRequest request = requestFor("1099MISC", 5);
        request.context.copyB = true;
        RecordingOutput output(!print);
        const PrintJobsResult result = print ? jobs.Print(request, output) : jobs.Preview(request, output);
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);

        EXPECT_EQ(result.outcome, PrintOutcome::Failed);
        EXPECT_TRUE(result.marked.isEmpty());
        EXPECT_TRUE(output.aborted);
        EXPECT_FALSE(output.finished);
        ASSERT_FALSE(prompter.shown.isEmpty());
        const Message& told = prompter.shown.last();
        // As a command ends on an error: no icon, the program's title.
        EXPECT_EQ(told.title, QString());
        EXPECT_EQ(told.icon, MsgIcon::None);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]*  -  \\S")).match(told.text).hasMatch())
            << told.text.toStdString();
        EXPECT_EQ(dumpAll(), before);
        EXPECT_EQ(printed(), 0);
        // The file is whole again for the next command.
        EXPECT_EQ(jobs.Print(request, output).outcome, PrintOutcome::Done);
        exec(QStringLiteral("UPDATE [1099MISC] SET Printed = 0"));
    }
}

// A staging step whose statement the data file refuses logs it and answers false: the
// whole command fails with it, the jobs staged before it included. The user is told,
// no page goes out, nothing is marked and the stored tables are as they were.
TEST_F(PrintJobsTest, AStagingStepThatFailsFailsTheWholeCommand)
{
    fiveMisc();
    const QStringList before = dumpReturns(QStringLiteral("1099MISC"));
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print ? "print" : "preview");
        prompter.shown.clear();
        exec(QStringLiteral("DELETE FROM SQLErrors"));
        // The totals form, staged last, carries the payer line, here too long for the
        // print table: its insert is refused after the returns were staged and sent.
        PrintRequest request = requestFor("1099MISC", 5);
        request.context.copyB = true;
        request.context.voidForms = CheckValue::Ticked;
        request.context.totalForm = CheckValue::Ticked;
        request.context.payerText = QString(300, QLatin1Char('A'));
        RecordingOutput output(!print);
        const PrintJobsResult result = print ? jobs.Print(request, output) : jobs.Preview(request, output);

        EXPECT_EQ(result.outcome, PrintOutcome::Failed);
        EXPECT_TRUE(result.marked.isEmpty());
        EXPECT_TRUE(output.aborted);
        EXPECT_FALSE(output.finished);
        EXPECT_GT(scalar(QStringLiteral("SELECT count(*) FROM SQLErrors WHERE CalledFrom = 'Create Print99MISC'")).toInt(), 0);
        ASSERT_EQ(prompter.shown.size(), 1) << shownTexts(prompter).join(u'|').toStdString();
        const Message& told = prompter.shown.first();
        // As a command ends on an error: no icon, the program's title.
        EXPECT_EQ(told.title, QString());
        EXPECT_EQ(told.icon, MsgIcon::None);
        // The statement's error, as a command that meets one ends.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]*  -  \\S")).match(told.text).hasMatch())
            << told.text.toStdString();
        EXPECT_EQ(printed(), 0);
        EXPECT_EQ(dumpReturns(QStringLiteral("1099MISC")), before);
        EXPECT_EQ(count(QStringLiteral("Print99MISC")), 0);
    }
    // The same command with a payer line that fits prints every form and marks them.
    PrintRequest request = requestFor("1099MISC", 5);
    request.context.copyB = true;
    request.context.voidForms = CheckValue::Ticked;
    request.context.totalForm = CheckValue::Ticked;
    RecordingOutput output;
    EXPECT_EQ(jobs.Print(request, output).outcome, PrintOutcome::Done);
    EXPECT_EQ(printed(), 5);
}

TEST_F(PrintJobsTest, AStoppedOrRefusedDocumentMarksNothing)
{
    fiveMisc();
    PrintRequest request = requestFor("1099MISC", 5);
    request.context.copyB = true;
    RecordingOutput output;
    output.refuseAt = 3;
    const PrintJobsResult result = jobs.Print(request, output);
    EXPECT_EQ(result.outcome, PrintOutcome::Failed);
    EXPECT_TRUE(output.aborted);
    EXPECT_FALSE(output.finished);
    EXPECT_EQ(printed(), 0);
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 0);
    // Told once, by the command, as it gives the document up.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("The printer refused the page. No return was marked as printed."));
    EXPECT_EQ(prompter.shown[0].title, QString());
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::None);
}

// A ticked copy whose layout prints nothing of the chosen returns, a closed layout gate,
// or no face for the form: nothing is marked, and a missing face says so.
TEST_F(PrintJobsTest, ReturnsWithoutPagesStayUnprintedAndAMissingFaceIsReported)
{
    // The program's layouts but those of 1099-INT: its runs name a layout that is missing.
    QList<FaceLayout> layouts = FaceRegistry::standard().layouts();
    layouts.removeIf([](const FaceLayout& layout) { return layout.formKey == QLatin1String("1099INT"); });
    const FaceRegistry withoutInt(layouts);
    ReportEngine engineWithoutInt(db, prompter, withoutInt);
    PrintJobs missing(db, prompter, engineWithoutInt, &efile);

    insertRow(QStringLiteral("1099INT"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"R_SSN", "123-45-6789"},
                                          {"FINISHED", -1}});
    PrintRequest request = requestFor("1099INT", 1);
    request.context.copyB = true;
    RecordingOutput output;
    const PrintJobsResult result = missing.Print(request, output);
    EXPECT_EQ(result.outcome, PrintOutcome::Done);
    EXPECT_EQ(output.pages, 0);
    EXPECT_EQ(printed(QStringLiteral("1099INT")), 0);
    EXPECT_EQ(shownTexts(prompter), QStringList({"Error # 53 - File not found: rpt99int_b_pre.rpt"}));

    prompter.shown.clear();
    RecordingOutput preview(true);
    missing.Preview(request, preview);
    EXPECT_EQ(shownTexts(prompter),
              QStringList({"Reports returned the following error: \r53   File not found: rpt99int_b_pre.rpt"}));

    // A form of pages of three on the 2-up layout: staged and cleared, no report runs
    // (so no word of its missing face), nothing marked.
    prompter.shown.clear();
    insertRow(QStringLiteral("1099A"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"FINISHED", -1}});
    PrintRequest offLayout = requestFor("1099A", 1);
    offLayout.context.copyB = true;
    offLayout.layout = SheetLayout::TwoUp;
    RecordingOutput none;
    EXPECT_EQ(missing.Print(offLayout, none).outcome, PrintOutcome::Done);
    EXPECT_EQ(none.pages, 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(printed(QStringLiteral("1099A")), 0);
    EXPECT_EQ(count(QStringLiteral("Print99A")), 0);
}

TEST_F(PrintJobsTest, CopyAOfAnEfiledFormWarnsOrOffersTheEfileRoute)
{
    addMisc(1, "Baker");
    PrintRequest request = requestFor("1099MISC", 1);
    request.context.copyA = true;

    efile.efiled = true;
    RecordingOutput warned;
    EXPECT_EQ(jobs.Print(request, warned).outcome, PrintOutcome::Done);
    EXPECT_EQ(efile.calls, QStringList({"warning"}));
    EXPECT_EQ(warned.pages, 1);

    efile.calls.clear();
    efile.efiled = false;
    efile.choosesEfile = true;
    db.Execute(QStringLiteral("UPDATE [1099MISC] SET Printed = 0"), QStringLiteral("test"));
    RecordingOutput routed;
    EXPECT_EQ(jobs.Print(request, routed).outcome, PrintOutcome::EfileRoute);
    EXPECT_EQ(efile.calls, QStringList({"notice", "efile"}));
    EXPECT_EQ(routed.pages, 0);
    EXPECT_EQ(printed(), 0);

    // A form without the check never asks.
    efile.calls.clear();
    PrintRequest w2g = requestFor("W2G", 1);
    w2g.context.copyA = true;
    RecordingOutput quiet;
    jobs.Print(w2g, quiet);
    EXPECT_TRUE(efile.calls.isEmpty());
}

// The 1099-MISC Copy B on blank paper into a PDF: the recipients in list order, two a
// sheet, the void form after the last one.
TEST_F(PrintJobsTest, CopyBToPdfShowsTheRecipientsInListOrder)
{
    fiveMisc();
    PrintRequest request = requestFor("1099MISC", 0, Paper::Blank);
    request.context.returns = {{3, "1"}, {1, "1"}, {2, "1"}};
    request.context.copyB = true;
    request.context.voidForms = CheckValue::Ticked;
    const QString path = inProgramFolder(QStringLiteral("misc.pdf"));
    PdfReportOutput output(path);
    const PrintJobsResult result = jobs.Print(request, output);
    ASSERT_EQ(result.outcome, PrintOutcome::Done) << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
    const PdfText pdf = PdfText::read(path);
    ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
    EXPECT_EQ(pdf.pages, 2);
    ASSERT_TRUE(pdf.contains(QStringLiteral("Diaz")) && pdf.contains(QStringLiteral("Baker")) && pdf.contains(QStringLiteral("Cole")));
    EXPECT_EQ(pdf.find(QStringLiteral("Diaz")).first().page, 0);
    EXPECT_EQ(pdf.find(QStringLiteral("Baker")).first().page, 0);
    EXPECT_LT(pdf.find(QStringLiteral("Diaz")).first().box.top(), pdf.find(QStringLiteral("Baker")).first().box.top());
    EXPECT_EQ(pdf.find(QStringLiteral("Cole")).first().page, 1);
    EXPECT_FALSE(pdf.contains(QStringLiteral("Evans")));
    EXPECT_EQ(printed(), 3);
}

// W-2s on the 3-up layout: one job an employee, each the one report of Copies B, C and
// 2 (three forms on a sheet); the W-3 of the payer previews from its stored row.
TEST_F(PrintJobsTest, W2ThreeUpPrintsOneSheetAnEmployeeAndTheW3Previews)
{
    for (qint64 persId = 1; persId <= 3; ++persId)
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                        {"EE_SSN", QStringLiteral("123-45-678%1").arg(persId)},
                                        {"EE_LNAME", QStringLiteral("Worker%1").arg(persId)}, {"E_NAME", "Acme Supply"},
                                        {"WAGES", "1000"}});
    PrintRequest request = requestFor("W2", 3);
    request.layout = SheetLayout::ThreeUp;
    request.context.copyB = request.context.copy2 = true;
    RecordingOutput output;
    const PrintJobsResult result = jobs.Print(request, output);
    EXPECT_EQ(result.outcome, PrintOutcome::Done) << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(output.runs, 3);
    EXPECT_EQ(output.pages, 3);
    EXPECT_EQ(printed(QStringLiteral("W2")), 3);

    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"E_NAME", "Acme Supply"}, {"FILING", "P"}, {"WAGES", "3000"}});
    PrintRequest w3 = requestFor("W3", 0);
    w3.context.copyA = true;
    RecordingOutput preview(true);
    EXPECT_EQ(jobs.Preview(w3, preview).outcome, PrintOutcome::Done)
        << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(preview.pages, 1);

    // A 1095 with Copy A and no orientation: let through, and nothing prints.
    prompter.shown.clear();
    PrintRequest health = requestFor("1095B", 1);
    health.context.copyA = true;
    RecordingOutput none;
    EXPECT_EQ(jobs.Print(health, none).outcome, PrintOutcome::Done);
    EXPECT_EQ(none.pages, 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// A preview of several copies opens a window a copy, each titled with its copy and
// the count, each a little below and right of the one before, all on the screen; the
// 3-up sheet of Copies B, C and 2 is one window.
TEST_F(PrintJobsTest, APreviewOfSeveralCopiesNamesAndSpreadsItsWindows)
{
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                    {"EE_SSN", "123-45-6781"}, {"EE_LNAME", "Worker"}, {"E_NAME", "Acme Supply"},
                                    {"WAGES", "1000"}});
    PrintRequest request = requestFor("W2", 1);
    request.context.copyB = request.context.copyC = request.context.copy2 = true;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    {
        PreviewReportOutput preview(&owner);
        ASSERT_EQ(jobs.Preview(request, preview).outcome, PrintOutcome::Done)
            << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
        const QList<PreviewWindow*> windows = preview.windows();
        QStringList titles;
        QList<QPoint> corners;
        for (PreviewWindow* window : windows) {
            titles.append(window->windowTitle());
            EXPECT_FALSE(corners.contains(window->geometry().topLeft())) << window->windowTitle().toStdString();
            corners.append(window->geometry().topLeft());
            EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->windowTitle().toStdString();
        }
        EXPECT_EQ(titles, (QStringList{"Preview - Copy B (1 of 3)", "Preview - Copy C (2 of 3)",
                                       "Preview - Copy 2 (3 of 3)"}));
        // A window's print command proposes a file named after the forms, not a folder:
        // the printer's own file where no printer is installed, else the document's name
        // that the print dialog makes a file of.
        for (PreviewWindow* window : windows) {
            QPrinter* printer = window->printer();
            EXPECT_EQ(printer->docName(), QStringLiteral("Tallyform tax forms"));
            if (printer->outputFormat() == QPrinter::PdfFormat) {
                EXPECT_TRUE(printer->outputFileName().endsWith(QStringLiteral("/Tallyform tax forms.pdf")))
                    << printer->outputFileName().toStdString();
            }
        }
        qDeleteAll(windows);
    }
    request.layout = SheetLayout::ThreeUp;
    PreviewReportOutput sheet(&owner);
    ASSERT_EQ(jobs.Preview(request, sheet).outcome, PrintOutcome::Done);
    ASSERT_EQ(sheet.windows().size(), 1);
    EXPECT_EQ(sheet.windows().first()->windowTitle(), QStringLiteral("Preview - Copies B, C and 2"));
    qDeleteAll(sheet.windows());
}

// Chosen keys that name no finished return stage nothing: the preview still opens a
// window for each ticked copy, blank; the print prints and marks nothing.
TEST_F(PrintJobsTest, APreviewOfKeysWithoutAFinishedReturnShowsItsCopiesBlank)
{
    addMisc(1, "Baker", {{"FINISHED", 0}});
    PrintRequest request = requestFor("1099MISC", 1);
    request.context.copyA = request.context.copyB = true;
    QWidget owner;
    {
        PreviewReportOutput preview(&owner);
        EXPECT_EQ(jobs.Preview(request, preview).outcome, PrintOutcome::Done);
        QStringList titles;
        for (PreviewWindow* window : preview.windows())
            titles.append(window->windowTitle());
        EXPECT_EQ(titles, (QStringList{"Preview - Copy A (1 of 2)", "Preview - Copy B (2 of 2)"}));
        qDeleteAll(preview.windows());
    }
    RecordingOutput counted(true);
    EXPECT_EQ(jobs.Preview(request, counted).pages, 2);
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 0);

    RecordingOutput output;
    const PrintJobsResult result = jobs.Print(request, output);
    EXPECT_EQ(result.outcome, PrintOutcome::Done);
    EXPECT_EQ(output.pages, 0);
    EXPECT_TRUE(result.marked.isEmpty());
    EXPECT_EQ(printed(), 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The W-3 of employees chosen from the printed list: the question decides between the
// chosen employees' W-2s and the payer's stored W-3; chosen among the W-2s not yet
// printed, no W-3 is printed.
TEST_F(PrintJobsTest, TheW3OfChosenEmployeesTotalsTheirW2s)
{
    for (qint64 persId = 1; persId <= 2; ++persId)
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                        {"EE_SSN", QStringLiteral("123-45-678%1").arg(persId)}, {"E_NAME", "Acme Supply"},
                                        {"WAGES", QString::number(persId * 1000)}});
    PrintRequest request = requestFor("W3", 0);
    request.context.returns = {{2, "1"}};
    request.context.copyA = true;

    // No W-3 follows, yet the W-3 print row an earlier run left is emptied all the same.
    for (const bool forPrint : {false, true}) {
        SCOPED_TRACE(forPrint ? "print" : "preview");
        insertRow(QStringLiteral("TempPrintW3"), {{"COMPFEDID", 7}, {"WAGES", "9999"}});
        RecordingOutput notPrinted(!forPrint);
        EXPECT_EQ((forPrint ? jobs.Print(request, notPrinted) : jobs.Preview(request, notPrinted)).outcome,
                  PrintOutcome::Done);
        EXPECT_EQ(notPrinted.pages, 0);
        EXPECT_EQ(count(QStringLiteral("TempPrintW3")), 0);
        EXPECT_TRUE(prompter.shown.isEmpty());
    }

    request.fromPrintedList = true;
    prompter.answers.enqueue(MsgResult::Yes);
    RecordingOutput output;
    EXPECT_EQ(jobs.Print(request, output).outcome, PrintOutcome::Done)
        << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("Would you like to print W-3 form for 1 payee(s) only?\r\nClick YES to print W-3 form for "
                             "those payees.\r\nClick NO to print W-3 form for the payer.\r\nClick CANCEL to terminate "
                             "this process."));
    EXPECT_EQ(output.pages, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT WAGES FROM TempPrintW3")).value(0).value(0).toString().toDouble(), 2000.0);
}

// The W-3 of chosen employees empties its print row before the question and again after
// the answer; the second emptying is logged under the label of the answer's step, which
// the preview and the print spell apart.
TEST_F(PrintJobsTest, TheW3sPrintRowIsEmptiedAgainUnderTheLabelOfTheAnswer)
{
    // Answers as told, after putting a locked row into the print row's table: only the
    // emptying after the answer meets it.
    struct LockingPrompter : FakePrompter {
        std::function<void()> beforeAnswer;
        MsgResult show(const Message& message) override
        {
            beforeAnswer();
            return FakePrompter::show(message);
        }
    } asking;
    asking.beforeAnswer = [this] { insertRow(QStringLiteral("TempPrintW3"), {{"COMPFEDID", 99}}); };
    PrintJobs w3Jobs{db, asking, engine, &efile};
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"E_NAME", "Acme Supply"}, {"FILING", "P"}, {"WAGES", "3000"}});
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", 2}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                    {"EE_SSN", "123-45-6782"}, {"E_NAME", "Acme Supply"}, {"WAGES", "2000"}});
    const struct {
        bool forPrint;
        MsgResult answer;
        const char* label;
    } cases[] = {
        {false, MsgResult::No, "Clear off W3 Temp file"},
        {true, MsgResult::No, "Clear off W-3 Temp file"},
        {false, MsgResult::Yes, "Clear off W-3 Temp file"},
        {true, MsgResult::Yes, "Clear off W-3 Temp file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label + std::string(c.forPrint ? " print" : " preview"));
        exec(QStringLiteral("CREATE TRIGGER locked BEFORE DELETE ON TempPrintW3 WHEN OLD.COMPFEDID = 99 "
                            "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        PrintRequest request = requestFor("W3", 0);
        request.context.returns = {{2, "1"}};
        request.context.copyA = true;
        request.fromPrintedList = true;
        asking.answers.enqueue(c.answer);
        RecordingOutput output(!c.forPrint);
        const PrintJobsResult result = c.forPrint ? w3Jobs.Print(request, output) : w3Jobs.Preview(request, output);
        // The transmittal could not be staged: the command fails and says so.
        EXPECT_EQ(result.outcome, PrintOutcome::Failed);
        EXPECT_EQ(output.pages, 0);
        ASSERT_FALSE(asking.shown.isEmpty());
        EXPECT_TRUE(asking.shown.last().text.endsWith(QStringLiteral("  -  locked"))) << asking.shown.last().text.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry DESC LIMIT 1")).toString(),
                  QLatin1String(c.label));
        exec(QStringLiteral("DROP TRIGGER locked"));
        exec(QStringLiteral("DELETE FROM TempPrintW3"));
        exec(QStringLiteral("DELETE FROM SQLErrors"));
    }
}

// On pre-printed forms the preview of the W-2, the 1099-MISC and their 2-up sisters
// draws the second form of a sheet 60 twips (3 points) higher than the print; the
// first form and the forms that use the stored alignment as it is stand where the
// print puts them, and blank paper takes no alignment at all.
TEST_F(PrintJobsTest, APreviewOnPreprintedFormsDrawsTheSecondFormHigherThanThePrint)
{
    addMisc(1, "Baker");
    addMisc(2, "Cole");
    for (const auto& [table, finished] : {std::pair{"W2", "YEAR"}, std::pair{"W2G", "FINISHED"}}) {
        for (qint64 persId = 1; persId <= 2; ++persId)
            insertRow(QString::fromLatin1(table),
                      {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"},
                       {QString::fromLatin1(finished), QString::fromLatin1(table) == u"W2" ? QVariant("X") : QVariant(-1)},
                       {"EE_SSN", QStringLiteral("123-45-678%1").arg(persId)},
                       {"EE_FNAME", "Ann"}, {"EE_LNAME", persId == 1 ? "Baker" : "Cole"}, {"E_NAME", "Acme Supply"}});
    }
    const struct {
        const char* form;
        Paper paper;
        double shift;   // points the preview's second form stands above the print's
    } cases[] = {
        {"W2", Paper::Preprinted, 3},
        {"1099MISC", Paper::Preprinted, 3},
        {"W2G", Paper::Preprinted, 0},
        {"1099MISC", Paper::Blank, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + (c.paper == Paper::Blank ? " blank" : " pre-printed"));
        PrintRequest request = requestFor(c.form, 2, c.paper);
        request.context.copyB = true;
        request.offsetTop = QStringLiteral("300");
        request.offsetBottom = QStringLiteral("600");
        const QString printPath = inProgramFolder(QStringLiteral("print.pdf"));
        const QString previewPath = inProgramFolder(QStringLiteral("preview.pdf"));
        QFile::remove(printPath);
        QFile::remove(previewPath);
        {
            PdfReportOutput print(printPath);
            ASSERT_EQ(jobs.Print(request, print).outcome, PrintOutcome::Done)
                << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
            PreviewPdfOutput preview(previewPath);
            ASSERT_EQ(jobs.Preview(request, preview).outcome, PrintOutcome::Done)
                << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
        }
        const PdfText printed = PdfText::read(printPath);
        const PdfText previewed = PdfText::read(previewPath);
        ASSERT_TRUE(printed.error.isEmpty() && previewed.error.isEmpty());
        for (const auto& [name, shift] : {std::pair{"Baker", 0.0}, std::pair{"Cole", c.shift}}) {
            const QString word = QString::fromLatin1(name);
            ASSERT_FALSE(printed.find(word).isEmpty() || previewed.find(word).isEmpty()) << name;
            EXPECT_NEAR(printed.find(word).first().box.top() - previewed.find(word).first().box.top(), shift, 0.2)
                << name;
        }
    }
}

// With the 1096 box ticked, every form type totalled on the 1096 (the W-2G among them,
// whose key begins like the W-2's) prints and previews its 1096, chosen recipients or
// none; the forms the box does not stand for print their own returns.
TEST_F(PrintJobsTest, TheTickedBoxPrintsThe1096OfEveryFormTotalledOnIt)
{
    int forms = 0;
    for (const FormType& type : FormTypes::all()) {
        if (type.SummaryKey != QLatin1String("1096"))
            continue;
        ++forms;
        SCOPED_TRACE(type.Key.toStdString());
        db.Execute(QStringLiteral("DELETE FROM [1096]"), QStringLiteral("test"));
        insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"P_NAME", "Acme Supply"}, {"totCount", 2},
                                           {"TotalAmt", "300"}, {"FEDTAX", "30"}, {type.Key, "X"}, {"FILING", "P"}});
        // A preview with no recipient chosen, a print with one.
        for (bool forPrint : {false, true}) {
            PrintRequest request = requestFor(type.Key.toLatin1().constData(), forPrint ? 1 : 0);
            request.box1096 = true;
            request.context.copyA = true;
            request.context.filingMethod = QStringLiteral("P");
            RecordingOutput output(!forPrint);
            EXPECT_EQ((forPrint ? jobs.Print(request, output) : jobs.Preview(request, output)).outcome,
                      PrintOutcome::Done);
            EXPECT_EQ(output.pages, 1);
            EXPECT_EQ(rows(QStringLiteral("SELECT totCount, P_NAME FROM TempPrint1096")),
                      QList<QVariantList>({{2, "Acme Supply"}}));
            EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
            prompter.shown.clear();
        }
    }
    EXPECT_EQ(forms, 24);

    // The W-2 takes no 1096: its own returns print, and with none chosen it says so.
    PrintRequest w2 = requestFor("W2", 0);
    w2.box1096 = true;
    w2.context.copyA = true;
    RecordingOutput output;
    jobs.Print(w2, output);
    EXPECT_EQ(output.pages, 0);
}

// A transmittal (the 1096, the W-3, the W-3C) whose page the printer refuses, or whose
// document it cannot finish, ends failed, said once, as every print ends that fails: the
// screen then leaves everything as the user left it.
TEST_F(PrintJobsTest, ATransmittalsPrintThatFailsEndsFailedAndIsToldOnce)
{
    addMisc(1, "Baker", {{"PRINTED", -1}});
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"P_NAME", "Acme Supply"}, {"totCount", 1}, {"TotalAmt", "300"},
                                       {"1099MISC", "X"}, {"FILING", "P"}});
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"FILING", "P"}, {"E_NAME", "Acme Supply"}, {"WAGES", "100"}});
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YEAR", "X"}, {"PRINTED", -1},
                                      {"YR_CORR", "2014"}});
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 7}, {"YR_CORR", "2014"}, {"E_NAME", "Acme Supply"}});
    const auto transmittal = [](const char* form) {
        PrintRequest request = requestFor(form, 0);
        request.context.copyA = true;
        request.context.filingMethod = QStringLiteral("P");
        if (request.context.formKey == QLatin1String("1099MISC"))
            request.box1096 = true;
        if (request.context.formKey == QLatin1String("W3C"))
            request.context.w3cYear = QStringLiteral("2014");
        return request;
    };
    for (const char* form : {"1099MISC", "W3", "W3C"}) {
        for (const bool refused : {true, false}) {
            SCOPED_TRACE(std::string(form) + (refused ? ": its page refused" : ": its document not finished"));
            RecordingOutput whole;
            ASSERT_EQ(jobs.Print(transmittal(form), whole).outcome, PrintOutcome::Done)
                << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(whole.pages, 1);
            ASSERT_TRUE(prompter.shown.isEmpty()) << shownTexts(prompter).join(QLatin1Char('|')).toStdString();

            RecordingOutput output;
            output.refuseAt = refused ? 1 : 0;
            output.finishFails = !refused;
            EXPECT_EQ(jobs.Print(transmittal(form), output).outcome, PrintOutcome::Failed);
            EXPECT_EQ(shownTexts(prompter),
                      QStringList{(refused ? QStringLiteral("The printer refused the page.")
                                           : QStringLiteral("The printer did not finish the job."))
                                  + QStringLiteral(" No return was marked as printed.")});
            prompter.shown.clear();
        }
    }
}
