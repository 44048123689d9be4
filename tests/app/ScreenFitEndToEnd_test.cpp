// Every screen of the Tax Forms menu in a main window on a 1366 x 768 and on a 1600 x
// 1000 screen, with the user guide and the Quick Help button as a user has them: it
// opens beside the navigator and inside the workspace, so the workspace (which holds the
// navigator too) never scrolls, and on every page every caption, box and button lies
// whole within the screen's width, with no scrolling to the side. A form taller than
// the room scrolls up and down inside its screen. The user guide and the Quick Help
// button keep inside the workspace, at its right edge and its lower left, whatever size
// the window takes.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "GuidanceWindows.h"
#include "HealthEntryFixture.h"
#include "TaxFormItems.h"
#include "TwipsGeometry.h"
#include "frmEfileGuide.h"
#include "frmQuickHelp.h"
#include "frmRollOverMsg.h"
#include "frmTaxPrint.h"
#include "frmTutorial.h"

namespace {

// Maximized windows on a 1366 x 768 and a 1600 x 1000 screen, less the task bar and the
// title bar.
const QSize SmallScreenWindow(1366, 708);
const QSize WideScreenWindow(1600, 940);

class ScreenFitEndToEnd : public HealthEntryEndToEnd {
protected:
    void sized(QSize size)
    {
        window->showNormal();
        window->resize(size);
        settle();
    }
    void onASmallScreen() { sized(SmallScreenWindow); }
    QWidget* frameOfPanel() const { return panel()->parentWidget(); }
    // The screen a Tax Forms item opens; null when none opened.
    QWidget* open(const char* item, const char* screen)
    {
        window->menuItem(QString::fromLatin1(item))->trigger();
        settle();
        return window->findChild<QWidget*>(QString::fromLatin1(screen));
    }
    static QScrollArea* formArea(QWidget* screen)
    {
        return screen ? screen->findChild<QScrollArea*>(QStringLiteral("scrForm")) : nullptr;
    }
    frmTutorial* userGuide() const { return window->guidance().openTutorial(); }
    // The workspace's window in front at a point of the workspace.
    QWidget* inFrontAt(QPoint at) const { return window->MDIClient->viewport()->childAt(at); }

