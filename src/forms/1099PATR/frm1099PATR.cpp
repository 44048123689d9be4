/*
 * Builds the 1099-PATR entry screen in a four-column grid, from boxes the shared entry screen has
 * already made. The constructor fills the box members by name, then the two shaded cells, then
 * calls buildLayout, which places them, and loads the form last. Column 0 holds payer and
 * recipient, columns 1 and 2 the amounts, column 3 the notice. The columns share their row
 * numbers, so moving a cell in one means checking what sits beside it in the others.
 */
#include "frm1099PATR.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "Boxes1099PATR.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;


frm1099PATR::frm1099PATR(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099PATR(), parent)
{
    // Entry i pairs with entry i of names, so a box is added or removed at the same place in both
    // lists: members[18] is &txtTIN and names[18] is "txtTIN". There is no txtIndex here because
    // workBoxes leaves it out of this form's table.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtTIN, &txtPatDividends, &txtNonDist, &txtPreunit, &txtFedTax, &txtRedemption,
        &txtBlank6, &txtInvestment, &txtWorkCred, &txtPatron, &txtBlank, &txtBox10, &txtCompanyID, &txtPersID,
        &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2,
        &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtTIN", "txtPatDividends", "txtNonDist", "txtPreunit", "txtFedTax", "txtRedemption",
        "txtBlank6", "txtInvestment", "txtWorkCred", "txtPatron", "txtBlank", "txtBox10", "txtCompanyID", "txtPersID",
        "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2",
        "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // Both cells must be fetched before buildLayout, which puts these pointers into the grid. The
    // names are those of the Face.Blocks entries in Form1099PATR.
    Label5 = FormCells::block(*this, QStringLiteral("Label5"));
    Label7 = FormCells::block(*this, QStringLiteral("Label7"));
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-PATR --- This software does not support E-File for this form type."));
    Form_Load();
}

frm1099PATR::~frm1099PATR() = default;

// Runs once, from the constructor, when the box members and shaded cells are set. The grid is made
// without a parent, filled column by column, and handed to finishLayout at the end together with
// the widgets that go under it.
void frm1099PATR::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // A line edit widens to fill its row by default; the cap keeps these three mark boxes narrow
    // and leaves the width to their neighbours.
    for (QLineEdit* small : {txtVoid, txtCorrected, txtTIN})
        small->setMaximumWidth(28);

    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("1099-PATR")), 0, 0, 1, 4);

    // Left column: payer, TINs, recipient, account and the second TIN notice.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, and "
        "telephone no."), {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}),
                    1, 0, 3, 1);
    txtFedID->setAlignment(Qt::AlignCenter);
    txt_EE_SSN->setAlignment(Qt::AlignCenter);
    // The two TIN cells share one grid cell through a row of their own, so the split between them
    // does not add a grid column. They go to row 4 because the payer block above starts at row 1
    // and spans three rows.
    auto* tins = new QHBoxLayout;
    tins->addWidget(FormCells::framed(this, QStringLiteral("PAYER'S federal identification no. "), txtFedID));
    tins->addWidget(FormCells::tinWithKind(*this, QStringLiteral("RECIPIENT'S identification no. ")));
    grid->addLayout(tins, 4, 0);
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S name")), 5, 0);
    grid->addWidget(FormCells::framed(this, QStringLiteral("Street address (including apt. no.) "), txt_EE_Address),
                    6, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 7, 0);
    auto* account = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the account number, while the second TIN cell
    // keeps its natural size.
    account->addWidget(FormCells::framed(this, QStringLiteral("Account no. (see instructions)"), txtAcct), 1);
    account->addWidget(cell(*this, "txtTIN"));
    grid->addLayout(account, 8, 0);

    // Middle column: Boxes 1 to 5, a shaded cell, Boxes 8 and 10.
    int rowAt = 1;
    // The counter starts at 1, so Boxes 1 to 5 take rows 1 to 5, the shaded Label7 row 6, Box 8
    // row 7 and Box 10 row 8. The columns on both sides use fixed row numbers, so a cell inserted
    // here moves the later ones out of line with them.
    for (const char* name : {"txtPatDividends", "txtNonDist", "txtPreunit", "txtFedTax", "txtRedemption"})
        grid->addWidget(cell(*this, QString::fromLatin1(name)), rowAt++, 1);
    grid->addWidget(Label7, rowAt++, 1);
    grid->addWidget(cell(*this, "txtWorkCred"), rowAt++, 1);
    grid->addWidget(cell(*this, "txtBlank"), rowAt, 1);

    // Right column: the title block, a shaded cell beside Box 4, Boxes 6, 7 and 9 and the
    // Box 10 description.
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("OMB No. 1545--0118")));
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-PATR"), true, 14.25));
    // The title block spans rows 1 to 3, beside Boxes 1 to 3, which leaves row 4 free for the
    // shaded cell next to Box 4.
    grid->addLayout(title, 1, 2, 3, 1);
    grid->addWidget(Label5, 4, 2);
    grid->addWidget(cell(*this, "txtBlank6"), 5, 2);
    grid->addWidget(cell(*this, "txtInvestment"), 6, 2);
    grid->addWidget(cell(*this, "txtPatron"), 7, 2);
    // Row 8 puts the description beside the Box 10 amount, which the counter of the middle column
    // also brings to row 8.
    grid->addWidget(FormCells::framed(this, QString(), txtBox10), 8, 2);

    auto* notice = new QVBoxLayout;
    notice->addWidget(ink(this, QStringLiteral("Taxable Distributions Received From Cooperatives "), true, 11));
    notice->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")));
    // The stretch takes the spare height of the eight rows spanned, so the notice text stays at
    // the top of its column.
    notice->addStretch();
    grid->addLayout(notice, 1, 3, 8, 1);
    auto* footer = new QHBoxLayout;
    // Placed before the text, the stretch pushes it to the right edge of the full-width footer.
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(footer, 10, 0, 1, 4);

    // Under the ruled area: the link with the TIN notice under it and the saved notice
    // beside it.
    FormCells::finishLayout(*this, grid,
                            {.underLink = {lblSSNMessage}, .printBesideNew = true, .noticeBesideLink = true});
}
