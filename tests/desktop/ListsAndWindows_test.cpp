// The payers overview and the recipient screen on a desktop, driven as a user drives them:
// the recipient acted on is the line chosen, by a click or by an arrow key; keys typed
// right after a click into a box take the place of what it held; Tab leads from the ZIP
// to the phone; and a window or message box of the program stands over the
// main window, even when another program is the active one as it comes up.

#include <QDeadlineTimer>
#include <QPoint>
#include <QRect>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <cstdlib>
#include <optional>
#include <string>

#include "DesktopSession.h"
#include "DesktopTest.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "ScreenReader.h"
#include "ReaderHands.h"

namespace {

constexpr int kWindowMs = 20000;

const QString kAndersTin = QStringLiteral("412-36-5801");
const QString kBakerTin = QStringLiteral("412-36-5802");

const QString kProgram = QStringLiteral("Tallyform for 2015");
using Object = ScreenReader::Object;
using Role = ScreenReader::Role;

// What is clicked is found as a screen reader reads the program: the overview's lines and
// buttons by their names, a box of the recipient screen by the caption of its line.
class ListsAndWindowsOnADesktop : public ReadProgram<DesktopTest> {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")}; }

    void TearDown() override
    {
        if (other.state() != QProcess::NotRunning)
            EndProcess(other);
        DesktopTest::TearDown();
    }

    // The overview's line of the recipient named `name`.
    static ScreenReader::Finder line(const QString& name)
    {
        return [=](const QList<Object>& objects) {
            return ScreenReader::first(objects, Role::ListItem, [&](const QString& read) { return read.contains(name); });
        };
    }
    // The push button read as `name` inside the window.
    ScreenReader::Finder button(const DesktopSession::Window& window, const QString& name) const
    {
        const QRect area = session.innerArea(window);
        return [=](const QList<Object>& objects) -> std::optional<Object> {
            for (const Object& object : objects) {
                if (object.role == Role::PushButton && object.name == name && area.contains(object.place))
                    return object;
            }
            return std::nullopt;
        };
    }
    void press(const QStringList& keys) const
    {
        session.keys(keys);
        handled();
    }
    void handled() const { EXPECT_TRUE(program.handled()) << "the program did not handle what it was sent"; }
    ReaderHands hands{session, reader, [this] { return program.handled(); }};
    // Payers & Recipients > Manage Payers & Recipients, and the first sample payer typed
    // into its payer list.
    ::testing::AssertionResult openOverviewOnTheFirstPayer() const
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        press({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"),
               QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")});
        const std::optional<DesktopSession::Window> overview
            = session.waitForWindow(QStringLiteral("Manage Payers and Recipients"), kWindowMs);
        if (!overview || !session.activate(*overview))
            return ::testing::AssertionFailure() << "the overview did not open";
        handled();
        press({QStringLiteral("ctrl+a")});
        session.type(QStringLiteral("Demo"));
        press({QStringLiteral("Return")});
        return ::testing::AssertionSuccess();
    }
    // The recipient screen the overview's View/Edit opens.
    std::optional<DesktopSession::Window> viewEdit()
    {
        // The recipients' View/Edit stands beside their list's first line; the payer's
        // stands above.
        const std::optional<Object> first = hands.reach(line(QStringLiteral("Anders")));
        if (!first)
            return std::nullopt;
        const auto nearest = [&](const QList<Object>& objects) -> std::optional<Object> {
            std::optional<Object> found;
            for (const Object& object : objects) {
                if (object.role == Role::PushButton && object.name == u"View/Edit"
                    && (!found || std::abs(object.centre().y() - first->centre().y())
                                      < std::abs(found->centre().y() - first->centre().y())))
                    found = object;
            }
            return found;
        };
        if (!hands.clickOn(nearest, "View/Edit of the recipients"))
            return std::nullopt;
        const std::optional<DesktopSession::Window> screen
            = session.waitForWindow(QStringLiteral("Edit Recipient"), kWindowMs);
        handled();
        return screen;
    }
    // Waits until the window is off the screen.
    bool gone(const DesktopSession::Window& window) const
    {
        const QDeadlineTimer deadline(kWindowMs);
        while (session.windows().contains(window) && !deadline.hasExpired())
            QThread::msleep(100);
        return !session.windows().contains(window);
    }
    // The window the window manager keeps `window` above (WM_TRANSIENT_FOR); 0 for none.
    qint64 transientFor(const DesktopSession::Window& window) const
    {
        const QList<qint64> owner
            = numbers(ask(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("WM_TRANSIENT_FOR")}));
        return owner.isEmpty() ? 0 : owner.constFirst();
    }
    qint64 mainWindowId() const { return program.mainWindow().id.toLongLong(); }
    // The icon the window manager shows in a window's title bar (_NET_WM_ICON): the width,
    // height and pixels of each of its sizes; empty for a window that carries none.
    QList<qint64> iconOf(const DesktopSession::Window& window) const
    {
        // As numbers: xprop draws an icon as a picture of characters unless told otherwise.
        return numbers(ask(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("-f"),
                                                     QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                                                     QStringLiteral(" = $0+\n"), QStringLiteral("_NET_WM_ICON")}));
    }
    // A recipient's column of the first sample payer, by the recipient's TIN.
    std::string recipientColumn(const QString& column, const QString& tin) const
    {
        const QList<QStringList> rows = readDataFile(
            QStringLiteral("SELECT ") + column + QStringLiteral(" FROM PERSON WHERE COMPANYID = 1 AND SSN = ?"), {tin});
        return rows.size() == 1 && !rows.constFirst().isEmpty() ? rows.constFirst().constFirst().toStdString()
                                                                : std::string("<no one row>");
    }

