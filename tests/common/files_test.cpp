/*
 * Exercises the files class on real files in a program folder set up for the test, with a fake
 * prompter in place of dialogs and a fixed clock for the log. Trouble can surface in three ways,
 * and the tests pin down which one applies: a line in error.log, a message recorded in
 * prompter.shown, or a FileSystemError thrown to the caller. Answers are queued before the call
 * that will ask, and the messages shown are counted over the whole test. Most calls act on the
 * file last given to Name(), so a test usually names a file first and then sets mode and access
 * before opening.
 */
#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include "FakePrompter.h"
#include "FreshProgramFolder.h"

namespace {

// The date and time written out in logLine() are this moment, 2 March 2015 at 09:05:03, so the two
// must change together.
const QDateTime MarchSecond(QDate(2015, 3, 2), QTime(9, 5, 3));

// Builds one whole log entry: date, time and message parted by tabs, in UTF-8, ended by CR LF.
// Tests compare the entire log with such entries, so an extra line fails them too.
QByteArray logLine(const QString& message)
{
    return "03-02-2015\t09:05:03\t" + message.toUtf8() + "\r\n";
}

// Lets literals and the const char* column of the mode table be passed directly.
QByteArray logLine(const char* message)
{
    return logLine(QString::fromUtf8(message));
}

// A file that can't be opened gives the same empty result as an empty file, so tests that care
// about the difference also call QFile::exists().
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the working folder the given one for the life of the object.
class CurrentFolder {
public:
    // The old folder is saved in the initializer list, which runs before the body changes the
    // folder.
    explicit CurrentFolder(const QString& folder) : m_old(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so later
    // tests don't inherit the folder.
    ~CurrentFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

} // namespace

class Files : public FreshProgramFolder {
protected:
    // The base class goes first, because "data" is made inside the program folder it sets up.
    void SetUp() override
    {
        FreshProgramFolder::SetUp();
        QDir(programFolder()).mkdir(QStringLiteral("data"));
    }

    // An empty name gives the folder itself with a trailing slash, which some tests use as a
    // destination or working folder.
    QString dataPath(const QString& name) const
    {
        return inProgramFolder(QStringLiteral("data/") + name);
    }

    // Creates the file or replaces its contents. The QFile is closed when the function returns, so
    // the bytes are written out before the caller uses the path. EXPECT is used because ASSERT
    // can't appear in a function that returns a value.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dataPath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Gives an empty array when nothing has been logged, since the file is then absent.
    QByteArray errorLog() const { return readBytes(inProgramFolder(QStringLiteral("error.log"))); }

