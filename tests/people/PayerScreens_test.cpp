#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "Eventually.h"
#include "FocusGivenBack.h"
#include "PayerDataFile.h"
#include "PayerScreenSteps.h"
#include "PayerScreenHost.h"
#include "PayerScreenGlobals.h"
#include "ReferenceFills.h"
#include "ScreenWidgets.h"
#include "TwipsGeometry.h"
#include "frmCompany.h"
#include "frmEmployees.h"
#include "frmMasterPayers.h"
#include "frmStateID.h"
#include "X11Keys.h"

namespace {

// Moves the focus from one box to the next, as Tab does.
void leave(QWidget* from, QWidget* to)
{
    from->setFocus(Qt::TabFocusReason);
    to->setFocus(Qt::TabFocusReason);
}

// Fills the payer screen with a complete US payer, as the user would leave it.
void fillUsPayer(frmCompany& screen)
{
    screen.optEIN->setChecked(true);
    screen.txtTIN->setText("12-3456789");
    screen.txtCoName->setText("Acme Holdings");
    screen.txtName2->setText("West");
    screen.txtAddress1->setText("1 Main St");
    screen.txtCity->setText("Springfield");
    screen.cboState->setEditText("IL");
    screen.txtZip->setText("62701");
    screen.txtPhone->setText("(555) 123-4567");
    screen.txtContactName->setText("Pat Doe");
}

}

// A data file with the country list, and the opener globals as the main window starts.
class PayerScreens : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        ASSERT_TRUE(FillSSACountry(db));
        gPayerEditFromForm = true;
        gPayerEditFromMaster = true;
        gCurrentPayer.clear();
    }

    // The payer screen opened from the overview on the payer with key `payerKey`.
    QPointer<frmCompany> openedOnPayer(const char* payerKey, QPointer<frmMasterPayers>& overview)
    {
        gPayerEditFromForm = false;
        gPayerEditFromMaster = true;
        overview = new frmMasterPayers(db, prompter, nullptr);
        overview->lblPayerID->setText(QString::fromLatin1(payerKey));
        QPointer<frmCompany> screen = new frmCompany(db, prompter, overview);
        screen->setOverview(overview);
        screen->Form_Load();
        return screen;
    }

    // A payer screen opened from the overview without one (nothing to load).
    frmCompany* openedFromOverview()
    {
        gPayerEditFromForm = false;
        gPayerEditFromMaster = true;
        auto* screen = new frmCompany(db, prompter, nullptr);
        screen->Form_Load();
        return screen;
    }

    // The overview over Acme (key 1) and its nine recipients, the i-th of TIN
    // "00i-11-1111" under the key persId(i), shown with Acme chosen.
    QPointer<frmMasterPayers> overviewOfNineRecipients(int (*persId)(int))
    {
        addPayer(1, "Acme", "12-3456789");
        for (int i = 1; i <= 9; ++i) {
            const QString ssn = QStringLiteral("00%1-11-1111").arg(i);
            insertRow("PERSON",
                      {{"PersID", persId(i)}, {"COMPANYID", 1}, {"SSN", ssn}, {"NameList", QString(ssn + " Person")}});
        }
        return overviewOn("acme");
    }
    // The overview as the menu opens it, loaded and shown.
    QPointer<frmMasterPayers> shownOverview()
    {
        gPayerEditFromForm = false;
        QPointer<frmMasterPayers> overview = new frmMasterPayers(db, prompter, nullptr);
        overview->Form_Load();
        overview->show();
        return overview;
    }
    // The overview opened by the menu and shown, the payer `typed` chosen in its list.
    QPointer<frmMasterPayers> overviewOn(const char* typed)
    {
        QPointer<frmMasterPayers> overview = shownOverview();
        overview->cboCompany->setEditText(QString::fromLatin1(typed));
        overview->cboCompany_Click();
        return overview;
    }
};

TEST_F(PayerScreens, LeavingTheTinBoxLaysOutTheEinOrMarksItAppliedFor)
{
    QPointer<frmCompany> screen = openedFromOverview();
    ASSERT_TRUE(activate(screen));
    screen->optEIN->setChecked(true);
    screen->txtTIN->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtTIN, "1234567890");   // the tenth digit does not fit while typing
    EXPECT_EQ(screen->txtTIN->text(), "123456789");

    // Focus lost to another window is not leaving the box.
    QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(screen->txtTIN, &toOtherWindow);
    EXPECT_EQ(screen->txtTIN->text(), "123456789");

    leave(screen->txtTIN, screen->txtAddress2);
    EXPECT_EQ(screen->txtTIN->text(), "12-3456789");
    EXPECT_TRUE(screen->cboType->isEnabled());
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();

    screen->optSSN->setChecked(true);
    screen->txtTIN->setFocus(Qt::TabFocusReason);
    screen->txtTIN->selectAll();
    QTest::keyClicks(screen->txtTIN, "applied");
    EXPECT_EQ(screen->txtTIN->text(), "APPLIED");
    leave(screen->txtTIN, screen->txtAddress2);
    EXPECT_EQ(screen->txtTIN->text(), "APPLIED FOR");
    EXPECT_TRUE(screen->optEIN->isChecked());
    EXPECT_FALSE(screen->cboType->isEnabled());
    EXPECT_FALSE(screen->chkSelComp->isChecked());
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    dispose(screen);
}

// A key the full TIN box refuses still ends the blink, the red and the status text, as
// every key in the box does.
TEST_F(PayerScreens, AKeyRefusedByTheFullTinBoxStillEndsTheBlinkAndTheStatusText)
{
    QPointer<frmCompany> screen = openedFromOverview();
    ASSERT_TRUE(activate(screen));
    screen->optEIN->setChecked(true);
    screen->txtTIN->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtTIN, "123456789");
    ASSERT_EQ(screen->txtTIN->text(), "123456789");
    for (const char* typed : {"5", "a"}) {
        SCOPED_TRACE(typed);
        screen->Timer1->start();
        ScreenWidgets::paintBackgroundRed(screen->txtTIN, true, screen);
        screen->pnlStatus->setText("Payer/Company updated.");
        screen->txtTIN->end(false);
        X11Keys::type(screen->txtTIN, QString::fromLatin1(typed));
        EXPECT_EQ(screen->txtTIN->text(), "123456789");
        EXPECT_FALSE(screen->Timer1->isActive());
        EXPECT_EQ(screen->txtTIN->palette().color(QPalette::Base), screen->palette().color(QPalette::Base));
        EXPECT_EQ(screen->pnlStatus->text(), "");
    }
    dispose(screen);
}

// What a box's key rule does with a key it still does when the box is full: the typing
// limit drops the character only after the rule has run. Every box of the payer screen
// with a typing limit: a character typed into it full is dropped, and where its rule ends
// the blink, the status text or the disabled New and Save, a key into the full box does
// so too.
TEST_F(PayerScreens, AFullBoxStillRunsItsKeyRule)
{
    QPointer<frmCompany> screen = openedFromOverview();
    ASSERT_TRUE(activate(screen));
    screen->cmdBlankScreen->click();
    expectFullBoxesKeepTheirKeyRules(screen.data(), screen->pnlStatus,
                                     {
                                         {"txtTIN", true, true, false},
                                         {"txtCoName", true, false, false},
                                         {"txtName2", false, false, false},
                                         {"txtAddress1", true, true, false},
                                         {"txtAddress2", false, false, false},
                                         {"txtCity", true, true, false},
                                         {"txtZip", true, true, false},
                                         {"txtEmail", false, true, false},
                                         {"txtOfficeCode", true, true, false},
                                         {"txtContactName", true, true, true},
                                         {"txtPostal", false, false, false},
                                     },
                                     QStringLiteral("Payer/Company updated."));
    dispose(screen);
}

TEST_F(PayerScreens, AddingAPayerWithoutACityShowsTheMessageAndWritesNothing)
{
    QPointer<frmCompany> screen = openedFromOverview();
    screen->chkChgMade->setChecked(false);
    screen->chkNewRec->setChecked(true);
    screen->cmdBlankScreen->click();
    EXPECT_EQ(screen->lblCo->text(), "1");
    EXPECT_EQ(screen->txtCity->text(), "City");
    fillUsPayer(*screen);
    screen->txtCity->setText("City");
    screen->cmdSave->setEnabled(true);
    screen->show();

    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, "Please enter a city for the payer.");
    EXPECT_EQ(prompter.shown.first().title, "Payer Data");
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Question);
    EXPECT_TRUE(screen->Timer1->isActive());
    screen->cmdNew->setEnabled(true);
    QTest::mouseClick(screen->cmdNew, Qt::LeftButton);
    EXPECT_EQ(prompter.shown.last().text, "Please enter full address for the payer.");
    EXPECT_EQ(count("COMPANY"), 0);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());

    // The blink's three steps paint the first empty required box red and normal again.
    screen->txtCity->clear();
    screen->cmdSave->click();
    screen->Timer1->stop();
    QList<bool> cityRed;
    for (int tick = 0; tick < 3; ++tick) {
        screen->Timer1_Timer();
        cityRed.append(screen->txtCity->palette().color(QPalette::Base) == QColor(255, 0, 0));
        EXPECT_NE(screen->txtAddress1->palette().color(QPalette::Base), QColor(255, 0, 0));
    }
    EXPECT_TRUE(cityRed.contains(true));
    EXPECT_TRUE(cityRed.contains(false));
    dispose(screen);
}

