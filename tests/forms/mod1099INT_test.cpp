/*
 * Checks the 1099-INT form from the check before saving, through the rules for leaving box 4 and
 * the state tax boxes, to the stored record. The tests in memory build a complete return,
 * overwrite a few boxes and compare the message and the focus it asks for. The record test saves a
 * new return into the fixture's data file, reads it back, then adds a second return by hand to
 * test the transaction list. That last step depends on the recipient number the save has written
 * into the values.
 */
#include <gtest/gtest.h>

#include "Boxes1099INT.h"
#include "ReturnFixture.h"
#include "mod1099INT.h"

namespace {

using Boxes = QList<QPair<QString, QString>>;

// A complete 1099-INT on the screen, payer 5, recipient 3, with box 1 and the given boxes.
ReturnValues sampleInt(const Boxes& more = {})
{
    ReturnValues values(Boxes1099INT());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    const Boxes boxes{
        {"txtPayer", "Acme Supply"},     {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},   {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "Lee"},         {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtInterest", "100.00"},
    };
    // The extra boxes come after the standard ones, so an entry for the same box wins.
    // {"txtInterest", ""} thus removes the 100.00 set just before.
    for (const auto& [box, text] : boxes + more)
        values.setText(box, text);
    return values;
}

// Used for a message of its own; when recipient data is missing as well, the same sentence appears
// as one more "- " line under the recipient lines.
const QString kNoAmount = QStringLiteral("Please enter at least one Amount.");
const QString kBox9 = QStringLiteral("The amount entered in Box 9 cannot be greater than the amount entered in Box 8.");
const QString kPairText = QStringLiteral("Please enter State in Box 15 and Payer's State No. in Box 16.");

// The check before saving: its own step, its amounts, its texts; no step moves the focus.
TEST(Verify1099INT, Box9AgainstBox8TheCountedAmountsAndTheStateLines)
{
    const QString none;
    // Box 1 holds the sample's one amount. With it emptied, whatever a case adds must carry the
    // return through the amount test by itself.
    const Boxes onlyBox1Emptied{{"txtInterest", ""}};
    // Box 9 may equal box 8 but not exceed it, and an empty box 8 counts as zero, so 5.00 alone is
    // refused. 1,000.00 against 999.99 shows that the comma is understood: read up to the comma,
    // box 9 would be 1 and pass. For the amount test any text in box 13 is enough, even 0.00, and
    // the corrected mark alone passes too, which it does not on the 1099-DIV.
    const struct {
        const char* name;
        Boxes boxes;
        QString text;
    } cases[] = {
        {"box 9 over box 8", {{"txtExempt", "999.99"}, {"txtPrivateBond", "1,000.00"}}, kBox9},
        {"box 9 equal to box 8", {{"txtExempt", "1,000.00"}, {"txtPrivateBond", "1,000.00"}}, none},
        {"box 9 without box 8", {{"txtPrivateBond", "5.00"}}, kBox9},
        {"boxes 2 to 7 alone", onlyBox1Emptied + Boxes{{"txtPenalty", "1"}, {"txtIntBond", "1"}, {"txtFedTax", "1"},
                                                      {"txtExpenses", "1"}, {"txtForeign", "1"},
                                                      {"txtPossession", "GUAM"}},
         kNoAmount},
        {"corrected alone", onlyBox1Emptied + Boxes{{"txtCorrected", "X"}}, none},
        {"box 13 alone", onlyBox1Emptied + Boxes{{"txtBondExempt", "0.00"}}, none},
        {"first state without number", {{"txtState", "NY"}}, kPairText},
        {"second number without state", {{"txtStateID2", "9"}}, kPairText},
        {"state tax alone", {{"txtStateTax", "5.00"}}, none},
        {"recipient incomplete, no amount", onlyBox1Emptied + Boxes{{"txt_EE_CSZ", ""}},
         QStringLiteral("- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
                        "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n"
                        "- Recipient State is required.\r\n- Recipient ZIP is required.\r\n"
                        "- Please enter at least one Amount.")},
    };
    // The last case in the table breaks two rules at once and expects one joined message, so
    // missing recipient data does not end the check before the amounts are looked at. An empty
    // city line alone brings up the full block of recipient lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failed = Verify1099INT(sampleInt(c.boxes), prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failed) << failed->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->message.text, c.text);
        EXPECT_EQ(failed->message.title, QStringLiteral("1099-INT"));
        EXPECT_EQ(failed->message.style(), 16);
        // An empty box name means the focus stays where it is.
        EXPECT_EQ(failed->box, QString());
    }
}

// The counted boxes are not those of the check before saving: box 3 or box 6 finishes a return
// here, while the check refuses boxes 2 to 7 when nothing else is entered. As on the 1099-DIV, "0"
// is nothing and "0.00" is an entry.
TEST(Finished1099INT, EightCountedBoxesAndTheCorrectedMark)
{
    const struct {
        const char* name;
        Boxes boxes;
        bool finished;
    } cases[] = {
        {"box 3 alone", {{"txtIntBond", "1.00"}}, true},
        {"box 6 alone", {{"txtForeign", "1.00"}}, true},
        {"box 2 alone", {{"txtPenalty", "1.00"}}, false},
        {"boxes 4, 5, 14 and the state tax", {{"txtFedTax", "1"}, {"txtExpenses", "1"}, {"txtCUSIP", "123"},
                                              {"txtStateTax", "1"}}, false},
        {"box 1 zero", {{"txtInterest", "0"}}, false},
        {"box 1 zero with decimals", {{"txtInterest", "0.00"}}, true},
        {"corrected", {{"txtCorrected", "X"}}, true},
    };
    // The return starts blank because the sample's 100.00 in box 1 would finish it whatever the
    // case sets.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values(Boxes1099INT());
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        EXPECT_EQ(Finished1099INT(values), c.finished);
    }
}

