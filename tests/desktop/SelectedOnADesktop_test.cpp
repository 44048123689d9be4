// Boxes whose entry step selects what they hold, on a desktop where a window manager hands
// the activation back after each message box: a click into the print screen's recipient
// search or the e-file log-in's e-mail box, then typing, types in place of what the box
// held; a refused 1095-C line 15 box and a refused covered individual's SSN come back
// with what was refused selected, whether the user answers the message box with Return
// or with a click on its button, so the keys typed next replace it.

#include <QDeadlineTimer>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "DesktopTest.h"
#include "ProgramUnderTest.h"
#include "ScreenReader.h"
#include "ReaderHands.h"

namespace {

constexpr int kWindowMs = 20000;

const QString kProgram = QStringLiteral("Tallyform for 2015");
// The navigator panel beside the entry screens: its payer list and its recipients.
const QString kNavigator = QStringLiteral("Payer and Recipient Selection");
using Object = ScreenReader::Object;
using Role = ScreenReader::Role;

// What is clicked is found as a screen reader reads the program: a list, a box or a
// button by its role and name, or by the captions of its column and line.
class SelectedOnADesktop : public DesktopTest {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override
    {
        return {QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("dbus-daemon")};
    }

    static ScreenReader::Finder named(Role role, const QString& name, bool begins = false)
    {
        return ScreenReader::named(role, name, begins);
    }
    static ScreenReader::Finder onLine(Role role, const QString& caption)
    {
        return ScreenReader::onLine(role, caption);
    }
    void press(const QStringList& keys) const
    {
        session.keys(keys);
        handled();
    }
    void type(const QString& text) const
    {
        session.type(text);
        handled();
    }
    void handled() const
    {
        EXPECT_TRUE(program && program->handled()) << "the program did not handle what it was sent";
    }
    // A message box with its one button, answered as the user answers it: Return, or a
    // click on that button.
    ::testing::AssertionResult answer(const QString& title, bool byClick)
    {
        const std::optional<DesktopSession::Window> shown = session.waitForWindow(title, kWindowMs);
        if (!shown)
            return ::testing::AssertionFailure() << "no message box \"" << title.toStdString() << "\" came";
        if (!session.activate(*shown))
            return ::testing::AssertionFailure() << "the message box was not activated";
        if (byClick) {
            const QRect box = session.innerArea(*shown);
            const ::testing::AssertionResult clicked = hands.clickOn(
                [&](const QList<Object>& objects) -> std::optional<Object> {
                    for (const Object& button : objects) {
                        if (button.role == Role::PushButton && box.contains(button.place))
                            return button;
                    }
                    return std::nullopt;
                },
                "button of the message box");
            if (!clicked)
                return clicked;
        } else {
            press({QStringLiteral("Return")});
        }
        if (session.shows(title))
            return ::testing::AssertionFailure() << "the message box stayed";
        return ::testing::AssertionSuccess();
    }
    // Whether a window of that name came of what the program was sent.
    bool comes(const QString& name) const
    {
        handled();
        return session.shows(name);
    }

    ::testing::AssertionResult start()
    {
        if (!runtime.isValid() || !reader.start(runtime.path()))
            return ::testing::AssertionFailure() << "no screen reader: " << reader.error().toStdString();
        program.emplace(session);
        QProcessEnvironment readable;
        reader.addTo(readable);
        program->addEnvironment(readable);
        if (!program->start())
            return ::testing::AssertionFailure() << "the program did not show its main window";
        return ::testing::AssertionSuccess();
    }
    // Tax Forms, the form `downs` entries below the menu's first one, then the navigator's
    // first payer.
    void openForTheFirstPayer(int downs)
    {
        QStringList keys{QStringLiteral("alt+u")};
        keys << QStringList(4, QStringLiteral("Left")) << QStringList(downs, QStringLiteral("Down"))
             << QStringLiteral("Return");
        press(keys);
        ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(kNavigator, [](const QList<Object>& objects) {
            return ScreenReader::first(objects, Role::ComboBox, [](const QString&) { return true; });
        }), "payer list of the navigator"));
        ASSERT_TRUE(hands.clickOn(firstPayer(), "first payer in the list"));
    }
    // The first sample payer among the lines of an open payer list.
    static ScreenReader::Finder firstPayer()
    {
        return [](const QList<Object>& objects) {
            return ScreenReader::first(objects, Role::ListItem,
                                       [](const QString& read) { return read.trimmed().endsWith(u"Demo Hardware Supply"); });
        };
    }

    QTemporaryDir runtime;
    ScreenReader reader;
    std::optional<ProgramUnderTest> program;
    // The user's hands, each step waited for until the program has handled it.
    ReaderHands hands{session, reader, [this] { return program && program->handled(); }};
};