// An empty contact name is pointed out, the box blinks and the command ends there:
// nothing is written and the screen stays, in edit mode as in add mode.
TEST_F(PayerScreens, AnEmptyContactNameEndsNewAndSaveWithTheMessage)
{
    addPayer(7, "Acme", "12-3456789");
    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    QPointer<frmMasterPayers> overview = new frmMasterPayers(db, prompter, nullptr);
    overview->Form_Load();
    const QList<QVariantList> before = rows("SELECT * FROM COMPANY");
    for (const bool edit : {true, false}) {
        for (const bool save : {true, false}) {
            SCOPED_TRACE(std::string(edit ? "edit mode, " : "add mode, ") + (save ? "Save" : "New"));
            prompter.shown.clear();
            QPointer<frmCompany> screen;
            if (edit) {
                overview->lblPayerID->setText("7");
                screen = new frmCompany(db, prompter, overview);
                screen->setOverview(overview);
                screen->Form_Load();
            } else {
                screen = openedFromOverview();
                screen->chkChgMade->setChecked(false);
                screen->chkNewRec->setChecked(true);
                screen->cmdBlankScreen->click();
                fillUsPayer(*screen);
            }
            ASSERT_TRUE(activate(screen));
            screen->txtContactName->setFocus(Qt::TabFocusReason);
            screen->txtContactName->selectAll();
            QTest::keyClick(screen->txtContactName, Qt::Key_Delete);
            ASSERT_EQ(screen->txtContactName->text(), "");
            prompter.shown.clear();
            QPushButton* command = save ? screen->cmdSave : screen->cmdNew;
            command->setEnabled(true);
            command->click();
            EXPECT_EQ(shown(), QStringList{"Payer Data|Please enter Contact name for the payer."});
            ASSERT_FALSE(prompter.shown.isEmpty());
            EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Question);
            EXPECT_TRUE(screen->Timer1->isActive());
            EXPECT_TRUE(screen->isVisible());
            EXPECT_EQ(rows("SELECT * FROM COMPANY"), before);
            dispose(screen);
        }
    }
    dispose(overview);
}

