// On a 1366 x 768 desktop, screens whose forms are taller than the room the workspace gives
// them, read as a screen reader reads the program: their record buttons stand in view with
// the top of the form, inside the screen's window and on the desktop, without a turn of the
// wheel; the form itself scrolls above them.

#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DesktopSession.h"
#include "DesktopTest.h"
#include "ReadProgram.h"
#include "ReaderHands.h"
#include "ScreenReader.h"

namespace {

const QString kProgram = QStringLiteral("Tallyform for 2015");
constexpr int kWindowMs = 20000;
using Object = ScreenReader::Object;
using Role = ScreenReader::Role;

class CommandsInViewOnADesktop : public ReadProgram<DesktopTest>,
                                 public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")}; }

    void handled() const { EXPECT_TRUE(program.handled()) << "the program did not handle what it was sent"; }
    ReaderHands hands{session, reader, [this] { return program.handled(); }};

    // Tax Forms (the menu four to the left of Utilities) and its item read as `item`.
    ::testing::AssertionResult open(const QString& item)
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        if (!session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"),
                           QStringLiteral("Left"), QStringLiteral("Left")}))
            return ::testing::AssertionFailure() << "no keys to the Tax Forms menu";
        handled();
        return hands.clickOn(Role::MenuItem, [&](const QString& read) { return read.trimmed() == item; },
                             item.toStdString());
    }
};

std::string placeOf(const QRect& place)
{
    return std::to_string(place.width()) + "x" + std::to_string(place.height()) + " at " + std::to_string(place.x())
           + "," + std::to_string(place.y());
}

TEST_P(CommandsInViewOnADesktop, TheRecordButtonsStandInViewWithTheTopOfTheForm)
{
    const auto [item, title] = GetParam();
    ASSERT_TRUE(open(QString::fromLatin1(item)));
    const std::optional<Object> screen
        = reader.waitFor(kProgram, ScreenReader::named(Role::Frame, QString::fromLatin1(title)), kWindowMs);
    ASSERT_TRUE(screen) << "the screen did not come; frames: "
                        << reader.namesOf(kProgram, Role::Frame).join(QStringLiteral(" | ")).toStdString();
    const std::optional<DesktopSession::Window> main = session.waitForWindow(kProgram, kWindowMs);
    ASSERT_TRUE(main);
    const QRect desktop = session.innerArea(*main);
    const QList<Object> shown = ScreenReader::inside(reader.everything(kProgram), *screen);

    // The window stands as tall as the desktop lets it: its form is taller than the room.
    EXPECT_GE(screen->place.bottom(), desktop.bottom() - 8)
        << placeOf(screen->place) << " on " << placeOf(desktop) << ": the form fits its window";

    // The top of the form (its highest text) in view.
    std::optional<Object> top;
    for (const Object& each : shown) {
        if (each.role == Role::Label && !each.name.trimmed().isEmpty() && (!top || each.place.top() < top->place.top()))
            top = each;
    }
    ASSERT_TRUE(top);
    EXPECT_TRUE(screen->place.contains(top->place)) << top->name.toStdString() << " " << placeOf(top->place);

    for (const char* caption : {"Delete", "Print", "Save"}) {
        SCOPED_TRACE(caption);
        const std::optional<Object> button = ScreenReader::first(
            shown, Role::PushButton, [&](const QString& read) { return read.trimmed() == QLatin1String(caption); });
        ASSERT_TRUE(button) << "no such button; buttons: "
                            << reader.namesOf(kProgram, Role::PushButton).join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(screen->place.contains(button->place))
            << placeOf(button->place) << " in the screen's window " << placeOf(screen->place);
        EXPECT_TRUE(desktop.contains(button->place)) << placeOf(button->place) << " on " << placeOf(desktop);
    }
}

INSTANTIATE_TEST_SUITE_P(TallForms, CommandsInViewOnADesktop,
                         ::testing::Values(std::pair{"1095-B", "Tax Form 1095-B"}, std::pair{"1099-B", "Tax Form 1099-B"},
                                           std::pair{"W-2", "Tax Form W-2"}),
                         [](const auto& info) {
                             std::string name = info.param.first;
                             std::erase(name, '-');
                             return "Form" + name;
                         });

} // namespace
