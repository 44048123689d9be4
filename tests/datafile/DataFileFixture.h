#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "OpenDataFile.h"

// The permission bits of the file at `path` (0600: its owner may read and write it, nobody
// else may do anything); -1 when there is none.
int FileModeBits(const QString& path);

// Names that are no regular file, made in the test's own folder: a pipe and a socket
// (a bound socket's name stays after its descriptor is closed). False when it cannot
// be made.
bool MakePipe(const QString& path);
bool MakeSocket(const QString& path);
// What stands at `path`, not following a link: 'f' a regular file, 'd' a folder, 'p' a
// pipe, 's' a socket, 'l' a link, 'c' or 'b' a device; '-' nothing.
char FileKind(const QString& path);

// A fresh program folder holding a real data file (every table of the schema, copied
// from one made once per test program) and plain SQLCipher access to any file.
class DataFileTest : public FreshProgramFolder {
protected:
    static QByteArray key() { return OpenDataFile::key(); }
    // Program folder + "w2015.mdb".
    QString dataPath() const;
    // Copies the data file made from the schema to `path` (the data file by default).
    void installDataFile(const QString& path = {}) const;

    // Runs statements (separated by ";") on the file opened with `fileKey`; false on failure.
    static bool run(const QString& path, const QByteArray& fileKey, const QByteArray& sql);
    // The first value of the statement's first row; invalid when the file or statement fails.
    static QVariant value(const QString& path, const QByteArray& fileKey, const QByteArray& sql);
    static QByteArray bytesOf(const QString& path);
    static bool writeFile(const QString& path, const QByteArray& bytes);
};
