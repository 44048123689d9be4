/*
 * Tests the 1098 form from its check on plain values, through saving and print staging in a
 * database, to the entry screen driven by keys. sample() is the common starting point, and
 * saveSample() stores it as the first return of a person on file, so that later updates and print
 * jobs find a row under payer 5, person 3 and client id 1. On the screen a new return passes
 * Verify1098, then SetSSN1098, then SaveNewEmp, while a stored one is changed through Update1098.
 * Several tests compare the three forms a text can take: as typed, as shown after leaving the box,
 * and as stored.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "AmountBox.h"
#include "Boxes1098.h"
#include "EntryScreenFixture.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "frm1098.h"
#include "mod1098.h"

namespace {

// The same TIN serves as the sample's current TIN, its box text and the SSN of the rows inserted
// below, which ties them to one person.
const QString kTin = QStringLiteral("234-56-7891");

// A complete 1098 on the screen: lender 5, borrower 3 with an SSN, mortgage interest and
// a description.
ReturnValues sample()
{
    ReturnValues values(Boxes1098());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = kTin;
    values.TinIsSsn = true;
    // Interest carries a separator and two texts carry an apostrophe; the table receives 1234.56,
    // O"Brien and Pat"s house, which the save and print tests rely on.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Bank"},          {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kTin},               {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},        {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "LN-1"},
        {"txtInterest", "1,234.56"},        {"txtDesc1", "Pat's house"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("1098");
// The block has no line break at its end, so a case that also lacks an amount appends its own
// "\r\n- ..." line.
const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
    "- Recipient ZIP is required.");

// The checks before saving in their order: the first message; none moves the focus.
TEST(Verify1098, StepsInOrderWithTheirFirstMessage)
{
    using Set = std::function<void(ReturnValues&)>;
    // The recipient lines come as a fixed block, not one line per empty box: 234-56-7891 under the
    // EIN mark brings all six although name and address are filled.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}},
        {"an EIN that is none", [](ReturnValues& v) {
             v.setText("txt_EE_SSN", "99-1234567");
             v.TinIsSsn = false;
         },
         QStringLiteral("Please enter a valid EIN.")},
        {"an SSN with the EIN mark", [](ReturnValues& v) { v.TinIsSsn = false; }, kRecipientLines},
        {"no name, no amount",
         [](ReturnValues& v) {
             // The last name stays filled, so an empty first name is enough for the recipient
             // block. The emptied Box 1 then adds its line to the same message instead of giving a
             // second one.
             v.setText("txt_EE_FName", "");
             v.setText("txtInterest", "");
         },
         kRecipientLines + QStringLiteral("\r\n- Please enter at least one Box 1, 2 or 3.")},
        {"Box 4 alone", [](ReturnValues& v) {
             // Here the recipient is complete, so the amount is refused on its own, with another
             // wording than the list line. Box 4 does not count towards Boxes 1 to 3.
             v.setText("txtInterest", "");
             v.setText("txtInsurance", "99.00");
         },
         QStringLiteral("Please enter amount in at least one Box 1, 2 or 3.")},
        {"Box 3 alone", [](ReturnValues& v) {
             v.setText("txtInterest", "");
             v.setText("txtOverPaid", "5.00");
         },
         {}},
        {"void without amounts", [](ReturnValues& v) {
             // VOID lifts the need for an amount; the same emptied Box 1 is refused in the cases
             // without it.
             v.setText("txtInterest", "");
             v.setText("txtVoid", "X");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1098(values, prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        // The EIN refusal has its own title and may have a longer text, so just its beginning is
        // compared; the form's own refusals must match in text, title and icon.
        if (failure->message.title == u"Invalid EIN") {
            EXPECT_TRUE(failure->message.text.startsWith(c.text)) << failure->message.text.toStdString();
        } else {
            EXPECT_EQ(failure->message.text, c.text);
            EXPECT_EQ(failure->message.title, kTitle);
            EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        }
        // This holds for the EIN refusal too, so the comparison stands outside the branches.
        EXPECT_EQ(failure->box, QString());
    }
}

class Record1098 : public ReturnDataFile {
protected:
    // Returns void because ASSERT_TRUE can be used only in a function without a result. The keys
    // of the Person row match those in sample().
    void saveSample()
    {
        insertRow(QStringLiteral("Person"),
                  {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3}, {QStringLiteral("SSN"), kTin}});
        ReturnValues values = sample();
        // An empty client id marks the return as new. The stored row then answers to client id 1,
        // which the updates with a plain sample() and the print job depend on.
        values.IdClient.clear();
        ASSERT_TRUE(SaveNewEmp1098(db, values, Context1098(5), false));
    }
};

// Boxes 1 to 3 are stored without separators, Box 4 as shown; the W-2 rows of the same
// person take the names and city line but keep their street lines.
TEST_F(Record1098, BoxFourIsStoredAsShownAndTheW2KeepsItsStreet)
{
    saveSample();
    // The W2 row shares payer, person and TIN with the sample, so the save of the 1098 reaches it
    // as well.
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"EE_SSN", kTin},
                                     {"EE_ADDR1", "old street"}, {"EMP_CITY", "old city"}});
    ReturnValues values = sample();
    // The same typed amount now stands in Box 1 and Box 4, so the query below shows the difference
    // side by side: INTEREST 1234.56 and INSURANCE 1,234.56.
    values.setText("txtInsurance", "1,234.56");
    ASSERT_TRUE(Update1098(db, values, Context1098(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT INTEREST, INSURANCE, DESC1, FINISHED FROM [1098]")),
              (QList<QVariantList>{{"1234.56", "1,234.56", "Pat\"s house", -1}}));
    // The sample's street is 9 Elm Rd, yet the W-2 keeps "old street"; the city line and the last
    // name do follow the sample.
    EXPECT_EQ(rows(QStringLiteral("SELECT EE_ADDR1, EMP_CITY, EE_LNAME FROM W2")),
              (QList<QVariantList>{{"old street", "Peoria, IL 61602", "O\"Brien"}}));
    EXPECT_EQ(count(QStringLiteral("EFileLog"), QStringLiteral("CompanyID = 5 AND TaxForm = '1098'")), 1);
}

// What the save check takes in an amount box is stored as it reads, the blanks around
// it dropped (Box 4 keeps its separators); a lone separator is no amount: the check
// refuses it, so the save never runs.
TEST_F(Record1098, AnAmountIsStoredWithoutItsBlanksAndALoneSeparatorIsRefused)
{
    // One stored row is enough: accepted cases update it in turn, and the value read back is that
    // of the latest save.
    saveSample();
    FixedPrefixes prefixes;
    // Blanks go before the text is judged: " , " comes down to a lone comma and is refused, while
    // "\t12" leaves 12. Nothing is padded either, as "12 " in Box 1 is stored as 12 and not as
    // 12.00.
    const struct {
        const char* box;
        const char* typed;
        const char* stored;   // nullptr: refused as no amount
    } cases[] = {
        {"txtInsurance", " 1,234.56 ", "1,234.56"}, {"txtInsurance", "\t12", "12"}, {"txtInsurance", ",", nullptr},
        {"txtInsurance", " , ", nullptr},           {"txtInsurance", ",,", nullptr}, {"txtInterest", "12 ", "12"},
        {"txtInterest", "\t1,234.50 ", "1234.50"},  {"txtInterest", ",", nullptr},  {"txtPointPaid", " ,", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " [" + c.typed + "]");
        ReturnValues values = sample();
        values.setText(QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        const std::optional<CheckFailure> failure = Verify1098(values, prefixes);
        // A null pointer, unlike an empty text, marks a refusal; it must be tested before stored
        // is turned into a QString for the comparison.
        if (!c.stored) {
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->message.text, NotAnAmountMessage().text);
            continue;
        }
        ASSERT_FALSE(failure) << failure->message.text.toStdString();
        ASSERT_TRUE(Update1098(db, values, Context1098(5)));
        // The box table supplies the column name, so the test follows the same mapping as the
        // save. The name must be in Boxes1098(), because the result is dereferenced unchecked.
        const QString columnOfBox = Boxes1098().box(QString::fromLatin1(c.box))->Column;
        // The query has no WHERE clause and relies on the table holding the single row from
        // saveSample().
        EXPECT_EQ(scalar(QStringLiteral("SELECT ") + columnOfBox + QStringLiteral(" FROM [1098]")),
                  QVariant(QString::fromLatin1(c.stored)));
    }
}

// The description lines print with apostrophes; the stored return keeps its double quotes.
TEST_F(Record1098, DescriptionsPrintWithApostrophes)
{
    saveSample();
    PrintContext context;
    context.formKey = QStringLiteral("1098");
    context.payerKey = 5;
    // A return is named by person key and client id; 3 and "1" together with payer 5 point at the
    // row saved above.
    context.returns = {{3, QStringLiteral("1")}};
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT DESC1, R_LNAME FROM Print98")),
              (QList<QVariantList>{{QStringLiteral("Pat's house"), QStringLiteral("O'Brien")}}));
    // Read after staging, this shows that the change to apostrophes happens in the print row and
    // is not written back.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DESC1 FROM [1098]")), QStringLiteral("Pat\"s house"));
}

class Frm1098Screen : public EntryScreenFixture<frm1098> {
protected:
    void SetUp() override
    {
        // The base class prepares the screen before showActive() brings it up for the focus
        // changes made by typeInto.
        EntryScreenFixture<frm1098>::SetUp();
        showActive();
    }
};

// What a new user sees: Box 1 alone saves a finished return; Box 4 alone is refused;
// the form buttons switch the four buttons together.
TEST_F(Frm1098Screen, BoxOneAloneSavesAndBoxFourAloneIsRefused)
{
    showPayerAndRecipient(kTin);
    typeInto(screen->txtInsurance, QStringLiteral("80"), screen->txtDesc1);
    EXPECT_FALSE(screen->Verify1098());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter amount in at least one Box 1, 2 or 3."));

    // Box 4 must be emptied first, otherwise the save would not show that Box 1 is enough by
    // itself.
    screen->txtInsurance->clear();
    typeInto(screen->txtInterest, QStringLiteral("1234"), screen->txtDesc1);
    // Leaving the box rewrites the typed 1234 with a separator and two decimals.
    EXPECT_EQ(screen->txtInterest->text(), QStringLiteral("1,234.00"));
    ASSERT_TRUE(screen->Verify1098());
    // The TIN is handed over after the check has passed and before the save, the same order as in
    // the other saving test.
    screen->SetSSN1098(kTin);
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(scalar(QStringLiteral("SELECT FINISHED FROM [1098]")).toLongLong(), -1);

    screen->FormButtons(false);
    for (QPushButton* button : {screen->cmdDelete, screen->cmdCompPrint, screen->cmdNew, screen->cmdSave})
        EXPECT_FALSE(button->isEnabled());
    screen->FormButtons(true);
    for (QPushButton* button : {screen->cmdDelete, screen->cmdCompPrint, screen->cmdNew, screen->cmdSave})
        EXPECT_TRUE(button->isEnabled());
}

// The screen's two hidden holders, the recipient's list line and the index label: never
// shown or reached by Tab, and no clear empties the list line.
TEST_F(Frm1098Screen, TheHiddenListLineAndIndexLabelStayAsTheyAre)
{
    // Looked up by object name, which gives a null pointer if no such child exists; hence the two
    // assertions before the first use.
    auto* nameList = screen->findChild<QLineEdit*>(QStringLiteral("txtNameList"));
    auto* index = screen->findChild<QLabel*>(QStringLiteral("lblIndex"));
    ASSERT_NE(nameList, nullptr);
    ASSERT_NE(index, nullptr);
    // The casts give both pointers one common type, which the braced list of the loop needs.
    for (QWidget* holder : {static_cast<QWidget*>(nameList), static_cast<QWidget*>(index)}) {
        EXPECT_FALSE(holder->isVisible());
        EXPECT_EQ(holder->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_TRUE(index->text().isEmpty());
    // A text has to be there before the three clears, or finding it unchanged would prove nothing.
    nameList->setText(QStringLiteral("234-56-7891   Lee, Pat"));
    screen->Clear98();
    screen->Clear1098Emp();
    screen->Clear1098();
    EXPECT_EQ(nameList->text(), QStringLiteral("234-56-7891   Lee, Pat"));
}

// One run as the navigator drives it: a new return saved, loaded back as typed, voided
// (gone from the table) and undeleted (nothing comes back).
TEST_F(Frm1098Screen, NewSaveReloadVoidAndUndelete)
{
    showPayerAndRecipient(kTin);
    // The target of one call is mostly the next box of the call before, so the boxes are filled
    // and left much as a user would; leaving is what formats the amounts, 1234.5 to 1,234.50.
    typeInto(screen->txtInterest, QStringLiteral("4200.5"), screen->txtPointPaid);
    typeInto(screen->txtPointPaid, QStringLiteral("300"), screen->txtOverPaid);
    typeInto(screen->txtInsurance, QStringLiteral("1234.5"), screen->txtDesc1);
    typeInto(screen->txtDesc1, QStringLiteral("O'Hara Lane"), screen->txtDesc2);
    typeInto(screen->txtDesc2, QStringLiteral("Lot 9"), screen->txtAcct);
    ASSERT_TRUE(screen->Verify1098());
    screen->SetSSN1098(kTin);
    screen->SaveNewEmp();
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1098 form added."));
    EXPECT_EQ(screen->cboAmount->count(), 1);

    const QStringList shown = {"txtInterest", "txtPointPaid", "txtInsurance", "txtDesc1", "txtDesc2",
                               "txt_EE_LName"};
    // Collected after the save and before the clear, so this holds the texts as shown, not the raw
    // keys, and can be compared directly with the reloaded ones.
    QStringList typed;
    for (const QString& name : shown)
        typed << screen->boxText(name);
    EXPECT_EQ(typed.at(2), QStringLiteral("1,234.50"));
    // Without this clear, the comparison after loading could pass on texts left over from typing.
    screen->Clear1098();
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [1098]")).toLongLong();
    load(kTin, persId, 1);
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    EXPECT_EQ(loaded, typed);
    // Loading fills the boxes by code, and that must not count as a change by the user.
    EXPECT_FALSE(screen->bChange());

    // A delete is an ordinary save of an emptied return with the VOID mark: Clear98 empties the
    // return, the mark is set afterwards, and Update1098 removes the row.
    screen->Clear98();
    screen->SetVoidMark(QStringLiteral("X"));
    EXPECT_TRUE(screen->Update1098());
    EXPECT_EQ(count(QStringLiteral("1098")), 0);
    screen->SetVoidMark(QString());
    // With the mark gone there is no row left to update. The result of the call is not looked at,
    // just that no row is inserted in its place.
    screen->Update1098();
    EXPECT_EQ(count(QStringLiteral("1098")), 0);
}

} // namespace
