#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "Boxes1098E.h"
#include "EntryScreenFixture.h"
#include "EntryScreenHost.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "TinFormats.h"
#include "X11Keys.h"
#include "frm1098E.h"
#include "mod1098E.h"

namespace {

const QString kTin = QStringLiteral("234-56-7891");
const QString kTitle = QStringLiteral("1098-E");

// A complete 1098-E on the screen: lender 5, borrower 3 with an SSN and Box 1.
ReturnValues sample()
{
    ReturnValues values(Boxes1098E());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = kTin;
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Lenders' Trust"},       {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kTin},                 {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},          {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"},   {"txtAcct", "SL-1"},
        {"txtInterest", "1,234.56"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
    "- Recipient ZIP is required.");
const QString kPayerLines = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.");

// The checks before saving in their order, each with its message and focus box.
TEST(Verify1098E, StepsInOrderWithTheirMessageAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        QString focus;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, {}},
        {"an SSN that is no valid number passes", [](ReturnValues& v) { v.setText("txt_EE_SSN", "999-99-9999"); },
         {}, {}},
        {"a ten-character TIN as an SSN", [](ReturnValues& v) { v.setText("txt_EE_SSN", "234-56-789"); },
         kRecipientLines, {}},
        {"no payer, no name, no amount",
         [](ReturnValues& v) {
             v.setText("txtPayer", "");
             v.setText("txt_EE_LName", "");
             v.setText("txtInterest", "   ");
         },
         kPayerLines + "\r\n" + kRecipientLines + "\r\n- Please enter an amount in Box 1.", {}},
        {"a first name of a blank counts", [](ReturnValues& v) { v.setText("txt_EE_FName", " "); }, {}, {}},
        {"Box 2 alone", [](ReturnValues& v) {
             v.setText("txtInterest", "");
             v.setText("txtFee", "X");
         },
         QStringLiteral("Please enter an amount in Box 1."), {}},
        {"CORRECTED alone", [](ReturnValues& v) {
             v.setText("txtInterest", "");
             v.setText("txtCorrected", "X");
         },
         {}, {}},
        {"void without amount", [](ReturnValues& v) {
             v.setText("txtInterest", "");
             v.setText("txtVoid", "X");
         },
         {}, {}},
        {"an EIN borrower", [](ReturnValues& v) {
             v.setText("txt_EE_SSN", "23-4567891");
             v.TinIsSsn = false;
         },
         QStringLiteral("Please check borrower's SSN."), QStringLiteral("txt_EE_SSN")},
        {"an empty EIN-kind TIN without amount", [](ReturnValues& v) {
             v.setText("txt_EE_SSN", "");
             v.TinIsSsn = false;
             v.setText("txtInterest", "");
         },
         QStringLiteral("Please enter an amount in Box 1."), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1098E(values, prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, kTitle);
        EXPECT_EQ(failure->box, c.focus);
    }
}

class Record1098E : public ReturnDataFile {
protected:
    void saveSample(ReturnValues values = sample())
    {
        insertRow(QStringLiteral("Person"),
                  {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3}, {QStringLiteral("SSN"), kTin}});
        values.IdClient.clear();
        ASSERT_TRUE(SaveNewEmp1098E(db, values, Context1098E(5), false));
    }
};

// Finished when Box 1 reads above zero or CORRECTED is set; "0.00" is not finished.
TEST_F(Record1098E, FinishedRule)
{
    const struct {
        const char* interest;
        const char* corrected;
        bool finished;
    } cases[] = {{"0.00", "", false}, {"", "", false}, {"0.01", "", true}, {"", "X", true}, {"12", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interest);
        ReturnValues values = sample();
        values.setText("txtInterest", c.interest);
        values.setText("txtCorrected", c.corrected);
        EXPECT_EQ(Finished1098E(values), c.finished);
    }
}