    QProcess other;
};

// The program's windows carry its icon in their title bars, the same on each: the main
// window as the program starts, and a window of its own it opens.
TEST_F(ListsAndWindowsOnADesktop, TheProgramsWindowsCarryItsIcon)
{
    const QList<qint64> icon = iconOf(program.mainWindow());
    EXPECT_GT(icon.size(), 16 * 16) << "the main window carries no icon";
    ASSERT_TRUE(openOverviewOnTheFirstPayer());
    const std::optional<DesktopSession::Window> overview
        = session.waitForWindow(QStringLiteral("Manage Payers and Recipients"), kWindowMs);
    ASSERT_TRUE(overview);
    EXPECT_EQ(iconOf(*overview), icon);
}

// Anders clicked, Down to Baker: View/Edit opens Baker, and what is saved there is Baker's.
TEST_F(ListsAndWindowsOnADesktop, ALineChosenByTheDownArrowIsTheRecipientViewEditOpens)
{
    ASSERT_TRUE(openOverviewOnTheFirstPayer());
    ASSERT_TRUE(hands.clickOn(line(QStringLiteral("Anders")), "Anders's line"));
    press({QStringLiteral("Down")});
    const std::optional<DesktopSession::Window> screen = viewEdit();
    ASSERT_TRUE(screen) << "no recipient screen opened";
    ASSERT_TRUE(hands.clickOn(ScreenReader::onLine(Role::Text, QStringLiteral("Apt. or Suite:")), "Apt. or Suite box"));
    ASSERT_TRUE(session.type(QStringLiteral("Suite 9")));
    ASSERT_TRUE(hands.clickOn(button(*screen, QStringLiteral("Save")), "Save button"));
    ASSERT_TRUE(gone(*screen));

    EXPECT_EQ(recipientColumn(QStringLiteral("ADDRESS2"), kBakerTin), "Suite 9");
    EXPECT_EQ(recipientColumn(QStringLiteral("ADDRESS2"), kAndersTin), "");
    EXPECT_TRUE(program.running());
}

// Keys typed at full speed right after a click into a box of the recipient screen, the
// program held a moment as a loaded machine holds it so that they come in before the box's
// entry step has selected what it holds, take its place: Baker's street, the prompt the
// Apt. or Suite box puts in when it is entered empty, and nothing in the empty phone box.
// What is saved is what was typed.
TEST_F(ListsAndWindowsOnADesktop, KeysTypedRightAfterAClickIntoARecipientsBoxAreWhatIsSaved)
{
    ASSERT_TRUE(openOverviewOnTheFirstPayer());
    ASSERT_TRUE(hands.clickOn(line(QStringLiteral("Baker")), "Baker's line"));
    const std::optional<DesktopSession::Window> screen = viewEdit();
    ASSERT_TRUE(screen) << "no recipient screen opened";
    const struct {
        const char* caption;
        const char* typed;
        const char* column;
        const char* saved;
    } boxes[] = {
        {"Street Address:", "9 Elm St", "ADDRESS1", "9 Elm St"},
        {"Apt. or Suite:", "Apt 4", "ADDRESS2", "Apt 4"},
        {"Phone number:", "5035550100", "PHONE", "(503) 555-0100"},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.caption);
        const std::optional<Object> found = hands.reach(ScreenReader::onLine(Role::Text, QString::fromLatin1(box.caption)));
        ASSERT_TRUE(found);
        ASSERT_TRUE(program.whileHeld([&] { return session.clickAndType(found->centre(), QString::fromLatin1(box.typed)); }));
        handled();
    }
    ASSERT_TRUE(hands.clickOn(button(*screen, QStringLiteral("Save")), "Save button"));
    ASSERT_TRUE(gone(*screen));
    for (const auto& box : boxes)
        EXPECT_EQ(recipientColumn(QString::fromLatin1(box.column), kBakerTin), box.saved) << box.caption;
}

