#pragma once

#include <QString>

#include <optional>

#include "BoxKind.h"
#include "Prompter.h"
#include "TypedEntry.h"

struct Box;
struct ReturnForm;

// A box whose typing lays its whole text out again at every key: a date, a masked SSN, or
// a box with a typing format (Box::TypingFormat: an EIN, an SSN).
bool LaysOutTyping(const Box& box);
// What typing `typed` into such a box does: the character put in at `start` in place of
// the `selected` characters there, the whole laid out again by the box's mask, the caret
// where the mask leaves it. None when the box drops the character (anything but a digit
// and the mask's own separator; Backspace is the box's own, never laid out).
std::optional<MaskedTyping> LaidOutTyping(const Box& box, const QString& text, qsizetype start, qsizetype selected,
                                          QChar typed);

// What a return screen's box makes of a text the user puts into it other than key by
// key (a paste, a drop, an input method's text): it is taken when typing its characters
// one by one could have put it there, each passing the box's key filter (changed as the
// filter changes it, such as to upper case), and the box then holds what that typing
// leaves, within its typing limit: a box that lays out its typing (LaysOutTyping) holds
// its text laid out, as after each key. Anything else is refused whole: the box keeps
// what it held and the user is told why. A box that takes pasted text
// (Box::TakesPastedText) checks the limit only. `typedLimit` is the box's limit
// (ReturnForm::typedLimit; 0 for none).
UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const QString& after);
UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const EnteredPart& part);

// The message of a refused entry: a too long amount gets the form's amount message, as
// typing one does on leaving the box; anything else says what the box does not take.
Message UserEntryRefusal(const ReturnForm& form, const Box& box, const UserEntry& entry);
