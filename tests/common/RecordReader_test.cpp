/*
 * Checks reading delimited records from a device in fixed-size blocks, first through RecordReader
 * itself and then through the files object, which opens and closes its own file around a pass. A
 * pass starts with a delimiter, hands out one record per call and ends at the first empty record,
 * so a blank line ends it as the end of the data does. Much of the checking is about delimiters
 * and records that cross block borders, the progress figure, and the state left behind by an end,
 * an abort or a refusal.
 */
#include "RecordReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "FakePrompter.h"
#include "FreshProgramFolder.h"
#include "files.h"

namespace {

// Reads every record of a pass, the closing empty one included.
QStringList readPass(RecordReader& reader, QIODevice& device, const QString& delimiter)
{
    // An empty list means that begin() refused the pass; a pass that started adds at least its
    // closing empty record.
    QStringList records;
    if (!reader.begin(device, delimiter))
        return records;
    // The bound turns a reader that never returns an empty record into a failed comparison instead
    // of a test that hangs.
    for (int guard = 0; guard < 10000; ++guard) {
        records.append(reader.next());
        if (records.constLast().isEmpty())
            break;
    }
    return records;
}

// One text, its delimiter and the records expected from it, with the closing empty one as the
// last.
struct PassCase {
    const char* contents;
    const char* delimiter;
    QStringList records;
};

} // namespace

TEST(RecordReader, ReturnsTheRecordsWhateverTheBlockBoundaries)
{
    const QList<PassCase> cases = {
        {"a\r\nb\r\n", "\r\n", {"a", "b", ""}},
        {"a\r\nb", "\r\n", {"a", "b", ""}},
        {"", "\r\n", {""}},
        {"1;2;3", ";", {"1", "2", "3", ""}},
        // a blank line is the end of the records
        {"a\r\n\r\nb\r\n", "\r\n", {"a", ""}},
        // a lone CR is part of the record
        {"a\rb\r\nc\r", "\r\n", {"a\rb", "c\r", ""}},
        {"one<=>two<=>three<=>", "<=>", {"one", "two", "three", ""}},
    };
    for (const PassCase& passCase : cases) {
        // Sizes 1 and 2 are shorter than "<=>", so that delimiter is always split between blocks,
        // while 512 takes each of these texts in one block.
        for (const qint64 blockSize : {1, 2, 3, 5, 512}) {
            // QBuffer works on this array without copying it, so the array has to outlive the
            // buffer.
            QByteArray bytes(passCase.contents);
            QBuffer buffer(&bytes);
            ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
            RecordReader reader(blockSize);
            EXPECT_EQ(readPass(reader, buffer, QString::fromLatin1(passCase.delimiter)),
                      passCase.records)
                << "contents " << QByteArray(passCase.contents).toPercentEncoding().constData()
                << ", block size " << blockSize;
        }
    }
}

TEST(RecordReader, FindsACrLfSplitAcrossTheBlockBoundary)
{
    // CR is the last byte of the first 512-byte block, LF the first of the second.
    const QByteArray first(511, 'a');
    QByteArray bytes = first + "\r\nsecond\r\n";
    ASSERT_EQ(bytes.at(511), '\r');
    ASSERT_EQ(bytes.at(512), '\n');
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));

    RecordReader reader;
    // The CR and LF placed above are split only if the default block is 512 bytes long.
    EXPECT_EQ(reader.blockSize(), 512);
    EXPECT_EQ(readPass(reader, buffer, QStringLiteral("\r\n")),
              QStringList({QString::fromLatin1(first), QStringLiteral("second"), QString()}));
}

TEST(RecordReader, ARecordLongerThanSeveralBlocksComesBackWhole)
{
    // The record starts at byte 6 and ends before byte 1306, so it runs through the first two
    // 512-byte blocks into the third.
    const QByteArray longRecord(1300, 'x');
    QByteArray bytes = "head\r\n" + longRecord + "\r\ntail";
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));

    RecordReader reader;
    EXPECT_EQ(readPass(reader, buffer, QStringLiteral("\r\n")),
              QStringList({QStringLiteral("head"), QString::fromLatin1(longRecord),
                           QStringLiteral("tail"), QString()}));
}

TEST(RecordReader, ReadsEachByteAsOneLatin1Character)
{
    // Bytes 0xff and 0x80 are not valid UTF-8; a reader decoding as UTF-8 would lose them, while
    // Latin-1 maps each byte to the code point of the same number.
    QByteArray bytes("caf\xe9\r\n\xff\x80\r\n");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));

    RecordReader reader;
    EXPECT_EQ(readPass(reader, buffer, QStringLiteral("\r\n")),
              QStringList({QStringLiteral("caf\u00e9"), QStringLiteral("\u00ff\u0080"), QString()}));
}

