/*
 * Turns a print request and its chosen returns into a list of jobs, each with its keys and the
 * reports to run over them; nothing is printed or stored here. A preview puts all keys into one
 * job, a print splits them by the form's driver, and the 1095 forms have a planner of their own.
 * Outside that planner, reports are added through addRun, which asks ReportNameFor for the layout.
 * A job can come out with keys but no runs.
 */
#include "PrintJobPlan.h"

#include "PrintJobTable.h"
#include "PrintKeys.h"
#include "PrintRequest.h"

namespace {

bool ticked(const PrintRequest& request, FormCopy copy)
{
    // Copy B2 is the one tick kept on the request itself; the others come from its context.
    const PrintContext& c = request.context;
    switch (copy) {
    case FormCopy::A: return c.copyA;
    case FormCopy::B: return c.copyB;
    case FormCopy::C: return c.copyC;
    case FormCopy::D: return c.copyD;
    case FormCopy::One: return c.copy1;
    case FormCopy::Two: return c.copy2;
    case FormCopy::B2: return request.copyB2;
    }
    return false;
}

// Blank-paper layouts are taken on blank paper, unless Outsource beside it asks for
// the pre-printed ones where the form allows it.
bool blankPaper(const PrintRequest& request, bool outsourceTakesPre)
{
    return request.paper == Paper::Blank && !(request.outsource && outsourceTakesPre);
}

void addRun(QList<ReportRun>& runs, const QString& formKey, FormCopy copy, bool blank,
            SheetLayout layout = SheetLayout::None)
{
    // A copy for which no report is named adds no run, so a job may hold fewer runs than there are
    // ticked copies.
    if (std::optional<ReportRun> run = ReportNameFor(formKey, copy, blank, layout))
        runs.append(*run);
}

// The reports of every ticked copy in the form's order; B2 only where asked.
QList<ReportRun> everyCopy(const PrintJobForm& form, const PrintRequest& request, bool blank, bool withB2)
{
    QList<ReportRun> runs;
    for (FormCopy copy : form.copies) {
        if (ticked(request, copy) && (copy != FormCopy::B2 || withB2))
            addRun(runs, form.formKey, copy, blank);
    }
    return runs;
}

// A W-2 on one sheet of its own (3-up and 4-up): Copy A, the one report of Copies B,
// C and 2, Copy D, Copy 1.
QList<ReportRun> w2SheetRuns(const PrintRequest& request, bool blank)
{
    QList<ReportRun> runs;
    const QString key = QStringLiteral("W2");
    if (ticked(request, FormCopy::A))
        addRun(runs, key, FormCopy::A, blank);
    if (ticked(request, FormCopy::B) || ticked(request, FormCopy::C) || ticked(request, FormCopy::Two)) {
        // One report serves all three copies: ticking B, C and 2 gives one run, not three.
        addRun(runs, key, FormCopy::B, blank, request.layout);
        if (!runs.isEmpty())
            runs.last().caption = QStringLiteral("Copies B, C and 2");
    }
    if (ticked(request, FormCopy::D))
        addRun(runs, key, FormCopy::D, blank);
    if (ticked(request, FormCopy::One))
        addRun(runs, key, FormCopy::One, blank);
    return runs;
}

bool secondFormWanted(const PrintJobForm& form, const PrintRequest& request, qsizetype n)
{
    // Callers pass the count of all chosen returns, not of the keys in one job, so three returns
    // printed one by one never ask for the second form.
    return form.secondFormSlot && request.layout == SheetLayout::TwoUp && n == 1
        && request.context.secondForm == CheckValue::Ticked && !request.copyB2;
}

// One pass of a copy: the keys in groups, each group a job of that copy's report.
void addPasses(QList<PrintJob>& jobs, const PrintJobForm& form, const PrintRequest& request,
               const QList<PrintReturnKey>& keys, int groupSize, bool blank, bool reportsShown)
{
    // Copies are the outer loop, so one copy is finished for all returns before the next begins.
    // Four keys in pairs with A and B ticked give A(1,2), A(3,4), B(1,2), B(3,4).
    for (FormCopy copy : form.copies) {
        if (copy == FormCopy::B2 || !ticked(request, copy))
            continue;
        for (const QList<PrintReturnKey>& group : GroupKeys(keys, groupSize)) {
            // The job is appended even when its reports are not shown, so the keys still get a
            // job, with no runs.
            PrintJob job{group, false, {}};
            if (reportsShown)
                addRun(job.runs, form.formKey, copy, blank);
            jobs.append(job);
        }
    }
}

} // namespace

