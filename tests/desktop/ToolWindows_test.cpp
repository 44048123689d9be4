// Windows of the program on a desktop: placed where they belong once the window manager
// has framed them, tool windows, the help window and the windows the screens open beside
// them kept above the window they belong to, their titles whole on their title bars, and
// a click on the main window behind a modal screen taken as no visit elsewhere.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <functional>
#include <optional>

#include "DBObj.h"
#include "DesktopSession.h"
#include "DesktopTest.h"
#include "EfileServiceStandInOnADesktop.h"
#include "EfileWorkbookTemplate.h"
#include "FullFileSystem.h"
#include "ProgramUnderTest.h"
#include "ReadProgram.h"
#include "ScreenReader.h"
#include "ReaderHands.h"

namespace {

constexpr int kWindowMs = 20000;
// A window manager frames and places a window within this, on a busy machine too.
constexpr int kPlacedMs = 30000;

// A window's frame as a failure names it: "x,y wxh".
std::string Where(const QRect& frame)
{
    return std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x"
        + std::to_string(frame.height());
}

// What the window manager drew of a title on a title bar: the pixels that stand out from
// the bar's own colour in their row (the bar's colour runs from top to bottom), and of
// them the run of columns of the title, apart from the icon and the buttons beside it.
class TitleInk {
public:
    TitleInk(const QImage& shot, const QRect& bar)
        : m_width(bar.width()), m_height(bar.height()), m_on(qsizetype(bar.width()) * bar.height(), false)
    {
        const QImage picture = shot.copy(bar).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < m_height; ++y) {
            QHash<QRgb, int> counts;
            for (int x = 0; x < m_width; ++x)
                ++counts[picture.pixel(x, y)];
            QRgb barColour = 0;
            int most = -1;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                if (it.value() > most) {
                    most = it.value();
                    barColour = it.key();
                }
            }
            for (int x = 0; x < m_width; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                const int apart = std::max({std::abs(qRed(pixel) - qRed(barColour)), std::abs(qGreen(pixel) - qGreen(barColour)),
                                            std::abs(qBlue(pixel) - qBlue(barColour))});
                m_on[qsizetype(y) * m_width + x] = apart > 48;
            }
        }
    }
    bool at(int x, int y) const { return m_on[qsizetype(y) * m_width + x]; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool column(int x) const
    {
        for (int y = 0; y < m_height; ++y) {
            if (at(x, y))
                return true;
        }
        return false;
    }
    // The columns of the run of ink around the bar's middle, no gap in it wider than a
    // space between words: the title of a bar so wide that it stands apart from the icon
    // and the buttons.
    std::pair<int, int> middleRun() const
    {
        constexpr int kWordGap = 12;
        int left = m_width / 2;
        int right = left;
        while (left > 0 && !column(left) && right < m_width - 1 && !column(right)) {
            --left;
            ++right;
        }
        const int start = column(left) ? left : right;
        int first = start;
        for (int x = start, gap = 0; x >= 0 && gap <= kWordGap; --x) {
            gap = column(x) ? 0 : gap + 1;
            if (column(x))
                first = x;
        }
        int last = start;
        for (int x = start, gap = 0; x < m_width && gap <= kWordGap; ++x) {
            gap = column(x) ? 0 : gap + 1;
            if (column(x))
                last = x;
        }
        return {first, last};
    }
    // Where on this bar `title` (columns `run` of another bar) is drawn whole: the least
    // count of pixels that differ, as a share of the title's own, over every place along
    // the bar; none where the bar is too narrow for the title.
    double leastDifference(const TitleInk& title, std::pair<int, int> run) const
    {
        const int wide = run.second - run.first + 1;
        const int high = std::min(m_height, title.height());
        int inked = 0;
        for (int y = 0; y < high; ++y) {
            for (int x = 0; x < wide; ++x)
                inked += title.at(run.first + x, y) ? 1 : 0;
        }
        double least = std::numeric_limits<double>::max();
        for (int along = 0; along + wide <= m_width; ++along) {
            int differing = 0;
            for (int y = 0; y < high; ++y) {
                for (int x = 0; x < wide; ++x)
                    differing += at(along + x, y) != title.at(run.first + x, y) ? 1 : 0;
            }
            least = std::min(least, inked ? double(differing) / inked : 1.0);
        }
        return least;
    }

private:
    int m_width;
    int m_height;
    QList<bool> m_on;
};

class ToolWindowsTest : public DesktopTest {
protected:
    // The testing data file as the data file: payers to choose.
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xwininfo")}; }

