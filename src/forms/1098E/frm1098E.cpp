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

    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("1098-E")), 0, 0, 1, 3);

    // Left column: the lender, the two TINs, the borrower and the account number.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "RECIPIENT'S/LENDER'S name, street address, city or town, state or province, country, ZIP or foreign postal "
        "code, and telephone no."), {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}),
                    1, 0, 2, 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(FormCells::tinWithKind(*this, QStringLiteral("BORROWER'S social security no. ")));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(FormCells::nameLine(*this, QStringLiteral("BORROWER'S name")), 4, 0);
    txtSuffix->setToolTip(QStringLiteral("Suffix"));
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);

    // Right columns: the title, Box 1 and Box 2.
    auto* title = new QVBoxLayout;
    Text1 = FormCells::darkRedBlock(this, QStringLiteral("Text1"), {2055, 1935});
    title->addWidget(Text1);
    title->addWidget(ink(this, QStringLiteral("OMB No. 1545--1576"), false, 6.75));
    title->addWidget(FormCells::inRedInk(lblFormYear));
    auto* formName = new QHBoxLayout;
    // The form's second "Form" in the plain dialog face the form's own look gives it.
    QLabel* secondForm = ink(this, QStringLiteral("Form"), false, 8.25);
    secondForm->setObjectName(QStringLiteral("Label21"));
    formName->addWidget(secondForm);
    formName->addWidget(ink(this, QStringLiteral("1098-E"), true, 11.25));
    title->addLayout(formName);
    // The title column ends in the form's one dark red rule, beside the top block.
    auto* titleColumn = new QHBoxLayout;
    titleColumn->addLayout(title);
    titleColumn->addWidget(FormCells::darkRedRule(this, QStringLiteral("lineTitle"), 2160 - 600), 0, Qt::AlignTop);
    grid->addLayout(titleColumn, 1, 1, 2, 1);
    // The title and the notice right-aligned at the form's right edge.
    QLabel* statement = ink(this, QStringLiteral("Student Loan Interest Statement "), true, 12);
    statement->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(statement, 1, 2, 2, 1);
    grid->addWidget(cell(*this, "txtInterest"), 3, 1);
    Text2 = FormCells::darkRedBlock(this, QStringLiteral("Text2"), {3735, 1455});
    grid->addWidget(Text2, 4, 1, Qt::AlignLeft | Qt::AlignTop);
    QLabel* notice = ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. "), false, 6.75);
    notice->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(notice, 3, 2, 3, 1);
    auto* box2 = new QHBoxLayout;
    box2->addWidget(cell(*this, "txtFee"), 1);
    grid->addLayout(box2, 6, 1, 2, 1);
    grid->addWidget(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"), false, 6.75), 8, 2,
                    Qt::AlignRight);

    // The TIN kind in the form's ink; the save notice, which stays, in bright red.
    FormCells::inRedInk(chkSSN);
    FormCells::inNoticeRed(lblRecordUpdated);
    FormCells::finishLayout(*this, grid);
    // The grid of the paper form is red.
    FormCells::ruleInRed(*this);
}

void frm1098E::afterFormat()
{
    if (!chkSSN->isChecked())
        showEinFormNotice();
}
