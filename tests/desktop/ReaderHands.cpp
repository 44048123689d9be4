/*
 * Finds a control in what the screen reader reads, brings it into view with the wheel and clicks
 * its middle. clickOn() goes through reach(), which reads the screen again and again until the
 * finder picks something, turning through the lists with searchList() when nothing shows. A line
 * found is then moved fully into its list by wholeInItsList(). Positions go stale with each turn,
 * so the finder is run on a fresh reading after the wheel has moved, and has to give the same
 * answer for the same screen.
 */
#include "ReaderHands.h"

#include <QDeadlineTimer>
#include <QList>
#include <QRect>
#include <QThread>

#include <cstdlib>
#include <utility>

namespace {

// Turns of the wheel a list is given at most each way: far more than the longest list's
// lines, three to a turn.
constexpr int kMostTurns = 120;

// Heights alone are compared, both edges included: a list from 100 to 299 holds a line from 280 to
// 299 whole, but not one from 290 to 309.
bool stands(const QRect& line, const QRect& list)
{
    return line.top() >= list.top() && line.bottom() <= list.bottom();
}

} // namespace

ReaderHands::ReaderHands(const DesktopSession& session, ScreenReader& reader, std::function<bool()> handled,
                     QString application, int timeoutMs)
    : m_session(session)
    , m_reader(reader)
    , m_handled(std::move(handled))
    , m_application(std::move(application))
    , m_timeoutMs(timeoutMs)
{
}

void ReaderHands::handledOrFail() const
{
    // A non-fatal failure: the steps go on, but the test counts as failed.
    EXPECT_TRUE(m_handled()) << "the program did not handle what it was sent";
}

void ReaderHands::turnWheelAt(const QPoint& at, int notches) const
{
    // X gives the wheel as buttons, 4 for up and 5 for down: -2 notches are two clicks of button
    // 4, and 0 does nothing.
    const QString button = notches < 0 ? QStringLiteral("4") : QStringLiteral("5");
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        m_session.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                  QString::number(at.y()), QStringLiteral("click"), button});
        handledOrFail();
    }
}

QStringList ReaderHands::linesOf(const QList<Object>& objects, const Object& list)
{
    QStringList lines;
    for (const Object& line : ScreenReader::inside(objects, list)) {
        if (line.role == Role::ListItem)
            lines.append(line.name);
    }
    return lines;
}

// A turn changes the lines but not the list's rectangle, so the list is known again by its place.
std::optional<ScreenReader::Object> ReaderHands::listAgain(const QList<Object>& objects, const Object& list)
{
    for (const Object& object : objects) {
        if (object.role == Role::List && object.place == list.place)
            return object;
    }
    return std::nullopt;
}

std::optional<ScreenReader::Object> ReaderHands::searchList(const Object& list, const ScreenReader::Finder& find)
{
    // Up to its first line, then down to its last, a turn at a time, looking after each.
    for (const int way : {-1, 1}) {
        QStringList before = linesOf(m_reader.everything(m_application), list);
        for (int turn = 0; turn < kMostTurns; ++turn) {
            turnWheelAt(list.centre(), way);
            const QList<Object> objects = m_reader.everything(m_application);
            if (std::optional<Object> found = find(objects))
                return found;
            // The list has closed or moved, so further turns would land on something else.
            if (!listAgain(objects, list))
                return std::nullopt;
            const QStringList lines = linesOf(objects, list);
            // The same names before and after a turn mean that the list has reached its end this
            // way.
            if (lines == before)
                break;
            before = lines;
        }
    }
    return std::nullopt;
}