// Backspace and a new code pressed at full speed right after a click into the recipient's
// state code, which holds the recipient's "IL", the program held a moment so that they
// come in before the box's entry step has selected the code: Backspace empties the box, as
// it does a moment later, and the code saved is the one typed, not a letter of the old one
// taken with the new.
TEST_F(ListsAndWindowsOnADesktop, BackspaceRightAfterAClickIntoTheRecipientsStateCodeEmptiesIt)
{
    ASSERT_TRUE(openOverviewOnTheFirstPayer());
    ASSERT_TRUE(hands.clickOn(line(QStringLiteral("Baker")), "Baker's line"));
    const std::optional<DesktopSession::Window> screen = viewEdit();
    ASSERT_TRUE(screen) << "no recipient screen opened";
    ASSERT_EQ(recipientColumn(QStringLiteral("STATE"), kBakerTin), "IL");
    const std::optional<Object> state = hands.reach(ScreenReader::onLine(Role::ComboBox, QStringLiteral("State, Zip code:")));
    ASSERT_TRUE(state);
    ASSERT_TRUE(program.whileHeld([&] {
        return session.clickAndPress(state->centre(), {QStringLiteral("BackSpace"), QStringLiteral("C"), QStringLiteral("A")});
    }));
    handled();
    ASSERT_TRUE(hands.clickOn(button(*screen, QStringLiteral("Save")), "Save button"));
    ASSERT_TRUE(gone(*screen));
    EXPECT_EQ(recipientColumn(QStringLiteral("STATE"), kBakerTin), "CA");
}

// A phone typed after Tab from the ZIP is the recipient's phone, and the country stays
// the one shown.
TEST_F(ListsAndWindowsOnADesktop, TabFromTheZipGoesToThePhone)
{
    ASSERT_TRUE(openOverviewOnTheFirstPayer());
    ASSERT_TRUE(hands.clickOn(line(QStringLiteral("Baker")), "Baker's line"));
    const std::optional<DesktopSession::Window> screen = viewEdit();
    ASSERT_TRUE(screen) << "no recipient screen opened";
    ASSERT_TRUE(hands.clickOn(ScreenReader::onLine(Role::Text, QStringLiteral("State, Zip code:")), "ZIP box"));
    press({QStringLiteral("Tab")});
    ASSERT_TRUE(session.type(QStringLiteral("5035550100")));
    ASSERT_TRUE(hands.clickOn(button(*screen, QStringLiteral("Save")), "Save button"));
    ASSERT_TRUE(gone(*screen));

    EXPECT_EQ(recipientColumn(QStringLiteral("PHONE"), kBakerTin), "(503) 555-0100");
    EXPECT_EQ(recipientColumn(QStringLiteral("COUNTRYCODE"), kBakerTin), "US");
    EXPECT_EQ(recipientColumn(QStringLiteral("ZIP"), kBakerTin), "62629");
}

