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

// A value that opens with the qualifier is one value, delimiters and line ends inside it
// kept, where the record it closes holds every field of the layout: the record goes on
// on the next line, and the records after it name the lines they start on. Without a
// qualifier, or where the qualifier does not open the value, every line is a record of
// its own; so is a line whose value opens and closes no such record (a lone quote, one
// never closed), which is listed, and every line after it. The names' line is the first
// line alone, whatever quote it opens.
TEST(TextImportFile, AQualifiedValueKeepsItsDelimitersAndLineEndsAndEachRecordNamesItsFirstLine)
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
    TextImportOptions tinned = quoted;   // the TIN second
    tinned.tinField = 1;
    TextImportOptions tabbed = quoted;
    tabbed.delimiter = QStringLiteral("\t");
    struct Case {
        const char* what;
        const char* text;
        TextImportOptions options;
        qsizetype fields;
        QList<QStringList> records;
        QList<qint64> lines;
        QList<qsizetype> unclosed = {};
    };
    const Case cases[] = {
        {"a line feed inside quotes", "A,B,C\r\n1,\"LEE\nANN\",3\r\n4,5,6\r\n", quoted, 3,
         {{"A", "B", "C"}, {"1", "LEE\nANN", "3"}, {"4", "5", "6"}}, {1, 2, 4}},
        {"CR LF and a lone CR inside quotes, over three lines", "\"a\r\nb\rc\",d\r\ne", quoted, 2,
         {{"a\r\nb\rc", "d"}, {"e"}}, {1, 4}},
        {"blanks before the quote, a doubled quote that does not close it", "x,  \"O\"\"NEIL\nJR\"\ny", quoted, 2,
         {{"x", "O\"NEIL\nJR"}, {"y"}}, {1, 3}},
        {"the names' line counted", "NAME,TIN\n\"A\nB\",1\n2,3", named, 2, {{"A\nB", "1"}, {"2", "3"}}, {2, 4}},
        {"a quoted delimiter stays in its value", "\"SMITH, JR\",\"1\",\" ACME, INC \"\nA,\"B,C\"\"D\"", quoted, 3,
         {{"SMITH, JR", "1", "ACME, INC"}, {"A", "B,C\"D"}}, {1, 2}},
        {"doubled quotes inside a quoted value, as a spreadsheet writes them",
         "\"1 ELM ST \"\"REAR\"\"\",\"\"\"\"\"\",x\r\n", quoted, 3, {{"1 ELM ST \"REAR\"", "\"\"", "x"}}, {1}},
        {"a tab inside quotes", "\"A\tB\"\tC", tabbed, 2, {{"A\tB", "C"}}, {1}},
        {"text after the closing quote", "\"SMITH\" JR,1", quoted, 2, {{"SMITH JR", "1"}}, {1}},
        {"a names' line that opens a quote", "\"NAME,TIN\nA,1\n\"B\",2\n", named, 2, {{"A", "1"}, {"B", "2"}}, {2, 3}},
        {"a quote inside a value opens nothing", "5\" PIPE,1\n2,3", quoted, 2, {{"5 PIPE", "1"}, {"2", "3"}}, {1, 2}},
        {"a value that never closes", "a,\"b\nc,d\ne", quoted, 2, {{"a", "b"}, {"c", "d"}, {"e"}}, {1, 2, 3}, {0}},
        {"a lone quote closed lines later swallows nothing", "a,b\n\"x,y\nc,d\ne,\"f\"\ng,h\n", quoted, 2,
         {{"a", "b"}, {"x", "y"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}, {1, 2, 3, 4, 5}, {1}},
        // Most lines give two values here: the layout, not the lines, is the yardstick.
        {"a lone quote whose swallowed lines would make as many values as most lines",
         "a,b\n\"x,y\nc\",d\ne,f\ng,h\n", quoted, 3, {{"a", "b"}, {"x", "y"}, {"c", "d"}, {"e", "f"}, {"g", "h"}},
         {1, 2, 3, 4, 5}, {1}},
        {"a lone quote closed in the same column of a later record", "a,1,b\nc,2,\"\nd,3,e\nf,4,\"g\"\n", tinned, 3,
         {{"a", "1", "b"}, {"c", "2", ""}, {"d", "3", "e"}, {"f", "4", "g"}}, {1, 2, 3, 4}, {1}},
        {"a value of several lines in the first column", "\"LEE\nANN\",1,x\nb,2,c", tinned, 3,
         {{"LEE\nANN", "1", "x"}, {"b", "2", "c"}}, {1, 3}},
        {"a record that a quoted line end makes short of the layout", "a,b,c\n\"x\ny\",z\nd,e,f\n", quoted, 3,
         {{"a", "b", "c"}, {"x"}, {"y", "z"}, {"d", "e", "f"}}, {1, 2, 3, 4}, {1}},
        // A record whose trailing empty fields are left out closes its last value over a
        // CR LF where it holds its TIN, as a spreadsheet writes it.
        {"a value over a CR LF closing a record short of the layout", "a,1,\"LINE ONE, AND\r\nLINE TWO\"\r\nb,2\r\n",
         tinned, 4, {{"a", "1", "LINE ONE, AND\r\nLINE TWO"}, {"b", "2"}}, {1, 3}},
        {"without a qualifier", "a,\"b\nc\",d", plain, 2, {{"a", "\"b"}, {"c\"", "d"}}, {1, 2}},
        {"a blank delimiter, the quote at the value's start", "a \"b\nc\" d", spaced, 3, {{"a", "b\nc", "d"}}, {1}},
        {"a qualifier of several characters", "{q}a\nb{q},c", braced, 2, {{"a\nb", "c"}}, {1}},
    };
    for (const Case& c : cases) {
        TextImportOptions options = c.options;
        options.fields = c.fields;
        const TextImportRecords read = ReadTextImportFileRecords(QString::fromLatin1(c.text), options);
        EXPECT_EQ(read.records, c.records) << c.what;
        EXPECT_EQ(read.lines, c.lines) << c.what;
        EXPECT_EQ(read.values, c.fields) << c.what;
        EXPECT_EQ(read.unclosed, c.unclosed) << c.what;
    }

    // Told after each record: the characters of its lines, the qualifiers and line ends
    // not counted.
    QList<qint64> told;
    quoted.fields = 2;
    ReadTextImportFileRecords(QStringLiteral("A,B\r\n\"C\nD\",E\r\nF"), quoted, [&told](qint64 read) { told.append(read); });
    EXPECT_EQ(told, (QList<qint64>{3, 7, 8}));
}

