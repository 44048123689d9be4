/*
 * Checks which targets may be handed to the desktop, and that the shell keeps to that rule.
 * Shell::allowedUrl takes a target and the program folder and answers a URL, empty where the
 * target is refused; SystemShell::open reports the outcome as a bool. The fixture lays out files
 * inside and outside the program folder, with links crossing the border both ways, and the tests
 * judge targets against that layout. In the last test QDesktopServices passes URLs to a recorder,
 * so that no real application starts.
 */
#include "Shell.h"
#include "SystemShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include "FreshProgramFolder.h"

namespace {

// Creates an empty file; its folder must exist already, since QFile makes none. A failed ASSERT
// leaves only this function, so the caller carries on with the failure recorded.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

// Stands in for the desktop's handlers, so a test sees what would have been opened.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, which the last test relies on when it reads them by index.
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices calls this by its name through the meta-object system, so it has to stay a
    // slot, and a new name must also be given to setUrlHandler.
    void openUrl(const QUrl& url) { urls.append(url); }
};

// Adds a second temporary folder to the base fixture, so that real, existing files lie on both
// sides of the program folder's border.
class ShellTest : public FreshProgramFolder {
protected:
    void SetUp() override
    {
        FreshProgramFolder::SetUp();
        ASSERT_TRUE(m_outside.isValid());
        // The folder has to be there before touch() can create a file in it.
        QDir().mkpath(inProgramFolder(QStringLiteral("Forms1")));
        touch(inProgramFolder(QStringLiteral("Forms1/f8809.pdf")));
        touch(inProgramFolder(QStringLiteral("Tallyform2015.chm")));
        touch(outside(QStringLiteral("secret.txt")));
        touch(configFolder() + QStringLiteral("/other.ini"));
        // QFile::link takes the existing file first and the link's path second: link.txt lies
        // inside and points out, in.pdf lies outside and points in.
        QFile::link(outside(QStringLiteral("secret.txt")), inProgramFolder(QStringLiteral("link.txt")));
        QFile::link(inProgramFolder(QStringLiteral("Forms1/f8809.pdf")), outside(QStringLiteral("in.pdf")));
    }

    QString outside(const QString& name) const { return m_outside.path() + QLatin1Char('/') + name; }

private:
    // Removed with its contents when the fixture is destroyed, after each test.
    QTemporaryDir m_outside;
};

