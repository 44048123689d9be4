/*
 * Connects the 1099-INT screen's named box pointers to the boxes the shared entry screen has made,
 * then lays the screen out and loads it. When a box is left, the rules in mod1099INT judge a fresh
 * reading of the screen, and this class shows the failure they return.
 */
#include "frm1099INT.h"

#include <QLineEdit>

#include "Boxes1099INT.h"
#include "FormPlaces.h"
#include "ReturnChecks.h"
#include "StateBoxes.h"
#include "mod1099INT.h"

frm1099INT::frm1099INT(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099INT(), parent)
{
    // Pairs each member with its box name. The pointers have no initial value in the header, so
    // one without a row here would stay indeterminate, and the names must match those of the box
    // table.
    const struct {
        QLineEdit** member;
        const char* name;
    } members[] = {
        {&txtVoid, "txtVoid"}, {&txtCorrected, "txtCorrected"}, {&txtPayer, "txtPayer"},
        {&txtPayer2, "txtPayer2"}, {&txtAddress1, "txtAddress1"}, {&txtAddress2, "txtAddress2"},
        {&txt_E_CSZ, "txt_E_CSZ"}, {&txt_E_Phone, "txt_E_Phone"}, {&txtFedID, "txtFedID"},
        {&txt_EE_SSN, "txt_EE_SSN"}, {&txt_EE_FName, "txt_EE_FName"}, {&txtMI, "txtMI"},
        {&txt_EE_LName, "txt_EE_LName"}, {&txtSuffix, "txtSuffix"}, {&txtName2, "txtName2"},
        {&txt_EE_Address, "txt_EE_Address"}, {&txt_EE_CSZ, "txt_EE_CSZ"}, {&txtAcct, "txtAcct"},
        {&txtFATCA, "txtFATCA"}, {&txtTIN, "txtTIN"}, {&txtRTN, "txtRTN"}, {&txtInterest, "txtInterest"},
        {&txtPenalty, "txtPenalty"}, {&txtIntBond, "txtIntBond"}, {&txtFedTax, "txtFedTax"},
        {&txtExpenses, "txtExpenses"}, {&txtForeign, "txtForeign"}, {&txtPossession, "txtPossession"},
        {&txtExempt, "txtExempt"}, {&txtPrivateBond, "txtPrivateBond"}, {&txtMarket, "txtMarket"},
        {&txtBond, "txtBond"}, {&txtBondExempt, "txtBondExempt"}, {&txtCUSIP, "txtCUSIP"},
        {&txtState, "txtState"}, {&txtStateID, "txtStateID"}, {&txtStateTax, "txtStateTax"},
        {&txtState2, "txtState2"}, {&txtStateID2, "txtStateID2"}, {&txtStateTax2, "txtStateTax2"},
        {&txtCompanyID, "txtCompanyID"}, {&txtPersID, "txtPersID"}, {&lblIDClient, "lblIDClient"},
        {&txtCity, "txtCity"}, {&txtSt, "txtSt"}, {&txtZip, "txtZip"}, {&txtEE_City, "txtEE_City"},
        {&txtEE_State, "txtEE_State"}, {&txtEE_Zip, "txtEE_Zip"}, {&txt_EE_Address2, "txt_EE_Address2"},
        {&txtIndex, "txtIndex"}, {&txtTransIndex, "txtTransIndex"},
    };
    for (const auto& each : members)
        *each.member = box(QString::fromLatin1(each.name));
    // Layout and loading come after the loop, so the member pointers are already set when they
    // run.
    FormPlaces::layOut(*this);
    Form_Load();
}

frm1099INT::~frm1099INT() = default;

void frm1099INT::StateInfoMessage1099()
{
    prompter().show(StopMessage(SecondStateNoticeText(), form().Caption));
}

void frm1099INT::afterBoxLeft(const QString& name)
{
    // Stays empty for boxes without a rule here, which ends the method without a message.
    std::optional<CheckFailure> told;
    if (name == u"txtFedTax")
        told = FedTaxLeft1099INT(valuesFromScreen());
    else if (name == u"txtStateTax" || name == u"txtStateTax2")
        told = StateTaxLeft1099INT(valuesFromScreen(), name);
    if (!told)
        return;
    // The box 4 failure names its box and takes the focus back before the message is shown; a
    // state tax failure names none, so the focus is left alone.
    if (!told->box.isEmpty())
        refocusEntering(control(told->box));
    ShowCheckFailure(prompter(), *told);
}
