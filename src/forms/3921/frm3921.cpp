#include "frm3921.h"

#include <QLabel>
#include <QLineEdit>

#include "Boxes3921.h"
#include "FormPlaces.h"

frm3921::frm3921(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form3921(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtDate, &txtDateExercised, &txtSharePrice, &txtFMV, &txtShares, &txtNote1,
        &txtNote2, &txtNote3, &txtNote4, &txtCompanyID, &txtPersID, &lblIDClient, &txtIndex, &txtTransIndex,
        &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtDate", "txtDateExercised", "txtSharePrice", "txtFMV", "txtShares", "txtNote1",
        "txtNote2", "txtNote3", "txtNote4", "txtCompanyID", "txtPersID", "lblIDClient", "txtIndex", "txtTransIndex",
        "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    FormPlaces::layOut(*this);
    // The count notice's yellow is its design's only: loaded, it stands on the screen's
    // grey, as every label of the form does.
    lblTaxCount->setStyleSheet(QString());
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 3921 --- This software does not support E-File for this form type."));
    Form_Load();
}

frm3921::~frm3921() = default;
