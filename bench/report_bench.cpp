// Drawing Copy B of 10,000 staged 1099-MISC returns on blank paper to a PDF (5,000
// sheets, two forms a sheet) through the report engine, beside a bare QPdfWriter loop
// that draws the same rules, captions and values at the same places: the engine's
// median should stay within 1.5 times the bare loop's, in the same run.
#include <benchmark/benchmark.h>

#include "BenchDataFile.h"
#include "BenchSupport.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "DBObj.h"
#include "Face.h"
#include "FaceRows.h"
#include "FacePainter.h"
#include "PdfReportOutput.h"
#include "PrintQueries.h"
#include "Prompter.h"
#include "ReportEngine.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

namespace {

constexpr int kReturns = 10000;
const QByteArray kKey = QByteArrayLiteral("report bench: not the program's key");

// One data file with the staged rows and the print query, shared by both benchmarks.
struct StagedFile {
    QTemporaryDir folder;
    QuietPrompter prompter;
    DBObj db{prompter};
    QList<QStringList> values;   // per row, the staged values of Copy B's boxes
    bool ready = false;

    StagedFile()
    {
        if (!OpenNewBenchDataFile(db, folder.filePath(QStringLiteral("w2015.mdb")), kKey))
            return;
        Transaction tx(db);
        const QString insert = QStringLiteral(
            "INSERT INTO Print99MISC (COMPFEDID, ID_CLIENT, FEDERALID, P_NAME, P_ADDRLN1, P_CSZ, P_PHONE, R_SSN, "
            "R_FULLNAME, R_FNAME, R_LNAME, R_ADDR, R_CSZ, ACCT_NO, RENTS, NONEE_COM, FEDTX_WH, STATETX1, P_STATE1, "
            "P_STATEID1, STATEINC1) VALUES (7, '1', '12-3456789', 'Acme Supply Co', '100 Main Street', "
            "'Springfield, IL 62701', '(217) 555-0100', ?, '***-**-1234', 'Ann', ?, '5 Elm Street', "
            "'Peoria, IL 61602', ?, ?, '12.5', '100', '5', 'IL', '123456', ?)");
        for (int i = 1; i <= kReturns; ++i) {
            const QVariantList values{QStringLiteral("%1-%2-1234").arg(100 + i % 800).arg(10 + i % 89),
                                      QStringLiteral("Lee%1").arg(i), QStringLiteral("AC%1").arg(i),
                                      QString(QString::number(i) + QStringLiteral(".25")), QString::number(i * 2)};
            db.Execute(insert, values, QStringLiteral("bench"));
        }
        tx.commit();
        ready = RebuildPrintQuery1099MISC(db, QString());
    }
};

StagedFile& staged()
{
    static StagedFile file;
    return file;
}

void BM_EngineCopyBToPdf(benchmark::State& state)
{
    StagedFile& file = staged();
    if (!file.ready) {
        state.SkipWithError("no staged data file");
        return;
    }
    ReportEngine engine(file.db, file.prompter);
    ReportRequest request;
    request.fileName = QStringLiteral("rpt99misc_b_lazer.rpt");
    request.folder = ReportFolder::Forms2;
    request.paper = {false, true, false};
    request.form.formKey = QStringLiteral("1099MISC");
    const QString path = file.folder.filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        PdfReportOutput output(path);
        const ReportResult result = engine.PrintTaxFormLaser(request, output);
        if (!output.finish() || result.pages != kReturns / 2)
            state.SkipWithError("the engine did not draw every sheet");
    }
}

// The same sheets drawn straight onto a QPdfWriter: every rule, every caption at its
// place, every value of the two forms a sheet, with the values read beforehand.
void BM_BarePdfLoop(benchmark::State& state)
{
    StagedFile& file = staged();
    const std::optional<Face> face = Face::load(QStringLiteral("1099MISC_B"));
    if (!file.ready || !face) {
        state.SkipWithError("no staged data file or face");
        return;
    }
    const QList<QStringList> rows = ReadFaceRows(file.db, *face, QStringLiteral("SELECT * FROM TempPrint99MISC"),
                                                 QStringLiteral("R_FULLNAME"), QStringLiteral("FEDERALID"));
    const QFont caption = FacePainter::captionFont(6, false);
    const QFont data = FacePainter::dataFont();
    const qreal ascent = QFontMetricsF(data).ascent();
    const qreal band = face->gh1 + face->size.height() + face->gf1;
    const QString path = file.folder.filePath(QStringLiteral("bare.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(1440);
        writer.setPageLayout(face->pageLayout());
        QPainter painter(&writer);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (r > 0 && r % 2 == 0)
                writer.newPage();
            const QPointF at = face->margins + QPointF(0, (r % 2) * band + face->gh1);
            QPen pen(Qt::black);
            for (const FaceRule& rule : face->rules) {
                pen.setWidthF(rule.pen);
                painter.setPen(pen);
                painter.drawLine(rule.line.translated(at));
            }
            painter.setFont(caption);
            for (const QList<FaceText>* texts : {&face->texts, &face->copy}) {
                for (const FaceText& text : *texts)
                    painter.drawText(text.rect.topLeft() + at + QPointF(20, ascent / 2), text.text);
            }
            painter.setFont(data);
            for (qsizetype b = 0; b < face->boxes.size(); ++b) {
                if (!rows[r][b].isEmpty())
                    painter.drawText(face->boxes[b].rect.topLeft() + at + QPointF(40, ascent), rows[r][b]);
            }
        }
        painter.end();
    }
}

} // namespace

BENCHMARK(BM_BarePdfLoop)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_EngineCopyBToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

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