    // Waits until `holds` does, looking again and again, up to `timeoutMs`; whether it did.
    static bool waitUntil(const std::function<bool()>& holds, int timeoutMs = kWindowMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!holds()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        return true;
    }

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
    // The frame of the window once the window manager has framed it and the program has
    // placed it again as it does once framed: both have handled what came of its showing.
    // None when it was never framed.
    std::optional<QRect> waitUntilPlaced(const DesktopSession::Window& window) const
    {
        EXPECT_TRUE(session.handled({window})) << "the program did not handle its window's showing";
        return framed(window);
    }
    // Waits until the program and the window manager have handled what they were sent.
    void handled() const { EXPECT_TRUE(theProgram().handled()) << "the program did not handle what it was sent"; }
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
        session.clickIn(window, at);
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
    std::optional<DesktopSession::Window> openOverview() const
    {
        if (!theProgram().activateMain()
            || !session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"),
                              QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")}))
            return std::nullopt;
        return comeTo(QStringLiteral("Manage Payers and Recipients"));
    }
    // A left click at a point of the screen, handled.
    void clickAt(const QPoint& at) const
    {
        session.click(at);
        handled();
    }
    // What the display shows now, frames and title bars as the window manager drew them;
    // a null picture when it cannot be taken.
    QImage screenShot() const
    {
        const QString file = inProgramFolder(QStringLiteral("screen.png"));
        QFile::remove(file);
        if (!session.run(QStringLiteral(SCREENSHOT_TOOL), {file}))
            return {};
        return QImage(file);
    }
    // The title bar the window manager framed the window with, its frame's top edge
    // included; none before it framed it.
    std::optional<QRect> titleBar(const DesktopSession::Window& window) const
    {
        const std::optional<QRect> frame = framed(window);
        if (!frame)
            return std::nullopt;
        return QRect(frame->left(), frame->top(), frame->width(), inner(window).top() - frame->top());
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

    ProgramUnderTest program{session};
    // The program the helpers above work on: `program`, or the one a fixture built on this
    // one starts in its place.
    virtual const ProgramUnderTest& theProgram() const { return program; }
};

TEST_F(ToolWindowsTest, ManagePayersStaysAboveTheMainWindowAtTheCornerAtItsOwnSizeEachTimeItOpens)
{
    ASSERT_TRUE(program.start());
    const QRect area = workArea();
    ASSERT_FALSE(area.isEmpty());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        const std::optional<DesktopSession::Window> overview = openOverview();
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
        handled();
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

TEST_F(ToolWindowsTest, TheImportScreenKeepsItsTemplateAfterAClickOnTheMainWindowBehindIt)
{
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
    handled();

    // A click on the main window behind the screen, then back to the screen.
    const QRect main = inner(program.mainWindow());
    click(program.mainWindow(), QPoint(main.width() / 2, main.height() - 80));
    handled();
    ASSERT_TRUE(session.activate(*import));
    handled();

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
        EXPECT_TRUE(session.handled({window})) << "the drag was not handled";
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
    handled();

    const std::optional<DesktopSession::Window> overview = openOverview();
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
    EXPECT_TRUE(area.contains(*frame)) << Where(*frame);
    // It reaches down to the bottom of the work area, where the background ends.
    EXPECT_GE(frame->bottom(), area.bottom() - 20);
}

// The e-file on-screen instructions show their title whole: the window manager draws it
// on their title bar as it draws it on the title bar of a window so wide that nothing of
// it is left out. The guide widens itself once framed; the test waits for the title to
// show whole, up to a bound.
TEST_F(ToolWindowsTest, TheEfileInstructionsShowTheirTitleWhole)
{
    ProgramUnderTest program(session);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")}));
    const QString title = QStringLiteral("Tallyform for 2015 - E-file On-Screen Instructions");
    const std::optional<DesktopSession::Window> guide = session.waitForWindow(title, kWindowMs);
    ASSERT_TRUE(guide);

    // Another program's tool window of the same title, 900 pixels wide.
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    other.setProcessEnvironment(environment);
    EndsWithTheTest(other);
    const auto ended = qScopeGuard([&other] { EndProcess(other); });
    other.start(QStringLiteral(OTHER_PROGRAM), {title, QStringLiteral("900")});
    const std::optional<DesktopSession::Window> wide = session.waitForWindow(title, kWindowMs, {*guide});
    ASSERT_TRUE(wide);

    // What the wide bar and the guide's bar show, read again until the guide's shows the
    // whole title or the bound is reached.
    std::pair<int, int> run;
    double differing = 1.0;
    int barWidth = 0;
    const bool whole = waitUntil([&] {
        const std::optional<QRect> guideBar = titleBar(*guide);
        const std::optional<QRect> wideBar = titleBar(*wide);
        const QImage shot = screenShot();
        if (!guideBar || !wideBar || guideBar->height() <= 0 || wideBar->height() <= 0 || shot.isNull())
            return false;
        const TitleInk wholeTitle(shot, *wideBar);
        run = wholeTitle.middleRun();
        // The whole title is about 300 pixels wide in the window manager's face: until
        // then the wide bar is not drawn yet.
        if (run.second - run.first <= 200)
            return false;
        barWidth = guideBar->width();
        differing = TitleInk(shot, *guideBar).leastDifference(wholeTitle, run);
        return differing < 0.03;
    }, kPlacedMs);
    ASSERT_GT(run.second - run.first, 200) << "the wide title bar shows no title: " << run.first << ".." << run.second;
    EXPECT_TRUE(whole) << "the title bar of " << barWidth << " pixels shows another title: " << differing * 100
                       << "% of the whole title's pixels differ at best";
}

// Reports > Run Payers & Recipients Reports, the Master Database Report viewed: its two
// preview windows stand with their frames, title bars included, inside the work area.
TEST_F(ToolWindowsTest, PreviewWindowsStandInsideTheScreenOnceFramed)
{
    ASSERT_TRUE(program.start());
    const QRect area = workArea();
    ASSERT_FALSE(area.isEmpty());
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Return")}));
    handled();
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
        EXPECT_TRUE(area.contains(*frame)) << Where(*frame);
    }
}

// The program read as a screen reader reads it, so that its buttons are found where they
// show.
class ProgramReadOnADesktop : public ReadProgram<ToolWindowsTest> {
protected:
    // The user's hands, each step waited for until the program has handled it.
    ReaderHands hands{session, reader, [this] { return program.handled(); }};
    const ProgramUnderTest& theProgram() const override { return program; }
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
        return hands.clickOn(ScreenReader::Role::PushButton, [&](const QString& read) { return read == name; },
                       "the button \"" + name.toStdString() + "\"");
    }
    // The window the window manager keeps `window` above (WM_TRANSIENT_FOR); empty for none.
    QString ownerOf(const DesktopSession::Window& window) const
    {
        const QList<qint64> owner
            = numbers(ask(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("WM_TRANSIENT_FOR")}));
        return owner.isEmpty() ? QString() : QString::number(owner.constFirst());
    }
    // Where the window's frame stands once it stands inside the work area, waited for up to
    // a bound; where it stands then, none before it is framed.
    std::optional<QRect> framedInside(const DesktopSession::Window& window) const
    {
        std::optional<QRect> frame;
        waitUntil([&] {
            frame = framed(window);
            return frame && workArea().contains(*frame);
        }, kPlacedMs);
        return frame;
    }
    // The windows shown, with their frames, for a message that says what was there.
    QString shownFrames() const
    {
        QStringList said;
        for (const DesktopSession::Window& shown : session.windows()) {
            const std::optional<QRect> frame = framed(shown);
            said.append(QLatin1Char('"') + shown.name + QStringLiteral("\" ")
                        + (frame ? QStringLiteral("%1,%2 %3x%4").arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height())
                                 : QStringLiteral("unframed")));
        }
        return said.join(QStringLiteral(", "));
    }
    // A spot of `owner` no other window covers, away from its menu bar: from its bottom
    // right corner on; none where other windows cover it all.
    std::optional<QPoint> freeSpotOf(const DesktopSession::Window& owner) const
    {
        QList<QRect> others;
        for (const DesktopSession::Window& shown : session.windows()) {
            if (shown.id == owner.id)
                continue;
            if (const std::optional<QRect> frame = framed(shown))
                others.append(frame->adjusted(-4, -4, 4, 4));
        }
        const QRect area = inner(owner).adjusted(10, 60, -10, -30);
        for (int y = area.bottom(); y >= area.top(); y -= 20) {
            for (int x = area.right(); x >= area.left(); x -= 20) {
                if (std::none_of(others.cbegin(), others.cend(), [&](const QRect& frame) { return frame.contains(x, y); }))
                    return QPoint(x, y);
            }
        }
        return std::nullopt;
    }
    // Whether the window manager holds the window modal (_NET_WM_STATE_MODAL).
    bool modal(const DesktopSession::Window& window) const
    {
        return ask(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("_NET_WM_STATE")})
            .contains(QLatin1String("_NET_WM_STATE_MODAL"));
    }
    // A click on the title bar of `window`, then on `owner` where no other window covers
    // it (or, where `window` covers it all, `owner` activated as a task bar activates it):
    // each the active one in turn, and `window` still in front of `owner`. A window
    // manager raises a modal window above every window of its own: in front of a modal
    // `owner`'s own owner then, `behind`.
    void staysInFrontAfterClicks(const DesktopSession::Window& window, const DesktopSession::Window& owner,
                                 const DesktopSession::Window& behind)
    {
        const std::optional<QRect> bar = titleBar(window);
        ASSERT_TRUE(bar && bar->height() > 0);
        ASSERT_TRUE(session.click(bar->center()));
        EXPECT_TRUE(waitUntil([&] { return activeWindow() == window.id; })) << "a click did not activate it";
        const std::optional<QPoint> beside = freeSpotOf(owner);
        if (beside)
            ASSERT_TRUE(session.click(*beside));
        else
            ASSERT_TRUE(session.activate(owner));
        // The window manager raises what it activates before it says it is active.
        EXPECT_TRUE(waitUntil([&] { return activeWindow() == owner.id; }))
            << (beside ? "a click at " + std::to_string(beside->x()) + "," + std::to_string(beside->y()) : std::string("a task bar"))
            << " did not activate " << owner.name.toStdString() << ": " << shownFrames().toStdString();
        const DesktopSession::Window& under = modal(owner) ? behind : owner;
        const QStringList stack = stacking();
        EXPECT_GT(stack.indexOf(window.id), stack.indexOf(under.id))
            << window.name.toStdString() << " behind " << under.name.toStdString() << ": " << stack.join(' ').toStdString();
    }
    // The help window, once the page asked for shows: in front of `owner`, inside the work
    // area and over the middle of `over`; a click on it, then on `owner` beside it, leave
    // it in front. Closed at the end, unless `keep`.
    std::optional<DesktopSession::Window> checkHelpWindow(const QString& page, const DesktopSession::Window& owner,
                                                          const QRect& over, bool keep = false)
    {
        const std::optional<DesktopSession::Window> help
            = session.waitForWindow(QStringLiteral("Tallyform User Guide - ") + page, kWindowMs);
        EXPECT_TRUE(help) << "no help window came";
        if (!help)
            return help;
        EXPECT_EQ(ownerOf(*help), owner.id);
        const std::optional<QRect> frame = framedInside(*help);
        EXPECT_TRUE(frame);
        if (!frame)
            return help;
        EXPECT_TRUE(workArea().contains(*frame)) << Where(*frame);
        EXPECT_TRUE(frame->contains(over.center())) << Where(*frame);
        staysInFrontAfterClicks(*help, owner, program.mainWindow());
        if (keep)
            return help;
        EXPECT_TRUE(session.activate(*help));
        EXPECT_TRUE(session.keys({QStringLiteral("alt+F4")}));
        EXPECT_TRUE(waitUntil([&] { return !shownWindow(help->id); })) << "the help window did not close";
        return help;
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

// Help on the import screen, then the import screen closed from its frame: the help
// window, which takes clicks while the import screen holds the rest of the program, does
// not go with it. It stays where it stood, the page it showed, a window of the main
// window now, which the window manager keeps it in front of.
TEST_F(ProgramReadOnADesktop, TheHelpWindowOfAScreenThatClosesStaysInFrontOfTheMainWindow)
{
    // Utilities > Import Current Year Tax Forms.
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    const std::optional<DesktopSession::Window> import = comeTo(QStringLiteral("Import Data"));
    ASSERT_TRUE(import);
    ASSERT_TRUE(press(QStringLiteral("Help")));
    const std::optional<DesktopSession::Window> help
        = checkHelpWindow(QStringLiteral("Importing data"), *import, inner(*import), true);
    ASSERT_TRUE(help);
    ASSERT_FALSE(HasFailure());
    // It takes clicks while the import screen it belongs to holds the rest of the program.
    ASSERT_TRUE(press(QStringLiteral("Contents")));
    const std::optional<DesktopSession::Window> contents
        = session.waitForWindow(QStringLiteral("Tallyform User Guide - Contents"), kWindowMs);
    ASSERT_TRUE(contents) << "the help window took no click";
    EXPECT_EQ(contents->id, help->id);
    const std::optional<QRect> before = framed(*contents);
    ASSERT_TRUE(before);

    // Closed from its frame, which the help window may cover.
    ASSERT_TRUE(session.activate(*import));
    ASSERT_TRUE(session.keys({QStringLiteral("alt+F4")}));
    ASSERT_TRUE(waitUntil([&] { return !shownWindow(import->id); })) << "the import screen did not close";
    // The same window, or the one the program shows in its place.
    std::optional<DesktopSession::Window> kept;
    std::optional<QRect> frame;
    const bool handedBack = waitUntil([&] {
        kept = std::nullopt;
        for (const DesktopSession::Window& shown : session.windows()) {
            if (shown.name == contents->name)
                kept = shown;
        }
        frame = kept ? framed(*kept) : std::nullopt;
        return kept && ownerOf(*kept) == program.mainWindow().id && frame == before;
    });
    ASSERT_TRUE(kept) << "the help window went with the import screen";
    EXPECT_TRUE(handedBack) << "owned by " << ownerOf(*kept).toStdString() << " (the main window is "
                            << program.mainWindow().id.toStdString() << "), at "
                            << (frame ? frame->x() : -1) << "," << (frame ? frame->y() : -1) << " where it stood at "
                            << before->x() << "," << before->y();
    staysInFrontAfterClicks(*kept, program.mainWindow(), program.mainWindow());
    EXPECT_TRUE(program.running());
}

// The program with an e-file account that logs in with the e-file service on loopback,
// and a payer (Demo Hardware Supply) that has e-filed its 1099-MISC returns.
class EfileScreensOnADesktop : public ProgramReadOnADesktop {
protected:
    void beforeStart() override
    {
        ProgramReadOnADesktop::beforeStart();
        ASSERT_TRUE(StartEfileServiceStandIn(service, {EfileAccountFoundAnswer(QString::fromLatin1(kUserId))},
                                             inProgramFolder(QString()), kWindowMs));
        ASSERT_TRUE(onDataFile(
            {{QStringLiteral("DELETE FROM EfileAccount"), {}},
             {QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, UserID, AccountCreated) VALUES (?, ?, '-1')"),
              {QStringLiteral("ann@example.com"), kUserId}},
             {QStringLiteral("UPDATE [1099MISC] SET EFILE = 'Y' WHERE COMPFEDID = 1"), {}},
             {QStringLiteral("DELETE FROM EfileLog"), {}},
             {QStringLiteral("INSERT INTO EfileLog (CompanyID, PayerName, TaxForm, FileIndicator, Agency, Pay_Year, "
                             "Filed) VALUES (1, 'Demo Hardware Supply', '1099MISC', 'OO', 'IRS', '2015', -1)"),
              {}}}));
    }
    void TearDown() override
    {
        EndProcess(service);
        ProgramReadOnADesktop::TearDown();
    }

    // The window of that name that comes: a window of `owner` to the window manager
    // (WM_TRANSIENT_FOR), its frame inside the work area and over the owner's, or beside
    // it, once the program has placed it (waited for up to a bound).
    enum class Stands { Over, Beside };
    std::optional<DesktopSession::Window> comes(const QString& name, const DesktopSession::Window& owner,
                                                Stands stands = Stands::Over)
    {
        const std::optional<DesktopSession::Window> window = session.waitForWindow(name, kWindowMs);
        EXPECT_TRUE(window) << name.toStdString() << " did not come";
        if (!window)
            return window;
        EXPECT_EQ(ownerOf(*window), owner.id) << name.toStdString() << " is no window of " << owner.name.toStdString();
        std::optional<QRect> frame;
        std::optional<QRect> under;
        const auto standsRight = [&] {
            return workArea().contains(*frame) && frame->intersects(*under) == (stands == Stands::Over);
        };
        waitUntil([&] {
            frame = framed(*window);
            under = framed(owner);
            return frame && under && standsRight();
        }, kPlacedMs);
        EXPECT_TRUE(frame && under) << name.toStdString() << " was not framed";
        if (frame && under) {
            EXPECT_TRUE(workArea().contains(*frame)) << name.toStdString() << " at " << Where(*frame);
            EXPECT_EQ(frame->intersects(*under), stands == Stands::Over)
                << name.toStdString() << " at " << Where(*frame)
                << (stands == Stands::Over ? " stands beside " : " stands over ") << owner.name.toStdString() << " at "
                << Where(*under);
        }
        return window;
    }

    // E-File > E-file My Forms, logged in with a password: the e-file screen, a window of
    // the main window.
    std::optional<DesktopSession::Window> logInToTheEfileScreen()
    {
        if (!program.activateMain()
            || !session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")}))
            return std::nullopt;
        const std::optional<DesktopSession::Window> logIn = comes(QStringLiteral("Log In to E-file"), program.mainWindow());
        if (!logIn || !session.activate(*logIn)
            || !hands.clickOn(ScreenReader::Role::PasswordText, [](const QString&) { return true; }, "the password box")
            || !session.type(QStringLiteral("Secret#1")) || !press(QStringLiteral("Log In")))
            return std::nullopt;
        return comes(QStringLiteral("E-file My Forms"), program.mainWindow());
    }
    // The list beside the caption that begins with `caption`, opened; `typed` typed into it
    // and taken with Return.
    ::testing::AssertionResult chooseBeside(const QString& caption, const QString& typed)
    {
        const QString application = QStringLiteral("Tallyform for 2015");
        const QList<ScreenReader::Object> label = reader.waitFor(
            application, ScreenReader::Role::Label, [&](const QString& read) { return read.startsWith(caption); },
            kWindowMs);
        if (label.size() != 1)
            return ::testing::AssertionFailure() << label.size() << " captions begin with " << caption.toStdString();
        const QList<ScreenReader::Object> lists
            = reader.find(application, ScreenReader::Role::ComboBox, [](const QString&) { return true; });
        const auto list = std::find_if(lists.cbegin(), lists.cend(), [&](const ScreenReader::Object& object) {
            return object.place.left() > label.constFirst().place.left()
                && std::abs(object.centre().y() - label.constFirst().centre().y()) < object.place.height() / 2;
        });
        if (list == lists.cend())
            return ::testing::AssertionFailure() << "no list beside " << caption.toStdString();
        if (!session.click(list->centre()) || !session.type(typed) || !session.keys({QStringLiteral("Return")}))
            return ::testing::AssertionFailure() << "the list beside " << caption.toStdString() << " took no choice";
        handled();
        return ::testing::AssertionSuccess();
    }

    static constexpr const char* kUserId = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
    QProcess service;
};

// E-File > E-file My Forms, logged in: the e-file screen, a window of the main window
// that stays in front of it after a click on it; its notes and its notice, windows of
// the e-file screen; the e-filed recipients of the payer clicked in the e-filed payers'
// list, a window of the e-file screen; their View / Print, a window of that list.
TEST_F(EfileScreensOnADesktop, TheEfileScreensWindowsBelongToTheWindowThatAskedForThem)
{
    const std::optional<DesktopSession::Window> screen = logInToTheEfileScreen();
    ASSERT_TRUE(screen);
    const std::optional<DesktopSession::Window> notes
        = comes(QStringLiteral("Important Notes about E-filing"), *screen, Stands::Beside);
    ASSERT_TRUE(notes);
    // A click on the notes, then on the e-file screen beside them, leave them in front.
    staysInFrontAfterClicks(*notes, *screen, program.mainWindow());
    // A click on it, then on the main window beside it, leave it in front.
    staysInFrontAfterClicks(*screen, program.mainWindow(), program.mainWindow());

    ASSERT_TRUE(session.activate(*screen));
    ASSERT_TRUE(hands.clickOn(ScreenReader::Role::RadioButton, [](const QString& read) { return read == u"Multiple Payers"; },
                        "Multiple Payers"));
    const std::optional<DesktopSession::Window> notice
        = comes(QStringLiteral("E-filing Multiple Payers Notice"), *screen);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(session.activate(*notice));
    ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
    ASSERT_TRUE(chooseBeside(QStringLiteral("Select the form"), QStringLiteral("1099-MISC")));
    ASSERT_TRUE(hands.clickOn(ScreenReader::Role::ListItem,
                        [](const QString& read) { return read.trimmed() == u"Demo Hardware Supply"; }, "the e-filed payer"));
    const std::optional<DesktopSession::Window> recipients
        = comes(QStringLiteral("E-filed Recipient List"), *screen);
    ASSERT_TRUE(recipients);
    ASSERT_TRUE(press(QStringLiteral("View / Print")));
    comes(QStringLiteral("Preview"), *recipients);
}

// The same payer with two of its 1099-MISC returns (Anders, Baker) not yet e-filed and the
// third (Oak Street) e-filed; the e-file templates in the program folder, as the
// installation puts them there, so that a submission's workbook is written.
class EfileListsRefilledOnADesktop : public EfileScreensOnADesktop {
protected:
    void beforeStart() override
    {
        EfileScreensOnADesktop::beforeStart();
        ASSERT_TRUE(WriteEfileTemplates(inProgramFolder(QStringLiteral("Export_Template"))));
        ASSERT_TRUE(onDataFile(
            {{QStringLiteral("UPDATE [1099MISC] SET CORRECTED = '', EFILE = 'N' WHERE COMPFEDID = 1"), {}},
             {QStringLiteral("UPDATE [1099MISC] SET EFILE = 'Y' WHERE COMPFEDID = 1 AND PERSID = "
                             "(SELECT MAX(PERSID) FROM [1099MISC] WHERE COMPFEDID = 1)"),
              {}}}));
    }

    static QString application() { return QStringLiteral("Tallyform for 2015"); }
    // E-File > E-file My Forms, logged in: Single Payer, the payer's 1099-MISC returns in
    // the lists.
    void openThePayersReturns()
    {
        const std::optional<DesktopSession::Window> screen = logInToTheEfileScreen();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(session.activate(*screen));
        ASSERT_TRUE(hands.clickOn(ScreenReader::Role::RadioButton, [](const QString& read) { return read == u"Single Payer"; },
                            "Single Payer"));
        handled();
        ASSERT_TRUE(chooseBeside(QStringLiteral("Select the form"), QStringLiteral("1099-MISC")));
        ASSERT_TRUE(chooseBeside(QStringLiteral("Select Payer:"), QStringLiteral("Demo")));
    }
    // The first payer's returns by their recipient's last name (or company), each with
    // its e-file mark.
    QStringList marks() const
    {
        QStringList marked;
        for (const QStringList& row : readDataFile(
                 QStringLiteral("SELECT PERSON.NameList, [1099MISC].EFILE FROM [1099MISC], PERSON WHERE "
                                "[1099MISC].COMPFEDID = 1 AND PERSON.COMPANYID = 1 AND PERSON.PERSID = [1099MISC].PERSID "
                                "ORDER BY [1099MISC].PERSID")))
            marked << row.value(0).simplified().section(QLatin1Char(' '), 1, 1) + QLatin1Char('=') + row.value(1);
        return marked;
    }
    // The captions under the two lists, left to right.
    QStringList captions()
    {
        QStringList read;
        for (const ScreenReader::Object& label : reader.find(application(), ScreenReader::Role::Label, [](const QString& name) {
                 return name.endsWith(u" Recipients") || name.endsWith(u" selected.");
             }))
            read << label.name;
        return read;
    }
    // The lines shown selected in the lists, each list's in turn, left to right.
    QStringList selectedLines()
    {
        QList<ScreenReader::Object> lines
            = reader.find(application(), ScreenReader::Role::ListItem, [](const QString&) { return true; });
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.place.left() < b.place.left(); });
        QStringList selected;
        for (const ScreenReader::Object& line : lines) {
            if (line.selected)
                selected << line.name.simplified();
        }
        return selected;
    }
    // The number a caption shows before " ... selected.", added up over both captions.
    int countShown()
    {
        int count = 0;
        for (const QString& caption : captions()) {
            if (caption.endsWith(u" selected."))
                count += caption.section(QLatin1Char(' '), 0, 0).toInt();
        }
        return count;
    }
    ::testing::AssertionResult clickLine(const QString& name)
    {
        return hands.clickOn(ScreenReader::Role::ListItem, [&](const QString& read) { return read.contains(name); },
                       "the line of " + name.toStdString());
    }
    // Waits until a caption reads `expected`; what the captions read last.
    std::string captionReads(const QString& expected)
    {
        QStringList read;
        waitUntil([&] {
            read = captions();
            return read.contains(expected);
        });
        return read.contains(expected) ? expected.toStdString() : read.join(" | ").toStdString();
    }
    // The windows on the screen now that were not in `before`.
    QList<DesktopSession::Window> cameSince(const QList<DesktopSession::Window>& before) const
    {
        QList<DesktopSession::Window> came;
        for (const DesktopSession::Window& shown : session.windows()) {
            if (!before.contains(shown))
                came.append(shown);
        }
        return came;
    }
};

