#include "FocusLeave.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <vector>

#include "OpenListKeys.h"

namespace {

// The window whose focus a widget holds: the workspace window it stands in, or its
// top-level window.
QWidget* FocusWindowOf(QWidget* widget)
{
    for (QWidget* at = widget; at; at = at->parentWidget()) {
        if (at->isWindow() || qobject_cast<QMdiSubWindow*>(at))
            return at;
    }
    return nullptr;
}

// Follows the focus of every widget, before the widget and its own filters hear of it:
// which box held the focus when its window was left, and which windows were left once
// they were shown. A focus that comes back to the box its window held by way of the
// window's frame (its title bar clicked) or with a closing popup or the window's
// activation, or that comes with the activation of a window that was active before, is
// given back, not moved by the user. The program's own move into the box it held (the
// navigator putting the focus back into the screen) is an entering.
//
// A move the user makes can be cut short by another window: the box the user left runs
// its leave step as the focus goes, and a message box that step shows takes the activation
// before the box the user chose has heard that it has the focus. That box then gets the
// focus with the window's activation once the message box is gone; it never held it, so
// this is the user's move coming to its end, an entering, whatever way the window is made
// active again.
class FocusReturns : public QObject {
public:
    using QObject::QObject;

    static FocusReturns* instance;

    // Whether the focus event, which has passed the application's filters, gives the
    // focus back; none for an event that did not pass them.
    std::optional<bool> givenBack(const QEvent* event) const
    {
        const auto found = m_verdicts.constFind(event);
        if (found == m_verdicts.constEnd())
            return std::nullopt;
        return *found;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::FocusIn:
        case QEvent::Show:
        case QEvent::WindowDeactivate:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::FocusOut:
            focusLost(widget, *static_cast<QFocusEvent*>(event));
            break;
        case QEvent::FocusIn:
            focusGot(widget, *static_cast<QFocusEvent*>(event));
            break;
        case QEvent::Show:
            // A window shown anew starts with nothing to give back.
            if (!event->spontaneous() && FocusWindowOf(widget) == widget) {
                held(widget) = Held{widget};
                forgetLeft(widget);
            }
            break;
        case QEvent::WindowDeactivate:
            if (widget->isWindow() && widget->isVisible() && !left(widget))
                m_left.emplace_back(widget);
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Held {
        explicit Held(QWidget* shown)
            : window(shown)
        {
        }

        QPointer<QWidget> window;
        // The box that lost the focus to another window, a popup or the window's frame.
        QPointer<QWidget> box;
        // The window's frame took the focus since the box lost it.
        bool throughFrame = false;
        // `box` lost the focus before it heard it had it: the move into it was cut short by
        // another window.
        bool moveCutShort = false;
        // Where the last move within the window goes, until that box hears of it.
        QPointer<QWidget> movingTo;
    };

    void focusLost(QWidget* box, const QFocusEvent& event)
    {
        QWidget* window = FocusWindowOf(box);
        if (!window || window == box)
            return;
        Held& entry = held(window);
        // The focus has already moved when the box hears that it lost it.
        QWidget* to = QApplication::focusWidget();
        // The window's frame itself (its title bar clicked) is outside its boxes.
        if (MovedByWindowOrPopup(event) || !to || to == window || !window->isAncestorOf(to)) {
            entry.box = box;
            entry.throughFrame = false;
            // The box a move was going to loses the focus before it heard of it: the leave
            // step of the box before it has shown another window.
            entry.moveCutShort = entry.movingTo == box;
            entry.movingTo = nullptr;
        } else {
            entry.movingTo = to;
        }
    }

    void focusGot(QWidget* box, const QFocusEvent& event)
    {
        QWidget* window = FocusWindowOf(box);
        if (!window || window == box) {
            // The window's frame takes the focus on its way back to a box. The verdict of
            // an older event that stood at this address does not answer for this one.
            m_verdicts.remove(&event);
            if (window)
                held(window).throughFrame = true;
            return;
        }
        Held& entry = held(window);
        const bool lost = entry.box == box;
        const bool moveEnds = lost && entry.moveCutShort;
        bool back = lost && !moveEnds && (entry.throughFrame || MovedByWindowOrPopup(event));
        entry.box = nullptr;
        entry.throughFrame = false;
        entry.moveCutShort = false;
        entry.movingTo = nullptr;
        if (!moveEnds) {
            if (event.reason() == Qt::PopupFocusReason)
                back = true;
            if (event.reason() == Qt::ActiveWindowFocusReason && left(box->window()))
                back = true;
        }
        if (m_verdicts.size() > 256)
            m_verdicts.clear();
        m_verdicts.insert(&event, back);
    }

    Held& held(QWidget* window)
    {
        std::erase_if(m_held, [](const Held& each) { return each.window.isNull(); });
        for (Held& each : m_held) {
            if (each.window == window)
                return each;
        }
        m_held.push_back(Held{window});
        return m_held.back();
    }

    bool left(const QWidget* window)
    {
        std::erase_if(m_left, [](const QPointer<QWidget>& each) { return each.isNull(); });
        for (const QPointer<QWidget>& each : m_left) {
            if (each == window)
                return true;
        }
        return false;
    }

    void forgetLeft(const QWidget* window)
    {
        std::erase_if(m_left, [window](const QPointer<QWidget>& each) { return each.isNull() || each == window; });
    }

    std::vector<Held> m_held;
    // The top-level windows that lost the activation since they were shown.
    std::vector<QPointer<QWidget>> m_left;
    // Focus events seen: whether each gives the focus back. The events live on the stack,
    // so an address is answered by the last event seen at it.
    QHash<const QEvent*, bool> m_verdicts;
};

FocusReturns* FocusReturns::instance = nullptr;

// The application's rules on where the focus goes, installed when it starts: the watch
// over focus given back, and Tab in an open list.
void WatchFocus()
{
    WatchOpenListKeys();
    if (FocusReturns::instance)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    FocusReturns::instance = new FocusReturns(application);
    QObject::connect(FocusReturns::instance, &QObject::destroyed, [] { FocusReturns::instance = nullptr; });
    application->installEventFilter(FocusReturns::instance);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchFocus)

bool MovedByWindowOrPopup(const QFocusEvent& event)
{
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

bool LeftForAnotherControl(const QWidget& screen, const QFocusEvent& event)
{
    if (MovedByWindowOrPopup(event))
        return false;
    // The focus has already moved when the box hears that it lost it.
    const QWidget* to = QApplication::focusWidget();
    return to && screen.isAncestorOf(to);
}

bool EnteredByUser(const QFocusEvent& event)
{
    if (FocusReturns::instance) {
        if (const std::optional<bool> back = FocusReturns::instance->givenBack(&event))
            return !*back;
    }
    return !MovedByWindowOrPopup(event);
}

namespace {

// The widget that holds the focus for a box and takes its keys: the editable list whose
// text the box is, or the box itself.
QWidget* TakesKeysFor(QLineEdit& box)
{
    if (auto* list = qobject_cast<QComboBox*>(box.parentWidget()); list && list->lineEdit() == &box)
        return list;
    return &box;
}

// The selection a box's last entry step made, kept on the box for its click step.
constexpr char kEntrySelection[] = "entrySelection";

// A box's entry step, waiting to run once the event that entered the box is over (a zero
// timer). A key or an input method's text that reaches the box first, typed quickly after
// the click or the Tab that entered it, runs the step before the box takes it, as the step
// would have run had it come a moment later: it then replaces what the step selected. It watches
// from the application, ahead of the box's own filters: a filter put on the box itself
// while those filters hear of its focus would run them again.
class EntryStep : public QObject {
public:
    EntryStep(QLineEdit& box, std::function<void(QLineEdit&)> select)
        : m_box(&box)
        , m_keysTo(TakesKeysFor(box))
        , m_select(std::move(select))
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&box, &QObject::destroyed, this, &QObject::deleteLater);
    }

    // Runs the step, unless a key ran it already. A box on its way out (its window being
    // destroyed) is no line edit any more and takes no step.
    void run()
    {
        if (m_done)
            return;
        m_done = true;
        if (auto* box = qobject_cast<QLineEdit*>(m_box.data()))
            m_select(*box);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box.data() && watched != m_keysTo.data())
            return false;
        if (event->type() == QEvent::KeyPress)
            run();
        // Text an input method composes or commits (a dead key, a compose sequence) is
        // typed as a key is.
        if (event->type() == QEvent::InputMethod) {
            const auto* composed = static_cast<QInputMethodEvent*>(event);
            if (!composed->commitString().isEmpty() || !composed->preeditString().isEmpty())
                run();
        }
        return false;
    }

private:
    // Held as an object: events reach the filter while the box is destroyed, when it is
    // no longer a line edit.
    QPointer<QObject> m_box;
    // The widget the box's keys come to: an editable list's, where the box is its text.
    QPointer<QObject> m_keysTo;
    std::function<void(QLineEdit&)> m_select;
    bool m_done = false;
};

void applySelection(QLineEdit& box, EntrySelection selection)
{
    const int length = int(box.text().size());
    switch (selection) {
    case EntrySelection::Whole:
        box.selectAll();
        break;
    case EntrySelection::WholeCaretAtStart:
        box.setSelection(length, -length);
        break;
    case EntrySelection::None:
        box.deselect();
        break;
    }
}

} // namespace

