// The return screens on a desktop, where a window manager activates the main window again
// whenever a drop-down or a message box closes: a code list opens when the user enters it
// and stays closed after a pick, Escape or a click elsewhere; the second state line's
// notice comes once and its OK ends it; a click on the screen's title bar or close box
// gives the focus back to its box without entering it again. Ctrl+A selects a full date
// or SSN box and the digits typed then replace it, and so do keys typed right after a click
// into an amount box; Tab leaves a list opened by a click.

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "DesktopTest.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "ReaderHands.h"
#include "ScreenReader.h"

namespace {

constexpr int kWindowMs = 20000;

const QString kProgram = QStringLiteral("Tallyform for 2015");
const QString kNavigator = QStringLiteral("Payer and Recipient Selection");
using Object = ScreenReader::Object;
using Role = ScreenReader::Role;

// What is clicked is found as a screen reader reads the program: the navigator's lists
// and lines, a box by the caption of its column, a screen's title bar and close box from
// where its window and its inner area stand.
class BoxEntryOnADesktop : public ReadProgram<DesktopTest> {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")}; }

    static ScreenReader::Finder payerList()
    {
        return ScreenReader::inFrame(kNavigator, [](const QList<Object>& objects) {
            return ScreenReader::first(objects, Role::ComboBox, [](const QString&) { return true; });
        });
    }
    // The navigator's `index`th recipient line, from the top.
    static ScreenReader::Finder recipient(int index)
    {
        return ScreenReader::inFrame(kNavigator, [index](const QList<Object>& objects) -> std::optional<Object> {
            QList<Object> lines;
            for (const Object& object : objects) {
                if (object.role == Role::ListItem && object.name.contains(u" : "))
                    lines.append(object);
            }
            std::stable_sort(lines.begin(), lines.end(),
                             [](const Object& a, const Object& b) { return a.place.top() < b.place.top(); });
            return index < lines.size() ? std::optional<Object>(lines.at(index)) : std::nullopt;
        });
    }
    // The box of the `index`th line, from the top, under the column caption beginning with
    // `caption`.
    static ScreenReader::Finder lineBox(const QString& caption, int index)
    {
        return ScreenReader::below(Role::Text, caption, index);
    }
    // The workspace window of the 1099-B screen, and where its inner area begins: the
    // window's first object, the screen it frames, begins where its title bar ends.
    std::optional<std::pair<QRect, int>> screenWindow()
    {
        const std::optional<Object> frame = hands.reach(ScreenReader::named(Role::Frame, QStringLiteral("Tax Form 1099-B")));
        if (!frame)
            return std::nullopt;
        const QList<Object> held = ScreenReader::inside(reader.everything(kProgram), *frame);
        if (held.isEmpty())
            return std::nullopt;
        return std::pair{frame->place, held.constFirst().place.top()};
    }

