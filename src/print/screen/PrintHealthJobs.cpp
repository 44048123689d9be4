// The health-coverage forms of the Preview and Print commands: the 1095-B and 1095-C,
// one return a job with its continuation row, and the 1094-B and 1094-C transmittals
// over the chosen 1095 returns.
#include "PrintJobs.h"

#include <optional>

#include "DBObj.h"
#include "DbError.h"
#include "HealthPrintMarks.h"
#include "HealthPrintStaging.h"
#include "PrintQueries.h"
#include "PrintRequest.h"
#include "PrintStaging.h"
#include "Prompter.h"
#include "ReportOutput.h"
#include "SqlScan.h"
#include "Transaction.h"
#include "TransmittalPrintRows.h"
#include "mod1094.h"
#include "mod1095B.h"
#include "mod1095C.h"

namespace {

const QString kTitle = QStringLiteral("Print Tax Form");

// What differs between the two 1095 forms and between the two 1094 forms.
struct HealthForm {
    bool b = true;
    QString printTable() const { return b ? QStringLiteral("Print1095B") : QStringLiteral("Print1095C"); }
    QString continuationPrint() const { return b ? QStringLiteral("Print1095B2") : QStringLiteral("Print1095C2"); }
    QString returnKey() const { return b ? QStringLiteral("1095B") : QStringLiteral("1095C"); }
    bool stage(DBObj& db, const PrintContext& c, const PrintReturnKey& k) const
    {
        return b ? StagePrint1095B(db, c, k) : StagePrint1095C(db, c, k);
    }
    bool mask(DBObj& db, const PrintContext& c) const { return b ? MaskCoveredTins1095B(db, c) : MaskCoveredTins1095C(db, c); }
    bool unquote(DBObj& db) const { return b ? UnquotePrint1095B(db) : UnquotePrint1095C(db); }
    bool quote(DBObj& db) const { return b ? QuotePrint1095B(db) : QuotePrint1095C(db); }
    bool setPrinted(DBObj& db, const PrintContext& c, const PrintReturnKey& k) const
    {
        return b ? SetPrinted1095B(db, c, k) : SetPrinted1095C(db, c, k);
    }
    // The 1094 side.
    QString form1094() const { return b ? QStringLiteral("1094-B") : QStringLiteral("1094-C"); }
    QString who() const { return b ? QStringLiteral("policy holder(s)") : QStringLiteral("employee(s)"); }
    QString whoPlural() const { return b ? QStringLiteral("policy holders") : QStringLiteral("employees"); }
    QString transmittalTable() const { return b ? QStringLiteral("TempPrint1094B") : QStringLiteral("TempPrint1094C"); }
    QString workTable() const { return b ? QStringLiteral("Temp1094B") : QStringLiteral("Temp1094C"); }
    // The label of the work row's clearing before a first filing's transmittal ("1094b"
    // in the 1094-B's preview).
    QString clearLabel() const { return b ? QStringLiteral("Clear off 1094b") : QStringLiteral("Clear off 1094C"); }
    bool copy(DBObj& db, const PrintContext& c, const PrintReturnKey& k, bool corrected) const
    {
        if (b)
            return corrected ? CopyPrint1095BCorrected(db, c, k) : CopyPrint1095B(db, c, k);
        return corrected ? CopyPrint1095CCorrected(db, c, k) : CopyPrint1095C(db, c, k);
    }
    bool stageTransmittal(DBObj& db, const PrintContext& c, bool corrected,
                          const std::function<void(const QString&)>& status) const
    {
        if (b)
            return corrected ? StageTempPrint1094B2(db, c) : StageTempPrint1094B(db, c);
        return corrected ? StageTempPrint1094CCorrected(db, c, status) : StageTempPrint1094C(db, c);
    }
    bool unquoteTransmittal(DBObj& db) const { return b ? UnquotePrint1094B(db) : UnquotePrint1094C(db); }
    bool quoteTransmittal(DBObj& db) const { return b ? QuotePrint1094B(db) : QuotePrint1094C(db); }
    bool markIn1094(DBObj& db, const PrintContext& c, const PrintReturnKey& k) const
    {
        return b ? MarkIn1094B(db, c, k) : MarkIn1094C(db, c, k);
    }
};

HealthForm healthForm(const QString& formKey)
{
    return {formKey.endsWith(QLatin1Char('B'))};
}

bool execute(DBObj& db, const QString& sql, const QString& label)
{
    return db.Execute(sql, label) == 0;
}

// Empties the print tables before the first return (`afterJob` false) and after each.
void dropHealthQueries(DBObj& db, const HealthForm& form, bool afterJob, bool forPrint)
{
    // A print logs each emptying as "Clear off". A preview logs each table under its own
    // name, but the 1095-C's emptying before its first return names the form alone for
    // both.
    for (const QString& table : {form.printTable(), form.continuationPrint()}) {
        db.Execute(QStringLiteral("DROP VIEW IF EXISTS ") + QuoteIdentifier(QStringLiteral("Temp") + table),
                   QStringLiteral("Delete Query"));
        const QString label = forPrint ? QStringLiteral("Clear off")
                                       : QStringLiteral("Clear off ") + (form.b || afterJob ? table.mid(5) : form.returnKey());
        db.Execute(QStringLiteral("DELETE FROM ") + QuoteIdentifier(table), label);
    }
}

// What a 1094 staging empties before it copies the chosen returns, each table under its
// label, and whether it then puts the payer's key on the copies.
struct TransmittalClearing {
    QList<std::pair<QString, QString>> tables;
    bool everyPrintTable = false;
    bool payerKeyOnCopies = true;
};

TransmittalClearing transmittalClearing(const HealthForm& form, const PrintContext& context, bool forPrint)
{
    // The 1094-B print empties only what it fills: the 1095-B print table and its own
    // row, under the print's labels.
    if (forPrint && form.b)
        return {{{form.printTable(), QStringLiteral("Clear off")},
                 {form.transmittalTable(),
                  context.corrected ? QStringLiteral("Clear off 1094b") : QStringLiteral("Clear off 1094B")}},
                false,
                false};
    // A correction clears every print table; a first filing the screen's work row, the
    // transmittal row and the 1095 print table.
    if (context.corrected)
        return {{{form.transmittalTable(), QStringLiteral("Clear off ") + context.formKey}}, true, true};
    return {{{form.workTable(), form.clearLabel()},
             {form.transmittalTable(), form.clearLabel() + QStringLiteral(" Temp file")},
             {form.printTable(), QStringLiteral("Clear off")}},
            false,
            true};
}

} // namespace

