#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>

#include "RunRows.h"

class DBObj;
struct sqlite3;
struct sqlite3_stmt;

// The records of a run kept for a preview that draws its pages as they are shown, long
// after the print tables were emptied for the next job: a file of their own in the
// system's temporary folder, encrypted with a key made for it that lives only in this
// object (the records hold TINs). Only a few pages' worth of it stand in memory. The
// file's name is removed once it is written and opened for reading, so the file goes
// with the object, or with the program however it ends.
class StoredRunRows : public RunRows {
public:
    ~StoredRunRows() override;
    StoredRunRows(const StoredRunRows&) = delete;
    StoredRunRows& operator=(const StoredRunRows&) = delete;

    // Writes the rows `select` reads from the open data file, in its order, into a new
    // store, in one statement of the data file's connection (which must be outside a
    // unit of work); the pages read the first `columns` columns of each. None, with the
    // reason in `error`, when the store could not be made or written.
    static std::shared_ptr<StoredRunRows> copy(DBObj& db, const QString& select, qsizetype columns,
                                               ReportError& error);

    qsizetype size() const override { return m_size; }
    bool read(qsizetype first, qsizetype count, QList<QStringList>& rows, ReportError& error) override;
    // The memory the store's connection holds (its page cache and statements).
    qint64 heldBytes() const override;


private:
    explicit StoredRunRows(qsizetype columns);
    bool fill(DBObj& db, const QString& select, ReportError& error);
    bool open(ReportError& error);
    bool fail(ReportError& error, const QString& what, const QString& why);

    qsizetype m_columns;
    QTemporaryFile m_file;
    QByteArray m_key;
    sqlite3* m_store = nullptr;
    sqlite3_stmt* m_read = nullptr;
    qsizetype m_size = 0;
};
