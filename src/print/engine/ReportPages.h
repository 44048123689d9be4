#pragma once

#include <QList>

#include <optional>

#include "ReportError.h"
#include "ReportPage.h"

// The pages of one run, each laid out when it is asked for: a printer asks for them one
// after another, the preview as the user turns to them. A page holds its own rows once
// it is laid out, so it may be drawn as often as needed.
class ReportPages {
public:
    virtual ~ReportPages() = default;

    virtual int count() const = 0;
    // Page `index` (0-based) ready to draw; none, with the reason in `error`, when its
    // rows could not be read.
    std::optional<ReportPage> page(int index, ReportError& error)
    {
        ++m_laidOut;
        return layOut(index, error);
    }
    // How many pages were laid out so far.
    int laidOut() const { return m_laidOut; }
    // The memory the pages hold apart from the pages laid out (where their records are kept).
    virtual qint64 heldBytes() const { return 0; }

protected:
    virtual std::optional<ReportPage> layOut(int index, ReportError& error) = 0;

private:
    int m_laidOut = 0;
};

// Pages made beforehand, each added as it was made.
class ListedPages : public ReportPages {
public:
    explicit ListedPages(QList<ReportPage> pages) : m_pages(std::move(pages)) {}
    int count() const override { return int(m_pages.size()); }

protected:
    std::optional<ReportPage> layOut(int index, ReportError&) override { return m_pages.at(index); }

private:
    QList<ReportPage> m_pages;
};
