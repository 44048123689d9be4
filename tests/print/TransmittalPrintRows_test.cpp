/*
 * These tests fill the stored W-2, W-3, W-2C, W-3C, 1095 and 1096 tables by hand, run one staging
 * call for a chosen payer and compare the rows it leaves in a temporary print table. A
 * PrintContext carries the choices into each call: payer, filing method, state, year, form type
 * and the corrected flag. The calls return a success flag and hand their results over through the
 * database, so a later step of a test sees what an earlier one left there. The quote passes work
 * on rows that are already staged, so staging has to come first. Expected amounts are compared as
 * text, which makes the number of decimals part of what is checked.
 */
#include <gtest/gtest.h>

#include <QVariantMap>

#include "StoredAmountTexts.h"
#include "PayerDataFile.h"
#include "TransmittalPrintRows.h"

namespace {

// The input is whole cents and the output drops whatever adds no value: 150050 loses its last zero
// and becomes "1500.5", while 100 loses the decimals and the point and becomes "1". An amount
// below one dollar keeps its leading zero, as 5 gives "0.05", and a negative keeps its sign in
// front. The last case has thirteen digits of cents, more than a 32-bit integer holds, so the
// cents have to stay 64 bits wide.
TEST(PlainAmount, WritesTheShortestDecimalText)
{
    const struct {
        qint64 cents;
        const char* plain;
    } cases[] = {
        {0, "0"}, {150050, "1500.5"}, {-1250, "-12.5"}, {5, "0.05"}, {100, "1"}, {9999999999999, "99999999999.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainAmount(c.cents), QString::fromLatin1(c.plain));
}

// The print screen's choices for payer 5.
PrintContext choices(const QString& filing = QStringLiteral("P"), const QString& state = {})
{
    // Year, W-3C state, form type and the corrected flag keep their defaults here; a test that
    // needs them sets them on the returned copy.
    PrintContext context;
    context.payerKey = 5;
    context.filingMethod = filing;
    context.w3State = state;
    return context;
}

// A payer (5) with a paper and an e-file W-3, complete and incomplete W-2s, and a
// second payer (6) whose W-2 has no state codes.
class TransmittalRows : public PayerDataFile {
protected:
    void SetUp() override
    {
        // The base fixture is set up before its helpers are used to add payers. Payer 6 stands
        // beside payer 5 so that a query which forgot to filter by payer would change the totals.
        PayerDataFile::SetUp();
        addPayer(5, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
        addPayer(6, QStringLiteral("Other"), QStringLiteral("98-7654321"));
    }

    // The arguments are the values the tests vary; everything else is the same in each row. Two
    // rows with the same contact therefore agree in their descriptive fields and can be merged,
    // while a different contact keeps them apart. The fixed amounts feed the sums too: two rows
    // hold 2 x 100.25 of federal tax and 2 x 7.5 of sick pay.
    void addW3(const QString& filing, const QString& wages, const QString& contact, qint64 forms)
    {
        insertRow(QStringLiteral("W3"), {{"COMPFEDID", 5},
                                         {"FILING", filing},
                                         {"CTRL_NO", "C1"},
                                         {"941_CHKBX", "X"},
                                         {"TOT_FORMS", forms},
                                         {"E_FEDID", "12-3456789"},
                                         {"E_NAME", "Acme"},
                                         {"WAGES", wages},
                                         {"FEDTX_WH", "100.25"},
                                         {"SICKPAYTX", "7.5"},
                                         {"CONTACT_NAME", contact},
                                         {"PHONE", "(555) 123-4567"},
                                         {"FAX", "(555) 765-4321"}});
    }

    // A year of "X" makes the W-2 count as complete, and an empty one leaves it out of the totals.
    // Each row carries state tax of 10 and local tax of 3 on its first line whatever the arguments
    // are, so the expected tax follows from the number of rows counted. The second line has wages
    // but no tax.
    void addW2(qint64 payer, qint64 persId, const QVariant& year, const QVariant& state1, const QString& wages1,
               const QVariant& state2, const QString& wages2, const QString& localWages = {})
    {
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", payer},
                                         {"PERSID", persId},
                                         {"ID_CLIENT", "1"},
                                         {"EE_SSN", "123-45-6789"},
                                         {"YEAR", year},
                                         {"STATE_LN1", state1},
                                         {"STWGS_LN1", wages1},
                                         {"STTX_LN1", "10"},
                                         {"LOCWG_LN1", localWages},
                                         {"LOCTX_LN1", "3"},
                                         {"STATE_LN2", state2},
                                         {"STWGS_LN2", wages2}});
    }

    // The query has neither a filter nor an order, so it is meant for a table holding a single
    // row. The brackets allow column names that start with a digit, such as 941_CHKBX.
    QVariant printW3(const QString& column) { return scalar(QStringLiteral("SELECT [") + column + QStringLiteral("] FROM TempPrintW3")); }
};

// With one filing method chosen the amounts are copied as text, so "1000.10" keeps its last zero.
// Two things do change on the way: the stored SICKPAYTX lands in SICKPAY and leaves SICKPAYTX
// empty, and "(555) 123-4567" is split into the area code 555 and the number 123-4567.
TEST_F(TransmittalRows, W3CopiesTheStoredRowOfTheFilingMethod)
{
    addW3(QStringLiteral("P"), QStringLiteral("1000.10"), QStringLiteral("Pat"), 3);
    addW3(QStringLiteral("E"), QStringLiteral("500.40"), QStringLiteral("Pat"), 2);

    ASSERT_TRUE(StageTempPrintW3(db, choices(kFilingPaper)));
    EXPECT_EQ(count(QStringLiteral("TempPrintW3")), 1);
    EXPECT_EQ(printW3(QStringLiteral("WAGES")).toString(), QStringLiteral("1000.10"));
    EXPECT_EQ(printW3(QStringLiteral("TOT_FORMS")).toLongLong(), 3);
    EXPECT_EQ(printW3(QStringLiteral("SICKPAY")).toString(), QStringLiteral("7.5"));
    EXPECT_EQ(printW3(QStringLiteral("SICKPAYTX")).toString(), QString());
    EXPECT_EQ(printW3(QStringLiteral("AREAPHONE")).toString(), QStringLiteral("555"));
    EXPECT_EQ(printW3(QStringLiteral("PHONENUMBER")).toString(), QStringLiteral("123-4567"));
    EXPECT_EQ(printW3(QStringLiteral("FAXNUMBER")).toString(), QStringLiteral("765-4321"));

    // Emptying the print table makes the count of 1 below speak for the second staging alone, with
    // no paper row left over from the first.
    exec(QStringLiteral("DELETE FROM TempPrintW3"));
    ASSERT_TRUE(StageTempPrintW3(db, choices(kFilingEfile)));
    EXPECT_EQ(count(QStringLiteral("TempPrintW3")), 1);
    EXPECT_EQ(printW3(QStringLiteral("WAGES")).toString(), QStringLiteral("500.40"));
    EXPECT_EQ(printW3(QStringLiteral("TOT_FORMS")).toLongLong(), 2);
}

// Summed amounts are written in the shortest form, unlike copied ones: 1000.10 + 500.40 gives
// "1500.5", 100.25 twice gives "200.5" and 7.5 twice gives "15". The form counts add up as well, 3
// + 2 = 5.
TEST_F(TransmittalRows, W3ForAllMethodsSumsTheFilingsThatAgree)
{
    addW3(QStringLiteral("P"), QStringLiteral("1000.10"), QStringLiteral("Pat"), 3);
    addW3(QStringLiteral("E"), QStringLiteral("500.40"), QStringLiteral("Pat"), 2);

    ASSERT_TRUE(StageTempPrintW3(db, choices(kFilingAll)));
    EXPECT_EQ(count(QStringLiteral("TempPrintW3")), 1);
    EXPECT_EQ(printW3(QStringLiteral("WAGES")).toString(), QStringLiteral("1500.5"));
    EXPECT_EQ(printW3(QStringLiteral("FEDTX_WH")).toString(), QStringLiteral("200.5"));
    EXPECT_EQ(printW3(QStringLiteral("SICKPAY")).toString(), QStringLiteral("15"));
    EXPECT_EQ(printW3(QStringLiteral("TOT_FORMS")).toLongLong(), 5);

    // A different contact on the e-file row stops the merge, so each filing gets a row of its own.
    // Each row still goes through the summing path, which is why the stored "500.40" now reads
    // "500.4" and "1000.10" reads "1000.1".
    exec(QStringLiteral("DELETE FROM TempPrintW3"));
    exec(QStringLiteral("UPDATE W3 SET CONTACT_NAME = 'Lee' WHERE FILING = 'E'"));
    ASSERT_TRUE(StageTempPrintW3(db, choices(kFilingAll)));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTACT_NAME, WAGES, TOT_FORMS FROM TempPrintW3 ORDER BY CONTACT_NAME")),
              (QList<QVariantList>{{QStringLiteral("Lee"), QStringLiteral("500.4"), 2},
                                   {QStringLiteral("Pat"), QStringLiteral("1000.1"), 3}}));
}

// The wages come from both lines of the complete W-2s: 900 from the first and 50 from the second
// line of the second make "950.00". The tax is 10 + 10 = "20.00", so the NJ line counts its tax
// although it has no wages. Box 15 gets "X" because NY and NJ are both named.
TEST_F(TransmittalRows, W3StateBoxesComeFromCompleteW2sOnly)
{
    addW3(QStringLiteral("P"), QStringLiteral("1000"), QStringLiteral("Pat"), 3);
    addW2(5, 1, QStringLiteral("X"), QStringLiteral("NY"), QStringLiteral("900"), QString(), QString());
    addW2(5, 2, QStringLiteral("X"), QStringLiteral("NJ"), QString(), QStringLiteral("NY"), QStringLiteral("50"));
    // This W-2 has no year mark and must stay out. Counted, it would raise the state wages to
    // 7950.00 and the state tax to 30.00, and its local wages of 9 would make the local boxes
    // print.
    addW2(5, 3, QString(), QStringLiteral("NY"), QStringLiteral("7000"), QString(), QString(), QStringLiteral("9"));
    // The other payer's row is the one with Null in both state columns. The check at the end of
    // the test counts it again to show that staging has not replaced the Nulls in the stored
    // table.
    addW2(6, 1, QStringLiteral("X"), QVariant(), QStringLiteral("1"), QVariant(), QString());

    ASSERT_TRUE(StageTempPrintW3(db, choices(kFilingPaper)));
    EXPECT_EQ(printW3(QStringLiteral("STATE_1")).toString(), QStringLiteral("X"));
    EXPECT_EQ(printW3(QStringLiteral("STATE_LN1")).toString(), QStringLiteral(" "));
    EXPECT_EQ(printW3(QStringLiteral("STATEWAGE")).toString(), QStringLiteral("950.00"));
    EXPECT_EQ(printW3(QStringLiteral("STATETAX")).toString(), QStringLiteral("20.00"));
    // Local tax without local wages prints nothing.
    EXPECT_EQ(printW3(QStringLiteral("LOCALWAGE")).toString(), QString());
    // The two complete W-2s carry 3 of local tax each, yet the 6 is held back because neither has
    // local wages.
    EXPECT_EQ(printW3(QStringLiteral("LOCALTAX")).toString(), QString());
    EXPECT_EQ(printW3(QStringLiteral("TOT_FORMS")).toLongLong(), 3);
    EXPECT_EQ(printW3(QStringLiteral("STATE_2")).toString(), QString());
    // Stored W-2s are read, never rewritten.
    EXPECT_EQ(count(QStringLiteral("W2"), QStringLiteral("STATE_LN1 IS NULL AND STATE_LN2 IS NULL")), 1);
}

// With no state chosen the W-3 screen leaves box 15 empty: the printed W-3 marks it "X"
// (all states) only where its W-2s name more than one state, and its state totals stay.
TEST_F(TransmittalRows, W3WithoutAChosenStateMarksBox15OnlyForSeveralStates)
{
    // The states are compared without regard to case, so "IL" and "il" are one state, and an empty
    // line names none. Both lines of a W-2 take part: IL and WI on a single W-2 are enough for the
    // "X".
    const struct {
        const char* what;
        const char* states[2][2];   // each W-2's two state lines
        const char* box15;
    } cases[] = {
        {"every W-2 in one state", {{"IL", ""}, {"il", ""}}, ""},
        {"one state on both lines", {{"IL", "IL"}, {"IL", ""}}, ""},
        {"two states", {{"IL", ""}, {"WI", ""}}, "X"},
        {"two states on one W-2", {{"IL", "WI"}, {"IL", ""}}, "X"},
        {"no state named", {{"", ""}, {"", ""}}, ""},
    };
    // The cases share one fixture and so one database. The stored rows and the print row are
    // removed before each case, or the states of an earlier case would count in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"W3", "W2", "TempPrintW3"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        addW3(QStringLiteral("P"), QStringLiteral("1000"), QStringLiteral("Pat"), 2);
        for (qint64 persId : {1, 2}) {
            // The person numbers start at 1 and the array at 0. The second line gets wages of 100
            // only where its state text is not empty, so a W-2 without a second state has no
            // second amount either.
            const auto& lines = c.states[persId - 1];
            addW2(5, persId, QStringLiteral("X"), QLatin1String(lines[0]), QStringLiteral("500"),
                  QLatin1String(lines[1]), *lines[1] ? QStringLiteral("100") : QString());
        }
        ASSERT_TRUE(StageTempPrintW3(db, choices(kFilingPaper)));
        EXPECT_EQ(printW3(QStringLiteral("STATE_1")).toString(), QLatin1String(c.box15));
        EXPECT_EQ(printW3(QStringLiteral("STATE_LN1")).toString(), QStringLiteral(" "));
        // Each W-2 has 500 on its first line, so the state wages are filled in even where no state
        // is named and box 15 stays empty.
        EXPECT_FALSE(printW3(QStringLiteral("STATEWAGE")).toString().isEmpty());
    }
}

