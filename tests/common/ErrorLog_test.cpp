/*
 * Checks the layout of a log line and the function that appends such a line to error.log when its
 * condition is false. A fixed time makes the expected bytes exact; the last test leaves the time
 * out and brackets the stamp between two clock readings.
 */
#include "ErrorLog.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "FreshProgramFolder.h"

namespace {

const QDateTime MarchSecond(QDate(2015, 3, 2), QTime(9, 5, 3));

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing log fails the comparison instead
    // of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ErrorLogLine, StampsMonthDayYearAndTwentyFourHourTimeWithTabsAndCrLf)
{
    EXPECT_EQ(ErrorLogLine(MarchSecond, QStringLiteral("message")),
              QStringLiteral("03-02-2015\t09:05:03\tmessage\r\n"));
    EXPECT_EQ(ErrorLogLine(QDateTime(QDate(2015, 12, 31), QTime(23, 59, 59)), QStringLiteral("x")),
              QStringLiteral("12-31-2015\t23:59:59\tx\r\n"));
}

class ErrorLogFile : public FreshProgramFolder {};

TEST_F(ErrorLogFile, AFalseConditionAppendsALineAndIsReturned)
{
    EXPECT_FALSE(WriteErrorLog(false, QStringLiteral("first"), MarchSecond));
    EXPECT_FALSE(WriteErrorLog(false, QStringLiteral("second"), MarchSecond.addSecs(1)));

    EXPECT_EQ(readAll(inProgramFolder(QStringLiteral("error.log"))),
              QByteArray("03-02-2015\t09:05:03\tfirst\r\n"
                         "03-02-2015\t09:05:04\tsecond\r\n"));
}

TEST_F(ErrorLogFile, ATrueConditionWritesNothing)
{
    EXPECT_TRUE(WriteErrorLog(true, QStringLiteral("never"), MarchSecond));
    EXPECT_TRUE(WriteErrorLog(true, QStringLiteral("never")));

    // The file must not even be created, which reading it back as empty would not show.
    EXPECT_FALSE(QFile::exists(inProgramFolder(QStringLiteral("error.log"))));
}

TEST_F(ErrorLogFile, WithoutATimeTheLineCarriesTheCurrentOne)
{
    // The stamp holds whole seconds: a line written at 10:00:00.900 parses as 10:00:00.000,
    // earlier than a reading taken just before it. The second taken off here absorbs that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    WriteErrorLog(false, QStringLiteral("now"));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QString line = QString::fromUtf8(readAll(inProgramFolder(QStringLiteral("error.log"))));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d\\d-\\d\\d-\\d{4}\t\\d\\d:\\d\\d:\\d\\d)\tnow\r\n$"))
            .match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();
    const QDateTime stamped =
        QDateTime::fromString(match.captured(1), QStringLiteral("MM-dd-yyyy\tHH:mm:ss"));
    EXPECT_LE(before, stamped);
    EXPECT_GE(after, stamped);
}
