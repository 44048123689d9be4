// Commands that write, given on a desktop while another program reads the data file, as
// their user meets them: the program's message says what was not done and why, nothing
// shows as done and what the user typed stays; once the other program has let go the same
// click does the work, and after File > Exit the data file still holds it. The program is
// the built program itself, every control found as a screen reader reads it and clicked
// with the pointer.

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "DataFileMaker.h"
#include "DesktopTest.h"
#include "Eventually.h"
#include "IniSettings.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "ScreenReader.h"
#include "WriterProcess.h"

namespace {

constexpr int kShowMs = 20000;
constexpr int kEndMs = 60000;

const QString kProgram = QStringLiteral("Tallyform for 2015");
const QString kLocked = QStringLiteral("database is locked");
using Object = ScreenReader::Object;
using Role = ScreenReader::Role;

// The testing data file: its first payer, Demo Hardware Supply, has three finished
// 1099-MISC returns, Robin Anders's with no box 3.
class RefusedCommandsOnADesktop : public ReadProgram<DesktopTest> {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")}; }

    static std::function<bool(const QString&)> reads(const QString& name)
    {
        return [name](const QString& read) { return read.trimmed() == name; };
    }
    static std::function<bool(const QString&)> holds(const QString& part)
    {
        return [part](const QString& read) { return read.contains(part); };
    }

    // A click on the middle of `object`, waited for until the program has handled it.
    ::testing::AssertionResult click(const Object& object, const std::string& what)
    {
        if (!session.click(object.centre()) || !program.handled())
            return ::testing::AssertionFailure() << "the click on " << what << " was not handled";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult clickOn(const ScreenReader::Finder& find, const std::string& what)
    {
        const std::optional<Object> found = reader.waitFor(kProgram, find, kShowMs);
        if (!found)
            return ::testing::AssertionFailure() << "no " << what << " shows";
        return click(*found, what);
    }
    // A click on the one showing object of the role whose name `named` takes.
    ::testing::AssertionResult clickOn(Role role, const std::function<bool(const QString&)>& named,
                                       const std::string& what)
    {
        const QList<Object> found = reader.waitFor(kProgram, role, named, kShowMs);
        if (found.size() != 1)
            return ::testing::AssertionFailure() << found.size() << " objects read as " << what << "; the buttons read: "
                                                 << reader.namesOf(kProgram, Role::PushButton).join(u", ").toStdString();
        return click(found.constFirst(), what);
    }
    bool buttonShows(const QString& name) { return !reader.find(kProgram, Role::PushButton, reads(name)).isEmpty(); }

    // Tax Forms (four menus left of Utilities), opened on its first item, then `down` items
    // down (up where less than none), and the first payer in the navigator's payer list.
    ::testing::AssertionResult openTheFirstPayersForm(int down)
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        QStringList keys{QStringLiteral("alt+u")};
        keys << QStringList(4, QStringLiteral("Left"))
             << QStringList(down < 0 ? -down : down, down < 0 ? QStringLiteral("Up") : QStringLiteral("Down"))
             << QStringLiteral("Return");
        if (!session.keys(keys) || !program.handled())
            return ::testing::AssertionFailure() << "the menu keys were not handled";
        const ScreenReader::Finder payers = ScreenReader::inFrame(
            QStringLiteral("Payer and Recipient Selection"), [](const QList<Object>& objects) {
                return ScreenReader::first(objects, Role::ComboBox, [](const QString&) { return true; });
            });
        if (auto clicked = clickOn(payers, "payer list"); !clicked)
            return clicked;
        return clickOn(Role::ListItem, [](const QString& read) { return read.trimmed().endsWith(u"Demo Hardware Supply"); },
                       "first payer");
    }
    // The 1099-MISC screen on Anders's finished return.
    ::testing::AssertionResult openAndersMisc()
    {
        if (auto opened = openTheFirstPayersForm(12); !opened)
            return opened;
        return clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders's finished return");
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
        const QList<Object> told = reader.waitFor(kProgram, Role::Label, holds(part), kShowMs);
        if (told.size() != 1) {
            ADD_FAILURE() << "no message holds \"" << part.toStdString() << "\"; the labels read: "
                          << reader.namesOf(kProgram, Role::Label).join(u" | ").toStdString();
            return std::nullopt;
        }
        EXPECT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("OK")), "OK"));
        return told.constFirst().name;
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

    QString storedSuite() const
    {
        const QList<QStringList> rows = readDataFile(QStringLiteral("SELECT ADDRESS2 FROM COMPANY WHERE COMPANYID = 1"));
        return rows.isEmpty() || rows[0].isEmpty() ? QStringLiteral("(no payer)") : rows[0][0];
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

    // Payers & Recipients (five menus left of Utilities) > its first item, Manage Payers &
    // Recipients, and the first payer chosen in its list.
    ::testing::AssertionResult manageTheFirstPayer()
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        QStringList keys{QStringLiteral("alt+u")};
        keys << QStringList(5, QStringLiteral("Left")) << QStringLiteral("Return");
        if (!session.keys(keys) || !program.handled())
            return ::testing::AssertionFailure() << "the menu keys were not handled";
        const std::optional<Object> payers
            = reader.waitFor(kProgram, ScreenReader::named(Role::ComboBox, QStringLiteral("Select Payer")), kShowMs);
        if (!payers)
            return ::testing::AssertionFailure()
                << "no payer list shows; the lists read: " << reader.namesOf(kProgram, Role::ComboBox).join(u" | ").toStdString();
        // The list's arrow, at the right end of its box that takes typing.
        if (!session.click(QPoint(payers->place.right() - 6, payers->centre().y())) || !program.handled())
            return ::testing::AssertionFailure() << "the click on the payer list was not handled";
        return clickOn(Role::ListItem, holds(QStringLiteral("Demo Hardware Supply")), "first payer");
    }
    // The same, and the payer's View/Edit, above the recipients'.
    ::testing::AssertionResult openTheFirstPayer()
    {
        if (auto opened = manageTheFirstPayer(); !opened)
            return opened;
        return clickOn(topmost(Role::PushButton, reads(QStringLiteral("View/Edit"))), "the payer's View/Edit");
    }
    QString storedLastName() const
    {
        const QList<QStringList> rows
            = readDataFile(QStringLiteral("SELECT LNAME FROM PERSON WHERE COMPANYID = 1 AND PersID = 1"));
        return rows.isEmpty() || rows[0].isEmpty() ? QStringLiteral("(no recipient)") : rows[0][0];
    }
    // The first payer's 1099-MISC returns in the data file, not voided.
    QString storedReturns() const
    {
        const QList<QStringList> rows = readDataFile(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE COMPFEDID = 1"));
        return rows.isEmpty() || rows[0].isEmpty() ? QString() : rows[0][0];
    }
};

