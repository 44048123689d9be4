// A box whose entry step selects its text keeps the selection when the user enters it
// with the mouse: the press that gives the focus puts the caret where it lands, and the
// release follows, at once or after the button was held a moment, so the first key typed
// after the click must still replace the whole text. The table is every box of every
// window the program opens that selects when entered, found by entering each box a user
// can reach (every page of the window's tab controls shown in turn) and looking at what
// its entry step did. Keys typed at once after such a click, before the entry step has run,
// replace what it selects as keys typed a moment later do, over the same table. Each screen
// of the Tax Forms menu is a test of its own, the navigator and the windows outside the
// menu others. On a desktop (the app_tests.OnADesktop.* entries, one for each test) the
// messages a click or a leave brings up are real message boxes, answered as a user
// answers them, so a box whose window loses the activation to one and gets it back must
// keep what its entry step selected.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QScreen>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QHash>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Eventually.h"
#include "ProgramWindows.h"
#include "QueuedInput.h"
#include "RealAnswers.h"
#include "WindowShowWatch.h"
#include "X11Keys.h"
#include "TaxFormItems.h"
#include "frm1095C.h"
#include "Boxes1095C.h"
#include "CodeListBox.h"
#include "ReturnForm.h"
#include "ReturnForms.h"

namespace {

// Closes whatever a click opens over the screen (an editor run modally, a list's
// drop-down) as it shows, for as long as it lives, so a click on a box that opens one comes
// back; a window that was up before is left alone, and so is a real message box on a
// desktop, which is answered as a user answers it.
class CloseWhatOpens {
public:
    CloseWhatOpens()
        : m_watch(WindowShowWatch::Kind::Modal | WindowShowWatch::Kind::Popup, [this](QWidget* shown) {
            if (OnADesktop() && qobject_cast<QMessageBox*>(shown))
                return;
            ++m_closed;
            if (auto* dialog = qobject_cast<QDialog*>(shown))
                dialog->reject();
            else
                shown->close();
        })
    {
    }
    // How many windows it closed.
    int closed() const { return m_closed; }

private:
    int m_closed = 0;
    WindowShowWatch m_watch;
};

// Whether a message box was shown while it lived.
class MessageBoxShown {
public:
    MessageBoxShown()
        : m_watch(WindowShowWatch::Kind::Modal, [](QWidget*) {}, [this](QWidget* shown) {
            m_shown = m_shown || qobject_cast<QMessageBox*>(shown);
            return false;
        })
    {
    }
    bool shown() const { return m_shown; }

private:
    bool m_shown = false;
    WindowShowWatch m_watch;
};

// A user's click into a box: the release already waiting as the press arrives, or the
// button held a moment, the press's steps run, before the release.
struct Click {
    const char* name;
    std::function<void(QLineEdit&)> make;
};
// On a desktop the pointer itself is put where the click lands first, and left there
// still: a move or a crossing the X server reports while the button is held would
// otherwise come from wherever the pointer was left (over a message box it answered), with
// no button down, and end the press there. A box below the screen's edge (the walk's main
// window is larger than the desktop's screen) has the pointer at the edge above it.
void PointerOver(const QLineEdit& box)
{
    if (!OnADesktop())
        return;
    const QRect screen = box.screen()->geometry();
    const QPoint center = box.mapToGlobal(box.rect().center());
    const QPoint at(std::clamp(center.x(), screen.left(), screen.right()),
                    std::clamp(center.y(), screen.top(), screen.bottom()));
    EXPECT_TRUE(Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
    EXPECT_TRUE(eventually([&] { return QCursor::pos() == at; })) << "the pointer did not come to the box";
    EXPECT_TRUE(queuedWorkDone());
}

const QList<Click>& Clicks()
{
    static const QList<Click> clicks = {
        {"a quick click",
         [](QLineEdit& box) {
             PointerOver(box);
             QueuedInput::click(box);
         }},
        {"a click held a moment",
         [](QLineEdit& box) {
             PointerOver(box);
             QWidget* top = box.window();
             const QPoint at = box.mapTo(top, box.rect().center());
             QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, at);
             EXPECT_TRUE(queuedWorkDone());
             QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, at);
         }},
    };
    return clicks;
}

