/*
 * Runs the commands of the payer screen: New, Save, Delete, blanking, closing, help and the state
 * ID screen. New and Save look at two hidden check boxes, chkChgMade for edit mode and then
 * chkNewRec for add mode, and each mode checks the boxes on the screen before a PayerRecord is
 * written and shown again. A check that fails ends the command with the screen still open. The
 * globals gPayerEditFromForm and gPayerEditFromMaster decide whether the overview or an entry
 * screen hears of the result. Every way out ends in closeEvent, where m_closingByCode tells a
 * close made by a command from one made by the user.
 */
#include "frmCompany.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "CompanyCascade.h"
#include "CompanyPropagation.h"
#include "DBObj.h"
#include "FramedPlacement.h"
#include "PayerScreenGlobals.h"
#include "PayerScreenHost.h"
#include "Prompter.h"
#include "RecordNumbers.h"
#include "ScreenLists.h"
#include "TinFormats.h"
#include "frmMasterPayers.h"
#include "frmStateID.h"
#include "modCompany.h"

namespace {

// Compared with lblCountryName by a case-sensitive ==, so "Canada" would fall into the branch for
// other countries.
const QString kUnitedStates = QStringLiteral("UNITED STATES");
const QString kCanada = QStringLiteral("CANADA");
// say() takes its icon as an int, hence the casts here once for all messages.
constexpr int kQuestion = static_cast<int>(MsgIcon::Question);
constexpr int kCritical = static_cast<int>(MsgIcon::Critical);
constexpr int kInformation = static_cast<int>(MsgIcon::Information);
constexpr int kExclamation = static_cast<int>(MsgIcon::Exclamation);

}

// --- New and Save ---

void frmCompany::cmdNew_Click()
{
    // A call that comes while a command holds the data file closed does nothing.
    if (!m_db.IsReady())
        return;
    // A blink left over from an earlier refusal ends here, so that one started below begins with a
    // count of zero.
    stopBlink();
    m_blinkTicks = 0;
    if (chkChgMade->isChecked())
        newInEditMode();
    else if (chkNewRec->isChecked())
        newInAddMode();
    else
        overviewRefresh();
}

void frmCompany::cmdSave_Click()
{
    // Nothing is checked, looked up or said while a command holds the data file closed.
    if (!m_db.IsReady())
        return;
    stopBlink();
    m_blinkTicks = 0;
    // Done before the modes part: the address check, the tidying and the foreign payer notice all
    // read this label, and the notice takes any text other than UNITED STATES, even an empty one,
    // as foreign.
    if (lblCountryName->text().isEmpty())
        lblCountryName->setText(kUnitedStates);
    // Edit mode wins if both boxes are ticked. With neither ticked nothing is checked or written,
    // and the screen only hands over and closes.
    if (chkChgMade->isChecked())
        saveInEditMode();
    else if (chkNewRec->isChecked())
        saveInAddMode();
    else
        handOverAndClose();
}

// True means the command must stop, and the user has already been told why. The blink starts only
// if the refusal asks for it.
bool frmCompany::refuseAddress(PayerCommand command, PayerScreenMode mode)
{
    // Filled by position and all texts, so the compiler would not notice two swapped entries; keep
    // the order of PayerAddressFields.
    const PayerAddressFields fields{txtCoName->text(),       txtAddress1->text(), txtCity->text(),
                                    cboState->currentText(), txtZip->text(),      cboProvince->currentText(),
                                    txtPostal->text(),       txtPhone->text(),    lblCountryName->text()};
    const std::optional<AddressRefusal> refusal = CheckPayerAddress(fields, command, mode);
    if (!refusal)
        return false;
    say(refusal->message, kQuestion);
    if (refusal->blink)
        startBlink();
    return true;
}

