#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>

#include "Face.h"

// One column of a listing: what it prints, under which head, how wide (twips).
struct ListingColumn {
    QString source;                       // a column of the listing's query
    QString head;
    qreal width = 1440;
    Qt::Alignment align = Qt::AlignLeft;
    BoxFormat format = BoxFormat::Text;
};

// A tabular report: a title, the column heads, the rows of its query in the query's
// order over as many pages as they need, and the page numbers.
struct Listing {
    QString title;
    QList<ListingColumn> columns;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