// One return a job: staged with its continuation row, shown in display form while its
// copies run and back in stored form after them, then cleared. A return whose pages
// came out is marked printed once the document has ended well.
PrintJobsResult PrintJobs::runHealthReturns(const PrintRequest& request, const QList<PrintReturnKey>& keys,
                                            ReportOutput& output, bool forPrint)
{
    const HealthForm form = healthForm(request.context.formKey);
    const QList<PrintJob> jobs = PlanHealthJobs(request, keys, forPrint);
    PrintJobsResult result;
    DocumentState state;
    const auto unstaged = [this, &state] { state = {DocumentState::How::Unstaged, {}, stagingFailure()}; };
    // A return that cannot be staged, shown in display form or masked fails the command:
    // no page of it or of any other return goes out, and nothing is marked.
    dropHealthQueries(m_db, form, false, forPrint);
    for (const PrintJob& job : jobs) {
        const PrintReturnKey& key = job.keys.first();
        if (!form.stage(m_db, request.context, key)) {
            unstaged();
            dropHealthQueries(m_db, form, true, forPrint);
            break;
        }
        bool produced = false;
        if (!form.unquote(m_db) || !RebuildPrintQuery(m_db, form.returnKey(), QString()))
            unstaged();
        // A print says so before each return's copies, on either paper: the blank-paper
        // runner writes no progress line of its own.
        if (state.how == DocumentState::How::Ran && forPrint && showProgress)
            showProgress(QStringLiteral("Printing ..."));
        for (int i = 0; state.how == DocumentState::How::Ran && i < job.runs.size(); ++i) {
            if (i == job.maskBefore && !form.mask(m_db, request.context)) {
                unstaged();
                break;
            }
            const PrintRunResult ran = runReport(request, job.runs[i], output, forPrint);
            if (ran.stopsDocument) {
                state = {DocumentState::How::Stopped, ran.stop, {}};
                break;
            }
            result.pages += ran.pages;
            produced = produced || ran.pages > 0;
        }
        form.quote(m_db);
        dropHealthQueries(m_db, form, true, forPrint);
        if (state.how != DocumentState::How::Ran)
            break;
        if (produced)
            result.marked.append(key);
    }
    if (forPrint && showProgress)
        showProgress(QString());
    return endDocument(output, forPrint, state, result,
                       [this, &request](const QList<PrintReturnKey>& keys) { return markHealth(request, keys); });
}

