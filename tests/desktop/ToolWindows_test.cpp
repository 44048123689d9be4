// Windows of the program on a desktop: placed where they belong once the window manager
// has framed them, tool windows and the help window kept above the window they belong
// to, and a click on the main window behind a modal screen taken as no visit elsewhere.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

#include "DesktopSession.h"
#include "DesktopTest.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "ScreenReader.h"

namespace {

constexpr int kWindowMs = 20000;
// A window manager frames and places a window within this.
constexpr int kPlacedMs = 10000;

class ToolWindowsTest : public DesktopTest {
protected:
    // The testing data file as the data file: payers to choose.
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xwininfo")}; }

    // The screen's work area.
    QRect workArea() const
    {
        const QList<qint64> area = numbers(ask(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
        return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : QRect();
    }
    // A window's inner area on the screen.
    QRect inner(const DesktopSession::Window& window) const { return session.innerArea(window); }
    // The window with the frame the window manager put around it; none before it framed it.
    std::optional<QRect> framed(const DesktopSession::Window& window) const
    {
        const QList<qint64> extents
            = numbers(ask(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("_NET_FRAME_EXTENTS")}));
        if (extents.size() != 4)
            return std::nullopt;
        // Left, right, top, bottom.
        return inner(window).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    }
    // Waits until the window manager has framed the window and leaves it where it is; the
    // frame then, none when it never framed it.
    std::optional<QRect> waitUntilPlaced(const DesktopSession::Window& window) const
    {
        const QDeadlineTimer deadline(kPlacedMs);
        std::optional<QRect> frame;
        std::optional<QRect> before;
        do {
            QThread::msleep(300);
            before = frame;
            frame = framed(window);
        } while ((!frame || frame != before) && !deadline.hasExpired());
        return frame;
    }
    // Waits until the framed window stands at `corner`; where it stands last.
    QRect waitForFrameAt(const DesktopSession::Window& window, const QPoint& corner) const
    {
        const QDeadlineTimer deadline(kPlacedMs);
        QRect last;
        do {
            if (const std::optional<QRect> frame = framed(window)) {
                last = *frame;
                if (last.topLeft() == corner)
                    break;
            }
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return last;
    }
    // The windows from the bottom of the stack to its top.
    QStringList stacking() const
    {
        QStringList ids;
        for (const qint64 id : numbers(ask(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")})))
            ids.append(QString::number(id));
        return ids;
    }
    QString activeWindow() const { return ask(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed(); }
    // A left click inside the window, `at` from its inner top-left corner.
    void click(const DesktopSession::Window& window, const QPoint& at) const
    {
        ask(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window.id,
                                        QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                                        QStringLiteral("1")});
    }
    // Waits for the window and makes it the active one.
    std::optional<DesktopSession::Window> comeTo(const QString& name, const QList<DesktopSession::Window>& besides = {}) const
    {
        const std::optional<DesktopSession::Window> window = session.waitForWindow(name, kWindowMs, besides);
        if (window)
            session.activate(*window);
        return window;
    }
    // Payers & Recipients > Manage Payers & Recipients.
    std::optional<DesktopSession::Window> openOverview(const ProgramUnderTest& program) const
    {
        if (!program.activateMain()
            || !session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"),
                              QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")}))
            return std::nullopt;
        return comeTo(QStringLiteral("Manage Payers and Recipients"));
    }
    // A left click at a point of the screen.
    void clickAt(const QPoint& at) const
    {
        ask(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                        QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(600);
    }
    // The window of this id on the screen now, whatever its name.
    std::optional<DesktopSession::Window> shownWindow(const QString& id) const
    {
        for (const DesktopSession::Window& window : session.windows()) {
            if (window.id == id)
                return window;
        }
        return std::nullopt;
    }
};

TEST_F(ToolWindowsTest, ManagePayersStaysAboveTheMainWindowAtTheCornerAtItsOwnSizeEachTimeItOpens)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    const QRect area = workArea();
    ASSERT_FALSE(area.isEmpty());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        const std::optional<DesktopSession::Window> overview = openOverview(program);
        ASSERT_TRUE(overview);
        // Its frame, title bar included, at the corner of the work area.
        const QRect frame = waitForFrameAt(*overview, area.topLeft());
        EXPECT_EQ(frame.topLeft(), area.topLeft()) << frame.x() << ',' << frame.y();
        // Laid out at 12240 by 6840 twips, 816 by 456 pixels at 96 dots an inch.
        const QRect own = inner(*overview);
        EXPECT_GE(own.width(), 816);
        EXPECT_GE(own.height(), 456);

        // A click on the main window, beside the tool window: the main window is the
        // active one, and the tool window still above it.
        const QRect main = inner(program.mainWindow());
        click(program.mainWindow(), QPoint(frame.right() + 40 - main.left(), main.height() - 60));
        QThread::msleep(700);
        EXPECT_EQ(activeWindow(), program.mainWindow().id);
        const QStringList stack = stacking();
        EXPECT_GT(stack.indexOf(overview->id), stack.indexOf(program.mainWindow().id)) << stack.join(' ').toStdString();
        EXPECT_TRUE(session.windows().contains(*overview));

        ASSERT_TRUE(session.activate(*overview));
        ASSERT_TRUE(session.keys({QStringLiteral("alt+F4")}));
        const QDeadlineTimer gone(kWindowMs);
        while (session.windows().contains(*overview) && !gone.hasExpired())
            QThread::msleep(100);
        ASSERT_FALSE(session.windows().contains(*overview));
    }
}

// The print screen on the maximised main window: its payer and form type lists, then,
// with the recipient lists of the form type in, its paper, copy and layout choices and
// its Close command.
constexpr QPoint kPayerList{636, 81}, kFormList{480, 109}, kPreprinted{360, 182};
constexpr QPoint kEmployeeCopy{700, 191}, kEmployerCopy{700, 217}, kPortrait{720, 362}, kPrintScreenClose{896, 743};
// A free spot of the main window, between the print screen and the guide.
constexpr QPoint kBesideThePrintScreen{1000, 620};

// The layout notes of a 1095 print stand beside the print screen once a copy and its
// layout are chosen; a click on the main window leaves them above it, for the notes of
// either copy and again on the next print screen.
TEST_F(ToolWindowsTest, The1095LayoutNotesStayAboveTheMainWindowForEitherCopyEachTimeThePrintScreenOpens)
{
    // The first payer's first recipient has a finished 1095-C to print.
    ASSERT_TRUE(onDataFile({{QStringLiteral("UPDATE PERSON SET [1095C] = -1 WHERE PERSID = ?"), {1}},
                            {QStringLiteral("INSERT INTO [1095C] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FNAME, "
                                            "R_LNAME, CORRECTED, VOID, FINISHED, PRINTED) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {1, 1, QStringLiteral("1"), QStringLiteral("412-36-5801"), QStringLiteral("Robin"),
                              QStringLiteral("Anders"), QString(), QString(), -1, 0}}}));
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    const QRect main = inner(program.mainWindow());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        // Print Forms > Print Tax Forms.
        ASSERT_TRUE(program.activateMain());
        ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"),
                                  QStringLiteral("Left"), QStringLiteral("Return")}));
        QThread::msleep(1500);
        // The first payer, then 1095-C, the last form type but one.
        clickAt(kPayerList);
        ASSERT_TRUE(session.type(QStringLiteral("Demo")));
        ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
        QThread::msleep(600);
        clickAt(kFormList);
        ASSERT_TRUE(session.keys({QStringLiteral("End"), QStringLiteral("Up"), QStringLiteral("Return")}));
        // The form type brings the how-to notice of the test print: closed.
        const std::optional<DesktopSession::Window> notice
            = comeTo(QStringLiteral("How-to Test Print Alignment"));
        ASSERT_TRUE(notice);
        ASSERT_TRUE(session.keys({QStringLiteral("alt+F4")}));
        const QDeadlineTimer closed(kWindowMs);
        while (shownWindow(notice->id) && !closed.hasExpired())
            QThread::msleep(100);
        ASSERT_FALSE(shownWindow(notice->id));
        clickAt(kPreprinted);

        // A copy ticked takes the layout choice away and closes the notes; the portrait
        // layout then shows them again with that copy's caption.
        const std::pair<QPoint, QString> showings[] = {
            {kEmployerCopy, QStringLiteral("Employer Copy - Portrait Layout Notes")},
            {kEmployeeCopy, QStringLiteral("Employee Copy - Portrait Layout Notes")}};
        QString notesId;
        for (const auto& [copy, caption] : showings) {
            SCOPED_TRACE(caption.toStdString());
            clickAt(copy);
            clickAt(kPortrait);
            const std::optional<DesktopSession::Window> notes = session.waitForWindow(caption, kWindowMs);
            ASSERT_TRUE(notes);
            notesId = notes->id;

            // A click on the main window: it is the active one, the notes still shown
            // above it.
            click(program.mainWindow(), kBesideThePrintScreen - main.topLeft());
            QThread::msleep(700);
            EXPECT_EQ(activeWindow(), program.mainWindow().id);
            const QStringList stack = stacking();
            EXPECT_GT(stack.indexOf(notes->id), stack.indexOf(program.mainWindow().id)) << stack.join(' ').toStdString();
            EXPECT_TRUE(shownWindow(notes->id));
        }

        // The notes go with the print screen.
        clickAt(kPrintScreenClose);
        const QDeadlineTimer gone(kWindowMs);
        while (shownWindow(notesId) && !gone.hasExpired())
            QThread::msleep(100);
        EXPECT_FALSE(shownWindow(notesId));
    }
}

// On the payers overview "Payer/Company Details:" drags by itself; dropped onto
// "Payer/Company:" it starts the testing-data import, which first warns of the payers
// there are.
TEST_F(ToolWindowsTest, PayerDetailsDraggedOntoPayerCompanyStartsTheTestingDataImport)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    const std::optional<DesktopSession::Window> overview = openOverview(program);
    ASSERT_TRUE(overview);
    QThread::msleep(500);
    // Both captions on the overview's first line, "Payer/Company:" at its left end and
    // "Payer/Company Details:" from 331 pixels on.
    const auto at = [](int x) { return QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), QString(),
                                                   QString::number(x), QStringLiteral("19")}; };
    QStringList gesture;
    for (const QStringList& step : {at(360), QStringList{QStringLiteral("mousedown"), QStringLiteral("1")}, at(350),
                                    at(320), at(250), at(150), at(80), at(60),
                                    QStringList{QStringLiteral("mouseup"), QStringLiteral("1")}}) {
        QStringList filled = step;
        if (filled.size() > 2)
            filled[2] = overview->id;
        gesture << filled << QStringLiteral("sleep") << QStringLiteral("0.15");
    }
    ask(QStringLiteral("xdotool"), gesture);
    const std::optional<DesktopSession::Window> warning = session.waitForWindow(QStringLiteral("Test Data Import"), kWindowMs);
    ASSERT_TRUE(warning);
    // OK: the overview closes and the import screen opens.
    ASSERT_TRUE(session.activate(*warning));
    ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
    EXPECT_TRUE(session.waitForWindow(QStringLiteral("Import Testing Data"), kWindowMs));
    const QDeadlineTimer gone(kWindowMs);
    while (session.windows().contains(*overview) && !gone.hasExpired())
        QThread::msleep(100);
    EXPECT_FALSE(session.windows().contains(*overview));
    EXPECT_TRUE(program.activateMain());
}

