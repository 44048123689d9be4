#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "FullDisk.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "PreviewPageImages.h"
#include "PreviewReportOutput.h"
#include "PreviewWindow.h"
#include "PrintJobs.h"
#include "PrintRequest.h"
#include "ReportEngine.h"
#include "ReportGeneration.h"
#include "ReportPages.h"

namespace {

// An output that takes the pages of a preview as a printer takes them, each made as the
// run goes, and keeps them.
class KeptPagesOutput : public ReportOutput {
public:
    bool isPreview() const override { return true; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage& page) override
    {
        pages.append(page);
        return true;
    }
    void endRun() override {}
    void abort() override {}
    bool finish() override { return true; }
    ReportError lastError() const override { return {}; }
    QList<ReportPage> pages;
};

// The files the process holds open whose names lie in `folder`, removed or not.
QStringList openFilesIn(const QString& folder)
{
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (target.startsWith(folder))
            open.append(fds.filePath(fd));
    }
    return open;
}

class PreviewWindowTest : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        // The preview keeps its records in the temporary folder: this test's own.
        ASSERT_TRUE(temporary.isValid());
        formerTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        // What a window tells the user fails the test that did not expect it, never waits for a click.
        output.prompter = &prompter;
        addPayer(7, QStringLiteral("Acme Supply"), QStringLiteral("12-3456789"));
    }
    void TearDown() override
    {
        for (PreviewWindow* window : output.windows())
            delete window;
        qputenv("TMPDIR", formerTemporary);
        PayerDataFile::TearDown();
    }

    // `n` finished 1099-MISC returns of the payer, recipient i named "Name" + i.
    void addReturns(int n)
    {
        for (int i = 1; i <= n; ++i) {
            insertRow(QStringLiteral("1099MISC"),
                      QVariantMap{{"COMPFEDID", 7}, {"PERSID", i}, {"ID_CLIENT", "1"}, {"FINISHED", -1}, {"VOID", ""},
                                  {"R_SSN", QStringLiteral("123-45-%1").arg(6780 + i)}, {"R_FNAME", "Ann"},
                                  {"R_LNAME", QStringLiteral("Name%1").arg(i)}, {"P_NAME", "Acme Supply"},
                                  {"FEDERALID", "12-3456789"},
                                  {"RENTS", QString(QString::number(i) + QStringLiteral(".5"))}});
        }
    }
    // Copy B of the first `n` returns on blank paper, two forms a sheet.
    static PrintRequest copyB(int n)
    {
        PrintRequest request;
        request.context.formKey = QStringLiteral("1099MISC");
        request.context.payerKey = 7;
        request.context.copyB = true;
        for (int i = 1; i <= n; ++i)
            request.context.returns.append({i, QStringLiteral("1")});
        request.paper = Paper::Blank;
        request.layout = SheetLayout::TwoUp;
        request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");
        return request;
    }
    // The Preview command of the print screen over Copy B of `n` returns: its window.
    PreviewWindow* preview(int n)
    {
        const PrintJobsResult result = jobs.Preview(copyB(n), output);
        EXPECT_EQ(result.outcome, PrintOutcome::Done) << shown().join(u'|').toStdString();
        EXPECT_EQ(output.windows().size(), 1);
        return output.windows().value(0);
    }
    // Lets the window do what it waits to do until `done` holds.
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    }
    // The window's print dialog closed on a print to the PDF `chosen`.
    static void printsTo(PreviewWindow& window, const QString& chosen)
    {
        window.printDialog = [chosen](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(chosen);
            return true;
        };
    }
    static void click(PreviewWindow* window, QAction* action)
    {
        QWidget* button = window->tbrPreview->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir temporary;
    QByteArray formerTemporary;
    ReportEngine engine{db, prompter};
    PrintJobs jobs{db, prompter, engine};
    QWidget owner;
    PreviewReportOutput output{&owner};
};

