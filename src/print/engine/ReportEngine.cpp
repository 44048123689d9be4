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

namespace {

// The busy pointer while a runner works.
class BusyPointer {
public:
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

ReportResult failed(const ReportError& error)
{
    return {error.number == ReportError::Cancelled ? ReportOutcome::Cancelled : ReportOutcome::Failed, 0, error};
}

// Where one value of a record comes from: the positions of its columns in the query.
using ValueColumns = QList<int>;

// The record's raw values for each source list: the columns' texts joined by a blank.
QStringList recordValues(const RecordSet& rows, const QList<ValueColumns>& boxes)
{
    QStringList values;
    values.reserve(boxes.size());
    for (const ValueColumns& columns : boxes) {
        if (columns.size() == 1) {
            values.append(rows.Value(columns.first()).toString());
            continue;
        }
        QStringList parts;
        for (int column : columns) {
            const QString part = rows.Value(column).toString().trimmed();
            if (!part.isEmpty())
                parts.append(part);
        }
        values.append(parts.join(QLatin1Char(' ')));
    }
    return values;
}

// A face with the query positions of its boxes.
struct PreparedFace {
    std::shared_ptr<const FacePainter> painter;
    QList<ValueColumns> columns;
};

// One record drawn on a sheet.
struct Placement {
    int face = 0;
    QPointF at;
    QStringList values;
};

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
        if (!openRows())
            return failed(m_error);
        if (m_layout.arrangement == Arrangement::Listing)
            return m_layout.listing ? runListing() : failed(damaged(QStringLiteral("it names no listing")));
        if (!prepareFaces())
            return failed(m_error);
        return runForms();
    }

private:
    ReportError damaged(const QString& why) const
    {
        return {ReportError::FaceDamaged, QStringLiteral("The layout %1 cannot be read: %2").arg(m_layout.fileName, why)};
    }

    bool openRows()
    {
        if (!m_db.IsOpen() || !m_db.GetDBHandle()) {
            m_error = {JetError::ObjectNotSet, QStringLiteral("No data file is open.")};
            return false;
        }
        try {
            QString sql = QStringLiteral("SELECT * FROM [") + m_layout.source + QStringLiteral("]");
            if (!m_layout.order.isEmpty())
                sql += QStringLiteral(" ORDER BY ") + m_layout.order;
            m_rows = RecordSet::OpenSnapshot(m_db.GetDBHandle(), sql, {});
        } catch (const DbError& error) {
            m_error = {error.number(), error.description()};
            return false;
        }
        return true;
    }

    // The query position of a column or role; -1 with m_error set when the query lacks it.
    int column(const QString& source)
    {
        QString name = source;
        if (source == QLatin1String("@recipientTin")) {
            if (m_layout.recipientTin.isEmpty() || m_layout.recipientMask.isEmpty()) {
                m_error = damaged(QStringLiteral("its form has no recipient TIN"));
                return -1;
            }
            const bool masked = m_folder == ReportFolder::Forms2 && m_layout.recipientCopy;
            name = masked ? m_layout.recipientMask : m_layout.recipientTin;
        } else if (source == QLatin1String("@payerTin")) {
            name = m_layout.payerTin;
        }
        const int index = m_rows.FieldIndex(name);
        if (index < 0)
            m_error = {JetError::ItemNotFound,
                       QStringLiteral("The layout %1 reads the column %2, which %3 lacks.")
                           .arg(m_layout.fileName, name, m_layout.source)};
        return index;
    }

    bool prepareFaces()
    {
        for (const QString& name : m_layout.faceNames()) {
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
            PreparedFace prepared;
            prepared.painter = painter;
            for (const FaceBox& box : painter->face().boxes) {
                ValueColumns columns;
                for (const QString& source : box.sources) {
                    const int index = column(source);
                    if (index < 0)
                        return false;
                    columns.append(index);
                }
                prepared.columns.append(columns);
            }
            m_faces.append(prepared);
            m_faceNames.append(name);
        }
        if (m_faces.isEmpty()) {
            m_error = damaged(QStringLiteral("it names no face"));
            return false;
        }
        return true;
    }

    // Margins and section heights: the run's where it set them, the face's otherwise.
    QPointF origin(const Face& face) const
    {
        const bool aligned = m_layout.paper == FacePaper::Preprinted;
        const qreal left = aligned && m_alignment.leftMargin ? *m_alignment.leftMargin : face.margins.x();
        const qreal top = aligned && m_alignment.topMargin ? *m_alignment.topMargin : face.margins.y();
        return QPointF(left, top);
    }

