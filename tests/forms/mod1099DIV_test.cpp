/*
 * Checks the 1099-DIV form at three levels: the check before saving, the rules that run when a box
 * is left, and what a save writes into the database. The tests without a file start from a return
 * held in memory, change a few boxes and compare the message, its title and the box that gets the
 * focus. The record tests run on the data file of their fixture and read the stored rows back with
 * SQL. Saving a new return fills in the recipient and record numbers, and the later update in the
 * same test relies on them to reach the same row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Boxes1099DIV.h"
#include "ReturnFixture.h"
#include "mod1099DIV.h"

namespace {

// A complete 1099-DIV on the screen: payer 5, recipient 3, an SSN, box 1a.
ReturnValues SampleDiv()
{
    ReturnValues values(Boxes1099DIV());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Supply"},     {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},   {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},     {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtDividends", "500.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

using Boxes = QList<QPair<QString, QString>>;

// Later entries overwrite the sample's text, so a case lists just the boxes in which it differs.
// To take an amount away a case must set the box to empty text: leaving txtDividends out keeps the
// sample's 500.00.
ReturnValues with(const Boxes& boxes)
{
    ReturnValues values = SampleDiv();
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kPairText = QStringLiteral("Please enter State in Box 12 and Payer's State No. in Box 13.");

// The order of the check before saving and where it leaves the focus: only box 1a's
// rule moves it.
TEST(Verify1099DIV, StepsInOrderWithTheirMessagesAndFocus)
{
    // The table mixes cases that pass with cases that stop at one message. A blank in box 1a
    // counts as empty for the 1b rule, yet a single blank as state number is enough for the pair
    // rule. 0.00 in box 1a also counts as entered, although the message speaks of zero. Emptying
    // the recipient's last name alone brings the whole block of six recipient lines, not just the
    // line about the name.
    const struct {
        const char* name;
        Boxes boxes;
        QString text;   // empty: passes
        QString focus;
    } cases[] = {
        {"complete", {}, QString(), QString()},
        {"1b without 1a", {{"txtDividends", " "}, {"txtQualifiedDiv", "50.00"}},
         QStringLiteral("Enter an amount in box 1a; Total Ordinary Dividends.\r\n"
                        "When entering an amount in box 1b, box 1a cannot be zero."),
         QStringLiteral("txtDividends")},
        {"1b with 1a of 0.00", {{"txtDividends", "0.00"}, {"txtQualifiedDiv", "50.00"}}, QString(), QString()},
        {"2b without 2a", {{"txt1250Gain", "10.00"}},
         QStringLiteral("Enter an amount in box 2a; Total Capital Gain Distributions.\r\n"
                        "When entering an amount in box 2b, box 2a cannot be empty."),
         QString()},
        {"0.10 + 0.20 against 0.30", {{"txtTotalGain", "0.30"}, {"txt1250Gain", "0.10"}, {"txt1202Gain", "0.20"}},
         QString(), QString()},
        {"100 + 50 + 25 against 175",
         {{"txtTotalGain", "175.00"}, {"txt1250Gain", "100.00"}, {"txt1202Gain", "50.00"}, {"txt28Percent", "25.00"}},
         QString(), QString()},
        {"100 + 50 + 25 against 174.99",
         {{"txtTotalGain", "174.99"}, {"txt1250Gain", "100.00"}, {"txt1202Gain", "50.00"}, {"txt28Percent", "25.00"}},
         QStringLiteral("Amounts in Boxes 2b+2c+2d must be less than the amount in Box 2a."), QString()},
        {"2c and 2d without 2a", {{"txt1202Gain", "1.00"}, {"txt28Percent", "1.00"}},
         QStringLiteral("Amounts in Boxes 2b+2c+2d must be less than the amount in Box 2a."), QString()},
        {"first state without number", {{"txtState", "CA"}}, kPairText, QString()},
        {"second number without state", {{"txtStateID2", "77"}}, kPairText, QString()},
        {"placeholder number", {{"txtState", "TX"}, {"txtStateID", " "}}, QString(), QString()},
        {"box 5 alone", {{"txtDividends", ""}, {"txtExpenses", "5.00"}}, QString(), QString()},
        {"box 4 alone", {{"txtDividends", ""}, {"txtFedTax", "5.00"}},
         QStringLiteral("Please enter at least one amount."), QString()},
        {"corrected alone", {{"txtDividends", ""}, {"txtCorrected", "X"}},
         QStringLiteral("Please enter at least one amount."), QString()},
        {"void alone", {{"txtDividends", ""}, {"txtVoid", "X"}}, QString(), QString()},
        {"no name", {{"txt_EE_LName", ""}},
         QStringLiteral("- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
                        "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n"
                        "- Recipient State is required.\r\n- Recipient ZIP is required."),
         QString()},
    };
    // The sum cases fix the arithmetic of boxes 2b to 2d. 100 + 50 + 25 = 175 passes against
    // 175.00 and fails against 174.99, so equality is allowed even though the message says "less
    // than". 0.10 + 0.20 against 0.30 must pass too; added as binary doubles the sum comes out
    // slightly above 0.30 and would be refused. With box 2a empty, 2c and 2d of 1.00 each give 2
    // against nothing and fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failed = Verify1099DIV(with(c.boxes), prefixes);
        // An empty expected text means the return must pass. The text streamed behind EXPECT_FALSE
        // is evaluated just when the expectation fails, which is when the optional holds a value,
        // so reading it there is valid.
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failed) << failed->message.text.toStdString();
            continue;
        }
        // The optional is read below, so a missing failure has to end the test here. That also
        // skips the cases after it in the table.
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->message.text, c.text);
        EXPECT_EQ(failed->message.title, QStringLiteral("1099-DIV"));
        EXPECT_EQ(failed->message.style(), 16);
        EXPECT_EQ(failed->box, c.focus);
    }
}

// The finished test looks at the text of a box, not at its value: "0" counts as nothing while
// "0.00" finishes the return. It also differs from the check before saving. Box 5 alone may be
// saved but stays unfinished, and the corrected mark alone finishes a return that the check
// refuses for want of an amount.
TEST(Finished1099DIV, NineCountedBoxesAndTheCorrectedMark)
{
    const struct {
        const char* name;
        Boxes boxes;
        bool finished;
    } cases[] = {
        {"1a zero", {{"txtDividends", "0"}}, false},
        {"1a zero with decimals", {{"txtDividends", "0.00"}}, true},
        {"box 5 alone", {{"txtExpenses", "5.00"}}, false},
        {"boxes 2b to 2d, 4 and the state tax", {{"txt1250Gain", "1"}, {"txt1202Gain", "1"}, {"txt28Percent", "1"},
                                                 {"txtFedTax", "1"}, {"txtStateTax", "1"}}, false},
        {"box 11", {{"txtBond_INT", "1.00"}}, true},
        {"box 3", {{"txtNonDist", "1.00"}}, true},
        {"corrected", {{"txtCorrected", "X"}}, true},
    };
    // Starts from blank boxes instead of the sample, whose 500.00 in box 1a would make the return
    // finished in the cases that leave that box out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values(Boxes1099DIV());
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        EXPECT_EQ(Finished1099DIV(values), c.finished);
    }
}

// Leaving box 4 and box 1b: what is told and where the focus goes.
TEST(LeaveRules1099DIV, Box4AgainstBox1aAndBox1bWithoutBox1a)
{
    // Tax equal to the dividends is accepted and one cent more is told: 100.00 against 100.00
    // passes, 100.01 does not. An empty box counts as zero, so 0.00 beside an empty box 1a is
    // silent and 1.00 is told. The pair 1,500.00 and 600.00 guards the thousands separator:
    // comparing the texts, or reading up to the comma, would make the dividends look smaller than
    // the tax.
    const QString taxText = QStringLiteral("Tax withheld (box 4) must not be greater than the income amounts reported.");
    const struct {
        const char* dividends;
        const char* tax;
        bool told;
    } taxCases[] = {
        {"100.00", "100.00", false}, {"100.00", "100.01", true}, {"", "0.00", false},
        {"", "", false},             {"", "1.00", true},         {"1,500.00", "600.00", false},
        {"500.00", "600.00", true},
    };
    for (const auto& c : taxCases) {
        // The std::string around the first operand is needed, since two plain C strings cannot be
        // joined with +.
        SCOPED_TRACE(std::string(c.dividends) + " / " + c.tax);
        const std::optional<CheckFailure> told =
            FedTaxLeft1099DIV(with({{"txtDividends", c.dividends}, {"txtFedTax", c.tax}}));
        // Comparing presence first, and stopping on a difference, keeps the block below to cases
        // where a message is expected and present.
        ASSERT_EQ(told.has_value(), c.told);
        if (told) {
            EXPECT_EQ(told->message.text, taxText);
            EXPECT_EQ(told->message.title, QStringLiteral("1099-DIV"));
            EXPECT_EQ(told->box, QStringLiteral("txtFedTax"));
        }
    }

    // Leaving box 1b follows the same line as the check before saving: two blanks in box 1a are as
    // good as empty, and the focus goes to box 1a, not to the box just left.
    const std::optional<CheckFailure> qualified =
        QualifiedDividendsLeft1099DIV(with({{"txtDividends", "  "}, {"txtQualifiedDiv", "50.00"}}));
    ASSERT_TRUE(qualified);
    EXPECT_EQ(qualified->box, QStringLiteral("txtDividends"));
    // 0.00 is an entry in box 1a, so the rule stays silent. With box 1b empty, as in the next
    // line, there is nothing to ask box 1a for.
    EXPECT_FALSE(QualifiedDividendsLeft1099DIV(with({{"txtDividends", "0.00"}, {"txtQualifiedDiv", "50.00"}})));
    EXPECT_FALSE(QualifiedDividendsLeft1099DIV(with({{"txtDividends", ""}, {"txtQualifiedDiv", ""}})));
}

class Record1099DIV : public ReturnDataFile {
protected:
    void addDiv(qint64 persId, const QString& idClient, const QVariantMap& columns = {})
    {
        // The key columns go in after the caller's columns, and insert replaces an existing key. A
        // test can therefore add columns such as ORD_DIV but cannot change the payer, the two TINs
        // or the arguments through the map. Columns it does not name are left out of the insert.
        QVariantMap row = columns;
        row.insert(QStringLiteral("COMPFEDID"), 5);
        row.insert(QStringLiteral("PERSID"), persId);
        row.insert(QStringLiteral("ID_CLIENT"), idClient);
        row.insert(QStringLiteral("R_SSN"), QStringLiteral("234-56-7891"));
        row.insert(QStringLiteral("FEDERALID"), QStringLiteral("12-3456789"));
        insertRow(QStringLiteral("1099DIV"), row);
    }
    QVariant divColumn(const QString& idClient, const QString& column)
    {
        return scalar(QStringLiteral("SELECT ") + column
                          + QStringLiteral(" FROM [1099DIV] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
};

// The save writes every box in its stored form, keeps a state line without tax, logs
// the payer for e-filing with the IRS, and copies only the payer into the payer's other
// 1099-DIVs.
TEST_F(Record1099DIV, SaveNewStoresTheBoxesAndCopiesOnlyThePayerIntoOtherDivs)
{
    // A return of another recipient at the same payer, with an outdated payer name. It shows how
    // far the copying after a save goes.
    insertRow(QStringLiteral("1099DIV"), {{"COMPFEDID", 5}, {"PERSID", 8}, {"ID_CLIENT", "1"},
                                          {"R_SSN", "678-91-2345"}, {"R_LNAME", "Other"}, {"P_NAME", "Old Name"}});
    ReturnValues values = with({{"txtPayer", "O'Neil Trust"}, {"txtDividends", "1,250.50"},
                                {"txtExpenses", "5.00"}, {"txtPossession", "COTE D'IVOIRE"},
                                {"txtState", "CA"}, {"txtStateID", "CA-1"}, {"txtStateTax", ""},
                                {"txtAcct", "AC 7 "}});
    // Without recipient and record number the return is a new one; the save has to assign both and
    // hand them back in the same object.
    values.PersId.clear();
    values.IdClient.clear();
    ASSERT_TRUE(SaveNewEmp1099DIV(db, values, Context1099DIV(5), true));
    // The number is 1 although the form's table already holds PERSID 8, so it is not taken from
    // the highest PERSID in that table.
    EXPECT_EQ(values.PersId, QStringLiteral("1"));

    // The stored forms differ from the screen: an apostrophe becomes a double quote (O'Neil to
    // O"Neil) and the thousands separator goes (1,250.50 to 1250.50), while the trailing blank of
    // the account number stays. The state and its number remain although the state tax is empty.
    // FINISHED is -1 for yes.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME, ORD_DIV, EXPENSES, FORUS_POS, STATE, STATEID, STATETAX, "
                                  "ACCT_NO, FINISHED FROM [1099DIV] WHERE PERSID = 1")),
              (QList<QVariantList>{{"O\"Neil Trust", "O\"Brien", "1250.50", "5.00", "COTE D\"IVOIRE", "CA", "CA-1",
                                    "", "AC 7 ", -1}}));
    // The payer's new name has reached recipient 8, in its stored form, and the recipient's own
    // name is untouched.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME FROM [1099DIV] WHERE PERSID = 8")),
              (QList<QVariantList>{{"O\"Neil Trust", "Other"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT PayerName, Agency FROM EFileLog WHERE CompanyID = 5 AND TaxForm = '1099DIV'")),
              (QList<QVariantList>{{"O\"Neil Trust", "IRS"}}));
    // The person's column for this form follows the return's FINISHED value, so both have to
    // change together.
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099DIV] FROM Person WHERE COMPANYID = 5 AND PersID = 1")).toLongLong(), -1);

    // Box 5 alone passes the check but leaves the return unfinished.
    values.setText(QStringLiteral("txtDividends"), QString());
    ASSERT_TRUE(Update1099DIV(db, values, Context1099DIV(5, 1)));
    // Box 5 still holds 5.00 from the save, but it does not count towards a finished return, so
    // FINISHED drops from -1 to 0. The row is found by the numbers the save put into the values.
    EXPECT_EQ(rows(QStringLiteral("SELECT FINISHED, PRINTED FROM [1099DIV] WHERE PERSID = 1")),
              (QList<QVariantList>{{0, 0}}));
    // This recipient has no other 1099-DIV, so nothing holds the person's mark and it is taken
    // back with the return's.
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099DIV] FROM Person WHERE COMPANYID = 5 AND PersID = 1")).toLongLong(), 0);
}

// The transaction list leaves out a return whose box 1a was never written (Null); an
// empty box 1a is listed.
TEST_F(Record1099DIV, TransactionListSkipsANullBox1a)
{
    // Record 1 has an amount, record 2 names no ORD_DIV and so holds Null, and record 10 holds
    // empty text. SQL keeps Null and empty text apart, which is why just record 2 is missing from
    // the list.
    addDiv(3, QStringLiteral("1"), {{"ORD_DIV", "10"}});
    addDiv(3, QStringLiteral("2"));
    addDiv(3, QStringLiteral("10"), {{"ORD_DIV", ""}});
    const std::optional<QStringList> lines = Display1099DIVCount(db, SampleDiv(), 5);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{"Transaction:  1", "Transaction:  10"}));
}

} // namespace