// For a chosen state the form count is worked out from the W-2 lines and replaces the stored 9.
// The first two W-2s give one NY line each and the third gives two, which makes 4; the NJ one
// gives none. The wages follow the same lines: 100 + 100 + 100 + 5 = "305.00".
TEST_F(TransmittalRows, W3ForOneStateCountsBothLinesAndTakesThePayersStateId)
{
    addW3(QStringLiteral("P"), QStringLiteral("1000"), QStringLiteral("Pat"), 9);
    addW2(5, 1, QStringLiteral("X"), QStringLiteral("NY"), QStringLiteral("100"), QString(), QString());
    addW2(5, 2, QStringLiteral("X"), QStringLiteral("NY"), QStringLiteral("100"), QString(), QString());
    addW2(5, 3, QStringLiteral("X"), QStringLiteral("NY"), QStringLiteral("100"), QStringLiteral("NY"), QStringLiteral("5"));
    addW2(5, 4, QStringLiteral("X"), QStringLiteral("NJ"), QStringLiteral("800"), QString(), QString());

    ASSERT_TRUE(StageTempPrintW3(db, choices(kFilingPaper, QStringLiteral("NY"))));
    EXPECT_EQ(printW3(QStringLiteral("TOT_FORMS")).toLongLong(), 4);
    // The payer has no state ID on file for NY yet, so both state boxes stay empty while the count
    // and the wages are still filled in.
    EXPECT_EQ(printW3(QStringLiteral("STATE_1")).toString(), QString());
    EXPECT_EQ(printW3(QStringLiteral("STATE_LN1")).toString(), QString());
    EXPECT_EQ(printW3(QStringLiteral("STATEWAGE")).toString(), QStringLiteral("305.00"));

    exec(QStringLiteral("DELETE FROM TempPrintW3"));
    // The state ID is looked up by the payer's federal ID together with the state, not by the
    // payer key 5. Once this row exists, the same staging call prints the state and its ID.
    insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "NY"}, {"StateID", "NY-777"}});
    ASSERT_TRUE(StageTempPrintW3(db, choices(kFilingPaper, QStringLiteral("NY"))));
    EXPECT_EQ(printW3(QStringLiteral("STATE_1")).toString(), QStringLiteral("NY"));
    EXPECT_EQ(printW3(QStringLiteral("STATE_LN1")).toString(), QStringLiteral("NY-777"));
}

