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
//
// The guard keeps the box's maximum length itself: Qt would cut a paste to it before the
// typing rule sees it, counting the tab or DEL the rule then leaves out. While a paste
// (its key, the box's menu, the middle button), a drop or an input method's text that Qt
// would cut goes in, the box takes any length and the typing rule stops at the kept
// limit; the limit is put back once the entry is over. Changing the limit empties the
// box's undo history, as setting its text does. Keys typed one at a time stop at it as
// before.
class EntryGuard : public QValidator {
    Q_OBJECT
public:
    // `part` is where the user's edit changed what the box held (`before`).
    using Judge = std::function<UserEntry(const QString& before, const EnteredPart& part)>;
    using Refused = std::function<void(const UserEntry&)>;

    EntryGuard(QLineEdit& line, Judge judge, Refused refused = {});
    // The guard of a box judged by its typing rule, within its typing limit (0: none), or
    // within the limit `limit` gives at the time of each entry; never past the box's own
    // maximum length.
    EntryGuard(QLineEdit& line, TypingRule rule, EntryMode mode, int limit, Refused refused = {});
    EntryGuard(QLineEdit& line, TypingRule rule, EntryMode mode, std::function<int()> limit, Refused refused = {});

    // The guard of a box with no typing rule of its own but that typing gives no control
    // character: what is pasted, dropped or composed goes in without them, within the
    // typing limit `limit` (0: none). An editable combo is guarded through its text box.
    static EntryGuard* AsTyped(QLineEdit& line, int limit = 0);
    static EntryGuard* AsTyped(QComboBox& combo, int limit = 0);

    State validate(QString& input, int& pos) const override;

    // The box's own length limit (0: none), also while an entry runs with it lifted.
    int maxLength() const;
    // The same for any box: through its guard when it has one.
    static int MaxLengthOf(const QLineEdit& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteSelection();
    // Lifts the box's maximum length for an entry of `length` characters that it would
    // cut (true when it did); restoreLimit puts the limit back.
    bool liftLimit(qsizetype length, bool overSelection);
    void restoreLimit();
    void setLimitKeepingSelection(int maxLength);
    // The open menu's Paste pastes through menuPaste, within the lifted limit.
    void takeOverMenuPaste();
    void menuPaste();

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
    // The box's maximum length while it is lifted; -1 while it is not.
    int m_keptMaxLength = -1;
};
