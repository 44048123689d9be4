/*
 * Runs reports over a small payer database and checks both the result codes and what lands on the
 * page. The ReportGeneration fixture adds two payers; a test inserts the returns or recipients it
 * needs, describes the request with choice() and hands it to RunReport with an output.
 * CountingOutput serves where the result code and the number of runs are enough. Where the page
 * matters, PdfReportOutput writes a PDF, which PdfText reads back as words with their boxes, so
 * order, width and alignment can be compared. The listing tests walk the face registry instead and
 * hold its layouts against the report sources and their queries.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <QFontMetricsF>

#include "BoxTable.h"
#include "FaceCells.h"
#include "FacePainter.h"
#include "FaceRegistry.h"
#include "ImportErrorReport.h"
#include "MasterReportData.h"
#include "PayerTotals.h"
#include "RecordSet.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "ReportEngine.h"
#include "ReportGeneration.h"
#include "ReportSources.h"
#include "ReturnForm.h"
#include "ReturnForms.h"

namespace {

// Counts the runs that produced pages.
class CountingOutput : public ReportOutput {
public:
    bool isPreview() const override { return true; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage&) override
    {
        ++pages;
        return true;
    }
    void endRun() override { ++runs; }
    void abort() override {}
    bool finish() override { return true; }
    ReportError lastError() const override { return {}; }
    int pages = 0;
    // Nothing resets this count, so a test that runs several reports through one output reads a
    // running total.
    int runs = 0;
};

// Every listing of the reports names columns its source has.
TEST(ReportListings, ReadOnlyColumnsOfTheirSources)
{
    // The count proves that the loop met listings at all; without it an empty registry would pass.
    int listings = 0;
    for (const FaceLayout& layout : FaceRegistry::standard().layouts()) {
        if (layout.arrangement != Arrangement::Listing)
            continue;
        ++listings;
        // An assertion rather than an expectation, because the next line dereferences the listing.
        ASSERT_TRUE(layout.listing) << layout.fileName.toStdString();
        EXPECT_FALSE(layout.listing->columns.isEmpty());
    }
    EXPECT_EQ(listings, 57 + 3);
    for (const ReportSource& source : ReportSources()) {
        for (const QString& name : {source.summaryLayout, source.totalsLayout, source.continuationLayout}) {
            // A source may leave a layout name empty; only the names it gives must be found in the
            // registry.
            if (!name.isEmpty()) {
                EXPECT_NE(FaceRegistry::standard().find(ReportFolder::Forms1, name), nullptr) << name.toStdString();
            }
        }
    }
}

// Gives its tests a database with payers 5 and 6 and no returns or recipients of its own, so a
// test's result depends on the rows it inserts. The db, the prompter and shown(), which returns
// the messages put up so far, come from the base class.
class ReportGeneration : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(5, QStringLiteral("Ann Shop"), QStringLiteral("12-3456789"));
        addPayer(6, QStringLiteral("Bee Co"), QStringLiteral("98-7654321"));
    }
    // Fills a choice in field order: report kind, form, payer, payer key, recipient, recipient
    // TIN, recipient key, sort. The defaults ask for all payers and all recipients, where the key
    // is "0" and the TIN is empty, sorted by last name; a test for one payer passes both its name
    // and its key.
    ReportChoice choice(const char* kind, const char* form, const char* payer = "All Payers", const char* payerId = "0")
    {
        return {QString::fromLatin1(kind), QString::fromLatin1(form), QString::fromLatin1(payer), QString::fromLatin1(payerId),
                QStringLiteral("All Recipients"), {}, QStringLiteral("0"), QStringLiteral("Last Name")};
    }
    // Looks the name up in SQLite's own catalogue. The tests use it after RunReport to see that
    // the queries made for a run do not stay in the database.
    bool viewExists(const char* name)
    {
        return count(QStringLiteral("sqlite_master"), QStringLiteral("type = 'view' AND name = ?"), {name}) > 0;
    }
    // Built from base class members, which exist before this one is initialized.
    ReportEngine engine{db, prompter};
    CountingOutput output;
};

// Every listing reads only columns its saved query has: each query is made over the
// empty tables and its columns compared with the listing's.
TEST_F(ReportGeneration, EveryListingReadsColumnsOfItsQuery)
{
    // One choice serves all the sources: the source is passed separately, so the form named here
    // need not match it.
    ReportChoice all = choice("Summary Report", "1099-MISC");
    for (const ReportSource& source : ReportSources()) {
        ASSERT_TRUE(CreateInfoQuery(db, source, all)) << source.key.toStdString();
        // Health sources have a second query, asked for by the last argument; it has to exist too
        // before the layouts are checked.
        if (source.health()) {
            ASSERT_TRUE(CreateInfoQuery(db, source, all, true));
        }
    }
    // The operands run from left to right, so the temporary table is rebuilt before its master
    // query is made, and a failed rebuild stops there.
    ASSERT_TRUE(RebuildTempPayer(db) && CreateMasterPayerQuery(db, QStringLiteral("TIN")));
    ASSERT_TRUE(RebuildRecipientTemp(db) && CreateMasterPayeeQuery(db, QStringLiteral("TIN")));
    ASSERT_TRUE(CreateSysInfoQuery(db, all));
    ASSERT_TRUE(db.CreateQD(QStringLiteral("Error_Info"), ImportErrorQuerySql()));
    // A totals listing takes its columns from the print table, though its layout names the same
    // query as other listings do. The suffix "_totals" gives that second shape a name of its own,
    // so both can exist side by side while the layouts are checked.
    for (const TotalsMember& member : TotalsMembers())
        ASSERT_TRUE(db.CreateQD(member.query + QStringLiteral("_totals"), QStringLiteral("SELECT * FROM [") + member.printTable
                                                                                + QStringLiteral("]")));
    int checked = 0;
    for (const FaceLayout& layout : FaceRegistry::standard().layouts()) {
        if (layout.arrangement != Arrangement::Listing)
            continue;
        // Starts from the query the layout names and switches to the "_totals" one where the
        // layout is a totals listing. The search for "otals" leaves out the first letter because
        // the comparison is case-sensitive: it finds both "Totals" and "totals".
        QString query = layout.source;
        for (const TotalsMember& member : TotalsMembers()) {
            if (layout.fileName.contains(QLatin1String("otals")) && member.query == layout.source)
                query = member.query + QStringLiteral("_totals");
        }
        // This file name does not contain "otals", so the loop above leaves it alone and its query
        // has to be set by hand.
        if (layout.fileName == QLatin1String("infow3.rpt"))
            query = QStringLiteral("W3_Info_totals");
        RecordSet rows;
        // The tables hold no rows, which does not matter here: an open result knows its columns
        // even when it is empty.
        ASSERT_TRUE(db.OpenSnap(rows, QStringLiteral("SELECT * FROM [") + query + QStringLiteral("]")))
            << layout.fileName.toStdString();
        for (const ListingColumn& column : layout.listing->columns)
            EXPECT_GE(rows.FieldIndex(column.source), 0) << layout.fileName.toStdString() << " " << column.source.toStdString();
        // Closed on each pass, so that no snapshot stays open while the next layout is read.
        db.CloseSnap(rows);
        ++checked;
    }
    // The same number as the 57 + 3 listings of the first test: no listing was passed over on the
    // way.
    EXPECT_EQ(checked, 60);
}

// The e-file screen's View / Print: the list of TempInfo previews, in TIN order, with
// the apostrophes typed.
TEST_F(ReportGeneration, TheEfiledRecipientListPreviewsInTinOrder)
{
    // Inserted against TIN order, 222-22-2222 first, so the order in the PDF cannot simply be that
    // of insertion.
    for (const auto& [tin, last] : {std::pair{"222-22-2222", "O'Neil"}, std::pair{"111-11-1111", "Able"}})
        insertRow(QStringLiteral("TempInfo"), {{"COMPANYID", 5}, {"NAME", "Ann Shop"}, {"SSN", tin}, {"FNAME", "Jo"},
                                               {"LNAME", last}, {"EE_NAME2", ""}, {"CONTROLID", "1099MISC"}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("efiled.pdf"));
    {
        // The inner block ends the output's life before the PDF is read back; the other tests that
        // write a PDF do the same.
        PdfReportOutput file(pdf);
        EXPECT_TRUE(engine.PreviewReport(QStringLiteral("efilelist.rpt"), file).produced());
        file.finish();
    }
    // The prompter must have stayed silent; whatever it showed is printed with the failure.
    EXPECT_TRUE(shown().isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
    const PdfText text = PdfText::read(pdf);
    ASSERT_TRUE(text.error.isEmpty()) << text.error.toStdString();
    // Has to stop the test on failure, because first() in the next check needs a list that is not
    // empty.
    ASSERT_TRUE(text.contains(QStringLiteral("Able")) && text.contains(QStringLiteral("O'Neil")));
    // Vertical positions grow down the page, so the smaller top is the earlier line.
    EXPECT_LT(text.find(QStringLiteral("Able")).first().box.top(), text.find(QStringLiteral("O'Neil")).first().box.top());
    EXPECT_TRUE(text.contains(QStringLiteral("List")));
}

// The Payer/Recipient Report shows a ZIP+4 and every name in full, the name with single
// blanks where a part is empty.
TEST_F(ReportGeneration, PayerRecipientReportShowsZipPlusFourAndNamesInFull)
{
    // MNAME and SUFFIX are empty on purpose: joining the parts with fixed blanks would leave a
    // double blank after "Jo" and one at the end.
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 1}, {"SSN", "111-11-1111"}, {"FNAME", "Jo"},
                                         {"MNAME", ""}, {"LNAME", "Maple Leaf Bakery and Confections"}, {"SUFFIX", ""},
                                         {"CITY", "Springfield"}, {"STATE", "IL"}, {"ZIP", "62629-1234"}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("info.pdf"));
    // Both sorts are tried because the text shown must not depend on the order chosen; the second
    // pass writes over the first PDF.
    for (const char* sort : {"Last Name", "TIN"}) {
        {
            PdfReportOutput file(pdf);
            ReportChoice c = choice("Payer/Recipient Report", "Select Form");
            c.sortText = QString::fromLatin1(sort);
            EXPECT_EQ(RunReport(db, engine, file, prompter, c), ReportRunResult::Shown);
            file.finish();
        }
        const PdfText text = PdfText::read(pdf);
        ASSERT_TRUE(text.error.isEmpty()) << text.error.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("62629-1234"))) << sort;
        // "Bakery" stands in the middle of the last name, so a name cut off early or kept to its
        // first words would lose it.
        EXPECT_TRUE(text.contains(QStringLiteral("Bakery"))) << sort;
    }
    // The blanks between name parts cannot be told from separate PDF words, so the joined name is
    // read from the query itself.
    ReportChoice first = choice("Payer/Recipient Report", "Select Form");
    first.sortText = QStringLiteral("TIN");
    ASSERT_TRUE(CreateSysInfoQuery(db, first));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FullName FROM Sys_Info")).toString(),
              QStringLiteral("Jo Maple Leaf Bakery and Confections"));
    first.sortText = QStringLiteral("Last Name");
    // With the first name empty too, the full name must begin with the last name and not with a
    // blank.
    exec(QStringLiteral("UPDATE PERSON SET FNAME = ''"));
    ASSERT_TRUE(CreateSysInfoQuery(db, first));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FullName FROM Sys_Info")).toString(),
              QStringLiteral("Maple Leaf Bakery and Confections"));
}

// The three listings of addresses show the second address line ("Apt 3") beside the
// first: the payers' and recipients' master lists and the Payer/Recipient Report.
TEST_F(ReportGeneration, TheAddressListingsShowTheSecondAddressLine)
{
    // Only payer 5 gets an address, and with words that differ from the recipient's, so a word
    // found in the PDF tells whose line was printed.
    exec(QStringLiteral("UPDATE COMPANY SET ADDRESS1 = '9 Oak Rd', ADDRESS2 = 'Suite 12' WHERE COMPANYID = 5"));
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 1}, {"SSN", "111-11-1111"}, {"FNAME", "Jo"},
                                         {"LNAME", "Lee"}, {"ADDRESS1", "12 Elm St"}, {"ADDRESS2", "Apt 3"},
                                         {"CITY", "Springfield"}, {"STATE", "IL"}, {"ZIP", "62629"}});
    QTemporaryDir dir;
    // The PDF is searched word by word, so "Apt 3" is looked for as "Apt" and "3". The master
    // report must also show the payer's address, since it lists payers as well as recipients.
    const struct {
        const char* report;
        QStringList words;
    } cases[] = {{"Payer/Recipient Report", {"Elm", "Apt", "3"}},
                 {"Master Database Report", {"Oak", "Suite", "12", "Elm", "Apt", "3"}}};
    for (const auto& c : cases) {
        const QString pdf = dir.filePath(QStringLiteral("addresses.pdf"));
        {
            PdfReportOutput file(pdf);
            ReportChoice report = choice(c.report, "Select Form");
            EXPECT_EQ(RunReport(db, engine, file, prompter, report), ReportRunResult::Shown);
            file.finish();
        }
        const PdfText text = PdfText::read(pdf);
        ASSERT_TRUE(text.error.isEmpty()) << text.error.toStdString();
        for (const QString& word : c.words)
            EXPECT_TRUE(text.contains(word)) << c.report << " " << word.toStdString();
    }
}

// The Totals Report's heads show every word of their captions, the second state line's
// head apart from the first; the columns that do not fit across the page go on a
// further line of each record, drawn at their font's own width, never squeezed.
TEST_F(ReportGeneration, TotalsHeadsShowTheirCaptionsInFull)
{
    // One finished return that is not void. OTHER_INC is long enough to need two thousands
    // separators, and both state tax columns are filled.
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"R_SSN", "111-11-1111"}, {"VOID", ""},
                                           {"FINISHED", -1}, {"P_NAME", "Ann Shop"}, {"ID_CLIENT", "1"},
                                           {"OTHER_INC", "1234567.89"}, {"STATETX1", "5"}, {"STATETX2", "6"}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("totals.pdf"));
    {
        PdfReportOutput file(pdf);
        ReportChoice c = choice("Totals Report", "1099-MISC");
        EXPECT_EQ(RunReport(db, engine, file, prompter, c), ReportRunResult::Shown);
        file.finish();
    }
    const PdfText text = PdfText::read(pdf);
    ASSERT_TRUE(text.error.isEmpty()) << text.error.toStdString();
    for (const char* word : {"income", "1,234,567.89"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
    // "16 State tax" and "16 State tax 2": two heads with "tax", one of them followed by "2".
    EXPECT_GE(text.find(QStringLiteral("tax")).size(), 2);
    // A head word as wide as its font draws it, and no two words overlapping.
    const QFontMetricsF head(FacePainter::captionFont(8, true));
    for (const char* word : {"Royalties", "Nonemployee", "parachute"}) {
        // The word must occur exactly once, or the width measured below could belong to some other
        // text.
        ASSERT_EQ(text.find(QLatin1String(word)).size(), 1) << word;
        const qreal drawn = text.find(QLatin1String(word)).first().box.width();
        // A head squeezed into a narrow column would come out narrower than its font's advance;
        // 1.5 leaves room for rounding.
        EXPECT_NEAR(drawn, head.horizontalAdvance(QLatin1String(word)) / 20, 1.5) << word;
    }
    for (const PdfWord& a : text.words) {
        for (const PdfWord& b : text.words) {
            // The addresses are compared, not the texts, so that a word is not tested against
            // itself while two equal words still are. Boxes on different pages may share
            // coordinates, hence the page test.
            if (&a != &b && a.page == b.page) {
                EXPECT_FALSE(a.box.intersects(b.box)) << a.text.toStdString() << " / " << b.text.toStdString();
            }
        }
    }
    // The box number stays with the first word of its caption.
    const PdfWord seven = text.find(QStringLiteral("7")).first();
    // Equal centres, to within 1, mean that the number and the word stand on the same line.
    EXPECT_NEAR(seven.box.center().y(), text.find(QStringLiteral("Nonemployee")).first().box.center().y(), 1);
}

// The number a totals head should begin with: that of the cell in which a blank-paper
// face of the form prints the column, else the box number the form's screen gives it;
// empty when neither numbers it.
QString boxNumberOf(const QString& formKey, const QString& column)
{
    // The printed faces are asked first. Their first numbered box holding the column decides, in
    // registry order; a box that holds the column without a number is passed over, so a later one
    // can still answer.
    for (const FaceLayout& layout : FaceRegistry::standard().layouts()) {
        if (layout.formKey != formKey || layout.paper != FacePaper::Blank)
            continue;
        for (const QString& name : layout.faceNames()) {
            // A face that fails to load counts as one without boxes, which lets the search go on
            // with the next face.
            const std::optional<Face> face = Face::load(name);
            for (const FaceBox& box : face ? face->boxes : QList<FaceBox>()) {
                // Column names are compared without regard to case.
                if (box.sources.contains(column, Qt::CaseInsensitive) && !cellNumber(*face, box).isEmpty())
                    return cellNumber(*face, box);
            }
        }
    }
    // Reached only when no blank-paper face numbers the column. A form may be unknown here or have
    // no boxes, so both pointers are tested before use.
    if (const ReturnForm* form = ReturnForms::byKey(formKey); form && form->Boxes) {
        if (const Box* box = form->Boxes->boxForColumn(column); box && !box->Number.isEmpty())
            return box->Number;
    }
    return {};
}

// Every Totals Report heads each summed figure with its own caption, and each caption
// begins with the number of the box the form prints that figure in: two returns of one
// payer give every summed column a total of its own, and each total is read back from
// the PDF with the head above it (right-aligned with it, line by line).
TEST_F(ReportGeneration, EveryTotalsReportHeadsEachFigureWithTheCaptionOfItsBox)
{
    QTemporaryDir dir;
    int checked = 0;
    for (const TotalsMember& member : TotalsMembers()) {
        SCOPED_TRACE(member.key.toStdString());
        // The totals member knows its tables and amounts, the source knows the form text that
        // RunReport is given; the key ties the two together.
        const ReportSource* source = ReportSourceByKey(member.key);
        ASSERT_NE(source, nullptr);
        // The same database serves all members, so the table is emptied first: the sums may
        // contain only the two returns inserted below.
        exec(QStringLiteral("DELETE FROM [") + member.table + u']');
        QStringList expected;
        // The key also ends the TIN, so the two returns are for 111-11-1111 and 111-11-1112.
        for (qint64 persId : {1, 2}) {
            QVariantMap row{{QStringLiteral("COMPFEDID"), 5},
                            {QStringLiteral("PERSID"), persId},
                            {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                            {member.tinColumn(), QStringLiteral("111-11-111%1").arg(persId)},
                            {member.payerPrefix + QStringLiteral("NAME"), QStringLiteral("Ann Shop")},
                            {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")}};
            // W-2 rows carry YEAR "X" where the rows of the other forms carry FINISHED -1.
            row.insert(member.w2 ? QStringLiteral("YEAR") : QStringLiteral("FINISHED"),
                       member.w2 ? QVariant(QStringLiteral("X")) : QVariant(-1));
            // Amounts depend on the column's index, so no two columns share a total. The first
            // column gets 1000.25 and 11.25, together 1011.50; the second gets 2000.25 and 22.25,
            // together 2022.50. A figure found in the PDF therefore names its column.
            for (qsizetype k = 0; k < member.amounts.size(); ++k)
                row.insert(member.amounts[k].column,
                           QString(QString::number(persId == 1 ? 1000 * (k + 1) : 11 * (k + 1)) + QStringLiteral(".25")));
            insertRow(member.table, row);
        }
        // The expected text goes through PrintedTotal with the column's own format, so it can be
        // searched for exactly as printed. The two quarters of each pair add up to the ".5" here.
        for (qsizetype k = 0; k < member.amounts.size(); ++k)
            expected.append(PrintedTotal(ExactAmountSum::read(QString(QString::number(1011 * (k + 1)) + QStringLiteral(".5"))),
                                         member.amounts[k].format));

        const QString pdf = dir.filePath(member.key + QStringLiteral(".pdf"));
        {
            PdfReportOutput file(pdf);
            // The Latin-1 bytes are a temporary, which lives until choice() has copied them into a
            // QString.
            ReportChoice c = choice("Totals Report", source->formText.toLatin1().constData(), "Ann Shop", "5");
            ASSERT_EQ(RunReport(db, engine, file, prompter, c), ReportRunResult::Shown);
            ASSERT_TRUE(file.finish());
        }
        PdfText text = PdfText::read(pdf);
        ASSERT_TRUE(text.error.isEmpty()) << text.error.toStdString();
        // The PDF's ligatures ("ﬁ") read as their letters.
        for (PdfWord& word : text.words)
            word.text = word.text.normalized(QString::NormalizationForm_KC);

        for (qsizetype k = 0; k < member.amounts.size(); ++k) {
            const TotalsAmount& amount = member.amounts[k];
            SCOPED_TRACE(amount.column.toStdString() + " " + amount.caption.toStdString());
            const QList<PdfWord> figures = text.find(expected[k]);
            // Exactly one match is required, since the head is searched for by this figure's
            // position.
            ASSERT_EQ(figures.size(), 1) << expected[k].toStdString();
            const PdfWord& figure = figures.first();
            // The head's lines end where the figure ends (as may heads of the other lines
            // of a record); read them from the last word of the caption back to its first.
            QList<PdfWord> ends;
            // Collects the words that could end a line of this head: same page, wholly above the
            // figure, right edge within 1 of the figure's.
            for (const PdfWord& word : text.words) {
                if (word.page == figure.page && word.box.bottom() < figure.box.top()
                    && std::abs(word.box.right() - figure.box.right()) < 1)
                    ends.append(word);
            }
            // Nearest to the figure first, because the caption is matched from its last line
            // upwards.
            std::sort(ends.begin(), ends.end(),
                      [](const PdfWord& a, const PdfWord& b) { return a.box.top() > b.box.top(); });
            const QStringList caption = amount.caption.split(u' ', Qt::SkipEmptyParts);
            // Index of the caption word still to be found, counting down; -1 means that the whole
            // caption was read. For "16 State tax 2" it starts at 3: the line end "2" takes it to
            // 2, then "tax", "State" and "16" to its left take it to -1. Were the head broken
            // after "State", that word would be met as the next line end.
            qsizetype next = caption.size() - 1;
            for (const PdfWord& end : ends) {
                if (next < 0)
                    break;
                // A line end that does not match belongs to another head aligned at the same edge,
                // so it is skipped and the search goes on further up.
                if (end.text != caption[next])
                    continue;
                // Points into a list that does not change during the walk, so it stays valid as it
                // moves left.
                const PdfWord* at = &end;
                --next;
                // The words before it on its line, each a blank's width to its left.
                for (bool found = true; found && next >= 0;) {
                    // Each round looks through all words for the left neighbour of the current
                    // one, so the order of the words in the PDF does not matter. The walk ends at
                    // the line's first caption word, when a round finds nothing.
                    found = false;
                    for (const PdfWord& word : text.words) {
                        // The gap must be above 0, which also rules out the word itself, and below
                        // 4, so a word of the neighbouring column is not taken for part of this
                        // head.
                        const qreal gap = at->box.left() - word.box.right();
                        if (word.page == at->page && std::abs(word.box.top() - at->box.top()) < 0.5 && gap > 0
                            && gap < 4 && word.text == caption[next]) {
                            at = &word;
                            --next;
                            found = true;
                            break;
                        }
                    }
                }
            }
            EXPECT_EQ(next, -1) << "the head over " << expected[k].toStdString() << " is not \""
                                << amount.caption.toStdString() << "\"";
            const QString number = boxNumberOf(member.key, amount.column);
            // Columns numbered by neither face nor screen have no number to compare.
            if (!number.isEmpty()) {
                EXPECT_TRUE(sameBoxNumber(caption.first(), number))
                    << "the form prints " << amount.column.toStdString() << " in box " << number.toStdString();
            }
            ++checked;
        }
    }
    // Guards against members or amounts running out unnoticed, which would let the loops pass
    // without checking much.
    EXPECT_GT(checked, 100);
}

// Payer 6 exists but has no returns: the run ends with NoData and one message naming the form, and
// the output is not given a run.
TEST_F(ReportGeneration, SummaryOfAPayerWithoutReturnsSaysSo)
{
    ReportChoice c = choice("Summary Report", "1099-MISC", "Bee Co", "6");
    EXPECT_EQ(RunReport(db, engine, output, prompter, c), ReportRunResult::NoData);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1099-MISC|There is no 1099-MISC data found.")});
    EXPECT_EQ(output.runs, 0);
}

// The name is stored with a double quote and printed with an apostrophe. The conversion may happen
// only in the query for the report, so the stored row is counted again afterwards in its stored
// form, and the query must be gone.
TEST_F(ReportGeneration, SummaryListsTheTypedApostropheAndChangesNoStoredRow)
{
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"R_SSN", "111-11-1111"},
                                           {"R_LNAME", "O\"Brien"}, {"VOID", ""}, {"FINISHED", -1},
                                           {"P_NAME", "Ann Shop"}, {"ID_CLIENT", "1"}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("summary.pdf"));
    {
        PdfReportOutput file(pdf);
        ReportChoice c = choice("Summary Report", "1099-MISC", "Ann Shop", "5");
        EXPECT_EQ(RunReport(db, engine, file, prompter, c), ReportRunResult::Shown);
        file.finish();
    }
    const PdfText text = PdfText::read(pdf);
    ASSERT_TRUE(text.error.isEmpty()) << text.error.toStdString();
    EXPECT_FALSE(text.find(QStringLiteral("O'Brien")).isEmpty());
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("R_LNAME = 'O\"Brien'")), 1);
    EXPECT_FALSE(viewExists("99MISC_Info"));
    EXPECT_TRUE(shown().isEmpty());
}

// Both employers go into a single run. Afterwards the print table that held the rows must be empty
// and the W3_Info query gone, so nothing is left over for the next report.
TEST_F(ReportGeneration, TotalsOfW2ShowOneRowPerEmployerAndLeaveThePrintTableEmpty)
{
    for (qint64 payer : {5, 6})
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", payer}, {"PERSID", 1}, {"EE_SSN", "111-11-1111"}, {"YEAR", "X"},
                                         {"E_NAME", payer == 5 ? "Ann Shop" : "Bee Co"}, {"WAGES", "10"}, {"ID_CLIENT", "1"}});
    ReportChoice c = choice("Totals Report", "W-2");
    EXPECT_EQ(RunReport(db, engine, output, prompter, c), ReportRunResult::Shown);
    EXPECT_EQ(output.runs, 1);
    EXPECT_EQ(count(QStringLiteral("PrintW2")), 0);
    EXPECT_FALSE(viewExists("W3_Info"));

    // A health form yields Nothing for the Totals Report, a different answer from the NoData of a
    // summary without rows.
    ReportChoice health = choice("Totals Report", "1095-C");
    EXPECT_EQ(RunReport(db, engine, output, prompter, health), ReportRunResult::Nothing);
}

// The form and payer chosen have no effect here. Two runs are counted, one for each master list,
// although the test adds no recipient.
TEST_F(ReportGeneration, MasterReportShowsBothListsWhateverIsChosen)
{
    ReportChoice c = choice("Master Database Report", "1099-MISC", "Bee Co", "6");
    EXPECT_EQ(RunReport(db, engine, output, prompter, c), ReportRunResult::Shown);
    EXPECT_EQ(output.runs, 2);
    EXPECT_FALSE(viewExists("MasterPayer"));
    EXPECT_FALSE(viewExists("MasterPayee"));
}

// Payers alone are not enough: the report ends with Nothing and without a message. After one
// recipient is added, the same choice is shown, and the run count of 1 confirms that the first
// attempt added none.
TEST_F(ReportGeneration, PayerRecipientReportWithoutRecipientsShowsNothing)
{
    ReportChoice c = choice("Payer/Recipient Report", "Select Form");
    EXPECT_EQ(RunReport(db, engine, output, prompter, c), ReportRunResult::Nothing);
    EXPECT_EQ(output.runs, 0);
    EXPECT_TRUE(shown().isEmpty());
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 1}, {"SSN", "111-11-1111"}, {"LNAME", "Lee"}});
    EXPECT_EQ(RunReport(db, engine, output, prompter, c), ReportRunResult::Shown);
    EXPECT_EQ(output.runs, 1);
}

} // namespace