// Stores the payer on the screen, if there is one, and then turns the screen over to a new payer
// without closing it.
void frmCompany::newInEditMode()
{
    // Without a company number or a name there is nothing to store, and only the phone check below
    // can still stop the change to add mode.
    const bool hasPayer = !lblCo->text().isEmpty() && !txtCoName->text().isEmpty();
    bool tinMissing = false;
    if (hasPayer) {
        if (refuseAddress(PayerCommand::New, PayerScreenMode::Edit))
            return;
        // An empty TIN does not return here. It sets a flag with which editModeTinRules ends the
        // command later, so a missing contact name or an incomplete phone number is reported
        // first.
        if (txtTIN->text().isEmpty()) {
            tinMissing = true;
            startBlink();
        }
        if (txtContactName->text().isEmpty()) {
            say(QStringLiteral("Please enter Contact name for the payer."), kQuestion);
            startBlink();
            return;
        }
    }
    tidyScreen(PayerCommand::New);
    // An empty phone number is allowed; anything else must have exactly 14 characters, the length
    // of (555) 555-0100.
    if (!txtPhone->text().isEmpty() && txtPhone->text().size() != 14) {
        say(QStringLiteral("Please complete payer's telephone number."), kCritical);
        txtPhone->setFocus();
        return;
    }
    if (hasPayer) {
        if (!editModeTinRules(tinMissing))
            return;
        PayerRecord payer = payerFromScreen();
        if (!SaveCompDataAndForms(m_db, m_prompter, payer))
            return;
        payer.pnlStatus = QStringLiteral("Payer/Company updated.");
        showPayer(payer);
        showForeignPayerNotice();
        startBlink();
    }
    // Reached only when the old payer is stored or there was none. Each earlier return leaves the
    // mode boxes alone, so the next press is still an edit.
    chkChgMade->setChecked(false);
    chkNewRec->setChecked(true);
    resetForNextPayer(true);
    overviewRefresh();
}

// Inserts the payer, announces it and empties the screen for another one; a refused check or a
// failed insert leaves the entries in place.
void frmCompany::newInAddMode()
{
    if (refuseAddress(PayerCommand::New, PayerScreenMode::Add))
        return;
    if (!addModeChecksAndInsert())
        return;
    // Must come before resetForNextPayer, which replaces the boxes the overview's values are read
    // from.
    if (m_overview)
        handPayerToOverview();
    pnlStatus->setText(QStringLiteral("New Payer/Company added."));
    startBlink();
    showForeignPayerNotice();
    // Qt stacks override cursors, so each set needs its restore. The pause between them leaves the
    // new status text readable for two seconds while events go on being handled.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    MsgPause(2000);
    QApplication::restoreOverrideCursor();
    // Code "001", name "Lake Mill" and no second name give "001 Lake Mill ", with the last space
    // kept.
    const QString caption = txtOfficeCode->text() + QStringLiteral(" ") + txtCoName->text() + QStringLiteral(" ")
        + txtName2->text();
    if (m_host) {
        m_host->setMainStatus(caption);
        m_host->setMainPayerCaption(caption);
        // Read back from the host instead of copied from the local text, so the global matches the
        // caption the host reports.
        gCurrentPayer = m_host->mainPayerCaption();
    }
    resetForNextPayer(false);
    overviewRefresh();
}

// Runs the same checks as New in edit mode, but ends by closing the screen instead of emptying it.
void frmCompany::saveInEditMode()
{
    const bool hasPayer = !lblCo->text().isEmpty() && !txtCoName->text().isEmpty();
    bool tinMissing = false;
    if (hasPayer) {
        if (refuseAddress(PayerCommand::Save, PayerScreenMode::Edit))
            return;
        if (txtTIN->text().isEmpty()) {
            tinMissing = true;
            startBlink();
        }
        if (txtContactName->text().isEmpty()) {
            say(QStringLiteral("Please enter Contact name for the payer."), kQuestion);
            startBlink();
            return;
        }
    }
    tidyScreen(PayerCommand::Save);
    chkChgMade->setChecked(true);
    if (!txtPhone->text().isEmpty() && txtPhone->text().size() != 14) {
        say(QStringLiteral("Please complete payer's telephone number."), kCritical);
        txtPhone->setFocus();
        return;
    }
    if (!hasPayer) {
        handOverAndClose();
        return;
    }
    if (!editModeTinRules(tinMissing))
        return;
    // With no changes there is nothing to write. The screen leaves through cmdClose_Click, so the
    // message that changes were saved does not appear.
    if (!bPayerChanged) {
        showForeignPayerNotice();
        cmdClose_Click();
        return;
    }
    PayerRecord payer = payerFromScreen();
    if (!SaveCompDataAndForms(m_db, m_prompter, payer))
        return;
    payer.pnlStatus = QStringLiteral("Payer/Company updated.");
    // Shown before the hand-over, which takes the name for the overview from the boxes.
    showPayer(payer);
    startBlink();
    handOverAndClose();
}

