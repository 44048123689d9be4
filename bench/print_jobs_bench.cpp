// Printing 10,000 and 100,000 chosen 1099-MISC returns (PRINT_JOBS_BENCH_SIZES may name
// others, as "1000,10000"), Copies A and B on pre-printed forms two to a sheet, through
// the Print command into a PDF (staging, print queries, report runs and the printed marks
// included: a page a return), beside a bare QPdfWriter loop that draws the same pages of
// values at the same places. Each reports seconds per return, so that growth shows as a
// ratio in one run: the command's median should stay within 3 times the bare loop's at
// each size, and its time per return at 100,000 within 1.5 times that at 10,000.
#include <benchmark/benchmark.h>

#include "BenchDataFile.h"
#include "BenchSupport.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <memory>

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
#include "Transaction.h"

namespace {

QList<int> sizes()
{
    QList<int> found;
    for (const QString& size : qEnvironmentVariable("PRINT_JOBS_BENCH_SIZES").split(QLatin1Char(','), Qt::SkipEmptyParts))
        found.append(size.toInt());
    return found.isEmpty() ? QList<int>{10000, 100000} : found;
}

const QByteArray kKey = QByteArrayLiteral("print jobs bench: not the program's key");

// `returns` finished 1099-MISC returns of payer 7, made by bulk inserts in one unit of work.
struct ReturnsFile {
    QTemporaryDir folder;
    QuietPrompter prompter;
    DBObj db{prompter};
    int returns = 0;
    bool ready = false;

    explicit ReturnsFile(int count) : returns(count)
    {
        if (!OpenNewBenchDataFile(db, folder.filePath(QStringLiteral("w2015.mdb")), kKey))
            return;
        Transaction tx(db);
        const QString insert = QStringLiteral(
            "INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, FEDERALID, P_NAME, P_ADDRLN1, P_CSZ, "
            "P_PHONE, R_SSN, R_FNAME, R_LNAME, R_ADDR, R_CSZ, ACCT_NO, RENTS, NONEE_COM, FEDTX_WH, STATETX1, "
            "P_STATE1, P_STATEID1, STATEINC1) VALUES (7, ?, '1', -1, '12-3456789', 'Acme Supply Co', "
            "'100 Main Street', 'Springfield, IL 62701', '(217) 555-0100', ?, 'Ann', ?, '5 Elm Street', "
            "'Peoria, IL 61602', ?, ?, '12.5', '100', '5', 'IL', '123456', ?)");
        for (int i = 1; i <= returns; ++i) {
            db.Execute(insert,
                       {i, QStringLiteral("%1-%2-1234").arg(100 + i % 800).arg(10 + i % 89), QStringLiteral("Lee%1").arg(i),
                        QStringLiteral("AC%1").arg(i), QString(QString::number(i) + QStringLiteral(".25")),
                        QString::number(i * 2)},
                       QStringLiteral("bench"));
        }
        tx.commit();
        ready = true;
    }
};

ReturnsFile& returnsFile(int returns)
{
    static QMap<int, std::shared_ptr<ReturnsFile>> files;
    std::shared_ptr<ReturnsFile>& file = files[returns];
    if (!file)
        file = std::make_shared<ReturnsFile>(returns);
    return *file;
}

void perReturn(benchmark::State& state, int returns)
{
    state.counters["s_per_return"] = benchmark::Counter(double(returns), benchmark::Counter::kIsIterationInvariantRate
                                                                             | benchmark::Counter::kInvert);
}

void BM_PrintCommandCopiesAAndB(benchmark::State& state)
{
    const int returns = int(state.range(0));
    ReturnsFile& file = returnsFile(returns);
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
    perReturn(state, returns);
}

// The same pages drawn straight onto a QPdfWriter: the values of two forms a sheet at
// their boxes, read beforehand.
void BM_BarePdfLoop(benchmark::State& state)
{
    const int returns = int(state.range(0));
    ReturnsFile& file = returnsFile(returns);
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
    perReturn(state, returns);
}

void atSizes(benchmark::internal::Benchmark* bench)
{
    for (int size : sizes())
        bench->Arg(size);
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(2);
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