class SelectionAfterAClick : public WithRealMessageBoxes<ProgramWindows> {
protected:
    // The widget that holds the focus for a box: the editable list whose text it is, or
    // the box itself.
    static QWidget* holderOf(QLineEdit& box)
    {
        if (auto* list = qobject_cast<QComboBox*>(box.parentWidget()); list && list->lineEdit() == &box)
            return list;
        return &box;
    }
    // A box a user reaches: shown, enabled and taking the focus, an editable list's text
    // among them; a spin box's own text box is the spin box's.
    static bool reachable(QLineEdit& box)
    {
        const QWidget* holder = holderOf(box);
        return box.isVisible() && box.isEnabled() && (holder->focusPolicy() & Qt::ClickFocus)
               && (holder != &box || !qobject_cast<const QComboBox*>(box.parentWidget()))
               && !qobject_cast<const QAbstractSpinBox*>(box.parentWidget());
    }

    // The window the user works in on the screen: its workspace window or its own.
    void bringForward(QWidget& screen)
    {
        ASSERT_TRUE(makeActive(screen));
        QMdiSubWindow* frame = frameOf(&screen);
        if (frame && frame->mdiArea()->activeSubWindow() != frame) {
            frame->mdiArea()->setActiveSubWindow(frame);
            settle();
        }
    }

