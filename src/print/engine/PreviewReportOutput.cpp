#include "PreviewReportOutput.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

#include "DataFilePlacement.h"
#include "FramedPlacement.h"
#include "MessageBoxPrompter.h"
#include "OwnedWindowFlags.h"
#include "PageWriter.h"
#include "PrinterReportOutput.h"
#include "Prompter.h"

namespace {

constexpr int kLeft = 50;
constexpr int kTop = 100;
constexpr int kWidth = 700;
constexpr int kHeight = 1000;
constexpr int kStep = 30;
constexpr int kSmallest = 300;   // a window is not made smaller for the cascade than this

QRect freeArea(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, kLeft + kWidth, kTop + kHeight);
}

// True while the window draws its pages on the screen: the printer then paints into the
// window's pictures, and no file is written whatever file it is set to.
bool drawsPreview(QPrinter& printer)
{
    const QPaintEngine* engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

} // namespace

PreviewReportOutput::PreviewReportOutput(QWidget* parent, QString title)
    : m_parent(parent), m_title(std::move(title))
{
}

QRect PreviewReportOutput::place(const QRect& free, const QPoint& over, const QMargins& frame, int step)
{
    const QRect room = free.marginsRemoved(frame);
    // Past the steps that leave a window of a usable size the cascade starts again.
    const int steps = std::max(0, std::min(room.width() - kSmallest, room.height() - kSmallest) / kStep);
    const int offset = (step % (steps + 1)) * kStep;
    // Measured from the asking window's frame as from the free area's corner: its inner
    // area stands inside a frame of its own there.
    const QPoint from = QPoint(std::max(over.x(), free.left()) + frame.left(), std::max(over.y(), free.top()) + frame.top());
    QRect window(from.x() + kLeft + offset, from.y() + kTop + offset, kWidth, kHeight);
    window.setWidth(std::max(1, std::min(kWidth, room.width() - offset)));
    window.setHeight(std::max(1, std::min(kHeight, room.height() - offset)));
    if (window.right() > room.right())
        window.moveRight(room.right());
    if (window.bottom() > room.bottom())
        window.moveBottom(room.bottom());
    if (window.left() < room.left())
        window.moveLeft(room.left());
    if (window.top() < room.top())
        window.moveTop(room.top());
    return window;
}

bool PreviewReportOutput::addPage(const ReportPage& page)
{
    m_pending.append(page);
    return true;
}

void PreviewReportOutput::endRun()
{
    const QString caption = std::exchange(m_caption, QString());
    if (m_pending.isEmpty())
        return;
    const QList<ReportPage> pages = std::move(m_pending);
    m_pending.clear();
    // The window's print command proposes a file of a name of ours where the forms go to
    // a file: the printer's own file when no printer is installed, else the name the
    // system's print dialog makes of the document's name.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QFileInfo(PrinterReportOutput::suggestedPdfFile()).completeBaseName());
    if (printer->outputFormat() == QPrinter::PdfFormat)
        printer->setOutputFileName(PrinterReportOutput::suggestedPdfFile());
    // A window of the window that asked for it, kept in front of that one.
    auto* window = new QPrintPreviewDialog(printer.get(), m_parent, OwnedWindowFlags());
    // The printer lives as long as its window.
    QObject::connect(window, &QObject::destroyed, [printer] {});
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::NonModal);
    QObject::connect(window, &QPrintPreviewDialog::paintRequested, window,
                     [pages, window, dataFile = dataFile, ownFiles = ownFiles, prompter = prompter](QPrinter* printer) {
        // The print command writes to the file chosen in its dialog: never one the program
        // keeps, nor anything that is no regular file.
        const QString file = printer->outputFileName();
        if (!file.isEmpty() && !drawsPreview(*printer)) {
            if (const WriteTarget found = CheckWriteTarget(file, dataFile, ownFiles); found != WriteTarget::Allowed) {
                Message message;
                message.text = QStringLiteral("The file %1 was not written. ").arg(file) + WriteTargetRefusal(found);
                message.buttons = MsgButtons::OKOnly;
                if (prompter) {
                    prompter->show(message);
                } else {
                    MessageBoxPrompter shown(window);
                    shown.show(message);
                }
                return;
            }
        }
        printer->setFullPage(true);
        PageWriter writer(*printer);
        for (const ReportPage& page : pages) {
            if (!writer.add(page))
                break;
        }
        writer.end();
    });
    const int step = int(m_runs.size());
    m_runs.append({window, caption});
    retitle();
    const QRect free = freeArea(m_parent);
    // Over the window that asked: its place counts from that window's corner.
    const QPoint over = m_parent ? m_parent->window()->frameGeometry().topLeft() : free.topLeft();
    window->setGeometry(place(free, over, {}, step));
    window->show();
    // Once the window manager has framed it, the frame too stays on the screen.
    PlaceOnceFramed(*window, [window, free, over, step](const QMargins& frame) {
        if (!frame.isNull())
            window->setGeometry(place(free, over, frame, step));
    });
}

void PreviewReportOutput::retitle()
{
    const qsizetype count = m_runs.size();
    for (qsizetype i = 0; i < count; ++i) {
        const Run& run = m_runs.at(i);
        if (!run.window)
            continue;
        QString title = m_title;
        if (!run.caption.isEmpty())
            title += QStringLiteral(" - ") + run.caption;
        if (count > 1)
            title += QStringLiteral(" (%1 of %2)").arg(i + 1).arg(count);
        run.window->setWindowTitle(title);
    }
}

QList<QPrintPreviewDialog*> PreviewReportOutput::windows() const
{
    QList<QPrintPreviewDialog*> open;
    for (const Run& run : m_runs) {
        if (run.window)
            open.append(run.window);
    }
    return open;
}
