// Where the program's windows open, over every window it opens as a user opens them: the
// windows of the shared walk (every screen of the Tax Forms menu, the windows outside that
// menu), every item of the main window's menus, and whatever those open beside them. Each
// stands with its frame, title bar included, inside the work area of the screen it opens
// on once it is framed, and is a window of the main window, which the window manager keeps
// it in front of, of a kind the window manager is told the owner of. The help window,
// asked for from every place that opens it, and the windows the screens open beside them
// (the e-file screen's, the previews) stand over the window that asked and are windows
// of it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyleOptionTitleBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QWindow>

#include <functional>
#include <string>

#include "Eventually.h"
#include "FramedPlacement.h"
#include "HelpWindow.h"
#include "MainMenuLayout.h"
#include "ProgramIcon.h"
#include "ProgramWindows.h"
#include "WindowShowWatch.h"
#include "frmEfileNotice.h"
#include "frmEfiledList.h"
#include "frmPrintCriteria.h"
#include "frmTaxEfile.h"

namespace {

// The frame stands inside the area along one side: wholly, or, for a window longer than
// the area, from the area's start (its title bar and top left corner in view).
bool alongInside(int start, int length, int areaStart, int areaLength)
{
    if (length > areaLength)
        return start == areaStart;
    return start >= areaStart && start + length <= areaStart + areaLength;
}

bool standsInside(const QWidget& shown)
{
    const QScreen* screen = shown.screen();
    if (!screen)
        return false;
    const QRect area = screen->availableGeometry();
    const QRect frame = FrameGeometryNow(shown);
    return alongInside(frame.left(), frame.width(), area.left(), area.width())
        && alongInside(frame.top(), frame.height(), area.top(), area.height());
}

std::string placeOf(const QWidget& shown)
{
    const QRect frame = FrameGeometryNow(shown);
    const QRect area = shown.screen() ? shown.screen()->availableGeometry() : QRect();
    return "frame at " + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " + std::to_string(frame.width())
        + "x" + std::to_string(frame.height()) + ", work area " + std::to_string(area.x()) + "," + std::to_string(area.y())
        + " " + std::to_string(area.width()) + "x" + std::to_string(area.height());
}

// The window the window manager keeps this one in front of, and the one that one is kept
// in front of, up to a window of none.
bool inFrontOf(const QWidget& shown, const QWidget& main)
{
    for (const QWindow* under = shown.windowHandle() ? shown.windowHandle()->transientParent() : nullptr; under;
         under = under->transientParent()) {
        if (under == main.windowHandle())
            return true;
    }
    return false;
}

// Whether the window manager is told which window this one belongs to: the program's
// platform tells it for dialogs, tool windows and their kind, never for a window of
// the plain type, which it then places and stacks as a window of none.
bool toldItsOwner(const QWidget& shown)
{
    switch (shown.windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

// Whether `shown` stands over `asking`, frames and all: it covers the middle of the window
// that asked for it, or, being the smaller of the two, stands with its own middle over it.
bool standsOver(const QWidget& shown, const QWidget& asking)
{
    const QRect frame = FrameGeometryNow(shown);
    const QRect under = FrameGeometryNow(asking);
    if (qint64(frame.width()) * frame.height() < qint64(under.width()) * under.height())
        return under.contains(frame.center());
    return frame.contains(under.center());
}

// Whether a window's title shows whole on its title bar: the title in the bold face a
// title bar shows it in, against the room the platform's style leaves it beside the
// window's icon and buttons on a bar as wide as the window's frame.
bool titleFits(const QWidget& framed, int frameWidth, std::string& room)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(&framed);
    bar.rect = QRect(0, 0, frameWidth, 24);
    bar.text = framed.windowTitle();
    bar.icon = framed.windowIcon();
    bar.titleBarFlags = framed.windowFlags();
    bar.titleBarState = 0;
    bar.subControls = QStyle::SC_All;
    const QRect label = framed.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &framed);
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int needs = QFontMetrics(bold).horizontalAdvance(bar.text);
    room = std::to_string(needs) + " pixels of title for " + std::to_string(label.width());
    return needs <= label.width();
}

HelpWindow* shownHelpWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<HelpWindow*>(top); help && help->isVisible())
            return help;
    }
    return nullptr;
}

// The items of the menus, depth first, as the menu bar holds them: each item a user can
// see, separators and submenus aside.
void collectItems(const QList<MenuEntry>& entries, QList<const MenuEntry*>& items)
{
    for (const MenuEntry& entry : entries) {
        if (!entry.Visible || entry.isSeparator())
            continue;
        if (entry.isMenu())
            collectItems(entry.Items, items);
        else
            items.append(&entry);
    }
}

