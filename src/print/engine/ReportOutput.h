#pragma once

#include <memory>

#include "ReportError.h"
#include "ReportPage.h"

class ReportPages;

// Where the pages of a print command go: a printer, a PDF file or the preview. A
// command opens one output; each run of a layout adds its pages and then ends its run.
// A run that fails before its first page leaves the output as it was; one that the
// device refuses or the user stops aborts it.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;

    // True for the on-screen preview, whose failures the runners word differently.
    virtual bool isPreview() const = 0;
    // What the next run's pages show ("Copy B"), for an output that tells its runs
    // apart; the others let it pass.
    virtual void nameRun(const QString& caption) { (void)caption; }
    // Whether pages can go out: no failure, or the reason (ReportError::NoPrinter when
    // no tax-form printer is set, Cancelled once the user stopped the document).
    virtual ReportError check() = 0;
    // Adds one page; false when the device refused it or the user stopped the document
    // (the reason in lastError()).
    virtual bool addPage(const ReportPage& page) = 0;
    // The pages of one run are all in: the preview shows them in a window of their own.
    virtual void endRun() = 0;
    // True for an output that draws a run's pages after the run, each as it is shown (the
    // preview): the run then keeps its records where the next job does not reach them.
    virtual bool drawsLater() const { return false; }
    // Adds the pages of one run and ends the run; false, with the reason in `error`, when
    // it stopped. By default each page is laid out and added in turn (addPage), then the
    // run ends.
    virtual bool addRun(const std::shared_ptr<ReportPages>& pages, ReportError& error);
    // Drops the document: nothing more of it reaches the device.
    virtual void abort() = 0;
    // Ends the document; false when it could not be completed.
    virtual bool finish() = 0;
    virtual ReportError lastError() const = 0;
};
