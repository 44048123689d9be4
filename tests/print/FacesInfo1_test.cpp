// The faces of 1099-A, B, C, CAP, DIV, G and INT: every report name of their copies
// resolves; one staged return with a distinct value in every printed column shows, on
// blank paper, the form's name, year and captions with each value inside its box; the
// same return on the pre-printed Copy A shows its values and no caption.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Face.h"
#include "FacePainter.h"
#include "FaceRegistry.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "PrintForms.h"
#include "PrintJobTable.h"
#include "PrintJobs.h"
#include "PrintRequest.h"
#include "PrintQueries.h"
#include "PrintReportNames.h"
#include "ReportEngine.h"

namespace {

struct FormCase {
    const char* formKey;
    const char* code;      // of the report names: "rpt" + code + "_b_lazer.rpt"
    const char* title;     // the form's printed name
    int perSheet;
};

const FormCase kForms[] = {
    {"1099A", "99a", "1099-A", 3},   {"1099B", "99b", "1099-B", 2},     {"1099C", "99c", "1099-C", 3},
    {"1099CAP", "99cap", "1099-CAP", 3}, {"1099DIV", "99div", "1099-DIV", 2}, {"1099G", "99g", "1099-G", 3},
    {"1099INT", "99int", "1099-INT", 2},
};

QString reportName(const FormCase& form, const char* copyAndPaper)
{
    return QStringLiteral("rpt%1_%2.rpt").arg(QLatin1String(form.code), QLatin1String(copyAndPaper));
}

// One printed value a box should show, and where.
struct Expected {
    QString word;
    QRectF rect;       // twips, relative to the body
    QString source;
};

class FacesInfo1 : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        pdfPath = inProgramFolder(QStringLiteral("faces.pdf"));
    }

    // A distinct value for every column the face prints: amounts 101.50, 102.50 ...,
    // texts V1, V2 ... cut to what their box holds, marks "X", the two TINs in full.
    // Fills `row` with the staged columns and returns what each box should show.
    QList<Expected> valuesFor(const Face& face, const FaceLayout& layout, QVariantMap& row, int serial)
    {
        const PrintForm* form = PrintForms::byKey(layout.formKey);
        EXPECT_NE(form, nullptr);
        const FacePainter painter(face);
        QList<Expected> expected;
        for (int i = 0; i < face.boxes.size(); ++i) {
            const FaceBox& box = face.boxes[i];
            for (int part = 0; part < box.sources.size(); ++part) {
                const QString& source = box.sources[part];
                QString value;
                QString column = source;
                if (source == QLatin1String("@recipientTin")) {
                    column = form ? form->tinColumn : QString();
                    value = QStringLiteral("123-45-67%1").arg(10 + serial);
                } else if (source == QLatin1String("@payerTin")) {
                    column = layout.payerTin;
                    value = QStringLiteral("12-34567%1").arg(10 + serial);
                } else if (box.format == BoxFormat::Amount) {
                    value = QStringLiteral("%1.5").arg(100 * serial + i + 1);
                } else if (box.rect.width() < 400) {
                    value = QStringLiteral("X");
                } else {
                    value = QStringLiteral("V%1%2").arg(serial).arg(i * 4 + part, 2, 10, QLatin1Char('0'));
                }
                row[column] = value;
                if (box.sources.size() == 1) {
                    const QStringList lines = painter.fit(i, value);
                    EXPECT_EQ(lines.size(), 1) << source.toStdString();
                    expected.append({lines.value(0), box.rect, source});
                } else {
                    expected.append({value, box.rect, source});
                }
            }
        }
        return expected;
    }

    void stage(const FaceLayout& layout, QVariantMap row, int serial)
    {
        row[QStringLiteral("COMPFEDID")] = 5;
        row[QStringLiteral("ID_CLIENT")] = QString::number(serial);
        insertRow(layout.table, row);
    }

    PdfText render(const FormCase& form, const char* copyAndPaper, bool preprinted)
    {
        ReportRequest request;
        request.fileName = reportName(form, copyAndPaper);
        request.folder = ReportFolder::Forms1;
        request.paper = preprinted ? PaperChoice{true, false, false} : PaperChoice{false, true, false};
        request.form.formKey = QString::fromLatin1(form.formKey);
        request.offsets = {QStringLiteral("500"), QStringLiteral("440"), QStringLiteral("720")};
        EXPECT_TRUE(RebuildPrintQuery(db, request.form.formKey,
                                      BuildPrintSort(request.form.formKey, QStringLiteral("TIN"), {}).sortText));
        PdfReportOutput output(pdfPath);
        result = preprinted ? engine.PrintTaxForm(request, output) : engine.PrintTaxFormLaser(request, output);
        output.finish();
        PdfText text = PdfText::read(pdfPath);
        EXPECT_TRUE(text.error.isEmpty()) << text.error.toStdString();
        // Captions are set with ligatures: "identiﬁcation" reads back as "identification".
        for (PdfWord& word : text.words)
            word.text = word.text.normalized(QString::NormalizationForm_KC);
        return text;
    }

    // Every word of the face's captions inside its text's rect on the first page; the
    // texts checked.
    static QStringList expectWordsInside(const PdfText& pdf, const Face& face, QPointF origin)
    {
        QStringList texts;
        for (const QList<FaceText>* list : {&face.texts, &face.copy}) {
            for (const FaceText& text : *list) {
                texts.append(text.text);
                for (const QString& word : text.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    EXPECT_TRUE(pdf.inside(word, text.rect.translated(origin), 0))
                        << text.text.toStdString() << ": " << word.toStdString();
            }
        }
        return texts;
    }

    ReportEngine engine{db, prompter};
    ReportResult result;
    QString pdfPath;
};

