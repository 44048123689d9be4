/*
 * Locks a data file, opens it through the database object and checks its pages on that same
 * connection, giving up the connection and then the lock on failure.
 */
#include "DataFileOpening.h"

#include "DBObj.h"
#include "DataFileCompaction.h"
#include "DataFileLock.h"
#include "KeyedConnection.h"

DataFileOpening OpenDataFileForUse(DBObj& db, DataFileLock* lock, const QString& path)
{
    if (db.IsOpen()) {
        // The open file stays open and keeps its lock; naming another is refused with the
        // database object's own message.
        db.DatabaseName(path);
        // Files are compared, not path text, so another spelling of the open file's path still
        // answers Opened.
        return DBObjHoldsFile(db, path) ? DataFileOpening::Opened : DataFileOpening::NotOpened;
    }
    if (lock && !lock->tryLock(path))
        return DataFileOpening::InUseElsewhere;
    db.DatabaseName(path);
    if (db.OpenDB()) {
        if (CheckDataFileConnection(db.GetDBHandle(), DataFileCheck::Pages) == DataFileState::Usable)
            return DataFileOpening::Opened;
        // OpenDB can succeed on a file that then fails the page check, so close it before the lock
        // goes.
        db.CloseDB();
    }
    if (lock)
        lock->unlock();
    return DataFileOpening::NotOpened;
}

Message DataFileInUseMessage(const QString& path)
{
    Message message;
    message.text = QStringLiteral("This Tallyform database is already open in another copy of the program:")
        + QStringLiteral("\r\n") + path + QStringLiteral("\r\n")
        + QStringLiteral("Close it there first; it was not opened here.");
    message.icon = MsgIcon::Exclamation;
    return message;
}