    // Runs xdotool on the session's display; its output, or none when it failed.
    std::optional<QString> xdotool(const QStringList& arguments) const
    {
        return session.run(QStringLiteral("xdotool"), arguments);
    }
    // The user's hands, each step waited for until the program has handled it.
    void click(int x, int y) const
    {
        session.click({x, y});
        handled();
    }
    // A click after the pointer has rested on the point, as a hand's does: a window's
    // title bar tells its close box from the rest as the pointer moves over it.
    void clickAfterRest(int x, int y) const
    {
        for (const int step : {12, 4}) {
            xdotool({QStringLiteral("mousemove"), QString::number(x - step), QString::number(y)});
            handled();
        }
        click(x, y);
    }
    void press(const QStringList& keys) const
    {
        session.keys(keys);
        handled();
    }
    void handled() const { EXPECT_TRUE(program.handled()) << "the program did not handle what it was sent"; }
    ReaderHands hands{session, reader, [this] { return program.handled(); }};
    // Whether the notice came of what the program was sent.
    bool noticeShows(const QString& notice) const
    {
        handled();
        return session.shows(notice);
    }
    // The program's windows on the screen now: the main window, and a drop-down while one
    // is open.
    qsizetype programWindows() const
    {
        const std::optional<QString> ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                    QStringLiteral("--classname"), QStringLiteral("tallyform")});
        return ids ? ids->split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() : 0;
    }
    bool listOpen() const { return programWindows() > 1; }
    // Where the open drop-down stands on the screen ("Position: 120,104 (screen: 0)").
    std::optional<QString> openListPlace() const
    {
        const std::optional<QString> ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                    QStringLiteral("--classname"), QStringLiteral("tallyform")});
        if (!ids)
            return std::nullopt;
        for (const QString& id : ids->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (id == program.mainWindow().id)
                continue;
            const std::optional<QString> said = xdotool({QStringLiteral("getwindowgeometry"), id});
            if (said)
                return said->section(QLatin1Char('\n'), 1, 1).trimmed();
        }
        return std::nullopt;
    }
    // Whether a drop-down is open once the program has handled what it was sent: a list
    // its entering opens, or one that opens again as the focus comes back to it.
    bool opens() const
    {
        handled();
        return listOpen();
    }
    bool staysClosed() const { return !opens(); }
    // Tab (or `key`), until a code list is entered and opens; false when none does.
    bool tabIntoAList(int atMost, const QString& key = QStringLiteral("Tab")) const
    {
        for (int tabs = 0; tabs < atMost; ++tabs) {
            press({key});
            if (opens())
                return true;
        }
        return false;
    }

    // Tax Forms (the menu beside Utilities, four to the left), the form `downs` entries
    // below its heading; then the first sample payer and its business recipient. The focus
    // is in the account number box.
    ::testing::AssertionResult openWithARecipient(int downs)
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        QStringList keys{QStringLiteral("alt+u")};
        keys << QStringList(4, QStringLiteral("Left")) << QStringList(downs, QStringLiteral("Down"))
             << QStringLiteral("Return");
        press(keys);
        // The navigator's payer list, its first payer, then that payer's third recipient,
        // a business whose TIN passes the check when its box is left.
        if (const auto clicked = hands.clickOn(payerList(), "payer list"); !clicked)
            return clicked;
        const ScreenReader::Finder firstPayer = [](const QList<Object>& objects) {
            return ScreenReader::first(objects, Role::ListItem,
                                       [](const QString& read) { return read.trimmed().endsWith(u"Demo Hardware Supply"); });
        };
        if (const auto clicked = hands.clickOn(firstPayer, "first payer"); !clicked)
            return clicked;
        if (const auto clicked = hands.clickOn(recipient(2), "third recipient"); !clicked)
            return clicked;
        if (programWindows() != 1)
            return ::testing::AssertionFailure() << "another window stayed on the screen";
        return ::testing::AssertionSuccess();
    }

    // The list the focus is in, open: a pick with `pick`; back in from the next box and
    // Escape; back in and a click elsewhere. After each the list stays closed, and Tab
    // then leaves it for the next box, where the focus ends.
    void expectEachWayOutCloses(const QStringList& pick)
    {
        const QString away = QStringLiteral("Tab");
        const QString back = QStringLiteral("shift+Tab");
        press(pick);
        EXPECT_TRUE(staysClosed()) << "after a pick";
        press({away});
        press({back});
        ASSERT_TRUE(opens());
        press({QStringLiteral("Escape")});
        EXPECT_TRUE(staysClosed()) << "after Escape";
        press({away});
        press({back});
        ASSERT_TRUE(opens());
        const std::optional<Object> heading = hands.reach([](const QList<Object>& objects) -> std::optional<Object> {
            const std::optional<Object> screen = ScreenReader::named(Role::Frame, QStringLiteral("Tax Form "), true)(objects);
            std::optional<Object> top;
            for (const Object& label : screen ? ScreenReader::inside(objects, *screen) : QList<Object>()) {
                if (label.role == Role::Label && !label.name.isEmpty() && (!top || label.place.top() < top->place.top()))
                    top = label;
            }
            return top;
        });
        ASSERT_TRUE(heading) << "no heading of the screen shows";
        click(heading->centre().x(), heading->centre().y());
        EXPECT_TRUE(staysClosed()) << "after a click elsewhere";
        press({away});
        EXPECT_TRUE(staysClosed()) << "after leaving the list";
    }

    // The box `tabs` Tabs on from where the screen of the Tax Forms entry `downs` below
    // its heading puts the focus, filled with `first` key by key, then Ctrl+A and `second`.
    void expectCtrlAThenTypingReplaces(int downs, int tabs, const QString& first, const QString& firstShown,
                                       const QString& second, const QString& secondShown)
    {
        ASSERT_TRUE(openWithARecipient(downs));
        // The screen has put the focus in its first box once the recipient is shown.
        press(QStringList(tabs, QStringLiteral("Tab")));
        session.type(first);
        handled();
        ASSERT_EQ(focusedBoxText(program).value_or(QStringLiteral("<unread>")).toStdString(), firstShown.toStdString())
            << "the box typed full";
        press({QStringLiteral("ctrl+a")});
        session.type(second);
        handled();
        EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("<unread>")).toStdString(), secondShown.toStdString());
        EXPECT_TRUE(program.running());
    }

};

