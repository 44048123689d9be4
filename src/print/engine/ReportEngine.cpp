/*
 * Runs a report request from its alignment to finished pages and tells the user when that fails.
 * The entry points differ in whether alignment applies, in the message wording and in the status
 * text, and they lead to runForm(), which finds the layout and calls render(). render() builds a
 * LayoutRun for one run: it prepares the query, settles which columns are needed, reads the rows
 * and hands a ReportPages to the output. Errors travel back as a ReportResult, and report()
 * decides whether and how to show them. Face painters are kept in m_painters and shared between
 * runs.
 */
#include "ReportEngine.h"

#include <QCursor>
#include <QGuiApplication>

#include <memory>

#include "AppInfo.h"
#include "DBObj.h"
#include "DbError.h"
#include "FacePainter.h"
#include "JetErrors.h"
#include "ListingPainter.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "RunPages.h"
#include "SqlStatement.h"
#include "SqlScan.h"
#include "StoredRunRows.h"

namespace {

// The busy pointer while a runner works.
class BusyPointer {
public:
    // Override cursors stack in Qt, so the destructor restores one only if this constructor set
    // one. Without a GUI application there is no pointer to change.
    BusyPointer()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        else
            m_set = false;
    }
    ~BusyPointer()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool m_set = true;
};

// A cancel gets its own outcome, so callers can tell it from a fault; the page count is 0 in both
// cases.
ReportResult failed(const ReportError& error)
{
    return {error.number == ReportError::Cancelled ? ReportOutcome::Cancelled : ReportOutcome::Failed, 0, error};
}

// One run of one layout, used once: the column and face lists grow as it prepares and are not
// reset. The columns must be settled before readRows(), because the rows are fetched by m_columns.
// It holds references, so the layout, alignment, output and cache must outlive run().
class LayoutRun {
public:
    LayoutRun(DBObj& db, const FaceLayout& layout, ReportFolder folder, const ReportAlignment& alignment,
              ReportOutput& output, PainterCache& painters)
        : m_db(db), m_layout(layout), m_folder(folder), m_alignment(alignment), m_output(output), m_painters(painters)
    {
    }

    ReportResult run()
    {
        if (ReportError error = m_output.check(); error.failed())
            return failed(error);
        if (!prepareQuery())
            return failed(m_error);
        std::shared_ptr<ReportPages> pages;
        if (m_layout.arrangement == Arrangement::Listing) {
            if (!m_layout.listing)
                return failed(damaged(QStringLiteral("it names no listing")));
            pages = listingPages();
        } else {
            if (!prepareFaces())
                return failed(m_error);
            pages = formPages();
        }
        if (!pages)
            return failed(m_error);
        ReportError error;
        if (!m_output.addRun(pages, error))
            return failed(error);
        return {ReportOutcome::Produced, pages->count(), {}};
    }

private:
    ReportError damaged(const QString& why) const
    {
        return {ReportError::FaceDamaged, QStringLiteral("The layout %1 cannot be read: %2").arg(m_layout.fileName, why)};
    }

    // Prepares the query over the layout's source and notes its column names. A DbError is turned
    // into m_error here, so run() only has to test the result.
    bool prepareQuery()
    {
        if (!m_db.IsOpen() || !m_db.GetDBHandle()) {
            m_error = {JetError::ObjectNotSet, QStringLiteral("No data file is open.")};
            return false;
        }
        try {
            QString sql = QStringLiteral("SELECT * FROM [") + m_layout.source + QStringLiteral("]");
            // The order is SQL text placed as it stands. readRows() puts the same clause in its
            // own SELECT, so both ways of reading follow the same order.
            if (!m_layout.order.isEmpty())
                sql += QStringLiteral(" ORDER BY ") + m_layout.order;
            m_query = RecordSet::PrepareSnapshot(m_db.GetDBHandle(), sql);
        } catch (const DbError& error) {
            m_error = {error.number(), error.description()};
            return false;
        }
        // Lower-cased here and in column(), so a layout may spell a column in any case.
        for (int i = 0; i < m_query.ColumnCount(); ++i)
            m_names.append(m_query.ColumnName(i).toLower());
        return true;
    }