    // The user guide (unless it is closed) stands along the workspace's right edge over
    // its whole height and the Quick Help button at its lower left, both shown and whole
    // inside the workspace, which has nothing to scroll to.
    void expectGuidanceInside(const std::string& where, bool guideOpen = true) const
    {
        SCOPED_TRACE(where);
        QWidget* shown = window->MDIClient->viewport();
        const QRect workspace = shown->rect();
        const auto describe = [&](const QWidget* panel) {
            const QRect place = panel->geometry();
            return std::to_string(place.width()) + "x" + std::to_string(place.height()) + " at "
                   + std::to_string(place.x()) + "," + std::to_string(place.y()) + " in "
                   + std::to_string(workspace.width()) + "x" + std::to_string(workspace.height());
        };
        frmTutorial* guide = userGuide();
        EXPECT_EQ(guide != nullptr, guideOpen);
        if (guide) {
            EXPECT_TRUE(guide->isVisible());
            EXPECT_TRUE(workspace.contains(guide->geometry())) << describe(guide);
            EXPECT_NEAR(workspace.right() - guide->geometry().right(), TwipsToPixelsX(*shown, 100), 1)
                << describe(guide);
            EXPECT_NEAR(guide->y(), TwipsToPixelsY(*shown, 10), 1) << describe(guide);
            EXPECT_NEAR(guide->geometry().bottom(), workspace.bottom(), 1) << describe(guide);
        }
        auto* quickHelp = window->findChild<frmQuickHelp*>();
        ASSERT_NE(quickHelp, nullptr);
        EXPECT_TRUE(quickHelp->isVisible());
        EXPECT_TRUE(workspace.contains(quickHelp->geometry())) << describe(quickHelp);
        EXPECT_NEAR(quickHelp->x(), TwipsToPixelsX(*shown, 100), 1) << describe(quickHelp);
        EXPECT_NEAR(workspace.bottom() - quickHelp->geometry().bottom(), TwipsToPixelsY(*shown, 200), 1)
            << describe(quickHelp);
        EXPECT_FALSE(window->MDIClient->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(window->MDIClient->verticalScrollBar()->isVisible());
    }
};

// The captions, boxes, lists and buttons of a page the user sees.
QList<QWidget*> shownControls(QWidget* page)
{
    QList<QWidget*> shown;
    for (QWidget* each : page->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(each) || qobject_cast<QLineEdit*>(each)
                             || qobject_cast<QComboBox*>(each) || qobject_cast<QAbstractButton*>(each);
        if (!control || !each->isVisible() || qobject_cast<QComboBox*>(each->parentWidget()))
            continue;
        if (qobject_cast<QScrollBar*>(each->parentWidget()) || qobject_cast<QTabWidget*>(each->parentWidget()))
            continue;   // a scroll bar's or a tab bar's own buttons
        if (auto* label = qobject_cast<QLabel*>(each); label && label->text().isEmpty())
            continue;
        shown << each;
    }
    return shown;
}

QString nameOf(QWidget* control)
{
    QString name = QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') + control->objectName();
    if (auto* label = qobject_cast<QLabel*>(control))
        name += QStringLiteral(" \"") + label->text() + QLatin1Char('"');
    return name;
}

// Every control of the page lies whole, from its left edge to its right, within what
// the screen's scrolling area shows, and nothing it sits in cuts it off at the side.
void expectWholeWidthInView(QScrollArea* area, QWidget* page, const QString& where)
{
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << where.toStdString();
    const int shownWidth = area->viewport()->width();
    for (QWidget* each : shownControls(page)) {
        const QString name = where + QLatin1Char(' ') + nameOf(each);
        const int left = each->mapTo(area->viewport(), QPoint(0, 0)).x();
        EXPECT_GE(left, 0) << name.toStdString();
        EXPECT_LE(left + each->width(), shownWidth) << name.toStdString();
        for (QWidget* holder = each->parentWidget(); holder && holder != area->viewport();
             holder = holder->parentWidget()) {
            const int inHolder = each->mapTo(holder, QPoint(0, 0)).x();
            EXPECT_TRUE(inHolder >= 0 && inHolder + each->width() <= holder->width())
                << name.toStdString() << " in " << holder->objectName().toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(each); label && !label->wordWrap()) {
            EXPECT_GE(each->width(), label->minimumSizeHint().width()) << name.toStdString();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(each)) {
            EXPECT_GE(each->width(), button->minimumSizeHint().width()) << name.toStdString();
        }
    }
}

TEST_F(ScreenFitEndToEnd, EveryScreenFitsTheWorkspaceBesideTheNavigatorOnA1366By768AndA1600By1000Screen)
{
    loadWithNavigator();
    QMdiArea* workspace = window->MDIClient;
    for (const QSize size : {SmallScreenWindow, WideScreenWindow}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        sized(size);
        int screens = 0;
        for (const TaxFormItem& item : TaxFormItems()) {
            SCOPED_TRACE(item.Control.toStdString());
            window->menuItem(item.Control)->trigger();
            settle();
            QWidget* screen = window->findChild<QWidget*>(item.Screen);
            ASSERT_NE(screen, nullptr);
            QMdiSubWindow* frame = frameOf(screen);
            ASSERT_NE(frame, nullptr);
            ASSERT_NE(panel(), nullptr);
            const QRect place = frame->geometry();
            EXPECT_GT(place.left(), frameOfPanel()->geometry().right());
            EXPECT_TRUE(workspace->viewport()->rect().contains(place))
                << place.width() << "x" << place.height() << " at " << place.x() << "," << place.y() << " in "
                << workspace->viewport()->width() << "x" << workspace->viewport()->height();
            // The 1095-B and 1095-C items close the user guide; the others open it with the
            // navigator.
            const bool closesGuide = item.Control == QLatin1String("mnu1095B") || item.Control == QLatin1String("mnu1095C");
            expectGuidanceInside(item.Control.toStdString(), !closesGuide);
            QScrollArea* area = formArea(screen);
            ASSERT_NE(area, nullptr);
            const QList<QTabWidget*> tabs = area->widget()->findChildren<QTabWidget*>();
            if (tabs.isEmpty()) {
                expectWholeWidthInView(area, area->widget(), item.Control);
            } else {
                for (int page = 0; page < tabs.front()->count(); ++page) {
                    tabs.front()->setCurrentIndex(page);
                    settle();
                    expectWholeWidthInView(area, area->widget(),
                                           item.Control + QStringLiteral(" page ") + QString::number(page));
                }
                tabs.front()->setCurrentIndex(0);
            }
            ++screens;
            closeLettingEditsGo(frame);
        }
        EXPECT_EQ(screens, TaxFormItems().size());
    }
}

// The user guide and the Quick Help button are placed again whenever the main window
// changes its size, made smaller as well as larger, so neither stands past the workspace
// nor away from its edge.
TEST_F(ScreenFitEndToEnd, TheUserGuideAndQuickHelpFollowTheWorkspaceAsTheWindowChangesSize)
{
    loadWithNavigator();
    screenSized(*window);
    ASSERT_NE(open("mnu1099MISC", "frm1099MISC"), nullptr);
    expectGuidanceInside("1600x1000");
    for (const QSize size : {SmallScreenWindow, WideScreenWindow, QSize(1366, 768)}) {
        sized(size);
        expectGuidanceInside(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    }
}

// On a print screen maximised at 1366 x 768 the copy boxes stay in view: a user guide
// the program brings up (closing the test-print notice does) comes up behind the
// maximised screen, and one the user asks for from the Help menu comes to the front at
// the workspace's right edge, clear of the copy boxes at the screen's left.
TEST_F(ScreenFitEndToEnd, TheUserGuideLeavesTheCopyBoxesOfAMaximisedPrintScreenInView)
{
    loadWithNavigator();
    onASmallScreen();
    ASSERT_NE(open("mnuTaxPrint", "frmTaxPrint"), nullptr);
    auto* screen = window->findChild<frmTaxPrint*>();
    ASSERT_NE(screen, nullptr);
    QMdiSubWindow* frame = frameOf(screen);
    ASSERT_NE(frame, nullptr);
    frame->showMaximized();
    settle();
    const int payer = screen->cboPayer->findText(QStringLiteral("Acme Supply"), Qt::MatchContains);
    ASSERT_GE(payer, 0);
    screen->cboPayer->setCurrentIndex(payer);
    Q_EMIT screen->cboPayer->activated(payer);
    settle();
    const int w2 = screen->cboTaxForm->findText(QStringLiteral("W-2"));
    ASSERT_GE(w2, 0);
    screen->cboTaxForm->setCurrentIndex(w2);
    Q_EMIT screen->cboTaxForm->activated(w2);
    settle();
    screen->optLaser->setChecked(true);
    settle();

    const auto expectCopiesInView = [&] {
        int shown = 0;
        for (QCheckBox* copy : screen->chkCopies) {
            if (!copy->isVisible())
                continue;
            ++shown;
            QWidget* front = inFrontAt(copy->mapTo(window->MDIClient->viewport(), copy->rect().center()));
            EXPECT_TRUE(front == copy || copy->isAncestorOf(front)) << copy->text().toStdString();
        }
        EXPECT_GE(shown, 3);
    };
    frmRollOverMsg* notice = window->guidance().openNotice();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisible());
    QTest::mouseClick(notice->cmdClose, Qt::LeftButton);
    settle();
    frmTutorial* guide = userGuide();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_TRUE(frame->isAncestorOf(inFrontAt(guide->geometry().center())));
    expectCopiesInView();

    window->menuItem(QStringLiteral("mnuTutorial"))->trigger();
    settle();
    QWidget* front = inFrontAt(guide->geometry().center());
    EXPECT_TRUE(front == guide || guide->isAncestorOf(front));
    expectGuidanceInside("asked for");
    expectCopiesInView();
}

// A form taller than the room scrolls inside its screen, whose window ends at the
// workspace's bottom edge, and scrolling it brings its last boxes and its buttons into
// view.
TEST_F(ScreenFitEndToEnd, AFormTallerThanTheRoomScrollsInsideItsScreen)
{
    loadWithNavigator();
    onASmallScreen();
    QWidget* screen = open("mnuW3C", "frmW3C");
    QScrollArea* area = formArea(screen);
    ASSERT_NE(area, nullptr);
    QMdiSubWindow* frame = frameOf(screen);
    ASSERT_NE(frame, nullptr);
    ASSERT_GT(area->widget()->height(), area->viewport()->height());
    EXPECT_EQ(frame->geometry().bottom(), window->MDIClient->viewport()->rect().bottom());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // The focus coming to the last box brings it into view.
    auto* email = screen->findChild<QLineEdit*>(QStringLiteral("txtEmail"));
    ASSERT_NE(email, nullptr);
    const auto inView = [area](QWidget* control) {
        return area->viewport()->rect().contains(QRect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size()));
    };
    ASSERT_FALSE(inView(email));
    activateInWorkspace(screen);
    email->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(inView(email));
    auto* save = screen->findChild<QAbstractButton*>(QStringLiteral("cmdSave"));
    ASSERT_NE(save, nullptr);
    area->ensureWidgetVisible(save);
    settle();
    EXPECT_TRUE(inView(save));
}

// The record buttons of a return screen stay in view below its form while the form
// scrolls: on a screen laid out in cells and on one laid out at its form's twips (made
// shorter than its form here, as a user may make it).
TEST_F(ScreenFitEndToEnd, AReturnScreensButtonsStayInViewBelowItsScrollingForm)
{
    loadWithNavigator();
    onASmallScreen();
    for (const auto& [item, name] : {std::pair{"mnu1099MISC", "frm1099MISC"}, std::pair{"mnu1099CAP", "frm1099CAP"}}) {
        SCOPED_TRACE(name);
        QWidget* screen = open(item, name);
        QScrollArea* area = formArea(screen);
        ASSERT_NE(area, nullptr);
        QMdiSubWindow* frame = frameOf(screen);
        ASSERT_NE(frame, nullptr);
        if (area->widget()->height() <= area->viewport()->height()) {
            frame->resize(frame->width(), frame->height() - (area->widget()->height() - area->viewport()->height()) - 120);
            settle();
        }
        ASSERT_GT(area->widget()->height(), area->viewport()->height());
        area->verticalScrollBar()->setValue(0);
        settle();
        for (const char* command : {"cmdDelete", "cmdCompPrint", "cmdNew", "cmdSave"}) {
            SCOPED_TRACE(command);
            auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(command));
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(area->isAncestorOf(button));
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(screen->rect().contains(QRect(button->mapTo(screen, QPoint(0, 0)), button->size())));
        }
        closeLettingEditsGo(frame);
    }
}

