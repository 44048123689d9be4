#include "PrintJobs.h"

#include <optional>

#include "DBObj.h"
#include "Print1096Selected.h"
#include "PrintRequest.h"
#include "PrintStaging.h"
#include "Prompter.h"
#include "ReportOutput.h"
#include "TransmittalPrintRows.h"

namespace {

const QString kTitle = QStringLiteral("Print Tax Form");

// The question whether the transmittal ("1096", "W-3") covers the chosen payees only.
MsgResult askChosenOnly(Prompter& prompter, const QString& form, qsizetype n, bool forPrint)
{
    const QString verb = forPrint ? QStringLiteral("print") : QStringLiteral("preview");
    const QString what = QLatin1Char(' ') + form + QStringLiteral(" form for ");
    Message message;
    message.text = QStringLiteral("Would you like to ") + verb + what + QString::number(n)
        + QStringLiteral(" payee(s) only?\r\nClick YES to ") + verb + what
        + QStringLiteral("those payees.\r\nClick NO to ") + verb + what
        + QStringLiteral("the payer.\r\nClick CANCEL to terminate this process.");
    message.title = kTitle;
    message.buttons = MsgButtons::YesNoCancel;
    message.icon = MsgIcon::Question;
    return prompter.show(message);
}

} // namespace

PrintJobsResult PrintJobs::runTransmittal(const PrintRequest& request, ReportOutput& output, bool forPrint, bool the1096)
{
    const PrintContext& context = request.context;
    QString layout;
    bool staged = false;
    // The quote passes of the staged copy: its double quotes print as apostrophes and
    // are put back once the report has run.
    bool (*unquote)(DBObj&) = nullptr;
    bool (*quote)(DBObj&) = nullptr;
    if (the1096) {
        layout = QStringLiteral("rpt1096pre.rpt");
        unquote = UnquotePrint1096;
        quote = QuotePrint1096;
        const QString verb = forPrint ? QStringLiteral("print") : QStringLiteral("preview");
        if (context.corrected) {
            if (context.returns.isEmpty()) {
                m_prompter.msgBox(QStringLiteral("Please select payee(s) to ") + verb
                                      + QStringLiteral(" their 1096 correction."),
                                  int(MsgIcon::Information), kTitle);
                // Nothing printed; the command ends as every print does.
                return {PrintOutcome::Done, 0, {}};
            }
            staged = ClearPrintTables(m_db) && CollectSelectedCorrected(m_db, context)
                && StageTempPrint1096Corrected(m_db, context);
            m_prompter.msgBox(forPrint ? QStringLiteral("You are about to print 1096 tax correction.")
                                       : QStringLiteral("You are about to preview 1096 tax form correction."),
                              int(MsgIcon::Information), kTitle);
        } else {
            // The printed list in use with nothing chosen in it: a print puts nothing onto
            // the red-ink form and ends as every print does; a preview shows the payer's
            // whole 1096, as it does from the list of returns not yet printed.
            if (forPrint && request.fromPrintedList && context.returns.isEmpty())
                return {PrintOutcome::Done, 0, {}};
            bool chosenOnly = false;
            if (request.fromPrintedList && !context.returns.isEmpty()) {
                const MsgResult answer = askChosenOnly(m_prompter, QStringLiteral("1096"), context.returns.size(), forPrint);
                if (answer == MsgResult::Cancel)
                    return {PrintOutcome::Answered, 0, {}};
                chosenOnly = answer == MsgResult::Yes;
            }
            if (chosenOnly) {
                staged = ClearPrintTablesFor1096(m_db) && CollectSelectedForms(m_db, context)
                    && StageTempPrint1096Selected(m_db, context);
            } else {
                staged = m_db.Execute(QStringLiteral("DELETE FROM TempPrint1096"), QStringLiteral("Clear off 1096")) == 0
                    && StageTempPrint1096(m_db, context);
            }
        }
    } else if (context.formKey == QLatin1String("W3")) {
        layout = QStringLiteral("rptw3pre.rpt");
        unquote = UnquotePrintW3;
        quote = QuotePrintW3;
        // The printed W-3 is staged anew, whatever the answer to the question below; it is
        // emptied even where no W-3 follows, so no earlier W-3 lingers in it.
        staged = m_db.Execute(QStringLiteral("DELETE FROM TempPrintW3"), QStringLiteral("Clear off W3")) == 0;
        // Employees chosen among the W-2s not yet printed: no W-3.
        if (!context.returns.isEmpty() && !request.fromPrintedList)
            return {PrintOutcome::Done, 0, {}};
        std::optional<MsgResult> answer;
        if (!context.returns.isEmpty()) {
            answer = askChosenOnly(m_prompter, QStringLiteral("W-3"), context.returns.size(), forPrint);
            if (*answer == MsgResult::Cancel)
                return {PrintOutcome::Answered, 0, {}};
        }
        if (answer == MsgResult::Yes) {
            PrintContext employees = context;
            employees.formKey = QStringLiteral("W2");
            staged = staged && m_db.Execute(QStringLiteral("DELETE FROM TempW3"), QStringLiteral("Clear off W3")) == 0
                && m_db.Execute(QStringLiteral("DELETE FROM TempPrintW3"), QStringLiteral("Clear off W-3 Temp file")) == 0
                && m_db.Execute(QStringLiteral("DELETE FROM PrintW2"), QStringLiteral("Clear off")) == 0
                && PrintStaging(m_db).stageReturns(employees) && BuildTempW3FromPrintW2(m_db, context);
        } else {
            // The payer's W-3 in place of the chosen employees' (the preview and the print
            // log this emptying each under its own label).
            if (answer == MsgResult::No)
                staged = staged
                    && m_db.Execute(QStringLiteral("DELETE FROM TempPrintW3"),
                                    forPrint ? QStringLiteral("Clear off W-3 Temp file")
                                             : QStringLiteral("Clear off W3 Temp file"))
                        == 0;
            staged = staged && StageTempPrintW3(m_db, context);
        }
    } else if (context.formKey == QLatin1String("W3C")) {
        layout = QStringLiteral("rptw3corr_pre.rpt");
        unquote = UnquotePrintW3C;
        quote = QuotePrintW3C;
        staged = m_db.Execute(QStringLiteral("DELETE FROM TempPrintW3C"), QStringLiteral("Clear off W3C")) == 0
            && StageTempPrintW3C(m_db, m_prompter, context);
    }
    if (staged && unquote)
        staged = unquote(m_db);
    // A transmittal that cannot be staged or shown in display form fails the command.
    DocumentState state;
    if (!staged) {
        state = {DocumentState::How::Unstaged, {}, stagingFailure()};
        return endDocument(output, forPrint, state, {});
    }
    PrintJobsResult result;
    const PrintRunResult ran = runReport(request, {layout, ReportRunner::Preprinted}, output, forPrint);
    if (quote)
        quote(m_db);
    if (ran.stopsDocument)
        state = {DocumentState::How::Stopped, ran.stop, {}};
    result.pages = ran.pages;
    // A transmittal marks no return.
    return endDocument(output, forPrint, state, result);
}