// One return screen's save: the form as the Tax Forms menu and the messages name it, the
// keys that reach it in that menu once it opens on its first item (it wraps round), the
// recipient clicked in the navigator, the box typed under its caption, the box as the
// data file holds it, and what the program tells of the save (a new return's save tells
// nothing: the recipient moves to the list of those filed).
struct EntrySave {
    const char* form;
    const char* key;
    int down;
    const char* recipient;
    const char* caption;
    const char* typed;
    const char* storedSql;
    const char* stored;
    const char* told = nullptr;
};

const EntrySave kEntrySaves[] = {
    // Anders's finished return, without a box 3.
    {"1099-MISC", "1099MISC", 12, "Anders", "Other income", "250",
     "SELECT OTHER_INC FROM [1099MISC] WHERE COMPFEDID = 1 AND PERSID = 1 AND ID_CLIENT = '1'", "250.00",
     "Tax form has been saved."},
    // A new return for Anders.
    {"W-2", "W2", -11, "Anders", "Wages, tips", "2500", "SELECT WAGES FROM W2 WHERE COMPFEDID = 1 AND PERSID = 1",
     "2500.00"},
    {"1098", "1098", 1, "Anders", "Mortgage interest received", "300",
     "SELECT INTEREST FROM [1098] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
};

class EntrySaveOnADesktop : public RefusedCommandsOnADesktop, public ::testing::WithParamInterface<EntrySave> {
protected:
    QString stored() const
    {
        const QList<QStringList> rows = readDataFile(QString::fromLatin1(GetParam().storedSql));
        return rows.isEmpty() || rows[0].isEmpty() ? QStringLiteral("(no return)") : rows[0][0];
    }
};

TEST_P(EntrySaveOnADesktop, ASaveRefusedKeepsTheEditAndTheSameClickSavesItOnceTheReadEnds)
{
    const EntrySave& row = GetParam();
    const QString form = QString::fromLatin1(row.form);
    ASSERT_TRUE(openTheFirstPayersForm(row.down));
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QString::fromLatin1(row.recipient)), "the recipient"));
    const QString before = stored();

    const ScreenReader::Finder box = ScreenReader::below(Role::Text, QString::fromLatin1(row.caption));
    ASSERT_TRUE(clickOn(box, "the box"));
    ASSERT_TRUE(session.type(QString::fromLatin1(row.typed)));
    ASSERT_TRUE(program.handled());
    {
        WriterProcess other;
        ASSERT_TRUE(holdARead(other));
        ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"));
        const std::optional<QString> told = answerTheMessage(QStringLiteral("was not saved"));
        ASSERT_TRUE(told);
        EXPECT_TRUE(told->contains(QStringLiteral("The ") + form + QStringLiteral(" form was not saved.")) && told->contains(kLocked))
            << told->toStdString();
        other.finish();
    }
    // Nothing shows as saved, the data file holds what it held, and the box holds what was typed.
    EXPECT_TRUE(reader.find(kProgram, Role::Label, holds(QStringLiteral("has been saved"))).isEmpty());
    EXPECT_EQ(stored(), before);
    ASSERT_TRUE(clickOn(box, "the box"));
    EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QString::fromLatin1(row.stored));

    // The other program gone, the same click saves.
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"));
    if (row.told)
        EXPECT_TRUE(answerTheMessage(QString::fromLatin1(row.told)));
    EXPECT_TRUE(eventuallyEquals([&] { return stored(); }, QString::fromLatin1(row.stored)));

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(stored(), QString::fromLatin1(row.stored));
}

