#include "PrintJobs.h"

#include <QSet>

#include "DBObj.h"
#include "DbError.h"
#include "FormTypes.h"
#include "PrintForms.h"
#include "PrintJobTable.h"
#include "PrintKeys.h"
#include "PrintQueries.h"
#include "PrintRequest.h"
#include "PrintStaging.h"
#include "PrintedFlags.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "ReportPage.h"
#include "PrintFillerRows.h"
#include "PrintReportRunner.h"
#include "ReportOutput.h"
#include "SqlScan.h"
#include "Transaction.h"
#include "TransmittalPrintRows.h"

namespace {

const QString kTitle = QStringLiteral("Print Tax Form");
const QString kPrintingTitle = QStringLiteral("Tax Form Printing");

bool isTransmittal(const QString& key)
{
    return key == QLatin1String("W3") || key == QLatin1String("W3C") || key == QLatin1String("1094B")
        || key == QLatin1String("1094C");
}

bool is1095(const QString& key)
{
    return key == QLatin1String("1095B") || key == QLatin1String("1095C");
}

void inform(Prompter& prompter, const QString& text, const QString& title)
{
    prompter.msgBox(text, int(MsgIcon::Information), title);
}

qint64 rowCount(DBObj& db, const QString& table)
{
    RecordSet rows = RecordSet::OpenSnapshot(db.GetDBHandle(),
                                             QStringLiteral("SELECT COUNT(*) FROM ") + QuoteIdentifier(table), {});
    return rows.IsEOF() ? 0 : rows.Value(0).toLongLong();
}

// The window of a previewed copy without a row shows a blank page: Letter paper, upright,
// as every form these jobs print.
int showBlankPage(ReportOutput& output, const QString& caption)
{
    QPageLayout paper(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    paper.setMode(QPageLayout::FullPageMode);
    output.nameRun(caption);
    if (!output.addPage({paper, [](QPainter&) {}}))
        return 0;
    output.endRun();
    return 1;
}

// The returns whose pages came out, each once, in the order they first came out; `known`
// holds the keys among them, so that a command of many jobs costs no more than its keys.
using KnownKeys = QSet<std::pair<qint64, QString>>;
void addMarked(QList<PrintReturnKey>& marked, KnownKeys& known, const QList<PrintReturnKey>& keys)
{
    for (const PrintReturnKey& key : keys) {
        if (!IsPseudoKey(key) && !known.contains({key.persId, key.idClient})) {
            known.insert({key.persId, key.idClient});
            marked.append(key);
        }
    }
}

// The rows of one command's jobs live in a copy of the print table in the connection's
// temporary store, under the same name, with the saved query over it: the staging,
// the report runs and the clean-up reach it by the print table's name, and a job costs
// no write to the data file. Made at the first job, dropped at the end of the command.
class JobScratch {
public:
    JobScratch(DBObj& db, const PrintForm& form) : m_db(db), m_form(form) {}
    ~JobScratch() { drop(); }
    JobScratch(const JobScratch&) = delete;
    JobScratch& operator=(const JobScratch&) = delete;

    bool make()
    {
        if (m_made)
            return true;
        RecordSet definition = RecordSet::OpenSnapshot(
            m_db.GetDBHandle(), QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ?"),
            {m_form.printTable});
        if (definition.IsEOF())
            return false;
        QString sql = definition.Value(0).toString().trimmed();
        if (!sql.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
            return false;
        sql = QStringLiteral("CREATE TEMP TABLE") + sql.mid(12);
        m_made = m_db.Execute(sql, QStringLiteral("Create ") + m_form.printTable) == 0;
        if (m_made)
            m_made = m_db.Execute(QStringLiteral("CREATE TEMP VIEW ") + QuoteIdentifier(query()) + QStringLiteral(" AS SELECT * FROM temp.")
                                      + QuoteIdentifier(m_form.printTable),
                                  QStringLiteral("Create Query"))
                == 0;
        return m_made;
    }

private:
    QString query() const { return QStringLiteral("Temp") + m_form.printTable; }
    void drop()
    {
        m_db.Execute(QStringLiteral("DROP VIEW IF EXISTS temp.") + QuoteIdentifier(query()), QStringLiteral("Delete Query"));
        m_db.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + QuoteIdentifier(m_form.printTable),
                     QStringLiteral("Clear off"));
        m_made = false;
    }

    DBObj& m_db;
    const PrintForm& m_form;
    bool m_made = false;
};

} // namespace

JobOutcome PrintFailure(bool forPrint, int number, const QString& description)
{
    if (number != 0)
        return JobOutcome::failed(QString::number(number) + QStringLiteral("  -  ") + description);
    return JobOutcome::failed(forPrint ? QStringLiteral("The forms could not be printed.")
                                       : QStringLiteral("The forms could not be previewed."),
                              QStringLiteral("No return was marked as printed."));
}

JobOutcome DocumentFailure(bool forPrint, const QString& what)
{
    return JobOutcome::failed(what, forPrint ? QStringLiteral("No return was marked as printed.") : QString());
}

PrintJobs::PrintJobs(DBObj& db, Prompter& prompter, ReportEngine& engine, PrintEfileChecks* efile)
    : m_db(db), m_prompter(prompter), m_engine(engine), m_efile(efile)
{
}

PrintJobsResult PrintJobs::Preview(const PrintRequest& request, ReportOutput& output)
{
    return run(request, output, false);
}

PrintJobsResult PrintJobs::Print(const PrintRequest& request, ReportOutput& output)
{
    return run(request, output, true);
}

bool PrintJobs::CheckChoices(const PrintRequest& request, const QList<PrintReturnKey>& keys, bool forPrint)
{
    return checkKeys(request, keys, forPrint) && checkPaper(request, forPrint);
}

bool PrintJobs::checkKeys(const PrintRequest& request, const QList<PrintReturnKey>& keys, bool forPrint)
{
    const QString& key = request.context.formKey;
    if (request.context.payerKey != 0) {
        if (key == QLatin1String("W2C") && request.yearW2C.trimmed().isEmpty()) {
            inform(m_prompter, QStringLiteral("Please select the year to report W-2C tax."), kTitle);
            return false;
        }
        if (key == QLatin1String("W3C") && request.context.w3cYear.trimmed().isEmpty()) {
            inform(m_prompter,
                   forPrint ? QStringLiteral("Please select the year to report W3C tax.")
                            : QStringLiteral("Please select the year to report W-3C tax."),
                   kTitle);
            return false;
        }
    }
    if (keys.isEmpty() && !isTransmittal(key) && !request.box1096) {
        inform(m_prompter,
               forPrint ? QStringLiteral("Please select recipient(s)/payee(s) to print.")
                        : QStringLiteral("Please select payee(s)/recipient(s) to preview."),
               kTitle);
        return false;
    }
    return true;
}

bool PrintJobs::checkPaper(const PrintRequest& request, bool forPrint)
{
    const QString& key = request.context.formKey;
    const QString verb = forPrint ? QStringLiteral("print") : QStringLiteral("view");
    if (request.paper == Paper::None) {
        inform(m_prompter, QStringLiteral("Please select Printing option (Pre-printed or Laser Generated) to ") + verb
                               + QLatin1Char('.'),
               kPrintingTitle);
        return false;
    }
    if (!request.anyCopy()) {
        inform(m_prompter, QStringLiteral("Please select Copy option to ") + verb + QLatin1Char('.'), kPrintingTitle);
        return false;
    }
    if (is1095(key) && (request.context.copyB || request.context.copyC)
        && request.orientation == PageOrientation::None) {
        inform(m_prompter, QStringLiteral("Please select Portrait or Landscape orientation to ") + verb + QLatin1Char('.'),
               kPrintingTitle);
        return false;
    }
    return true;
}

// Copy A of a form that can be e-filed: the warning when a chosen return is marked for
// e-filing, else the why-e-file notice, whose e-file button ends the command.
bool PrintJobs::efileRoute(const PrintJobForm& form, const PrintRequest& request)
{
    if (!m_efile || !form.efileCheck || !request.context.copyA)
        return false;
    if (!request.context.returns.isEmpty() && m_efile->anyEfiled(request.context)) {
        m_efile->warnEfiledCopyA();
        return false;
    }
    if (m_efile->showEfileNotice()) {
        m_efile->openEfileFromPrint();
        return true;
    }
    return false;
}

PrintJobsResult PrintJobs::run(const PrintRequest& request, ReportOutput& output, bool forPrint)
{
    try {
        return runCommand(request, output, forPrint);
    } catch (const DbError& error) {
        // Each unit of work of the command rolled back as the failure passed it, and the
        // job's own tables went with it; the pages already made are abandoned.
        DocumentState state;
        state.how = DocumentState::How::Unstaged;
        state.failure = {error.number(), error.description()};
        return endDocument(output, forPrint, state, {});
    }
}

PrintJobsResult PrintJobs::failed(ReportOutput& output, const JobOutcome& failure)
{
    output.abort();
    TellJobOutcome(m_prompter, failure);
    return {PrintOutcome::Failed, 0, {}};
}

PrintJobsResult PrintJobs::endDocument(ReportOutput& output, bool forPrint, const DocumentState& state,
                                       PrintJobsResult result, const MarkReturns& mark)
{
    switch (state.how) {
    case DocumentState::How::Unstaged:
        return failed(output, PrintFailure(forPrint, state.failure.number, state.failure.description));
    case DocumentState::How::Stopped:
        // The user's own stop says nothing and leaves everything as it was. What the output
        // refused is told here; anything else that stops a run (no printer) its runner
        // told.
        if (state.stop.number == ReportError::PrinterFailure)
            return failed(output, DocumentFailure(forPrint, state.stop.text));
        output.abort();
        if (state.stop.number == ReportError::Cancelled)
            return {PrintOutcome::Cancelled, 0, {}};
        return {PrintOutcome::Failed, 0, {}};
    case DocumentState::How::Ran:
        break;
    }
    if (!output.finish()) {
        const ReportError error = output.lastError();
        if (error.number == ReportError::Cancelled)
            return {PrintOutcome::Cancelled, 0, {}};
        TellJobOutcome(m_prompter, DocumentFailure(forPrint, error.text));
        return {PrintOutcome::Failed, 0, {}};
    }
    if (!forPrint || result.marked.isEmpty() || !mark) {
        result.marked.clear();
        return result;
    }
    bool markedAll = false;
    try {
        markedAll = mark(result.marked);
    } catch (const DbError&) {
        markedAll = false;
    }
    if (!markedAll) {
        TellJobOutcome(m_prompter,
                       JobOutcome::failed(QStringLiteral("The forms were printed, but they could not be marked as printed.")));
        result.marked.clear();
        result.outcome = PrintOutcome::MarkFailed;
    }
    return result;
}

PrintJobs::StagingFailure PrintJobs::stagingFailure() const
{
    if (m_db.LastErrorNumber() == 0)
        return {};
    return {m_db.LastErrorNumber(), m_db.LastErrorDescription()};
}

PrintJobsResult PrintJobs::runCommand(const PrintRequest& request, ReportOutput& output, bool forPrint)
{
    const QString& formKey = request.context.formKey;
    // A print takes no void or fill forms where no list was worked in: no returns were
    // chosen, and the command says so rather than print a void form alone.
    const QList<PrintReturnKey> keys = forPrint && !request.listActive
        ? request.context.returns
        : CollectPrintKeys(request.context.returns, formKey, request.layout,
                           request.context.voidForms == CheckValue::Ticked, request.box1096, forPrint);
    if (!checkKeys(request, keys, forPrint))
        return {PrintOutcome::Refused, 0, {}};
    if (forPrint && keysCollected)
        keysCollected(keys.size());
    if (!checkPaper(request, forPrint))
        return {PrintOutcome::Refused, 0, {}};
    // The 1096 box stands for the transmittal of the forms totalled on the 1096 (the
    // 1099, 1098, 3921, 3922, 5498 and W-2G forms); the W-2 family and the 1094 and 1095
    // forms do not read it.
    const PrintJobForm* chosen = PrintJobFormFor(formKey);
    const FormType* type = FormTypes::byKey(formKey);
    const bool transmittal1096 = request.box1096 && chosen && type && type->SummaryKey == QLatin1String("1096");
    const PrintJobForm* form = transmittal1096 ? PrintJobFormFor(QStringLiteral("1096")) : chosen;
    if (!form) {
        inform(m_prompter, QStringLiteral("Printing of this form type is not available in this version."), kTitle);
        return {PrintOutcome::NotBuilt, 0, {}};
    }
    if (form->driver == PrintDriver::Health) {
        return is1095(formKey) ? runHealthReturns(request, keys, output, forPrint)
                               : runHealthTransmittal(request, output, forPrint);
    }
    if (form->driver == PrintDriver::Transmittal)
        return runTransmittal(request, output, forPrint, transmittal1096);
    if (efileRoute(*form, request))
        return {PrintOutcome::EfileRoute, 0, {}};
    const QList<PrintJob> jobs = forPrint ? PlanPrintJobs(*form, request, keys) : PlanPreviewJobs(*form, request, keys);
    PrintJobsResult result;
    const DocumentState state = runJobs(request, jobs, output, forPrint, result);
    return endDocument(output, forPrint, state, result, [this, &request](const QList<PrintReturnKey>& marked) {
        PrintContext marks = request.context;
        marks.returns = marked;
        return SetPrinted(m_db, marks);
    });
}

PrintJobs::DocumentState PrintJobs::runJobs(const PrintRequest& request, const QList<PrintJob>& jobs,
                                            ReportOutput& output, bool forPrint, PrintJobsResult& result)
{
    const QString& formKey = request.context.formKey;
    const PrintForm* form = PrintForms::byKey(formKey);
    DocumentState state;
    if (!form)
        return state;
    const PrintTableClearing start = forPrint ? PrintTableClearing::PrintStart : PrintTableClearing::PreviewStart;
    cleanUp(formKey, start);
    bool stagedBefore = false;
    KnownKeys marked;
    {
        JobScratch scratch(m_db, *form);
        PrintStaging staging(m_db);
        for (const PrintJob& job : jobs) {
            if (job.runs.isEmpty())
                continue;
            // A job that cannot be staged fails the command: no page of it or of any
            // other job goes out, and nothing is marked.
            if (!scratch.make()) {
                state = {DocumentState::How::Unstaged, {}, stagingFailure()};
                break;
            }
            // A print empties the table after each job it sent: from the second job on,
            // the emptying before a job is that one.
            const PrintTableClearing point = stagedBefore && forPrint ? PrintTableClearing::PrintEnd : start;
            stagedBefore = true;
            // Keys that name no finished return stage nothing: a print leaves the job
            // out, a preview still shows its copies, blank.
            const Staged staged = stageJob(request, job, staging, point);
            if (staged == Staged::Failed) {
                state = {DocumentState::How::Unstaged, {}, stagingFailure()};
                break;
            }
            if (staged == Staged::Empty && forPrint)
                continue;
            bool produced = false;
            for (const ReportRun& reportRun : job.runs) {
                const PrintRunResult ran = runReport(request, reportRun, output, forPrint);
                if (ran.stopsDocument) {
                    state = {DocumentState::How::Stopped, ran.stop, {}};
                    break;
                }
                int pages = ran.pages;
                if (ran.produced && pages == 0 && staged == Staged::Empty)
                    pages = showBlankPage(output, reportRun.caption);
                result.pages += pages;
                produced = produced || pages > 0;
            }
            if (state.how != DocumentState::How::Ran)
                break;
            if (produced)
                addMarked(result.marked, marked, job.keys);
        }
    }
    cleanUp(formKey, forPrint ? PrintTableClearing::PrintEnd : PrintTableClearing::PreviewEnd);
    return state;
}

PrintRunResult PrintJobs::runReport(const PrintRequest& request, const ReportRun& run, ReportOutput& output,
                                    bool forPrint)
{
    PrintRunChoice choice;
    choice.fileName = run.fileName;
    choice.caption = run.caption;
    choice.preprintedRunner = run.runner == ReportRunner::Preprinted;
    choice.preview = !forPrint;
    choice.maskedFolder = request.maskedFolder;
    choice.preprinted = request.paper == Paper::Preprinted;
    choice.laser = request.paper == Paper::Blank;
    choice.outsource = request.outsource;
    choice.formKey = request.context.formKey;
    choice.twoUp = request.layout == SheetLayout::TwoUp;
    choice.irsApproval = request.irsApproval;
    choice.top = request.offsetTop;
    choice.bottom = SecondFormOffset(PrintJobFormFor(request.context.formKey), request.offsetBottom, !forPrint,
                                     request.paper == Paper::Preprinted);
    choice.left = request.offsetLeft;
    return RunPrintReport(m_engine, choice, output);
}

// The job's keys into the print table in their order, in one unit of work: the blank
// first slot, runs of chosen returns, and the pseudo keys, which total over every
// chosen return; then the rows made printable as the rebuild of the print query makes
// them. Empty, with the print table emptied, when the job staged no row.
PrintJobs::Staged PrintJobs::stageJob(const PrintRequest& request, const PrintJob& job, PrintStaging& staging,
                                      PrintTableClearing point)
{
    const PrintForm* form = PrintForms::byKey(request.context.formKey);
    if (!form)
        return Staged::Failed;
    Transaction tx(m_db);
    if (!staging.emptyPrintTable(*form, point))
        return Staged::Failed;
    if (job.secondFormSlot && !InsertVoidPrint(m_db, *form, request.context.secondForm))
        return Staged::Failed;
    QList<PrintReturnKey> pending;
    auto flush = [&]() {
        if (pending.isEmpty())
            return true;
        PrintContext part = request.context;
        part.returns = pending;
        pending.clear();
        return staging.appendReturns(part);
    };
    for (const PrintReturnKey& key : job.keys) {
        if (!IsPseudoKey(key)) {
            pending.append(key);
            continue;
        }
        if (!flush() || !staging.stagePseudoLine(request.context, key.idClient))
            return Staged::Failed;
    }
    if (!flush())
        return Staged::Failed;
    if (rowCount(m_db, form->printTable) == 0) {
        // The table stays empty, not as an earlier job of the command left it.
        tx.commit();
        return Staged::Empty;
    }
    if (!MakePrintTablePrintable(m_db, form->key))
        return Staged::Failed;
    tx.commit();
    return Staged::Rows;
}

void PrintJobs::cleanUp(const QString& formKey, PrintTableClearing point)
{
    const PrintForm* form = PrintForms::byKey(formKey);
    if (!form)
        return;
    m_db.Execute(QStringLiteral("DROP VIEW IF EXISTS ") + QuoteIdentifier(QStringLiteral("Temp") + form->printTable),
                 QStringLiteral("Delete Query"));
    PrintStaging(m_db).emptyPrintTable(*form, point);
}
