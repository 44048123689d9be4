#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "OpenDataFile.h"

// The permission bits of the file at `path` (0600: its owner may read and write it, nobody
// else may do anything); -1 when there is none.
int FileModeBits(const QString& path);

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