// The W-3 is built from the staged W-2s here, with one row for each employer name. The two Acme
// rows give 100.10 + 200.20 = "300.30" and a count of 2, and "ACME West" stands alone with
// "50.00". The stored W-3's wages of 1 and its form count do not show in the result. A federal tax
// of zero prints as an empty box, not as "0.00".
TEST_F(TransmittalRows, W3FromStagedW2sTotalsEachEmployerLineAndTheDeferredCodes)
{
    addW3(QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("Pat"), 1);
    // The box 12 entries differ from row to row, so they come as a map that is merged into the
    // common columns. The first amount is stored in BX13_AMT1, but those of the later slots are in
    // BOX13_LN2 and its successors.
    const auto staged = [&](const QString& employer, const QString& wages, const QVariantMap& box12) {
        QVariantMap row = {{"COMPFEDID", 5}, {"E_NAME", employer}, {"EE_SSN", "123-45-6789"}, {"WAGES", wages},
                           {"FEDTX_WH", "0"}};
        row.insert(box12);
        insertRow(QStringLiteral("PrintW2"), row);
    };
    // Codes D, AA and EE count as deferred: 1000 + 0.5 + 1 = 1001.50. The amounts under C (200 and
    // 5) and DD (9) do not. The total is taken over the whole payer, so both employer rows show
    // the same 1001.50 and adding the rows up would count it twice.
    staged(QStringLiteral("Acme"), QStringLiteral("100.10"),
           {{"BX13_COD1", "D"}, {"BX13_AMT1", "1000"}, {"BX13_COD2", "C"}, {"BOX13_LN2", "200"}});
    staged(QStringLiteral("Acme"), QStringLiteral("200.20"),
           {{"BX13_COD1", "C"}, {"BX13_AMT1", "5"}, {"BX13_COD3", "AA"}, {"BOX13_LN3", "0.5"}});
    staged(QStringLiteral("ACME West"), QStringLiteral("50"), {{"BX13_COD1", "EE"}, {"BX13_AMT1", "1"}, {"BX13_COD2", "DD"}, {"BOX13_LN2", "9"}});

    ASSERT_TRUE(BuildTempW3FromPrintW2(db, choices()));
    // The expected order relies on E_NAME sorting without regard to case. Compared byte by byte,
    // "ACME West" would come before "Acme".
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, TOT_FORMS, WAGES, FEDTX_WH, DEF_COMP, E_FEDID, ESTAB_NUM, [941_CHKBX], SICKPAY "
                                  "FROM TempPrintW3 ORDER BY E_NAME")),
              (QList<QVariantList>{{QStringLiteral("Acme"), 2, QStringLiteral("300.30"), QString(), QStringLiteral("1001.50"),
                                    QStringLiteral("12-3456789"), QStringLiteral("0001"), QStringLiteral("X"), QString()},
                                   {QStringLiteral("ACME West"), 1, QStringLiteral("50.00"), QString(),
                                    QStringLiteral("1001.50"), QStringLiteral("12-3456789"), QStringLiteral("0001"),
                                    QStringLiteral("X"), QString()}}));
    EXPECT_EQ(count(QStringLiteral("TempW3")), 2);
    // The payer's missing e-mail address is not written back.
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("EMAIL IS NULL")), 2);
}