// Every name the print jobs run for these forms resolves, on the paper its name says.
TEST_F(FacesInfo1, EveryReportNameOfTheFormsResolvesOnItsPaper)
{
    const FaceRegistry& registry = FaceRegistry::standard();
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formKey);
        int rows = 0;
        for (const ReportNameRow& row : ReportNameRows()) {
            if (row.formKey != QLatin1String(form.formKey))
                continue;
            ++rows;
            for (const QString& name : {row.preprinted, row.blank}) {
                const FaceLayout* layout = registry.find(ReportFolder::Forms2, name);
                ASSERT_NE(layout, nullptr) << name.toStdString();
                EXPECT_EQ(layout->paper, name.endsWith(QLatin1String("_lazer.rpt")) ? FacePaper::Blank
                                                                                    : FacePaper::Preprinted);
                EXPECT_EQ(layout->perSheet, form.perSheet) << name.toStdString();
            }
        }
        EXPECT_EQ(rows, 3);
    }
}

TEST_F(FacesInfo1, BlankCopyBShowsItsCaptionsAndEachValueInItsBoxAndCopyAOnFormsShowsNoCaption)
{
    const FaceRegistry& registry = FaceRegistry::standard();
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formKey);
        const FaceLayout* blank = registry.find(ReportFolder::Forms1, reportName(form, "b_lazer"));
        const FaceLayout* pre = registry.find(ReportFolder::Forms1, reportName(form, "a_pre"));
        ASSERT_NE(blank, nullptr);
        ASSERT_NE(pre, nullptr);
        const std::optional<Face> copyB = Face::load(blank->face);
        const std::optional<Face> copyA = Face::load(pre->face);
        ASSERT_TRUE(copyB && copyA);
        exec(QStringLiteral("DELETE FROM ") + blank->table);
        QVariantMap row;
        const QList<Expected> expected = valuesFor(*copyB, *blank, row, 1);
        stage(*blank, row, 1);

        const PdfText paper = render(form, "b_lazer", false);
        ASSERT_EQ(result.pages, 1);
        const QPointF origin = copyB->margins + QPointF(0, copyB->gh1);
        for (const Expected& value : expected)
            EXPECT_TRUE(paper.inside(value.word, value.rect.translated(origin)))
                << value.source.toStdString() << " " << value.word.toStdString();
        // The form's name and year stand on it, and every word of every caption, copy
        // caption and legend lies inside its own rect: none is cut off by a short rect.
        const QStringList texts = expectWordsInside(paper, *copyB, origin);
        EXPECT_TRUE(texts.contains(QStringLiteral("Form ") + QLatin1String(form.title)));
        EXPECT_TRUE(texts.contains(QStringLiteral("2015")));
        EXPECT_FALSE(texts.filter(QStringLiteral("Copy B")).isEmpty());
        EXPECT_FALSE(texts.filter(QRegularExpression(QStringLiteral("^OMB No. 1545-\\d{4}$"))).isEmpty());

        // The red Copy A: the same values at the alignment's origin, no caption at all.
        const PdfText forms = render(form, "a_pre", true);
        ASSERT_EQ(result.pages, 1);
        for (const Expected& value : expected)
            EXPECT_TRUE(forms.inside(value.word, value.rect.translated(720, 500))) << value.source.toStdString();
        QStringList printed;
        for (const Expected& value : expected)
            printed.append(value.word.split(QLatin1Char(' ')));
        for (const PdfWord& word : forms.words)
            EXPECT_TRUE(printed.contains(word.text)) << "a caption on pre-printed paper: " << word.text.toStdString();
    }
}

