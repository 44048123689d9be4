/*
 * Checks the alignment code at three levels: the item texts a list offers, the FormAlignment table
 * that keeps a row of texts per form key, and the twip offsets worked out from such texts. The
 * store tests begin with an empty table and read it back with their own SQL, so what the store
 * writes is not judged by its own reading alone. A test that changes rows first has ResetAlignment
 * fill the table. The offset tests need no data file: a screen choice goes in and numbers come
 * out.
 */
#include <gtest/gtest.h>

#include "AlignmentOffsets.h"
#include "AlignmentStore.h"
#include "OpenDataFile.h"

namespace {

class AlignmentStoreTest : public OpenDataFile {
protected:
    // A missing or doubled row comes back as a text such as "rows: 0", which equals no expected
    // alignment, so the comparison fails instead of found[0] being read out of an empty list.
    AlignmentTexts stored(const QString& key)
    {
        const QList<QVariantList> found =
            rows(QStringLiteral("SELECT UpDown, LeftRight, SecondForm FROM FormAlignment WHERE FormName = ?"), {key});
        if (found.size() != 1)
            return {QStringLiteral("rows: %1").arg(found.size()), {}, {}};
        return {found[0][0].toString(), found[0][1].toString(), found[0][2].toString()};
    }
    // Writes past the store, so that texts no list offers can be planted. It is an UPDATE: with no
    // row for the key it changes nothing, so the rows must exist first.
    void store(const QString& key, const AlignmentTexts& texts)
    {
        exec(QStringLiteral("UPDATE FormAlignment SET UpDown = ?, LeftRight = ?, SecondForm = ? WHERE FormName = ?"),
             {texts.upDown, texts.leftRight, texts.secondForm, key});
    }

