// The preview at 10,000 and 100,000 1099-MISC returns of one payer (PREVIEW_BENCH_SIZES
// may name others, as "1000,10000"): the time from the Preview command until the
// preview window has drawn its first page, and its last page, of Copy B on blank paper
// (two forms a sheet), each as seconds per return, so that growth shows as a ratio in
// one run. The floor beside them: the same command with an output that refuses its run
// (the staging of the returns, the print query, the clean-up), then a preview of one
// sheet of two returns that draws its page as it is made, in a window. Goals: seconds per return at 100,000 within 1.5 times those
// at 10,000; the first page within 1.2 times the floor; the bytes the window holds
// (the pages drawn and what keeps the run's records) at 100,000 within 1.5 times those
// at 10,000. The Summary Report of the same returns, a listing, is previewed the same
// way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <memory>

#include <unistd.h>

#include "DBObj.h"
#include "MiscReturnsFile.h"
#include "PreviewReportOutput.h"
#include "PreviewWindow.h"
#include "PrintJobs.h"
#include "PrintRequest.h"
#include "ReportEngine.h"
#include "ReportGeneration.h"
#include "ReportPages.h"

namespace {

PrintRequest copyBOf(int returns)
{
    PrintRequest request;
    request.context.formKey = QStringLiteral("1099MISC");
    request.context.payerKey = 7;
    request.context.copyB = true;
    for (int i = 1; i <= returns; ++i)
        request.context.returns.append({i, QStringLiteral("1")});
    request.paper = Paper::Blank;
    request.layout = SheetLayout::TwoUp;
    request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");
    return request;
}

// The window the asking screen would be.
QWidget& owner()
{
    static QWidget screen;
    return screen;
}

void closeWindows(PreviewReportOutput& output)
{
    qDeleteAll(output.windows());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The process's resident memory now, in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// From the command until the window has drawn its first page or, with `last`, until it
// has then drawn its last.
void previewUntil(benchmark::State& state, bool last)
{
    const int returns = int(state.range(0));
    MiscReturnsFile& file = MiscReturnsFile::of(returns);
    if (!file.ready) {
        state.SkipWithError("no data file");
        return;
    }
    const PrintRequest request = copyBOf(returns);
    qint64 held = 0;
    double grownOpen = 0;
    double grownClosed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = residentBytes();
        state.ResumeTiming();
        // As the print screen makes them for each command.
        ReportEngine engine(file.db, file.prompter);
        PrintJobs jobs(file.db, file.prompter, engine);
        PreviewReportOutput output(&owner());
        const PrintJobsResult result = jobs.Preview(request, output);
        PreviewWindow* window = output.windows().value(0);
        if (result.outcome != PrintOutcome::Done || !window || window->pageCount() != (returns + 1) / 2) {
            state.SkipWithError("the preview did not open its pages");
            break;
        }
        if (last)
            window->actLastPage->trigger();
        const int shown = last ? window->pageCount() - 1 : 0;
        if (window->currentPage() != shown || !window->images().holds(shown)) {
            state.SkipWithError("the page was not drawn");
            break;
        }
        state.PauseTiming();
        held = window->heldBytes();
        grownOpen = residentBytes() - before;
        closeWindows(output);
        grownClosed = residentBytes() - before;
        state.ResumeTiming();
    }
    SecondsPerReturn(state, returns);
    state.counters["held_bytes"] = double(held);
    // What the process holds more than before the command, with the window open and once
    // it closed (the allocator may keep some of what the staging freed).
    state.counters["rss_grown_open"] = grownOpen;
    state.counters["rss_grown_closed"] = grownClosed;
}

void BM_PreviewFirstPage(benchmark::State& state)
{
    previewUntil(state, false);
}

void BM_PreviewLastPage(benchmark::State& state)
{
    previewUntil(state, true);
}

// An output that refuses the run before its first page: the command stages its returns
// and cleans up, and the run draws nothing.
class StoppingOutput : public ReportOutput {
public:
    bool isPreview() const override { return true; }
    ReportError check() override { return lastError(); }
    bool addPage(const ReportPage&) override { return false; }
    void endRun() override {}
    void abort() override {}
    bool finish() override { return true; }
    ReportError lastError() const override { return {ReportError::Cancelled, QStringLiteral("stopped")}; }
};

// A preview that takes its pages as they are made, as a printer does, and shows them
// in its window: the drawing of a page without keeping the run's records.
class DrawingNowOutput : public PreviewReportOutput {
public:
    using PreviewReportOutput::PreviewReportOutput;
    bool drawsLater() const override { return false; }
};

// The floor: the command up to its first page, then a preview of a sheet of two returns
// that draws its page as it is made (the faces read, the sheet staged and drawn, its
// window opened).
void BM_PreviewFloor(benchmark::State& state)
{
    const int returns = int(state.range(0));
    MiscReturnsFile& file = MiscReturnsFile::of(returns);
    if (!file.ready) {
        state.SkipWithError("no data file");
        return;
    }
    const PrintRequest request = copyBOf(returns);
    const PrintRequest sheet = copyBOf(2);
    for (auto _ : state) {
        ReportEngine engine(file.db, file.prompter);
        PrintJobs jobs(file.db, file.prompter, engine);
        StoppingOutput stopping;
        const PrintJobsResult staged = jobs.Preview(request, stopping);
        if (staged.outcome != PrintOutcome::Done || staged.pages != 0) {
            state.SkipWithError("the command did not stage and stop");
            break;
        }
        DrawingNowOutput output(&owner());
        if (jobs.Preview(sheet, output).outcome != PrintOutcome::Done || output.windows().size() != 1
            || !output.windows().first()->images().holds(0)) {
            state.SkipWithError("the sheet was not drawn");
            break;
        }
        state.PauseTiming();
        closeWindows(output);
        state.ResumeTiming();
    }
    SecondsPerReturn(state, returns);
}

// The Summary Report of the payer's 1099-MISC returns: from the View / Print command until
// the first page of its listing is drawn.
void BM_ListingPreviewFirstPage(benchmark::State& state)
{
    const int returns = int(state.range(0));
    MiscReturnsFile& file = MiscReturnsFile::of(returns);
    if (!file.ready) {
        state.SkipWithError("no data file");
        return;
    }
    qint64 held = 0;
    for (auto _ : state) {
        ReportEngine engine(file.db, file.prompter);
        ReportChoice choice;
        choice.reportKind = QStringLiteral("Summary Report");
        choice.formText = QStringLiteral("1099-MISC");
        choice.payerText = QStringLiteral("All Payers");
        choice.recipientText = QStringLiteral("All Recipients");
        choice.sortText = QStringLiteral("TIN");
        PreviewReportOutput output(&owner());
        const ReportRunResult result = RunReport(file.db, engine, output, file.prompter, choice);
        PreviewWindow* window = output.windows().value(0);
        if (result != ReportRunResult::Shown || !window || window->pageCount() < returns / 50
            || !window->images().holds(0)) {
            state.SkipWithError("the listing was not shown");
            break;
        }
        state.PauseTiming();
        held = window->heldBytes();
        state.counters["pages"] = window->pageCount();
        closeWindows(output);
        state.ResumeTiming();
    }
    SecondsPerReturn(state, returns);
    state.counters["held_bytes"] = double(held);
}

void atSizes(benchmark::internal::Benchmark* bench)
{
    RunAtSizes(bench, BenchSizes("PREVIEW_BENCH_SIZES"), 5);
}

} // namespace

BENCHMARK(BM_PreviewFloor)->Apply(atSizes);
BENCHMARK(BM_PreviewFirstPage)->Apply(atSizes);
BENCHMARK(BM_PreviewLastPage)->Apply(atSizes);
BENCHMARK(BM_ListingPreviewFirstPage)->Apply(atSizes);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
