/*
 * Puts one of two hindrances in the way of a data file's writes: a second connection's read, or a
 * mounted disk filled to its last block. The constructor prepares it, hinder() applies it and
 * letGo() lifts it, so ready() is asked first and the two are called in that order.
 */
#include "HinderedWrite.h"

#include <QFileInfo>

#include <sqlite3.h>

#include "DBObj.h"
#include "KeyedConnection.h"
#include "OtherConnection.h"
#include "ProgramFolderOnItsOwnDisk.h"

std::string HindranceName(Hindrance hindrance)
{
    return hindrance == Hindrance::OtherProgramReads ? "OtherProgramReads" : "FullDisk";
}

HinderedWrite::HinderedWrite(Hindrance hindrance, DBObj& db, const QByteArray& key)
    : m_hindrance(hindrance), m_db(db), m_key(key), m_path(db.GetDBName())
{
    if (hindrance == Hindrance::OtherProgramReads) {
        m_ready = db.IsOpen();
        return;
    }
    // Closed before the mount covers the folder: a connection still open would go on using the
    // file underneath, which the full disk never touches.
    db.CloseDB();
    m_disk = std::make_unique<ProgramFolderOnItsOwnDisk>(QFileInfo(m_path).absolutePath());
    db.DatabaseName(m_path);
    m_ready = db.OpenDB() && m_disk->ready();
}

HinderedWrite::~HinderedWrite() = default;

bool HinderedWrite::hinder()
{
    if (m_hindrance == Hindrance::FullDisk)
        return m_disk->fill();
    m_reader = std::make_unique<OtherConnection>(m_path, m_key);
    sqlite3_busy_timeout(m_db.GetDBHandle(), 0);
    return m_reader->holding();
}

bool HinderedWrite::letGo()
{
    if (m_hindrance == Hindrance::FullDisk)
        return m_disk->empty();
    // The reader's destructor rolls its transaction back, which frees the lock before the usual
    // wait is set again.
    m_reader.reset();
    sqlite3_busy_timeout(m_db.GetDBHandle(), DataFileBusyTimeoutMs);
    return true;
}

QString HinderedWrite::reason() const
{
    if (m_hindrance == Hindrance::OtherProgramReads)
        return QStringLiteral("The database engine reports: database is locked (error 5).");
    return QStringLiteral("The change could not be written to the Tallyform database:\r\n") + m_path
           + QStringLiteral("\r\nThe database engine reports: database or disk is full (error 13).");
}

bool HinderedWrite::othersCanWrite() const
{
    return OtherConnection::CanBeginWrite(m_path, m_key);
}
