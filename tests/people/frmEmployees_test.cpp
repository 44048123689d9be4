#include "frmEmployees.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PayerDataFile.h"
#include "Eventually.h"
#include "PayerScreenSteps.h"
#include "PayerScreenGlobals.h"
#include "RecipientScreenHost.h"
#include "ReferenceFills.h"
#include "ScreenCombos.h"
#include "X11Keys.h"
#include "frmMasterPayers.h"

namespace {

// The navigator and main window as an entry screen opener leaves them; records what
// the recipient screen asks of them.
struct NavigatorHost : RecipientScreenHost {
    QString payerKey;
    QString recipientTin;
    QString formKey = QStringLiteral("W2");
    QString deleteCaption = QStringLiteral("&Delete");
    QStringList calls;

    QString navigatorPayerKey() const override { return payerKey; }
    QString navigatorFormKey() const override { return formKey; }
    QString navigatorRecipientTin() const override { return recipientTin; }
    QString navigatorDeleteCaption() const override { return deleteCaption; }
    void selectNavigatorTopList() override { calls.append(QStringLiteral("top list")); }
    void listRecipients() override { calls.append(QStringLiteral("recipients")); }
    void listFinished(const QString& key) override { calls.append(QStringLiteral("finished ") + key); }
    void searchNavigator(const QString& tin) override { calls.append(QStringLiteral("search ") + tin); }
    void setMainPayerCaption(const QString& text) override { calls.append(QStringLiteral("payer panel ") + text); }
    void setCompanyIndex(const QString& text) override { calls.append(QStringLiteral("index ") + text); }
};

const QString kSaved =
    QStringLiteral("Recipient Data|Your changes have been saved and all recipient information will now be updated in "
                   "the tax form.");

}

class RecipientScreen : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        ASSERT_TRUE(FillSSACountry(db));
        gPayerEditFromForm = true;
        gPayerEditFromMaster = true;
        gCurrentPayer.clear();
        addPayer(3, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
        addPayer(4, QStringLiteral("Beta"), QStringLiteral("98-7654321"));
    }
    void TearDown() override
    {
        dispose(overview);
        PayerDataFile::TearDown();
    }

    void addW2(qint64 payer, qint64 pers, const QString& lastName)
    {
        insertRow("W2", {{"COMPFEDID", payer}, {"PERSID", pers}, {"ID_CLIENT", "1"}, {"EE_LNAME", lastName}});
    }

    // Opened by an entry screen of the navigator's payer 3.
    frmEmployees* fromEntryScreen(bool addNew)
    {
        gPayerEditFromForm = true;
        gPayerEditFromMaster = false;
        host.payerKey = QStringLiteral("3");
        auto* screen = new frmEmployees(db, prompter, nullptr);
        screen->setHost(&host);
        screen->Form_Load();
        screen->chkChgMade->setChecked(!addNew);
        screen->chkNewRec->setChecked(addNew);
        if (addNew) {
            screen->txtCompanyID->setText(host.payerKey);
            screen->cmdBlankScreen->click();
        }
        screen->setWindowTitle(addNew ? QStringLiteral("Add Recipient") : QStringLiteral("Edit Recipient"));
        return screen;
    }

    // Opened by the overview to edit one of its payer's recipients.
    frmEmployees* fromOverview(const QString& payer, const QString& recipient)
    {
        gPayerEditFromForm = false;
        gPayerEditFromMaster = true;
        overview = new frmMasterPayers(db, prompter, nullptr);
        overview->lblPayerID->setText(payer);
        overview->lblRecipientID->setText(recipient);
        auto* screen = new frmEmployees(db, prompter, overview);
        screen->setHost(&host);
        screen->setOverview(overview);
        screen->Form_Load();
        screen->chkChgMade->setChecked(true);
        screen->chkNewRec->setChecked(false);
        screen->setWindowTitle(QStringLiteral("Edit Recipient"));
        return screen;
    }

    NavigatorHost host;
    QPointer<frmMasterPayers> overview;
};

TEST_F(RecipientScreen, AddingARecipientWithoutACityShowsTheMessageAndWritesNothing)
{
    QPointer<frmEmployees> screen = fromEntryScreen(true);
    EXPECT_EQ(screen->pnlCount->text(), "New recipient/payee");
    EXPECT_EQ(screen->txtNewPersID->text(), "1");
    EXPECT_TRUE(screen->optSSN->isChecked());
    for (QPushButton* command : {screen->cmdNew, screen->cmdSave, screen->cmdDelete})
        EXPECT_FALSE(command->isEnabled());
    EXPECT_EQ(screen->txtCity->text(), "City");
    ASSERT_TRUE(activate(screen));

    screen->txtSSN->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtSSN, "123456788");
    screen->txtFName->setFocus(Qt::TabFocusReason);   // leaving the TIN box lays it out
    EXPECT_EQ(screen->txtSSN->text(), "123-45-6788");
    QTest::keyClicks(screen->txtFName, "Ann");
    QTest::keyClicks(screen->txtLName, "Lee");
    screen->txtAddress1->setText("12 King St");
    screen->cboState->setEditText("DE");
    screen->txtZip->setText("19901");
    screen->txtCity->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtCity, "x");           // typing there enables New and Save
    QTest::keyClick(screen->txtCity, Qt::Key_Backspace);
    ASSERT_TRUE(screen->cmdSave->isEnabled());
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();

    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1) << shown().join("\n").toStdString();
    EXPECT_EQ(prompter.shown.first().text, "Please complete recipient/payee's city.");
    EXPECT_EQ(prompter.shown.first().title, "Recipient Data");
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtCity);
    EXPECT_EQ(count("PERSON"), 0);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());

    QTest::keyClicks(screen->txtCity, "Dover");
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(shown().mid(1), QStringList{kSaved});
    EXPECT_EQ(rows("SELECT PersID, COMPANYID, Comp_ID, SSN, FNAME, LNAME, CITY, STATE, ZIP, NAMELIST FROM PERSON"),
              (QList<QVariantList>{{1, 3, "12-3456789", "123-45-6788", "Ann", "Lee", "Dover", "DE", "19901",
                                    "123-45-6788   Lee, Ann"}}));
    EXPECT_EQ(host.calls.mid(0, 3), (QStringList{"recipients", "finished W2", "search 123-45-6788"}));
    EXPECT_TRUE(!screen || !screen->isVisible());
    dispose(screen);
}

