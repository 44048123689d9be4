#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "ReportOutput.h"

class QPrintPreviewDialog;
class QWidget;

// Shows each run's pages in a preview window of its own, which stays open after the
// run and lets the user print them. The pages keep their own data.
class PreviewReportOutput : public ReportOutput {
public:
    explicit PreviewReportOutput(QWidget* parent = nullptr, QString title = QStringLiteral("Preview"));

    bool isPreview() const override { return true; }
    ReportError check() override { return {}; }
    bool addPage(const ReportPage& page) override;
    void endRun() override;
    void abort() override { m_pending.clear(); }
    bool finish() override { return true; }
    ReportError lastError() const override { return {}; }

    // The preview windows this output opened and the user has not closed.
    QList<QPrintPreviewDialog*> windows() const;

private:
    QWidget* m_parent;
    QString m_title;
    QList<ReportPage> m_pending;
    QList<QPointer<QPrintPreviewDialog>> m_windows;
};
