#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "PreviewPageImages.h"

class Prompter;
class QAction;
class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolBar;
class ReportPages;

// The window of one previewed run: its pages one at a time, each drawn when the user
// turns to it, and the pages beside it drawn ahead while the window waits. It keeps a
// few pages drawn, and gives them back with the run's records when it closes. Its tool
// bar fits the page to the window's width or whole into the window, zooms in and out,
// turns to the first, previous, next or last page or to a page by its number, and
// prints the run's pages through the print dialog.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // A window of `parent`'s, kept in front of it.
    PreviewWindow(std::shared_ptr<ReportPages> pages, QWidget* parent);
    ~PreviewWindow() override;

    // The open data file: the print never writes a file over it (by its name or a link
    // to it), nor over a file the program keeps beside it or of `ownFiles`
    // (ProgramOwnFiles), nor over a folder, a device or a pipe. It writes nothing then and
    // says why through `prompter` (a message box over the window when there is none).
    QString dataFile;
    QStringList ownFiles;
    Prompter* prompter = nullptr;
    // The print dialog over the window's printer; false when the user closed it without
    // printing. By default a modal QPrintDialog; tests answer it themselves.
    std::function<bool(QPrinter& printer)> printDialog;

    // The printer the print goes to, as the print dialog last left it (made when it is
    // first needed: asking the system for its printers can take a while).
    QPrinter* printer();

    int pageCount() const { return m_images.count(); }
    // The page in view, from 0.
    int currentPage() const { return m_current; }
    // Turns to page `index` (from 0; kept within the run's pages) and draws it.
    void showPage(int index);

    enum class Zoom { FitWidth, FitPage, Factor };
    Zoom zoomMode() const { return m_zoom; }
    // The shown page's size against the paper's (1: as large as the paper).
    qreal zoomFactor() const { return m_factor; }
    void fitWidth();
    void fitPage();
    void zoomIn();
    void zoomOut();

    // Prints every page of the run to the printer the print dialog chooses.
    void print();

    // What the window holds: its pages drawn, and all its bytes (the pictures and what
    // keeps the run's records).
    const PreviewPageImages& images() const { return m_images; }
    qint64 heldBytes() const;

    QToolBar* tbrPreview = nullptr;
    QAction* actFitWidth = nullptr;
    QAction* actFitPage = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actFirstPage = nullptr;
    QAction* actPreviousPage = nullptr;
    QSpinBox* spnPage = nullptr;
    QLabel* lblPageCount = nullptr;
    QAction* actNextPage = nullptr;
    QAction* actLastPage = nullptr;
    QAction* actPrint = nullptr;
    QScrollArea* scrPage = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setZoom(Zoom zoom, qreal factor);
    // Draws the page in view at the zoom's size and puts it in view.
    void drawCurrent();
    void drawAhead();
    void updateControls();
    qreal fittedFactor(const QSizeF& paper) const;
    bool showPrintDialog(QPrinter& printer);
    void tell(const QString& text);

    PreviewPageImages m_images;
    std::shared_ptr<QPrinter> m_printer;
    QWidget* m_view = nullptr;
    int m_current = 0;
    Zoom m_zoom = Zoom::FitWidth;
    qreal m_factor = 1;
    bool m_aheadQueued = false;
};
