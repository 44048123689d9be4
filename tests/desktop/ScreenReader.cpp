/*
 * Starts a private session bus, asks it for the accessibility bus and reads a program's showing
 * objects there over blocking and batched D-Bus calls. start() has to succeed first: until
 * m_accessibility is set, serviceOf() finds no program and a read comes back empty. A read goes
 * from serviceOf(), which turns a root's name into a bus name, to walk(), which lays the tree out
 * as a flat list, and then through a filter by role and name. The static functions and the Finders
 * they build work on such a list by names and rectangles, without a bus call. A list is a
 * snapshot, so the waits and inView() read the tree anew on every turn.
 */
#include "ScreenReader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "DesktopSession.h"

namespace {

// Applied separately to the daemon's start, to the wait for its address and to the GetAddress
// call, so start() may take about three times this before it gives up.
constexpr int kBusStartMs = 15000;
constexpr int kCallMs = 5000;
// Bounds walk(), which does not look for paths it has met before: a tree that led back into itself
// would otherwise be read without end.
constexpr int kDeepest = 40;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// The state bits of an object on the screen now (AT-SPI's "showing") and of a line shown
// selected ("selected").
constexpr uint kShowing = 25;
constexpr uint kSelected = 23;

// Blocks this thread without running its event loop. A failure or a timeout comes back as an error
// message, which firstValue() turns into none.
QDBusMessage call(const QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}, int timeoutMs = kCallMs)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, timeoutMs);
}

// The reply's first value; none when the call failed.
std::optional<QVariant> firstValue(const QDBusMessage& reply)
{
    // A reply without arguments counts as a failed one, since constFirst() needs a list that is
    // not empty.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst();
}

// Calls sent together and answered in turn: the program answers them one after the other
// from its queue, so a tree is read in a few round trips rather than one for each of its
// objects' every property, which a busy machine makes long.
class CallsAtOnce {
public:
    explicit CallsAtOnce(const QDBusConnection& bus)
        : m_bus(bus)
    {
    }
    // Sends the call; its number, for answer().
    qsizetype send(const QString& service, const QString& path, const QString& interface, const QString& method,
                   const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        // The timeout runs from the sending of each call, so the last of a long batch has to be
        // answered within kCallMs too, the program's work on the calls before it included.
        m_calls.append(m_bus.asyncCall(message, kCallMs));
        return m_calls.size() - 1;
    }
    // The first value the call's answer holds, waited for; none when it failed.
    std::optional<QVariant> answer(qsizetype call)
    {
        // The number has to be one that send() of this same batch returned. Calls are only
        // appended, so it stays good however many follow.
        QDBusPendingCall& pending = m_calls[call];
        pending.waitForFinished();
        return firstValue(pending.reply());
    }

private:
    // Held by reference: the connection has to outlive the batch, as m_accessibility does for the
    // local ones in serviceOf() and walk().
    const QDBusConnection& m_bus;
    QList<QDBusPendingCall> m_calls;
};

// The object paths an accessible's children are, from its GetChildren answer.
QStringList childPathsOf(const QVariant& children)
{
    QStringList paths;
    // Const on purpose: beginStructure(), endStructure() and endArray() also have writing
    // overloads, which an object that is not const would pick. Each element is a pair of bus name
    // and object path; the name is dropped, and walk() asks the program's own service for the
    // child.
    const QDBusArgument list = children.value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString childService;
        QDBusObjectPath childPath;
        list.beginStructure();
        list >> childService >> childPath;
        list.endStructure();
        paths.append(childPath.path());
    }
    list.endArray();
    return paths;
}

// The first word of an accessible's state bits; none when it tells none.
std::optional<uint> firstStateWord(const QVariant& state)
{
    // The bits come as an array of 32-bit words. Bits 0 to 31 are in the first, and kSelected (23)
    // and kShowing (25) both fall there, so the later words are read past.
    const QDBusArgument bits = state.value<QDBusArgument>();
    std::optional<uint> first;
    bits.beginArray();
    while (!bits.atEnd()) {
        uint word = 0;
        bits >> word;
        if (!first)
            first = word;
    }
    bits.endArray();
    return first;
}