std::optional<ScreenReader::Object> ReaderHands::wholeInItsList(const Object& found, const ScreenReader::Finder& find)
{
    // Anything but a list line is returned as it came.
    std::optional<Object> now = found;
    for (int turn = 0; now && now->role == Role::ListItem && turn < kMostTurns; ++turn) {
        // The innermost list across whose width and height the line stands.
        std::optional<Object> list;
        for (const Object& object : m_reader.everything(m_application)) {
            const QRect& place = object.place;
            const int middle = now->centre().x();
            // Touching the list's height is enough here, as the line may be cut off. Of nested
            // lists, the one contained in the last pick replaces it.
            if (object.role == Role::List && middle >= place.left() && middle <= place.right()
                && now->place.bottom() >= place.top() && now->place.top() <= place.bottom()
                && (!list || list->place.contains(place)))
                list = object;
        }
        if (!list || stands(now->place, list->place))
            return now;
        // A line cut off at the top needs a turn up, any other a turn down: with the list from 100
        // to 299, a line at 290 to 309 turns it down by one.
        turnWheelAt(list->centre(), now->place.top() < list->place.top() ? -1 : 1);
        const std::optional<Object> turned = find(m_reader.everything(m_application));
        // A list the wheel moves no further shows the line as far as it can.
        if (turned && turned->place == now->place)
            return turned;
        // Empty when the finder no longer picks the line after the turn; the loop then ends and
        // the caller gets none.
        now = turned;
    }
    return now;
}

std::optional<ScreenReader::Object> ReaderHands::reach(const ScreenReader::Finder& find)
{
    const QDeadlineTimer deadline(m_timeoutMs);
    // Keeps each list place from being turned through again on every pass of the loop below.
    QList<QRect> turnedThrough;
    std::optional<Object> found;
    // Once the program has handled what it was sent, a window that came of it is up:
    // what does not show then is looked for in the lists, a line out of view.
    bool handled = false;
    for (;;) {
        const QList<Object> objects = m_reader.everything(m_application);
        found = find(objects);
        if (!found && !handled) {
            handledOrFail();
            handled = true;
            // Reads again at once, before any list is turned: a window that was still opening may
            // hold the control.
            continue;
        }
        if (!found) {
            for (const Object& list : objects) {
                if (list.role != Role::List || turnedThrough.contains(list.place))
                    continue;
                turnedThrough.append(list.place);
                found = searchList(list, find);
                if (found)
                    break;
            }
        }
        // What comes later of the program's own steps is looked for again, up to the bound.
        if (found || deadline.hasExpired())
            break;
        QThread::msleep(200);
    }
    if (!found)
        return found;
    found = wholeInItsList(*found, find);
    if (!found)
        return found;
    return m_reader.inView(m_application, *found, find, [this](const QPoint& over) { turnWheelAt(over, 1); });
}

::testing::AssertionResult ReaderHands::clickOn(const ScreenReader::Finder& find, const std::string& what)
{
    // On failure the names read at that moment go into the message, to show what was on the screen
    // instead.
    const std::optional<Object> found = reach(find);
    if (!found) {
        QStringList read;
        for (const Object& object : m_reader.everything(m_application)) {
            if (!object.name.trimmed().isEmpty())
                read.append(object.name.trimmed());
        }
        return ::testing::AssertionFailure() << "no " << what << " shows; read: " << read.join(" | ").toStdString();
    }
    // Kept before the click is sent, so clicked() tells the place even when the click fails.
    m_clicked = found->centre();
    if (!m_session.click(m_clicked))
        return ::testing::AssertionFailure() << "no click on " << what;
    handledOrFail();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ReaderHands::clickOn(Role role, const std::function<bool(const QString&)>& named,
                                              const std::string& what)
{
    int matching = 0;
    const ScreenReader::Finder onlyOne = [&](const QList<Object>& objects) -> std::optional<Object> {
        std::optional<Object> one;
        // The finder runs many times during one search, so the count starts afresh and tells of
        // the last reading only.
        matching = 0;
        for (const Object& object : objects) {
            if (object.role == role && named(object.name)) {
                one = object;
                ++matching;
            }
        }
        // Two matches are treated like none: reach() goes on looking until just one is left or the
        // time is up.
        return matching == 1 ? one : std::nullopt;
    };
    const ::testing::AssertionResult clicked = clickOn(onlyOne, what);
    // Tells an ambiguous name from a missing one; a single match whose click failed keeps its own
    // message.
    if (!clicked && matching > 1)
        return ::testing::AssertionFailure() << matching << " objects read as " << what;
    return clicked;
}
