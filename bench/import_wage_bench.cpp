// Imports of 10,000 and of 100,000 W-2 and W-2C rows of 2,000 and 20,000 employees (five
// rows each), each with its time per row,
// from the rows the reader returns to the end of the save (for W-2 the W-3 totals and
// the state ID rebuild), each beside a bare insert of what the import stores
// (RunStoredRowsBenchmark), in one transaction on the same SQLCipher file: the import's
// median should stay within 1.3 times the bare insert's (twice at the most), and its time
// per row at 100,000 within 1.5 times that at 10,000.
// W-2: one row in twenty has box 4 above the 2015 maximum, which takes out that row
// (and lists its employee's rows). W-2C: one row in twenty has an SSN without its
// dashes, which takes out that row; the five rows of every other employee are listed
// as duplicates and imported.

#include "ImportBench.h"
#include "modAppendW2.h"
#include "modAppendW2C.h"

namespace {

QString ssnOf(int employee)
{
    return ImportBenchTin(employee);
}

bool isW2(const ImportForm& form)
{
    return form.formCode == QLatin1String("W2");
}

QList<QStringList> sheetRows(const ImportForm& form, int rows)
{
    const bool w2 = isW2(form);
    const int employees = ImportBenchRecipients(rows);
    QList<QStringList> list;
    list.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const int employee = i % employees;
        const bool bad = i % 20 == 0;
        QStringList row;
        for (const ImportColumn& column : form.columns) {
            const QString& f = column.field;
            if (f == QLatin1String("FIRSTNAME"))
                row.append(QStringLiteral("FIRST%1").arg(employee));
            else if (f == QLatin1String("LASTNAME"))
                row.append(QStringLiteral("LAST%1").arg(employee));
            else if (f == QLatin1String("SSN"))
                row.append(ssnOf(employee));
            else if (f == QLatin1String("CORR_SSN"))
                row.append(bad ? QString(ssnOf(employee)).remove(QLatin1Char('-')) : ssnOf(employee));
            else if (f == QLatin1String("ADDR_LN1") || f == QLatin1String("ADDRESS1"))
                row.append(QStringLiteral("%1 MAIN ST").arg(employee));
            else if (f == QLatin1String("CITY"))
                row.append(QStringLiteral("DENVER"));
            else if (f == QLatin1String("STATE") || f == QLatin1String("STATE_1") || f == QLatin1String("CORR_STATE1"))
                row.append(QStringLiteral("CO"));
            else if (f == QLatin1String("STATE_2"))
                row.append(employee % 2 ? QStringLiteral("ca") : QString());
            else if (f == QLatin1String("STATE_ID1") || f == QLatin1String("CORR_ST_ID1"))
                row.append(QStringLiteral("co-123"));
            else if (f == QLatin1String("ZIP"))
                row.append(QStringLiteral("80202"));
            else if (f == QLatin1String("CONTROL_NO"))
                row.append(QStringLiteral("C%1").arg(i));
            else if (f == QLatin1String("BOX1") || f == QLatin1String("BOX3") || f == QLatin1String("BOX5")
                     || f == QLatin1String("PRE_BOX1") || f == QLatin1String("STATE_WAGE_1"))
                row.append(QStringLiteral("25,000"));
            else if (f == QLatin1String("CORR_BOX1") || f == QLatin1String("CORR_ST_WAGE1"))
                row.append(QStringLiteral("26,000.5"));
            else if (f == QLatin1String("BOX2"))
                row.append(QStringLiteral("2500"));
            else if (f == QLatin1String("BOX4"))
                row.append(w2 && bad ? QStringLiteral("9000") : QStringLiteral("1550"));
            else if (f == QLatin1String("BOX6"))
                row.append(QStringLiteral("362.5"));
            else if (f == QLatin1String("RETIRE_PLAN") || f == QLatin1String("CORR_RET_PLAN"))
                row.append(QStringLiteral("T"));
            else
                row.append(QString());
        }
        list.append(row);
    }
    return list;
}

// The screen's year box reaches both imports.
ImportBenchOptions wageOptions()
{
    ImportBenchOptions options;
    options.year = QStringLiteral("2014");
    return options;
}

void runImport(benchmark::State& state, const ImportForm& form)
{
    RunImportBenchmark(state, form, sheetRows(form, int(state.range(0))), wageOptions());
}

void runBareInsert(benchmark::State& state, const ImportForm& form)
{
    RunBareInsertBenchmark(state, form, sheetRows(form, int(state.range(0))), wageOptions());
}

void BM_ImportW2(benchmark::State& state) { runImport(state, ImportW2Form()); }
void BM_BareInsertW2(benchmark::State& state) { runBareInsert(state, ImportW2Form()); }
void BM_ImportW2C(benchmark::State& state) { runImport(state, ImportW2CForm()); }
void BM_BareInsertW2C(benchmark::State& state) { runBareInsert(state, ImportW2CForm()); }

} // namespace

BENCHMARK(BM_ImportW2)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsertW2)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_ImportW2C)->Apply(ImportBenchShapeAtTwoSizes);
BENCHMARK(BM_BareInsertW2C)->Apply(ImportBenchShapeAtTwoSizes);

int main(int argc, char** argv) { return RunImportBenchmarks(argc, argv); }