    // Must stay above object: members are built in the order they are declared, and object is
    // constructed with the prompter.
    FakePrompter prompter;
    files object{prompter, [] { return MarchSecond; }};
};

// Walks through pairs of mode and access. A refused pair returns -1, leaves no device and logs one
// line; an allowed pair returns a positive file number and logs nothing. For example, mode 2 with
// access 1 is input with write, so it is refused with the "Write Access Specified for Input Mode!"
// line.
TEST_F(Files, ModeAndAccessThatDoNotGoTogetherAreLoggedAndReturnMinusOne)
{
    struct Combination {
        int mode;
        int access;
        const char* logged;   // nullptr: the open is allowed
    };
    // By the messages, mode 0 is append, 2 input and 3 output, and access 0 is read, 1 write and 2
    // both. Mode 1 accepts all three accesses. Values outside these ranges, such as access 7 or
    // mode 4, get the "not set" messages.
    const QList<Combination> table = {
        {0, 0, "FilesObject.FileOpen: ReadOnly Access Specified for Append Mode!"},
        {0, 1, nullptr},
        {0, 2, "FilesObject.FileOpen: ReadWrite Access Specified for Append Mode!"},
        {0, 3, "FilesObject.FileOpen: Access Method not set!"},
        {1, 0, nullptr},
        {1, 1, nullptr},
        {1, 2, nullptr},
        {1, -1, "FilesObject.FileOpen: Access Method not set!"},
        {2, 0, nullptr},
        {2, 1, "FilesObject.FileOpen: Write Access Specified for Input Mode!"},
        {2, 2, "FilesObject.FileOpen: Read Write Access Specified for Input Mode!"},
        {2, 7, "FilesObject.FileOpen: Access Method not set!"},
        {3, 0, "FilesObject.FileOpen: Read Access Specified for Output Mode!"},
        {3, 1, nullptr},
        {3, 2, "FilesObject.FileOpen: Read Write Access Specified for Output Mode!"},
        {3, -1, "FilesObject.FileOpen: Access Method not set!"},
        {-1, 0, "FilesObject.FileOpen: Mode not set!"},
        {4, 1, "FilesObject.FileOpen: Mode not set!"},
    };
    object.Name(writeFile(QStringLiteral("table.txt"), "contents"));
    for (const Combination& row : table) {
        // Starting each row without a log lets the check compare the whole file with one line. It
        // is removed before the setters run, so a line logged by them would be noticed as well.
        QFile::remove(inProgramFolder(QStringLiteral("error.log")));
        object.Mode(row.mode);
        object.Access(row.access);

        const int number = object.FileOpen();

        if (row.logged) {
            EXPECT_EQ(number, -1) << row.mode << "/" << row.access;
            EXPECT_EQ(object.device(), nullptr) << row.mode << "/" << row.access;
            EXPECT_EQ(errorLog(), logLine(row.logged)) << row.mode << "/" << row.access;
        } else {
            EXPECT_GT(number, 0) << row.mode << "/" << row.access;
            EXPECT_NE(object.device(), nullptr) << row.mode << "/" << row.access;
            EXPECT_EQ(errorLog(), QByteArray()) << row.mode << "/" << row.access;
        }
        // The file has to be closed before the next row, since setting the mode of an open file
        // reopens it and could log for a half-changed pair.
        object.FileClose();
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Files, EachAllowedOpenReadsOrWritesAsItsModeSays)
{
    const QString path = writeFile(QStringLiteral("modes.txt"), "0123456789");
    object.Name(path);

    // binary write overwrites in place and keeps the rest
    object.Mode(files::ModeBinary);
    object.Access(files::AccessWrite);
    ASSERT_GT(object.FileOpen(), 0);
    object.device()->write("ab");
    object.FileClose();
    EXPECT_EQ(readBytes(path), QByteArray("ab23456789"));

    // append adds at the end
    object.Mode(files::ModeAppend);
    // The access is still write from the binary step, which is the one access append allows.
    ASSERT_GT(object.FileOpen(), 0);
    object.device()->write("!");
    object.FileClose();
    EXPECT_EQ(readBytes(path), QByteArray("ab23456789!"));

    // input reads
    object.Mode(files::ModeInput);
    // Input is paired with the old write access for a moment here. That does no harm because the
    // file is closed, and the pair is checked when it is opened.
    object.Access(files::AccessRead);
    ASSERT_GT(object.FileOpen(), 0);
    EXPECT_EQ(object.device()->readAll(), QByteArray("ab23456789!"));
    object.FileClose();

    // output starts the file afresh
    object.Mode(files::ModeOutput);
    object.Access(files::AccessWrite);
    ASSERT_GT(object.FileOpen(), 0);
    object.device()->write("new");
    object.FileClose();
    EXPECT_EQ(readBytes(path), QByteArray("new"));

    // append, binary and output create a missing file
    QFile::remove(path);
    object.Mode(files::ModeAppend);
    // Access is still write from the output step, so append finds no file and has to create it.
    ASSERT_GT(object.FileOpen(), 0);
    object.FileClose();
    EXPECT_TRUE(QFile::exists(path));
}

// Here no second FileOpen() is made: the Mode() setter itself closes and reopens the file, so the
// device seen afterwards belongs to the new mode.
TEST_F(Files, ChangingModeOfAnOpenFileReopensItWithTheNewSetting)
{
    const QString path = writeFile(QStringLiteral("reopen.txt"), "old contents");
    object.Name(path);
    object.Mode(files::ModeBinary);
    object.Access(files::AccessWrite);
    ASSERT_GT(object.FileOpen(), 0);

    object.Mode(files::ModeOutput);   // output + write empties the file

    ASSERT_NE(object.device(), nullptr);
    EXPECT_TRUE(object.device()->isWritable());
    // The 12 bytes of "old contents" are gone, which shows that the reopening really used output
    // mode.
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

// The numbers are shared between objects. If the first open gets 1, the second gets 2; closing the
// first frees 1, and the third object then gets 1 rather than 3.
TEST_F(Files, FileNumbersAreTheLowestFreeOnesAndComeBackOnClose)
{
    files second(prompter);
    files third(prompter);
    // Pointers are listed so that the loop sets up the objects themselves and not copies. The file
    // is written again on each pass, before any of the objects has it open.
    for (files* each : {&object, &second, &third}) {
        each->Name(writeFile(QStringLiteral("numbers.txt"), "x"));
        each->Mode(files::ModeInput);
        each->Access(files::AccessRead);
    }
    const int first = object.FileOpen();
    const int next = second.FileOpen();
    ASSERT_GT(first, 0);
    EXPECT_EQ(next, first + 1);

    object.FileClose();
    EXPECT_EQ(third.FileOpen(), first);
}

// The object has not been given a name. Ten calls must leave ten log lines in the order of the
// calls, without a message or an exception.
TEST_F(Files, MisuseWithoutAFileNameIsLoggedAndDoesNothing)
{
    // A missing name gives 0, unlike a refused mode and access pair, which gives -1.
    EXPECT_EQ(object.FileOpen(), 0);
    object.FileClose();
    object.FileMove(dataPath(QString()));
    object.FileRename(dataPath(QStringLiteral("x")));
    object.FileDelete();
    // The calls inside these checks log too. Length() and DateTime() write the same text, so it
    // appears twice running in the expected log.
    EXPECT_FALSE(object.FileExists());
    EXPECT_EQ(object.Length(), 0);
    EXPECT_EQ(object.DateTime(), std::nullopt);
    object.FileCopy(dataPath(QStringLiteral("copy")));
    // Here it is the argument that is empty; FileCreate() doesn't need the object to have a name.
    object.FileCreate(QString());

    EXPECT_EQ(errorLog(), logLine("FilesObject.FileOpen: FileName Not Initialized!")
                              + logLine("FilesObject.Close: File Name not specified!")
                              + logLine("FilesObject.FileMove: File Name not initialized!")
                              + logLine("FilesObject.FileRename: File Name not initialized!")
                              + logLine("FilesObject.FileDelete: File Name not initialized!")
                              + logLine("FilesObject.FileExists: File Name not initialized!")
                              + logLine("FilesObject: FileName Not Initialized!")
                              + logLine("FilesObject: FileName Not Initialized!")
                              + logLine("FilesObject.FileCopy: File Name not initialized!")
                              + logLine("FilesObject.FileCreate: File Name not specified!"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("copy"))));
}

TEST_F(Files, NameIsSplitIntoPathAndTitle)
{
    const QString path = writeFile(QStringLiteral("x.txt"), "x");
    object.Name(path);

    EXPECT_EQ(object.Path(), inProgramFolder(QStringLiteral("data")));
    EXPECT_EQ(object.Title(), QStringLiteral("x.txt"));
    EXPECT_EQ(object.Name(), path);

    // a name without a folder is in the working folder
    const CurrentFolder inData(dataPath(QString()));
    // The bare name is looked up in the working folder. "x.txt" exists there, so the offer to
    // create a missing file isn't made.
    object.Name(QStringLiteral("x.txt"));
    // Compared with currentPath() and not with dataPath(), because the system may spell the
    // working folder differently, for instance when a symbolic link leads to it.
    EXPECT_EQ(object.Path(), QDir::currentPath());
    EXPECT_EQ(object.Name(), QDir::currentPath() + QStringLiteral("/x.txt"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Answering No leaves both the disk and the previous name alone; answering Yes creates the file
// and takes the new name. A valid name is set first so that its survival can be seen.
TEST_F(Files, NamingAMissingFileOffersToCreateIt)
{
    const QString kept = writeFile(QStringLiteral("kept.txt"), "x");
    object.Name(kept);
    const QString missing = dataPath(QStringLiteral("new.txt"));

    prompter.answers.enqueue(MsgResult::No);
    object.Name(missing);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("The file \"") + missing + QStringLiteral("\" does not exist.  Create it?"));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(prompter.shown[0].shownTitle(), QStringLiteral("Tallyform for 2015"));
    EXPECT_EQ(object.Name(), kept);
    EXPECT_FALSE(QFile::exists(missing));

    prompter.answers.enqueue(MsgResult::Yes);
    object.Name(missing);
    EXPECT_EQ(object.Name(), missing);
    EXPECT_TRUE(QFile::exists(missing));
}

// Setting the path shows a message and is then ignored, without an exception or a change.
TEST_F(Files, PathCannotBeSet)
{
    const QString path = writeFile(QStringLiteral("x.txt"), "x");
    object.Name(path);

    object.Path(QStringLiteral("/elsewhere"));

    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Not allowed to do this!"));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
    EXPECT_EQ(object.Path(), inProgramFolder(QStringLiteral("data")));
}

TEST_F(Files, ADeletedObjectOnlyShowsTheDeletedMessage)
{
    const QString path = writeFile(QStringLiteral("doomed.txt"), "x");
    object.Name(path);
    object.Mode(files::ModeInput);
    object.Access(files::AccessRead);
    ASSERT_GT(object.FileOpen(), 0);

    // The file is still open at this point. Deleting it closes it as well, so no device is left,
    // and no confirmation is asked.
    object.FileDelete();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(object.device(), nullptr);
    EXPECT_TRUE(prompter.shown.isEmpty());

    // From here the object is spent: even reading a property shows the message and gives an empty
    // or zero result.
    EXPECT_EQ(object.Name(), QString());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("You have deleted the file \"") + path
                  + QStringLiteral("\". You must reinitialize the FilesObject with a new valid "
                                   "file name before proceeding."));
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
    EXPECT_EQ(prompter.shown[0].shownTitle(), QStringLiteral("Tallyform for 2015"));

    EXPECT_EQ(object.Path(), QString());
    EXPECT_EQ(object.Title(), QString());
    EXPECT_EQ(object.Mode(), 0);
    EXPECT_EQ(object.Length(), 0);
    EXPECT_EQ(object.FileOpen(), 0);
    object.FileDelete();
    // Seven calls since the deletion, from Name() to the second FileDelete(), and one message for
    // each.
    EXPECT_EQ(prompter.shown.size(), 7);

    // a new name does not bring the object back
    object.Name(writeFile(QStringLiteral("fresh.txt"), "x"));
    // Giving a new name and reading the title add just one message between them, bringing the
    // total to 8, and the title stays empty.
    EXPECT_EQ(object.Title(), QString());
    EXPECT_EQ(prompter.shown.size(), 8);
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(Files, OpeningAMissingFileForInputAsksInTheFileErrorDialog)
{
    const QString path = writeFile(QStringLiteral("vanishing.txt"), "x");
    object.Name(path);
    // Removed after naming, because naming a file that is already missing would bring up the offer
    // to create it instead.
    QFile::remove(path);
    object.Mode(files::ModeInput);
    object.Access(files::AccessRead);

    // OK: the open is skipped and nothing is open.
    prompter.answers.enqueue(MsgResult::OK);
    // OK ends the open with 0 and OutcomeSkip. As the last check shows, the file isn't created by
    // this answer, whatever the question says.
    EXPECT_EQ(object.FileOpen(), 0);
    ASSERT_EQ(prompter.shown.size(), 1);
    const Message dialog = prompter.shown[0];
    EXPECT_EQ(dialog.text, QStringLiteral("The file \"") + path
                               + QStringLiteral("\" does not exist.  Create it?"));
    EXPECT_EQ(dialog.title, QStringLiteral("File Error"));
    EXPECT_EQ(dialog.icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialog.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(object.FileError(), files::OutcomeSkip);
    EXPECT_EQ(object.device(), nullptr);

    // Cancel: the error is unknown to the open, which says so.
    prompter.answers.enqueue(MsgResult::Cancel);
    EXPECT_EQ(object.FileOpen(), 0);
    // One dialog from the first open, then the dialog and the "unknown error" message from the
    // second. The open reports error 53 itself and returns 0, where a cancelled copy or move
    // throws.
    ASSERT_EQ(prompter.shown.size(), 3);
    EXPECT_EQ(object.FileError(), files::OutcomeUnknown);
    EXPECT_EQ(prompter.shown[2].text, QStringLiteral("FilesObject.FileOpen: Got unknown error -  53"));
    EXPECT_EQ(prompter.shown[2].buttons, MsgButtons::OKOnly);
    EXPECT_EQ(prompter.shown[2].shownTitle(), QStringLiteral("Tallyform for 2015"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Files, APathThroughAFileCannotBeLocated)
{
    // "plain.txt/inner.txt": a file where a folder should be.
    const QString plain = writeFile(QStringLiteral("plain.txt"), "x");
    const QString inner = writeFile(QStringLiteral("inner.txt"), "x");
    object.Name(inner);
    // The target needs "plain.txt" to be a folder, so the rename fails. The message names the
    // source file, not the target, and the call returns normally with the object still on its old
    // name.
    object.FileRename(plain + QStringLiteral("/inner.txt"));

    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("The operating system cannot locate the file \"") + inner
                  + QStringLiteral("\" on the indicated path.  Check to make sure that the file "
                                   "name and path have been entered correctly and then try again."));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
    EXPECT_EQ(object.FileError(), files::OutcomeGiveUp);
    EXPECT_EQ(object.Name(), inner);
    EXPECT_TRUE(QFile::exists(inner));
}

TEST_F(Files, ADiskFullCopyIsRetriedThenHandedToTheCaller)
{
    object.Name(writeFile(QStringLiteral("source.txt"), "some bytes"));
    // Every write to /dev/full fails with "no space left on the device".
    ASSERT_TRUE(QFileInfo(QStringLiteral("/dev/full")).isWritable()) << "the test needs a writable /dev/full";

    // Two answers for two attempts: the first write fails and OK tries again, then the second
    // fails and Cancel ends the retries by throwing the error, with code 61. A further attempt
    // would show a third message.
    prompter.answers.enqueue(MsgResult::OK);       // "Continue?" retries
    prompter.answers.enqueue(MsgResult::Cancel);   // gives the error to the caller
    try {
        object.FileCopy(QStringLiteral("/dev/full"));
        FAIL() << "the copy reported success";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.code(), 61);
    }
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("The disk is full.  Continue?"));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("File Error"));
    EXPECT_EQ(object.FileError(), files::OutcomeUnknown);
}

TEST_F(Files, CopyReplacesTheWholeDestination)
{
    const QByteArray tenBytes("0123456789");
    object.Name(writeFile(QStringLiteral("ten.txt"), tenBytes));
    // Ten times longer than the source, so a copy that failed to cut the destination short would
    // leave 90 of the 'h' bytes behind.
    const QString hundred = writeFile(QStringLiteral("hundred.txt"), QByteArray(100, 'h'));

    object.FileCopy(hundred);

    EXPECT_EQ(readBytes(hundred), tenBytes);
    // Without the second argument the object stays with the source; with true, as below, it moves
    // on to the copy.
    EXPECT_EQ(object.Title(), QStringLiteral("ten.txt"));

    object.FileCopy(dataPath(QStringLiteral("current.txt")), true);
    EXPECT_EQ(object.Title(), QStringLiteral("current.txt"));
    EXPECT_EQ(readBytes(object.Name()), tenBytes);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Files, CopyCarriesAFileOfSeveralChunksByteForByte)
{
    // 100000 is not a multiple of 4096, 32768 or 65536, so copying in blocks of such a size must
    // also handle a shorter last block.
    QByteArray bytes(100000, '\0');
    // The fixed seed gives the same bytes on every run, and the values cover 0 to 255, so zero
    // bytes and line ends are copied like the rest.
    QRandomGenerator generator(2015);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    object.Name(writeFile(QStringLiteral("big.bin"), bytes));

    object.FileCopy(dataPath(QStringLiteral("big-copy.bin")));

    EXPECT_EQ(readBytes(dataPath(QStringLiteral("big-copy.bin"))), bytes);
}

// Opening the destination for writing would empty it, and here that is also the source, so the
// contents would be lost before they were read.
TEST_F(Files, CopyingAFileOntoItselfKeepsIt)
{
    const QString path = writeFile(QStringLiteral("self.txt"), "precious");
    object.Name(path);

    object.FileCopy(path);

    EXPECT_EQ(readBytes(path), QByteArray("precious"));
}

TEST_F(Files, CopyOfAFileThatIsGoneIsLoggedAndChangesNothing)
{
    const QString path = writeFile(QStringLiteral("lost.txt"), "x");
    object.Name(path);
    QFile::remove(path);

    // True asks the object to take the new name, but the source is gone, so the name stays. The
    // trouble goes to the log and not to the caller.
    object.FileCopy(dataPath(QStringLiteral("target.txt")), true);

    EXPECT_EQ(errorLog(), logLine(QStringLiteral("FilesObject.DoFileCopy: Attempting copy/move "
                                                 "operation on non-existant file - ")
                                  + path + QStringLiteral(" - ")));
    EXPECT_EQ(object.Name(), path);
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("target.txt"))));
}

TEST_F(Files, MoveAndRenameTakeTheNewNameAndNeverReplaceAFile)
{
    QDir(programFolder()).mkdir(QStringLiteral("other"));
    const QString path = writeFile(QStringLiteral("moving.txt"), "moving");
    object.Name(path);

    // FileMove() takes a folder and keeps the title, while FileRename() below takes the full new
    // path.
    object.FileMove(inProgramFolder(QStringLiteral("other/")));
    const QString moved = inProgramFolder(QStringLiteral("other/moving.txt"));
    EXPECT_EQ(object.Name(), moved);
    EXPECT_EQ(readBytes(moved), QByteArray("moving"));
    EXPECT_FALSE(QFile::exists(path));

    const QString renamed = inProgramFolder(QStringLiteral("other/renamed.txt"));
    object.FileRename(renamed);
    EXPECT_EQ(object.Name(), renamed);
    EXPECT_EQ(object.Title(), QStringLiteral("renamed.txt"));
    EXPECT_EQ(readBytes(renamed), QByteArray("moving"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // onto an existing file: "Replace it?" with OK gives up
    const QString existing = writeFile(QStringLiteral("existing.txt"), "existing");
    prompter.answers.enqueue(MsgResult::OK);
    object.FileRename(existing);
    ASSERT_EQ(prompter.shown.size(), 1);
    // The question quotes the current file and not the one in the way. OK does not replace
    // anything: it sets OutcomeGiveUp and both files stay as they were.
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("The file \"") + renamed + QStringLiteral("\" already exists.  Replace it?"));
    EXPECT_EQ(object.FileError(), files::OutcomeGiveUp);
    EXPECT_EQ(readBytes(existing), QByteArray("existing"));
    EXPECT_EQ(object.Name(), renamed);

    // Cancel hands the error to the caller
    prompter.answers.enqueue(MsgResult::Cancel);
    // The file is already in "other", so moving it there runs into itself as an existing
    // destination.
    EXPECT_THROW(object.FileMove(inProgramFolder(QStringLiteral("other"))), FileSystemError);
    EXPECT_EQ(readBytes(renamed), QByteArray("moving"));
}

// Matching respects case and passes over dot files. The test needs a file system that tells
// "a.tmp" from "A.TMP", or the two would be one file.
TEST_F(Files, DeleteByPatternRemovesOrdinaryMatchesOnly)
{
    const QString own = writeFile(QStringLiteral("own.txt"), "x");
    writeFile(QStringLiteral("a.tmp"), "x");
    writeFile(QStringLiteral("b.tmp"), "x");
    writeFile(QStringLiteral(".hidden.tmp"), "x");
    writeFile(QStringLiteral("A.TMP"), "x");
    object.Name(own);

    EXPECT_TRUE(object.FileExists(dataPath(QStringLiteral("?.tmp"))));
    object.FileDelete(dataPath(QStringLiteral("*.tmp")));

    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("a.tmp"))));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("b.tmp"))));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral(".hidden.tmp"))));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("A.TMP"))));
    EXPECT_EQ(object.Name(), own);

    // Nothing matches any more. The log holds this one line, so the first deletion logged nothing.
    object.FileDelete(dataPath(QStringLiteral("*.tmp")));
    EXPECT_EQ(errorLog(), logLine("FilesObject.FileDelete: Invalid File Name Specified!"));

    // naming the object's own file deletes it and spends the object
    object.FileDelete(own);
    EXPECT_FALSE(QFile::exists(own));
    EXPECT_EQ(object.Name(), QString());
    // The one message comes from reading Name() just above; the deletions showed none.
    EXPECT_EQ(prompter.shown.size(), 1);
}

