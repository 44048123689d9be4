#include "PreviewWindow.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "MessageBoxPrompter.h"
#include "OwnedWindowFlags.h"
#include "PrintDocument.h"
#include "PrintProgress.h"
#include "PrinterReportOutput.h"
#include "Prompter.h"
#include "ReportPages.h"

namespace {

// A printer of the choices `used` holds, on engines of its own. A printer's engine keeps
// a write its file refused (a full disk) and writes nothing of any later document, so a
// print that failed leaves the next one a printer that has printed nothing yet.
std::shared_ptr<QPrinter> renewedPrinter(const QPrinter& used)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(used.outputFormat());
    if (used.outputFormat() == QPrinter::NativeFormat)
        printer->setPrinterName(used.printerName());
    if (!used.outputFileName().isEmpty())
        printer->setOutputFileName(used.outputFileName());
    printer->setDocName(used.docName());
    printer->setCreator(used.creator());
    printer->setPdfVersion(used.pdfVersion());
    printer->setResolution(used.resolution());
    printer->setPageLayout(used.pageLayout());
    printer->setFullPage(used.fullPage());
    printer->setCopyCount(used.copyCount());
    printer->setCollateCopies(used.collateCopies());
    printer->setPageOrder(used.pageOrder());
    printer->setDuplex(used.duplex());
    printer->setColorMode(used.colorMode());
    printer->setPrintRange(used.printRange());
    printer->setFromTo(used.fromPage(), used.toPage());
    return printer;
}


constexpr qreal kTwipsPerInch = 1440;
constexpr int kPageMargin = 12;       // pixels of the background around the page
constexpr qreal kZoomStep = 1.25;
constexpr qreal kSmallestZoom = 0.1;
constexpr qreal kLargestZoom = 4;
constexpr int kReach = 1;             // the pages drawn ahead on either side of the one in view

// The page in view: its picture on the background, or why it could not be drawn.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) {}

    void setPage(const QImage& image, const QString& failure)
    {
        m_image = image;
        m_failure = failure;
        const QSize size = m_image.isNull() ? QSize(400, 100)
                                            : (QSizeF(m_image.size()) / m_image.devicePixelRatio()).toSize();
        setFixedSize(size);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_image.isNull()) {
            painter.fillRect(rect(), Qt::white);
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_failure);
            return;
        }
        painter.drawImage(QPoint(0, 0), m_image);
    }

private:
    QImage m_image;
    QString m_failure;
};

} // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<ReportPages> pages, QWidget* parent)
    : QDialog(parent, OwnedWindowFlags()), m_images(std::move(pages))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setSizeGripEnabled(true);

    tbrPreview = new QToolBar(this);
    tbrPreview->setObjectName(QStringLiteral("tbrPreview"));
    const auto action = [this](const char* name, const QString& text, const QKeySequence& key,
                               std::function<void()> run) {
        QAction* made = tbrPreview->addAction(text);
        made->setObjectName(QString::fromLatin1(name));
        made->setToolTip(text);
        made->setShortcut(key);
        connect(made, &QAction::triggered, this, std::move(run));
        return made;
    };
    actFitWidth = action("actFitWidth", QStringLiteral("Fit Width"), {}, [this] { fitWidth(); });
    actFitPage = action("actFitPage", QStringLiteral("Fit Page"), {}, [this] { fitPage(); });
    actFitWidth->setCheckable(true);
    actFitPage->setCheckable(true);
    actZoomIn = action("actZoomIn", QStringLiteral("Zoom In"), QKeySequence::ZoomIn, [this] { zoomIn(); });
    actZoomOut = action("actZoomOut", QStringLiteral("Zoom Out"), QKeySequence::ZoomOut, [this] { zoomOut(); });
    tbrPreview->addSeparator();
    actFirstPage = action("actFirstPage", QStringLiteral("First Page"), QKeySequence::MoveToStartOfDocument,
                          [this] { showPage(0); });
    actPreviousPage = action("actPreviousPage", QStringLiteral("Previous Page"), QKeySequence::MoveToPreviousPage,
                             [this] { showPage(m_current - 1); });
    spnPage = new QSpinBox(tbrPreview);
    spnPage->setObjectName(QStringLiteral("spnPage"));
    spnPage->setKeyboardTracking(false);
    spnPage->setRange(1, std::max(1, pageCount()));
    spnPage->setAccessibleName(QStringLiteral("Page"));
    tbrPreview->addWidget(spnPage);
    connect(spnPage, &QSpinBox::valueChanged, this, [this](int page) { showPage(page - 1); });
    lblPageCount = new QLabel(QStringLiteral(" of %1 ").arg(pageCount()), tbrPreview);
    lblPageCount->setObjectName(QStringLiteral("lblPageCount"));
    tbrPreview->addWidget(lblPageCount);
    actNextPage = action("actNextPage", QStringLiteral("Next Page"), QKeySequence::MoveToNextPage,
                         [this] { showPage(m_current + 1); });
    actLastPage = action("actLastPage", QStringLiteral("Last Page"), QKeySequence::MoveToEndOfDocument,
                         [this] { showPage(pageCount() - 1); });
    // Plain Home and End turn to the first and last page too, as in every page viewer;
    // in the page number box they stay its own.
    actFirstPage->setShortcuts({QKeySequence(QKeySequence::MoveToStartOfDocument), QKeySequence(Qt::Key_Home)});
    actLastPage->setShortcuts({QKeySequence(QKeySequence::MoveToEndOfDocument), QKeySequence(Qt::Key_End)});
    tbrPreview->addSeparator();
    actPrint = action("actPrint", QStringLiteral("Print..."), QKeySequence::Print, [this] { print(); });

    scrPage = new QScrollArea(this);
    scrPage->setObjectName(QStringLiteral("scrPage"));
    scrPage->setAlignment(Qt::AlignCenter);
    scrPage->setBackgroundRole(QPalette::Dark);
    scrPage->viewport()->installEventFilter(this);
    auto* view = new PageView(scrPage);
    m_view = view;
    scrPage->setWidget(view);

    // The keys turn the pages from the start: the page, not the page number box (where
    // Page Down steps ten pages), has the focus when the window opens.
    scrPage->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbrPreview);
    layout->addWidget(scrPage, 1);
    updateControls();
}

