/*
 * Exercises the 1099-Q return: when it counts as finished, which check fails first, how saves and
 * new rows are numbered, and how a distribution code gets its name. The checks work on a sample
 * set of screen values that each case edits. The record tests save that sample over seeded rows of
 * payer 5 and recipient 3 and read the rows back by record number, because one recipient may have
 * several returns. The last test changes and finally drops the code table, so its steps depend on
 * their order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Boxes1099Q.h"
#include "FakePrompter.h"
#include "ReturnFixture.h"
#include "TinFormats.h"
#include "mod1099Q.h"

namespace {

// A complete 1099-Q on the screen: payer 5, recipient 3, an SSN, Box 1, a code with its value.
ReturnValues SampleQ()
{
    // The sample has no payer phone and still passes as complete, so a missing phone alone is no
    // failure, although the payer lines name it. The "0.00" in txtFMV matters: code "1" demands an
    // entry there, and a zero counts as one.
    ReturnValues values(Boxes1099Q());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Supply"},     {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},   {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "Lee"},         {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "Q-1"},
        {"txtGross", "2,500.00"},        {"txtEarnings", "100.00"},
        {"txtState", "X"},               {"txtFMV", "0.00"},
        {"cboCode", "1"},                {"lblDistribution", "Distributions"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// Rows are written by plain SQL, not by the save code under test, and the readers are fixed to
// payer 5 and recipient 3.
class Record1099Q : public ReturnDataFile {
protected:
    // The fixed values go in after the copy of columns and replace entries of the same name, so a
    // test cannot give a row another payer, TIN or FEDERALID through columns. Recipients added
    // with different persId values share one TIN.
    void addQ(qint64 persId, const QString& idClient, const QVariantMap& columns = {})
    {
        QVariantMap row = columns;
        row.insert(QStringLiteral("COMPFEDID"), 5);
        row.insert(QStringLiteral("PERSID"), persId);
        row.insert(QStringLiteral("ID_CLIENT"), idClient);
        row.insert(QStringLiteral("R_SSN"), QStringLiteral("234-56-7891"));
        row.insert(QStringLiteral("FEDERALID"), QStringLiteral("12-3456789"));
        insertRow(QStringLiteral("1099Q"), row);
    }
    // The column name becomes part of the SQL text, since a placeholder cannot stand for an
    // identifier; the record number is bound.
    QVariant qColumn(const QString& idClient, const QString& column)
    {
        return scalar(QStringLiteral("SELECT ") + column
                          + QStringLiteral(" FROM [1099Q] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
    QVariant personFlag()
    {
        return scalar(QStringLiteral("SELECT [1099Q] FROM Person WHERE COMPANYID = 5 AND PersID = 3"));
    }
};

TEST(Finished1099Q, ALeadingNumberInBoxOneOrTheCorrectedMark)
{
    // Box 1 alone decides here besides the CORRECTED mark. A fair market value of "100.00" leaves
    // the return unfinished, yet the amount check in Verify1099Q accepts such a value, so the two
    // rules must not be merged.
    const struct {
        const char* name;
        QList<QPair<QString, QString>> boxes;
        bool finished;
    } cases[] = {
        {"nothing", {}, false},
        {"Box 1 below one", {{"txtGross", "0.50"}}, true},
        {"Box 1 zero", {{"txtGross", "0.00"}}, false},
        {"Box 2 alone", {{"txtEarnings", "100.00"}}, false},
        {"fair market value alone", {{"txtFMV", "100.00"}}, false},
        {"CORRECTED alone", {{"txtCorrected", "X"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values(Boxes1099Q());
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        EXPECT_EQ(Finished1099Q(values), c.finished);
    }
}

// Joined as payer, recipient, amount, the blocks supply their own line breaks: the payer block
// ends with one and the amount line begins with one. The unnamed namespace keeps these constants
// local, so the 1099-OID tests can use the same names.
const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address is required.\r\n- Recipient city is required.\r\n"
    "- Recipient State is required.\r\n- Recipient ZIP is required.");
const QString kPayerLines = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.\r\n");
const QString kAmountLine = QStringLiteral("\r\n- Please enter an amount in Box 1.");

// The code is cleared along with the amounts because a code with a blank fair market value is a
// failure of its own. The signature matches the table's edit member, so the function can serve as
// a case directly.
void clearAmounts(ReturnValues& v)
{
    for (const char* box : {"txtGross", "txtEarnings", "txtBasis", "txtFMV"})
        v.setText(QString::fromLatin1(box), QString());
    v.setText(QStringLiteral("cboCode"), QString());
}

// The checks in their order; only the fair market value check moves the focus.
TEST(Verify1099Q, FirstFailureInOrderWithTheFormsOwnTexts)
{
    // The message has to be captured before the table is built, because one of its rows copies the
    // text out of this prompter.
    FakePrompter tinPrompter;
    ShowInvalidEIN(tinPrompter);
    // An empty box means that the focus stays where it is. In the recipient case the number is
    // "234567891" without dashes, and it yields the recipient lines, not the invalid-number
    // message.
    const struct {
        const char* name;
        std::function<void(ReturnValues&)> edit;
        QString text;   // empty: passes
        QString box;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, {}},
        {"EIN with an unknown prefix", [](ReturnValues& v) { v.setText("txt_EE_SSN", "99-1234567"); },
         tinPrompter.shown.first().text, {}},
        {"payer and amount missing",
         [](ReturnValues& v) {
             v.setText("txt_EE_LName", "");
             v.setText("txtPayer", "");
             clearAmounts(v);
         },
         kPayerLines + kRecipientLines + kAmountLine, {}},
        {"payer missing", [](ReturnValues& v) {
             v.setText("txt_EE_CSZ", "");
             v.setText("txtPayer", "");
         }, kPayerLines + kRecipientLines, {}},
        {"amount missing", [](ReturnValues& v) {
             v.setText("txt_EE_Address", "");
             clearAmounts(v);
         }, kRecipientLines + kAmountLine, {}},
        {"recipient only", [](ReturnValues& v) { v.setText("txt_EE_SSN", "234567891"); }, kRecipientLines, {}},
        {"no amount", clearAmounts, QStringLiteral("Please enter an amount in Box 1."), {}},
        {"the fair market value alone is an amount", [](ReturnValues& v) {
             clearAmounts(v);
             // This must follow clearAmounts, which blanks txtFMV as well. With the code cleared
             // too, the value stands alone and passes as the amount.
             v.setText("txtFMV", "5.00");
         }, {}, {}},
        {"a code without a fair market value",
         [](ReturnValues& v) { v.setText("txtFMV", "  "); },
         QStringLiteral("Please enter an amount in Fair Market Value Amount."), QStringLiteral("txtFMV")},
        {"void needs no amount", [](ReturnValues& v) {
             clearAmounts(v);
             v.setText("txtVoid", "X");
         }, {}, {}},
    };
    FixedPrefixes prefixes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = SampleQ();
        c.edit(values);
        const std::optional<CheckFailure> failure = Verify1099Q(values, prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure.has_value()) << (failure ? failure->message.text.toStdString() : std::string());
            continue;
        }
        // Stops the test before the optional is dereferenced if the check unexpectedly passed.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->box, c.box);
    }
    // The table compares text and box but not title and icon, so these are checked here for the
    // one failure that names a box. An empty txtFMV fails just as the two spaces in the table do.
    ReturnValues values = SampleQ();
    values.setText("txtFMV", "");
    const std::optional<CheckFailure> fmv = Verify1099Q(values, prefixes);
    ASSERT_TRUE(fmv);
    EXPECT_EQ(fmv->message.title, QStringLiteral("1099-Q"));
    EXPECT_EQ(fmv->message.icon, MsgIcon::Information);
}

// The save keys its row by the record number: a recipient's second return stays as it is.
TEST_F(Record1099Q, SavingOneOfTwoReturnsOfARecipientLeavesTheOther)
{
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", "234-56-7891"}, {"1099Q", -1}});
    // Different amounts and flags in the two rows show which one a save touched.
    addQ(3, QStringLiteral("1"), {{"DISTRIBUTION", "10"}, {"FINISHED", -1}});
    addQ(3, QStringLiteral("2"), {{"DISTRIBUTION", "20"}, {"FINISHED", -1}, {"PRINTED", -1}});

    ReturnValues values = SampleQ();
    // Only the record number tells the two rows apart; payer, recipient and TIN are equal. A save
    // keyed without it would overwrite the "10" of record 1.
    values.IdClient = QStringLiteral("2");
    ASSERT_TRUE(Update1099Q(db, values, Context1099Q(5)));
    // The screen's "2,500.00" is stored without its separator.
    EXPECT_EQ(qColumn("2", "DISTRIBUTION").toString(), QStringLiteral("2500.00"));
    EXPECT_EQ(qColumn("2", "Distr_Name").toString(), QStringLiteral("Distributions"));
    EXPECT_EQ(qColumn("2", "STATE_CHK").toString(), QStringLiteral("X"));
    EXPECT_EQ(qColumn("1", "DISTRIBUTION").toString(), QStringLiteral("10"));

    // An unfinished save resets only its own return's flags; the recipient keeps its
    // flag while another return is on file, and loses it with its only return unfinished.
    values.setText("txtGross", "");
    // The earnings and the fair market value are still filled in, but a blank Box 1 is enough to
    // make the return unfinished.
    ASSERT_TRUE(Update1099Q(db, values, Context1099Q(5)));
    EXPECT_EQ(personFlag().toLongLong(), -1);
    EXPECT_EQ(qColumn("2", "PRINTED").toLongLong(), 0);
    EXPECT_EQ(qColumn("1", "FINISHED").toLongLong(), -1);
    // Nothing but this deletion changes between the two saves, so the flag going from -1 to 0 is
    // due to record 2 now being the recipient's only return.
    exec(QStringLiteral("DELETE FROM [1099Q] WHERE ID_CLIENT = '1'"));
    ASSERT_TRUE(Update1099Q(db, values, Context1099Q(5)));
    EXPECT_EQ(personFlag().toLongLong(), 0);
}

TEST_F(Record1099Q, NewRowsAreNumberedFromOneWithoutAnEfileLog)
{
    // The sample's record number stays "1" here while the recipient number is cleared for the save
    // to assign.
    ReturnValues values = SampleQ();
    values.PersId.clear();
    ASSERT_TRUE(SaveNewEmp1099Q(db, values, Context1099Q(5), true));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    ASSERT_TRUE(Create1099Q(db, values));
    // The second row gets "2" though values held "1", so the number comes from the rows on file
    // and is written back to the caller.
    EXPECT_EQ(values.IdClient, QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);

    // A row written without its record number is the recipient's first.
    exec(QStringLiteral("INSERT INTO [1099Q] (COMPFEDID, PERSID, R_SSN) VALUES (6, 8, '345-67-8912')"));
    // The row was inserted by plain SQL without ID_CLIENT, so the "1" is supplied by the database
    // itself, not by the save code.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_CLIENT FROM [1099Q] WHERE COMPFEDID = 6")).toString(),
              QStringLiteral("1"));
}

TEST_F(Record1099Q, CodeNamesComeFromTheDistributionCodeTable)
{
    EXPECT_EQ(DistributionName1099Q(db, QStringLiteral("1")), QStringLiteral("Distributions"));
    EXPECT_EQ(DistributionName1099Q(db, QStringLiteral("3")),
              QStringLiteral("Excess contributions plus earnings taxable in 2014"));
    EXPECT_EQ(DistributionName1099Q(db, QStringLiteral("6")), QStringLiteral("Prohibited transaction"));
    // A code that is not in the table gives an empty name, not an error.
    EXPECT_EQ(DistributionName1099Q(db, QStringLiteral("7")), QString());
    // Once its row is gone, code "5" has no name: there is no built-in list behind the table.
    exec(QStringLiteral("DELETE FROM DistributionCode WHERE DistrCode = '5'"));
    EXPECT_EQ(DistributionName1099Q(db, QStringLiteral("5")), QString());
    // Dropping the table has to come last, as every lookup after it comes back empty. Code "1",
    // which had a name above, shows that a failed query also ends in an empty name.
    exec(QStringLiteral("DROP TABLE DistributionCode"));
    EXPECT_EQ(DistributionName1099Q(db, QStringLiteral("1")), QString());
}

} // namespace