// The encoding is the one the whole file is valid in: UTF-16 after its byte order mark,
// UTF-8, or the Windows code page a Windows program saves text in, so its curly quotes,
// dashes and euro sign are those characters. A UTF-8 file with a stray byte stays UTF-8:
// the byte is the replacement character, and its line is listed, by the reader's own
// line rule, so that the records on it are named.
TEST(TextImportFile, AFileIsReadInTheEncodingItIsWhollyValidIn)
{
    const auto utf16 = [&](bool little) {
        QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar c : QStringLiteral("M\u00DCLLER\t1\r\nA\tB\r\n")) {
            bytes.append(char(little ? c.unicode() & 0xFF : c.unicode() >> 8));
            bytes.append(char(little ? c.unicode() >> 8 : c.unicode() & 0xFF));
        }
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
        QList<qint64> undecoded;
    } cases[] = {
        {"UTF-8", "O\xE2\x80\x99" "BRIEN", QStringLiteral("O\u2019BRIEN"), {}},
        {"UTF-8 with its byte order mark", "\xEF\xBB\xBF" "A\xC3\xA9", QStringLiteral("A\u00E9"), {}},
        {"the Windows code page", "O\x92" "BRIEN \x96 \x80" "5 \x93" "A\x94 CAF\xC9",
         QStringLiteral("O\u2019BRIEN \u2013 \u20AC5 \u201CA\u201D CAF\u00C9"), {}},
        // The bytes the code page leaves undefined stay what they are.
        {"an undefined byte of the code page", "A\x81" "B", QStringLiteral("A\u0081B"), {}},
        {"UTF-8 with one stray byte", "M\xC3\x9CLLER\r\nM\xDCLLER\r\nM\xC3\x9CLLER\r\n",
         QStringLiteral("M\u00DCLLER\r\nM\uFFFDLLER\r\nM\u00DCLLER\r\n"), {2}},
        {"stray bytes on lines ended by CR, LF and CR LF, and a cut character",
         "\xC3\x89\r\xFF\n\n\xFE\xFE\r\n\xE2\x80", QStringLiteral("\u00C9\r\uFFFD\n\n\uFFFD\uFFFD\r\n\uFFFD\uFFFD"), {2, 4, 5}},
        {"a stray byte before a line feed", "\xC3\x89\n\xC3\n", QStringLiteral("\u00C9\n\uFFFD\n"), {2}},
        {"UTF-16 little-endian", utf16(true), QStringLiteral("M\u00DCLLER\t1\r\nA\tB\r\n"), {}},
        {"UTF-16 big-endian", utf16(false), QStringLiteral("M\u00DCLLER\t1\r\nA\tB\r\n"), {}},
        {"UTF-16 with a lone surrogate and an odd last byte", QByteArray("\xFF\xFE" "A\0\n\0\x00\xD8" "B\0\n\0C", 13),
         QStringLiteral("A\n\uFFFDB\n\uFFFD"), {2, 3}},
        {"a byte order mark alone", "\xFF\xFE", QString(), {}},
    };
    for (const auto& c : cases) {
        const DecodedTextImportFile decoded = DecodeTextImportFileLines(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.what;
        EXPECT_EQ(decoded.undecodedLines, c.undecoded) << c.what;
        EXPECT_EQ(DecodeTextImportFile(c.bytes), c.text) << c.what;
    }

    // The records on a listed line, by their place: a record over several lines where
    // any of them is listed.
    TextImportOptions options;
    options.qualifier = QStringLiteral("\"");
    options.firstRowNames = true;
    options.fields = 2;
    options.undecodedLines = {1, 3, 6};
    const TextImportRecords read =
        ReadTextImportFileRecords(QStringLiteral("N,T\nA,1\n\"B\nC\",2\nD,3\nE,4\n"), options);
    EXPECT_EQ(read.lines, (QList<qint64>{2, 3, 5, 6}));
    EXPECT_EQ(read.undecoded, (QList<qsizetype>{1, 3}));
}