// Loading a payer is no edit. After it every change of a box marks unsaved data while a
// TIN is shown, whether the user typed it or the screen wrote it; a typed edit is saved.
TEST_F(PayerScreens, LoadingIsNoEditWhileEveryLaterChangeIs)
{
    addPayer(7, "Acme", "12-3456789");
    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    QPointer<frmMasterPayers> overview = new frmMasterPayers(db, prompter, nullptr);
    overview->Form_Load();
    const auto loaded = [&] {
        overview->lblPayerID->setText("7");
        QPointer<frmCompany> screen = new frmCompany(db, prompter, overview);
        screen->setOverview(overview);
        screen->Form_Load();
        return screen;
    };
    const std::pair<const char*, std::function<void(frmCompany&)>> changes[] = {
        {"a text box set by code", [](frmCompany& s) { s.txtAddress2->setText("Suite 9"); }},
        {"a list's text set by code", [](frmCompany& s) { s.cboType->setEditText("Military"); }},
        {"the city line the screen composes", [](frmCompany& s) { s.txtCSZ->setText("Springfield, IL 62702"); }},
        {"the TIN laid out again", [](frmCompany& s) { s.txtTIN->setText("123-45-6789"); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        QPointer<frmCompany> screen = loaded();
        ASSERT_EQ(screen->txtCoName->text(), "Acme");
        EXPECT_EQ(screen->txtTIN->text(), "12-3456789");
        EXPECT_TRUE(screen->optEIN->isChecked());
        EXPECT_TRUE(screen->chkChgMade->isChecked());
        EXPECT_FALSE(screen->hasUnsavedEdits());
        change(*screen);
        EXPECT_TRUE(screen->hasUnsavedEdits());
        dispose(screen);
    }

    // Without a TIN a change is no edit.
    QPointer<frmCompany> screen = loaded();
    screen->txtTIN->clear();
    screen->txtAddress2->setText("Suite 9");
    EXPECT_FALSE(screen->hasUnsavedEdits());
    dispose(screen);

    screen = loaded();
    ASSERT_TRUE(activate(screen));
    screen->txtAddress2->setFocus(Qt::TabFocusReason);
    screen->txtAddress2->selectAll();
    QTest::keyClicks(screen->txtAddress2, "Suite 10");
    EXPECT_TRUE(screen->hasUnsavedEdits());

    // The typed edit is saved and the screen closes.
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT ADDRESS2 FROM COMPANY WHERE COMPANYID = 7").toString(), "Suite 10");
    QTest::qWait(0);
    EXPECT_TRUE(!screen || !screen->isVisible());
    dispose(screen);
    dispose(overview);
}

// A payer stored without a ZIP: tabbing through the ZIP box leaves its placeholder
// there, which is a change of the payer, so closing through the close box asks.
TEST_F(PayerScreens, TabbingThroughAnEmptyZipIsAnEditThatClosingAsksAbout)
{
    addPayer(7, "Acme", "12-3456789");
    exec("UPDATE COMPANY SET ZIP = '' WHERE COMPANYID = 7");
    QPointer<frmMasterPayers> overview;
    QPointer<frmCompany> screen = openedOnPayer("7", overview);
    ASSERT_EQ(shown(), QStringList{"Payer Data|Incomplete Information."});
    prompter.shown.clear();
    EXPECT_FALSE(screen->hasUnsavedEdits());
    ASSERT_TRUE(activate(screen));
    leave(screen->txtCity, screen->txtZip);
    leave(screen->txtZip, screen->txtPhone);
    EXPECT_EQ(screen->txtZip->text(), "ZIP");
    EXPECT_TRUE(screen->hasUnsavedEdits());

    // Yes goes back to the screen to save; No closes it.
    prompter.answers.enqueue(MsgResult::Yes);
    screen->close();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    prompter.answers.enqueue(MsgResult::No);
    screen->close();
    QTest::qWait(0);
    EXPECT_TRUE(!screen || !screen->isVisible());
    const QStringList question{
        "Payer Data|you have unsaved data.  Click Save on the form screen to save your data and continue."};
    EXPECT_EQ(shown(), question + question);
    dispose(screen);
    dispose(overview);
}

// Save on a loaded payer that nobody changed writes nothing: a value changed in the data
// file behind the screen stays as it is there.
TEST_F(PayerScreens, SaveWithoutEditsWritesNothing)
{
    addPayer(7, "Acme", "12-3456789");
    QPointer<frmMasterPayers> overview;
    QPointer<frmCompany> screen = openedOnPayer("7", overview);
    exec("UPDATE COMPANY SET ADDRESS1 = 'Changed behind the screen' WHERE COMPANYID = 7");
    screen->cmdSave->click();
    EXPECT_EQ(scalar("SELECT ADDRESS1 FROM COMPANY WHERE COMPANYID = 7").toString(), "Changed behind the screen");
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    dispose(screen);
    dispose(overview);
}

// A Save or New that comes while a command holds the data file closed checks, looks up
// and says nothing: no "invalid EIN" from a prefix table it cannot read.
TEST_F(PayerScreens, SaveAndNewOnAClosedDataFileDoNothing)
{
    addPayer(7, "Acme", "12-3456789");
    QPointer<frmMasterPayers> overview;
    QPointer<frmCompany> screen = openedOnPayer("7", overview);
    QTest::keyClicks(screen->txtAddress1, "9");
    prompter.shown.clear();
    db.CloseDB();
    screen->cmdSave_Click();
    screen->cmdNew_Click();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    EXPECT_EQ(scalar("SELECT ADDRESS1 FROM COMPANY WHERE COMPANYID = 7").toString(), "1 Main St");
    dispose(screen);
    dispose(overview);
}

// A box's entry step (its text selected) runs when the user enters it, not on the focus
// that a closing popup or the window's activation gives back, on the payer and the
// recipient screens alike.
TEST_F(PayerScreens, OnlyEnteringABoxSelectsIt)
{
    QPointer<frmCompany> payer = openedFromOverview();
    QPointer<frmEmployees> recipient = new frmEmployees(db, prompter, nullptr);
    const std::pair<QWidget*, QLineEdit*> screens[] = {{payer, payer->txtAddress1},
                                                       {recipient, recipient->txtAddress1}};
    for (const auto& [screen, box] : screens) {
        SCOPED_TRACE(screen->metaObject()->className());
        ASSERT_TRUE(activate(screen));
        box->setText(QStringLiteral("1 Main St"));
        box->setFocus(Qt::TabFocusReason);
        // The entry step, and what it queues, run from the event loop once the box has
        // the focus.
        ASSERT_TRUE(queuedWorkDone());
        EXPECT_EQ(box->selectedText(), QStringLiteral("1 Main St"));
        box->deselect();
        ASSERT_TRUE(GiveFocusBackByActivation(*screen));
        EXPECT_FALSE(box->hasSelectedText()) << "after the window's activation";
        ASSERT_TRUE(GiveFocusBackByPopup(*screen));
        EXPECT_FALSE(box->hasSelectedText()) << "after a popup";
        screen->hide();
    }
    dispose(payer);
    dispose(recipient);
}

// The box the payer screen opens in is entered: its text is selected, so the first keys
// replace it.
TEST_F(PayerScreens, TheBoxTheScreenOpensInIsEntered)
{
    addPayer(7, "Acme", "12-3456789");
    QPointer<frmMasterPayers> overview;
    QPointer<frmCompany> screen = openedOnPayer("7", overview);
    ASSERT_TRUE(activate(screen));
    auto* first = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->text().isEmpty());
    EXPECT_TRUE(eventuallyEquals([&] { return first->selectedText(); }, first->text()));
    dispose(screen);
    dispose(overview);
}

// Keys typed right after a click into a box, before the screen has run the click's entry
// step, stay in the box: the step does not select them for the next key to replace.
TEST_F(PayerScreens, KeysTypedRightAfterAClickIntoABoxAreKept)
{
    QPointer<frmMasterPayers> overview = shownOverview();
    QTest::mouseClick(overview->cmdNewPayer, Qt::LeftButton);
    QPointer<frmCompany> screen = overview->openPayerScreen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(activate(screen));
    QTest::mouseClick(screen->optEIN, Qt::LeftButton);
    for (const auto& [box, ahead, after, held] :
         {std::tuple{screen->txtTIN, "12345678", "9", "123456789"},
          std::tuple{screen->txtCoName, "Acme", " Widgets", "Acme Widgets"}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, ahead);
        ASSERT_TRUE(queuedWorkDone());
        QTest::keyClicks(box, after);
        EXPECT_EQ(box->text(), held);
    }
    EXPECT_TRUE(screen->optEIN->isChecked());
    EXPECT_EQ(screen->txtTIN->text(), "12-3456789");
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    dispose(screen);
    dispose(overview);
}

TEST_F(PayerScreens, APayerAddedFromTheOverviewAppearsSelectedThere)
{
    addPayer(3, "Beta", "98-7654321");
    QPointer<frmMasterPayers> overview = shownOverview();
    EXPECT_EQ(overview->cboCompany->currentText(), "Select Payer");
    // Texts the screen sets show from their start, however narrow the box.
    ASSERT_NE(overview->cboSort->lineEdit(), nullptr);
    EXPECT_EQ(overview->cboSort->lineEdit()->cursorPosition(), 0);

    // Beta is shown first.
    overview->cboCompany->setEditText("be");
    overview->cboCompany_Click();
    ASSERT_EQ(overview->lblPayerID->text(), "3");
    EXPECT_EQ(overview->lblPayerName->text(), "Beta");

    QTest::mouseClick(overview->cmdNewPayer, Qt::LeftButton);
    QPointer<frmCompany> screen = overview->openPayerScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(), "Add Payer/Company");
    EXPECT_TRUE(screen->chkNewRec->isChecked());
    EXPECT_EQ(screen->lblCo->text(), "4");
    fillUsPayer(*screen);
    screen->cmdSave->setEnabled(true);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    QTest::qWait(0);

    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    EXPECT_EQ(rows("SELECT COMPANYID, NAME, NAME2, COMP_ID, OFFICECODE FROM COMPANY WHERE COMPANYID = 4"),
              (QList<QVariantList>{{4, "Acme Holdings", "West", "12-3456789", "0001"}}));
    EXPECT_TRUE(!screen || !screen->isVisible());
    EXPECT_EQ(overview->cboCompany->currentText(), "Acme Holdings West");
    EXPECT_EQ(overview->cboCompany->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(overview->cboCompany->currentData().toLongLong(), 4);
    EXPECT_EQ(overview->lblPayerID->text(), "4");
    EXPECT_EQ(overview->lblPayerName->text(), "Acme Holdings");
    EXPECT_EQ(overview->lblPayerTIN->text(), "12-3456789");
    EXPECT_EQ(overview->lblTotalRecipients->text(), "0 recipients");
    EXPECT_TRUE(overview->lblNewCompany->text().isEmpty());
    EXPECT_TRUE(overview->cmdTaxForm->isEnabled());
    dispose(screen);
    dispose(overview);
}

TEST_F(PayerScreens, TheOverviewListsTheChosenPayersRecipients)
{
    QPointer<frmMasterPayers> overview = overviewOfNineRecipients([](int i) { return 10 - i; });
    EXPECT_EQ(overview->cboSort->currentText(), "TIN");
    ASSERT_EQ(overview->lstEmployee->count(), 9);
    EXPECT_EQ(overview->lstEmployee->font().family(), "Garamond");
    EXPECT_DOUBLE_EQ(overview->lstEmployee->font().pointSizeF(), 11.25);
    EXPECT_FALSE(overview->txtSearch->isHidden());
    EXPECT_EQ(overview->lblTotalRecipients->text(), "9 recipients");
    EXPECT_FALSE(overview->cmdRecipientEdit->isEnabled());

    overview->lstEmployee->setCurrentRow(2);
    overview->lstEmployee_Click();
    EXPECT_EQ(overview->lblRecipientID->text(), "7");
    EXPECT_EQ(overview->lblRecipientTIN->text(), "003-11-1111");
    EXPECT_TRUE(overview->cmdRecipientEdit->isEnabled());

    // The search looks for the text typed before the latest key, anywhere in a line.
    ASSERT_TRUE(activate(overview));
    overview->txtSearch->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    QTest::keyClicks(overview->txtSearch, "8-1");
    EXPECT_EQ(overview->txtSearch->text(), "8-1");
    EXPECT_EQ(overview->lstEmployee->currentRow(), 7);
    EXPECT_EQ(overview->lblRecipientID->text(), "2");
    // Delete (its text DEL, as X11 sends it) is no typed key: it runs no search.
    overview->lstEmployee->setCurrentRow(2);
    overview->lstEmployee_Click();
    overview->txtSearch->setCursorPosition(2);
    X11Keys::deleteKey(overview->txtSearch);
    EXPECT_EQ(overview->txtSearch->text(), "8-");
    EXPECT_EQ(overview->lstEmployee->currentRow(), 2);

    // Closing hands the payer text to the main window and resets the openers.
    overview->close();
    EXPECT_TRUE(gPayerEditFromForm);
    EXPECT_TRUE(gPayerEditFromMaster);
    dispose(overview);
}

// The search reads the list as it stands: after the recipient screen or an import has
// the list filled again, a recipient added since is found, on the line it now holds.
TEST_F(PayerScreens, TheSearchFindsARecipientAddedSinceTheListWasFirstFilled)
{
    QPointer<frmMasterPayers> overview = overviewOfNineRecipients([](int i) { return i; });
    ASSERT_EQ(overview->lstEmployee->count(), 9);
    insertRow("PERSON", {{"PersID", 42}, {"COMPANYID", 1}, {"SSN", "000-11-1111"},
                         {"NameList", QStringLiteral("000-11-1111 Newcomer")}});
    overview->cmdEmpList_Click();
    ASSERT_EQ(overview->lstEmployee->count(), 10);
    ASSERT_TRUE(activate(overview));
    overview->txtSearch->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    QTest::keyClicks(overview->txtSearch, "newc");
    EXPECT_EQ(overview->txtSearch->text(), "newc");
    EXPECT_EQ(overview->lstEmployee->currentRow(), 0);
    EXPECT_EQ(overview->lblRecipientID->text(), "42");
    dispose(overview);
}

// A line clicked and then no longer chosen, by a search that matches no line or by a
// Ctrl+click on it: the overview holds no recipient, and View/Edit is off until a line is
// chosen again.
TEST_F(PayerScreens, WithNoLineChosenTheOverviewHoldsNoRecipient)
{
    QPointer<frmMasterPayers> overview = overviewOfNineRecipients([](int i) { return i; });
    ASSERT_EQ(overview->lstEmployee->count(), 9);
    ASSERT_TRUE(activate(overview));
    QListWidget* list = overview->lstEmployee;
    const auto clickLine = [list](int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
        QTest::qWait(0);
    };
    struct Case {
        const char* name;
        std::function<void()> unchoose;
    };
    const Case cases[] = {
        {"a search that matches no line",
         [&] {
             overview->txtSearch->setFocus(Qt::TabFocusReason);
             QTest::qWait(0);
             QTest::keyClicks(overview->txtSearch, "qqq");
         }},
        {"a Ctrl+click on the chosen line", [&] { clickLine(0, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickLine(0);
        ASSERT_EQ(overview->lblRecipientID->text(), "1");
        ASSERT_TRUE(overview->cmdRecipientEdit->isEnabled());

        c.unchoose();
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_EQ(overview->lblRecipientID->text(), "");
        EXPECT_EQ(overview->lblRecipientTIN->text(), "");
        EXPECT_FALSE(overview->cmdRecipientEdit->isEnabled());

        clickLine(1);
        EXPECT_EQ(overview->lblRecipientID->text(), "2");
        EXPECT_TRUE(overview->cmdRecipientEdit->isEnabled());
    }
    overview->close();
    dispose(overview);
}

TEST_F(PayerScreens, StateIdNumbersAreAddedAndDeletedOnTheirScreen)
{
    QPointer<frmCompany> payer = openedFromOverview();
    payer->cmdStateID_Click();
    EXPECT_EQ(shown(), QStringList{"Payer Data|Please select a payer/company first."});
    dispose(payer);

    QPointer<frmStateID> screen = new frmStateID(db, prompter, nullptr);
    screen->lblFedID->setText("12-3456789");
    screen->lblCoName->setText("Acme");
    screen->Form_Load();
    ASSERT_TRUE(activate(screen));
    EXPECT_EQ(screen->gridStateID->rowCount(), 0);

    screen->cboState->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->cboState, "il");
    leave(screen->cboState, screen->txtStateID);
    EXPECT_EQ(screen->cboState->currentText(), "IL");
    EXPECT_EQ(screen->cmdSave->text(), "&Save");
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    screen->txtStateID->setText("IL-777");
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(rows("SELECT Comp_ID, CompName, State, StateID FROM StateID"),
              (QList<QVariantList>{{"12-3456789", "Acme", "IL", "IL-777"}}));
    EXPECT_TRUE(screen->txtStateID->text().isEmpty());
    EXPECT_TRUE(screen->cboState->currentText().isEmpty());
    ASSERT_EQ(screen->gridStateID->rowCount(), 1);
    EXPECT_EQ(screen->gridStateID->item(0, 1)->text(), "IL-777");

    screen->cboState->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->cboState, "IL");
    leave(screen->cboState, screen->txtStateID);
    EXPECT_EQ(screen->txtStateID->text(), "IL-777");
    EXPECT_EQ(screen->cmdSave->text(), "&Update");
    ASSERT_TRUE(screen->cmdDelete->isEnabled());
    QTest::mouseClick(screen->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(count("StateID"), 0);
    EXPECT_EQ(screen->gridStateID->rowCount(), 0);
    EXPECT_EQ(screen->cmdSave->text(), "&Save");
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_TRUE(prompter.shown.size() == 1) << shown().join("\n").toStdString();
    dispose(screen);
}

// The main window's status names the payer screen while it is the active screen of
// the program. Opened from an entry screen it reloads its payer each time it becomes
// active again (after the State ID screen, say); a message box is no change of screen;
// a reload waits for an open data file and never throws away what the user has typed.
TEST_F(PayerScreens, AnotherScreenDeactivatesThePayerScreenAndComingBackReloadsItsPayer)
{
    class StatusHost : public PayerScreenHost {
    public:
        void setMainStatus(const QString& text) override { status = text; }
        QString navigatorPayerKey() const override { return QStringLiteral("5"); }
        QString status = QStringLiteral("<none>");
    } host;
    addPayer(5, "Acme", "12-3456789");
    gPayerEditFromForm = true;
    gPayerEditFromMaster = false;
    QPointer<frmCompany> screen = new frmCompany(db, prompter, nullptr);
    screen->setHost(&host);
    screen->Form_Load();
    ASSERT_TRUE(activate(screen));
    EXPECT_EQ(host.status, "Payer Information");
    EXPECT_EQ(screen->txtCoName->text(), "Acme");
    // Another screen of the program, opened from the payer screen as the State ID screen is.
    auto* other = new QDialog(screen);
    other->setWindowTitle(QStringLiteral("State ID"));

    // Away and back: the payer as the data file now holds it.
    exec("UPDATE COMPANY SET NAME = 'Acme Two' WHERE COMPANYID = 5");
    ASSERT_TRUE(activate(other));
    EXPECT_EQ(host.status, QString());
    ASSERT_TRUE(activate(screen));
    EXPECT_EQ(host.status, "Payer Information");
    EXPECT_EQ(screen->txtCoName->text(), "Acme Two");

    // A message box is no other screen.
    auto* notice = new QMessageBox(QMessageBox::Information, QStringLiteral("Payer Data"), QStringLiteral("Note"),
                                   QMessageBox::Ok, screen);
    ASSERT_TRUE(activate(notice));
    EXPECT_EQ(host.status, "Payer Information");
    notice->hide();
    ASSERT_TRUE(activate(screen));

    // Typed and not saved: coming back keeps it.
    screen->txtCoName->setFocus(Qt::TabFocusReason);
    screen->txtCoName->selectAll();
    QTest::keyClicks(screen->txtCoName, "Typed");
    exec("UPDATE COMPANY SET NAME = 'Acme Three' WHERE COMPANYID = 5");
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(screen));
    EXPECT_EQ(screen->txtCoName->text(), "Typed");
    // A key in the contact box turns "Save & Add Another" on; coming back, with the
    // edits kept, turns it off again as every reload does, and Delete with it.
    screen->txtContactName->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtContactName, "Z");
    ASSERT_TRUE(screen->cmdNew->isEnabled());
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(screen));
    EXPECT_TRUE(screen->txtContactName->text().endsWith(u'Z'));
    EXPECT_FALSE(screen->cmdNew->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_TRUE(screen->cmdSave->isEnabled());

    // With the data file closed (a backup, a restore) the screen reads nothing.
    dispose(screen);
    prompter.shown.clear();
    screen = new frmCompany(db, prompter, nullptr);
    screen->setHost(&host);
    screen->Form_Load();
    other = new QDialog(screen);
    ASSERT_TRUE(activate(screen));
    ASSERT_TRUE(activate(other));
    db.CloseDB();
    ASSERT_TRUE(activate(screen));
    EXPECT_EQ(screen->txtCoName->text(), "Acme Three");
    EXPECT_EQ(host.status, "Payer Information");
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    dispose(screen);
}

TEST_F(PayerScreens, TheOverviewReloadsEachTimeItIsActiveAgainAfterAnotherWindowOfTheProgram)
{
    addPayer(3, "Beta", "98-7654321");
    QPointer<frmMasterPayers> overview = shownOverview();
    ASSERT_TRUE(activate(overview));
    overview->cboCompany->setEditText("Beta");
    overview->cboCompany_Click();
    ASSERT_EQ(overview->lblPayerID->text(), "3");
    // The main window, say.
    auto* mainWindow = new QWidget;
    mainWindow->setWindowTitle(QStringLiteral("Tallyform"));

    // A payer added elsewhere, and the payer shown renamed, are there when it is back.
    exec("UPDATE COMPANY SET NAME = 'Beta Two' WHERE COMPANYID = 3");
    addPayer(4, "Gamma", "98-7654322");
    ASSERT_TRUE(activate(mainWindow));
    EXPECT_EQ(overview->txtSearch->text(), "Search for Recipient");
    ASSERT_TRUE(activate(overview));
    EXPECT_EQ(overview->cboCompany->count(), 2);
    EXPECT_EQ(overview->lblPayerID->text(), "3");
    EXPECT_EQ(overview->lblPayerName->text(), "Beta Two");

    // A message box between is no other window: nothing is read again.
    addPayer(5, "Delta", "98-7654323");
    auto* notice = new QMessageBox(QMessageBox::Information, QStringLiteral("Payer Data"), QStringLiteral("Note"),
                                   QMessageBox::Ok, overview);
    ASSERT_TRUE(activate(notice));
    delete notice;
    ASSERT_TRUE(activate(overview));
    EXPECT_EQ(overview->cboCompany->count(), 2);

    // An entry screen opened a payer screen meanwhile: back on the overview, it closes.
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    gPayerEditFromForm = true;
    overview->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overview || !overview->isVisible(); }));
    dispose(overview);
    delete mainWindow;
}