// The window opens on its first page, drawn before any other page of the run is laid
// out, after the command has emptied the print table; each page the user turns to is
// drawn then, from what the run kept; the window holds the page in view and those beside
// it, never the run.
TEST_F(PreviewWindowTest, TheFirstPageIsDrawnAtOnceAndEachOtherWhenItIsTurnedTo)
{
    addReturns(9);
    PreviewWindow* window = preview(9);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(count(QStringLiteral("Print99MISC")), 0);
    ASSERT_EQ(window->pageCount(), 5);
    // The keys that turn its pages reach it from the start.
    EXPECT_EQ(window->focusWidget(), window->scrPage);
    EXPECT_EQ(window->lblPageCount->text().trimmed(), QStringLiteral("of 5"));
    EXPECT_EQ(window->currentPage(), 0);
    EXPECT_TRUE(window->images().holds(0));
    EXPECT_EQ(window->images().pages()->laidOut(), 1);
    EXPECT_EQ(window->images().drawCount(), 1);

    // Once it waits for the user, the page after it is drawn ahead; nothing farther.
    ASSERT_TRUE(waitFor([window] { return window->images().holds(1); }));
    EXPECT_FALSE(window->images().holds(2));
    EXPECT_EQ(window->images().pages()->laidOut(), 2);

    const struct {
        const char* what;
        std::function<void()> act;
        int page;
    } turns[] = {
        {"Last Page", [&] { click(window, window->actLastPage); }, 4},
        {"Previous Page", [&] { click(window, window->actPreviousPage); }, 3},
        {"First Page", [&] { click(window, window->actFirstPage); }, 0},
        {"Next Page", [&] { click(window, window->actNextPage); }, 1},
        {"page 3 typed", [&] {
             window->spnPage->selectAll();
             QTest::keyClicks(window->spnPage, QStringLiteral("3"));
             QTest::keyClick(window->spnPage, Qt::Key_Return);
         }, 2},
        {"the key for the next page, the page in focus", [&] {
             window->scrPage->setFocus();
             QTest::keyClick(window->scrPage, Qt::Key_PageDown);
         }, 3},
        {"End", [&] { QTest::keyClick(window->scrPage, Qt::Key_End); }, 4},
        {"Home", [&] { QTest::keyClick(window->scrPage, Qt::Key_Home); }, 0},
        {"Ctrl+End", [&] { QTest::keyClick(window->scrPage, Qt::Key_End, Qt::ControlModifier); }, 4},
        {"Ctrl+Home", [&] { QTest::keyClick(window->scrPage, Qt::Key_Home, Qt::ControlModifier); }, 0},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.what);
        turn.act();
        EXPECT_EQ(window->currentPage(), turn.page);
        EXPECT_TRUE(window->images().holds(turn.page));
        EXPECT_EQ(window->spnPage->value(), turn.page + 1);
        EXPECT_EQ(window->actNextPage->isEnabled(), turn.page < 4);
        EXPECT_EQ(window->actPreviousPage->isEnabled(), turn.page > 0);
        EXPECT_LE(window->images().heldPages(), 3);
        QCoreApplication::processEvents();
        EXPECT_LE(window->images().heldPages(), 3);
    }
}

// Fit width fills the view's width, fit page shows the whole page in it, and the zoom
// steps make the page larger and smaller from there; the page is drawn again at each
// size.
TEST_F(PreviewWindowTest, TheZoomFitsThePageToTheViewAndStepsFromThere)
{
    addReturns(2);
    PreviewWindow* window = preview(2);
    ASSERT_NE(window, nullptr);
    window->resize(600, 500);
    QCoreApplication::processEvents();
    const QWidget* page = window->scrPage->widget();
    const QSize room = window->scrPage->maximumViewportSize();

    click(window, window->actFitPage);
    EXPECT_EQ(window->zoomMode(), PreviewWindow::Zoom::FitPage);
    EXPECT_TRUE(window->actFitPage->isChecked());
    EXPECT_LE(page->height(), room.height());
    EXPECT_GE(page->height(), room.height() - 30);
    const qreal fitted = window->zoomFactor();

    click(window, window->actZoomIn);
    EXPECT_EQ(window->zoomMode(), PreviewWindow::Zoom::Factor);
    EXPECT_NEAR(window->zoomFactor(), fitted * 1.25, 1e-9);
    const int larger = page->width();
    click(window, window->actZoomOut);
    click(window, window->actZoomOut);
    EXPECT_LT(page->width(), larger);
    EXPECT_FALSE(window->actFitPage->isChecked());

    click(window, window->actFitWidth);
    EXPECT_EQ(window->zoomMode(), PreviewWindow::Zoom::FitWidth);
    EXPECT_LE(page->width(), room.width());
    EXPECT_GE(page->width(), room.width() - 60);
    // A fitted page follows the window's size.
    const int before = page->width();
    window->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_GT(page->width(), before);
    EXPECT_TRUE(window->images().holds(0));
}

