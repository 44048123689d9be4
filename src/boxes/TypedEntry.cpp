/*
 * Judges text put into a box in one go by replaying it as single keystrokes. EntryOf first works
 * out which part of the old text gave way to what; JudgeEntry then feeds that part's characters
 * one by one through the box's rule, each seeing the box as the one before left it. The result is
 * either the text typing would have produced or a verdict, for which the functions at the end
 * build the message.
 */
#include "TypedEntry.h"

#include "ControlCharacters.h"

// The views point into `text`, so its buffer must outlive the list. "A", tab, "B" yields two
// views, A and B.
QList<QStringView> TypedCharacters(QStringView text)
{
    QList<QStringView> found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            found.append(text.mid(i, 2));
            ++i;
        } else if (!c.isSurrogate() && !IsControlCharacter(c.unicode())) {
            found.append(text.mid(i, 1));
        }
    }
    return found;
}

namespace {

QString named(QStringView character)
{
    if (character == u" ")
        return QStringLiteral("a blank");
    return u'"' + character.toString() + u'"';
}

} // namespace

BoxTyping TypedOver(const BoxTyping& box, QStringView typed)
{
    // Start and length are clamped, so a stale selection cannot reach past the text: start 9 in a
    // text of 4 appends at 4 and replaces nothing.
    const qsizetype start = qBound<qsizetype>(0, box.start, box.text.size());
    const qsizetype replaced = qBound<qsizetype>(0, box.selected, box.text.size() - start);
    BoxTyping after;
    after.text = box.text.left(start) + typed + box.text.mid(start + replaced);
    after.start = start + typed.size();
    return after;
}

TypingRule FilterRule(std::function<std::optional<QChar>(QChar)> filter)
{
    return [filter = std::move(filter)](const BoxTyping& box, QStringView character) {
        const QChar unit = character.size() == 1 ? character.at(0) : QChar(QChar::ReplacementCharacter);
        const std::optional<QChar> kept = filter(unit);
        if (!kept || IsControlCharacter(kept->unicode()))
            return TypingStep::dropped();
        // An unchanged unit passes on the original view, which keeps a surrogate pair whole.
        // Otherwise the view points at the local `kept`, which is enough because TypedOver copies
        // it into the new text.
        return TypingStep::taken(TypedOver(box, *kept == unit ? character : QStringView(&*kept, 1)));
    };
}

EnteredPart EntryOf(const QString& before, const QString& after)
{
    // What the user entered stands between the part both texts begin with and the part
    // both end with.
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    // The tail may not reuse characters the head has claimed: "11" becoming "111" gives head 2,
    // tail 0, so "1" entered at 2.
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    return {head, before.size() - head - tail, after.mid(head, after.size() - head - tail)};
}

EnteredPart EntryOf(const QString& before, const QString& after, qsizetype selectionStart, qsizetype selectionLength)
{
    const qsizetype start = qBound<qsizetype>(0, selectionStart, before.size());
    const qsizetype replaced = qBound<qsizetype>(0, selectionLength, before.size() - start);
    const qsizetype kept = before.size() - replaced;
    // The length check keeps the two matched ends from overlapping. With the caret at 0, "11"
    // becoming "111" is reported at 0, where the texts alone would say 2.
    if (after.size() >= kept && after.startsWith(QStringView(before).left(start))
        && after.endsWith(QStringView(before).mid(start + replaced)))
        return {start, replaced, after.mid(start, after.size() - kept)};
    return EntryOf(before, after);
}

UserEntry JudgeEntry(const TypingRule& rule, EntryMode mode, int limit, const QString& before, const QString& after)
{
    return JudgeEntry(rule, mode, limit, before, EntryOf(before, after));
}

UserEntry JudgeEntry(const TypingRule& rule, EntryMode mode, int limit, const QString& before, const EnteredPart& part)
{
    const QString& entered = part.entered;
    const QString after = before.left(part.start) + entered + before.mid(part.start + part.replaced);
    UserEntry entry;
    // A refusal leaves this unjudged text in place, so the verdict has to be read before `text`.
    entry.text = after;
    entry.caret = part.start + entered.size();
    if (entered.isEmpty())
        return entry;   // taking something away is always taken
    entry.entered = WithoutControlCharacters(entered);

    BoxTyping box{before, part.start, part.replaced};
    for (const QStringView character : TypedCharacters(entered)) {
        const TypingStep step = rule ? rule(box, character) : TypingStep::taken(TypedOver(box, character));
        // The second comparison lets a box already over its limit take a step that does not
        // lengthen it. With limit 5, "56" entered after "1234" is TooLong in Whole mode and gives
        // "12345" in AsTyped.
        const bool pastLimit = step.kind == TypingStep::Kind::Taken && limit > 0 && step.after.text.size() > limit
                               && step.after.text.size() > box.text.size() - box.selected;
        if (pastLimit && mode == EntryMode::Whole) {
            entry.verdict = UserEntry::Verdict::TooLong;
            entry.limit = limit;
            return entry;
        }
        if (step.kind == TypingStep::Kind::Refused
            || (step.kind == TypingStep::Kind::Dropped && mode == EntryMode::Whole)) {
            entry.verdict = UserEntry::Verdict::Character;
            entry.character = character.toString();
            return entry;
        }
        // A dropped key leaves the box as it was, its selection too.
        if (step.kind == TypingStep::Kind::Taken && !pastLimit) {
            box = step.after;
            box.selected = 0;
        }
    }
    // If no character was taken, this is still `before`, with the selected text intact.
    entry.text = box.text;
    entry.caret = box.start;
    return entry;
}

QString NotTakenText(QStringView character)
{
    return QStringLiteral("The text was not entered: this box does not take ") + named(character) + u'.';
}

QString AmountNotTakenText(QStringView character, bool signedAmount)
{
    if (signedAmount)
        return QStringLiteral("The text was not entered: an amount takes only digits, a decimal point and a minus "
                              "sign, not ")
               + named(character) + u'.';
    return QStringLiteral("The text was not entered: an amount takes only digits and a decimal point, not ")
           + named(character) + u'.';
}

QString TooLongText(int limit)
{
    return QStringLiteral("The text was not entered: this box takes at most ") + QString::number(limit)
           + QStringLiteral(" characters.");
}
