#include "DataFilePlacement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
// Beside those of the engine: the lock file (DataFileLock), a copy on its way into the
// file's place (KeyedConnection::snapshotTo) and the repair's rebuilt copy.
const char* const kOwnSuffixes[] = {".lock", ".part", ".rebuild"};

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool taken(const QString& name)
{
    const QFileInfo info(name);
    return info.exists() || info.isSymLink();
}

bool renameFile(const QString& from, const QString& to)
{
    // rename(2) replaces the target in one step; QFile::rename refuses an existing one.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

FileSync& fileSync()
{
    static FileSync sync;
    return sync;
}

int syncFile(int descriptor)
{
    const FileSync& sync = fileSync();
    return sync ? sync(descriptor) : ::fsync(descriptor);
}

// Makes the renames in a folder last through a crash of the machine (best effort).
void syncFolder(const QString& file)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// Whether the file system of `folder` takes a name in other letters for the same file:
// asked of an entry of the folder that has letters.
bool foldsCase(const QString& folder)
{
    const QStringList entries
        = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        QString other = entry;
        for (QChar& letter : other)
            letter = letter.isUpper() ? letter.toLower() : letter.toUpper();
        if (other != entry)
            return SameFile(folder + QLatin1Char('/') + entry, folder + QLatin1Char('/') + other);
    }
    return false;
}

} // namespace

QStringList DataFileCompanionNames(const QString& dataFile)
{
    QStringList names;
    for (const char* suffix : kCompanionSuffixes)
        names.append(dataFile + QLatin1String(suffix));
    for (const char* suffix : kOwnSuffixes)
        names.append(dataFile + QLatin1String(suffix));
    return names;
}

bool NamesFile(const QString& path, const QString& file)
{
    if (SameFile(path, file))
        return true;
    const QFileInfo placed(ResolvedFilePath(path));
    const QFileInfo other(ResolvedFilePath(file));
    if (placed.absoluteFilePath() == other.absoluteFilePath())
        return true;
    if (placed.fileName().compare(other.fileName(), Qt::CaseInsensitive) != 0
        || !SameFile(placed.absolutePath(), other.absolutePath()))
        return false;
    return foldsCase(placed.absolutePath());
}

QStringList DataFileCompanions(const QString& dataFile)
{
    QStringList found;
    for (const char* suffix : kCompanionSuffixes) {
        const QString companion = dataFile + QLatin1String(suffix);
        if (taken(companion))
            found.append(companion);
    }
    return found;
}

QString ResolvedFilePath(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? path : folder + QLatin1Char('/') + file.fileName();
}

bool SameFile(const QString& first, const QString& second)
{
    struct stat one {};
    struct stat other {};
    return ::stat(QFile::encodeName(first).constData(), &one) == 0
        && ::stat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev
        && one.st_ino == other.st_ino;
}

QString FreeNameBeside(const QString& path, const QString& suffix)
{
    const auto free = [](const QString& name) {
        if (taken(name))
            return false;
        for (const char* companion : kCompanionSuffixes) {
            if (taken(name + QLatin1String(companion)))
                return false;
        }
        return true;
    };
    QString name = path + suffix;
    if (free(name))
        return name;
    const QString stamped = name + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    name = stamped;
    for (int n = 2; !free(name); ++n)
        name = stamped + QLatin1Char('-') + QString::number(n);
    return name;
}

namespace {

// What stands at `target`: nothing or a regular file (Allowed), the copied file itself, or
// something no file may replace.
WriteTarget checkWhatStands(const QString& target, const QString& copied)
{
    const QByteArray name = QFile::encodeName(target);
    struct stat facts {};
    // Nothing is there when the name, or a folder on its way, is missing or a file (the
    // write itself then fails, saying why).
    if (::lstat(name.constData(), &facts) != 0)
        return errno == ENOENT || errno == ENOTDIR ? WriteTarget::Allowed : WriteTarget::NotAFile;
    // A link counts as what it leads to.
    if (S_ISLNK(facts.st_mode) && ::stat(name.constData(), &facts) != 0)
        return WriteTarget::NotAFile;
    if (!S_ISREG(facts.st_mode))
        return WriteTarget::NotAFile;
    if (!copied.isEmpty() && SameFile(target, copied))
        return WriteTarget::TheDataFile;
    return WriteTarget::Allowed;
}

// The names CheckWriteTarget keeps for the program: those beside the copied file (by the
// name given and by the file it leads to) and the program's own files with theirs.
QStringList keptNames(const QString& copied, const QStringList& ownFiles)
{
    QStringList names;
    const auto addWithCompanions = [&names](const QString& file) {
        names.append(DataFileCompanionNames(file));
        const QString resolved = ResolvedFilePath(file);
        if (resolved != file)
            names.append(DataFileCompanionNames(resolved));
    };
    if (!copied.isEmpty())
        addWithCompanions(copied);
    for (const QString& own : ownFiles) {
        names.append(own);
        addWithCompanions(own);
    }
    return names;
}

} // namespace

WriteTarget CheckWriteTarget(const QString& target, const QString& copied, const QStringList& ownFiles)
{
    const WriteTarget kind = checkWhatStands(target, copied);
    if (kind != WriteTarget::Allowed)
        return kind;
    const QStringList kept = keptNames(copied, ownFiles);
    const bool own = std::any_of(kept.cbegin(), kept.cend(), [&](const QString& name) { return NamesFile(target, name); });
    return own ? WriteTarget::OwnFile : WriteTarget::Allowed;
}

