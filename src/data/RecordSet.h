#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class SqlStatement;

struct sqlite3;
struct RecordSetData;

// Record-set types, numbered as callers pass them.
enum class RecordSetType {
    Table = 1,      // a whole table; behaves as a dynaset over it
    Dynaset = 2,    // updatable, reads the rows' current values through their row ids
    Snapshot = 4,   // a read-only copy of the rows taken when it was opened
};

// The caller's record-set variable. The database object's openers fill it, its
// closers empty it; copies share one open set. A dynaset over a select of one table
// keeps the row ids of its rows and reads and writes each row through its id; over
// anything else (joins, groups, compound selects) it is read-only.
//
// Failures are thrown as DbError: 91 on an empty variable, 3420 after the database
// was closed, 3021 without a current record, 3167 on a deleted row, 3265 for an
// unknown field, 3027 when the set cannot be written, 3020 for a write outside
// Edit/AddNew, 3164 for a field that is not a table column, engine errors on Update.
class RecordSet {
public:
    RecordSet() = default;

    // True while the variable holds a set (open or closed by its database).
    bool IsSet() const { return d != nullptr; }
    bool IsOpen() const;
    RecordSetType Type() const;
    bool Updatable() const;

    bool IsBOF() const;
    bool IsEOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // Rows in the set (a snapshot's copied rows; a dynaset's rows less those it deleted).
    qint64 RecordCount() const;

    int FieldCount() const;
    QStringList FieldNames() const;
    // Position of a field by name, compared without regard to case; -1 when none.
    int FieldIndex(const QString& name) const;
    // Declared column type of a field (TEXT(50), LONG, YESNO, ...); empty for expressions.
    QString FieldType(int index) const;
    QVariant Value(int index) const;
    QVariant Value(const QString& name) const;
    void SetValue(int index, const QVariant& value);
    void SetValue(const QString& name, const QVariant& value);

    // 0 none, 1 Edit in progress, 2 AddNew in progress.
    int EditMode() const;
    void AddNew();
    void Edit();
    // Writes the pending AddNew or Edit. A new row joins the end of the set; the
    // current row stays where it was.
    void Update();
    void CancelUpdate();
    // Deletes the current row; it stays current (and reads as deleted) until a move.
    void Delete();
    void Close();

    // Opened by the database object; they throw DbError.
    static RecordSet OpenSnapshot(sqlite3* db, const QString& sql, const QVariantList& params);
    // The statement a snapshot over `sql` reads through, prepared and checked once, so
    // that the caller may keep it for the next snapshot of the same text.
    static SqlStatement PrepareSnapshot(sqlite3* db, const QString& sql);
    // A snapshot of what the prepared statement returns for the values; the statement is
    // reset and its values cleared afterwards, whether or not the read succeeded.
    static RecordSet ReadSnapshot(sqlite3* db, SqlStatement& statement, const QVariantList& params);
    static RecordSet OpenDynaset(sqlite3* db, const QString& sql, const QVariantList& params,
                                 RecordSetType type);

private:
    friend class DBObj;

    // Closes a set the database object is closing, whoever holds it.
    static void closeShared(const std::shared_ptr<RecordSetData>& set);

    RecordSetData& data() const;
    int checkedIndex(const QString& name) const;

    std::shared_ptr<RecordSetData> d;
};
