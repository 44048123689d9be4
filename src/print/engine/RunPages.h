#pragma once

#include <QList>
#include <QPageLayout>
#include <QPointF>

#include <memory>

#include "FaceRegistry.h"
#include "ReportPages.h"
#include "RunRows.h"

class FacePainter;
class ListingPainter;

// A face of a run ready to draw: its painter and, for each of its boxes, the positions
// among the run's columns of the columns the box's value is made of (joined by a blank
// where there are several).
struct RunFace {
    std::shared_ptr<const FacePainter> painter;
    QList<QList<int>> boxColumns;
};

// Where the records of a form layout go on its sheets, in twips.
struct SheetPlan {
    Arrangement arrangement = Arrangement::Bands;
    int perSheet = 1;                 // records a sheet of bands
    QList<int> slotFaces;             // slots: the face each slot draws,
    QList<QPointF> slotOrigins;       // and where its body stands from the page's origin
    QPointF origin;                   // the margins of the run
    qreal gh1 = 0;                    // above each band
    qreal band = 0;                   // from one band to the next
    FacePaper paper = FacePaper::Preprinted;
    QPageLayout layout;
};

// The sheets of a form layout over the records of its run: one record a sheet on
// slots and single forms, `perSheet` records a sheet of bands, in the records' order.
class FormPages : public ReportPages {
public:
    FormPages(std::shared_ptr<RunRows> rows, QList<RunFace> faces, SheetPlan plan);
    int count() const override;
    qint64 heldBytes() const override { return m_rows->heldBytes(); }

protected:
    std::optional<ReportPage> layOut(int index, ReportError& error) override;

private:
    std::shared_ptr<RunRows> m_rows;
    QList<RunFace> m_faces;
    SheetPlan m_plan;
};

// The pages of a listing over the records of its run, each with its title, heads and
// page number.
class ListingPages : public ReportPages {
public:
    // `columns`: for each column of the listing, the position of its value among the run's.
    ListingPages(std::shared_ptr<RunRows> rows, std::shared_ptr<const ListingPainter> painter, QList<int> columns);
    int count() const override;
    qint64 heldBytes() const override { return m_rows->heldBytes(); }

protected:
    std::optional<ReportPage> layOut(int index, ReportError& error) override;

private:
    std::shared_ptr<RunRows> m_rows;
    std::shared_ptr<const ListingPainter> m_painter;
    QList<int> m_columns;
};

// The values of a listing's columns in a record of its run, in the listing's order.
QStringList ListingValues(const QStringList& record, const QList<int>& columns);
