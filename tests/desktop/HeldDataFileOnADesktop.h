#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "DataFileMaker.h"
#include "DesktopTest.h"
#include "Eventually.h"
#include "IniSettings.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "ReaderHands.h"
#include "ScreenReader.h"
#include "WriterProcess.h"

// The built program on the testing data file, on a desktop of its own, whose data file
// another program can read while the user gives a command: every control is found as a
// screen reader reads it and clicked with the pointer, each click waited for until the
// program has handled it. The testing data file's first payer, Demo Hardware Supply, has
// three finished 1099-MISC returns, Robin Anders's with no box 3.
class HeldDataFileOnADesktop : public ReadProgram<DesktopTest> {
protected:
    using Object = ScreenReader::Object;
    using Role = ScreenReader::Role;
    static constexpr int kShowMs = 20000;
    static constexpr int kEndMs = 60000;

    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")}; }

    static QString programName() { return QStringLiteral("Tallyform for 2015"); }
    static QString lockedReason() { return QStringLiteral("database is locked"); }
    static std::function<bool(const QString&)> reads(const QString& name)
    {
        return [name](const QString& read) { return read.trimmed() == name; };
    }
    static std::function<bool(const QString&)> holds(const QString& part)
    {
        return [part](const QString& read) { return read.contains(part); };
    }
    // The topmost (or lowest) showing object of the role whose name `named` takes.
    static ScreenReader::Finder topmost(Role role, const std::function<bool(const QString&)>& named, bool lowest = false)
    {
        return [role, named, lowest](const QList<Object>& objects) -> std::optional<Object> {
            std::optional<Object> top;
            for (const Object& object : objects) {
                if (object.role == role && named(object.name)
                    && (!top || (lowest ? object.place.top() > top->place.top() : object.place.top() < top->place.top())))
                    top = object;
            }
            return top;
        };
    }

    // A click on what `find` picks once it shows, brought into view.
    ::testing::AssertionResult clickOn(const ScreenReader::Finder& find, const std::string& what)
    {
        return hands.clickOn(find, what);
    }
    // A click on the one showing object of the role whose name `named` takes.
    ::testing::AssertionResult clickOn(Role role, const std::function<bool(const QString&)>& named,
                                       const std::string& what)
    {
        return hands.clickOn(role, named, what);
    }
    // What `find` picks once the program has handled everything and the screen reader
    // reads it at the same place twice in a row: a control the screen still moves as it
    // settles is read at its place only then.
    std::optional<Object> settled(const ScreenReader::Finder& find)
    {
        std::optional<Object> last;
        for (int reads = 0; reads < 50; ++reads) {
            if (!program.handled())
                return std::nullopt;
            const std::optional<Object> now = reader.waitFor(programName(), find, kShowMs);
            if (!now)
                return std::nullopt;
            if (last && last->place == now->place)
                return now;
            last = now;
        }
        return std::nullopt;
    }
    bool buttonShows(const QString& name) { return !reader.find(programName(), Role::PushButton, reads(name)).isEmpty(); }
    bool labelShows(const QString& part) { return !reader.find(programName(), Role::Label, holds(part)).isEmpty(); }

    // Keys sent to the program, waited for until it has handled them.
    ::testing::AssertionResult press(const QStringList& keys)
    {
        if (!session.keys(keys) || !program.handled())
            return ::testing::AssertionFailure() << "the keys " << keys.join(u' ').toStdString() << " were not handled";
        return ::testing::AssertionSuccess();
    }

