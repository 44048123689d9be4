#include "TypedEntry.h"

#include <gtest/gtest.h>

namespace {

// Digits laid out as "ddd-dd-dddd" as they are typed, a dash typed anywhere changing
// nothing but the layout: the kind of rule that rebuilds a box's whole text per key.
TypingStep ssnTyping(const BoxTyping& box, QStringView c)
{
    if (c.size() != 1 || !(c.at(0).isDigit() || c.at(0) == u'-'))
        return TypingStep::dropped();
    const BoxTyping typed = TypedOver(box, c);
    QString digits;
    for (const QChar d : typed.text)
        if (d.isDigit())
            digits += d;
    digits.truncate(9);
    QString laidOut = digits.left(3);
    if (digits.size() >= 3)
        laidOut += u'-' + digits.mid(3, 2);
    if (digits.size() >= 5)
        laidOut += u'-' + digits.mid(5);
    return TypingStep::taken({laidOut, laidOut.size(), 0});
}

TypingStep upperCase(const BoxTyping& box, QStringView c)
{
    return TypingStep::taken(TypedOver(box, c.toString().toUpper()));
}

TypingStep refusesAll(const BoxTyping&, QStringView)
{
    return TypingStep::refused();
}

} // namespace

// What a box makes of a paste: control characters never get in; a box that takes an
// entry as typed keeps what its rule lets through, one that takes it whole refuses it at
// the first character its rule drops; a rule that rebuilds the text lays out the whole;
// a character outside the basic plane is one character, never half of one.
TEST(TypedEntry, AnEntryGoesThroughTheBoxsTypingRuleOneCharacterAtATime)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const TypingRule digitsOnly = FilterRule([](QChar c) { return c.isDigit() ? std::optional(c) : std::nullopt; });
    using V = UserEntry::Verdict;
    const struct {
        const char* what;
        TypingRule rule;
        EntryMode mode;
        int limit;
        QString before;
        QString after;
        V verdict;
        QString text;
        QString character;
    } cases[] = {
        {"controls left out", {}, EntryMode::AsTyped, 0, "", "A\tB\x7f" "C\r\n", V::Taken, "ABC", ""},
        {"C1 and separators left out", {}, EntryMode::Whole, 0, "", QString::fromUtf16(u"A\u0085B\u2028C"), V::Taken,
         "ABC", ""},
        {"pasted into the middle", {}, EntryMode::AsTyped, 0, "AD", "AB\tCD", V::Taken, "ABCD", ""},
        {"as typed: dropped ones left out", digitsOnly, EntryMode::AsTyped, 0, "", "12ab3", V::Taken, "123", ""},
        {"whole: refused at the first", digitsOnly, EntryMode::Whole, 0, "", "12ab3", V::Character, "", "a"},
        {"upper case", upperCase, EntryMode::AsTyped, 0, "", "lee", V::Taken, "LEE", ""},
        {"as typed: cut at the limit", {}, EntryMode::AsTyped, 4, "AB", "ABCDEF", V::Taken, "ABCD", ""},
        {"whole: too long", {}, EntryMode::Whole, 4, "AB", "ABCDEF", V::TooLong, "", ""},
        {"a longer loaded text may shrink", {}, EntryMode::Whole, 4, "ABCDEF", "ABCDE", V::Taken, "ABCDE", ""},
        {"a rule that lays out the whole", ssnTyping, EntryMode::AsTyped, 0, "", "SSN 123 45\t6789", V::Taken,
         "123-45-6789", ""},
        {"a refusing rule refuses the entry", refusesAll, EntryMode::AsTyped, 0, "PAT", "PATZED", V::Character, "",
         "Z"},
        {"an emoji is one character", {}, EntryMode::AsTyped, 3, "AB", "AB" + emoji, V::Taken, "AB", ""},
        {"an emoji goes in whole", {}, EntryMode::AsTyped, 0, "A", "A" + emoji, V::Taken, "A" + emoji, ""},
        {"an emoji through a filter", FilterRule([](QChar c) { return std::optional(c); }), EntryMode::AsTyped, 0, "",
         emoji, V::Taken, emoji, ""},
        {"a lone surrogate half left out", {}, EntryMode::AsTyped, 0, "", QString(QChar(0xd83d)) + "A", V::Taken, "A",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UserEntry entry = JudgeEntry(c.rule, c.mode, c.limit, c.before, c.after);
        EXPECT_EQ(entry.verdict, c.verdict);
        if (c.verdict == V::Taken) {
            EXPECT_EQ(entry.text, c.text);
        }
        if (c.verdict == V::Character) {
            EXPECT_EQ(entry.character, c.character);
        }
    }
}

// A paste over a selection: the selection is what the entry replaces, even where the
// texts alone would say that part of it stayed (both end in "0100"); a rule that lays
// out the whole text then sees the paste as typed over the selection.
TEST(TypedEntry, APasteReplacesTheSelectionItWasMadeOver)
{
    const QString before = QStringLiteral("123-45-0100");
    const QString after = QStringLiteral("987\t65-0100");
    const EnteredPart bySelection = EntryOf(before, after, 0, before.size());
    EXPECT_EQ(bySelection.start, 0);
    EXPECT_EQ(bySelection.replaced, before.size());
    EXPECT_EQ(bySelection.entered, after);
    EXPECT_EQ(JudgeEntry(ssnTyping, EntryMode::AsTyped, 0, before, bySelection).text, QStringLiteral("987-65-0100"));
    // A selection that cannot explain the change is not taken for it.
    const EnteredPart byTexts = EntryOf(before, after, 4, 2);
    EXPECT_EQ(byTexts.start, 0);
    EXPECT_EQ(byTexts.entered, QStringLiteral("987\t6"));
}
