/*
 * Tests the 5498-SA return, whose table and functions are named 5498MSA, from the check before
 * saving to the live screen. sample() supplies a complete return; the check tests alter it in
 * memory, and the Record5498MSA tests save it over one of two stored returns to see what changes
 * and what stays. The screen tests click and type, save, clear and load again, so that what is
 * shown can only come from the database. The last test follows one recipient from the 1099-MISC
 * screen to this one and compares the stored person at each stage.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "ActivationUpgrades.h"
#include "Boxes5498MSA.h"
#include "EntryScreenFixture.h"
#include "NavigatorData.h"
#include "frm1099MISC.h"
#include "frm5498MSA.h"
#include "mod5498MSA.h"

namespace {

// Shared by the sample, the stored rows and the screen tests; an update finds its row by it, so
// they have to agree.
const QString kTin = QStringLiteral("234-56-7891");

// A complete 5498-SA on the screen: payer 5, participant 3 with an SSN, Box 1 and an HSA.
ReturnValues sample()
{
    ReturnValues values(Boxes5498MSA());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    // The TIN the return was loaded under. An update looks the row up by this one and writes the
    // TIN in txt_EE_SSN, which is how a corrected TIN reaches its row.
    values.CurrentTin = kTin;
    values.TinIsSsn = true;
    // The apostrophe in "Employer's share" is there for the save test, which expects it stored as
    // a double quote.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Health Trust"},         {"txtAddress1", "1 Bank Sq"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kTin},                 {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},          {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"},   {"txtAcct", "HSA-1"},
        {"txtMSA", "1,234.50"},               {"txtHSA", "X"},
        {"txtDesc1", "Employer's share"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("5498-SA");
// The three blocks are built to be joined: this one ends in a line break, kRecipientLines has none
// at its end, and kAmountLine starts with one. Payer plus recipient plus amount thus reads as one
// list.
const QString kPayerLines = QStringLiteral(
    "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
    "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
    "- Payer Federal identification number is required.\r\n");
const QString kRecipientLines = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
    "- Recipient ZIP is required.");
const QString kAmountLine = QStringLiteral("\r\n- Please enter an amount in Box 1.");

// The check before saving: the TIN first ("APPLIED FOR" tested as an SSN), then the four
// missing-field texts, then the amount; no message moves the focus.
TEST(Verify5498MSA, FirstFailureWithItsTitleAndNoFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // Emptying this single box is enough for the whole recipient block of six lines.
    auto incomplete = [](ReturnValues& v) { v.setText("txt_EE_CSZ", ""); };
    // Box 1 is the only amount in the sample, so emptying it leaves none.
    auto noAmount = [](ReturnValues& v) { v.setText("txtMSA", ""); };
    // Passes when it is the only gap; the payer lines appear only together with an incomplete
    // recipient.
    auto noPayer = [](ReturnValues& v) { v.setText("txtPayer", ""); };
    const struct {
        const char* name;
        Set change;
        QString title;   // empty: the return may be saved
        // empty: the title alone is checked
        QString text;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, {}},
        {"Box 4 alone is an amount",
         [](ReturnValues& v) {
             v.setText("txtMSA", "");
             // Box 4 satisfies this check, although it does not make a return finished; the two
             // rules differ.
             v.setText("txtRollover", "5.00");
         },
         {}, {}},
        {"APPLIED FOR goes to the SSN test", [](ReturnValues& v) { v.setText("txt_EE_SSN", "APPLIED FOR"); },
         QStringLiteral("Invalid SSN"), {}},
        {"a rejected SSN before the missing fields",
         [&](ReturnValues& v) {
             // The city line is emptied as well, so the title "Invalid SSN" shows that the TIN
             // step wins over the missing fields.
             v.setText("txt_EE_SSN", "123-45-6789");
             incomplete(v);
         },
         QStringLiteral("Invalid SSN"), {}},
        {"payer, recipient and amount",
         [&](ReturnValues& v) {
             noPayer(v);
             incomplete(v);
             noAmount(v);
         },
         kTitle, kPayerLines + kRecipientLines + kAmountLine},
        {"payer and recipient",
         [&](ReturnValues& v) {
             noPayer(v);
             incomplete(v);
         },
         kTitle, kPayerLines + kRecipientLines},
        {"recipient and amount",
         [&](ReturnValues& v) {
             incomplete(v);
             noAmount(v);
         },
         kTitle, kRecipientLines + kAmountLine},
        {"recipient", incomplete, kTitle, kRecipientLines},
        {"a valid EIN while the SSN kind is shown", [](ReturnValues& v) { v.setText("txt_EE_SSN", "12-3456789"); },
         kTitle, kRecipientLines},
        {"no amount", noAmount, kTitle, QStringLiteral("Please enter an amount in Box 1.")},
        {"void without amount",
         [&](ReturnValues& v) {
             // The same gap without the void mark is refused with the Box 1 message.
             noAmount(v);
             v.setText("txtVoid", "X");
         },
         {}, {}},
        {"no payer but complete", noPayer, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify5498MSA(values, prefixes);
        if (c.title.isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.title, c.title);
        // The SSN cases leave the text empty, and then neither text nor icon is compared.
        if (!c.text.isEmpty()) {
            EXPECT_EQ(failure->message.text, c.text);
            EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        }
        // The box name is streamed so that a failure shows which box was named.
        EXPECT_TRUE(failure->box.isEmpty()) << failure->box.toStdString();
    }
}

// A participant with two returns, as an import leaves them: "1" and "2", both finished.
class Record5498MSA : public ReturnDataFile {
protected:
    // Person and both returns start with their flags at -1, so a save that should reset a flag has
    // something to reset.
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), kTin}, {QStringLiteral("5498MSA"), -1}});
        for (const char* idClient : {"1", "2"})
            insertRow(QStringLiteral("5498MSA"),
                      {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3},
                       {QStringLiteral("ID_CLIENT"), QString::fromLatin1(idClient)},
                       {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")}, {QStringLiteral("R_SSN"), kTin},
                       {QStringLiteral("MSA_CONTRI"), QStringLiteral("100.00")},
                       {QStringLiteral("ArcherMSA"), QStringLiteral("X")}, {QStringLiteral("FINISHED"), -1}});
    }
    // Reads one return in a fixed column order that the tests index by position: 0 is the TIN, 1
    // is Box 1 and 7 is FINISHED. A removed or unknown return gives an empty list.
    QVariantList returnRow(const QString& idClient)
    {
        const QList<QVariantList> found =
            rows(QStringLiteral("SELECT R_SSN, MSA_CONTRI, ROLLOVER, MARKET, HSA, ArcherMSA, DESC1, FINISHED "
                                "FROM [5498MSA] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                 {idClient});
        return found.isEmpty() ? QVariantList{} : found.first();
    }
    // Looks the person up by TIN as well, so after a correction the new TIN has to be passed.
    QVariant personFlag(const QString& tin = kTin)
    {
        return scalar(QStringLiteral("SELECT [5498MSA] FROM Person WHERE COMPANYID = 5 AND PersID = 3 AND SSN = ?"),
                      {tin});
    }
};

// Finished when Box 1, 2, 3 or 5 reads above zero or CORRECTED is marked, Box 4 not;
// the return's flag and the participant's follow each save.
TEST_F(Record5498MSA, FinishedRuleWithTheFlagsAfterEachSave)
{
    const struct {
        const char* box;
        const char* text;
        bool finished;
    } cases[] = {
        {"txtRollover", "500.00", false}, {"txtMarket", "1,000.00", true}, {"txt2000", "0.00", false},
        {"txt2001", "0.50", true},        {"txt2000", "3", true},          {"txtCorrected", "X", true},
    };
    // The cases run one after another on the same stored row. Its flag starts at -1 and goes 0,
    // -1, 0, -1, -1, -1, so the saves both reset it and set it again.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        ReturnValues values = sample();
        // The sample's 1,234.50 in Box 1 would make every case finished, so it is emptied before
        // the tested box is set.
        values.setText("txtMSA", "");
        values.setText(QString::fromLatin1(c.box), QString::fromLatin1(c.text));
        EXPECT_EQ(Finished5498MSA(values), c.finished);
        ASSERT_TRUE(Update5498MSA(db, values, Context5498MSA(5)));
        EXPECT_EQ(returnRow("1").value(7).toLongLong(), c.finished ? -1 : 0);
        // Return "2" is still stored as finished while this reads 0: the person's flag follows the
        // return just saved, not the sum of the returns.
        EXPECT_EQ(personFlag().toLongLong(), c.finished ? -1 : 0);
    }
}

// Saving return "1" writes that row alone, its description quoted; "2" keeps its boxes,
// marks and flag. A corrected TIN moves the open row and its flags only.
TEST_F(Record5498MSA, ASaveWritesTheOpenReturnAloneUnderTheShownTin)
{
    ReturnValues values = sample();
    values.setText("txtRollover", "7.00");
    ASSERT_TRUE(Update5498MSA(db, values, Context5498MSA(5)));
    // The whole row is rewritten from the boxes: "1,234.50" loses its comma, the Archer mark from
    // SetUp is emptied because the sample marks the HSA, and the unset MARKET becomes an empty
    // text.
    EXPECT_EQ(returnRow("1"), (QVariantList{kTin, "1234.50", "7.00", "", "X", "", "Employer\"s share", -1}));
    // Columns that were never filled still read as null here, unlike the empty texts that a save
    // writes.
    EXPECT_EQ(returnRow("2"), (QVariantList{kTin, "100.00", QVariant(), QVariant(), QVariant(), "X", QVariant(), -1}));

    const QString corrected = QStringLiteral("234-56-7892");
    // Person takes the new TIN first and its flag is set to 0, so the -1 expected below can only
    // come from the update.
    exec(QStringLiteral("UPDATE Person SET SSN = ?, [5498MSA] = 0"), {corrected});
    values.setText("txt_EE_SSN", corrected);
    ASSERT_TRUE(Update5498MSA(db, values, Context5498MSA(5)));
    EXPECT_EQ(returnRow("1").value(0), QVariant(corrected));
    EXPECT_EQ(returnRow("2").value(0), QVariant(kTin));
    EXPECT_EQ(personFlag(corrected).toLongLong(), -1);

    // Found by the TIN it was loaded under: with the old TIN remembered it is gone.
    EXPECT_FALSE(Update5498MSA(db, values, Context5498MSA(5)));
}

class Frm5498MSAScreen : public EntryScreenFixture<frm5498MSA> {
protected:
    // The base builds the screen; it must be active before focus and key events can be tested.
    void SetUp() override
    {
        EntryScreenFixture<frm5498MSA>::SetUp();
        showActive();
    }
    // The order is HSA, Archer, Choice, so {"", "X", ""} means that Archer alone is marked.
    QStringList marks() const
    {
        return {screen->txtHSA->text(), screen->txtArcher->text(), screen->txtChoice->text()};
    }
};

// Box 6: a click leaves exactly the clicked line marked; typed marks leave the others
// alone, so two may stand; a clear empties all three.
TEST_F(Frm5498MSAScreen, BoxSixClicksAreExclusiveTypingIsNot)
{
    showPayerAndRecipient();
    QTest::mouseClick(screen->txtHSA, Qt::LeftButton);
    QTest::mouseClick(screen->txtArcher, Qt::LeftButton);
    EXPECT_EQ(marks(), (QStringList{"", "X", ""}));
    // A second click on the marked line keeps the mark; a click never works as a toggle.
    QTest::mouseClick(screen->txtArcher, Qt::LeftButton);
    EXPECT_EQ(marks(), (QStringList{"", "X", ""}));
    EXPECT_TRUE(screen->bChange());

    // A typed small x shows as X and leaves Archer marked, which gives the two marks.
    typeInto(screen->txtChoice, QStringLiteral("x"), screen->txtAcct);
    EXPECT_EQ(marks(), (QStringList{"", "X", "X"}));
    screen->txtChoice->setFocus(Qt::TabFocusReason);
    // Backspace doesn't take a mark away, so the clears below are tested on marks that are still
    // there.
    QTest::keyClick(screen->txtChoice, Qt::Key_Backspace);
    EXPECT_EQ(screen->txtChoice->text(), QStringLiteral("X"));

    screen->Clear54MSA();
    EXPECT_EQ(marks(), (QStringList{"", "", ""}));
    // Marked again because the clear above left nothing for ClearAccountTypeMarks to empty.
    screen->txtHSA->setText(QStringLiteral("X"));
    screen->ClearAccountTypeMarks();
    EXPECT_EQ(marks(), (QStringList{"", "", ""}));
}

// A new return saved and loaded back: amounts as typed ("0" shown as 0.00), the mark,
// the hidden description with its apostrophe; the TIN kind box is the user's to tick
// and leaves the TIN alone.
TEST_F(Frm5498MSAScreen, ASavedNewReturnLoadsBackAsTyped)
{
    EXPECT_TRUE(screen->chkSSN->isEnabled());
    // isVisibleTo asks whether the box itself is hidden, whatever the state of the window.
    EXPECT_FALSE(screen->txtDesc1->isVisibleTo(screen.get()));
    showPayerAndRecipient(kTin);
    typeInto(screen->txtMSA, QStringLiteral("1000"), screen->txt2000);
    // A typed zero is kept as an amount: it is stored and shown as 0.00, not as an empty box.
    typeInto(screen->txtMarket, QStringLiteral("0"), screen->txtHSA);
    QTest::mouseClick(screen->txtHSA, Qt::LeftButton);
    // Set directly, since a hidden box can't receive the focus and keys.
    screen->txtDesc1->setText(QStringLiteral("Employer's share"));
    // Clicked twice: the TIN must not be laid out anew, and the second click brings the SSN kind
    // back before the check, which refuses a TIN of the other kind.
    screen->chkSSN->click();
    EXPECT_EQ(screen->txt_EE_SSN->text(), kTin);
    screen->chkSSN->click();
    ASSERT_TRUE(screen->Verify5498MSA());
    screen->SetSSN5498MSA(kTin);
    screen->SaveNewEmp();
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 5498-SA form added."));
    // The first return gets client id "1". Amounts are stored without a comma, 1000.00, and shown
    // again below as 1,000.00.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, MSA_CONTRI, MARKET, HSA, DESC1, FINISHED FROM [5498MSA]")),
              (QList<QVariantList>{{"1", "1000.00", "0.00", "X", "Employer\"s share", -1}}));

    // Empties the screen so that the texts below prove the load and are not left over from typing.
    screen->Clear5498MSA();
    // The save chose the person's id, so it is read back from the stored row.
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [5498MSA]")).toLongLong();
    load(kTin, persId, 1);
    EXPECT_EQ(screen->txtMSA->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(screen->txtMarket->text(), QStringLiteral("0.00"));
    EXPECT_EQ(screen->txtHSA->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txtDesc1->text(), QStringLiteral("Employer's share"));
    // Filling the boxes from the database must not count as a change by the user.
    EXPECT_FALSE(screen->bChange());
}

// What a user sees: a recipient added on the 1099-MISC screen and then picked on the
// 5498-SA screen shows the state and ZIP typed on the first; the 5498-SA saved there
// keeps them in every return of the recipient, and the recipient's row is already what
// the next start-up would make of it.
TEST_F(Frm5498MSAScreen, ARecipientAddedOnAnotherScreenKeepsItsStateAndZip)
{
    const QString cityLine = QStringLiteral("SPRINGFIELD, IL 62704");
    // The second screen gets its own navigator with a copy of the state, so its form key doesn't
    // replace the one that the 5498-SA screen uses.
    CountingNavigator miscNavigator;
    miscNavigator.state = navigator.state;
    frm1099MISC misc(db, prompter);
    miscNavigator.state.formKey = misc.FormKey();
    misc.AttachNavigator(&miscNavigator);
    const ReturnForm& form = misc.form();
    // Box names come from the form's description, as they differ between screens; only the rent
    // amount is named directly.
    for (const auto& [box, text] : QList<QPair<QString, QString>>{
             {form.PayerKeyBox, "5"}, {form.PayerTinBox, "12-3456789"}, {form.PayerNameBox, "Acme Supply"},
             {form.PayerAddress1Box, "1 Main St"}, {form.PayerCityLineBox, "Chicago, IL 60601"},
             {form.TinBox, kTin}, {form.FirstNameBox, "Pat"}, {form.LastNameBox, "Lee"},
             {form.AddressBox, "2 Elm St"}, {form.CityLineBox, cityLine}, {QStringLiteral("txtRent"), "10.00"}})
        misc.setBoxText(box, text);
    misc.chkSSN->setChecked(true);
    misc.SetTin(kTin);
    misc.SaveNewEmp();
    ASSERT_EQ(count(QStringLiteral("1099MISC")), 1);
    const QString person = QStringLiteral("SELECT PERSID, City, State, Zip, CountryCode, CountryName FROM PERSON");
    const QList<QVariantList> added = rows(person);
    ASSERT_EQ(added.size(), 1);
    // mid(1) skips the id that the save chose. The one city line is stored as three parts, and the
    // country is filled in although nothing was typed for it.
    EXPECT_EQ(added.at(0).mid(1), (QVariantList{"SPRINGFIELD", "IL", "62704", "US", "UNITED STATES"}));
    const qint64 persId = added.at(0).at(0).toLongLong();

    // The recipient is collected first and its id given to the navigator; SetInfo then fills the
    // cleared screen, where the three stored parts must join into the line as typed.
    ASSERT_TRUE(CollectInfo(db, 5, kTin, CollectSource::FinishedList));
    navigator.state.persId = persId;
    screen->SetSSN5498MSA(kTin);
    screen->Clear5498MSA();
    screen->SetInfo();
    EXPECT_EQ(screen->txt_EE_CSZ->text(), cityLine);

    typeInto(screen->txtMSA, QStringLiteral("100"), screen->txt2000);
    ASSERT_TRUE(screen->Verify5498MSA());
    // The row has to exist before the update, which returns false when it finds no return to
    // write.
    screen->Insert5498MSA();
    ASSERT_TRUE(screen->Update5498MSA());
    // UNION ALL keeps both equal lines; a plain UNION would merge them into one row and hide a
    // missing return.
    EXPECT_EQ(rows(QStringLiteral("SELECT R_CSZ FROM [5498MSA] UNION ALL SELECT R_CSZ FROM [1099MISC]")),
              (QList<QVariantList>{{cityLine}, {cityLine}}));
    EXPECT_EQ(rows(person), added);
    // The upgrades must find nothing to change in a row that the screens have written, so the
    // person is compared once more with its first stored state.
    RunEveryActivationUpgrades(db);
    EXPECT_EQ(rows(person), added);
}

} // namespace
