// The faces of the 1098, 1098-E, 1098-T, 5498, 5498-ESA and 5498-SA copies, of the
// 1095-B and 1095-C statements with their continuation pages and of the 1094-B and
// 1094-C transmittals: every report name of these forms resolves, each face prints every
// value it reads inside its box, blank paper carries the form's captions and pre-printed
// paper none of them.

#include <gtest/gtest.h>

#include <QMap>

#include "Face.h"
#include "FacePainter.h"
#include "FaceRegistry.h"
#include "HealthPrintStaging.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "PrintQueries.h"
#include "PrintReportNames.h"
#include "ReportEngine.h"
#include "SchemaRegistry.h"

namespace {

// Looks up report names and loads their faces without a database, then renders staged rows to a
// PDF and reads the words back by position. In the rendering tests a row is put in a print table
// first, either directly or through the 1095 staging, then the form's print query is rebuilt (the
// 1094 layouts go without), and render() draws one page. stageRow() returns the words by box
// index, and expectInBoxes() looks for them in the rectangles at the same indexes. All renders
// write the same PDF path, so render() hands back the text it has read and not the file.
const char* const kForms[] = {"1098", "1098E", "1098T", "5498", "5498ESA", "5498MSA"};

TEST(StatementFaces, EveryReportNameOfTheseFormsResolves)
{
    const FaceRegistry& registry = FaceRegistry::standard();
    QStringList names;
    for (const ReportNameRow& row : ReportNameRows()) {
        for (const char* form : kForms) {
            if (row.formKey == QLatin1String(form))
                names << row.preprinted << row.blank;
        }
    }
    // Three rows for each of the six forms, two names to a row, make 36. A missing or additional
    // row stops the test here, before the health names join the list.
    ASSERT_EQ(names.size(), 6 * 3 * 2);
    for (const char* form : {"1095B", "1095C"}) {
        for (FormCopy copy : {FormCopy::A, FormCopy::B, FormCopy::C}) {
            for (bool blank : {false, true}) {
                for (PageOrientation orientation : {PageOrientation::Landscape, PageOrientation::Portrait}) {
                    for (bool continuation : {false, true}) {
                        // Not every combination needs to have a report: one without a name is
                        // skipped, so this loop proves that the names given resolve, not how many
                        // there are.
                        if (const auto run = HealthReportNameFor(QLatin1String(form), copy, blank, orientation, continuation))
                            names << run->fileName;
                    }
                }
            }
        }
    }
    for (Page1094C page : {Page1094C::PartsIAndII, Page1094C::PartIII, Page1094C::PartIV})
        names << Report1094CPage(page);
    // Written with a capital B here and as rpt94b_pre.rpt in the rendering cases; the registry has
    // to find both spellings.
    names << QStringLiteral("rpt94B_pre.rpt");
    for (const QString& name : names) {
        const FaceLayout* layout = registry.find(ReportFolder::Forms1, name);
        // Fatal, because the layout is dereferenced next; a face that fails to load is only noted,
        // so the remaining faces are still tried.
        ASSERT_NE(layout, nullptr) << name.toStdString();
        for (const QString& face : layout->faceNames())
            EXPECT_TRUE(Face::load(face).has_value()) << face.toStdString();
    }
}

// One layout of the table: the blank-paper recipient copy and the pre-printed layout of
// the same form and page, and the words blank paper shows.
struct FaceCase {
    const char* formKey;
    const char* blank;      // empty: the form is filed on the official form only
    // The row is staged from this layout's face, and the blank page then prints that same row, so
    // this name is needed in every case.
    const char* preprinted;
    QStringList words;      // form name, year, title: on blank paper, never on pre-printed
};

// Renders layouts over a payer's data file and checks where the words land. The checks in the
// helpers that return a value are EXPECT, since ASSERT needs a void function; a helper that cannot
// go on returns an empty result after the failure is recorded.
class StatementFacesRender : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        pdfPath = inProgramFolder(QStringLiteral("faces.pdf"));
    }

    // A distinct value for every column a face reads, sized to its box: amounts as
    // numbers, counts as whole numbers, one-character boxes an "X", texts "T" and a
    // number. Returns the words each box prints, by box.
    QList<QStringList> stageRow(const FaceLayout& layout, const Face& face)
    {
        const SchemaTable* table = SchemaRegistry::instance().table(layout.table);
        EXPECT_NE(table, nullptr) << layout.table.toStdString();
        // With no words returned, expectInBoxes() has nothing to loop over; the failure recorded
        // above is what fails the test.
        if (!table)
            return {};
        const FacePainter painter(face);
        QVariantMap row;
        QList<QStringList> printed;
        // Starting at 100 keeps the numbers at three digits for the first 900 columns, so a text
        // value such as T100 takes four characters. Every ordinary column uses up a number, even
        // one that ends up with the fixed date or an X.
        int next = 100;
        for (int i = 0; i < face.boxes.size(); ++i) {
            const FaceBox& box = face.boxes[i];
            const int room = painter.lineCharacters(i);
            QStringList words;
            for (const QString& source : box.sources) {
                QString value;
                if (source == QLatin1String("@recipientTin")) {
                    // The full number and its mask are both stored, but the full one is expected,
                    // as these pages are rendered from the Forms1 folder.
                    row.insert(layout.recipientTin, QStringLiteral("123-45-6789"));
                    row.insert(layout.recipientMask, QStringLiteral("***-**-6789"));
                    value = QStringLiteral("123-45-6789");
                } else if (source == QLatin1String("@payerTin")) {
                    row.insert(layout.payerTin, QStringLiteral("12-3456789"));
                    value = QStringLiteral("12-3456789");
                } else {
                    const FieldDef* field = table->Def.Field(source);
                    EXPECT_NE(field, nullptr) << source.toStdString();
                    const int number = next++;
                    // The box's format is tested before the column's type, so an amount box gets
                    // cents whatever type its column has: number 104 becomes 104.25. A numeric
                    // column in any other box gets a plain 104.
                    if (box.format == BoxFormat::Amount)
                        value = QString::number(number) + QStringLiteral(".25");
                    else if (field && field->Type == JetType::Date)
                        value = QStringLiteral("12/31/2016");
                    else if (field && field->Type != JetType::Text)
                        value = QString::number(number);
                    else if (room < 4)
                        value = QStringLiteral("X");
                    else
                        value = QStringLiteral("T") + QString::number(number);
                    row.insert(source, value);
                }
                words << value;
            }
            printed << words;
        }
        // The same payer key as the other tests of this fixture use for their rows.
        row.insert(QStringLiteral("COMPFEDID"), 7);
        insertRow(layout.table, row);
        return printed;
    }

    // Draws one report to the shared PDF path and returns its words. It expects exactly one page,
    // so the caller must leave a single row for the layout to read.
    PdfText render(const char* fileName, bool blank, ReportFolder folder = ReportFolder::Forms1)
    {
        ReportRequest request;
        request.fileName = QString::fromLatin1(fileName);
        request.folder = folder;
        // The paper flags and the engine call go together: blank paper sets the second flag and
        // prints through PrintTaxFormLaser, pre-printed paper the first and PrintTaxForm.
        request.paper = blank ? PaperChoice{false, true, false} : PaperChoice{true, false, false};
        // Zero offsets keep the body at the face's own margins, the position expectInBoxes() works
        // from.
        request.offsets = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        PdfReportOutput output(pdfPath);
        const ReportResult result = blank ? engine.PrintTaxFormLaser(request, output) : engine.PrintTaxForm(request, output);
        // Finished before anything is checked or read, since the PDF is read back from disk
        // further down.
        output.finish();
        EXPECT_TRUE(result.produced()) << fileName << " " << result.error.text.toStdString();
        EXPECT_EQ(result.pages, 1) << fileName;
        if (result.pages == 0)
            return {};
        PdfText text = PdfText::read(pdfPath);
        EXPECT_TRUE(text.error.isEmpty()) << text.error.toStdString();
        return text;
    }

    // Box rectangles are relative to the face's body, which starts at the margins and gh1 further
    // down, so they are moved there before comparing. The face needs at least as many boxes as
    // printed has entries, in the same order, because the two are matched by index.
    static void expectInBoxes(const PdfText& pdf, const Face& face, const QList<QStringList>& printed)
    {
        const QPointF origin = face.margins + QPointF(0, face.gh1);
        for (int i = 0; i < printed.size(); ++i) {
            for (const QString& word : printed[i]) {
                EXPECT_TRUE(pdf.inside(word, face.boxes[i].rect.translated(origin)))
                    << face.name.toStdString() << ": " << face.boxes[i].sources.join(u' ').toStdString() << " = "
                    << word.toStdString();
            }
        }
    }

    // Constructed along with the fixture, before SetUp() runs, from the db and prompter that the
    // base class already holds.
    ReportEngine engine{db, prompter};
    QString pdfPath;
};

