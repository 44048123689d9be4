// The print screen's recipient lists on a desktop, driven as a user drives them: the
// lines, buttons and boxes found where the screen reader reads them, clicked through
// the window system, keys typed on the keyboard. What the count line reads is what
// Down then takes and marks printed.
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "ReadProgram.h"
#include "ScreenReader.h"
#include "ReaderHands.h"

namespace {

constexpr int kWindowMs = 20000;
const QString kProgram = QStringLiteral("Tallyform for 2015");
using Role = ScreenReader::Role;

// The testing data file's first payer, whose three 1099-MISC returns none of which is
// printed list as "Anders, Robin B", "Baker, Casey" and "Oak Street Cleaning LLC".
class PrintListsOnADesktop : public ReadProgram<DesktopTest> {
protected:

    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override
    {
        return {QStringLiteral("xwininfo"), QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")};
    }

    void handled() const { EXPECT_TRUE(program.handled()) << "the program did not handle what it was sent"; }
    ReaderHands hands{session, reader, [this] { return program.handled(); }};
    void commandsStandInViewAndTakeClicks();

    // The one showing object of the role that `named` takes.
    std::optional<ScreenReader::Object> objectOf(Role role, const std::function<bool(const QString&)>& named)
    {
        const QList<ScreenReader::Object> found = reader.waitFor(kProgram, role, named, kWindowMs);
        if (found.size() != 1)
            return std::nullopt;
        return found.constFirst();
    }
    ::testing::AssertionResult clickLine(const QString& name)
    {
        return hands.clickOn(Role::ListItem, [&](const QString& read) { return read.contains(name); },
                       "the line of " + name.toStdString());
    }
    ::testing::AssertionResult press(const QString& caption)
    {
        return hands.clickOn(Role::PushButton, [&](const QString& read) { return read.trimmed() == caption; },
                       "the button \"" + caption.toStdString() + "\"");
    }
    // The box read as the one beside the object `beside` takes, on its left, clicked.
    ::testing::AssertionResult clickBoxLeftOf(Role role, const QString& beside)
    {
        const std::optional<ScreenReader::Object> anchor
            = objectOf(Role::PushButton, [&](const QString& read) { return read.trimmed() == beside; });
        if (!anchor)
            return ::testing::AssertionFailure() << "no button " << beside.toStdString();
        const QList<ScreenReader::Object> boxes = reader.find(kProgram, role, [](const QString&) { return true; });
        const auto box = std::find_if(boxes.cbegin(), boxes.cend(), [&](const ScreenReader::Object& object) {
            return object.place.right() < anchor->place.left()
                && std::abs(object.centre().y() - anchor->centre().y()) < anchor->place.height() / 2;
        });
        if (box == boxes.cend())
            return ::testing::AssertionFailure() << "no box left of " << beside.toStdString();
        if (!session.click(box->centre()))
            return ::testing::AssertionFailure() << "no click on the box left of " << beside.toStdString();
        handled();
        return ::testing::AssertionSuccess();
    }
    // The combo box read beside the label `caption`, clicked open.
    ::testing::AssertionResult openListBeside(const QString& caption)
    {
        const std::optional<ScreenReader::Object> label
            = objectOf(Role::Label, [&](const QString& read) { return read == caption; });
        if (!label)
            return ::testing::AssertionFailure() << "no label " << caption.toStdString();
        const QList<ScreenReader::Object> lists = reader.find(kProgram, Role::ComboBox, [](const QString&) { return true; });
        const auto list = std::find_if(lists.cbegin(), lists.cend(), [&](const ScreenReader::Object& object) {
            return object.place.left() > label->place.left()
                && std::abs(object.centre().y() - label->centre().y()) < object.place.height() / 2;
        });
        if (list == lists.cend())
            return ::testing::AssertionFailure() << "no list beside " << caption.toStdString();
        if (!session.click(list->centre()))
            return ::testing::AssertionFailure() << "no click on the list beside " << caption.toStdString();
        handled();
        return ::testing::AssertionSuccess();
    }

    // Print Forms > Print Tax Forms; the first payer and its 1099-MISC returns.
    void openThePrintScreen()
    {
        ASSERT_TRUE(program.activateMain());
        ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"),
                                  QStringLiteral("Left"), QStringLiteral("Return")}));
        handled();
        ASSERT_TRUE(openListBeside(QStringLiteral("Payer/Company:")));
        ASSERT_TRUE(session.type(QStringLiteral("Demo")));
        ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
        handled();
        ASSERT_TRUE(openListBeside(QStringLiteral("Tax Form:")));
        ASSERT_TRUE(hands.clickOn(Role::ListItem, [](const QString& read) { return read == u"1099-MISC"; }, "1099-MISC"));
        // The form type brings the how-to notice of the test print: closed.
        const std::optional<DesktopSession::Window> notice
            = session.waitForWindow(QStringLiteral("How-to Test Print Alignment"), kWindowMs);
        ASSERT_TRUE(notice);
        ASSERT_TRUE(session.activate(*notice));
        ASSERT_TRUE(session.keys({QStringLiteral("alt+F4")}));
        handled();
        ASSERT_TRUE(objectOf(Role::ListItem, [](const QString& read) { return read.contains(u"Oak Street"); }));
    }

    // What the count line reads; empty while the analysis line stands in its place.
    QString countRead()
    {
        const QStringList labels = reader.namesOf(kProgram, Role::Label);
        const auto count = std::find_if(labels.cbegin(), labels.cend(),
                                        [](const QString& label) { return label.contains(u" selected"); });
        return count == labels.cend() ? QString() : *count;
    }
    // Waits for the count line to read `expected`; what it read last.
    std::string countReads(const QString& expected)
    {
        const QDeadlineTimer deadline(kWindowMs);
        QString read = countRead();
        while (read != expected && !deadline.hasExpired()) {
            QThread::msleep(100);
            read = countRead();
        }
        return read.toStdString();
    }
    // The first payer's 1099-MISC returns marked printed, each as its list line reads
    // (TIN and name).
    QStringList printedLines()
    {
        QStringList lines;
        for (const QStringList& row : readDataFile(
                 QStringLiteral("SELECT PERSON.NameList FROM [1099MISC], PERSON WHERE [1099MISC].COMPFEDID = ? "
                                "AND PERSON.COMPANYID = [1099MISC].COMPFEDID AND PERSON.PERSID = [1099MISC].PERSID "
                                "AND [1099MISC].PRINTED <> 0 "
                                "ORDER BY [1099MISC].PERSID"),
                 {1}))
            lines << row.value(0).simplified();
        return lines;
    }
    // Presses Down; the returns it marked printed, of those that were not before (their
    // names), waited for until they are `expected` or a bound passes.
    std::string downMarks(const QStringList& expected)
    {
        const QStringList before = printedLines();
        EXPECT_TRUE(press(QStringLiteral("Down")));
        const QDeadlineTimer deadline(kWindowMs);
        QStringList marked;
        do {
            marked.clear();
            for (const QString& line : printedLines()) {
                if (!before.contains(line))
                    marked << line.section(QLatin1Char(' '), 1);
            }
            if (marked == expected)
                break;
            QThread::msleep(200);
        } while (!deadline.hasExpired());
        return marked.join(QStringLiteral(" | ")).toStdString();
    }
};

