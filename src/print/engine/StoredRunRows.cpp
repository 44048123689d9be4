#include "StoredRunRows.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <sqlite3.h>

#include "DBObj.h"
#include "DbError.h"
#include "JetErrors.h"
#include "RecordSet.h"
#include "SqlStatement.h"

namespace {

// The name the store is attached under while it is written.
const QString kSchema = QStringLiteral("tallyform_preview");
// Large pages: the store is written once, in one go, and read a page of forms at a time.
constexpr int kPageSize = 16384;
// The store's page cache while it is read: a few pages of forms, whatever the run's size.
constexpr int kCacheKiB = 512;

// A key of 256 random bits, given as raw key data: no key derivation to wait for.
QByteArray newKey()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return "x'" + bytes.toHex() + "'";
}

} // namespace

StoredRunRows::StoredRunRows(qsizetype columns)
    : m_columns(columns), m_file(QDir(QDir::tempPath()).filePath(QStringLiteral("tallyform-preview-XXXXXX")))
{
}

StoredRunRows::~StoredRunRows()
{
    sqlite3_finalize(m_read);
    sqlite3_close_v2(m_store);
}

bool StoredRunRows::fail(ReportError& error, const QString& what, const QString& why)
{
    error = {JetError::DiskError, QStringLiteral("The pages of the preview could not be kept (%1): %2").arg(what, why)};
    return false;
}

std::shared_ptr<StoredRunRows> StoredRunRows::copy(DBObj& db, const QString& select, qsizetype columns,
                                                   ReportError& error)
{
    std::shared_ptr<StoredRunRows> store(new StoredRunRows(columns));
    if (!store->fill(db, select, error) || !store->open(error))
        return {};
    return store;
}

bool StoredRunRows::fill(DBObj& db, const QString& select, ReportError& error)
{
    // Made by the temporary file readable by its owner alone, then filled by the data
    // file's connection, where the rows are, in one statement.
    if (!m_file.open())
        return fail(error, QStringLiteral("no file in the temporary folder"), m_file.errorString());
    m_file.close();
    m_key = newKey();
    if (db.Exec(QStringLiteral("ATTACH DATABASE ? AS ") + kSchema + QStringLiteral(" KEY ?"), {m_file.fileName(), m_key})
        != 0)
        return fail(error, QStringLiteral("the file would not open"), db.LastErrorDescription());
    const auto detach = qScopeGuard([&db] { db.Exec(QStringLiteral("DETACH DATABASE ") + kSchema); });
    // Nothing of it is worth keeping past the window that reads it: no journal, no flushing.
    const QByteArray schema = kSchema.toLatin1();
    const QByteArray settings = "PRAGMA " + schema + ".cipher_page_size = " + QByteArray::number(kPageSize) + "; PRAGMA "
        + schema + ".journal_mode = OFF; PRAGMA " + schema + ".synchronous = OFF;";
    if (sqlite3_exec(db.GetDBHandle(), settings.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(error, QStringLiteral("the file could not be set up"),
                    QString::fromUtf8(sqlite3_errmsg(db.GetDBHandle())));
    if (db.Exec(QStringLiteral("CREATE TABLE ") + kSchema + QStringLiteral(".records AS ") + select) != 0)
        return fail(error, QStringLiteral("the records were not written"), db.LastErrorDescription());
    try {
        // The records are numbered from 1 in the order they were written.
        const RecordSet last = RecordSet::OpenSnapshot(
            db.GetDBHandle(), QStringLiteral("SELECT ifnull(max(rowid), 0) FROM ") + kSchema + QStringLiteral(".records"),
            {});
        m_size = last.Value(0).toLongLong();
    } catch (const DbError& failure) {
        return fail(error, QStringLiteral("the records were not written"), failure.description());
    }
    return true;
}

bool StoredRunRows::open(ReportError& error)
{
    const auto why = [this] { return QString::fromUtf8(sqlite3_errmsg(m_store)); };
    if (sqlite3_open_v2(QFile::encodeName(m_file.fileName()).constData(), &m_store, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return fail(error, QStringLiteral("the file would not open"), why());
    const QByteArray settings = "PRAGMA cipher_page_size = " + QByteArray::number(kPageSize) + "; PRAGMA cache_size = -"
        + QByteArray::number(kCacheKiB) + ";";
    if (sqlite3_key(m_store, m_key.constData(), int(m_key.size())) != SQLITE_OK
        || sqlite3_exec(m_store, settings.constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(m_store, "SELECT * FROM records WHERE rowid >= ? ORDER BY rowid LIMIT ?", -1, &m_read,
                              nullptr)
            != SQLITE_OK)
        return fail(error, QStringLiteral("the file would not open"), why());
    // The connection reads the file it holds open: its name goes at once, so that nothing
    // of it is left behind, whatever becomes of the program, once the connection closes.
    m_file.remove();
    m_key.fill('\0');
    m_key.clear();
    return true;
}

bool StoredRunRows::read(qsizetype first, qsizetype count, QList<QStringList>& rows, ReportError& error)
{
    rows.clear();
    sqlite3_bind_int64(m_read, 1, first + 1);
    sqlite3_bind_int64(m_read, 2, count);
    const int columns = std::min(int(m_columns), sqlite3_column_count(m_read));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(m_read)) == SQLITE_ROW) {
        QStringList values;
        values.reserve(columns);
        // Read as the printer's snapshot reads the print query.
        for (int i = 0; i < columns; ++i)
            values.append(SqlColumnValue(m_read, i).toString());
        rows.append(values);
    }
    sqlite3_reset(m_read);
    if (rc != SQLITE_DONE)
        return fail(error, QStringLiteral("the records could not be read"), QString::fromUtf8(sqlite3_errmsg(m_store)));
    return true;
}

qint64 StoredRunRows::heldBytes() const
{
    qint64 bytes = 0;
    for (int what : {SQLITE_DBSTATUS_CACHE_USED, SQLITE_DBSTATUS_SCHEMA_USED, SQLITE_DBSTATUS_STMT_USED}) {
        int used = 0;
        int highest = 0;
        if (sqlite3_db_status(m_store, what, &used, &highest, 0) == SQLITE_OK)
            bytes += used;
    }
    return bytes;
}