TEST_F(PayerScreens, LoadingArrangesTheAddressByCountryAndChecksItIsComplete)
{
    addPayer(1, "Maple", "12-3456789");
    exec("UPDATE COMPANY SET STATE = '', ZIP = '', PROVINCE = 'ONTARIO', POSTALCODE = 'K1A 0B1', "
         "COUNTRYCODE = 'CA', COUNTRYNAME = 'CANADA' WHERE COMPANYID = 1");
    addPayer(2, "Harbour", "12-3456789", {}, "0002");
    exec("UPDATE COMPANY SET STATE = '', ZIP = '', COUNTRYCODE = 'HK', COUNTRYNAME = 'HONG KONG' WHERE COMPANYID = 2");
    addPayer(3, "Plains", {}, "123-45-6788");
    exec("UPDATE COMPANY SET ZIP = '' WHERE COMPANYID = 3");

    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    QPointer<frmMasterPayers> overview = new frmMasterPayers(db, prompter, nullptr);
    auto load = [&](const QString& key) {
        overview->lblPayerID->setText(key);
        auto* screen = new frmCompany(db, prompter, overview);
        screen->setOverview(overview);
        screen->Form_Load();
        return QPointer<frmCompany>(screen);
    };

    QPointer<frmCompany> canada = load("1");
    EXPECT_EQ(canada->lblCountryCode->text(), "CA");
    EXPECT_EQ(canada->lblCountryName->text(), "CANADA");
    EXPECT_EQ(canada->cboProvince->currentText(), "ONTARIO");
    EXPECT_FALSE(canada->cboProvince->isHidden());
    EXPECT_TRUE(canada->txtLocale->isHidden());
    EXPECT_TRUE(canada->txtZip->isHidden());
    EXPECT_FALSE(canada->txtPostal->isHidden());
    EXPECT_FALSE(canada->cboState->isEnabled());
    EXPECT_EQ(canada->Label8->text(), "City, postal code:");
    EXPECT_EQ(canada->txtCSZ->text(), "Springfield, ONTARIO, K1A 0B1 CANADA");
    dispose(canada);

    QPointer<frmCompany> hongKong = load("2");
    EXPECT_TRUE(hongKong->cboProvince->isHidden());
    EXPECT_FALSE(hongKong->txtLocale->isHidden());
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    dispose(hongKong);

    // An SSN payer shows its number as an SSN; the missing ZIP is reported.
    QPointer<frmCompany> plains = load("3");
    EXPECT_EQ(plains->txtTIN->text(), "123-45-6788");
    EXPECT_TRUE(plains->optSSN->isChecked());
    EXPECT_EQ(shown(), QStringList{"Payer Data|Incomplete Information."});
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Critical);
    EXPECT_TRUE(plains->Timer1->isActive());
    dispose(plains);
    dispose(overview);
}

// The screen opens with the cursor in its first box, the TIN, whatever the payer's
// country; choosing a country on the open screen moves it on to the address box that
// country needs next.
TEST_F(PayerScreens, TheScreenOpensInTheTinBoxAndACountryChoiceMovesOnFromThere)
{
    addPayer(1, "Maple", "12-3456789");
    exec("UPDATE COMPANY SET STATE = '', ZIP = '', PROVINCE = 'ONTARIO', POSTALCODE = 'K1A 0B1', "
         "COUNTRYCODE = 'CA', COUNTRYNAME = 'CANADA' WHERE COMPANYID = 1");
    addPayer(2, "Plains", "23-4567890");
    QPointer<frmMasterPayers> overview = shownOverview();

    struct Case {
        const char* what;
        const char* payer;   // the payer edited; none: Add Payer
    };
    for (const Case& c : {Case{"Add Payer", nullptr}, Case{"a US payer", "Plains"}, Case{"a Canadian payer", "Maple"}}) {
        SCOPED_TRACE(c.what);
        if (c.payer) {
            overview->cboCompany->setEditText(c.payer);
            overview->cboCompany_Click();
            overview->cmdPayerEdit_Click();
        } else {
            QTest::mouseClick(overview->cmdNewPayer, Qt::LeftButton);
        }
        QPointer<frmCompany> screen = overview->openPayerScreen();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(activate(screen));
        EXPECT_EQ(QApplication::focusWidget(), screen->txtTIN);
        dispose(screen);
    }

    QPointer<frmCompany> screen = openedFromOverview();
    ASSERT_TRUE(activate(screen));
    ASSERT_EQ(QApplication::focusWidget(), screen->txtTIN);
    const struct {
        const char* country;
        QWidget* next;
    } choices[] = {{"CANADA", screen->cboProvince}, {"FRANCE", screen->txtLocale}, {"UNITED STATES", screen->txtCity}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.country);
        const int entry = screen->cboCountry->findText(choice.country, Qt::MatchStartsWith);
        ASSERT_GE(entry, 0);
        screen->cboCountry->setCurrentIndex(entry);
        Q_EMIT screen->cboCountry->activated(entry);
        EXPECT_EQ(QApplication::focusWidget(), choice.next);
    }
    dispose(screen);
    dispose(overview);
}

