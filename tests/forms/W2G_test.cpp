#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "BoxesW2G.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "frmW2G.h"
#include "modW2G.h"

namespace {

// A complete W-2G on the screen: payer 5, winner 3, gross winnings, a date won and Keno.
ReturnValues sample()
{
    ReturnValues values(BoxesW2G());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtFullName", "Lucky's Casino"},    {"txtAddress", "1 Strip Rd"},
        {"txtState_Zip", "Reno, NV 89501"},   {"txtFed_ID", "12-3456789"},
        {"txtWinnerID", "234-56-7891"},       {"txtWinnerFirst", "Pat"},
        {"txtWinnerLast", "Lee"},             {"txtWinnerAddress", "9 Elm Rd"},
        {"txtWinnerState_Zip", "Peoria, IL 61602"}, {"txtAmt", "1,250.00"},
        {"txtDate", "03/14/2015"},            {"cboWagerCode", "5 - Keno"},
        {"txtLocalName", "Reno, City"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kWinner = QStringLiteral(
    "- Winner identification number is required.\r\n- Winner name is required.\r\n"
    "- Winner address is required.\r\n- Winner city is required.\r\n- Winner State is required.\r\n"
    "- Winner ZIP is required.");

TEST(VerifyW2G, StepsInOrderWithTheirMessageAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    const auto set = [](std::initializer_list<std::pair<const char*, const char*>> boxes) {
        return Set([boxes = QList<std::pair<const char*, const char*>>(boxes)](ReturnValues& v) {
            for (const auto& [box, text] : boxes)
                v.setText(box, text);
        });
    };
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        const char* focus;
    } cases[] = {
        {"complete", set({}), {}, ""},
        {"a winner TIN of ten characters", set({{"txtWinnerID", "12-3456789"}}),
         QStringLiteral("Please enter a valid SSN."), ""},
        {"a winner TIN of eleven characters and no city", set({{"txtWinnerState_Zip", ""}}), kWinner, ""},
        {"no payer TIN, no amount", set({{"txtFed_ID", ""}, {"txtWinnerLast", ""}, {"txtAmt", " "}}),
         QStringLiteral("- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
                        "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
                        "- Payer Federal identification number is required.\r\n")
             + kWinner + QStringLiteral("\r\n- Please enter an amount in Box 1."),
         ""},
        {"no amount", set({{"txtAmt", ""}}), QStringLiteral("Please enter an amount in Box 1."), ""},
        {"state winnings count as the amount", set({{"txtAmt", ""}, {"txtStateIncome", "10.00"}}), {}, ""},
        {"gross winnings without a date", set({{"txtDate", ""}}),
         QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX."), "txtDate"},
        {"no date", set({{"txtDate", "02/30/2015"}}), QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX."),
         "txtDate"},
        {"a state without its number", set({{"txtState", "NV"}}),
         QStringLiteral("Please enter State and Payer's State No. in Box 13."), ""},
        {"a state number without its state", set({{"txtStateID", "123"}}),
         QStringLiteral("Please enter State and Payer's State No. in Box 13."), ""},
        {"the Box 13 pair", set({{"txtState", "NV"}, {"txtStateID", "123"}}), {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = VerifyW2G(values, prefixes);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->message.text.startsWith(c.text)) << failure->message.text.toStdString();
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

TEST(FinishedW2G, ADateWonWithGrossWinningsOrTheCorrectionFinish)
{
    const struct {
        const char* date;
        const char* amount;
        const char* corrected;
        bool finished;
    } cases[] = {
        {"03/14/2015", "1,250.00", "", true}, {"03/14/2015", "0.00", "", false}, {"", "5", "", false},
        {"02/30/2015", "5", "", false},       {"", "", "X", true},
    };
    for (const auto& c : cases) {
        ReturnValues values = sample();
        values.setText("txtDate", c.date);
        values.setText("txtAmt", c.amount);
        values.setText("txtCorrected", c.corrected);
        EXPECT_EQ(FinishedW2G(values), c.finished) << c.date << "/" << c.amount << "/" << c.corrected;
    }
}

TEST(WagerCodesW2G, AnEntryIsStoredAsItsCodeAndItsWords)
{
    EXPECT_EQ(WagerCodes().size(), 10);
    EXPECT_EQ(WagerCode(QStringLiteral("4 - State-conducted lottery")), QStringLiteral("4"));
    EXPECT_EQ(WagerWords(QStringLiteral("4 - State-conducted lottery")), QStringLiteral("State-conducted lottery"));
    EXPECT_EQ(WagerCode(QString()), QString());
    EXPECT_EQ(WagerWords(QString()), QString());
}

class RecordW2G : public ReturnDataFile {
protected:
    QVariant column(const QString& name)
    {
        return scalar(QStringLiteral("SELECT ") + name
                      + QStringLiteral(" FROM [W2G] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = '1'"));
    }
    void saveSample()
    {
        // Both payers file under an SSN.
        ASSERT_EQ(db.Execute(QStringLiteral("UPDATE COMPANY SET E_SSN = ? WHERE COMPANYID = ?"),
                             {QStringLiteral("123-45-6789"), 5}, QStringLiteral("test")), 0);
        ASSERT_EQ(db.Execute(QStringLiteral("UPDATE COMPANY SET E_SSN = ? WHERE COMPANYID = ?"),
                             {QStringLiteral("987-65-4321"), 6}, QStringLiteral("test")), 0);
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 6}, {QStringLiteral("PersID"), 1},
                                             {QStringLiteral("SSN"), QStringLiteral("345-67-8912")},
                                             {QStringLiteral("COMP_ID"), QStringLiteral("old")}});
        ReturnValues values = sample();
        values.IdClient.clear();
        ASSERT_TRUE(SaveNewEmpW2G(db, values, ContextW2G(5), false));
        ASSERT_EQ(values.IdClient, QStringLiteral("1"));
    }
};

// The save: the wager's code and words apart, amounts and the locality without commas,
// the payer's TIN into its own recipients only, no e-file log, no account row.
TEST_F(RecordW2G, ASaveStoresTheWagerApartAndTouchesOnlyThisPayersRecipients)
{
    insertRow(QStringLiteral("1099G"), {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3},
                                        {QStringLiteral("P_NAME"), QStringLiteral("Old")},
                                        {QStringLiteral("P_NAME2"), QStringLiteral("Kept line")}});
    insertRow(QStringLiteral("W2G"), {{QStringLiteral("COMPFEDID"), 6}, {QStringLiteral("PERSID"), 1},
                                      {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                      {QStringLiteral("VOID"), QStringLiteral("X")}});
    saveSample();
    EXPECT_EQ(column("Box3"), QStringLiteral("5"));
    EXPECT_EQ(column("WagerType"), QStringLiteral("Keno"));
    EXPECT_EQ(column("Box1"), QStringLiteral("1250.00"));
    EXPECT_EQ(column("Box4"), QStringLiteral("03/14/2015"));
    EXPECT_EQ(column("Box18"), QStringLiteral("Reno City"));
    EXPECT_EQ(column("E_NAME"), QStringLiteral("Lucky\"s Casino"));
    EXPECT_EQ(column("FINISHED").toLongLong(), -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT W2G FROM Person WHERE COMPANYID = 5 AND PersID = 3")).toLongLong(), -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COMP_ID FROM Person WHERE COMPANYID = 5 AND PersID = 3")),
              QStringLiteral("123-45-6789"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COMP_ID FROM Person WHERE COMPANYID = 6")), QStringLiteral("old"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VOID FROM [W2G] WHERE COMPFEDID = 6")), QString());
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID")), 0);
    // The W-2G's copy reaches the 1099-G's payer name but leaves its second line.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM [1099G] WHERE COMPFEDID = 5")),
              QStringLiteral("Lucky\"s Casino"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME2 FROM [1099G] WHERE COMPFEDID = 5")), QStringLiteral("Kept line"));
}

// The delete: the boxes emptied and saved; without a date won the return is gone.
TEST_F(RecordW2G, ASaveWithoutADateWonRemovesTheReturn)
{
    saveSample();
    ReturnValues values = sample();
    for (const char* box : {"txtAmt", "txtDate", "cboWagerCode", "txtLocalName"})
        values.setText(box, "");
    ASSERT_TRUE(UpdateW2G(db, values, ContextW2G(5)));
    EXPECT_EQ(count(QStringLiteral("W2G")), 0);
}

TEST_F(RecordW2G, AnEmptyPayerNameStoresNothing)
{
    ReturnValues values = sample();
    values.setText("txtFullName", "");
    values.PersId.clear();
    EXPECT_FALSE(SaveNewEmpW2G(db, values, ContextW2G(5), true));
    EXPECT_EQ(count(QStringLiteral("W2G")), 0);
    EXPECT_EQ(count(QStringLiteral("Person")), 0);
}

class StillNavigator : public NavigatorLink {
public:
    const NavigatorState& State() const override { return state; }
    void PressNew() override {}
    void PressSave() override {}
    void PressDelete() override {}
    NavigatorState state;
};

class FrmW2GScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("W2G");
        navigator.state.payerKey = 5;
        screen = std::make_unique<frmW2G>(db, prompter);
        screen->AttachNavigator(&navigator);
        gNewFormSaved = false;
        gFormUpdateDone = false;
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        screen.reset();
        ReturnDataFile::TearDown();
    }

    StillNavigator navigator;
    std::unique_ptr<frmW2G> screen;
};

