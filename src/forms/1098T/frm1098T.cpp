/*
 * Ties the 1098-T screen's member pointers to the boxes the shared entry screen makes from
 * Form1098T(), has FormPlaces lay the screen out, and loads it. The constructor depends on that
 * order: pointers first, layout next, Form_Load last. After that the members in the header forward
 * to inherited routines.
 */
#include "frm1098T.h"

#include <QLineEdit>

#include "Boxes1098T.h"
#include "FormPlaces.h"

frm1098T::frm1098T(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1098T(), parent)
{
    // Pairs with names by position: index 17 is &txtTuition here and "txtTuition" there. The
    // pointers hold no value before the loop, so a new box needs the same position in both lists.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtTuition, &txtRelatedPay, &txtMethod, &txtBox3, &txtGrants, &txtBox5, &txtBox6, &txtDesc1,
        &txtDesc2, &txtBox7, &txtProvider, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtTuition", "txtRelatedPay", "txtMethod", "txtBox3", "txtGrants", "txtBox5",
        "txtBox6", "txtDesc1", "txtDesc2", "txtBox7", "txtProvider", "txtCompanyID", "txtPersID", "lblIDClient",
        "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex",
        "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    FormPlaces::layOut(*this);
    setWindowTitle(QStringLiteral("Tax Form 1098-T"));
    Form_Load();
}

frm1098T::~frm1098T() = default;