// The object has no name here: a path or pattern passed in is checked by itself, and nothing is
// logged or asked for in these checks.
TEST_F(Files, FileExistsSeesOrdinaryFilesOnly)
{
    writeFile(QStringLiteral("plain.txt"), "x");
    writeFile(QStringLiteral(".dot"), "x");
    QDir(programFolder()).mkpath(QStringLiteral("data/folder"));

    EXPECT_TRUE(object.FileExists(dataPath(QStringLiteral("plain.txt"))));
    EXPECT_TRUE(object.FileExists(dataPath(QStringLiteral("p*.t?t"))));
    EXPECT_FALSE(object.FileExists(dataPath(QStringLiteral("PLAIN.TXT"))));
    EXPECT_FALSE(object.FileExists(dataPath(QStringLiteral(".dot"))));
    EXPECT_FALSE(object.FileExists(dataPath(QStringLiteral("folder"))));
    // The pattern fits just "folder", and a folder doesn't count as a file.
    EXPECT_FALSE(object.FileExists(dataPath(QStringLiteral("f*"))));
    EXPECT_FALSE(object.FileExists(dataPath(QStringLiteral("missing"))));
}

TEST_F(Files, CreateAsksBeforeEmptyingAFileThatIsThere)
{
    const QString path = writeFile(QStringLiteral("full.txt"), "contents");

    prompter.answers.enqueue(MsgResult::No);
    object.FileCreate(path);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("The file \"") + path
                  + QStringLiteral("\" already exists in the current directory.  Over write it?"));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(readBytes(path), QByteArray("contents"));
    // Refusing leaves the object without a name. Reading the name of an object never given one
    // shows no message, unlike after a deletion, so the count of 3 below holds.
    EXPECT_EQ(object.Name(), QString());

    prompter.answers.enqueue(MsgResult::Yes);
    object.FileCreate(path);
    EXPECT_EQ(readBytes(path), QByteArray());
    EXPECT_EQ(object.Name(), path);

    // a hidden file is asked about too
    const QString hidden = writeFile(QStringLiteral(".settings"), "keep");
    // FileExists() reports dot files as absent, so relying on it here would empty the file without
    // asking.
    prompter.answers.enqueue(MsgResult::No);
    object.FileCreate(hidden);
    EXPECT_EQ(prompter.shown.size(), 3);
    EXPECT_EQ(readBytes(hidden), QByteArray("keep"));
}

TEST_F(Files, LengthAndDateTimeOfTheCurrentFile)
{
    const QString path = writeFile(QStringLiteral("sized.txt"), QByteArray(1234, 's'));
    object.Name(path);

    EXPECT_EQ(object.Length(), 1234);
    ASSERT_TRUE(object.DateTime().has_value());
    EXPECT_EQ(*object.DateTime(), QFileInfo(path).lastModified());

    QFile::remove(path);
    // For a missing file Length() throws error 53, while DateTime() logs a line and returns
    // nothing.
    try {
        object.Length();
        FAIL() << "no error for a missing file";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.code(), 53);
    }
    EXPECT_EQ(object.DateTime(), std::nullopt);
    EXPECT_EQ(errorLog(),
              logLine(QStringLiteral("FilesObject.DateTime: File does not exist - ") + path
                      + QStringLiteral(" - ")));
    // Deleting the object's own missing file throws, whereas a pattern without matches is merely
    // logged.
    EXPECT_THROW(object.FileDelete(), FileSystemError);
    EXPECT_EQ(object.Name(), path);   // a failed delete does not spend the object
    EXPECT_TRUE(prompter.shown.isEmpty());
}