TEST_F(StatementFacesRender, EachValueInItsBoxCaptionsOnBlankPaperOnly)
{
    // The two layouts of a case may belong to different copies, as with rpt95b_b_hor_p1_lazer.rpt
    // and rpt95b_a_hor_p1_pre.rpt; what they must share is the print table and the boxes.
    // Continuation pages show the year in parentheses, hence (2015) in their word lists.
    const QList<FaceCase> cases{
        {"1098", "rpt98_b_lazer.rpt", "rpt98_b_pre.rpt", {"1098", "2015", "Mortgage", "OMB", "Payer/Borrower"}},
        {"1098E", "rpt98e_c_lazer.rpt", "rpt98e_c_pre.rpt", {"1098-E", "2015", "Student", "1545-1576", "Recipient"}},
        {"1098T", "rpt98t_b_lazer.rpt", "rpt98t_b_pre.rpt", {"1098-T", "2015", "Tuition", "1545-1574", "Student"}},
        {"5498", "rpt5498_b_lazer.rpt", "rpt5498_b_pre.rpt", {"5498", "2015", "IRA", "1545-0747", "Participant"}},
        {"5498ESA", "rpt5498esa_b_lazer.rpt", "rpt5498esa_b_pre.rpt", {"5498-ESA", "2015", "Coverdell", "1545-1815"}},
        {"5498MSA", "rpt5498msa_c_lazer.rpt", "rpt5498msa_c_pre.rpt", {"5498-SA", "2015", "Archer", "Trustee"}},
        {"1095B", "rpt95b_b_hor_p1_lazer.rpt", "rpt95b_a_hor_p1_pre.rpt", {"1095-B", "2015", "Health", "1545-2252"}},
        {"1095B", "rpt95b_b_vert_p1_lazer.rpt", "rpt95b_b_vert_p1_pre.rpt", {"1095-B", "2015", "Responsible"}},
        {"1095B", "rpt95b_a_hor_p3_lazer.rpt", "rpt95b_a_hor_p3_pre.rpt", {"1095-B", "(2015)", "(continued)"}},
        {"1095B", "rpt95b_b_vert_p2_lazer.rpt", "rpt95b_b_vert_p2_pre.rpt", {"1095-B", "(2015)", "(continued)"}},
        {"1095C", "rpt95c_c_hor_p1_lazer.rpt", "rpt95c_a_hor_p1_pre.rpt", {"1095-C", "2015", "Employer-Provided", "Filer"}},
        {"1095C", "rpt95c_b_vert_p1_lazer.rpt", "rpt95c_b_vert_p1_pre.rpt", {"1095-C", "2015", "Insurance", "1545-2251"}},
        {"1095C", "rpt95c_a_hor_p3_lazer.rpt", "rpt95c_a_hor_p3_pre.rpt", {"1095-C", "(2015)", "(continued)"}},
        {"1095C", "rpt95c_b_vert_p2_lazer.rpt", "rpt95c_b_vert_p2_pre.rpt", {"1095-C", "(2015)", "(continued)"}},
        {"1094B", "", "rpt94b_pre.rpt", {}},
        {"1094C", "", "rpt94c_hor_p1_pre.rpt", {}},
        {"1094C", "", "rpt94c_hor_p2_pre.rpt", {}},
        {"1094C", "", "rpt94c_hor_p3_pre.rpt", {}},
    };
    const FaceRegistry& registry = FaceRegistry::standard();
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.preprinted);
        const FaceLayout* pre = registry.find(ReportFolder::Forms1, QString::fromLatin1(c.preprinted));
        ASSERT_NE(pre, nullptr);
        // stageRow() only inserts, so a row left by an earlier case on the same table could add a
        // page and break the one-page check in render().
        exec(QStringLiteral("DELETE FROM [") + pre->table + QStringLiteral("]"));
        const std::optional<Face> preFace = Face::load(pre->face);
        ASSERT_TRUE(preFace.has_value());
        const QList<QStringList> printed = stageRow(*pre, *preFace);
        // Layouts whose source starts with TempPrint1094 are rendered without this step; for the
        // others the form's print query is rebuilt once the row is in.
        if (!pre->source.startsWith(QLatin1String("TempPrint1094"))) {
            ASSERT_TRUE(RebuildPrintQuery(db, QString::fromLatin1(c.formKey), QString()));
        }

        // An empty name starts with the terminating zero, so the 1094 cases skip the blank half
        // and test pre-printed paper alone.
        if (*c.blank) {
            const FaceLayout* blank = registry.find(ReportFolder::Forms1, QString::fromLatin1(c.blank));
            ASSERT_NE(blank, nullptr);
            // The row was staged in the pre-printed layout's table, so the blank layout has to
            // read that table to show the same values.
            ASSERT_EQ(blank->table, pre->table);
            const std::optional<Face> blankFace = Face::load(blank->face);
            ASSERT_TRUE(blankFace.has_value());
            // The expected words were collected from the pre-printed face's boxes and are now
            // looked up by index in the blank face, so the counts must agree.
            ASSERT_EQ(blankFace->boxes.size(), preFace->boxes.size());
            const PdfText pdf = render(c.blank, true);
            for (const QString& word : c.words)
                EXPECT_TRUE(pdf.contains(word)) << word.toStdString();
            expectInBoxes(pdf, *blankFace, printed);
        }
        const PdfText pdf = render(c.preprinted, false);
        for (const QString& word : c.words)
            EXPECT_FALSE(pdf.contains(word)) << word.toStdString();
        expectInBoxes(pdf, *preFace, printed);
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
    }
}

