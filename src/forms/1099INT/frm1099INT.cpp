#include "frm1099INT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099INT.h"
#include "FormCells.h"
#include "ReturnChecks.h"
#include "StateBoxes.h"
#include "mod1099INT.h"

using FormCells::cell;
using FormCells::ink;

frm1099INT::frm1099INT(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099INT(), parent)
{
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
    buildLayout();
    Form_Load();
}

frm1099INT::~frm1099INT() = default;

void frm1099INT::StateInfoMessage1099()
{
    prompter().show(StopMessage(SecondStateNoticeText(), form().Caption));
}

void frm1099INT::afterBoxLeft(const QString& name)
{
    std::optional<CheckFailure> told;
    if (name == u"txtFedTax")
        told = FedTaxLeft1099INT(valuesFromScreen());
    else if (name == u"txtStateTax" || name == u"txtStateTax2")
        told = StateTaxLeft1099INT(valuesFromScreen(), name);
    if (!told)
        return;
    if (!told->box.isEmpty())
        refocusEntering(control(told->box));
    ShowCheckFailure(prompter(), *told);
}

void frm1099INT::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtFATCA, txtTIN})
        small->setMaximumWidth(28);

    // Top row: "Form" and the form's name at the left, VOID, CORRECTED and the OMB number.
    grid->addLayout(FormCells::nameMarksAndOmbRow(*this, QStringLiteral("1099-INT"), QStringLiteral("OMB No. 1545--0112")),
                    0, 0, 1, 3);

    // Payer block; the RTN and boxes 1 to 3 beside it, box 2 level with the payer's city
    // line; the title on the right, under the RTN's row.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    QFrame* payer = FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), payerLines);
    // The payer's lines stand at the block's head: the room boxes 1 to 3 take beside them
    // stays under the telephone line.
    if (auto* column = qobject_cast<QVBoxLayout*>(payer->layout()))
        column->addStretch(1);
    grid->addWidget(payer, 1, 0, 4, 1);
    grid->addWidget(cell(*this, "txtRTN"), 1, 1);
    // Box 1's row reaches half a payer line further down than its own cell, its box at
    // the row's foot, so that box 2 stands level with the payer's city line.
    QFrame* interest = FormCells::atFoot(cell(*this, "txtInterest"));
    grid->addWidget(interest, 2, 1);
    grid->setRowMinimumHeight(2, interest->sizeHint().height() + txtPayer->sizeHint().height() / 2);
    grid->addWidget(cell(*this, "txtPenalty"), 3, 1);
    grid->addWidget(cell(*this, "txtIntBond"), 4, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form 1099-INT")));
    title->addWidget(ink(this, QStringLiteral("Interest Income"), true));
    grid->addLayout(title, 2, 2, 3, 1);

    // The TINs beside boxes 4 and 5, the TIN-kind check box between them; the recipient
    // beside boxes 6 to 11.
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(chkSSN);
    tins->addWidget(cell(*this, "txt_EE_SSN"));
    grid->addLayout(tins, 5, 0);
    grid->addWidget(cell(*this, "txtFedTax"), 5, 1);
    grid->addWidget(cell(*this, "txtExpenses"), 5, 2);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S name")), 6, 0);
    grid->addWidget(cell(*this, "txtForeign"), 6, 1);
    grid->addWidget(cell(*this, "txtPossession"), 6, 2);
    grid->addWidget(cell(*this, "txt_EE_Address"), 7, 0);
    grid->addWidget(cell(*this, "txtExempt"), 7, 1);
    grid->addWidget(cell(*this, "txtPrivateBond"), 7, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 8, 0);
    grid->addWidget(cell(*this, "txtMarket"), 8, 1);
    grid->addWidget(cell(*this, "txtBond"), 8, 2);
    // Box 12 has no box on this screen: only its number stands in its place.
    grid->addWidget(ink(this, QStringLiteral("12"), true, 8.25), 9, 1);
    grid->addWidget(cell(*this, "txtBondExempt"), 9, 2);

    // Under the city line, beside box 13 and the state lines: the account number at the
    // left, level with the second state line, and at its right the FATCA mark over the 2nd
    // TIN notice, which stands level with the account number and the CUSIP number.
    auto* account = new QGridLayout;
    account->setSpacing(2);
    account->addWidget(FormCells::atFoot(cell(*this, "txtAcct")), 0, 0, 2, 1);
    account->addWidget(FormCells::atFoot(cell(*this, "txtFATCA")), 0, 1);
    account->addWidget(cell(*this, "txtTIN"), 1, 1);
    account->setColumnStretch(0, 3);
    account->setColumnStretch(1, 1);
    grid->addLayout(account, 9, 0, 3, 1);
    grid->addWidget(FormCells::atFoot(cell(*this, "txtCUSIP")), 10, 1, 2, 1);

    // The two state lines: state, the payer's state number, state tax.
    auto* stateLines = FormCells::stateTable(*this, QStringLiteral("15  State"),
                                             QStringLiteral("16  State identification no."),
                                             QStringLiteral("17  State tax withheld"));
    grid->addLayout(stateLines, 10, 2, 2, 1);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")), 1);
    footer->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(footer, 12, 0, 1, 3);

    lblEfileMsg = FormCells::efileNotice(this);

    // Beside the instruction link the saved notice, under the link the SSN notice, and under
    // them the e-file notice.
    FormCells::finishLayout(*this, grid,
                            {.underLink = {lblSSNMessage},
                             .afterNotes = {lblEfileMsg},
                             .printBesideNew = true,
                             .noticeBesideLink = true});
}
