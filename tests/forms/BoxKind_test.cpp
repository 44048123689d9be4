/*
 * Pins the rules that decide what text a box may hold, by calling the functions directly with no
 * widget on screen. Text is followed along its whole way: a key is filtered, a mask lays the
 * digits out, a paste is judged as a whole, and leaving, storing and showing each change its form.
 * The last two tests put questions to the 1099-MISC table about limits, columns and clear depths.
 */
#include <gtest/gtest.h>

#include "BoxKind.h"
#include "BoxTable.h"
#include "TinFormats.h"
#include "UserEntry.h"
#include "Boxes1099MISC.h"

namespace {

TEST(BoxKind, MarkBoxesTakeOnlyXAndTurnUpperCaseOnLeaving)
{
    // A result that tests false means the key is refused. The typed x passes in lower case and
    // only MarkLeft raises it, so until the box is left it can hold "x".
    EXPECT_EQ(FilterBoxKey(BoxKind::Mark, u'x'), QChar(u'x'));
    EXPECT_FALSE(FilterBoxKey(BoxKind::Mark, QChar(kBackspace)));
    EXPECT_FALSE(FilterBoxKey(BoxKind::Mark, u'Y'));
    EXPECT_EQ(MarkLeft(QStringLiteral("x")), QStringLiteral("X"));
    EXPECT_EQ(MarkClicked(QStringLiteral("X")), QStringLiteral("X"));
    // The toggle goes from empty to "X" and back, but a lower-case "x" comes back untouched,
    // neither emptied nor raised.
    EXPECT_EQ(VoidToggled(QString()), QStringLiteral("X"));
    EXPECT_EQ(VoidToggled(QStringLiteral("X")), QString());
    EXPECT_EQ(VoidToggled(QStringLiteral("x")), QStringLiteral("x"));
    // The index counts from zero: a click on box 2 puts the mark there and empties box 0.
    EXPECT_EQ(ExclusiveMarkClicked({"X", "", ""}, 2), (QStringList{"", "", "X"}));
}

// The SSN mask: a typed digit or dash lands at the caret (over the selection), the
// digits are laid out again as ddd-dd-dddd and digits past the ninth fall off; letters
// never reach the box.
TEST(BoxKind, TheSsnMaskLaysOutTypedDigits)
{
    // The third digit closes its group, so "12" plus 3 gives "123-" with the caret past the dash,
    // at 4. A 0 typed at 4 in "123-45-6789" makes the digits 1230456789; the first nine are laid
    // out as "123-04-5678" and the 9 is lost. With all 11 characters selected, the typed 9
    // replaces them and stands alone.
    const struct {
        const char* text;
        qsizetype start;
        qsizetype selected;
        char16_t typed;
        const char* result;
        qsizetype caret;
    } cases[] = {
        {"", 0, 0, u'1', "1", 1},
        {"12", 2, 0, u'3', "123-", 4},
        {"123-4", 5, 0, u'5', "123-45-", 7},
        {"123-45-6789", 11, 0, u'0', "123-45-6789", 11},
        {"123-45-6789", 4, 0, u'0', "123-04-5678", 5},
        {"123-45-6789", 2, 0, u'0', "120-34-5678", 4},
        {"123-45-6789", 0, 11, u'9', "9", 1},
        {"123-", 4, 0, u'-', "123-", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MaskedTyping typed = SsnTyped(QString::fromLatin1(c.text), c.start, c.selected, QChar(c.typed));
        EXPECT_EQ(typed.text, QString::fromLatin1(c.result));
        EXPECT_EQ(typed.caret, c.caret);
    }
    EXPECT_EQ(FilterBoxKey(BoxKind::MaskedSsn, u'-'), QChar(u'-'));
    EXPECT_FALSE(FilterBoxKey(BoxKind::MaskedSsn, u'a'));
}

// A text the user pastes or drops is taken only as typing its characters could have
// made it: case changed as the key filter changes it, a mask's layout laid out as
// typing lays it out, control characters left out; a character no key types, or more
// than the typing limit, refuses the whole text.
TEST(BoxKind, APastedTextIsTakenOnlyAsTypingCouldHaveMadeIt)
{
    // These boxes set only what the judgement depends on. The limit comes from each case, as an
    // argument of its own, so no MaxLength is needed here.
    Box amount;
    amount.Kind = BoxKind::Amount;
    Box signedAmount;
    signedAmount.Kind = BoxKind::SignedAmount;
    Box state;
    state.Kind = BoxKind::StateCode;
    Box text;
    Box ssn;
    ssn.Kind = BoxKind::MaskedSsn;
    Box cusip;
    cusip.Kind = BoxKind::Digits;
    // This flag lets a pasted "912828ZL9" with its letters into a Digits box. The limit still
    // holds: 14 characters against 13 are refused.
    cusip.TakesPastedText = true;
    Box date;
    date.Kind = BoxKind::Date;
    Box ein;
    ein.TypingFormat = &FormatEIN;
    using V = UserEntry::Verdict;
    // At 45 characters this is already over the limit of 40 used with it, as a loaded text may be.
    // Cutting it to 44 is taken although 44 is still too long, because nothing was added.
    const QString loadedName(45, u'a');
    // Each row gives the text before and after the edit, since the verdict rests on the
    // difference: "-5.00" to "-5.001" adds only a 1, so the minus an Amount box refuses elsewhere
    // is not judged again. In the row with control characters the literal is split before C
    // because \x01C would be read as one hex escape.
    const struct {
        const Box* box;
        int limit;
        QString before;
        QString after;
        V verdict;
        QString text;
        char16_t character;
    } cases[] = {
        {&amount, 13, "", "1234.50", V::Taken, "1234.50", 0},
        {&amount, 13, "12", "1e32", V::Character, "", u'e'},
        {&amount, 13, "", "9E16", V::Character, "", u'E'},
        {&amount, 13, "", "(100.00)", V::Character, "", u'('},
        {&amount, 13, "", "1 234,56", V::Character, "", u' '},
        {&amount, 13, "", "1,234.50", V::Character, "", u','},
        {&amount, 13, "", "-5", V::Character, "", u'-'},
        {&amount, 13, "", "12345678901234567890", V::TooLong, "", 0},
        {&amount, 13, "", "1234.50\n", V::Taken, "1234.50", 0},
        {&signedAmount, 13, "", "-5.00", V::Taken, "-5.00", 0},
        // A loaded text longer than the limit, or holding what no key types, stays; only
        // what is added is judged, and taking something away is always taken.
        {&amount, 13, "-5.00", "-5.001", V::Taken, "-5.001", 0},
        {&text, 40, loadedName, loadedName.left(44), V::Taken, loadedName.left(44), 0},
        {&text, 40, loadedName.left(39), loadedName.left(39) + "bc", V::TooLong, "", 0},
        {&text, 40, "", "A\tB\x01" "C", V::Taken, "ABC", 0},
        {&text, 5, "abc", "abXYZc", V::TooLong, "", 0},
        {&state, 2, "", "ny", V::Taken, "NY", 0},
        {&state, 2, "", "1n", V::Character, "", u'1'},
        {&ssn, 11, "", "123-45-6789", V::Taken, "123-45-6789", 0},
        {&ssn, 11, "", "12A-45-6789", V::Character, "", u'A'},
        {&ssn, 11, "", "123456789\t", V::Taken, "123-45-6789", 0},
        {&ssn, 11, "123-45-6789", "123-0045-6789", V::Taken, "123-00-4567", 0},
        {&date, 10, "", "01021980", V::Taken, "01/02/1980", 0},
        {&date, 10, "", "1.2.1980", V::Character, "", u'.'},
        {&ein, 10, "", "123456789", V::Taken, "12-3456789", 0},
        {&ein, 10, "", "12-3456789", V::Taken, "12-3456789", 0},
        {&ein, 10, "", "12 3456789", V::Character, "", u' '},
        {&cusip, 13, "", "912828ZL9", V::Taken, "912828ZL9", 0},
        {&cusip, 13, "", "12345678901234", V::TooLong, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        // An over-long paste is refused whole, not cut: "abXYZc" is 6 characters against 5. A full
        // SSN mask differs, since digits past the ninth fall off: 12300456789 becomes
        // "123-00-4567".
        const UserEntry entry = JudgeUserEntry(*c.box, c.limit, c.before, c.after);
        EXPECT_EQ(entry.verdict, c.verdict);
        // The text counts only for a taken entry and the character only for a refused one, so the
        // empty and 0 fillers in the other rows are not compared.
        if (c.verdict == V::Taken) {
            EXPECT_EQ(entry.text, c.text);
        }
        if (c.verdict == V::Character) {
            EXPECT_EQ(entry.character, QChar(c.character));
        }
    }
}

TEST(BoxKind, StoredAndShownFormsRoundTrip)
{
    // An apostrophe is stored as a double quote and turned back when shown. Amounts are stored
    // without grouping commas, and showing adds them and fills up the cents, so 1234.5 appears as
    // 1,234.50.
    EXPECT_EQ(StoredBoxText(BoxKind::Text, QStringLiteral("O'Brien")), QStringLiteral("O\"Brien"));
    EXPECT_EQ(ShownBoxText(BoxKind::Text, QStringLiteral("O\"Brien")), QStringLiteral("O'Brien"));
    EXPECT_EQ(StoredBoxText(BoxKind::Amount, QStringLiteral("1,234.50")), QStringLiteral("1234.50"));
    EXPECT_EQ(ShownBoxText(BoxKind::Amount, QStringLiteral("1234.5")), QStringLiteral("1,234.50"));
    // Leaving the account box drops the apostrophe altogether, unlike the swap made for stored
    // text.
    EXPECT_EQ(AccountLeft(QStringLiteral("O'NEIL-7")), QStringLiteral("ONEIL-7"));
}

TEST(BoxKind, TheBoxTableTakesColumnSizesFromTheRegistry)
{
    const BoxTable& table = Boxes1099MISC();
    const Box* rent = table.box(QStringLiteral("txtRent"));
    ASSERT_NE(rent, nullptr);
    // Rent has a typing limit of its own, while the second payer line takes its limit from the
    // size of its column.
    EXPECT_EQ(rent->MaxLength, 13);
    EXPECT_GT(rent->ColumnSize, 0);
    const Box* payer2 = table.box(QStringLiteral("txtPayer2"));
    ASSERT_NE(payer2, nullptr);
    EXPECT_EQ(payer2->MaxLength, payer2->ColumnSize);
    EXPECT_GT(payer2->MaxLength, 0);
    // Every bound box names a column the table has.
    for (const Box& box : table.boxes())
        EXPECT_GT(box.ColumnSize, 0) << box.Name.toStdString();
    EXPECT_EQ(table.boxForColumn(QStringLiteral("deferral409a"))->Name, QStringLiteral("txt409Deferrals"));
}

TEST(BoxKind, ClearDepthsEmptyTheirBlocks)
{
    const BoxTable& table = Boxes1099MISC();
    // Collects names so that each depth can be probed with one box it must empty and one it must
    // keep. Full reaches the payer, Recipient stops short of the payer but takes the account, and
    // Return keeps the account too.
    auto names = [&](ClearDepth depth) {
        QStringList list;
        for (const Box* box : table.clearedBy(depth))
            list.append(box->Name);
        return list;
    };
    EXPECT_TRUE(names(ClearDepth::Full).contains(QStringLiteral("txtPayer")));
    EXPECT_FALSE(names(ClearDepth::Recipient).contains(QStringLiteral("txtPayer")));
    EXPECT_TRUE(names(ClearDepth::Recipient).contains(QStringLiteral("txtAcct")));
    EXPECT_FALSE(names(ClearDepth::Return).contains(QStringLiteral("txtAcct")));
    EXPECT_TRUE(names(ClearDepth::Return).contains(QStringLiteral("txt409Income")));
    // These totals change when a box joins or leaves one of the sets, so a change to the table has
    // to be matched here.
    EXPECT_EQ(table.changeBoxes().size(), 25);
    EXPECT_EQ(table.amountBoxes().size(), 12);
    EXPECT_EQ(table.finishedBoxes().size(), 13);
}

} // namespace