class WindowPlacement : public ProgramWindows {
protected:
    // The main window as the program opens it: maximised.
    void sizeMainWindow(frmMain& main) override
    {
        main.showMaximized();
        settle();
    }

    // Every window of the program on the screen now but the main window, each checked
    // once in each of its showings.
    void checkShownWindows(const std::string& where)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == window.get() || !top->isVisible() || top->windowType() == Qt::Popup
                || top->windowType() == Qt::ToolTip || checkedNow.contains(top))
                continue;
            checkedNow.append(top);
            const QPointer<QWidget> shown = top;
            const std::string name = where + ": " + top->metaObject()->className() + " \""
                + top->windowTitle().toStdString() + "\"";
            EXPECT_TRUE(eventually([&] { return !shown || standsInside(*shown); }))
                << name << ", " << (shown ? placeOf(*shown) : std::string("closed"));
            if (shown) {
                EXPECT_TRUE(inFrontOf(*shown, *window)) << name << " is no window of the main window";
                EXPECT_TRUE(toldItsOwner(*shown)) << name << " is a window of the plain kind, of no owner to the "
                                                                 "window manager";
            }
            ++windowsChecked;
        }
        // A window hidden and shown again is placed again.
        checkedNow.removeIf([](const QPointer<QWidget>& checked) { return !checked || !checked->isVisible(); });
    }

    // Closes every window of the program but the main window.
    void closeOtherWindows()
    {
        for (int round = 0; round < 5; ++round) {
            bool closed = false;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top != window.get() && top->isVisible() && top->windowType() != Qt::ToolTip) {
                    top->close();
                    closed = true;
                }
            }
            settle();
            if (!closed)
                break;
        }
        checkedNow.clear();
    }

    // The program's help pages in the program folder, as the program installs them.
    void installHelpPages()
    {
        const QDir shipped(QStringLiteral(HELP_PAGES));
        const QString folder = programFolder() + QStringLiteral("Tallyform2015.help");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& page : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(page), folder + QLatin1Char('/') + page));
    }

    // Each button of the screen that reads "Help", clicked as the user clicks it: the help
    // window shows a page, in front of the window of the screen that asked, over the
    // middle of that screen and inside the work area.
    void askForHelpFrom(QWidget* screen, const std::string& where)
    {
        const QPointer<QWidget> asking = screen;
        for (QAbstractButton* help : screen->findChildren<QAbstractButton*>()) {
            if (!asking || !help->isVisible() || !help->isEnabled() || help->text().remove(QLatin1Char('&')) != u"Help")
                continue;
            const std::string name = where + " " + help->objectName().toStdString();
            // A help window still open from before is not taken for the one this asks for.
            if (HelpWindow* before = shownHelpWindow())
                before->close();
            QApplication::setActiveWindow(screen->window());
            settle();
            prompter.shown.clear();
            QTest::mouseClick(help, Qt::LeftButton);
            settle();
            ++helpAsked;
            EXPECT_TRUE(prompter.shown.isEmpty()) << name << ": " << prompter.shown.constFirst().text.toStdString();
            const QPointer<HelpWindow> shown = shownHelpWindow();
            EXPECT_NE(shown, nullptr) << name << ": no help window";
            if (!shown || !asking)
                continue;
            EXPECT_FALSE(shown->txtPage->toPlainText().isEmpty()) << name;
            EXPECT_TRUE(toldItsOwner(*shown)) << name << ": the help window is a window of none";
            EXPECT_TRUE(shown->windowHandle() && shown->windowHandle()->transientParent() == asking->window()->windowHandle())
                << name << ": the help window is no window of the screen that asked, but of "
                << (shown->owner() ? shown->owner()->metaObject()->className() : "none") << " asking "
                << asking->window()->metaObject()->className();
            const QRect over(asking->mapToGlobal(QPoint(0, 0)), asking->size());
            EXPECT_TRUE(eventually([&] { return !shown || (standsInside(*shown) && FrameGeometryNow(*shown).contains(over.center())); }))
                << name << ": " << (shown ? placeOf(*shown) : std::string("closed")) << ", the screen at "
                << over.x() << "," << over.y() << " " << over.width() << "x" << over.height();
        }
    }

    // Each item of the menus chosen in turn, without an e-file account and again with one
    // (which enables the items that need it), `check` run on what it opened before that is
    // closed; a window shown modally is checked while it waits, then cancelled. Exit is
    // not chosen. `chosen` gets the items chosen.
    void chooseEveryMenuItem(const std::function<void(const std::string& where)>& check, QSet<QString>& chosen)
    {
        QList<const MenuEntry*> items;
        collectItems(MainMenuBar(), items);
        std::string where;
        const WindowShowWatch modalWatch(WindowShowWatch::Kind::Modal, [&](QWidget* modal) {
            check(where + " (shown modally)");
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        const auto chooseEachItem = [&] {
            loadWithNavigator();
            sizeMainWindow(*window);
            for (const MenuEntry* item : items) {
                QAction* action = window->menuItem(item->Control);
                ASSERT_NE(action, nullptr) << item->Control.toStdString();
                if (item->Control == QLatin1String("mnuExit") || !action->isEnabled())
                    continue;
                where = item->Control.toStdString();
                prompter.answers.clear();
                action->trigger();
                settle();
                check(where);
                closeOtherWindows();
                chosen.insert(item->Control);
            }
        };
        chooseEachItem();
        exec(QStringLiteral("UPDATE EfileAccount SET AccountCreated = '-1', UserID = '12345678-0001', "
                            "PartnerWebAddress = 'https://partner.example.com/Secure/PrintForms.aspx'"));
        chooseEachItem();
    }

    // The reports screen opened from its menu item, the master database report chosen and
    // previewed: the windows the preview opens, and the screen (null where it did not come).
    QList<QWidget*> masterReportPreviews(frmPrintCriteria*& reports)
    {
        window->menuItem(QStringLiteral("mnuPayerInfo"))->trigger();
        settle();
        reports = window->findChild<frmPrintCriteria*>();
        if (!reports)
            return {};
        const int master = reports->cboReports->findText(QStringLiteral("Master Database Report"));
        reports->cboReports->setCurrentIndex(master);
        Q_EMIT reports->cboReports->activated(master);
        settle();
        return windowsOpenedBy([&] { QTest::mouseClick(reports->cmdPreview, Qt::LeftButton); });
    }

    // The windows of the program that `step` brings on the screen, in the order Qt holds
    // them.
    static QList<QWidget*> windowsOpenedBy(const std::function<void()>& step)
    {
        QList<QWidget*> before;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                before.append(top);
        }
        step();
        settle();
        QList<QWidget*> opened;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !before.contains(top) && top->windowType() != Qt::ToolTip
                && top->windowType() != Qt::Popup)
                opened.append(top);
        }
        return opened;
    }

    // A window opened for `asking`: a window of it, of a kind the window manager is told
    // the owner of, over it and inside the work area once framed.
    void checkOwnedBy(QWidget* shown, const QWidget& asking, const std::string& name)
    {
        ASSERT_NE(shown, nullptr) << name << ": no window opened";
        EXPECT_TRUE(toldItsOwner(*shown)) << name << " is a window of the plain kind, of no owner to the window manager";
        EXPECT_TRUE(shown->windowHandle() && shown->windowHandle()->transientParent() == asking.window()->windowHandle())
            << name << " is no window of " << asking.window()->metaObject()->className();
        const QPointer<QWidget> held = shown;
        EXPECT_TRUE(eventually([&] { return !held || (standsInside(*held) && standsOver(*held, *asking.window())); }))
            << name << ": " << (held ? placeOf(*held) : std::string("closed")) << ", over "
            << placeOf(*asking.window());
    }

    QList<QPointer<QWidget>> checkedNow;
    int windowsChecked = 0;
    int helpAsked = 0;
};