QList<PrintJob> PlanPreviewJobs(const PrintJobForm& form, const PrintRequest& request,
                                const QList<PrintReturnKey>& keys)
{
    PrintJob job{keys, secondFormWanted(form, request, keys.size()), {}};
    const bool blank = blankPaper(request, form.previewOutsourcePre);
    // The W-2 sheets are tested before the gate, so the form's gate matters to a W-2 only on the
    // 2-up layout. A gate that does not match the layout leaves the job without runs.
    if (form.formKey == QLatin1String("W2") && request.layout != SheetLayout::TwoUp)
        job.runs = w2SheetRuns(request, blank);
    else if (form.gate == SheetLayout::None || form.gate == request.layout)
        job.runs = everyCopy(form, request, blank, true);
    return {job};
}

QList<PrintJob> PlanPrintJobs(const PrintJobForm& form, const PrintRequest& request,
                              const QList<PrintReturnKey>& keys)
{
    QList<PrintJob> jobs;
    const qsizetype n = keys.size();
    switch (form.driver) {
    case PrintDriver::Pairs: {
        const bool w2 = form.formKey == QLatin1String("W2");
        const bool b2 = form.copies.contains(FormCopy::B2) && request.copyB2;
        const bool twoUp = request.layout == SheetLayout::TwoUp;
        // Several returns go out in pairs, except a W-2 off the 2-up layout, which takes one job a
        // return below. Three W-2s on 3-up make three jobs here; on 2-up they go through the
        // passes. The passes look at the paper alone, not at Outsource.
        if (!b2 && n > 1 && (twoUp || !w2))
            addPasses(jobs, form, request, keys, 2, request.paper == Paper::Blank, true);
        if (!b2 && ((n == 1) || (w2 && !twoUp && n > 0))) {
            const bool blank = blankPaper(request, form.singleOutsourcePre);
            // For forms other than the W-2 this point is reached only with one key, so taking the
            // first drops nothing.
            for (const PrintReturnKey& key : (w2 ? keys : keys.mid(0, 1))) {
                PrintJob job{{key}, secondFormWanted(form, request, n), {}};
                if (w2 && !twoUp)
                    job.runs = w2SheetRuns(request, request.paper == Paper::Blank);
                else if (twoUp)
                    job.runs = everyCopy(form, request, blank, false);
                jobs.append(job);
            }
        }
        // Copy B2 replaces the other copies instead of joining them: once it is ticked on a form
        // that has it, both branches above are skipped, and when it is not shown the plan is
        // empty.
        if (b2 && request.copyB2Shown) {
            for (const PrintReturnKey& key : keys) {
                PrintJob job{{key}, false, {}};
                addRun(job.runs, form.formKey, FormCopy::B2, true);
                jobs.append(job);
            }
        }
        break;
    }
    case PrintDriver::PagesOfThree:
        addPasses(jobs, form, request, keys, 3, request.paper == Paper::Blank, request.layout == SheetLayout::ThreeUp);
        break;
    case PrintDriver::OneKeyAJob:
        // B2 is left out here even if ticked, unlike in the preview.
        for (const PrintReturnKey& key : keys)
            jobs.append({{key}, false, everyCopy(form, request, blankPaper(request, form.singleOutsourcePre), false)});
        break;
    // These drivers get no jobs from this planner; the 1095 returns are planned by PlanHealthJobs.
    case PrintDriver::Transmittal:
    case PrintDriver::Health:
        break;
    }
    return jobs;
}

QList<PrintJob> PlanHealthJobs(const PrintRequest& request, const QList<PrintReturnKey>& keys, bool forPrint)
{
    const PrintContext& c = request.context;
    const bool blank = request.paper == Paper::Blank;
    const bool masked = c.copyB && c.maskRecipientTin;
    QList<PrintJob> jobs;
    // A preview shows the first return only; an empty list gives no jobs in either case.
    for (const PrintReturnKey& key : forPrint ? keys : keys.mid(0, 1)) {
        PrintJob job{{key}, false, {}};
        // maskBefore is an index into the job's runs, and the runner masks the staged rows just
        // before that run, so all later runs of the job are masked too. A print masks from the
        // first run, Copy A included.
        if (masked && forPrint)
            job.maskBefore = 0;
        for (FormCopy copy : {FormCopy::A, FormCopy::B, FormCopy::C}) {
            if (!ticked(request, copy))
                continue;
            // The size is taken before Copy B's run is appended, so it is that run's index. With
            // A, B and C all yielding a report it is 1: A shows the full numbers, B and C the
            // masked ones. This relies on A coming before B in the loop.
            if (copy == FormCopy::B && masked && !forPrint)
                job.maskBefore = int(job.runs.size());
            if (std::optional<ReportRun> run =
                    HealthReportNameFor(c.formKey, copy, blank, request.orientation, c.continuation))
                job.runs.append(*run);
        }
        jobs.append(job);
    }
    return jobs;
}
