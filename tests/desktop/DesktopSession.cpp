#include "DesktopSession.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>

#include <sys/prctl.h>

namespace {

// The displays a session may take: TALLYFORM_DESKTOP_DISPLAYS ("11-19"), or a range far
// from those a developer's desktop uses.
QList<int> displayNumbers()
{
    const QString range = qEnvironmentVariable("TALLYFORM_DESKTOP_DISPLAYS", QStringLiteral("60-99"));
    const int first = range.section(QLatin1Char('-'), 0, 0).toInt();
    const int last = range.contains(QLatin1Char('-')) ? range.section(QLatin1Char('-'), 1, 1).toInt() : first;
    QList<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.append(number);
    return numbers;
}

// Bounds that hold on a machine whose every core is busy: an idle one needs a fraction of
// a second for each.
constexpr int kServerStartMs = 60000;
constexpr int kWindowManagerStartMs = 60000;
constexpr int kClientMs = 30000;
// The longest the window manager and a program take to handle what was sent to them.
constexpr int kHandledMs = 60000;
// Two clicks of a hand: more than Qt's double click interval (400 ms) apart.
constexpr qint64 kClicksApartMs = 500;

} // namespace

void EndProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void EndsWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

DesktopSession::DesktopSession() = default;

DesktopSession::~DesktopSession()
{
    if (m_windowManager)
        EndProcess(*m_windowManager);
    if (m_server)
        EndProcess(*m_server);
}

QStringList DesktopSession::MissingPrograms()
{
    QStringList missing;
    for (const char* program : {"Xvfb", "openbox", "xdotool", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing.append(QString::fromLatin1(program));
    }
    return missing;
}

bool DesktopSession::start()
{
    for (const int number : displayNumbers()) {
        if (startServer(number))
            return waitForWindowManager(kWindowManagerStartMs) && settleTheKeyboard();
    }
    m_error = QStringLiteral("no X server could be started on the displays ")
        + qEnvironmentVariable("TALLYFORM_DESKTOP_DISPLAYS", QStringLiteral("60-99")) + QStringLiteral(": ") + m_error;
    return false;
}

bool DesktopSession::startServer(int displayNumber)
{
    // The server says its display number on its output once it takes connections; a
    // display another server holds makes it end at once.
    auto server = std::make_unique<QProcess>();
    EndsWithTheTest(*server);
    server->setProcessChannelMode(QProcess::SeparateChannels);
    const QString display = QLatin1Char(':') + QString::number(displayNumber);
    server->start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-displayfd"), QStringLiteral("1")});
    if (!server->waitForStarted(kServerStartMs)) {
        m_error = server->errorString();
        return false;
    }
    const QDeadlineTimer deadline(kServerStartMs);
    QByteArray said;
    while (!said.contains('\n') && !deadline.hasExpired()) {
        if (server->state() == QProcess::NotRunning)
            break;
        server->waitForReadyRead(200);
        said += server->readAllStandardOutput();
    }
    if (said.trimmed() != QByteArray::number(displayNumber)) {
        m_error = QString::fromLocal8Bit(server->readAllStandardError()).trimmed().section(QLatin1Char('\n'), -1);
        EndProcess(*server);
        return false;
    }
    m_server = std::move(server);
    m_display = display;
    return true;
}

bool DesktopSession::waitForWindowManager(int timeoutMs)
{
    m_windowManager = std::make_unique<QProcess>();
    EndsWithTheTest(*m_windowManager);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    m_windowManager->setProcessEnvironment(environment);
    m_windowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager->setStandardOutputFile(QProcess::nullDevice());
    m_windowManager->start(QStringLiteral("openbox"), {});
    if (!m_windowManager->waitForStarted(kWindowManagerStartMs)) {
        m_error = QStringLiteral("openbox did not start: ") + m_windowManager->errorString();
        return false;
    }
    // The window manager owns the screen's selection once it manages the screen, and
    // answers a request once its event loop runs; a window manager that follows the
    // desktop conventions names itself on the root window besides.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (m_windowManager->state() == QProcess::NotRunning) {
            m_error = QStringLiteral("openbox ended before it took the display ") + m_display
                + QStringLiteral(", exit code ") + QString::number(m_windowManager->exitCode());
            return false;
        }
        const int left = int(std::max<qint64>(deadline.remainingTime(), 1000));
        if (!run(QStringLiteral(INPUT_HANDLED_TOOL),
                 {QStringLiteral("--window-manager"), QStringLiteral("--timeout-ms"), QString::number(std::min(left, 2000))},
                 left + kClientMs))
            continue;
        const std::optional<QString> said
            = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (said && said->contains(QLatin1String("window id")))
            return true;
    }
    m_error = QStringLiteral("openbox did not take the display ") + m_display + QStringLiteral(" within ")
        + QString::number(timeoutMs / 1000) + QStringLiteral(" s");
    return false;
}

