// A print to a PDF file on a full disk, on a desktop, driven as a user drives it: the
// returns, the 1096, the W-3 and the 1095-B each chosen on the print screen, printed to
// the PDF printer into a file of a file system with no room left (one the test mounts;
// only root may, and elsewhere the test is skipped). The message box says what failed,
// nothing is marked, and the screen keeps the user's choice.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include "DesktopTest.h"
#include "ReadProgram.h"
#include "ScreenReader.h"

namespace {

constexpr int kWindowMs = 20000;
const QString kProgram = QStringLiteral("Tallyform for 2015");
using Role = ScreenReader::Role;

// A file system of its own, 64 KiB of memory, mounted over a folder of the test and
// filled but for a few blocks: a PDF written there is cut short. Only root may mount one;
// the folder is given back when this goes.
class FullFileSystem {
public:
    explicit FullFileSystem(const QString& folder) : m_folder(folder)
    {
        if (::geteuid() != 0 || !QDir().mkpath(folder))
            return;
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                        QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder})
            != 0)
            return;
        m_mounted = true;
        struct statvfs room {};
        if (::statvfs(QFile::encodeName(folder).constData(), &room) != 0)
            return;
        QFile filler(folder + QStringLiteral("/filler"));
        const qint64 free = qint64(room.f_bavail) * qint64(room.f_frsize);
        m_full = filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(free - 8 * 1024, '\0')) == free - 8 * 1024;
    }
    ~FullFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    bool full() const { return m_full; }
    // The files there besides the filler.
    QStringList others() const
    {
        QStringList files = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(QStringLiteral("filler"));
        return files;
    }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_full = false;
};

// One print path of the print screen: the payer and the form chosen, the paper, copies
// and orientation clicked, the line chosen and what the count line then reads (none for
// a transmittal, whose totals stand in the place of the lists), and the marks the print
// would have set.
struct DesktopPrintPath {
    const char* name;
    QString payer;
    QString form;
    QStringList choices;
    bool the1096 = false;
    QString line;
    QString count;
    QString marks;   // a count of the returns' marks, which the print leaves as it found them
    int marked = 0;
};

class PrintFailuresOnADesktop : public ReadProgram<DesktopTest> {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override
    {
        return {QStringLiteral("xwininfo"), QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")};
    }

    // Beside the testing data's 1099-MISC returns: the second payer's both printed (its
    // 1096 then prints), a printed W-2 of the first payer with its W-3, and a 1095-B of the
    // third payer.
    void beforeStart() override
    {
        ASSERT_TRUE(onDataFile({
            {QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1 WHERE COMPFEDID = 2"), {}},
            {QStringLiteral("INSERT INTO [1096] (COMPFEDID, FILING, P_NAME, [1099MISC], totCount) VALUES (2, 'P', "
                            "'Sample Property Management', 'X', 2)"),
             {}},
            {QStringLiteral("UPDATE PERSON SET W2 = -1 WHERE COMPANYID = 1 AND PERSID = 1"), {}},
            {QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, YEAR, PRINTED, EFILE, WAGES) VALUES (1, 1, "
                            "'1', 'X', -1, 'N', '100.00')"),
             {}},
            {QStringLiteral("INSERT INTO W3 (COMPFEDID, FILING, E_NAME, WAGES) VALUES (1, 'P', 'Demo Hardware Supply', "
                            "'100.00')"),
             {}},
            {QStringLiteral("UPDATE PERSON SET [1095B] = -1 WHERE COMPANYID = 3 AND PERSID = 1"), {}},
            {QStringLiteral("INSERT INTO [1095B] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, "
                            "R_SSN) VALUES (3, 1, '1', -1, 0, '', '', '412-36-5806')"),
             {}},
        }));
    }

    void handled() const { EXPECT_TRUE(program.handled()) << "the program did not handle what it was sent"; }

