#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <functional>

#include <sqlite3.h>

// Files that sit where a data file should and are none, or a damaged one, each made
// from a sound data file: what restore, start-up and the open dialog must refuse
// without changing the user's file or making one.
struct BadDataFile {
    const char* name;
    // Makes the bad file at `target` from the sound file `sound` with its key; false on failure.
    std::function<bool(const QString& sound, const QString& target, const QByteArray& key)> make;
    // Whether the file still opens with the key and holds its tables, its damage lying in
    // a page of rows: a file the repair rebuilds.
    bool repairable = false;
};

namespace BadDataFileBytes {

inline QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// The sound file with `length` bytes at `offset` overwritten by zeros.
inline bool damaged(const QString& sound, const QString& target, qint64 offset, int length)
{
    QByteArray bytes = read(sound);
    if (offset < 0)
        offset += bytes.size();
    if (bytes.isEmpty() || offset < 0 || offset + length > bytes.size())
        return false;
    bytes.replace(offset, length, QByteArray(length, '\0'));
    return write(target, bytes);
}

} // namespace BadDataFileBytes

// Adds rows at the end of the sound data file `path`, so that its last pages hold rows
// (a new file ends with pages of its schema).
inline bool AppendRowsAtTheEnd(const QString& path, const QByteArray& key)
{
    QByteArray sql = "BEGIN;";
    for (int n = 1; n <= 200; ++n)
        sql += "INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (" + QByteArray::number(1000 + n) + ", '"
            + QByteArray(250, char('a' + n % 26)) + "');";
    sql += "COMMIT;";
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK
        && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The bad files, made from a sound data file that AppendRowsAtTheEnd has filled.
inline QList<BadDataFile> BadDataFiles()
{
    using namespace BadDataFileBytes;
    return {
        {"missing", [](const QString&, const QString&, const QByteArray&) { return true; }},
        {"zero bytes", [](const QString&, const QString& target, const QByteArray&) { return write(target, {}); }},
        {"truncated to half",
         [](const QString& sound, const QString& target, const QByteArray&) {
             const QByteArray bytes = read(sound);
             return write(target, bytes.left(bytes.size() / 2));
         }},
        {"truncated to 1,000 bytes",
         [](const QString& sound, const QString& target, const QByteArray&) {
             return write(target, read(sound).left(1000));
         }},
        {"another key",
         [](const QString& sound, const QString& target, const QByteArray& key) {
             sqlite3* db = nullptr;
             const bool ok = QFile::copy(sound, target)
                 && sqlite3_open(QFile::encodeName(target).constData(), &db) == SQLITE_OK
                 && sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK
                 && sqlite3_exec(db, "PRAGMA rekey = 'another key'", nullptr, nullptr, nullptr) == SQLITE_OK;
             sqlite3_close(db);
             return ok;
         }},
        {"plain unencrypted SQLite",
         [](const QString&, const QString& target, const QByteArray&) {
             sqlite3* db = nullptr;
             const bool ok = sqlite3_open(QFile::encodeName(target).constData(), &db) == SQLITE_OK
                 && sqlite3_exec(db, "CREATE TABLE COMPANY (COMPANYID LONG); CREATE TABLE PERSON (PersID LONG);",
                                 nullptr, nullptr, nullptr)
                     == SQLITE_OK;
             sqlite3_close(db);
             return ok;
         }},
        {"random bytes", [](const QString&, const QString& target, const QByteArray&) { return write(target, noise(16384)); }},
        {"random bytes after a plain header",
         [](const QString&, const QString& target, const QByteArray&) {
             return write(target, QByteArray("SQLite format 3", 16) + noise(16368));
         }},
        {"a damaged schema page",
         [](const QString& sound, const QString& target, const QByteArray&) {
             return damaged(sound, target, 100, 64);
         }},
        {"a damaged last page",
         [](const QString& sound, const QString& target, const QByteArray&) {
             return damaged(sound, target, -300, 32);
         },
         true},
        {"a folder with the file's name",
         [](const QString&, const QString& target, const QByteArray&) { return QDir().mkpath(target); }},
    };
}
