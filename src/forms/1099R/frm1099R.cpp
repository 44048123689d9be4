/*
 * Builds the 1099-R entry screen on top of the shared entry screen and adds the form's own
 * reactions. The constructor binds the box pointers by name, lays out the screen, sets the tab
 * order and only then loads the form. Afterwards the handlers read text from the boxes, pass it to
 * the rule functions of mod1099R and write the answer back, so the rules themselves touch no
 * widgets. The box pointers hold nothing usable until the constructor's loop has run.
 */
#include "frm1099R.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "Boxes1099R.h"
#include "FormCells.h"
#include "FormPlaces.h"
#include "mod1099R.h"

frm1099R::frm1099R(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099R(), parent)
{
    // Pairs by position with the list of names below: entry i here must be the pointer for name i
    // there. The loop runs to the length of names, so a name added without its member would read
    // past this array, and a member added without its name would stay unset.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtGrossDist, &txt2a, &txt2b_1, &txt2b_2, &txt3, &txtFedTax, &txt5, &txt6, &txt7,
        &txtIRA, &txt8, &txt8Percent, &txt9aPercent, &txt9b, &txtBlank2, &txtBlank1, &txtDate, &txt10_1,
        &txtState_1, &txtStateLn_1, &txt12_1, &txt10_2, &txtState_2, &txtStateLn_2, &txt12_2, &txt13_1, &txt14_1,
        &txt15_1, &txt13_2, &txt14_2, &txt15_2, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtGrossDist", "txt2a", "txt2b_1", "txt2b_2", "txt3", "txtFedTax", "txt5", "txt6",
        "txt7", "txtIRA", "txt8", "txt8Percent", "txt9aPercent", "txt9b", "txtBlank2", "txtBlank1", "txtDate",
        "txt10_1", "txtState_1", "txtStateLn_1", "txt12_1", "txt10_2", "txtState_2", "txtStateLn_2", "txt12_2",
        "txt13_1", "txt14_1", "txt15_1", "txt13_2", "txt14_2", "txt15_2", "txtCompanyID", "txtPersID",
        "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2",
        "txtIndex", "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    chkSSN->setText(QStringLiteral("SSN"));
    FormPlaces::layOut(*this);
    lblEfileMsg = findChild<QLabel*>(QStringLiteral("lblEfileMsg"));
    // After box 11 the Tab key goes on to the SSN/FID check box, then the buttons.
    QWidget::setTabOrder(txtDate, chkSSN);
    FormCells::commandTabOrder(*this, chkSSN);
    // Connected before Form_Load, so a tick changed during the load already relabels the switch
    // and reformats the TIN.
    connect(chkSSN, &QCheckBox::toggled, this, &frm1099R::chkSSN_Click);
    Form_Load();
}

frm1099R::~frm1099R() = default;

void frm1099R::SetStateID()
{
    const QString state = StateToLookUp1099R(txtEE_State->text(), txtSt->text());
    // Without a matching row both boxes keep what they hold.
    if (const std::optional<PayerStateRow> row = PayerStateRow1099R(db(), txtFedID->text(), state)) {
        txtState_1->setText(row->State);
        txtStateLn_1->setText(row->Number);
    }
}

void frm1099R::chkSSN_Click()
{
    chkSSN->setText(chkSSN->isChecked() ? QStringLiteral("SSN") : QStringLiteral("FID"));
    txt_EE_SSN->setText(TinInKind1099R(txt_EE_SSN->text(), chkSSN->isChecked()));
}

void frm1099R::afterBoxLeft(const QString& name)
{
    QLineEdit* left = nullptr;
    BoxLeave1099R leave;
    if (name == u"txt9aPercent") {
        left = txt9aPercent;
        leave = Percent9aLeft(txt9aPercent->text(), txtGrossDist->text(), txt2a->text());
    } else if (name == u"txtDate") {
        left = txtDate;
        leave = RothYearLeft(txtDate->text());
    } else {
        return;
    }
    // The normalised text goes back even when it is refused, so the user sees the value that was
    // judged.
    left->setText(leave.text);
    if (leave.refusal) {
        refocus(left);
        prompter().show(*leave.refusal);
    }
}