// As with the W-3 of one state, FORMCOUNT counts matching lines: one each from the first two W-2Cs
// and two from the third make 4. The corrected wages are 600 + 300 + 150 + 150 = "1200.00". The
// fourth has no year mark, so its 77 appears in neither wage column.
TEST_F(TransmittalRows, W3CTotalsTheChosenStateOverCompleteW2CsOfTheYear)
{
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"E_NAME", "Acme"}, {"STWGS_LN1", "9"}});
    // Both amounts are written to both lines, even where the second line names no state. The
    // expected total shows that such a line is skipped; counting it would give 2100.00.
    const auto w2c = [&](qint64 persId, const QString& year, const QString& state1, const QString& state2,
                         const QString& reported, const QString& correct) {
        insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 5}, {"PERSID", persId}, {"YR_CORR", "2014"}, {"YEAR", year},
                                          {"EE_SSN", "123-45-6789"}, {"STATE1", state1}, {"STATE2", state2},
                                          {"STATE_LN1", "OLD-1"}, {"CORR_STATE_LN1", "NEW-1"},
                                          {"STWG1", reported}, {"CORR_STWG1", correct},
                                          {"STWG2", reported}, {"CORR_STWG2", correct}});
    };
    w2c(1, QStringLiteral("X"), QStringLiteral("CA"), QString(), QStringLiteral("0"), QStringLiteral("600"));
    w2c(2, QStringLiteral("X"), QStringLiteral("CA"), QString(), QStringLiteral("0"), QStringLiteral("300"));
    w2c(3, QStringLiteral("X"), QStringLiteral("CA"), QStringLiteral("CA"), QStringLiteral("0"), QStringLiteral("150"));
    w2c(4, QString(), QStringLiteral("CA"), QString(), QStringLiteral("77"), QStringLiteral("77"));

    PrintContext context = choices();
    context.w3cYear = QStringLiteral("2014");
    context.w3cState = QStringLiteral("CA");
    ASSERT_TRUE(StageTempPrintW3C(db, prompter, context));
    // Reported wages that add up to zero print as "0.00", while the tax columns, which no W-2C
    // filled, stay empty. The stored W-3C's own "9" is replaced by the computed total. The stored
    // STATE_LN1 ends up in E_ID_LN1 and CORR_STATE_LN1 in INCOR_STATE_ID.
    EXPECT_EQ(rows(QStringLiteral("SELECT FORMCOUNT, E_STATE, E_ID_LN1, INCOR_STATE_ID, INCOR_E_STATE, STWGS_LN1, "
                                  "CORR_STWG, STTX_LN1, CORR_STTX FROM TempPrintW3C")),
              (QList<QVariantList>{{4, QStringLiteral("CA"), QStringLiteral("OLD-1"), QStringLiteral("NEW-1"),
                                    QStringLiteral("CA"), QStringLiteral("0.00"), QStringLiteral("1200.00"), QString(),
                                    QString()}}));
    // Staging for a chosen state also tells the user which state is shown. The prompter records
    // title and text joined by a bar, and this must be the one message.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("W-3C|you are viewing/printing CA state of W-3C.")});
}

