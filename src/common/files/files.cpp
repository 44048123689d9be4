/*
 * Keeps one current file by name and carries out its operations through a few private steps for
 * opening, copying, moving and deleting. Work run inside underDialog turns a FileSystemError into
 * a question to the user, whose answer repeats, skips or ends it; errors raised outside it go
 * straight to the caller. The operations share m_fullName, m_open and m_deleted. Record reading
 * uses the same open and close path: the first GetRecord opens the file as binary for reading,
 * later calls continue the pass, and an empty record ends it and closes the file.
 */
#include "files.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Prompter.h"

namespace {

// File numbers in use by the objects of this process; a new open takes the lowest
// free one, counting from 1.
QSet<int>& fileNumbersInUse()
{
    static QSet<int> inUse;
    return inUse;
}

int takeFileNumber()
{
    // Counts up to the first gap: with 1 and 3 in use the result is 2. A number taken here stays
    // reserved until releaseFileNumber gives it back.
    int number = 1;
    while (fileNumbersInUse().contains(number))
        ++number;
    fileNumbersInUse().insert(number);
    return number;
}

void releaseFileNumber(int number)
{
    fileNumbersInUse().remove(number);
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    // Takes ownership of fd; a negative value means there is nothing to close. Copying is ruled
    // out because two owners would close the same number twice, and the second close could hit a
    // descriptor opened in between.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Leaves -1 behind, so the destructor does not close a descriptor that now has another owner.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Opens path with the open(2) flags given, or throws the error it met. A folder is
// no file: opening one fails as well.
int openOrThrow(const QString& path, int flags)
{
    const QByteArray encoded = QFile::encodeName(path);
    int fd;
    // EINTR means a signal interrupted the call and says nothing about the file, so the open is
    // simply repeated.
    do {
        fd = ::open(encoded.constData(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw FileSystemError::fromErrno(errno, path);
    struct stat facts {};
    // open(2) accepts a folder when the flags are read-only, so the kind is checked on the
    // descriptor. Nothing owns the descriptor yet, which is why it is closed by hand before the
    // throw.
    if (::fstat(fd, &facts) == 0 && S_ISDIR(facts.st_mode)) {
        ::close(fd);
        throw FileSystemError::fromErrno(EISDIR, path);
    }
    return fd;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') % text % QLatin1Char('"');
}

QString joinPath(const QString& folder, const QString& name)
{
    // Keeps "/" and "a.txt" from becoming "//a.txt". An empty folder gives "/a.txt", which
    // splitName relies on for files directly under the root.
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder % QLatin1Char('/') % name;
}

bool hasWildcards(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The ordinary files a name matches: not hidden (dot) files, not folders; the
// wildcards * and ? are honoured in the part after the last "/".
QStringList matchingFiles(const QString& name)
{
    // Without a slash lastIndexOf gives -1, so the leaf is the whole name. A name ending in "/"
    // has an empty leaf and matches nothing.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QString leaf = name.mid(slash + 1);
    if (leaf.isEmpty())
        return {};
    if (!hasWildcards(leaf)) {
        const QFileInfo facts(name);
        if (facts.isFile() && !facts.isHidden())
            return {name};
        return {};
    }
    const QString folder = slash < 0 ? QDir::currentPath()
                         : slash == 0 ? QStringLiteral("/")
                                      : name.left(slash);
    QStringList found;
    // Dot files drop out because QDir::Hidden is not among the filters.
    const QStringList entries = QDir(folder).entryList(
        {leaf}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString& entry : entries)
        found.append(joinPath(folder, entry));
    return found;
}

constexpr qint64 CopyChunk = 32768;

// How a mode opens the file with an access kind: the open(2) flags, or the misuse
// that is logged instead.
struct OpenRule {
    int flags;
    const char* misuse;
};

OpenRule openRule(int mode, int access)
{
    // Rows follow the Mode constants and columns the Access constants, so renumbering either means
    // reordering the table. Mode 3 with access 1 gives write, create and truncate; mode 0 with
    // access 0 gives a message. Callers must test misuse to tell the two kinds of entry apart.
    static const OpenRule rules[4][3] = {
        // append
        {{-1, "FilesObject.FileOpen: ReadOnly Access Specified for Append Mode!"},
         {O_WRONLY | O_CREAT | O_APPEND, nullptr},
         {-1, "FilesObject.FileOpen: ReadWrite Access Specified for Append Mode!"}},
        // binary
        {{O_RDONLY, nullptr}, {O_WRONLY | O_CREAT, nullptr}, {O_RDWR | O_CREAT, nullptr}},
        // input
        {{O_RDONLY, nullptr},
         {-1, "FilesObject.FileOpen: Write Access Specified for Input Mode!"},
         {-1, "FilesObject.FileOpen: Read Write Access Specified for Input Mode!"}},
        // output
        {{-1, "FilesObject.FileOpen: Read Access Specified for Output Mode!"},
         {O_WRONLY | O_CREAT | O_TRUNC, nullptr},
         {-1, "FilesObject.FileOpen: Read Write Access Specified for Output Mode!"}},
    };
    // Both settings start at -1, so these checks also catch an object whose mode or access was not
    // set, before the table is indexed.
    if (mode < 0 || mode > 3)
        return {-1, "FilesObject.FileOpen: Mode not set!"};
    if (access < 0 || access > 2)
        return {-1, "FilesObject.FileOpen: Access Method not set!"};
    return rules[mode][access];
}

} // namespace

files::files(Prompter& prompter, ErrorLogClock clock)
    : m_prompter(prompter)
    , m_clock(std::move(clock))
{
}

files::~files()
{
    endOpenFile();
}

QDateTime files::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool files::logUnless(bool condition, const QString& message) const
{
    // The short circuit keeps the log untouched when condition holds; otherwise the result is that
    // of WriteErrorLog. Callers take false as the signal to leave the operation undone.
    return condition || WriteErrorLog(condition, message, now());
}

void files::DeletedMsg() const
{
    m_prompter.msgBox(QStringLiteral("You have deleted the file ") % quoted(m_fullName)
                          % QStringLiteral(". You must reinitialize the FilesObject with a new "
                                           "valid file name before proceeding."),
                      static_cast<int>(MsgIcon::Critical) + static_cast<int>(MsgButtons::OKOnly));
}

QString files::Path() const
{
    if (m_deleted) {
        DeletedMsg();
        return {};
    }
    return m_folder;
}

void files::Path(const QString&)
{
    m_prompter.msgBox(QStringLiteral("Not allowed to do this!"),
                      static_cast<int>(MsgButtons::OKOnly));
}

QString files::Name() const
{
    if (m_deleted) {
        DeletedMsg();
        return {};
    }
    return m_fullName;
}

void files::Name(const QString& fileName)
{
    // FileExists ignores hidden files, so naming one leads to the question below. After Yes,
    // FileCreate finds the file and asks again before emptying it.
    if (FileExists(fileName)) {
        endOpenFile();
        splitName(fileName);
        return;
    }
    const MsgResult answer = m_prompter.msgBox(
        QStringLiteral("The file ") % quoted(fileName) % QStringLiteral(" does not exist.  Create it?"),
        static_cast<int>(MsgButtons::YesNo) + static_cast<int>(MsgIcon::Question));
    if (answer == MsgResult::Yes)
        FileCreate(fileName);
}

QString files::Title() const
{
    if (m_deleted) {
        DeletedMsg();
        return {};
    }
    return m_title;
}

int files::Mode() const
{
    if (m_deleted) {
        DeletedMsg();
        return 0;
    }
    return m_mode;
}

void files::Mode(int mode)
{
    if (m_deleted) {
        DeletedMsg();
        return;
    }
    // Setting the same value again must not reopen the file: that would lose the position and, in
    // output mode, empty the file.
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The new mode has to fit the current access, or FileOpen logs the mismatch and the file stays
    // closed, as when a binary file open for reading is switched to output. To change both
    // settings, set them while the file is closed and then call FileOpen.
    if (m_open) {
        closeOpenFile();
        FileOpen();
    }
}

int files::Access() const
{
    if (m_deleted) {
        DeletedMsg();
        return 0;
    }
    return m_access;
}

void files::Access(int access)
{
    if (m_deleted) {
        DeletedMsg();
        return;
    }
    if (access == m_access)
        return;
    m_access = access;
    if (m_open) {
        closeOpenFile();
        FileOpen();
    }
}

qint64 files::Length()
{
    if (m_deleted) {
        DeletedMsg();
        return 0;
    }
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject: FileName Not Initialized!")))
        return 0;
    // This open runs outside underDialog, so a folder or an unreadable file throws to the caller
    // without a dialog.
    const Descriptor fd(openOrThrow(m_fullName, O_RDONLY));
    struct stat facts {};
    if (::fstat(fd.get(), &facts) != 0)
        throw FileSystemError::fromErrno(errno, m_fullName);
    return facts.st_size;
}

std::optional<QDateTime> files::DateTime()
{
    if (m_deleted) {
        DeletedMsg();
        return std::nullopt;
    }
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject: FileName Not Initialized!")))
        return std::nullopt;
    const QFileInfo facts(m_fullName);
    if (!logUnless(facts.exists(), QStringLiteral("FilesObject.DateTime: File does not exist - ")
                                       % m_fullName % QStringLiteral(" - ")))
        return std::nullopt;
    return facts.lastModified();
}

int files::FileOpen()
{
    if (m_deleted) {
        DeletedMsg();
        return 0;
    }
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject.FileOpen: FileName Not Initialized!")))
        return 0;
    // Closing comes before the rule is looked up, so a mode and access that do not go together
    // also leave a previously open file closed.
    closeOpenFile();

    const OpenRule rule = openRule(m_mode, m_access);
    if (rule.misuse) {
        logUnless(false, QString::fromLatin1(rule.misuse));
        return -1;
    }
    return openFile(rule.flags);
}

int files::openFile(int flags)
{
    int fd = -1;
    // A Retry in the dialog runs the step again. ReportOpenError turns a cancelled dialog or an
    // unknown code into a message and GaveUp, so the caller gets 0 and not an exception.
    const StepResult result = underDialog([&] { fd = openOrThrow(m_fullName, flags); },
                                          OnUnknown::ReportOpenError);
    // A skipped or abandoned open leaves nothing open, and says so.
    if (result != StepResult::Done)
        return 0;

    // Gives the descriptor an owner, so that it is closed if the throw below is reached.
    Descriptor owned(fd);
    QIODevice::OpenMode mode;
    // The access kind is a value inside flags and not a separate bit, so it is masked out from
    // O_CREAT, O_TRUNC and O_APPEND before comparing.
    switch (flags & O_ACCMODE) {
    case O_RDONLY:
        mode = QIODevice::ReadOnly;
        break;
    case O_WRONLY:
        mode = QIODevice::WriteOnly;
        break;
    default:
        mode = QIODevice::ReadWrite;
    }
    if (flags & O_APPEND)
        mode |= QIODevice::Append;
    if (!m_file.open(owned.get(), mode, QFileDevice::AutoCloseHandle))
        throw FileSystemError(52, m_file.errorString() % QStringLiteral(": ") % m_fullName);
    // With AutoCloseHandle m_file closes the descriptor itself once its open has succeeded;
    // without this release it would be closed twice.
    owned.release();
    m_fileNumber = takeFileNumber();
    m_open = true;
    return m_fileNumber;
}

void files::FileClose()
{
    if (m_deleted) {
        DeletedMsg();
        return;
    }
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject.Close: File Name not specified!")))
        return;
    closeOpenFile();
}

void files::closeOpenFile()
{
    // Makes repeated calls do nothing, so a file number is given back once and cannot be taken
    // away from another object that has since received it.
    if (!m_open)
        return;
    m_file.close();
    releaseFileNumber(m_fileNumber);
    m_fileNumber = 0;
    m_open = false;
}

void files::endOpenFile()
{
    // The reader's pass runs over m_file, so it ends before that file is closed.
    m_reader.abort();
    closeOpenFile();
}

void files::splitName(const QString& fileName)
{
    // "/data/a.txt" splits into "/data" and "a.txt". For "/a.txt" the folder is empty and joinPath
    // puts the slash back. A bare "a.txt" gets the current folder, which fixes the full name even
    // if the process changes folder later.
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        m_folder = fileName.left(slash);
        m_title = fileName.mid(slash + 1);
    } else {
        m_folder = QDir::currentPath();
        m_title = fileName;
    }
    m_fullName = joinPath(m_folder, m_title);
}

// Runs step until it succeeds or an answer ends it. Since Retry calls the same function again, a
// step must be repeatable or keep its progress in variables outside itself. Exceptions other than
// FileSystemError pass through. An unknown code and a cancelled dialog both arrive as
// OutcomeUnknown, and onUnknown decides whether that rethrows the error or shows a message and
// gives up.
files::StepResult files::underDialog(const std::function<void()>& step, OnUnknown onUnknown)
{
    for (;;) {
        try {
            step();
            return StepResult::Done;
        } catch (const FileSystemError& error) {
            switch (FileErrorPrompt(error.code())) {
            case OutcomeRetry:
                continue;
            case OutcomeSkip:
                return StepResult::Skipped;
            case OutcomeGiveUp:
                return StepResult::GaveUp;
            default:
                if (onUnknown == OnUnknown::Rethrow)
                    throw;
                m_prompter.msgBox(QStringLiteral("FilesObject.FileOpen: Got unknown error - ")
                                      % QLatin1Char(' ') % QString::number(error.code()),
                                  static_cast<int>(MsgButtons::OKOnly));
                return StepResult::GaveUp;
            }
        }
    }
}

int files::FileErrorPrompt(int code)
{
    const QString name = quoted(m_fullName);
    const QString illegal = QStringLiteral("The file name ") % name % QStringLiteral(" is illegal!");
    const QString notLocated =
        QStringLiteral("The operating system cannot locate the file ") % name
        % QStringLiteral(" on the indicated path.  Check to make sure that the file name and "
                         "path have been entered correctly and then try again.");
    QString text;
    MsgButtons buttons = MsgButtons::OKOnly;
    // Holds what OK or Retry will mean for the code; any other answer becomes OutcomeUnknown. Code
    // 61 answered with OK gives OutcomeRetry, so underDialog repeats the step; answered with
    // Cancel it gives OutcomeUnknown, and a copy rethrows the error. Code 75 offers OK alone,
    // which gives OutcomeGiveUp.
    int outcomeClass = OutcomeGiveUp;
    switch (code) {
    case 7:
        text = QStringLiteral("The operating system reports that there is not enough memory to "
                              "complete this oeration.  Click Retry to try again or you can click "
                              "Cancel to exit.");
        buttons = MsgButtons::RetryCancel;
        outcomeClass = OutcomeRetry;
        break;
    case 52:
    case 64:
        text = illegal;
        break;
    case 53:
        text = QStringLiteral("The file ") % name % QStringLiteral(" does not exist.  Create it?");
        buttons = MsgButtons::OKCancel;
        outcomeClass = OutcomeSkip;
        break;
    case 55:
        text = QStringLiteral("The file ") % name % QStringLiteral(" is already in use.");
        buttons = MsgButtons::RetryCancel;
        break;
    case 57:
        text = QStringLiteral("Internal disk error.");
        buttons = MsgButtons::RetryCancel;
        outcomeClass = OutcomeRetry;
        break;
    case 58:
        text = QStringLiteral("The file ") % name % QStringLiteral(" already exists.  Replace it?");
        buttons = MsgButtons::OKCancel;
        break;
    case 61:
        text = QStringLiteral("The disk is full.  Continue?");
        buttons = MsgButtons::OKCancel;
        outcomeClass = OutcomeRetry;
        break;
    case 67:
        text = QStringLiteral("The operating system reports that too many files are currently "
                              "open.   You can try closing some other applications and then try "
                              "again.");
        buttons = MsgButtons::RetryCancel;
        outcomeClass = OutcomeRetry;
        break;
    case 68:
        text = QStringLiteral("You have tried to write to a file that is in use or is designated "
                              "as read-only.");
        break;
    case 71:
        text = QStringLiteral("Insert a disk in the drive and close the door.");
        buttons = MsgButtons::OKCancel;
        outcomeClass = OutcomeRetry;
        break;
    case 75:
    case 76:
        text = notLocated;
        break;
    default:
        // No dialog appears for such a code, yet the outcome is recorded, so FileError() then
        // reports 4.
        m_lastOutcome = OutcomeUnknown;
        return m_lastOutcome;
    }
    const MsgResult answer = m_prompter.msgBox(
        text, static_cast<int>(buttons) + static_cast<int>(MsgIcon::Exclamation),
        QStringLiteral("File Error"));
    m_lastOutcome = answer == MsgResult::OK || answer == MsgResult::Retry ? outcomeClass
                                                                          : OutcomeUnknown;
    return m_lastOutcome;
}

bool files::DoFileCopy(const QString& source, const QString& destination)
{
    if (!logUnless(QFileInfo(source).isFile(),
                   QStringLiteral("FilesObject.DoFileCopy: Attempting copy/move operation on "
                                  "non-existant file - ")
                       % source % QStringLiteral(" - ")))
        return false;
    // Closing writes out what m_file still buffers, so a copy of the current file includes it.
    closeOpenFile();

    const Descriptor from(openOrThrow(source, O_RDONLY));
    struct stat sourceFacts {};
    struct stat destinationFacts {};
    // Device and inode identify the file itself and not its name, so the comparison below also
    // recognises a hard link or a symbolic link to the source.
    if (::fstat(from.get(), &sourceFacts) != 0)
        throw FileSystemError::fromErrno(errno, source);
    // A copy onto itself would empty the file before reading it: there is nothing to do.
    if (::stat(QFile::encodeName(destination).constData(), &destinationFacts) == 0
        && destinationFacts.st_dev == sourceFacts.st_dev
        && destinationFacts.st_ino == sourceFacts.st_ino)
        return true;
    const Descriptor to(openOrThrow(destination, O_WRONLY | O_CREAT | O_TRUNC));

    bool complete = true;
    bool sourceEnded = false;
    QByteArray chunk;
    qint64 offset = 0;
    // The length is fixed here, so bytes appended to the source later are not copied. 70000 bytes
    // go over in blocks of 32768, 32768 and 4464. An empty source skips the loop, leaving an empty
    // destination and a result of true.
    qint64 remaining = sourceFacts.st_size;
    while (remaining > 0 && !sourceEnded) {
        const qint64 wanted = std::min(CopyChunk, remaining);
        StepResult result = underDialog(
            [&] {
                // Each attempt refills the block from its start. pread takes an explicit offset
                // and does not move a file position, so a retry after a partial read has nothing
                // to rewind.
                chunk.resize(wanted);
                qint64 got = 0;
                while (got < wanted && !sourceEnded) {
                    const ssize_t n = ::pread(from.get(), chunk.data() + got, wanted - got, offset + got);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n < 0)
                        throw FileSystemError::fromErrno(errno, source);
                    if (n == 0)
                        sourceEnded = true;   // the source got shorter while it was copied
                    got += n;
                }
                // Cuts the block to the bytes really read, so no filler is written when the source
                // ends early.
                chunk.resize(got);
            },
            OnUnknown::Rethrow);
        if (result == StepResult::GaveUp)
            return false;
        // The emptied chunk leaves the write step nothing to do. The block is then missing from
        // the destination, and the false result makes moveTo keep the original.
        if (result == StepResult::Skipped) {
            complete = false;
            chunk.clear();
        }

        // Lives outside the step so that a retry goes on after the bytes already written. If 20000
        // of 32768 bytes went out before the error, Retry sends the remaining 12768 and does not
        // repeat the first part.
        qint64 written = 0;
        result = underDialog(
            [&] {
                while (written < chunk.size()) {
                    const ssize_t n = ::write(to.get(), chunk.constData() + written, chunk.size() - written);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n < 0)
                        throw FileSystemError::fromErrno(errno, destination);
                    written += n;
                }
            },
            OnUnknown::Rethrow);
        if (result == StepResult::GaveUp)
            return false;
        if (result == StepResult::Skipped)
            complete = false;

        // Advances by the size asked for, not the size read, so a skipped block is passed over and
        // the loop still comes to its end.
        offset += wanted;
        remaining -= wanted;
    }
    return complete;
}

// Tries a rename first, which leaves an open file usable through m_file. A target on another file
// system is copied and the original deleted instead, and there DoFileCopy closes the file.
bool files::moveTo(const QString& target)
{
    const QByteArray from = QFile::encodeName(m_fullName);
    const QByteArray to = QFile::encodeName(target);
    bool acrossFileSystems = false;
    // rename would silently replace an existing target, so each attempt looks first. exists()
    // follows links and is false for a dangling one, hence the separate isSymLink() test.
    const StepResult result = underDialog(
        [&] {
            // A move never replaces a file that is already there.
            if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
                throw FileSystemError::fromErrno(EEXIST, target);
            if (::rename(from.constData(), to.constData()) == 0)
                return;
            // EXDEV is noted and not thrown, because it calls for the copy below and not for a
            // question to the user.
            if (errno == EXDEV) {
                acrossFileSystems = true;
                return;
            }
            throw FileSystemError::fromErrno(errno, m_fullName);
        },
        OnUnknown::Rethrow);
    if (result == StepResult::GaveUp)
        return false;

    if (acrossFileSystems) {
        // The original goes only once its copy is complete.
        if (!DoFileCopy(m_fullName, target))
            return false;
        const StepResult removed = underDialog(
            [&] {
                if (::unlink(from.constData()) != 0)
                    throw FileSystemError::fromErrno(errno, m_fullName);
            },
            OnUnknown::Rethrow);
        // The copy stays in place, but the object keeps its old name.
        if (removed == StepResult::GaveUp)
            return false;
    }
    splitName(target);
    return true;
}

void files::FileMove(const QString& destinationFolder)
{
    if (m_deleted) {
        DeletedMsg();
        return;
    }
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject.FileMove: File Name not initialized!")))
        return;
    // The title is kept: "/data/a.txt" moved to "/backup" becomes "/backup/a.txt". The folder must
    // exist, as none is created.
    moveTo(joinPath(destinationFolder, m_title));
}

void files::FileRename(const QString& newName)
{
    if (m_deleted) {
        DeletedMsg();
        return;
    }
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject.FileRename: File Name not initialized!")))
        return;
    // Without this return moveTo would find the file itself at the target and treat it as being in
    // the way.
    if (newName == m_fullName)
        return;
    // newName is a path and not a title: a bare "b.txt" lands in the process's current folder, not
    // in m_folder.
    moveTo(newName);
}

void files::deleteOwnFile()
{
    endOpenFile();
    if (::unlink(QFile::encodeName(m_fullName).constData()) != 0)
        throw FileSystemError::fromErrno(errno, m_fullName);
    // Set after unlink has succeeded; when that throws, the file is closed but the object can
    // still be used. m_fullName is kept because DeletedMsg quotes it.
    m_deleted = true;
    m_fileNumber = 0;
}

void files::FileDelete()
{
    if (m_deleted) {
        DeletedMsg();
        return;
    }
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject.FileDelete: File Name not initialized!")))
        return;
    deleteOwnFile();
}

void files::FileDelete(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    if (fileName == m_fullName) {
        deleteOwnFile();
        return;
    }
    const QStringList matches = matchingFiles(fileName);
    if (!logUnless(!matches.isEmpty(), QStringLiteral("FilesObject.FileDelete: Invalid File Name Specified!")))
        return;
    // The first failure throws and ends the loop; files deleted before it stay deleted.
    for (const QString& match : matches) {
        if (::unlink(QFile::encodeName(match).constData()) != 0)
            throw FileSystemError::fromErrno(errno, match);
    }
}

void files::FileCreate(const QString& fileName)
{
    if (!logUnless(!fileName.isEmpty(), QStringLiteral("FilesObject.FileCreate: File Name not specified!")))
        return;
    // Any file in the way counts here, hidden ones too: nothing is emptied unasked.
    if (QFileInfo::exists(fileName)) {
        const MsgResult answer = m_prompter.msgBox(
            QStringLiteral("The file ") % quoted(fileName)
                % QStringLiteral(" already exists in the current directory.  Over write it?"),
            static_cast<int>(MsgButtons::YesNo) + static_cast<int>(MsgIcon::Question));
        if (answer != MsgResult::Yes)
            return;
    }
    endOpenFile();
    // Opening is enough to create or empty the file, and the descriptor closes on return, so
    // FileOpen is still needed to use it. If the open throws, the old name stays current, since
    // splitName comes last.
    const Descriptor created(openOrThrow(fileName, O_WRONLY | O_CREAT | O_TRUNC));
    m_fileNumber = 0;
    splitName(fileName);
}

void files::FileCopy(const QString& destination, bool makeCurrent)
{
    if (m_deleted) {
        DeletedMsg();
        return;
    }
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject.FileCopy: File Name not initialized!")))
        return;
    // A copy with a skipped block returns false, so an incomplete destination does not become the
    // current file.
    if (DoFileCopy(m_fullName, destination) && makeCurrent)
        splitName(destination);
}

bool files::FileExists() const
{
    if (!logUnless(!m_fullName.isEmpty(), QStringLiteral("FilesObject.FileExists: File Name not initialized!")))
        return false;
    return FileExists(m_fullName);
}

bool files::FileExists(const QString& fileName) const
{
    return !matchingFiles(fileName).isEmpty();
}

QString files::GetRecord()
{
    return readRecord(QStringLiteral("\r\n"));
}

QString files::GetRecord(const QString& delimiter)
{
    return readRecord(delimiter);
}

QString files::readRecord(const QString& delimiter)
{
    // The delimiter counts on the call that starts a pass; a different one given during the pass
    // has no effect.
    if (!m_reader.isActive())
        RecordInitRead(delimiter);
    const QString record = m_reader.next();
    if (record.isEmpty())
        Abort();
    return record;
}

bool files::InitBlockRead()
{
    if (m_open) {
        m_prompter.msgBox(QStringLiteral("FilesObject.InitBlockRead: Trying to init a file for "
                                         "block read that has already been opened!"),
                          static_cast<int>(MsgButtons::OKOnly));
        return false;
    }
    // The file is closed at this point, so both setters just store their values, with no reopening
    // in between. The values stay in force after the pass.
    Mode(ModeBinary);
    Access(AccessRead);
    if (FileOpen() < 0) {
        m_prompter.msgBox(QStringLiteral("FilesObject.InitBlockRead: Failed trying to open a file "
                                         "for block read!"),
                          static_cast<int>(MsgButtons::OKOnly));
        return false;
    }
    // FileOpen returns 0, not a negative number, when the user ends the error dialog; that case
    // passes the test above and is caught here.
    if (!m_open)
        throw FileSystemError(52, QStringLiteral("The file could not be opened for reading: ")
                                      % m_fullName);
    return true;
}

bool files::RecordInitRead(const QString& delimiter)
{
    if (!InitBlockRead())
        return false;
    if (delimiter.isEmpty()) {
        m_prompter.msgBox(QStringLiteral("FileObject.RecordInitRead: Error - Empty delilmiter passed in!"),
                          static_cast<int>(MsgButtons::OKOnly));
        return false;
    }
    return m_reader.begin(m_file, delimiter);
}

void files::Abort()
{
    m_reader.abort();
    FileClose();
}

int files::AmountDone() const
{
    // Ending the pass clears the counts, so after the final empty record this gives 0 and not 100.
    return m_reader.amountDone();
}

QIODevice* files::device()
{
    // Points to a member, so the caller must not delete it or keep it beyond the object's life.
    // After a close, a pointer handed out earlier refers to a closed device.
    return m_open ? &m_file : nullptr;
}
