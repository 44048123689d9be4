#pragma once

#include <QString>

#include "Prompter.h"
#include "TypedEntry.h"

struct Box;
struct ReturnForm;

// What a return screen's box makes of a text the user puts into it other than key by
// key (a paste, a drop, an input method's text): it is taken when typing its characters
// one by one could have put it there, each passing the box's key filter (changed as the
// filter changes it, such as to upper case), and the box then holds no more than its
// typing limit. Anything else is refused whole: the box keeps what it held and the user
// is told why. A box that takes pasted text (Box::TakesPastedText) checks the limit
// only. `typedLimit` is the box's limit (ReturnForm::typedLimit; 0 for none).
UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const QString& after);
UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const EnteredPart& part);

// The message of a refused entry: a too long amount gets the form's amount message, as
// typing one does on leaving the box; anything else says what the box does not take.
Message UserEntryRefusal(const ReturnForm& form, const Box& box, const UserEntry& entry);