INSTANTIATE_TEST_SUITE_P(Screens, EntrySaveOnADesktop, ::testing::ValuesIn(kEntrySaves),
                         [](const ::testing::TestParamInfo<EntrySave>& info) { return std::string("f") + info.param.key; });

TEST_F(RefusedCommandsOnADesktop, TheVoidAndTheUndeleteRefusedLeaveTheReturnAsItWasAndTheSameClicksDoThemOnceTheReadEnds)
{
    ASSERT_TRUE(openAndersMisc());
    ASSERT_EQ(storedReturns(), QStringLiteral("3"));

    // The screen's Delete voids the return once the user says Yes.
    const auto voidIt = [&]() -> ::testing::AssertionResult {
        if (auto clicked = clickOn(Role::PushButton, reads(QStringLiteral("Delete")), "Delete"); !clicked)
            return clicked;
        if (!session.waitForWindow(QStringLiteral("1099-MISC"), kShowMs))
            return ::testing::AssertionFailure() << "no question came";
        return clickOn(Role::PushButton, reads(QStringLiteral("Yes")), "Yes");
    };
    {
        WriterProcess other;
        ASSERT_TRUE(holdARead(other));
        ASSERT_TRUE(voidIt());
        const std::optional<QString> told = answerTheMessage(QStringLiteral("was not deleted"));
        ASSERT_TRUE(told);
        EXPECT_TRUE(told->contains(u"The 1099-MISC return was not deleted.") && told->contains(kLocked))
            << told->toStdString();
        other.finish();
    }
    EXPECT_TRUE(reader.waitFor(kProgram, Role::PushButton, reads(QStringLiteral("Delete")), kShowMs).size() == 1);
    EXPECT_FALSE(buttonShows(QStringLiteral("Undelete")));
    EXPECT_EQ(storedReturns(), QStringLiteral("3"));

    ASSERT_TRUE(voidIt());
    ASSERT_EQ(reader.waitFor(kProgram, Role::PushButton, reads(QStringLiteral("Undelete")), kShowMs).size(), 1);
    EXPECT_EQ(storedReturns(), QStringLiteral("2"));

    {
        WriterProcess other;
        ASSERT_TRUE(holdARead(other));
        ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Undelete")), "Undelete"));
        const std::optional<QString> told = answerTheMessage(QStringLiteral("was not restored"));
        ASSERT_TRUE(told);
        EXPECT_TRUE(told->contains(u"The voided 1099-MISC return was not restored.") && told->contains(kLocked))
            << told->toStdString();
        other.finish();
    }
    EXPECT_EQ(reader.waitFor(kProgram, Role::PushButton, reads(QStringLiteral("Undelete")), kShowMs).size(), 1);
    EXPECT_EQ(storedReturns(), QStringLiteral("2"));

    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Undelete")), "Undelete"));
    EXPECT_EQ(reader.waitFor(kProgram, Role::PushButton, reads(QStringLiteral("Delete")), kShowMs).size(), 1);
    EXPECT_EQ(storedReturns(), QStringLiteral("3"));

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedReturns(), QStringLiteral("3"));
}