void frmCompany::saveInAddMode()
{
    if (refuseAddress(PayerCommand::Save, PayerScreenMode::Add))
        return;
    if (!addModeChecksAndInsert())
        return;
    pnlStatus->setText(QStringLiteral("New Payer/Company added."));
    startBlink();
    showForeignPayerNotice();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    MsgPause(2000);
    QApplication::restoreOverrideCursor();
    const QString caption = txtOfficeCode->text() + QStringLiteral(" ") + txtCoName->text() + QStringLiteral(" ")
        + txtName2->text();
    if (m_host) {
        m_host->setMainStatus(caption);
        m_host->setMainPayerCaption(caption);
        gCurrentPayer = m_host->mainPayerCaption();
    }
    handOverAndClose();
}

// Location code, TIN rules, what the TIN kind implies, the contact name, the SSN reminder
// and the insert: steps New and Save share in add mode.
bool frmCompany::addModeChecksAndInsert()
{
    // A code already entered is kept. An empty one is filled from the TIN and its kind before the
    // TIN is checked, so it stays on the screen even if the TIN is then refused.
    if (txtOfficeCode->text().isEmpty())
        txtOfficeCode->setText(NextOfficeCode(m_db, txtTIN->text(), tinKind()));
    // A missing TIN is answered by the blink alone, without a message.
    if (txtTIN->text().isEmpty()) {
        startBlink();
        return false;
    }
    const QString tin = txtTIN->text().trimmed();
    // The length counts the dashes: 12-3456789 has 10 characters and 123-45-6789 has 11. The
    // applied-for text is let through for an EIN without either test.
    if (optEIN->isChecked() && !tin.isEmpty() && tin != AppliedForText()) {
        if (tin.size() != 10 || !IsValidEIN(tin, m_einPrefixes)) {
            ShowInvalidEIN(m_prompter);
            return false;
        }
    } else if (optSSN->isChecked()) {
        if (tin.size() != 11 || !IsValidSSN(tin)) {
            ShowInvalidSSN(m_prompter);
            return false;
        }
    }
    if (optEIN->isChecked())
        chkSelComp->setChecked(false);
    // Emptied before payerFromScreen reads the boxes, so a payer with an SSN is inserted without a
    // type or kind.
    if (optSSN->isChecked()) {
        cboType->setEditText(QString());
        cboKind->setEditText(QString());
    }
    if (txtContactName->text().isEmpty()) {
        say(QStringLiteral("Please enter Contact name for the payer."), kQuestion);
        startBlink();
        return false;
    }
    if (optSSN->isChecked())
        showSsnReminder();
    PayerRecord payer = payerFromScreen();
    const bool added = AddNewPayer(m_db, m_prompter, payer);
    // Shown whether or not the insert worked, so the screen matches the record as AddNewPayer left
    // it.
    showPayer(payer);
    return added;
}

// The TIN rules of edit mode; false when the command ends.
bool frmCompany::editModeTinRules(bool tinMissing)
{
    // An empty TIN differs from the applied-for text too, so it meets the rule of the chosen kind
    // first. The tinMissing message further down appears only if that rule lets it pass or no kind
    // is chosen.
    const QString tin = txtTIN->text();
    if (optSSN->isChecked() && tin != AppliedForText()) {
        if (!IsValidSSN(tin)) {
            ShowInvalidSSN(m_prompter);
            return false;
        }
    } else if (optEIN->isChecked() && tin != AppliedForText()) {
        if (!IsValidEIN(tin, m_einPrefixes)) {
            ShowInvalidEIN(m_prompter);
            return false;
        }
        if (tin.size() != 10) {
            say(QStringLiteral("Please enter a valid EIN."), kQuestion);
            return false;
        }
    }
    if (tinMissing) {
        say(QStringLiteral("Please enter complete information for this payer."), kInformation);
        return false;
    }
    // Last of the rules, so the reminder is shown only for an SSN that passed, and not while one
    // is still applied for.
    if (optSSN->isChecked() && tin != AppliedForText())
        showSsnReminder();
    return true;
}

// Brings the boxes into line before a save: spaces trimmed, the city line rebuilt and the parts
// that belong to another country's address emptied.
void frmCompany::tidyScreen(PayerCommand command)
{
    if (txtTIN->text() == AppliedForText() || optEIN->isChecked())
        chkSelComp->setChecked(false);
    for (QLineEdit* box : {txtCoName, txtName2, txtAddress1, txtAddress2, txtCity, txtContactName}) {
        const QString trimmed = box->text().trimmed();
        // Boxes that need no trimming are left alone, since setText would move the cursor and drop
        // the undo history.
        if (trimmed != box->text())
            box->setText(trimmed);
    }
    const QString country = lblCountryName->text();
    // Gathered after the trimming and before the boxes below are emptied, so the line is built
    // from the trimmed city and all the address parts.
    const CityLineParts parts{txtCity->text(),    cboState->currentText(),   txtZip->text(), cboProvince->currentText(),
                              txtLocale->text(), txtPostal->text(), country};
    txtCSZ->setText(TidiedCityLine(parts, command));
    // For example, a payer moved from Ohio to Canada loses the state and zip but keeps province
    // and postal code. Other countries keep the postal code and locale. For the two named
    // countries the locale is emptied on Save only; New leaves it.
    if (country == kUnitedStates) {
        cboProvince->setEditText(QString());
        txtPostal->clear();
        if (command == PayerCommand::Save)
            txtLocale->clear();
    } else if (country == kCanada) {
        cboState->setEditText(QString());
        txtZip->clear();
        if (command == PayerCommand::Save)
            txtLocale->clear();
    } else {
        cboProvince->setEditText(QString());
        cboState->setEditText(QString());
        txtZip->clear();
    }
}