// The printed W-3 and W-3C total the table of stored texts as every other total does:
// exactly, rounded once to the cent, where one W-2 holds a text on one line and the
// next on another.
TEST_F(TransmittalRows, W3AndW3CTotalTheStoredTextsExactly)
{
    // The expected text belongs to the shared list of stored amounts. The W-3 state wages, the W-3
    // built from staged W-2s and the W-3C are all held against this same text.
    const QString sum = QString::fromLatin1(kStoredAmountSum);
    addW3(QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("Pat"), 1);
    qint64 persId = 0;
    for (const QString& text : StoredAmountTextList()) {
        ++persId;
        // Odd rows put the text on the first line and even rows on the second, so a total that
        // read a single line would miss about half the list. For box 12 the even rows use the
        // fourth slot, the far end from the first.
        const bool first = persId % 2 == 1;
        addW2(5, persId, QStringLiteral("X"), QStringLiteral("CA"), first ? text : QString(), QStringLiteral("CA"),
              first ? QString() : text);
        insertRow(QStringLiteral("PrintW2"), {{"COMPFEDID", 5}, {"E_NAME", "Acme"}, {"EE_SSN", "123-45-6789"},
                                              {"WAGES", text}, {first ? "BX13_COD1" : "BX13_COD4", "D"},
                                              {first ? "BX13_AMT1" : "BOX13_LN4", text}});
        insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 5}, {"PERSID", persId}, {"YR_CORR", "2014"}, {"YEAR", "X"},
                                          {"EE_SSN", "123-45-6789"}, {"STATE1", "CA"}, {"STATE2", "CA"},
                                          {first ? "CORR_STWG1" : "CORR_STWG2", text}});
    }
    PrintContext context = choices(kFilingPaper);
    context.w3State = QStringLiteral("CA");
    ASSERT_TRUE(StageTempPrintW3(db, context));
    EXPECT_EQ(printW3(QStringLiteral("STATEWAGE")).toString(), sum);

    exec(QStringLiteral("DELETE FROM TempPrintW3"));
    // Each staged W-2 holds its text both as wages and as a code D amount, so the two totals must
    // be equal.
    ASSERT_TRUE(BuildTempW3FromPrintW2(db, choices()));
    EXPECT_EQ(rows(QStringLiteral("SELECT WAGES, DEF_COMP FROM TempPrintW3")), (QList<QVariantList>{{sum, sum}}));

    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"E_NAME", "Acme"}});
    // A fresh context drops the W-3 state and filing method used above, leaving the W-3C year and
    // state as the choices that matter.
    context = choices();
    context.w3cYear = QStringLiteral("2014");
    context.w3cState = QStringLiteral("CA");
    ASSERT_TRUE(StageTempPrintW3C(db, prompter, context));
    EXPECT_EQ(rows(QStringLiteral("SELECT CORR_STWG FROM TempPrintW3C")), (QList<QVariantList>{{sum}}));
}

