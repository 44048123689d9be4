#include "ReaderTestSupport.h"
#include "TextImportFile.h"
#include "WorkbookFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

// A text file is read whole and decoded; a name that is missing, a folder, a device or
// a pipe is refused before anything is read (a pipe's open would wait for ever), and so
// is a file larger than the limit.
TEST(TextImportFile, AFileIsReadWholeAndANameThatIsNoFileIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("returns.csv");
    WriteFileBytes(text, "JANE,DOE\r\nJos\xe9,ROE\r\n");
    const TextImportFile read = ReadTextImportFile(text);
    ASSERT_TRUE(read.ok) << read.problem.toStdString();
    EXPECT_EQ(read.text, QString::fromUtf8("JANE,DOE\r\nJos\xc3\xa9,ROE\r\n"));
    EXPECT_TRUE(read.problem.isEmpty());

    const TextImportFile exact = ReadTextImportFile(text, 20);
    EXPECT_TRUE(exact.ok);
    const TextImportFile large = ReadTextImportFile(text, 19);
    EXPECT_FALSE(large.ok);
    EXPECT_FALSE(large.missing);
    EXPECT_TRUE(large.text.isEmpty());
    EXPECT_EQ(large.problem, "The file is larger than a text file the import reads (0 MB).");
    {
        QFile sparse(text);   // as large as it claims, without the disk
        ASSERT_TRUE(sparse.resize(kTextImportMaxBytes + 1));
    }
    EXPECT_EQ(ReadTextImportFile(text).problem, "The file is larger than a text file the import reads (256 MB).");

    const QString pipe = dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& name : {pipe, dir.path(), QStringLiteral("/dev/zero")}) {
        const TextImportFile refused = ReadTextImportFile(name);
        EXPECT_FALSE(refused.ok) << name.toStdString();
        EXPECT_FALSE(refused.missing) << name.toStdString();
        EXPECT_EQ(refused.problem, "The name chosen is a folder, a device or a pipe, not a file.") << name.toStdString();
    }
    for (const QString& name : {dir.filePath("missing.txt"), QString()}) {
        const TextImportFile missing = ReadTextImportFile(name);
        EXPECT_FALSE(missing.ok);
        EXPECT_TRUE(missing.missing);
        EXPECT_EQ(missing.problem, "The file does not exist.");
    }
}

