#pragma once

#include <functional>

class QComboBox;
class QFocusEvent;
class QLineEdit;
class QWidget;

// Whether a box that lost the focus was left for another control of its own screen, the
// one time its leave rule runs. Focus lost to another window (a message box, another
// program), to a popup (a menu, a list's drop-down) or to a control outside the screen
// (the panel beside it, the frame of the screen's window with its close box) is no
// leaving of the box: a box that refuses what it holds must not keep the user from
// closing the screen or from working in another one.
bool LeftForAnotherControl(const QWidget& screen, const QFocusEvent& event);

// Whether a box that got the focus was entered, the one time its entry step runs (select
// its text, open its list, show its notice). The focus a window gives its box when it is
// shown is an entering, and so is every move the user makes within a window. A focus given
// back is not: the one a closing drop-down or message box gives back, the one that comes
// with the activation of a window that was active before, and the one a box gets back that
// held it when its window was left (a click on a workspace window's title bar or close box
// gives the focus to the window's frame, which hands it back to its box), whatever reason
// the focus event carries: a list would open again each time it closes, a notice come back
// after each OK, and a screen could not be closed by its close box. The box the user moves
// into is entered once, also where the leave step of the box before it shows a message box
// that takes the activation before the box hears of the focus: the focus it then gets with
// the window's activation ends the user's move.
bool EnteredByUser(const QFocusEvent& event);

// Whether the focus went or came with another window (a message box, another program) or
// a popup, not with the user's move within the screen.
bool MovedByWindowOrPopup(const QFocusEvent& event);

// What a box's entry step leaves selected of its text.
enum class EntrySelection {
    Whole,              // all of it, the caret at its end
    WholeCaretAtStart,  // all of it, the caret at its start
    None,               // nothing: a line edit's own select-all of a box tabbed into is taken back
};

// Gives a box that was entered the selection of its entry step once the event that entered
// it is over. A click gives the focus as its press comes in and then puts the caret where
// it was pressed, so a selection made while the focus comes in would be gone when the
// button is released; this one comes after the press (a zero timer), whether the box was
// entered with the mouse, a key or by the program. A key that reaches the box before then
// (typed at once after the click) runs the step first and then replaces what it selected,
// as it does when typed a moment later.
void SelectWhenEntered(QLineEdit& box, EntrySelection selection = EntrySelection::Whole);
// The same for an editable list, whose text is its box: the keys the list takes run the
// step first as the box's own do. A list whose text cannot be typed has nothing to select.
void SelectWhenEntered(QComboBox& list, EntrySelection selection = EntrySelection::Whole);
// The same for an entry step that selects a part of the text (`select` runs on the box).
void SelectWhenEntered(QLineEdit& box, std::function<void(QLineEdit&)> select);

// Selects the whole text of a box (a line edit, or an editable list's text) that the focus
// is put back into after it refused what it holds, so that the next key replaces what was
// refused. The selection stays while a message box takes the activation and gives it back,
// whether the box is refocused before the message box or after it.
void SelectRefusedText(QWidget& box);

// Runs the step a click on a box runs (a mark ticked or emptied). A click that entered a
// box whose entry step selects its text leaves the text the step sets selected the same
// way: setting a box's text drops its selection.
void KeepEntrySelection(QWidget* box, const std::function<void()>& clickStep);
