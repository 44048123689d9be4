// The print screen's recipient lists on a desktop, driven as a user drives them: the
// lines, buttons and boxes found where the screen reader reads them, clicked through
// the window system, keys typed on the keyboard. What the count line reads is what
// Down then takes and marks printed.
#include <QDeadlineTimer>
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

    // The one showing object of the role that `named` takes.
    std::optional<ScreenReader::Object> objectOf(Role role, const std::function<bool(const QString&)>& named)
    {
        const QList<ScreenReader::Object> found = reader.waitFor(kProgram, role, named, kWindowMs);
        if (found.size() != 1)
            return std::nullopt;
        return found.constFirst();
    }
    ::testing::AssertionResult clickOn(Role role, const std::function<bool(const QString&)>& named,
                                       const std::string& what)
    {
        const std::optional<ScreenReader::Object> object = objectOf(role, named);
        if (!object)
            return ::testing::AssertionFailure() << "no one object read as " << what << " among "
                                                 << reader.namesOf(kProgram, role).join(" | ").toStdString();
        if (!session.click(object->centre()))
            return ::testing::AssertionFailure() << "no click on " << what;
        handled();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult clickLine(const QString& name)
    {
        return clickOn(Role::ListItem, [&](const QString& read) { return read.contains(name); },
                       "the line of " + name.toStdString());
    }
    ::testing::AssertionResult press(const QString& caption)
    {
        return clickOn(Role::PushButton, [&](const QString& read) { return read.trimmed() == caption; },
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
        ASSERT_TRUE(clickOn(Role::ListItem, [](const QString& read) { return read == u"1099-MISC"; }, "1099-MISC"));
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
    ASSERT_TRUE(clickOn(Role::RadioButton, [](const QString& read) { return read == u"Bottom Window"; }, "Bottom Window"));
    ASSERT_TRUE(clickBoxLeftOf(Role::Text, QStringLiteral("Search")));
    ASSERT_TRUE(session.type(QStringLiteral("x")));
    handled();
    EXPECT_EQ(countReads(QStringLiteral("2 payee(s) selected to print.")), "2 payee(s) selected to print.");
    ASSERT_TRUE(clickOn(Role::Text, [](const QString& read) { return read == u"Batch size (0 = all)"; }, "the batch size"));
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
