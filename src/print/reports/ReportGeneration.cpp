/*
 * Runs the report named by the choice and reports how it ended. RunReport picks one of four
 * private functions by the report kind; each prepares its data, has the engine preview the
 * layouts, and drops the saved queries it previewed from. That order matters: a query must exist
 * before its layout is previewed and stay until PreviewReport has returned. Failed preparation and
 * missing form data are told to the user through the Prompter.
 */
#include "ReportGeneration.h"

#include "DBObj.h"
#include "MasterReportData.h"
#include "PayerTotals.h"
#include "Prompter.h"
#include "ReportEngine.h"
#include "ReportSources.h"

namespace {

void reportFailure(Prompter& prompter, const QString& title)
{
    Message message;
    message.text = QStringLiteral("The data of the report could not be prepared.");
    message.title = title;
    message.icon = MsgIcon::Critical;
    prompter.show(message);
}

// Prepares and previews the payer listing completely before starting on the recipient listing, so
// a failure in the second half returns Failed after the payer listing has already been previewed.
ReportRunResult master(DBObj& db, ReportEngine& engine, ReportOutput& output, Prompter& prompter,
                       const ReportChoice& choice)
{
    const QString title = QStringLiteral("Master Database Report");
    // Clears both names first, so a query left by an interrupted run cannot be read by mistake.
    DropSavedQuery(db, QStringLiteral("MasterPayer"));
    DropSavedQuery(db, QStringLiteral("MasterPayee"));
    if (!RebuildTempPayer(db) || !CreateMasterPayerQuery(db, choice.sortText)) {
        reportFailure(prompter, title);
        return ReportRunResult::Failed;
    }
    engine.PreviewReport(QStringLiteral("payerlist.rpt"), output);
    DropSavedQuery(db, QStringLiteral("MasterPayer"));
    if (!RebuildRecipientTemp(db) || !CreateMasterPayeeQuery(db, choice.sortText)) {
        reportFailure(prompter, title);
        return ReportRunResult::Failed;
    }
    engine.PreviewReport(QStringLiteral("payeelist.rpt"), output);
    DropSavedQuery(db, QStringLiteral("MasterPayee"));
    return ReportRunResult::Shown;
}

ReportRunResult payerRecipient(DBObj& db, ReportEngine& engine, ReportOutput& output, Prompter& prompter,
                               const ReportChoice& choice)
{
    DropSavedQuery(db, QStringLiteral("Sys_Info"));
    if (!CreateSysInfoQuery(db, choice)) {
        reportFailure(prompter, QStringLiteral("Payer/Recipient Report"));
        return ReportRunResult::Failed;
    }
    // The test covers the two whole tables, not the chosen payer, so a payer without recipients
    // still gets a preview. An unreadable table also counts as empty here and ends the run without
    // a message.
    if (!TableHasRows(db, QStringLiteral("COMPANY")) || !TableHasRows(db, QStringLiteral("PERSON"))) {
        DropSavedQuery(db, QStringLiteral("Sys_Info"));
        return ReportRunResult::Nothing;
    }
    engine.PreviewReport(QStringLiteral("payerinfo.rpt"), output);
    DropSavedQuery(db, QStringLiteral("Sys_Info"));
    return ReportRunResult::Shown;
}

// Takes the choice by non-const reference because CreateInfoQuery may change it; the later
// HasReportData calls then see the changed choice.
ReportRunResult summary(DBObj& db, ReportEngine& engine, ReportOutput& output, Prompter& prompter,
                        ReportChoice& choice)
{
    const ReportSource* source = ReportSourceByText(choice.formText);
    if (!source)
        return ReportRunResult::Nothing;
    // Health forms need a second, continuation query, and both are built before anything is
    // previewed.
    if (!CreateInfoQuery(db, *source, choice)
        || (source->health() && !CreateInfoQuery(db, *source, choice, true))) {
        reportFailure(prompter, choice.formText);
        return ReportRunResult::Failed;
    }
    // The continuation layout goes first and has its own data test, separate from the main one
    // that decides between the no-data message and Shown.
    if (source->health() && HasReportData(db, *source, choice, true)) {
        engine.PreviewReport(source->continuationLayout, output);
        DropSavedQuery(db, source->continuationQuery);
    }
    if (!HasReportData(db, *source, choice)) {
        ShowNoReportData(prompter, choice.formText);
        return ReportRunResult::NoData;
    }
    engine.PreviewReport(source->summaryLayout, output);
    DropSavedQuery(db, source->query);
    return ReportRunResult::Shown;
}

ReportRunResult totals(DBObj& db, ReportEngine& engine, ReportOutput& output, Prompter& prompter,
                       const ReportChoice& choice)
{
    const ReportSource* source = ReportSourceByText(choice.formText);
    // A form text without a source, or a source without a totals member, ends as Nothing before
    // any table is touched.
    const TotalsMember* member = source ? TotalsMemberByKey(source->key) : nullptr;
    if (!member)
        return ReportRunResult::Nothing;
    // The same statement empties the print table before the run, so old rows do not mix with the
    // new totals, and again after the preview.
    const QString clear = QStringLiteral("DELETE FROM [") + member->printTable + QStringLiteral("]");
    db.Execute(clear, QStringLiteral("Clear off"));
    if (!CreatePrintTotals(db, *member, choice)) {
        reportFailure(prompter, choice.formText);
        return ReportRunResult::Failed;
    }
    if (!HasReportData(db, *source, choice)) {
        ShowNoReportData(prompter, choice.formText);
        return ReportRunResult::NoData;
    }
    engine.PreviewReport(source->totalsLayout, output);
    DropSavedQuery(db, member->query);
    db.Execute(clear, QStringLiteral("Clear off"));
    return ReportRunResult::Shown;
}

} // namespace

void ShowNoReportData(Prompter& prompter, const QString& formText)
{
    Message message;
    message.text = QStringLiteral("There is no ") + formText + QStringLiteral(" data found.");
    message.title = formText;
    message.icon = MsgIcon::Information;
    message.buttons = MsgButtons::OKOnly;
    prompter.show(message);
}

ReportRunResult RunReport(DBObj& db, ReportEngine& engine, ReportOutput& output, Prompter& prompter,
                          ReportChoice& choice)
{
    // A closed database ends the run before any statement is sent and without a message.
    if (!db.IsOpen())
        return ReportRunResult::Failed;
    // The kinds are compared as exact, case-sensitive text; any other text falls through to
    // Nothing.
    if (choice.reportKind == QLatin1String("Master Database Report"))
        return master(db, engine, output, prompter, choice);
    if (choice.reportKind == QLatin1String("Payer/Recipient Report"))
        return payerRecipient(db, engine, output, prompter, choice);
    if (choice.reportKind == QLatin1String("Summary Report"))
        return summary(db, engine, output, prompter, choice);
    if (choice.reportKind == QLatin1String("Totals Report"))
        return totals(db, engine, output, prompter, choice);
    return ReportRunResult::Nothing;
}