// The 1095 staging keeps the recipient's TIN in full and its masked copy beside it: the
// masked folder shows the copy on the recipient's layouts and the full TIN on Copy A's.
TEST_F(StatementFacesRender, TheMaskedFolderMasksThe1095RecipientTinOnRecipientLayoutsOnly)
{
    // R_FULLNAME holds the masked number here, not a name: it is the column from which the 1095-C
    // recipient pages take what they show in place of the TIN.
    insertRow(QStringLiteral("Print1095C"), {{"COMPFEDID", 7}, {"R_SSN", "123-45-6789"}, {"R_FULLNAME", "***-**-6789"}});
    ASSERT_TRUE(RebuildPrintQuery(db, QStringLiteral("1095C"), QString()));
    // The first and last cases draw the same file from different folders, which shows that the
    // folder decides the masking; the third draws a Copy A layout from the masked folder and still
    // expects the full number.
    const struct {
        const char* fileName;
        ReportFolder folder;
        const char* tin;
    } cases[] = {
        {"rpt95c_b_hor_p1_lazer.rpt", ReportFolder::Forms2, "***-**-6789"},
        {"rpt95c_b_vert_p1_pre.rpt", ReportFolder::Forms2, "***-**-6789"},
        {"rpt95c_a_hor_p1_pre.rpt", ReportFolder::Forms2, "123-45-6789"},
        {"rpt95c_b_hor_p1_lazer.rpt", ReportFolder::Forms1, "123-45-6789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const PdfText pdf = render(c.fileName, QLatin1String(c.fileName).endsWith(QLatin1String("_lazer.rpt")), c.folder);
        EXPECT_TRUE(pdf.contains(QLatin1String(c.tin)));
        // The full number must appear exactly when it is the expected one, so a page that printed
        // it beside its mask would fail.
        EXPECT_EQ(pdf.contains(QStringLiteral("123-45-6789")), QLatin1String(c.tin) == QLatin1String("123-45-6789"));
    }
}

// A return with more covered individuals than the first page holds: the first page
// prints its own lines, the continuation page the rest, each in its row.
TEST_F(StatementFacesRender, TheContinuationPagePrintsTheCoveredIndividualsTheFirstPageHasNoRoomFor)
{
    const struct {
        const char* formKey;
        const char* stored;
        const char* continuation;
        const char* prefix;
        int firstLine;
        const char* firstPage;
        const char* morePage;
    } forms[] = {
        {"1095B", "1095B", "1095B2", "PART4_", 23, "rpt95b_b_hor_p1_lazer.rpt", "rpt95b_a_hor_p3_lazer.rpt"},
        {"1095C", "1095C", "1095C2", "PART3_", 17, "rpt95c_b_vert_p1_lazer.rpt", "rpt95c_b_vert_p2_lazer.rpt"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.formKey);
        const QString prefix = QString::fromLatin1(f.prefix);
        // Builds a column name such as PART4_23A. The stated return type makes the joined text a
        // QString before its temporaries go, even where Qt's string builder is switched on.
        auto column = [&prefix](int line, char part) -> QString { return prefix + QString::number(line) + QLatin1Char(part); };
        // Six lines on the first page, nine on the continuation row.
        QVariantMap stored{{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"FINISHED", -1},
                           {"R_SSN", "123-45-6789"}, {"R_LNAME", "Holder"}};
        for (int line = f.firstLine; line < f.firstLine + 6; ++line)
            stored.insert(column(line, 'A'), QStringLiteral("Name%1").arg(line));
        insertRow(QString::fromLatin1(f.stored), stored);
        // The payer, person and client keys repeat those of the stored return and of the key
        // passed to the staging, which is how the rows belong together.
        QVariantMap more{{"COMPFEDID", 7}, {"PersID", 1}, {"ID_CLIENT", "1"}};
        for (int line = f.firstLine + 6; line < f.firstLine + 15; ++line) {
            more.insert(column(line, 'A'), QStringLiteral("Name%1").arg(line));
            more.insert(column(line, 'B'), QStringLiteral("900-00-%1").arg(line, 4, 10, QLatin1Char('0')));
        }
        insertRow(QString::fromLatin1(f.continuation), more);

        PrintContext context;
        context.formKey = QString::fromLatin1(f.formKey);
        context.payerKey = 7;
        const PrintReturnKey key{1, QStringLiteral("1")};
        // Both source rows must be in place by now, as the staging builds the print row from them;
        // the query is rebuilt after it.
        ASSERT_TRUE(QLatin1String(f.formKey) == QLatin1String("1095B") ? StagePrint1095B(db, context, key)
                                                                        : StagePrint1095C(db, context, key));
        ASSERT_TRUE(RebuildPrintQuery(db, context.formKey, QString()));

        const FaceRegistry& registry = FaceRegistry::standard();
        for (const char* fileName : {f.firstPage, f.morePage}) {
            SCOPED_TRACE(fileName);
            // Compares pointers, not text, which works because the loop's list holds copies of
            // these very pointers.
            const bool first = fileName == f.firstPage;
            const std::optional<Face> face = Face::load(registry.find(ReportFolder::Forms1, QLatin1String(fileName))->face);
            ASSERT_TRUE(face.has_value());
            QMap<QString, QRectF> rects;
            for (const FaceBox& box : face->boxes)
                rects.insert(box.sources.join(u' '), box.rect.translated(face->margins + QPointF(0, face->gh1)));
            const PdfText pdf = render(fileName, true);
            for (int line = f.firstLine; line < f.firstLine + 15; ++line) {
                const QString name = QStringLiteral("Name%1").arg(line);
                const bool onThisPage = (line < f.firstLine + 6) == first;
                EXPECT_EQ(pdf.contains(name), onThisPage) << name.toStdString();
                if (onThisPage) {
                    ASSERT_TRUE(rects.contains(column(line, 'A'))) << line;
                    EXPECT_TRUE(pdf.inside(name, rects.value(column(line, 'A')))) << name.toStdString();
                }
                // Column B was filled for the continuation lines only, so there is nothing to look
                // for on the first page.
                if (onThisPage && !first) {
                    EXPECT_TRUE(pdf.inside(QStringLiteral("900-00-%1").arg(line, 4, 10, QLatin1Char('0')),
                                           rects.value(column(line, 'B'))));
                }
            }
            // The first page carries the holder; the continuation page only lines.
            EXPECT_EQ(pdf.contains(QStringLiteral("Holder")), first);
        }
    }
}

} // namespace
