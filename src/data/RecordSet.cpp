#include "RecordSet.h"

#include <QList>
#include <QVector>

#include <sqlite3.h>

#include "JetErrors.h"
#include "SqlScan.h"
#include "SqlStatement.h"

struct RecordSetData {
    RecordSetType type = RecordSetType::Snapshot;
    bool open = true;
    sqlite3* db = nullptr;
    QStringList names;
    QStringList declaredTypes;

    // A snapshot's rows; a keyed dynaset's values at open when it has expression columns.
    QVector<QVariantList> rows;

    // A keyed dynaset.
    bool keyed = false;
    QString table;                 // the table's name as the schema spells it
    QStringList origin;            // per field, its table column; empty for an expression
    QVector<qint64> keys;          // row ids
    QVector<bool> deleted;         // rows this set deleted
    qint64 deletedCount = 0;
    SqlStatement fetch;            // the current values of one row by its id

    qsizetype pos = 0;             // -1 before the first row, size() after the last
    bool cached = false;
    bool currentGone = false;
    QVariantList current;

    int editMode = 0;
    QVariantList buffer;
    QVector<bool> changed;

    qsizetype size() const { return keyed ? keys.size() : rows.size(); }
    bool isDeleted(qsizetype i) const { return keyed && deleted.at(i); }
    qint64 liveCount() const
    {
        if (!keyed)
            return rows.size();
        return keys.size() - deletedCount;
    }
    void close()
    {
        fetch.Finalize();
        rows.clear();
        keys.clear();
        deleted.clear();
        current.clear();
        buffer.clear();
        editMode = 0;
        open = false;
        db = nullptr;
    }
};