    ReportResult runForms()
    {
        const Face& first = m_faces.first().painter->face();
        const bool aligned = m_layout.paper == FacePaper::Preprinted;
        const qreal gh1 = aligned && m_alignment.gh1 ? *m_alignment.gh1 : first.gh1;
        const qreal gf1 = aligned && m_alignment.gf1 ? *m_alignment.gf1 : first.gf1;
        const QPointF pageOrigin = origin(first);
        const int perSheet = m_layout.arrangement == Arrangement::Bands ? std::max(1, m_layout.perSheet) : 1;
        const qreal band = gh1 + first.size.height() + gf1;

        QList<Placement> sheet;
        int pages = 0;
        for (; !m_rows.IsEOF(); m_rows.MoveNext()) {
            if (m_layout.arrangement == Arrangement::Slots) {
                for (const FaceSlot& slot : m_layout.slots) {
                    const int face = int(m_faceNames.indexOf(slot.face));
                    sheet.append({face, pageOrigin + slot.origin, recordValues(m_rows, m_faces[face].columns)});
                }
            } else {
                const qsizetype position = sheet.size();
                sheet.append({0, pageOrigin + QPointF(0, position * band + gh1), recordValues(m_rows, m_faces[0].columns)});
            }
            if (m_layout.arrangement == Arrangement::Slots || sheet.size() == perSheet) {
                if (!addSheet(sheet, first))
                    return failed(m_output.lastError());
                ++pages;
                sheet.clear();
            }
        }
        if (!sheet.isEmpty()) {
            if (!addSheet(sheet, first))
                return failed(m_output.lastError());
            ++pages;
        }
        m_output.endRun();
        return {ReportOutcome::Produced, pages, {}};
    }

    bool addSheet(const QList<Placement>& sheet, const Face& first)
    {
        QList<std::shared_ptr<const FacePainter>> painters;
        for (const PreparedFace& face : m_faces)
            painters.append(face.painter);
        const FacePaper paper = m_layout.paper;
        ReportPage page{first.pageLayout(), [painters, sheet, paper](QPainter& painter) {
                            for (const Placement& placement : sheet)
                                painters[placement.face]->paint(painter, placement.at, placement.values, paper);
                        }};
        return m_output.addPage(page);
    }

    ReportResult runListing()
    {
        QList<int> columns;
        for (const ListingColumn& listingColumn : m_layout.listing->columns) {
            const int index = column(listingColumn.source);
            if (index < 0)
                return failed(m_error);
            columns.append(index);
        }
        QList<QStringList> rows;
        for (; !m_rows.IsEOF(); m_rows.MoveNext()) {
            QStringList values;
            for (int index : columns)
                values.append(m_rows.Value(index).toString());
            rows.append(values);
        }
        auto painter = std::make_shared<const ListingPainter>(*m_layout.listing, rows);
        const int pages = painter->pageCount(rows.size());
        for (int page = 0; page < pages; ++page) {
            const QList<QStringList> pageRows = rows.mid(qsizetype(page) * painter->rowsPerPage(), painter->rowsPerPage());
            ReportPage sheet{painter->pageLayout(), [painter, pageRows, page, pages](QPainter& p) {
                                 painter->paint(p, pageRows, page, pages);
                             }};
            if (!m_output.addPage(sheet))
                return failed(m_output.lastError());
        }
        m_output.endRun();
        return {ReportOutcome::Produced, pages, {}};
    }

    DBObj& m_db;
    const FaceLayout& m_layout;
    ReportFolder m_folder;
    const ReportAlignment& m_alignment;
    ReportOutput& m_output;
    PainterCache& m_painters;
    RecordSet m_rows;
    QList<PreparedFace> m_faces;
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

ReportResult ReportEngine::runForm(const ReportRequest& request, std::optional<AlignmentRunner> aligns,
                                   Wording wording, ReportOutput& output)
{
    BusyPointer busy;
    ReportAlignment alignment;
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
    QString text;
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

ReportResult ReportEngine::PrintTaxFormLaser(const ReportRequest& request, ReportOutput& output)
{
    return runForm(request, std::nullopt, Wording::Print, output);
}

ReportResult ReportEngine::PrintTaxFormLaser2(const ReportRequest& request, ReportOutput& output)
{
    return PrintTaxFormLaser(request, output);
}

ReportResult ReportEngine::PreviewReport(const QString& fileName, ReportOutput& output)
{
    ReportRequest request;
    request.fileName = fileName;
    request.folder = ReportFolder::Forms1;
    return runForm(request, std::nullopt, Wording::Preview, output);
}