// The e-file screen's lists filled anew, a line of either list chosen before: by a sort,
// and by the payer chosen again. After it no caption counts a selection its lists do not
// show, E-File e-files nothing and Reset asks nothing; a line chosen then is what Reset,
// and then E-File, take.
TEST_F(EfileListsRefilledOnADesktop, EveryRefillLeavesTheCountShownWhatEfileAndResetTake)
{
    openThePayersReturns();
    if (HasFatalFailure())
        return;
    const QStringList before = marks();
    ASSERT_EQ(before, QStringList({QStringLiteral("Anders,=N"), QStringLiteral("Baker,=N"), QStringLiteral("Oak=Y")}));
    struct Refill {
        const char* name;
        QString line;       // the line chosen before it
        QString caption;    // what its list's caption reads then
        std::function<void()> refill;
    };
    const std::function<void()> sort = [&] {
        ASSERT_TRUE(hands.clickOn(ScreenReader::Role::ComboBox,
                            [](const QString& read) { return read == u"Sort by" || read == u"TIN" || read == u"Last Name"; },
                            "the sort list"));
        ASSERT_TRUE(session.keys({QStringLiteral("alt+Down")}));
        handled();
        ASSERT_TRUE(hands.clickOn(ScreenReader::Role::ListItem, [](const QString& read) { return read == u"Last Name"; },
                            "Last Name"));
        handled();
    };
    const std::function<void()> payer = [&] {
        ASSERT_TRUE(chooseBeside(QStringLiteral("Select Payer:"), QStringLiteral("Demo")));
    };
    const QString available = QStringLiteral("1 recipient(s) selected.");
    const QString efiled = QStringLiteral("1 E-filed recipient(s) selected.");
    const QList<Refill> refills = {
        {"a sort, a line to e-file chosen", QStringLiteral("Anders"), available, sort},
        {"a sort, an e-filed line chosen", QStringLiteral("Oak Street"), efiled, sort},
        {"the payer chosen again, an e-filed line chosen", QStringLiteral("Oak Street"), efiled, payer},
        {"the payer chosen again, a line to e-file chosen", QStringLiteral("Anders"), available, payer},
    };
    for (const Refill& row : refills) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(clickLine(row.line));
        handled();
        ASSERT_EQ(captionReads(row.caption), row.caption.toStdString());
        row.refill();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(captionReads(QStringLiteral("2 Recipients")), "2 Recipients");
        const QStringList selected = selectedLines();
        EXPECT_EQ(countShown(), selected.size()) << captions().join(" | ").toStdString() << "; selected: "
                                                 << selected.join(" | ").toStdString();
        // E-File and Reset, pressed, take nothing: a message, if any, is answered.
        for (const QString& command : {QStringLiteral("E-File"), QStringLiteral("Reset")}) {
            SCOPED_TRACE(command.toStdString());
            const QList<DesktopSession::Window> shown = session.windows();
            ASSERT_TRUE(press(command));
            handled();
            const QList<DesktopSession::Window> came = cameSince(shown);
            if (command == u"Reset") {
                EXPECT_TRUE(came.isEmpty()) << "Reset asked " << came.constFirst().name.toStdString();
            }
            for (const DesktopSession::Window& message : came) {
                ASSERT_TRUE(session.activate(message));
                ASSERT_TRUE(session.keys({QStringLiteral("Escape")}));
                handled();
            }
        }
        EXPECT_EQ(marks(), before);
    }
    // A line chosen now is the one Reset takes, asked and answered Yes: its mark alone goes.
    ASSERT_TRUE(clickLine(QStringLiteral("Oak Street")));
    ASSERT_EQ(captionReads(efiled), efiled.toStdString());
    const QList<DesktopSession::Window> asked = session.windows();
    ASSERT_TRUE(press(QStringLiteral("Reset")));
    ASSERT_TRUE(waitUntil([&] { return !cameSince(asked).isEmpty(); })) << "Reset asked nothing";
    ASSERT_TRUE(press(QStringLiteral("Yes")));
    handled();
    EXPECT_TRUE(waitUntil([&] { return marks() == QStringList({QStringLiteral("Anders,=N"), QStringLiteral("Baker,=N"),
                                                                QStringLiteral("Oak=N")}); }))
        << marks().join(" | ").toStdString();
    EXPECT_EQ(captionReads(QStringLiteral("3 Recipients")), "3 Recipients");
    // A line chosen now is the one E-File takes: it is marked e-filed whatever the upload
    // then says, and the message that says it is answered.
    ASSERT_TRUE(clickLine(QStringLiteral("Baker")));
    ASSERT_EQ(captionReads(QStringLiteral("1 recipient(s) selected.")), "1 recipient(s) selected.");
    const QList<DesktopSession::Window> shown = session.windows();
    ASSERT_TRUE(press(QStringLiteral("E-File")));
    ASSERT_TRUE(waitUntil([&] { return !cameSince(shown).isEmpty(); })) << "E-File said nothing";
    EXPECT_EQ(marks(), QStringList({QStringLiteral("Anders,=N"), QStringLiteral("Baker,=Y"), QStringLiteral("Oak=N")}));
}