// An accessible's place on the screen, from its GetExtents answer.
QRect placeOf(const QVariant& extents)
{
    int x = 0, y = 0, width = 0, height = 0;
    const QDBusArgument box = extents.value<QDBusArgument>();
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    // The last two numbers are a size, not a corner. QRect's right() and bottom() are the last
    // pixels inside: a box at x 10 and 100 wide has right() 109, which the comparisons of places
    // further down go by.
    return QRect(x, y, width, height);
}

} // namespace

ScreenReader::ScreenReader() = default;

ScreenReader::~ScreenReader()
{
    // A named connection closes only when no QDBusConnection object refers to it any more, so the
    // member goes before the names are given up, and both before the bus process ends.
    m_accessibility.reset();
    // The names are fixed for the whole process and connectToBus() hands back a connection that
    // already has the name, so one reader may live at a time. Giving the names up lets the next
    // reader connect to its own bus.
    QDBusConnection::disconnectFromBus(QStringLiteral("tallyform-tests-accessibility"));
    QDBusConnection::disconnectFromBus(QStringLiteral("tallyform-tests-session"));
    // The accessibility bus and its registry end with the session bus that started them.
    if (m_bus)
        EndProcess(*m_bus);
}

bool ScreenReader::start(const QString& runtimeFolder)
{
    m_bus = std::make_unique<QProcess>();
    EndsWithTheTest(*m_bus);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    m_bus->setProcessEnvironment(environment);
    // Standard output then holds the address and nothing of the daemon's complaints, which are
    // kept for the error message below.
    m_bus->setProcessChannelMode(QProcess::SeparateChannels);
    // With --nofork the daemon stays this QProcess's own child, so state() tells whether it lives
    // and the destructor can end it. The 1 is the descriptor the address is written to, standard
    // output.
    m_bus->start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus->waitForStarted(kBusStartMs)) {
        m_error = QStringLiteral("the session bus did not start: ") + m_bus->errorString();
        return false;
    }
    const QDeadlineTimer deadline(kBusStartMs);
    QByteArray said;
    // The address may come in pieces, so reading goes on to the end of its line. The short waits
    // let the loop notice a daemon that ended, as one that refuses its configuration does, without
    // sitting out the whole deadline.
    while (!said.contains('\n') && !deadline.hasExpired() && m_bus->state() != QProcess::NotRunning) {
        m_bus->waitForReadyRead(200);
        said += m_bus->readAllStandardOutput();
    }
    m_sessionAddress = QString::fromLocal8Bit(said).trimmed();
    if (m_sessionAddress.isEmpty()) {
        m_error = QStringLiteral("the session bus said no address: ") + QString::fromLocal8Bit(m_bus->readAllStandardError());
        return false;
    }
    return connectToAccessibilityBus();
}

bool ScreenReader::connectToAccessibilityBus()
{
    // connectToBus() returns an object even when it fails, hence the question whether it is
    // connected. This connection stays open under its name after the function returns, until the
    // destructor gives the name up.
    const QDBusConnection session
        = QDBusConnection::connectToBus(m_sessionAddress, QStringLiteral("tallyform-tests-session"));
    if (!session.isConnected()) {
        m_error = QStringLiteral("the session bus took no connection");
        return false;
    }
    // Asking for the accessibility bus's address starts it.
    const std::optional<QVariant> address = firstValue(call(session, QStringLiteral("org.a11y.Bus"),
                                                            QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                                                            QStringLiteral("GetAddress"), {}, kBusStartMs));
    if (!address || address->toString().isEmpty()) {
        m_error = QStringLiteral("the accessibility bus did not start (at-spi2-core)");
        return false;
    }
    // A bus of its own, reached directly at the address just told; the session connection serves
    // only to ask for it.
    m_accessibility = QDBusConnection::connectToBus(address->toString(), QStringLiteral("tallyform-tests-accessibility"));
    if (!m_accessibility->isConnected()) {
        m_error = QStringLiteral("the accessibility bus took no connection");
        return false;
    }
    return true;
}

