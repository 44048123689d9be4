#pragma once

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QStringList>

#include "Listing.h"

class QPainter;

// Draws the pages of a listing in twips: the title, the column heads under it, the rows,
// and "Page n of m" at the foot. Texts are cut at their column, never shrunk; a listing
// wider than the page is drawn condensed across.
class ListingPainter {
public:
    explicit ListingPainter(Listing listing);

    const Listing& listing() const { return m_listing; }
    QPageLayout pageLayout() const;
    int rowsPerPage() const { return m_rowsPerPage; }
    // The pages `rows` fill (at least one: an empty listing shows its heads).
    int pageCount(qsizetype rows) const;

    // Draws page `page` (0-based) of `pages`; `rows` are that page's rows, one value per
    // column.
    void paint(QPainter& painter, const QList<QStringList>& rows, int page, int pages) const;

private:
    QString cut(const QString& text, const QFont& font, qreal width) const;

    Listing m_listing;
    QFont m_titleFont;
    QFont m_headFont;
    QFont m_rowFont;
    QSizeF m_paper;           // twips
    int m_rowsPerPage = 1;
};
