#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Putting a new file in the place of a data file, and the files around it.

// The files SQLite keeps beside a data file while it is written that are there now: its
// rollback journal, its write-ahead log and that log's index ("-journal", "-wal", "-shm").
QStringList DataFileCompanions(const QString& dataFile);

// The path of the file itself when `path` is a link to it (or lies in a linked folder);
// `path` as it stands when nothing is there yet.
QString ResolvedFilePath(const QString& path);

// True when both paths name one existing file: the same device and inode, whatever the
// names (links, hard links, other spellings).
bool SameFile(const QString& first, const QString& second);

// `path` + `suffix` when no file (nor journal or log file of one) has that name yet;
// otherwise that name followed by the date and time and, when needed, a number.
QString FreeNameBeside(const QString& path, const QString& suffix);

// The names beside a data file that the engine and the program write and remove for it:
// its journal and log files ("-journal", "-wal", "-shm"), its lock file (".lock") and the
// copies on their way into its place (".part", ".rebuild"). Whether they exist or not.
QStringList DataFileCompanionNames(const QString& dataFile);

// True when `path` names `file` by any of its names: the same file (a link, a hard link),
// the same path once links are followed, or, in a folder whose file system ignores the
// case of letters, the same name in other letters. Neither needs to exist.
bool NamesFile(const QString& path, const QString& file);

// Where a data file, a backup or a copy may be written: to a name that nothing has yet,
// or over a regular file (also one a link leads to) that is not the file being copied
// nor one the program keeps beside it.
// A folder, a device, a pipe, a socket, a link to one of them or a link that leads
// nowhere is never replaced by a file, nor written through.
enum class WriteTarget {
    Allowed,
    NotAFile,      // a folder, a device, a pipe or a socket stands there, or a link to one or to nothing
    TheDataFile,   // it is, or leads to, the file being copied
    OwnFile,       // the program writes or removes a file of its own under that name
};

// What writing to `target` would replace. With `copied` given, a target that names that
// file (by this or any other of its names) is TheDataFile, and one that names a file kept
// beside it (DataFileCompanionNames, of the name given and of the file a link leads to)
// is OwnFile; so is one that names a file of `ownFiles` or one kept beside such a file.
WriteTarget CheckWriteTarget(const QString& target, const QString& copied = QString(),
                             const QStringList& ownFiles = {});

// Why no new file can be made in the folder `target` lies in (once links are followed)
// now: the system's reason ("Permission denied", "Read-only file system", "Not a
// directory"); empty when one can. The file made to find out is removed at once.
QString WhyNoFileCanBeMadeAt(const QString& target);

// The sentence that says why a refused target is not written to ("That name is the
// Tallyform database itself."); empty for an allowed one.
QString WriteTargetRefusal(WriteTarget why);

// Clears a name the program writes a file of its own under for a moment (a copy before it
// is renamed into place): removes a regular file or a link left there, never what a link
// leads to. False, with it left alone, when a folder, a device, a pipe or a socket has
// the name, or the removal fails.
bool RemoveScratchFile(const QString& path);

// Gives `file` the name `name`, which nothing may have yet: nothing at it (a link that
// leads nowhere included) is replaced or followed. False, with `file` where it was, when
// the name is taken or the file cannot be renamed.
bool GiveFreeName(const QString& file, const QString& name);

// Puts `written`, a whole new file made beside `target`, in `target`'s place in one step:
// a file already there (or the file a link there leads to) is replaced and its permissions
// pass to the new one. False, with `written` left where it was, when the rename fails.
bool ReplaceWithWritten(const QString& written, const QString& target);

// Data files and their copies hold taxpayer data: every one the program makes is readable
// and writable by its owner only (0600), as the settings file is.

// Makes an empty file at `path` that only its owner may read and write, for the engine to
// write a new data file into. False when the name is taken or the file cannot be made.
bool MakeOwnerOnlyFile(const QString& path);

// Copies the bytes of `source` to `target` (made or emptied, owner-only either way) and
// flushes them to the disk (the file sync). False when anything failed; `target` may then
// hold part of the copy.
bool CopyFileBytes(const QString& source, const QString& target);

// The call that makes the bytes written to an open file last on the disk, fsync(2) unless
// replaced: CopyFileBytes makes it on its copy. ReplaceFileSync puts `sync` in its place
// (an empty one is fsync(2) again) and answers the one it replaced; tests make the sync
// fail with it, or note when it is made.
using FileSync = std::function<int(int descriptor)>;
FileSync ReplaceFileSync(FileSync sync);

// Copies `source` to `target` through a new name beside it, which takes `target`'s name
// only once the whole copy is written (a file already there keeps its permissions): a
// copy that fails leaves that file as it was. The reason when it fails, otherwise empty.
QString CopyOver(const QString& source, const QString& target);

// What putting a new file in place of a data file did.
struct Placement {
    bool placed = false;
    QString keptAs;   // where the old file (with its journal and log files) was kept, if anywhere
};

// Renames `copy` over `dataFile` in one step (an existing `dataFile` is replaced; a link is
// followed to the file it names; anything CheckWriteTarget refuses is not replaced). The old file's journal and log files never stay beside
// the new file, where the next open would roll them into it: when there are any, the old
// file is kept together with them under FreeNameBeside(`dataFile`, `keepSuffix`), the
// journal as that name + "-journal" and so on. With `alwaysKeep` the old file is kept so
// in any case. The old file is kept through a second link to it, so the data file's path
// holds the old or the new file at every moment; what is kept is made owner-only. On
// failure nothing is moved and `copy` is left where it was.
Placement PutDataFileInPlace(const QString& copy, const QString& dataFile, const QString& keepSuffix,
                             bool alwaysKeep = false);
