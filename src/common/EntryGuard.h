#pragma once

#include <QString>
#include <QValidator>

#include <functional>

#include "TypedEntry.h"

class QComboBox;
class QLineEdit;

// Puts what the user enters into one text box other than key by key (a paste by any
// way, a drop, the middle button, an input method's text) through the box's typing rule
// (JudgeEntry), and leaves what the program sets (a load, a hand-over, a clear, a
// reformatting) alone. Setting a box's text empties its undo history, which the user's
// edits fill: an edit with undo history is the user's. A typed key has passed the box's
// key rule already and is taken as it reached the box; so are undo and redo. A refused
// entry is undone before the box shows it, and `refused` runs once the edit has ended.
class EntryGuard : public QValidator {
    Q_OBJECT
public:
    // `part` is where the user's edit changed what the box held (`before`).
    using Judge = std::function<UserEntry(const QString& before, const EnteredPart& part)>;
    using Refused = std::function<void(const UserEntry&)>;

    EntryGuard(QLineEdit& line, Judge judge, Refused refused = {});
    // The guard of a box judged by its typing rule, within its typing limit (0: none), or
    // within the limit `limit` gives at the time of each entry.
    EntryGuard(QLineEdit& line, TypingRule rule, EntryMode mode, int limit, Refused refused = {});
    EntryGuard(QLineEdit& line, TypingRule rule, EntryMode mode, std::function<int()> limit, Refused refused = {});

    // The guard of a box with no typing rule of its own but that typing gives no control
    // character: what is pasted, dropped or composed goes in without them, within the
    // typing limit `limit` (0: none). An editable combo is guarded through its text box.
    static EntryGuard* AsTyped(QLineEdit& line, int limit = 0);
    static EntryGuard* AsTyped(QComboBox& combo, int limit = 0);

    State validate(QString& input, int& pos) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteSelection();

    QLineEdit& m_line;
    QComboBox* m_combo = nullptr;   // the editable combo the box belongs to, if any
    Judge m_judge;
    Refused m_refused;
    // What the box held after its last change: what a user's edit started from.
    QString m_held;
    // The character of the key being typed, and whether the key undoes or redoes.
    mutable QString m_typing;
    mutable bool m_undoing = false;
    // The box's selection (or caret) when a key or the box's menu began the edit: what a
    // paste by the keyboard or the menu replaces.
    qsizetype m_selectionStart = -1;
    qsizetype m_selectionLength = 0;
};
