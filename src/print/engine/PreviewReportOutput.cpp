#include "PreviewReportOutput.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "PageWriter.h"

PreviewReportOutput::PreviewReportOutput(QWidget* parent, QString title)
    : m_parent(parent), m_title(std::move(title))
{
}

bool PreviewReportOutput::addPage(const ReportPage& page)
{
    m_pending.append(page);
    return true;
}

void PreviewReportOutput::endRun()
{
    if (m_pending.isEmpty())
        return;
    const QList<ReportPage> pages = std::move(m_pending);
    m_pending.clear();
    auto* window = new QPrintPreviewDialog(m_parent, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::NonModal);
    window->setWindowTitle(m_title);
    QObject::connect(window, &QPrintPreviewDialog::paintRequested, window, [pages](QPrinter* printer) {
        printer->setFullPage(true);
        PageWriter writer(*printer);
        for (const ReportPage& page : pages) {
            if (!writer.add(page))
                break;
        }
        writer.end();
    });
    window->setGeometry(50, 100, 700, 1000);
    window->show();
    m_windows.append(window);
}

QList<QPrintPreviewDialog*> PreviewReportOutput::windows() const
{
    QList<QPrintPreviewDialog*> open;
    for (const QPointer<QPrintPreviewDialog>& window : m_windows) {
        if (window)
            open.append(window);
    }
    return open;
}
