// Imports of 10,000 and of 100,000 rows for 1098 and 1098-T, each with its time per row, from the rows the reader returns to the
// end of the append, each beside a bare insert of what the import stores
// (RunStoredRowsBenchmark), in one transaction on the same SQLCipher file: the import's
// median should stay within 1.3 times the bare insert's (twice at the most), and its time
// per row at 100,000 within 1.5 times that at 10,000.
// 1098: a fifth as many borrowers as rows of five rows each; one row in twenty holds a box 2 too large,
// which takes out that row (and lists its borrower's rows).
// 1098-T: one row per student (a student on two rows is refused with both, so five rows
// each would import nothing); one row in twenty has no amount and leaves.

#include "ImportBench.h"
#include "modAppend1098.h"
#include "modAppend1098T.h"

namespace {

int recipientsOf(const ImportForm& form, int rows)
{
    return form.formCode == QLatin1String("1098T") ? rows : ImportBenchRecipients(rows);
}

QList<QStringList> sheetRows(const ImportForm& form, int rows)
{
    const bool student = form.formCode == QLatin1String("1098T");
    const int recipients = recipientsOf(form, rows);
    QList<QStringList> list;
    list.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const int recipient = i % recipients;
        const bool bad = i % 20 == 0;
        QStringList row;
        for (const ImportColumn& column : form.columns) {
            const QString& f = column.field;
            if (const std::optional<QString> cell = ImportBenchPartyCell(f, recipient, i))
                row.append(*cell);
            else if (f == QLatin1String("BOX1"))
                row.append(student && bad ? QString() : QStringLiteral("1,234.5"));
            else if (f == QLatin1String("BOX2") && !student)
                row.append(bad ? QStringLiteral("12,345,678,901") : QStringLiteral("10"));
            else if (f == QLatin1String("BOX4"))
                row.append(student && bad ? QString() : QStringLiteral("25"));
            else if (f == QLatin1String("BOX8"))
                row.append(QStringLiteral("T"));
            else
                row.append(QString());
        }
        list.append(row);
    }
    return list;
}

void runImport(benchmark::State& state, const ImportForm& form)
{
    RunImportBenchmark(state, form, sheetRows(form, int(state.range(0))));
}

void runBareInsert(benchmark::State& state, const ImportForm& form)
{
    RunBareInsertBenchmark(state, form, sheetRows(form, int(state.range(0))));
}

void BM_Import1098(benchmark::State& state) { runImport(state, Import1098Form()); }
void BM_BareInsert1098(benchmark::State& state) { runBareInsert(state, Import1098Form()); }
void BM_Import1098T(benchmark::State& state) { runImport(state, Import1098TForm()); }
void BM_BareInsert1098T(benchmark::State& state) { runBareInsert(state, Import1098TForm()); }

} // namespace

BENCHMARK(BM_Import1098)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsert1098)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_Import1098T)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsert1098T)->Apply(ImportBenchShapeAtTwoSizes);

int main(int argc, char** argv) { return RunImportBenchmarks(argc, argv); }
