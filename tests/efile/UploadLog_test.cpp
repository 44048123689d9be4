#include "UploadLog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class UploadLogTest : public ::testing::Test {
protected:
    QString write(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("Upload_Log.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    QTemporaryDir dir;
};

const QByteArray kHead = "a\r\nb\r\nc\r\nd\r\ne\r\n";

} // namespace

TEST_F(UploadLogTest, ReadLineEndsLinesAtCrLfOrCrAndKeepsALoneLineFeed)
{
    const QString path = write("one\r\ntwo\rthree\nstill three\r\nfour");
    EXPECT_EQ(ReadLine(path, 1), "one");
    EXPECT_EQ(ReadLine(path, 2), "two");
    EXPECT_EQ(ReadLine(path, 3), "three\nstill three");
    EXPECT_EQ(ReadLine(path, 4), "four");
    EXPECT_EQ(ReadLine(path, 5), "");
    EXPECT_EQ(ReadLine(path, 0), "");
    EXPECT_EQ(ReadLine(write("one\r\n"), 2), "");
    EXPECT_EQ(ReadLine(dir.filePath("missing.txt"), 1), "");
}

// The same seven lines written with each line end: CR LF and CR give the result and
// the address; with line feeds alone the log is one line, so it holds no line 6.
TEST_F(UploadLogTest, EachLineEndOfTheLog)
{
    const QByteArray lines[] = {"EfileUpload", "Workbook = 1099-MISC.xlsx", "Product = TF", "Service = s",
                                "The service took the workbook.", "Result = 1",
                                "PartnerWebAddress = https://p.example/a"};
    struct Case {
        const char* end;
        bool read;
    };
    for (const Case& c : {Case{"\r\n", true}, Case{"\r", true}, Case{"\n", false}}) {
        QByteArray log;
        for (const QByteArray& line : lines)
            log += line + c.end;
        const UploadOutcome outcome = ReadUploadLog(write(log), QStringLiteral("TOKEN"));
        EXPECT_EQ(outcome.Succeeded, c.read) << QByteArray(c.end).toHex().constData();
        EXPECT_EQ(outcome.PageAddress, c.read ? QString("https://p.example/a&TOKEN") : QString())
            << QByteArray(c.end).toHex().constData();
    }
}

TEST_F(UploadLogTest, TheResultAndThePartnerAddress)
{
    struct Case {
        QByteArray log;
        bool succeeded;
        const char* stored;
        const char* page;
    };
    const Case cases[] = {
        {kHead + "Result = 1\r\nPartnerWebAddress = https://p.example/FormsInProgress?x=1&fn=1\r\n", true,
         "https://p.example/PrintForms?x=1", "https://p.example/FormsInProgress?x=1&fn=1&TOKEN"},
        {kHead + "Result = 0\r\nPartnerWebAddress = https://p.example/a\r\n", false, "https://p.example/a",
         "https://p.example/a&TOKEN"},
        // Not https: nothing is opened or stored.
        {kHead + "Result = 1\r\nPartnerWebAddress = http://p.example/a\r\n", true, "", ""},
        {kHead + "Result = 1\r\nPartnerWebAddress = HTTPS://p.example/a\r\n", true, "", ""},
        // Five lines, or an empty line 6: a failure.
        {kHead, false, "", ""},
        {kHead + "\r\nPartnerWebAddress = https://p.example/a\r\n", false, "https://p.example/a",
         "https://p.example/a&TOKEN"},
        // A line 7 without its label is the address as it stands.
        {kHead + "Result = 1\r\nhttps://p.example/a&fn=1\r\n", true, "https://p.example/a",
         "https://p.example/a&fn=1&TOKEN"},
        // A line feed inside line 7 stays in the line, and an address holding it is none.
        {kHead + "Result = 1\r\nPartnerWebAddress = https://p.example/a\nb\r\n", true, "", ""},
    };
    for (const Case& c : cases) {
        const UploadOutcome outcome = ReadUploadLog(write(c.log), QStringLiteral("TOKEN"));
        EXPECT_EQ(outcome.Succeeded, c.succeeded) << c.log.constData();
        EXPECT_EQ(outcome.StoredAddress, QString::fromLatin1(c.stored)) << c.log.constData();
        EXPECT_EQ(outcome.PageAddress, QString::fromLatin1(c.page)) << c.log.constData();
    }
    EXPECT_FALSE(ReadUploadLog(dir.filePath("missing.txt"), QStringLiteral("TOKEN")).Succeeded);
}
