// Imports of 10,000 and of 100,000 rows over 2,000 and 20,000 recipients, one row in
// twenty bad, for 1099-C (a
// row without a date in box 1: that row goes) and 1099-CAP (a date after 2015: the
// shareholder's rows go, and every TIN is listed as repeated), from the rows the reader
// returns to the end of the append, each beside a bare insert of what the import stores
// (RunStoredRowsBenchmark), in one transaction on the same SQLCipher file: the import's
// median should stay within 1.3 times the bare insert's (twice at the most), and its time
// per row at 100,000 within 1.5 times that at 10,000. The 1099-B import
// (a bad row has its date acquired after its date sold: that row goes) runs its Form
// 8949 wording step as well; in the 1099-OID import a bad row's TIN has no dashes, so
// every row of that recipient goes.

#include "ImportBench.h"
#include "modAppend1099B.h"
#include "modAppend1099C.h"
#include "modAppend1099CAP.h"
#include "modAppend1099OID.h"

namespace {

QList<QStringList> sheetRows(const ImportForm& form, int rows)
{
    const int recipients = ImportBenchRecipients(rows);
    QList<QStringList> list;
    list.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const int recipient = i % recipients;
        const bool bad = i % 20 == 0;
        QStringList row;
        for (const ImportColumn& column : form.columns) {
            const QString& f = column.field;
            // A bad 1099-OID row gives its TIN without dashes.
            if (f == QLatin1String("TIN") && bad && form.formCode == QLatin1String("1099OID"))
                row.append(ImportBenchTin(recipient).remove(QLatin1Char('-')));
            else if (const std::optional<QString> cell = ImportBenchPartyCell(f, recipient, i))
                row.append(*cell);
            else if (f == QLatin1String("BOX1") && form.formCode == QLatin1String("1099OID"))
                row.append(QStringLiteral("1,234.5"));
            else if (f == QLatin1String("BOX1"))
                row.append(bad ? (form.formCode == QLatin1String("1099C") ? QString() : QStringLiteral("1/5/2016"))
                               : QStringLiteral("3/1/2015"));
            else if (f == QLatin1String("BOX1B"))
                row.append(bad ? QStringLiteral("3/1/2015") : QStringLiteral("1/5/2015"));
            else if (f == QLatin1String("BOX1C"))
                row.append(QStringLiteral("2/27/2015"));
            else if (f == QLatin1String("BOX1D"))
                row.append(QStringLiteral("1,234.5"));
            else if (f == QLatin1String("FORM8949"))
                row.append(i % 2 ? QStringLiteral("A") : QStringLiteral("E"));
            else if (f == QLatin1String("BOX2"))
                row.append(QStringLiteral("1,234.5"));
            else if (f == QLatin1String("BOX3"))
                row.append(form.formCode == QLatin1String("1099B") ? QString() : QStringLiteral("10"));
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

void BM_Import1099C(benchmark::State& state) { runImport(state, Import1099CForm()); }
void BM_BareInsert1099C(benchmark::State& state) { runBareInsert(state, Import1099CForm()); }
void BM_Import1099CAP(benchmark::State& state) { runImport(state, Import1099CAPForm()); }
void BM_BareInsert1099CAP(benchmark::State& state) { runBareInsert(state, Import1099CAPForm()); }
void BM_Import1099B(benchmark::State& state) { runImport(state, Import1099BForm()); }
void BM_BareInsert1099B(benchmark::State& state) { runBareInsert(state, Import1099BForm()); }
void BM_Import1099OID(benchmark::State& state) { runImport(state, Import1099OIDForm()); }
void BM_BareInsert1099OID(benchmark::State& state) { runBareInsert(state, Import1099OIDForm()); }

} // namespace

BENCHMARK(BM_Import1099C)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsert1099C)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_Import1099CAP)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsert1099CAP)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_Import1099B)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsert1099B)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_Import1099OID)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsert1099OID)->Apply(ImportBenchShapeAtTwoSizes);

int main(int argc, char** argv) { return RunImportBenchmarks(argc, argv); }