// The TIN box the recipient screen opens in is entered: its dashes go and its digits are
// selected, so the first keys replace them.
TEST_F(RecipientScreen, TheTinTheScreenOpensInIsEnteredBareAndSelected)
{
    addRecipient(3, 7, "123-45-6788");
    QPointer<frmEmployees> screen = fromOverview("3", "7");
    ASSERT_TRUE(activate(screen));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtSSN);
    EXPECT_TRUE(eventuallyEquals([&] { return screen->txtSSN->selectedText(); }, QStringLiteral("123456788")));
    EXPECT_EQ(screen->txtSSN->text(), "123456788");
    dispose(screen);
}

// Every change of the recipient's boxes marks unsaved data while a TIN is shown, the
// user's and the screen's own. Opened and closed at once, the screen asks nothing, though
// the focus it opens in shows the TIN without its dashes; leaving the TIN box lays it out
// again, a change; text the screen writes is a change too, and with no TIN shown nothing
// is.
TEST_F(RecipientScreen, EveryChangeMarksUnsavedDataWhileATinIsShown)
{
    addRecipient(3, 7, "123-45-6788");
    QPointer<frmEmployees> screen = fromOverview("3", "7");
    ASSERT_EQ(screen->txtLName->text(), "LEE");
    EXPECT_FALSE(screen->hasUnsavedEdits());
    ASSERT_TRUE(activate(screen));
    ASSERT_EQ(QApplication::focusWidget(), screen->txtSSN);
    EXPECT_TRUE(eventuallyEquals([&] { return screen->txtSSN->text(); }, QStringLiteral("123456788")));
    EXPECT_FALSE(screen->hasUnsavedEdits());
    screen->close();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    EXPECT_TRUE(!screen || !screen->isVisible());
    dispose(screen);

    screen = fromOverview("3", "7");
    ASSERT_TRUE(activate(screen));
    screen->txtLName->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(screen->txtSSN->text(), "123-45-6788");
    EXPECT_TRUE(screen->hasUnsavedEdits());
    dispose(screen);

    for (const auto& [name, write] : std::initializer_list<std::pair<const char*, std::function<void(frmEmployees&)>>>{
             {"a state", [](frmEmployees& shown) { shown.cboState->setEditText("MD"); }},
             {"a city", [](frmEmployees& shown) { shown.txtCity->setText("DOVER HEIGHTS"); }},
             {"a country", [](frmEmployees& shown) { ShowCountryEntry(*shown.cboCountry, "CANADA"); }}}) {
        SCOPED_TRACE(name);
        screen = fromOverview("3", "7");
        write(*screen);
        EXPECT_TRUE(screen->hasUnsavedEdits());
        dispose(screen);
    }
    // Typed without a TIN, a change marks nothing.
    addRecipient(3, 8, "");
    screen = fromOverview("3", "8");
    ASSERT_TRUE(activate(screen));
    screen->txtCity->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtCity, "X");
    EXPECT_FALSE(screen->hasUnsavedEdits());
    dispose(screen);
    // A TIN applied for reads the same once left: the keys typed then are the change.
    addRecipient(3, 9, "APPLIED FOR");
    for (const char* box : {"txtFName", "txtSSN", "cboState"}) {
        SCOPED_TRACE(box);
        screen = fromOverview("3", "9");
        ASSERT_TRUE(activate(screen));
        auto* edited = screen->findChild<QWidget*>(QString::fromLatin1(box));
        ASSERT_NE(edited, nullptr);
        edited->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ASSERT_FALSE(screen->hasUnsavedEdits());
        if (edited == screen->cboState) {
            screen->cboState->setCurrentIndex(-1);
            const int picked = screen->cboState->findText("MD");
            screen->cboState->setCurrentIndex(picked);
            Q_EMIT screen->cboState->activated(picked);
        } else {
            QTest::keyClick(edited, Qt::Key_End);
            QTest::keyClick(edited, Qt::Key_Backspace);
        }
        EXPECT_TRUE(screen->hasUnsavedEdits());
        dispose(screen);
    }
    // A key the state box takes as nothing still empties the code it was typed over.
    screen = fromOverview("3", "9");
    ASSERT_TRUE(activate(screen));
    screen->cboState->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    ASSERT_EQ(screen->cboState->currentText().size(), 2);
    ASSERT_FALSE(screen->hasUnsavedEdits());
    QTest::keyClick(screen->cboState, Qt::Key_7, Qt::NoModifier);
    EXPECT_EQ(screen->cboState->currentText(), QString());
    EXPECT_TRUE(screen->hasUnsavedEdits());
    dispose(screen);

    // The second street line's placeholder, shown on entering, is no change of its own.
    screen = fromOverview("3", "9");
    ASSERT_TRUE(activate(screen));
    screen->txtAddress2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen->txtAddress2->text(), "Address 2");   // the placeholder, replaced by the first key
    EXPECT_FALSE(screen->hasUnsavedEdits());
    QTest::keyClicks(screen->txtAddress2, "Apt 4");
    EXPECT_TRUE(screen->hasUnsavedEdits());

    // Closing through the close box asks; Yes keeps the screen open to save.
    prompter.answers.enqueue(MsgResult::Yes);
    screen->close();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text,
              "you have unsaved data.  Click Save on the form screen to save your data and continue.");
    EXPECT_EQ(prompter.shown.first().buttons, MsgButtons::YesNo);

    // Cancel closes without asking, and the main window shows no payer afterwards.
    screen->cmdClose->click();
    QTest::qWait(0);
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(!screen || !screen->isVisible());
    EXPECT_EQ(gCurrentPayer, "Select Payer");
    EXPECT_EQ(gSummaryPayerName, "Select Payer");
    EXPECT_TRUE(host.calls.contains("payer panel Select Payer"));
    EXPECT_TRUE(host.calls.contains("index -1"));
    EXPECT_EQ(scalar("SELECT ADDRESS2 FROM PERSON WHERE PersID = 9").toString(), QString());
    dispose(screen);
}

