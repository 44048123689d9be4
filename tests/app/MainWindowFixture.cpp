/*
 * Builds a main window over fakes for each test, drives it with the clicks and activations a user
 * would cause, and gives the test direct access to the data file beneath it. A test puts the data
 * file in place, prepares it through db if need be, then loads a window: newWindowOver constructs
 * it and load takes it to its first activation. The window and the test's own statements share one
 * db, so making a window closes what openDataFile opened. Steps that change the screen end in
 * settle, so that the next one meets finished layouts, focus moves and deletions.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "DataFileQueries.h"
#include "Eventually.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "OpenDataFile.h"
#include "ShowOnceFlags.h"
#include "ProgramIcon.h"

void MainWindowTest::SetUp()
{
    FreshProgramFolder::SetUp();
    // The windows carry the program's icon, as the program's start gives it them.
    InstallProgramIcon();
    // The same key openDataFile sets on db, so the settings and the test's own access agree on it.
    settings.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Database Password"), QString::fromLatin1(dataFileKey()));
    DriveFacts::Volume fixed;
    fixed.driveType = DriveFacts::FixedDrive;
    drives.volumes.insert(QStringLiteral("/"), fixed);
    // Globals outlive a test: what one test leaves in them would reach the window of the next.
    gTaxPrinter.clear();
    gPrintFromForm = false;
    gPayerChosen = false;
    gBackupRestoreDone = false;
    gTutorialClosed = true;
}

void MainWindowTest::TearDown()
{
    // The window was built with a reference to db, so it goes first, and settle runs the deletions
    // it left behind while db is still open. The base class gets its turn only once the file is
    // closed.
    window.reset();
    settle();
    db.CloseDB();
    FreshProgramFolder::TearDown();
}

void MainWindowTest::installDataFile()
{
    // QFile::copy does not overwrite, so a second call in the same test fails here. It also
    // carries the permissions of the source over, and a read-only template would give a data file
    // nothing can be written to.
    ASSERT_TRUE(QFile::copy(OpenDataFile::templateFile(), dataFilePath()));
    QFile::setPermissions(dataFilePath(), QFile::ReadOwner | QFile::WriteOwner);
}

QString MainWindowTest::dataFilePath() const
{
    return inProgramFolder(QStringLiteral("w2015.mdb"));
}

frmMain& MainWindowTest::newWindow()
{
    return newWindowOver(screens);
}

frmMain& MainWindowTest::newWindowOver(WorkspaceScreens& workspace)
{
    // The old window and its pending deletions are done with before db closes and a new window
    // takes it over. References returned for an earlier window dangle from here on.
    window.reset();
    settle();
    db.CloseDB();
    window = std::make_unique<frmMain>(MainWindowServices{db, prompter, settings, drives, printers, shell, workspace},
                                       programFolder());
    window->setProcesses(processes);
    window->setFileChooser(files);
    return *window;
}

frmMain& MainWindowTest::loadedWindow(const std::function<void(frmMain&)>& beforeLoad)
{
    frmMain& main = newWindow();
    // Runs between construction and Form_Load, the only time a test can change what the load will
    // meet. An empty std::function tests false; calling it would throw.
    if (beforeLoad)
        beforeLoad(main);
    load(main);
    return main;
}

frmMain& MainWindowTest::loadedOver(WorkspaceScreens& workspace)
{
    frmMain& main = newWindowOver(workspace);
    load(main);
    // Leave checks ignore focus lost to another window: the main window is the active one.
    EXPECT_TRUE(makeActive(main));
    settle();
    return main;
}

void MainWindowTest::load(frmMain& main)
{
    // The spy listens before the load starts. An activation that finishes within Form_Load must
    // not be waited for: wait() counts only new signals and would run out its 10 seconds.
    QSignalSpy activated(&main, &frmMain::firstActivationFinished);
    EXPECT_EQ(main.Form_Load(), frmMain::LoadOutcome::Loaded);
    if (!main.firstActivationDone()) {
        EXPECT_TRUE(activated.wait(10000));
    }
    settle();
}

void MainWindowTest::settle()
{
    QCoreApplication::processEvents();
    // processEvents can leave objects given to deleteLater alive, so their deletion is sent
    // explicitly, and last, since the events just run may have asked for more of them. A pointer a
    // test keeps across this call may be gone afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

::testing::AssertionResult MainWindowTest::makeActive(QWidget& widget)
{
    // Only top-level windows are activated, so a child widget stands for the window it sits in.
    QWidget* top = widget.window();
    if (top->isActiveWindow())
        return ::testing::AssertionSuccess();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        top->activateWindow();
    else
        QApplication::setActiveWindow(top);
    if (!eventually([&] { return top->isActiveWindow(); }))
        return ::testing::AssertionFailure() << top->metaObject()->className() << " was not made active ("
                                             << (QApplication::activeWindow()
                                                     ? QApplication::activeWindow()->metaObject()->className()
                                                     : "none")
                                             << " is, "
                                             << (QApplication::activeModalWidget()
                                                     ? QApplication::activeModalWidget()->metaObject()->className()
                                                     : "none")
                                             << " is modal)";
    return ::testing::AssertionSuccess();
}

void MainWindowTest::screenSized(frmMain& main)
{
    main.showNormal();
    main.resize(1600, 1000);
    settle();
}

void MainWindowTest::clickAsUser(QWidget* target)
{
    QWidget* top = target->window();
    // A click on a window makes it the active one.
    EXPECT_TRUE(makeActive(*top));
    settle();
    // Taken after settle, when the layout is at rest. The press goes to the top-level window, so
    // its coordinates are needed, not the widget's.
    const QPoint at = target->mapTo(top, target->rect().center());
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    settle();
}

void MainWindowTest::quickClickAsUser(QWidget* target)
{
    QWidget* top = target->window();
    const QPointF at = QPointF(target->rect().center());
    // Posted, not sent, and before the press: the release then waits in the queue while the press
    // is handled, and anything there that runs events would meet it. The queue owns the event and
    // deletes it. Unlike clickAsUser, nothing here activates the window first.
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, target->rect().center()));
    settle();
}

QMdiSubWindow* MainWindowTest::frameOf(QWidget* screen)
{
    // Starts at the screen itself, so a workspace window passed in is its own frame.
    for (QWidget* up = screen; up; up = up->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(up))
            return frame;
    }
    return nullptr;
}

void MainWindowTest::activateInWorkspace(QWidget* screen)
{
    QMdiSubWindow* frame = frameOf(screen);
    ASSERT_NE(frame, nullptr);
    if (!window->isActiveWindow()) {
        window->activateWindow();
        ASSERT_TRUE(eventually([&] { return window->isActiveWindow(); }));
    }
    window->MDIClient->setActiveSubWindow(frame);
    settle();
    // Checked after settle, as the events run there could have activated another frame. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(window->MDIClient->activeSubWindow(), frame);
}

void MainWindowTest::clickCloseBox(QMdiSubWindow* frame)
{
    QStyleOptionTitleBar option;
    // The close button is no widget of its own, so the style is asked where it draws it. The
    // window flags decide which buttons the bar has, and the rectangle is cut to the bar: a 600 x
    // 400 frame with a bar 24 high gives 600 x 24.
    option.initFrom(frame);
    option.titleBarFlags = frame->windowFlags();
    option.subControls = QStyle::SC_All;
    option.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
    const QPoint at =
        frame->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, frame).center();
    // From inside the window first: a pointer already resting on the spot (the close box
    // of a window just closed there) would otherwise not move, and the box would not know
    // it is under the pointer.
    QTest::mouseMove(frame, frame->rect().center());
    QTest::mouseMove(frame, at);
    QTest::mouseClick(frame, Qt::LeftButton, {}, at);
    settle();
}

void MainWindowTest::openDataFile()
{
    // Key and path have to be set before OpenDB, and installDataFile must have run.
    db.SetKey(dataFileKey());
    db.DatabaseName(dataFilePath());
    ASSERT_TRUE(db.OpenDB());
}

void MainWindowTest::exec(const QString& sql, const QVariantList& params)
{
    DataFileQueries::Exec(db, sql, params);
}

QVariant MainWindowTest::scalar(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Scalar(db, sql, params);
}

qint64 MainWindowTest::count(const QString& table)
{
    // SQL takes no parameter for a table name, so it is joined into the text, in brackets.
    return scalar(QStringLiteral("SELECT count(*) FROM [") + table + QStringLiteral("]")).toLongLong();
}