// E-File with a line chosen, its workbook written into a folder on a full disk (a file
// system the test mounts there; only root may, and elsewhere the test is skipped): the
// message box says which file failed and what was left undone, no return is marked
// e-filed, no workbook is left, and the screen keeps the user's choice and its count.
TEST_F(EfileListsRefilledOnADesktop, AnExportOntoAFullDiskSaysWhatFailedMarksNothingAndKeepsTheChoice)
{
    const FullFileSystem disk(inProgramFolder(QStringLiteral("E-file")));
    if (!disk.full())
        GTEST_SKIP() << "no file system of its own can be mounted here (it takes root)";
    openThePayersReturns();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickLine(QStringLiteral("Baker")));
    ASSERT_EQ(captionReads(QStringLiteral("1 recipient(s) selected.")), "1 recipient(s) selected.");
    const QStringList before = captions();
    const QStringList chosen = selectedLines();
    const QStringList marked = marks();

    const QList<DesktopSession::Window> shown = session.windows();
    ASSERT_TRUE(press(QStringLiteral("E-File")));
    const QList<ScreenReader::Object> told = reader.waitFor(
        application(), ScreenReader::Role::Label, [](const QString& read) { return read.contains(u"was not written"); },
        kWindowMs);
    ASSERT_EQ(told.size(), 1) << reader.namesOf(application(), ScreenReader::Role::Label).join(" | ").toStdString();
    EXPECT_EQ(told.constFirst().name,
              QStringLiteral("The file ") + inProgramFolder(QStringLiteral("E-file/1099-MISC.xlsx"))
                  + QStringLiteral(" was not written: it could not be written to its end, and the disk may be full. "
                                   "Nothing was uploaded, and no return was marked as e-filed."));
    const QList<DesktopSession::Window> came = cameSince(shown);
    ASSERT_EQ(came.size(), 1);
    ASSERT_TRUE(session.activate(came.constFirst()));
    ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
    handled();
    ASSERT_TRUE(waitUntil([&] { return cameSince(shown).isEmpty(); })) << "the message stayed";
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(selectedLines(), chosen);
    EXPECT_EQ(marks(), marked);
    // The upload's log, emptied before the workbook was written, alone stands there.
    EXPECT_EQ(disk.others(), QStringList({QStringLiteral("Upload_Log.txt")}));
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
        EXPECT_EQ(it.value().x(), column) << it.key().toStdString() << " at " << Where(it.value());
        EXPECT_TRUE(area.contains(it.value())) << it.key().toStdString();
    }
    EXPECT_LT(places.value(QStringLiteral("Transmittal Forms:")).y(), places.value(QStringLiteral("1094-B")).y());
    EXPECT_LT(places.value(QStringLiteral("1094-B")).y(), places.value(QStringLiteral("W-3C")).y());
    ASSERT_TRUE(session.keys({QStringLiteral("Escape"), QStringLiteral("Escape")}));
}