    // The run's position of a column or role, the column taken into the run's columns
    // where it is not yet; -1 with m_error set when the query lacks it.
    int column(const QString& source)
    {
        QString name = source;
        if (source == QLatin1String("@recipientTin")) {
            if (m_layout.recipientTin.isEmpty() || m_layout.recipientMask.isEmpty()) {
                m_error = damaged(QStringLiteral("its form has no recipient TIN"));
                return -1;
            }
            // The masked column is used when a layout marked recipientCopy runs from Forms2; the
            // same layout run from Forms1 reads recipientTin. The check above wants both names
            // either way.
            const bool masked = m_folder == ReportFolder::Forms2 && m_layout.recipientCopy;
            name = masked ? m_layout.recipientMask : m_layout.recipientTin;
        } else if (source == QLatin1String("@payerTin")) {
            name = m_layout.payerTin;
        }
        const int index = int(m_names.indexOf(name.toLower()));
        if (index < 0) {
            m_error = {JetError::ItemNotFound,
                       QStringLiteral("The layout %1 reads the column %2, which %3 lacks.")
                           .arg(m_layout.fileName, name, m_layout.source)};
            return -1;
        }
        // A column used twice is taken once. With query columns A, B, C, asking for C, A, C makes
        // m_columns 2, 0 and returns 0, 1, 0.
        const qsizetype taken = m_columns.indexOf(index);
        if (taken >= 0)
            return int(taken);
        m_columns.append(index);
        return int(m_columns.size() - 1);
    }

    bool prepareFaces()
    {
        for (const QString& name : m_layout.faceNames()) {
            // A reference into the cache: a painter made below is stored for later runs of the
            // same engine, and a face that cannot be loaded has its empty entry removed again.
            std::shared_ptr<const FacePainter>& painter = m_painters[name];
            if (!painter) {
                QString why;
                std::optional<Face> face = Face::load(name, &why);
                if (!face) {
                    m_painters.remove(name);
                    m_error = damaged(why);
                    return false;
                }
                painter = std::make_shared<const FacePainter>(std::move(*face));
            }
            RunFace prepared;
            prepared.painter = painter;
            for (const FaceBox& box : painter->face().boxes) {
                QList<int> columns;
                for (const QString& source : box.sources) {
                    const int index = column(source);
                    if (index < 0)
                        return false;
                    columns.append(index);
                }
                prepared.boxColumns.append(columns);
            }
            // The two lists grow together: formPages() uses a name's place in m_faceNames as the
            // index of its face.
            m_faces.append(prepared);
            m_faceNames.append(name);
        }
        // formPages() takes the first face without asking, so an empty list has to stop here.
        if (m_faces.isEmpty()) {
            m_error = damaged(QStringLiteral("it names no face"));
            return false;
        }
        return true;
    }

    // The run's records: kept apart for an output that draws its pages later, else read
    // from a snapshot of the query as the pages are drawn now.
    std::shared_ptr<RunRows> readRows()
    {
        if (m_output.drawsLater()) {
            QStringList columns;
            // Only the columns the run uses are copied, in m_columns order, so the positions from
            // column() fit the stored rows as they fit a snapshot.
            for (int position : m_columns)
                columns.append(QuoteIdentifier(m_names[position]));
            // A run with no columns still needs one row for each record, which SELECT NULL gives.
            QString select = QStringLiteral("SELECT ") + (columns.isEmpty() ? QStringLiteral("NULL") : columns.join(u", "))
                + QStringLiteral(" FROM [") + m_layout.source + QStringLiteral("]");
            if (!m_layout.order.isEmpty())
                select += QStringLiteral(" ORDER BY ") + m_layout.order;
            return StoredRunRows::copy(m_db, select, m_columns.size(), m_error);
        }
        try {
            return std::make_shared<SnapshotRows>(RecordSet::ReadSnapshot(m_db.GetDBHandle(), m_query, {}), m_columns);
        } catch (const DbError& error) {
            m_error = {error.number(), error.description()};
            return {};
        }
    }