// The save never writes the borrower's second name, here nor in the other tables; the
// W-2 rows of the same person take the street into their first street line; no e-file
// log row; without a payer name nothing is stored.
TEST_F(Record1098E, SaveLeavesSecondNamesAndFillsTheW2Street)
{
    ReturnValues refused = sample();
    refused.setText("txtPayer", "");
    refused.PersId.clear();
    EXPECT_FALSE(SaveNewEmp1098E(db, refused, Context1098E(5), true));
    EXPECT_EQ(count(QStringLiteral("1098E")), 0);
    EXPECT_EQ(count(QStringLiteral("Person")), 0);

    insertRow(QStringLiteral("1098T"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"R_SSN", kTin},
                                        {"R_NAME2", "kept"}});
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"EE_SSN", kTin},
                                     {"EE_ADDR1", "old street"}});
    saveSample();
    exec(QStringLiteral("UPDATE [1098E] SET R_NAME2 = 'imported'"));
    ReturnValues values = sample();
    values.setText("txtFee", "X");
    ASSERT_TRUE(Update1098E(db, values, Context1098E(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT INTEREST, FEE, R_LNAME, R_NAME2, FINISHED FROM [1098E]")),
              (QList<QVariantList>{{"1234.56", "X", "O\"Brien", "imported", -1}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_NAME2 FROM [1098T]")), QStringLiteral("kept"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EE_ADDR1 FROM W2")), QStringLiteral("9 Elm Rd"));
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
}

// The names print with apostrophes; the stored return keeps its double quotes.
TEST_F(Record1098E, NamesPrintWithApostrophes)
{
    saveSample();
    PrintContext context;
    context.formKey = QStringLiteral("1098E");
    context.payerKey = 5;
    context.returns = {{3, QStringLiteral("1")}};
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME FROM Print98E")),
              (QList<QVariantList>{{QStringLiteral("Lenders' Trust"), QStringLiteral("O'Brien")}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM [1098E]")), QStringLiteral("Lenders\" Trust"));
}

class Frm1098EScreen : public EntryScreenFixture<frm1098E> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frm1098E>::SetUp();
        showActive();
    }
};

// What a new user sees: an EIN borrower is refused with the focus in the TIN box; an SSN
// borrower is saved, loaded back as typed, and Box 2 only ever set by a click.
TEST_F(Frm1098EScreen, EinRefusedThenSavedAndLoadedBack)
{
    showPayerAndRecipient(QStringLiteral("23-4567891"));
    screen->chkSSN->setChecked(false);
    typeInto(screen->txtInterest, QStringLiteral("250"), screen->txtAcct);
    EXPECT_FALSE(screen->Verify1098E());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please check borrower's SSN."));
    EXPECT_EQ(prompter.shown.at(0).title, kTitle);
    EXPECT_EQ(QApplication::focusWidget(), screen->txt_EE_SSN);
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("Tax Form 1098-E --- This software does not support E-File for this form type."));

    showPayerAndRecipient(kTin);
    typeInto(screen->txtInterest, QStringLiteral("250"), screen->txtAcct);
    QTest::mouseClick(screen->txtFee, Qt::LeftButton);
    QTest::mouseClick(screen->txtFee, Qt::LeftButton);
    EXPECT_EQ(screen->txtFee->text(), QStringLiteral("X"));
    ASSERT_TRUE(screen->Verify1098E());
    screen->SetSSN1098E(kTin);
    screen->SaveNewEmp();
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1098-E form added."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FINISHED FROM [1098E]")).toLongLong(), -1);

    screen->Clear1098E();
    EXPECT_TRUE(screen->txtInterest->text().isEmpty());
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [1098E]")).toLongLong();
    load(kTin, persId, 1);
    EXPECT_EQ(screen->txtInterest->text(), QStringLiteral("250.00"));
    EXPECT_EQ(screen->txtFee->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_FALSE(screen->bChange());
}

// A borrower TIN in the EIN's form: leaving its box with the TIN kind on EIN, and loading
// the return, each tell once that it should be an SSN; an SSN draws nothing.
TEST_F(Frm1098EScreen, AnEinFormTinIsToldToBeAnSsn)
{
    const QString notice = QStringLiteral("This student's ID should be in SSN format.");
    showPayerAndRecipient(kTin);
    prompter.shown.clear();
    typeInto(screen->txt_EE_SSN, QString(), screen->txtAcct);
    EXPECT_TRUE(prompter.shown.isEmpty());

    screen->chkSSN->setChecked(false);
    screen->txt_EE_SSN->setText(QStringLiteral("12-3456789"));
    typeInto(screen->txt_EE_SSN, QString(), screen->txtAcct);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, notice);
    EXPECT_EQ(prompter.shown.at(0).title, kTitle);

    insertRow(QStringLiteral("1098E"), {{"COMPFEDID", 5}, {"PERSID", 7}, {"ID_CLIENT", "1"}, {"R_SSN", "12-3456789"},
                                        {"R_LNAME", "Lee"}, {"INTEREST", "10"}});
    prompter.shown.clear();
    load(QStringLiteral("12-3456789"), 7, 1);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, notice);
    EXPECT_FALSE(screen->chkSSN->isChecked());
}

// Leaving the borrower's TIN box holding "APPLIED FOR" says it is no valid SSN, as any
// other 11 characters that are none; the focus goes on and the check before saving still
// lets the return through.
TEST_F(Frm1098EScreen, LeavingAnAppliedForTinSaysItIsNoValidSsn)
{
    showPayerAndRecipient(QStringLiteral("APPLIED FOR"));
    typeInto(screen->txtInterest, QStringLiteral("250"), screen->txtAcct);
    prompter.shown.clear();
    typeInto(screen->txt_EE_SSN, QString(), screen->txtAcct);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, InvalidSSNMessage(false).text);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("APPLIED FOR"));
    EXPECT_TRUE(screen->txtAcct->hasFocus());
    prompter.shown.clear();
    EXPECT_TRUE(screen->Verify1098E());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// A click on CORRECTED with a payer shown empties the return's boxes and marks it, without
