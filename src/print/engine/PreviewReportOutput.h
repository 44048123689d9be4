#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include "ReportOutput.h"

class PreviewWindow;
class Prompter;
class QWidget;

// Shows each run's pages in a preview window of its own, a window of the window that
// asked for it (the parent's), which stays open after the run and lets the user print
// them. A window draws each page as it is shown, from the run's records kept apart for
// it (the print tables hold the next job's). The windows of one command lie each a
// little below and right of the one before, within the screen, and their titles name
// the copy they show and count them ("Preview - Copy B (2 of 3)").
class PreviewReportOutput : public ReportOutput {
public:
    explicit PreviewReportOutput(QWidget* parent = nullptr, QString title = QStringLiteral("Preview"));

    // The open data file: the windows' print never writes a file over it (by its name or
    // a link to it), nor over a file the program keeps beside it or of `ownFiles`
    // (ProgramOwnFiles), nor over a folder, a device or a pipe. It writes nothing then and
    // says why through `prompter` (a message box over the window when there is none),
    // which must outlive the windows.
    QString dataFile;
    QStringList ownFiles;
    Prompter* prompter = nullptr;

    bool isPreview() const override { return true; }
    void nameRun(const QString& caption) override { m_caption = caption; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage& page) override;
    void endRun() override;
    bool drawsLater() const override { return true; }
    bool addRun(const std::shared_ptr<ReportPages>& pages, ReportError& error) override;
    void abort() override { m_pending.clear(); }
    bool finish() override { return true; }
    ReportError lastError() const override { return {}; }

    // The preview windows this output opened and the user has not closed.
    QList<PreviewWindow*> windows() const;

    // Where the `step`th window of a command goes (0 for the first): 700 (or `width`, where
    // its controls need more) by 1000 at 50, 100 from `over`, the top left corner of the frame of the window that asked for it
    // (of the screen's free area where that is outside it), each further window 30 pixels
    // lower and to the right, made smaller and moved back where it would leave `free`.
    // `frame` is what the window's frame adds around it.
    static QRect place(const QRect& free, const QPoint& over, const QMargins& frame, int step, int width = 0);

private:
    struct Run {
        QPointer<PreviewWindow> window;
        QString caption;
    };
    // Opens the window of a run's pages.
    void open(std::shared_ptr<ReportPages> pages);
    void retitle();

    QWidget* m_parent;
    QString m_title;
    QString m_caption;
    QList<ReportPage> m_pending;
    QList<Run> m_runs;
};
