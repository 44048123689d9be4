/*
 * Checks the rules of the 1094-C screen as functions over a map from box name to text, with no
 * window involved. Most tests follow one path: shown() builds the texts, a rule for a key, a
 * click, a leave or a load returns the changes it wants, and applied() lays those over the texts
 * so that the result can be read box by box. The rules hand back changes and panel states instead
 * of editing the map, so a test that needs a second step must feed the applied texts in again. The
 * last tests cover the verdicts per column and line, and the order in which the checks before a
 * save report a failure.
 */
#include <gtest/gtest.h>

#include "EinPrefixSet.h"
#include "Rules1094C.h"

#include <vector>

namespace {

// A filer on the screen plus the given texts.
BoxTexts shown(std::vector<std::pair<const char*, const char*>> boxes)
{
    // The filer goes in first, so a pair in the argument that names one of these two boxes
    // replaces the default text.
    BoxTexts texts{{QStringLiteral("txt_ALE_Name"), QStringLiteral("ACME")},
                   {QStringLiteral("txt_ALE_EIN"), QStringLiteral("12-3456789")}};
    for (const auto& [box, text] : boxes)
        texts.insert(QString::fromLatin1(box), QString::fromLatin1(text));
    return texts;
}

// Takes the texts by value, so the caller's map stays as it was and can serve several steps. A
// change with an empty text blanks its box, and boxes that no change names keep their text.
BoxTexts applied(BoxTexts texts, const BoxChanges& changes)
{
    for (const auto& [box, text] : changes)
        texts.insert(box, text);
    return texts;
}

// Only for names of Part III boxes: MonthlyCellOf gives an empty result for others, such as
// txt22C, and the dereference here does not check for that.
MonthlyCell cell(const char* box)
{
    return *MonthlyCellOf(QString::fromLatin1(box));
}

TEST(Rules1094C, EveryPartNameResolvesToItsCellAndColumn)
{
    EXPECT_EQ(MonthlyBox(23, MonthlyColumn::Yes), QStringLiteral("txt23Yes"));
    EXPECT_EQ(MonthlyStoredColumn(35, MonthlyColumn::E), QStringLiteral("BOX35_E"));
    EXPECT_EQ(MonthlyStoredColumn(24, MonthlyColumn::No), QStringLiteral("BOX24_NO"));
    EXPECT_EQ(cell("txt35E").line, 35);
    EXPECT_EQ(cell("txt28No").column, MonthlyColumn::No);
    // The lines on either side of the monthly range, 22 and 36, must not resolve as monthly cells.
    // In the same way txt35E, the last monthly line, must not resolve as a member cell below.
    EXPECT_FALSE(MonthlyCellOf(QStringLiteral("txt36Name")));
    EXPECT_FALSE(MonthlyCellOf(QStringLiteral("txt22C")));
    EXPECT_EQ(MemberCellOf(QStringLiteral("txt36EIN"))->line, 36);
    EXPECT_TRUE(MemberCellOf(QStringLiteral("txt65EIN"))->ein);
    EXPECT_FALSE(MemberCellOf(QStringLiteral("txt35E")));
    EXPECT_EQ(MemberStoredColumn(65, false), QStringLiteral("BOX65_NAME"));
    // Part III has 13 lines (23 to 35) with six boxes each (Yes, No, B, C, D, E), which makes 78.
    // Part IV has 30 lines (36 to 65) with a name and an EIN each, which makes 60.
    EXPECT_EQ(Part3Boxes().size(), 78);
    EXPECT_EQ(Part4Boxes().size(), 60);
}

// Line 23 against the months, column by column: what a typed key leaves.
TEST(Rules1094C, KeysFollowLine23AndTheMonthsOfTheirColumn)
{
    // One key typed into one box. The entered field is the character that reaches the box, and
    // nullopt means the key is dropped. QChar(8) is the backspace.
    struct Case {
        const char* box;
        std::vector<std::pair<const char*, const char*>> boxes;
        QChar typed;
        std::optional<QChar> entered;
    };
    const QList<Case> cases = {
        {"txt23B", {}, u'7', QChar(u'7')},
        {"txt23B", {}, u'a', std::nullopt},
        {"txt23B", {{"txt30B", "4"}}, u'7', std::nullopt},
        {"txt23C", {{"txt28C", "5"}}, QChar(8), std::nullopt},
        {"txt28B", {{"txt23B", "9"}}, u'1', std::nullopt},
        {"txt28C", {}, QChar(8), QChar(8)},
        {"txt23D", {}, u'x', QChar(u'x')},
        {"txt23D", {{"txt21No", "X"}}, u'X', std::nullopt},
        {"txt23D", {{"txt21Yes", "X"}, {"txt26D", "X"}}, u'X', std::nullopt},
        {"txt23D", {{"txt26D", "X"}}, u'X', QChar(u'X')},
        {"txt23D", {}, QChar(8), std::nullopt},
        {"txt26D", {{"txt23D", "X"}}, u'X', std::nullopt},
        {"txt23E", {}, u'b', std::nullopt},
        {"txt23E", {{"txt22C", "X"}}, u'b', QChar(u'B')},
        {"txt23E", {{"txt22C", "X"}, {"txt27E", "A"}}, u'b', std::nullopt},
        {"txt27E", {{"txt22C", "X"}, {"txt23E", "A"}}, u'a', std::nullopt},
        {"txt27E", {{"txt22C", "X"}}, u'c', QChar(u'C')},
        {"txt23Yes", {{"txt30No", "X"}}, u'x', QChar(u'x')},
        {"txt30No", {{"txt23Yes", "X"}}, u'x', std::nullopt},
        {"txt30No", {}, u'x', QChar(u'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthlyKeyTyped(shown(c.boxes), cell(c.box), c.typed), c.entered) << c.box << " " << QString(c.typed).toStdString();
}

TEST(Rules1094C, ClicksOnColumnsAAndDKeepTheirPairsAndLocks)
{
    // Line 23 (a): swaps the pair, a second click empties, a month mark locks it.
    BoxTexts texts = applied(shown({{"txt23No", "X"}}), MonthlyClicked(shown({{"txt23No", "X"}}), cell("txt23Yes")));
    EXPECT_EQ(texts.value("txt23Yes"), QStringLiteral("X"));
    EXPECT_EQ(texts.value("txt23No"), QString());
    // The second click has to work on the result of the first, where txt23Yes already holds X; on
    // the starting texts it would only mark the box again.
    texts = applied(texts, MonthlyClicked(texts, cell("txt23Yes")));
    EXPECT_EQ(texts.value("txt23Yes"), QString());
    EXPECT_TRUE(MonthlyClicked(shown({{"txt30No", "X"}}), cell("txt23Yes")).isEmpty());
    // A lower-case x is not a mark: the click marks it.
    EXPECT_EQ(applied(shown({{"txt23Yes", "x"}}), MonthlyClicked(shown({{"txt23Yes", "x"}}), cell("txt23Yes"))).value("txt23Yes"),
              QStringLiteral("X"));
    // A month (a): locked by line 23; a marked box stays marked.
    EXPECT_TRUE(MonthlyClicked(shown({{"txt23No", "X"}}), cell("txt28Yes")).isEmpty());
    texts = applied(shown({{"txt28Yes", "X"}}), MonthlyClicked(shown({{"txt28Yes", "X"}}), cell("txt28Yes")));
    EXPECT_EQ(texts.value("txt28Yes"), QStringLiteral("X"));
    // (d): line 21 No locks; Yes locks line 23 while a month is filled; unanswered is free.
    EXPECT_TRUE(MonthlyClicked(shown({{"txt21No", "X"}}), cell("txt23D")).isEmpty());
    EXPECT_TRUE(MonthlyClicked(shown({{"txt21Yes", "X"}, {"txt26D", "X"}}), cell("txt23D")).isEmpty());
    // The whole list is compared, so the click may change nothing besides its own box.
    EXPECT_EQ(MonthlyClicked(shown({{"txt26D", "X"}}), cell("txt23D")), (BoxChanges{{"txt23D", "X"}}));
    // In column D a lower-case x already counts as filled, so the click changes nothing, unlike
    // txt23Yes above, where the x is replaced by X.
    EXPECT_TRUE(MonthlyClicked(shown({{"txt23D", "x"}}), cell("txt23D")).isEmpty());
    EXPECT_TRUE(MonthlyClicked(shown({{"txt23D", "X"}}), cell("txt26D")).isEmpty());
    // No filer on the screen: the clicks act as with one.
    EXPECT_EQ(applied(BoxTexts{}, MonthlyClicked(BoxTexts{}, cell("txt23Yes"))).value("txt23Yes"), QStringLiteral("X"));
    EXPECT_EQ(applied(BoxTexts{}, MonthlyClicked(BoxTexts{}, cell("txt28No"))).value("txt28No"), QStringLiteral("X"));
    EXPECT_EQ(MonthlyClicked(BoxTexts{}, cell("txt26D")), (BoxChanges{{"txt26D", "X"}}));
}

TEST(Rules1094C, LeavingLaysOutCountsBlanksTheMonthsAndRefusesOtherCodes)
{
    // Leading zeros go when the box is left, so 007 becomes 7, but a count made of zeros keeps
    // one: 0000 becomes 0. An empty box stays empty and is not turned into 0.
    EXPECT_EQ(MonthlyLeft(shown({{"txt23B", "007"}}), cell("txt23B")).changes, (BoxChanges{{"txt23B", "7"}}));
    EXPECT_EQ(MonthlyLeft(shown({{"txt24B", "0000"}}), cell("txt24B")).changes, (BoxChanges{{"txt24B", "0"}}));
    EXPECT_TRUE(MonthlyLeft(shown({}), cell("txt23B")).changes.isEmpty());
    EXPECT_EQ(MonthlyLeft(shown({{"txt24C", "007"}}), cell("txt24C")).changes, (BoxChanges{{"txt24C", "7"}}));

    const BoxTexts afterD = applied(shown({{"txt23D", "x"}, {"txt26D", "X"}}),
                                    MonthlyLeft(shown({{"txt23D", "x"}, {"txt26D", "X"}}), cell("txt23D")).changes);
    EXPECT_EQ(afterD.value("txt26D"), QString());
    EXPECT_EQ(afterD.value("txt23D"), QStringLiteral("x"));

    const MonthlyLeave e = MonthlyLeft(shown({{"txt23E", "A"}, {"txt27E", "B"}}), cell("txt23E"));
    EXPECT_FALSE(e.codeMessage);
    EXPECT_EQ(applied(shown({}), e.changes).value("txt27E"), QString());
    // One change for each month line from 24 to 35, whether or not the month held a code. Only
    // txt27E was filled here.
    EXPECT_EQ(e.changes.size(), 12);
    const MonthlyLeave wrong = MonthlyLeft(shown({{"txt23E", "C"}, {"txt27E", "B"}}), cell("txt23E"));
    EXPECT_TRUE(wrong.codeMessage);
    EXPECT_EQ(wrong.changes, (BoxChanges{{"txt23E", ""}}));
    // A lower-case b passes when the box is left, so no message is raised for it.
    EXPECT_FALSE(MonthlyLeft(shown({{"txt27E", "b"}}), cell("txt27E")).codeMessage);
    // The leading blank belongs to the expected text.
    EXPECT_EQ(CodeEMessage().text, QStringLiteral(" According to IRS instructions enter code A or B only."));
}

TEST(Rules1094C, TypingLaysTheEinOutAndLeavingRefusesAShortOrUnlistedOne)
{
    // The first argument holds the text, the caret and the length of the selection. Typing 2 after
    // 1 completes the two-digit prefix, so the hyphen is added at once and the caret lands behind
    // it, at position 3.
    const CellTyping two = EinKeyTyped({QStringLiteral("1"), 1, 0}, u'2');
    ASSERT_EQ(two.kind, CellTyping::Kind::Rebuilt);
    EXPECT_EQ(two.rebuilt.text, QStringLiteral("12-"));
    EXPECT_EQ(two.rebuilt.caret, 3);
    EXPECT_EQ(EinKeyTyped({QStringLiteral("12-"), 3, 0}, u'a').kind, CellTyping::Kind::Drop);
    // A backspace comes back as Insert, not Rebuilt, so no new layout puts the hyphen straight
    // back.
    EXPECT_EQ(EinKeyTyped({QStringLiteral("12-"), 3, 0}, QChar(8)).kind, CellTyping::Kind::Insert);
    // A full EIN selected: the digit replaces it.
    EXPECT_EQ(EinKeyTyped({QStringLiteral("12-3456789"), 0, 10}, u'5').rebuilt.text, QStringLiteral("5"));

    // With 12 as the only listed prefix, each refusal below has one cause: 12345 is too short, and
    // 07-1234567 has its nine digits but an unlisted prefix. An empty EIN is not refused, and nine
    // digits without a hyphen are accepted. The short one is still laid out, as 12-345.
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    EXPECT_FALSE(EinLeft(QString(), prefixes).invalid);
    const EinLeave shortOne = EinLeft(QStringLiteral("12345"), prefixes);
    EXPECT_TRUE(shortOne.invalid);
    EXPECT_EQ(shortOne.text, QStringLiteral("12-345"));
    EXPECT_FALSE(EinLeft(QStringLiteral("123456789"), prefixes).invalid);
    EXPECT_TRUE(EinLeft(QStringLiteral("07-1234567"), prefixes).invalid);
}

TEST(Rules1094C, Lines19And21EnableAndEmptyTheParts)
{
    const BoxTexts filledParts = shown({{"txt19", "X"}, {"txt20", "3"}, {"txt21Yes", "X"}, {"txt22C", "X"},
                                        {"txt23B", "5"}, {"txt30D", "X"}, {"txt36Name", "SISTER"}, {"txtTitle", "CEO"}});
    const PanelStep off = Line19Clicked(filledParts);
    const BoxTexts emptied = applied(filledParts, off.changes);
    for (const char* box : {"txt19", "txt20", "txt21Yes", "txt22C", "txt23B", "txt30D", "txt36Name"})
        EXPECT_EQ(emptied.value(box), QString()) << box;
    EXPECT_EQ(emptied.value("txtTitle"), QStringLiteral("CEO"));
    // The part fields are optional, and an empty optional does not equal false. These lines
    // therefore also prove that the click did decide on each part, which no value would leave
    // open.
    EXPECT_EQ(off.part2, false);
    EXPECT_EQ(off.part3, false);
    EXPECT_EQ(off.part4, false);
    EXPECT_FALSE(off.authoritativeWarning);

    const PanelStep on = Line19Clicked(emptied);
    EXPECT_EQ(on.changes, (BoxChanges{{"txt19", "X"}}));
    EXPECT_TRUE(on.part2.value() && on.part3.value() && on.part4.value());
    EXPECT_TRUE(on.authoritativeWarning);
    EXPECT_EQ(AuthoritativeMarkedWarning().title, QStringLiteral("Authoritative Transmittal Warning"));
    EXPECT_TRUE(Line19Clicked(shown({{"txt19", "?"}})).changes.isEmpty());
    EXPECT_TRUE(Line19Clicked(BoxTexts{}).changes.isEmpty());

    // The false stands for the No box. No rules out column D and Part IV, so txt30D and txt36Name
    // are emptied, while the count in txt23B stays.
    const PanelStep no = Line21Clicked(filledParts, false);
    const BoxTexts answeredNo = applied(filledParts, no.changes);
    EXPECT_EQ(answeredNo.value("txt21No"), QStringLiteral("X"));
    EXPECT_EQ(answeredNo.value("txt21Yes"), QString());
    EXPECT_EQ(answeredNo.value("txt30D"), QString());
    EXPECT_EQ(answeredNo.value("txt36Name"), QString());
    EXPECT_EQ(answeredNo.value("txt23B"), QStringLiteral("5"));
    EXPECT_EQ(no.part4, false);
    // No value means that the step leaves Part III as it is, enabled or not.
    EXPECT_FALSE(no.part3.has_value());
    EXPECT_EQ(Line21Clicked(answeredNo, true).part4, true);

    // Unticking 22 C empties column (e); a key in a line 21 box empties its partner.
    const BoxTexts eFilled = shown({{"txt22C", "X"}, {"txt23E", "A"}, {"txt30E", "B"}});
    const BoxTexts untick = applied(eFilled, Line22Clicked(eFilled, u'C').changes);
    EXPECT_EQ(untick.value("txt22C"), QString());
    EXPECT_EQ(untick.value("txt30E"), QString());
    EXPECT_EQ(Line22Left(shown({{"txt22A", "q"}}), u'A'), (BoxChanges{{"txt22A", "X"}}));
    // The true stands for the Yes box. The q is not taken, yet the partner box is emptied all the
    // same.
    const Line21Key key = Line21KeyTyped(true, u'q');
    EXPECT_FALSE(key.entered);
    EXPECT_EQ(key.changes, (BoxChanges{{"txt21No", ""}}));
}

TEST(Rules1094C, ALoadSetsThePartsByLines19And21)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> boxes;
        std::optional<bool> part2, part3, part4;
        bool part4Emptied;
    };
    const QList<Case> cases = {
        {{{"txt36Name", "A"}}, false, false, false, true},
        {{{"txt19", "X"}, {"txt21Yes", "X"}, {"txt36Name", "A"}}, true, true, true, false},
        {{{"txt19", "X"}, {"txt21No", "X"}, {"txt36Name", "A"}}, true, true, false, true},
        {{{"txt19", "X"}, {"txt36Name", "A"}}, true, true, std::nullopt, false},
        {{{"txt19", "?"}, {"txt36Name", "A"}}, std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const PanelStep step = AfterLoad(shown(c.boxes));
        EXPECT_EQ(step.part2, c.part2);
        EXPECT_EQ(step.part3, c.part3);
        EXPECT_EQ(step.part4, c.part4);
        EXPECT_EQ(applied(shown(c.boxes), step.changes).value("txt36Name").isEmpty(), c.part4Emptied);
        EXPECT_FALSE(step.authoritativeWarning);
    }
}

TEST(Rules1094C, TheVerdictsOfPartsIIIAndIV)
{
    BoxTexts texts = shown({});
    Part3Verdicts none = CheckPart3Columns(texts);
    EXPECT_FALSE(none.bPart3ColumnA || none.bPart3ColumnB || none.bPart3ColumnC || none.bPart3ColumnD
                 || none.bPart3ColumnE);
    // Line 23 answers a whole column; so does every month; one month short fails.
    texts = shown({{"txt23No", "X"}, {"txt23B", "1"}, {"txt23C", "2"}, {"txt35D", "X"}, {"txt24E", "A"}});
    const Part3Verdicts all = CheckPart3Columns(texts);
    EXPECT_TRUE(all.bPart3ColumnA && all.bPart3ColumnB && all.bPart3ColumnC && all.bPart3ColumnD && all.bPart3ColumnE);
    BoxTexts months = shown({});
    // Odd lines get Yes and even lines No, so column (a) must accept either answer for a month and
    // a mix of both over the year.
    for (int line = 24; line <= 35; ++line) {
        months.insert(MonthlyBox(line, line % 2 ? MonthlyColumn::Yes : MonthlyColumn::No), QStringLiteral("X"));
        months.insert(MonthlyBox(line, MonthlyColumn::C), QStringLiteral("9"));
    }
    EXPECT_TRUE(CheckPart3Columns(months).bPart3ColumnA);
    EXPECT_TRUE(CheckPart3Columns(months).bPart3ColumnC);
    months.remove(QStringLiteral("txt31Yes"));
    months.remove(QStringLiteral("txt31No"));
    months.remove(QStringLiteral("txt31C"));
    EXPECT_FALSE(CheckPart3Columns(months).bPart3ColumnA);
    EXPECT_FALSE(CheckPart3Columns(months).bPart3ColumnC);
    // The 98% offer method of line 22 D meets column (b).
    EXPECT_TRUE(CheckPart3Columns(shown({{"txt22D", "X"}})).bPart3ColumnB);

    const auto lines = CheckPart4Lines(shown({{"txt36Name", "A"}, {"txt36EIN", "1"}, {"txt40Name", "B"}}));
    EXPECT_TRUE(lines[0]);
    EXPECT_FALSE(lines[4]);
}

// The checks before a save, in their order: the first failure, its page and focus.
TEST(Rules1094C, VerifyReportsTheFirstFailureWithItsPageAndFocus)
{
    const std::vector<std::pair<const char*, const char*>> partOne = {
        {"txt_ALE_State", "IL"}, {"txt_ALE_Postal", "62701"}, {"txt_ALE_Contact", "PAT"}, {"txt_ALE_Phone", "555"},
        {"txtTitle", "CEO"}};
    // The removal comes after the additions, so the box named last is missing whatever else was
    // given. The default null removes nothing.
    const auto with = [&](std::vector<std::pair<const char*, const char*>> more, const char* without = nullptr) {
        BoxTexts texts = shown(partOne);
        for (const auto& [box, text] : more)
            texts.insert(QString::fromLatin1(box), QString::fromLatin1(text));
        if (without)
            texts.remove(QString::fromLatin1(without));
        return texts;
    };
    // An empty focus means that the failure names no box. The pages count from 0, and Part III is
    // page 2 and Part IV page 3.
    struct Case {
        BoxTexts texts;
        bool invalidEin;
        const char* message;   // null: passes
        int page;
        const char* focus;
    };
    BoxTexts complete = with({{"txt19", "X"}, {"txt20", "3"}, {"txt21Yes", "X"}, {"txt23Yes", "X"}, {"txt23B", "1"},
                              {"txt23C", "2"}, {"txt23D", "X"}, {"txt36Name", "SISTER"}, {"txt36EIN", "12-3456789"}});
    const QList<Case> cases = {
        {shown({}), false, "Please enter valid state or province in Box 5.", 0, "txt_ALE_State"},
        {with({}, "txt_ALE_Phone"), false, "Please enter valid contact phone number in Box 8.", 0, "txt_ALE_Phone"},
        {with({{"txtCity", "X"}}), false, "Please complete Boxes 9 to 16.", 0, ""},
        {with({}), false, nullptr, 0, ""},
        {with({{"txt19", "X"}, {"txt21Yes", "X"}}), false, "Authoritative Transmittal Warning", 1, ""},
        {with({{"txt19", "X"}, {"txt20", "3"}}), false, "Authoritative Transmittal Warning", 1, ""},
        {with({{"txt19", "X"}, {"txt20", "3"}, {"txt21No", "X"}}, "txtTitle"), false, "Please enter valid title.", 1,
         "txtTitle"},
        {with({{"txt19", "X"}, {"txt20", "3"}, {"txt21No", "X"}}), false, "Please complete Part III, Column A.", 2, ""},
        {with({{"txt19", "X"}, {"txt20", "3"}, {"txt21No", "X"}, {"txt23Yes", "X"}, {"txt23B", "1"}, {"txt23C", "2"}}),
         false, nullptr, 0, ""},
        {with({{"txt19", "X"}, {"txt20", "3"}, {"txt21Yes", "X"}, {"txt23Yes", "X"}, {"txt23B", "1"}, {"txt23C", "2"}}),
         false, "Please complete Part III, Column D.", 2, ""},
        {with({{"txt19", "X"}, {"txt20", "3"}, {"txt21No", "X"}, {"txt22C", "X"}, {"txt23Yes", "X"}, {"txt23B", "1"},
               {"txt23C", "2"}}),
         false, "Please complete Part III, Column E.", 2, ""},
        {complete, false, nullptr, 0, ""},
        {complete, true, "Please enter a valid EIN.", 3, ""},
        {with({{"txt21Yes", "X"}}), false, "Part IV is required.", 3, ""},
        {with({{"txt38Name", "A"}, {"txt50EIN", "1"}}), false, "Part IV, Line 38 is required.", 3, ""},
    };
    for (const Case& c : cases) {
        const std::optional<Verify1094CFailure> failure = Verify1094CBoxes(c.texts, c.invalidEin);
        if (!c.message) {
            // The streamed message is evaluated only when the expectation fails, and then failure
            // holds a value, so the dereference is never reached on an empty result.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // ASSERT ends the test here, because the lines below dereference the result.
        ASSERT_TRUE(failure) << c.message;
        const QString shownText = failure->message.title == u"Authoritative Transmittal Warning"
                                      ? failure->message.title
                                      : failure->message.text;
        EXPECT_EQ(shownText, QString::fromLatin1(c.message));
        EXPECT_EQ(failure->page, c.page) << c.message;
        EXPECT_EQ(failure->focus, QString::fromLatin1(c.focus)) << c.message;
        EXPECT_EQ(failure->pageFirst, c.invalidEin);
    }
}

} // namespace