// What a new user sees: "5 - Keno" picked, a date won and gross winnings; saved, the
// winner is listed; loaded back the list shows the entry; emptied and saved, it is gone.
TEST_F(FrmW2GScreen, AWagerIsPickedSavedLoadedAndDeleted)
{
    const ReturnValues values = sample();
    for (const char* name : {"txtFullName", "txtAddress", "txtState_Zip", "txtFed_ID", "txtWinnerID",
                             "txtWinnerFirst", "txtWinnerLast", "txtWinnerAddress", "txtWinnerState_Zip", "txtAmt",
                             "txtDate"})
        screen->setBoxText(QString::fromLatin1(name), values.text(QString::fromLatin1(name)));
    screen->txtCompanyID->setText(QStringLiteral("5"));
    screen->cboWagerCode->setCurrentIndex(5);
    EXPECT_EQ(screen->cboWagerCode->currentText(), QStringLiteral("5 - Keno"));
    EXPECT_EQ(screen->txtTYPE->text(), QStringLiteral("5 - Keno"));
    ASSERT_TRUE(screen->VerifyW2G()) << (prompter.shown.isEmpty() ? "" : prompter.shown.at(0).text.toStdString());
    screen->SetSSNW2G(values.text(QStringLiteral("txtWinnerID")));
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New W-2G form added."));
    EXPECT_EQ(count(QStringLiteral("Person"), QStringLiteral("SSN = '234-56-7891' AND W2G <> 0")), 1);

    screen->ClearW2G();
    EXPECT_EQ(screen->cboWagerCode->currentText(), QString());
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSNW2G(values.text(QStringLiteral("txtWinnerID")));
    screen->SetLineObjW2G();
    screen->DisplayDate();
    EXPECT_EQ(screen->cboWagerCode->currentText(), QStringLiteral("5 - Keno"));
    EXPECT_EQ(screen->txtAmt->text(), QStringLiteral("1,250.00"));
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("03/14/2015"));
    EXPECT_FALSE(screen->bChange());

    // The navigator's Delete: the return's boxes emptied, then the save.
    screen->Clear2G();
    EXPECT_EQ(screen->cboWagerCode->currentText(), QString());
    EXPECT_TRUE(screen->txtAmt->text().isEmpty());
    gNewFormSaved = false;
    EXPECT_TRUE(screen->UpdateW2G());
    EXPECT_EQ(count(QStringLiteral("W2G")), 0);
}

} // namespace