// A payer's 1095 returns staged in the print tables for its 1094.
class Transmittal1094 : public TransmittalRows {
protected:
    // A finished return is stored as -1 and an unfinished one as 0, so a test for the value 1
    // would find nothing.
    void staged(const QString& table, qint64 persId, const QString& idClient, bool finished, const QString& corrected)
    {
        insertRow(table, {{"COMPFEDID", 5}, {"PERSID", persId}, {"ID_CLIENT", idClient},
                          {"FINISHED", finished ? -1 : 0}, {"CORRECTED", corrected}});
    }
};

// The first call puts three finished returns into one row with a count of 3. In the second part
// one return is finished and the other is not, and StageTempPrint1094B2 gives each its own row
// with a count of 1. The earlier row of 3 is gone although the test does not delete it, so that
// call replaces the table's content.
TEST_F(Transmittal1094, OneRowPerSetOfStaged1095BsWithItsCount)
{
    for (qint64 persId : {1, 2, 3})
        staged(QStringLiteral("Print1095B"), persId, QStringLiteral("1"), true, QString());
    ASSERT_TRUE(StageTempPrint1094B(db, choices()));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, FEDERALID, P_NAME, P_CITY, P_PHONE, totCount FROM TempPrint1094B")),
              (QList<QVariantList>{{5, QStringLiteral("12-3456789"), QStringLiteral("Acme"), QStringLiteral("Springfield"),
                                    QStringLiteral("(555) 123-4567"), 3}}));

    exec(QStringLiteral("DELETE FROM Print1095B"));
    staged(QStringLiteral("Print1095B"), 1, QStringLiteral("1"), true, QString());
    staged(QStringLiteral("Print1095B"), 2, QStringLiteral("1"), false, QString());
    ASSERT_TRUE(StageTempPrint1094B2(db, choices()));
    EXPECT_EQ(rows(QStringLiteral("SELECT totCount FROM TempPrint1094B")), (QList<QVariantList>{{1}, {1}}));
}

// Of the five staged returns three count: the fourth is not finished and the fifth has client ID
// "2". The name, the government entity and the boxes come from the stored 1094-C that is not
// marked corrected.
TEST_F(Transmittal1094, The1094CCountsFinishedFirstReturnsAndTakesItsBoxesFromTheStored1094C)
{
    staged(QStringLiteral("Print1095C"), 1, QStringLiteral("1"), true, QString());
    staged(QStringLiteral("Print1095C"), 2, QStringLiteral("1"), true, QString());
    staged(QStringLiteral("Print1095C"), 3, QStringLiteral("1"), true, QString());
    staged(QStringLiteral("Print1095C"), 4, QStringLiteral("1"), false, QString());
    staged(QStringLiteral("Print1095C"), 5, QStringLiteral("2"), true, QString());
    insertRow(QStringLiteral("1094C"), {{"COMPFEDID", 5}, {"CORRECTED", ""}, {"P_NAME", "Acme as filed"},
                                        {"GOV_NAME", "County"}, {"BOX19", "X"}, {"BOX65_EIN", "11-1111111"}});
    insertRow(QStringLiteral("1094C"), {{"COMPFEDID", 5}, {"CORRECTED", "X"}, {"P_NAME", "Acme corrected"},
                                        {"BOX19", "C"}, {"BOX65_EIN", "22-2222222"}});

    PrintContext context = choices();
    ASSERT_TRUE(StageTempPrint1094C(db, context));
    EXPECT_EQ(rows(QStringLiteral("SELECT TOTAL1095C, P_NAME, GOV_NAME, BOX19, BOX65_EIN FROM TempPrint1094C")),
              (QList<QVariantList>{{3, QStringLiteral("Acme as filed"), QStringLiteral("County"), QStringLiteral("X"),
                                    QStringLiteral("11-1111111")}}));

    // The corrected flag switches the boxes to the stored row marked "X", but the payer's name
    // still comes from the uncorrected one. The count stays 3. The result is again a single row
    // without a delete in between, so staging clears the old one itself.
    context.corrected = true;
    ASSERT_TRUE(StageTempPrint1094C(db, context));
    EXPECT_EQ(rows(QStringLiteral("SELECT TOTAL1095C, P_NAME, BOX19, BOX65_EIN FROM TempPrint1094C")),
              (QList<QVariantList>{{3, QStringLiteral("Acme as filed"), QStringLiteral("C"), QStringLiteral("22-2222222")}}));
}