    AlignmentStore store_{db};
    const AlignmentTexts zero{QStringLiteral("0.00 Line"), QStringLiteral("0.00 Column"), QStringLiteral("0.00 Line")};
};

TEST(AlignmentChoicesTest, EachItemSetRunsFromItsUpBoundToItsDownBound)
{
    struct Case {
        AlignmentItems items;
        const char* first;
        const char* last;
        int size;
    };
    // The items go in quarter steps around one zero item: 1.50 up to 1.50 down is 6 + 1 + 6 = 13
    // items, and the lopsided 1.00 up to 0.75 down is 4 + 1 + 3 = 8. The unit turns plural above
    // 1.00.
    const Case cases[] = {
        {AlignmentItems::Lines150, "1.50 Lines Up", "1.50 Lines Down", 13},
        {AlignmentItems::Lines075, "0.75 Line Up", "0.75 Line Down", 7},
        {AlignmentItems::Lines100, "1.00 Line Up", "1.00 Line Down", 9},
        {AlignmentItems::Lines175, "1.75 Lines Up", "1.75 Lines Down", 15},
        {AlignmentItems::Lines100Up075Down, "1.00 Line Up", "0.75 Line Down", 8},
        {AlignmentItems::SecondForm100, "1.00 Line Up", "1.00 Line Down", 9},
        {AlignmentItems::Columns200, "2.00 Columns Left", "2.00 Columns Right", 17},
        {AlignmentItems::Columns100, "1.00 Column Left", "1.00 Column Right", 9},
    };
    for (const Case& c : cases) {
        const QStringList items = AlignmentChoices(c.items);
        ASSERT_EQ(items.size(), c.size) << c.first;
        EXPECT_EQ(items.first(), QLatin1String(c.first));
        EXPECT_EQ(items.last(), QLatin1String(c.last));
    }
    // Index 3 is three quarters in from 2.00, so 1.25. The six items from there cross the change
    // from "Columns" to "Column" and end on the zero item at index 8, which names no direction.
    EXPECT_EQ(AlignmentChoices(AlignmentItems::Columns200).mid(3, 6),
              QStringList({"1.25 Columns Left", "1.00 Column Left", "0.75 Column Left", "0.50 Column Left",
                           "0.25 Column Left", "0.00 Column"}));
}

TEST_F(AlignmentStoreTest, AnEmptyTableLoadsTheFullRowSetWithZeroTexts)
{
    EXPECT_EQ(store_.LoadAlignment(QStringLiteral("1099MISC"), false).texts, zero);
    EXPECT_EQ(count(QStringLiteral("FormAlignment")), 35);
    // This row holds a warning in place of shifts, so code that goes over the whole table must
    // leave its texts alone.
    EXPECT_EQ(stored(QStringLiteral("zDO NOT")),
              (AlignmentTexts{QStringLiteral("DELETE"), QStringLiteral("THESE"), QStringLiteral("RECORDS")}));
}

TEST_F(AlignmentStoreTest, AMissingRowIsAddedAndTheSavedRowsStay)
{
    store_.ResetAlignment();
    const AlignmentTexts saved{QStringLiteral("0.50 Line Up"), QStringLiteral("1.00 Column Right"),
                               QStringLiteral("0.25 Line Down")};
    store(QStringLiteral("W2"), saved);
    // Two rows go but only one is asked for: the load has to bring back 1096 too. W2 holds texts
    // other than zero, so a load that rebuilt the table instead of adding to it would show there.
    exec(QStringLiteral("DELETE FROM FormAlignment WHERE FormName IN ('1099MISC', '1096')"));

    EXPECT_EQ(store_.LoadAlignment(QStringLiteral("1099MISC"), false).texts, zero);
    EXPECT_EQ(count(QStringLiteral("FormAlignment")), 35);
    EXPECT_EQ(stored(QStringLiteral("W2")), saved);
    EXPECT_EQ(stored(QStringLiteral("1096")), zero);
}

TEST_F(AlignmentStoreTest, NoFormKeyLoadsNothing)
{
    // Without a key the texts come back empty, not as the zero texts, and the table is not filled
    // either, although it has no rows.
    EXPECT_EQ(store_.LoadAlignment(QString(), false).texts, AlignmentTexts{});
    EXPECT_EQ(count(QStringLiteral("FormAlignment")), 0);
}

TEST_F(AlignmentStoreTest, TheTransmittalBoxLoadsAndSavesThe1096Row)
{
    store_.ResetAlignment();
    const AlignmentTexts typed{QStringLiteral("0.25 Line Up"), QStringLiteral("0.50 Column Left"),
                               QStringLiteral("1.00 Line Down")};
    // The second-form list is hidden with the box ticked: its stored text stays.
    store_.SaveAlignment(QStringLiteral("1099MISC"), true, typed, false);
    EXPECT_EQ(stored(QStringLiteral("1096")),
              (AlignmentTexts{typed.upDown, typed.leftRight, QStringLiteral("0.00 Line")}));
    // The box decides the row: the save was given the key 1099MISC but wrote 1096, so this row
    // must still be at zero.
    EXPECT_EQ(stored(QStringLiteral("1099MISC")), zero);
    EXPECT_EQ(store_.LoadAlignment(QStringLiteral("1099MISC"), true).texts.upDown, typed.upDown);

    store_.SaveAlignment(QStringLiteral("1099MISC"), false, typed, true);
    EXPECT_EQ(stored(QStringLiteral("1099MISC")), typed);
}

TEST_F(AlignmentStoreTest, AnApostropheInATextIsStoredAsItIs)
{
    store_.ResetAlignment();
    // The quotes would end an SQL string early if the text were pasted into the statement
    // unchanged. The W3 row is read as well, to show that the save stayed within its own row.
    const AlignmentTexts odd{QStringLiteral("0'25"), QStringLiteral("x' OR '1'='1"), QStringLiteral("0.00 Line")};
    store_.SaveAlignment(QStringLiteral("W2"), false, odd, true);
    EXPECT_EQ(stored(QStringLiteral("W2")), odd);
    EXPECT_EQ(stored(QStringLiteral("W3")), zero);
}

TEST_F(AlignmentStoreTest, TheCapsCutStoredTextsBackToEachFormTypesBounds)
{
    store_.ResetAlignment();
    struct Case {
        const char* key;
        AlignmentTexts before;
        AlignmentTexts after;
    };
    const Case cases[] = {
        {"1099MISC", {"1.25 Lines Down", "3.00 Columns Left", "2.00 Lines Up"},
         {"0.75 Line Down", "2.00 Columns Left", "1.00 Line Up"}},
        {"1099R", {"1.00 Line Up", "2.00 Columns Right", "1.00 Line Down"},
         {"1.00 Line Up", "2.00 Columns Right", "1.00 Line Down"}},
        {"W2", {"2.00 Lines Up", "0.25 Column Left", "1.25 Lines Down"},
         {"1.75 Lines Up", "0.25 Column Left", "1.00 Line Down"}},
        {"1099DIV", {"1.75 Lines Down", "2.25 Columns Right", "0.00 Line"},
         {"1.50 Lines Down", "2.00 Columns Right", "0.00 Line"}},
        // Two steps: first to the general 1.50 (2.00 columns), then to the health bounds.
        {"1094B", {"2.00 Lines Down", "3.00 Columns Right", "0.00 Line"},
         {"0.75 Line Down", "1.00 Column Right", "0.00 Line"}},
        {"1095C", {"1.50 Lines Up", "1.25 Columns Left", "0.00 Line"},
         {"1.00 Line Up", "1.00 Column Left", "0.00 Line"}},
        {"zDO NOT", {"DELETE", "THESE", "RECORDS"}, {"DELETE", "THESE", "RECORDS"}},
    };
    // All rows are planted before the single call below, so one pass has to apply different
    // bounds: 1.75 Lines Down becomes 1.50 for 1099DIV, while 1.25 Lines Down becomes 0.75 for
    // 1099MISC.
    for (const Case& c : cases)
        store(QLatin1String(c.key), c.before);
    store_.LimitAlignment();
    for (const Case& c : cases)
        EXPECT_EQ(stored(QLatin1String(c.key)), c.after) << c.key;
    EXPECT_TRUE(shown().isEmpty());
}

// Each step is all or nothing: a statement the data file refuses takes back the ones
// before it, and a save that finds no row to change saves nothing.
TEST_F(AlignmentStoreTest, AStepTheDataFileRefusesKeepsNothingOfIt)
{
    ASSERT_TRUE(store_.ResetAlignment());
    const AlignmentTexts beyond{QStringLiteral("1.25 Lines Down"), QStringLiteral("0.00 Column"),
                                QStringLiteral("2.00 Lines Up")};
    store(QStringLiteral("1099MISC"), beyond);
    // The caps of the second form come after those of the line shift.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF SecondForm ON FormAlignment "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The line-shift cap would turn 1.25 Lines Down into 0.75 before the second-form cap is
    // refused. Finding 1.25 still stored shows that the earlier change was taken back.
    EXPECT_FALSE(store_.LimitAlignment());
    EXPECT_EQ(stored(QStringLiteral("1099MISC")), beyond);
    EXPECT_FALSE(store_.SaveAlignment(QStringLiteral("1099MISC"), false, zero, true));
    EXPECT_EQ(stored(QStringLiteral("1099MISC")), beyond);
    // The trigger goes first, so that the next false comes from the missing W2 row alone and the
    // last save can get through.
    exec(QStringLiteral("DROP TRIGGER refuse"));

    exec(QStringLiteral("DELETE FROM FormAlignment WHERE FormName = 'W2'"));
    EXPECT_FALSE(store_.SaveAlignment(QStringLiteral("W2"), false, zero, true));
    EXPECT_EQ(count(QStringLiteral("FormAlignment"), QStringLiteral("FormName = 'W2'")), 0);
    EXPECT_TRUE(store_.SaveAlignment(QStringLiteral("1099MISC"), false, zero, true));
    EXPECT_EQ(stored(QStringLiteral("1099MISC")), zero);
}

// A load that must add the missing rows and cannot: no row is added, and the load says
// it did not give the texts, with the data file's reason.
TEST_F(AlignmentStoreTest, ALoadWhoseMissingRowsAreRefusedAddsNoneAndSaysWhy)
{
    // Only one of the 35 rows is refused and the trigger lets the others pass, so a count of 0
    // afterwards shows that the rows are added together or not at all.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON FormAlignment WHEN NEW.FormName = 'zDO NOT' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const AlignmentLoad load = store_.LoadAlignment(QStringLiteral("1099MISC"), false);
    EXPECT_FALSE(load.outcome);
    EXPECT_EQ(load.outcome.reason, QStringLiteral("The database engine reports: refused (error 1811)."));
    EXPECT_EQ(load.texts, AlignmentTexts{});
    EXPECT_EQ(count(QStringLiteral("FormAlignment")), 0);
}

TEST(SetAlignmentTwipsTest, OffsetsFollowFormTypeLayoutAndShifts)
{
    struct Case {
        const char* name;
        AlignmentScreenChoice choice;
        int upDown1, upDown2, leftRight, secondForm;
    };
    auto texts = [](const char* ud, const char* lr, const char* sf) {
        return AlignmentTexts{QLatin1String(ud), QLatin1String(lr), QLatin1String(sf)};
    };
    auto twoUp = [](const char* form, AlignmentTexts t, bool form1096 = false, bool ssa = false) {
        AlignmentScreenChoice c;
        c.formKey = QLatin1String(form);
        c.twoUpEnabled = c.twoUp = true;
        c.form1096 = form1096;
        c.irsApproval = ssa;
        c.texts = std::move(t);
        return c;
    };
    // Given real shifts on purpose: the zero offsets are then the effect of blank paper and not of
    // zero texts.
    AlignmentScreenChoice blank = twoUp("1099MISC", texts("1.00 Line Down", "1.00 Column Left", "0.25 Line Up"));
    blank.blankPaper = true;
    AlignmentScreenChoice w2Vert = twoUp("W2", texts("1.00 Line Up", "0.25 Column Right", "0.25 Line Up"));
    w2Vert.twoUp = false;
    AlignmentScreenChoice esa = twoUp("5498ESA", texts("0.50 Line Up", "0.00 Column", "0.00 Line"));
    esa.twoUp = false;
    esa.threeUp = true;
    AlignmentScreenChoice w3 = twoUp("W3", texts("0.00 Line", "0.00 Column", "0.50 Line Down"));
    w3.twoUpEnabled = w3.twoUp = false;
    AlignmentScreenChoice w3Ssa = w3;
    w3Ssa.irsApproval = true;

    const Case cases[] = {
        {"misc", twoUp("1099MISC", texts("0.75 Line Down", "0.25 Column Left", "0.00 Line")), 610, 350, 690, 0},
        {"w2 second form", twoUp("W2", texts("1.75 Lines Down", "0.50 Column Right", "0.25 Line Up")), 1200, 190, 780,
         190},
        {"sum 0 keeps", twoUp("1099INT", texts("1.50 Lines Down", "0.00 Column", "1.00 Line Up")), 760, 200, 720, 0},
        {"w2 box layout", w2Vert, 120, 0, 390, 0},
        {"w2 approved", twoUp("W2", texts("1.00 Line Down", "0.00 Column", "0.25 Line Up"), false, true), 0, 0, 0, 0},
        {"5498-ESA 3-up", esa, 340, 600, 720, 0},
        {"1096 wins", twoUp("1099MISC", texts("0.50 Line Down", "1.00 Column Right", "0.00 Line"), true), 1040, 840,
         810, 0},
        {"1096 keeps second form", twoUp("1099MISC", texts("0.00 Line", "0.00 Column", "0.25 Line Down"), true), 940,
         940, 690, 0},
        {"w3", w3, 780, 500, 720, 0},
        {"w3 approved", w3Ssa, 0, 0, 0, 0},
        {"2.00 lines", twoUp("1099R", texts("2.00 Lines Down", "3.00 Columns Left", "0.00 Line")), 920, 40, 360, 0},
        {"1.75 lines", twoUp("1099R", texts("1.75 Lines Down", "0.00 Column", "0.00 Line")), 860, 100, 720, 0},
        {"blank paper", blank, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const AlignmentTwips twips = SetAlignmentTwips(c.choice);
        EXPECT_EQ(twips.upDown1, c.upDown1) << c.name;
        EXPECT_EQ(twips.upDown2, c.upDown2) << c.name;
        EXPECT_EQ(twips.leftRight, c.leftRight) << c.name;
        EXPECT_EQ(twips.secondForm, c.secondForm) << c.name;
        // The texts are handed back even where the offsets are all zero, as for blank paper or an
        // approved W-2.
        EXPECT_EQ(twips.shown, c.choice.texts) << c.name;
    }
}

TEST(SetAlignmentTwipsTest, AnUnknownTextCountsAsNoShiftAndShowsTheZeroText)
{
    AlignmentScreenChoice choice;
    choice.formKey = QStringLiteral("1099MISC");
    choice.twoUpEnabled = choice.twoUp = true;
    // Three ways to be unknown: an empty text, free text, and an item that longer line lists have
    // but the second-form list, which ends at 1.00, does not. The offsets expected below are those
    // of the form type without a shift.
    choice.texts = {QString(), QStringLiteral("left a bit"), QStringLiteral("1.25 Lines Up")};
    const AlignmentTwips twips = SetAlignmentTwips(choice);
    EXPECT_EQ(twips.upDown1, 460);
    EXPECT_EQ(twips.upDown2, 500);
    EXPECT_EQ(twips.leftRight, 720);
    EXPECT_EQ(twips.secondForm, 0);
    EXPECT_EQ(twips.shown, (AlignmentTexts{QStringLiteral("0.00 Line"), QStringLiteral("0.00 Column"),
                                           QStringLiteral("0.00 Line")}));
}

} // namespace
