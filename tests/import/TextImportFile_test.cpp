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