PreviewWindow::~PreviewWindow() = default;

QPrinter* PreviewWindow::printer()
{
    if (!m_printer) {
        // The print proposes a file of a name of ours where the forms go to a file: the
        // printer's own file when no printer is installed, else the name the system's
        // print dialog makes of the document's name.
        m_printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        m_printer->setDocName(QFileInfo(PrinterReportOutput::suggestedPdfFile()).completeBaseName());
        if (m_printer->outputFormat() == QPrinter::PdfFormat)
            m_printer->setOutputFileName(PrinterReportOutput::suggestedPdfFile());
    }
    return m_printer.get();
}

qint64 PreviewWindow::heldBytes() const
{
    return m_images.heldBytes() + m_images.pages()->heldBytes();
}

void PreviewWindow::showPage(int index)
{
    index = std::clamp(index, 0, std::max(0, pageCount() - 1));
    m_current = index;
    drawCurrent();
}

void PreviewWindow::setZoom(Zoom zoom, qreal factor)
{
    m_zoom = zoom;
    m_factor = std::clamp(factor, kSmallestZoom, kLargestZoom);
    drawCurrent();
}

void PreviewWindow::fitWidth()
{
    setZoom(Zoom::FitWidth, m_factor);
}

void PreviewWindow::fitPage()
{
    setZoom(Zoom::FitPage, m_factor);
}

void PreviewWindow::zoomIn()
{
    setZoom(Zoom::Factor, m_factor * kZoomStep);
}

void PreviewWindow::zoomOut()
{
    setZoom(Zoom::Factor, m_factor / kZoomStep);
}

qreal PreviewWindow::fittedFactor(const QSizeF& paper) const
{
    // The room the view has without scroll bars, less the background around the page.
    const QSize room = scrPage->maximumViewportSize() - QSize(2 * kPageMargin, 2 * kPageMargin);
    const qreal dpiX = logicalDpiX() / kTwipsPerInch;
    const qreal dpiY = logicalDpiY() / kTwipsPerInch;
    qreal factor = room.width() / (paper.width() * dpiX);
    // A page fitted to the width that is taller than the view leaves a vertical scroll bar
    // beside it.
    if (m_zoom == Zoom::FitWidth && paper.height() * dpiY * factor > room.height())
        factor = (room.width() - scrPage->verticalScrollBar()->sizeHint().width()) / (paper.width() * dpiX);
    if (m_zoom == Zoom::FitPage)
        factor = std::min(factor, room.height() / (paper.height() * dpiY));
    return std::max(kSmallestZoom, factor);
}

