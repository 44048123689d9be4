/*
 * Judges what a user puts into a box and words the refusal when it is not taken. JudgeUserEntry
 * picks a typing rule from the box's settings and hands it to JudgeEntry with the typing limit;
 * boxes that lay out their text get a rule built on LaidOutTyping, so a pasted text follows the
 * same formatting as typed characters. UserEntryRefusal then turns the verdict into a message.
 */
#include "UserEntry.h"

#include "BoxTable.h"
#include "ControlCharacters.h"
#include "ReturnForm.h"

bool LaysOutTyping(const Box& box)
{
    return box.TypingFormat || box.Kind == BoxKind::Date || box.Kind == BoxKind::MaskedSsn;
}

std::optional<MaskedTyping> LaidOutTyping(const Box& box, const QString& text, qsizetype start, qsizetype selected,
                                          QChar typed)
{
    if (IsControlCharacter(typed.unicode()))
        return std::nullopt;
    // A typing format takes precedence over the box's kind, and FilterBoxKey is not consulted for
    // it.
    if (box.TypingFormat) {
        if ((typed >= u'0' && typed <= u'9') || typed == u'-')
            return FormatTyped(text, start, selected, typed, box.TypingFormat);
        return std::nullopt;
    }
    if (!FilterBoxKey(box.Kind, typed))
        return std::nullopt;
    if (box.Kind == BoxKind::Date)
        return DateTyped(text, start, selected, typed);
    if (box.Kind == BoxKind::MaskedSsn)
        return SsnTyped(text, start, selected, typed);
    return std::nullopt;
}

namespace {

// Typing into a box that lays out its text, one character at a time.
TypingRule laidOutRule(const Box& box)
{
    // The rule holds the box by reference, so it must not outlive it.
    return [&box](const BoxTyping& typing, QStringView character) {
        // A character outside the basic plane arrives as two QChars and is dropped whole.
        if (character.size() != 1)
            return TypingStep::dropped();
        const std::optional<MaskedTyping> laidOut =
            LaidOutTyping(box, typing.text, typing.start, typing.selected, character.at(0));
        if (!laidOut)
            return TypingStep::dropped();
        return TypingStep::taken({laidOut->text, laidOut->caret, 0});
    };
}

} // namespace

UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const QString& after)
{
    return JudgeUserEntry(box, typedLimit, before, EntryOf(before, after));
}

UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const EnteredPart& part)
{
    // A code list that takes typed text takes any character.
    const bool anyText = box.TakesPastedText || (box.Kind == BoxKind::CodeList && box.TakesTypedText);
    // Stays empty for a box that takes any text; the typing limit is still passed on.
    TypingRule rule;
    if (!anyText)
        rule = LaysOutTyping(box) ? laidOutRule(box) : FilterRule([&box](QChar typed) { return box.keyFiltered(typed); });
    return JudgeEntry(rule, EntryMode::Whole, typedLimit, before, part);
}

Message UserEntryRefusal(const ReturnForm& form, const Box& box, const UserEntry& entry)
{
    const int style = int(MsgIcon::Exclamation) + int(MsgButtons::OKOnly);
    const bool amount = IsAmountKind(box.Kind);
    // Every verdict other than TooLong is worded as a refused character, so call this only for an
    // entry that was refused.
    if (entry.verdict == UserEntry::Verdict::TooLong) {
        if (amount)
            return form.AmountRefusal;
        return Message::fromStyle(TooLongText(form.typedLimit(box)), style, form.Caption);
    }
    const QString text = amount ? AmountNotTakenText(entry.character, box.Kind == BoxKind::SignedAmount)
                                : NotTakenText(entry.character);
    // Every refusal of an amount box carries the title of its refusal of an amount too large.
    return Message::fromStyle(text, style, amount ? form.AmountRefusal.title : form.Caption);
}