TEST(RecordReader, AmountDoneCountsWholeBlocksAndRoundsHalvesToEven)
{
    QByteArray bytes = QByteArray("a;").repeated(200);   // 400 bytes
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // With blocks of one byte, the progress figure follows the records byte by byte.
    RecordReader reader(1);
    EXPECT_EQ(reader.amountDone(), 0);   // nothing read yet

    ASSERT_TRUE(reader.begin(buffer, QStringLiteral(";")));
    // The k-th record has pulled in 2k bytes: 0.5 %, 1 %, 1.5 %, 2 %, 2.5 %, 3 %, 3.5 %.
    QList<int> amounts;
    for (int k = 1; k <= 7; ++k) {
        ASSERT_EQ(reader.next(), QStringLiteral("a"));
        amounts.append(reader.amountDone());
    }
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and 3.5 gives 4.
    EXPECT_EQ(amounts, QList<int>({0, 1, 2, 2, 2, 3, 4}));
}

TEST(RecordReader, AmountDoneIsAQuarterAfterTheFirstRecordOf2048Bytes)
{
    // 128 records of 16 bytes make 2048 bytes, or four default blocks. The first record needs only
    // one block, and 512 of 2048 is 25 percent although just 16 bytes were handed out.
    QByteArray bytes = QByteArray("0123456789abcd\r\n").repeated(128);
    ASSERT_EQ(bytes.size(), 2048);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    RecordReader reader;
    ASSERT_TRUE(reader.begin(buffer, QStringLiteral("\r\n")));

    EXPECT_EQ(reader.next(), QStringLiteral("0123456789abcd"));
    EXPECT_EQ(reader.amountDone(), 25);
    while (!reader.next().isEmpty()) {
    }
    // The figure stays at 100 once the records have run out; only abort() is shown to put it back
    // to 0.
    EXPECT_EQ(reader.amountDone(), 100);
}

TEST(RecordReader, AbortForgetsThePassAndANewOneStartsAtTheBeginning)
{
    QByteArray bytes("first\r\nsecond\r\nthird\r\n");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    RecordReader reader(4);
    ASSERT_TRUE(reader.begin(buffer, QStringLiteral("\r\n")));
    ASSERT_EQ(reader.next(), QStringLiteral("first"));
    ASSERT_EQ(reader.next(), QStringLiteral("second"));

    // Ends the pass in the middle. Afterwards next() gives a null string instead of failing, and
    // the block size remains because it belongs to the reader and not to the pass.
    reader.abort();
    EXPECT_FALSE(reader.isActive());
    EXPECT_EQ(reader.amountDone(), 0);
    EXPECT_EQ(reader.next(), QString());
    EXPECT_EQ(reader.blockSize(), 4);

    // The buffer was left somewhere past its start and is not rewound here, so begin() has to go
    // back to the beginning itself.
    ASSERT_TRUE(reader.begin(buffer, QStringLiteral("\r\n")));
    EXPECT_EQ(reader.next(), QStringLiteral("first"));
}

TEST(RecordReader, AnEmptyDelimiterStartsNoPass)
{
    QByteArray bytes("a\r\n");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    RecordReader reader;

    // A refused begin() leaves no pass active, so next() returns a null string as it does after an
    // abort.
    EXPECT_FALSE(reader.begin(buffer, QString()));
    EXPECT_FALSE(reader.isActive());
    EXPECT_EQ(reader.next(), QString());
}

// The file object's reading of its own file.
class FilesGetRecord : public FreshProgramFolder {
protected:
    // This override replaces the base's SetUp, so it calls that first and only then uses the
    // program folder.
    void SetUp() override
    {
        FreshProgramFolder::SetUp();
        QDir(programFolder()).mkdir(QStringLiteral("data"));
    }