// Needs a start() that came through, as m_sessionAddress is filled there. The accessibility
// address is not handed on: the program asks this session bus for it, as
// connectToAccessibilityBus() does.
void ScreenReader::addTo(QProcessEnvironment& environment) const
{
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    // Qt speaks on the accessibility bus without waiting to be asked by a screen reader.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

// Asks every connection on the bus for the name of its root object and takes the first that
// matches. Connections without such an object answer with an error and are passed over.
std::optional<QString> ScreenReader::serviceOf(const QString& application)
{
    if (!m_accessibility)
        return std::nullopt;
    const std::optional<QVariant> names
        = firstValue(call(*m_accessibility, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                          QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")));
    if (!names)
        return std::nullopt;
    CallsAtOnce calls(*m_accessibility);
    QList<std::pair<QString, qsizetype>> asked;
    for (const QString& name : names->toStringList()) {
        // Names that begin with a colon are the unique ones, one for each connection; the others
        // are further names of the same connections. Of org.freedesktop.DBus, :1.0 and :1.3, where
        // :1.3 is this reader, only :1.0 is asked.
        if (!name.startsWith(QLatin1Char(':')) || name == m_accessibility->baseService())
            continue;
        asked.append({name, calls.send(name, kRootPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")})});
    }
    std::optional<QString> service;
    for (const auto& [name, call] : asked) {
        // Answers are waited for even after a match. The property comes wrapped in a D-Bus
        // variant, so it is unpacked twice before it is compared.
        const std::optional<QVariant> rootName = calls.answer(call);
        if (!service && rootName && rootName->value<QDBusVariant>().variant().toString() == application)
            service = name;
    }
    return service;
}

// Reads breadth first and lists depth first: nodes collects the objects, linked by index, and
// visit() puts them in order at the end. Uses m_accessibility unchecked, which holds because
// read() comes here only with a service that serviceOf() found.
QList<ScreenReader::Object> ScreenReader::walk(const QString& service)
{
    // The tree is read a level at a time, each level's calls sent at once: the children of
    // every showing object of the level, then each child's state, role, name and place.
    struct Node {
        QString path;
        std::optional<Object> shown;   // none for the root and for what is not showing
        // Indexes into nodes rather than pointers, which would dangle once push_back() moves the
        // vector's storage.
        QList<qsizetype> children;
    };
    // The root has index 0 and is where both the reading and visit() begin; it is not itself
    // listed.
    std::vector<Node> nodes{{kRootPath, std::nullopt, {}}};
    QList<qsizetype> level{0};
    for (int depth = 0; depth <= kDeepest && !level.isEmpty(); ++depth) {
        CallsAtOnce asked(*m_accessibility);
        QList<qsizetype> childrenCalls;
        for (const qsizetype parent : level)
            childrenCalls.append(asked.send(service, nodes[size_t(parent)].path, kAccessible, QStringLiteral("GetChildren")));
        QList<qsizetype> children;
        for (qsizetype i = 0; i < level.size(); ++i) {
            const std::optional<QVariant> answer = asked.answer(childrenCalls[i]);
            // An object that does not tell its children is kept as one without any.
            if (!answer)
                continue;
            for (const QString& path : childPathsOf(*answer)) {
                // The size before push_back() is the index the new node gets: with the root alone,
                // its first child is 1 and the next 2.
                nodes[size_t(level[i])].children.append(qsizetype(nodes.size()));
                children.append(qsizetype(nodes.size()));
                nodes.push_back({path, std::nullopt, {}});
            }
        }
        struct Asked {
            qsizetype state, role, name, place;
        };
        QList<Asked> calls;
        for (const qsizetype child : children) {
            const QString& path = nodes[size_t(child)].path;
            // All four questions for all children go out before the first answer is waited for,
            // which is what saves the round trips. The argument of GetExtents is made a uint
            // explicitly, because D-Bus tells signed and unsigned integers apart.
            calls.append({asked.send(service, path, kAccessible, QStringLiteral("GetState")),
                          asked.send(service, path, kAccessible, QStringLiteral("GetRole")),
                          asked.send(service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                     {kAccessible, QStringLiteral("Name")}),
                          asked.send(service, path, QStringLiteral("org.a11y.atspi.Component"),
                                     QStringLiteral("GetExtents"), {QVariant::fromValue(uint(0))})});
        }
        level.clear();
        for (qsizetype i = 0; i < children.size(); ++i) {
            const std::optional<QVariant> state = asked.answer(calls[i].state);
            const std::optional<uint> word = state ? firstStateWord(*state) : std::nullopt;
            const std::optional<QVariant> role = asked.answer(calls[i].role);
            const std::optional<QVariant> name = asked.answer(calls[i].name);
            const std::optional<QVariant> place = asked.answer(calls[i].place);
            // 1u << 25 is 33554432 and 1u << 23 is 8388608, so a word of 41943040 means showing
            // and selected. An object without the showing bit, or whose state could not be read,
            // does not enter level, and so all it holds is left out with it.
            if (!word || !(*word & (1u << kShowing)))
                continue;
            // An object whose place cannot be read is walked through, not read.
            Node& node = nodes[size_t(children[i])];
            // A role that could not be read becomes 0, which matches none of the Role values, and
            // a missing name becomes an empty one; the object still counts in everything(). Role
            // may hold numbers it has no name for, as its underlying type is fixed.
            if (place)
                node.shown = Object{Role(role ? role->toUInt() : 0),
                                    name ? name->value<QDBusVariant>().variant().toString() : QString(), placeOf(*place),
                                    (*word & (1u << kSelected)) != 0};
            level.append(children[i]);
        }
    }
    // In the order a reader walks them: each object, then what it holds.
    QList<Object> walked;
    // A std::function, because the lambda has to call itself. The recursion goes no deeper than
    // the levels read above.
    const std::function<void(qsizetype)> visit = [&](qsizetype at) {
        for (const qsizetype child : nodes[size_t(at)].children) {
            // A node without shown is still visited, for the sake of the children of an object
            // whose place could not be read.
            if (nodes[size_t(child)].shown)
                walked.append(*nodes[size_t(child)].shown);
            visit(child);
        }
    };
    visit(0);
    return walked;
}

QList<ScreenReader::Object> ScreenReader::find(const QString& application, Role role,
                                               const std::function<bool(const QString&)>& named)
{
    return read(application, [&](uint objectRole, const QString& name) { return objectRole == uint(role) && named(name); });
}

QList<ScreenReader::Object> ScreenReader::everything(const QString& application)
{
    return read(application, [](uint, const QString&) { return true; });
}

// Looks the service up anew each time, so a program that started since the last read is found. One
// not yet on the bus gives an empty list, the same as no match, which lets the waits simply try
// again.
QList<ScreenReader::Object> ScreenReader::read(const QString& application,
                                               const std::function<bool(uint role, const QString& name)>& wanted)
{
    QList<Object> found;
    const std::optional<QString> service = serviceOf(application);
    if (!service)
        return found;
    for (const Object& object : walk(*service)) {
        if (wanted(uint(object.role), object.name))
            found.append(object);
    }
    return found;
}

// Looks at least once, even with a timeout of 0, and may overrun by one pause and one read.
// Neither the pause nor the calls run this thread's event loop, so the program read cannot be one
// that answers from this thread.
QList<ScreenReader::Object> ScreenReader::waitFor(const QString& application, Role role,
                                                  const std::function<bool(const QString&)>& named, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QList<Object> found = find(application, role, named);
    while (found.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(200);
        found = find(application, role, named);
    }
    return found;
}

QStringList ScreenReader::namesOf(const QString& application, Role role)
{
    QStringList names;
    for (const Object& object : find(application, role, [](const QString&) { return true; }))
        names.append(object.name);
    return names;
}

// The list's order decides between several matches; in one from everything() an object comes
// before what it holds.
std::optional<ScreenReader::Object> ScreenReader::first(const QList<Object>& objects, Role role,
                                                        const std::function<bool(const QString&)>& named)
{
    for (const Object& object : objects) {
        if (object.role == role && named(object.name))
            return object;
    }
    return std::nullopt;
}

// Only the middle has to lie within both spans, edges included, so a box may be larger than its
// captions. With a column over x 100 to 199 and a row over y 50 to 69, a box at 90, 45 of 120 by
// 30 has its middle at 149, 59 and is taken.
std::optional<ScreenReader::Object> ScreenReader::at(const QList<Object>& objects, Role role, const Object& column,
                                                     const Object& row)
{
    for (const Object& object : objects) {
        const QPoint middle = object.centre();
        if (object.role == role && middle.x() >= column.place.left() && middle.x() <= column.place.right()
            && middle.y() >= row.place.top() && middle.y() <= row.place.bottom())
            return object;
    }
    return std::nullopt;
}

QList<ScreenReader::Object> ScreenReader::rowOf(const QList<Object>& objects, Role role, const Object& caption)
{
    QList<Object> row;
    for (const Object& object : objects) {
        const int middle = object.centre().y();
        // The text of an editable list is the list's, not a box of its own.
        const bool ofAList = std::any_of(objects.cbegin(), objects.cend(), [&](const Object& list) {
            // Goes by place, since the flat list does not tell parents: what lies wholly within a
            // combo box is taken as its part. When combo boxes themselves are looked for, the test
            // is off, or each would count as lying in itself.
            return list.role == Role::ComboBox && role != Role::ComboBox && list.place.contains(object.place);
        });
        // The middle is held against the caption's height, so a box much taller than its caption
        // can fall out of the row; beside() measures by the box's height instead.
        if (object.role == role && !ofAList && object.place.left() >= caption.place.right()
            && middle >= caption.place.top() && middle <= caption.place.bottom())
            row.append(object);
    }
    // Stable, so that boxes with the same left edge keep the order of the walk and an index means
    // the same box on the next read.
    std::stable_sort(row.begin(), row.end(),
                     [](const Object& a, const Object& b) { return a.place.left() < b.place.left(); });
    return row;
}

QList<ScreenReader::Object> ScreenReader::inside(const QList<Object>& objects, const Object& frame)
{
    QList<Object> within;
    for (const Object& object : objects) {
        // Tests the top left corner alone, so what hangs out over the frame's edge is kept. It
        // goes by place, not by parentage: objects of another window that begin over the frame
        // count too. The frame itself is recognised by role and name together.
        if (frame.place.contains(object.place.topLeft()) && !(object.role == frame.role && object.name == frame.name))
            within.append(object);
    }
    return within;
}

// The Finder gets the whole list anew on each turn, so it may look for captions and boxes together
// and sees both as of the same read.
std::optional<ScreenReader::Object> ScreenReader::waitFor(const QString& application, const Finder& find, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    std::optional<Object> found = find(everything(application));
    while (!found && !deadline.hasExpired()) {
        QThread::msleep(200);
        found = find(everything(application));
    }
    return found;
}

ScreenReader::Finder ScreenReader::named(Role role, const QString& name, bool begins)
{
    // Captures by value, so the Finder may be kept after the arguments are gone. The inner lambda
    // may hold references, as it lives no longer than the call of first().
    return [=](const QList<Object>& objects) {
        return first(objects, role, [&](const QString& read) {
            // Only the name read is trimmed; `name` is compared as it stands. With `begins`, an
            // empty `name` takes the first object of the role.
            return begins ? read.trimmed().startsWith(name) : read.trimmed() == name;
        });
    };
}

ScreenReader::Finder ScreenReader::onLine(Role role, const QString& caption, int index)
{
    return [=](const QList<Object>& objects) -> std::optional<Object> {
        const std::optional<Object> label = named(Role::Label, caption, true)(objects);
        if (!label)
            return std::nullopt;
        const QList<Object> row = rowOf(objects, role, *label);
        // Counted from 0 and not to be negative. An index past the end, such as 1 in a row of one
        // box, gives none, so waitFor() goes on until the box has come.
        return index < row.size() ? std::optional<Object>(row.at(index)) : std::nullopt;
    };
}

ScreenReader::Finder ScreenReader::beside(Role role, const QString& caption)
{
    return [=](const QList<Object>& objects) -> std::optional<Object> {
        const std::optional<Object> label = named(Role::Label, caption, true)(objects);
        if (!label)
            return std::nullopt;
        std::optional<Object> nearest;
        for (const Object& object : objects) {
            // For a caption over y 300 to 319 (middle 309) and a list over 300 to 399 (middle
            // 349), the distance of 40 is less than 100 / 2 + 1 = 51, so the list is taken, where
            // rowOf() would leave it out. Of two with the same left edge the first in the list
            // stays.
            if (object.role == role && object.place.left() >= label->place.right()
                && std::abs(object.centre().y() - label->centre().y()) < object.place.height() / 2 + 1
                && (!nearest || object.place.left() < nearest->place.left()))
                nearest = object;
        }
        return nearest;
    };
}

ScreenReader::Finder ScreenReader::below(Role role, const QString& caption, int index)
{
    return [=](const QList<Object>& objects) -> std::optional<Object> {
        const std::optional<Object> column = named(Role::Label, caption, true)(objects);
        if (!column)
            return std::nullopt;
        QList<Object> under;
        for (const Object& object : objects) {
            const int middle = object.centre().x();
            // Nothing ends the column further down: boxes of a later section under the same width
            // are counted on, unless inFrame() narrows the list first.
            if (object.role == role && middle >= column->place.left() && middle <= column->place.right()
                && object.place.top() >= column->place.bottom())
                under.append(object);
        }
        std::stable_sort(under.begin(), under.end(),
                         [](const Object& a, const Object& b) { return a.place.top() < b.place.top(); });
        return index < under.size() ? std::optional<Object>(under.at(index)) : std::nullopt;
    };
}

ScreenReader::Finder ScreenReader::inFrame(const QString& frame, const Finder& find)
{
    return [=](const QList<Object>& objects) -> std::optional<Object> {
        const std::optional<Object> found = named(Role::Frame, frame)(objects);
        // The inner Finder sees the narrowed list alone, so a caption that also stands in other
        // windows is looked for in this one only.
        return found ? find(inside(objects, *found)) : std::nullopt;
    };
}

std::optional<ScreenReader::Object> ScreenReader::inView(const QString& application, const Object& object,
                                                         const Finder& find,
                                                         const std::function<void(const QPoint&)>& scrollDownAt)
{
    // Ends a page that keeps moving without the object coming into view; what was found last is
    // then returned, wherever it stands.
    constexpr int kMostTurns = 40;
    std::optional<Object> now = object;
    QList<Object> objects = everything(application);
    // For a screen over y 100 to 499, an object over 480 to 519 ends below it and the wheel is
    // turned; found again 40 higher, over 440 to 479, it is returned. When `find` no longer finds
    // it, the loop ends with none.
    for (int turn = 0; now && turn < kMostTurns; ++turn) {
        // The innermost window or screen above whose bottom edge, or inside which, it
        // begins.
        std::optional<Object> screen;
        for (const Object& frame : objects) {
            const QRect& place = frame.place;
            // The place's bottom edge is left out of the test, as an object still to be scrolled
            // to begins below it.
            const bool holds = now->place.left() >= place.left() && now->place.left() <= place.right()
                && now->place.top() >= place.top();
            // A frame replaces the one held so far only when it lies wholly within it, which
            // leaves the innermost whatever the order of the list.
            if (frame.role == Role::Frame && holds && (!screen || screen->place.contains(place)))
                screen = frame;
        }
        // Only what stands below the screen's room is scrolled to: a line of a list's
        // drop-down, which may be wider than the screen it opens over, is in view where it
        // stands.
        if (!screen || now->place.bottom() <= screen->place.bottom())
            return now;
        // The wheel needs a point over the page: the middle of the first caption that has text.
        // Without one the object is returned where it stands.
        const std::optional<Object> caption
            = first(inside(objects, *screen), Role::Label, [](const QString& read) { return !read.isEmpty(); });
        if (!caption)
            return now;
        scrollDownAt(caption->centre());
        // Read directly after the wheel, so scrollDownAt has to return only once the page has
        // moved: an unchanged place is taken as the page's end.
        objects = everything(application);
        const std::optional<Object> turned = find(objects);
        // A page the wheel moves no further holds it where it stands.
        if (turned && turned->place == now->place)
            return turned;
        now = turned;
    }
    return now;
}
