#include "PreviewReportOutput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

#include "FramedPlacement.h"
#include "PreviewWindow.h"
#include "ReportPages.h"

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

} // namespace

PreviewReportOutput::PreviewReportOutput(QWidget* parent, QString title)
    : m_parent(parent), m_title(std::move(title))
{
}

QRect PreviewReportOutput::place(const QRect& free, const QPoint& over, const QMargins& frame, int step, int width)
{
    width = std::max(width, kWidth);
    const QRect room = free.marginsRemoved(frame);
    // Past the steps that leave a window of a usable size the cascade starts again.
    const int steps = std::max(0, std::min(room.width() - kSmallest, room.height() - kSmallest) / kStep);
    const int offset = (step % (steps + 1)) * kStep;
    // Measured from the asking window's frame as from the free area's corner: its inner
    // area stands inside a frame of its own there.
    const QPoint from = QPoint(std::max(over.x(), free.left()) + frame.left(), std::max(over.y(), free.top()) + frame.top());
    QRect window(from.x() + kLeft + offset, from.y() + kTop + offset, width, kHeight);
    window.setWidth(std::max(1, std::min(width, room.width() - offset)));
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
    QList<ReportPage> pages = std::move(m_pending);
    m_pending.clear();
    if (!pages.isEmpty())
        open(std::make_shared<ListedPages>(std::move(pages)));
    m_caption.clear();
}

bool PreviewReportOutput::addRun(const std::shared_ptr<ReportPages>& pages, ReportError&)
{
    if (pages->count() > 0)
        open(pages);
    m_caption.clear();
    return true;
}

void PreviewReportOutput::open(std::shared_ptr<ReportPages> pages)
{
    // A window of the window that asked for it, kept in front of that one.
    auto* window = new PreviewWindow(std::move(pages), m_parent);
    window->dataFile = dataFile;
    window->ownFiles = ownFiles;
    window->prompter = prompter;
    const int step = int(m_runs.size());
    m_runs.append({window, m_caption});
    retitle();
    const QRect free = freeArea(m_parent);
    // Over the window that asked: its place counts from that window's corner.
    const QPoint over = m_parent ? m_parent->window()->frameGeometry().topLeft() : free.topLeft();
    // Wide enough for every control of its tool bar, in the fonts of this desktop.
    const int width = window->tbrPreview->sizeHint().width();
    window->setGeometry(place(free, over, {}, step, width));
    window->show();
    // The first page at once.
    window->showPage(0);
    // Once the window manager has framed it, the frame too stays on the screen.
    PlaceOnceFramed(*window, [window, free, over, step, width](const QMargins& frame) {
        if (!frame.isNull())
            window->setGeometry(place(free, over, frame, step, width));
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

QList<PreviewWindow*> PreviewReportOutput::windows() const
{
    QList<PreviewWindow*> open;
    for (const Run& run : m_runs) {
        if (run.window)
            open.append(run.window);
    }
    return open;
}
