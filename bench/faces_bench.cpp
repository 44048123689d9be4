// Drawing one blank-paper Copy B of every form type the face registry holds, 1,000
// staged returns each, to a PDF through the report engine. Every face should cost about
// what the 1099-MISC face costs: a form's median pages per second within three times
// the 1099-MISC median of the same run. The forms are read from the table of report
// names, so a form joins the run as soon as its faces are registered; the summary at
// the end gives each form's median and its ratio to 1099-MISC.
#include <benchmark/benchmark.h>

#include "BenchDataFile.h"
#include "BenchSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DBObj.h"
#include "Face.h"
#include "FaceRegistry.h"
#include "PdfReportOutput.h"
#include "PrintForms.h"
#include "PrintQueries.h"
#include "PrintReportNames.h"
#include "ReportEngine.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

namespace {

constexpr int kReturns = 1000;
constexpr double kLimit = 3.0;
const QByteArray kKey = QByteArrayLiteral("faces bench: not the program's key");
const QString kReference = QStringLiteral("1099MISC");

// The blank-paper Copy B of a form type, when the registry has its layout.
const FaceLayout* copyBLayout(const QString& formKey)
{
    std::optional<ReportRun> run;
    if (formKey == QLatin1String("1095B") || formKey == QLatin1String("1095C"))
        run = HealthReportNameFor(formKey, FormCopy::B, true, PageOrientation::Portrait, false);
    else
        run = ReportNameFor(formKey, FormCopy::B, true);
    if (!run || run->runner != ReportRunner::Blank)
        return nullptr;
    const FaceLayout* layout = FaceRegistry::standard().find(ReportFolder::Forms2, run->fileName);
    return layout && layout->paper == FacePaper::Blank ? layout : nullptr;
}

// The form types with a Copy B on blank paper, 1099-MISC first.
QStringList formsWithCopyB()
{
    QStringList keys{kReference};
    QStringList candidates;
    for (const ReportNameRow& row : ReportNameRows())
        candidates.append(row.formKey);
    candidates << QStringLiteral("1095B") << QStringLiteral("1095C");
    for (const QString& key : candidates) {
        if (!keys.contains(key) && copyBLayout(key))
            keys.append(key);
    }
    return keys;
}

// The columns a layout's faces read, with their role columns resolved.
QStringList columnsRead(const FaceLayout& layout)
{
    QStringList columns;
    const PrintForm* form = PrintForms::byKey(layout.formKey);
    for (const QString& name : layout.faceNames()) {
        const std::optional<Face> face = Face::load(name);
        if (!face)
            continue;
        for (const FaceBox& box : face->boxes) {
            for (const QString& source : box.sources) {
                QStringList resolved{source};
                if (source == QLatin1String("@recipientTin"))
                    resolved = form ? QStringList{form->tinColumn, form->maskColumn} : QStringList();
                else if (source == QLatin1String("@payerTin"))
                    resolved = {layout.payerTin};
                for (const QString& column : resolved) {
                    if (!columns.contains(column, Qt::CaseInsensitive))
                        columns.append(column);
                }
            }
        }
    }
    return columns;
}

// One data file with 1,000 staged returns in the print table of every form, each
// column the faces read filled (amounts as amounts, the rest as short texts), and the
// print queries over them.
struct StagedForms {
    QTemporaryDir folder;
    QuietPrompter prompter;
    DBObj db{prompter};
    QStringList ready;
    QMap<QString, QString> why;

    StagedForms()
    {
        if (!OpenNewBenchDataFile(db, folder.filePath(QStringLiteral("w2015.mdb")), kKey))
            return;
        for (const QString& key : formsWithCopyB())
            stage(key);
    }