// The country list shows a country as a pick from its list shows it, and the address
// boxes stand as that country has them: taking from the list the country it shows changes
// neither its text nor where any box stands, on a payer added or edited.
TEST_F(PayerScreens, TheCountryShownIsTheCountryTheListGivesBack)
{
    addPayer(1, "Acme", "12-3456789");
    addPayer(2, "Loire", "23-4567890");
    exec("UPDATE COMPANY SET CountryCode = 'FR', CountryName = 'FRANCE', State = '', Zip = '' WHERE COMPANYID = 2");
    QPointer<frmMasterPayers> overview;
    const std::pair<const char*, std::function<frmCompany*()>> openings[] = {
        {"added from the overview",
         [&]() -> frmCompany* {
             overview = shownOverview();
             QTest::mouseClick(overview->cmdNewPayer, Qt::LeftButton);
             return overview->openPayerScreen();
         }},
        {"edited, in the United States", [&] { return openedOnPayer("1", overview); }},
        {"edited, in France", [&] { return openedOnPayer("2", overview); }},
    };
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        QPointer<frmCompany> screen = open();
        ASSERT_TRUE(activate(screen));
        const QStringList before = countryAndBoxesShown(screen, screen->cboCountry);
        takeTheCountryShown(screen->cboCountry);
        EXPECT_EQ(countryAndBoxesShown(screen, screen->cboCountry), before);
        dispose(screen);
        dispose(overview);
    }
}

TEST_F(PayerScreens, KeysTypedIntoTheBoxesFollowTheirRules)
{
    QPointer<frmCompany> screen = openedFromOverview();
    ASSERT_TRUE(activate(screen));
    // No payer on the screen yet: most boxes refuse keys.
    screen->txtCoName->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtCoName, "x");
    EXPECT_EQ(screen->txtCoName->text(), "Select Payer");
    EXPECT_TRUE(prompter.shown.isEmpty());
    screen->txtAddress1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtAddress1, "1");
    EXPECT_EQ(screen->txtAddress1->text(), "");
    EXPECT_EQ(shown(), QStringList{"Payer Data|Please click the New button to create a new payer/company."});

    screen->cmdBlankScreen->click();
    screen->txtPhone->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtPhone, "555a1234567890");
    EXPECT_EQ(screen->txtPhone->text(), "(555) 123-4567");
    EXPECT_EQ(screen->txtPhone->cursorPosition(), 14);

    screen->txtZip->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen->txtZip->text(), "");   // the placeholder goes when the box is entered
    QTest::keyClicks(screen->txtZip, "12345");
    EXPECT_EQ(screen->txtZip->text(), "12345-");
    leave(screen->txtZip, screen->txtEmail);
    EXPECT_EQ(screen->txtZip->text(), "12345");

    screen->cboState->setFocus(Qt::TabFocusReason);
    screen->cboState->setEditText(QString());
    QTest::keyClicks(screen->cboState, "i1lx");
    EXPECT_EQ(screen->cboState->currentText(), "X");   // a third letter starts a new code
    screen->cboState->setEditText(QString());
    QTest::keyClicks(screen->cboState, "qq");
    leave(screen->cboState, screen->txtEmail);
    EXPECT_EQ(shown().last(), "Payer Data|Please select a proper state.");
    EXPECT_TRUE(screen->cboState->hasFocus());
    dispose(screen);
}

// A state code the States table lacks, and a location code another location of the payer
// holds, are refused on leaving: the box takes the focus back with what was refused
// selected, so the next key replaces it ("Z", then "I", reads "I", not "ZI").
TEST_F(PayerScreens, ARefusedCodeComesBackSelectedForTheNextKeyToReplace)
{
    addPayer(7, "Acme", "12-3456789", {}, "0001");
    addPayer(8, "Acme", "12-3456789", {}, "0002");
    exec("UPDATE COMPANY SET ADDRESS1 = '9 Dock Rd' WHERE COMPANYID = 8");
    QPointer<frmMasterPayers> overview;
    QPointer<frmCompany> screen = openedOnPayer("7", overview);
    ASSERT_TRUE(activate(screen));
    const struct {
        QWidget* box;
        QLineEdit* text;
        const char* refused;
        const char* message;
        const char* next;
    } refusals[] = {
        {screen->cboState, screen->cboState->lineEdit(), "z", "Payer Data|Please select a proper state.", "i"},
        {screen->txtOfficeCode, screen->txtOfficeCode, "0002",
         "Payer Data|This location code is associated with another payer.  Please choose a different location code.",
         "9"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.box->objectName().toStdString());
        const QString held = refusal.text->text();
        refusal.box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        refusal.text->clear();
        QTest::keyClicks(refusal.box, refusal.refused);
        prompter.shown.clear();
        QTest::keyClick(refusal.box, Qt::Key_Tab);
        EXPECT_EQ(shown(), QStringList{refusal.message});
        EXPECT_TRUE(refusal.box->hasFocus());
        EXPECT_EQ(refusal.text->selectedText(), QString::fromLatin1(refusal.refused).toUpper());
        QTest::keyClicks(refusal.box, refusal.next);
        EXPECT_EQ(refusal.text->text(), QString::fromLatin1(refusal.next).toUpper());
        refusal.text->setText(held);
    }
    dispose(screen);
    dispose(overview);
}