    // The first showing object of the role whose name `named` takes, waited for.
    std::optional<ScreenReader::Object> objectOf(Role role, const std::function<bool(const QString&)>& named)
    {
        return reader.waitFor(
            kProgram, [&](const QList<ScreenReader::Object>& objects) { return ScreenReader::first(objects, role, named); },
            kWindowMs);
    }
    ::testing::AssertionResult click(const std::optional<ScreenReader::Object>& object, const std::string& what)
    {
        if (!object)
            return ::testing::AssertionFailure() << "nothing read as " << what;
        if (!session.click(object->centre()))
            return ::testing::AssertionFailure() << "no click on " << what;
        handled();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult clickOn(Role role, const QString& name)
    {
        return click(objectOf(role, [&](const QString& read) { return read.trimmed() == name; }),
                     name.toStdString() + " among " + reader.namesOf(kProgram, role).join(" | ").toStdString());
    }
    // The button `caption` of the window read as `window`: a frame, a dialog or a message
    // box (roles 23, 16 and 2).
    ::testing::AssertionResult press(const QString& window, const QString& caption)
    {
        const ScreenReader::Finder button = [=](const QList<ScreenReader::Object>& objects) {
            for (const ScreenReader::Object& object : objects) {
                const uint role = uint(object.role);
                if ((role == 23 || role == 16 || role == 2) && object.name == window) {
                    if (std::optional<ScreenReader::Object> found
                        = ScreenReader::named(Role::PushButton, caption)(ScreenReader::inside(objects, object)))
                        return found;
                }
            }
            return std::optional<ScreenReader::Object>();
        };
        return click(reader.waitFor(kProgram, button, kWindowMs), caption.toStdString() + " of " + window.toStdString());
    }
    // The payer typed into the payer list, then the form picked in the form list; the
    // notice a form type brings is closed.
    void choose(const QString& payer, const QString& form)
    {
        const QList<ScreenReader::Object> lists
            = reader.waitFor(kProgram, Role::ComboBox, [](const QString&) { return true; }, kWindowMs);
        ASSERT_GE(lists.size(), 2);
        ASSERT_TRUE(session.click(lists[0].centre()));
        handled();
        ASSERT_TRUE(session.type(payer));
        ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
        handled();
        ASSERT_TRUE(session.click(lists[1].centre()));
        handled();
        ASSERT_TRUE(clickOn(Role::ListItem, form));
        if (const std::optional<DesktopSession::Window> notice
            = session.waitForWindow(QStringLiteral("How-to Test Print Alignment"), 3000)) {
            ASSERT_TRUE(session.activate(*notice));
            ASSERT_TRUE(session.keys({QStringLiteral("alt+F4")}));
            handled();
        }
    }
    // Whether the count line reads `count`, waited for.
    bool countReads(const QString& count)
    {
        return !reader.waitFor(kProgram, Role::Label, [&](const QString& read) { return read == count; }, kWindowMs)
                    .isEmpty();
    }
    // The text of the message box that tells what failed, waited for.
    QString toldRead()
    {
        const QList<ScreenReader::Object> told = reader.waitFor(
            kProgram, Role::Label, [](const QString& read) { return read.contains(u"was not written"); }, kWindowMs);
        return told.isEmpty() ? QString() : told.first().name;
    }
};

TEST_F(PrintFailuresOnADesktop, APrintToAFullDiskSaysWhatFailedMarksNothingAndKeepsTheChoice)
{
    const FullFileSystem disk(inProgramFolder(QStringLiteral("full")));
    if (!disk.full())
        GTEST_SKIP() << "no file system of its own can be mounted here (it takes root)";
    const QString target = inProgramFolder(QStringLiteral("full/forms.pdf"));
    const QList<DesktopPrintPath> paths{
        {"the returns (1099-MISC)", "Demo", "1099-MISC", {"Laser Generated (Blank)", "Copy B"}, false, "Baker",
         "1 payee(s) selected to print.", "SELECT count(*) FROM [1099MISC] WHERE COMPFEDID = 1 AND PRINTED <> 0", 0},
        {"the 1096", "Sample", "1099-MISC", {"Copy A"}, true, QString(), QString(),
         "SELECT count(*) FROM [1099MISC] WHERE COMPFEDID = 2 AND PRINTED <> 0", 2},
        {"the W-3", "Demo", "W-3", {"Pre-printed"}, false, QString(), QString(),
         "SELECT count(*) FROM W2 WHERE COMPFEDID = 1 AND PRINTED <> 0", 1},
        {"the 1095-B", "Jordan", "1095-B", {"Laser Generated (Blank)", "Employee Copy", "Landscape Layout"}, false,
         "Fischer", "1 payee(s) selected to print.", "SELECT count(*) FROM [1095B] WHERE PRINTED <> 0", 0},
    };
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"),
                              QStringLiteral("Left"), QStringLiteral("Return")}));
    handled();
    for (const DesktopPrintPath& path : paths) {
        SCOPED_TRACE(path.name);
        choose(path.payer, path.form);
        if (HasFatalFailure())
            return;
        if (path.the1096)
            ASSERT_TRUE(clickOn(Role::CheckBox, QStringLiteral("1096")));
        for (const QString& choice : path.choices) {
            const bool box = choice.contains(QLatin1String("Copy"));
            ASSERT_TRUE(clickOn(box ? Role::CheckBox : Role::RadioButton, choice));
        }
        // A reminder that comes with the orientation is closed.
        if (const std::optional<ScreenReader::Object> ok
            = reader.waitFor(kProgram, ScreenReader::named(Role::PushButton, QStringLiteral("OK")), 1000)) {
            ASSERT_TRUE(click(ok, "OK"));
        }
        if (!path.line.isEmpty()) {
            ASSERT_TRUE(click(objectOf(Role::ListItem, [&](const QString& read) { return read.contains(path.line); }),
                              path.line.toStdString()));
            ASSERT_TRUE(countReads(path.count)) << reader.namesOf(kProgram, Role::Label).join(" | ").toStdString();
        }
        const QStringList captions = reader.namesOf(kProgram, Role::Label);

        ASSERT_TRUE(press(QStringLiteral("Tax Form Printing"), QStringLiteral("Print")));
        ASSERT_TRUE(clickOn(Role::Text, QStringLiteral("Output file:")));
        ASSERT_TRUE(session.keys({QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(session.type(target));
        handled();
        ASSERT_TRUE(press(QStringLiteral("Print to PDF"), QStringLiteral("Print")));

        EXPECT_EQ(toldRead(), QStringLiteral("The file ") + target
                                  + QStringLiteral(" was not written: it could not be written to its end, and the disk "
                                                   "may be full. No return was marked as printed."));
        ASSERT_TRUE(press(kProgram, QStringLiteral("OK")));
        // The screen stands as the user left it (its count line among its captions), and
        // nothing is on the disk or marked.
        EXPECT_EQ(reader.namesOf(kProgram, Role::Label), captions);
        EXPECT_EQ(disk.others(), QStringList());
        EXPECT_EQ(readDataFile(path.marks).value(0).value(0), QString::number(path.marked));
    }
}

} // namespace
