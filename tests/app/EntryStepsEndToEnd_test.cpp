// The entry steps of every box and list of every window the program opens (every page of a
// tab widget shown in turn), from the windows' own widget trees: a step runs when the user
// enters the box, never on the focus the window's activation, a closing popup or a click
// on a workspace window's title bar gives back; a list opens when entered only where its
// return form gives it that step; a window opens by entering the box it puts the focus in,
// and hidden and shown again enters it again, as a window made active again does not.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>

#include <optional>

#include "BoxTable.h"
#include "EnteringWatch.h"
#include "EntryScreenWidget.h"
#include "Eventually.h"
#include "FocusGivenBack.h"
#include "FocusLeave.h"
#include "ProgramWindows.h"

namespace {

class EntryStepsOfEveryWindow : public ProgramWindows {
protected:
    void enter(QWidget* box)
    {
        if (box->window() == window.get())
            activate(box);
        box->setFocus(Qt::TabFocusReason);
        settle();
        settle();
    }
    static bool popupOpen() { return QApplication::activePopupWidget() != nullptr; }
    static void closePopups()
    {
        for (int open = 0; open < 5 && QApplication::activePopupWidget(); ++open) {
            QApplication::activePopupWidget()->close();
            settle();
        }
    }
    // The controls of the window a user can put the focus in, each once.
    QList<QWidget*> focusable(QWidget* shown, QSet<QWidget*>& seen)
    {
        if (m_seenOn != windowNumber())
            seen.clear();
        m_seenOn = windowNumber();
        QList<QWidget*> found;
        for (QWidget* each : shown->findChildren<QWidget*>()) {
            const bool box = qobject_cast<QLineEdit*>(each) || qobject_cast<QComboBox*>(each);
            if (!box || qobject_cast<QComboBox*>(each->parentWidget()) || !each->isVisible() || !each->isEnabled()
                || each->focusPolicy() == Qt::NoFocus || seen.contains(each))
                continue;
            seen.insert(each);
            found << each;
        }
        return found;
    }
    // Whether the list drops open when entered by its return form's box table; no list
    // of any other window does.
    static bool opensOnEntry(QWidget* shown, const QComboBox* list)
    {
        const auto* screen = qobject_cast<const EntryScreenWidget*>(shown);
        const Box* row = screen ? screen->form().Boxes->box(list->objectName()) : nullptr;
        return row && row->OpensOnEntry && !row->TakesTypedText;
    }

private:
    int m_seenOn = 0;
};

// Every box entered with Tab whose entering shows (a selection, a message, a list), then
// given the focus back by its window's activation, by a popup that closes and, in the
// workspace, by its window's title bar: no entry step runs again (no selection, no
// message, no list, no text written). Every list opens when entered exactly where its
// return form says so.
TEST_F(EntryStepsOfEveryWindow, NoStepRunsOnTheFocusGivenBackAndAListOpensOnEntryOnlyWhereItsFormSaysSo)
{
    int lists = 0;
    int enteringShows = 0;
    int opened = 0;
    QSet<QWidget*> seen;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        const QList<QWidget*> controls = focusable(shown, seen);
        // Held: a window may replace a box as it goes (a list that turns editable or not
        // makes its text box anew).
        for (const QPointer<QWidget>& control : QList<QPointer<QWidget>>(controls.begin(), controls.end())) {
            if (!control)
                continue;
            SCOPED_TRACE(where + " " + control->objectName().toStdString());
            auto* line = qobject_cast<QLineEdit*>(control);
            auto* list = qobject_cast<QComboBox*>(control);
            if (list && list->lineEdit())
                line = list->lineEdit();
            prompter.shown.clear();
            enter(control);
            const bool listOpen = list && list->view()->isVisible();
            if (QApplication::focusWidget() != control && QApplication::focusWidget() != line && !listOpen) {
                closePopups();
                continue;   // a box its window sends the focus on from
            }
            if (list) {
                EXPECT_EQ(list->view()->isVisible(), opensOnEntry(shown, list)) << "opened when entered";
                opened += list->view()->isVisible() ? 1 : 0;
                ++lists;
            }
            // A box whose entering shows nothing has no step to run again.
            const bool shows = popupOpen() || !prompter.shown.isEmpty() || (line && line->hasSelectedText());
            closePopups();
            if (!shows)
                continue;
            ++enteringShows;
            if (QApplication::focusWidget() != control && QApplication::focusWidget() != line)
                control->setFocus(Qt::OtherFocusReason);
            if (line)
                line->deselect();
            const QString before = line ? line->text() : QString();
            const auto expectNothingRan = [&](const char* how) {
                EXPECT_FALSE(popupOpen()) << how;
                closePopups();
                EXPECT_TRUE(prompter.shown.isEmpty())
                    << how << ": " << (prompter.shown.isEmpty() ? "" : prompter.shown.first().text.toStdString());
                prompter.shown.clear();
                if (line) {
                    EXPECT_FALSE(line->hasSelectedText()) << how;
                    EXPECT_EQ(line->text(), before) << how;
                }
            };
            prompter.shown.clear();
            QWidget& top = *control->window();
            ASSERT_TRUE(GiveFocusBackByActivation(top));
            expectNothingRan("the window's activation");
            ASSERT_TRUE(GiveFocusBackByPopup(top));
            expectNothingRan("a popup");
            for (QWidget* up = control; up; up = up->parentWidget()) {
                if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) {
                    ASSERT_TRUE(GiveFocusBackByTitleBar(*frame));
                    expectNothingRan("the title bar");
                    break;
                }
            }
        }
    });
    EXPECT_GT(lists, 50);
    EXPECT_GT(enteringShows, 250);
    EXPECT_GT(opened, 0);
}