// Two payers of the same name and second name (their TINs differ): each line of the
// payer list shows its own payer, and the window shows the picked one again after a
// child screen closed and after the payer screen's hand-over.
TEST_F(PayerScreens, PickingOneOfTwoSameNamedPayersShowsThatPayer)
{
    addPayer(5, "Acme", "12-3456789", {}, "0001", "West");
    addPayer(6, "Acme", "98-7654321", {}, "0001", "West");
    exec("UPDATE COMPANY SET ADDRESS1 = '9 Dock Rd' WHERE COMPANYID = 6");
    insertRow("PERSON", {{"PersID", 1}, {"COMPANYID", 5}, {"SSN", "111-11-1111"}, {"NameList", "111-11-1111 Ann"}});
    insertRow("PERSON", {{"PersID", 1}, {"COMPANYID", 6}, {"SSN", "222-22-2222"}, {"NameList", "222-22-2222 Bo"}});
    insertRow("PERSON", {{"PersID", 2}, {"COMPANYID", 6}, {"SSN", "333-33-3333"}, {"NameList", "333-33-3333 Cy"}});

    gPayerEditFromForm = false;
    QPointer<frmMasterPayers> overview = new frmMasterPayers(db, prompter, nullptr);
    overview->Form_Load();
    ASSERT_TRUE(activate(overview));
    ASSERT_EQ(overview->cboCompany->count(), 2);
    ASSERT_EQ(overview->cboCompany->itemText(0), overview->cboCompany->itemText(1));

    // Picks a line from the drop-down list as the user does.
    auto pick = [&](int line) {
        overview->cboCompany->showPopup();
        QAbstractItemView* list = overview->cboCompany->view();
        const QRect place = list->visualRect(list->model()->index(line, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::qWait(0);
    };
    auto recipients = [&] {
        QStringList lines;
        for (int i = 0; i < overview->lstEmployee->count(); ++i)
            lines.append(overview->lstEmployee->item(i)->text());
        return lines;
    };
    const struct {
        int line;
        const char* key;
        const char* tin;
        const char* street;
        QStringList recipients;
    } cases[] = {
        {1, "6", "98-7654321", "9 Dock Rd", {"222-22-2222 Bo", "333-33-3333 Cy"}},
        {0, "5", "12-3456789", "1 Main St", {"111-11-1111 Ann"}},
        {1, "6", "98-7654321", "9 Dock Rd", {"222-22-2222 Bo", "333-33-3333 Cy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        pick(c.line);
        EXPECT_EQ(overview->cboCompany->currentIndex(), c.line);
        EXPECT_EQ(overview->lblPayerID->text(), c.key);
        EXPECT_EQ(overview->lblPayerTIN->text(), c.tin);
        EXPECT_EQ(overview->lblAddress1->text(), c.street);
        EXPECT_EQ(recipients(), c.recipients);
    }

    // A child screen closes: the window is active again and keeps payer 6.
    overview->Form_Deactivate();
    overview->Form_Activate();
    EXPECT_EQ(overview->lblPayerID->text(), "6");
    EXPECT_EQ(overview->lblAddress1->text(), "9 Dock Rd");
    EXPECT_EQ(recipients(), cases[0].recipients);

    // The payer screen hands back the edited payer by name; its key decides.
    overview->lblNewCompany->setText("Acme West");
    overview->cmdPayerList->click();
    EXPECT_EQ(overview->lblPayerID->text(), "6");
    EXPECT_EQ(overview->lblPayerTIN->text(), "98-7654321");

    // Typed text still takes the first line that begins with it.
    overview->cboCompany->setEditText("acme");
    overview->cboCompany_Click();
    EXPECT_EQ(overview->lblPayerID->text(), "5");
    dispose(overview);
}

// The host the overview hands its payer to when it opens the recipient and import
// screens: it keeps the payer each was opened for.
class HandOverHost : public PayerScreenHost {
public:
    QDialog* openRecipientScreen(frmMasterPayers& overview, bool addNew) override
    {
        recipientScreenPayer = overview.lblPayerID->text();
        recipientScreenAdds = addNew;
        return nullptr;
    }
    QDialog* openImportScreen(frmMasterPayers& overview, const ImportPayer& payer) override
    {
        Q_UNUSED(overview);
        importPayer = payer.companyId;
        importTin = payer.tin;
        return nullptr;
    }
    QString recipientScreenPayer;
    bool recipientScreenAdds = false;
    QString importPayer;
    QString importTin;
};

// Two payers of the same name and second name: the one the user edits or adds through the
// windows (View/Edit or Add New Payer, then Save as the payer screen does it) is the one
// the overview shows afterwards and hands to Add Recipients and Import Recipients.
TEST_F(PayerScreens, APayerSavedFromTheOverviewIsTheOneItWorksOnAfterwards)
{
    addPayer(5, "Acme", "12-3456789", {}, "0001", "West");
    addPayer(6, "Acme", "98-7654321", {}, "0001", "West");
    gPayerEditFromForm = false;
    HandOverHost host;
    QPointer<frmMasterPayers> overview = new frmMasterPayers(db, prompter, nullptr);
    overview->setHost(&host);
    overview->Form_Load();
    ASSERT_TRUE(activate(overview));

    // What the overview shows and hands on, checked by its own buttons.
    auto expectPayer = [&](const QString& key, const QString& tin) {
        EXPECT_EQ(overview->lblPayerID->text(), key);
        EXPECT_EQ(overview->cboCompany->currentData().toString(), key);
        EXPECT_EQ(overview->lblPayerTIN->text(), tin);
        host.recipientScreenPayer.clear();
        host.importPayer.clear();
        QTest::mouseClick(overview->cmdNewRecipient, Qt::LeftButton);
        EXPECT_EQ(host.recipientScreenPayer, key);
        EXPECT_TRUE(host.recipientScreenAdds);
        QTest::mouseClick(overview->cmdImport, Qt::LeftButton);
        EXPECT_EQ(host.importPayer, key);
        EXPECT_EQ(host.importTin, tin);
    };

    // The second of the two, picked from the list, edited and saved.
    overview->cboCompany->showPopup();
    QAbstractItemView* list = overview->cboCompany->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QTest::qWait(0);
    ASSERT_EQ(overview->lblPayerID->text(), "6");
    QTest::mouseClick(overview->cmdPayerEdit, Qt::LeftButton);
    QPointer<frmCompany> screen = overview->openPayerScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->txtTIN->text(), "98-7654321");
    ASSERT_TRUE(activate(screen));
    screen->txtAddress2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtAddress2, "Dock 4");
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT ADDRESS2 FROM COMPANY WHERE COMPANYID = 6").toString(), "Dock 4");
    EXPECT_TRUE(!screen || !screen->isVisible());
    expectPayer("6", "98-7654321");
    dispose(screen);

    // A third payer of that name, added with Save and with Save & Add Another.
    for (const bool addAnother : {false, true}) {
        SCOPED_TRACE(addAnother);
        const QString key = addAnother ? "8" : "7";
        QTest::mouseClick(overview->cmdNewPayer, Qt::LeftButton);
        screen = overview->openPayerScreen();
        ASSERT_TRUE(screen);
        fillUsPayer(*screen);
        screen->txtTIN->setText(addAnother ? "45-6789012" : "33-4445555");
        screen->txtCoName->setText("Acme");
        screen->txtName2->setText("West");
        QPushButton* command = addAnother ? screen->cmdNew : screen->cmdSave;
        command->setEnabled(true);
        QTest::mouseClick(command, Qt::LeftButton);
        QTest::qWait(0);
        EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
        ASSERT_EQ(scalar("SELECT COMP_ID FROM COMPANY WHERE COMPANYID = " + key).toString(),
                  addAnother ? "45-6789012" : "33-4445555");
        if (addAnother) {
            // The screen stays for the next payer; its Cancel closes it.
            EXPECT_EQ(overview->lblPayerID->text(), key);
            ASSERT_TRUE(screen);
            QTest::mouseClick(screen->cmdClose, Qt::LeftButton);
            QTest::qWait(0);
        }
        expectPayer(key, addAnother ? "45-6789012" : "33-4445555");
        dispose(screen);
    }
    dispose(overview);
}

// A stored payer's save is one action: when the copy into one form table fails,
// neither the payer row nor any return table changes, and the screen says so
// instead of announcing a save.
TEST_F(PayerScreens, APayerSaveWhoseCopyIntoTheFormsFailsKeepsNothing)
{
    addPayer(7, "Acme", "12-3456789");
    for (const char* table : {"1099MISC", "W2G", "1098"})
        insertRow(table, {{"COMPFEDID", 7}, {"FEDERALID", "12-3456789"}});
    exec("CREATE TRIGGER refuseMisc BEFORE UPDATE ON [1099MISC] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QList<QVariantList> company = rows("SELECT * FROM COMPANY");
    const QList<QVariantList> misc = rows("SELECT * FROM [1099MISC]");
    const QList<QVariantList> w2g = rows("SELECT * FROM W2G");
    const QList<QVariantList> r1098 = rows("SELECT * FROM [1098]");

    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    QPointer<frmMasterPayers> overview = new frmMasterPayers(db, prompter, nullptr);
    overview->Form_Load();
    overview->lblPayerID->setText("7");
    QPointer<frmCompany> screen = new frmCompany(db, prompter, overview);
    screen->setOverview(overview);
    screen->Form_Load();
    ASSERT_TRUE(activate(screen));
    screen->txtAddress2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(screen->txtAddress2, "Suite 10");
    ASSERT_TRUE(screen->hasUnsavedEdits());

    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"Payer Data|The payer could not be updated; nothing was saved.\r\nThe database "
                                   "engine reports: refused (error 1811)."});
    EXPECT_EQ(rows("SELECT * FROM COMPANY"), company);
    EXPECT_EQ(rows("SELECT * FROM [1099MISC]"), misc);
    EXPECT_EQ(rows("SELECT * FROM W2G"), w2g);
    EXPECT_EQ(rows("SELECT * FROM [1098]"), r1098);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_NE(screen->pnlStatus->text(), "Payer/Company updated.");

    // Once the copy can be written, both are saved together.
    exec("DROP TRIGGER refuseMisc");
    prompter.shown.clear();
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT ADDRESS2 FROM COMPANY WHERE COMPANYID = 7").toString(), "Suite 10");
    EXPECT_EQ(scalar("SELECT P_ADDRLN2 FROM [1099MISC] WHERE COMPFEDID = 7").toString(), "Suite 10");
    EXPECT_EQ(scalar("SELECT P_ADDRLN2 FROM [1098] WHERE COMPFEDID = 7").toString(), "Suite 10");
    dispose(screen);
    dispose(overview);
}

// Typed letters reach a state combo through its key rule alone, on the payer and the
// recipient screen: capitals whatever the case typed, a third letter starts a new
// code, anything else is dropped, and nothing is completed from the list.
TEST_F(PayerScreens, TypedStateCodesFollowTheKeyRuleOnBothScreens)
{
    addPayer(3, "Acme", "12-3456789");
    QPointer<frmCompany> payer = openedFromOverview();
    payer->cmdBlankScreen->click();
    gPayerEditFromForm = true;
    gPayerEditFromMaster = false;
    QPointer<frmEmployees> recipient = new frmEmployees(db, prompter, nullptr);
    recipient->Form_Load();
    recipient->chkNewRec->setChecked(true);
    recipient->txtCompanyID->setText("3");
    recipient->cmdBlankScreen->click();

    const struct {
        const char* typed;
        const char* held;
    } cases[] = {
        {"il", "IL"}, {"IL", "IL"}, {"Il", "IL"}, {"NY", "NY"}, {"CA", "CA"}, {"ZZ", "ZZ"},
        {"ILX", "X"}, {"ilxw", "XW"}, {"N1-y", "NY"}, {"a", "A"},
    };
    for (QDialog* screen : std::initializer_list<QDialog*>{payer, recipient}) {
        SCOPED_TRACE(screen->metaObject()->className());
        ASSERT_TRUE(activate(screen));
        auto* state = screen->findChild<QComboBox*>("cboState");
        ASSERT_TRUE(state);
        EXPECT_EQ(state->completer(), nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            state->setFocus(Qt::TabFocusReason);
            state->setEditText(QString());
            QTest::keyClicks(state, c.typed);
            EXPECT_EQ(state->currentText(), c.held);
        }
        screen->hide();
    }
    dispose(payer);
    dispose(recipient);
}

TEST_F(PayerScreens, DeletingAPayerFromTheOverviewClearsItThere)
{
    addPayer(5, "Acme", "12-3456789");
    QPointer<frmMasterPayers> overview = overviewOn("Acme");
    ASSERT_EQ(overview->lblPayerID->text(), "5");
    QTest::mouseClick(overview->cmdPayerEdit, Qt::LeftButton);
    QPointer<frmCompany> screen = overview->openPayerScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->txtCoName->text(), "Acme");

    prompter.answers.enqueue(MsgResult::No);
    QTest::mouseClick(screen->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(count("COMPANY"), 1);
    ASSERT_TRUE(screen);

    prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(screen->cmdDelete, Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(count("COMPANY"), 0);
    EXPECT_TRUE(!screen || !screen->isVisible());
    EXPECT_EQ(overview->cboCompany->count(), 0);
    EXPECT_EQ(overview->cboCompany->currentText(), "Select Payer");
    EXPECT_TRUE(overview->lblPayerID->text().isEmpty());
    EXPECT_TRUE(overview->lblPayerName->text().isEmpty());
    EXPECT_FALSE(overview->cmdTaxForm->isEnabled());
    dispose(screen);
    dispose(overview);
}

// "Payer/Company Details:", the one control of the program that drags, carries a format
// of the program's own: "Payer/Company:" takes it, from wherever it comes, and starts the
// testing-data import; no text box takes it. A text or a file dragged from a text box or
// from another program is not taken, so that nothing dragged across the window by
// mistake closes every screen and offers to replace all the data.
TEST_F(PayerScreens, OnlyPayerCompanyTakesWhatPayerDetailsCarries)
{
    class ImportHost : public PayerScreenHost {
    public:
        void startDemoImport() override { ++starts; }
        int starts = 0;
    } host;
    QPointer<frmMasterPayers> overview = new frmMasterPayers(db, prompter, nullptr);
    overview->setHost(&host);
    const std::unique_ptr<QMimeData> details(frmMasterPayers::PayerDetailsDragData());
    QMimeData text;
    text.setText(QStringLiteral("Payer/Company Details:"));
    QLineEdit box;
    const auto entered = [](QWidget* target, const QMimeData* data) {
        QDragEnterEvent event(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    };
    // A drop comes to the widget that took the drag's entry last.
    const auto dropped = [&entered](QWidget* target, const QMimeData* data) {
        entered(target, data);
        QDropEvent event(QPointF(2, 2), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    };

    EXPECT_TRUE(entered(overview->Label4, details.get()));
    EXPECT_FALSE(entered(overview->Label4, &text));
    EXPECT_TRUE(entered(&box, &text));   // the box is one that takes a dragged text
    EXPECT_FALSE(entered(&box, details.get()));
    EXPECT_FALSE(dropped(&box, details.get()));
    EXPECT_EQ(box.text(), QString());

    EXPECT_FALSE(dropped(overview->Label4, &text));
    EXPECT_EQ(host.starts, 0);
    EXPECT_TRUE(dropped(overview->Label4, details.get()));
    EXPECT_EQ(host.starts, 1);
    delete overview;
}

// The overview keeps the size it opens at, its Part's or what its contents need: no
// resize changes it, and the window system gives its frame no edge or handle to drag.
TEST_F(PayerScreens, TheOverviewKeepsTheSizeItOpensAt)
{
    QPointer<frmMasterPayers> overview = shownOverview();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
    const QSize size = overview->size();
    EXPECT_GE(size.width(), TwipsToPixelsX(*overview, 12240));
    EXPECT_GE(size.height(), TwipsToPixelsY(*overview, 6840));
    overview->resize(size + QSize(200, 150));
    EXPECT_EQ(overview->size(), size);
    ASSERT_NE(overview->windowHandle(), nullptr);
    EXPECT_EQ(overview->windowHandle()->minimumSize(), size);
    EXPECT_EQ(overview->windowHandle()->maximumSize(), size);
    overview->close();
    dispose(overview);
}

// The street and city lines of the chosen payer keep the width the details give them and
// wrap a line longer than that; the window keeps its size.
TEST_F(PayerScreens, ThePayersStreetAndCityLinesKeepTheirWidthAndWrap)
{
    addPayer(1, "Acme", "12-3456789");
    exec(QStringLiteral("UPDATE COMPANY SET ADDRESS1 = ?, ADDRESS2 = ?, CITY = ?, STATE = 'IL', ZIP = '62704' "
                        "WHERE COMPANYID = 1"),
         {QStringLiteral("1200 NORTH INDUSTRIAL PARKWAY BUILDING 7"), QStringLiteral("SUITE 4400 ATTN ACCOUNTS PAYABLE"),
          QStringLiteral("SOUTH SAN FRANCISCO HEIGHTS TOWNSHIP")});
    QPointer<frmMasterPayers> overview = shownOverview();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
    const QSize size = overview->size();
    overview->cboCompany->setEditText(QStringLiteral("Acme"));
    overview->cboCompany_Click();
    QCoreApplication::processEvents();
    for (QLabel* line : {overview->lblPayerAddress, overview->lblPayerCityStateZip}) {
        SCOPED_TRACE(line->objectName().toStdString());
        ASSERT_FALSE(line->text().isEmpty());
        EXPECT_EQ(line->width(), TwipsToPixelsX(*line, 4140));
        EXPECT_TRUE(line->wordWrap());
    }
    // The street line is longer than its width: it takes a second line.
    const QFontMetrics metrics = overview->lblPayerAddress->fontMetrics();
    ASSERT_GT(metrics.horizontalAdvance(overview->lblPayerAddress->text()), overview->lblPayerAddress->width());
    EXPECT_GE(overview->lblPayerAddress->height(), 2 * metrics.lineSpacing());
    EXPECT_EQ(overview->size(), size);
    overview->close();
    dispose(overview);
}

namespace {

// A payer's name as long as the column holds (40 characters) takes no room from the payer
// column: its list, the box with the chosen line and "Add New Payer" keep their widths,
// the details keep their place and the window its size.
TEST_F(PayerScreens, ALongPayerNameLeavesThePayerColumnItsWidth)
{
    const QString longName = QStringLiteral("SAMPLE PROPERTY MANAGEMENT COMPANY, INC.");
    ASSERT_EQ(longName.size(), 40);
    addPayer(1, longName, "12-3456789");
    addPayer(2, "Acme", "12-3456780");
    QPointer<frmMasterPayers> overview = shownOverview();
    QCoreApplication::processEvents();
    const QSize size = overview->size();
    const int detailsLeft = overview->Label1->x();
    // The open list shows the long line whole.
    EXPECT_GT(overview->cboCompany->view()->minimumWidth(),
              overview->cboCompany->view()->fontMetrics().horizontalAdvance(longName));
    for (const QString& typed : {QStringLiteral("Acme"), QStringLiteral("Sample"), QStringLiteral("Acme")}) {
        SCOPED_TRACE(typed.toStdString());
        overview->cboCompany->setEditText(typed);
        overview->cboCompany_Click();
        QCoreApplication::processEvents();
        EXPECT_GE(overview->cboCompany->width(), TwipsToPixelsX(*overview, 3500));
        EXPECT_GE(overview->txtPayerList->width(), TwipsToPixelsX(*overview, 3130));
        EXPECT_GE(overview->cmdNewPayer->width(),
                  overview->cmdNewPayer->fontMetrics().horizontalAdvance(overview->cmdNewPayer->text()));
        EXPECT_EQ(overview->Label1->x(), detailsLeft);
        EXPECT_EQ(overview->size(), size);
        EXPECT_EQ(overview->cboCompany->lineEdit()->cursorPosition(), 0);
        EXPECT_TRUE(overview->txtPayerList->text().startsWith(typed, Qt::CaseInsensitive));
    }
    EXPECT_EQ(overview->lblPayerName->text(), "Acme");
    overview->close();
    dispose(overview);
}

} // namespace

// The box with the chosen payer's line lies over the payer list's text area, so the line
// shows once, and leaves the list's arrow free; it is shown while it holds a line, and
// what the user types into the list shows. The recipient's View/Edit stands right of the
// recipient list, at its top, under the sort row.
TEST_F(PayerScreens, ThePayerLineLiesOverItsListAndTheRecipientButtonBesideTheRecipients)
{
    addPayer(2, "Plains", "23-4567890");
    QPointer<frmMasterPayers> overview = overviewOfNineRecipients([](int i) { return i; });
    QCoreApplication::processEvents();
    const auto at = [&](const QWidget* widget) { return QRect(widget->mapTo(overview, QPoint()), widget->size()); };
    QLineEdit* line = overview->txtPayerList;
    // Where the recipient buttons stand: right under the sort row while no recipient list
    // is shown, under the list while it is.
    const auto buttonsUnderTheSortRow = [&] {
        const int gap = at(overview->cmdImport).top() - at(overview->cboSort).bottom();
        EXPECT_EQ(at(overview->cmdNewRecipient).top(), at(overview->cmdImport).top());
        return gap >= 0 && gap < overview->cmdImport->height();
    };
    ASSERT_TRUE(line->isVisible());
    ASSERT_TRUE(line->text().startsWith(QStringLiteral("Acme")));
    const QRect list = at(overview->cboCompany);
    const QRect box = at(line);
    EXPECT_TRUE(list.contains(box));
    const QRect text = at(overview->cboCompany->lineEdit());
    const QRect covered = box.intersected(text);
    EXPECT_GE(covered.width() * covered.height(), text.width() * text.height() * 9 / 10);
    EXPECT_LT(box.right(), list.right() - 8);
    EXPECT_GE(line->width(), TwipsToPixelsX(*overview, 3130));

    const QRect button = at(overview->cmdRecipientEdit);
    const QRect recipients = at(overview->lstEmployee);
    ASSERT_TRUE(overview->cmdRecipientEdit->isVisible());
    EXPECT_GE(button.left(), recipients.right());
    EXPECT_GT(button.center().y(), at(overview->cboSort).bottom());
    EXPECT_LT(button.top(), recipients.top() + recipients.height() / 4);
    EXPECT_GT(at(overview->cmdImport).top(), recipients.bottom());
    EXPECT_FALSE(buttonsUnderTheSortRow());

    // A payer without recipients: no list, and the buttons move up.
    overview->cboCompany->setEditText(QStringLiteral("plains"));
    overview->cboCompany_Click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(overview->lstEmployee->isVisible());
    EXPECT_TRUE(buttonsUnderTheSortRow());

    // Typing into the list shows what is typed; choosing a line shows the box again.
    ASSERT_TRUE(activate(overview));
    overview->cboCompany->setFocus(Qt::TabFocusReason);
    QTest::keyClick(overview->cboCompany, Qt::Key_A);
    EXPECT_FALSE(line->isVisible());
    overview->cboCompany->setEditText(QStringLiteral("acme"));
    overview->cboCompany_Click();
    EXPECT_TRUE(line->isVisible());
    // Emptied, it hides and leaves the list's own text to be seen: an activation with no
    // payer key empties the panel and shows "Select Payer".
    overview->lblPayerID->clear();
    overview->lblNewCompany->clear();
    overview->Form_Activate();
    EXPECT_EQ(overview->cboCompany->currentText(), QStringLiteral("Select Payer"));
    EXPECT_FALSE(line->isVisible());
    overview->close();
    dispose(overview);

    // Opened afresh, before any payer is chosen, the list's "Select Payer" shows with no
    // box over it, and the buttons stand under the sort row.
    overview = shownOverview();
    QCoreApplication::processEvents();
    EXPECT_EQ(overview->cboCompany->currentText(), QStringLiteral("Select Payer"));
    EXPECT_FALSE(overview->txtPayerList->isVisible());
    EXPECT_TRUE(buttonsUnderTheSortRow());
    overview->close();
    dispose(overview);
}

// ToggleBlinkFlag returns the phase it is given and sets the flag it is handed to the
// opposite.
TEST(ToggleBlinkFlag, ReturnsTheOldPhaseAndFlipsIt)
{
    bool state = true;
    EXPECT_TRUE(ToggleBlinkFlag(state, state));
    EXPECT_FALSE(ToggleBlinkFlag(state, state));
    EXPECT_TRUE(ToggleBlinkFlag(state, state));
    EXPECT_FALSE(state);
    // A separate flag is left alone; the shared state becomes its opposite.
    const bool separate = false;
    gBlinkState = false;
    EXPECT_FALSE(ToggleBlinkFlag(separate, gBlinkState));
    EXPECT_TRUE(gBlinkState);
}

// The payer and recipient screens blink in the one phase every blinking screen shares: a
// screen's blink goes on from the phase the last blink, on any screen, left.
TEST_F(PayerScreens, ThePayerAndRecipientScreensBlinkInOneSharedPhase)
{
    // Whether the empty box is red after each of the three blink steps.
    const auto blink = [](QLineEdit* empty, const std::function<void()>& tick) {
        QList<bool> red;
        for (int step = 0; step < 3; ++step) {
            tick();
            red << (empty->palette().color(QPalette::Base) == QColor(255, 0, 0));
        }
        return red;
    };
    gBlinkState = true;
    frmCompany payer(db, prompter, nullptr);
    ASSERT_TRUE(payer.txtTIN->text().isEmpty());
    EXPECT_EQ(blink(payer.txtTIN, [&] { payer.Timer1_Timer(); }), (QList<bool>{true, false, true}));
    EXPECT_FALSE(gBlinkState);

    frmEmployees recipient(db, prompter, nullptr);
    ASSERT_TRUE(recipient.txtFName->text().isEmpty());
    EXPECT_EQ(blink(recipient.txtFName, [&] { recipient.Timer1_Timer(); }),
              (QList<bool>{false, true, false}));
    EXPECT_TRUE(gBlinkState);

    frmCompany again(db, prompter, nullptr);
    EXPECT_EQ(blink(again.txtTIN, [&] { again.Timer1_Timer(); }), (QList<bool>{true, false, true}));
    EXPECT_FALSE(gBlinkState);
}

// The country and province lists of the payer and recipient screens open wide enough for
// their longest names, however narrow the box: "TANZANIA, UNITED REPUBLIC OF" shows whole.
TEST_F(PayerScreens, TheCountryAndProvinceListsShowTheirLongestNamesWhole)
{
    QPointer<frmCompany> payer = openedFromOverview();
    QPointer<frmEmployees> recipient = new frmEmployees(db, prompter, nullptr);
    recipient->Form_Load();
    const std::tuple<QWidget*, QComboBox*, QComboBox*> screens[] = {
        {payer, payer->cboCountry, payer->cboProvince}, {recipient, recipient->cboCountry, recipient->cboProvince}};
    for (const auto& [screen, country, province] : screens) {
        SCOPED_TRACE(screen->metaObject()->className());
        ASSERT_TRUE(activate(screen));
        const int tanzania = country->findText(QStringLiteral("TANZANIA, UNITED REPUBLIC OF"), Qt::MatchStartsWith);
        ASSERT_GE(tanzania, 0);
        for (QComboBox* list : {country, province}) {
            ASSERT_GT(list->count(), 0);
            int longest = 0;
            for (int i = 1; i < list->count(); ++i) {
                if (list->itemText(i).trimmed().size() > list->itemText(longest).trimmed().size())
                    longest = i;
            }
            // However narrow the box stands on the user's desktop, the user opens the list
            // and scrolls to the entry.
            list->setFixedWidth(120);
            list->setEnabled(true);
            list->showPopup();
            QAbstractItemView* view = list->view();
            ASSERT_TRUE(eventually([view] { return view->isVisible(); }));
            for (const int entry : {longest, list == country ? tanzania : longest}) {
                const QModelIndex index = view->model()->index(entry, list->modelColumn());
                view->scrollTo(index);
                const QString name = list->itemText(entry).trimmed();
                const int needed = view->fontMetrics().horizontalAdvance(name);
                EXPECT_GE(view->visualRect(index).width(), needed) << name.toStdString();
                EXPECT_GE(view->viewport()->width(), needed) << name.toStdString();
            }
            list->hidePopup();
        }
    }
    delete recipient.data();
    delete payer.data();
}

// The closed country box shows the country it holds from its first letter, however narrow
// it stands: the country of a payer or recipient as it loads, and the one the user picks
// from the open list.
TEST_F(PayerScreens, TheClosedCountryBoxShowsItsCountryFromItsStart)
{
    addPayer(1, "Acme", "12-3456789");
    addPayer(2, "Albion", "23-4567890");
    exec("UPDATE COMPANY SET CountryCode = 'GB', CountryName = 'UNITED KINGDOM', State = '', Zip = '', "
         "PostalCode = 'SW1A 1AA' WHERE COMPANYID = 2");
    for (const auto& [pers, code, name] : {std::tuple{7, "GB", "UNITED KINGDOM"}, std::tuple{8, "US", "UNITED STATES"}})
        insertRow("PERSON", {{"PersID", pers},
                             {"COMPANYID", 1},
                             {"SSN", QStringLiteral("123-45-678%1").arg(pers)},
                             {"LNAME", "LEE"},
                             {"ADDRESS1", "12 KING ST"},
                             {"CITY", "LONDON"},
                             {"COUNTRYCODE", code},
                             {"COUNTRYNAME", name}});
    QPointer<frmMasterPayers> overview;
    const auto recipient = [&](const char* persId) -> QWidget* {
        overview = new frmMasterPayers(db, prompter, nullptr);
        overview->lblPayerID->setText("1");
        overview->lblRecipientID->setText(QString::fromLatin1(persId));
        gPayerEditFromForm = false;
        gPayerEditFromMaster = true;
        auto* screen = new frmEmployees(db, prompter, overview);
        screen->setOverview(overview);
        screen->Form_Load();
        return screen;
    };
    // Where the box shows its text from: the position of the character at its left edge.
    const auto firstShown = [](QComboBox* country) {
        country->grab();
        QLineEdit* shown = country->lineEdit();
        return shown->cursorPositionAt(QPoint(3, shown->height() / 2));
    };
    const std::tuple<const char*, std::function<QWidget*()>, bool> openings[] = {
        {"a payer loaded", [&]() -> QWidget* { return openedOnPayer("2", overview); }, false},
        {"a recipient loaded", [&] { return recipient("7"); }, false},
        {"picked for a payer", [&]() -> QWidget* { return openedOnPayer("1", overview); }, true},
        {"picked for a recipient", [&] { return recipient("8"); }, true},
    };
    for (const auto& [name, open, picked] : openings) {
        SCOPED_TRACE(name);
        QPointer<QWidget> screen = open();
        ASSERT_TRUE(activate(screen));
        auto* country = screen->findChild<QComboBox*>("cboCountry");
        ASSERT_NE(country, nullptr);
        country->setFixedWidth(120);
        if (picked) {
            country->setFocus(Qt::TabFocusReason);
            QTest::mouseClick(country, Qt::LeftButton, {}, QPoint(country->width() - 6, country->height() / 2));
            QAbstractItemView* list = country->view();
            ASSERT_TRUE(eventually([list] { return list->isVisible(); })) << "the list did not open";
            const int entry = country->findText("UNITED KINGDOM", Qt::MatchStartsWith);
            ASSERT_GE(entry, 0);
            list->setCurrentIndex(list->model()->index(entry, country->modelColumn()));
            QTest::keyClick(list, Qt::Key_Return);
            ASSERT_TRUE(eventually([list] { return !list->isVisible(); }));
        }
        ASSERT_TRUE(country->currentText().startsWith("UNITED KINGDOM")) << country->currentText().toStdString();
        ASSERT_GT(country->fontMetrics().horizontalAdvance(country->currentText()), country->width());
        EXPECT_EQ(firstShown(country), 0);
        dispose(screen);
        dispose(overview);
    }
}

// A Canadian payer without its postal code: the blink points the user at the postal-code
// box the screen shows, never at a box the user cannot see.
TEST_F(PayerScreens, TheBlinkPointsAtTheCanadianPostalCodeTheUserSees)
{
    addPayer(1, "Maple", "12-3456789");
    exec("UPDATE COMPANY SET STATE = '', ZIP = '', PROVINCE = 'ONTARIO', POSTALCODE = '', "
         "COUNTRYCODE = 'CA', COUNTRYNAME = 'CANADA' WHERE COMPANYID = 1");
    QPointer<frmMasterPayers> overview;
    QPointer<frmCompany> screen = openedOnPayer("1", overview);
    screen->show();
    ASSERT_FALSE(screen->cboProvince->currentText().isEmpty());
    ASSERT_TRUE(screen->txtPostal->isVisible());
    ASSERT_TRUE(screen->txtPostal->text().isEmpty());
    ASSERT_FALSE(screen->txtCanadaPostal->isVisible());
    screen->cmdSave->setEnabled(true);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    screen->Timer1->stop();
    const QColor red(255, 0, 0);
    QList<bool> postalRed;
    for (int tick = 0; tick < 3; ++tick) {
        screen->Timer1_Timer();
        postalRed.append(screen->txtPostal->palette().color(QPalette::Base) == red);
        EXPECT_NE(screen->txtCanadaPostal->palette().color(QPalette::Base), red);
        EXPECT_NE(screen->txtPhone->palette().color(QPalette::Base), red);
    }
    EXPECT_TRUE(postalRed.contains(true));
    EXPECT_TRUE(postalRed.contains(false));
    dispose(screen);
    dispose(overview);
}