TEST_F(ToolWindowsTest, TheImportScreenKeepsItsTemplateAfterAClickOnTheMainWindowBehindIt)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    // Utilities > Import Current Year Tax Forms.
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    const std::optional<DesktopSession::Window> import = comeTo(QStringLiteral("Import Data"));
    ASSERT_TRUE(import);
    // The first payer, then from the record count back to the template: 1099-MISC.
    ASSERT_TRUE(session.keys({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(session.type(QStringLiteral("Demo")));
    QStringList toTemplate{QStringLiteral("Return"), QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
                           QStringLiteral("shift+Tab")};
    for (int down = 0; down < 14; ++down)
        toTemplate.append(QStringLiteral("Down"));
    ASSERT_TRUE(session.keys(toTemplate));
    QThread::msleep(300);

    // A click on the main window behind the screen, then back to the screen.
    const QRect main = inner(program.mainWindow());
    click(program.mainWindow(), QPoint(main.width() / 2, main.height() - 80));
    QThread::msleep(700);
    ASSERT_TRUE(session.activate(*import));
    QThread::msleep(500);

    // Get Template offers the template of the form type still chosen.
    ASSERT_TRUE(session.keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                              QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")}));
    const std::optional<DesktopSession::Window> offered
        = session.waitForWindow(QStringLiteral("Create 1099-MISC Spreadsheet"), kWindowMs);
    EXPECT_TRUE(offered);
    if (offered && session.activate(*offered))
        session.keys({QStringLiteral("Escape")});
}

// A window of a fixed size keeps it when the user drags the corner of its frame: the
// about box, and the payers overview, whose frame has no resize handle either.
TEST_F(ToolWindowsTest, FixedSizeWindowsKeepTheirSizeWhenTheirFrameCornerIsDragged)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    const auto dragCorner = [this](const DesktopSession::Window& window) {
        const std::optional<QRect> frame = framed(window);
        if (!frame)
            return;
        // From just inside the frame's bottom right corner, outwards and back in.
        const QPoint corner = frame->bottomRight() - QPoint(1, 1);
        ask(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(corner.x()), QString::number(corner.y()),
                                        QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"),
                                        QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.2"),
                                        QStringLiteral("mousemove"), QString::number(corner.x() + 60),
                                        QString::number(corner.y() + 40), QStringLiteral("sleep"), QStringLiteral("0.2"),
                                        QStringLiteral("mousemove"), QString::number(corner.x() + 120),
                                        QString::number(corner.y() + 90), QStringLiteral("sleep"), QStringLiteral("0.2"),
                                        QStringLiteral("mouseup"), QStringLiteral("1")});
        QThread::msleep(700);
    };

    // Help > About This Program.
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Return")}));
    const std::optional<DesktopSession::Window> about = comeTo(QStringLiteral("About Tallyform"));
    ASSERT_TRUE(about);
    ASSERT_TRUE(waitUntilPlaced(*about));
    const QSize aboutSize = inner(*about).size();
    dragCorner(*about);
    EXPECT_EQ(inner(*about).size(), aboutSize);
    ASSERT_TRUE(session.activate(*about));
    ASSERT_TRUE(session.keys({QStringLiteral("Escape")}));
    QThread::msleep(500);

    const std::optional<DesktopSession::Window> overview = openOverview(program);
    ASSERT_TRUE(overview);
    const QRect area = workArea();
    ASSERT_TRUE(waitForFrameAt(*overview, area.topLeft()).isValid());
    const QSize overviewSize = inner(*overview).size();
    const std::optional<QRect> frame = framed(*overview);
    ASSERT_TRUE(frame);
    // No handle below the inner area: the frame's bottom edge is its border alone.
    EXPECT_LE(frame->bottom() - inner(*overview).bottom(), 2);
    dragCorner(*overview);
    EXPECT_EQ(inner(*overview).size(), overviewSize);
}

// E-File > Create an E-file Account opens the e-file on-screen instructions beside the
// main window's background: as tall as the background, their frame included, and inside
// the work area.
TEST_F(ToolWindowsTest, TheEfileInstructionsStandInsideTheScreenOnceFramed)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    const QRect area = workArea();
    ASSERT_FALSE(area.isEmpty());
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")}));
    const std::optional<DesktopSession::Window> guide
        = session.waitForWindow(QStringLiteral("Tallyform for 2015 - E-file On-Screen Instructions"), kWindowMs);
    ASSERT_TRUE(guide);
    // Placed again once framed: the place it keeps.
    const std::optional<QRect> frame = waitUntilPlaced(*guide);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(area.contains(*frame)) << frame->x() << ',' << frame->y() << ' ' << frame->width() << 'x'
                                       << frame->height();
    // It reaches down to the bottom of the work area, where the background ends.
    EXPECT_GE(frame->bottom(), area.bottom() - 20);
}

