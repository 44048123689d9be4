/*
 * Exercises the 1099-PATR at three levels: the check before saving, the database save with its
 * print staging, and the entry screen. The first two start from one filled set of boxes, which
 * each test alters in a few places, so a result can be traced to the altered box. The database
 * tests save that sample and then read table rows to compare stored, copied and printed text. The
 * screen tests type and click instead, then verify, save, clear and reload in the order the form
 * needs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "Boxes1099PATR.h"
#include "EntryScreenFixture.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "frm1099PATR.h"
#include "mod1099PATR.h"

namespace {

// Serves as both the stored TIN and the TIN in the box, so the sample is not a change of TIN.
const QString kTin = QStringLiteral("234-56-7891");

// A complete 1099-PATR on the screen: payer 5, recipient 3 with an SSN, patronage
// dividends and a Box 10 description.
ReturnValues sample()
{
    // Box 1 (txtPatDividends) is the one filled box that satisfies the amount check. The 20.00 in
    // txtBlank does not count: the cases below empty only Box 1 and still expect the no-amount
    // message.
    ReturnValues values(Boxes1099PATR());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = kTin;
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Farmers' Co-op"},     {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kTin},               {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},        {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "M-1"},
        {"txtPatDividends", "1,500.00"},    {"txtBlank", "20.00"},
        {"txtBox10", "Pat's credit"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("1099-PATR");
const QString kNoAmount = QStringLiteral("Please enter at least one amount in Box 1, 2, 3, and 5.");
// The block comes as a whole: emptying only the city line yields all six lines, although TIN, name
// and address are still filled. It has no line break at its end, so a message that follows has to
// bring its own "\r\n- ".
const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
    "- Recipient ZIP is required.");

// The checks before saving in their order: the first message; none moves the focus.
TEST(Verify1099PATR, StepsInOrderWithTheirFirstMessage)
{
    using Set = std::function<void(ReturnValues&)>;
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}},
        {"an amount that is none", [](ReturnValues& v) { v.setText("txtPatron", "12345678901"); },
         QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99.")},
        {"no city line, no amount",
         [](ReturnValues& v) {
             v.setText("txt_EE_CSZ", "");
             v.setText("txtPatDividends", "");
         },
         kRecipientLines + QStringLiteral("\r\n- ") + kNoAmount},
        {"Box 4 alone", [](ReturnValues& v) {
             v.setText("txtPatDividends", "");
             // Box 4 holds 10.00 here, yet the return is refused, because the amount check looks
             // only at Boxes 1, 2, 3 and 5.
             v.setText("txtFedTax", "10.00");
         },
         kNoAmount},
        {"Box 4 alone, corrected", [](ReturnValues& v) {
             v.setText("txtPatDividends", "");
             v.setText("txtFedTax", "10.00");
             // Same boxes as the case before; the CORRECTED mark alone lifts the need for an
             // amount.
             v.setText("txtCorrected", "X");
         },
         {}},
        {"Box 5 alone", [](ReturnValues& v) {
             v.setText("txtPatDividends", "");
             v.setText("txtRedemption", "3.00");
         },
         {}},
        {"void without amounts", [](ReturnValues& v) {
             v.setText("txtPatDividends", "");
             v.setText("txtVoid", "X");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case keeps one case's emptied boxes out of the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1099PATR(values, prefixes);
        if (c.text.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, which is exactly
            // when failure holds a value to dereference.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        EXPECT_EQ(failure->box, QString());
    }
}

class Record1099PATR : public ReturnDataFile {
protected:
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line.
    void saveSample()
    {
        insertRow(QStringLiteral("Person"),
                  {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3}, {QStringLiteral("SSN"), kTin}});
        ReturnValues values = sample();
        // An empty IdClient makes this a new return, while PersId stays 3 to match the Person row
        // just inserted. The print test then finds the return under number "1".
        values.IdClient.clear();
        ASSERT_TRUE(SaveNewEmp1099PATR(db, values, Context1099PATR(5), false));
    }
};

// Without a payer name or a recipient TIN the save stores nothing, not even a new
// recipient; the form keeps no e-file log row.
TEST_F(Record1099PATR, ASaveWithoutPayerNameOrTinStoresNothing)
{
    for (const char* emptied : {"txtPayer", "txt_EE_SSN"}) {
        SCOPED_TRACE(emptied);
        ReturnValues values = sample();
        values.setText(emptied, "");
        // With no PersId the save would have to create the recipient, so the empty Person table
        // below shows that it stopped before that step.
        values.PersId.clear();
        // Starts as true so that the false expected below can only have been written by the call.
        bool mainRan = true;
        EXPECT_FALSE(SaveNewEmp1099PATR(db, values, Context1099PATR(5), true, &mainRan));
        EXPECT_FALSE(mainRan);
        EXPECT_EQ(count(QStringLiteral("1099PATR")), 0);
        EXPECT_EQ(count(QStringLiteral("Person")), 0);
    }
    saveSample();
    // Stored form differs from the screen: "1,500.00" loses its comma and the apostrophe in "Pat's
    // credit" becomes a double quote. FINISHED holds -1 for true.
    EXPECT_EQ(rows(QStringLiteral("SELECT DIVIDENDS, BLANKLINE, BOX10_DESC, FINISHED FROM [1099PATR]")),
              (QList<QVariantList>{{"1500.00", "20.00", "Pat\"s credit", -1}}));
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
}

// The payer's and recipient's names print with apostrophes.
TEST_F(Record1099PATR, NamesPrintWithApostrophes)
{
    saveSample();
    PrintContext context;
    context.formKey = QStringLiteral("1099PATR");
    context.payerKey = 5;
    context.returns = {{3, QStringLiteral("1")}};
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME FROM Print99PATR")),
              (QList<QVariantList>{{QStringLiteral("Farmers' Co-op"), QStringLiteral("O'Brien")}}));
    // Staging restores the apostrophe only in the print table; the stored return keeps its double
    // quote.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM [1099PATR]")), QStringLiteral("Farmers\" Co-op"));
}

// The middle initial and suffix stay as typed in the 1099-PATR's own row; the copies in
// the recipient's other returns take them as stored text, the apostrophe quoted.
TEST_F(Record1099PATR, TheMiddleInitialAndSuffixAreQuotedOnlyInTheCopies)
{
    insertRow(QStringLiteral("Person"),
              {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3}, {QStringLiteral("SSN"), kTin}});
    // This row must exist before the save, since it is the save that copies the recipient's
    // details into it. It shares payer 5 and recipient 3 with the sample.
    insertRow(QStringLiteral("1099OID"), {{"COMPFEDID", 5}, {"PERSID", 3}});
    ReturnValues values = sample();
    values.IdClient.clear();
    values.setText("txtMI", "D'");
    values.setText("txtSuffix", "O'K");
    ASSERT_TRUE(SaveNewEmp1099PATR(db, values, Context1099PATR(5), false));
    EXPECT_EQ(rows(QStringLiteral("SELECT R_MNAME, R_SUFFIX FROM [1099PATR]")), (QList<QVariantList>{{"D'", "O'K"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT R_MNAME, R_SUFFIX FROM [1099OID]")), (QList<QVariantList>{{"D\"", "O\"K"}}));
}

class Frm1099PATRScreen : public EntryScreenFixture<frm1099PATR> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frm1099PATR>::SetUp();
        showActive();
    }
};

// What a new user sees: Box 4 alone is refused; the second TIN notice is only ever set
// by a click.
TEST_F(Frm1099PATRScreen, BoxFourAloneIsRefusedAndTheSecondTinNoticeStaysSet)
{
    showPayerAndRecipient(kTin);
    typeInto(screen->txtFedTax, QStringLiteral("25"), screen->txtRedemption);
    EXPECT_FALSE(screen->Verify1099PATR());
    // Exactly one message also shows that typing 25 and leaving the box raised none of its own.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, kNoAmount);
    EXPECT_EQ(prompter.shown.at(0).title, kTitle);

    QTest::mouseClick(screen->txtTIN, Qt::LeftButton);
    // The second click leaves the X in place; a box that toggled would be empty again.
    QTest::mouseClick(screen->txtTIN, Qt::LeftButton);
    EXPECT_EQ(screen->txtTIN->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("Tax Form 1099-PATR --- This software does not support E-File for this form type."));
}

// One run as the navigator drives it: a new return saved, loaded back as typed, voided
// (gone from the table) and undeleted (nothing comes back).
TEST_F(Frm1099PATRScreen, NewSaveReloadVoidAndUndelete)
{
    showPayerAndRecipient(kTin);
    typeInto(screen->txtPatDividends, QStringLiteral("0"), screen->txtNonDist);
    typeInto(screen->txtPatron, QStringLiteral("77.7"), screen->txtBlank);
    typeInto(screen->txtBlank, QStringLiteral("12"), screen->txtBox10);
    typeInto(screen->txtBox10, QStringLiteral("O'Hara credit"), screen->txtAcct);
    QTest::mouseClick(screen->txtTIN, Qt::LeftButton);
    ASSERT_TRUE(screen->Verify1099PATR());
    screen->SetSSN1099PATR(kTin);
    screen->SaveNewEmp();
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-PATR form added."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FINISHED FROM [1099PATR]")).toLongLong(), -1);

    const QStringList shown = {"txtPatDividends", "txtPatron", "txtBlank", "txtBox10", "txtTIN", "txt_EE_LName"};
    QStringList typed;
    // Read before the clear, in the form the boxes took on being left: the "0" typed into Box 1 is
    // "0.00" by now.
    for (const QString& name : shown)
        typed << screen->boxText(name);
    EXPECT_EQ(typed.at(0), QStringLiteral("0.00"));
    // Emptying the screen first means that matching text after the load can only come from the
    // database.
    screen->Clear1099PATR();
    // The recipient was created by the save, so the number is read back from the table.
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [1099PATR]")).toLongLong();
    load(kTin, persId, 1);
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    EXPECT_EQ(loaded, typed);
    // Loading must not count as an edit, even though it fills the boxes.
    EXPECT_FALSE(screen->bChange());

    // Only the return's boxes may go here: the void save that follows still has to find the stored
    // row to remove it.
    screen->Clear99PATR();
    screen->SetVoidMark(QStringLiteral("X"));
    EXPECT_TRUE(screen->Update1099PATR());
    EXPECT_EQ(count(QStringLiteral("1099PATR")), 0);
    screen->SetVoidMark(QString());
    // The result is left unchecked; what matters is that saving without the mark does not bring
    // the removed row back.
    screen->Update1099PATR();
    EXPECT_EQ(count(QStringLiteral("1099PATR")), 0);
}

} // namespace
