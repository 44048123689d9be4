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

TEST_F(UploadLogTest, ReadLineEndsLinesAtCrLfCrOrLf)
{
    const QString path = write("one\r\ntwo\rthree\nfour");
    EXPECT_EQ(ReadLine(path, 1), "one");
    EXPECT_EQ(ReadLine(path, 2), "two");
    EXPECT_EQ(ReadLine(path, 3), "three");
    EXPECT_EQ(ReadLine(path, 4), "four");
    EXPECT_EQ(ReadLine(path, 5), "");
    EXPECT_EQ(ReadLine(path, 0), "");
    EXPECT_EQ(ReadLine(dir.filePath("missing.txt"), 1), "");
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
    };
    for (const Case& c : cases) {
        const UploadOutcome outcome = ReadUploadLog(write(c.log), QStringLiteral("TOKEN"));
        EXPECT_EQ(outcome.Succeeded, c.succeeded) << c.log.constData();
        EXPECT_EQ(outcome.StoredAddress, QString::fromLatin1(c.stored)) << c.log.constData();
        EXPECT_EQ(outcome.PageAddress, QString::fromLatin1(c.page)) << c.log.constData();
    }
    EXPECT_FALSE(ReadUploadLog(dir.filePath("missing.txt"), QStringLiteral("TOKEN")).Succeeded);
}
