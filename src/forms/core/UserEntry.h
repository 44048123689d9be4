#pragma once

#include <QChar>
#include <QString>

#include "Prompter.h"

struct Box;
struct ReturnForm;

// What a box makes of a text the user puts into it other than key by key: a paste, a
// drop, an input method's text. It is taken when typing its characters one by one could
// have put it there: each passes the box's key filter (changed as the filter changes
// it, such as to upper case) and the box then holds no more than its typing limit.
// Control characters (the line end or tab a copy brings along) are no text and are
// left out. Anything else is refused whole: the box keeps what it held and the user is
// told why. A box that takes pasted text (Box::TakesPastedText) checks the limit only.
struct UserEntry {
    enum class Verdict {
        Taken,       // the box holds `text`
        Character,   // a character no key types into the box: `character`
        TooLong,     // more than the box's typing limit
    };
    Verdict verdict = Verdict::Taken;
    QString text;           // Taken: what the box holds afterwards
    qsizetype caret = 0;    // Taken: the caret, after what was entered
    QChar character;        // Character: the first one the box does not take
};

// `before` is what the box held, `after` what it holds with the user's text in (the
// part of `after` that `before` does not have is what the user entered). `typedLimit`
// is the box's limit (ReturnForm::typedLimit; 0 for none).
UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const QString& after);

// The message of a refused entry: a too long amount gets the form's amount message, as
// typing one does on leaving the box; anything else says what the box does not take.
Message UserEntryRefusal(const ReturnForm& form, const Box& box, const UserEntry& entry);
