/*
 * Carries the recipient's values between the screen and a RecipientRecord. When the TIN box is
 * left with the new-record box checked, txtSSN_LostFocus takes a record from the screen, hands it
 * to LookupTIN and shows the result here. Besides texts, the record holds screen state: enabled
 * lists, the postal row, the blink and the unsaved mark. Showing runs in a fixed order, with texts
 * first, then TIN kind, blink, unsaved mark and focus.
 */
#include "frmEmployees.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "ScreenCombos.h"

namespace {

// Texts are written only when they differ, so an unchanged box keeps its caret.
void setTextIfChanged(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

// Only the edit text is replaced: setEditText leaves the combo's current index alone, so the index
// may still point at the entry chosen before.
void setComboTextIfChanged(QComboBox* combo, const QString& text)
{
    if (combo->currentText() != text)
        combo->setEditText(text);
}

}

// --- The screen's values as a record ---

RecipientRecord frmEmployees::recipientFromScreen() const
{
    RecipientRecord r;
    r.txtCompanyID = txtCompanyID->text();
    r.txtComp_ID = txtComp_ID->text();
    r.txtPersID = txtPersID->text();
    r.txtNewPersID = txtNewPersID->text();
    r.txtOldSSN = txtOldSSN->text();
    r.txtSSN = txtSSN->text();
    r.optSSN = optSSN->isChecked();
    r.optEIN = optEIN->isChecked();
    r.txtFName = txtFName->text();
    r.txtMI = txtMI->text();
    r.txtLName = txtLName->text();
    r.txtSuffix = txtSuffix->text();
    r.txtName2 = txtName2->text();
    r.txtNameList = txtNameList->text();
    r.txtAddress1 = txtAddress1->text();
    r.txtAddress2 = txtAddress2->text();
    r.txtCity = txtCity->text();
    r.cboState = cboState->currentText();
    r.txtZip = txtZip->text();
    r.cboCountry = cboCountry->currentText();
    r.cboProvince = cboProvince->currentText();
    r.txtLocale = txtLocale->text();
    r.txtPostal = txtPostal->text();
    r.txtForeignProvince = txtForeignProvince->text();
    r.txtForeignPostal = txtForeignPostal->text();
    r.txtCountryCode = txtCountryCode->text();
    r.txtCountryName = txtCountryName->text();
    r.txtPhone = txtPhone->text();
    r.cboTaxForm = cboTaxForm->currentText();
    r.cboControlID = cboControlID->currentText();
    r.txtClientID = txtClientID->text();
    r.cboStateEnabled = cboState->isEnabled();
    r.cboProvinceEnabled = cboProvince->isEnabled();
    // isHidden tells whether the box itself was hidden; isVisible would also be false for both
    // boxes while the window is not yet shown.
    r.txtPostalInZipRow = !txtPostal->isHidden() && txtZip->isHidden();
    r.pnlCount = pnlCount->text();
    r.Timer1 = Timer1->isActive();
    r.bRecipientChanged = bRecipientChanged;
    return r;
}

// The form selected in cboTaxForm is read into the record but not written back.
void frmEmployees::showRecipient(const RecipientRecord& r)
{
    txtCompanyID->setText(r.txtCompanyID);
    txtComp_ID->setText(r.txtComp_ID);
    txtPersID->setText(r.txtPersID);
    txtNewPersID->setText(r.txtNewPersID);
    txtOldSSN->setText(r.txtOldSSN);
    setTextIfChanged(txtSSN, r.txtSSN);
    setTextIfChanged(txtFName, r.txtFName);
    setTextIfChanged(txtMI, r.txtMI);
    setTextIfChanged(txtLName, r.txtLName);
    setTextIfChanged(txtSuffix, r.txtSuffix);
    setTextIfChanged(txtName2, r.txtName2);
    setTextIfChanged(txtNameList, r.txtNameList);
    setTextIfChanged(txtAddress1, r.txtAddress1);
    setTextIfChanged(txtAddress2, r.txtAddress2);
    setTextIfChanged(txtCity, r.txtCity);
    setComboTextIfChanged(cboState, r.cboState);
    setTextIfChanged(txtZip, r.txtZip);
    if (cboCountry->currentText() != r.cboCountry)
        ShowCountryEntry(*cboCountry, r.cboCountry);
    setComboTextIfChanged(cboProvince, r.cboProvince);
    setTextIfChanged(txtLocale, r.txtLocale);
    setTextIfChanged(txtPostal, r.txtPostal);
    setTextIfChanged(txtForeignProvince, r.txtForeignProvince);
    setTextIfChanged(txtForeignPostal, r.txtForeignPostal);
    setTextIfChanged(txtCountryCode, r.txtCountryCode);
    setTextIfChanged(txtCountryName, r.txtCountryName);
    setTextIfChanged(txtPhone, r.txtPhone);
    setComboTextIfChanged(cboControlID, r.cboControlID);
    setTextIfChanged(txtClientID, r.txtClientID);
    cboState->setEnabled(r.cboStateEnabled);
    cboProvince->setEnabled(r.cboProvinceEnabled);
    if (r.txtPostalInZipRow != (!txtPostal->isHidden() && txtZip->isHidden())) {
        txtZip->setVisible(!r.txtPostalInZipRow);
        txtPostal->setVisible(r.txtPostalInZipRow);
    }
    pnlCount->setText(r.pnlCount);
    // Comes after the TIN is written because choosing an option runs its click rule, which reads
    // txtSSN and may rewrite it. With both flags set EIN wins; with neither, the kind becomes
    // None.
    if (r.optEIN != optEIN->isChecked() || r.optSSN != optSSN->isChecked())
        chooseTinKind(r.optEIN ? TinKind::EIN : r.optSSN ? TinKind::SSN : TinKind::None);
    // startBlink sets the tick count back to 0, so a blink already running is left to go on.
    if (r.Timer1 && !Timer1->isActive())
        startBlink();
    else if (!r.Timer1)
        stopBlink();
    // Set after the writes above, since a changed TIN sets this mark itself.
    bRecipientChanged = r.bRecipientChanged;
    if (!r.focusTo.isEmpty())
        focusControl(r.focusTo);
}

// An unknown name moves nothing. Passing false keeps the box from being treated as refused, and
// refocus holds back the leaving rule of the box that loses focus.
void frmEmployees::focusControl(const QString& name)
{
    if (auto* control = findChild<QWidget*>(name))
        refocus(control, false);
}

