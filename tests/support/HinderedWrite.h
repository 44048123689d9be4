#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

class DBObj;
class OtherConnection;
class ProgramFolderOnItsOwnDisk;

// What keeps the data file from taking a command's writes, as a user meets it: another
// program reading the file while the command commits, or a full disk.
enum class Hindrance { OtherProgramReads, FullDisk };

// "OtherProgramReads", "FullDisk": a name for a test's parameter.
std::string HindranceName(Hindrance hindrance);

// One hindrance of the data file `db` holds open, put in a command's way and taken away
// again. For a full disk the file is closed, its program folder put on a disk of its own
// and the file opened again at once, so make it before the screens that use `db`.
class HinderedWrite {
public:
    HinderedWrite(Hindrance hindrance, DBObj& db, const QByteArray& key);
    ~HinderedWrite();
    HinderedWrite(const HinderedWrite&) = delete;
    HinderedWrite& operator=(const HinderedWrite&) = delete;

    // False where the hindrance cannot be made here (only root mounts a disk).
    bool ready() const { return m_ready; }
    // From now on the file takes no write: the other program holds its read, and the
    // engine gives up at once instead of waiting for it; or the disk is full.
    bool hinder();
    // The other program has ended its read, or the disk has room again.
    bool letGo();
    // Why the data file failed, as the program tells it on the line after what was not
    // done: the engine's words, with the file's path for the first full disk of an open
    // file.
    QString reason() const;
    // Whether another program can write to the file now: no lock of this one is left.
    bool othersCanWrite() const;

private:
    Hindrance m_hindrance;
    DBObj& m_db;
    QByteArray m_key;
    QString m_path;
    std::unique_ptr<OtherConnection> m_reader;
    std::unique_ptr<ProgramFolderOnItsOwnDisk> m_disk;
    bool m_ready = false;
};
