#pragma once

#include <QList>

#include "PrintContext.h"
#include "PrintReportNames.h"

struct PrintJobForm;
struct PrintRequest;

// One job of a command: the keys staged together, whether a blank first slot goes
// before them, and the reports run over them, in order.
struct PrintJob {
    QList<PrintReturnKey> keys;
    bool secondFormSlot = false;
    QList<ReportRun> runs;
    // The 1095s: the covered individuals' TINs are masked in the staged rows before the
    // run of this position (-1: never); every later run shows them masked.
    int maskBefore = -1;
};

// The jobs of a preview: every key staged once, every ticked copy shown once, when the
// chosen layout is the form's.
QList<PrintJob> PlanPreviewJobs(const PrintJobForm& form, const PrintRequest& request,
                                const QList<PrintReturnKey>& keys);
// The jobs of a print, in the order the sheets come off the printer: pairs or pages
// of three per ticked copy, one job of every copy for a single key, one job a key for
// the W-2's 3-up and 4-up layouts, the W-2C and the 1099-MISC's B2.
QList<PrintJob> PlanPrintJobs(const PrintJobForm& form, const PrintRequest& request,
                              const QList<PrintReturnKey>& keys);

// The jobs of a 1095-B or 1095-C: one return a job with the reports of its ticked
// copies, A, B and C, by paper, orientation and the continuation box. The preview shows
// the first chosen return only, Copy A before the TINs are masked; the print masks
// them before the first copy when Copy B is ticked.
QList<PrintJob> PlanHealthJobs(const PrintRequest& request, const QList<PrintReturnKey>& keys, bool forPrint);