// The box each window gives the focus to when it is shown: the window left for another
// and made active again gives it back, not entered; the window hidden and shown again
// enters it, as a window opened anew does.
TEST_F(EntryStepsOfEveryWindow, AWindowShownAgainEntersTheBoxItOpensIn)
{
    int shownAgain = 0;
    int lastWindow = 0;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        if (lastWindow == windowNumber())
            return;   // once a window
        lastWindow = windowNumber();
        SCOPED_TRACE(where);
        closePopups();
        // The window a workspace screen stands in, or the screen's own.
        QPointer<QWidget> frame = shown->window();
        for (QWidget* up = shown; up; up = up->parentWidget()) {
            if (qobject_cast<QMdiSubWindow*>(up)) {
                frame = up;
                break;
            }
        }
        if (frame != shown->window())
            return;   // a workspace window: it stands in the main window, which holds the activation
        QPointer<QWidget> top = shown->window();
        QPointer<QWidget> box = QApplication::focusWidget();
        if (!box || !frame->isAncestorOf(box))
            return;   // a window that gives no box the focus
        // A window that goes meanwhile ends the step: nothing of it is used again.
        const auto stillThere = [&] { return frame && top && box; };
        EnteringWatch watch;
        box->installEventFilter(&watch);
        ASSERT_TRUE(GiveFocusBackByActivation(*top));
        ASSERT_TRUE(stillThere());
        ASSERT_EQ(QApplication::focusWidget(), box.data());
        EXPECT_EQ(watch.entered, std::optional<bool>(false)) << "made active again";

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        ASSERT_TRUE(eventually([&] { return other.isActiveWindow(); }));
        watch.entered.reset();
        ASSERT_TRUE(stillThere());
        frame->hide();
        ASSERT_TRUE(eventually([&] { return !frame || !frame->isVisible(); }));
        ASSERT_TRUE(stillThere()) << "the window went when hidden";
        frame->show();
        QApplication::setActiveWindow(top);
        ASSERT_TRUE(eventually([&] { return !stillThere() || (top->isActiveWindow() && QApplication::focusWidget() == box); }))
            << box->objectName().toStdString();
        ASSERT_TRUE(stillThere()) << "the window went when shown again";
        EXPECT_EQ(watch.entered, std::optional<bool>(true)) << box->objectName().toStdString() << " shown again";
        box->removeEventFilter(&watch);
        closePopups();
        ++shownAgain;
    });
    EXPECT_GT(shownAgain, 5);
}

// What every box is told of the first focus it gets: whether the focus watcher takes it
// for an entering. Each widget is watched from before it is first shown, so the focus a
// window gives its box as it opens is seen; a window the program shows in front of it
// afterwards (the e-file screen's notes), which takes the activation away and gives it
// back, changes nothing of that.
class FirstFocusVerdicts : public QObject {
public:
    FirstFocusVerdicts()
    {
        m_watcher.m_owner = this;
        QCoreApplication::instance()->installEventFilter(&m_watcher);
    }
    ~FirstFocusVerdicts() override { QCoreApplication::instance()->removeEventFilter(&m_watcher); }
    std::optional<bool> of(QWidget* box) const
    {
        const auto found = m_verdicts.constFind(box);
        return found == m_verdicts.constEnd() ? std::nullopt : std::optional<bool>(*found);
    }

protected:
    // The widget's own filter: it runs once the application's filters, the focus watcher
    // among them, have seen the event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && !m_verdicts.contains(watched))
            m_verdicts.insert(watched, EnteredByUser(*static_cast<QFocusEvent*>(event)));
        return false;
    }

private:
    // Puts the widget filter on every widget as it is polished, before its first showing.
    class Watcher : public QObject {
    public:
        FirstFocusVerdicts* m_owner = nullptr;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Polish && watched->isWidgetType()) {
                // A new widget, perhaps where a gone one stood.
                m_owner->m_verdicts.remove(watched);
                watched->installEventFilter(m_owner);
            }
            return false;
        }
    };
    Watcher m_watcher;
    QHash<QObject*, bool> m_verdicts;
};

// The box each window outside the workspace puts the focus in when it opens: the opening
// enters it, as Tab would, so its entry step runs (the e-file log-in's e-mail, the State
// IDs' number, the overview's and the error list's first boxes among them).
TEST_F(EntryStepsOfEveryWindow, TheBoxAWindowOpensInIsEntered)
{
    const FirstFocusVerdicts verdicts;
    int opened = 0;
    int lastWindow = 0;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        if (lastWindow == windowNumber())
            return;   // the page the window opens on
        lastWindow = windowNumber();
        SCOPED_TRACE(where);
        for (QWidget* up = shown; up; up = up->parentWidget()) {
            if (qobject_cast<QMdiSubWindow*>(up))
                return;   // a workspace window: the navigator's pick puts the focus in it
        }
        QWidget* box = QApplication::focusWidget();
        if (!box || !shown->window()->isAncestorOf(box))
            return;   // a window that gives no box the focus
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(verdicts.of(box), std::optional<bool>(true));
        ++opened;
    });
    EXPECT_GT(opened, 5);
}

} // namespace