TEST_F(WindowPlacement, EveryWindowOfTheWalkStandsInsideTheScreenInFrontOfTheMainWindow)
{
    int walked = 0;
    forEachWindow([&](QWidget*, const std::string& where) { checkShownWindows(where); }, &walked);
    EXPECT_GT(walked, 35);
    // The windows outside the workspace among them.
    EXPECT_GE(windowsChecked, 10);
}

// The help window asked for from every screen of the walk that has a Help button, from
// the backup and restore window and from the Help menu: each time in front of the window
// that asked, over the middle of the screen.
TEST_F(WindowPlacement, TheHelpWindowStandsOverEachScreenThatAsksForIt)
{
    installHelpPages();
    forEachWindow([&](QWidget* screen, const std::string& where) { askForHelpFrom(screen, where); });
    // The print, payer, recipient, import, reports and e-file screens.
    EXPECT_GE(helpAsked, 6);

    // The backup and restore window, which the Utilities menu opens over the main window.
    window->menuItem(QStringLiteral("mnuBakRes"))->trigger();
    settle();
    QWidget* archive = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("frmArchive"))
            archive = top;
    }
    ASSERT_NE(archive, nullptr);
    const int before = helpAsked;
    askForHelpFrom(archive, "backup and restore");
    EXPECT_EQ(helpAsked, before + 1);
    archive->close();
    settle();

    // The Help menu's user guide, over the main window.
    window->menuItem(QStringLiteral("mnuCont"))->trigger();
    settle();
    const QPointer<HelpWindow> shown = shownHelpWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(toldItsOwner(*shown));
    EXPECT_EQ(shown->windowHandle()->transientParent(), window->windowHandle());
}