void PreviewWindow::drawCurrent()
{
    if (QLayout* own = layout())
        own->activate();
    ReportError error;
    QImage image;
    if (pageCount() > 0) {
        if (const std::optional<QSizeF> paper = m_images.paper(m_current, error)) {
            if (m_zoom != Zoom::Factor)
                m_factor = fittedFactor(*paper);
            image = m_images.image(m_current, m_factor * logicalDpiX() / kTwipsPerInch, devicePixelRatioF(), error);
        }
    }
    m_images.keepAround(m_current, kReach);
    const QString failure = image.isNull() ? QStringLiteral("This page could not be shown. ") + error.text : QString();
    static_cast<PageView*>(m_view)->setPage(image, failure);
    updateControls();
    // The pages beside it are drawn once the window has nothing else to do.
    if (!m_aheadQueued) {
        m_aheadQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_aheadQueued = false;
            drawAhead();
        });
    }
}

void PreviewWindow::drawAhead()
{
    const qreal scale = m_factor * logicalDpiX() / kTwipsPerInch;
    for (int index : {m_current + 1, m_current - 1}) {
        if (index < 0 || index >= pageCount() || m_images.holds(index))
            continue;
        ReportError error;
        m_images.image(index, scale, devicePixelRatioF(), error);
    }
}

void PreviewWindow::updateControls()
{
    const int count = pageCount();
    actFitWidth->setChecked(m_zoom == Zoom::FitWidth);
    actFitPage->setChecked(m_zoom == Zoom::FitPage);
    actZoomIn->setEnabled(m_factor < kLargestZoom);
    actZoomOut->setEnabled(m_factor > kSmallestZoom);
    actFirstPage->setEnabled(m_current > 0);
    actPreviousPage->setEnabled(m_current > 0);
    actNextPage->setEnabled(m_current + 1 < count);
    actLastPage->setEnabled(m_current + 1 < count);
    const QSignalBlocker quiet(spnPage);
    spnPage->setValue(m_current + 1);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A page fitted to the view follows the view's size.
    if (watched == scrPage->viewport() && event->type() == QEvent::Resize && m_zoom != Zoom::Factor && isVisible())
        drawCurrent();
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::tell(const QString& text)
{
    Message message;
    message.text = text;
    message.buttons = MsgButtons::OKOnly;
    if (prompter) {
        prompter->show(message);
    } else {
        MessageBoxPrompter shown(this);
        shown.show(message);
    }
}

bool PreviewWindow::showPrintDialog(QPrinter& printer)
{
    // Made on the heap: should this window go while the dialog is up, it deletes the
    // dialog with its other children, and the dialog is never deleted twice.
    const QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog.data();
    return accepted;
}

void PreviewWindow::print()
{
    // What the print uses stays its own while it runs: the window may be closed meanwhile.
    this->printer();
    const std::shared_ptr<QPrinter> printer = m_printer;
    const std::shared_ptr<ReportPages> pages = m_images.pages();
    const QPointer<PreviewWindow> self(this);
    if (!(printDialog ? printDialog(*printer) : showPrintDialog(*printer)) || !self)
        return;
    // The print writes to the file chosen in its dialog: never one the program keeps,
    // nor anything that is no regular file.
    printer->setFullPage(true);
    PrintDocument document(*printer, printer->printerName(), dataFile, ownFiles);
    if (const QString refused = document.refusal(); !refused.isEmpty()) {
        tell(refused);
        return;
    }
    const int count = pages->count();
    QPointer<QProgressDialog> progress = NewPrintProgress(count, this);
    for (int index = 0; index < count; ++index) {
        ReportError error;
        const std::optional<ReportPage> page = pages->page(index, error);
        if (!page || !document.add(*page)) {
            delete progress;
            document.abort();
            if (self) {
                m_printer = renewedPrinter(*printer);
                tell(page ? document.failure() : QStringLiteral("Page %1 could not be printed. ").arg(index + 1) + error.text);
            }
            return;
        }
        progress->setValue(index + 1);
        // Cancelled, or the window closed (its progress window with it): the rest is not
        // printed, and what was written of a file goes.
        if (!self || !progress || progress->wasCanceled()) {
            delete progress;
            document.abort();
            return;
        }
    }
    delete progress;
    if (!document.finish() && self) {
        m_printer = renewedPrinter(*printer);
        tell(document.failure());
    }
}
