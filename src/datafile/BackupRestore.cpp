#include "BackupRestore.h"

#include <QDir>

#include <optional>

#include "DBObj.h"
#include "DataFileCompaction.h"
#include "DataFileLock.h"
#include "DataFilePlacement.h"
#include "FileChooser.h"
#include "KeyedConnection.h"
#include "Prompter.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

void run(const std::function<void()>& step)
{
    if (step)
        step();
}

// After a failure the user keeps the data file that was open. When it cannot be opened
// again (another copy took it in the moment it was closed), the failure's message says so.
void reopen(const DataFileSteps& steps, const QString& dataFile, Message& failure)
{
    if (!steps.reopen || dataFile.isEmpty() || steps.reopen(dataFile))
        return;
    failure.text += kLineBreak + kLineBreak + QStringLiteral("The data file could not be opened again: ") + kLineBreak
        + dataFile + kLineBreak + QStringLiteral("Close the program and start it again to open it.");
}

Message backupFailedMessage(const QString& target)
{
    Message message;
    message.text = QStringLiteral("Tallyform database could not be saved as: ") + kLineBreak + target + kLineBreak
        + QStringLiteral("The backup was not made.");
    message.icon = MsgIcon::Exclamation;
    return message;
}

// A backup is refused before anything is closed when its name is the data file's own
// (by a link or any other of its names), one the program keeps files of its own under,
// that of no regular file, or lies in a folder no file can be made in.
std::optional<Message> backupTargetRefused(const QString& target, const QString& dataFile,
                                           const QStringList& ownFiles)
{
    const WriteTarget found = CheckWriteTarget(target, dataFile, ownFiles);
    if (found != WriteTarget::Allowed) {
        Message message = backupFailedMessage(target);
        message.text += kLineBreak + WriteTargetRefusal(found) + QStringLiteral(" Choose another name for the backup.");
        return message;
    }
    if (const QString why = WhyNoFileCanBeMadeAt(target); !why.isEmpty()) {
        Message message = backupFailedMessage(target);
        message.text += kLineBreak + QStringLiteral("No file can be written in that folder: ") + why
            + QStringLiteral(". Choose another folder for the backup.");
        return message;
    }
    return std::nullopt;
}

Message restoreRefusedMessage(const QString& chosen, RestoreOutcome outcome)
{
    Message message;
    message.title = QStringLiteral("Restore Tallyform Database");
    message.icon = MsgIcon::Exclamation;
    if (outcome == RestoreOutcome::NotABackup)
        message.text = QStringLiteral("The chosen file is not a Tallyform database that opens with this program: ")
            + kLineBreak + chosen + kLineBreak + QStringLiteral("Nothing was restored.");
    else
        message.text = QStringLiteral("The database could not be restored from: ") + kLineBreak + chosen + kLineBreak
            + QStringLiteral("Your data file was not changed.");
    return message;
}

} // namespace

QString BackupFolder(const QString& programFolder)
{
    return programFolder + QStringLiteral("Backup/");
}

QString BackupFileName(const QDateTime& when)
{
    return QStringLiteral("Tallyform-Bkp_") + when.toString(QStringLiteral("yyyy-MM-dd--HHmm")) + QStringLiteral(".bkp");
}

RestoreOutcome RestoreDataFile(const QString& chosen, const QString& dataFile, const QByteArray& key)
{
    if (!IsSoundDataFile(chosen, key))
        return RestoreOutcome::NotABackup;
    if (dataFile.isEmpty())
        return RestoreOutcome::Failed;
    DataFileLock lock;
    if (!lock.tryLock(dataFile))
        return RestoreOutcome::Failed;
    // The data file chosen as its own backup holds already what it is to hold.
    if (SameFile(chosen, dataFile))
        return RestoreOutcome::Restored;
    return SnapshotDataFile(chosen, dataFile, key) ? RestoreOutcome::Restored : RestoreOutcome::Failed;
}

ArchiveOutcome BackupDatabase(const DBObj& db, Prompter& prompter, FileChooser& chooser,
                              const DataFileSteps& steps, const QString& programFolder, const QDateTime& now,
                              const QByteArray& key, const QStringList& ownFiles)
{
    // The folder the backup is proposed in is there, even after the user removed it.
    QDir().mkpath(BackupFolder(programFolder));
    FileChooser::Request request;
    request.title = QStringLiteral("Back up Tallyform Database");
    request.startFolder = BackupFolder(programFolder);
    request.fileName = BackupFolder(programFolder) + BackupFileName(now);
    request.filters = QStringLiteral("Database Backup (*.bkp)");
    request.defaultSuffix = QStringLiteral("bkp");
    // Two backups within a minute are proposed under one name: the second replaces the
    // first without a question.
    request.confirmOverwrite = false;
    const QString target = chooser.saveFile(request);
    if (target.isEmpty())
        return ArchiveOutcome::Cancelled;

    const QString source = db.GetDBName();
    if (const std::optional<Message> refused = backupTargetRefused(target, source, ownFiles)) {
        prompter.show(*refused);
        return ArchiveOutcome::Failed;
    }
    run(steps.close);
    run(steps.processEvents);
    run(steps.compact);
    run(steps.processEvents);

    // A backup is the data file's bytes, copied whole under a read lock and flushed.
    if (source.isEmpty() || !CopyDataFile(source, target, key)) {
        Message failure = backupFailedMessage(target);
        reopen(steps, source, failure);
        prompter.show(failure);
        return ArchiveOutcome::Failed;
    }
    Message saved;
    saved.text = QStringLiteral("Tallyform database has been saved as: ") + kLineBreak + target + kLineBreak
        + QStringLiteral("Tallyform program is now closed. ");
    prompter.show(saved);
    return ArchiveOutcome::Done;
}

ArchiveOutcome RestoreDatabase(const DBObj& db, Prompter& prompter, FileChooser& chooser,
                               const DataFileSteps& steps, const QString& programFolder, const QByteArray& key)
{
    FileChooser::Request request;
    request.title = QStringLiteral("Restore Tallyform Database");
    request.startFolder = BackupFolder(programFolder);
    request.filters = QStringLiteral("Tallyform DB Backup (*.bkp);;All Files (*)");
    request.defaultSuffix = QStringLiteral("bkp");
    const QString chosen = chooser.openFile(request);
    if (chosen.isEmpty())
        return ArchiveOutcome::Cancelled;

    // A file that is no data file of ours is refused before anything is closed.
    if (!IsSoundDataFile(chosen, key)) {
        prompter.show(restoreRefusedMessage(chosen, RestoreOutcome::NotABackup));
        return ArchiveOutcome::Failed;
    }
    const QString dataFile = db.GetDBName();
    run(steps.close);

    const RestoreOutcome outcome = RestoreDataFile(chosen, dataFile, key);
    if (outcome != RestoreOutcome::Restored) {
        Message failure = restoreRefusedMessage(chosen, outcome);
        reopen(steps, dataFile, failure);
        prompter.show(failure);
        return ArchiveOutcome::Failed;
    }
    Message restored;
    restored.text = QStringLiteral("The database has been restored ") + kLineBreak
        + QStringLiteral("and the program will now close.");
    restored.title = QStringLiteral("Database restored");
    restored.icon = MsgIcon::Information;
    prompter.show(restored);
    return ArchiveOutcome::Done;
}