// Each item of the menus chosen in turn, what it opens checked and closed; a window shown
// modally is checked while it waits, then cancelled. The e-file items are chosen without
// an e-file account and again with one, which enables the items that need it. Exit ends
// the program, which opens no window of its own here (its backup question is the
// prompter's).
TEST_F(WindowPlacement, EveryWindowAMenuItemOpensStandsInsideTheScreenInFrontOfTheMainWindow)
{
    QSet<QString> chosen;
    chooseEveryMenuItem([&](const std::string& where) { checkShownWindows(where); }, chosen);
    EXPECT_GT(chosen.size(), 45);
    EXPECT_GE(windowsChecked, 10);
}

// The windows the screens open beside them, with the main window standing away from the
// screen's corner: the e-file screen, opened through the main window's e-file services
// as the log-in opens it, and its notice; the e-filed recipients of the payer clicked in
// its list of e-filed payers, and that list's report; the master database report of the
// reports screen. Each is a window of the window that asked for it, of a kind the window
// manager is told the owner of, and stands over that window inside the work area.
TEST_F(WindowPlacement, EveryWindowAScreenOpensBesideItBelongsToTheWindowThatAskedAndStandsOverIt)
{
    // Payer 1 has e-filed its 1099-MISC of recipient 1.
    exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FNAME, R_LNAME, FINISHED, "
                        "EFILE, CORRECTED, VOID) VALUES (1, 1, '1', '212-34-5678', 'Pat', 'Lee', -1, 'Y', '', '')"));
    exec(QStringLiteral("UPDATE PERSON SET [1099MISC] = -1 WHERE PersID = 1"));
    exec(QStringLiteral("INSERT INTO EfileLog (CompanyID, PayerName, TaxForm, FileIndicator, Agency, Pay_Year, Filed) "
                        "VALUES (1, 'Acme Supply', '1099MISC', 'OO', 'IRS', '2015', -1)"));
    loadWithNavigator();
    const QRect area = window->screen()->availableGeometry();
    window->showNormal();
    // In the right half of the screen, below its top.
    window->setGeometry(area.left() + area.width() / 2, area.top() + area.height() / 4, area.width() / 2 - 20,
                        area.height() * 3 / 4 - 40);
    settle();

    const QList<QWidget*> efile
        = windowsOpenedBy([&] { ShowTaxEfile(window->efileServices(), QStringLiteral("12345678-0001")); });
    auto* screen = ShownWindow<frmTaxEfile>();
    ASSERT_NE(screen, nullptr);
    checkOwnedBy(screen, *window, "the e-file screen");
    // Its notice beside it, a window of it.
    auto* notice = screen->findChild<frmEfileNotice*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(efile.contains(notice));
    EXPECT_TRUE(toldItsOwner(*notice));
    EXPECT_EQ(notice->windowHandle()->transientParent(), screen->windowHandle());

    QTest::mouseClick(screen->optMultiple, Qt::LeftButton);
    settle();
    const int misc = screen->cboTaxForms->findText(QStringLiteral("1099-MISC"));
    screen->cboTaxForms->setCurrentIndex(misc);
    Q_EMIT screen->cboTaxForms->activated(misc);
    settle();
    ASSERT_GE(screen->lstPayersEfiled->count(), 1);
    const QList<QWidget*> listed = windowsOpenedBy([&] { pick(screen->lstPayersEfiled, 0); });
    ASSERT_EQ(listed.size(), 1);
    auto* recipients = qobject_cast<frmEfiledList*>(listed.constFirst());
    checkOwnedBy(recipients, *screen, "the e-filed recipients");
    ASSERT_NE(recipients, nullptr);
    const QList<QWidget*> report = windowsOpenedBy([&] { QTest::mouseClick(recipients->cmdView, Qt::LeftButton); });
    ASSERT_EQ(report.size(), 1);
    checkOwnedBy(report.constFirst(), *recipients, "the e-filed recipients' report");
    closeOtherWindows();

    frmPrintCriteria* reports = nullptr;
    const QList<QWidget*> previews = masterReportPreviews(reports);
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(previews.size(), 2);
    for (QWidget* preview : previews)
        checkOwnedBy(preview, *reports, "the master database report \"" + preview->windowTitle().toStdString() + "\"");
}

