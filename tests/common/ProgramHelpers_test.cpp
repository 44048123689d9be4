/*
 * Checks three unrelated helpers: fresh GUID strings, spreadsheet-style column letters and the
 * lookup of one value in an INI file. The INI tests share a fixture that writes the file into the
 * program folder, and each reads it back through ReadIniValue. They cover how sections and keys
 * are matched, what is kept of a value, and which file conditions give an empty result or an
 * exception.
 */
#include "ProgramHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cstring>
#include <stdexcept>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "FreshProgramFolder.h"

#include <gtest/gtest.h>

TEST(ProgramHelpers, NewGuidStringIsBracedUpperCaseAndFresh)
{
    const QRegularExpression form(QStringLiteral(
        "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString guid = NewGuidString();
        // 32 hexadecimal digits, 4 hyphens and 2 braces make 38.
        EXPECT_EQ(guid.size(), 38);
        EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
        seen.insert(guid);
    }
    // The set drops duplicates, so a single repeated GUID would leave fewer than 100.
    EXPECT_EQ(seen.size(), 100);
}

TEST(ProgramHelpers, ColumnLetterCoversAToEr)
{
    struct Case {
        int column;
        const char* letters;
    };
    // ER is the last column with letters: E is 5 and R is 18, so 5 * 26 + 18 = 148. Outside 1 to
    // 148 the result is empty, even for 702, which the same scheme would write as ZZ.
    const Case cases[] = {
        {1, "A"},   {26, "Z"},   {27, "AA"}, {28, "AB"}, {52, "AZ"},  {53, "BA"},
        {78, "BZ"}, {79, "CA"},  {130, "DZ"}, {131, "EA"}, {148, "ER"},
        {0, ""},    {-1, ""},    {149, ""},  {702, ""},  {100000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnLetter(c.column), QLatin1String(c.letters)) << c.column;
}

// A Unix socket bound at a path, removed again with the object.
class BoundSocket {
public:
    // Failure is reported through isBound() and not by an exception: a path that is too long, a
    // socket that cannot be made and a bind that fails all leave m_bound false.
    explicit BoundSocket(const QString& path)
        : m_path(QFile::encodeName(path))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // The comparison is >= so that one byte stays free; with the address zeroed above, that
        // byte ends the copied path.
        if (m_path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
            return;
        std::memcpy(address.sun_path, m_path.constData(), m_path.size());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            m_bound = true;
    }
    // Closing the descriptor does not remove the name from the folder, so the path is unlinked as
    // well. That happens only after a successful bind, because otherwise the name may belong to a
    // file that was there before.
    ~BoundSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_bound)
            ::unlink(m_path.constData());
    }
    // A copy would close the same descriptor and unlink the same path a second time.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    bool isBound() const { return m_bound; }

private:
    // Kept in the file system's encoding because the destructor needs the same bytes again.
    QByteArray m_path;
    int m_fd = -1;
    bool m_bound = false;
};