// Reports > Run Payers & Recipients Reports, the Master Database Report viewed: its two
// preview windows stand with their frames, title bars included, inside the work area.
TEST_F(ToolWindowsTest, PreviewWindowsStandInsideTheScreenOnceFramed)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    const QRect area = workArea();
    ASSERT_FALSE(area.isEmpty());
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Return")}));
    QThread::msleep(1500);
    // The first report of the list, then View / Print three tab stops on.
    ASSERT_TRUE(session.keys({QStringLiteral("alt+Down"), QStringLiteral("Return"), QStringLiteral("Tab"),
                              QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")}));
    for (const QString& name : {QStringLiteral("Preview (1 of 2)"), QStringLiteral("Preview (2 of 2)")}) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<DesktopSession::Window> preview = session.waitForWindow(name, kWindowMs);
        ASSERT_TRUE(preview);
        const QDeadlineTimer deadline(kPlacedMs);
        std::optional<QRect> frame;
        do {
            frame = framed(*preview);
            if (frame && area.contains(*frame))
                break;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        ASSERT_TRUE(frame);
        EXPECT_TRUE(area.contains(*frame)) << frame->x() << ',' << frame->y() << ' ' << frame->width() << 'x'
                                           << frame->height();
    }
}

// The program read as a screen reader reads it, so that its buttons are found where they
// show.
class ProgramReadOnADesktop : public ReadProgram<ToolWindowsTest> {
protected:
    // The help pages beside the program, as the program installs them.
    void beforeStart() override
    {
        const QDir shipped(QStringLiteral(HELP_PAGES));
        const QString pages = inProgramFolder(QStringLiteral("Tallyform2015.help"));
        ASSERT_TRUE(QDir().mkpath(pages));
        for (const QString& page : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(page), pages + QLatin1Char('/') + page));
    }
    QStringList clientsNeeded() const override
    {
        return {QStringLiteral("xwininfo"), QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")};
    }

    // The one showing push button read as `name`, clicked.
    ::testing::AssertionResult press(const QString& name)
    {
        const QList<ScreenReader::Object> found = reader.waitFor(
            QStringLiteral("Tallyform for 2015"), ScreenReader::Role::PushButton,
            [&](const QString& read) { return read == name; }, kWindowMs);
        if (found.size() != 1)
            return ::testing::AssertionFailure() << found.size() << " buttons read \"" << name.toStdString() << "\"";
        clickAt(found.constFirst().centre());
        return ::testing::AssertionSuccess();
    }
    // The window the window manager keeps `window` above (WM_TRANSIENT_FOR); empty for none.
    QString ownerOf(const DesktopSession::Window& window) const
    {
        const QList<qint64> owner
            = numbers(ask(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("WM_TRANSIENT_FOR")}));
        return owner.isEmpty() ? QString() : QString::number(owner.constFirst());
    }
    // The help window, once the page asked for shows: in front of `owner`, inside the work
    // area and over the middle of `over`; a click on it, then on `owner` beside it, leave
    // it in front.
    void checkHelpWindow(const QString& page, const DesktopSession::Window& owner, const QRect& over)
    {
        const std::optional<DesktopSession::Window> help
            = session.waitForWindow(QStringLiteral("Tallyform User Guide - ") + page, kWindowMs);
        ASSERT_TRUE(help) << "no help window came";
        EXPECT_EQ(ownerOf(*help), owner.id);
        const std::optional<QRect> frame = waitUntilPlaced(*help);
        ASSERT_TRUE(frame);
        const QRect area = workArea();
        EXPECT_TRUE(area.contains(*frame)) << frame->x() << ',' << frame->y() << ' ' << frame->width() << 'x'
                                           << frame->height();
        EXPECT_TRUE(frame->contains(over.center())) << frame->x() << ',' << frame->y() << ' ' << frame->width() << 'x'
                                                    << frame->height();

        click(*help, QPoint(inner(*help).width() / 2, inner(*help).height() / 2));
        QThread::msleep(700);
        EXPECT_EQ(activeWindow(), help->id);
        const QRect behind = inner(owner);
        const QPoint beside = frame->right() + 20 < behind.right() ? QPoint(frame->right() + 20, behind.center().y())
                                                                   : QPoint(behind.left() + 10, behind.bottom() - 10);
        clickAt(beside);
        QStringList stack = stacking();
        EXPECT_GT(stack.indexOf(help->id), stack.indexOf(owner.id)) << stack.join(' ').toStdString();
        ASSERT_TRUE(session.activate(*help));
        ASSERT_TRUE(session.keys({QStringLiteral("alt+F4")}));
        const QDeadlineTimer gone(kWindowMs);
        while (shownWindow(help->id) && !gone.hasExpired())
            QThread::msleep(100);
        EXPECT_FALSE(shownWindow(help->id));
    }

};

// Help on the print screen, inside the main window, and on the import screen, a window of
// its own: each time the help window stands over the screen and belongs to its window.
TEST_F(ProgramReadOnADesktop, TheHelpWindowStandsOverTheScreenThatAskedAndStaysInFrontOfIt)
{
    // Print Forms > Print Tax Forms.
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"),
                              QStringLiteral("Left"), QStringLiteral("Return")}));
    ASSERT_TRUE(press(QStringLiteral("Help")));
    checkHelpWindow(QStringLiteral("Printing tax forms"), program.mainWindow(), inner(program.mainWindow()));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(press(QStringLiteral("Close")));

    // Utilities > Import Current Year Tax Forms.
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    const std::optional<DesktopSession::Window> import = comeTo(QStringLiteral("Import Data"));
    ASSERT_TRUE(import);
    ASSERT_TRUE(press(QStringLiteral("Help")));
    checkHelpWindow(QStringLiteral("Importing data"), *import, inner(*import));
}

