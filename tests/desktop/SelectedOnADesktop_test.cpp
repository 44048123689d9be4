// Boxes whose entry step selects what they hold, on a desktop where a window manager hands
// the activation back after each message box: a click into the print screen's recipient
// search or the e-file log-in's e-mail box, then typing, types in place of what the box
// held; a refused 1095-C line 15 box and a refused covered individual's SSN come back
// with what was refused selected, whether the user answers the message box with Return
// or with a click on its button, so the keys typed next replace it.

#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <optional>

#include "DesktopTest.h"
#include "ProgramUnderTest.h"

namespace {

constexpr int kWindowMs = 20000;

// The places on the screen, the main window filling it (Xvfb at 1366 x 768, openbox).
// The navigator panel: its payer list, the list's first payer, its first recipient.
constexpr QPoint kPayerList{135, 93}, kFirstPayer{128, 94}, kFirstRecipient{135, 228};
// The print screen: its payer list's button and first payer, its form list's button,
// its recipient search and its Down command.
constexpr QPoint kPrintPayerList{936, 82}, kPrintFirstPayer{637, 82}, kPrintFormList{626, 110};
constexpr QPoint kPrintSearch{185, 607}, kPrintDown{220, 424};
// The 1095-C: the All 12 Months line 14 code and line 15 amount.
constexpr QPoint kCode14All{519, 553}, kCostAll{530, 584};
// The 1095-B: its Part IV tab, and the name and SSN cells of lines 23 and 24.
constexpr QPoint kPartIVTab{421, 123}, kName23{422, 216}, kSsn23{594, 216}, kName24{422, 239}, kSsn24{594, 239};
// The log-in, from its inner top-left corner: the e-mail and password boxes and Log In.
constexpr QPoint kLogInEmail{209, 42}, kLogInPassword{209, 70}, kLogInCommand{175, 98};

class SelectedOnADesktop : public DesktopTest {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("xwininfo")}; }

    // The user's hands, each step waited for until the program has handled it.
    void click(const QPoint& at) const
    {
        session.click(at);
        handled();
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
    // click on the button, which stands at its bottom right.
    ::testing::AssertionResult answer(const QString& title, bool byClick) const
    {
        const std::optional<DesktopSession::Window> shown = session.waitForWindow(title, kWindowMs);
        if (!shown)
            return ::testing::AssertionFailure() << "no message box \"" << title.toStdString() << "\" came";
        if (!session.activate(*shown))
            return ::testing::AssertionFailure() << "the message box was not activated";
        if (byClick) {
            const QRect box = session.innerArea(*shown);
            click(box.topLeft() + QPoint(box.width() - 51, box.height() - 23));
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
        program.emplace(session);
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
        click(kPayerList);
        click(kFirstPayer);
    }

    std::optional<ProgramUnderTest> program;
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
    click(kPrintPayerList);
    click(kPrintFirstPayer);
    click(kPrintFormList);
    QStringList toMisc{QStringLiteral("Home")};
    toMisc << QStringList(15, QStringLiteral("Down")) << QStringLiteral("Return");
    press(toMisc);

    click(kPrintSearch);
    type(QStringLiteral("bake"));
    click(kPrintDown);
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
    const QRect window = session.innerArea(*logIn);
    click(window.topLeft() + kLogInPassword);
    click(window.topLeft() + kLogInEmail);
    type(QStringLiteral("new@example.com"));
    click(window.topLeft() + kLogInCommand);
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
    click(kFirstRecipient);
    click(kCode14All);
    press({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const QString title = QStringLiteral("1095-C");
    for (const auto& [refused, byClick, typed] : {std::tuple{"12345", false, "50"}, std::tuple{"1.2.3", true, "7"}}) {
        SCOPED_TRACE(refused);
        click(kCostAll);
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
    click(kPartIVTab);
    const QString title = QStringLiteral("Invalid SSN");
    for (const auto& [name, ssn, byClick] : {std::tuple{kName23, kSsn23, false}, std::tuple{kName24, kSsn24, true}}) {
        SCOPED_TRACE(byClick ? "a click" : "Return");
        click(name);
        type(QStringLiteral("CY"));
        click(ssn);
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
