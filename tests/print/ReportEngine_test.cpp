/*
 * Runs ReportEngine on staged rows and judges the outcome by what reaches the output: the words
 * and positions in a PDF, the pages counted by RecordingOutput, a printer job or a preview window.
 * A typical test stages rows, calls rebuild to create the print query, and then prints or previews
 * through render, which leaves the engine's answer in result and the words in a PdfText. The query
 * is a view, so rows deleted after rebuild are gone for the next run as well. The shared prompter
 * collects the messages, and many tests require it to stay empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QPrinter>
#include <QWidget>

#include "DataFilePlacement.h"
#include "Eventually.h"
#include "Face.h"
#include "FacePainter.h"
#include "FaceRegistry.h"
#include "FixedPrinters.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "PreviewReportOutput.h"
#include "PreviewWindow.h"
#include "PrintQueries.h"
#include "PrinterReportOutput.h"
#include "Printers.h"
#include "ProgramOwnFiles.h"
#include "ReportEngine.h"

namespace {

// An output that counts pages and can refuse one, as a device or a user would.
class RecordingOutput : public ReportOutput {
public:
    bool isPreview() const override { return false; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage&) override
    {
        // refuseAt counts from 1, and 0 refuses nothing. With 2, the first page is counted and the
        // second is turned down with the preset refusal.
        if (refuseAt > 0 && pages + 1 == refuseAt) {
            error = refusal;
            return false;
        }
        ++pages;
        return true;
    }
    void endRun() override { ++runs; }
    // Giving the document up takes its pages back but leaves the number of runs.
    void abort() override { pages = 0; }
    bool finish() override { return true; }
    ReportError lastError() const override { return error; }

    int pages = 0;
    int runs = 0;
    int refuseAt = 0;
    // What to answer when the page is refused; error below stays empty until that happens.
    ReportError refusal;
    ReportError error;
};

// Builds a request whose offsets are all above 1, so they take effect wherever the alignment
// applies. Tests for other forms replace the form key afterwards.
ReportRequest requestFor(const char* fileName, ReportFolder folder = ReportFolder::Forms1, bool preprinted = true)
{
    ReportRequest request;
    request.fileName = QString::fromLatin1(fileName);
    request.folder = folder;
    request.paper = preprinted ? PaperChoice{true, false, false} : PaperChoice{false, true, false};
    request.form.formKey = QStringLiteral("1099MISC");
    request.offsets = {QStringLiteral("500"), QStringLiteral("460"), QStringLiteral("720")};
    return request;
}

// The top-left corner of the body of band `slot` for a face at its own margins and
// section heights.
QPointF bandOrigin(const Face& face, int slot = 0)
{
    // One band is the header gh1, the body and the footer gf1. Slot 0 starts gh1 below the top
    // margin, and each further slot one whole band lower.
    return face.margins + QPointF(0, face.gh1 + slot * (face.gh1 + face.size.height() + face.gf1));
}

class ReportEngineTest : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        pdfPath = inProgramFolder(QStringLiteral("out.pdf"));
    }

    // The defaults make a complete return for payer 5, and a value passed in replaces the default
    // of the same column. R_FULLNAME holds the recipient's TIN in masked form.
    void stageMisc(const QVariantMap& values)
    {
        QVariantMap row{{"COMPFEDID", 5}, {"ID_CLIENT", "1"}, {"FEDERALID", "12-3456789"},
                        {"R_SSN", "123-45-6789"}, {"R_FULLNAME", "***-**-6789"}, {"P_NAME", "Acme"}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            row[it.key()] = it.value();
        insertRow(QStringLiteral("Print99MISC"), row);
    }
    // Must run before the engine does, since printing without the view fails. Rows come out by
    // TIN, so tests steer the order through R_SSN. The ASSERT leaves only this helper, not the
    // test that called it.
    void rebuild(const QString& key)
    {
        ASSERT_TRUE(RebuildPrintQuery(db, key, BuildPrintSort(key, QStringLiteral("TIN"), {}).sortText));
    }
    // Runs `run` into a fresh PDF and reads its words back.
    template <typename Run>
    PdfText render(Run run)
    {
        PdfReportOutput output(pdfPath);
        // Kept in the fixture so that the test can read the outcome and page count after render
        // has returned the words.
        result = run(engine, output);
        // The file is complete only once finish has run, so it has to come before the reading.
        output.finish();
        // Each render uses the same path, so after a run without pages a file found there could be
        // an earlier one; an empty text is returned instead.
        if (output.pages() == 0)
            return {};
        PdfText text = PdfText::read(pdfPath);
        EXPECT_TRUE(text.error.isEmpty()) << text.error.toStdString();
        return text;
    }
    Face face(const char* name)
    {
        const std::optional<Face> loaded = Face::load(QString::fromLatin1(name));
        EXPECT_TRUE(loaded.has_value()) << name;
        return loaded.value_or(Face());
    }
    // Finds the box whose only source is the given one; a box that joins several columns is passed
    // over. Without a match it records a failure and returns an empty rectangle, and the test goes
    // on.
    static QRectF boxOf(const Face& face, const QString& source, QPointF origin)
    {
        for (const FaceBox& box : face.boxes) {
            if (box.sources == QStringList{source})
                return box.rect.translated(origin);
        }
        ADD_FAILURE() << "no box reads " << source.toStdString();
        return {};
    }

    ReportEngine engine{db, prompter};
    ReportResult result;
    QString pdfPath;
};

// Every box of the blank Copy B that reads one column shows its value inside the box;
// captions, form name, OMB number, copy caption and legend are drawn around them.
TEST_F(ReportEngineTest, MiscCopyBOnBlankPaperShowsItsCaptionsAndEachValueInItsBox)
{
    const Face copyB = face("1099MISC_B");
    const FacePainter painter(copyB);
    QVariantMap values;
    QMap<QString, QString> printed;
    for (int i = 0; i < copyB.boxes.size(); ++i) {
        // Boxes that join columns, and those whose source starts with '@', do not show one column
        // as it is stored, so they get no value of their own here.
        const FaceBox& box = copyB.boxes[i];
        if (box.sources.size() != 1 || box.sources.first().startsWith(u'@'))
            continue;
        // The box number makes each value different, so a value printed in the wrong box is
        // noticed. Box 3 gets "103.5" as an amount or "V3" as text, cut to what one line of the
        // box can hold.
        const QString value = box.format == BoxFormat::Amount ? QString::number(100 + i) + QStringLiteral(".5")
                                                              : QStringLiteral("V%1").arg(i).left(painter.lineCharacters(i));
        values[box.sources.first()] = value;
        // The expected text is what the painter makes of the value in that box, since this is what
        // appears on paper, not the stored text.
        printed[box.sources.first()] = painter.fit(i, value).value(0);
    }
    stageMisc(values);
    rebuild(QStringLiteral("1099MISC"));

    const PdfText pdf = render([](ReportEngine& e, ReportOutput& o) {
        return e.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt", ReportFolder::Forms1, false), o);
    });
    ASSERT_TRUE(result.produced());
    EXPECT_EQ(result.pages, 1);
    EXPECT_EQ(pdf.pages, 1);
    for (const char* word : {"RECIPIENT'S", "Rents", "Royalties", "OMB", "1545-0115", "2015", "1099-MISC",
                             "Miscellaneous", "Copy", "Recipient", "negligence"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(word))) << word;
    const QPointF origin = bandOrigin(copyB);
    for (auto it = printed.cbegin(); it != printed.cend(); ++it)
        EXPECT_TRUE(pdf.inside(it.value(), boxOf(copyB, it.key(), origin))) << it.key().toStdString() << " " << it.value().toStdString();
    // The two '@' boxes left out of the loop above show the TINs that stageMisc stages by default.
    EXPECT_TRUE(pdf.inside(QStringLiteral("123-45-6789"), boxOf(copyB, QStringLiteral("@recipientTin"), origin)));
    EXPECT_TRUE(pdf.inside(QStringLiteral("12-3456789"), boxOf(copyB, QStringLiteral("@payerTin"), origin)));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(ReportEngineTest, CopyAOnPrePrintedPaperIsDataOnlyMovedByTheAlignmentAboveOne)
{
    stageMisc({{"RENTS", "77.5"}});
    rebuild(QStringLiteral("1099MISC"));
    const Face copyA = face("1099MISC_A");
    // Taken at the origin, so that each case only has to shift it to where the body should begin.
    const QRectF rents = boxOf(copyA, QStringLiteral("RENTS"), QPointF());
    // An offset above 1 replaces the face's own position and is not added to it: top 500 and left
    // 720 put the body at (720, 500). With 0 and -50 the face keeps its left margin and starts gh1
    // below its top margin.
    const struct {
        const char *top, *bottom, *left;
        QPointF origin;
    } cases[] = {
        {"500", "460", "720", QPointF(720, 500)},
        {"0", "1", "-50", QPointF(copyA.margins.x(), copyA.margins.y() + copyA.gh1)},
        {"2", "460", "2", QPointF(2, 2)},
        {"600", "360", "1000", QPointF(1000, 600)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top) + "/" + c.left);
        ReportRequest request = requestFor("rpt99misc_a_pre.rpt");
        request.offsets = {QString::fromLatin1(c.top), QString::fromLatin1(c.bottom), QString::fromLatin1(c.left)};
        const PdfText pdf = render([&request](ReportEngine& e, ReportOutput& o) { return e.PrintTaxForm(request, o); });
        ASSERT_EQ(pdf.pages, 1);
        EXPECT_TRUE(pdf.inside(QStringLiteral("77.50"), rents.translated(c.origin)));
        // Pre-printed paper already bears the captions, so none may be drawn.
        for (const char* caption : {"Rents", "RECIPIENT'S", "OMB", "Copy"})
            EXPECT_FALSE(pdf.contains(QString::fromLatin1(caption))) << caption;
    }
}

TEST_F(ReportEngineTest, ABlankFaceIgnoresTheAlignment)
{
    stageMisc({{"RENTS", "77.5"}});
    rebuild(QStringLiteral("1099MISC"));
    const Face copyB = face("1099MISC_B");
    // The request names pre-printed paper and offsets well above 1, yet the face must stay at its
    // own place: here the layout decides, not the paper choice.
    ReportRequest request = requestFor("rpt99misc_b_lazer.rpt");
    request.offsets = {QStringLiteral("900"), QStringLiteral("100"), QStringLiteral("1500")};
    const PdfText pdf = render([&request](ReportEngine& e, ReportOutput& o) { return e.PreviewTaxForm(request, o); });
    EXPECT_TRUE(pdf.inside(QStringLiteral("77.50"), boxOf(copyB, QStringLiteral("RENTS"), bandOrigin(copyB))));
}

TEST_F(ReportEngineTest, ThreeReturnsTwoUpFillTwoSheetsTheSecondFormOneBandLower)
{
    // The TINs rise from Adams to Clark, so the sort puts Adams and Baker on the first sheet and
    // Clark on the second.
    stageMisc({{"R_SSN", "111-11-1111"}, {"R_LNAME", "Adams"}});
    stageMisc({{"R_SSN", "222-22-2222"}, {"R_LNAME", "Baker"}});
    stageMisc({{"R_SSN", "333-33-3333"}, {"R_LNAME", "Clark"}});
    rebuild(QStringLiteral("1099MISC"));
    const PdfText pdf = render([](ReportEngine& e, ReportOutput& o) {
        return e.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt", ReportFolder::Forms1, false), o);
    });
    ASSERT_EQ(result.pages, 2);
    ASSERT_EQ(pdf.pages, 2);
    const Face copyB = face("1099MISC_B");
    ASSERT_EQ(pdf.find(QStringLiteral("Adams"), 0).size(), 1);
    ASSERT_EQ(pdf.find(QStringLiteral("Baker"), 0).size(), 1);
    ASSERT_EQ(pdf.find(QStringLiteral("Clark"), 1).size(), 1);
    // Face measures are twentieths of a point and the PDF's are points, hence the 20. Baker must
    // stand one band below Adams, and Clark at Adams's height on the next sheet.
    const qreal band = (copyB.gh1 + copyB.size.height() + copyB.gf1) / 20;
    EXPECT_NEAR(pdf.find(QStringLiteral("Baker")).first().box.top() - pdf.find(QStringLiteral("Adams")).first().box.top(),
                band, 0.5);
    EXPECT_NEAR(pdf.find(QStringLiteral("Clark")).first().box.top(), pdf.find(QStringLiteral("Adams")).first().box.top(), 0.5);
}

TEST_F(ReportEngineTest, TheMaskedFolderMasksTheRecipientTinOnRecipientCopiesOnly)
{
    stageMisc({});
    rebuild(QStringLiteral("1099MISC"));
    // Folder and copy decide together: Copies B and C are masked from Forms2, Copy A from the same
    // folder is not, and Copy B from Forms1 is not.
    const struct {
        const char* fileName;
        ReportFolder folder;
        const char* tin;
    } cases[] = {
        {"rpt99misc_b_pre.rpt", ReportFolder::Forms2, "***-**-6789"},
        {"rpt99misc_c_pre.rpt", ReportFolder::Forms2, "***-**-6789"},
        {"rpt99misc_a_pre.rpt", ReportFolder::Forms2, "123-45-6789"},
        {"rpt99misc_b_pre.rpt", ReportFolder::Forms1, "123-45-6789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const ReportRequest request = requestFor(c.fileName, c.folder);
        const PdfText pdf = render([&request](ReportEngine& e, ReportOutput& o) { return e.PrintTaxForm(request, o); });
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(c.tin)));
        // Finding the expected TIN is not enough: the full number must be absent wherever the
        // masked one is expected.
        EXPECT_EQ(pdf.contains(QStringLiteral("123-45-6789")), QLatin1String(c.tin) == QLatin1String("123-45-6789"));
        EXPECT_TRUE(pdf.contains(QStringLiteral("12-3456789")));
    }
}

TEST_F(ReportEngineTest, W2LayoutsOfOneEmployeeASheetAndTheTransmittalsPrintOneRowASheet)
{
    for (const char* name : {"Ann", "Bob"})
        insertRow(QStringLiteral("PrintW2"), {{"COMPFEDID", 5}, {"EE_FNAME", name}, {"EE_SSN", "123-45-6789"},
                                              {"EE_FULLNAME", "***-**-6789"}, {"WAGES", "1000"}});
    rebuild(QStringLiteral("W2"));
    const struct {
        const char* fileName;
        bool blank;
        // How often one employee appears on a sheet. 0 stands for the two-up layout, which puts
        // two employees on one sheet.
        int copies;
    } layouts[] = {
        {"rptw23horlazer.rpt", true, 3}, {"rptw23horpre.rpt", false, 3},
        {"rptw24horlazer.rpt", true, 4}, {"rptw24vertpre.rpt", false, 4},
        {"rptw2blazer.rpt", true, 0},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.fileName);
        ReportRequest request = requestFor(layout.fileName, ReportFolder::Forms1, !layout.blank);
        request.form = {QStringLiteral("W2"), layout.copies == 0, false};
        const PdfText pdf = render([&request](ReportEngine& e, ReportOutput& o) { return e.PrintTaxForm(request, o); });
        if (layout.copies == 0) {
            // Two-up: both employees on one sheet.
            EXPECT_EQ(pdf.pages, 1);
            EXPECT_EQ(pdf.find(QStringLiteral("1000.00")).size(), 2);
            continue;
        }
        ASSERT_EQ(pdf.pages, 2);
        // Ann fills the first sheet and Bob the second, each repeated once per copy; a sheet that
        // mixed them would give other counts.
        EXPECT_EQ(pdf.find(QStringLiteral("Ann"), 0).size(), layout.copies);
        EXPECT_EQ(pdf.find(QStringLiteral("Bob"), 1).size(), layout.copies);
        // The copy captions are drawn only by the layouts for blank paper.
        EXPECT_EQ(pdf.contains(QStringLiteral("Copy")), layout.blank);
    }

    // Two W-3 rows must give two sheets, and the single 1096 row one.
    insertRow(QStringLiteral("TempPrintW3"), {{"COMPFEDID", 5}, {"E_NAME", "Acme"}, {"WAGES", "2000"}});
    insertRow(QStringLiteral("TempPrintW3"), {{"COMPFEDID", 6}, {"E_NAME", "Other"}, {"WAGES", "5"}});
    insertRow(QStringLiteral("TempPrint1096"), {{"COMPFEDID", 5}, {"P_NAME", "Acme"}, {"TotalAmt", "1234.5"},
                                                {"totCount", 3}, {"1099MISC", "X"}});
    for (const char* fileName : {"rptw3pre.rpt", "rpt1096pre.rpt"}) {
        ReportRequest request = requestFor(fileName);
        request.form.formKey = QString::fromLatin1(fileName).contains(QLatin1String("w3")) ? QStringLiteral("W3") : QStringLiteral("1096");
        const PdfText pdf = render([&request](ReportEngine& e, ReportOutput& o) { return e.PrintTaxForm(request, o); });
        EXPECT_EQ(pdf.pages, request.form.formKey == QLatin1String("W3") ? 2 : 1) << fileName;
    }
    // Each render overwrites the same file, so this reads the 1096, the last one in the loop.
    // Putting another layout after it would break these checks.
    const PdfText pdf = PdfText::read(pdfPath);
    for (const char* word : {"Acme", "1234.50", "3", "X"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(word))) << word;
    EXPECT_TRUE(shown().isEmpty());
}

// The 1096 and the W-3 print the contact's telephone and fax numbers in their boxes as
// they are kept, "(503) 555-0100", not as the area code and the number side by side.
TEST_F(ReportEngineTest, TheTransmittalsPrintTheTelephoneAndFaxAsKept)
{
    // The row holds the number both whole and split into area code and number, so the layout could
    // print either; the checks tell which one it took.
    insertRow(QStringLiteral("TempPrintW3"),
              {{"COMPFEDID", 5}, {"E_NAME", "Acme"}, {"PHONE", "(503) 555-0100"}, {"AREAPHONE", "503"},
               {"PHONENUMBER", "555-0100"}, {"FAX", "(503) 555-0199"}, {"AREAFAX", "503"}, {"FAXNUMBER", "555-0199"}});
    insertRow(QStringLiteral("TempPrint1096"),
              {{"COMPFEDID", 5}, {"P_NAME", "Acme"}, {"P_PHONE", "(503) 555-0100"}, {"P_AREAPHONE", "503"},
               {"P_PHONENUMBER", "555-0100"}, {"P_FAX", "(503) 555-0199"}, {"P_AREAFAX", "503"},
               {"P_FAXNUMBER", "555-0199"}});
    for (const auto& [fileName, formKey] : {std::pair{"rptw3pre.rpt", "W3"}, std::pair{"rpt1096pre.rpt", "1096"}}) {
        SCOPED_TRACE(fileName);
        ReportRequest request = requestFor(fileName);
        request.form.formKey = QLatin1String(formKey);
        const PdfText pdf = render([&request](ReportEngine& e, ReportOutput& o) { return e.PrintTaxForm(request, o); });
        for (const char* number : {"555-0100", "555-0199"}) {
            SCOPED_TRACE(number);
            const QList<PdfWord> digits = pdf.find(QLatin1String(number), 0);
            ASSERT_EQ(digits.size(), 1);
            // The area code in its brackets stands just before the number on its line.
            bool areaCode = false;
            // "(503)" appears for both telephone and fax, so each is tried. It belongs to this
            // number if their centres are less than 2 points apart in height and it ends less than
            // 10 points to the left.
            for (const PdfWord& word : pdf.find(QStringLiteral("(503)"), 0)) {
                areaCode = areaCode
                    || (qAbs(word.box.center().y() - digits.first().box.center().y()) < 2
                        && word.box.right() < digits.first().box.left()
                        && digits.first().box.left() - word.box.right() < 10);
            }
            EXPECT_TRUE(areaCode);
            EXPECT_FALSE(pdf.contains(QStringLiteral("503")));
        }
    }
}

TEST_F(ReportEngineTest, FailuresAreWordedForTheRunnerAndProduceNoPage)
{
    stageMisc({});
    rebuild(QStringLiteral("1099MISC"));
    const QString title = QString();
    // A layout that is not found is reported by both runners, each in its own wording. An offset
    // that is no number is reported by the print but ends the preview without a message.
    const struct {
        const char* what;
        ReportRequest request;
        bool preview;
        const char* message;   // empty: no message
    } cases[] = {
        {"unknown layout, print", requestFor("rptnothing.rpt"), false, "Error # 53 - File not found: rptnothing.rpt"},
        {"unknown layout, preview", requestFor("rptnothing.rpt"), true,
         "Reports returned the following error: \r53   File not found: rptnothing.rpt"},
        {"no folder chosen", requestFor("rpt99misc_b_pre.rpt", ReportFolder::None), false,
         "Error # 53 - File not found: rpt99misc_b_pre.rpt"},
        {"alignment no number, print", [] { ReportRequest r = requestFor("rpt99misc_b_pre.rpt"); r.offsets.top = QStringLiteral("abc"); return r; }(),
         false, "Error # 13 - Type mismatch"},
        {"alignment no number, preview", [] { ReportRequest r = requestFor("rpt99misc_b_pre.rpt"); r.offsets.top = QStringLiteral("abc"); return r; }(),
         true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.shown.clear();
        RecordingOutput output;
        const ReportResult run = c.preview ? engine.PreviewTaxForm(c.request, output) : engine.PrintTaxForm(c.request, output);
        EXPECT_EQ(run.outcome, ReportOutcome::Failed);
        EXPECT_EQ(run.pages, 0);
        EXPECT_EQ(output.pages, 0);
        // An empty text in the table means that the run has to fail in silence.
        if (*c.message) {
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.first().text, QString::fromLatin1(c.message));
            EXPECT_EQ(prompter.shown.first().buttons, MsgButtons::OKOnly);
        } else {
            EXPECT_TRUE(prompter.shown.isEmpty());
        }
    }

    // The print query is gone.
    exec(QStringLiteral("DROP VIEW TempPrint99MISC"));
    prompter.shown.clear();
    RecordingOutput output;
    EXPECT_EQ(engine.PrintTaxForm(requestFor("rpt99misc_b_pre.rpt"), output).outcome, ReportOutcome::Failed);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown.first().text.startsWith(QLatin1String("Error # 3265 - "))) << prompter.shown.first().text.toStdString();
}

TEST_F(ReportEngineTest, NoTaxFormPrinterAsksToCheckTheSetUpAndACancelIsSilent)
{
    stageMisc({});
    stageMisc({{"R_SSN", "222-22-2222"}});
    stageMisc({{"R_SSN", "333-33-3333"}});
    rebuild(QStringLiteral("1099MISC"));

    const FixedPrinters printers({QStringLiteral("Office")}, QStringLiteral("Office"));
    // No printer chosen and a printer that is not installed must end the same way, with one
    // message.
    for (const QString& printer : {QString(), QStringLiteral("Gone")}) {
        prompter.shown.clear();
        PrinterReportOutput output(printers, printer);
        const ReportResult run = engine.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt"), output);
        EXPECT_EQ(run.outcome, ReportOutcome::Failed);
        EXPECT_EQ(shown(), QStringList{QStringLiteral("|Please check your printer setup for Tallyform.")});
    }

    prompter.shown.clear();
    RecordingOutput output;
    // Three returns two-up need two sheets, so the refusal comes on the second, after one page has
    // been accepted. The run must still answer 0 pages.
    output.refuseAt = 2;
    output.refusal = {ReportError::Cancelled, QStringLiteral("stopped")};
    const ReportResult run = engine.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt"), output);
    EXPECT_EQ(run.outcome, ReportOutcome::Cancelled);
    EXPECT_EQ(run.pages, 0);
    EXPECT_TRUE(prompter.shown.isEmpty());

    // A page the printer refused is the print job's to tell, as it gives its document up:
    // the runner answers it and says nothing.
    output.refusal = {ReportError::PrinterFailure, QStringLiteral("paper jam")};
    // The count starts again from 0 so that the second page is once more the one refused, this
    // time with a printer failure.
    output.pages = 0;
    const ReportResult refused = engine.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt"), output);
    EXPECT_EQ(refused.outcome, ReportOutcome::Failed);
    EXPECT_EQ(refused.error.text, QStringLiteral("paper jam"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The screen a print belongs to closed while the pages are printed (its progress window goes
// with it): the print ends as the progress window's Cancel ends it, and nothing of the PDF
// stays, where the next page read the window that was gone.
TEST_F(ReportEngineTest, AScreenClosedWhilePagesPrintEndsThePrintAsItsCancelDoes)
{
    // Three returns make two sheets, so there is still a page to come after the screen has closed.
    for (int i = 0; i < 3; ++i)
        stageMisc({{"R_SSN", QStringLiteral("22%1-22-2222").arg(i)}});
    rebuild(QStringLiteral("1099MISC"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("forms.pdf"));
    const FixedPrinters printers({Printers::pdfPrinterName()}, Printers::pdfPrinterName());
    // Created with new because the timer below deletes it in the middle of the print; nothing may
    // use it afterwards.
    auto* screen = new QWidget;
    PrinterReportOutput output(printers, Printers::pdfPrinterName(), screen);
    // Stands in for the print dialog: it sets the file name, and returning true accepts the print.
    output.printDialog = [&](QPrinter& printer) {
        printer.setOutputFileName(chosen);
        // The screen closes once the events run while the first page is printed.
        QTimer::singleShot(0, screen, [screen] { delete screen; });
        return true;
    };
    const ReportResult run = engine.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt"), output);
    EXPECT_EQ(run.outcome, ReportOutcome::Cancelled);
    EXPECT_TRUE(prompter.shown.isEmpty());
    // A cancelled print must not leave even a partly written PDF.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// Once the first page prints, the print's progress window is due within half a second
// (shown by then, or Qt's own timer that shows it set to no longer), not after the four
// seconds a progress window waits of itself; once shown, it is the one window that takes
// the user's clicks and keys: a click on the screen it belongs to does nothing.
TEST_F(ReportEngineTest, TheProgressWindowIsDueWithinHalfASecondAndAloneTakesInput)
{
    for (int i = 0; i < 3; ++i)
        stageMisc({{"R_SSN", QStringLiteral("22%1-22-2222").arg(i)}});
    rebuild(QStringLiteral("1099MISC"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget screen;
    auto* command = new QPushButton(QStringLiteral("Print"), &screen);
    int pressed = 0;
    QObject::connect(command, &QPushButton::clicked, [&] { ++pressed; });
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    const FixedPrinters printers({Printers::pdfPrinterName()}, Printers::pdfPrinterName());
    PrinterReportOutput output(printers, Printers::pdfPrinterName(), &screen);
    // A click as the window system brings it, which a modal window holds back.
    const auto click = [&] {
        // The click goes to the window and not to the button, so the button's centre has to be
        // mapped into the window's coordinates.
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, command->mapTo(&screen, command->rect().center()));
    };
    // The checks sit in a timer callback, where a failed ASSERT leaves only the callback and a
    // timer that never fires checks nothing. This flag shows that the progress window was really
    // found.
    bool read = false;
    output.printDialog = [&](QPrinter& printer) {
        printer.setOutputFileName(folder.filePath(QStringLiteral("forms.pdf")));
        // Read while the first page prints.
        QTimer::singleShot(0, &screen, [&] {
            // Found as a child of the screen, which is what makes it go away with the screen.
            auto* progress = screen.findChild<QProgressDialog*>();
            ASSERT_NE(progress, nullptr);
            read = true;
            EXPECT_EQ(progress->minimumDuration(), 500);
            EXPECT_EQ(progress->windowModality(), Qt::ApplicationModal);
            // A hidden dialog is accepted only if one of its own timers is running with at most
            // 500 ms, so a slow machine does not fail the test while the four-second default
            // would.
            const QList<QTimer*> timers = progress->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
            EXPECT_TRUE(progress->isVisible() || std::any_of(timers.begin(), timers.end(), [](const QTimer* timer) {
                            return timer->isActive() && timer->interval() <= 500;
                        }));
            ASSERT_TRUE(eventually([&] { return progress->isVisible(); }));
            EXPECT_EQ(QApplication::activeModalWidget(), progress);
            click();
            EXPECT_EQ(pressed, 0);
            // Ends the print from inside the callback, which is why the run below answers
            // Cancelled.
            progress->cancel();
        });
        return true;
    };
    const ReportResult run = engine.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt"), output);
    EXPECT_TRUE(read);
    EXPECT_EQ(run.outcome, ReportOutcome::Cancelled);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    // With the print ended, the screen takes its clicks again.
    click();
    EXPECT_EQ(pressed, 1);
}

TEST_F(ReportEngineTest, ThePrePrintedRunnerShowsItsStatusWhilePrinting)
{
    stageMisc({});
    rebuild(QStringLiteral("1099MISC"));
    QStringList statuses;
    engine.setStatusSink([&statuses](const QString& text) { statuses.append(text); });
    RecordingOutput output;
    EXPECT_TRUE(engine.PrintTaxForm(requestFor("rpt99misc_b_pre.rpt"), output).produced());
    EXPECT_TRUE(engine.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt"), output).produced());
    // Two runs but only two texts: the first runner sets its status and clears it with an empty
    // text, and the laser runner sends none.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Printing ..."), QString()}));
    EXPECT_EQ(output.runs, 2);
}

TEST_F(ReportEngineTest, EachPreviewRunOpensAWindowOfItsOwnThatKeepsItsPages)
{
    stageMisc({{"R_LNAME", "Adams"}});
    rebuild(QStringLiteral("1099MISC"));
    PreviewReportOutput preview;
    EXPECT_EQ(engine.PreviewTaxForm(requestFor("rpt99misc_a_pre.rpt"), preview).pages, 1) << shown().join("/").toStdString();
    // Takes the rows away from under the open window. The next preview has no page and adds no
    // window, so the list still holds one.
    exec(QStringLiteral("DELETE FROM Print99MISC"));
    EXPECT_EQ(engine.PreviewTaxForm(requestFor("rpt99misc_b_pre.rpt"), preview).pages, 0);
    ASSERT_EQ(preview.windows().size(), 1);
    PreviewWindow* window = preview.windows().first();
    EXPECT_TRUE(window->isVisible());
    // The page is drawn again, at another size, from what the run kept.
    window->zoomIn();
    EXPECT_TRUE(window->images().holds(0));
    // Drawn at least once when opened and again after zooming. As the rows are gone by now, the
    // second drawing can only come from the pages the window kept.
    EXPECT_GE(window->images().drawCount(), 2);
    window->close();
    // The closed window is deleted by a posted event, which is delivered here by hand because no
    // event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.windows().isEmpty());
}

// The window's own print writes the file chosen in its print dialog, but never over the
// open data file (by its name or a link to it) nor a file the program keeps in its folder:
// nothing is written and the user is told why. Its pages are still drawn on the screen
// while such a file is chosen, and an ordinary file is written.
TEST_F(ReportEngineTest, ThePreviewWindowsPrintWritesNoFileTheProgramKeeps)
{
    stageMisc({});
    rebuild(QStringLiteral("1099MISC"));
    // A file that cannot be opened reads as "(missing)", so it is not mistaken for an empty one.
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    };
    const QString link = inProgramFolder(QStringLiteral("forms.pdf"));
    ASSERT_TRUE(QFile::link(path, link));
    const QString lock = inProgramFolder(QStringLiteral("Tallyform2015.lock"));
    {
        QFile made(lock);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    // The first 64 bytes are enough to show whether the data file was overwritten.
    const QByteArray header = bytes(path).left(64);

    PreviewReportOutput preview;
    // The preview is told of the data file and the program's own files before the run that opens
    // the window.
    preview.dataFile = path;
    preview.ownFiles = ProgramOwnFiles(programFolder());
    preview.prompter = &prompter;
    ASSERT_EQ(engine.PreviewTaxForm(requestFor("rpt99misc_a_pre.rpt"), preview).pages, 1);
    ASSERT_EQ(preview.windows().size(), 1);
    PreviewWindow* window = preview.windows().first();
    int dialogs = 0;
    // Counts the dialogs and accepts each one, so a refusal has to come after the user's choice.
    window->printDialog = [&dialogs](QPrinter&) { return ++dialogs > 0; };
    QPrinter* printer = window->printer();

    // The link shows that the file behind a name counts, not its spelling. w20152.mdb does not
    // exist yet, so it is refused by its name alone.
    const struct {
        QString target;
        WriteTarget why;
    } refused[] = {
        {path, WriteTarget::TheDataFile},
        {link, WriteTarget::TheDataFile},
        {inProgramFolder(QStringLiteral("w20152.mdb")), WriteTarget::OwnFile},
        {lock, WriteTarget::OwnFile},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.target.toStdString());
        prompter.shown.clear();
        // Some of the targets do not end in .pdf, so the PDF format is set explicitly instead of
        // being left to the file name.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(c.target);
        // Drawing on the screen uses no file, so the page has to appear without a message even
        // while a refused target is set.
        window->showPage(0);
        EXPECT_TRUE(window->images().holds(0));
        EXPECT_TRUE(prompter.shown.isEmpty());
        window->print();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("|The file %1 was not written. ").arg(c.target)
                                       + WriteTargetRefusal(c.why)});
    }
    EXPECT_EQ(bytes(path).left(64), header);
    EXPECT_EQ(bytes(lock), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(inProgramFolder(QStringLiteral("w20152.mdb"))));
    // The link itself must survive too, and not be replaced by a file of the same name.
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    prompter.shown.clear();
    const QString ordinary = inProgramFolder(QStringLiteral("Tallyform tax forms.pdf"));
    printer->setOutputFileName(ordinary);
    window->print();
    // Four refused prints and one that is written.
    EXPECT_EQ(dialogs, 5);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(bytes(ordinary).startsWith("%PDF-"));
    delete window;
}

// A preview window takes its place at 50, 100, 700 by 1000 from the corner of the window
// that asked for it where the screen has the room, and keeps itself and its frame inside
// the screen's free area where it has not; a command's further windows step down and
// right and are never stacked exactly.
TEST(PreviewPlace, TheWindowsKeepToTheScreenAndStepApart)
{
    const QMargins none;
    const QMargins titleBar(4, 24, 4, 4);
    // free is the usable screen area, and expected is the window without its frame. A 1000-high
    // screen cannot hold a window from 100 to 1100, so it moves up to 0; the next one steps 30
    // down to 30 and is cut to 970. With the title bar, the top moves to 24 and the height becomes
    // 1000 - 24 - 4 = 972.
    struct Case {
        const char* name;
        QRect free;
        QMargins frame;
        int step;
        QRect expected;
    } cases[] = {
        {"room for it", {0, 0, 1920, 1200}, none, 0, {50, 100, 700, 1000}},
        {"the next window", {0, 0, 1920, 1200}, none, 1, {80, 130, 700, 1000}},
        {"a 1000-pixel screen", {0, 0, 1600, 1000}, none, 0, {50, 0, 700, 1000}},
        {"the next one there", {0, 0, 1600, 1000}, none, 1, {80, 30, 700, 970}},
        {"a frame around it", {0, 0, 1600, 1000}, titleBar, 0, {54, 24, 700, 972}},
        {"a panel above", {0, 40, 1600, 960}, none, 0, {50, 40, 700, 960}},
        {"a small screen", {0, 0, 640, 480}, none, 0, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        const QRect place = PreviewReportOutput::place(c.free, c.free.topLeft(), c.frame, c.step);
        EXPECT_EQ(place, c.expected) << c.name;
        // The frame is added back for this check, since the title bar has to stay on the screen
        // too.
        EXPECT_TRUE(c.free.contains(place.marginsAdded(c.frame))) << c.name;
    }
    // Asked for by a window away from the screen's corner: from that window's corner, and
    // back on the screen where that would take it out; from the screen's corner where the
    // window stands out of the free area.
    const struct {
        const char* name;
        QPoint over;
        QMargins frame;
        QRect expected;
    } asking[] = {
        {"a window in the middle", {600, 50}, none, {650, 150, 700, 1000}},
        {"framed there", {600, 50}, titleBar, {654, 174, 700, 1000}},
        {"a window near the far corner", {1500, 400}, none, {1220, 200, 700, 1000}},
        {"a window above and left of the free area", {-300, -20}, none, {50, 100, 700, 1000}},
    };
    for (const auto& c : asking) {
        const QRect place = PreviewReportOutput::place({0, 0, 1920, 1200}, c.over, c.frame, 0);
        EXPECT_EQ(place, c.expected) << c.name;
        EXPECT_TRUE(QRect(0, 0, 1920, 1200).contains(place.marginsAdded(c.frame))) << c.name;
    }
    // Many windows on a small screen: every one stays on it and keeps a usable size.
    for (int step = 0; step < 40; ++step) {
        // Steps of 30 would soon run off a 600-high screen, as step 39 alone comes to 1170, so the
        // place cannot simply keep adding them.
        const QRect place = PreviewReportOutput::place({0, 0, 800, 600}, {0, 0}, none, step);
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(place)) << step;
        EXPECT_GE(place.height(), 300) << step;
    }
}

TEST_F(ReportEngineTest, AListingRunsItsRowsOverNumberedPages)
{
    // Seventy rows are more than one page holds. The names are padded to two digits, Name00 to
    // Name69, so the first and the last can be looked for as whole words.
    for (int i = 0; i < 70; ++i)
        stageMisc({{QStringLiteral("R_LNAME"), QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0'))},
                   {QStringLiteral("RENTS"), QString(QString::number(i) + QStringLiteral(".5"))}});
    rebuild(QStringLiteral("1099MISC"));
    auto listing = std::make_shared<Listing>();
    listing->title = QStringLiteral("Summary Report");
    // A column may show a value another column shows.
    listing->columns = {{QStringLiteral("R_LNAME"), QStringLiteral("Last"), 2880, Qt::AlignLeft, BoxFormat::Text},
                        {QStringLiteral("RENTS"), QStringLiteral("Rents"), 1440, Qt::AlignRight, BoxFormat::Amount},
                        {QStringLiteral("R_LNAME"), QStringLiteral("Again"), 1440, Qt::AlignLeft, BoxFormat::Text}};
    FaceLayout layout;
    layout.fileName = QStringLiteral("summary.rpt");
    layout.source = QStringLiteral("TempPrint99MISC");
    layout.arrangement = Arrangement::Listing;
    layout.listing = listing;
    // This registry holds only the listing, and the engine built on it is used in place of the
    // fixture's, which render still passes in and the lambda ignores.
    const FaceRegistry registry({layout});
    ReportEngine listingEngine(db, prompter, registry);

    const PdfText pdf = render([&listingEngine](ReportEngine&, ReportOutput& o) {
        // The layout is registered as summary.rpt, so the lookup must not depend on upper or lower
        // case.
        return listingEngine.PreviewReport(QStringLiteral("SUMMARY.rpt"), o);
    });
    ASSERT_TRUE(result.produced());
    ASSERT_GE(pdf.pages, 2);
    EXPECT_EQ(result.pages, pdf.pages);
    // Title and column headings are looked for on the second page, to show that they are repeated.
    EXPECT_EQ(pdf.find(QStringLiteral("Summary"), 1).size(), 1);
    EXPECT_EQ(pdf.find(QStringLiteral("Last"), 1).size(), 1);
    // Two finds for one row, because two of the columns show R_LNAME.
    EXPECT_EQ(pdf.find(QStringLiteral("Name00"), 0).size(), 2);
    EXPECT_EQ(pdf.find(QStringLiteral("Name69"), pdf.pages - 1).size(), 2);
    EXPECT_TRUE(pdf.contains(QStringLiteral("69.50")));
    EXPECT_EQ(pdf.find(QString::number(pdf.pages), pdf.pages - 1).size() >= 1, true);
    EXPECT_EQ(pdf.find(QStringLiteral("Page")).size(), pdf.pages);
}

TEST_F(ReportEngineTest, ThePdfEmbedsItsFonts)
{
    stageMisc({});
    rebuild(QStringLiteral("1099MISC"));
    render([](ReportEngine& e, ReportOutput& o) {
        return e.PrintTaxFormLaser(requestFor("rpt99misc_b_lazer.rpt", ReportFolder::Forms1, false), o);
    });
    QProcess fonts;
    // Needs the pdffonts tool on the machine; without it the process does not start and the ASSERT
    // below fails.
    fonts.start(QStringLiteral("pdffonts"), {pdfPath});
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int dejaVu = 0;
    // The first two lines of the output are the column headings and the rule beneath them.
    for (const QString& line : lines.mid(2)) {
        EXPECT_TRUE(line.contains(QLatin1String("DejaVu"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QLatin1String(" yes "))) << line.toStdString();
        ++dejaVu;
    }
    // Without fonts the loop would check nothing and pass, so a minimum number is required.
    EXPECT_GE(dejaVu, 2);
}

} // namespace

// The file printing to PDF proposes lies in a folder that is there: the documents
// folder where the user has one, else the home folder.
TEST(PdfProposal, TheProposedFileLiesInAFolderThatExists)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Its members read the two variables as it is created, so it must stand before the first
    // qputenv. The destructor puts them back even when an ASSERT leaves the test early.
    struct Restored {
        ~Restored()
        {
            qputenv("HOME", home);
            qputenv("XDG_CONFIG_HOME", config);
        }
        QByteArray home = qgetenv("HOME");
        QByteArray config = qgetenv("XDG_CONFIG_HOME");
    } restored;
    qputenv("HOME", QFile::encodeName(home.path()));
    // No folder names of the user's own: the documents folder is HOME/Documents.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));

    // The new home has no Documents folder yet, so the proposal has to fall back to the home
    // folder; once the folder is made, the same call must move into it.
    EXPECT_EQ(PrinterReportOutput::suggestedPdfFile(), home.filePath(QStringLiteral("Tallyform tax forms.pdf")));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(PrinterReportOutput::suggestedPdfFile(), home.filePath(QStringLiteral("Documents/Tallyform tax forms.pdf")));
}