bool DesktopSession::settleTheKeyboard()
{
    // The first key xdotool sends makes the X server's keyboard take the keys of its test
    // device: the server tells every client the keyboard map changed, and the window manager
    // takes away its key bindings and grabs them anew. A key of a binding (the F4 of
    // Alt+F4) that comes meanwhile goes to the active window instead, which does nothing
    // with it. A loaded machine can keep the window manager from grabbing them again for
    // longer than the keys take. So the first key is one that does nothing (Shift with no
    // window on the screen), and the session starts once the window manager has handled
    // what it set off. (xdotool changes the map the same way for each character typed that
    // the keyboard has no key for; the tests type none.)
    if (!keys({QStringLiteral("shift")})) {
        m_error = QStringLiteral("xdotool could not send a key to the display ") + m_display;
        return false;
    }
    if (!run(QStringLiteral(INPUT_HANDLED_TOOL),
             {QStringLiteral("--window-manager"), QStringLiteral("--timeout-ms"), QString::number(kHandledMs)},
             kHandledMs + kClientMs)) {
        m_error = QStringLiteral("openbox did not take its key bindings anew on the display ") + m_display;
        return false;
    }
    return true;
}

bool DesktopSession::handled(const QList<Window>& programs) const
{
    QStringList arguments{QStringLiteral("--timeout-ms"), QString::number(kHandledMs)};
    for (const Window& program : programs)
        arguments.append(program.id);
    return run(QStringLiteral(INPUT_HANDLED_TOOL), arguments, kHandledMs + kClientMs).has_value();
}

std::optional<DesktopSession::Window> DesktopSession::window(const QString& name, const QList<Window>& besides) const
{
    for (const Window& shown : windows()) {
        if (shown.name == name && !besides.contains(shown))
            return shown;
    }
    return std::nullopt;
}

bool DesktopSession::shows(const QString& name, const QList<Window>& besides) const
{
    return window(name, besides).has_value();
}

std::optional<QString> DesktopSession::run(const QString& program, const QStringList& arguments) const
{
    return run(program, arguments, kClientMs);
}

std::optional<QString> DesktopSession::run(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess client;
    EndsWithTheTest(client);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    client.setProcessEnvironment(environment);
    client.start(program, arguments);
    if (!client.waitForFinished(timeoutMs)) {
        EndProcess(client);
        return std::nullopt;
    }
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(client.readAllStandardOutput());
}

QList<DesktopSession::Window> DesktopSession::windows() const
{
    QList<Window> found;
    const std::optional<QString> ids
        = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"), QStringLiteral(".")});
    if (!ids)
        return found;
    for (const QString& id : ids->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A window that went in the meantime has no name to tell.
        if (const std::optional<QString> name = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}))
            found.append({id, name->trimmed()});
    }
    return found;
}

std::optional<DesktopSession::Window> DesktopSession::waitForWindow(const QString& name, int timeoutMs,
                                                                    const QList<Window>& besides) const
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (std::optional<Window> shown = window(name, besides))
            return shown;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

bool DesktopSession::activate(const Window& window) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window.id})
        .has_value();
}

bool DesktopSession::keys(const QStringList& names) const
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")};
    arguments += names;
    return run(QStringLiteral("xdotool"), arguments).has_value();
}

bool DesktopSession::type(const QString& text) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text})
        .has_value();
}

bool DesktopSession::click(const QPoint& at) const
{
    return clickThen(at, {});
}

bool DesktopSession::clickAndType(const QPoint& at, const QString& text) const
{
    return clickThen(at, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"), text});
}

bool DesktopSession::clickAndPress(const QPoint& at, const QStringList& keys) const
{
    return clickThen(at, QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")} + keys);
}

bool DesktopSession::clickThen(const QPoint& at, const QStringList& next) const
{
    apartFromTheLastClick();
    const bool clicked = run(QStringLiteral("xdotool"), QStringList{QStringLiteral("mousemove"), QString::number(at.x()),
                                                                    QString::number(at.y()), QStringLiteral("click"),
                                                                    QStringLiteral("1")}
                                                            + next)
                             .has_value();
    m_sinceClick.start();
    return clicked;
}

bool DesktopSession::clickIn(const Window& window, const QPoint& at) const
{
    apartFromTheLastClick();
    const bool clicked
        = run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window.id,
                                          QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                                          QStringLiteral("1")})
              .has_value();
    m_sinceClick.start();
    return clicked;
}

void DesktopSession::apartFromTheLastClick() const
{
    if (m_sinceClick.isValid() && m_sinceClick.elapsed() < kClicksApartMs)
        QThread::msleep(static_cast<unsigned long>(kClicksApartMs - m_sinceClick.elapsed()));
}

QRect DesktopSession::innerArea(const Window& window) const
{
    QRect area;
    const QString said = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window.id}).value_or(QString());
    for (const QString& line : said.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.contains(QLatin1String("Absolute upper-left X")))
            area.moveLeft(value.toInt());
        else if (line.contains(QLatin1String("Absolute upper-left Y")))
            area.moveTop(value.toInt());
        else if (line.trimmed().startsWith(QLatin1String("Width:")))
            area.setWidth(value.toInt());
        else if (line.trimmed().startsWith(QLatin1String("Height:")))
            area.setHeight(value.toInt());
    }
    return area;
}