// A recipient stored without a city or a ZIP shows the box empty; Tab through it puts the
// placeholder back, a change of the box the screen writes: the close box then asks. What
// the load itself writes (the city and ZIP of a recipient without a street) is no change.
TEST_F(RecipientScreen, TabbingThroughAnEmptyCityOrZipThatTheScreenFillsIsAChange)
{
    addRecipient(3, 7, "APPLIED FOR", {{"CITY", ""}, {"ZIP", ""}});
    addRecipient(3, 8, "APPLIED FOR", {{"ADDRESS1", ""}});
    QPointer<frmEmployees> screen = fromOverview("3", "8");
    ASSERT_EQ(screen->txtCity->text(), "CITY");
    EXPECT_FALSE(screen->hasUnsavedEdits());
    dispose(screen);

    for (const auto& [box, filled] : {std::pair{"txtCity", "City"}, std::pair{"txtZip", "ZIP"}}) {
        SCOPED_TRACE(box);
        prompter.shown.clear();
        screen = fromOverview("3", "7");
        ASSERT_TRUE(activate(screen));
        auto* passed = screen->findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(passed, nullptr);
        passed->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ASSERT_EQ(passed->text(), QString());
        ASSERT_FALSE(screen->hasUnsavedEdits());
        QTest::keyClick(passed, Qt::Key_Tab);
        EXPECT_FALSE(passed->hasFocus());
        EXPECT_EQ(passed->text(), QString::fromLatin1(filled));
        EXPECT_TRUE(screen->hasUnsavedEdits());

        screen->close();
        ASSERT_TRUE(screen);
        EXPECT_EQ(shown(), QStringList{"Recipient Data|you have unsaved data.  Click Save on the form screen to save "
                                       "your data and continue."});
        dispose(screen);
    }
}

// A key into the postal code goes in as a capital, whatever its case, and marks no unsaved
// data either way: the postal code and the locale stand outside the boxes whose edits do.
TEST_F(RecipientScreen, APostalCodeKeyMarksNothingInEitherCase)
{
    addRecipient(3, 7, "123-45-6788",
                 {{"STATE", ""}, {"ZIP", ""}, {"CITY", "TORONTO"}, {"COUNTRYCODE", "CA"}, {"COUNTRYNAME", "CANADA"},
                  {"PROVINCE", "ON"}, {"POSTALCODE", "M5V 2T"}});
    for (const auto& [key, typed] : {std::pair{"m", "M5V 2TM"}, std::pair{"M", "M5V 2TM"}}) {
        SCOPED_TRACE(key);
        QPointer<frmEmployees> screen = fromOverview("3", "7");
        ASSERT_TRUE(activate(screen));
        ASSERT_FALSE(screen->txtPostal->isHidden());
        screen->txtPostal->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        QTest::keyClick(screen->txtPostal, Qt::Key_End);
        QTest::keyClicks(screen->txtPostal, QString::fromLatin1(key));
        EXPECT_EQ(screen->txtPostal->text(), QString::fromLatin1(typed));
        EXPECT_FALSE(screen->hasUnsavedEdits());
        dispose(screen);
    }
}

