#pragma once

#include <QString>
#include <QTemporaryDir>

// The program folder on a file system of its own, holding what the folder held (its
// folders and their files too), which the test fills to its last block once the program
// has opened its data file there: a file can still be made, but nothing more can be
// written into one, as on a full disk. Only root may mount one (ready() is false
// otherwise); the folder is given back when this goes.
class ProgramFolderOnItsOwnDisk {
public:
    explicit ProgramFolderOnItsOwnDisk(const QString& folder);
    ~ProgramFolderOnItsOwnDisk();
    ProgramFolderOnItsOwnDisk(const ProgramFolderOnItsOwnDisk&) = delete;
    ProgramFolderOnItsOwnDisk& operator=(const ProgramFolderOnItsOwnDisk&) = delete;

    bool ready() const { return m_ready; }
    // Its last free block taken.
    bool fill();
    // Room again.
    bool empty();

private:
    QString fillerPath() const { return m_folder + QStringLiteral("/filler"); }

    QString m_folder;
    QTemporaryDir m_kept;
    bool m_mounted = false;
    bool m_ready = false;
};
