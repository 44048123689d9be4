#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// What a text box makes of text the user puts into it other than key by key: a paste
// (a key, the box's menu, the middle button), a drop, an input method's text. The box's
// own typing rule judges it one character at a time, as if the user typed it, so the
// box ends up holding only what typing could have put there. Control characters (the
// tab or line end a copy brings along, a DEL) are no text: they are left out before the
// rule sees anything, so no box takes one this way.

// A text box as a typed key finds it: its text, where the key goes (the start of the
// selection it replaces, or the caret) and how many characters it replaces.
struct BoxTyping {
    QString text;
    qsizetype start = 0;
    qsizetype selected = 0;
};

// `box` with `typed` put in place of its selection, the caret after it.
BoxTyping TypedOver(const BoxTyping& box, QStringView typed);

// The characters of an entry as keys would type them, one by one, a surrogate pair as
// one; control characters and lone surrogate halves are no text and are passed over.
QList<QStringView> TypedCharacters(QStringView text);

// What typing one character does to a box.
struct TypingStep {
    enum class Kind {
        Taken,     // the box then reads `after` (its `start` is the caret)
        Dropped,   // the key is dropped without a word; the box stays as it was
        Refused,   // the box takes nothing of the whole entry, and the user is told why
    };
    Kind kind = Kind::Dropped;
    BoxTyping after;

    static TypingStep taken(BoxTyping after) { return {Kind::Taken, std::move(after)}; }
    static TypingStep dropped() { return {Kind::Dropped, {}}; }
    static TypingStep refused() { return {Kind::Refused, {}}; }
};

// A box's typing rule: what typing `character` (one character: two UTF-16 units outside
// the basic plane) into the box as it stands does. An empty rule takes every character
// as typed.
using TypingRule = std::function<TypingStep(const BoxTyping& box, QStringView character)>;

// The rule of a box whose key filter reads one UTF-16 unit (QChar) and may change it (to
// upper case) or drop it (nullopt). A character outside the basic plane is judged as
// U+FFFD, the replacement character, and goes in whole when the filter keeps that.
TypingRule FilterRule(std::function<std::optional<QChar>(QChar)> filter);

// How a box answers an entry of which typing would drop some characters.
enum class EntryMode {
    Whole,     // only an entry typing would take in full is taken; any other is refused
    AsTyped,   // typing's result is taken: the dropped characters are left out
};

// What the box makes of the entry.
struct UserEntry {
    enum class Verdict {
        Taken,       // the box holds `text`
        Character,   // refused at `character`: a character the box does not take
        TooLong,     // refused: the box would hold more than its typing limit
    };
    Verdict verdict = Verdict::Taken;
    QString text;          // Taken: what the box holds afterwards
    qsizetype caret = 0;   // Taken: the caret, after what was entered
    QString character;     // Character: the first character refused
    int limit = 0;         // TooLong: the most characters the box takes
    QString entered;       // what the user entered, its control characters left out
};

// Where an edit changed a box's text: from `start`, `replaced` characters of the text
// before gave way to `entered`.
struct EnteredPart {
    qsizetype start = 0;
    qsizetype replaced = 0;
    QString entered;
};
EnteredPart EntryOf(const QString& before, const QString& after);
// The same when the edit is known to have been made over a selection (or at the caret,
// `selectionLength` 0): the selection is the part that gave way when it explains the
// change, as it does for a paste over it; otherwise the texts alone tell.
EnteredPart EntryOf(const QString& before, const QString& after, qsizetype selectionStart, qsizetype selectionLength);

// `before` is what the box held, `after` what it holds with the user's entry in; the
// part of `after` that `before` does not have is the entry, typed over the part of
// `before` that `after` lost. `limit` is the box's typing limit (0: none): a character
// that would make the box longer than the limit, and longer than it was, is one typing
// cannot put in (refused whole, or left out as typing leaves it).
UserEntry JudgeEntry(const TypingRule& rule, EntryMode mode, int limit, const QString& before, const QString& after);
UserEntry JudgeEntry(const TypingRule& rule, EntryMode mode, int limit, const QString& before, const EnteredPart& part);

// The texts that tell why an entry was refused.
QString NotTakenText(QStringView character);
QString AmountNotTakenText(QStringView character, bool signedAmount);
QString TooLongText(int limit);