// Two lines picked, then a search of the other (empty) window that finds nothing: the
// picked lines stay the ones in use. Select All with a batch of 2 then selects the first
// two lines in place of the picked ones, the count reads 2, and Down marks those two.
TEST_F(PrintListsOnADesktop, ASearchThatFindsNothingLeavesTheListInUseAndSelectAllCountsWhatItSelects)
{
    openThePrintScreen();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickLine(QStringLiteral("Baker")));
    ASSERT_TRUE(clickLine(QStringLiteral("Oak Street")));
    EXPECT_EQ(countReads(QStringLiteral("2 payee(s) selected to print.")), "2 payee(s) selected to print.");
    ASSERT_TRUE(hands.clickOn(Role::RadioButton, [](const QString& read) { return read == u"Bottom Window"; }, "Bottom Window"));
    ASSERT_TRUE(clickBoxLeftOf(Role::Text, QStringLiteral("Search")));
    ASSERT_TRUE(session.type(QStringLiteral("x")));
    handled();
    EXPECT_EQ(countReads(QStringLiteral("2 payee(s) selected to print.")), "2 payee(s) selected to print.");
    ASSERT_TRUE(hands.clickOn(Role::Text, [](const QString& read) { return read == u"Batch size (0 = all)"; }, "the batch size"));
    ASSERT_TRUE(session.type(QStringLiteral("2")));
    ASSERT_TRUE(press(QStringLiteral("Select All Recipients")));
    EXPECT_EQ(countReads(QStringLiteral("2 payee(s) selected.")), "2 payee(s) selected.");
    EXPECT_EQ(downMarks({QStringLiteral("Anders, Robin B"), QStringLiteral("Baker, Casey")}),
              "Anders, Robin B | Baker, Casey");
}