// The 1099-B's two lists, entered with Tab from the account number.
TEST_F(BoxEntryOnADesktop, The1099BCodeListsCloseForGood)
{
    ASSERT_TRUE(openWithARecipient(5));
    // Form 8949's list, then box 1f's, the next one on.
    ASSERT_TRUE(tabIntoAList(8));
    expectEachWayOutCloses({QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(tabIntoAList(12));
    expectEachWayOutCloses({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    EXPECT_TRUE(program.running());
}

// The 1099-C's event code list, the screen's one list, a little before the account number.
TEST_F(BoxEntryOnADesktop, The1099CCodeListClosesForGood)
{
    ASSERT_TRUE(openWithARecipient(6));
    ASSERT_TRUE(tabIntoAList(6, QStringLiteral("shift+Tab")));
    expectEachWayOutCloses({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    EXPECT_TRUE(program.running());
}

// The 1099-B's second state line with a recipient shown: a click into one of its boxes
// brings the notice once, and its OK ends it; a click into the next box of the line brings
// it once more.
TEST_F(BoxEntryOnADesktop, The1099BSecondStateNoticeComesOnce)
{
    ASSERT_TRUE(openWithARecipient(5));
    const QString notice = QStringLiteral("1099-B");
    for (const QString& column : {QStringLiteral("14  State name"), QStringLiteral("15  State identification no.")}) {
        SCOPED_TRACE(column.toStdString());
        ASSERT_TRUE(hands.clickOn(lineBox(column, 1), "box of the second state line"));
        const std::optional<DesktopSession::Window> shown = session.waitForWindow(notice, kWindowMs);
        ASSERT_TRUE(shown) << "no notice came of a click at " << hands.clicked().x() << "," << hands.clicked().y();
        ASSERT_TRUE(session.activate(*shown));
        press({QStringLiteral("Return")});
        // Once: the notice does not come back.
        EXPECT_FALSE(noticeShows(notice));
        EXPECT_EQ(programWindows(), 1);
    }
    EXPECT_TRUE(program.running());
}

// The notice of the second state line, entered and closed: a click on the screen's title
// bar brings it no more, nor does a click on its close box, which closes the screen.
TEST_F(BoxEntryOnADesktop, The1099BSecondStateNoticeStaysAwayFromTheTitleBarAndTheCloseBox)
{
    ASSERT_TRUE(openWithARecipient(5));
    const QString notice = QStringLiteral("1099-B");
    ASSERT_TRUE(hands.clickOn(lineBox(QStringLiteral("14  State name"), 1), "state box of the second state line"));
    const std::optional<Object> otherBox = hands.reach(lineBox(QStringLiteral("15  State identification no."), 1));
    ASSERT_TRUE(otherBox);
    const std::optional<DesktopSession::Window> shown = session.waitForWindow(notice, kWindowMs);
    ASSERT_TRUE(shown) << "no notice came";
    ASSERT_TRUE(session.activate(*shown));
    press({QStringLiteral("Return")});
    ASSERT_FALSE(noticeShows(notice));

    // The title bar stands above the window's inner area; its close box is the square at
    // its right end, as wide as the bar is high, inside the frame's edge.
    const std::optional<std::pair<QRect, int>> window = screenWindow();
    ASSERT_TRUE(window);
    const auto& [frame, innerTop] = *window;
    const int bar = innerTop - frame.top();
    ASSERT_GT(bar, 8) << "no title bar above the inner area";
    const int barMiddle = frame.top() + bar / 2;
    clickAfterRest(frame.center().x(), barMiddle);
    EXPECT_FALSE(noticeShows(notice)) << "after a click on the title bar";
    const int closeBox = frame.right() - 2 - bar / 2;
    clickAfterRest(closeBox, barMiddle);
    EXPECT_FALSE(noticeShows(notice)) << "after a click on the close box";
    EXPECT_EQ(programWindows(), 1);
    // The screen is closed: where the line's other box stood nothing brings the notice.
    click(otherBox->centre().x(), otherBox->centre().y());
    EXPECT_FALSE(noticeShows(notice)) << "the screen is still open after a click at " << closeBox << ","
                                      << barMiddle << " on the window " << frame.x() << "," << frame.y() << " "
                                      << frame.width() << "x" << frame.height() << " with a bar of " << bar;
    EXPECT_TRUE(program.running());
}

// "Select all and retype" in the 1099-LTC's date of the return, thirteen boxes on from
// the account number: the date typed full, Ctrl+A, and the new date takes its place.
TEST_F(BoxEntryOnADesktop, CtrlAThenTypingReplacesAFullDate)
{
    expectCtrlAThenTypingReplaces(11, 13, QStringLiteral("07122015"), QStringLiteral("07/12/2015"),
                                  QStringLiteral("08152015"), QStringLiteral("08/15/2015"));
}

// The same in the 1099-LTC's insured's SSN, five boxes on from the account number.
TEST_F(BoxEntryOnADesktop, CtrlAThenTypingReplacesAFullSsn)
{
    expectCtrlAThenTypingReplaces(11, 5, QStringLiteral("123456789"), QStringLiteral("123-45-6789"),
                                  QStringLiteral("987654321"), QStringLiteral("987-65-4321"));
}

// The 1099-MISC of the sample payer's business recipient: a click into box 7, which holds
// the return's 12,600.00, then "500" typed at full speed right behind the click while the
// program is held a moment, as a loaded machine holds it, so that the keys come in before
// the box's entry step has selected what it holds; the same into box 1, which holds
// nothing. Each box holds the keys alone, as when they are typed a moment after the click.
TEST_F(BoxEntryOnADesktop, KeysTypedRightAfterAClickReplaceWhatTheBoxHeld)
{
    ASSERT_TRUE(openWithARecipient(12));
    for (const QString& caption : {QStringLiteral("Nonemployee compensation"), QStringLiteral("Rents")}) {
        SCOPED_TRACE(caption.toStdString());
        const std::optional<Object> box = hands.reach(lineBox(caption, 0));
        ASSERT_TRUE(box) << "no box under the caption shows";
        ASSERT_TRUE(program.whileHeld([&] { return session.clickAndType(box->centre(), QStringLiteral("500")); }));
        handled();
        EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("<unread>")).toStdString(), "500");
    }
    EXPECT_TRUE(program.running());
}

// The navigator's payer list, opened by a click: Tab closes it and goes on to the next
// box, the sort list, which Space then opens where the payer list did not stand; Shift+Tab
// closes it as well.
TEST_F(BoxEntryOnADesktop, TabAndShiftTabLeaveAListOpenedByAClick)
{
    ASSERT_TRUE(openWithARecipient(5));
    ASSERT_TRUE(hands.clickOn(payerList(), "payer list"));
    ASSERT_TRUE(opens()) << "the click opens the list";
    const std::optional<QString> payerListPlace = openListPlace();
    ASSERT_TRUE(payerListPlace);
    press({QStringLiteral("Tab")});
    EXPECT_TRUE(staysClosed()) << "the list stays open after Tab";
    press({QStringLiteral("space")});
    ASSERT_TRUE(opens()) << "Space opens the list Tab went on to";
    EXPECT_NE(openListPlace().value_or(QString()).toStdString(), payerListPlace->toStdString())
        << "Tab stayed in the payer list";
    press({QStringLiteral("Escape")});
    ASSERT_TRUE(staysClosed());

    ASSERT_TRUE(hands.clickOn(payerList(), "payer list"));
    ASSERT_TRUE(opens()) << "the click opens the list again";
    press({QStringLiteral("shift+Tab")});
    EXPECT_TRUE(staysClosed()) << "the list stays open after Shift+Tab";
    EXPECT_TRUE(program.running());
}

} // namespace
