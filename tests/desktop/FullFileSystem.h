#pragma once

#include <QString>
#include <QStringList>

// A file system of its own, 64 KiB of memory, mounted over a folder of the test and
// filled to its last block: a file can still be made there, but whatever is written into
// it is cut short, however small (a transmittal's page of data alone). Only root may
// mount one; the folder is given back when this goes.
class FullFileSystem {
public:
    explicit FullFileSystem(const QString& folder);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Whether it stands there, full.
    bool full() const { return m_full; }
    // The files there besides the filler.
    QStringList others() const;

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_full = false;
};