TEST_F(RecipientScreen, TheOverviewsRecipientIsShownInItsCountry)
{
    addRecipient(3, 7, "123-45-6788",
                 {{"LNAME", "O\"NEIL"}, {"STATE", ""}, {"ZIP", ""}, {"CITY", "TORONTO"}, {"COUNTRYCODE", "CA"},
                  {"COUNTRYNAME", "CANADA"}, {"PROVINCE", "ON"}, {"POSTALCODE", "M5V 2T6"}});
    addRecipient(4, 2, "123-45-6780", {{"FNAME", "ZZZ"}});
    QPointer<frmEmployees> screen = fromOverview("3", "7");

    EXPECT_EQ(screen->txtPersID->text(), "7");
    EXPECT_EQ(screen->txtCompanyID->text(), "3");
    EXPECT_EQ(screen->txtComp_ID->text(), "12-3456789");
    EXPECT_EQ(screen->txtLName->text(), "O'NEIL");
    EXPECT_EQ(screen->txtOldSSN->text(), "123-45-6788");
    EXPECT_TRUE(screen->optSSN->isChecked());
    EXPECT_TRUE(screen->cboCountry->currentText().startsWith("CANADA"));
    EXPECT_EQ(screen->txtCountryCode->text(), "CA");
    EXPECT_EQ(screen->cboProvince->currentText(), "ON");
    EXPECT_TRUE(screen->cboProvince->isEnabled());
    EXPECT_TRUE(screen->txtLocale->text().isEmpty());
    EXPECT_FALSE(screen->cboState->isEnabled());
    EXPECT_TRUE(screen->txtZip->isHidden());
    EXPECT_FALSE(screen->txtPostal->isHidden());
    EXPECT_EQ(screen->txtPostal->text(), "M5V 2T6");
    EXPECT_EQ(screen->lblZip->text(), "Postal code: ");
    EXPECT_EQ(screen->cboTaxForm->count(), 25);
    // Loading a recipient leaves every other recipient's names alone, "ZZZ" among them.
    EXPECT_EQ(scalar("SELECT FNAME FROM PERSON WHERE COMPANYID = 4").toString(), "ZZZ");

    // Picking a foreign country puts the locale box where the province list was.
    screen->cboCountry->setEditText("FRANCE");
    screen->cboCountry_Click();
    EXPECT_EQ(screen->txtCountryCode->text(), "FR");
    EXPECT_EQ(screen->txtCountryName->text(), "FRANCE");
    EXPECT_TRUE(screen->cboProvince->isHidden());
    EXPECT_FALSE(screen->txtLocale->isHidden());
    EXPECT_FALSE(screen->cboProvince->isEnabled());
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    dispose(screen);
}

TEST_F(RecipientScreen, ASavedEditReachesTheReturnsAndTheNavigator)
{
    addRecipient(3, 7, "123-45-6788");
    addRecipient(4, 7, "123-45-6788");
    addW2(3, 7, "LEE");
    addW2(4, 7, "LEE");
    host.recipientTin = QStringLiteral("123-45-6788");
    host.deleteCaption = QStringLiteral("&Cancel");
    QPointer<frmEmployees> screen = fromEntryScreen(false);
    ASSERT_TRUE(activate(screen));   // the activation loads the recipient again
    ASSERT_EQ(screen->txtPersID->text(), "7");
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_FALSE(screen->cmdNew->isEnabled());

    screen->txtLName->setFocus(Qt::TabFocusReason);
    screen->txtLName->selectAll();
    QTest::keyClicks(screen->txtLName, "Lee-Smith");
    screen->cmdSave->click();
    QTest::qWait(0);

    EXPECT_EQ(shown(), QStringList{kSaved});
    EXPECT_EQ(scalar("SELECT LNAME FROM PERSON WHERE COMPANYID = 3").toString(), "Lee-Smith");
    EXPECT_EQ(scalar("SELECT EE_LNAME FROM W2 WHERE COMPFEDID = 3").toString(), "Lee-Smith");
    EXPECT_EQ(scalar("SELECT EE_LNAME FROM W2 WHERE COMPFEDID = 4").toString(), "LEE");
    EXPECT_EQ(host.calls.mid(0, 4),
              (QStringList{"top list", "recipients", "finished W2", "search 123-45-6788"}));
    EXPECT_TRUE(!screen || !screen->isVisible());
    dispose(screen);
}

TEST_F(RecipientScreen, AFailedSaveIsReportedAndTheScreenStays)
{
    addRecipient(3, 7, "123-45-6788");
    addW2(3, 7, "LEE");
    exec("CREATE TRIGGER refuse_w2 BEFORE UPDATE ON W2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QPointer<frmEmployees> screen = fromOverview("3", "7");
    screen->txtLName->setText("LEE-SMITH");
    screen->cmdSave->click();
    QTest::qWait(0);

    ASSERT_TRUE(screen);
    EXPECT_FALSE(shown().contains(kSaved));
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.last().title, "Recipient Data");
    EXPECT_TRUE(prompter.shown.last().text.contains("could not")) << shown().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT LNAME FROM PERSON WHERE PersID = 7").toString(), "LEE");
    EXPECT_TRUE(screen->pnlCount->text().isEmpty());
    dispose(screen);
}

TEST_F(RecipientScreen, DeleteAsksAndTakesOnlyThisPayersRecipient)
{
    addRecipient(3, 7, "123-45-6788");
    addRecipient(4, 7, "123-45-6788");
    addW2(3, 7, "LEE");
    addW2(4, 7, "LEE");
    QPointer<frmEmployees> screen = fromOverview("3", "7");

    // Enter, with no other answer, takes the question's default button: Cancel.
    screen->cmdDelete->click();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text,
              "Are you sure to delete this recipient?\rThis action will also delete ALL tax forms for this recipient. ");
    EXPECT_EQ(prompter.shown.first().buttons, MsgButtons::OKCancel);
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Question);
    EXPECT_EQ(prompter.shown.first().buttonResults().value(prompter.shown.first().defaultButton), MsgResult::Cancel);
    EXPECT_EQ(count("PERSON"), 2);
    EXPECT_EQ(count("W2"), 2);
    ASSERT_TRUE(screen);

    prompter.answers.enqueue(MsgResult::OK);
    screen->cmdDelete->click();
    QTest::qWait(0);
    EXPECT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(count("PERSON", "COMPANYID = 3"), 0);
    EXPECT_EQ(count("W2", "COMPFEDID = 3"), 0);
    EXPECT_EQ(count("PERSON", "COMPANYID = 4"), 1);
    EXPECT_EQ(count("W2", "COMPFEDID = 4"), 1);
    EXPECT_TRUE(!screen || !screen->isVisible());
    dispose(screen);
}

