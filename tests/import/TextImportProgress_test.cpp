/*
 * Checks the two halves of the import's progress display: the text that turns a count of
 * characters read into a percentage, and the running counts the record reader hands to its
 * callback.
 */
#include "TextImportProgress.h"

#include "TextImportFile.h"

#include <gtest/gtest.h>

TEST(TextImportProgress, TheShareReadIsOneLessThanItsPercentRoundedHalfToEven)
{
    struct Case {
        qint64 read;
        qint64 length;
        const char* shown;
    };
    // One is taken off before rounding: 35 of 1000 is 3.5, less one 2.5, which rounds to 2, while
    // 45 gives 3.5 and rounds to 4. Nothing read gives -1, shown without its sign; a length of
    // zero shows 99.
    for (const Case& c : {Case{10, 1000, "0% Complete"}, Case{500, 1000, "49% Complete"}, Case{0, 1000, "1% Complete"},
                          Case{35, 1000, "2% Complete"}, Case{45, 1000, "4% Complete"}, Case{1000, 1000, "99% Complete"},
                          Case{5, 0, "99% Complete"}}) {
        EXPECT_EQ(TextImportPercentText(c.read, c.length), QString::fromLatin1(c.shown)) << c.read << "/" << c.length;
    }
}

// The records are those the import reads from the text, each line told as it is taken.
TEST(TextImportProgress, TheLinesTakenAreTheImportsRecordsAndCountTheirCharacters)
{
    struct Case {
        const char* text;
        const char* qualifier;
        bool names;
        QList<qint64> told;
    };
    // Counts run on and leave out line ends, qualifiers and the names' line: the quoted record
    // adds 15, not 17. A blank line still tells its unchanged total.
    const Case cases[] = {
        {"a,b\r\nccc,d\r\n", "", false, {3, 8}},
        {"Name,Amount\r\n\"Smith, John\",100\nx", "\"", true, {15, 16}},
        {"\r\n\r\none", "{none}", false, {0, 0, 3}},
        {"", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextImportOptions options;
        options.qualifier = QString::fromLatin1(c.qualifier);
        options.firstRowNames = c.names;
        options.fields = 2;
        const QString text = QString::fromLatin1(c.text);
        QList<qint64> told;
        // This call also fills told, so the check of it must follow.
        EXPECT_EQ(ReadTextImportFileRecords(text, options, [&told](qint64 read) { told.append(read); }).records,
                  ReadTextImportRecords(text, options));
        EXPECT_EQ(told, c.told);
    }
}
