/*
 * Runs the save checks of the return forms on values held in memory and compares the refusal each
 * gives: its text, its title and, in most tests, the box it points to. The 1099-MISC cases each
 * start from SampleReturn, break something in it and expect a single failure, so they also pin the
 * order of the rules. The later tests walk the box tables instead and put bad amounts into each
 * amount box, so a box added to a table is covered without a new case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AmountBox.h"
#include "Boxes1095C.h"
#include "BoxTable.h"
#include "EinPrefixSet.h"
#include "FakePrompter.h"
#include "ReturnFixture.h"
#include "TinFormats.h"
#include "ReturnForms.h"
#include "OfferGrid1095C.h"
#include "Verify1095C.h"
#include "mod1099MISC.h"

namespace {

// The whole list is expected whenever a recipient rule fails, even if just the last name is
// missing; the failure's box tells which rule it was. It has no closing line break, while the
// payer list ends with one and the amount line starts with one, so the three can be joined in that
// order.
const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n"
    "- Recipient State is required.\r\n- Recipient ZIP is required.");
const QString kPayerLines = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.\r\n");
const QString kAmountLine = QStringLiteral("\r\n- Please enter at least one Amount.");

// Takes the expected text from the message ShowInvalidSSN really shows, so the cases hold no
// second copy of it. At least one message must have been shown, as first() needs a filled list.
QString invalidSsnText()
{
    FakePrompter prompter;
    ShowInvalidSSN(prompter);
    return prompter.shown.first().text;
}

QString invalidEinText()
{
    FakePrompter prompter;
    ShowInvalidEIN(prompter);
    return prompter.shown.first().text;
}

// Empties the boxes that count as an amount; of these the sample return fills just txtRent. The
// federal tax of 100.00 and the state amounts stay, which lets a case show that tax withheld alone
// is not enough.
void clearAmounts(ReturnValues& v)
{
    for (const char* box : {"txtRent", "txtRoyal", "txtOther", "txtBoat", "txtMedPay", "txtCompen", "txtSubt", "txtCrop",
                            "txtParachute", "txtAttorney", "txt409Deferrals", "txt409Income"})
        v.setText(QString::fromLatin1(box), QString());
}

// One edit of a fresh sample return and the failure it must lead to. The box is compared only when
// a text is given.
struct VerifyCase {
    const char* name;
    std::function<void(ReturnValues&)> edit;
    QString text;   // empty: passes
    QString box;
};

TEST(Verify1099MISC, FirstFailingRuleOnlyInOrder)
{
    const VerifyCase cases[] = {
        {"complete", [](ReturnValues&) {}, {}, {}},
        {"invalid SSN beats everything",
         [](ReturnValues& v) {
             // The empty last name and the state without a number would each be refused by
             // themselves, as cases below show. The SSN must be the one reported.
             v.setText("txt_EE_SSN", "000-12-3456");
             v.setText("txt_EE_LName", "");
             v.setText("txtState2", "NY");
         },
         invalidSsnText(), "txt_EE_SSN"},
        {"EIN with an unknown prefix", [](ReturnValues& v) { v.setText("txt_EE_SSN", "99-1234567"); }, invalidEinText(),
         "txt_EE_SSN"},
        {"valid EIN but chkSSN ticked", [](ReturnValues& v) { v.setText("txt_EE_SSN", "45-1234567"); },
         kRecipientLines, "txt_EE_SSN"},
        {"APPLIED FOR with chkSSN passes", [](ReturnValues& v) { v.setText("txt_EE_SSN", "APPLIED FOR"); }, {}, {}},
        {"APPLIED FOR without chkSSN",
         [](ReturnValues& v) {
             // The same text passes in the case above, where the sample's TinIsSsn is still true;
             // clearing the flag alone brings the refusal.
             v.setText("txt_EE_SSN", "APPLIED FOR");
             v.TinIsSsn = false;
         },
         kRecipientLines, "txt_EE_SSN"},
        {"first name without last name", [](ReturnValues& v) { v.setText("txt_EE_LName", ""); }, kRecipientLines,
         "txt_EE_LName"},
        {"second name line stands for both names",
         [](ReturnValues& v) {
             v.setText("txt_EE_LName", "");
             v.setText("txt_EE_FName", "");
             v.setText("txtName2", "Brien Holdings");
         },
         {}, {}},
        {"blank address still counts as filled", [](ReturnValues& v) { v.setText("txt_EE_Address", "  "); }, {}, {}},
        {"no city line, no payer, no amount",
         [](ReturnValues& v) {
             // The missing payer name is listed here because the recipient already fails. Alone it
             // passes, as the "empty payer name" case shows.
             v.setText("txt_EE_CSZ", "");
             v.setText("txtPayer", "");
             clearAmounts(v);
         },
         kPayerLines + kRecipientLines + kAmountLine, "txt_EE_CSZ"},
        {"no city line, amount present", [](ReturnValues& v) { v.setText("txt_EE_CSZ", ""); }, kRecipientLines,
         "txt_EE_CSZ"},
        {"only federal tax withheld",
         [](ReturnValues& v) {
             clearAmounts(v);
             // Blanks do not count as an amount, although blanks in the address box do count as
             // filled.
             v.setText("txtRent", "   ");
         },
         "Please enter at least one amount.", "txtRent"},
        {"void needs no amount",
         [](ReturnValues& v) {
             clearAmounts(v);
             v.setText("txtVoid", "X");
         },
         {}, {}},
        {"corrected counts as an amount",
         [](ReturnValues& v) {
             clearAmounts(v);
             v.setText("txtCorrected", "X");
         },
         {}, {}},
        {"empty payer name passes", [](ReturnValues& v) { v.setText("txtPayer", ""); }, {}, {}},
        {"state number without code on line 1",
         [](ReturnValues& v) {
             v.setText("txtState1", "");
             v.setText("txtState2", "NY");
         },
         "Please enter State and Payer's State No. in Box 17.", "txtState1"},
        {"state code without number on line 2", [](ReturnValues& v) { v.setText("txtState2", "NY"); },
         "Please enter State and Payer's State No. in Box 17.", "txtStateID2"},
    };
    // Holds the prefixes 12 and 45, so 45-1234567 has a known prefix and 99-1234567 does not.
    FixedPrefixes prefixes;
    for (const VerifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that no edit carries over into the next.
        ReturnValues values = SampleReturn();
        c.edit(values);
        const std::optional<CheckFailure> failure = Verify1099MISC(values, prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure.has_value()) << (failure ? failure->message.text.toStdString() : std::string());
            continue;
        }
        // Stops the test here when there is no failure, since the lines below read through the
        // optional.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->box, c.box);
    }
}

TEST(Verify1099MISC, OwnMessagesAreStopMessagesTitledWithTheForm)
{
    FixedPrefixes prefixes;
    ReturnValues values = SampleReturn();
    values.setText("txtState2", "NY");
    const std::optional<CheckFailure> failure = Verify1099MISC(values, prefixes);
    ASSERT_TRUE(failure);
    FakePrompter prompter;
    // Follows the failure on to the prompter, because title and style are what the user gets and
    // the table above compares just text and box.
    ShowCheckFailure(prompter, *failure);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("1099-MISC"));
    EXPECT_EQ(prompter.shown.first().style(), 16);
}

} // namespace

// Every return form refuses, before anything else of its check, an amount box that holds
// what is no amount or more digits before the point than the form takes, a form with a
// check of its own too, under the one title of the form's refusals of an amount: nothing
// of it reaches the data file.
TEST(EveryReturnForm, AnAmountBoxHoldingNoAmountOrTooManyDigitsIsRefused)
{
    EinPrefixSet prefixes;
    int checked = 0;
    for (const ReturnForm* form : ReturnForms::all()) {
        SCOPED_TRACE(form->FormKey.toStdString());
        // Built per form because the last case depends on it: with AmountDigits of 7 the text
        // would be eight ones, one digit too many.
        const struct {
            QString text;
            Message refusal;
        } cases[] = {
            {QStringLiteral("1.2.3"), NotAnAmountMessage()},
            {QStringLiteral("9E16"), NotAnAmountMessage()},
            {QStringLiteral("12abc"), NotAnAmountMessage()},
            {QStringLiteral("-0-"), NotAnAmountMessage()},
            {QStringLiteral(","), NotAnAmountMessage()},
            {QStringLiteral(" , "), NotAnAmountMessage()},
            {QString(form->AmountDigits + 1, QLatin1Char('1')), form->AmountRefusal},
        };
        for (const Box& box : form->Boxes->boxes()) {
            if (!IsAmountKind(box.Kind))
                continue;
            SCOPED_TRACE(box.Name.toStdString());
            for (const auto& c : cases) {
                SCOPED_TRACE(c.text.toStdString());
                // Nothing but the one amount is filled in, so required boxes are empty too. The
                // amount refusal appears only if it comes before the checks for those.
                ReturnValues values(*form->Boxes);
                values.setText(box.Name, c.text);
                const std::optional<CheckFailure> failure = VerifyReturn(*form, values, prefixes);
                ASSERT_TRUE(failure);
                EXPECT_EQ(failure->message.text, c.refusal.text);
                // The title is the form's own in each case, also where the text is the general one
                // for something that is no amount.
                EXPECT_EQ(failure->message.title, form->AmountRefusal.title);
                ++checked;
            }
        }
    }
    // Without this the test would pass with no form or no amount box to loop over.
    EXPECT_GT(checked, 0);
}

// The health screens' amounts (the 1095-C's line 15 cells) live outside the registry of
// return forms; their save check refuses what is no amount or more than 9,999.99 as the
// return forms' checks do, before anything else.
TEST(EveryReturnForm, AHealthScreenAmountHoldingNoAmountOrTooManyDigitsIsRefused)
{
    // Two refusals are told apart: text that is no number, such as "12..5", and a number above
    // 9,999.99, such as "12345" or "10,000.00".
    const struct {
        QString text;
        Message refusal;
    } cases[] = {
        {QStringLiteral("1.2.3"), NotAnAmount1095C()},       {QStringLiteral("9E16"), NotAnAmount1095C()},
        {QStringLiteral("12abc"), NotAnAmount1095C()},       {QStringLiteral("-0-"), NotAnAmount1095C()},
        {QStringLiteral(","), NotAnAmount1095C()},           {QStringLiteral("."), NotAnAmount1095C()},
        {QStringLiteral("12..5"), NotAnAmount1095C()},       {QStringLiteral("12345"), AmountError1095C()},
        {QStringLiteral("1234567"), AmountError1095C()},     {QStringLiteral("10,000.00"), AmountError1095C()},
    };
    int boxes = 0;
    for (const BoxTable* table : {&Boxes1095C(), &Boxes1095C2()}) {
        for (const Box& box : table->boxes()) {
            // Some boxes are stored as amounts without being of an amount kind; they must be
            // checked as well.
            if (!IsAmountKind(box.Kind) && !box.StoresAsAmount)
                continue;
            SCOPED_TRACE(box.Name.toStdString());
            ++boxes;
            for (const auto& c : cases) {
                SCOPED_TRACE(c.text.toStdString());
                ReturnValues values(*table);
                values.setText(box.Name, c.text);
                const std::optional<CheckFailure> failure = Verify1095C(values);
                ASSERT_TRUE(failure);
                EXPECT_EQ(failure->message.text, c.refusal.text);
                EXPECT_EQ(failure->message.title, c.refusal.title);
                EXPECT_EQ(failure->box, box.Name);
            }
            // The largest amount, shown or as typed, passes the amount check.
            for (const char* taken : {"9,999.99", "9999.99", " 12 "}) {
                ReturnValues values(*table);
                values.setText(box.Name, QString::fromLatin1(taken));
                const std::optional<CheckFailure> failure = Verify1095C(values);
                // The return is otherwise empty, so another rule may still refuse it. What matters
                // is that this box is not the one blamed.
                EXPECT_TRUE(!failure || failure->box != box.Name) << taken;
            }
        }
    }
    // Counted over both tables together; adding or removing an amount box in either one changes
    // this number.
    EXPECT_EQ(boxes, 13);
}