class ReadIniValueTest : public FreshProgramFolder {
protected:
    // Every call writes the same path and truncates it, so a second call in a test replaces the
    // first content. The file is closed when the function returns, which puts the bytes in place
    // before ReadIniValue opens it.
    QString writeIni(const QByteArray& content)
    {
        const QString path = inProgramFolder(QStringLiteral("WebService.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
};

TEST_F(ReadIniValueTest, FindsTheKeyOfItsSectionWithoutRegardToCase)
{
    const QString path = writeIni("[Other]\r\n"
                                  "URL=https://other.example/\r\n"
                                  "[WEBSERVICE]\r\n"
                                  "Timeout=30\r\n"
                                  "url=https://Service.Example/Api  \r\n"
                                  "URL=https://second.example/\r\n"
                                  "[Third]\r\n"
                                  "Only=here\r\n");
    // The section holds the key twice and the first one wins; its trailing blanks and its capitals
    // come back untouched.
    EXPECT_EQ(ReadIniValue(path, "WebService", "URL"), "https://Service.Example/Api  ");
    EXPECT_EQ(ReadIniValue(path, "webservice", "TIMEOUT"), "30");
    EXPECT_EQ(ReadIniValue(path, "Other", "Url"), "https://other.example/");
    // Present only in another section.
    EXPECT_EQ(ReadIniValue(path, "WebService", "Only"), "");
    EXPECT_EQ(ReadIniValue(path, "Missing", "URL"), "");
}

// The file is read as UTF-8 text: an address with letters beyond ASCII comes back as
// written, not one character per byte.
TEST_F(ReadIniValueTest, AValueBeyondAsciiIsReadAsWritten)
{
    const QString path = writeIni(QStringLiteral("[WebService]\nURL=https://b\u00fccher.example/\u00e9tat\n").toUtf8());
    EXPECT_EQ(ReadIniValue(path, "WebService", "URL"), QStringLiteral("https://b\u00fccher.example/\u00e9tat"));
}

TEST_F(ReadIniValueTest, KeyLinesMustBeWrittenTight)
{
    const QString path = writeIni("[WebService]\n"
                                  "URL = spaced\n"
                                  " URL=indented\n"
                                  "URL =left\n"
                                  "URL= right\n"
                                  ";URL=comment\n"
                                  "URLX=longer key\n"
                                  "Empty=\n");
    // Only the line "URL= right" matches: the key must start the line and touch the equals sign.
    // Everything after the sign belongs to the value, so the blank stays.
    EXPECT_EQ(ReadIniValue(path, "WebService", "URL"), " right");
    EXPECT_EQ(ReadIniValue(path, "WebService", "URLX"), "longer key");
    EXPECT_EQ(ReadIniValue(path, "WebService", "Empty"), "");
    // A semicolon does not start a comment for this lookup; it is simply the first character of a
    // key.
    EXPECT_EQ(ReadIniValue(path, "WebService", ";URL"), "comment");
}

TEST_F(ReadIniValueTest, HeaderLinesMustBeTheHeaderAlone)
{
    const QString path = writeIni("[WebService] ; comment\n"
                                  "URL=after header with comment\n"
                                  "[WebService]\n"
                                  "Key=text with [bracket]\n"
                                  "URL=after plain header\n");
    // "Key=..." holds a "[", so it closes the section instead of being read.
    EXPECT_EQ(ReadIniValue(path, "WebService", "URL"), "");
    EXPECT_EQ(ReadIniValue(path, "WebService", "Key"), "");

    const QString other = writeIni("[WebService]\nURL=first\n [WebService]\nURL=second\n");
    EXPECT_EQ(ReadIniValue(other, "WebService", "URL"), "first");
}

TEST_F(ReadIniValueTest, LastLineWithoutLineEndAndLoneCarriageReturns)
{
    const QString path = writeIni("[WebService]\nURL=last line");
    EXPECT_EQ(ReadIniValue(path, "WebService", "URL"), "last line");
    const QString crlf = writeIni("[WebService]\r\nURL=value\r\r\n");
    // Just one CR goes with the LF as the line end, so of the two CRs the first remains in the
    // value.
    EXPECT_EQ(ReadIniValue(crlf, "WebService", "URL"), "value\r");
}

TEST_F(ReadIniValueTest, AMissingFileIsCreatedEmpty)
{
    const QString path = inProgramFolder(QStringLiteral("WebService.ini"));
    // Without this check, a file left in place beforehand would make the test pass although
    // nothing was created.
    ASSERT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(ReadIniValue(path, "WebService", "URL"), "");
    const QFileInfo created(path);
    EXPECT_TRUE(created.isFile());
    EXPECT_EQ(created.size(), 0);
}

TEST_F(ReadIniValueTest, FileErrorsReachTheCaller)
{
    EXPECT_THROW(ReadIniValue(inProgramFolder("no-such-folder/WebService.ini"), "WebService",
                              "URL"),
                 std::runtime_error);
    // Only the file itself is created when missing, not the folder that should hold it.
    EXPECT_FALSE(QFileInfo::exists(inProgramFolder("no-such-folder")));

    // A folder where the file should be.
    ASSERT_TRUE(QDir(programFolder()).mkdir("Folder.ini"));
    EXPECT_THROW(ReadIniValue(inProgramFolder("Folder.ini"), "WebService", "URL"),
                 std::runtime_error);
}

TEST_F(ReadIniValueTest, AReadOnlyFileIsReadAndLeftAsItWas)
{
    const QString path = writeIni("[WebService]\nURL=https://service.example/\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // Read back instead of being compared with ReadOwner, since Qt can report the current user's
    // rights in further flags.
    const QFileDevice::Permissions before = QFile::permissions(path);
    EXPECT_EQ(ReadIniValue(path, "WebService", "URL"), "https://service.example/");
    EXPECT_EQ(QFile::permissions(path), before);
}

TEST_F(ReadIniValueTest, AnUnreadableFileReachesTheCaller)
{
    // A socket in the file's place: the name exists, and no user, root included, can open
    // it as a file.
    const QString path = inProgramFolder(QStringLiteral("WebService.ini"));
    // Must live until the checks on this path are done, because its destructor removes the name.
    const BoundSocket socket(path);
    ASSERT_TRUE(socket.isBound()) << path.toStdString();
    EXPECT_THROW(ReadIniValue(path, "WebService", "URL"), std::runtime_error);
    // The failed read must not have put a regular file in the socket's place.
    EXPECT_FALSE(QFileInfo(path).isFile());

    // A file without read permission: unreadable to every user whose rights are checked.
    const QString locked = inProgramFolder(QStringLiteral("Locked.ini"));
    {
        // The inner block closes the file, and so writes its bytes out, before the permissions are
        // taken away.
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[WebService]\nURL=secret\n");
    }
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    // Root can open the file in spite of its permissions, so the test tries it first and expects
    // the value or the exception accordingly.
    QFile probe(locked);
    if (probe.open(QIODevice::ReadOnly))
        EXPECT_EQ(ReadIniValue(locked, "WebService", "URL"), "secret");   // rights over every file
    else
        EXPECT_THROW(ReadIniValue(locked, "WebService", "URL"), std::runtime_error);
}