// The run's records are kept in a file of their own that holds no TIN and no text in the
// clear, its name gone from the folder once it is open; closing the window gives the
// pages and that file back.
TEST_F(PreviewWindowTest, ClosingTheWindowGivesItsPagesBack)
{
    addReturns(3);
    PreviewWindow* window = preview(3);
    ASSERT_NE(window, nullptr);
    std::weak_ptr<ReportPages> pages = window->images().pages();
    EXPECT_TRUE(QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    const QStringList kept = openFilesIn(temporary.path());
    ASSERT_EQ(kept.size(), 1);
    QFile file(kept.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_GT(bytes.size(), 0);
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    for (const char* clear : {"123-45-6781", "Name2", "Acme Supply"})
        EXPECT_FALSE(bytes.contains(clear)) << clear;
    // Still drawn from it after the command: the second page.
    window->showPage(1);
    EXPECT_TRUE(window->images().holds(1));

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(output.windows().isEmpty());
    EXPECT_TRUE(pages.expired());
    EXPECT_TRUE(openFilesIn(temporary.path()).isEmpty());
}

// A page in view is the picture the printer's run draws of that page, by the same paint
// routine from the same records: for the sheets of a form and for the pages of a
// listing, whose columns are as wide as the widest value of every page.
TEST_F(PreviewWindowTest, APageInViewIsThePictureThePrintersRunDrawsOfIt)
{
    addReturns(7);
    // Values that set a listing's column widths from a late page.
    exec(QStringLiteral("UPDATE [1099MISC] SET R_LNAME = 'Wolfeschlegelsteinhausen-Bergerdorff' WHERE PERSID = 6"));
    exec(QStringLiteral("UPDATE [1099MISC] SET R_FNAME = '\u5c71\u7530\u592a\u90ce' WHERE PERSID = 7"));
    const auto same = [](ReportPages& kept, const std::shared_ptr<ReportPages>& shown, int page) {
        ReportError error;
        const std::optional<ReportPage> made = kept.page(page, error);
        PreviewPageImages fromPrinter(std::make_shared<ListedPages>(QList<ReportPage>{made.value()}));
        PreviewPageImages inView(shown);
        const QImage a = fromPrinter.image(0, 0.06, 1, error);
        const QImage b = inView.image(page, 0.06, 1, error);
        EXPECT_FALSE(a.isNull());
        return a == b;
    };

    KeptPagesOutput printer;
    ASSERT_EQ(jobs.Preview(copyB(7), printer).outcome, PrintOutcome::Done);
    PreviewWindow* window = preview(7);
    ASSERT_NE(window, nullptr);
    ListedPages sheets(printer.pages);
    ASSERT_EQ(window->pageCount(), sheets.count());
    for (int page : {0, 2, 3})
        EXPECT_TRUE(same(sheets, window->images().pages(), page)) << "sheet " << page;

    ReportChoice summary;
    summary.reportKind = QStringLiteral("Summary Report");
    summary.formText = QStringLiteral("1099-MISC");
    summary.payerText = QStringLiteral("All Payers");
    summary.recipientText = QStringLiteral("All Recipients");
    summary.sortText = QStringLiteral("TIN");
    KeptPagesOutput listingPrinter;
    ReportChoice again = summary;
    ASSERT_EQ(RunReport(db, engine, listingPrinter, prompter, summary), ReportRunResult::Shown);
    PreviewReportOutput listing(&owner);
    ASSERT_EQ(RunReport(db, engine, listing, prompter, again), ReportRunResult::Shown);
    ASSERT_EQ(listing.windows().size(), 1);
    ListedPages listed(listingPrinter.pages);
    ASSERT_EQ(listing.windows().first()->pageCount(), listed.count());
    for (int page = 0; page < listed.count(); ++page)
        EXPECT_TRUE(same(listed, listing.windows().first()->images().pages(), page)) << "listing page " << page;
    delete listing.windows().first();
}

// Two previews, one after the other, of other returns: each window shows the returns of
// its own run, its pages drawn from what that run kept once the next run filled the print
// table again, never the other run's.
TEST_F(PreviewWindowTest, EachOfTwoPreviewsShowsTheReturnsOfItsOwnRun)
{
    addReturns(6);
    PrintRequest later = copyB(0);
    for (int i = 4; i <= 6; ++i)
        later.context.returns.append({i, QStringLiteral("1")});
    ASSERT_EQ(jobs.Preview(copyB(3), output).outcome, PrintOutcome::Done) << shown().join(u'|').toStdString();
    ASSERT_EQ(jobs.Preview(later, output).outcome, PrintOutcome::Done) << shown().join(u'|').toStdString();
    const QList<PreviewWindow*> windows = output.windows();
    ASSERT_EQ(windows.size(), 2);
    const QList<QList<int>> shows = {{1, 2, 3}, {4, 5, 6}};
    for (qsizetype w = 0; w < windows.size(); ++w) {
        SCOPED_TRACE("window " + std::to_string(w + 1));
        // Its last page turned to, then every page printed as the window has them.
        windows[w]->showPage(windows[w]->pageCount() - 1);
        const QString file = inProgramFolder(QStringLiteral("window%1.pdf").arg(w + 1));
        windows[w]->printDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
        windows[w]->print();
        const PdfText text = PdfText::read(file);
        ASSERT_TRUE(text.error.isEmpty()) << text.error.toStdString();
        for (int i = 1; i <= 6; ++i) {
            const QString name = QStringLiteral("Name%1").arg(i);
            const qsizetype at = shows[w].indexOf(i);
            EXPECT_EQ(text.find(name).size(), at < 0 ? 0 : 1) << name.toStdString();
            if (at >= 0) {
                EXPECT_EQ(text.find(name, int(at) / 2).size(), 1) << name.toStdString();
            }
        }
    }
}

// The window's print goes through the print dialog and prints every page of the run,
// with the words the printer's run prints at the same places.
TEST_F(PreviewWindowTest, ItsPrintPrintsEveryPageAsThePrinterPrintsThem)
{
    addReturns(5);
    PreviewWindow* window = preview(5);
    ASSERT_NE(window, nullptr);
    const QString previewed = inProgramFolder(QStringLiteral("previewed.pdf"));
    int asked = 0;
    window->printDialog = [&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewed);
        return true;
    };
    window->print();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(u'|').toStdString();

    const QString printedFile = inProgramFolder(QStringLiteral("printed.pdf"));
    {
        PdfReportOutput pdf(printedFile);
        ASSERT_EQ(jobs.Print(copyB(5), pdf).outcome, PrintOutcome::Done);
    }
    PdfText fromPreview = PdfText::read(previewed);
    PdfText fromPrinter = PdfText::read(printedFile);
    ASSERT_TRUE(fromPreview.error.isEmpty()) << fromPreview.error.toStdString();
    ASSERT_EQ(fromPreview.pages, 3);
    ASSERT_EQ(fromPrinter.pages, 3);
    ASSERT_EQ(fromPreview.words.size(), fromPrinter.words.size());
    // The words of each page in one order, whatever order the reader found them in.
    for (PdfText* text : {&fromPreview, &fromPrinter}) {
        std::sort(text->words.begin(), text->words.end(), [](const PdfWord& a, const PdfWord& b) {
            return std::make_tuple(a.page, std::lround(a.box.top()), std::lround(a.box.left()), a.text)
                < std::make_tuple(b.page, std::lround(b.box.top()), std::lround(b.box.left()), b.text);
        });
    }
    for (qsizetype i = 0; i < fromPreview.words.size(); ++i) {
        const PdfWord& a = fromPreview.words[i];
        const PdfWord& b = fromPrinter.words[i];
        EXPECT_EQ(a.page, b.page);
        EXPECT_EQ(a.text, b.text);
        EXPECT_NEAR(a.box.left(), b.box.left(), 0.5) << a.text.toStdString();
        EXPECT_NEAR(a.box.top(), b.box.top(), 0.5) << a.text.toStdString();
    }
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(fromPreview.find(QStringLiteral("Name%1").arg(i), (i - 1) / 2).size(), 1) << i;

    // Closed without printing: nothing is written.
    QFile::remove(previewed);
    window->printDialog = [](QPrinter&) { return false; };
    window->print();
    EXPECT_FALSE(QFileInfo::exists(previewed));
}

// The window's own Print to a PDF that the disk cuts short says so once, in the file's
// words, and leaves nothing of the print under the chosen name or beside it; the next
// print, on a disk with room again, is whole and told nothing.
TEST_F(PreviewWindowTest, ItsPrintToAFileCutShortSaysSoInTheFilesWordsAndTheNextPrintIsWhole)
{
    addReturns(5);
    PreviewWindow* window = preview(5);
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("forms.pdf"));
    printsTo(*window, chosen);
    {
        const FullDisk full;
        ASSERT_TRUE(full.set());
        window->print();
    }
    ASSERT_EQ(shown(), QStringList{QStringLiteral("|The file ") + chosen
                                   + QStringLiteral(" was not written: it could not be written to its end, and the disk "
                                                    "may be full.")});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    // The next print offers the name chosen, in the document's name.
    EXPECT_EQ(window->printer()->outputFileName(), chosen);
    EXPECT_EQ(window->printer()->docName(), QStringLiteral("Tallyform tax forms"));

    prompter.shown.clear();
    window->print();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(PdfText::read(chosen).pages, 3);
}

