/*
 * Puts a second SQLite file beside the open one on the same connection and exposes its tables
 * through temporary views. AttachDataFile attaches, then reads the table list as proof, and
 * detaches again if that read fails. The views are made and dropped separately and name the schema
 * they were made for, so they are of use only while it is attached.
 */
#include "AttachedDataFile.h"

#include <QFileInfo>
#include <QVariant>

#include "DBObj.h"
#include "RecordSet.h"

std::optional<QHash<QString, QString>> AttachDataFile(DBObj& db, const QString& schema, const QString& path,
                                                      const QByteArray& key)
{
    if (db.InTransaction() || DataFileAttached(db, schema))
        return std::nullopt;
    // SQLite makes an empty file for a path that is not there, and the open data file
    // attached to itself is no other file.
    if (!AttachableDataFile(db, path))
        return std::nullopt;
    if (db.Exec(QStringLiteral("ATTACH DATABASE ? AS ") + schema + QStringLiteral(" KEY ?"), {path, key}) != 0)
        return std::nullopt;
    // A wrong key or a file that is no data file fails at its first read.
    RecordSet tables;
    // SQLite takes no bound parameter for a schema name here, so it is joined into the text and
    // must be a plain identifier.
    if (!db.OpenSnap(tables, QStringLiteral("SELECT name FROM ") + schema
                                 + QStringLiteral(".sqlite_master WHERE type = 'table'"))) {
        DetachDataFile(db, schema);
        return std::nullopt;
    }
    QHash<QString, QString> names;
    for (; !tables.IsEOF(); tables.MoveNext()) {
        const QString name = tables.Value(0).toString();
        // A table "Payers" is stored under "payers", so lookups need not know its spelling.
        names.insert(name.toLower(), name);
    }
    db.CloseSnap(tables);
    return names;
}

bool AttachableDataFile(const DBObj& db, const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists() || !file.isFile())
        return false;
    const QString open = db.GetDBName();
    // Canonical paths resolve links, so the open file is recognised under another path too.
    return open.isEmpty() || !QFileInfo(open).exists() || file.canonicalFilePath() != QFileInfo(open).canonicalFilePath();
}

bool DataFileAttached(DBObj& db, const QString& schema)
{
    RecordSet found;
    bool attached = false;
    if (db.OpenSnap(found, QStringLiteral("PRAGMA database_list"))) {
        for (; !found.IsEOF(); found.MoveNext())
            attached = attached || found.Value(1).toString() == schema;
        db.CloseSnap(found);
    }
    return attached;
}

void DetachDataFile(DBObj& db, const QString& schema)
{
    if (DataFileAttached(db, schema))
        db.Exec(QStringLiteral("DETACH DATABASE ") + schema);
}

bool CreateLinkView(DBObj& db, const QString& view, const QString& schema, const QString& table)
{
    // SQLite lets only a temporary view refer to tables of another attached file.
    return db.Exec(QStringLiteral("CREATE TEMP VIEW ") + view + QStringLiteral(" AS SELECT * FROM ") + schema
                   + QStringLiteral(".[") + table + QLatin1Char(']'))
           == 0;
}

bool LinkViewExists(DBObj& db, const QString& view)
{
    RecordSet found;
    bool exists = false;
    if (db.OpenSnap(found, QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type = 'view' AND name = ?"),
                    {view})) {
        exists = !found.IsEOF();
        db.CloseSnap(found);
    }
    return exists;
}

void DropLinkView(DBObj& db, const QString& view)
{
    // The temp prefix keeps a view of the same name in the data file untouched.
    db.Exec(QStringLiteral("DROP VIEW IF EXISTS temp.") + view);
}
