#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include "Boxes1099S.h"
#include "EntryScreenFixture.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "frm1098.h"
#include "frm1099S.h"
#include "mod1096.h"
#include "mod1099S.h"

namespace {

const QString kTin = QStringLiteral("234-56-7891");

// A complete 1099-S on the screen: filer 5, transferor 3 with an SSN, a date of closing,
// gross proceeds and the property's address in Box 3.
ReturnValues sample()
{
    ReturnValues values(Boxes1099S());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = kTin;
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Title"},         {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kTin},               {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},        {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "ESC-1"},
        {"txtDate", "12/31/2015"},          {"txtProceeds", "150,000.00"},
        {"txtNote1", "Pat's lot 4"},        {"txtNote4", "Peoria, IL"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("1099-S");
const QString kPayerLines = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.\r\n");
const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
    "- Recipient ZIP is required.\r\n- Please enter a valid date in Box 1.");
const QString kAmountLine = QStringLiteral("- Please enter amount in at least one Box 2 or 5.");

// The checks before saving in their order: the first message, and where the focus goes
// (only the date check moves it).
TEST(Verify1099S, StepsInOrderWithTheirFirstMessageAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        const char* focus;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, ""},
        {"an invalid SSN comes first", [](ReturnValues& v) {
             v.setText("txt_EE_SSN", "666-12-3456");
             v.setText("txtDate", "");
         },
         QStringLiteral("Please enter a valid SSN."), ""},
        {"no address, no payer, no amount",
         [](ReturnValues& v) {
             v.setText("txt_EE_Address", "");
             v.setText("txtPayer", "");
             v.setText("txtProceeds", "");
         },
         kPayerLines + kRecipientLines + QStringLiteral("\r\n") + kAmountLine, ""},
        {"no address", [](ReturnValues& v) { v.setText("txt_EE_Address", ""); }, kRecipientLines, ""},
        {"no amount", [](ReturnValues& v) { v.setText("txtProceeds", " "); },
         QStringLiteral("- Please enter a valid date in Box 1.\r\n") + kAmountLine, ""},
        {"Box 5 alone is an amount",
         [](ReturnValues& v) {
             v.setText("txtProceeds", "");
             v.setText("txtRealEstate", "12.00");
         },
         {}, ""},
        {"corrected without amounts still needs a date",
         [](ReturnValues& v) {
             v.setText("txtProceeds", "");
             v.setText("txtCorrected", "X");
             v.setText("txtDate", "");
         },
         QStringLiteral("Please enter a valid date in Box 1."), "txtDate"},
        {"a date that is none", [](ReturnValues& v) { v.setText("txtDate", "13/45/2015"); },
         QStringLiteral("Please enter a valid date in Box 1."), "txtDate"},
        {"void without date or amount",
         [](ReturnValues& v) {
             v.setText("txtProceeds", "");
             v.setText("txtDate", "");
             v.setText("txtVoid", "X");
         },
         {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1099S(values, prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        if (failure->message.title == u"Invalid SSN") {
            EXPECT_TRUE(failure->message.text.startsWith(c.text));
        } else {
            EXPECT_EQ(failure->message.text, c.text);
            EXPECT_EQ(failure->message.title, kTitle);
            EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        }
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

class Record1099S : public ReturnDataFile {
protected:
    QVariant column(const QString& name, const QString& idClient = QStringLiteral("1"), qint64 persId = 3)
    {
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099S] WHERE COMPFEDID = 5 AND PERSID = ? AND ID_CLIENT = ?"),
                      {persId, idClient});
    }
    QVariant personFlag(qint64 persId = 3)
    {
        return scalar(QStringLiteral("SELECT [1099S] FROM Person WHERE COMPANYID = 5 AND PersID = ?"), {persId});
    }
    // The sample saved as the first return of transferor 3, who is on file.
    void saveSample()
    {
        insertRow(QStringLiteral("Person"),
                  {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3}, {QStringLiteral("SSN"), kTin}});
        ReturnValues values = sample();
        values.IdClient.clear();
        ASSERT_TRUE(SaveNewEmp1099S(db, values, Context1099S(5), false));
        ASSERT_EQ(values.IdClient, QStringLiteral("1"));
    }
};

// A new return is stored with its boxes in stored form, finished, with its account
// number, and the payer keeps one e-file log row however often it saves.
TEST_F(Record1099S, ANewReturnIsStoredFinishedWithOneEfileLogRowPerPayer)
{
    saveSample();
    EXPECT_EQ(rows(QStringLiteral("SELECT TXTDATE, GROSS_PROC, TXT_NOTE1, TXT_NOTE4, R_LNAME, FINISHED FROM [1099S]")),
              (QList<QVariantList>{{"12/31/2015", "150000.00", "Pat\"s lot 4", "Peoria, IL", "O\"Brien", -1}}));
    EXPECT_EQ(personFlag().toLongLong(), -1);
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '1099S' AND AccountNumber = 'ESC-1'")), 1);

    ASSERT_TRUE(Update1099S(db, sample(), Context1099S(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT CompanyID, TaxForm, Pay_Year, FileIndicator, Agency FROM EFileLog")),
              (QList<QVariantList>{{5, "1099S", "2015", "OO", "IRS"}}));
}

// The middle name, the suffix and the account number are stored as typed, an apostrophe
// kept, in the return, in the new recipient's row and in the account-number row; names
// keep the stored form of text. The recipient's other returns take them in the form
// their own columns keep (the 1099-MISC's stored form of text).
TEST_F(Record1099S, AnApostropheInTheMiddleNameSuffixOrAccountIsStoredAsTyped)
{
    ReturnValues values = sample();
    values.IdClient.clear();
    values.PersId.clear();
    values.setText("txtMI", "D'");
    values.setText("txtSuffix", "O'K");
    values.setText("txtAcct", "A'1");
    ASSERT_TRUE(SaveNewEmp1099S(db, values, Context1099S(5), true));
    const qint64 persId = values.PersId.toLongLong();
    EXPECT_EQ(rows(QStringLiteral("SELECT R_MNAME, R_SUFFIX, ACCT_NO, R_LNAME FROM [1099S]")),
              (QList<QVariantList>{{"D'", "O'K", "A'1", "O\"Brien"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT MName, Suffix, ControlID, LName FROM PERSON WHERE PersID = ?"), {persId}),
              (QList<QVariantList>{{"D'", "O'K", "A'1", "O\"Brien"}}));
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '1099S' AND AccountNumber = ?"), {"A'1"}), 1);

    addReturn(5, persId, QStringLiteral("1"), kTin);
    ASSERT_TRUE(Update1099S(db, values, Context1099S(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT R_MNAME, R_SUFFIX, R_LNAME FROM [1099MISC]")),
              (QList<QVariantList>{{"D\"", "O\"K", "O\"Brien"}}));
}

// A date box holding no valid date keeps the stored date and leaves the return
// unfinished; a void save removes the row again and the paper 1096 no longer counts it.
TEST_F(Record1099S, AnInvalidDateKeepsTheStoredOneAndAVoidSaveRemovesTheReturn)
{
    saveSample();
    // A second transferor's return of the same filer.
    insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 4}, {"SSN", "345-67-8912"}});
    ReturnValues other = sample();
    other.PersId = QStringLiteral("4");
    other.IdClient.clear();
    other.CurrentTin = QStringLiteral("345-67-8912");
    other.setText("txt_EE_SSN", other.CurrentTin);
    other.setText("txtProceeds", "100.00");
    ASSERT_TRUE(SaveNewEmp1099S(db, other, Context1099S(5), false));
    ASSERT_NE(BuildTemp1096(db, 5, QStringLiteral("1099S")), Build1096Result::Failed);
    ASSERT_EQ(scalar(QStringLiteral("SELECT TotalAmt FROM [1096] WHERE [1099S] <> 0")).toString().toStdString(), "150100.00");

    ReturnValues values = sample();
    values.setText("txtDate", "12/31");
    ASSERT_TRUE(Update1099S(db, values, Context1099S(5)));
    EXPECT_EQ(column("TXTDATE"), QStringLiteral("12/31/2015"));
    EXPECT_EQ(column("FINISHED").toLongLong(), 0);
    EXPECT_EQ(column("PRINTED").toLongLong(), 0);

    // The navigator's Delete: the return's boxes emptied, VOID marked, saved.
    for (const char* box : {"txtDate", "txtProceeds", "txtNote1", "txtNote4"})
        values.setText(box, "");
    values.setText("txtVoid", "X");
    ASSERT_TRUE(Update1099S(db, values, Context1099S(5)));
    EXPECT_EQ(count(QStringLiteral("1099S")), 1);
    EXPECT_EQ(count(QStringLiteral("1099S"), QStringLiteral("PERSID = 4")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TotalAmt FROM [1096] WHERE [1099S] <> 0")).toString().toStdString(), "100.00");
}

// The dateless removal finds the return by the TIN now shown, also when the same save
// moved it to a new TIN.
TEST_F(Record1099S, ADatelessSaveAfterATinChangeRemovesTheReturn)
{
    saveSample();
    ReturnValues values = sample();
    values.setText("txt_EE_SSN", "345-67-8912");
    values.setText("txtDate", "");
    values.setText("txtCorrected", "X");
    ASSERT_TRUE(Update1099S(db, values, Context1099S(5)));
    EXPECT_EQ(count(QStringLiteral("1099S")), 0);
}

// The transferor's copies reach the W-2 rows of the same person with the street in the
// first street line; the second line stays.
TEST_F(Record1099S, TheStreetReachesTheW2sFirstStreetLine)
{
    saveSample();
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"EE_SSN", kTin},
                                     {"EE_ADDR1", "old street"}, {"EE_ADDR2", "Apt 2"}, {"EMP_CITY", "old city"}});
    ReturnValues values = sample();
    values.setText("txt_EE_Address", "12 O'Hara Way");
    ASSERT_TRUE(Update1099S(db, values, Context1099S(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT EE_ADDR1, EE_ADDR2, EMP_CITY, EE_LNAME FROM W2")),
              (QList<QVariantList>{{"12 O\"Hara Way", "Apt 2", "Peoria, IL 61602", "O\"Brien"}}));
}

// Box 3's lines print with apostrophes; the stored return keeps its double quotes.
TEST_F(Record1099S, BoxThreePrintsWithApostrophes)
{
    saveSample();
    PrintContext context;
    context.formKey = QStringLiteral("1099S");
    context.payerKey = 5;
    context.returns = {{3, QStringLiteral("1")}};
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT TXT_NOTE1, R_LNAME FROM Print99S")),
              (QList<QVariantList>{{QStringLiteral("Pat's lot 4"), QStringLiteral("O'Brien")}}));
    EXPECT_EQ(column("TXT_NOTE1"), QStringLiteral("Pat\"s lot 4"));
}

class Frm1099SScreen : public EntryScreenFixture<frm1099S> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frm1099S>::SetUp();
        showActive();
    }
};

// Leaving Box 1 with a payer chosen on the navigator: the years 1915 to 2015 pass, a
// later year and anything that is no date are refused with the focus back in the box.
TEST_F(Frm1099SScreen, LeavingBoxOneChecksTheDateOnlyWithAPayerChosen)
{
    const QString invalid = QStringLiteral("Please enter a valid date in Box 1 - XX/XX/XXXX.");
    const QString late = QStringLiteral("The year cannot be greater than current tax year.");
    const struct {
        bool payer;
        const char* text;
        QString message;
        MsgIcon icon;
    } cases[] = {
        {true, "12/31/2015", {}, MsgIcon::None},
        {true, "01/01/1915", {}, MsgIcon::None},
        {true, "01/01/2016", late, MsgIcon::Information},
        {true, "12/31/1914", invalid, MsgIcon::Critical},
        {true, "12.31.2015", invalid, MsgIcon::Critical},
        {true, "", {}, MsgIcon::None},
        {false, "13/45/2015", {}, MsgIcon::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompter.shown.clear();
        navigator.state.payerKey = c.payer ? std::optional<qint64>(5) : std::nullopt;
        screen->txtDate->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        screen->txtDate->setText(QString::fromLatin1(c.text));
        screen->txtProceeds->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.at(0).text, c.message);
        EXPECT_EQ(prompter.shown.at(0).icon, c.icon);
        EXPECT_EQ(prompter.shown.at(0).title, kTitle);
        EXPECT_EQ(QApplication::focusWidget(), screen->txtDate);
        // A refused date stays in the box as it stood.
        EXPECT_EQ(screen->txtDate->text(), QString::fromLatin1(c.text));
    }
}

// What a new user sees: digits typed into Box 1 come out as a date; the tax clear
// empties the return's boxes and the account number and keeps the transferor.
TEST_F(Frm1099SScreen, TypedDigitsBecomeADateAndTheTaxClearKeepsTheTransferor)
{
    showPayerAndRecipient(kTin);
    typeInto(screen->txtDate, QStringLiteral("12312015"), screen->txtProceeds);
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("12/31/2015"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    QTest::mouseClick(screen->txtConsiderations, Qt::LeftButton);
    QTest::mouseClick(screen->txtConsiderations, Qt::LeftButton);
    EXPECT_EQ(screen->txtConsiderations->text(), QStringLiteral("X"));

    screen->txtAcct->setText(QStringLiteral("ESC-1"));
    screen->txtCorrected->setText(QStringLiteral("X"));
    screen->lblIDClient->setText(QStringLiteral("2"));
    screen->TaxClear();
    for (QLineEdit* emptied : {screen->txtDate, screen->txtConsiderations, screen->txtAcct, screen->txtCorrected})
        EXPECT_EQ(emptied->text(), QString()) << emptied->objectName().toStdString();
    EXPECT_EQ(screen->txt_EE_SSN->text(), kTin);
    EXPECT_EQ(screen->lblIDClient->text(), QStringLiteral("2"));
}

// One run as the navigator drives it: a new return saved, loaded back as typed, voided
// (gone from the table) and undeleted (nothing comes back).
TEST_F(Frm1099SScreen, NewSaveReloadVoidAndUndelete)
{
    showPayerAndRecipient(kTin);
    typeInto(screen->txtDate, QStringLiteral("06302015"), screen->txtProceeds);
    typeInto(screen->txtProceeds, QStringLiteral("250000"), screen->txtNote1);
    typeInto(screen->txtNote1, QStringLiteral("Lot 4, O'Hara Addition"), screen->txtNote2);
    typeInto(screen->txtNote2, QStringLiteral("Peoria's west side"), screen->txtNote3);
    typeInto(screen->txtNote3, QStringLiteral("Peoria, IL 61602"), screen->txtNote4);
    typeInto(screen->txtNote4, QStringLiteral("Block 9"), screen->txtRealEstate);
    typeInto(screen->txtRealEstate, QStringLiteral("1200.5"), screen->txtAcct);
    EXPECT_TRUE(screen->bChange());
    ASSERT_TRUE(screen->Verify1099S());
    screen->SetSSN1099S(kTin);
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-S form added."));
    EXPECT_EQ(screen->cboAmount->count(), 1);

    const QStringList shown = {"txtDate", "txtProceeds", "txtNote1", "txtNote2", "txtNote3", "txtNote4",
                               "txtRealEstate", "txt_EE_LName"};
    QStringList typed;
    for (const QString& name : shown)
        typed << screen->boxText(name);
    EXPECT_EQ(typed.at(1), QStringLiteral("250,000.00"));
    screen->Clear1099S();
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [1099S]")).toLongLong();
    load(kTin, persId, 1);
    screen->DisplayDate();
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    EXPECT_EQ(loaded, typed);
    EXPECT_FALSE(screen->bChange());

    // Delete: the return's boxes emptied, VOID marked and saved; the return is gone.
    screen->Clear99S();
    screen->SetVoidMark(QStringLiteral("X"));
    EXPECT_TRUE(screen->Update1099S());
    EXPECT_EQ(count(QStringLiteral("1099S")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099S] FROM Person WHERE PersID = ?"), {persId}).toLongLong(), 0);
    // Undelete: the mark emptied and saved again; nothing is stored.
    screen->SetVoidMark(QString());
    screen->Update1099S();
    EXPECT_EQ(count(QStringLiteral("1099S")), 0);
}

// The VOID box of the 1099-S and of the 1098 has no entry step: the click that enters it
// marks it and leaves the mark unselected. Tab from it goes on to CORRECTED, whose entry
// selects its mark.
template <typename Screen>
class VoidMarkEntry : public EntryScreenFixture<Screen> {};
using VoidMarkScreens = ::testing::Types<frm1099S, frm1098>;
TYPED_TEST_SUITE(VoidMarkEntry, VoidMarkScreens);

TYPED_TEST(VoidMarkEntry, AClickEntersTheVoidBoxUnselectedAndTabGoesOnToCorrected)
{
    this->showActive();
    QLineEdit* voidMark = this->screen->txtVoid;
    QLineEdit* corrected = this->screen->txtCorrected;
    corrected->setText(QStringLiteral("X"));
    this->screen->box(QStringLiteral("txtAcct"))->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);

    QTest::mouseClick(voidMark, Qt::LeftButton);
    QTest::qWait(0);
    ASSERT_TRUE(voidMark->hasFocus());
    EXPECT_EQ(voidMark->text(), QStringLiteral("X"));
    EXPECT_EQ(this->navigator.deletePresses, 1);
    EXPECT_EQ(voidMark->selectedText(), QString());

    QTest::keyClick(voidMark, Qt::Key_Tab);
    QTest::qWait(0);
    ASSERT_TRUE(corrected->hasFocus());
    EXPECT_EQ(corrected->selectedText(), QStringLiteral("X"));
}

} // namespace