// The recipient screen's Delete pressed while another program is the active one: its
// question stands over the main window.
TEST_F(ListsAndWindowsOnADesktop, AMessageBoxShownWhileAnotherProgramIsActiveStandsOverTheMainWindow)
{
    ASSERT_TRUE(openOverviewOnTheFirstPayer());
    ASSERT_TRUE(hands.clickOn(line(QStringLiteral("Baker")), "Baker's line"));
    const std::optional<DesktopSession::Window> screen = viewEdit();
    ASSERT_TRUE(screen) << "no recipient screen opened";
    // Delete takes the focus: pressed, and let go on a caption of the screen, so it does
    // not run.
    const std::optional<Object> deleteButton = hands.reach(button(*screen, QStringLiteral("Delete")));
    ASSERT_TRUE(deleteButton);
    const std::optional<Object> away = hands.reach(ScreenReader::named(Role::Label, QStringLiteral("Phone number:")));
    ASSERT_TRUE(away);
    const QPoint pressAt = deleteButton->centre(), releaseAt = away->centre();
    ask(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(pressAt.x()), QString::number(pressAt.y()),
                                    QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                                    QString::number(releaseAt.x()), QString::number(releaseAt.y()),
                                    QStringLiteral("mouseup"), QStringLiteral("1")});
    handled();
    ASSERT_FALSE(session.shows(QStringLiteral("Recipient Data"))) << "Delete ran on the press";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    other.setProcessEnvironment(environment);
    EndsWithTheTest(other);
    other.start(QStringLiteral(OTHER_PROGRAM), {});
    const std::optional<DesktopSession::Window> otherWindow
        = session.waitForWindow(QStringLiteral("Another program"), kWindowMs);
    ASSERT_TRUE(otherWindow);
    ASSERT_TRUE(session.activate(*otherWindow));
    ASSERT_TRUE(session.handled({*otherWindow, program.mainWindow()}));

    // Space, sent to the recipient screen's window, presses the button that has its focus.
    ask(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), screen->id, QStringLiteral("space")});
    const std::optional<DesktopSession::Window> question
        = session.waitForWindow(QStringLiteral("Recipient Data"), kWindowMs);
    ASSERT_TRUE(question) << "no question came";
    EXPECT_EQ(transientFor(*question), mainWindowId());

    // Cancel: the recipient stays.
    ASSERT_TRUE(session.activate(*question));
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(gone(*question));
    EXPECT_EQ(recipientColumn(QStringLiteral("LNAME"), kBakerTin), "Baker");
}

// Get Template on the import screen: its save dialog stands over the import screen, the
// window it was asked from, not over the main window behind it.
TEST_F(ListsAndWindowsOnADesktop, TheImportScreensFileDialogStandsOverTheImportScreen)
{
    // Utilities > Import Current Year Tax Forms.
    ASSERT_TRUE(program.activateMain());
    press({QStringLiteral("alt+u"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const std::optional<DesktopSession::Window> import = session.waitForWindow(QStringLiteral("Import Data"), kWindowMs);
    ASSERT_TRUE(import) << "no import screen opened";
    ASSERT_TRUE(session.activate(*import));
    handled();
    // The first payer, then from the record count back to the template: 1099-MISC; then
    // Get Template.
    press({QStringLiteral("ctrl+a")});
    ASSERT_TRUE(session.type(QStringLiteral("Demo")));
    QStringList toTemplate{QStringLiteral("Return"), QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
                           QStringLiteral("shift+Tab")};
    for (int down = 0; down < 14; ++down)
        toTemplate.append(QStringLiteral("Down"));
    press(toTemplate);
    press({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
           QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")});

    const std::optional<DesktopSession::Window> offered
        = session.waitForWindow(QStringLiteral("Create 1099-MISC Spreadsheet"), kWindowMs);
    ASSERT_TRUE(offered) << "no save dialog came";
    EXPECT_EQ(transientFor(*offered), import->id.toLongLong());
    EXPECT_NE(transientFor(*offered), mainWindowId());
    ASSERT_TRUE(session.activate(*offered));
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(gone(*offered));
}

// Utilities > Import Prior Year Payer & Recipient Data: its notice, then the roll-over
// screen, a window of the main window.
TEST_F(ListsAndWindowsOnADesktop, TheRollOverScreenIsAWindowOfTheMainWindow)
{
    ASSERT_TRUE(program.activateMain());
    press({QStringLiteral("alt+u"), QStringLiteral("Down"), QStringLiteral("Return")});
    const std::optional<DesktopSession::Window> notice
        = session.waitForWindow(QStringLiteral("Import Prior Year Data"), kWindowMs);
    ASSERT_TRUE(notice) << "no notice came";
    EXPECT_EQ(transientFor(*notice), mainWindowId());
    ASSERT_TRUE(session.activate(*notice));
    press({QStringLiteral("Return")});

    const std::optional<DesktopSession::Window> screen
        = session.waitForWindow(QStringLiteral("Prior Year Data Import"), kWindowMs);
    ASSERT_TRUE(screen) << "no roll-over screen opened";
    EXPECT_EQ(transientFor(*screen), mainWindowId());
    ASSERT_TRUE(session.activate(*screen));
    press({QStringLiteral("alt+F4")});
    EXPECT_TRUE(gone(*screen));
}

} // namespace