TEST(LeaveRules1099INT, Box4AgainstBox1AndEachStateTaxAgainstItsLine)
{
    // Box 1 is 100.00 in the sample, so tax of 100.00 is the highest accepted and 100.01 the first
    // one told.
    EXPECT_FALSE(FedTaxLeft1099INT(sampleInt({{"txtFedTax", "100.00"}})));
    const std::optional<CheckFailure> over = FedTaxLeft1099INT(sampleInt({{"txtFedTax", "100.01"}}));
    ASSERT_TRUE(over);
    EXPECT_EQ(over->message.text,
              QStringLiteral("Tax withheld (box 4) must not be greater than the income amounts reported."));
    EXPECT_EQ(over->message.title, QStringLiteral("1099-INT"));
    EXPECT_EQ(over->box, QStringLiteral("txtFedTax"));
    // An empty box 1 counts as zero, and zero tax does not exceed it.
    EXPECT_FALSE(FedTaxLeft1099INT(sampleInt({{"txtInterest", ""}, {"txtFedTax", "0.00"}})));

    // A state tax needs both the state and the number of its own line; CA and 1 on the first line
    // do not help a tax on the second. A single blank satisfies the number. The rule is silent
    // when the payer's name and the recipient's first name are both empty, even with the last name
    // Lee still on the screen. One of the two is enough to bring it back, as the last case shows
    // with Pat.
    const struct {
        const char* name;
        Boxes boxes;
        const char* taxBox;
        bool told;
    } cases[] = {
        {"tax without state", {{"txtStateTax", "5.00"}, {"txtStateID", "1"}}, "txtStateTax", true},
        {"tax without number", {{"txtStateTax", "5.00"}, {"txtState", "CA"}}, "txtStateTax", true},
        {"tax with both", {{"txtStateTax", "5.00"}, {"txtState", "CA"}, {"txtStateID", " "}}, "txtStateTax", false},
        {"no tax", {{"txtStateTax", ""}}, "txtStateTax", false},
        {"second line looks at its own", {{"txtStateTax2", "5.00"}, {"txtState", "CA"}, {"txtStateID", "1"}},
         "txtStateTax2", true},
        {"no name on the screen", {{"txtStateTax", "5.00"}, {"txtPayer", ""}, {"txt_EE_FName", ""}}, "txtStateTax",
         false},
        {"recipient's name only", {{"txtStateTax", "5.00"}, {"txtPayer", ""}}, "txtStateTax", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CheckFailure> told = StateTaxLeft1099INT(sampleInt(c.boxes), QString::fromLatin1(c.taxBox));
        ASSERT_EQ(told.has_value(), c.told);
        if (told) {
            // The wording matches the check before saving, but the state tax is what sets this
            // rule off. That check lets a tax without state and number pass, so leaving the box is
            // where it gets told.
            EXPECT_EQ(told->message.text, kPairText);
            EXPECT_EQ(told->box, QString());
        }
    }
}

// Adds nothing to the base; a fixture of its own gives the tests their suite name.
class Record1099INT : public ReturnDataFile {};

// A save keeps a state line without tax, writes box 7 and the RTN as typed, and lists
// only returns whose box 1 was written.
TEST_F(Record1099INT, SaveKeepsStateLinesAndTheTransactionListSkipsANullBox1)
{
    // The state tax is set to empty on purpose, to show that state and number survive a save
    // without it.
    ReturnValues values = sampleInt({{"txtRTN", "123456789"}, {"txtCUSIP", "987"}, {"txtPossession", "GUAM"},
                                     {"txtState", "CA"}, {"txtStateID", "CA-1"}, {"txtStateTax", ""}});
    values.PersId.clear();
    values.IdClient.clear();
    ASSERT_TRUE(SaveNewEmp1099INT(db, values, Context1099INT(5), true));
    // Reads PERSID 1, the number given to the first recipient of payer 5. The state line is stored
    // as typed, and FINISHED is -1 because box 1 has an amount.
    EXPECT_EQ(rows(QStringLiteral("SELECT INTEREST, P_RTN, CUSIP, POSSESSION, STATE, STATEID, FINISHED "
                                  "FROM [1099INT] WHERE COMPFEDID = 5 AND PERSID = 1")),
              (QList<QVariantList>{{"100.00", "123456789", "987", "GUAM", "CA", "CA-1", -1}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Agency FROM EFileLog WHERE CompanyID = 5 AND TaxForm = '1099INT'")),
              QVariant(QStringLiteral("IRS")));

    // INTEREST is not named and stays Null. The row belongs to the recipient just saved, so the
    // missing box 1 is what can keep it off the list.
    insertRow(QStringLiteral("1099INT"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"ID_CLIENT", "2"},
                                          {"R_SSN", "234-56-7891"}});
    const std::optional<QStringList> lines = Display1099INTCount(db, values, 5);
    ASSERT_TRUE(lines);
    // The saved return is record 1, and record 2 does not appear.
    EXPECT_EQ(*lines, QStringList{"Transaction:  1"});
}

} // namespace