// Space toggles the current line alone: two lines picked, Space takes the last one back,
// the count reads 1 and Down marks the first line only.
TEST_F(PrintListsOnADesktop, SpaceTogglesTheCurrentLineAlone)
{
    openThePrintScreen();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickLine(QStringLiteral("Anders")));
    ASSERT_TRUE(clickLine(QStringLiteral("Baker")));
    ASSERT_TRUE(session.keys({QStringLiteral("space")}));
    handled();
    EXPECT_EQ(countReads(QStringLiteral("1 payee(s) selected to print.")), "1 payee(s) selected to print.");
    EXPECT_EQ(downMarks({QStringLiteral("Anders, Robin B")}), "Anders, Robin B");
}

} // namespace

namespace {

// The print screen on the 1366 x 768 screen at a text size a size larger than the
// desktop's own (fonts drawn at 110 dpi, the screen not scaled), as other faces draw it.
class PrintScreenInLargerText : public PrintListsOnADesktop {
protected:
    void beforeStart() override
    {
        QProcessEnvironment larger;
        reader.addTo(larger);
        larger.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("110"));
        larger.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
        program.addEnvironment(larger);
    }
};

// The windows on the screen other than those of `before`.
QList<DesktopSession::Window> cameSince(const DesktopSession& session, const QList<DesktopSession::Window>& before)
{
    QList<DesktopSession::Window> came;
    for (const DesktopSession::Window& shown : session.windows()) {
        if (!before.contains(shown))
            came.append(shown);
    }
    return came;
}