TEST_F(RecipientScreen, ANewRecipientsTinFillsAKnownRecipient)
{
    addRecipient(4, 2, "123-45-6788", {{"FNAME", "BO"}, {"LNAME", "O\"HARA"}, {"NAME2", "ZZZ"}, {"CITY", "SMYRNA"}});
    QPointer<frmEmployees> screen = fromEntryScreen(true);
    ASSERT_TRUE(activate(screen));

    screen->txtSSN->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtSSN, "1234567889");   // the tenth digit does not fit while typing
    EXPECT_EQ(screen->txtSSN->text(), "123456788");
    QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(screen->txtSSN, &toOtherWindow);
    EXPECT_EQ(screen->txtSSN->text(), "123456788");   // focus lost to another window is no leaving

    screen->txtFName->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen->txtSSN->text(), "123-45-6788");
    EXPECT_EQ(screen->txtFName->text(), "BO");
    EXPECT_EQ(screen->txtLName->text(), "O'HARA");
    EXPECT_EQ(screen->txtName2->text(), "ZZZ");
    EXPECT_EQ(screen->txtCity->text(), "SMYRNA");
    EXPECT_TRUE(screen->cmdSave->isEnabled());
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();

    // Letters make the TIN "APPLIED FOR", an EIN-kind number.
    screen->txtSSN->setFocus(Qt::TabFocusReason);
    screen->txtSSN->selectAll();
    QTest::keyClicks(screen->txtSSN, "applied");
    screen->txtFName->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen->txtSSN->text(), "APPLIED FOR");
    EXPECT_TRUE(screen->optEIN->isChecked());
    screen->optSSN->setChecked(true);
    EXPECT_TRUE(screen->optEIN->isChecked());
    dispose(screen);
}

TEST_F(RecipientScreen, KeyRulesOfTheNameStateAndMaskedBoxes)
{
    QPointer<frmEmployees> screen = fromEntryScreen(true);
    ASSERT_TRUE(activate(screen));
    screen->txtLName->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtLName, "O'Ann&#-Bo");   // on a W-2 both are dropped
    EXPECT_EQ(screen->txtLName->text(), "O'Ann-Bo");
    host.formKey = QStringLiteral("1099MISC");
    QTest::keyClicks(screen->txtLName, "&#");
    EXPECT_EQ(screen->txtLName->text(), "O'Ann-Bo&");

    screen->txtMI->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtMI, "1j");
    EXPECT_EQ(screen->txtMI->text(), "J");

    screen->cboState->setFocus(Qt::TabFocusReason);
    screen->cboState->setEditText(QString());
    QTest::keyClicks(screen->cboState, "ny");
    EXPECT_EQ(screen->cboState->currentText(), "NY");
    QTest::keyClicks(screen->cboState, "c");
    EXPECT_EQ(screen->cboState->currentText(), "C");
    screen->cboState->setEditText("XX");
    screen->txtPhone->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(shown().first(), "Recipient Data|Please select a proper state.");
    EXPECT_EQ(QApplication::focusWidget(), screen->cboState);
    // What was refused comes back selected: the next letter replaces it (no "ZI").
    screen->cboState->setEditText("Z");
    prompter.shown.clear();
    QTest::keyClick(screen->cboState, Qt::Key_Tab);
    EXPECT_EQ(shown(), QStringList{"Recipient Data|Please select a proper state."});
    EXPECT_EQ(QApplication::focusWidget(), screen->cboState);
    EXPECT_EQ(screen->cboState->lineEdit()->selectedText(), "Z");
    QTest::keyClicks(screen->cboState, "i");
    EXPECT_EQ(screen->cboState->currentText(), "I");
    screen->cboState->setEditText("NY");

    screen->txtPhone->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtPhone, "55512345679a");
    EXPECT_EQ(screen->txtPhone->text(), "(555) 123-4567");
    screen->txtZip->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(screen->txtZip->text().isEmpty());   // the placeholder goes on entering
    QTest::keyClicks(screen->txtZip, "12345");
    screen->txtPhone->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen->txtZip->text(), "12345");       // a final dash is removed on leaving
    dispose(screen);
}

// A key into a full box still runs the box's key rule: the recipient's TIN, city, postal
// code and ZIP end the blink, and the city, postal code and ZIP enable New and Save;
// only the character that would pass the typing limit is dropped.
TEST_F(RecipientScreen, AFullBoxStillRunsItsKeyRule)
{
    QPointer<frmEmployees> screen = fromEntryScreen(true);
    ASSERT_TRUE(activate(screen));
    expectFullBoxesKeepTheirKeyRules(screen.data(), nullptr,
                                     {
                                         {"txtSSN", true, false, false},
                                         {"txtFName", true, false, false},
                                         {"txtLName", true, false, false},
                                         {"txtCity", true, false, true},
                                         {"txtPostal", true, false, true},
                                         {"txtZip", true, false, true},
                                         {"txtMI", false, false, false},
                                         {"txtSuffix", false, false, false},
                                     },
                                     QString());
    dispose(screen);
}