// A line end inside a value that opens with the qualifier belongs to the value, as
// spreadsheet programs write a value of several lines, where the record it closes has
// the file's count of values: the record goes on on the next line, the line end kept in
// it, and the records after it name the lines they start on. Without a qualifier, or
// where the qualifier does not open the value, every line is a record of its own; so is
// a line whose value opens and closes no such record (a lone quote, one never closed),
// which is listed, and every line after it.
TEST(TextImportFile, AQualifiedValueKeepsItsLineEndAndEachRecordNamesItsFirstLine)
{
    TextImportOptions quoted;
    quoted.qualifier = QStringLiteral("\"");
    TextImportOptions plain;
    TextImportOptions named = quoted;
    named.firstRowNames = true;
    TextImportOptions spaced = quoted;
    spaced.delimiter = QStringLiteral(" ");
    TextImportOptions braced;
    braced.qualifier = QStringLiteral("{q}");
    struct Case {
        const char* what;
        const char* text;
        TextImportOptions options;
        QList<QStringList> records;
        QList<qint64> lines;
        qsizetype values;
        QList<qsizetype> unclosed = {};
    };
    const Case cases[] = {
        {"a line feed inside quotes", "A,B,C\r\n1,\"LEE\nANN\",3\r\n4,5,6\r\n", quoted,
         {{"A", "B", "C"}, {"1", "LEE\nANN", "3"}, {"4", "5", "6"}}, {1, 2, 4}, 3},
        {"CR LF and a lone CR inside quotes, over three lines", "\"a\r\nb\rc\",d\r\ne", quoted,
         {{"a\r\nb\rc", "d"}, {"e"}}, {1, 4}, 2},
        {"blanks before the quote, a doubled quote that does not close it", "x,  \"O\"\"NEIL\nJR\"\ny", quoted,
         {{"x", "ONEIL\nJR"}, {"y"}}, {1, 3}, 2},
        {"the names' line counted", "NAME,TIN\n\"A\nB\",1\n2,3", named, {{"A\nB", "1"}, {"2", "3"}}, {2, 4}, 2},
        {"a quote inside a value opens nothing", "5\" PIPE,1\n2,3", quoted, {{"5 PIPE", "1"}, {"2", "3"}}, {1, 2}, 2},
        {"a value that never closes", "a,\"b\nc,d\ne", quoted, {{"a", "b"}, {"c", "d"}, {"e"}}, {1, 2, 3}, 2, {0}},
        {"a lone quote closed lines later swallows nothing", "a,b\n\"x,y\nc,d\ne,\"f\"\ng,h\n", quoted,
         {{"a", "b"}, {"x", "y"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}, {1, 2, 3, 4, 5}, 2, {1}},
        {"a record that a quoted line end makes short of the file's count", "a,b,c\n\"x\ny\",z\nd,e,f\n", quoted,
         {{"a", "b", "c"}, {"x"}, {"y", "z"}, {"d", "e", "f"}}, {1, 2, 3, 4}, 3, {1}},
        {"a first line cut short does not set the count", "a,b\nc,d,e\nf,g,h\n1,2\n", plain,
         {{"a", "b"}, {"c", "d", "e"}, {"f", "g", "h"}, {"1", "2"}}, {1, 2, 3, 4}, 3},
        {"without a qualifier", "a,\"b\nc\",d", plain, {{"a", "\"b"}, {"c\"", "d"}}, {1, 2}, 2},
        {"a blank delimiter, the quote at the value's start", "a \"b\nc\" d", spaced, {{"a", "b\nc", "d"}}, {1}, 3},
        {"a qualifier of several characters", "{q}a\nb{q},c", braced, {{"a\nb", "c"}}, {1}, 2},
    };
    for (const Case& c : cases) {
        const TextImportRecords read = ReadTextImportFileRecords(QString::fromLatin1(c.text), c.options);
        EXPECT_EQ(read.records, c.records) << c.what;
        EXPECT_EQ(read.lines, c.lines) << c.what;
        EXPECT_EQ(read.values, c.values) << c.what;
        EXPECT_EQ(read.unclosed, c.unclosed) << c.what;
    }

    // Told after each record: the characters of its lines, the qualifiers and line ends
    // not counted.
    QList<qint64> told;
    ReadTextImportFileRecords(QStringLiteral("A,B\r\n\"C\nD\",E\r\nF"), quoted, [&told](qint64 read) { told.append(read); });
    EXPECT_EQ(told, (QList<qint64>{3, 7, 8}));
}

// A file's count of values is the count most of its lines have, the larger of two as
// common; lines of one value count only where no line has more, blank ones never.
TEST(TextImportFile, AFilesCountOfValuesIsTheOneMostOfItsLinesHave)
{
    const struct {
        QList<qsizetype> counts;
        qsizetype values;
    } cases[] = {
        {{}, 0},           {{0, 0}, 0},          {{1, 1, 1}, 1},          {{40, 1, 1, 1, 1}, 40},
        {{7, 40, 40}, 40}, {{40, 7, 7, 40}, 40}, {{7, 40, 7, 40, 7}, 7}, {{0, 12, 0, 1}, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextImportValueCount(c.counts), c.values) << "case " << (&c - cases);
}

// A file in UTF-8 is read as UTF-8; any other is read in the Windows code page a Windows
// program saves text in, so its curly quotes, dashes and euro sign are those characters,
// never control characters that would take out their lines.
TEST(TextImportFile, AFileNotInUtf8IsReadInTheWindowsCodePage)
{
    EXPECT_EQ(DecodeTextImportFile(QByteArray("O\xE2\x80\x99" "BRIEN")), QStringLiteral("O\u2019BRIEN"));
    EXPECT_EQ(DecodeTextImportFile(QByteArray("O\x92" "BRIEN \x96 \x80" "5 \x93" "A\x94 CAF\xC9")),
              QStringLiteral("O\u2019BRIEN \u2013 \u20AC5 \u201CA\u201D CAF\u00C9"));
    // The bytes the code page leaves undefined stay what they are.
    EXPECT_EQ(DecodeTextImportFile(QByteArray("A\x81" "B")), QStringLiteral("A\u0081B"));
}
