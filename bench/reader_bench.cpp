// The .xls reader on sheets of 10,000 and of 50,000 returns (an .xls sheet holds at most
// 65,536 rows, so 100,000 returns fit none), each with its time per row: the recipients'
// names, TINs and
// addresses as shared strings, two amounts as numbers and a date under a date format,
// the records from row 10 as the import's sheets hold them. The workbook is written once
// (BIFF8 in a compound file, as the reader tests make theirs); each repetition reads the
// sheet as an import does. The time per row of 50,000 should stay within 1.5 times that
// of 10,000.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "WorkbookRead.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kRecipients = 20000;
constexpr int kFirstRow = 10;

QString tinOf(int recipient)
{
    return QStringLiteral("%1-%2-%3")
        .arg(400 + recipient / 1000)
        .arg(10 + (recipient % 1000) / 100)
        .arg(1000 + recipient % 100);
}

QList<XlsCell> sheetCells(int kRows)
{
    QList<XlsCell> cells;
    const QStringList headings = {"FIRST", "LAST", "TIN", "ADDRESS", "CITY", "STATE", "ZIP", "BOX1", "BOX7", "PAID"};
    for (int c = 0; c < headings.size(); ++c)
        cells.append({0, quint16(c), XlsCell::Text, headings[c]});
    for (int i = 0; i < kRows; ++i) {
        const int recipient = i % kRecipients;
        const quint16 row = quint16(kFirstRow - 1 + i);
        cells.append({row, 0, XlsCell::Text, QStringLiteral("FIRST%1").arg(recipient)});
        cells.append({row, 1, XlsCell::Text, QStringLiteral("LAST%1").arg(recipient)});
        cells.append({row, 2, XlsCell::Text, tinOf(recipient)});
        cells.append({row, 3, XlsCell::Text, QStringLiteral("%1 MAIN ST").arg(recipient)});
        cells.append({row, 4, XlsCell::Text, QStringLiteral("DENVER")});
        cells.append({row, 5, XlsCell::Text, QStringLiteral("CO")});
        cells.append({row, 6, XlsCell::Text, QStringLiteral("80202")});
        cells.append({row, 7, XlsCell::Number, {}, 1234.5});
        cells.append({row, 8, XlsCell::Number, {}, double(i % 977)});
        cells.append({row, 9, XlsCell::Date, {}, 42067.0 + i % 300});
    }
    return cells;
}

void BM_ReadXlsSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("y151099MISC.xls"));
    const int kRows = int(state.range(0));
    WriteFileBytes(path, XlsCompoundFile(XlsStream(XlsBook({{QStringLiteral("y151099MISC"), sheetCells(kRows)}}))));
    for (auto _ : state) {
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("y151099MISC"), SheetRange{kFirstRow + kRows + 2, 40});
        if (!read.ok() || read.rows.size() < kFirstRow - 1 + kRows) {
            state.SkipWithError("the read failed");
            return;
        }
        benchmark::DoNotOptimize(read.rows.size());
    }
    state.counters["per_item"] =
        benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadXlsSheet)
    ->Arg(10000)
    ->Arg(50000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); });

// A workbook of 8,000 small sheets whose last one is damaged, read for its first sheet:
// the reader looks through every sheet for the damaged one it names.
void BM_ReadXlsSheetOfManyDamaged(benchmark::State& state)
{
    constexpr int kSheets = 8000;
    QList<XlsSheet> sheets;
    for (int i = 0; i < kSheets; ++i)
        sheets.append({QStringLiteral("S%1").arg(i), {{0, 0, XlsCell::Label, QStringLiteral("A%1").arg(i)}}});
    BiffBook book = XlsBook(sheets);
    // A text that counts more characters than its record holds.
    QByteArray& label = book.sheets.last()[2].data;
    qToLittleEndian(quint16(200), label.data() + 6);
    const QByteArray stream = XlsStream(book);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheets.xls"));
    WriteFileBytes(path, XlsCompoundFile(stream));
    for (auto _ : state) {
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S0"), SheetRange{20, 40});
        // The read refuses the workbook and names its damaged sheet.
        if (read.ok() || !read.detail.contains(QStringLiteral("S%1").arg(kSheets - 1))) {
            state.SkipWithError("the damaged sheet was not named");
            return;
        }
        state.SetLabel(read.detail.toStdString());
        benchmark::DoNotOptimize(read.rows.size());
    }
}
BENCHMARK(BM_ReadXlsSheetOfManyDamaged)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
