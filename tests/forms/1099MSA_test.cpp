/*
 * Exercises the 1099-SA from the check before saving, through storing and copying into other
 * tables, to the print staging and the live screen. The function and database tests start from one
 * complete sample with payer 5 and recipient 3. Much of the screen part concerns the distribution
 * code, which the user picks in the cboCode list and the screen copies into the hidden txtCode;
 * that copy decides whether a pick counts as an edit. The tests therefore reset the edit flag
 * before the step they want to observe.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

#include "Boxes1099MSA.h"
#include "EntryScreenFixture.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "frm1099MSA.h"
#include "mod1099MSA.h"

namespace {

// A complete 1099-SA on the screen: payer 5 (the trustee), recipient 3 with an SSN, a
// gross distribution, its code and the account type.
ReturnValues sample()
{
    ReturnValues values(Boxes1099MSA());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // The code is given through cboCode, the list the user sees. The hidden txtCode is left out
    // here and is covered by the screen tests.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Health Bank"},   {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},      {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},        {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "HSA-1"},
        {"txtDistribution", "1,250.00"},    {"cboCode", "1"},
        {"txtHSA", "X"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// The user reads 1099-SA, while the table, the form key and the functions are called 1099MSA; the
// two spellings are not interchangeable.
const QString kTitle = QStringLiteral("1099-SA");
const QString kNoAmount = QStringLiteral("Please enter an amount in Box 1.");
// Ends with a line break, unlike the recipient's block below, so the two can be joined directly
// with the payer in front.
const QString kPayer = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.\r\n");
const QString kRecipient = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
    "- Recipient ZIP is required.");

// The check before saving: its messages, none of which moves the focus.
TEST(Verify1099MSA, StepsInOrderWithTheirMessagesAndNoFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // There are no columns for icon and focus, because the refusals share them: the critical icon
    // and no box to go to.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}},
        {"box 1 empty", [](ReturnValues& v) { v.setText("txtDistribution", ""); }, kNoAmount},
        {"box 2 is no box 1",
         [](ReturnValues& v) {
             // An amount in box 2 does not make up for an empty box 1, so the return is still
             // refused.
             v.setText("txtDistribution", "");
             v.setText("txtExcess", "10.00");
         },
         kNoAmount},
        {"0.00 in box 1 is an amount", [](ReturnValues& v) { v.setText("txtDistribution", "0.00"); }, {}},
        {"corrected", [](ReturnValues& v) {
             // The correction mark replaces the amount, as the void mark does in the next row;
             // nothing else of the sample is changed.
             v.setText("txtDistribution", "");
             v.setText("txtCorrected", "X");
         },
         {}},
        {"void", [](ReturnValues& v) {
             v.setText("txtDistribution", "");
             v.setText("txtVoid", "X");
         },
         {}},
        {"no payer name beside a complete recipient", [](ReturnValues& v) { v.setText("txtPayer", ""); }, {}},
        {"no payer, no address, no amount",
         [](ReturnValues& v) {
             // A missing payer name alone passes in the row above. Here the recipient is
             // incomplete too, and the payer's whole block is expected, followed by the
             // recipient's and the amount. The recipient's block has no closing line break, hence
             // the one put before the last line.
             v.setText("txtPayer", "");
             v.setText("txt_EE_Address", "");
             v.setText("txtDistribution", "");
         },
         kPayer + kRecipient + QStringLiteral("\r\n- Please enter an amount in Box 1.")},
        {"an empty TIN is a required field", [](ReturnValues& v) { v.setText("txt_EE_SSN", ""); }, kRecipient},
        {"two box 5 marks pass", [](ReturnValues& v) { v.setText("txtChoice", "X"); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so that a box emptied by one case is full again for the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1099MSA(values, prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // Has to stop the test on failure, because the comparisons below read the message through
        // failure.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, kTitle);
        EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        EXPECT_EQ(failure->box, QString());
    }
}

// No date enters into it: box 1 alone decides, unless the correction mark is set. One cent
// finishes the return, while 0.00, which the check accepts as an amount, does not.
TEST(Finished1099MSA, BoxOneAboveZeroOrTheCorrection)
{
    const struct {
        const char* box1;
        const char* corrected;
        bool finished;
    } cases[] = {
        {"1,250.00", "", true}, {"0.01", "", true}, {"0.00", "", false}, {"", "", false}, {"", "X", true},
    };
    for (const auto& c : cases) {
        ReturnValues values = sample();
        values.setText("txtDistribution", c.box1);
        values.setText("txtCorrected", c.corrected);
        EXPECT_EQ(Finished1099MSA(values), c.finished) << c.box1 << "/" << c.corrected;
    }
}

// Puts recipient 3 of payer 5 on file with the sample's SSN, so that a save finds the Person row
// whose flag it sets.
class Record1099MSA : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
    }
    // The table name begins with a digit and needs its brackets. The column name becomes part of
    // the SQL text, so callers pass fixed names.
    QVariant column(const QString& name, const QString& idClient = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099MSA] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
    // Saves the sample as a new return. Its preset number is cleared first, and the save must fill
    // in 1, the number by which column() finds the row by default.
    void saveSample()
    {
        ReturnValues values = sample();
        values.IdClient.clear();
        ASSERT_TRUE(SaveNew1099MSA(db, values, Context1099MSA(5), false));
        ASSERT_EQ(values.IdClient, QStringLiteral("1"));
    }
};

TEST_F(Record1099MSA, ANewReturnIsStoredFinishedWithoutAnEfileLogRow)
{
    saveSample();
    // The amount is stored without its comma and the name with a double quote for the apostrophe;
    // -1 stands for a true flag.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTRIBUTION, CODE, HSA, R_LNAME, FINISHED FROM [1099MSA]")),
              (QList<QVariantList>{{"1250.00", "1", "X", "O\"Brien", -1}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099MSA] FROM Person WHERE COMPANYID = 5 AND PersID = 3")).toLongLong(),
              -1);
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '1099MSA' AND AccountNumber = 'HSA-1'")), 1);

    // Box 1 emptied: saved unfinished, the recipient's flag cleared.
    ReturnValues values = sample();
    // The check would refuse this return, but Update1099MSA is called directly and stores it.
    // FINISHED drops from -1 to 0.
    values.setText("txtDistribution", "");
    ASSERT_TRUE(Update1099MSA(db, values, Context1099MSA(5)));
    EXPECT_EQ(column("FINISHED").toLongLong(), 0);
    EXPECT_EQ(column("PRINTED").toLongLong(), 0);
}

// The 1099-SA has no second payer name line: its save writes none and leaves every
// table's second payer line as it was, its own table's included.
TEST_F(Record1099MSA, ASaveLeavesEverySecondPayerLineAsItWas)
{
    // Inserted by hand, because a save would not write the second payer line whose survival is
    // tested. Federal ID and TIN equal the sample's, so the update changes neither of them.
    insertRow(QStringLiteral("1099MSA"),
              {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3}, {QStringLiteral("ID_CLIENT"), "1"},
               {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")},
               {QStringLiteral("R_SSN"), QStringLiteral("234-56-7891")},
               {QStringLiteral("P_NAME2"), QStringLiteral("Trust Dept")}});
    for (const auto& [table, payerPrefix, recipientPrefix] :
         {std::tuple{"1099MISC", "P_", "R_"}, std::tuple{"1099LTC", "PA_", "PO_"}, std::tuple{"W2", "E_", "EE_"}}) {
        // The first payer line and the recipient's name start as Old. Their change proves that the
        // copying reached the row; without that, an untouched second line would prove nothing.
        insertRow(QString::fromLatin1(table),
                  {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3}, {QStringLiteral("ID_CLIENT"), "1"},
                   {QString::fromLatin1(payerPrefix) + QStringLiteral("NAME"), QStringLiteral("Old")},
                   {QString::fromLatin1(payerPrefix) + QStringLiteral("NAME2"), QStringLiteral("Trust Dept")},
                   {QString::fromLatin1(recipientPrefix) + QStringLiteral("FNAME"), QStringLiteral("Old")}});
    }
    ASSERT_TRUE(Update1099MSA(db, sample(), Context1099MSA(5)));
    for (const auto& [table, payerPrefix, recipientPrefix] :
         {std::tuple{"1099MISC", "P_", "R_"}, std::tuple{"1099LTC", "PA_", "PO_"}, std::tuple{"W2", "E_", "EE_"}}) {
        SCOPED_TRACE(table);
        const QString payer = QString::fromLatin1(payerPrefix);
        // The prefixes build the query for each table; for 1099LTC it reads SELECT PA_NAME,
        // PA_NAME2, PO_FNAME FROM [1099LTC]. Just the middle column may keep its old text.
        EXPECT_EQ(rows(QStringLiteral("SELECT ") + payer + QStringLiteral("NAME, ") + payer + QStringLiteral("NAME2, ")
                       + QString::fromLatin1(recipientPrefix) + QStringLiteral("FNAME FROM [")
                       + QString::fromLatin1(table) + QStringLiteral("]")),
                  (QList<QVariantList>{{"Acme Health Bank", "Trust Dept", "Pat"}}));
    }
    EXPECT_EQ(column("P_NAME2"), QStringLiteral("Trust Dept"));
    EXPECT_EQ(column("P_NAME"), QStringLiteral("Acme Health Bank"));
}

// The copies print names with apostrophes (the stored return keeps its double quotes);
// the totals row counts and sums the finished returns only, zero printed as -0-.
TEST_F(Record1099MSA, CopiesPrintApostrophesAndTheTotalsCountFinishedReturns)
{
    saveSample();
    // The second return has 99.00 in txtFMV but nothing in box 1, so it is stored unfinished. If
    // the totals took it in, its amount would appear in the FMV sum.
    ReturnValues unfinished = sample();
    unfinished.PersId = QStringLiteral("4");
    unfinished.setText("txt_EE_SSN", "456-78-9123");
    // Follows the changed box, so that old and current TIN agree for this recipient.
    unfinished.CurrentTin = unfinished.text("txt_EE_SSN");
    unfinished.setText("txtDistribution", "");
    unfinished.setText("txtFMV", "99.00");
    insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 4},
                                         {QStringLiteral("SSN"), QStringLiteral("456-78-9123")}});
    ASSERT_TRUE(SaveNew1099MSA(db, unfinished, Context1099MSA(5), false));

    PrintContext context;
    context.formKey = QStringLiteral("1099MSA");
    context.payerKey = 5;
    context.payerText = QStringLiteral("Acme Health Bank   5");
    // Both returns are handed to the job, so it is the totals themselves that must leave the
    // unfinished one out.
    context.returns = {{3, QStringLiteral("1")}, {4, QStringLiteral("1")}};
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT R_LNAME, DISTRIBUTION, CODE FROM Print99MSA WHERE PERSID = 3")),
              (QList<QVariantList>{{"O'Brien", "1250.00", "1"}}));
    // One payee is counted although two returns were chosen, and FMV shows -0- instead of 99.00.
    // P_CSZ and P_PHONE carry the caption and the count in this row.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_CSZ, P_PHONE, DISTRIBUTION, EXCESS_EARN, FMV, R_SSN "
                                  "FROM Print99MSA WHERE ID_CLIENT = '99' AND R_FNAME = 'ZZZ'")),
              (QList<QVariantList>{
                  {"Acme Health Bank   5", "Total number of payees: ", "1", "1250.00", "-0-", "-0-", "YEAR-15"}}));
    EXPECT_EQ(column("R_LNAME"), QStringLiteral("O\"Brien"));
}

// The screen is shown and made active before each test, as the focus and visibility checks need a
// window that can take the focus.
class Frm1099MSAScreen : public EntryScreenFixture<frm1099MSA> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frm1099MSA>::SetUp();
        showActive();
    }
    // A pick from the code list as the user makes it.
    void pickCode(int index)
    {
        // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal
        // is sent by hand after the index is set.
        screen->cboCode->setCurrentIndex(index);
        Q_EMIT screen->cboCode->activated(index);
    }
};

// Picking a code copies it into the hidden txtCode, and that copy marks the return as
// edited while a recipient TIN is shown; picking it again marks nothing. A code the
// program changes marks too: a CORRECTED click on a return that holds only a code leaves
// an edit to ask about.
TEST_F(Frm1099MSAScreen, APickedCodeIsCopiedAndMarksTheEdit)
{
    // The empty entry comes first and the codes 1 to 6 follow, so an index passed to pickCode is
    // at the same time the code it picks.
    EXPECT_EQ(screen->cboCode->count(), 7);
    EXPECT_EQ(screen->cboCode->itemText(0), QString());
    EXPECT_EQ(screen->cboCode->itemText(6), QStringLiteral("6"));

    pickCode(2);
    EXPECT_EQ(screen->txtCode->text(), QStringLiteral("2"));
    EXPECT_FALSE(screen->bChange());   // no recipient TIN shown

    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    // Showing the payer and recipient may itself have set the flag, so it is reset. Code 2 is
    // already in txtCode; picking it again leaves that text as it was, and no edit is marked.
    screen->SetBChange(false);
    pickCode(2);
    EXPECT_FALSE(screen->bChange());
    pickCode(1);
    EXPECT_EQ(screen->txtCode->text(), QStringLiteral("1"));
    EXPECT_TRUE(screen->bChange());
    EXPECT_FALSE(screen->txtCode->isVisible());

    screen->SetBChange(false);
    // The return holds code 1 at this point. The click empties the code as a side effect, and that
    // change sets the flag.
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->cboCode->currentText(), QString());
    EXPECT_TRUE(screen->bChange());
    screen->setBoxText(QStringLiteral("cboCode"), QStringLiteral("5"));
    // Reset between the two assignments, because the change to 5 already marks an edit; what
    // follows must come from the change from 5 to 3.
    screen->SetBChange(false);
    screen->setBoxText(QStringLiteral("cboCode"), QStringLiteral("3"));
    EXPECT_TRUE(screen->bChange());
}

// Every load copies the code shown into txtCode, the hand-over of a recipient without a
// return too: the code of the return shown before does not stay behind, and its copy
// marks an edit unless the hand-over shows an account number.
TEST_F(Frm1099MSAScreen, EveryLoadCopiesTheCodeShown)
{
    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    pickCode(4);
    ASSERT_EQ(screen->txtCode->text(), QStringLiteral("4"));

    // Two passes: a recipient without an account number must leave an edit marked, one with A-77
    // must not.
    for (const QString& account : {QString(), QStringLiteral("A-77")}) {
        SCOPED_TRACE(account.toStdString());
        // Picked again in each pass, since the pass before ends with an empty code.
        pickCode(4);
        // The hand-over table is emptied first, so that the row inserted next is the one the
        // screen loads.
        exec(QStringLiteral("DELETE FROM TempInfo"));
        insertRow(QStringLiteral("TempInfo"),
                  {{"CompanyID", 5}, {"Comp_ID", "12-3456789"}, {"Name", "Acme Supply"}, {"City", "Springfield"},
                   {"State", "IL"}, {"Zip", "62704"}, {"SSN", "212-34-5678"}, {"PersID", 3}, {"LName", "Smith"},
                   {"EE_City", "Peoria"}, {"EE_State", "IL"}, {"EE_Zip", "61602"}, {"CONTROLID", account}});
        navigator.state.persId = 3;
        screen->SetSSN1099MSA(QStringLiteral("212-34-5678"));
        screen->Clear1099MSA();
        // Clearing the return leaves the old code in txtCode. This line pins that state down, so
        // the empty text found after SetInfo is known to be the work of the load.
        EXPECT_EQ(screen->txtCode->text(), QStringLiteral("4"));
        screen->SetInfo();
        EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("Smith"));
        EXPECT_EQ(screen->txtCode->text(), QString());
        EXPECT_EQ(screen->bChange(), account.isEmpty());
    }

    // The same rule for the payer's load: SetCompInfo also replaces the code left behind, and it
    // still reads the last row put into TempInfo.
    pickCode(2);
    screen->Clear1099MSA();
    screen->SetCompInfo();
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(screen->txtCode->text(), QString());
}

// Entering the code list leaves it closed.
TEST_F(Frm1099MSAScreen, EnteringTheCodeListOpensNothing)
{
    // The focus starts in another box, so that moving to the list really is an entry into it.
    screen->txtExcess->setFocus(Qt::TabFocusReason);
    screen->cboCode->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(screen->cboCode->hasFocus());
    // Lets waiting events run before the look at the list, so that an opening put off to the event
    // loop would be caught as well.
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen->cboCode->view()->isVisible());
}

// Box 5: a click marks the clicked box alone; a typed X marks a second one beside the
// first; a typed letter is dropped and empties nothing.
TEST_F(Frm1099MSAScreen, BoxFiveIsExclusiveOnAClickOnly)
{
    QTest::mouseClick(screen->txtHSA, Qt::LeftButton);
    QTest::mouseClick(screen->txtArcher, Qt::LeftButton);
    EXPECT_EQ((QStringList{screen->txtHSA->text(), screen->txtArcher->text(), screen->txtChoice->text()}),
              (QStringList{"", "X", ""}));
    // Typing goes round the exclusiveness of a click: txtArcher keeps its mark beside the new one,
    // a state the check lets pass. The dropped q empties nothing, unlike in the paired boxes of
    // the 1099-LTC.
    typeInto(screen->txtChoice, QStringLiteral("x"), screen->txtAcct);
    typeInto(screen->txtHSA, QStringLiteral("q"), screen->txtAcct);
    EXPECT_EQ((QStringList{screen->txtHSA->text(), screen->txtArcher->text(), screen->txtChoice->text()}),
              (QStringList{"", "X", "X"}));
    // The click starts from two marks and has to empty both of the other boxes, not just one.
    QTest::mouseClick(screen->txtHSA, Qt::LeftButton);
    EXPECT_EQ((QStringList{screen->txtHSA->text(), screen->txtArcher->text(), screen->txtChoice->text()}),
              (QStringList{"X", "", ""}));
}

// What a new user sees: Save with box 1 empty is refused with the focus left where it
// was; typed, saved and loaded back, every box shows what was typed, the code copied
// into txtCode again.
TEST_F(Frm1099MSAScreen, ANewReturnIsRefusedThenSavedAndComesBackAsTyped)
{
    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    typeInto(screen->txtFMV, QStringLiteral("300"), screen->txtAcct);
    QTest::mouseClick(screen->txtArcher, Qt::LeftButton);
    pickCode(4);
    // Remembered before the check, because a refusal must leave the focus on this same widget.
    QWidget* const focused = QApplication::focusWidget();
    EXPECT_FALSE(screen->Verify1099MSA());
    // The mark and the code have been set and just box 1 is missing, so the message is the amount
    // text alone, without a block of required fields.
    EXPECT_EQ(shownTexts(), QStringList{kNoAmount});
    EXPECT_EQ(QApplication::focusWidget(), focused);

    typeInto(screen->txtDistribution, QStringLiteral("1250"), screen->txtExcess);
    EXPECT_EQ(screen->txtDistribution->text(), QStringLiteral("1,250.00"));
    ASSERT_TRUE(screen->Verify1099MSA());
    screen->SetSSN1099MSA(QStringLiteral("234-56-7891"));
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-SA form added."));

    const QStringList shown = {"txtDistribution", "txtFMV", "cboCode", "txtArcher", "txt_EE_LName", "txtPayer"};
    // Collected after the boxes have laid out their texts, so box 1 is compared as 1,250.00.
    QStringList typed;
    for (const QString& name : shown)
        typed << screen->boxText(name);
    // Empties the screen, so that the texts compared after the load must have come from the stored
    // return.
    screen->Clear1099MSA();
    EXPECT_EQ(screen->cboCode->currentText(), QString());

    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [1099MSA]")).toLongLong();
    load(QStringLiteral("234-56-7891"), persId, 1);
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    EXPECT_EQ(loaded, typed);
    // txtCode is not among the compared boxes, so it is checked by itself. The load fills it by
    // copying the list's code, and this copy must not mark an edit.
    EXPECT_EQ(screen->txtCode->text(), QStringLiteral("4"));
    EXPECT_FALSE(screen->bChange());
    // Holds for a NULL as well as for an empty text, since both turn into an empty string.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT P_NAME2 FROM [1099MSA]")).toString().isEmpty());
}

} // namespace