    std::shared_ptr<ReportPages> formPages()
    {
        const std::shared_ptr<RunRows> rows = readRows();
        if (!rows)
            return {};
        // The first face stands for the whole sheet: its margins, section heights, size and page
        // layout go into the plan.
        const Face& first = m_faces.first().painter->face();
        // Margins and section heights: the run's where it set them, the face's otherwise.
        const bool aligned = m_layout.paper == FacePaper::Preprinted;
        SheetPlan plan;
        plan.arrangement = m_layout.arrangement;
        plan.perSheet = m_layout.perSheet;
        // Unless the layout's paper is Preprinted, the run's alignment is ignored even where set.
        // Each value falls back alone: a run with just a left margin keeps the face's top margin.
        plan.origin = QPointF(aligned && m_alignment.leftMargin ? *m_alignment.leftMargin : first.margins.x(),
                              aligned && m_alignment.topMargin ? *m_alignment.topMargin : first.margins.y());
        plan.gh1 = aligned && m_alignment.gh1 ? *m_alignment.gh1 : first.gh1;
        const qreal gf1 = aligned && m_alignment.gf1 ? *m_alignment.gf1 : first.gf1;
        // The height one form takes with its sections: gh1 360, a face 7200 high and gf1 240 give
        // a band of 7800.
        plan.band = plan.gh1 + first.size.height() + gf1;
        for (const FaceSlot& slot : m_layout.slots) {
            plan.slotFaces.append(int(m_faceNames.indexOf(slot.face)));
            plan.slotOrigins.append(slot.origin);
        }
        plan.paper = m_layout.paper;
        plan.layout = first.pageLayout();
        return std::make_shared<FormPages>(rows, m_faces, plan);
    }

    std::shared_ptr<ReportPages> listingPages()
    {
        QList<int> positions;
        for (const ListingColumn& listingColumn : m_layout.listing->columns) {
            const int position = column(listingColumn.source);
            if (position < 0)
                return {};
            positions.append(position);
        }
        const std::shared_ptr<RunRows> rows = readRows();
        if (!rows)
            return {};
        // The columns are as wide as their widest values.
        ListingPainter::ValueWidths widths(*m_layout.listing);
        QList<QStringList> records;
        // This pass goes through the records once to measure them, before a page exists. 2,500
        // records take three reads, from 0, 1000 and 2000, and a failed read gives up the listing.
        for (qsizetype first = 0; first < rows->size(); first += kMeasuredAtOnce) {
            if (!rows->read(first, kMeasuredAtOnce, records, m_error))
                return {};
            for (const QStringList& record : records)
                widths.add(ListingValues(record, positions));
        }
        auto painter = std::make_shared<const ListingPainter>(*m_layout.listing, widths.widths());
        return std::make_shared<ListingPages>(rows, painter, positions);
    }

    // Records measured a chunk at a time before a listing is drawn.
    static constexpr qsizetype kMeasuredAtOnce = 1000;

    DBObj& m_db;
    const FaceLayout& m_layout;
    ReportFolder m_folder;
    const ReportAlignment& m_alignment;
    ReportOutput& m_output;
    PainterCache& m_painters;
    SqlStatement m_query;
    QStringList m_names;       // the query's columns, lower-cased
    QList<int> m_columns;      // the run's columns: positions in the query, in the order first read
    QList<RunFace> m_faces;
    QStringList m_faceNames;
    ReportError m_error;
};

} // namespace

ReportEngine::ReportEngine(DBObj& db, Prompter& prompter, const FaceRegistry& registry)
    : m_db(db), m_prompter(prompter), m_registry(registry)
{
}

ReportResult ReportEngine::render(const FaceLayout& layout, ReportFolder folder, const ReportAlignment& alignment,
                                  ReportOutput& output)
{
    return LayoutRun(m_db, layout, folder, alignment, output, m_painters).run();
}

