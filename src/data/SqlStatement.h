#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement, owned (finalized on destruction). Values reach it
// only as bound parameters; it never holds more than one statement.
class SqlStatement {
public:
    SqlStatement() = default;
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Prepares exactly one statement. Throws DbError for an engine failure, for an
    // empty text (3129) and for any statement after the first (3142).
    static SqlStatement Prepare(sqlite3* db, const QString& sql);

    bool IsNull() const { return m_stmt == nullptr; }
    sqlite3_stmt* handle() const { return m_stmt; }

    // Binds the values to the ? placeholders in order; 3061 when the counts differ.
    void Bind(const QVariantList& values);
    // Moves to the next row: true while a row is ready, false when done. A failure
    // resets the statement and throws DbError.
    bool Step();
    // Runs the statement to its end.
    void Run();
    void Reset();
    void Finalize();
    // Hands the statement over to the caller, who finalizes it.
    sqlite3_stmt* Release();

    int ColumnCount() const;
    QString ColumnName(int column) const;
    QVariant Column(int column) const;

private:
    SqlStatement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

// Binds one value: Null for an invalid or null value, -1/0 for a Boolean, 64-bit
// integers, doubles, texts, blobs; dates as yyyy-MM-dd, date-times as
// yyyy-MM-dd HH:mm:ss, times as HH:mm:ss.
int BindSqlValue(sqlite3_stmt* stmt, int index, const QVariant& value);
// Text never reaches a statement holding the NUL character: SQLite's length() and its
// text functions stop at it, so a column's length check would see only what comes
// before it. Throws DbError (JetError::TextHoldsNul, TextHoldsNulDescription()) when a
// value is such a text; blobs may hold any byte.
void RefuseTextWithNul(const QVariantList& values);
QString TextHoldsNulDescription();
// The value of a result column: qlonglong, double, QString, QByteArray or a null QVariant.
QVariant SqlColumnValue(sqlite3_stmt* stmt, int column);
