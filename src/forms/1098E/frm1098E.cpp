/*
 * Turns the shared entry screen into the 1098-E screen: the base class gets the form description,
 * and the constructor then points the members at its boxes, lays them out and loads the screen.
 */
#include "frm1098E.h"

#include <QCheckBox>
#include <QLineEdit>

#include "Boxes1098E.h"
#include "FormPlaces.h"

frm1098E::frm1098E(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1098E(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtInterest, &txtFee, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    // Runs parallel to members, entry for entry. A name too many would write past the array, and
    // one too few would leave its pointer uninitialised, since these members have no default.
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtInterest", "txtFee", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity",
        "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex",
        "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    FormPlaces::layOut(*this);
    // The two blocks come from the face, not the box table, so they are found by object name;
    // findChild gives null when there is none.
    Text1 = findChild<QLineEdit*>(QStringLiteral("Text1"));
    Text2 = findChild<QLineEdit*>(QStringLiteral("Text2"));
    setWindowTitle(QStringLiteral("Tax Form 1098-E --- This software does not support E-File for this form type."));
    Form_Load();
}

frm1098E::~frm1098E() = default;

void frm1098E::afterFormat()
{
    if (!chkSSN->isChecked())
        showEinFormNotice();
}
