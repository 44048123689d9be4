#pragma once

#include <QChar>
#include <QString>

class QKeyEvent;

// The code X11 gives Ctrl+A, the select-all key, which changes no text; the key rules
// take the key as one that types no character (KeyTyped), so every box selects with it.
inline constexpr char16_t kSelectAllCode = 1;

// The character a key press types, as the key rules of every box see it. Keys that type
// no character reach the box unfiltered: Delete (whose text on X11 is DEL), the arrows,
// Home, End, the function keys, Tab and Shift+Tab (they move the focus), Ctrl+A (it
// selects the whole text, in every box), the editing keys Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+Z
// and their kin (they cut, copy, paste, undo and redo in every box, though X11 gives them
// control codes: Ctrl+V is 22) and Ctrl with a printable key. Backspace types code 8;
// Enter, Escape and Ctrl with another letter type their control codes, which a rule may
// drop or leave to the box: a box never inserts a control character, and a paste is
// judged as every paste is (EntryGuard). A character outside the basic plane comes
// whole, both units.

struct TypedKey {
    QString text;   // empty: the key types no character

    bool none() const { return text.isEmpty(); }
    // Backspace, Enter, Escape and the Ctrl keys.
    bool control() const;
    bool backspace() const { return text == u"\b"; }
    // The character as a rule that reads one UTF-16 unit judges it: a character outside
    // the basic plane is judged as U+FFFD, the replacement character, so that no rule
    // ever sees, or inserts, half of it.
    QChar unit() const;
};

TypedKey KeyTyped(const QKeyEvent& key);
