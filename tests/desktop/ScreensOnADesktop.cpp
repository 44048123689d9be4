/*
 * Runs a test in two processes: the first prepares the data and starts the same test binary again,
 * filtered to this one test, with its windows on the desktop's display. An environment variable
 * tells the two apart, and SetUp(), TearDown() and onTheDesktop() branch on it. The test's body
 * goes on in the second process alone, while the first waits and reports a failure there as its
 * own. In the second, UserHands turns places of widgets into xdotool commands, so input arrives
 * through the X server, and MessageBoxAnswers answers modal dialogs once they are active.
 */
#include "EntryItem.h"
#include "ScreensOnADesktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScrollArea>
#include <QSignalSpy>
#include <QWidget>

#include <optional>

#include "AppInfo.h"
#include "DBObj.h"
#include "Eventually.h"
#include "ReturnForms.h"
#include "EntryScreenWidget.h"
#include "NavigatorScreens.h"
#include "ProgramIcon.h"
#include "RunningProgram.h"
#include "TaxFormItems.h"
#include "frmDataList.h"
#include "frmMain.h"

namespace {

// Set in the environment of the second process, the one on the desktop.
constexpr char kOnTheDesktop[] = "TALLYFORM_SCREENS_ON_A_DESKTOP";
// The longest the test on the desktop may take, within the run's limit for a desktop test.
constexpr int kSecondProcessMs = 200000;
// The limit for one run of xdotool; handled() also adds it to the tool's own limit as a margin.
constexpr int kClientMs = 10000;
// The longest this process and the window manager take to handle what the X server sent.
constexpr int kHandledMs = 60000;

bool inTheSecondProcess()
{
    return qEnvironmentVariable(kOnTheDesktop) == QLatin1String("1");
}

// What xdotool says goes to `output` where one is given.
::testing::AssertionResult xdotool(const QStringList& arguments, QString* output = nullptr)
{
    QProcess client;
    EndsWithTheTest(client);
    client.start(QStringLiteral("xdotool"), arguments);
    // False also when xdotool could not be started. The wait runs no event loop, so a window of
    // this process handles the input only after this function has returned.
    if (!client.waitForFinished(kClientMs)) {
        EndProcess(client);
        return ::testing::AssertionFailure() << "xdotool " << arguments.join(u' ').toStdString() << " did not end";
    }
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        return ::testing::AssertionFailure() << "xdotool " << arguments.join(u' ').toStdString() << ": "
                                             << client.readAllStandardError().toStdString();
    // Written on success alone: after a failed run the caller's string keeps what an earlier one
    // put there, which waitUntilActive() uses for its message.
    if (output)
        *output = QString::fromLatin1(client.readAllStandardOutput()).trimmed();
    return ::testing::AssertionSuccess();
}

} // namespace

ScreensOnADesktop::ScreensOnADesktop() = default;
ScreensOnADesktop::~ScreensOnADesktop() = default;

void ScreensOnADesktop::SetUp()
{
    if (!inTheSecondProcess()) {
        DesktopTest::SetUp();
        return;
    }
    // The program folder, the settings and the data file are the first process's.
    QApplication::setApplicationName(AppInfo::title());
    InstallProgramIcon();
    ReturnForms::all();
    m_program = std::make_unique<RunningProgram>();
    frmMain& window = m_program->window();
    // Made before Form_Load(), so an activation that finishes during the load is recorded too.
    QSignalSpy activated(&window, &frmMain::firstActivationFinished);
    ASSERT_EQ(window.Form_Load(), frmMain::LoadOutcome::Loaded);
    // wait() returns true only for a signal that comes while it waits, so it is called only when
    // the activation is still to come.
    if (!window.firstActivationDone()) {
        ASSERT_TRUE(activated.wait(kEventuallyMs));
    }
    ASSERT_TRUE(eventually([&] { return window.isActiveWindow(); }))
        << "the window manager did not activate the main window";
}

void ScreensOnADesktop::TearDown()
{
    if (!inTheSecondProcess()) {
        DesktopTest::TearDown();
        return;
    }
    // TearDown() runs even after a fatal failure in SetUp(), so there may be no program yet. The
    // data file is closed while the program still exists; the events its end leaves behind are
    // handled last.
    if (m_program) {
        gDBObj().CloseDB();
        m_program.reset();
        QApplication::processEvents();
    }
}

