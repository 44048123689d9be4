// Printing 10,000 and 100,000 chosen 1099-MISC returns (PRINT_JOBS_BENCH_SIZES may name
// others, as "1000,10000"), Copies A and B on pre-printed forms two to a sheet, through
// the Print command into a PDF (staging, print queries, report runs and the printed marks
// included: a page a return), beside a bare QPdfWriter loop that draws the same pages of
// values at the same places. Each reports seconds per return, so that growth shows as a
// ratio in one run: the command's median should stay within 3 times the bare loop's at
// each size, and its time per return at 100,000 within 1.5 times that at 10,000.
#include <benchmark/benchmark.h>

#include "MiscReturnsFile.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "DBObj.h"
#include "Face.h"
#include "FaceRows.h"
#include "FacePainter.h"
#include "PdfReportOutput.h"
#include "PrintJobs.h"
#include "PrintRequest.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "ReportEngine.h"
#include "SchemaRegistry.h"

namespace {

void BM_PrintCommandCopiesAAndB(benchmark::State& state)
{
    const int returns = int(state.range(0));
    MiscReturnsFile& file = MiscReturnsFile::of(returns);
    if (!file.ready) {
        state.SkipWithError("no data file");
        return;
    }
    PrintRequest request;
    request.context.formKey = QStringLiteral("1099MISC");
    request.context.payerKey = 7;
    request.context.copyA = request.context.copyB = true;
    for (int i = 1; i <= returns; ++i)
        request.context.returns.append({i, QStringLiteral("1")});
    request.paper = Paper::Preprinted;
    request.layout = SheetLayout::TwoUp;
    request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");
    ReportEngine engine(file.db, file.prompter);
    PrintJobs jobs(file.db, file.prompter, engine);
    const QString path = file.folder.filePath(QStringLiteral("command.pdf"));
    for (auto _ : state) {
        state.PauseTiming();
        file.db.Execute(QStringLiteral("UPDATE [1099MISC] SET Printed = 0"), QStringLiteral("bench"));
        state.ResumeTiming();
        PdfReportOutput output(path);
        const PrintJobsResult result = jobs.Print(request, output);
        if (result.outcome != PrintOutcome::Done || result.pages != returns || result.marked.size() != returns) {
            state.SkipWithError("the command did not print and mark every return");
            break;
        }
    }
    SecondsPerReturn(state, returns);
}

// The same pages drawn straight onto a QPdfWriter: the values of two forms a sheet at
// their boxes, read beforehand.
void BM_BarePdfLoop(benchmark::State& state)
{
    const int returns = int(state.range(0));
    MiscReturnsFile& file = MiscReturnsFile::of(returns);
    const std::optional<Face> face = Face::load(QStringLiteral("1099MISC_B"));
    if (!file.ready || !face) {
        state.SkipWithError("no data file or face");
        return;
    }
    const QList<QStringList> rows = ReadFaceRows(file.db, *face, QStringLiteral("SELECT * FROM [1099MISC] ORDER BY PERSID"),
                                                 QStringLiteral("R_SSN"), QStringLiteral("FEDERALID"));
    const QFont data = FacePainter::dataFont();
    const qreal ascent = QFontMetricsF(data).ascent();
    const qreal band = face->gh1 + face->size.height() + face->gf1;
    const QString path = file.folder.filePath(QStringLiteral("bare.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(1440);
        writer.setPageLayout(face->pageLayout());
        QPainter painter(&writer);
        painter.setFont(data);
        for (int copy = 0; copy < 2; ++copy) {
            for (qsizetype r = 0; r < rows.size(); ++r) {
                if (r + copy > 0 && r % 2 == 0)
                    writer.newPage();
                const QPointF at = face->margins + QPointF(0, (r % 2) * band + face->gh1);
                for (qsizetype b = 0; b < face->boxes.size(); ++b) {
                    if (!rows[r][b].isEmpty())
                        painter.drawText(face->boxes[b].rect.topLeft() + at + QPointF(40, ascent), rows[r][b]);
                }
            }
        }
        painter.end();
    }
    SecondsPerReturn(state, returns);
}

void atSizes(benchmark::internal::Benchmark* bench)
{
    RunAtSizes(bench, BenchSizes("PRINT_JOBS_BENCH_SIZES"), 2);
}

} // namespace

BENCHMARK(BM_BarePdfLoop)->Apply(atSizes);
BENCHMARK(BM_PrintCommandCopiesAAndB)->Apply(atSizes);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