QString WhyNoFileCanBeMadeAt(const QString& target)
{
    const QString folder = QFileInfo(ResolvedFilePath(target)).absolutePath();
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.tallyform-XXXXXX"));
    const int file = ::mkstemp(probe.data());
    if (file < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(file);
    ::unlink(probe.constData());
    return QString();
}

QString WriteTargetRefusal(WriteTarget why)
{
    switch (why) {
    case WriteTarget::Allowed:
        break;
    case WriteTarget::TheDataFile:
        return QStringLiteral("That name is the Tallyform database itself.");
    case WriteTarget::NotAFile:
        return QStringLiteral("That name is a folder, a device or a pipe, not a file.");
    case WriteTarget::OwnFile:
        return QStringLiteral("That name is one the program writes or removes files of its own under, beside the "
                              "Tallyform database (its journal, its lock or a copy on its way).");
    }
    return QString();
}

bool RemoveScratchFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat facts {};
    if (::lstat(name.constData(), &facts) != 0)
        return errno == ENOENT;
    if (!S_ISREG(facts.st_mode) && !S_ISLNK(facts.st_mode))
        return false;
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

bool GiveFreeName(const QString& file, const QString& name)
{
    const QByteArray from = QFile::encodeName(file);
    const QByteArray to = QFile::encodeName(name);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that renames only by replacing: a second link fails as well on a
    // name that is taken.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

bool ReplaceWithWritten(const QString& written, const QString& target)
{
    const QString resolved = ResolvedFilePath(target);
    // The file's own mode bits: Qt's permissions mix in what the running user may do, so
    // a read-only file would come back writable for its owner when root replaces it.
    struct stat old {};
    if (::stat(QFile::encodeName(resolved).constData(), &old) == 0)
        ::chmod(QFile::encodeName(written).constData(), old.st_mode & 07777);
    if (!renameFile(written, resolved))
        return false;
    syncFolder(resolved);
    return true;
}

bool MakeOwnerOnlyFile(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                            S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    return ::close(file) == 0;
}

bool CopyFileBytes(const QString& source, const QString& target)
{
    QFile from(source);
    QFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Truncate, kOwnerOnly))
        return false;
    // A target that was there already keeps no wider mode than a new one gets.
    if (to.permissions() != kOwnerOnly && !to.setPermissions(kOwnerOnly))
        return false;
    const qint64 size = from.size();
    qint64 written = 0;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = from.read(chunk.data(), chunk.size());
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (to.write(chunk.constData(), read) != read)
            return false;
        written += read;
    }
    return written == size && to.flush() && syncFile(to.handle()) == 0 && to.error() == QFileDevice::NoError;
}

FileSync ReplaceFileSync(FileSync sync)
{
    return std::exchange(fileSync(), std::move(sync));
}

QString CopyOver(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return source + QStringLiteral(" could not be read: ") + from.errorString() + QLatin1Char('.');
    QSaveFile to(target);
    if (!to.open(QIODevice::WriteOnly))
        return QStringLiteral("The file could not be made: ") + to.errorString() + QLatin1Char('.');
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = from.read(chunk.data(), chunk.size());
        if (read < 0) {
            to.cancelWriting();
            return source + QStringLiteral(" could not be read: ") + from.errorString() + QLatin1Char('.');
        }
        if (read == 0)
            break;
        if (to.write(chunk.constData(), read) != read)
            break;
    }
    if (!to.commit())
        return QStringLiteral("The file could not be written: ") + to.errorString() + QLatin1Char('.');
    return QString();
}

Placement PutDataFileInPlace(const QString& copy, const QString& dataFile, const QString& keepSuffix, bool alwaysKeep)
{
    Placement result;
    const QString target = ResolvedFilePath(dataFile);
    if (CheckWriteTarget(target) != WriteTarget::Allowed)
        return result;
    // The journal may be named after the path the file was opened by, or after the file.
    QStringList companions = DataFileCompanions(target);
    if (QFileInfo(dataFile).absoluteFilePath() != target) {
        for (const QString& other : DataFileCompanions(QFileInfo(dataFile).absoluteFilePath()))
            companions.append(other);
    }
    const bool keep = QFileInfo::exists(target) && (alwaysKeep || !companions.isEmpty());
    if (!keep) {
        result.placed = renameFile(copy, target);
        if (result.placed)
            syncFolder(target);
        return result;
    }

    const QString kept = FreeNameBeside(target, keepSuffix);
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(kept).constData()) != 0)
        return result;
    QFile::setPermissions(kept, kOwnerOnly);
    QList<QPair<QString, QString>> moved;
    const auto undo = [&] {
        for (const auto& [from, to] : std::as_const(moved))
            renameFile(to, from);
        QFile::remove(kept);
        return result;
    };
    for (const QString& companion : std::as_const(companions)) {
        const QString suffix = companion.mid(companion.lastIndexOf(QLatin1Char('-')));
        // A journal of the file's other spelling goes beside the first one.
        const QString keptCompanion = taken(kept + suffix) ? FreeNameBeside(kept + suffix, QString()) : kept + suffix;
        if (!renameFile(companion, keptCompanion))
            return undo();
        moved.append({companion, keptCompanion});
        QFile::setPermissions(keptCompanion, kOwnerOnly);
    }
    if (!renameFile(copy, target))
        return undo();
    syncFolder(target);
    result.placed = true;
    result.keptAs = kept;
    return result;
}
