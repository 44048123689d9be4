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
