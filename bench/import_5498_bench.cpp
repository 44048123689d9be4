// A 5498 import of 10,000 and of 100,000 rows, each with its time per row, from the rows the reader returns to the end of the
// append, beside a bare insert of what the import stores (RunStoredRowsBenchmark) in one
// transaction on the same SQLCipher file: the import's median should stay within 1.3
// times the bare insert's (twice at the most), and its time per row at 100,000 within 1.5
// times that at 10,000.
// Recipients of five rows each; every other row has no RMD
// date (staged as the stand-in and cleared after the append), and one row in twenty
// holds an RMD date that reads as no date, which takes out that row with its error row.

#include "ImportBench.h"
#include "modAppend5498.h"

namespace {

QList<QStringList> sheetRows(int rows)
{
    const ImportForm& form = Import5498Form();
    const int recipients = ImportBenchRecipients(rows);
    QList<QStringList> list;
    list.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const int recipient = i % recipients;
        QStringList row;
        for (const ImportColumn& column : form.columns) {
            const QString& f = column.field;
            if (const std::optional<QString> cell = ImportBenchPartyCell(f, recipient, i))
                row.append(*cell);
            else if (f == QLatin1String("BOX1") || f == QLatin1String("BOX5"))
                row.append(QStringLiteral("1,234.5"));
            else if (f == QLatin1String("BOX7_IRA"))
                row.append(QStringLiteral("X"));
            else if (f == QLatin1String("BOX12A"))
                row.append(i % 20 == 0 ? QStringLiteral("Thursday") : i % 2 ? QStringLiteral("12/31/2015") : QString());
            else if (f == QLatin1String("BOX12B"))
                row.append(i % 2 ? QStringLiteral("500") : QString());
            else
                row.append(QString());
        }
        list.append(row);
    }
    return list;
}

void BM_Import5498(benchmark::State& state)
{
    RunImportBenchmark(state, Import5498Form(), sheetRows(int(state.range(0))));
}

void BM_BareInsert5498(benchmark::State& state)
{
    RunBareInsertBenchmark(state, Import5498Form(), sheetRows(int(state.range(0))));
}

} // namespace

BENCHMARK(BM_Import5498)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsert5498)->Apply(ImportBenchShapeAtTwoSizes);

int main(int argc, char** argv) { return RunImportBenchmarks(argc, argv); }