// The print screen for the first payer's 1099-MISC returns: a click into the search, then
// "bake", finds Baker, whom Down then marks printed.
TEST_F(SelectedOnADesktop, AClickIntoThePrintScreensSearchTypesInPlaceOfItsPrompt)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(program->activateMain());
    // Print Forms, the menu three to the left of Utilities.
    press({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"),
           QStringLiteral("Return")});
    const QString printScreen = QStringLiteral("Tax Form Printing");
    const auto rightOfCaption = [&](const QString& caption) {
        return ScreenReader::inFrame(printScreen, onLine(Role::ComboBox, caption));
    };
    ASSERT_TRUE(hands.clickOn(rightOfCaption(QStringLiteral("Payer/Company:")), "payer list of the print screen"));
    ASSERT_TRUE(hands.clickOn(firstPayer(), "first payer in the list"));
    ASSERT_TRUE(hands.clickOn(rightOfCaption(QStringLiteral("Tax Form:")), "form list of the print screen"));
    QStringList toMisc{QStringLiteral("Home")};
    toMisc << QStringList(15, QStringLiteral("Down")) << QStringLiteral("Return");
    press(toMisc);

    // The search box left of the Search button.
    ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(printScreen, [](const QList<Object>& objects) -> std::optional<Object> {
        const std::optional<Object> search = named(Role::PushButton, QStringLiteral("Search"))(objects);
        if (!search)
            return std::nullopt;
        std::optional<Object> box;
        for (const Object& text : objects) {
            const int middle = text.centre().y();
            if (text.role == Role::Text && text.place.right() <= search->place.left() && middle >= search->place.top()
                && middle <= search->place.bottom() && (!box || text.place.right() > box->place.right()))
                box = text;
        }
        return box;
    }), "search box of the print screen"));
    type(QStringLiteral("bake"));
    ASSERT_TRUE(hands.clickOn(named(Role::PushButton, QStringLiteral("Down")), "Down button"));
    // With nothing found, Down would say that nothing is chosen.
    EXPECT_FALSE(comes(QStringLiteral("Print Tax Form")));
    program.reset();
    const QString printed = QStringLiteral("SELECT Printed FROM [1099MISC] WHERE COMPFEDID = 1 AND PERSID = ?");
    EXPECT_EQ(valueOf(printed, {2}).toInt(), -1);
    EXPECT_EQ(valueOf(printed, {1}).toInt(), 0);
}