// A print to a PDF cancelled part way leaves no file under the chosen name, a file that
// was there as it was, and nothing of its own beside it. The same print let run puts the whole run under that name.
TEST_F(PreviewWindowTest, APrintToAFileStoppedPartWayLeavesTheChosenNameAsItWas)
{
    // Enough pages that the print shows its progress window, whose Cancel the user presses.
    addReturns(1200);
    PreviewWindow* window = preview(1200);
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("forms.pdf"));
    printsTo(*window, chosen);
    // A print whose Cancel the user presses once the progress window shows: the pages
    // written by then. The poll ends with the print, so it never reaches a later one.
    const auto printCancelled = [&] {
        int written = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, window, [&] {
            if (auto* progress = window->findChild<QProgressDialog*>(); progress && progress->isVisible()) {
                written = progress->value();
                poll.stop();
                progress->cancel();
            }
        });
        poll.start(0);
        window->print();
        return written;
    };
    const auto folderHolds = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); };

    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "a file there before" : "no file there");
        if (before) {
            QFile old(chosen);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the forms printed before");
        }
        // Cancelled after the first page and before the last.
        const int written = printCancelled();
        EXPECT_GT(written, 0);
        EXPECT_LT(written, 600);
        EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(u'|').toStdString();
        if (before) {
            QFile old(chosen);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("the forms printed before"));
            EXPECT_EQ(folderHolds(), QStringList{QStringLiteral("forms.pdf")});
        } else {
            EXPECT_TRUE(folderHolds().isEmpty()) << folderHolds().join(u' ').toStdString();
        }
    }
    // Let run, over the file there: the whole run, and the name the next print offers is
    // the one chosen.
    window->print();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(folderHolds(), QStringList{QStringLiteral("forms.pdf")});
    EXPECT_EQ(PdfText::read(chosen).pages, 600);
    EXPECT_EQ(window->printer()->outputFileName(), chosen);
}

} // namespace
