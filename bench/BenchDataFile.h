#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "DBObj.h"
#include "DbError.h"
#include "DataFileMaker.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"

// The count a query of the open file gives ("SELECT count(*) FROM ..."), its values
// bound; -1 when the query fails.
inline qint64 BenchCount(DBObj& db, const QString& sql, const QVariantList& values = {})
{
    try {
        SqlStatement count = SqlStatement::Prepare(db.GetDBHandle(), sql);
        count.Bind(values);
        return count.Step() ? count.Column(0).toLongLong() : -1;
    } catch (const DbError&) {
        return -1;
    }
}

// A new data file with every table of the schema registry at `path`, opened by `db`
// with `key`. False, with the reason in `why` when there is one, when it could not be
// made or opened.
inline bool OpenNewBenchDataFile(DBObj& db, const QString& path, const QByteArray& key, QString* why = nullptr)
{
    if (!DataFile::Create(path, key, SchemaRegistry::instance(), why))
        return false;
    db.SetKey(key);
    db.DatabaseName(path);
    if (db.OpenDB())
        return true;
    if (why)
        *why = QStringLiteral("the data file did not open");
    return false;
}

// A data file made from the schema registry in a temporary folder, opened for a whole
// benchmark run, with payer 1 "Acme" (12-3456789) on file. db() is null when it could
// not be made.
class BenchDataFile {
public:
    static BenchDataFile& instance()
    {
        static BenchDataFile file;
        return file;
    }
    DBObj* db() { return m_ready ? &m_db : nullptr; }
    // Puts a new file, with payer 1 alone, in place of the one open: a benchmark that
    // writes many rows measures each run on the same empty file, not on the pages the
    // rows of the run before left free. db() is null when it could not be made.
    DBObj* renew()
    {
        m_db.CloseDB();
        const QString path = m_folder.filePath(DataFile::FileName());
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        m_ready = makeFile();
        return db();
    }
    // The temporary folder that holds the file, for the files a benchmark writes beside it.
    QString folder() const { return m_folder.path(); }

private:
    BenchDataFile() : m_db(m_prompter) { m_ready = makeFile(); }
    bool makeFile()
    {
        return OpenNewBenchDataFile(m_db, m_folder.filePath(DataFile::FileName()), QByteArrayLiteral("bench key"))
               && m_db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME, COMP_ID, CITY, STATE, ZIP) "
                                              "VALUES (1, 'Acme', '12-3456789', 'Denver', 'CO', '80202')"),
                               QStringLiteral("bench"))
                      == 0;
    }
    ~BenchDataFile() { m_db.CloseDB(); }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    bool m_ready = false;
};
