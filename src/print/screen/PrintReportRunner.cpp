#include "PrintReportRunner.h"

#include "ReportEngine.h"

PrintRunResult RunPrintReport(ReportEngine& engine, const PrintRunChoice& choice, ReportOutput& output)
{
    ReportRequest request;
    request.fileName = choice.fileName;
    request.folder = choice.maskedFolder ? ReportFolder::Forms2 : ReportFolder::Forms1;
    request.paper = {choice.preprinted, choice.laser, choice.outsource};
    request.form = {choice.formKey, choice.twoUp, choice.irsApproval};
    request.offsets = {choice.top, choice.bottom, choice.left};
    output.nameRun(choice.caption);
    ReportResult result;
    if (choice.preview)
        result = engine.PreviewTaxForm(request, output);
    else if (choice.preprintedRunner)
        result = engine.PrintTaxForm(request, output);
    else
        result = engine.PrintTaxFormLaser(request, output);
    const int number = result.error.number;
    PrintRunResult answer;
    answer.produced = result.produced();
    answer.pages = result.produced() ? result.pages : 0;
    answer.stopsDocument = !choice.preview
        && (result.outcome == ReportOutcome::Cancelled || number == ReportError::PrinterFailure
            || number == ReportError::NoPrinter || number == ReportError::Cancelled);
    if (answer.stopsDocument)
        answer.stop = result.outcome == ReportOutcome::Cancelled && !result.error.failed()
            ? ReportError{ReportError::Cancelled, QStringLiteral("The print job was cancelled.")}
            : result.error;
    return answer;
}