// A screen's window made larger than its form, on a screen laid out in cells, one laid out
// at its form's twips and a health-coverage screen with its pages: the form and its record
// buttons stay where they stood, the buttons under the form and no further right than it,
// and the room right of the form and below it stays the ground.
TEST_F(ScreenFitEndToEnd, AScreenMadeLargerThanItsFormKeepsItsFormAndCommandsWhereTheyStood)
{
    loadWithNavigator();
    sized(WideScreenWindow);
    for (const auto& [item, name] : {std::pair{"mnu1099MISC", "frm1099MISC"}, std::pair{"mnu1099CAP", "frm1099CAP"},
                                     std::pair{"mnu1095B", "frm1095B"}}) {
        SCOPED_TRACE(name);
        QWidget* screen = open(item, name);
        QScrollArea* area = formArea(screen);
        ASSERT_NE(area, nullptr);
        QMdiSubWindow* frame = frameOf(screen);
        ASSERT_NE(frame, nullptr);
        ASSERT_FALSE(area->verticalScrollBar()->isVisible());
        const auto places = [&] {
            QHash<QWidget*, QRect> at;
            for (QWidget* each : shownControls(screen))
                at.insert(each, QRect(each->mapTo(screen, QPoint(0, 0)), each->size()));
            return at;
        };
        const QHash<QWidget*, QRect> before = places();
        int formRight = 0;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (area->isAncestorOf(it.key()))
                formRight = std::max(formRight, it.value().right());
        }
        const QRect room = window->MDIClient->viewport()->rect();
        frame->resize(std::min(frame->width() + 300, room.width() - frame->x()),
                      std::min(frame->height() + 200, room.height() - frame->y()));
        settle();
        ASSERT_GT(frame->width(), screen->sizeHint().width() + 100);
        const QHash<QWidget*, QRect> after = places();
        for (const char* command : {"cmdDelete", "cmdCompPrint", "cmdSave"}) {
            SCOPED_TRACE(command);
            auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(command));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(after.contains(button));
            EXPECT_FALSE(area->isAncestorOf(button));
            EXPECT_LE(after.value(button).right(), formRight + 4);
            EXPECT_EQ(after.value(button), before.value(button));
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (area->isAncestorOf(it.key())) {
                EXPECT_EQ(after.value(it.key()), it.value()) << nameOf(it.key()).toStdString();
            }
        }
        closeLettingEditsGo(frame);
    }
}