// On the payers overview "Payer/Company Details:" drags by itself; dropped onto
// "Payer/Company:" it starts the testing-data import, which first warns of the payers
// there are.
TEST_F(ProgramReadOnADesktop, PayerDetailsDraggedOntoPayerCompanyStartsTheTestingDataImport)
{
    const std::optional<DesktopSession::Window> overview = openOverview();
    ASSERT_TRUE(overview);
    handled();
    // Both captions on the overview's first line, as a screen reader finds them; the
    // pointer pressed on the one, moved in steps, let go on the other.
    const QString application = QStringLiteral("Tallyform for 2015");
    const std::optional<ScreenReader::Object> details = reader.waitFor(
        application, ScreenReader::named(ScreenReader::Role::Label, QStringLiteral("Payer/Company Details:")), kWindowMs);
    const std::optional<ScreenReader::Object> payer = reader.waitFor(
        application, ScreenReader::named(ScreenReader::Role::Label, QStringLiteral("Payer/Company:")), kWindowMs);
    ASSERT_TRUE(details && payer);
    const QPoint from = details->centre(), to = payer->centre();
    const auto at = [](const QPoint& point) {
        return QStringList{QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
    };
    QStringList gesture;
    QList<QStringList> steps{at(from), {QStringLiteral("mousedown"), QStringLiteral("1")}};
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step)
        steps.append(at(from + (to - from) * step / kSteps));
    steps.append({QStringLiteral("mouseup"), QStringLiteral("1")});
    for (const QStringList& step : steps)
        gesture << step << QStringLiteral("sleep") << QStringLiteral("0.15");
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

// The print screen on the maximised main window, found as a screen reader reads it.
const QString kPrintScreen = QStringLiteral("Tax Form Printing");

// The first payer's first recipient has a finished 1095-C to print.
class LayoutNotesOnADesktop : public ProgramReadOnADesktop {
protected:
    void beforeStart() override
    {
        ProgramReadOnADesktop::beforeStart();
        ASSERT_TRUE(onDataFile({{QStringLiteral("UPDATE PERSON SET [1095C] = -1 WHERE PERSID = ?"), {1}},
                                {QStringLiteral("INSERT INTO [1095C] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FNAME, "
                                                "R_LNAME, CORRECTED, VOID, FINISHED, PRINTED) "
                                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                 {1, 1, QStringLiteral("1"), QStringLiteral("412-36-5801"), QStringLiteral("Robin"),
                                  QStringLiteral("Anders"), QString(), QString(), -1, 0}}}));
    }
};

// The layout notes of a 1095 print stand beside the print screen once a copy and its
// layout are chosen; a click on the main window leaves them above it, for the notes of
// either copy and again on the next print screen.
TEST_F(LayoutNotesOnADesktop, The1095LayoutNotesStayAboveTheMainWindowForEitherCopyEachTimeThePrintScreenOpens)
{
    using Role = ScreenReader::Role;
    const QRect main = inner(program.mainWindow());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        // Print Forms > Print Tax Forms.
        ASSERT_TRUE(program.activateMain());
        ASSERT_TRUE(session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"),
                                  QStringLiteral("Left"), QStringLiteral("Return")}));
        handled();
        // The first payer, then 1095-C, the last form type but one.
        ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(kPrintScreen, ScreenReader::onLine(Role::ComboBox, QStringLiteral("Payer/Company:"))), "payer list"));
        ASSERT_TRUE(session.type(QStringLiteral("Demo")));
        ASSERT_TRUE(session.keys({QStringLiteral("Return")}));
        handled();
        ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(kPrintScreen, ScreenReader::onLine(Role::ComboBox, QStringLiteral("Tax Form:"))), "form list"));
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
        ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(kPrintScreen, ScreenReader::named(Role::RadioButton, QStringLiteral("Pre-printed"))), "Pre-printed"));
        // A free spot of the main window, right of the print screen.
        const std::optional<ScreenReader::Object> screen = reader.waitFor(
            QStringLiteral("Tallyform for 2015"), ScreenReader::named(Role::Frame, kPrintScreen), kWindowMs);
        ASSERT_TRUE(screen);
        const QPoint beside(screen->place.right() + 20, screen->place.bottom() - 110);
        ASSERT_TRUE(main.contains(beside));

        // A copy ticked takes the layout choice away and closes the notes; the portrait
        // layout then shows them again with that copy's caption.
        const std::pair<QString, QString> showings[] = {
            {QStringLiteral("Employer Copy"), QStringLiteral("Employer Copy - Portrait Layout Notes")},
            {QStringLiteral("Employee Copy"), QStringLiteral("Employee Copy - Portrait Layout Notes")}};
        QString notesId;
        for (const auto& [copy, caption] : showings) {
            SCOPED_TRACE(caption.toStdString());
            ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(kPrintScreen, ScreenReader::named(Role::CheckBox, copy)), copy.toStdString()));
            ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(kPrintScreen, ScreenReader::named(Role::RadioButton, QStringLiteral("Portrait Layout"))),
                                           "Portrait Layout"));
            const std::optional<DesktopSession::Window> notes = session.waitForWindow(caption, kWindowMs);
            ASSERT_TRUE(notes);
            notesId = notes->id;

            // A click on the main window: it is the active one, the notes still shown
            // above it.
            click(program.mainWindow(), beside - main.topLeft());
            handled();
            EXPECT_EQ(activeWindow(), program.mainWindow().id);
            const QStringList stack = stacking();
            EXPECT_GT(stack.indexOf(notes->id), stack.indexOf(program.mainWindow().id)) << stack.join(' ').toStdString();
            EXPECT_TRUE(shownWindow(notes->id));
        }

        // The notes go with the print screen.
        ASSERT_TRUE(hands.clickOn(ScreenReader::inFrame(kPrintScreen, ScreenReader::named(Role::PushButton, QStringLiteral("Close"))), "Close"));
        const QDeadlineTimer gone(kWindowMs);
        while (shownWindow(notesId) && !gone.hasExpired())
            QThread::msleep(100);
        EXPECT_FALSE(shownWindow(notesId));
    }
}