TEST_F(RecipientScreen, ChoosingAnAccountNumberIsRecordedWithTheSave)
{
    addRecipient(3, 7, "123-45-6788");
    insertRow("ControlID", {{"CompanyID", 3}, {"PersID", 7}, {"ClientID", "2"}, {"TaxForm", "1099MSA"},
                            {"AccountNumber", "HSA-2"}});
    insertRow("1099MSA", {{"COMPFEDID", 3}, {"PERSID", 7}, {"ID_CLIENT", "2"}, {"ACCT_NO", "HSA-2"}});
    QPointer<frmEmployees> screen = fromOverview("3", "7");

    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText("1099SA"));
    screen->cboTaxForm_Click();
    ASSERT_EQ(screen->cboControlID->count(), 1);
    EXPECT_EQ(screen->cboControlID->currentText(), "HSA-2");
    EXPECT_EQ(screen->txtClientID->text(), "2");

    screen->cboControlID->setEditText("HSA-22");
    screen->cmdSave->click();
    QTest::qWait(0);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    EXPECT_EQ(rows("SELECT ClientID, TaxForm, AccountNumber FROM ControlID"),
              (QList<QVariantList>{{"2", "1099MSA", "HSA-22"}}));
    EXPECT_EQ(scalar("SELECT ACCT_NO FROM [1099MSA] WHERE ID_CLIENT = '2'").toString(), "HSA-22");
    EXPECT_EQ(scalar("SELECT ControlID FROM PERSON WHERE PersID = 7").toString(), QString());
    dispose(screen);
}

// A recipient the navigator took from the recipient pool has no row of this payer yet:
// Save gives it one and the edit goes to that row, not to returns numbered 0.
// Every caption of the screen is shown whole: each gets at least the height its lines
// need at the width it is given, the long Company Name caption among them.
TEST_F(RecipientScreen, EveryCaptionIsShownWhole)
{
    addRecipient(3, 7, "123-45-6788");
    QPointer<frmEmployees> screen = fromOverview("3", "7");
    ASSERT_TRUE(activate(screen));
    bool companyCaptionSeen = false;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        companyCaptionSeen |= label->text().startsWith(QStringLiteral("Company Name:"));
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                               Qt::TextWordWrap, label->text());
        EXPECT_GE(label->height(), needed.height()) << label->text().toStdString();
        EXPECT_GE(label->width(), label->wordWrap() ? 1 : needed.width()) << label->text().toStdString();
    }
    EXPECT_TRUE(companyCaptionSeen);
    dispose(screen);
}

TEST_F(RecipientScreen, SavingAPoolRecipientGivesItARowOfThePayer)
{
    addRecipient(3, 4, "111-22-3333");
    insertRow("RecipientTemp", {{"PERSID", 0}, {"SSN", "123-45-6788"}, {"LastName", "LEE"}, {"FirstName", "ANN"},
                                {"Address1", "12 KING ST"}, {"City", "DOVER"}, {"State", "DE"}, {"Zip", "19901"}});
    insertRow("W2", {{"COMPFEDID", 3}, {"PERSID", 0}, {"ID_CLIENT", "1"}, {"EE_LNAME", "LEFT OVER"}});
    host.recipientTin = QStringLiteral("123-45-6788");
    QPointer<frmEmployees> screen = fromEntryScreen(false);
    EXPECT_FALSE(screen->hasUnsavedEdits());
    ASSERT_TRUE(activate(screen));
    ASSERT_EQ(screen->txtPersID->text(), "0");
    EXPECT_EQ(screen->txtLName->text(), "LEE");
    EXPECT_TRUE(screen->cboCountry->currentText().startsWith("UNITED STATES"));
    EXPECT_TRUE(screen->optSSN->isChecked());

    screen->txtFName->setText("ANNE");
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(shown(), QStringList{kSaved});
    EXPECT_EQ(rows("SELECT PersID, FNAME, LNAME FROM PERSON WHERE SSN = '123-45-6788'"),
              (QList<QVariantList>{{5, "ANNE", "LEE"}}));
    EXPECT_EQ(scalar("SELECT EE_LNAME FROM W2 WHERE PERSID = 0").toString(), "LEFT OVER");
    EXPECT_TRUE(!screen || !screen->isVisible());
    dispose(screen);
}

// The TIN changed before the save: the payer's new row holds the TIN typed, and the
// edit that follows the insert goes to that row.
TEST_F(RecipientScreen, APoolRecipientSavedWithAnotherTinGetsItsRowUnderThatTin)
{
    addRecipient(3, 4, "111-22-3333");
    insertRow("RecipientTemp", {{"PERSID", 0}, {"SSN", "123-45-6788"}, {"LastName", "LEE"}, {"FirstName", "ANN"},
                                {"Address1", "12 KING ST"}, {"City", "DOVER"}, {"State", "DE"}, {"Zip", "19901"}});
    host.recipientTin = QStringLiteral("123-45-6788");
    QPointer<frmEmployees> screen = fromEntryScreen(false);
    ASSERT_TRUE(activate(screen));
    ASSERT_EQ(screen->txtPersID->text(), "0");

    screen->txtSSN->setText("123-45-6777");
    screen->txtFName->setText("ANNE");
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(shown(), QStringList{kSaved});
    EXPECT_EQ(rows("SELECT PersID, SSN, FNAME, LNAME FROM PERSON WHERE COMPANYID = 3 AND PersID = 5"),
              (QList<QVariantList>{{5, "123-45-6777", "ANNE", "LEE"}}));
    dispose(screen);
}