namespace {

[[noreturn]] void fail(int number, const QString& text)
{
    throw DbError(number, text);
}

[[noreturn]] void noCurrentRecord()
{
    fail(JetError::NoCurrentRecord, QStringLiteral("No current record."));
}

[[noreturn]] void recordDeleted()
{
    fail(JetError::RecordDeleted, QStringLiteral("Record is deleted."));
}

[[noreturn]] void readOnly()
{
    fail(JetError::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

void readColumns(const SqlStatement& statement, int first, RecordSetData& set)
{
    sqlite3_stmt* stmt = statement.handle();
    for (int i = first; i < statement.ColumnCount(); ++i) {
        set.names.append(statement.ColumnName(i));
        set.declaredTypes.append(QString::fromUtf8(sqlite3_column_decltype(stmt, i)));
    }
}

QVariantList readRow(const SqlStatement& statement, int first)
{
    QVariantList row;
    row.reserve(statement.ColumnCount() - first);
    for (int i = first; i < statement.ColumnCount(); ++i)
        row.append(statement.Column(i));
    return row;
}

QString sourceStatement(const QString& sql)
{
    QString table;
    if (IsBareTableName(sql, &table))
        return QStringLiteral("SELECT * FROM ") + QuoteIdentifier(table);
    return sql;
}

// A record set opens only over a statement that returns rows: one that changes the
// file (an INSERT, UPDATE, DELETE, a table change) or only steers the connection (a
// transaction command) is refused before it runs, as the engine refused an action
// query. A read-only PRAGMA about a missing table returns no columns and still opens,
// empty.
void requireRowSource(const SqlStatement& statement, const QString& sql)
{
    sqlite3_stmt* stmt = statement.handle();
    const bool reads = sqlite3_stmt_readonly(stmt) != 0;
    const bool pragma = sql.trimmed().startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive);
    if (!reads || (sqlite3_column_count(stmt) == 0 && !pragma))
        throw DbError(JetError::InvalidOperation, QStringLiteral("Invalid operation."));
}

// Prepares the select with the row id as its first column, when its rows can be
// written back one by one; a null statement otherwise.
SqlStatement keyedStatement(sqlite3* db, const QString& sql)
{
    const qsizetype at = KeyInsertPosition(sql);
    if (at < 0)
        return {};
    const QString withKey = sql.left(at) + QStringLiteral(" _rowid_,") + sql.mid(at);
    try {
        SqlStatement statement = SqlStatement::Prepare(db, withKey);
        const char* table = sqlite3_column_table_name(statement.handle(), 0);
        const char* column = sqlite3_column_origin_name(statement.handle(), 0);
        if (table && column && qstricmp(column, "rowid") == 0)
            return statement;
    } catch (const DbError&) {
        // Not a select of one table's rows (a join names the row id twice): read-only.
    }
    return {};
}

}

RecordSet RecordSet::OpenSnapshot(sqlite3* db, const QString& sql, const QVariantList& params)
{
    SqlStatement statement = PrepareSnapshot(db, sql);
    return ReadSnapshot(db, statement, params);
}

SqlStatement RecordSet::PrepareSnapshot(sqlite3* db, const QString& sql)
{
    const QString source = sourceStatement(sql);
    SqlStatement statement = SqlStatement::Prepare(db, source);
    requireRowSource(statement, source);
    return statement;
}

RecordSet RecordSet::ReadSnapshot(sqlite3* db, SqlStatement& statement, const QVariantList& params)
{
    struct Rewind {
        sqlite3_stmt* stmt;
        ~Rewind()
        {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    } rewind{statement.handle()};
    statement.Bind(params);
    auto set = std::make_shared<RecordSetData>();
    set->type = RecordSetType::Snapshot;
    set->db = db;
    // A kept statement is prepared again by its first step when the tables changed since
    // its last read: its columns are read after that step.
    bool row = statement.Step();
    readColumns(statement, 0, *set);
    for (; row; row = statement.Step())
        set->rows.append(readRow(statement, 0));
    RecordSet result;
    result.d = std::move(set);
    return result;
}

RecordSet RecordSet::OpenDynaset(sqlite3* db, const QString& sql, const QVariantList& params,
                                 RecordSetType type)
{
    const QString source = sourceStatement(sql);
    // Prepare the caller's statement first so that its own failure is the one reported.
    SqlStatement plain = SqlStatement::Prepare(db, source);
    requireRowSource(plain, source);
    SqlStatement keyedSelect = keyedStatement(db, source);
    if (keyedSelect.IsNull()) {
        RecordSet result = OpenSnapshot(db, source, params);
        result.d->type = type;
        return result;
    }
    plain.Finalize();

    auto set = std::make_shared<RecordSetData>();
    set->type = type;
    set->db = db;
    set->keyed = true;
    sqlite3_stmt* stmt = keyedSelect.handle();
    set->table = QString::fromUtf8(sqlite3_column_table_name(stmt, 0));
    readColumns(keyedSelect, 1, *set);
    bool expressions = false;
    QStringList fetchColumns;
    for (int i = 1; i < keyedSelect.ColumnCount(); ++i) {
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* column = sqlite3_column_origin_name(stmt, i);
        if (table && column && set->table == QString::fromUtf8(table)) {
            set->origin.append(QString::fromUtf8(column));
            fetchColumns.append(QuoteIdentifier(set->origin.last()));
        } else {
            set->origin.append(QString());
            expressions = true;
        }
    }
    keyedSelect.Bind(params);
    while (keyedSelect.Step()) {
        set->keys.append(keyedSelect.Column(0).toLongLong());
        if (expressions)
            set->rows.append(readRow(keyedSelect, 1));
    }
    set->deleted.fill(false, set->keys.size());
    fetchColumns.prepend(QStringLiteral("_rowid_"));
    set->fetch = SqlStatement::Prepare(db, QStringLiteral("SELECT ") + fetchColumns.join(QStringLiteral(", "))
                                               + QStringLiteral(" FROM ") + QuoteIdentifier(set->table)
                                               + QStringLiteral(" WHERE _rowid_ = ?"));
    RecordSet result;
    result.d = std::move(set);
    return result;
}

void RecordSet::closeShared(const std::shared_ptr<RecordSetData>& set)
{
    if (set)
        set->close();
}

RecordSetData& RecordSet::data() const
{
    if (!d)
        fail(JetError::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    if (!d->open)
        fail(JetError::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
    return *d;
}

bool RecordSet::IsOpen() const
{
    return d && d->open;
}

RecordSetType RecordSet::Type() const
{
    return data().type;
}

bool RecordSet::Updatable() const
{
    return data().keyed;
}

bool RecordSet::IsBOF() const
{
    const RecordSetData& set = data();
    return set.liveCount() == 0 || set.pos < 0;
}

bool RecordSet::IsEOF() const
{
    const RecordSetData& set = data();
    return set.liveCount() == 0 || set.pos >= set.size();
}

namespace {

void leaveRow(RecordSetData& set)
{
    set.editMode = 0;
    set.cached = false;
}

}

void RecordSet::MoveFirst()
{
    RecordSetData& set = data();
    if (set.liveCount() == 0)
        noCurrentRecord();
    leaveRow(set);
    set.pos = 0;
    while (set.isDeleted(set.pos))
        ++set.pos;
}

void RecordSet::MoveLast()
{
    RecordSetData& set = data();
    if (set.liveCount() == 0)
        noCurrentRecord();
    leaveRow(set);
    set.pos = set.size() - 1;
    while (set.isDeleted(set.pos))
        --set.pos;
}

void RecordSet::MoveNext()
{
    if (IsEOF())
        noCurrentRecord();
    RecordSetData& set = data();
    leaveRow(set);
    do {
        ++set.pos;
    } while (set.pos < set.size() && set.isDeleted(set.pos));
}

void RecordSet::MovePrevious()
{
    if (IsBOF())
        noCurrentRecord();
    RecordSetData& set = data();
    leaveRow(set);
    do {
        --set.pos;
    } while (set.pos >= 0 && set.isDeleted(set.pos));
}

qint64 RecordSet::RecordCount() const
{
    return data().liveCount();
}

int RecordSet::FieldCount() const
{
    return int(data().names.size());
}

QStringList RecordSet::FieldNames() const
{
    return data().names;
}

int RecordSet::FieldIndex(const QString& name) const
{
    const QStringList& names = data().names;
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int RecordSet::checkedIndex(const QString& name) const
{
    const int index = FieldIndex(name);
    if (index < 0)
        fail(JetError::ItemNotFound, QStringLiteral("Item not found in this collection."));
    return index;
}

QString RecordSet::FieldType(int index) const
{
    const RecordSetData& set = data();
    if (index < 0 || index >= set.declaredTypes.size())
        fail(JetError::ItemNotFound, QStringLiteral("Item not found in this collection."));
    return set.declaredTypes.at(index);
}

namespace {

// The current row's values, read again through its row id for a keyed dynaset.
const QVariantList& currentRow(RecordSetData& set)
{
    if (set.liveCount() == 0 || set.pos < 0 || set.pos >= set.size())
        noCurrentRecord();
    if (!set.keyed)
        return set.rows.at(set.pos);
    if (set.isDeleted(set.pos))
        recordDeleted();
    if (!set.cached) {
        set.fetch.Bind({set.keys.at(set.pos)});
        const bool found = set.fetch.Step();
        set.currentGone = !found;
        if (found) {
            set.current.clear();
            int column = 1;
            for (qsizetype i = 0; i < set.names.size(); ++i) {
                if (set.origin.at(i).isEmpty())
                    set.current.append(set.rows.at(set.pos).at(i));
                else
                    set.current.append(set.fetch.Column(column++));
            }
        }
        set.fetch.Reset();
        set.cached = true;
    }
    if (set.currentGone)
        recordDeleted();
    return set.current;
}

}

QVariant RecordSet::Value(int index) const
{
    RecordSetData& set = data();
    if (index < 0 || index >= set.names.size())
        fail(JetError::ItemNotFound, QStringLiteral("Item not found in this collection."));
    if (set.editMode != 0)
        return set.buffer.at(index);
    return currentRow(set).at(index);
}

QVariant RecordSet::Value(const QString& name) const
{
    return Value(checkedIndex(name));
}

void RecordSet::SetValue(int index, const QVariant& value)
{
    RecordSetData& set = data();
    if (index < 0 || index >= set.names.size())
        fail(JetError::ItemNotFound, QStringLiteral("Item not found in this collection."));
    if (set.editMode == 0)
        fail(JetError::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    if (set.origin.at(index).isEmpty())
        fail(JetError::FieldNotUpdatable, QStringLiteral("Field cannot be updated."));
    set.buffer[index] = value;
    set.changed[index] = true;
}

void RecordSet::SetValue(const QString& name, const QVariant& value)
{
    SetValue(checkedIndex(name), value);
}

int RecordSet::EditMode() const
{
    return data().editMode;
}

void RecordSet::AddNew()
{
    RecordSetData& set = data();
    if (!set.keyed)
        readOnly();
    set.buffer = QVariantList(set.names.size());
    set.changed.fill(false, set.names.size());
    set.editMode = 2;
}

void RecordSet::Edit()
{
    RecordSetData& set = data();
    if (!set.keyed)
        readOnly();
    set.editMode = 0;
    set.buffer = currentRow(set);
    set.changed.fill(false, set.names.size());
    set.editMode = 1;
}

void RecordSet::Update()
{
    RecordSetData& set = data();
    if (set.editMode == 0)
        fail(JetError::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList columns;
    QVariantList values;
    for (qsizetype i = 0; i < set.names.size(); ++i) {
        if (set.changed.at(i)) {
            columns.append(QuoteIdentifier(set.origin.at(i)));
            values.append(set.buffer.at(i));
        }
    }
    const QString table = QuoteIdentifier(set.table);
    if (set.editMode == 2) {
        QString sql;
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marks;
            marks.fill(QStringLiteral("?"), columns.size());
            sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        SqlStatement insert = SqlStatement::Prepare(set.db, sql);
        insert.Bind(values);
        insert.Run();
        set.keys.append(sqlite3_last_insert_rowid(set.db));
        set.deleted.append(false);
        if (set.origin.contains(QString()))
            set.rows.append(QVariantList(set.names.size()));
    } else if (!columns.isEmpty()) {
        SqlStatement update = SqlStatement::Prepare(
            set.db, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ")
                        + columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE _rowid_ = ?"));
        values.append(set.keys.at(set.pos));
        update.Bind(values);
        update.Run();
        if (sqlite3_changes(set.db) == 0)
            recordDeleted();
    }
    leaveRow(set);
}

void RecordSet::CancelUpdate()
{
    RecordSetData& set = data();
    if (set.editMode == 0)
        fail(JetError::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    leaveRow(set);
}

void RecordSet::Delete()
{
    RecordSetData& set = data();
    if (!set.keyed)
        readOnly();
    currentRow(set);
    SqlStatement remove = SqlStatement::Prepare(
        set.db, QStringLiteral("DELETE FROM ") + QuoteIdentifier(set.table) + QStringLiteral(" WHERE _rowid_ = ?"));
    remove.Bind({set.keys.at(set.pos)});
    remove.Run();
    set.deleted[set.pos] = true;
    ++set.deletedCount;
    leaveRow(set);
}

void RecordSet::Close()
{
    if (d)
        d->close();
}
