#include "UserEntry.h"

#include "BoxTable.h"
#include "ReturnForm.h"

UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const QString& after)
{
    return JudgeUserEntry(box, typedLimit, before, EntryOf(before, after));
}

UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const EnteredPart& part)
{
    // A code list that takes typed text takes any character.
    const bool anyText = box.TakesPastedText || (box.Kind == BoxKind::CodeList && box.TakesTypedText);
    const TypingRule rule =
        anyText ? TypingRule() : FilterRule([&box](QChar typed) { return box.keyFiltered(typed); });
    return JudgeEntry(rule, EntryMode::Whole, typedLimit, before, part);
}

Message UserEntryRefusal(const ReturnForm& form, const Box& box, const UserEntry& entry)
{
    const int style = int(MsgIcon::Exclamation) + int(MsgButtons::OKOnly);
    const bool amount = IsAmountKind(box.Kind);
    if (entry.verdict == UserEntry::Verdict::TooLong) {
        if (amount)
            return form.AmountRefusal;
        return Message::fromStyle(TooLongText(form.typedLimit(box)), style, form.Caption);
    }
    const QString text = amount ? AmountNotTakenText(entry.character, box.Kind == BoxKind::SignedAmount)
                                : NotTakenText(entry.character);
    return Message::fromStyle(text, style, form.Caption);
}