// A recipient stored without a country code or name (an import or a roll-over before the
// start-up's defaults ran) is a recipient in the United States: the screen shows its state
// and ZIP, and a save keeps them in the recipient and in its returns.
TEST_F(RecipientScreen, ARecipientWithoutACountryIsShownAndSavedInTheUnitedStates)
{
    addRecipient(3, 7, "123-45-6788",
                 {{"CITY", "SPRINGFIELD"}, {"STATE", "IL"}, {"ZIP", "62704"}, {"COUNTRYCODE", ""}, {"COUNTRYNAME", ""}});
    insertRow("W2", {{"COMPFEDID", 3}, {"PERSID", 7}, {"ID_CLIENT", "1"}, {"EE_LNAME", "LEE"},
                     {"EMP_CITY", "SPRINGFIELD, IL 62704"}});
    host.recipientTin = QStringLiteral("123-45-6788");
    QPointer<frmEmployees> screen = fromEntryScreen(false);
    ASSERT_TRUE(activate(screen));
    ASSERT_EQ(screen->txtPersID->text(), "7");

    EXPECT_TRUE(screen->cboCountry->currentText().startsWith("UNITED STATES")) << screen->cboCountry->currentText().toStdString();
    EXPECT_EQ(screen->txtCountryCode->text(), "US");
    EXPECT_EQ(screen->txtCountryName->text(), "UNITED STATES");
    EXPECT_EQ(screen->cboState->currentText(), "IL");
    EXPECT_TRUE(screen->cboState->isEnabled());
    EXPECT_EQ(screen->txtZip->text(), "62704");
    EXPECT_FALSE(screen->txtZip->isHidden());
    EXPECT_TRUE(screen->txtPostal->isHidden());
    EXPECT_EQ(screen->lblZip->text(), "State, Zip code: ");
    EXPECT_EQ(screen->txtCSZ->text(), "SPRINGFIELD, IL 62704");

    screen->txtAddress2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtAddress2, "Apt 4");
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(shown(), QStringList{kSaved});
    EXPECT_EQ(rows("SELECT ADDRESS2, STATE, ZIP, COUNTRYCODE, COUNTRYNAME FROM PERSON WHERE PersID = 7"),
              (QList<QVariantList>{{"Apt 4", "IL", "62704", "US", "UNITED STATES"}}));
    EXPECT_EQ(scalar("SELECT EMP_CITY FROM W2 WHERE PERSID = 7").toString(), "SPRINGFIELD, IL 62704");
    dispose(screen);
}

namespace {

// Whether `next` follows `before` as a reader reads the screen: to its right in the same
// row, or in a row below.
bool readsAfter(const QWidget* before, const QWidget* next)
{
    const QRect a(before->mapTo(before->window(), QPoint()), before->size());
    const QRect b(next->mapTo(next->window(), QPoint()), next->size());
    const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
    return sameRow ? b.left() > a.left() : b.top() >= a.bottom();
}

} // namespace

// Tab from the TIN round the screen meets its boxes as they stand, row by row and left to
// right: after the ZIP or the postal code comes the phone, in each of the three address
// layouts. The buttons below are left out: only the boxes are read in rows.
TEST_F(RecipientScreen, TabMeetsTheBoxesInTheOrderTheyStand)
{
    addRecipient(3, 1, "123-45-6781");
    addRecipient(3, 2, "123-45-6782",
                 {{"STATE", ""}, {"ZIP", ""}, {"COUNTRYCODE", "CA"}, {"COUNTRYNAME", "CANADA"}, {"PROVINCE", "ON"},
                  {"POSTALCODE", "M5V 2T6"}});
    addRecipient(3, 3, "123-45-6783",
                 {{"STATE", ""}, {"ZIP", ""}, {"COUNTRYCODE", "FR"}, {"COUNTRYNAME", "FRANCE"},
                  {"PROVINCE", "ILE DE FRANCE"}, {"POSTALCODE", "75001"}});
    for (const char* pers : {"1", "2", "3"}) {
        SCOPED_TRACE(pers);
        QPointer<frmEmployees> screen = fromOverview("3", pers);
        ASSERT_TRUE(activate(screen));
        screen->txtSSN->setFocus(Qt::TabFocusReason);
        QList<QWidget*> boxes;
        QStringList met;
        for (int tab = 0; tab < 80; ++tab) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr);
            if (tab > 0 && at == screen->txtSSN)
                break;
            if (!qobject_cast<QPushButton*>(at)) {
                boxes.append(at);
                met.append(at->objectName());
            }
            QTest::keyClick(at, Qt::Key_Tab);
        }
        SCOPED_TRACE(met.join(QStringLiteral(" ")).toStdString());
        EXPECT_TRUE(met.contains(QStringLiteral("txtPhone")));
        for (qsizetype i = 1; i < boxes.size(); ++i)
            EXPECT_TRUE(readsAfter(boxes.at(i - 1), boxes.at(i)))
                << boxes.at(i)->objectName().toStdString() << " after " << boxes.at(i - 1)->objectName().toStdString();
        dispose(screen);
    }
}

