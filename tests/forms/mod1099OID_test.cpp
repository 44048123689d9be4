/*
 * Exercises the 1099-OID return from screen values to stored rows to print copies. The finished
 * rule and the checks are tested on ReturnValues alone, starting from an empty set or from a
 * sample return that a case then spoils. The record tests seed rows by plain SQL, run a save or a
 * print staging on the fixture's database, and read the columns back to see which rows changed and
 * which stayed. Payer 5 with recipient 3 and record 1 is the key shared by the sample and the row
 * helpers, so a save of the sample lands on the seeded row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Boxes1099OID.h"
#include "FakePrompter.h"
#include "PrintContext.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "ReturnFixture.h"
#include "TinFormats.h"
#include "mod1099OID.h"

namespace {

// A complete 1099-OID on the screen: payer 5, recipient 3, an SSN, Box 1, one state line.
ReturnValues SampleOid()
{
    // The key fields must agree with the rows a test seeds through addOid(5, 3, "1", ...); with
    // another key the updates would miss the row that the assertions read.
    ReturnValues values(Boxes1099OID());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // The apostrophes and the thousands separator matter to the save test: "O'Brien" is expected
    // back from the table with a double quote in place of the apostrophe, and "1,250.00" as
    // "1250.00". Plain values here would leave both conversions untested.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme's Supply"},   {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txt_E_Phone", "(217) 555-0100"},
        {"txtFedID", "12-3456789"},      {"txt_EE_SSN", "234-56-7891"},
        {"txt_EE_FName", "Pat"},         {"txt_EE_LName", "O'Brien"},
        {"txt_EE_Address", "9 Elm Rd"},  {"txt_EE_CSZ", "Peoria, IL 61602"},
        {"txtAcct", "AC-7"},             {"txtDiscount2000", "1,250.00"},
        {"txtDesc1", "Bond's coupon"},   {"txtState", "CA"},
        {"txtStateID", "123-4567"},      {"txtStateTax", "10.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// Writes and reads 1099OID rows directly, without the save code, so a test can set up a state and
// judge the result independently of the functions it calls.
class Record1099OID : public ReturnDataFile {
protected:
    // The key arguments are inserted after the extra columns are copied, and QVariantMap::insert
    // replaces an existing entry, so the arguments win over a COMPFEDID, PERSID, ID_CLIENT or
    // R_SSN given in columns.
    void addOid(qint64 companyId, qint64 persId, const QString& idClient, const QString& tin,
                const QVariantMap& columns = {})
    {
        QVariantMap row = columns;
        row.insert(QStringLiteral("COMPFEDID"), companyId);
        row.insert(QStringLiteral("PERSID"), persId);
        row.insert(QStringLiteral("ID_CLIENT"), idClient);
        row.insert(QStringLiteral("R_SSN"), tin);
        // FEDERALID is a default that columns may override. Without an override payer 5 gets the
        // same number as the sample's txtFedID, and another payer gets a different one, which
        // keeps the payers' rows apart by this column too.
        if (!row.contains(QStringLiteral("FEDERALID")))
            row.insert(QStringLiteral("FEDERALID"), companyId == 5 ? QStringLiteral("12-3456789") : QStringLiteral("45-6789012"));
        insertRow(QStringLiteral("1099OID"), row);
    }
    // The column name is joined into the SQL text because a placeholder can bind a value but not
    // an identifier; pass fixed column names here. The three key values are bound.
    QVariant oidColumn(qint64 companyId, qint64 persId, const QString& idClient, const QString& column)
    {
        return scalar(QStringLiteral("SELECT ") + column
                          + QStringLiteral(" FROM [1099OID] WHERE COMPFEDID = ? AND PERSID = ? AND ID_CLIENT = ?"),
                      {companyId, persId, idClient});
    }
    // Reads the flag of the fixed pair payer 5 and recipient 3, so a test has to insert that
    // PERSON row first. The brackets are needed because the column name starts with a digit.
    QVariant personFlag()
    {
        return scalar(QStringLiteral("SELECT [1099OID] FROM Person WHERE COMPANYID = 5 AND PersID = 3"));
    }
};

TEST(Finished1099OID, ALeadingNumberInBoxOneTwoFiveSixOrEightOrTheCorrectedMark)
{
    // "0.50" finishes a return and "0.00" does not, so the amount may not be cut to a whole number
    // before it is compared with zero. Amounts in Boxes 3, 4 and 9 and in the state tax leave it
    // unfinished, as do the marks other than CORRECTED.
    const struct {
        const char* name;
        QList<QPair<QString, QString>> boxes;
        bool finished;
    } cases[] = {
        {"nothing", {}, false},
        {"Box 1 with separators", {{"txtDiscount2000", "1,250.00"}}, true},
        {"Box 1 zero", {{"txtDiscount2000", "0.00"}}, false},
        {"Box 2 below one", {{"txtInterest", "0.50"}}, true},
        {"Box 5", {{"txtMarket", "3.00"}}, true},
        {"Box 6", {{"txtAcquisition", "3.00"}}, true},
        {"Box 8", {{"txtTreasury", "3.00"}}, true},
        {"Box 3 alone", {{"txtPenalty", "50.00"}}, false},
        {"Boxes 4, 9 and the state tax",
         {{"txtFedTax", "5.00"}, {"txtExpenses", "5.00"}, {"txtStateTax", "5.00"}, {"txtStateTax2", "5.00"}},
         false},
        {"CORRECTED alone", {{"txtCorrected", "X"}}, true},
        {"marks only", {{"txtFATCA", "X"}, {"txtTIN2", "X"}, {"txtVoid", "X"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new, empty set for each case keeps a box filled by one case from finishing the next.
        ReturnValues values(Boxes1099OID());
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        EXPECT_EQ(Finished1099OID(values), c.finished);
    }
}

// The three blocks are built to be joined in the order payer, recipient, amount: the payer block
// ends with a line break, this one has none at either end, and the amount line starts with one.
// The whole block is expected even if one field is blank: clearing txt_EE_FName alone brings all
// six lines.
const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address is required.\r\n- Recipient city is required.\r\n"
    "- Recipient State is required.\r\n- Recipient ZIP is required.");
const QString kPayerLines = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.\r\n");
// The leading break and dash belong to the joined message. When the amount is the sole failure,
// the expected text is the bare sentence without them.
const QString kAmountLine = QStringLiteral("\r\n- Please enter at least one amount in Box 1, 2 and 8.");
const QString kPairText = QStringLiteral("Please enter State in Box 10 and Payer's State No. in Box 11.");

// Takes the expected text from ShowInvalidSSN itself by letting it write to a fake prompter, so a
// change of that wording needs no change here. first() relies on at least one message having been
// shown.
QString invalidSsnText()
{
    FakePrompter prompter;
    ShowInvalidSSN(prompter);
    return prompter.shown.first().text;
}

// The checks in their order, each case's first failure only; no check of this form
// moves the focus.
TEST(Verify1099OID, FirstFailureInOrderWithTheFormsOwnTexts)
{
    const struct {
        const char* name;
        std::function<void(ReturnValues&)> edit;
        QString text;   // empty: passes
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}},
        {"invalid SSN beats a missing name",
         [](ReturnValues& v) {
             // Both faults are set together, so the case proves the order: the number's own
             // message comes back and not the list of recipient lines.
             v.setText("txt_EE_SSN", "000-12-3456");
             v.setText("txt_EE_LName", "");
         },
         invalidSsnText()},
        {"payer and amount missing",
         [](ReturnValues& v) {
             v.setText("txt_EE_CSZ", "");
             v.setText("txtPayer", "");
             v.setText("txtDiscount2000", "");
         },
         kPayerLines + kRecipientLines + kAmountLine},
        {"payer missing, amount present",
         [](ReturnValues& v) {
             v.setText("txt_EE_Address", "");
             v.setText("txtPayer", "");
         },
         kPayerLines + kRecipientLines},
        {"amount missing",
         [](ReturnValues& v) {
             v.setText("txt_EE_FName", "");
             v.setText("txtDiscount2000", "");
         },
         kRecipientLines + kAmountLine},
        {"recipient only", [](ReturnValues& v) { v.setText("txt_EE_FName", ""); }, kRecipientLines},
        {"Box 3 is no amount of the check",
         [](ReturnValues& v) {
             // Two spaces count as a blank Box 1. Boxes 3 and 5 are filled to show that they do
             // not stand in for it, although an amount in Box 5 does finish a return.
             v.setText("txtDiscount2000", "  ");
             v.setText("txtPenalty", "5.00");
             v.setText("txtMarket", "5.00");
         },
         QStringLiteral("Please enter at least one amount in Box 1, 2 and 8.")},
        {"Box 2 zero counts", [](ReturnValues& v) {
             // The check asks whether something was entered, not whether it is above zero: "0.00"
             // in Box 2 passes here, while Finished1099OID does not count a "0.00" in Box 1.
             v.setText("txtDiscount2000", "");
             v.setText("txtInterest", "0.00");
         }, {}},
        {"void needs no amount but its state lines",
         [](ReturnValues& v) {
             // The void mark lifts the demand for an amount, but the state "CA" left without its
             // number still fails, so the mark must not end the checks early.
             v.setText("txtDiscount2000", "");
             v.setText("txtVoid", "X");
             v.setText("txtStateID", "");
         },
         kPairText},
        {"second line number without state",
         [](ReturnValues& v) { v.setText("txtStateID2", "77"); }, kPairText},
    };
    FixedPrefixes prefixes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits its own copy of the complete return, so the failure found stems from
        // that edit alone.
        ReturnValues values = SampleOid();
        c.edit(values);
        const std::optional<CheckFailure> failure = Verify1099OID(values, prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure.has_value()) << (failure ? failure->message.text.toStdString() : std::string());
            continue;
        }
        // The ASSERT leaves the test when no failure came back; the lines after it dereference the
        // optional.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->box, QString());
        // Texts with this opening are left out of the title comparison. The form's own amount and
        // state messages begin with "Please enter at" or "Please enter State", so their title is
        // still compared.
        if (!c.text.startsWith(QStringLiteral("Please enter a valid"))) {
            EXPECT_EQ(failure->message.title, QStringLiteral("1099-OID"));
        }
    }
}

TEST_F(Record1099OID, SaveNewStoresEveryBoxAndNoEfileLog)
{
    // With both keys cleared, the save has to assign them and write them back into values; on the
    // empty tables each becomes "1".
    ReturnValues values = SampleOid();
    values.PersId.clear();
    values.IdClient.clear();
    ASSERT_TRUE(SaveNewEmp1099OID(db, values, Context1099OID(5), true));
    EXPECT_EQ(values.PersId, QStringLiteral("1"));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    // The row shows the stored form: double quotes for apostrophes, the amount without its
    // separator, -1 for finished. The parentheses around the expected list keep the commas in its
    // braces from splitting the macro's arguments.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME, ORIGINAL_ISSUE, DESC1, STATE, STATEID, STATETAX, ACCT_NO, "
                                  "FINISHED, EFILE FROM [1099OID] WHERE COMPFEDID = 5 AND PERSID = 1")),
              (QList<QVariantList>{{"Acme\"s Supply", "O\"Brien", "1250.00", "Bond\"s coupon", "CA", "123-4567",
                                    "10.00", "AC-7", -1, "N"}}));
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '1099OID' AND AccountNumber = 'AC-7'")), 1);

    // The second return of the recipient takes the next record number.
    ASSERT_TRUE(Create1099OID(db, values));
    // values still carried record number "1" from the first save, so Create1099OID replaces the
    // number it is given instead of keeping it.
    EXPECT_EQ(values.IdClient, QStringLiteral("2"));
}

TEST_F(Record1099OID, AnUnfinishedSaveResetsThePersonFlagOnlyForALoneReturn)
{
    // The flag starts at -1, so a later 0 can come only from a save that reset it.
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", "234-56-7891"}, {"1099OID", -1}});
    addOid(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"), {{"FINISHED", -1}, {"PRINTED", -1}});
    addOid(5, 3, QStringLiteral("2"), QStringLiteral("234-56-7891"), {{"FINISHED", -1}, {"ORIGINAL_ISSUE", "5.00"}});
    ReturnValues values = SampleOid();
    values.setText("txtDiscount2000", "");
    values.setText("txtPenalty", "9.00");   // Box 3 alone leaves it unfinished

    // Two listed returns keep the flag, whatever the screen's list held.
    ASSERT_TRUE(Update1099OID(db, values, Context1099OID(5, 0)));
    // The save clears FINISHED and PRINTED on record 1, whose key the sample carries, and leaves
    // record 2 as seeded.
    EXPECT_EQ(oidColumn(5, 3, "1", "FINISHED").toLongLong(), 0);
    EXPECT_EQ(oidColumn(5, 3, "1", "PRINTED").toLongLong(), 0);
    EXPECT_EQ(oidColumn(5, 3, "2", "FINISHED").toLongLong(), -1);
    EXPECT_EQ(personFlag().toLongLong(), -1);

    // A return without Box 1 is not listed: the saved one is the recipient's lone return.
    exec(QStringLiteral("UPDATE [1099OID] SET ORIGINAL_ISSUE = NULL WHERE ID_CLIENT = '2'"));
    // The context's second argument is 2 here and the flag is cleared, while above it was 0 and
    // the flag stayed: the stored rows decide, not the number passed in.
    ASSERT_TRUE(Update1099OID(db, values, Context1099OID(5, 2)));
    EXPECT_EQ(personFlag().toLongLong(), 0);

    // Box 1 is still blank, so the CORRECTED mark alone makes the return finished again and puts
    // both flags back to -1.
    values.setText("txtCorrected", "X");
    ASSERT_TRUE(Update1099OID(db, values, Context1099OID(5, 1)));
    EXPECT_EQ(personFlag().toLongLong(), -1);
    EXPECT_EQ(oidColumn(5, 3, "1", "FINISHED").toLongLong(), -1);
}

TEST_F(Record1099OID, AStateLineWithoutTaxIsStoredAsTyped)
{
    addOid(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    ReturnValues values = SampleOid();
    // State and state number must survive a blank tax; neither is dropped because the line has no
    // amount.
    values.setText("txtStateTax", "");
    ASSERT_TRUE(Update1099OID(db, values, Context1099OID(5)));
    EXPECT_EQ(oidColumn(5, 3, "1", "STATE").toString(), QStringLiteral("CA"));
    EXPECT_EQ(oidColumn(5, 3, "1", "STATEID").toString(), QStringLiteral("123-4567"));
}

// The payer's and recipient's copies reach the payer's rows only, the recipient's
// columns only the other tables' rows of that recipient.
TEST_F(Record1099OID, PropagationReachesThePayersRowsOnly)
{
    // The rows separate the possible ways of matching. Payer 6 holds the same recipient number and
    // TIN as payer 5, so a match without the payer would overwrite "Other Payer" and "Kept". The
    // 1099MISC row with "old-tin" must still be updated, so a match by the stored TIN would miss
    // it.
    addOid(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    addOid(5, 4, QStringLiteral("1"), QStringLiteral("456-78-9123"), {{"R_LNAME", "Other"}});
    addOid(6, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"), {{"P_NAME", "Other Payer"}});
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("old-tin"), {{"R_LNAME", "Old"}});
    addReturn(6, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"), {{"R_LNAME", "Kept"}});
    insertRow(QStringLiteral("1099Q"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"R_LNAME", "Old"}});

    ASSERT_TRUE(Update1099OID(db, SampleOid(), Context1099OID(5)));
    // Recipient 4 takes the payer's new name but keeps "Other". The null for payer 6 is a name
    // that was never seeded, and the save must leave it null.
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, PERSID, P_NAME, R_LNAME FROM [1099OID] ORDER BY 1, 2")),
              (QList<QVariantList>{{5, 3, "Acme\"s Supply", "O\"Brien"},
                                   {5, 4, "Acme\"s Supply", "Other"},
                                   {6, 3, "Other Payer", QVariant()}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, R_SSN, R_LNAME FROM [1099MISC] ORDER BY 1")),
              (QList<QVariantList>{{5, "234-56-7891", "O\"Brien"}, {6, "234-56-7891", "Kept"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_LNAME FROM [1099Q]")).toString(), QStringLiteral("O\"Brien"));
}

// Printing turns the quotes on the print copies only: names, addresses and the
// description print with apostrophes while the stored return keeps its stored form; the
// account number, which the screen keeps as typed, prints as it is stored.
TEST_F(Record1099OID, PrintCopiesShowApostrophesAndTheTotalsFormMarksItsFillerRow)
{
    addOid(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"),
           {{"P_NAME", "Acme\"s"}, {"R_LNAME", "O\"Brien"}, {"DESC1", "Bond\"s coupon"}, {"ACCT_NO", "A\"1"},
            {"ORIGINAL_ISSUE", "100"}, {"STATETAX", "0"}, {"FINISHED", -1}});
    addOid(5, 4, QStringLiteral("1"), QStringLiteral("456-78-9123"), {{"ORIGINAL_ISSUE", "200.5"}, {"FINISHED", -1}});
    // A snapshot of all columns before staging, so that any change to the stored returns shows in
    // the comparison afterwards. The fixed order makes the two lists comparable.
    const QList<QVariantList> stored = rows(QStringLiteral("SELECT * FROM [1099OID] ORDER BY PERSID"));

    PrintContext context;
    context.formKey = QStringLiteral("1099OID");
    context.payerKey = 5;
    context.payerText = QStringLiteral("Acme's");
    context.returns = {{3, QStringLiteral("1")}, {4, QStringLiteral("1")}};
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));

    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM [1099OID] ORDER BY PERSID")), stored);
    // Besides the quotes, the print copy changes the amounts: "100" becomes "100.00" and a zero
    // tax becomes "-0-".
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME, DESC1, ACCT_NO, ORIGINAL_ISSUE, STATETAX FROM Print99OID "
                                  "WHERE PERSID = 3")),
              (QList<QVariantList>{{"Acme's", "O'Brien", "Bond's coupon", "A\"1", "100.00", "-0-"}}));
    // The filler row is found by its R_NAME2 mark. Its Box 1 holds the sum of the staged returns:
    // 100 + 200.5 gives "300.50".
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_PHONE, ORIGINAL_ISSUE, ACCT_NO, ID_CLIENT, R_SSN FROM Print99OID "
                                  "WHERE R_NAME2 = 'ZZZ'")),
              (QList<QVariantList>{{"Acme's", "2", "300.50", "ZZZZZZZ", "99", "YEAR-15"}}));

    // Staging left apostrophes in the print copies, so the quoting must run first for either step
    // to show an effect: it turns them into double quotes, and UnquotePrint turns them back.
    ASSERT_TRUE(QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099OID"))));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DESC1 FROM Print99OID WHERE PERSID = 3")).toString(),
              QStringLiteral("Bond\"s coupon"));
    ASSERT_TRUE(UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099OID"))));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DESC1 FROM Print99OID WHERE PERSID = 3")).toString(),
              QStringLiteral("Bond's coupon"));
}

} // namespace