// a correction notice; Box 2 and the account number stay and are saved with the
// corrected return.
TEST_F(Frm1098EScreen, CorrectedClickEmptiesTheReturnWithoutANotice)
{
    struct NoticeHost : EntryScreenHost {
        void showCorrectionNotice(const QString&) override { ++notices; }
        int notices = 0;
    } host;
    screen->setHost(&host);
    showPayerAndRecipient(kTin);
    screen->txtAcct->setText(QStringLiteral("L-1"));
    typeInto(screen->txtInterest, QStringLiteral("10"), screen->txtAcct);
    QTest::mouseClick(screen->txtFee, Qt::LeftButton);
    screen->SetSSN1098E(kTin);
    screen->SaveNewEmp();
    ASSERT_EQ(count(QStringLiteral("1098E")), 1);

    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->txtInterest->text().isEmpty());
    EXPECT_EQ(screen->txtFee->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("L-1"));
    EXPECT_EQ(host.notices, 0);
    typeInto(screen->txtInterest, QStringLiteral("12"), screen->txtAcct);
    ASSERT_TRUE(screen->Update1098E());
    EXPECT_EQ(rows(QStringLiteral("SELECT CORRECTED, FEE, INTEREST, ACCT_NO FROM [1098E]")),
              (QList<QVariantList>{{QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("12.00"),
                                    QStringLiteral("L-1")}}));
    screen->setHost(nullptr);
}

// The lender's and the borrower's boxes are not typed into: a letter, Enter, Backspace or
// Escape, as X11 sends them, opens the lender's or the borrower's editor and leaves the box
// as it was. Ctrl+C, Ctrl+X and Ctrl+V, which X11 sends with their control codes, open no
// editor: Ctrl+C copies, and a cut or a paste changes nothing, as every one of these boxes
// shows its record and is changed in its editor only.
TEST_F(Frm1098EScreen, ClipboardKeysOpenNoEditorWhereALetterDoes)
{
    struct EditorHost : EntryScreenHost {
        void openPayerEditor(QWidget*, const QString&) override { ++payer; }
        void openRecipientEditor(QWidget*, bool, const QString&, const QString&) override { ++recipient; }
        int payer = 0;
        int recipient = 0;
    } host;
    screen->setHost(&host);
    showPayerAndRecipient(kTin);
    screen->setBoxText(QStringLiteral("txt_E_Phone"), QStringLiteral("(217) 555-0100"));
    screen->setBoxText(QStringLiteral("txtSuffix"), QStringLiteral("Jr"));
    screen->setBoxText(QStringLiteral("txtMI"), QStringLiteral("Q"));
    QClipboard* clipboard = QApplication::clipboard();

    const QStringList lender = {"txtPayer", "txtAddress1", "txt_E_CSZ", "txt_E_Phone", "txtFedID"};
    const QStringList borrower = {"txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix",
                                  "txt_EE_Address", "txt_EE_CSZ", "txt_EE_SSN"};
    for (const QStringList* boxes : {&lender, &borrower}) {
        const bool payer = boxes == &lender;
        for (const QString& name : *boxes) {
            SCOPED_TRACE(name.toStdString());
            QLineEdit* box = screen->findChild<QLineEdit*>(name);
            ASSERT_NE(box, nullptr);
            box->setFocus(Qt::MouseFocusReason);
            QTest::qWait(0);   // the box's entry step, before the keys
            const QString full = box->text();
            ASSERT_FALSE(full.isEmpty());

            box->selectAll();
            clipboard->clear();
            X11Keys::ctrlC(box);
            EXPECT_EQ(clipboard->text(), full) << "Ctrl+C";
            X11Keys::ctrlX(box);
            EXPECT_EQ(box->text(), full) << "Ctrl+X";
            clipboard->setText(QStringLiteral("Pasted"));
            X11Keys::ctrlV(box);
            EXPECT_EQ(box->text(), full) << "Ctrl+V";
            EXPECT_EQ(host.payer + host.recipient, 0) << "a clipboard key opened an editor";

            const int before = payer ? host.payer : host.recipient;
            X11Keys::type(box, QStringLiteral("a"));
            X11Keys::enter(box);
            X11Keys::backspace(box);
            X11Keys::escape(box);
            EXPECT_EQ((payer ? host.payer : host.recipient) - before, 4) << "a letter, Enter, Backspace, Escape";
            EXPECT_EQ(box->text(), full);
            host.payer = host.recipient = 0;
        }
    }
    screen->setHost(nullptr);
}

} // namespace