// Shared by the entry points. The steps run in a fixed order, alignment, output, layout, pages,
// and the first that fails ends the run with its error.
ReportResult ReportEngine::runForm(const ReportRequest& request, std::optional<AlignmentRunner> aligns,
                                   Wording wording, ReportOutput& output)
{
    BusyPointer busy;
    ReportAlignment alignment;
    // Without a runner the offset texts are never read, so they cannot cause a type mismatch.
    if (aligns) {
        ReportError error;
        const std::optional<ReportAlignment> set = ReportAlignment::forRun(request, *aligns, &error);
        if (!set) {
            // A preview stops here without a word; a print says why.
            if (wording == Wording::Print)
                report(failed(error), wording);
            return failed(error);
        }
        alignment = *set;
    }
    // PrinterReportOutput keeps its error, so after a cancel each later form sent to the same
    // output stops here without a message.
    if (ReportError error = output.check(); error.failed()) {
        const ReportResult result = failed(error);
        report(result, wording);
        return result;
    }
    const FaceLayout* layout = m_registry.find(request.folder, request.fileName);
    if (!layout) {
        const ReportResult result = failed({ReportError::FaceNotFound, QStringLiteral("File not found: ") + request.fileName});
        report(result, wording);
        return result;
    }
    const ReportResult result = render(*layout, request.folder, alignment, output);
    if (!result.produced())
        report(result, wording);
    return result;
}

void ReportEngine::report(const ReportResult& result, Wording wording)
{
    const ReportError& error = result.error;
    if (error.number == ReportError::Cancelled)
        return;
    // A page the printer or the file refused ends the print job's document: the job tells
    // it, with whatever else ends a document, once that document is given up.
    if (wording == Wording::Print && error.number == ReportError::PrinterFailure)
        return;
    QString text;
    // Preview wording is tested first, so a preview shows the error number even for NoPrinter or
    // PrinterFailure.
    if (wording == Wording::Preview)
        text = QStringLiteral("Reports returned the following error: \r") + QString::number(error.number)
               + QStringLiteral("   ") + error.text;
    else if (error.number == ReportError::NoPrinter)
        text = QStringLiteral("Please check your printer setup for ") + AppInfo::productName() + QStringLiteral(".");
    else
        text = QStringLiteral("Error # ") + QString::number(error.number) + QStringLiteral(" - ") + error.text;
    Message message;
    message.text = text;
    message.buttons = MsgButtons::OKOnly;
    m_prompter.show(message);
}

ReportResult ReportEngine::PreviewTaxForm(const ReportRequest& request, ReportOutput& output)
{
    return runForm(request, AlignmentRunner::Preview, Wording::Preview, output);
}

ReportResult ReportEngine::PrintTaxForm(const ReportRequest& request, ReportOutput& output)
{
    // The status callback is optional. It gets an empty text after the run whatever the result, so
    // a failed print does not leave the message standing.
    if (m_status)
        m_status(QStringLiteral("Printing ..."));
    const ReportResult result = runForm(request, AlignmentRunner::Print, Wording::Print, output);
    if (m_status)
        m_status(QString());
    return result;
}

ReportResult ReportEngine::PrintTaxForm2(const ReportRequest& request, ReportOutput& output)
{
    return PrintTaxForm(request, output);
}

// Passes no runner, so the layout keeps its own margins and sections; it also sets no status text,
// unlike PrintTaxForm().
ReportResult ReportEngine::PrintTaxFormLaser(const ReportRequest& request, ReportOutput& output)
{
    return runForm(request, std::nullopt, Wording::Print, output);
}

ReportResult ReportEngine::PrintTaxFormLaser2(const ReportRequest& request, ReportOutput& output)
{
    return PrintTaxFormLaser(request, output);
}

// Only the file name and folder of the request are read on this path, as no alignment is asked
// for.
ReportResult ReportEngine::PreviewReport(const QString& fileName, ReportOutput& output)
{
    ReportRequest request;
    request.fileName = fileName;
    request.folder = ReportFolder::Forms1;
    return runForm(request, std::nullopt, Wording::Preview, output);
}