// The 1094-B or 1094-C of the chosen 1095 returns: the returns copied into the 1095
// print table, the transmittal row staged from them and shown in display form, one
// page. On a print whose page came out the returns are marked as counted in it.
PrintJobsResult PrintJobs::runHealthTransmittal(const PrintRequest& request, ReportOutput& output, bool forPrint)
{
    const PrintContext& context = request.context;
    const HealthForm form = healthForm(context.formKey);
    const QString verb = forPrint ? QStringLiteral("print") : QStringLiteral("view");
    if (request.paper != Paper::Preprinted || !context.copyA) {
        m_prompter.msgBox(QStringLiteral("Please select Printing and Copy options to ") + verb + QLatin1Char(' ')
                              + form.form1094() + QLatin1Char('.'),
                          int(MsgIcon::Information), kTitle);
        return {PrintOutcome::Refused, 0, {}};
    }
    if (context.returns.isEmpty()) {
        m_prompter.msgBox(QStringLiteral("Please select ") + form.who() + QStringLiteral(" to ") + verb
                              + QStringLiteral(" their ") + form.form1094() + QLatin1Char('.'),
                          int(MsgIcon::Information), kTitle);
        return {PrintOutcome::Refused, 0, {}};
    }
    if (forPrint && !form.b && showPrintReminder)
        showPrintReminder();
    if (!context.corrected) {
        // Returns chosen among the printed ones: no transmittal.
        if (!request.fromPayeeList())
            return {PrintOutcome::Done, 0, {}};
        const QString act = forPrint ? QStringLiteral("print") : QStringLiteral("preview");
        const QString what = QLatin1Char(' ') + form.form1094() + QStringLiteral(" form for ");
        Message question;
        question.text = QStringLiteral("Would you like to ") + act + what + QString::number(context.returns.size())
            + QLatin1Char(' ') + form.who() + QStringLiteral(" only?\r\nClick YES to ") + act + what
            + QStringLiteral("those ") + form.whoPlural() + QStringLiteral(".\r\nClick NO to terminate this process.");
        question.title = kTitle;
        question.buttons = MsgButtons::YesNo;
        question.icon = MsgIcon::Question;
        if (m_prompter.show(question) != MsgResult::Yes)
            return {PrintOutcome::Answered, 0, {}};
    }
    if (!stageHealthTransmittal(request, forPrint)) {
        DocumentState state;
        state = {DocumentState::How::Unstaged, {}, stagingFailure()};
        return endDocument(output, forPrint, state, {});
    }
    if (context.corrected) {
        m_prompter.msgBox(forPrint ? QStringLiteral("You are about to print ") + form.form1094()
                                  + QStringLiteral(" tax correction.")
                                   : QStringLiteral("You are about to preview ") + form.form1094()
                                  + QStringLiteral(" tax form correction."),
                          int(MsgIcon::Information), kTitle);
    }
    const QString layout = form.b ? QStringLiteral("rpt94b_pre.rpt") : Report1094CPage(request.page1094C);
    PrintJobsResult result;
    DocumentState state;
    if (!layout.isEmpty() && !form.unquoteTransmittal(m_db)) {
        state = {DocumentState::How::Unstaged, {}, stagingFailure()};
        form.quoteTransmittal(m_db);
        return endDocument(output, forPrint, state, result);
    }
    if (!layout.isEmpty()) {
        const PrintRunResult ran = runReport(request, {layout, ReportRunner::Preprinted}, output, forPrint);
        if (ran.stopsDocument)
            state = {DocumentState::How::Stopped, ran.stop, {}};
        result.pages = ran.pages;
    }
    form.quoteTransmittal(m_db);
    // The returns are counted in the transmittal whose page came out.
    if (result.pages > 0)
        result.marked = context.returns;
    return endDocument(output, forPrint, state, result,
                       [this, &request](const QList<PrintReturnKey>& keys) { return markHealth(request, keys); });
}

// The chosen returns into the 1095 print table (the corrected ones only with Correction
// ticked) and the transmittal row over them, as one unit of work.
bool PrintJobs::stageHealthTransmittal(const PrintRequest& request, bool forPrint)
{
    const PrintContext& context = request.context;
    const HealthForm form = healthForm(context.formKey);
    const TransmittalClearing clearing = transmittalClearing(form, context, forPrint);
    try {
        Transaction tx(m_db);
        for (const auto& [table, label] : clearing.tables) {
            if (!execute(m_db, QStringLiteral("DELETE FROM ") + table, label))
                return false;
        }
        if (clearing.everyPrintTable && !ClearPrintTables(m_db))
            return false;
        for (const PrintReturnKey& key : context.returns) {
            if (!form.copy(m_db, context, key, context.corrected))
                return false;
        }
        if (clearing.payerKeyOnCopies
            && m_db.Execute(QStringLiteral("UPDATE ") + form.printTable() + QStringLiteral(" SET COMPFEDID = ?"),
                            {context.payerKey}, QStringLiteral("Update ") + form.printTable())
                   != 0)
            return false;
        if (!form.stageTransmittal(m_db, context, context.corrected, showStatus))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

// The marks of a print that ended well, in one unit of work: the 1095 returns printed,
// or counted in their 1094.
bool PrintJobs::markHealth(const PrintRequest& request, const QList<PrintReturnKey>& keys)
{
    if (keys.isEmpty())
        return true;
    const HealthForm form = healthForm(request.context.formKey);
    const bool transmittal = request.context.formKey.startsWith(QLatin1String("1094"));
    try {
        Transaction tx(m_db);
        for (const PrintReturnKey& key : keys) {
            const bool done = transmittal ? form.markIn1094(m_db, request.context, key)
                                          : form.setPrinted(m_db, request.context, key);
            if (!done)
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}