    // The box scrolled into the view of the scroll areas it stands in, as the user sees
    // it before clicking it.
    static void inView(QLineEdit& box)
    {
        for (QWidget* up = box.parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up))
                area->ensureWidgetVisible(&box);
        }
    }

    // The page of the tab controls that holds the widget shown.
    static void showPageOf(QWidget& widget)
    {
        for (QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
            auto* tabs = qobject_cast<QTabWidget*>(up);
            for (int page = 0; tabs && page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(&widget))
                    tabs->setCurrentIndex(page);
            }
        }
        QTest::qWait(0);
    }

    // The window grown, where the box stands beyond its edge, until the box is inside it.
    static void roomFor(QLineEdit& box)
    {
        QWidget* top = box.window();
        const QPoint far = box.mapTo(top, box.rect().bottomRight());
        if (far.x() < top->width() && far.y() < top->height())
            return;
        top->resize(std::max(top->width(), far.x() + 40), std::max(top->height(), far.y() + 40));
        QTest::qWait(0);
        inView(box);
    }

    // Takes the focus from the box, that a click enters it: the screen's activation hands
    // the focus back to the box it last held, late on a loaded machine. Answers whether the
    // box is without it.
    static bool withoutFocus(const QPointer<QLineEdit>& box)
    {
        return eventually([&] {
            if (box && holderOf(*box)->hasFocus())
                holderOf(*box)->clearFocus();
            return queuedWorkDone() && box && !holderOf(*box)->hasFocus();
        });
    }

    static void letEntryStepsRun()
    {
        QTest::qWait(0);
        QTest::qWait(0);
    }

    // The box's window the active one again, as the next key needs it. On a desktop a
    // message box (`told`) leaves the window manager to hand the activation back once it
    // is answered, in its own time, with the focus to the box that held it: keys reach the
    // window only then. Otherwise the window is made active.
    static ::testing::AssertionResult activeAgain(const QPointer<QLineEdit>& box, bool told)
    {
        if (!box)
            return ::testing::AssertionSuccess();
        if (told && OnADesktop()) {
            if (eventually([&] {
                    return !box || (box->window()->isActiveWindow() && QApplication::focusWidget() == holderOf(*box));
                }))
                return ::testing::AssertionSuccess();
            const QWidget* active = QApplication::activeWindow();
            const QWidget* focus = QApplication::focusWidget();
            return ::testing::AssertionFailure()
                   << "the activation did not come back to the box after its message box: "
                   << (active ? active->objectName().toStdString() : "no window") << " is active, "
                   << (focus ? focus->objectName().toStdString() : "no widget") << " has the focus";
        }
        return makeActive(*box);
    }

    // What a box's entry step selects of what it holds: all of it, or its text without
    // the blanks around it.
    enum class Selects { Whole, Trimmed };
    static QString selectedPart(const QLineEdit& box, Selects selects)
    {
        return selects == Selects::Whole ? box.text() : box.text().trimmed();
    }
    // What the box selects when it is entered; none when it selects nothing. It is
    // entered from no box (no leave step runs) as the program enters a box, which the box
    // itself answers with no selection of its own.
    std::optional<Selects> selectsWhenEntered(QLineEdit& box)
    {
        enter(box);
        if (QApplication::focusWidget() != holderOf(box) || box.text().trimmed().isEmpty() || !box.hasSelectedText())
            return std::nullopt;
        if (box.selectedText() == box.text())
            return Selects::Whole;
        if (box.selectedText() == box.text().trimmed())
            return Selects::Trimmed;
        return std::nullopt;
    }
    static void enter(QLineEdit& box, Qt::FocusReason reason = Qt::OtherFocusReason)
    {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        box.deselect();
        const QPointer<QWidget> top = box.window();
        const bool active = top->isActiveWindow();
        const MessageBoxShown told;
        holderOf(box)->setFocus(reason);
        letEntryStepsRun();
        // A notice the entering showed, once answered, leaves the window manager to hand the
        // activation back to the box's window in its own time.
        if (active && told.shown() && OnADesktop()) {
            EXPECT_TRUE(eventually([&] { return !top || top->isActiveWindow(); }))
                << "the activation did not come back to the box's window after its notice";
        }
    }
    // Whether Backspace typed at the end of what the box holds takes its last character
    // back: a box whose keys do something else (a mark, a line whose key opens an editor)
    // is not emptied by it.
    static bool takesBackspace(const QPointer<QLineEdit>& box)
    {
        const QString held = box->text();
        const CloseWhatOpens closer;
        enter(*box);
        if (!box)
            return false;
        box->deselect();
        box->end(false);
        QueuedInput::key(*box, Qt::Key_Backspace, QStringLiteral("\b"));
        letEntryStepsRun();
        if (!box)
            return false;
        const bool took = closer.closed() == 0 && box->text() == held.chopped(1);
        box->setText(held);
        holderOf(*box)->clearFocus();
        return took;
    }
    // Backspace, as the window system hands it over, typed into the box just entered:
    // what the entry step selected is gone.
    static void backspaceEmpties(QLineEdit& box, Selects selected)
    {
        const QString before = box.text();
        QueuedInput::key(box, Qt::Key_Backspace, QStringLiteral("\b"));
        letEntryStepsRun();
        const QString left = selected == Selects::Whole ? box.text() : box.text().trimmed();
        EXPECT_EQ(left.toStdString(), "") << "Backspace in \"" << before.toStdString() << "\"";
    }

    // Every box of the screen that selects when entered, handed to `check` holding a text,
    // with what its entry step selects of it. Answers how many such boxes the screen has,
    // every page of its tab controls shown in turn.
    using SelectingBoxCheck = std::function<void(const QPointer<QLineEdit>& box, Selects selected)>;
    // The boxes found selecting, by the name of their window, as the sweeps found them.
    QHash<QString, QSet<QString>> selectingBoxes;
    int forEverySelectingBox(QWidget& screen, const SelectingBoxCheck& check)
    {
        QSet<const QLineEdit*> seen;
        int selecting = 0;
        const auto sweep = [&] {
            QList<QPointer<QLineEdit>> boxes;
            for (QLineEdit* found : screen.findChildren<QLineEdit*>())
                boxes.append(found);
            for (const QPointer<QLineEdit>& box : boxes) {
                if (!box)
                    continue;
                if (seen.contains(box) || !reachable(*box))
                    continue;
                seen.insert(box);
                SCOPED_TRACE(holderOf(*box)->objectName().toStdString());
                bringForward(screen);
                inView(*box);
                roomFor(*box);
                // An empty box, or one whose entry empties it (a prompt such as "City"),
                // is given a text of its own first.
                if (!box->text().isEmpty())
                    enter(*box);
                if (box->text().isEmpty())
                    box->setText(QStringLiteral("12"));
                const std::optional<Selects> selected = selectsWhenEntered(*box);
                if (!selected)
                    continue;
                ++selecting;
                selectingBoxes[box->window()->objectName()].insert(holderOf(*box)->objectName());
                check(box, *selected);
            }
        };
        sweep();
        for (QTabWidget* tabs : screen.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (!tabs->isTabEnabled(page))
                    continue;
                tabs->setCurrentIndex(page);
                settle();
                sweep();
            }
        }
        return selecting;
    }

    // Every box of the screen that selects when entered, entered by a click: the whole of
    // its text is selected once the click is over, and Backspace then empties it; entered
    // with the focus a Tab gives, Backspace empties it too.
    int clickIntoEverySelectingBox(QWidget& screen)
    {
        return forEverySelectingBox(screen, [&](const QPointer<QLineEdit>& box, Selects selected) {
            // Each click, then Backspace after each where the box takes it; looked at once
            // the clicks alone are done, since a key into a box whose keys open a window
            // leaves its screen to take the activation back.
            for (const bool withBackspace : {false, true}) {
                if (withBackspace && (!box || !takesBackspace(box)))
                    return;
                for (const Click& click : Clicks()) {
                    SCOPED_TRACE(std::string(click.name) + (withBackspace ? ", then Backspace" : ""));
                    if (!box)
                        return;
                    ASSERT_TRUE(withoutFocus(box)) << "the box kept the focus";
                    box->deselect();
                    const QString held = box->text();
                    const MessageBoxShown told;
                    {
                        const CloseWhatOpens closer;
                        click.make(*box);
                        letEntryStepsRun();
                        if (box && withBackspace) {
                            ASSERT_TRUE(activeAgain(box, told.shown()));
                            backspaceEmpties(*box, selected);
                        }
                    }
                    if (!box)
                        return;
                    EXPECT_TRUE(activeAgain(box, told.shown()));
                    bringForward(screen);
                    EXPECT_EQ(QApplication::focusWidget(), holderOf(*box));
                    // What the click left (a mark it ticked), selected as the step selects.
                    if (!withBackspace) {
                        EXPECT_EQ(box->selectedText().toStdString(), selectedPart(*box, selected).toStdString());
                    }
                    box->setText(held);
                    holderOf(*box)->clearFocus();
                }
            }
            if (!box)
                return;
            SCOPED_TRACE("by Tab, then Backspace");
            const QString held = box->text();
            {
                const CloseWhatOpens closer;
                enter(*box, Qt::TabFocusReason);
                if (!box)
                    return;
                EXPECT_EQ(QApplication::focusWidget(), holderOf(*box));
                backspaceEmpties(*box, selected);
            }
            if (!box)
                return;
            box->setText(held);
            holderOf(*box)->clearFocus();
        });
    }

    // Keys as the window system hands them over, one press and release each.
    static void typeQueued(QLineEdit& box, const QString& keys)
    {
        for (const QChar key : keys)
            QueuedInput::key(box, key.toUpper().unicode(), QString(key));
    }
    // What `keys` typed into the box leave in it, the box emptied and entered and its entry
    // step done first: the keys as the box shows them; empty where they went elsewhere (a
    // key that opens another window hands the keys to it). The box is given `held` back,
    // which no leave step refuses.
    static QString typedIntoEmptied(QLineEdit& box, const QString& keys, const QString& held)
    {
        box.clear();
        enter(box);
        typeQueued(box, keys);
        letEntryStepsRun();
        const QString shown = box.text();
        box.setText(held);
        holderOf(box)->clearFocus();
        return shown;
    }

    // Every box of the screen that selects when entered, clicked with keys typed at once
    // behind the click, all of them waiting with the click's press before its entry step
    // has run: the box holds the keys alone, as when they come after the step, whether it
    // held a text or nothing (and put in its prompt as it was entered). The keys are ones
    // the box takes: digits, letters, or a mark's x. `prompts` is given each box typed
    // into, by the name of the widget that holds its focus, with the prompt it put in when
    // entered empty (an empty one where it put in none). Answers how many boxes were typed
    // into.
    int typeAtOnceIntoEverySelectingBox(QWidget& screen, QHash<QString, QString>& prompts)
    {
        int typedInto = 0;
        forEverySelectingBox(screen, [&](const QPointer<QLineEdit>& box, Selects) {
            // The return's VOID and CORRECTED boxes run the return's own steps when typed in.
            if (box->objectName() == u"txtVoid" || box->objectName() == u"txtCorrected")
                return;
            const QString held = box->text().trimmed();
            // What the box puts in when it is entered empty: its prompt, or nothing.
            const qsizetype told = prompter.shown.size();
            box->clear();
            enter(*box);
            const QString prompt = box->text();
            box->setText(held);
            holderOf(*box)->clearFocus();
            // A box whose entering tells something (the 1099-B's second state line): the
            // keys typed while its message is up go to the message.
            if (prompter.shown.size() != told)
                return;
            QString keys;
            QString shown;
            {
                const CloseWhatOpens closer;
                for (const char* each : {"34", "Cb", "x"}) {
                    if (!box)
                        return;
                    shown = typedIntoEmptied(*box, QString::fromLatin1(each), held);
                    // A key that opens another window (the payer's lines open the payer
                    // editor) hands it the keys typed while it opens.
                    if (closer.closed() > 0)
                        return;
                    if (!shown.isEmpty() && shown != prompt) {
                        keys = QString::fromLatin1(each);
                        break;
                    }
                }
            }
            if (!box || keys.isEmpty())
                return;
            prompts.insert(holderOf(*box)->objectName(), prompt);
            ++typedInto;
            for (const bool empty : {false, true}) {
                SCOPED_TRACE(empty ? (prompt.isEmpty() ? "empty" : "empty, its prompt put in") : "holding a text");
                if (!box)
                    return;
                box->setText(empty ? QString() : held);
                box->deselect();
                ASSERT_TRUE(withoutFocus(box)) << "the box kept the focus";
                const qsizetype toldBefore = prompter.shown.size();
                {
                    const CloseWhatOpens closer;
                    PointerOver(*box);
                    QueuedInput::click(*box);
                    typeQueued(*box, keys);
                    letEntryStepsRun();
                }
                if (!box)
                    return;
                bringForward(screen);
                EXPECT_EQ(QApplication::focusWidget(), holderOf(*box));
                // A click that tells something (the 1095-B's name boxes point to the Quick
                // Reference) has the keys typed while its message is up go to the message.
                if (prompter.shown.size() == toldBefore) {
                    EXPECT_EQ(box->text().toStdString(), shown.toStdString()) << "typed " << keys.toStdString();
                }
                box->setText(held);
                holderOf(*box)->clearFocus();
            }
        });
        return typedInto;
    }

    // The screen of a Tax Forms item, opened for the payer as its item opens it, handed to
    // `sweep`, which answers how many boxes it checked there; or, where `navigator` asks
    // for it, the navigator beside it.
    void overTaxFormScreen(const TaxFormItem& item, const std::function<int(QWidget&)>& sweep, bool navigator = false)
    {
        loadWithNavigator();
        boxesOver(window.get());
        window->menuItem(item.Control)->trigger();
        settle();
        if (item.Procedure == TaxFormProcedure::Entry) {
            ASSERT_TRUE(choosePayer(1));
        }
        QPointer<QWidget> screen = window->findChild<QWidget*>(item.Screen);
        ASSERT_NE(screen, nullptr);
        activate(screen);
        // The covered individuals of a 1095-C are entered once the self-insured box is
        // marked; a line 15 amount is typed into a new return of the payer's employee,
        // once its month's line 14 code is one that takes it.
        if (auto* form = qobject_cast<frm1095C*>(screen.data())) {
            ASSERT_GT(panel()->lstEmployee->count(), 0);
            pick(panel()->lstEmployee, 0);
            activate(screen);
            showPageOf(*form->txtSelfInsured);
            QueuedInput::click(*form->txtSelfInsured);
            settle();
            for (const QString& code : Code14Boxes())
                form->codeList(code)->showCode(QStringLiteral("1E"));
            settle();
        }
        if (navigator) {
            ASSERT_NE(panel(), nullptr);
            EXPECT_GT(sweep(*panel()), 0) << "the navigator";
        } else {
            EXPECT_GT(sweep(*screen), 0);
        }
        if (screen)
            closeLettingEditsGo(frameOf(screen) ? frameOf(screen) : screen.data());
        workspace.UnloadScreen(item.Screen);
        settle();
    }

    // The windows outside the Tax Forms menu, every one the walk opens, each handed once to
    // `sweep` (which sweeps every page of it), which answers how many boxes it checked
    // there. Every window outside the menu is walked, the text import wizard, the
    // testing-data import, the reports, the roll-over and the help window among them; ten
    // of them hold boxes that select.
    void overEveryOtherScreen(const std::function<int(QWidget&)>& sweep)
    {
        int selecting = 0;
        QSet<std::string> windows;
        int lastWindow = 0;
        int walked = 0;
        forEachWindow(
            [&](QWidget* shown, const std::string& where) {
                boxesOver(window.get());
                if (lastWindow == windowNumber())
                    return;
                lastWindow = windowNumber();
                SCOPED_TRACE(where);
                const int found = sweep(*shown);
                if (found > 0)
                    windows.insert(where.substr(0, where.find(" tab")));
                selecting += found;
            },
            &walked, Walk::OutsideTheMenu);
        EXPECT_GT(walked, 20);
        EXPECT_GT(selecting, 40);
        EXPECT_GE(windows.size(), 10u) << [&] {
            std::string named;
            for (const std::string& each : windows)
                named += each + "; ";
            return named;
        }();
    }
};