    // The file is closed on return, so the bytes are in place when the object under test opens the
    // path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = inProgramFolder(QStringLiteral("data/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A log that does not exist reads as empty, so isEmpty() also holds when nothing was ever
    // logged.
    QByteArray errorLog() const
    {
        QFile file(inProgramFolder(QStringLiteral("error.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the object that is built with it, since members are initialised in the order
    // of declaration.
    FakePrompter prompter;
    // The fixed clock makes the stamp of a log line predictable to the byte.
    files object{prompter, [] { return QDateTime(QDate(2015, 3, 2), QTime(9, 5, 3)); }};
};

TEST_F(FilesGetRecord, ReadsLinesWithOrWithoutTheFinalCrLfAndClosesTheFileAtTheEnd)
{
    for (const QByteArray& contents : {QByteArray("a\r\nb\r\n"), QByteArray("a\r\nb")}) {
        // The same object serves both rounds; the first pass has closed its file by the time a new
        // name is given.
        object.Name(writeFile(QStringLiteral("lines.txt"), contents));

        EXPECT_EQ(object.GetRecord(), QStringLiteral("a"));
        // The device exists while the pass is running and is gone once the closing empty record
        // has been returned.
        EXPECT_NE(object.device(), nullptr);
        EXPECT_EQ(object.GetRecord(), QStringLiteral("b"));
        EXPECT_EQ(object.GetRecord(), QString());
        EXPECT_EQ(object.device(), nullptr);
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(FilesGetRecord, ABlankLineEndsThePassAndTheNextCallStartsOver)
{
    object.Name(writeFile(QStringLiteral("blank.txt"), "a\r\n\r\nb\r\n"));

    EXPECT_EQ(object.GetRecord(), QStringLiteral("a"));
    EXPECT_EQ(object.GetRecord(), QString());
    EXPECT_EQ(object.device(), nullptr);
    // The record "b" behind the blank line is never reached: the pass ended there, and this call
    // opens the file anew.
    EXPECT_EQ(object.GetRecord(), QStringLiteral("a"));
}

TEST_F(FilesGetRecord, AbortInTheMiddleThenGetRecordStartsOver)
{
    object.Name(writeFile(QStringLiteral("three.txt"), "one\r\ntwo\r\nthree\r\n"));
    ASSERT_EQ(object.GetRecord(), QStringLiteral("one"));
    ASSERT_EQ(object.GetRecord(), QStringLiteral("two"));

    object.Abort();
    EXPECT_EQ(object.device(), nullptr);
    // Aborting closes the file and resets the progress, so the next call begins a new pass at
    // "one".
    EXPECT_EQ(object.AmountDone(), 0);
    EXPECT_EQ(object.GetRecord(), QStringLiteral("one"));
}

TEST_F(FilesGetRecord, TheDelimiterOfThePassHoldsUntilItEnds)
{
    object.Name(writeFile(QStringLiteral("semi.txt"), "1;2;3"));

    EXPECT_EQ(object.GetRecord(QStringLiteral(";")), QStringLiteral("1"));
    EXPECT_EQ(object.GetRecord(), QStringLiteral("2"));   // still ";"
    // The comma does not replace the semicolon in the middle of a pass.
    EXPECT_EQ(object.GetRecord(QStringLiteral(",")), QStringLiteral("3"));
    EXPECT_EQ(object.GetRecord(), QString());
    // The file holds no CR LF, so under the default delimiter its whole text is a single record.
    EXPECT_EQ(object.GetRecord(), QStringLiteral("1;2;3"));   // a new pass with CR LF
}

TEST_F(FilesGetRecord, AmountDoneIsAQuarterAfterTheFirstRecordOf2048Bytes)
{
    object.Name(writeFile(QStringLiteral("2048.txt"), QByteArray("0123456789abcd\r\n").repeated(128)));
    EXPECT_EQ(object.AmountDone(), 0);

    ASSERT_EQ(object.GetRecord(), QStringLiteral("0123456789abcd"));
    EXPECT_EQ(object.AmountDone(), 25);
}

TEST_F(FilesGetRecord, AFileTheObjectHoldsOpenIsRefusedAndClosed)
{
    object.Name(writeFile(QStringLiteral("open.txt"), "a\r\n"));
    object.Mode(files::ModeInput);
    object.Access(files::AccessRead);
    // The object now holds its file open outside any pass, which is the state GetRecord refuses.
    ASSERT_GT(object.FileOpen(), 0);

    EXPECT_EQ(object.GetRecord(), QString());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("FilesObject.InitBlockRead: Trying to init a file for block read that "
                             "has already been opened!"));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
    EXPECT_EQ(prompter.shown[0].shownTitle(), QStringLiteral("Tallyform for 2015"));
    EXPECT_EQ(object.device(), nullptr);

    // The refusal has closed the file, so the same call now succeeds without any further step.
    EXPECT_EQ(object.GetRecord(), QStringLiteral("a"));
}

TEST_F(FilesGetRecord, AnEmptyDelimiterIsRefusedAndTheFileClosed)
{
    object.Name(writeFile(QStringLiteral("empty-delimiter.txt"), "a\r\n"));

    // A null string passed on purpose is refused, unlike a call without an argument, which uses CR
    // LF.
    EXPECT_EQ(object.GetRecord(QString()), QString());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("FileObject.RecordInitRead: Error - Empty delilmiter passed in!"));
    EXPECT_EQ(object.device(), nullptr);
}

TEST_F(FilesGetRecord, AFileThatWillNotOpenFailsToTheCaller)
{
    const QString path = writeFile(QStringLiteral("gone.txt"), "a\r\n");
    object.Name(path);
    // Removed only after it was named, so that the failure comes from the open.
    QFile::remove(path);

    // The open's file-error dialog comes first; its answer does not save the read.
    prompter.answers.enqueue(MsgResult::OK);
    EXPECT_THROW(object.GetRecord(), FileSystemError);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, QStringLiteral("File Error"));
    // The outcome of the dialog can still be read from the object after the exception.
    EXPECT_EQ(object.FileError(), files::OutcomeSkip);

    // Without a name the open writes its log line.
    files unnamed(prompter, [] { return QDateTime(QDate(2015, 3, 2), QTime(9, 5, 3)); });
    EXPECT_THROW(unnamed.GetRecord(), FileSystemError);
    EXPECT_EQ(errorLog(),
              QByteArray("03-02-2015\t09:05:03\tFilesObject.FileOpen: FileName Not Initialized!\r\n"));
}