// A data file of many recipients of one payer, so that the recipients' listing of the
// Master Database Report runs over several pages.
class PreviewPagesOnADesktop : public ProgramReadOnADesktop {
protected:
    void beforeStart() override
    {
        ProgramReadOnADesktop::beforeStart();
        ASSERT_TRUE(withDataFile([](DBObj& db) {
            if (db.Execute(QStringLiteral("CREATE TEMP TABLE Extra AS SELECT * FROM PERSON LIMIT 1"), QStringLiteral("test"))
                != 0)
                return false;
            for (int i = 1; i <= 150; ++i) {
                if (db.Execute(QStringLiteral("UPDATE temp.Extra SET PersID = ?, LName = ?, SSN = ?"),
                               {5000 + i, QStringLiteral("Recipient%1").arg(i), QStringLiteral("400-11-%1").arg(1000 + i)},
                               QStringLiteral("test"))
                        != 0
                    || db.Execute(QStringLiteral("INSERT INTO PERSON SELECT * FROM temp.Extra"), QStringLiteral("test"))
                        != 0)
                    return false;
            }
            return true;
        }));
    }

    // What the window shows below its tool bar, as the display shows it now.
    QImage pageArea(const DesktopSession::Window& window) const
    {
        const QImage shot = screenShot();
        return shot.isNull() ? QImage() : shot.copy(inner(window).adjusted(0, 60, 0, 0));
    }
    // What the window shows below its tool bar once it stands still on the display; a
    // null picture when it never does.
    QImage stillPageArea(const DesktopSession::Window& window) const
    {
        QImage last;
        const bool still = waitUntil([&] {
            const QImage now = pageArea(window);
            const bool same = !now.isNull() && now == last;
            last = now;
            return same;
        });
        return still ? last : QImage();
    }
    // Reports > Run Payers & Recipients Reports, the Master Database Report viewed: its
    // recipients' preview, framed and active, and its first page as it stands still.
    std::optional<DesktopSession::Window> openRecipientsPreview(QImage& first)
    {
        if (!program.activateMain()
            || !session.keys({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Return")}))
            return std::nullopt;
        handled();
        if (!session.keys({QStringLiteral("alt+Down"), QStringLiteral("Return"), QStringLiteral("Tab"),
                           QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")}))
            return std::nullopt;
        const std::optional<DesktopSession::Window> preview
            = session.waitForWindow(QStringLiteral("Preview (2 of 2)"), kWindowMs);
        if (!preview || !framedInside(*preview) || !session.activate(*preview))
            return std::nullopt;
        first = stillPageArea(*preview);
        return preview;
    }
    // The window's own tool button read as `name`, not that of the preview beneath it;
    // none where it does not show (behind the tool bar's overflow button, say).
    std::optional<ScreenReader::Object> ownButton(const DesktopSession::Window& window, const QString& name)
    {
        const QRect area = inner(window);
        const QList<ScreenReader::Object> buttons = reader.waitFor(
            QStringLiteral("Tallyform for 2015"), ScreenReader::Role::PushButton,
            [&](const QString& read) { return read == name; }, kWindowMs);
        for (const ScreenReader::Object& button : buttons) {
            if (area.contains(button.place))
                return button;
        }
        return std::nullopt;
    }
};

// The recipients' preview turns to its next page at a click on its Next Page button, and
// back to the first at the Page Up key, the page shown changing with each.
TEST_F(PreviewPagesOnADesktop, APreviewsPagesTurnWithAClickAndAKey)
{
    QImage first;
    const std::optional<DesktopSession::Window> preview = openRecipientsPreview(first);
    ASSERT_TRUE(preview);
    ASSERT_FALSE(first.isNull()) << "the page never stood still";

    const std::optional<ScreenReader::Object> next = ownButton(*preview, QStringLiteral("Next Page"));
    ASSERT_TRUE(next) << "no Next Page button of the window shows";
    ASSERT_TRUE(session.click(next->centre()));
    handled();
    EXPECT_TRUE(waitUntil([&] {
        const QImage now = pageArea(*preview);
        return !now.isNull() && now != first;
    })) << "the page did not turn at the click";

    ASSERT_TRUE(session.keys({QStringLiteral("Page_Up")}));
    handled();
    EXPECT_TRUE(waitUntil([&] { return pageArea(*preview) == first; })) << "the first page did not come back at the key";
}

// At the size it opens at, the preview shows every control of its tool bar, Last Page and
// Print... among them, whole inside the window; End turns to the last page and Home back
// to the first, as Ctrl+End and Ctrl+Home do.
TEST_F(PreviewPagesOnADesktop, APreviewOpensWithItsControlsInViewAndEndAndHomeTurnToTheLastAndFirstPage)
{
    QImage first;
    const std::optional<DesktopSession::Window> preview = openRecipientsPreview(first);
    ASSERT_TRUE(preview);
    ASSERT_FALSE(first.isNull()) << "the page never stood still";
    // A screen reader reads Print... as "Print".
    for (const QString& name : {QStringLiteral("Print"), QStringLiteral("Last Page"), QStringLiteral("Next Page")})
        EXPECT_TRUE(ownButton(*preview, name))
            << name.toStdString() << " does not show; the buttons read: "
            << reader.namesOf(QStringLiteral("Tallyform for 2015"), ScreenReader::Role::PushButton).join(u", ").toStdString();

    ASSERT_TRUE(session.keys({QStringLiteral("End")}));
    handled();
    ASSERT_TRUE(waitUntil([&] {
        const QImage now = pageArea(*preview);
        return !now.isNull() && now != first;
    })) << "End did not turn the page";
    const QImage last = stillPageArea(*preview);
    ASSERT_FALSE(last.isNull());
    ASSERT_TRUE(session.keys({QStringLiteral("Home")}));
    handled();
    EXPECT_TRUE(waitUntil([&] { return pageArea(*preview) == first; })) << "Home did not turn to the first page";
    ASSERT_TRUE(session.keys({QStringLiteral("ctrl+End")}));
    handled();
    EXPECT_TRUE(waitUntil([&] { return pageArea(*preview) == last; })) << "Ctrl+End did not turn to the last page";
    // Next Page at the last page changes nothing: End went to the last.
    ASSERT_TRUE(session.keys({QStringLiteral("Page_Down")}));
    handled();
    EXPECT_EQ(stillPageArea(*preview), last) << "End did not turn to the last page";
    ASSERT_TRUE(session.keys({QStringLiteral("ctrl+Home")}));
    handled();
    EXPECT_TRUE(waitUntil([&] { return pageArea(*preview) == first; })) << "Ctrl+Home did not turn to the first page";
}

} // namespace
