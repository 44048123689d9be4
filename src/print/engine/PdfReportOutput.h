#pragma once

#include <QPdfWriter>
#include <QString>

#include <memory>

#include "PageWriter.h"
#include "ReportOutput.h"

// Writes the pages of a command into one PDF file, fonts embedded. The file is made
// with the first page; an aborted document leaves no file.
class PdfReportOutput : public ReportOutput {
public:
    explicit PdfReportOutput(const QString& path);
    ~PdfReportOutput() override;

    bool isPreview() const override { return false; }
    ReportError check() override { return m_error; }
    bool addPage(const ReportPage& page) override;
    void endRun() override {}
    void abort() override;
    bool finish() override;
    ReportError lastError() const override { return m_error; }

    // Pages written so far.
    int pages() const { return m_pageCount; }

private:
    QString m_path;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<PageWriter> m_pages;
    ReportError m_error;
    bool m_finished = false;
    int m_pageCount = 0;
};
