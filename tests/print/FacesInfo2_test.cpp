// The faces of the 1099-LTC, -OID, -PATR, -Q, -R, -S and -SA, W-2G, 3921, 3922, W-2C and
// W-3C: one staged return a form, a distinct value in every printed column, drawn on blank
// paper with its captions and each value inside its box, and on pre-printed paper as data
// alone.

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "Face.h"
#include "FacePainter.h"
#include "FaceRegistry.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "PrintForms.h"
#include "PrintQueries.h"
#include "PrintReportNames.h"
#include "ReportEngine.h"
#include "SchemaRegistry.h"

namespace {

struct FormCase {
    const char* formKey;
    const char* blank;       // a recipient copy on blank paper; empty: the form has none
    const char* preprinted;  // the same form on pre-printed paper
    const char* formName;    // words of the blank face that the pre-printed one never shows
    const char* year;        // empty: the form prints no year of its own
    const char* title;
    const char* copyWord;    // a word of the blank copy's caption or legend
    int perSheet;
};

const FormCase kForms[] = {
    {"1099LTC", "rpt99ltc_b_lazer.rpt", "rpt99ltc_b_pre.rpt", "1099-LTC", "2015", "Long-Term", "Policyholder", 3},
    {"1099MSA", "rpt99msa_b_lazer.rpt", "rpt99msa_a_pre.rpt", "1099-SA", "2015", "Archer", "negligence", 3},
    {"1099OID", "rpt99oid_b_lazer.rpt", "rpt99oid_a_pre.rpt", "1099-OID", "2015", "Discount", "negligence", 2},
    {"1099PATR", "rpt99patr_b_lazer.rpt", "rpt99patr_a_pre.rpt", "1099-PATR", "2015", "Cooperatives", "negligence", 3},
    {"1099Q", "rpt99q_b_lazer.rpt", "rpt99q_a_pre.rpt", "1099-Q", "2015", "Education", "negligence", 3},
    {"1099R", "rpt99r_d_lazer.rpt", "rpt99r_d_pre.rpt", "1099-R", "2015", "Pensions,", "Payer", 2},
    {"1099S", "rpt99s_b_lazer.rpt", "rpt99s_a_pre.rpt", "1099-S", "2015", "Real", "Transferor", 3},
    {"W2G", "rptw2g_c_lazer.rpt", "rptw2g_b_pre.rpt", "W-2G", "2015", "Gambling", "Winner's", 2},
    {"3921", "rpt3921_d_lazer.rpt", "rpt3921_a_pre.rpt", "3921", "2015", "Incentive", "Corporation", 3},
    {"3922", "rpt3922_b_lazer.rpt", "rpt3922_c_pre.rpt", "3922", "2015", "Purchase", "Employee", 3},
    {"W2C", "rptw2corr_c_laser.rpt", "rptw2corr_c_pre.rpt", "W-2c", "", "Corrected", "EMPLOYEE'S", 1},
    {"W3C", "", "rptw3corr_pre.rpt", "W-3c", "", "Transmittal", "", 1},
};

class FacesInfo2 : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        pdfPath = inProgramFolder(QStringLiteral("faces.pdf"));
    }

    static const FaceLayout& layoutOf(const char* fileName)
    {
        const FaceLayout* layout = FaceRegistry::standard().find(ReportFolder::Forms1, QString::fromLatin1(fileName));
        EXPECT_NE(layout, nullptr) << fileName;
        static const FaceLayout none;
        return layout ? *layout : none;
    }

    // One row of the form's print table with a distinct value in every column a box of
    // the face reads; `printed` gets, for each box, the first word it prints, and `words`
    // every word the boxes print.
    void stage(const FaceLayout& layout, const Face& face, QMap<int, QString>& printed, QSet<QString>& words)
    {
        const SchemaTable* table = SchemaRegistry::instance().table(layout.table);
        ASSERT_NE(table, nullptr);
        const PrintForm* form = PrintForms::byKey(layout.formKey);
        QVariantMap row{{QStringLiteral("COMPFEDID"), 5}};
        if (table->Def.Field(QStringLiteral("ID_CLIENT")))
            row[QStringLiteral("ID_CLIENT")] = QStringLiteral("1");
        const FacePainter painter(face);
        for (int i = 0; i < face.boxes.size(); ++i) {
            const FaceBox& box = face.boxes[i];
            QStringList values;
            for (const QString& source : box.sources) {
                QString value;
                if (source == QLatin1String("@recipientTin")) {
                    value = QStringLiteral("123-45-6789");
                    row[form->tinColumn] = value;
                    row[form->maskColumn] = QStringLiteral("***-**-6789");
                } else if (source == QLatin1String("@payerTin")) {
                    value = QStringLiteral("12-3456789");
                    row[layout.payerTin] = value;
                } else {
                    const FieldDef* field = table->Def.Field(source);
                    ASSERT_NE(field, nullptr) << source.toStdString();
                    if (field->Type == JetType::Long || field->Type == JetType::Integer)
                        value = QString::number(700 + i);
                    else if (box.format == BoxFormat::Amount)
                        value = QString::number(100 + i) + QStringLiteral(".25");
                    else if (box.rect.width() < 600)
                        value = QStringLiteral("X");
                    else
                        value = QStringLiteral("V%1").arg(i);
                    if (row.contains(field->Name))
                        value = row[field->Name].toString();
                    row[field->Name] = value;
                }
                values.append(value);
            }
            const QStringList lines = painter.fit(i, values.join(u' '));
            for (const QString& line : lines) {
                for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
                    words.insert(word);
            }
            const QString first = lines.value(0).section(u' ', 0, 0);
            ASSERT_FALSE(first.isEmpty()) << box.sources.join(u' ').toStdString();
            printed[i] = first;
        }
        insertRow(layout.table, row);
        if (layout.source != layout.table) {
            ASSERT_TRUE(RebuildPrintQuery(db, layout.formKey, BuildPrintSort(layout.formKey, QStringLiteral("TIN"), {}).sortText));
        }
    }

    // Draws the layout through the standard registry, or through `registry` when given.
    PdfText render(const FaceLayout& layout, bool blank, const FaceRegistry* registry = nullptr)
    {
        ReportRequest request;
        request.fileName = layout.fileName;
        request.folder = ReportFolder::Forms1;
        request.paper = blank ? PaperChoice{false, true, false} : PaperChoice{true, false, false};
        request.form.formKey = layout.formKey;
        // Offsets of one twip or less leave every face at its own margins.
        request.offsets = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        PdfReportOutput output(pdfPath);
        ReportEngine own(db, prompter, registry ? *registry : FaceRegistry::standard());
        const ReportResult result = blank ? own.PrintTaxFormLaser(request, output) : own.PrintTaxForm(request, output);
        EXPECT_TRUE(result.produced());
        EXPECT_EQ(result.pages, 1);
        output.finish();
        PdfText text = PdfText::read(pdfPath);
        EXPECT_TRUE(text.error.isEmpty()) << text.error.toStdString();
        return text;
    }

    static Face faceOf(const FaceLayout& layout)
    {
        QString why;
        const std::optional<Face> face = Face::load(layout.face, &why);
        EXPECT_TRUE(face.has_value()) << why.toStdString();
        return face.value_or(Face());
    }

    QString pdfPath;
};

