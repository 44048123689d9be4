#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QStringList>

#include "Listing.h"

class QPainter;

// Draws the pages of a listing in twips: the title, the column heads under it, the rows,
// and "Page n of m" at the foot. Each column is as wide as its widest value and the
// widest word of its head need, never narrower than the listing says, so no value is
// cut; a head wraps onto more lines. The columns that do not fit across the page go on
// a further line of each record (a tier), a little indented, with their heads on a
// further line of the heads: nothing is drawn narrower than its font.
class ListingPainter {
public:
    // The widest value of each column over the rows measured so far, in twips with the
    // cell's insets: what the columns are fitted to, gathered a row at a time so that
    // the rows themselves need not be kept.
    class ValueWidths {
    public:
        explicit ValueWidths(const Listing& listing);
        void add(const QStringList& values);
        const QList<qreal>& widths() const { return m_widths; }

    private:
        const Listing& m_listing;
        QFontMetricsF m_metrics;
        qreal m_widestCharacter = 0;
        QList<qreal> m_widths;
        // Each column's values measured lately: a listing repeats many of its values.
        QList<QHash<QString, qreal>> m_measured;
    };

    // `rows` are all the listing's rows, one value per column: the columns are fitted to
    // them.
    explicit ListingPainter(Listing listing, const QList<QStringList>& rows = {});
    // Fitted to the widest values measured beforehand (ValueWidths).
    ListingPainter(Listing listing, const QList<qreal>& valueWidths);

    const Listing& listing() const { return m_listing; }
    QPageLayout pageLayout() const;
    int rowsPerPage() const { return m_rowsPerPage; }
    // The pages `rows` fill (at least one: an empty listing shows its heads).
    int pageCount(qsizetype rows) const;
    // The width each column is drawn at (twips).
    const QList<qreal>& columnWidths() const { return m_widths; }

    // Draws page `page` (0-based) of `pages`; `rows` are that page's rows, one value per
    // column.
    void paint(QPainter& painter, const QList<QStringList>& rows, int page, int pages) const;

private:
    void layOut(const QList<qreal>& valueWidths);
    QString cut(const QString& text, const QFont& font, qreal width) const;
    // A value as its column prints it.
    static QString shown(const ListingColumn& column, const QString& value);

    Listing m_listing;
    QFont m_titleFont;
    QFont m_headFont;
    QFont m_rowFont;
    QSizeF m_paper;           // twips
    QList<qreal> m_widths;
    QList<QStringList> m_heads;   // each column's head, wrapped
    QList<QList<qsizetype>> m_tiers;   // the columns of each line of a record, first line first
    QList<qreal> m_headTops;      // where each tier's heads begin
    qreal m_firstRow = 0;
    qreal m_recordHeight = 0;
    int m_rowsPerPage = 1;
};