TEST_F(Transmittal1094, TheCorrected1094CKeepsThePayersNameWithoutASecondLine)
{
    // The second name is Null to check that it comes out as empty text and does not take the first
    // name with it, as joining a text to a Null in SQL would. The province is set to show that it
    // does not end up in GOV_STATE.
    exec(QStringLiteral("UPDATE COMPANY SET NAME2 = NULL, ADDRESS2 = 'Suite 5', PROVINCE = 'Ontario' WHERE COMPANYID = 5"));
    staged(QStringLiteral("Print1095C"), 1, QStringLiteral("1"), true, QStringLiteral("X"));
    staged(QStringLiteral("Print1095C"), 2, QStringLiteral("1"), true, QStringLiteral("X"));
    staged(QStringLiteral("Print1095C"), 3, QStringLiteral("1"), true, QString());
    // The display starts with a text so that the empty string staging sends at the end can be told
    // from no call at all.
    QString status = QStringLiteral("Create 1096 info");

    ASSERT_TRUE(StageTempPrint1094CCorrected(db, choices(), [&](const QString& text) { status = text; }));
    // Two of the three returns are marked corrected, hence the count of 2. The second address line
    // is joined to the first with a blank.
    EXPECT_EQ(rows(QStringLiteral("SELECT TOTAL1095C, CORRECTED, P_NAME, P_ADDRLN1, P_NAME2, GOV_STATE FROM TempPrint1094C")),
              (QList<QVariantList>{{2, QStringLiteral("X"), QStringLiteral("Acme"), QStringLiteral("1 Main St Suite 5"),
                                    QString(), QString()}}));
    EXPECT_EQ(status, QString());

    // Without a payer this call succeeds and leaves the table empty, clearing the row staged
    // above. StageTempPrintW3 reports failure for the same empty context. The status callback may
    // be left out.
    ASSERT_TRUE(StageTempPrint1094CCorrected(db, PrintContext()));
    EXPECT_EQ(count(QStringLiteral("TempPrint1094C")), 0);
}

TEST_F(TransmittalRows, The1096CopiesOrSumsTheStoredSummaryOfTheFormType)
{
    const auto form1096 = [](const QString& filing, const QString& formKey) {
        PrintContext context = choices(filing);
        context.formKey = formKey;
        return context;
    };
    // The form type is a column of its own that holds "X", so its name is passed in and added to
    // the common columns.
    const auto summary = [&](const QString& filing, qint64 forms, const QString& fedTax, const QString& form,
                             const QString& contact) {
        QVariantMap row = {{"COMPFEDID", 5}, {"FILING", filing}, {"P_NAME", "Acme"}, {"P_CONTACT", contact},
                           {"P_PHONE", "(555) 123-4567"}, {"totCount", forms}, {"FEDTAX", fedTax},
                           {"TotalAmt", "1000.00"}};
        row.insert(form, QStringLiteral("X"));
        insertRow(QStringLiteral("1096"), row);
    };
    summary(QStringLiteral("P"), 3, QStringLiteral("10.10"), QStringLiteral("1099MISC"), QStringLiteral("Pat"));
    summary(QStringLiteral("E"), 4, QStringLiteral("20.15"), QStringLiteral("1099MISC"), QStringLiteral("Pat"));
    summary(QStringLiteral("P"), 9, QStringLiteral("1"), QStringLiteral("1099INT"), QStringLiteral("Pat"));

    ASSERT_TRUE(StageTempPrint1096(db, form1096(kFilingPaper, QStringLiteral("1099MISC"))));
    EXPECT_EQ(rows(QStringLiteral("SELECT totCount, FEDTAX, TotalAmt, P_AREAPHONE, P_PHONENUMBER, P_FAXNUMBER FROM TempPrint1096")),
              (QList<QVariantList>{{3, QStringLiteral("10.10"), QStringLiteral("1000.00"), QStringLiteral("555"),
                                    QStringLiteral("123-4567"), QVariant()}}));

    exec(QStringLiteral("DELETE FROM TempPrint1096"));
    // Both 1099-MISC rows agree in payer and contact and are merged: 3 + 4 = 7 forms and 10.10 +
    // 20.15 = "30.25". The amounts 1000.00 twice become "2000" in the short form, where the single
    // paper row above kept its "1000.00".
    ASSERT_TRUE(StageTempPrint1096(db, form1096(kFilingAll, QStringLiteral("1099MISC"))));
    EXPECT_EQ(rows(QStringLiteral("SELECT totCount, FEDTAX, TotalAmt FROM TempPrint1096")),
              (QList<QVariantList>{{7, QStringLiteral("30.25"), QStringLiteral("2000")}}));

    exec(QStringLiteral("DELETE FROM TempPrint1096"));
    // No e-file summary exists for this form type. That is a success with no rows, not an error.
    ASSERT_TRUE(StageTempPrint1096(db, form1096(kFilingEfile, QStringLiteral("1099INT"))));
    EXPECT_EQ(count(QStringLiteral("TempPrint1096")), 0);

    // No form type chosen (or the 1099-H, which has no column test): every form type.
    ASSERT_TRUE(StageTempPrint1096(db, form1096(kFilingPaper, QStringLiteral("1099H"))));
    // The filing method still applies, so the two paper rows are staged and the e-file row is not.
    EXPECT_EQ(count(QStringLiteral("TempPrint1096")), 2);
}