// The log-in shows the address of the account; from the password box, a click into the
// address, then another address, and Log In asks for the password: the address typed is
// the one the log-in took.
TEST_F(SelectedOnADesktop, AClickIntoTheLogInsEmailTypesInPlaceOfTheStoredAddress)
{
    ASSERT_TRUE(onDataFile({{QStringLiteral("DELETE FROM EfileAccount"), {}},
                            {QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, UserID, AccountCreated) VALUES "
                                            "(?, ?, '-1')"),
                             {QStringLiteral("old@example.com"), QStringLiteral("12345678-90ab-cdef-1234-567890abcdef")}}}));
    ASSERT_TRUE(start());
    ASSERT_TRUE(program->activateMain());
    // E-File, two to the left of Utilities: E-file My Forms, its first item open.
    press({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")});
    const std::optional<DesktopSession::Window> logIn = session.waitForWindow(QStringLiteral("Log In to E-file"), kWindowMs);
    ASSERT_TRUE(logIn);
    ASSERT_TRUE(session.activate(*logIn));
    ASSERT_TRUE(hands.clickOn(onLine(Role::PasswordText, QStringLiteral("Password:")), "password box"));
    ASSERT_TRUE(hands.clickOn(onLine(Role::Text, QStringLiteral("Email:")), "e-mail box"));
    type(QStringLiteral("new@example.com"));
    ASSERT_TRUE(hands.clickOn(named(Role::PushButton, QStringLiteral("Log In")), "Log In button"));
    // "new@example.comold@example.com" would be no address at all.
    EXPECT_FALSE(comes(QStringLiteral("Email Error")));
    EXPECT_TRUE(answer(QStringLiteral("Password Error"), false));
}

// The first employee's 1095-C with 1B for All 12 Months: an amount too large, refused and
// answered with Return, then 50; then no amount, refused and answered with a click, then
// 7. What was refused would take the keys after it and be refused again.
TEST_F(SelectedOnADesktop, ARefusedLine15AmountTakesTheNextKeysInItsPlace)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(program->activateMain());
    openForTheFirstPayer(30);
    // The first recipient of the navigator's list; the All 12 Months boxes of lines 14 and 15.
    ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(kNavigator, [](const QList<Object>& objects) {
        return ScreenReader::first(objects, Role::ListItem, [](const QString& read) { return read.contains(u" : "); });
    }), "first recipient of the navigator"));
    const auto allMonths = [](Role role, const QString& line) {
        return [=](const QList<Object>& objects) -> std::optional<Object> {
            const std::optional<Object> column = named(Role::Label, QStringLiteral("All 12 months"))(objects);
            const std::optional<Object> row = named(Role::Label, line, true)(objects);
            return column && row ? ScreenReader::at(objects, role, *column, *row) : std::nullopt;
        };
    };
    ASSERT_TRUE(hands.clickOn(allMonths(Role::ComboBox, QStringLiteral("14.")), "All 12 Months code of line 14"));
    press({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const QString title = QStringLiteral("1095-C");
    for (const auto& [refused, byClick, typed] : {std::tuple{"12345", false, "50"}, std::tuple{"1.2.3", true, "7"}}) {
        SCOPED_TRACE(refused);
        ASSERT_TRUE(hands.clickOn(allMonths(Role::Text, QStringLiteral("15.")), "All 12 Months amount of line 15"));
        type(QString::fromLatin1(refused));
        press({QStringLiteral("Tab")});
        ASSERT_TRUE(answer(title, byClick));
        type(QString::fromLatin1(typed));
        press({QStringLiteral("Tab")});
        EXPECT_FALSE(comes(title)) << "the keys went after what was refused";
    }
    EXPECT_TRUE(program->running());
}

// The 1095-B's covered lines 23 and 24 with a name each: an SSN of two digits, refused and
// answered with Return on one line and with a click on the other, then the nine digits of
// an SSN. After the refused 66 they would make 666-12-3456, which is no SSN.
TEST_F(SelectedOnADesktop, ARefusedCoveredSsnTakesTheNextKeysInItsPlace)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(program->activateMain());
    openForTheFirstPayer(29);
    ASSERT_TRUE(hands.clickOn(named(Role::PageTab, QStringLiteral("Part  IV")), "Part IV tab"));
    const QString title = QStringLiteral("Invalid SSN");
    for (const auto& [line, byClick] : {std::pair{"23", false}, std::pair{"24", true}}) {
        SCOPED_TRACE(byClick ? "a click" : "Return");
        // The line's first two boxes: the name and the SSN of the covered individual.
        ASSERT_TRUE(hands.clickOn(ScreenReader::onLine(Role::Text, QString::fromLatin1(line), 0), "name box"));
        type(QStringLiteral("CY"));
        ASSERT_TRUE(hands.clickOn(ScreenReader::onLine(Role::Text, QString::fromLatin1(line), 1), "SSN box"));
        type(QStringLiteral("66"));
        press({QStringLiteral("Tab")});
        ASSERT_TRUE(answer(title, byClick));
        type(QStringLiteral("612345678"));
        press({QStringLiteral("Tab")});
        EXPECT_FALSE(comes(title)) << "the keys went after what was refused";
    }
    EXPECT_TRUE(program->running());
}

} // namespace