// Every window of the program carries the program's icon in its title bar: the screens of
// the workspace on the bars their frames draw, the main window and every window of its own
// on the bar the window manager draws.
class WindowIcons : public WindowPlacement {
protected:
    void checkIcons(const std::string& where)
    {
        const qint64 icon = ProgramIcon().cacheKey();
        for (QMdiSubWindow* frame : window->MDIClient->subWindowList()) {
            if (!frame->isVisible())
                continue;
            ++framesChecked;
            EXPECT_EQ(frame->windowIcon().cacheKey(), icon)
                << where << ": the frame of \"" << frame->windowTitle().toStdString() << "\"";
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)
                continue;
            ++windowsChecked;
            EXPECT_EQ(top->windowIcon().cacheKey(), icon)
                << where << ": " << top->metaObject()->className() << " \"" << top->windowTitle().toStdString() << "\"";
        }
    }
    int framesChecked = 0;
};

// The screens of the walk with the navigator beside them, the windows of their own the
// walk opens (the import error list among them), what the menus open, and the previews of
// a report.
TEST_F(WindowIcons, EveryWindowOfTheProgramCarriesItsIcon)
{
    const auto check = [&](const std::string& where) { checkIcons(where); };
    forEachWindow([&](QWidget*, const std::string& where) { check(where); });
    QSet<QString> chosen;
    chooseEveryMenuItem(check, chosen);
    EXPECT_GT(framesChecked, 60);
    EXPECT_GE(windowsChecked, 20);

    frmPrintCriteria* reports = nullptr;
    const QList<QWidget*> previews = masterReportPreviews(reports);
    EXPECT_EQ(previews.size(), 2);
    for (QWidget* preview : previews)
        EXPECT_EQ(preview->windowIcon().cacheKey(), ProgramIcon().cacheKey()) << preview->windowTitle().toStdString();
}

// The main window as a 1366 x 768 screen holds it, less its task bar and title bar. On a
// desktop (app_tests.OnADesktop.WindowTitles) the screen is 1366 x 768 and the frames are
// the window manager's.
class WindowTitles : public WindowPlacement {
protected:
    void sizeMainWindow(frmMain& main) override
    {
        main.showNormal();
        main.resize(1366, 708);
        settle();
    }

    // Each window shown now, its title whole on its title bar: the screens of the
    // workspace on the bars their frames draw, and every window of its own on the bar the
    // window manager draws across its frame.
    void checkTitles(const std::string& where)
    {
        for (QMdiSubWindow* frame : window->MDIClient->subWindowList()) {
            if (!frame->isVisible())
                continue;
            ++workspaceTitles;
            std::string room;
            EXPECT_TRUE(titleFits(*frame, frame->width(), room))
                << where << ": \"" << frame->windowTitle().toStdString() << "\": " << room;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip
                || (top->windowFlags() & Qt::FramelessWindowHint))
                continue;
            ++windowTitles;
            // On a desktop the window manager frames a window after it shows: its title
            // bar is measured once the frame is there.
            const QPointer<QWidget> shown = top;
            std::string room;
            EXPECT_TRUE(eventually([&] { return !shown || titleFits(*shown, FrameGeometryNow(*shown).width(), room); }))
                << where << ": " << top->metaObject()->className() << " \"" << top->windowTitle().toStdString()
                << "\": " << room << (shown ? "; " + placeOf(*shown) + ", window " + std::to_string(shown->width()) + "x"
                           + std::to_string(shown->height()) + (shown->isVisible() ? "" : ", hidden")
                                   : std::string());
        }
    }
    int workspaceTitles = 0;
    int windowTitles = 0;
};

// In a main window on a 1366 x 768 screen, every window shows its title whole: the
// screens of the walk with the navigator beside them and the windows of their own the
// walk opens, and what the menus open, in the workspace or beside it.
TEST_F(WindowTitles, EveryWindowOfTheWalkShowsItsTitleWhole)
{
    forEachWindow([&](QWidget*, const std::string& where) { checkTitles(where); });
    EXPECT_GT(workspaceTitles, 40);
    EXPECT_GE(windowTitles, 10);
}

TEST_F(WindowTitles, EveryWindowAMenuItemOpensShowsItsTitleWhole)
{
    QSet<QString> chosen;
    chooseEveryMenuItem([&](const std::string& where) { checkTitles(where); }, chosen);
    EXPECT_GT(workspaceTitles, 20);
    EXPECT_GE(windowTitles, 10);
}

} // namespace
