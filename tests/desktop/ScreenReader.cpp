#include "ScreenReader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

#include "DesktopSession.h"

namespace {

constexpr int kBusStartMs = 15000;
constexpr int kCallMs = 5000;
constexpr int kDeepest = 40;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// The state bits of an object on the screen now (AT-SPI's "showing") and of a line shown
// selected ("selected").
constexpr uint kShowing = 25;
constexpr uint kSelected = 23;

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
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst();
}

} // namespace

ScreenReader::ScreenReader() = default;

ScreenReader::~ScreenReader()
{
    m_accessibility.reset();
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
    m_bus->setProcessChannelMode(QProcess::SeparateChannels);
    m_bus->start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus->waitForStarted(kBusStartMs)) {
        m_error = QStringLiteral("the session bus did not start: ") + m_bus->errorString();
        return false;
    }
    const QDeadlineTimer deadline(kBusStartMs);
    QByteArray said;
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
    m_accessibility = QDBusConnection::connectToBus(address->toString(), QStringLiteral("tallyform-tests-accessibility"));
    if (!m_accessibility->isConnected()) {
        m_error = QStringLiteral("the accessibility bus took no connection");
        return false;
    }
    return true;
}

void ScreenReader::addTo(QProcessEnvironment& environment) const
{
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    // Qt speaks on the accessibility bus without waiting to be asked by a screen reader.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

std::optional<QString> ScreenReader::serviceOf(const QString& application)
{
    if (!m_accessibility)
        return std::nullopt;
    const std::optional<QVariant> names
        = firstValue(call(*m_accessibility, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                          QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")));
    if (!names)
        return std::nullopt;
    for (const QString& name : names->toStringList()) {
        if (!name.startsWith(QLatin1Char(':')) || name == m_accessibility->baseService())
            continue;
        const std::optional<QVariant> rootName
            = firstValue(call(*m_accessibility, name, kRootPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")}, 1000));
        if (rootName && rootName->value<QDBusVariant>().variant().toString() == application)
            return name;
    }
    return std::nullopt;
}

void ScreenReader::walk(const QString& service, const QString& path, int depth,
                        const std::function<void(const QString& path, uint role, const QString& name, bool selected)>& visit)
{
    if (depth > kDeepest)
        return;
    const std::optional<QVariant> children
        = firstValue(call(*m_accessibility, service, path, kAccessible, QStringLiteral("GetChildren")));
    if (!children)
        return;
    QList<QString> childPaths;
    const QDBusArgument list = children->value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString childService;
        QDBusObjectPath childPath;
        list.beginStructure();
        list >> childService >> childPath;
        list.endStructure();
        childPaths.append(childPath.path());
    }
    list.endArray();
    for (const QString& child : childPaths) {
        const std::optional<QVariant> state
            = firstValue(call(*m_accessibility, service, child, kAccessible, QStringLiteral("GetState")));
        if (!state)
            continue;
        QList<uint> words;
        const QDBusArgument bits = state->value<QDBusArgument>();
        bits.beginArray();
        while (!bits.atEnd()) {
            uint word = 0;
            bits >> word;
            words.append(word);
        }
        bits.endArray();
        if (words.isEmpty() || !(words.constFirst() & (1u << kShowing)))
            continue;
        const std::optional<QVariant> role = firstValue(call(*m_accessibility, service, child, kAccessible,
                                                             QStringLiteral("GetRole")));
        const std::optional<QVariant> name
            = firstValue(call(*m_accessibility, service, child, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")}));
        visit(child, role ? role->toUInt() : 0, name ? name->value<QDBusVariant>().variant().toString() : QString(),
              (words.constFirst() & (1u << kSelected)) != 0);
        walk(service, child, depth + 1, visit);
    }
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

QList<ScreenReader::Object> ScreenReader::read(const QString& application,
                                               const std::function<bool(uint role, const QString& name)>& wanted)
{
    QList<Object> found;
    const std::optional<QString> service = serviceOf(application);
    if (!service)
        return found;
    walk(*service, kRootPath, 0, [&](const QString& path, uint objectRole, const QString& name, bool selected) {
        if (!wanted(objectRole, name))
            return;
        const QDBusMessage reply = call(*m_accessibility, *service, path, QStringLiteral("org.a11y.atspi.Component"),
                                        QStringLiteral("GetExtents"), {QVariant::fromValue(uint(0))});
        const std::optional<QVariant> extents = firstValue(reply);
        if (!extents)
            return;
        int x = 0, y = 0, width = 0, height = 0;
        const QDBusArgument box = extents->value<QDBusArgument>();
        box.beginStructure();
        box >> x >> y >> width >> height;
        box.endStructure();
        found.append({Role(objectRole), name, QRect(x, y, width, height), selected});
    });
    return found;
}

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

std::optional<ScreenReader::Object> ScreenReader::first(const QList<Object>& objects, Role role,
                                                        const std::function<bool(const QString&)>& named)
{
    for (const Object& object : objects) {
        if (object.role == role && named(object.name))
            return object;
    }
    return std::nullopt;
}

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
            return list.role == Role::ComboBox && role != Role::ComboBox && list.place.contains(object.place);
        });
        if (object.role == role && !ofAList && object.place.left() >= caption.place.right()
            && middle >= caption.place.top() && middle <= caption.place.bottom())
            row.append(object);
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const Object& a, const Object& b) { return a.place.left() < b.place.left(); });
    return row;
}

QList<ScreenReader::Object> ScreenReader::inside(const QList<Object>& objects, const Object& frame)
{
    QList<Object> within;
    for (const Object& object : objects) {
        if (frame.place.contains(object.place.topLeft()) && !(object.role == frame.role && object.name == frame.name))
            within.append(object);
    }
    return within;
}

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
    return [=](const QList<Object>& objects) {
        return first(objects, role, [&](const QString& read) {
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
        return index < row.size() ? std::optional<Object>(row.at(index)) : std::nullopt;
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
        return found ? find(inside(objects, *found)) : std::nullopt;
    };
}

std::optional<ScreenReader::Object> ScreenReader::inView(const QString& application, const Object& object,
                                                         const Finder& find,
                                                         const std::function<void(const QPoint&)>& scrollDownAt)
{
    constexpr int kMostTurns = 40;
    std::optional<Object> now = object;
    for (int turn = 0; now && turn < kMostTurns; ++turn) {
        const QList<Object> objects = everything(application);
        // The innermost window or screen above whose bottom edge, or inside which, it
        // begins.
        std::optional<Object> screen;
        for (const Object& frame : objects) {
            const QRect& place = frame.place;
            const bool holds = now->place.left() >= place.left() && now->place.left() <= place.right()
                && now->place.top() >= place.top();
            if (frame.role == Role::Frame && holds && (!screen || screen->place.contains(place)))
                screen = frame;
        }
        if (!screen || screen->place.contains(now->place))
            return now;
        const std::optional<Object> caption
            = first(inside(objects, *screen), Role::Label, [](const QString& read) { return !read.isEmpty(); });
        if (!caption)
            return now;
        scrollDownAt(caption->centre());
        now = find(everything(application));
    }
    return now;
}
