#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringEncoder>
#include <QVariantList>

#include <initializer_list>
#include <map>
#include <memory>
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
    // The same for a row of texts followed by `more` (a null text, like a variant of
    // one, is bound as an empty text).
    void run(const QStringList& texts, const QVariantList& more);

    // A row bound value by value (parameters from 0), then run by `step`: the bound
    // row is stepped; when one of the binds or the step failed, `values()` gives the
    // whole row for the database object to log, and the failure is thrown.
    bool bindValue(int index, const QVariant& value);
    bool bindText(int index, const QString& text);
    // A text given as its UTF-8 bytes (without NUL), copied into the parameter's own buffer.
    bool bindUtf8(int index, QByteArrayView text);
    // The value of a text column of a stepped statement as it stands (a null as the
    // empty text that ImportColumnText's null gives when bound); false
    // for any other kind of value or a text that holds a NUL, which the caller binds
    // through its text instead. The value is bound in place: `from` must not step on
    // before this row's step.
    bool bindColumn(int index, struct sqlite3_stmt* from, int column);
    template <typename Values>
    void step(bool bound, Values values)
    {
        if (!stepBound(bound)) {
            engineChecksAgain();
            ImportExec(m_db, m_sql, values(), m_description);   // logs the failure and throws
        }
    }
    int parameters() const;

    // The parameters from the first on are the columns `columns` of `table`, and the
    // statement gives `emptyColumns` the empty text: each row's texts are held to the
    // checks the table's text columns carry (at most the column's size in characters;
    // not empty where the column takes no empty text) before the row is stepped, so that
    // the rows can go in while the engine's own checks are off (ImportOwnChecks). A row
    // that fails one is run as a refused row is, with the engine's checks back on, which
    // then refuse it. False when the rows cannot be checked so (a column the statement
    // leaves to a default text, an empty text where none is taken, a table unknown or
    // not made as the program makes it); the engine's checks must then stay on.
    bool checkAs(const QString& table, const QStringList& columns, const QStringList& emptyColumns = {});

private:
    struct TextRule {
        int size = 0;        // 0: no rule
        bool nonEmpty = false;
    };
    bool stepBound(bool bound);
    bool bindVariants(const QVariantList& values, int from);
    bool bindEmpty(int index);
    void holdTo(int index, const QString& text);
    void holdTo(int index, const char* utf8, int bytes);
    void engineChecksAgain();

    DBObj& m_db;
    QString m_sql;
    QString m_description;
    struct sqlite3_stmt* m_statement = nullptr;
    QList<QByteArray> m_texts;   // each parameter's encoded text, kept until its next bind
    QList<bool> m_boundEmpty;    // by parameter: bound to the empty text, which stays bound
    QList<TextRule> m_rules;     // by parameter, when the rows are checked here
    bool m_misfit = false;       // a text of the row being bound breaks its column's rule
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// One statement for many rows, prepared once for each label its rows are logged under
// (made when that label is first asked for).
class ImportRowsByLabel {
public:
    ImportRowsByLabel(DBObj& db, QString sql) : m_db(db), m_sql(std::move(sql)) {}
    ImportRows& operator[](const QString& label)
    {
        std::unique_ptr<ImportRows>& rows = m_rows[label];
        if (!rows)
            rows = std::make_unique<ImportRows>(m_db, m_sql, label);
        return *rows;
    }

private:
    DBObj& m_db;
    QString m_sql;
    std::map<QString, std::unique_ptr<ImportRows>> m_rows;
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
// The UTF-8 bytes of a result column of a stepped statement as the engine gives them as
// text, until the statement steps again; empty for NULL.
QByteArrayView ImportColumnBytes(struct sqlite3_stmt* statement, int column);
// Appends the UTF-8 bytes of `text` to `key` with the ASCII letters in lower case, as the
// engine's NOCASE compares them: texts equal under it give equal keys, others not.
void AppendImportFolded(QByteArray& key, QByteArrayView text);
// The same for the texts of result columns of a stepped statement (a null as empty), one
// '\1' between two: the key the import matches rows and recipients by.
void AppendImportFoldedColumns(QByteArray& key, struct sqlite3_stmt* statement, std::initializer_list<int> columns);
// "[name]".
QString Bracket(const QString& name);

// The engine's checks of the columns' widths and empty texts off while a statement whose
// rows ImportRows checks itself (`checkAs`) writes them, and on again when this goes: the
// engine then runs one test per text in place of a function call per constraint. The
// scope holds no statement of rows not checked so.
class ImportOwnChecks {
public:
    explicit ImportOwnChecks(DBObj& db);
    ~ImportOwnChecks();
    ImportOwnChecks(const ImportOwnChecks&) = delete;
    ImportOwnChecks& operator=(const ImportOwnChecks&) = delete;

private:
    DBObj& m_db;
};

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

// While a table of the data file that holds no row yet takes an import's rows, its indexes
// that hold no rule (all but the unique ones) are left out, and `restore()` makes them again
// once the rows are in: one sort each in place of an index insert per row. A table that
// already holds rows keeps its indexes, and each row goes into them as it comes. Used
// inside the import's transaction, whose rollback brings the indexes back as they were.
class ImportIndexesAfterRows {
public:
    // `table` is the table's name, bare.
    ImportIndexesAfterRows(DBObj& db, const QString& table, const QString& description);
    // Makes them again where this began without them, before any statement that reads the
    // table by them; a failure is thrown as ImportFailure under `description`.
    void restore();
    ~ImportIndexesAfterRows();
    ImportIndexesAfterRows(const ImportIndexesAfterRows&) = delete;
    ImportIndexesAfterRows& operator=(const ImportIndexesAfterRows&) = delete;

private:
    DBObj& m_db;
    QString m_description;
    QStringList m_indexes;   // the statements that make them, as the file holds them
};

// While an import runs, its staging table is a copy in the connection's temporary store
// (in memory) under the same name, with the same columns and indexes: every statement
// of the import reaches it by that name, and the staged rows cost no page of the data
// file, no encryption and no journal. Made once the file's staging table is emptied;
// dropped again when the import ends, committed or rolled back. Where the copy cannot be
// made the import works on the file's table as before.
// With `indexesLater`, the indexes that do not hold a rule (all but the unique ones) are
// made by `addIndexes()`, once the rows are staged: one sort in place of an index insert
// per row.
class ImportStagingCopy {
public:
    ImportStagingCopy(DBObj& db, const QString& table, bool indexesLater = false);
    ~ImportStagingCopy();
    ImportStagingCopy(const ImportStagingCopy&) = delete;
    ImportStagingCopy& operator=(const ImportStagingCopy&) = delete;
    // The indexes held back; a failure leaves the copy without them (they only speed
    // the look-ups up).
    void addIndexes();

private:
    DBObj& m_db;
    QString m_table;
    bool m_made = false;
    QStringList m_later;
};
