/*
 * Turns a form's caption list into text on the screen as the import reaches each stage.
 * ShowImportCaptions picks the stage's captions and builds the query for those that follow staged
 * rows, ShowImportRowCaptions steps through its result, and ImportRowCaptions limits how often a
 * row is drawn. Rows are fed through `row()`, and `finish()` must follow the last one, or its
 * caption may never appear.
 */
#include "ImportCaptions.h"

#include "ImportForm.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"

#include <sqlite3.h>

namespace {

// The most often a pass over many rows draws its caption.
constexpr qint64 kRowCaptionMs = 50;

} // namespace

// Keeps a reference to `run`, which must outlive this object.
ImportRowCaptions::ImportRowCaptions(const ImportRun& run, const QString& text) : m_run(run), m_text(text) {}

bool ImportRowCaptions::due()
{
    // The flag is tested first because the timer has no valid start before the first draw. Rows at
    // 0, 20, 49 and 60 ms draw at 0 and 60.
    return !m_drawnOnce || m_drawn.elapsed() >= kRowCaptionMs;
}

void ImportRowCaptions::row(QByteArrayView utf8)
{
    m_isNumber = false;
    m_bytes.resize(0);
    // Copied, since SQLite's text pointer does not survive the next step; conversion to QString
    // waits for a draw.
    m_bytes.append(utf8.data(), utf8.size());
    m_pending = true;
    if (due())
        draw();
}

void ImportRowCaptions::row(qint64 number)
{
    m_isNumber = true;
    m_number = number;
    m_pending = true;
    if (due())
        draw();
}

void ImportRowCaptions::finish()
{
    // Draws nothing when no row came or the last one was already drawn.
    if (m_pending)
        draw();
}

void ImportRowCaptions::draw()
{
    m_run.show(m_text + (m_isNumber ? QString::number(m_number) : QString::fromUtf8(m_bytes)));
    m_pending = false;
    m_drawnOnce = true;
    // Started after the drawing, so a slow draw does not use up the interval.
    m_drawn.start();
}

void ShowImportRowCaptions(DBObj& db, const ImportRun& run, const QString& text, const QString& sql,
                           const QVariantList& params, const QString& description)
{
    // Nobody to show them to: the rows are not read.
    if (!run.status)
        return;
    ImportRowCaptions captions(run, text);
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), sql);
        read.Bind(params);
        while (read.Step()) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(read.handle(), 0));
            // The text is fetched before its length, as SQLite advises; a NULL value shows the
            // caption's text alone.
            captions.row(QByteArrayView(value, value ? sqlite3_column_bytes(read.handle(), 0) : 0));
        }
    } catch (const DbError&) {
        throw ImportFailure(description);
    }
    captions.finish();
}

void ShowImportCaptions(DBObj& db, const ImportRun& run, const ImportForm& form, ImportStage stage,
                        const QStringList& rejected)
{
    const QString staging = form.stagingTable();
    const QString description = QStringLiteral("Update ") + staging;
    for (const ImportCaption& caption : form.captions) {
        if (caption.stage != stage || (caption.allSsnOnly && !run.allSsn))
            continue;
        const QString& field = caption.field;
        switch (caption.rows) {
        case ImportCaptionRows::None:
            run.show(caption.text);
            break;
        case ImportCaptionRows::Every:
        case ImportCaptionRows::Filled:
        case ImportCaptionRows::Repeated: {
            // The rows' values, in order: every row's, those that are not empty, or each
            // that stands on two or more rows. Where every staged row is the payer's, they
            // are read without the payer test: the TIN's passes then read its index alone.
            QStringList conditions;
            QVariantList params;
            if (!run.stagedForPayerOnly) {
                conditions.append(QStringLiteral("COMPFEDID = ?"));
                params.append(run.payer.key);
            }
            // This test also drops NULL values, since a comparison with NULL is not true.
            if (caption.rows == ImportCaptionRows::Filled)
                conditions.append(field + QStringLiteral(" <> ''"));
            QString values = QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + staging;
            if (!conditions.isEmpty())
                values += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
            // Three rows of one TIN give one caption. Rows of other payers are filtered out before
            // the count.
            if (caption.rows == ImportCaptionRows::Repeated)
                values += QStringLiteral(" GROUP BY ") + field + QStringLiteral(" HAVING count(*) > 1");
            // With only the payer's rows staged, a Filled PHONE caption reads "SELECT PHONE FROM
            // <staging> WHERE PHONE <> '' ORDER BY PHONE" with nothing bound.
            ShowImportRowCaptions(db, run, caption.text, values + QStringLiteral(" ORDER BY ") + field, params, description);
            break;
        }
        case ImportCaptionRows::Rejected: {
            // Reads no table: the order is that of the caller's list, and an empty list draws
            // nothing.
            ImportRowCaptions rows(run, caption.text);
            for (const QString& tin : rejected)
                rows.row(tin.toUtf8());
            rows.finish();
            break;
        }
        }
    }
}