// Every name the print jobs run for these forms resolves, on the paper its name says, to
// bands that fill the Letter sheet.
TEST_F(FacesInfo2, EveryReportNameOfTheFormsResolvesOnItsPaper)
{
    const FaceRegistry& registry = FaceRegistry::standard();
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.formKey);
        int rows = 0;
        for (const ReportNameRow& row : ReportNameRows()) {
            if (row.formKey != QLatin1String(c.formKey))
                continue;
            ++rows;
            for (const QString& name : {row.preprinted, row.blank}) {
                const FaceLayout* layout = registry.find(ReportFolder::Forms2, name);
                ASSERT_NE(layout, nullptr) << name.toStdString();
                const bool blank = name.endsWith(QLatin1String("_lazer.rpt")) || name.endsWith(QLatin1String("_laser.rpt"));
                EXPECT_EQ(layout->paper, blank ? FacePaper::Blank : FacePaper::Preprinted) << name.toStdString();
                EXPECT_EQ(layout->perSheet, c.perSheet) << name.toStdString();
                const Face face = faceOf(*layout);
                if (c.perSheet > 1) {
                    EXPECT_EQ(c.perSheet * (face.gh1 + face.size.height() + face.gf1), 15840) << name.toStdString();
                }
            }
        }
        EXPECT_GE(rows, 1);
    }
}

TEST_F(FacesInfo2, EveryFormShowsItsCaptionsOnBlankPaperAndEachValueInItsBoxOnEitherPaper)
{
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.formKey);
        const bool hasBlank = *c.blank != '\0';
        const FaceLayout& pre = layoutOf(c.preprinted);
        const FaceLayout& shown = hasBlank ? layoutOf(c.blank) : pre;
        const Face face = faceOf(shown);
        ASSERT_FALSE(face.boxes.isEmpty());
        QMap<int, QString> printed;
        QSet<QString> words;
        stage(shown, face, printed, words);
        const QPointF origin = face.margins + QPointF(0, face.gh1);

        // A form printed only on its pre-printed form (the W-3C) shows its blank-paper
        // face through a twin of its layout.
        FaceLayout twin = shown;
        twin.paper = FacePaper::Blank;
        twin.fileName = QStringLiteral("blank_twin.rpt");
        const FaceRegistry twinRegistry({twin});
        {
            const PdfText pdf = hasBlank ? render(shown, true) : render(twin, true, &twinRegistry);
            for (const char* word : {c.formName, c.year, c.title, c.copyWord}) {
                if (*word) {
                    EXPECT_TRUE(pdf.contains(QString::fromLatin1(word))) << word;
                }
            }
            for (auto it = printed.cbegin(); it != printed.cend(); ++it)
                EXPECT_TRUE(pdf.inside(it.value(), face.boxes[it.key()].rect.translated(origin)))
                    << face.boxes[it.key()].sources.join(u' ').toStdString() << " " << it.value().toStdString();
        }

        // Pre-printed paper: the same values in the same boxes, no caption at all.
        const Face preFace = faceOf(pre);
        ASSERT_EQ(preFace.boxes.size(), face.boxes.size());
        const PdfText pdf = render(pre, false);
        for (const PdfWord& word : pdf.words)
            EXPECT_TRUE(words.contains(word.text)) << "a caption on pre-printed paper: " << word.text.toStdString();
        for (auto it = printed.cbegin(); it != printed.cend(); ++it)
            EXPECT_TRUE(pdf.inside(it.value(), preFace.boxes[it.key()].rect.translated(origin)))
                << preFace.boxes[it.key()].sources.join(u' ').toStdString() << " " << it.value().toStdString();
        ASSERT_EQ(db.Execute(QStringLiteral("DELETE FROM ") + shown.table, QStringLiteral("Clear off")), 0);
    }
}

} // namespace