// The Tax Forms menu on the 1366 x 768 screen: every item in one column, inside the
// screen, the transmittals under their heading.
TEST_F(ProgramReadOnADesktop, TheTaxFormsMenuStandsInOneColumnInsideTheScreen)
{
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"),
                              QStringLiteral("Left"), QStringLiteral("Left")}));
    const QString application = QStringLiteral("Tallyform for 2015");
    const auto any = [](const QString&) { return true; };
    reader.waitFor(application, ScreenReader::Role::MenuItem,
                   [](const QString& read) { return read == QLatin1String("W-3C"); }, kWindowMs);
    QHash<QString, QRect> places;
    for (const ScreenReader::Object& item : reader.find(application, ScreenReader::Role::MenuItem, any))
        places.insert(item.name, item.place);
    for (const char* name : {"Tax Forms", "Nonemployee Forms:", "1098", "1099-MISC", "W-2", "1095-C", "Transmittal Forms:", "1094-B",
                             "1096", "W-3", "W-3C"})
        ASSERT_TRUE(places.contains(QString::fromLatin1(name))) << name << " is not read among " << places.size();
    const int column = places.value(QStringLiteral("1098")).x();
    const QRect area = workArea();
    // The menu bar's titles are read as menu items too: the menu's own stand below them.
    const int menuBar = places.value(QStringLiteral("Tax Forms")).bottom();
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        if (it.value().top() <= menuBar)
            continue;
        EXPECT_EQ(it.value().x(), column) << it.key().toStdString() << " at " << it.value().x() << "," << it.value().y() << " " << it.value().width() << "x" << it.value().height();
        EXPECT_TRUE(area.contains(it.value())) << it.key().toStdString();
    }
    EXPECT_LT(places.value(QStringLiteral("Transmittal Forms:")).y(), places.value(QStringLiteral("1094-B")).y());
    EXPECT_LT(places.value(QStringLiteral("1094-B")).y(), places.value(QStringLiteral("W-3C")).y());
    ASSERT_TRUE(session.keys({QStringLiteral("Escape"), QStringLiteral("Escape")}));
}

} // namespace
