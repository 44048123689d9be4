#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringEncoder>
#include <QVariantList>

#include <optional>
#include <stdexcept>

class DBObj;

// A step of an import that failed: the description of the statement (as the SQL error
// log names it). The frame rolls the whole import back and reports it.
class ImportFailure : public std::runtime_error {
public:
    explicit ImportFailure(const QString& step) : std::runtime_error(step.toStdString()), m_step(step) {}
    const QString& step() const { return m_step; }

private:
    QString m_step;
};

// Runs one statement through the database object (which logs a failure under
// `description`); a failure is thrown as ImportFailure.
void ImportExec(DBObj& db, const QString& sql, const QVariantList& params, const QString& description);
// One statement run for many rows, prepared once. A row the engine refuses is run once
// more through the database object, which logs it under `description`, and the
// failure is thrown as ImportFailure.
class ImportRows {
public:
    ImportRows(DBObj& db, const QString& sql, const QString& description);
    ~ImportRows();
    ImportRows(const ImportRows&) = delete;
    ImportRows& operator=(const ImportRows&) = delete;
    void run(const QVariantList& values);

private:
    bool bind(const QVariantList& values);

    DBObj& m_db;
    QString m_sql;
    QString m_description;
    struct sqlite3_stmt* m_statement = nullptr;
    QByteArray m_text;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// Rows that one statement then takes in the order they were added, in place of one
// statement per row: a table in the connection's temporary store (temp.`name`, the
// columns as declared), dropped when the list goes. A row the engine refuses is logged
// under `description` and thrown as ImportFailure. `ready()` is false when the table
// could not be made; the caller then goes row by row.
class ImportJoinList {
public:
    ImportJoinList(DBObj& db, const QString& name, const QStringList& columns, const QString& description);
    ~ImportJoinList();
    ImportJoinList(const ImportJoinList&) = delete;
    ImportJoinList& operator=(const ImportJoinList&) = delete;
    bool ready() const { return m_rows != nullptr; }
    void add(const QVariantList& values);
    // "temp.name", for the statement that joins it; its rowid is the order of adding.
    QString table() const;

private:
    DBObj& m_db;
    QString m_name;
    ImportRows* m_rows = nullptr;
};

// The first value of a query (null when no row); a failure is thrown as ImportFailure.
QVariant ImportScalar(DBObj& db, const QString& sql, const QVariantList& params, const QString& description);
// The text of a result column of a stepped statement: null for NULL, a number as its
// digits; what SqlStatement::Column(column).toString() gives, without the variant.
QString ImportColumnText(struct sqlite3_stmt* statement, int column);
// "[name]".
QString Bracket(const QString& name);

// While an import runs the connection keeps the pages it works on decrypted in memory:
// a large import touches the staging table, the recipients and the returns again and
// again. The former size comes back when the import ends.
class ImportPageCache {
public:
    explicit ImportPageCache(DBObj& db);
    ~ImportPageCache();
    ImportPageCache(const ImportPageCache&) = delete;
    ImportPageCache& operator=(const ImportPageCache&) = delete;

private:
    DBObj& m_db;
    std::optional<qint64> m_former;
};

// While an import runs, its staging table is a copy in the connection's temporary store
// (in memory) under the same name, with the same columns and indexes: every statement
// of the import reaches it by that name, and the staged rows cost no page of the data
// file, no encryption and no journal. Made once the file's staging table is emptied;
// dropped again when the import ends, committed or rolled back. Where the copy cannot be
// made the import works on the file's table as before.
class ImportStagingCopy {
public:
    ImportStagingCopy(DBObj& db, const QString& table);
    ~ImportStagingCopy();
    ImportStagingCopy(const ImportStagingCopy&) = delete;
    ImportStagingCopy& operator=(const ImportStagingCopy&) = delete;

private:
    DBObj& m_db;
    QString m_table;
    bool m_made = false;
};