// The guard at the head of a test: the body goes on only where this is true. In the first process
// it is false even when the second passed, as the test has then already been run.
bool ScreensOnADesktop::onTheDesktop(const std::function<void()>& prepare)
{
    if (inTheSecondProcess())
        return true;
    if (prepare)
        prepare();
    // A fatal assertion in `prepare` leaves only that function, so its failure has to be asked for
    // here, before a second process is started for nothing.
    if (HasFatalFailure())
        return false;
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test joined by a dot, as in Suite.Name, is the form --gtest_filter takes, so the
    // second process runs just this test.
    const QString name = QString::fromLatin1(test.test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(test.name());
    QProcess second;
    EndsWithTheTest(second);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QString::fromLatin1(kOnTheDesktop), QStringLiteral("1"));
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
    if (!second.waitForFinished(kSecondProcessMs)) {
        EndProcess(second);
        ADD_FAILURE() << "the test on the desktop did not end:\n" << second.readAll().toStdString();
        return false;
    }
    const QString said = QString::fromLocal8Bit(second.readAll());
    // The exit code alone does not prove that the test ran: a filter that matches nothing, or a
    // skipped test, can also end with 0, but then the summary does not count one passed test.
    const bool ran = said.contains(QLatin1String("[  PASSED  ] 1 test."));
    if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0 || !ran)
        ADD_FAILURE() << "on the desktop:\n" << said.toStdString();
    return false;
}

// For the second process only: in the first m_program is not set, and neither this nor screens()
// checks it.
frmMain& ScreensOnADesktop::mainWindow() const
{
    return m_program->window();
}

NavigatorScreens& ScreensOnADesktop::screens() const
{
    return m_program->screens();
}

bool ScreensOnADesktop::openWithFirstPayer(const QString& formKey, frmDataList*& panel, EntryScreenWidget*& screen)
{
    const TaxFormItem* item = EntryItemOf(formKey);
    // EXPECT with a return of its own, since the ASSERT macros do not fit a function that returns
    // a value.
    EXPECT_NE(item, nullptr) << "no entry screen for " << formKey.toStdString();
    if (!item)
        return false;
    mainWindow().menuItem(item->Control)->trigger();
    panel = nullptr;
    screen = nullptr;
    // Both pointers are looked up anew on each try, and the payers are waited for as well, since
    // index 0 is chosen below. After a false return the pointers may be null.
    const bool shown = eventually([&] {
        panel = screens().DataList();
        screen = mainWindow().findChild<EntryScreenWidget*>(item->Screen);
        return panel && screen && screen->isVisible() && panel->cboCompany->count() > 0;
    });
    EXPECT_TRUE(shown) << "the " << formKey.toStdString() << " screen or its payers did not come";
    if (!shown)
        return false;
    panel->cboCompany->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so it
    // is emitted by hand for whatever listens to it.
    Q_EMIT panel->cboCompany->activated(0);
    return true;
}

namespace {

// Where a point of a widget (its middle when none is given) stands on the screen, the
// widget scrolled into view first; none when it is not in view.
std::optional<QPoint> PlaceOnScreen(QWidget& target, std::optional<QPoint> point = std::nullopt)
{
    // Goes from the innermost scroll area outwards. An area is used only when the widget lies in
    // its content, not when it is, say, a scroll bar of the area.
    for (QWidget* up = target.parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget() && area->widget()->isAncestorOf(&target))
            area->ensureWidgetVisible(&target);
    }
    // Lets the moves and layouts the scrolling caused take effect before the place is measured.
    QApplication::processEvents();
    const QPoint at = point.value_or(target.rect().center());
    // visibleRegion() leaves out what parents clip away, so a point scrolled out of sight gives
    // none rather than a click on whatever is there instead.
    if (!target.isVisible() || !target.visibleRegion().contains(at))
        return std::nullopt;
    return target.mapToGlobal(at);
}

std::optional<QPoint> MiddleOnScreen(QWidget& target)
{
    return PlaceOnScreen(target);
}

