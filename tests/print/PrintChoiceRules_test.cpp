/*
 * Pins down the rules behind a print selection: how many lines a typed batch size selects, which
 * of the total, void and second-form boxes may stand together, when a second form is offered, and
 * which Copy A notice the chosen returns bring. The first three are called with plain values. The
 * notice is read from a data file, so its fixture stores 1099-MISC rows and builds a context whose
 * keys name them.
 */
#include <gtest/gtest.h>

#include "OpenDataFile.h"
#include "PrintChoiceRules.h"

namespace {

TEST(SelectAllCountTest, TheBatchSizeLimitsTheSelection)
{
    // An empty, blank or single "0" text sets no limit, and neither does a number too large for
    // qint64. "00" is a real limit of none. The 21-character text ending in 7 gives 7, so overflow
    // goes by value and not by length.
    const std::tuple<const char*, qint64, qint64> cases[] = {
        {"5", 12, 5}, {"20", 12, 12}, {"0", 12, 12}, {"", 12, 12}, {"   ", 12, 12}, {"00", 12, 0},
        {"5000000000", 6000000000, 5000000000}, {"99999999999999999999", 12, 12}, {"000000000000000000007", 12, 7},
    };
    for (const auto& [text, entries, selected] : cases)
        EXPECT_EQ(SelectAllCount(QLatin1String(text), entries), selected) << text;
}

TEST(VoidTotalBoxesTest, TotalVoidAndSecondFormExcludeEachOther)
{
    VoidTotalBoxes boxes;
    // Ticked first, so that setTotal has a second form to clear; it ticks void along with total.
    boxes.setSecondForm(true);
    boxes.setTotal(true);
    EXPECT_TRUE(boxes.totalForm && boxes.voidForms);
    EXPECT_FALSE(boxes.secondForm);

    // Total cannot stand without void, so clearing void clears both.
    boxes.setVoid(false);
    EXPECT_FALSE(boxes.totalForm || boxes.voidForms);

    boxes.setTotal(true);
    boxes.setSecondForm(true);
    EXPECT_TRUE(boxes.secondForm);
    EXPECT_FALSE(boxes.totalForm || boxes.voidForms);
}

TEST(SecondFormOfferedTest, OneReturnOnPreprinted2UpOfTheFormsThatHaveASecondForm)
{
    struct Case {
        qint64 selected;
        const char* line;
        bool preprinted, twoUp;
        const char* form;
        bool box1096;
        bool offered;
    };
    // The refused rows fail in turn on the 1096 box, a form without a second form, two selected
    // returns, a void line, paper that is not preprinted, and a layout that is not 2-up.
    const Case cases[] = {
        {1, "  Lee, Ann", true, true, "1099MISC", false, true},
        {1, "  Lee, Ann", true, true, "W2", false, true},
        {1, "  Lee, Ann", true, true, "1099MISC", true, false},
        {1, "  Lee, Ann", true, true, "1099C", false, false},
        {2, "  Lee, Ann", true, true, "1099R", false, false},
        {1, "(void)", true, true, "1099R", false, false},
        {1, "  Lee, Ann", false, true, "1099R", false, false},
        {1, "  Lee, Ann", true, false, "1099R", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondFormOffered(c.selected, QLatin1String(c.line), c.preprinted, c.twoUp, QLatin1String(c.form),
                                    c.box1096),
                  c.offered)
            << c.form << " " << c.selected << " " << c.line;
}

class CopyANoticeTest : public OpenDataFile {
protected:
    // Payer, record number and finished state are fixed, so returns added here differ in PERSID
    // and e-file state alone.
    void addMisc(qint64 persId, const QString& efile)
    {
        insertRow(QStringLiteral("1099MISC"),
                  {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"FINISHED", -1}, {"EFILE", efile}});
    }
    PrintContext chosen(const QList<PrintReturnKey>& keys, bool copyA = true)
    {
        PrintContext context;
        context.formKey = QStringLiteral("1099MISC");
        context.payerKey = 7;
        context.returns = keys;
        context.copyA = copyA;
        return context;
    }
};

TEST_F(CopyANoticeTest, AnEfiledReturnAmongTheChosenWarnsWhateverFollows)
{
    addMisc(1, QStringLiteral("Y"));
    addMisc(2, QStringLiteral("N"));
    EXPECT_EQ(CopyANoticeFor(db, chosen({{1, "1"}, {2, "1"}})), CopyANotice::DuplicateWarning);
    EXPECT_EQ(CopyANoticeFor(db, chosen({{1, "1"}, {99999, "98"}})), CopyANotice::DuplicateWarning);
    // A listed return no longer in the table takes nothing back, before or after the
    // e-filed one.
    EXPECT_EQ(CopyANoticeFor(db, chosen({{1, "1"}, {3, "1"}})), CopyANotice::DuplicateWarning);
    EXPECT_EQ(CopyANoticeFor(db, chosen({{3, "1"}, {1, "1"}, {2, "1"}})), CopyANotice::DuplicateWarning);
    // Each line is its own return: the record number of one with the PERSID of another
    // is no return of the list.
    addMisc(4, QStringLiteral("N"));
    // PERSID 4 now has record "1" not e-filed and record "2" e-filed. A lookup by PERSID alone
    // would warn for {4, "1"} too.
    insertRow(QStringLiteral("1099MISC"),
              {{"COMPFEDID", 7}, {"PERSID", 4}, {"ID_CLIENT", "2"}, {"FINISHED", -1}, {"EFILE", "Y"}});
    EXPECT_EQ(CopyANoticeFor(db, chosen({{4, "1"}, {2, "1"}})), CopyANotice::EfileNotice);
    EXPECT_EQ(CopyANoticeFor(db, chosen({{2, "1"}, {4, "2"}})), CopyANotice::DuplicateWarning);
    // Another payer's e-filed return with the same keys is not the chosen payer's.
    insertRow(QStringLiteral("1099MISC"),
              {{"COMPFEDID", 8}, {"PERSID", 2}, {"ID_CLIENT", "1"}, {"FINISHED", -1}, {"EFILE", "Y"}});
    EXPECT_EQ(CopyANoticeFor(db, chosen({{2, "1"}})), CopyANotice::EfileNotice);
    EXPECT_EQ(CopyANoticeFor(db, chosen({{2, "1"}})), CopyANotice::EfileNotice);
    // Return 1 is e-filed, yet without Copy A there is nothing to give notice of.
    EXPECT_EQ(CopyANoticeFor(db, chosen({{1, "1"}}, false)), CopyANotice::None);
}

} // namespace
