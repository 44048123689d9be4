#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "Boxes5498ESA.h"
#include "EntryScreenFixture.h"
#include "frm5498ESA.h"
#include "mod5498ESA.h"

namespace {

const QString kTin = QStringLiteral("234-56-7891");

// A complete 5498-ESA on the screen: payer 5, beneficiary 3 with an SSN, Box 1.
ReturnValues sample()
{
    ReturnValues values(Boxes5498ESA());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = kTin;
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Lincoln Trust"},        {"txtAddress1", "1 Bank Sq"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kTin},                 {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},          {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"},   {"txtAcct", "ESA-1"},
        {"txtESA", "1,234.50"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("5498-ESA");
const QString kPayerLines = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.\r\n");
const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
    "- Recipient ZIP is required.");
const QString kAmountLine = QStringLiteral("\r\n- Please enter an amount in Box 1 and/or 2.");

// The check before saving, step by step: the first message with its title; no step moves
// the focus.
TEST(Verify5498ESA, FirstFailureWithItsTitleAndNoFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    const struct {
        const char* name;
        Set change;
        QString title;   // empty: the return may be saved
        QString text;    // empty: the title alone is checked
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, {}},
        {"APPLIED FOR goes to the SSN test", [](ReturnValues& v) { v.setText("txt_EE_SSN", "APPLIED FOR"); },
         QStringLiteral("Invalid SSN"), {}},
        {"an EIN of an unknown prefix",
         [](ReturnValues& v) {
             v.setText("txt_EE_SSN", "99-1234567");
             v.TinIsSsn = false;
         },
         QStringLiteral("Invalid EIN"), QStringLiteral("Please enter a valid EIN.")},
        {"eleven digits in Box 2", [](ReturnValues& v) { v.setText("txtRollover", "12345678901"); },
         QStringLiteral("Tallyform for 2015"), QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99.")},
        {"no street", [](ReturnValues& v) { v.setText("txt_EE_Address", ""); }, kTitle, kRecipientLines},
        {"an SSN while the EIN kind is shown", [](ReturnValues& v) { v.TinIsSsn = false; }, kTitle, kRecipientLines},
        {"no payer, no street, no amount",
         [](ReturnValues& v) {
             v.setText("txtPayer", "");
             v.setText("txt_EE_Address", "");
             v.setText("txtESA", "");
         },
         kTitle, kPayerLines + kRecipientLines + kAmountLine},
        {"no payer but complete", [](ReturnValues& v) { v.setText("txtPayer", ""); }, {}, {}},
        {"no amount", [](ReturnValues& v) { v.setText("txtESA", "  "); }, kTitle,
         QStringLiteral("Please enter an amount in Box 1 and/or 2.")},
        {"void without amount",
         [](ReturnValues& v) {
             v.setText("txtESA", "");
             v.setText("txtVoid", "X");
         },
         {}, {}},
        {"corrected without amount",
         [](ReturnValues& v) {
             v.setText("txtESA", "");
             v.setText("txtCorrected", "X");
         },
         {}, {}},
        {"only Box 2 at zero", [](ReturnValues& v) {
             v.setText("txtESA", "");
             v.setText("txtRollover", "0.00");
         },
         {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify5498ESA(values, prefixes);
        if (c.title.isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.title, c.title);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(failure->message.text, c.text);
        }
        EXPECT_TRUE(failure->box.isEmpty()) << failure->box.toStdString();
    }
}

// A beneficiary with two returns, as an import leaves them: "1" and "2", both finished,
// each with a second name line.
class Record5498ESA : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), kTin}, {QStringLiteral("5498ESA"), -1}});
        for (const char* idClient : {"1", "2"})
            insertRow(QStringLiteral("5498ESA"),
                      {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3},
                       {QStringLiteral("ID_CLIENT"), QString::fromLatin1(idClient)},
                       {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")}, {QStringLiteral("R_SSN"), kTin},
                       {QStringLiteral("R_NAME2"), QStringLiteral("Imported Trust")},
                       {QStringLiteral("ESA_CONTRI"), QStringLiteral("100.00")}, {QStringLiteral("FINISHED"), -1}});
    }
    QVariantList returnRow(const QString& idClient)
    {
        const QList<QVariantList> found =
            rows(QStringLiteral("SELECT R_SSN, ESA_CONTRI, ROLLOVER, R_NAME2, R_LNAME, FINISHED FROM [5498ESA] "
                                "WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                 {idClient});
        return found.isEmpty() ? QVariantList{} : found.first();
    }
    QVariant personFlag(const QString& tin = kTin)
    {
        return scalar(QStringLiteral("SELECT [5498ESA] FROM Person WHERE COMPANYID = 5 AND PersID = 3 AND SSN = ?"),
                      {tin});
    }
};

// Finished when Box 1 or Box 2 reads above zero or CORRECTED is marked; the return's
// flag and the beneficiary's follow each save, an unfinished one resetting both.
TEST_F(Record5498ESA, FinishedRuleWithTheFlagsAfterEachSave)
{
    const struct {
        const char* box;
        const char* text;
        bool finished;
    } cases[] = {
        {"txtRollover", "0.01", true}, {"txtRollover", "0.00", false}, {"txtESA", "1,250.00", true},
        {"txtESA", "0", false},        {"txtCorrected", "X", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        ReturnValues values = sample();
        values.setText("txtESA", "");
        values.setText(QString::fromLatin1(c.box), QString::fromLatin1(c.text));
        EXPECT_EQ(Finished5498ESA(values), c.finished);
        ASSERT_TRUE(Update5498ESA(db, values, Context5498ESA(5)));
        EXPECT_EQ(returnRow("1").value(5).toLongLong(), c.finished ? -1 : 0);
        EXPECT_EQ(personFlag().toLongLong(), c.finished ? -1 : 0);
    }
}

// Saving return "1" writes that row alone: "2" keeps its boxes, second name and flag;
// the saved row's second name line is emptied, its texts stored quoted.
TEST_F(Record5498ESA, SavingOneReturnLeavesTheOtherAlone)
{
    ReturnValues values = sample();
    values.setText("txtESA", "");
    values.setText("txtRollover", "");
    values.setText("txtCorrected", "");
    ASSERT_TRUE(Update5498ESA(db, values, Context5498ESA(5)));
    EXPECT_EQ(returnRow("1"), (QVariantList{kTin, "", "", "", "O\"Brien", 0}));
    EXPECT_EQ(returnRow("2"), (QVariantList{kTin, "100.00", QVariant(), "Imported Trust", QVariant(), -1}));
    EXPECT_EQ(personFlag().toLongLong(), 0);
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '5498ESA' AND ClientID = '1'")), 1);
}

// A TIN corrected on the screen: the row stored under the old TIN takes the new one, and
// the flags are set under the new TIN; the beneficiary's other return keeps its TIN.
TEST_F(Record5498ESA, ACorrectedTinMovesTheOpenReturnAndItsFlags)
{
    const QString corrected = QStringLiteral("234-56-7892");
    exec(QStringLiteral("UPDATE Person SET SSN = ?, [5498ESA] = 0"), {corrected});
    ReturnValues values = sample();
    values.setText("txt_EE_SSN", corrected);
    ASSERT_TRUE(Update5498ESA(db, values, Context5498ESA(5)));
    EXPECT_EQ(returnRow("1").value(0), QVariant(corrected));
    EXPECT_EQ(returnRow("1").value(1), QVariant("1234.50"));
    EXPECT_EQ(returnRow("1").value(5).toLongLong(), -1);
    EXPECT_EQ(returnRow("2").value(0), QVariant(kTin));
    EXPECT_EQ(personFlag(corrected).toLongLong(), -1);
}

// The guards: with no payer name or no TIN nothing is stored; a void save removes the
// return and the 1096 summary is rebuilt without it.
TEST_F(Record5498ESA, GuardsStoreNothingAndAVoidSaveRemovesTheReturn)
{
    ReturnValues values = sample();
    values.setText("txtPayer", "");
    EXPECT_FALSE(Update5498ESA(db, values, Context5498ESA(5)));
    EXPECT_EQ(returnRow("1").value(1), QVariant("100.00"));

    values = sample();
    values.setText("txtESA", "");
    values.setText("txtVoid", "X");
    ASSERT_TRUE(Update5498ESA(db, values, Context5498ESA(5)));
    EXPECT_TRUE(returnRow("1").isEmpty());
    EXPECT_EQ(returnRow("2").value(1), QVariant("100.00"));
}

// A new beneficiary's PERSON row: three blanks after the TIN whatever its length, the
// names in their stored form, CHKSSN from the TIN kind box.
TEST_F(Record5498ESA, ANewBeneficiarysListLineHasThreeBlanksAfterAnyTin)
{
    const struct {
        qint64 persId;
        const char* tin;
        bool ssn;
        const char* middle;
        const char* nameList;
    } cases[] = {
        {7, "12-3456789", false, "Q", "12-3456789   O\"Brien, Pat Q"},
        {8, "345-67-8912", true, "", "345-67-8912   O\"Brien, Pat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tin);
        ReturnValues values = sample();
        values.PersId = QString::number(c.persId);
        values.TinIsSsn = c.ssn;
        values.setText("txt_EE_SSN", QString::fromLatin1(c.tin));
        values.setText("txtMI", QString::fromLatin1(c.middle));
        ASSERT_TRUE(InsertEmp5498ESA(db, values));
        EXPECT_EQ(rows(QStringLiteral("SELECT NameList, CHKSSN, LName FROM Person WHERE COMPANYID = 5 AND PersID = ?"),
                       {c.persId}),
                  (QList<QVariantList>{{QString::fromLatin1(c.nameList), c.ssn ? -1 : 0, "O\"Brien"}}));
    }
}

class Frm5498ESAScreen : public EntryScreenFixture<frm5498ESA> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frm5498ESA>::SetUp();
        showActive();
    }
};

// Eleven digits are refused with the maximum message and the focus back; ten digits are
// formatted, and an amount above zero hands the navigator's working position to txtIndex.
TEST_F(Frm5498ESAScreen, AmountsAreLimitedAndHandOverTheWorkingPosition)
{
    showPayerAndRecipient();
    navigator.state.workingIndex = 4;
    typeInto(screen->txtESA, QStringLiteral("12345678901"), screen->txtRollover);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtESA);
    EXPECT_TRUE(screen->txtIndex->text().isEmpty());

    typeInto(screen->txtESA, QStringLiteral("1234567890"), screen->txtRollover);
    EXPECT_EQ(screen->txtESA->text(), QStringLiteral("1,234,567,890.00"));
    EXPECT_EQ(screen->txtIndex->text(), QStringLiteral("4"));
    navigator.state.workingIndex = 7;
    typeInto(screen->txtRollover, QStringLiteral("0"), screen->txtAcct);
    EXPECT_EQ(screen->txtIndex->text(), QStringLiteral("4"));
}