::testing::AssertionResult ClickOnScreen(const QWidget& target, const std::optional<QPoint>& at)
{
    if (!at)
        return ::testing::AssertionFailure() << target.objectName().toStdString() << " is not in view to be clicked";
    // One run does both, so the button goes down where the pointer has just been put.
    return xdotool({QStringLiteral("mousemove"), QString::number(at->x()), QString::number(at->y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

::testing::AssertionResult UserHands::click(QWidget& target)
{
    return ClickOnScreen(target, MiddleOnScreen(target));
}

::testing::AssertionResult UserHands::clickAt(QWidget& target, const QPoint& at)
{
    return ClickOnScreen(target, PlaceOnScreen(target, at));
}

::testing::AssertionResult UserHands::moveOnto(QWidget& target)
{
    const std::optional<QPoint> at = MiddleOnScreen(target);
    if (!at)
        return ::testing::AssertionFailure() << target.objectName().toStdString() << " is not in view";
    return xdotool({QStringLiteral("mousemove"), QString::number(at->x()), QString::number(at->y())});
}

::testing::AssertionResult UserHands::press(const QString& keys)
{
    // Takes xdotool's key names, such as Return or ctrl+s. No window is named: the keys go to the
    // one that has the keyboard, so waitUntilActive() belongs before it.
    return xdotool({QStringLiteral("key"), keys});
}

::testing::AssertionResult UserHands::waitUntilActive(const QWidget& target)
{
    // The window manager knows top-level windows, hence window(). xdotool prints the id in
    // decimal, as QString::number() does, so the two can be compared as text.
    const QString wanted = QString::number(target.window()->winId());
    QString active;
    // xdotool fails while no window is active.
    const bool made = eventually(
        [&] { return xdotool({QStringLiteral("getactivewindow")}, &active) && active == wanted; });
    if (made)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window manager holds window " << active.toStdString()
                                         << " active, not " << wanted.toStdString();
}

::testing::AssertionResult UserHands::type(const QString& text, int delayMs)
{
    // The typing has to fit into kClientMs: 50 characters at 100 ms take about 5 seconds, while
    // 120 would need about 12 and fail.
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), text});
}

// Starts the tool and returns without waiting, so this process can go on handling events while
// done() is asked from time to time.
UserHands::Handled::Handled(const QWidget& window)
    : m_tool(std::make_unique<QProcess>())
{
    EndsWithTheTest(*m_tool);
    m_tool->start(QStringLiteral(INPUT_HANDLED_TOOL),
                  {QStringLiteral("--timeout-ms"), QString::number(kHandledMs), QString::number(window.window()->winId())});
}

UserHands::Handled::~Handled()
{
    EndProcess(*m_tool);
}

bool UserHands::Handled::done()
{
    if (m_tool->state() != QProcess::NotRunning)
        return false;
    // True comes back after a failure too, so that a wait ends; m_reported keeps repeated
    // questions from adding the same failure again.
    if (!m_reported && (m_tool->exitStatus() != QProcess::NormalExit || m_tool->exitCode() != 0)) {
        m_reported = true;
        ADD_FAILURE() << "this process did not handle what the X server sent it: "
                      << m_tool->readAllStandardError().toStdString();
    }
    return true;
}

::testing::AssertionResult UserHands::handled(const QWidget& window)
{
    Handled wait(window);
    // 60000 + 10000 = 70000 ms, longer than the tool's own limit, so the tool gives up first and
    // its message is reported. That failure is added by done(), and this function then still
    // returns success.
    if (!eventually([&] { return wait.done(); }, kHandledMs + kClientMs))
        return ::testing::AssertionFailure() << "this process did not handle what the X server sent it in time";
    return ::testing::AssertionSuccess();
}

MessageBoxAnswers::MessageBoxAnswers()
{
    QApplication::instance()->installEventFilter(this);
    // A window that waits already.
    QMetaObject::invokeMethod(this, &MessageBoxAnswers::answerWaiting, Qt::QueuedConnection);
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    QApplication::instance()->removeEventFilter(this);
}

bool MessageBoxAnswers::eventFilter(QObject*, QEvent* event)
{
    // Either event may mean that a dialog is now ready to be answered. The call is queued, so it
    // runs after the event has been delivered; false lets the event go on to its receiver.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &MessageBoxAnswers::answerWaiting, Qt::QueuedConnection);
    return false;
}

void MessageBoxAnswers::answerWaiting()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // One window brings several such events and so several queued calls; m_last keeps it from
    // being answered twice.
    if (!dialog || dialog == m_last || !dialog->isActiveWindow())
        return;
    // The window has the keyboard once one of its buttons holds the focus.
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!button || !dialog->isAncestorOf(button))
        return;
    // Noted before m_before and the input, so that a call arriving during either finds the window
    // taken.
    m_last = dialog;
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // A message box is recorded by its text, another dialog by its class name, such as
    // QFileDialog. m_before is called for message boxes alone, while the box is still open.
    answered.append(box ? box->text() : QString::fromLatin1(dialog->metaObject()->className()));
    if (box && m_before)
        m_before(*box);
    // Either way the button that holds the focus is chosen: the click goes to its middle, and
    // Return to the keyboard focus, which the test above found on it.
    const ::testing::AssertionResult done
        = m_way == Way::Click ? UserHands::click(*button) : UserHands::press(QStringLiteral("Return"));
    EXPECT_TRUE(done);
}
