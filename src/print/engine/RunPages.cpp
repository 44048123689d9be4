/*
 * Turns the rows of a run into pages on demand, for forms (FormPages) and for listings
 * (ListingPages). Both derive the page count from the row count, and layOut() reads just the rows
 * of the page asked for, picks out the wanted columns and returns a drawing that holds them. The
 * drawing captures values and shared painters but not `this`, so it still works once the pages
 * object is gone.
 */
#include "RunPages.h"

#include "FacePainter.h"
#include "ListingPainter.h"

namespace {

// One record drawn on a sheet: by which face, where its body stands, its box values.
struct Placement {
    int face = 0;
    QPointF at;
    QStringList values;
};

// The record's raw values for each box of the face: the columns' texts joined by a blank.
QStringList boxValues(const QStringList& record, const RunFace& face)
{
    QStringList values;
    values.reserve(face.boxColumns.size());
    for (const QList<int>& columns : face.boxColumns) {
        if (columns.size() == 1) {
            values.append(record.value(columns.first()));
            continue;
        }
        // Parts are trimmed and empty ones skipped, so "12 Elm St ", "" and "Apt 4" give "12 Elm
        // St Apt 4". A box with a single column keeps its text untrimmed.
        QStringList parts;
        for (int column : columns) {
            const QString part = record.value(column).trimmed();
            if (!part.isEmpty())
                parts.append(part);
        }
        values.append(parts.join(QLatin1Char(' ')));
    }
    return values;
}

} // namespace

FormPages::FormPages(std::shared_ptr<RunRows> rows, QList<RunFace> faces, SheetPlan plan)
    : m_rows(std::move(rows)), m_faces(std::move(faces)), m_plan(std::move(plan))
{
    if (m_plan.arrangement != Arrangement::Bands)
        m_plan.perSheet = 1;
    // count() divides by perSheet, so it must be at least 1.
    m_plan.perSheet = std::max(1, m_plan.perSheet);
}

int FormPages::count() const
{
    // Rounds up: 7 records at 3 per sheet give 9 / 3 = 3 pages, and no records give none.
    return int((m_rows->size() + m_plan.perSheet - 1) / m_plan.perSheet);
}

std::optional<ReportPage> FormPages::layOut(int index, ReportError& error)
{
    QList<QStringList> records;
    if (!m_rows->read(qsizetype(index) * m_plan.perSheet, m_plan.perSheet, records, error))
        return std::nullopt;
    QList<Placement> sheet;
    for (qsizetype position = 0; position < records.size(); ++position) {
        const QStringList& record = records[position];
        if (m_plan.arrangement == Arrangement::Slots) {
            // The one record of the sheet is drawn once per slot; slotOrigins needs an entry for
            // each of slotFaces.
            for (qsizetype slot = 0; slot < m_plan.slotFaces.size(); ++slot) {
                const int face = m_plan.slotFaces[slot];
                sheet.append({face, m_plan.origin + m_plan.slotOrigins[slot], boxValues(record, m_faces[face])});
            }
        } else {
            // With a band of 7000 and gh1 of 300, positions 0 and 1 stand 300 and 7300 below the
            // origin.
            sheet.append({0, m_plan.origin + QPointF(0, position * m_plan.band + m_plan.gh1),
                          boxValues(record, m_faces[0])});
        }
    }
    QList<std::shared_ptr<const FacePainter>> painters;
    for (const RunFace& face : m_faces)
        painters.append(face.painter);
    const FacePaper paper = m_plan.paper;
    return ReportPage{m_plan.layout, [painters, sheet, paper](QPainter& painter) {
                          for (const Placement& placement : sheet)
                              painters[placement.face]->paint(painter, placement.at, placement.values, paper);
                      }};
}

// Keeps the order of `columns`; value() gives an empty text for a column the record lacks, so
// later values do not shift.
QStringList ListingValues(const QStringList& record, const QList<int>& columns)
{
    QStringList values;
    values.reserve(columns.size());
    for (int column : columns)
        values.append(record.value(column));
    return values;
}

ListingPages::ListingPages(std::shared_ptr<RunRows> rows, std::shared_ptr<const ListingPainter> painter,
                           QList<int> columns)
    : m_rows(std::move(rows)), m_painter(std::move(painter)), m_columns(std::move(columns))
{
}

int ListingPages::count() const
{
    return m_painter->pageCount(m_rows->size());
}

std::optional<ReportPage> ListingPages::layOut(int index, ReportError& error)
{
    QList<QStringList> records;
    if (!m_rows->read(qsizetype(index) * m_painter->rowsPerPage(), m_painter->rowsPerPage(), records, error))
        return std::nullopt;
    QList<QStringList> rows;
    rows.reserve(records.size());
    for (const QStringList& record : records)
        rows.append(ListingValues(record, m_columns));
    // Counted now, because calling count() inside the drawing would tie it to this object.
    const int pages = count();
    return ReportPage{m_painter->pageLayout(), [painter = m_painter, rows, index, pages](QPainter& p) {
                          painter->paint(p, rows, index, pages);
                      }};
}