// The items of the Tax Forms menu, by their menu controls.
std::vector<std::string> TaxFormControls()
{
    std::vector<std::string> controls;
    for (const TaxFormItem& item : TaxFormItems())
        controls.push_back(item.Control.toStdString());
    return controls;
}

// One screen of the Tax Forms menu, opened for the payer as its item opens it.
class SelectionAfterAClickOnAScreen : public SelectionAfterAClick, public ::testing::WithParamInterface<std::string> {
protected:
    const TaxFormItem& item() const
    {
        const TaxFormItem* item = TaxFormItemByControl(QString::fromStdString(GetParam()));
        Q_ASSERT(item);
        return *item;
    }
};

TEST_P(SelectionAfterAClickOnAScreen, AClickIntoASelectingBoxKeepsItsSelection)
{
    overTaxFormScreen(item(), [&](QWidget& screen) { return clickIntoEverySelectingBox(screen); });
}

// Keys typed at once after a click: each box with a prompt (the W-2's second address line)
// puts its own in when entered empty, which the keys replace.
TEST_P(SelectionAfterAClickOnAScreen, KeysTypedAtOnceReplaceWhatTheEntryStepSelects)
{
    QHash<QString, QString> prompts;
    overTaxFormScreen(item(), [&](QWidget& screen) { return typeAtOnceIntoEverySelectingBox(screen, prompts); });
    const ReturnForm* form = ReturnForms::byKey(item().FormKey);
    for (const Box& box : form && form->Boxes ? form->Boxes->boxes() : QList<Box>()) {
        if (!box.Prompt.isEmpty() && prompts.contains(box.Name)) {
            EXPECT_EQ(prompts.value(box.Name).toStdString(), box.Prompt.toStdString()) << box.Name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TaxForms, SelectionAfterAClickOnAScreen, ::testing::ValuesIn(TaxFormControls()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The navigator beside the first screen of the Tax Forms menu.
TEST_F(SelectionAfterAClick, OnTheNavigator)
{
    overTaxFormScreen(TaxFormItems().constFirst(), [&](QWidget& panel) { return clickIntoEverySelectingBox(panel); },
                      true);
}

// The boxes of the payer and recipient editors that select their text when entered, as
// a United States address shows them: every one of them is among the boxes the sweep
// finds selecting, whatever its editor's own handler does as the box is entered.
const QList<std::pair<QString, QStringList>>& EditorBoxesThatSelect()
{
    static const QList<std::pair<QString, QStringList>> boxes = {
        {QStringLiteral("frmEmployees"),
         {QStringLiteral("txtSSN"), QStringLiteral("txtFName"), QStringLiteral("txtMI"), QStringLiteral("txtLName"),
          QStringLiteral("txtSuffix"), QStringLiteral("txtName2"), QStringLiteral("txtAddress1"),
          QStringLiteral("txtAddress2"), QStringLiteral("txtCity"), QStringLiteral("cboState"), QStringLiteral("txtZip"),
          QStringLiteral("txtPhone")}},
        {QStringLiteral("frmCompany"),
         {QStringLiteral("txtTIN"), QStringLiteral("txtCoName"), QStringLiteral("txtName2"), QStringLiteral("txtAddress1"),
          QStringLiteral("txtAddress2"), QStringLiteral("txtCity"), QStringLiteral("txtZip"), QStringLiteral("txtPhone"),
          QStringLiteral("txtContactName"), QStringLiteral("txtEmail"), QStringLiteral("txtOfficeCode")}},
    };
    return boxes;
}

// The windows outside the Tax Forms menu: a window whose boxes select when entered keeps
// the selection after a click into any of them, and Backspace then empties the box, as it
// does after a Tab into it; the payer and recipient editors' selecting boxes among them.
TEST_F(SelectionAfterAClick, OnEveryOtherScreen)
{
    overEveryOtherScreen([&](QWidget& screen) { return clickIntoEverySelectingBox(screen); });
    for (const auto& [editor, boxes] : EditorBoxesThatSelect()) {
        SCOPED_TRACE(editor.toStdString());
        for (const QString& box : boxes)
            EXPECT_TRUE(selectingBoxes.value(editor).contains(box)) << box.toStdString() << " was not selected when entered";
    }
}

// Keys typed at once after a click into the navigator's boxes.
TEST_F(SelectionAfterAClick, KeysTypedAtOnceReplaceWhatTheEntryStepSelectsOnTheNavigator)
{
    QHash<QString, QString> prompts;
    overTaxFormScreen(
        TaxFormItems().constFirst(), [&](QWidget& panel) { return typeAtOnceIntoEverySelectingBox(panel, prompts); }, true);
}

// The same on the windows outside the Tax Forms menu, the recipient editor's Apt. or Suite
// box with its prompt among them.
TEST_F(SelectionAfterAClick, KeysTypedAtOnceReplaceWhatTheEntryStepSelectsOnEveryOtherScreen)
{
    QHash<QString, QString> prompts;
    overEveryOtherScreen([&](QWidget& screen) { return typeAtOnceIntoEverySelectingBox(screen, prompts); });
    EXPECT_TRUE(std::any_of(prompts.cbegin(), prompts.cend(), [](const QString& prompt) { return !prompt.isEmpty(); }))
        << "no box put in its prompt";
}

// A mark of any window the user clicks into as a user clicks, the button held a moment:
// the press gives the focus and the entry step runs, the release marks the box. Where the
// entry step selects, the mark the click leaves is selected, so that the next key typed
// replaces it. The marks are the boxes that take "x" typed and neither a letter nor a
// digit, found on every window and page the walk shows.
class MarkClicks : public WithRealMessageBoxes<ProgramWindows> {
protected:
    // Whether the emptied box takes the key typed; false for a box that went meanwhile.
    static bool typedTakes(const QPointer<QLineEdit>& box, const char* key)
    {
        if (!box)
            return false;
        box->clear();
        X11Keys::type(box, QString::fromLatin1(key));
        settle();
        return box && !box->text().isEmpty();
    }
    static bool isMark(const QPointer<QLineEdit>& box)
    {
        return box && !box->isReadOnly() && typedTakes(box, "x") && !typedTakes(box, "a") && !typedTakes(box, "1");
    }
    static void slowClick(QLineEdit& box)
    {
        QWidget* top = box.window();
        const QPoint at = box.mapTo(top, box.rect().center());
        QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, at);
        settle();
        settle();
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, at);
        settle();
        settle();
    }
};

TEST_F(MarkClicks, AClickIntoAMarkLeavesItSelectedWhereItsEntryStepSelects)
{
    int marks = 0;
    QSet<const QLineEdit*> seen;
    int seenOn = 0;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        boxesOver(window.get());
        if (seenOn != windowNumber())
            seen.clear();
        seenOn = windowNumber();
        // Held before anything is typed: a window may replace a box as it goes (a list that
        // turns editable or not makes its text box anew).
        const QList<QLineEdit*> found = shown->findChildren<QLineEdit*>();
        for (const QPointer<QLineEdit>& held : QList<QPointer<QLineEdit>>(found.begin(), found.end())) {
            if (!held)
                continue;
            QLineEdit* box = held.data();
            const QWidget* parent = box->parentWidget();
            if (seen.contains(box) || !box->isVisible() || !box->isEnabled() || !(box->focusPolicy() & Qt::ClickFocus)
                || qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
                continue;
            seen.insert(box);
            SCOPED_TRACE(where + " " + box->objectName().toStdString());
            // The return's VOID and CORRECTED boxes run their own steps when clicked.
            if (box->objectName() == u"txtVoid" || box->objectName() == u"txtCorrected")
                continue;
            EXPECT_TRUE(makeActive(*box));
            box->setFocus(Qt::OtherFocusReason);
            settle();
            if (!held || QApplication::focusWidget() != box || !isMark(held) || !held)
                continue;
            // Whether its entry step selects: a marked box entered selects its mark.
            box->setText(QStringLiteral("X"));
            box->clearFocus();
            box->setFocus(Qt::OtherFocusReason);
            settle();
            if (!held)
                continue;
            const bool selects = box->selectedText() == box->text();
            box->clear();
            box->clearFocus();
            settle();
            if (!held || !selects)
                continue;
            slowClick(*box);
            if (!held)
                continue;
            EXPECT_EQ(QApplication::focusWidget(), box);
            // A mark a click leaves empty (one that waits for another box first) has
            // nothing to select.
            if (!box->text().isEmpty()) {
                EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString());
                ++marks;
            }
            box->clear();
            box->clearFocus();
            settle();
        }
    });
    EXPECT_GT(marks, 40);
    // On a desktop the marks' leaves met real message boxes.
    if (messageBoxes && messageBoxes->given()) {
        EXPECT_GT(messageBoxes->given()->titles.size(), 10);
    }
}

} // namespace
