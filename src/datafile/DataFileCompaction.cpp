#include "DataFileCompaction.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cstdio>

#include <sqlite3.h>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "KeyedConnection.h"

namespace {

QByteArray quotedName(const QByteArray& name)
{
    QByteArray quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// Every table with its row count, and the schema version: what the copy must match.
bool fingerprint(KeyedConnection& connection, QList<QByteArray>& facts)
{
    QList<QByteArray> tables;
    if (!connection.column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                           "ORDER BY name",
                           tables))
        return false;
    if (!connection.column("PRAGMA user_version", facts))
        return false;
    for (const QByteArray& table : tables) {
        facts.append(table);
        if (!connection.column("SELECT count(*) FROM " + quotedName(table), facts))
            return false;
    }
    return true;
}

bool exportInto(KeyedConnection& source, const QString& targetPath, const QByteArray& key)
{
    if (!source.exec("ATTACH DATABASE ? AS compacted KEY ?", {QFile::encodeName(targetPath), key}))
        return false;
    QList<QByteArray> version;
    bool exported = source.exec("SELECT sqlcipher_export('compacted')") && source.column("PRAGMA user_version", version)
        && version.size() == 1;
    if (exported) {
        const QByteArray setVersion = "PRAGMA compacted.user_version = " + QByteArray::number(version.first().toLongLong());
        exported = source.exec(setVersion.constData());
    }
    const bool detached = source.exec("DETACH DATABASE compacted");
    return exported && detached;
}

} // namespace

QString CompactionTemporaryName()
{
    return QStringLiteral("w20152.mdb");
}

bool DBObjHoldsFile(const DBObj& db, const QString& path)
{
    if (!db.IsOpen())
        return false;
    const QFileInfo held(db.GetDBName());
    const QFileInfo asked(path);
    if (held.exists() && asked.exists())
        return held.canonicalFilePath() == asked.canonicalFilePath();
    return held.absoluteFilePath() == asked.absoluteFilePath();
}

bool IsSoundDataFile(const QString& path, const QByteArray& key)
{
    KeyedConnection connection;
    return connection.openExisting(path, key, SQLITE_OPEN_READONLY) && connection.integrityOk();
}

bool ReplaceFile(const QString& from, const QString& to)
{
    // rename(2) replaces the target in one step; QFile::rename refuses an existing one.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

CompactOutcome CompactDataFile(const QString& programFolder, const QByteArray& key, const DBObj& db,
                               const std::function<bool(CompactStep)>& failAt)
{
    const QString dataPath = programFolder + DataFile::FileName();
    const QString temporaryPath = programFolder + CompactionTemporaryName();
    const auto fails = [&](CompactStep step) { return failAt && failAt(step); };

    if (DBObjHoldsFile(db, dataPath))
        return CompactOutcome::FileInUse;

    const auto giveUp = [&] {
        QFile::remove(temporaryPath);
        return CompactOutcome::Failed;
    };
    {
        // The source connection is closed again before the rename.
        // Create-if-missing only lets the attached copy be made: openExisting() refuses a
        // missing file.
        KeyedConnection source;
        QList<QByteArray> before;
        if (!source.openExisting(dataPath, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
            || !fingerprint(source, before))
            return CompactOutcome::NoDataFile;

        if (fails(CompactStep::RemoveTemporary) || (QFile::exists(temporaryPath) && !QFile::remove(temporaryPath)))
            return CompactOutcome::Failed;

        if (!exportInto(source, temporaryPath, key) || fails(CompactStep::Export))
            return giveUp();

        KeyedConnection copy;
        QList<QByteArray> after;
        if (fails(CompactStep::Check) || !copy.openExisting(temporaryPath, key, SQLITE_OPEN_READONLY)
            || !copy.integrityOk() || !fingerprint(copy, after) || after != before)
            return giveUp();
    }

    if (fails(CompactStep::Replace) || !ReplaceFile(temporaryPath, dataPath))
        return giveUp();
    return CompactOutcome::Compacted;
}