// The country list takes only its entries: a character no country begins with is not
// typed, and a country typed and left is the entry it begins, its code and name with it;
// a list left empty shows the recipient's country again.
TEST_F(RecipientScreen, TheCountryListTakesOnlyItsEntries)
{
    addRecipient(3, 7, "123-45-6788");
    QPointer<frmEmployees> screen = fromOverview("3", "7");
    ASSERT_TRUE(activate(screen));
    ASSERT_TRUE(screen->cboCountry->isEnabled());
    const QString unitedStates = screen->cboCountry->currentText();

    screen->cboCountry->setFocus(Qt::TabFocusReason);
    screen->cboCountry->lineEdit()->selectAll();
    QTest::keyClicks(screen->cboCountry, "5035550100");
    EXPECT_EQ(screen->cboCountry->currentText(), unitedStates);

    screen->cboCountry->lineEdit()->selectAll();
    QTest::keyClicks(screen->cboCountry, "can9");
    screen->txtPhone->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(screen->cboCountry->currentText().startsWith("CANADA")) << screen->cboCountry->currentText().toStdString();
    EXPECT_EQ(screen->txtCountryCode->text(), "CA");
    EXPECT_EQ(screen->txtCountryName->text(), "CANADA");
    EXPECT_FALSE(screen->txtPostal->isHidden());
    EXPECT_TRUE(screen->txtZip->isHidden());

    screen->cboCountry->setFocus(Qt::TabFocusReason);
    screen->cboCountry->lineEdit()->selectAll();
    QTest::keyClick(screen->cboCountry, Qt::Key_Backspace);
    screen->txtPhone->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(screen->cboCountry->currentText().startsWith("CANADA")) << screen->cboCountry->currentText().toStdString();
    EXPECT_EQ(screen->txtCountryCode->text(), "CA");
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    dispose(screen);
}

// The country list shows a country as a pick from its list shows it, and the address
// boxes stand as that country has them: taking from the list the country it shows changes
// neither its text nor where any box stands, on a recipient added or edited.
TEST_F(RecipientScreen, TheCountryShownIsTheCountryTheListGivesBack)
{
    addRecipient(3, 7, "123-45-6788");
    addRecipient(3, 8, "123-45-6787", {{"COUNTRYCODE", "FR"}, {"COUNTRYNAME", "FRANCE"}, {"STATE", ""}, {"ZIP", ""}});
    const std::pair<const char*, std::function<frmEmployees*()>> openings[] = {
        {"added from an entry screen", [this] { return fromEntryScreen(true); }},
        {"edited, in the United States", [this] { return fromOverview("3", "7"); }},
        {"edited, in France", [this] { return fromOverview("3", "8"); }},
    };
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        QPointer<frmEmployees> screen = open();
        ASSERT_TRUE(activate(screen));
        screen->cboCountry->setEnabled(true);
        const QStringList before = countryAndBoxesShown(screen, screen->cboCountry);
        takeTheCountryShown(screen->cboCountry);
        EXPECT_EQ(countryAndBoxesShown(screen, screen->cboCountry), before);
        EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
        dispose(screen);
        dispose(overview);
    }
}

// Keys that type no character can still leave a text no country begins (Delete or
// Backspace in the middle, a cut). Left so, the list shows the country the screen keeps
// and saves: its entry, or the stored name of a country the list does not hold.
TEST_F(RecipientScreen, ACountryTextNoEntryBeginsShowsTheKeptCountryWhenLeft)
{
    addRecipient(3, 7, "123-45-6788");
    addRecipient(3, 8, "123-45-6787", {{"COUNTRYCODE", "ZZ"}, {"COUNTRYNAME", "ATLANTIS"}});
    struct Edit {
        const char* name;
        std::function<void(QComboBox*)> keys;
    };
    const Edit edits[] = {
        {"Home and Delete",
         [](QComboBox* list) {
             QTest::keyClick(list, Qt::Key_Home);
             X11Keys::deleteKey(list);
         }},
        {"Backspace in the middle",
         [](QComboBox* list) {
             list->lineEdit()->setCursorPosition(3);
             X11Keys::backspace(list);
         }},
        {"a cut in the middle",
         [](QComboBox* list) {
             list->lineEdit()->setSelection(1, 2);
             X11Keys::ctrlX(list);
         }},
    };
    struct Recipient {
        const char* pers;
        const char* code;
        const char* name;
    };
    for (const Recipient& recipient : {Recipient{"7", "US", "UNITED STATES"}, Recipient{"8", "ZZ", "ATLANTIS"}}) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(recipient.name) + ", " + edit.name);
            QPointer<frmEmployees> screen = fromOverview("3", recipient.pers);
            ASSERT_TRUE(activate(screen));
            ASSERT_TRUE(screen->cboCountry->isEnabled());
            const QString shownAtFirst = screen->cboCountry->currentText();
            ASSERT_TRUE(shownAtFirst.startsWith(QString::fromLatin1(recipient.name))) << shownAtFirst.toStdString();

            screen->cboCountry->setFocus(Qt::TabFocusReason);
            edit.keys(screen->cboCountry);
            ASSERT_NE(screen->cboCountry->currentText(), shownAtFirst) << "the keys changed nothing";
            screen->txtPhone->setFocus(Qt::TabFocusReason);

            EXPECT_EQ(screen->cboCountry->currentText(), shownAtFirst);
            EXPECT_EQ(screen->txtCountryCode->text(), QString::fromLatin1(recipient.code));
            EXPECT_EQ(screen->txtCountryName->text(), QString::fromLatin1(recipient.name));
            EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
            dispose(screen);
            dispose(overview);
        }
    }
}