// CORRECTED with a payer shown empties the return's boxes without a notice and keeps the
// account number; the TIN kind switch lays the TIN out again.
TEST_F(Frm5498ESAScreen, CorrectedEmptiesTheReturnAndTheTinKindReformats)
{
    showPayerAndRecipient(QStringLiteral("123-45-6789"));
    screen->txtAcct->setText(QStringLiteral("A-1"));
    screen->txtESA->setText(QStringLiteral("10.00"));
    screen->txtRollover->setText(QStringLiteral("20.00"));
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->txtESA->text().isEmpty());
    EXPECT_TRUE(screen->txtRollover->text().isEmpty());
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("A-1"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    screen->chkSSN->click();
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("FID"));
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("12-3456789"));
    screen->chkSSN->click();
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("123-45-6789"));
}

// A new return saved through SaveNewEmp and loaded back shows what was typed; its
// notice stays until the next clear.
TEST_F(Frm5498ESAScreen, ASavedNewReturnLoadsBackAsTyped)
{
    showPayerAndRecipient(kTin);
    typeInto(screen->txtESA, QStringLiteral("1234.5"), screen->txtRollover);
    typeInto(screen->txtRollover, QStringLiteral("0"), screen->txtAcct);
    typeInto(screen->txtAcct, QStringLiteral("O'Brien-12"), screen->txtESA);
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("OBrien-12"));
    ASSERT_TRUE(screen->Verify5498ESA());
    screen->SetSSN5498ESA(kTin);
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 5498-ESA form added."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_CLIENT FROM [5498ESA]")), QVariant("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_NAME2 FROM [5498ESA]")), QVariant(""));

    screen->Clear5498ESA();
    EXPECT_FALSE(screen->lblRecordUpdated->isVisible());
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [5498ESA]")).toLongLong();
    load(kTin, persId, 1);
    EXPECT_EQ(screen->txtESA->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(screen->txtRollover->text(), QStringLiteral("0.00"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("OBrien-12"));
    EXPECT_FALSE(screen->bChange());
}

} // namespace