TEST_F(RefusedCommandsOnADesktop, ThePayersSaveRefusedKeepsTheScreenOpenWithTheEditAndTheSameClickSavesItOnceTheReadEnds)
{
    ASSERT_TRUE(openTheFirstPayer());
    const QString payerScreen = QStringLiteral("Edit Payer/Company");
    ASSERT_TRUE(session.waitForWindow(payerScreen, kShowMs)) << "the payer's screen did not come";
    const QString before = storedSuite();
    const ScreenReader::Finder suite = ScreenReader::onLine(Role::Text, QStringLiteral("Suite"));
    ASSERT_TRUE(clickOn(suite, "the suite box"));
    ASSERT_TRUE(session.keys({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(session.type(QStringLiteral("Suite 10")));
    ASSERT_TRUE(program.handled());
    {
        WriterProcess other;
        ASSERT_TRUE(holdARead(other));
        ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Save"))), "Save"));
        const std::optional<QString> told = answerTheMessage(QStringLiteral("could not be updated"));
        ASSERT_TRUE(told);
        EXPECT_TRUE(told->contains(u"The payer could not be updated; nothing was saved.") && told->contains(kLocked))
            << told->toStdString();
        other.finish();
    }
    EXPECT_TRUE(session.shows(payerScreen)) << "the payer's screen closed";
    EXPECT_TRUE(reader.find(kProgram, Role::Label, holds(QStringLiteral("updated."))).isEmpty());
    EXPECT_EQ(storedSuite(), before);
    ASSERT_TRUE(clickOn(suite, "the suite box"));
    EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QStringLiteral("Suite 10"));

    // The other program gone, the same click saves and the screen closes.
    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Save"))), "Save"));
    EXPECT_TRUE(eventually([&] { return !session.shows(payerScreen); })) << "the payer's screen stays";
    EXPECT_EQ(storedSuite(), QStringLiteral("Suite 10"));

    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Close"))),
                        "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedSuite(), QStringLiteral("Suite 10"));
}

TEST_F(RefusedCommandsOnADesktop, TheRecipientsSaveRefusedKeepsTheScreenOpenWithTheEditAndTheSameClickSavesItOnceTheReadEnds)
{
    ASSERT_TRUE(manageTheFirstPayer());
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders"));
    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("View/Edit")), true), "the recipient's View/Edit"));
    // The recipient's screen, as its caption of the recipient's number shows.
    const QString recipientScreen = QStringLiteral("Recipient TIN:");
    const auto shows = [&] { return !reader.find(kProgram, Role::Label, reads(recipientScreen)).isEmpty(); };
    ASSERT_EQ(reader.waitFor(kProgram, Role::Label, reads(recipientScreen), kShowMs).size(), 1)
        << "the recipient's screen did not come";
    ASSERT_EQ(storedLastName(), QStringLiteral("Anders"));
    const ScreenReader::Finder lastName = ScreenReader::onLine(Role::Text, QStringLiteral("Last Name"));
    ASSERT_TRUE(clickOn(lastName, "the last name box"));
    ASSERT_TRUE(session.keys({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(session.type(QStringLiteral("Anderson")));
    ASSERT_TRUE(program.handled());
    {
        WriterProcess other;
        ASSERT_TRUE(holdARead(other));
        ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Save"))), "Save"));
        const std::optional<QString> told = answerTheMessage(QStringLiteral("could not be updated"));
        ASSERT_TRUE(told);
        EXPECT_TRUE(told->contains(u"The recipient/payee could not be updated; nothing was saved.") && told->contains(kLocked))
            << told->toStdString();
        other.finish();
    }
    EXPECT_TRUE(shows()) << "the recipient's screen closed";
    EXPECT_TRUE(reader.find(kProgram, Role::Label, holds(QStringLiteral("updated."))).isEmpty());
    EXPECT_EQ(storedLastName(), QStringLiteral("Anders"));
    ASSERT_TRUE(clickOn(lastName, "the last name box"));
    EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QStringLiteral("Anderson"));

    // The other program gone, the same click saves and the screen closes.
    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Save"))), "Save"));
    EXPECT_TRUE(eventually([&] { return !shows(); })) << "the recipient's screen stays";
    EXPECT_EQ(storedLastName(), QStringLiteral("Anderson"));

    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Close"))), "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedLastName(), QStringLiteral("Anderson"));
}

} // namespace