    // Tax Forms (four menus left of Utilities), opened on its first item, then `down` items
    // down (up where less than none), and the first payer in the navigator's payer list.
    ::testing::AssertionResult openTheFirstPayersForm(int down)
    {
        if (auto opened = openTaxForm(down); !opened)
            return opened;
        return chooseTheFirstPayer();
    }
    // The same, the form's item alone.
    ::testing::AssertionResult openTaxForm(int down)
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        QStringList keys{QStringLiteral("alt+u")};
        keys << QStringList(4, QStringLiteral("Left"))
             << QStringList(down < 0 ? -down : down, down < 0 ? QStringLiteral("Up") : QStringLiteral("Down"))
             << QStringLiteral("Return");
        return press(keys);
    }
    // The first payer, Demo Hardware Supply, chosen in the navigator's payer list.
    ::testing::AssertionResult chooseTheFirstPayer()
    {
        const ScreenReader::Finder payers = ScreenReader::inFrame(
            QStringLiteral("Payer and Recipient Selection"), [](const QList<Object>& objects) {
                return ScreenReader::first(objects, Role::ComboBox, [](const QString&) { return true; });
            });
        if (auto clicked = clickOn(payers, "payer list"); !clicked)
            return clicked;
        return clickOn(Role::ListItem, [](const QString& read) { return read.trimmed().endsWith(u"Demo Hardware Supply"); },
                       "first payer");
    }

    // Another program holding a read of the data file in a transaction it keeps open.
    ::testing::AssertionResult holdARead(WriterProcess& other)
    {
        const QString said = other.start({QStringLiteral("hold-read"), inProgramFolder(DataFile::FileName()),
                                          QString::fromLatin1(DataFile::Key(IniSettings()))});
        if (said != QLatin1String("reading"))
            return ::testing::AssertionFailure() << "the other program does not read: "
                                                 << other.process().readAllStandardError().toStdString();
        return ::testing::AssertionSuccess();
    }

    // The message the command brought, read, and closed with a click on its OK; its text,
    // or none when no message came.
    std::optional<QString> answerTheMessage(const QString& part)
    {
        const QList<Object> told = reader.waitFor(programName(), Role::Label, holds(part), kShowMs);
        if (told.size() != 1) {
            ADD_FAILURE() << "no message holds \"" << part.toStdString() << "\"; the labels read: "
                          << reader.namesOf(programName(), Role::Label).join(u" | ").toStdString();
            return std::nullopt;
        }
        EXPECT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("OK")), "OK"));
        return told.constFirst().name;
    }

    // `give` while another program holds a read of the data file: the message it brings,
    // found by `part`, holds each of `told` and the engine's reason, and is closed with its
    // OK; then the other program lets go. A failure here when the read, the command or the
    // message did not come; what the message reads is checked without ending the test.
    ::testing::AssertionResult refusedWhileAnotherProgramReads(const std::function<::testing::AssertionResult()>& give,
                                                               const QString& part, const QStringList& told)
    {
        WriterProcess other;
        if (auto reading = holdARead(other); !reading)
            return reading;
        if (auto given = give(); !given)
            return given;
        const std::optional<QString> message = answerTheMessage(part);
        if (!message)
            return ::testing::AssertionFailure() << "no message came";
        const bool holdsAll = std::all_of(told.cbegin(), told.cend(), [&](const QString& each) {
            return message->contains(each);
        });
        EXPECT_TRUE(holdsAll && message->contains(lockedReason())) << message->toStdString();
        other.finish();
        return ::testing::AssertionSuccess();
    }

    // A window of the program closed with Alt+F4, as a user closes a screen before File >
    // Exit: waited for until it has gone.
    ::testing::AssertionResult closeTheWindow(const DesktopSession::Window& window)
    {
        if (!session.activate(window))
            return ::testing::AssertionFailure() << "the window was not activated";
        if (auto pressed = press({QStringLiteral("alt+F4")}); !pressed)
            return pressed;
        if (!eventually([&] { return !session.windows().contains(window); }))
            return ::testing::AssertionFailure() << "the window stays";
        return ::testing::AssertionSuccess();
    }

    // File > Exit, no backup: waited for until the program has ended.
    ::testing::AssertionResult exitTheProgram()
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        if (auto clicked = clickOn(Role::MenuItem, reads(QStringLiteral("File")), "the File menu"); !clicked)
            return clicked;
        if (auto clicked = clickOn(Role::MenuItem, reads(QStringLiteral("Exit")), "Exit"); !clicked)
            return clicked;
        const std::optional<DesktopSession::Window> backup
            = session.waitForWindow(QStringLiteral("Tallyform for 2015 - Backup Data"), kShowMs);
        if (!backup)
            return ::testing::AssertionFailure() << "no backup question came";
        if (!session.activate(*backup) || !session.keys({QStringLiteral("n")}))
            return ::testing::AssertionFailure() << "the backup question was not answered";
        if (!program.endsWithin(kEndMs))
            return ::testing::AssertionFailure() << "the program did not end: " << program.errors().toStdString();
        return ::testing::AssertionSuccess();
    }

    // The first value a query of the data file reads, or `none` where it reads no row.
    QString storedValue(const QString& sql, const QString& none = QStringLiteral("(none)")) const
    {
        const QList<QStringList> rows = readDataFile(sql);
        return rows.isEmpty() || rows[0].isEmpty() ? none : rows[0][0];
    }

    ReaderHands hands{session, reader, [this] { return program.handled(); }};
};
