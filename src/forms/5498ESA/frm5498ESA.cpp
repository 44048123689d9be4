/*
 * Builds the Form 5498-ESA entry screen on the shared EntryScreenWidget, which takes the form's
 * facts from Form5498ESA(). The constructor first points the named members at the boxes the shared
 * screen made, then lays them out in a three-column grid, sets the window title and runs
 * Form_Load. The binding has to come first, because the layout code uses some members directly and
 * fetches other boxes by name.
 */
#include "frm5498ESA.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes5498ESA.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm5498ESA::frm5498ESA(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form5498ESA(), parent)
{
    // Runs in step with names below: entry i here must be the member whose box is called names[i].
    // A new box goes into both lists at the same position. The compiler does not notice a swap,
    // which would leave a member pointing at another box.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtESA, &txtRollover, &txtCompanyID, &txtPersID, &lblIDClient, &txtIndex, &txtCity, &txtSt,
        &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtESA", "txtRollover", "txtCompanyID", "txtPersID", "lblIDClient", "txtIndex",
        "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2"};
    // The length of names sets the bound, so members needs at least as many entries. For example,
    // i = 17 looks up "txtESA" and stores the box in txtESA.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // txtVoid, txtCorrected and the other members have no value before the loop above, so the
    // layout cannot be built earlier.
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 5498-ESA --- This software does not support E-File for this form type."));
    Form_Load();
}

frm5498ESA::~frm5498ESA() = default;

void frm5498ESA::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected})
        small->setMaximumWidth(28);

    // Top row: the form's name, VOID and CORRECTED.
    auto* top = new QHBoxLayout;
    top->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    top->addWidget(ink(this, QStringLiteral("5498-ESA"), true, 14.25));
    top->addStretch();
    top->addWidget(txtVoid);
    top->addWidget(ink(this, QStringLiteral("VOID"), true));
    top->addWidget(txtCorrected);
    top->addWidget(ink(this, QStringLiteral("CORRECTED"), true));
    top->addStretch();
    // Row 0 spans all three columns; the columns proper start at row 1.
    grid->addLayout(top, 0, 0, 1, 3);

    // Left column: the trustee, the two TINs, the beneficiary and the account number.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // Takes rows 1 and 2, so that Box 1 and Box 2 stand one above the other beside it.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "TRUSTEE'S or ISSUER'S name, street address, city or town, state or province, country, and ZIP or foreign "
        "postal code"), payerLines), 1, 0, 2, 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    auto* beneficiaryTin = new QHBoxLayout;
    beneficiaryTin->addWidget(chkSSN);
    // The stretch of 1 gives the number the spare width, while the check box keeps its own.
    beneficiaryTin->addWidget(cell(*this, "txt_EE_SSN"), 1);
    tins->addLayout(beneficiaryTin);
    grid->addLayout(tins, 3, 0);

    grid->addWidget(FormCells::nameLine(*this, QStringLiteral("BENEFICIARY'S name")), 4, 0);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);

    // Middle column: Boxes 1 and 2, and the dark red block beside the address lines.
    grid->addWidget(cell(*this, "txtESA"), 1, 1);
    grid->addWidget(cell(*this, "txtRollover"), 2, 1);
    // Starts at row 3 and spans five rows, so it reaches from the TINs down to the account number
    // in row 7.
    grid->addWidget(FormCells::block(*this, QStringLiteral("Label1")), 3, 1, 5, 1);

    // Right column: the title block.
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("OMB No. 1545--1815")));
    title->addWidget(lblFormYear);
    auto* formName = new QHBoxLayout;
    formName->addWidget(ink(this, QStringLiteral("Form")));
    formName->addWidget(ink(this, QStringLiteral("5498-ESA"), true));
    title->addLayout(formName);
    for (const char* line : {"Coverdell ESA", "Contribution", "Information"})
        title->addWidget(ink(this, QString::fromLatin1(line), true, 11.25));
    title->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service.")));
    // Takes up the spare height, which keeps the title lines together at the top of rows 1 to 7.
    title->addStretch();
    grid->addLayout(title, 1, 2, 7, 1);
    grid->addWidget(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS")), 8, 2, Qt::AlignRight);

    // The link and the saved notice stand under the boxes, the buttons along the bottom.
    FormCells::finishLayout(*this, grid, {.noticeBesideLink = true});
}