// Returns fill the sheet's forms in order: three or two a sheet, the last sheet with
// the rest, each body one band below the one before; Copy C carries its own caption and
// legend.
TEST_F(FacesInfo1, ReturnsFillTheFormsOfASheetInOrder)
{
    const FaceRegistry& registry = FaceRegistry::standard();
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formKey);
        const FaceLayout* blank = registry.find(ReportFolder::Forms1, reportName(form, "c_lazer"));
        ASSERT_NE(blank, nullptr);
        const std::optional<Face> copyC = Face::load(blank->face);
        ASSERT_TRUE(copyC.has_value());
        exec(QStringLiteral("DELETE FROM ") + blank->table);
        QList<Expected> tins;
        for (int serial = 1; serial <= form.perSheet + 1; ++serial) {
            QVariantMap row;
            const QList<Expected> expected = valuesFor(*copyC, *blank, row, serial);
            for (const Expected& value : expected) {
                if (value.source == QLatin1String("@recipientTin"))
                    tins.append(value);
            }
            stage(*blank, row, serial);
        }
        ASSERT_EQ(tins.size(), form.perSheet + 1);
        const PdfText paper = render(form, "c_lazer", false);
        ASSERT_EQ(result.pages, 2);
        const qreal band = copyC->gh1 + copyC->size.height() + copyC->gf1;
        EXPECT_EQ(form.perSheet * band, 15840);
        EXPECT_TRUE(expectWordsInside(paper, *copyC, copyC->margins + QPointF(0, copyC->gh1)).contains(
            QStringLiteral("For Privacy Act and Paperwork Reduction Act Notice, see the 2015 General Instructions for "
                           "Certain Information Returns.")));
        for (int i = 0; i < tins.size(); ++i) {
            const int slot = i % form.perSheet;
            const QPointF origin = copyC->margins + QPointF(0, copyC->gh1 + slot * band);
            EXPECT_TRUE(paper.inside(tins[i].word, tins[i].rect.translated(origin), i / form.perSheet))
                << tins[i].word.toStdString();
        }
    }
}

// As a user prints them: one finished return of each form, Copy B on blank paper
// through the print jobs, comes out as one page with the recipient's name, the form's
// name and the year, and the return is marked printed.
TEST_F(FacesInfo1, OneFinishedReturnPrintsOnBlankPaperThroughThePrintJobs)
{
    addPayer(7, QStringLiteral("Acme Supply"), QStringLiteral("12-3456789"));
    PrintJobs jobs(db, prompter, engine);
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formKey);
        const PrintForm* printForm = PrintForms::byKey(QString::fromLatin1(form.formKey));
        ASSERT_NE(printForm, nullptr);
        const QString prefix = printForm->recipientPrefix;
        insertRow(printForm->formTable, {{"COMPFEDID", 7},
                                         {"PERSID", 1},
                                         {"ID_CLIENT", "1"},
                                         {prefix + QStringLiteral("SSN"), "123-45-6789"},
                                         {prefix + QStringLiteral("FNAME"), "Ann"},
                                         {prefix + QStringLiteral("LNAME"), "Quimby"},
                                         {"FEDERALID", "12-3456789"},
                                         {"FINISHED", -1}});
        PrintRequest request;
        request.context.formKey = QString::fromLatin1(form.formKey);
        request.context.payerKey = 7;
        request.context.payerText = QStringLiteral("Acme Supply");
        request.context.returns = {{1, QStringLiteral("1")}};
        request.context.copyB = true;
        request.paper = Paper::Blank;
        request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");
        const PrintJobForm* jobForm = PrintJobFormFor(request.context.formKey);
        ASSERT_NE(jobForm, nullptr);
        request.layout = jobForm->gate != SheetLayout::None ? jobForm->gate : SheetLayout::TwoUp;

        QFile::remove(pdfPath);
        PdfReportOutput output(pdfPath);
        const PrintJobsResult result = jobs.Print(request, output);
        ASSERT_EQ(result.outcome, PrintOutcome::Done) << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
        const PdfText pdf = PdfText::read(pdfPath);
        ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
        EXPECT_EQ(pdf.pages, 1);
        for (const QString& word : {QStringLiteral("Quimby"), QString::fromLatin1(form.title), QStringLiteral("2015"),
                                    QStringLiteral("Copy"), QStringLiteral("12-3456789")})
            EXPECT_TRUE(pdf.contains(word)) << word.toStdString();
        EXPECT_EQ(count(printForm->formTable, QStringLiteral("Printed <> 0")), 1);
        EXPECT_TRUE(shownTexts(prompter).isEmpty()) << shownTexts(prompter).join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