    void stage(const QString& formKey)
    {
        const FaceLayout* layout = copyBLayout(formKey);
        const SchemaTable* table = SchemaRegistry::instance().table(layout->table);
        if (!table) {
            why[formKey] = QStringLiteral("no print table");
            return;
        }
        QStringList columns;
        for (const QString& column : QStringList{QStringLiteral("COMPFEDID"), QStringLiteral("ID_CLIENT")}
                                         + columnsRead(*layout)) {
            if (table->Def.Field(column) && !columns.contains(column, Qt::CaseInsensitive))
                columns.append(column);
        }
        const QString insert = QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                                   .arg(layout->table, columns.join(QStringLiteral("], [")),
                                        QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        Transaction tx(db);
        bool inserted = true;
        for (int i = 1; i <= kReturns && inserted; ++i) {
            QVariantList values;
            for (const QString& column : columns) {
                const FieldDef* field = table->Def.Field(column);
                if (column == QLatin1String("COMPFEDID"))
                    values.append(7);
                else if (field->Type == JetType::Boolean)
                    values.append(-1);
                else if (field->Type != JetType::Text)
                    values.append(i);
                else if (column.compare(QLatin1String("ID_CLIENT"), Qt::CaseInsensitive) == 0)
                    values.append(QString::number(i));
                else
                    values.append(QStringLiteral("%1%2").arg(column.left(3)).arg(i).left(std::max(1, field->Size)));
            }
            inserted = db.Execute(insert, values, QStringLiteral("bench")) == 0;
        }
        if (!inserted) {
            why[formKey] = QStringLiteral("a staged row was refused: ") + insert;
            return;
        }
        tx.commit();
        if (RebuildPrintQuery(db, formKey, QString()))
            ready.append(formKey);
        else
            why[formKey] = QStringLiteral("the print query was not built");
    }
};

StagedForms& staged()
{
    static StagedForms forms;
    return forms;
}

// Pages per second of each repetition, by form.
std::map<std::string, std::vector<double>>& rates()
{
    static std::map<std::string, std::vector<double>> byForm;
    return byForm;
}

void BM_CopyBToPdf(benchmark::State& state, const QString& formKey)
{
    StagedForms& forms = staged();
    if (!forms.ready.contains(formKey)) {
        state.SkipWithError(forms.why.value(formKey, QStringLiteral("not staged")).toStdString().c_str());
        return;
    }
    const FaceLayout* layout = copyBLayout(formKey);
    ReportEngine engine(forms.db, forms.prompter);
    ReportRequest request;
    request.fileName = layout->fileName;
    request.folder = ReportFolder::Forms2;
    request.paper = {false, true, false};
    request.form.formKey = formKey;
    const QString path = forms.folder.filePath(formKey + QStringLiteral(".pdf"));
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        PdfReportOutput output(path);
        const ReportResult result = engine.PrintTaxFormLaser(request, output);
        if (!output.finish() || result.pages <= 0) {
            const std::string why = "the engine drew no sheet: " + result.error.text.toStdString();
            state.SkipWithError(why.c_str());
            return;
        }
        pages = result.pages;
        rates()[formKey.toStdString()].push_back(pages / std::max(1e-9, timer.nsecsElapsed() / 1e9));
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each form's median pages per second beside 1099-MISC's; a form slower than the limit
// is marked.
void printSummary()
{
    const auto& byForm = rates();
    const auto reference = byForm.find(kReference.toStdString());
    if (reference == byForm.end() || reference->second.empty())
        return;
    const double misc = median(reference->second);
    std::printf("\n%-10s %12s %14s\n", "form", "pages/s", "1099-MISC / form");
    for (const auto& [form, values] : byForm) {
        const double rate = median(values);
        const double ratio = misc / std::max(1e-9, rate);
        std::printf("%-10s %12.1f %14.2f%s\n", form.c_str(), rate, ratio, ratio > kLimit ? "  over the limit" : "");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const QString& key : formsWithCopyB()) {
        const std::string name = "BM_CopyBToPdf/" + key.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), BM_CopyBToPdf, key)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
