#pragma once

#include <QByteArray>
#include <QString>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "SchemaRegistry.h"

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