// The quote passes turn the staged copy's names to print and back; the stored rows keep
// their stored form throughout.
TEST_F(TransmittalRows, QuotePassesConvertTheStagedCopiesOnly)
{
    addW3(QStringLiteral("P"), QStringLiteral("1000"), QStringLiteral("O\"Neil"), 3);
    // Stored names hold a double quote where print shows an apostrophe. The second name is Null to
    // see that the pass turns it into empty text in the copy, while the stored 1096 below keeps
    // its Null.
    exec(QStringLiteral("UPDATE W3 SET E_NAME = 'Acme\"s', E_NAME2 = NULL"));
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 5}, {"FILING", "P"}, {"P_NAME", "Acme\"s"}, {"P_CONTACT", "O\"Neil"},
                                       {"1099MISC", "X"}, {"totCount", 1}});
    exec(QStringLiteral("UPDATE [1096] SET P_NAME2 = NULL"));
    PrintContext context = choices(kFilingPaper);
    context.formKey = QStringLiteral("1099MISC");
    ASSERT_TRUE(StageTempPrintW3(db, context));
    ASSERT_TRUE(StageTempPrint1096(db, context));

    ASSERT_TRUE(UnquotePrintW3(db));
    ASSERT_TRUE(UnquotePrint1096(db));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, E_NAME2, CONTACT_NAME FROM TempPrintW3")),
              (QList<QVariantList>{{"Acme's", "", "O'Neil"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_NAME2, P_CONTACT FROM TempPrint1096")),
              (QList<QVariantList>{{"Acme's", "", "O'Neil"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, CONTACT_NAME FROM W3")), (QList<QVariantList>{{"Acme\"s", "O\"Neil"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_NAME2 FROM [1096]")), (QList<QVariantList>{{"Acme\"s", QVariant()}}));

    // The reverse pass runs on the rows just converted, so it must bring back exactly the text
    // that was staged.
    ASSERT_TRUE(QuotePrintW3(db));
    ASSERT_TRUE(QuotePrint1096(db));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, CONTACT_NAME FROM TempPrintW3")), (QList<QVariantList>{{"Acme\"s", "O\"Neil"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME FROM TempPrint1096")), (QList<QVariantList>{{"Acme\"s"}}));
}

// The W-3C's staged copy: the employer lines, the contact and both explanation lines;
// a Null comes back empty, a text without quotes unchanged.
TEST_F(TransmittalRows, W3CQuotePassesCoverTheExplanationLines)
{
    // The conversion goes by character and not by meaning: the pair around B in the address turns
    // into apostrophes just like the one in "Wasn"t". E_NAME2 is not set at all and is expected as
    // empty text after both passes.
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"E_NAME", "O\"Neil Co"},
                                      {"E_ADDRLN2", "Suite \"B\""}, {"CONTACT", "Pat"}, {"DESC1", "Wasn\"t paid"},
                                      {"DESC2", "Owner\"s error"}});
    PrintContext context = choices();
    context.w3cYear = QStringLiteral("2014");
    ASSERT_TRUE(StageTempPrintW3C(db, prompter, context));

    ASSERT_TRUE(UnquotePrintW3C(db));
    const QString columns = QStringLiteral("SELECT E_NAME, E_NAME2, E_ADDRLN2, CONTACT, DESC1, DESC2 FROM ");
    EXPECT_EQ(rows(columns + QStringLiteral("TempPrintW3C")),
              (QList<QVariantList>{{"O'Neil Co", "", "Suite 'B'", "Pat", "Wasn't paid", "Owner's error"}}));
    ASSERT_TRUE(QuotePrintW3C(db));
    EXPECT_EQ(rows(columns + QStringLiteral("TempPrintW3C")),
              (QList<QVariantList>{{"O\"Neil Co", "", "Suite \"B\"", "Pat", "Wasn\"t paid", "Owner\"s error"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, DESC1 FROM W3C")), (QList<QVariantList>{{"O\"Neil Co", "Wasn\"t paid"}}));
}

TEST_F(TransmittalRows, AFailedStatementKeepsNothingAndSaysSo)
{
    addW3(QStringLiteral("P"), QStringLiteral("1000"), QStringLiteral("Pat"), 3);
    // The table is needed to look up the state ID, so choosing NY makes a statement fail partway.
    // The print table must then be empty, without a half-filled W-3.
    exec(QStringLiteral("DROP TABLE StateID"));
    EXPECT_FALSE(StageTempPrintW3(db, choices(kFilingPaper, QStringLiteral("NY"))));
    EXPECT_EQ(count(QStringLiteral("TempPrintW3")), 0);
    EXPECT_FALSE(StageTempPrintW3(db, PrintContext()));
}

} // namespace
