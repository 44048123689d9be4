#include "DataFileCompaction.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sqlite3.h>

#include "DBObj.h"
#include "DataFileLock.h"
#include "DataFileMaker.h"
#include "DataFilePlacement.h"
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

// Exports the open source into targetPath inside one read transaction, taking the
// source's fingerprint in the same transaction: the copy and the facts it is checked
// against are of one state of the file.
bool exportInto(KeyedConnection& source, const QString& targetPath, const QByteArray& key, QList<QByteArray>& facts)
{
    if (!MakeOwnerOnlyFile(targetPath) || !source.exec("ATTACH DATABASE ? AS compacted KEY ?", {QFile::encodeName(targetPath), key}))
        return false;
    bool exported = source.exec("BEGIN");
    if (exported) {
        QList<QByteArray> version;
        exported = fingerprint(source, facts) && source.exec("SELECT sqlcipher_export('compacted')")
            && source.column("PRAGMA user_version", version) && version.size() == 1;
        if (exported) {
            const QByteArray setVersion
                = "PRAGMA compacted.user_version = " + QByteArray::number(version.first().toLongLong());
            exported = source.exec(setVersion.constData());
        }
        exported = source.exec(exported ? "COMMIT" : "ROLLBACK") && exported;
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
        return SameFile(held.absoluteFilePath(), asked.absoluteFilePath());
    return held.absoluteFilePath() == asked.absoluteFilePath();
}

bool IsSoundDataFile(const QString& path, const QByteArray& key)
{
    return InspectDataFile(path, key, DataFileCheck::Integrity) == DataFileState::Usable;
}

CompactOutcome CompactDataFile(const QString& programFolder, const QByteArray& key, const DBObj& db,
                               const std::function<bool(CompactStep)>& failAt)
{
    const QString dataPath = programFolder + DataFile::FileName();
    const QString temporaryPath = programFolder + CompactionTemporaryName();
    const auto fails = [&](CompactStep step) { return failAt && failAt(step); };

    if (DBObjHoldsFile(db, dataPath))
        return CompactOutcome::FileInUse;
    DataFileLock lock;
    if (!lock.tryLock(dataPath))
        return CompactOutcome::FileInUse;

    const auto giveUp = [&] {
        RemoveScratchFile(temporaryPath);
        return CompactOutcome::Failed;
    };
    {
        // The source connection is closed again before the rename. Create-if-missing only
        // lets the attached copy be made: openDataFile() refuses a missing file.
        KeyedConnection source;
        if (source.openDataFile(dataPath, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, DataFileCheck::Tables)
            != DataFileState::Usable)
            return CompactOutcome::NoDataFile;

        // An old copy is deleted; a folder, device or pipe of that name is left alone.
        if (fails(CompactStep::RemoveTemporary) || !RemoveScratchFile(temporaryPath))
            return CompactOutcome::Failed;

        QList<QByteArray> before;
        if (!exportInto(source, temporaryPath, key, before) || fails(CompactStep::Export))
            return giveUp();

        KeyedConnection copy;
        QList<QByteArray> after;
        if (fails(CompactStep::Check)
            || copy.openDataFile(temporaryPath, key, SQLITE_OPEN_READONLY, DataFileCheck::Integrity)
                != DataFileState::Usable
            || !fingerprint(copy, after) || after != before)
            return giveUp();
    }

    if (fails(CompactStep::Replace) || !PutDataFileInPlace(temporaryPath, dataPath, QStringLiteral(".old")).placed)
        return giveUp();
    return CompactOutcome::Compacted;
}
