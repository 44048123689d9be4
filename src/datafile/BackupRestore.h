#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class DBObj;
class FileChooser;
class Prompter;

// Backup and restore of the data file by whole-file copies. Neither touches shared
// state nor ends the program: they answer an outcome, and on Done the caller marks the
// backup or restore as made and runs the main window's exit command.

// The main window's commands the operations run between their steps.
struct DataFileSteps {
    std::function<void()> close;           // mnuClose_Click: closes the data file
    std::function<void()> compact;         // mnuCompact_Click: compacts the closed data file
    std::function<void()> processEvents;   // lets pending window events run
    // Opens the data file at the path again, as the program has it open (its lock and the
    // window's open state), after a backup or restore that failed once it had closed it.
    std::function<bool(const QString&)> reopen;
};

enum class ArchiveOutcome {
    Cancelled,   // the user cancelled the file choice: nothing changed
    Failed,      // the user was told; the data file is as it was, and open again
    Done,        // the success message was shown: the program is to end
};

// Program folder + "Backup/".
QString BackupFolder(const QString& programFolder);
// "Tallyform-Bkp_" + "yyyy-mm-dd--hhmm" of `when` + ".bkp".
QString BackupFileName(const QDateTime& when);

enum class RestoreOutcome {
    Restored,
    NotABackup,   // the chosen file does not open with the key or is damaged: nothing changed
    Failed,       // the copy could not be made or put in place: nothing changed
};

// Puts a copy of `chosen` in place of `dataFile` in one step, after checking that it is
// a data file: it opens with the key, holds the program's tables and passes the
// integrity check (so does the copy before it is renamed; a zero-byte file opens as an
// empty database and is no backup). It holds the data file's lock meanwhile: a data file
// another copy of the program has open is not replaced. A journal or log file the old
// data file left beside it goes aside with the old file, never into the new one.
// `chosen` stays where it is.
RestoreOutcome RestoreDataFile(const QString& chosen, const QString& dataFile, const QByteArray& key);

// The backup: proposes Backup folder + BackupFileName(now) (making the folder when it is
// missing), refuses a chosen name that is the data file's own, one the program keeps
// files of its own under (beside the data file, and `ownFiles` with theirs), no regular
// file's (CheckWriteTarget), or one in a folder no file can be made in, saying why,
// before anything is closed; then closes and compacts the data file
// through `steps`, writes a byte-for-byte copy of it to the chosen path (CopyDataFile:
// the file opens with the key, and a process still writing to it cannot tear the copy,
// which is flushed to the disk before it takes the chosen name) and tells the user where
// it is; a copy that could not be made is reported, and the data file is opened again.
ArchiveOutcome BackupDatabase(const DBObj& db, Prompter& prompter, FileChooser& chooser,
                              const DataFileSteps& steps, const QString& programFolder, const QDateTime& now,
                              const QByteArray& key, const QStringList& ownFiles = {});

// The restore: asks for a backup file, refuses one that is not a sound data file with
// this key (the data file stays open then), closes the data file and puts the copy
// in its place (RestoreDataFile); when that fails, the data file is opened again.
ArchiveOutcome RestoreDatabase(const DBObj& db, Prompter& prompter, FileChooser& chooser,
                               const DataFileSteps& steps, const QString& programFolder, const QByteArray& key);