// On the 1366 x 768 screen, a line chosen: Preview, Print and Close stand whole inside the
// screen and inside the print screen where the screen reader reads them, with nothing
// scrolled, and a click there is taken: Preview and Print each bring a window (the
// preview, the printer's dialog or a message), and Close closes the screen.
void PrintListsOnADesktop::commandsStandInViewAndTakeClicks()
{
    openThePrintScreen();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickLine(QStringLiteral("Anders")));
    const QRect display(0, 0, 1366, 768);
    const std::optional<ScreenReader::Object> screen
        = objectOf(Role::Frame, [](const QString& read) { return read == u"Tax Form Printing"; });
    ASSERT_TRUE(screen);
    for (const QString& caption : {QStringLiteral("Preview"), QStringLiteral("Print"), QStringLiteral("Close")}) {
        SCOPED_TRACE(caption.toStdString());
        const std::optional<ScreenReader::Object> button
            = objectOf(Role::PushButton, [&](const QString& read) { return read.trimmed() == caption; });
        ASSERT_TRUE(button) << "the buttons read: " << reader.namesOf(kProgram, Role::PushButton).join(" | ").toStdString();
        EXPECT_TRUE(display.contains(button->place) && screen->place.contains(button->place))
            << "at " << button->place.x() << "," << button->place.y() << " " << button->place.width() << "x"
            << button->place.height() << ", the screen at " << screen->place.x() << "," << screen->place.y() << " "
            << screen->place.width() << "x" << screen->place.height();
        const QList<DesktopSession::Window> before = session.windows();
        ASSERT_TRUE(session.click(button->centre()));
        handled();
        if (caption == u"Close") {
            const QDeadlineTimer deadline(kWindowMs);
            while (!reader.find(kProgram, Role::Frame, [](const QString& read) { return read == u"Tax Form Printing"; })
                        .isEmpty()
                   && !deadline.hasExpired())
                QThread::msleep(100);
            EXPECT_TRUE(
                reader.find(kProgram, Role::Frame, [](const QString& read) { return read == u"Tax Form Printing"; }).isEmpty())
                << "the screen stayed";
            continue;
        }
        const QDeadlineTimer deadline(kWindowMs);
        while (cameSince(session, before).isEmpty() && !deadline.hasExpired())
            QThread::msleep(100);
        EXPECT_FALSE(cameSince(session, before).isEmpty()) << "the click was not taken";
        // What came is closed again, and what closing it brings.
        for (int closing = 0; closing < 5 && !cameSince(session, before).isEmpty(); ++closing) {
            ASSERT_TRUE(session.activate(cameSince(session, before).constFirst()));
            ASSERT_TRUE(session.keys({QStringLiteral("alt+F4")}));
            handled();
        }
        ASSERT_TRUE(cameSince(session, before).isEmpty());
    }
}

TEST_F(PrintListsOnADesktop, PreviewPrintAndCloseStandInViewAndTakeAClickOnA1366By768Screen)
{
    commandsStandInViewAndTakeClicks();
}

TEST_F(PrintScreenInLargerText, PreviewPrintAndCloseStandInViewAndTakeAClickOnA1366By768Screen)
{
    commandsStandInViewAndTakeClicks();
}

} // namespace

namespace {

// The testing data file's first payer with its third 1099-MISC return printed: "Anders,
// Robin B" and "Baker, Casey" in the top list, "Oak Street Cleaning LLC" in the bottom one.
class PrintListsRefilledOnADesktop : public PrintListsOnADesktop {
protected:
    void beforeStart() override
    {
        ASSERT_TRUE(onDataFile({{QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1 WHERE COMPFEDID = 1 AND PERSID = "
                                                "(SELECT MAX(PERSID) FROM [1099MISC] WHERE COMPFEDID = 1)"),
                                 {}}}));
    }

    // The lines of the top (else the bottom) list read as shown selected.
    QStringList selectedLines(bool top)
    {
        QList<ScreenReader::Object> lists = reader.find(kProgram, Role::List, [](const QString&) { return true; });
        std::sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return a.place.top() < b.place.top(); });
        QStringList selected;
        if (lists.size() < 2)
            return {QStringLiteral("(the two lists do not show)")};
        const QRect list = lists.at(top ? 0 : 1).place;
        for (const ScreenReader::Object& line : reader.find(kProgram, Role::ListItem, [](const QString&) { return true; })) {
            if (line.selected && list.contains(line.place.center()))
                selected.append(line.name.simplified());
        }
        return selected;
    }
    // The number the count line shows; 0 while the analysis line stands in its place.
    int countShown() { return countRead().section(QLatin1Char(' '), 0, 0).toInt(); }
    void choosePayer()
    {
        ASSERT_TRUE(openListBeside(QStringLiteral("Payer/Company:")));
        ASSERT_TRUE(session.type(QStringLiteral("Demo")));
        ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
        handled();
    }
};