// Puts the screen into its new payer state. The record is read, changed by SetNewPayerMode and
// shown again, and only then are the boxes, buttons and number set that must not be overwritten by
// it.
void frmCompany::resetForNextPayer(bool afterEditMode)
{
    cboState->setCurrentIndex(-1);
    PayerRecord payer = payerFromScreen();
    SetNewPayerMode(payer, gPayerEditFromForm);
    showPayer(payer);
    if (afterEditMode) {
        placeProvinceBox(true);
        // ClickFocus takes both boxes out of the tab order; the mouse still reaches them.
        cboProvince->setFocusPolicy(Qt::ClickFocus);
        txtLocale->setFocusPolicy(Qt::ClickFocus);
    }
    cboState->setEnabled(true);
    placeZipBox(true);
    pnlStatus->clear();
    if (m_host)
        m_host->setMainStatus(QString());
    txtCoName->show();
    cboType->setEnabled(true);
    cboKind->setEnabled(true);
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    txtTIN->setFocus();
    // If no number can be had the label stays empty, which the edit commands and the state ID
    // button read as no payer.
    lblCo->setText(NextCompanyID(m_db).value_or(QString()));
}

// An opening from an entry screen leaves the overview alone. m_overview is a QPointer, so it turns
// null if the overview is destroyed first.
void frmCompany::overviewRefresh()
{
    if (!gPayerEditFromForm && m_overview)
        m_overview->cmdPayerList_Click();
}

// The saved payer goes back to the overview by its key, with its name for the overview to
// fall back on when it has no key: another payer may bear the same name.
void frmCompany::handPayerToOverview()
{
    // The caller must have tested m_overview. Key 0 stands for no key: 12 goes over as "12", 0 as
    // an empty text.
    m_overview->lblPayerID->setText(payerKey() != 0 ? QString::number(payerKey()) : QString());
    m_overview->lblNewCompany->setText(txtCoName->text() + QStringLiteral(" ") + txtName2->text());
}

// The two globals are tested separately, so one save can refresh the overview, an entry screen,
// both or neither. Closing comes last.
void frmCompany::handOverAndClose()
{
    if (!gPayerEditFromForm && m_overview) {
        handPayerToOverview();
        m_overview->cmdPayerList_Click();
    }
    if (!gPayerEditFromMaster) {
        say(QStringLiteral("Your changes have been saved and all payer information will now be updated in the tax form."),
            kInformation);
        if (m_host) {
            const QString formKey = m_host->navigatorFormKey();
            const EntryScreenRefresh refresh = EntryScreenRefreshFor(formKey);
            if (refresh != EntryScreenRefresh::None)
                m_host->refreshEntryScreenPayer(formKey, refresh);
        }
    }
    unloadScreen();
}

void frmCompany::showForeignPayerNotice()
{
    if (lblCountryName->text() != kUnitedStates)
        say(QStringLiteral("You cannot e-file forms through the software for foreign payers."), kInformation,
            QStringLiteral("Foreign Payer"));
}

void frmCompany::showSsnReminder()
{
    say(QStringLiteral("This Payer is setup with an SSN and Form W-2 cannot be filed with an SSN; a payer EIN is "
                       "required to file Form W-2."),
        kInformation, QStringLiteral("Reminder"));
}

// --- Delete, Blank, Cancel, Help, State ID ---