void SelectWhenEntered(QLineEdit& box, EntrySelection selection)
{
    SelectWhenEntered(box, [selection](QLineEdit& entered) {
        applySelection(entered, selection);
        entered.setProperty(kEntrySelection, int(selection));
    });
}

void SelectWhenEntered(QComboBox& list, EntrySelection selection)
{
    if (QLineEdit* text = list.lineEdit())
        SelectWhenEntered(*text, selection);
}

void SelectWhenEntered(QLineEdit& box, std::function<void(QLineEdit&)> select)
{
    QLineEdit* entered = &box;
    entered->setProperty(kEntrySelection, QVariant());
    auto* step = new EntryStep(box, std::move(select));
    QTimer::singleShot(0, entered, [step] {
        step->run();
        delete step;
    });
}

void SelectRefusedText(QWidget& box)
{
    QLineEdit* line = qobject_cast<QLineEdit*>(&box);
    if (auto* list = qobject_cast<QComboBox*>(&box))
        line = list->lineEdit();
    if (line)
        line->selectAll();
}

void KeepEntrySelection(QWidget* clicked, const std::function<void()>& clickStep)
{
    const QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(clicked);
    const QVariant selection = box ? box->property(kEntrySelection) : QVariant();
    // The click entered the box if its entry step's selection of the whole text still
    // stands (the press of a click into a box that has the focus puts the caret down).
    const bool entering = selection.isValid() && selection.toInt() != int(EntrySelection::None) && box->hasFocus()
                          && box->selectedText().size() == box->text().size();
    const QString before = box ? box->text() : QString();
    clickStep();
    // A click step that wrote the box (a mark rewritten, even with what it held) took the
    // selection with it, whether the release came at once or after the entry step ran. A
    // step that asked the user something gave the activation away, and the window manager
    // gives it back when it gets to it: until then the box holds its window's focus.
    if (entering && box && (box->hasFocus() || box->window()->focusWidget() == box)
        && (box->text() != before || box->selectedText().size() != box->text().size()))
        applySelection(*box, EntrySelection(selection.toInt()));
}
