#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

// Another program's connection to the data file, holding the lock a test asks for while it
// stands: a read (a transaction that has read the file: no other connection can commit a
// write) or a write (BEGIN IMMEDIATE: no other connection can begin one). It lets go when
// it goes, or at release().
class OtherConnection {
public:
    enum class Holding { Read, Write };

    OtherConnection(const QString& path, const QByteArray& key, Holding holding = Holding::Read);
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // The lock is held.
    bool holding() const { return m_holding; }
    // Lets the lock go; the connection stays open.
    void release();

    // Whether a connection of its own can begin a write transaction on the file now (no
    // other connection holds a lock that stops it); it ends it again at once.
    static bool CanBeginWrite(const QString& path, const QByteArray& key);

private:
    sqlite3* m_db = nullptr;
    bool m_holding = false;
};
