#include "frm1099CAP.h"

#include <QLabel>
#include <QLineEdit>

#include "Boxes1099CAP.h"
#include "FormPlaces.h"

frm1099CAP::frm1099CAP(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099CAP(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtDate, &txtAggregate, &txtShares, &txtClasses, &txtDesc1, &txtDesc2, &txtLoss, &txtCompanyID,
        &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip,
        &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtDate", "txtAggregate", "txtShares", "txtClasses", "txtDesc1", "txtDesc2",
        "txtLoss", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City",
        "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    FormPlaces::layOut(*this);
    // The count notice's yellow is its design's only: loaded, it stands on the screen's
    // grey, as every label of the form does.
    lblTaxCount->setStyleSheet(QString());
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-CAP --- This software does not support E-File for this form type."));
    Form_Load();
}

frm1099CAP::~frm1099CAP() = default;

void frm1099CAP::afterBoxLeft(const QString& name)
{
    // Boxes 3 and 4 hand the navigator's working position to txtIndex, whatever they hold.
    if (name != u"txtShares" && name != u"txtClasses")
        return;
    const std::optional<qsizetype> index = navigatorState().workingIndex;
    SetIndexText(index ? QString::number(*index) : QString());
}