TEST_F(ShellTest, AllowsProgramFilesHttpsLoopbackHttpAndPlainMailAddressesOnly)
{
    const QString program = programFolder();
    const QString pdf = inProgramFolder(QStringLiteral("Forms1/f8809.pdf"));
    struct Case {
        QString target;
        bool allowed;
    };
    const Case cases[] = {
        // files
        {pdf, true},
        {inProgramFolder(QStringLiteral("Tallyform2015.chm")), true},
        {inProgramFolder(QStringLiteral("Forms1/../Tallyform2015.chm")), true},
        {QUrl::fromLocalFile(pdf).toString(), true},
        {outside(QStringLiteral("in.pdf")), true},  // a link from outside to a program file
        {outside(QStringLiteral("secret.txt")), false},
        {inProgramFolder(QStringLiteral("../config/other.ini")), false},
        {inProgramFolder(QStringLiteral("Forms1/../../program/Tallyform2015.chm")), true},
        {inProgramFolder(QStringLiteral("link.txt")), false},  // a link out of the folder
        {inProgramFolder(QStringLiteral("missing.pdf")), false},
        {inProgramFolder(QStringLiteral("Forms1")), false},  // a folder, not a file
        {program, false},
        {QStringLiteral("Forms1/f8809.pdf"), false},          // relative
        {QUrl::fromLocalFile(outside(QStringLiteral("secret.txt"))).toString(), false},
        {QStringLiteral("file://otherhost") + pdf, false},
        // pages
        {QStringLiteral("https://www.example.com/forms/f1099msc.pdf"), true},
        {QStringLiteral("HTTPS://example.com"), true},
        {QStringLiteral("http://127.0.0.1:8080/efile"), true},
        {QStringLiteral("http://127.45.6.7/"), true},
        {QStringLiteral("http://localhost/help"), true},
        {QStringLiteral("http://LocalHost:9000/"), true},
        {QStringLiteral("http://[::1]:8080/"), true},
        {QStringLiteral("http://www.example.com/"), false},
        {QStringLiteral("http://10.0.0.1/"), false},
        {QStringLiteral("http://128.0.0.1/"), false},
        {QStringLiteral("http://127.0.0.1.example.com/"), false},
        {QStringLiteral("http://127.0.0.1@example.com/"), false},
        {QStringLiteral("http://[::2]/"), false},
        {QStringLiteral("https:///nohost"), false},
        // other schemes
        {QStringLiteral("ftp://example.com/file"), false},
        {QStringLiteral("mailto:someone@example.com"), true},
        {QStringLiteral("MAILTO:Support@Example.com"), true},
        {QStringLiteral("mailto:someone@example.com?attach=/etc/passwd"), false},
        {QStringLiteral("mailto:someone@example.com?subject=hi"), false},
        {QStringLiteral("mailto:a@example.com,b@example.com"), false},
        {QStringLiteral("mailto:"), false},
        {QStringLiteral("mailto:nobody"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("smb://server/share/w2015.mdb"), false},
        {QStringLiteral("data:text/html,hello"), false},
        {QString(), false},
    };
    // Only emptiness is compared here; the next test checks the URL itself. The target is printed
    // because EXPECT goes on after a failing row.
    for (const Case& c : cases)
        EXPECT_EQ(!Shell::allowedUrl(c.target, program).isEmpty(), c.allowed) << c.target.toStdString();
}

TEST_F(ShellTest, OpensAllowedFilesAsTheirResolvedPath)
{
    const QString target = inProgramFolder(QStringLiteral("Forms1/../Forms1/f8809.pdf"));
    // The expected path goes through canonicalFilePath() too, because the temporary folder may
    // itself be reached through a link. That call answers an empty string for a file that does not
    // exist, so it depends on SetUp.
    EXPECT_EQ(Shell::allowedUrl(target, programFolder()),
              QUrl::fromLocalFile(QFileInfo(inProgramFolder(QStringLiteral("Forms1/f8809.pdf")))
                                      .canonicalFilePath()));
}

TEST_F(ShellTest, SystemShellOpensOnlyWhatTheRuleAllows)
{
    UrlRecorder recorder;
    // Handlers are registered per scheme and hold for the whole process.
    for (const char* scheme : {"file", "https", "http", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "openUrl");

    SystemShell shell; // the program folder of this test
    EXPECT_TRUE(shell.open(inProgramFolder(QStringLiteral("Tallyform2015.chm"))));
    EXPECT_TRUE(shell.open(QStringLiteral("https://www.example.com/")));
    EXPECT_FALSE(shell.open(outside(QStringLiteral("secret.txt"))));
    EXPECT_FALSE(shell.open(QStringLiteral("http://www.example.com/")));
    EXPECT_TRUE(shell.open(QStringLiteral("mailto:someone@example.com")));
    EXPECT_FALSE(shell.open(QStringLiteral("mailto:someone@example.com?attach=/etc/passwd")));

    // Taken off before the ASSERT below, whose early return would otherwise leave them registered
    // for later tests.
    for (const char* scheme : {"file", "https", "http", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // Three of the six calls were allowed. This is an ASSERT because the lines after it index the
    // list.
    ASSERT_EQ(recorder.urls.size(), 3);
    EXPECT_TRUE(recorder.urls[0].isLocalFile());
    EXPECT_EQ(recorder.urls[1], QUrl(QStringLiteral("https://www.example.com/")));
    EXPECT_EQ(recorder.urls[2], QUrl(QStringLiteral("mailto:someone@example.com")));
}

#include "Shell_test.moc"
