/*
 * Tests the 1099-B rules on returns held in memory, then the saves, list and print staging that
 * work on database rows. The rule tests fill a ReturnValues box by box, pass it to the check and
 * compare the exact message or the finished flag. The Record1099B tests put rows into the 1099B
 * table first, run one operation and read the stored cells back. Both halves share the sample
 * return, whose payer 5, recipient 3 and client ID 1 match the keys most rows are inserted under,
 * so a changed key or amount in the sample reaches nearly every test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Boxes1099B.h"
#include "DBObj.h"
#include "PrintContext.h"
#include "PrintStaging.h"
#include "ReturnFixture.h"
#include "mod1099B.h"

namespace {

// Used both as the sample's current TIN and as the default R_SSN of inserted rows, so the screen
// values and the stored return agree on the recipient.
const QString kSsn = QStringLiteral("234-56-7891");

// A complete 1099-B on the screen: payer 5, recipient 3, an SSN, proceeds of 500.00.
ReturnValues Sample1099B()
{
    ReturnValues values(Boxes1099B());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = kSsn;
    values.TinIsSsn = true;
    // These boxes alone pass Verify1099B, as the "complete" case shows, so a failure in another
    // case comes from the boxes that case sets. The proceeds of 500.00 count as an amount; cases
    // about missing amounts or about boxes 8 to 11 have to empty txtBox1D first.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Supply"},       {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kSsn},              {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},       {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtBox1D", "500.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// The three escaped bytes are the UTF-8 form of an en dash. The literal is split after them
// because a hex escape takes in every hex digit that follows, so the 3 of "3 and 5-7" would
// otherwise become part of the last escape.
const QString kEnDashText =
    QString::fromUtf8("Boxes 8-11 are used.  Boxes 1b\xE2\x80\x93" "3 and 5-7 should not be used.");
const QString kBox11Text = QStringLiteral("Box 11 must equal the total of boxes 8, 9 and 10.");
const QString kNoAmount = QStringLiteral("Please enter at least one amount.");

// One row of the rule table. A box given an empty text is cleared, which is how a case takes a
// sample value away.
struct VerifyCase {
    const char* name;
    QList<QPair<QString, QString>> boxes;   // set over the sample return
    QString message;                        // empty: the return passes
};

// The 1099-B's own rules after the recipient and amount checks, each with its exact
// text, titled "1099-B"; none of them moves the focus.
TEST(Verify1099B, TheFormsOwnRulesInTheirOrder)
{
    // The rows also pin which rule speaks first: short-term with 1.00 in box 9 and an empty box 11
    // breaks the total too, yet the mixed-boxes text is expected. The total must hold to the cent:
    // 0.10 + 0.20 against 0.30 passes, although adding those as binary doubles does not give
    // exactly 0.30, and 0.31 fails. Losses count with their sign: -250.00 + 1,350.25 = 1,100.25.
    // An empty box 11 beside 100.00 in box 8 fails as well. VOID lifts the need for an amount,
    // while CORRECTED does not.
    const VerifyCase cases[] = {
        {"complete", {}, {}},
        {"1b no date", {{"txtBox1B", "13/45/2015"}}, "Please enter a valid date in Box 1b - XX/XX/XXXX."},
        {"1c no date", {{"txtBox1B", "03/15/2015"}, {"txtBox1C", "02/30/2015"}},
         "Please enter a valid date in Box 1c - XX/XX/XXXX."},
        {"1c without 1b", {{"txtBox1C", "03/15/2015"}}, "Please enter the date in box 1b."},
        {"a noncovered security needs no 1b", {{"txtBox1C", "03/15/2015"}, {"txtBox5", "X"}}, {}},
        {"equal dates", {{"txtBox1B", "03/15/2015"}, {"txtBox1C", "03/15/2015"}}, {}},
        {"1c before 1b", {{"txtBox1B", "03/15/2015"}, {"txtBox1C", "03/14/2015"}},
         "The date in Box 1c must be greater than the date in box 1b."},
        {"contracts with proceeds", {{"txtBox8", "100.00"}, {"txtBox11", "100.00"}}, kEnDashText},
        {"contracts with a 1f code", {{"txtBox1D", ""}, {"cbo1F", "W"}, {"txtBox8", "1.00"}, {"txtBox11", "1.00"}},
         kEnDashText},
        {"contracts with short-term", {{"txtBox1D", ""}, {"txtBox2_1", "X"}, {"txtBox9", "1.00"}}, kEnDashText},
        {"contracts with 1a and box 4",
         {{"txtBox1D", ""}, {"txtBox1A", "100 SH XYZ"}, {"txtBox4", "5.00"}, {"txtBox8", "10.00"}, {"txtBox11", "10.00"}},
         {}},
        {"box 11 to the cent", {{"txtBox1D", ""}, {"txtBox8", "0.10"}, {"txtBox9", "0.20"}, {"txtBox11", "0.30"}}, {}},
        {"box 11 a cent off", {{"txtBox1D", ""}, {"txtBox8", "0.10"}, {"txtBox9", "0.20"}, {"txtBox11", "0.31"}},
         kBox11Text},
        {"box 11 with a loss", {{"txtBox1D", ""}, {"txtBox8", "-250.00"}, {"txtBox10", "1,350.25"}, {"txtBox11", "1,100.25"}},
         {}},
        {"box 11 empty", {{"txtBox1D", ""}, {"txtBox8", "100.00"}}, kBox11Text},
        {"dates only", {{"txtBox1D", ""}, {"txtBox1B", "03/15/2015"}, {"txtBox1C", "03/16/2015"}}, kNoAmount},
        {"corrected only", {{"txtBox1D", ""}, {"txtCorrected", "X"}}, kNoAmount},
        {"box 4 only", {{"txtBox1D", ""}, {"txtBox4", "5.00"}}, kNoAmount},
        {"void without amounts", {{"txtBox1D", ""}, {"txtVoid", "X"}}, {}},
        {"state without number", {{"txtBox14_1", "TX"}}, "Please enter State in Box 14 and Payer's State No. in Box 15."},
        {"number without state on line 2", {{"txtBox15_2", "9"}},
         "Please enter State in Box 14 and Payer's State No. in Box 15."},
        {"only the second line", {{"txtBox14_2", "NY"}, {"txtBox15_2", "NY-1"}}, {}},
    };
    FixedPrefixes prefixes;
    for (const VerifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case keeps the boxes set by one case out of the next.
        ReturnValues values = Sample1099B();
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        const std::optional<CheckFailure> failure = Verify1099B(values, prefixes);
        if (c.message.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, which is when
            // failure holds a value, so a passing case does not dereference an empty optional.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // This must come before the dereferences below. It leaves the whole test when it fails, so
        // the remaining cases are then not run.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.message);
        EXPECT_EQ(failure->message.title, QStringLiteral("1099-B"));
        EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        // The no-amount and state messages are exempt here, so this test makes no statement about
        // the box they name.
        if (c.message != kNoAmount && !c.message.startsWith(QStringLiteral("Please enter State"))) {
            EXPECT_TRUE(failure->box.isEmpty());
        }
    }
}

// The missing-data message lists the 1099-B's lines whole, payer lines only without a
// payer name, the amount line only without any entry (the dates and CORRECTED count).
TEST(Verify1099B, MissingDataListsTheFormsLines)
{
    // Six lines with breaks between them and none at the end; the comparisons below are for the
    // whole text, so a trailing break would fail them.
    const QString recipientLines = QStringLiteral(
        "- Recipient Identification number is required.\r\n- Recipient name is required.\r\n"
        "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n"
        "- Recipient State is required.\r\n- Recipient ZIP is required.");
    FixedPrefixes prefixes;

    ReturnValues values = Sample1099B();
    // Only the city line is emptied, yet all six recipient lines are expected, including those for
    // the name and address that are still filled.
    values.setText("txt_EE_CSZ", "");
    EXPECT_EQ(Verify1099B(values, prefixes)->message.text, recipientLines);

    // The steps build on one another: the city line stays empty from here on. With the proceeds
    // gone, the date in box 1b is the only entry, and it is enough to keep the amount line out.
    values.setText("txtBox1D", "");
    values.setText("txtBox1B", "03/15/2015");
    EXPECT_EQ(Verify1099B(values, prefixes)->message.text, recipientLines);

    values.setText("txtBox1B", "");
    values.setText("txtPayer", "");
    const QString full = Verify1099B(values, prefixes)->message.text;
    // Thirteen breaks separate 14 lines, since the text ends on the amount line without a break
    // after it.
    EXPECT_EQ(full.count(QStringLiteral("\r\n")), 13);
    EXPECT_TRUE(full.contains(QStringLiteral("- Payer Federal Identification number is required.\r\n")));
    EXPECT_TRUE(full.endsWith(QStringLiteral("\r\n- Please enter at least one amount.")));
}

// Complete: CORRECTED, box 1g, 1e, 11 or 1d filled, or a date in box 1b; nothing else.
TEST(Finished1099B, TheFormsOwnRule)
{
    // What counts for box 1d is that it is filled, not its value: "0" finishes the return, as does
    // a negative box 1g. Box 1b has to hold a real date, so 03/45/2015 does not.
    const struct {
        const char* name;
        QList<QPair<QString, QString>> boxes;
        bool finished;
    } cases[] = {
        {"nothing", {}, false},
        {"box 1b date alone", {{"txtBox1B", "03/15/2015"}}, true},
        {"box 1b no date", {{"txtBox1B", "03/45/2015"}}, false},
        {"box 1c date alone", {{"txtBox1C", "03/15/2015"}}, false},
        {"box 4 alone", {{"txtBox4", "5.00"}}, false},
        {"boxes 8, 9, 10, 13 and 16", {{"txtBox8", "1.00"}, {"txtBox9", "1.00"}, {"txtBox10", "1.00"},
                                       {"txtBox13", "1.00"}, {"txtBox16_1", "1.00"}}, false},
        {"box 11", {{"txtBox11", "3.00"}}, true},
        {"box 1d zero", {{"txtBox1D", "0"}}, true},
        {"box 1g", {{"txtBox1G", "-1.00"}}, true},
        {"corrected", {{"txtCorrected", "X"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from bare boxes instead of the sample, whose 500.00 in box 1d would finish every
        // case.
        ReturnValues values(Boxes1099B());
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        EXPECT_EQ(Finished1099B(values), c.finished);
    }
}

// The first argument is box 1b and the second box 1c. Equal dates give no warning, although the
// text says "greater"; an empty 1b or one that is no date, such as month 15, gives none either.
TEST(Box1CLeft1099B, WarnsOnlyWhenBox1bIsALaterDate)
{
    EXPECT_FALSE(Box1CLeftMessage(QStringLiteral("03/15/2015"), QStringLiteral("03/15/2015")));
    EXPECT_FALSE(Box1CLeftMessage(QString(), QStringLiteral("03/15/2015")));
    EXPECT_FALSE(Box1CLeftMessage(QStringLiteral("15/20/15"), QStringLiteral("03/15/2015")));   // 1b's own rule
    const std::optional<Message> later = Box1CLeftMessage(QStringLiteral("03/15/2015"), QStringLiteral("03/14/2015"));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->text, QStringLiteral("Box 1c date must be greater than Box 1b date."));
    EXPECT_EQ(later->icon, MsgIcon::Critical);
}

// Stores 1099-B rows under chosen keys and reads single cells back, on top of the database helpers
// of its base.
class Record1099B : public ReturnDataFile {
protected:
    // The three key arguments replace entries of the same name in columns, whereas R_SSN and
    // FEDERALID are filled in only when the caller left them out. Payer 5 gets the federal ID the
    // sample shows in txtFedID; any other payer gets a different one.
    void add1099B(qint64 companyId, qint64 persId, const QString& idClient, const QVariantMap& columns = {})
    {
        QVariantMap row = columns;
        row.insert(QStringLiteral("COMPFEDID"), companyId);
        row.insert(QStringLiteral("PERSID"), persId);
        row.insert(QStringLiteral("ID_CLIENT"), idClient);
        if (!row.contains(QStringLiteral("R_SSN")))
            row.insert(QStringLiteral("R_SSN"), kSsn);
        if (!row.contains(QStringLiteral("FEDERALID")))
            row.insert(QStringLiteral("FEDERALID"),
                       companyId == 5 ? QStringLiteral("12-3456789") : QStringLiteral("45-6789012"));
        insertRow(QStringLiteral("1099B"), row);
    }
    // The column name is joined into the SQL because a bound parameter can stand only for a value;
    // the keys are bound. The payer is fixed at 5, so rows of other payers need their own query.
    // The table name needs its brackets because it begins with a digit.
    QVariant column(qint64 persId, const QString& idClient, const QString& name)
    {
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099B] WHERE COMPFEDID = 5 AND PERSID = ? AND ID_CLIENT = ?"),
                      {persId, idClient});
    }
};

// A new return stores its codes with their wording, dates, description and signed
// amounts as shown; a state line without tax loses its state, on that return only.
TEST_F(Record1099B, SaveNewStoresCodesDatesAndAmountsAndBlanksOnlyItsOwnStateLines)
{
    // This row has the very shape the save blanks, a state and number without tax, but belongs to
    // payer 6. A blanking statement not limited to the saved return would empty it and fail the
    // last check.
    add1099B(6, 4, QStringLiteral("1"), {{"BOX14_1", "NY"}, {"BOX15_1", "NY-1"}, {"BOX16_1", ""}});
    ReturnValues values = Sample1099B();
    // Without these keys the return is new; the save writes the person number it assigns back into
    // values, which is read below as 1.
    values.PersId.clear();
    values.IdClient.clear();
    const Wording8949 wording = Form8949Wording(QStringLiteral("A"));
    const QList<QPair<QString, QString>> boxes{
        {"cbo8949", "A"},          {"txt8949_1", wording.Line1}, {"txt8949_2", wording.Line2},
        {"txt8949_3", wording.Line3}, {"cbo1F", "W"},            {"txtBox1A", "100 SH O'NEIL CO"},
        {"txtBox1B", "01/05/2015"}, {"txtBox1C", "12/31/2015"},  {"txtBox1D", "1,000.00"},
        {"txtBox1G", "-25.50"},    {"txtBox2_1", "X"},           {"txtCUSIP", "123456AB7"},
        {"txtAcct", "AC-9"},       {"txtBox14_1", "CA"},         {"txtBox15_1", "CA-1"},
        {"txtBox16_1", ""},        {"txtBox14_2", "IL"},         {"txtBox15_2", "IL-2"},
        {"txtBox16_2", "-3.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    ASSERT_TRUE(SaveNewEmp1099B(db, values, Context1099B(5), true));
    ASSERT_EQ(values.PersId, QStringLiteral("1"));

    const QList<QVariantList> stored = rows(QStringLiteral(
        "SELECT FORM8949_0, FORM8949_1, FORM8949_2, FORM8949_3, BOX1F, PROPERTY_DISC, BOX1B, BOX1C, BOX1D, BOX1G, "
        "BOX2_1, CUSIP, ACCT_NO, BOX14_1, BOX15_1, BOX14_2, BOX15_2, BOX16_2, FINISHED "
        "FROM [1099B] WHERE COMPFEDID = 5 AND PERSID = 1 AND ID_CLIENT = '1'"));
    ASSERT_EQ(stored.size(), 1);
    QStringList texts;
    for (const QVariant& cell : stored.at(0))
        texts << cell.toString();
    EXPECT_EQ(texts, (QStringList{"A", "Short-term transactions ", "reported on Form(s) 1099-B ",
                                  "showing basis was reported to the IRS", "W", "100 SH O\"NEIL CO", "01/05/2015",
                                  "12/31/2015", "1000.00", "-25.50", "X", "123456AB7", "AC-9", "", "", "IL", "IL-2",
                                  "-3.00", "-1"}));
    // Comparing the full list also proves that the save logged exactly one entry for this payer
    // and form.
    EXPECT_EQ(rows(QStringLiteral("SELECT Agency, FileIndicator FROM EFileLog WHERE CompanyID = 5 AND TaxForm = '1099B'")),
              (QList<QVariantList>{{QStringLiteral("IRS"), QStringLiteral("OO")}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099B] FROM Person WHERE COMPANYID = 5 AND PersID = 1")).toLongLong(), -1);
    // The other payer's orphaned state line is none of this save's business.
    EXPECT_EQ(scalar(QStringLiteral("SELECT BOX14_1 || '|' || BOX15_1 FROM [1099B] WHERE COMPFEDID = 6")).toString(),
              QStringLiteral("NY|NY-1"));
}

// Only the dates make a return without amounts finished; box 4 alone leaves it unfinished
// and unprinted.
TEST_F(Record1099B, TheSaveFollowsTheFinishedRule)
{
    // The person flag and the return's FINISHED and PRINTED all start at -1, so the zeros expected
    // below can only come from the save.
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", kSsn}, {"1099B", -1}});
    add1099B(5, 3, QStringLiteral("1"), {{"FINISHED", -1}, {"PRINTED", -1}});
    ReturnValues values = Sample1099B();
    values.setText("txtBox1D", "");
    values.setText("txtBox4", "5.00");
    ASSERT_TRUE(Update1099B(db, values, Context1099B(5)));
    EXPECT_EQ(column(3, "1", "FINISHED").toLongLong(), 0);
    EXPECT_EQ(column(3, "1", "PRINTED").toLongLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099B] FROM Person WHERE PersID = 3")).toLongLong(), 0);

    // Box 4 and the empty proceeds stay as they were, so the date alone turns both flags back to
    // -1.
    values.setText("txtBox1B", "03/15/2015");
    ASSERT_TRUE(Update1099B(db, values, Context1099B(5)));
    EXPECT_EQ(column(3, "1", "FINISHED").toLongLong(), -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099B] FROM Person WHERE PersID = 3")).toLongLong(), -1);
}

// The transaction list counts the recipient's returns whose proceeds are not Null.
TEST_F(Record1099B, TheTransactionListSkipsReturnsWithoutProceeds)
{
    // Return 2 holds a database Null and is skipped, while return 10 holds an empty text, which is
    // not Null, and is listed.
    add1099B(5, 3, QStringLiteral("1"), {{"BOX1D", "10.00"}});
    add1099B(5, 3, QStringLiteral("2"), {{"BOX1D", QVariant()}});
    add1099B(5, 3, QStringLiteral("10"), {{"BOX1D", ""}});
    const std::optional<QStringList> lines = Display1099BCount(db, Sample1099B(), 5);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{"Transaction:  1", "Transaction:  10"}));
}

// A print job copies the codes and wording as stored, with the names' apostrophes, and
// ends on the totals form: the count, the sums, "-0-" where nothing was entered, and
// its sort markers.
TEST_F(Record1099B, ThePrintCopyKeepsTheCodesAndTheTotalsFormSumsTheJob)
{
    const QVariantMap common{{"FINISHED", -1}, {"R_LNAME", "O\"Brien"}, {"FORM8949_0", "B"},
                             {"FORM8949_1", "Short-term transactions reported"}, {"FORM8949_2", "on Form(s) 1099-B showing"},
                             {"FORM8949_3", "basis was NOT reported to the IRS"}, {"BOX1F", "D"},
                             {"BOX14_2", "NY"}, {"BOX15_2", "NY-1"}, {"BOX16_2", ""}};
    QVariantMap first = common;
    first.insert("BOX1D", "100.00");
    first.insert("BOX8", "-20.5");
    QVariantMap second = common;
    second.insert("BOX1D", "250.50");
    // The third return has empty proceeds: it adds nothing to the sum but still counts as a
    // return.
    QVariantMap third = common;
    third.insert("BOX1D", "");
    add1099B(5, 3, QStringLiteral("1"), first);
    add1099B(5, 3, QStringLiteral("2"), second);
    add1099B(5, 4, QStringLiteral("1"), third);

    PrintContext job;
    job.formKey = QStringLiteral("1099B");
    job.payerKey = 5;
    job.payerText = QStringLiteral("Acme's Supply   5");
    // A return is named by person and client ID together; ID 1 occurs for both person 3 and person
    // 4.
    job.returns = {{3, QStringLiteral("1")}, {3, QStringLiteral("2")}, {4, QStringLiteral("1")}};
    job.voidForms = CheckValue::Ticked;
    job.totalForm = CheckValue::Ticked;
    ASSERT_TRUE(PrintStaging(db).stageJob(job));

    // The totals row has no COMPFEDID, so this filter leaves it out and exactly the three copies
    // remain. The order puts return 1 of person 3 first, whose -20.5 in box 8 is copied as -20.50.
    const QList<QVariantList> copies = rows(QStringLiteral(
        "SELECT FORM8949_0, FORM8949_3, BOX1F, R_LNAME, BOX14_2, BOX15_2, BOX1D, BOX8 FROM Print99B "
        "WHERE COMPFEDID = 5 ORDER BY PERSID, ID_CLIENT"));
    ASSERT_EQ(copies.size(), 3);
    EXPECT_EQ(copies.at(0), (QVariantList{"B", "basis was NOT reported to the IRS", "D", "O'Brien", "", "", "100.00",
                                          "-20.50"}));

    const QList<QVariantList> totals = rows(QStringLiteral(
        "SELECT P_NAME, P_CSZ, P_PHONE, BOX1D, BOX8, BOX13, VOID, R_SSN, ID_CLIENT, R_FNAME, R_LNAME, R_NAME2, "
        "ACCT_NO, COMPFEDID IS NULL FROM Print99B WHERE R_NAME2 = 'ZZZ'"));
    ASSERT_EQ(totals.size(), 1);
    // The 3 counts returns, two of them for person 3. Proceeds sum to 100.00 + 250.50 = 350.50,
    // box 8 comes from the first return alone, and box 13, filled on none, shows "-0-". The
    // closing 1 is the result of COMPFEDID IS NULL.
    EXPECT_EQ(totals.at(0), (QVariantList{"Acme's Supply   5", "Total number of payees: ", "3", "350.50", "-20.50",
                                          "-0-", "X", "YEAR-15", "99", "ZZZ", "ZZZ", "ZZZ", "ZZZZZZZ", 1}));
    // Stored returns keep their stored form.
    EXPECT_EQ(column(3, "1", "R_LNAME").toString(), QStringLiteral("O\"Brien"));
}

} // namespace