// A form whose client area is given keeps its width and its places in a window too short
// for it: the window is not made wider to let its captions take fewer lines (the form is
// no wider than its client area at any size) and the form scrolls down instead. Each
// control stands where it stands in a window with room for the whole form.
TEST_F(ScreenFitEndToEnd, AFormWithAClientAreaOfItsOwnScrollsInAShortWindowInsteadOfGrowingWider)
{
    loadWithNavigator();
    struct ClientScreen {
        const char* item;
        const char* screen;
        int clientWidth;
    };
    const ClientScreen screens[] = {{"mnu1099MISC", "frm1099MISC", 10545}, {"mnu3922", "frm3922", 9540},
                                    {"mnuW2C", "frmW2C", 10425}, {"mnu1095C", "frm1095C", 12480}};
    for (const ClientScreen& each : screens) {
        SCOPED_TRACE(each.screen);
        const auto laidOut = [&](QSize windowSize, int& frameWidth, bool& scrolls) {
            sized(windowSize);
            QHash<QString, QRect> at;
            QWidget* screen = open(each.item, each.screen);
            QScrollArea* area = formArea(screen);
            QMdiSubWindow* frame = frameOf(screen);
            if (!area || !frame) {
                ADD_FAILURE() << "no screen or no form area";
                return at;
            }
            frameWidth = frame->width();
            scrolls = area->widget()->height() > area->viewport()->height();
            int right = 0;
            for (QWidget* control : shownControls(area->widget())) {
                const QRect place(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
                at.insert(nameOf(control), place);
                right = std::max(right, place.right() + 1);
            }
            EXPECT_LE(right, TwipsToPixelsX(*screen, each.clientWidth)) << windowSize.height();
            closeLettingEditsGo(frame);
            return at;
        };
        int roomyWidth = 0, shortWidth = 0;
        bool roomyScrolls = true, shortScrolls = false;
        const QHash<QString, QRect> roomy = laidOut(WideScreenWindow, roomyWidth, roomyScrolls);
        const QHash<QString, QRect> inShort = laidOut(QSize(SmallScreenWindow.width(), 460), shortWidth, shortScrolls);
        EXPECT_FALSE(roomyScrolls);
        EXPECT_TRUE(shortScrolls);
        EXPECT_EQ(shortWidth, roomyWidth);
        ASSERT_FALSE(roomy.isEmpty());
        for (auto it = roomy.cbegin(); it != roomy.cend(); ++it)
            EXPECT_EQ(inShort.value(it.key()), it.value()) << it.key().toStdString();
    }
}

// Made smaller, the main window keeps the screen inside its workspace: the screen gets
// narrower and its form scrolls. (A screen laid out at its paper form's twips keeps the
// one width of its form; this is a screen of captions, which wrap.)
TEST_F(ScreenFitEndToEnd, AScreenKeepsInsideTheWorkspaceWhenTheWindowIsMadeSmaller)
{
    loadWithNavigator();
    screenSized(*window);
    QWidget* screen = open("mnu1099Q", "frm1099Q");
    ASSERT_NE(screen, nullptr);
    QMdiSubWindow* frame = frameOf(screen);
    ASSERT_NE(frame, nullptr);
    const int wide = frame->width();
    // Room for three quarters of the screen's width right of where it stands.
    window->resize(frame->x() + wide * 3 / 4, 708);
    settle();
    EXPECT_LT(frame->width(), wide);
    EXPECT_TRUE(window->MDIClient->viewport()->rect().contains(frame->geometry()));
    EXPECT_FALSE(window->MDIClient->horizontalScrollBar()->isVisible());
}

// The e-file on-screen instructions beside the e-file screens show every step, the
// notes and the cost note whole, each text as tall as its lines: all in view on a 1366 x
// 768 screen, and on a shorter window scrolled into view, never cut.
TEST_F(ScreenFitEndToEnd, TheEfileInstructionsShowEveryStepAndNoteWhole)
{
    loadWithNavigator();
    for (const int windowHeight : {708, 420}) {
        SCOPED_TRACE(windowHeight);
        window->showNormal();
        window->resize(1366, windowHeight);
        settle();
        auto* guide = new frmEfileGuide(window.get());
        guide->Form_Load();
        guide->show();
        settle();
        for (int tab = 0; tab < guide->tabPayers->count(); ++tab) {
            SCOPED_TRACE(tab);
            guide->tabPayers->setCurrentIndex(tab);
            settle();
            QWidget* page = guide->tabPayers->currentWidget();
            auto* scrolled = qobject_cast<QScrollArea*>(page) ? qobject_cast<QScrollArea*>(page) : page->findChild<QScrollArea*>();
            QWidget* shownPart = scrolled ? scrolled->viewport() : page;
            const QList<QLabel*> texts = page->findChildren<QLabel*>();
            ASSERT_GE(texts.size(), 12);
            for (QLabel* text : texts) {
                SCOPED_TRACE(text->text().left(40).toStdString());
                EXPECT_GE(text->height(), text->heightForWidth(text->width()));
                if (scrolled && windowHeight != 708) {
                    scrolled->ensureWidgetVisible(text, 0, 0);
                    settle();
                }
                const QRect shown(text->mapTo(shownPart, QPoint(0, 0)), text->size());
                EXPECT_TRUE(shownPart->rect().contains(shown));
            }
        }
        guide->close();
        settle();
    }
}

} // namespace
