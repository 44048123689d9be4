/*
 * Wraps an SQLite statement in a move-only owner and turns engine failures into thrown DbErrors. A
 * statement comes from Prepare, takes its values through Bind, advances with Step or Run and
 * yields the current row through Column. After it has been stepped it needs Reset before the next
 * Bind, since SQLite refuses to bind to a statement that has run. The connection is only borrowed
 * and must outlive the statement. BindSqlValue and SqlColumnValue convert between QVariant and
 * SQLite's storage types and need nothing but the raw handle.
 */
#include "SqlStatement.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sqlite3.h>

#include <limits>
#include <utility>

#include "JetErrors.h"

SqlStatement::~SqlStatement()
{
    Finalize();
}

// The source is left with null pointers, so its destructor finalizes nothing and the statement has
// one owner.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept
{
    // Without this test a self-move would finalize the very statement it is about to take over.
    if (this != &other) {
        Finalize();
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

SqlStatement SqlStatement::Prepare(sqlite3* db, const QString& sql)
{
    if (!db)
        throw DbError(JetError::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    // The bytes must stay alive through the whole function, because tail points into them.
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        throw DbErrorFromEngine(db, rc);
    // Ownership is taken before the checks below, so each throw from here on also finalizes the
    // statement. A null statement with a good result code means the text held only blanks or
    // comments.
    SqlStatement statement(db, stmt);
    if (!stmt)
        throw DbError(JetError::InvalidStatement,
                      QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', "
                                     "'PROCEDURE', 'SELECT', or 'UPDATE'."));
    // Whatever follows must be blanks, semicolons or comments: SQLite's own tokenizer
    // decides by preparing the rest, which must hold no statement.
    const char* end = text.constData() + text.size();
    // For "SELECT 1; -- x" the rest prepares to no statement and tail reaches the end; for "SELECT
    // 1; SELECT 2" it yields a second one, which is finalized and refused. A tail that does not
    // advance is refused too, or the loop would never end.
    while (tail && tail < end) {
        sqlite3_stmt* extra = nullptr;
        const char* next = nullptr;
        rc = sqlite3_prepare_v2(db, tail, int(end - tail), &extra, &next);
        if (extra)
            sqlite3_finalize(extra);
        if (rc != SQLITE_OK || extra || next == tail)
            throw DbError(JetError::TextAfterStatement,
                          QStringLiteral("Characters found after end of SQL statement."));
        tail = next;
    }
    return statement;
}

void SqlStatement::Bind(const QVariantList& values)
{
    // Texts and count are checked before the first value is bound, so a refused list leaves the
    // earlier bindings as they were.
    RefuseTextWithNul(values);
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != values.size())
        throw DbError(JetError::TooFewParameters,
                      QStringLiteral("Too few parameters. Expected %1.").arg(expected));
    for (int i = 0; i < expected; ++i) {
        // SQLite numbers parameters from 1, the list from 0.
        const int rc = BindSqlValue(m_stmt, i + 1, values.at(i));
        if (rc != SQLITE_OK)
            throw DbErrorFromEngine(m_db, rc);
    }
}

bool SqlStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is built first, as later calls on the connection may replace its message. The
    // reset then ends the failed run.
    const DbError error = DbErrorFromEngine(m_db, rc);
    sqlite3_reset(m_stmt);
    throw error;
}

void SqlStatement::Run()
{
    while (Step()) {
    }
}

// The bound values survive a reset, so stepping again runs the statement with the same ones. The
// result code is ignored because it only repeats a failure that Step has already thrown.
void SqlStatement::Reset()
{
    if (m_stmt)
        sqlite3_reset(m_stmt);
}

void SqlStatement::Finalize()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    // The null makes a second call, or the destructor after this one, do nothing.
    m_stmt = nullptr;
}

sqlite3_stmt* SqlStatement::Release()
{
    m_db = nullptr;
    return std::exchange(m_stmt, nullptr);
}

int SqlStatement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqlStatement::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

// Columns count from 0 and are valid only while the last Step answered true.
QVariant SqlStatement::Column(int column) const
{
    return SqlColumnValue(m_stmt, column);
}

QString TextHoldsNulDescription()
{
    return QStringLiteral("A text holds a control character (NUL), which the database cannot take. Nothing was written.");
}

void RefuseTextWithNul(const QVariantList& values)
{
    for (const QVariant& value : values) {
        if (!value.isValid() || value.isNull())
            continue;
        switch (value.typeId()) {
        case QMetaType::QString:
            if (value.toString().contains(QChar(0)))
                throw DbError(JetError::TextHoldsNul, TextHoldsNulDescription());
            break;
        case QMetaType::QByteArray:
            break;
        default:
            // Types that BindSqlValue has no case for are bound as their text, so that text is
            // checked here as well.
            if (value.canConvert<QString>() && value.toString().contains(QChar(0)))
                throw DbError(JetError::TextHoldsNul, TextHoldsNulDescription());
        }
    }
}

int BindSqlValue(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, index, value.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // 9223372036854775808 is one past the signed range and would turn negative in the cast; as
        // a double it keeps its size but may lose low digits.
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            return sqlite3_bind_double(stmt, index, double(number));
        return sqlite3_bind_int64(stmt, index, qint64(number));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone once this function returns.
        return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    case QMetaType::QDate:
        return BindSqlValue(stmt, index, value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case QMetaType::QDateTime:
        // The text comes back through this function and binds in the default case. Fractions of a
        // second are dropped: 14:05:09.250 is stored as 14:05:09.
        return BindSqlValue(stmt, index,
                            value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::QTime:
        return BindSqlValue(stmt, index, value.toTime().toString(QStringLiteral("HH:mm:ss")));
    default: {
        // constData() is not null even for an empty text, so that binds as '' and not as NULL.
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(stmt, index, text.constData(), sqlite3_uint64(text.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

QVariant SqlColumnValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
        // The text is fetched before its length, so that the length counts the UTF-8 bytes just
        // returned.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
    }
    case SQLITE_BLOB: {
        // SQLite returns a null pointer for an empty blob, which becomes an empty array here.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt, column)));
    }
    default:
        return QVariant();
    }
}
