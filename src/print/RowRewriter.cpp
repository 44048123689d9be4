/*
 * Rewrites text columns of a table through two prepared statements: a SELECT that loads every
 * row's rowid and source texts into memory, and an UPDATE that is bound, stepped and reset for
 * each row the callback accepts. The rowid read with a row is what leads the write back to it. The
 * direct SQLite calls report nothing, so a failed statement is run again through the database
 * object for the log, and the rewrite ends with false. No transaction is opened here, so keeping
 * or undoing rows written before a failure is up to the caller.
 */
#include "RowRewriter.h"

#include <QVariantList>

#include <sqlite3.h>

#include <memory>

#include "DBObj.h"
#include "SqlScan.h"

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* handle, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

QString columnText(sqlite3_stmt* statement, int index)
{
    // The text is fetched before its byte count: the fetch may convert the value to UTF-8, and the
    // count then belongs to that form.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(statement, index)) : QString();
}

QString joined(const QStringList& columns, const QString& suffix)
{
    QStringList parts;
    for (const QString& column : columns)
        parts.append(QuoteIdentifier(column) + suffix);
    return parts.join(QStringLiteral(", "));
}

} // namespace

bool RowRewriter::rewrite(DBObj& db, const QString& table, const QStringList& sourceColumns,
                          const QStringList& targetColumns, const QString& label, const Convert& convert)
{
    // Without target columns the SET list would be empty and the UPDATE would not parse.
    if (targetColumns.isEmpty())
        return true;
    // The rowid takes result column 0, so source text i is read from column i + 1.
    const QString select = QStringLiteral("SELECT rowid, ") + joined(sourceColumns, QString())
        + QStringLiteral(" FROM ") + QuoteIdentifier(table);
    const QString update = QStringLiteral("UPDATE ") + QuoteIdentifier(table) + QStringLiteral(" SET ")
        + joined(targetColumns, QStringLiteral(" = ?")) + QStringLiteral(" WHERE rowid = ?");
    sqlite3* handle = db.GetDBHandle();
    Statement reader = handle ? prepare(handle, select) : nullptr;
    Statement writer = handle ? prepare(handle, update) : nullptr;
    if (!reader || !writer) {
        db.Execute(reader ? update : select, label);   // logs why it could not be prepared
        return false;
    }

    // Read every row first: the writes must not disturb the reading cursor.
    struct Row {
        sqlite3_int64 rowid;
        QStringList texts;
    };
    QList<Row> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(reader.get())) == SQLITE_ROW) {
        Row row{sqlite3_column_int64(reader.get(), 0), {}};
        for (int i = 0; i < sourceColumns.size(); ++i)
            row.texts.append(columnText(reader.get(), i + 1));
        rows.append(row);
    }
    if (step != SQLITE_DONE) {
        db.Execute(select, label);
        return false;
    }
    // Finalizes the SELECT so that it holds nothing open on the table while the updates run.
    reader.reset();

    QStringList target;
    for (const Row& row : rows) {
        // The list is shared by all rows; clearing it keeps one row's texts out of the next. A
        // target the callback leaves out is written as empty text.
        target.clear();
        if (!convert(row.texts, target))
            continue;
        QList<QByteArray> bound;
        for (int i = 0; i < targetColumns.size(); ++i) {
            bound.append(target.value(i).toUtf8());
            sqlite3_bind_text(writer.get(), i + 1, bound.last().constData(), int(bound.last().size()), SQLITE_TRANSIENT);
        }
        // Parameters count from 1: with two targets they take 1 and 2, and the rowid takes 3.
        sqlite3_bind_int64(writer.get(), int(targetColumns.size()) + 1, row.rowid);
        const int written = sqlite3_step(writer.get());
        // The reset comes before the check, so the statement is ready for the next row and no
        // longer active when a failed write is run again.
        sqlite3_reset(writer.get());
        if (written != SQLITE_DONE) {
            QVariantList values;
            for (const QString& text : target)
                values.append(text);
            values.append(qint64(row.rowid));
            db.Execute(update, values, label);   // logs the failure under the label
            return false;
        }
    }
    return true;
}