// Each way the lists are filled anew, with a line of the top list chosen before it: a
// sort, the payer chosen again, a search of the bottom window typed key by key ("O" to
// "Oak" choose its line, "Oakx" none), a print the user cancels. After it the count shown
// is the number of lines shown selected in the list in use, and Select All then works in
// that list.
TEST_F(PrintListsRefilledOnADesktop, EveryRefillLeavesTheCountShownTheLinesSelectedInTheListInUse)
{
    openThePrintScreen();
    if (HasFatalFailure())
        return;
    struct Refill {
        const char* name;
        std::function<void()> refill;
        QString selectAllCounts;   // what the count line reads after Select All; empty: nothing
    };
    const QList<Refill> refills = {
        {"a sort",
         [&] {
             ASSERT_TRUE(openListBeside(QStringLiteral("Sort Recipients:  ")));
             ASSERT_TRUE(hands.clickOn(Role::ListItem, [](const QString& read) { return read == u"Last Name"; }, "Last Name"));
         },
         QStringLiteral("2 payee(s) selected.")},
        {"a search of the bottom window typed key by key",
         [&] {
             ASSERT_TRUE(hands.clickOn(Role::RadioButton, [](const QString& read) { return read == u"Bottom Window"; },
                                 "Bottom Window"));
             ASSERT_TRUE(clickBoxLeftOf(Role::Text, QStringLiteral("Search")));
             ASSERT_TRUE(session.type(QStringLiteral("Oakx")));
             handled();
         },
         QStringLiteral("2 payee(s) selected.")},
        // Nothing printed: the lists stand as they were, the chosen line in use.
        {"a print cancelled in the printer's dialog",
         [&] {
             ASSERT_TRUE(hands.clickOn(Role::RadioButton, [](const QString& read) { return read == u"Laser Generated (Blank)"; },
                                 "Laser Generated (Blank)"));
             ASSERT_TRUE(hands.clickOn(Role::CheckBox, [](const QString& read) { return read == u"Copy B"; }, "Copy B"));
             ASSERT_TRUE(press(QStringLiteral("Print")));
             const std::optional<DesktopSession::Window> dialog
                 = session.waitForWindow(QStringLiteral("Print to PDF"), kWindowMs);
             ASSERT_TRUE(dialog) << "Print brought no printer's dialog";
             ASSERT_TRUE(hands.clickOn(Role::PushButton, [](const QString& read) { return read == u"Cancel"; }, "Cancel"));
             const QDeadlineTimer deadline(kWindowMs);
             while (session.shows(QStringLiteral("Print to PDF")) && !deadline.hasExpired())
                 QThread::msleep(100);
             ASSERT_FALSE(session.shows(QStringLiteral("Print to PDF"))) << "the printer's dialog stayed";
         },
         QStringLiteral("2 payee(s) selected.")},
        // A payer chosen leaves neither list in use: Select All waits for a click.
        {"the payer chosen again", [&] { choosePayer(); }, QString()},
    };
    for (const Refill& row : refills) {
        SCOPED_TRACE(row.name);
        choosePayer();
        ASSERT_TRUE(clickLine(QStringLiteral("Baker")));
        ASSERT_EQ(countReads(QStringLiteral("1 payee(s) selected to print.")), "1 payee(s) selected to print.");
        row.refill();
        if (HasFatalFailure())
            return;
        const QStringList top = selectedLines(true);
        const QStringList bottom = selectedLines(false);
        // The top list stays the one in use: a refill chose nothing in the other.
        EXPECT_TRUE(bottom.isEmpty()) << bottom.join(" | ").toStdString();
        EXPECT_EQ(countShown(), top.size()) << countRead().toStdString() << "; selected: " << top.join(" | ").toStdString();
        ASSERT_TRUE(press(QStringLiteral("Select All Recipients")));
        EXPECT_EQ(countReads(row.selectAllCounts), row.selectAllCounts.toStdString());
    }
}

} // namespace