// The signs of a delimiter inside a value the reader gives, for the import to judge by the
// layout. A comma after an amount of the layout with a value written right against it on
// each side, and each comma after the value it leads so: the reader reads no amount, the
// import's amount kind does. A blank beside the comma, a quoted value, an empty one or
// another delimiter gives none. A value led by a blank on a line that writes a delimiter
// without one besides, but for one padded with a blank on each side as a spreadsheet writes
// an Accounting amount (" $500.00 "); a line that writes a blank after every delimiter
// before a value shows its own style and gives none, nor does a blank after a Tab.
TEST(TextImportFile, TheSignsOfADelimiterInsideAValueAreGivenAsTheLineWritesThem)
{
    TextImportOptions plain;
    plain.amountFields = {1, 3};
    TextImportOptions quoted = plain;
    quoted.qualifier = QStringLiteral("\"");
    TextImportOptions semicolon = plain;
    semicolon.delimiter = QStringLiteral(";");
    TextImportOptions tab = plain;
    tab.delimiter = QStringLiteral("\t");
    const TextImportOptions noAmounts;
    const struct {
        const char* text;
        TextImportOptions options;
        QList<qsizetype> commas;   // the places of the values after them
        QStringList blankLed;      // as the line writes them
    } cases[] = {
        {"ANN,1,234.56,7", plain, {2, 3}, {}},
        {"ANN,12,345,678.90,5", plain, {2, 3, 4}, {}},
        {"ANN,-$1,234.50", plain, {2}, {}},
        {"ANN,1,234.56,2,345.67", plain, {2, 3, 4}, {}},
        {"ANN,1,,234.56", plain, {}, {}},
        {"ANN,1, 234.56", plain, {}, {"1, 234.56"}},
        {"ANN,1 ,234.56", plain, {}, {}},
        {"ANN,\"1\",234.56", quoted, {}, {}},
        {"ANN,1,\"234.56\"", quoted, {}, {}},
        {"ANN;1;234.56", semicolon, {}, {}},
        {"ANN,1,234.56", noAmounts, {}, {}},
        {"ANN,LEE, JR,1 ELM ST", noAmounts, {}, {"LEE, JR"}},
        {"ANN, LEE, JR, 1 ELM ST", noAmounts, {}, {}},
        {"ANN, LEE, JR,1 ELM ST", noAmounts, {}, {"ANN, LEE", "LEE, JR"}},
        {"ANN,, LEE", noAmounts, {}, {}},
        {"ANN;LEE; JR;1 ELM ST", semicolon, {}, {"LEE; JR"}},
        {"ANN\tLEE\t JR\t1 ELM ST", tab, {}, {}},
        // Padded with a blank on each side, as a spreadsheet writes an Accounting amount.
        {"ANN,A501, $500.00 , $250.00 ,X", plain, {}, {}},
        {"ANN,A501,\" $1,234.56 \", $250.00 ", quoted, {}, {}},
        {"ANN,LEE, JR ,1 ELM ST", noAmounts, {}, {}},
        {"ANN,A501, $500.00 , X", plain, {}, {"$500.00, X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextImportRecords read = ReadTextImportFileRecords(QString::fromLatin1(c.text), c.options);
        QList<qsizetype> commas;
        for (const TextImportCommas& run : read.commas) {
            EXPECT_EQ(run.record, 0);
            for (qsizetype k = 0; k < run.commas; ++k)
                commas.append(run.value + k);
        }
        EXPECT_EQ(commas, c.commas);
        QStringList blankLed;
        for (const TextImportSplitValue& value : read.blankLed)
            blankLed.append(value.written);
        EXPECT_EQ(blankLed, c.blankLed);
    }
}
