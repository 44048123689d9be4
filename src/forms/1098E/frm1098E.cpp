#include "frm1098E.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "Boxes1098E.h"
#include "FormCells.h"
#include "Prompter.h"

using FormCells::cell;
using FormCells::ink;

frm1098E::frm1098E(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1098E(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtInterest, &txtFee, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtInterest", "txtFee", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity",
        "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex",
        "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    setWindowTitle(QStringLiteral("Tax Form 1098-E --- This software does not support E-File for this form type."));
    Form_Load();
}

frm1098E::~frm1098E() = default;

void frm1098E::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtFee})
        small->setMaximumWidth(28);

    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("1098-E")), 0, 0, 1, 4);

    // The top row: the lender, the dark red block, the title column between the rules,
    // and the form's title right of the grid.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "RECIPIENT'S/LENDER'S name, street address, city or town, state or province, country, ZIP or foreign postal "
        "code, and telephone no."), {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}),
                    1, 0);
    Text1 = FormCells::block(*this, QStringLiteral("Text1"));
    grid->addWidget(Text1, 1, 1);
    // Its "Form" in the plain dialog face the form's own look gives it.
    grid->addWidget(FormCells::titleColumn(*this, QStringLiteral("OMB No. 1545--1576"), false, 8.25, QStringLiteral("1098-E")),
                    1, 2);
    QLabel* statement = FormCells::named(ink(this, QStringLiteral("Student Loan Interest Statement "), true, 12), "Label16");
    statement->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(statement, 1, 3);

    // The TINs and Box 1; the borrower, with the dark red block under Box 1 and the notice
    // right of it; the account number and Box 2.
    grid->addLayout(FormCells::tinCells(*this, QStringLiteral("BORROWER'S social security no. ")), 2, 0);
    grid->addWidget(cell(*this, "txtInterest"), 2, 1, 1, 2);
    grid->addWidget(FormCells::nameLine(*this, QStringLiteral("BORROWER'S name")), 3, 0);
    txtSuffix->setToolTip(QStringLiteral("Suffix"));
    grid->addWidget(cell(*this, "txt_EE_Address"), 4, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 5, 0);
    Text2 = FormCells::block(*this, QStringLiteral("Text2"));
    grid->addWidget(Text2, 3, 1, 3, 2);
    QLabel* notice = FormCells::named(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. "), false, 6.75),
                           "Label15");
    notice->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(notice, 3, 3, 3, 1);
    grid->addWidget(cell(*this, "txtAcct"), 6, 0);
    grid->addWidget(cell(*this, "txtFee"), 6, 1, 1, 2);
    grid->addWidget(FormCells::named(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"), false, 6.75),
                          "Label17"),
                    7, 3, Qt::AlignRight);

    FormCells::finishLayout(*this, grid, {.printBesideNew = true});
}

void frm1098E::afterFormat()
{
    if (!chkSSN->isChecked())
        showEinFormNotice();
}
