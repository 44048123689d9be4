#pragma once

#include <QTemporaryDir>

#include "BenchSupport.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "SchemaRegistry.h"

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

private:
    BenchDataFile() : m_db(m_prompter)
    {
        const QString path = m_folder.filePath(DataFile::FileName());
        const QByteArray key = QByteArrayLiteral("bench key");
        if (!DataFile::Create(path, key, SchemaRegistry::instance()))
            return;
        m_db.SetKey(key);
        m_db.DatabaseName(path);
        m_ready = m_db.OpenDB()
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
