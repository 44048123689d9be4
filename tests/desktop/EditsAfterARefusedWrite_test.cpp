// The program on a desktop, its data file read by another program while the user clicks a
// finished return in the navigator: the click's own write (the hand-over table it empties,
// outside any unit of work) is refused by the data file. Once the other program has let
// go, what the user then saves is in the data file: while the program runs another
// program reads it there, and after File > Exit it is still there. Every control is found
// as a screen reader reads it and clicked with the pointer.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

#include "DataFileMaker.h"
#include "DesktopTest.h"
#include "IniSettings.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "ScreenReader.h"
#include "WriterProcess.h"

namespace {

constexpr int kShowMs = 20000;
constexpr int kEndMs = 60000;

const QString kProgram = QStringLiteral("Tallyform for 2015");
using Object = ScreenReader::Object;
using Role = ScreenReader::Role;

// The testing data file: its first payer, Demo Hardware Supply, has three finished
// 1099-MISC returns, Robin Anders's with no box 3.
class EditsAfterARefusedWrite : public ReadProgram<DesktopTest> {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")}; }

    void press(const QStringList& keys) const
    {
        EXPECT_TRUE(session.keys(keys));
        EXPECT_TRUE(program.handled()) << "the program did not handle what it was sent";
    }
    static std::function<bool(const QString&)> reads(const QString& name)
    {
        return [name](const QString& read) { return read.trimmed() == name; };
    }
    static std::function<bool(const QString&)> holds(const QString& part)
    {
        return [part](const QString& read) { return read.contains(part); };
    }

    // Tax Forms (four menus left of Utilities) > 1099-MISC, then the first payer in the
    // navigator's payer list.
    ::testing::AssertionResult openTheFirstPayersMisc()
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        QStringList keys{QStringLiteral("alt+u")};
        keys << QStringList(4, QStringLiteral("Left")) << QStringList(12, QStringLiteral("Down"))
             << QStringLiteral("Return");
        press(keys);
        const ScreenReader::Finder payers = ScreenReader::inFrame(
            QStringLiteral("Payer and Recipient Selection"), [](const QList<Object>& objects) {
                return ScreenReader::first(objects, Role::ComboBox, [](const QString&) { return true; });
            });
        if (const auto clicked = clickOn(payers, "payer list"); !clicked)
            return clicked;
        return clickOn(Role::ListItem, [](const QString& read) { return read.trimmed().endsWith(u"Demo Hardware Supply"); },
                       "first payer");
    }

    // A click on the middle of `object`, waited for until the program has handled it.
    ::testing::AssertionResult click(const Object& object, const std::string& what)
    {
        if (!session.click(object.centre()) || !program.handled())
            return ::testing::AssertionFailure() << "the click on " << what << " was not handled";
        return ::testing::AssertionSuccess();
    }
    // A click on what `find` picks once it shows: what is clicked here shows whole
    // without a turn of a list or a page.
    ::testing::AssertionResult clickOn(const ScreenReader::Finder& find, const std::string& what)
    {
        const std::optional<Object> found = reader.waitFor(kProgram, find, kShowMs);
        if (!found)
            return ::testing::AssertionFailure() << "no " << what << " shows";
        return click(*found, what);
    }
    // A click on the one object of the role whose name `named` takes, once it shows.
    ::testing::AssertionResult clickOn(Role role, const std::function<bool(const QString&)>& named,
                                       const std::string& what)
    {
        const QList<Object> found = reader.waitFor(kProgram, role, named, kShowMs);
        if (found.size() != 1)
            return ::testing::AssertionFailure() << found.size() << " objects read as " << what;
        return click(found.constFirst(), what);
    }

    // Box 3 of Robin Anders's 1099-MISC, as the data file holds it.
    QList<QStringList> storedBox3() const
    {
        return readDataFile(QStringLiteral("SELECT OTHER_INC FROM [1099MISC] WHERE COMPFEDID = 1 AND PERSID = 1 "
                                           "AND ID_CLIENT = '1'"));
    }
};

TEST_F(EditsAfterARefusedWrite, WhatIsSavedAfterAListClickTheDataFileRefusedIsInTheFileAndStaysAfterExit)
{
    ASSERT_TRUE(openTheFirstPayersMisc());
    ASSERT_EQ(storedBox3(), QList<QStringList>{{QString()}});

    {
        // Another program reads the data file while the user clicks Anders's finished
        // return; then it lets go.
        WriterProcess other;
        ASSERT_EQ(other.start({QStringLiteral("hold-read"), inProgramFolder(DataFile::FileName()),
                               QString::fromLatin1(DataFile::Key(IniSettings()))}),
                  QStringLiteral("reading"))
            << other.process().readAllStandardError().toStdString();
        ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders's finished return"));
        other.finish();
    }
    // The click's write was refused, and the data file could not log it while the other
    // program read it: the program's error log holds it.
    QFile errorLog(inProgramFolder(QStringLiteral("error.log")));
    EXPECT_TRUE(errorLog.open(QIODevice::ReadOnly) &&
                QString::fromUtf8(errorLog.readAll()).contains(u"database is locked: DELETE FROM TempInfo"))
        << "no refused write was logged";

    // Box 3 typed, and Save: the program says the form is saved.
    ASSERT_TRUE(clickOn(ScreenReader::below(Role::Text, QStringLiteral("Other income")), "box 3"));
    ASSERT_TRUE(session.type(QStringLiteral("250")));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"));
    const QList<Object> told = reader.waitFor(kProgram, Role::Label, holds(QStringLiteral("Tax form has been saved.")), kShowMs);
    EXPECT_EQ(told.size(), 1) << reader.namesOf(kProgram, Role::Label).join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("OK")), "OK"));

    // While the program runs, another program reads the data file, and the edit is there.
    EXPECT_EQ(storedBox3(), QList<QStringList>{{QStringLiteral("250.00")}});

    // File > Exit, no backup: the program ends, and the edit stays in the data file.
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(clickOn(Role::MenuItem, reads(QStringLiteral("File")), "the File menu"));
    ASSERT_TRUE(clickOn(Role::MenuItem, reads(QStringLiteral("Exit")), "Exit"));
    const std::optional<DesktopSession::Window> backup
        = session.waitForWindow(QStringLiteral("Tallyform for 2015 - Backup Data"), kShowMs);
    ASSERT_TRUE(backup) << "no backup question came";
    ASSERT_TRUE(session.activate(*backup));
    ASSERT_TRUE(session.keys({QStringLiteral("n")}));
    ASSERT_TRUE(program.endsWithin(kEndMs)) << program.errors().toStdString();
    EXPECT_EQ(storedBox3(), QList<QStringList>{{QStringLiteral("250.00")}});
}

} // namespace