void frmCompany::cmdDelete_Click()
{
    // This text in the name box means that no payer has been chosen yet.
    if (txtCoName->text() == QLatin1String("Select Payer")) {
        say(QStringLiteral("Please select a payer (company) before deleting its record."), kExclamation);
        return;
    }
    PayerRecord payer = payerFromScreen();
    // On false the payer stays on the screen, shown from the record as DeleteCoRec left it, and
    // the screen stays open.
    if (!DeleteCoRec(m_db, m_prompter, payer, QDate::currentDate())) {
        showPayer(payer);
        return;
    }
    gCurrentPayer.clear();
    payer.txtCoName.clear();
    ClearPayerFields(payer, gPayerEditFromForm);
    showPayer(payer);
    if (!gPayerEditFromForm && m_overview) {
        // Cleared before the overview's own slot runs, so that it no longer finds the deleted
        // payer in its labels.
        m_overview->lblPayerID->clear();
        m_overview->lblPayerEIN->clear();
        m_overview->lblNewCompany->clear();
        m_overview->cmdDelete_Click();
    }
    unloadScreen();
}

// The opener presses this for a new payer. It follows the steps of resetForNextPayer, but does not
// itself move the focus or clear the status text.
void frmCompany::cmdBlankScreen_Click()
{
    cboState->setCurrentIndex(-1);
    PayerRecord payer = payerFromScreen();
    SetNewPayerMode(payer, gPayerEditFromForm);
    showPayer(payer);
    cboState->setEnabled(true);
    placeZipBox(true);
    if (m_host)
        m_host->setMainStatus(QString());
    txtCoName->clear();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    lblCo->setText(NextCompanyID(m_db).value_or(QString()));
}

void frmCompany::cmdClose_Click()
{
    // Key 0 means there is no payer whose recipients could be tidied.
    if (payerKey() != 0)
        ClearAddresslessRecipientCities(m_db, payerKey());
    if (!gPayerEditFromForm && m_overview) {
        m_overview->lblNewCompany->setText(txtCoName->text().trimmed() + QStringLiteral(" ")
                                           + txtName2->text().trimmed());
        m_overview->cmdPayerList_Click();
    }
    unloadScreen();
    if (m_host)
        m_host->selectTutorialTab(0);
}

void frmCompany::cmdHelp_Click()
{
    if (m_host)
        m_host->showHelpTopic(QStringLiteral("Company0.htm"));
}

void frmCompany::cmdStateID_Click()
{
    if (lblCo->text().isEmpty()) {
        say(QStringLiteral("Please select a payer/company first."), kInformation);
        return;
    }
    // Owned by this screen as its parent, so it cannot outlive it.
    auto* stateIds = new frmStateID(m_db, m_prompter, this);
    stateIds->lblFedID->setText(txtTIN->text());
    if (!txtCoName->text().isEmpty())
        stateIds->lblCoName->setText(txtCoName->text());
    stateIds->Form_Load();
    // The offsets are in units of 1/1440 inch. At 96 dpi, 2000 becomes 133 pixels to the left and
    // 500 becomes 33 pixels up.
    stateIds->move(pos() - QPoint(qRound(2000 * logicalDpiX() / 1440.0), qRound(500 * logicalDpiY() / 1440.0)));
    // open() returns at once, so the placement below runs while the state ID screen is already
    // showing.
    stateIds->open();
    // Up and left of the payer screen, but never past the screen's edge, wherever the
    // payer screen was moved to.
    KeepInsideScreenOnceFramed(*stateIds);
}

void frmCompany::unloadScreen()
{
    // Must be set before close(), which calls closeEvent directly; otherwise the user would be
    // asked about unsaved changes after a command has already decided to close.
    m_closingByCode = true;
    close();
}

void frmCompany::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the screen as its close box does.
    if (event->key() == Qt::Key_Escape) {
        // The key must not reach QDialog, whose own Escape handling hides the dialog without a
        // close event and so would skip the unsaved changes question.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmCompany::closeEvent(QCloseEvent* event)
{
    if (!m_closingByCode) {
        // The check works on a copy, and what it leaves there is stored back even if the user
        // chooses to stay.
        bool unsaved = bPayerChanged;
        const bool goBack = CheckUnsavedData(m_prompter, QStringLiteral("Payer Data"), txtTIN->text(), unsaved);
        bPayerChanged = unsaved;
        if (goBack) {
            event->ignore();
            return;
        }
        // Needed only for a close by the user; the commands deal with the overview themselves
        // before they call unloadScreen.
        if (!gPayerEditFromForm && m_overview)
            m_overview->cmdPayerList_Click();
    }
    // Both kinds of close pass here, but only once the close is certain, so going back leaves the
    // blink and the main window's state as they were.
    stopBlink();
    if (m_host) {
        m_host->setCompanyIndex(QString::number(-1));
        m_host->setMainStatus(QString());
    }
    QDialog::closeEvent(event);
}
