/*
 * Builds the 3922 screen on top of the shared entry screen: it fetches the boxes by name into the
 * class's members, places them in a three-column grid like the paper form, and then starts the
 * form. The order matters, since the layout uses the member pointers directly and they hold
 * nothing usable until the constructor's loop has set them. Loading comes last, when boxes, layout
 * and title are in place.
 */
#include "frm3922.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes3922.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm3922::frm3922(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form3922(), parent)
{
    // This array and the names below run in parallel: entry 18 is &txtBox1 here and "txtBox1"
    // there. Add, remove or move a box in both at the same position, or a member ends up pointing
    // at another box.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtBox1, &txtBox2, &txtBox3, &txtBox4, &txtBox5, &txtBox6, &txtBox7, &txtBox8,
        &txtCompanyID, &txtPersID, &lblIDClient, &txtIndex, &txtTransIndex, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtBox1", "txtBox2", "txtBox3", "txtBox4", "txtBox5", "txtBox6", "txtBox7",
        "txtBox8", "txtCompanyID", "txtPersID", "lblIDClient", "txtIndex", "txtTransIndex", "txtCity", "txtSt",
        "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2"};
    // The names set the loop's length. A name without a member would read past the array, and a
    // member without a name would keep an uninitialised pointer.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 3922 --- This software does not support E-File for this form type."));
    cmdCompPrint->setText(QStringLiteral("&Print"));
    // Called from this constructor's body, where virtual calls already reach this class's
    // overrides, such as DisplayDate. In the base constructor they would not.
    Form_Load();
}

frm3922::~frm3922() = default;

void frm3922::buildLayout()
{
    // Created without a parent; finishLayout receives it at the end, once it is filled. The four
    // numbers in the calls below are row, column, rows spanned and columns spanned.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected})
        small->setMaximumWidth(28);
    for (QLineEdit* centred : {txtBox1, txtBox2, txtBox7, txtBox6})
        centred->setAlignment(Qt::AlignCenter);

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545--2129")), 0, 0, 1, 3);

    // Corporation block, Boxes 1 and 2, the title.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "CORPORATION'S name, street address, city or town, state or province, country, and ZIP or foreign "
        "postal code."),
        {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}), 1, 0, 2, 1);
    // The corporation block spans rows 1 and 2, which leaves one row each for Box 1 and Box 2
    // beside it.
    grid->addWidget(cell(*this, "txtBox1"), 1, 1);
    grid->addWidget(cell(*this, "txtBox2"), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("(Rev. August 2013)")));
    title->addWidget(ink(this, QStringLiteral("Form 3922"), true, 14.25));
    title->addWidget(ink(this, QStringLiteral(
        "Transfer of Stock Acquired Through an Employee Stock Purchase Plan Under Section 423(c) "), true));
    title->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")));
    grid->addLayout(title, 1, 2, 2, 1);

    // TINs, Boxes 3 and 4.
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(chkSSN);
    // The stretch of 1 gives the employee's number the spare width; the other two widgets keep a
    // stretch of 0.
    tins->addWidget(cell(*this, "txt_EE_SSN"), 1);
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtBox3"), 3, 1);
    grid->addWidget(cell(*this, "txtBox4"), 3, 2);

    // Employee's name, Boxes 5 and 6.
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("EMPLOYEE'S name")), 4, 0);
    grid->addWidget(cell(*this, "txtBox5"), 4, 1);
    grid->addWidget(cell(*this, "txtBox6"), 4, 2);

    // Address, city line and account; Boxes 7 and 8 beside them.
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txtBox7"), 5, 1, 1, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    // Spans rows 6 and 7 so that Box 8 stands beside both the city line and the account number.
    // Another row put between those two needs a larger span here.
    grid->addWidget(cell(*this, "txtBox8"), 6, 1, 2, 2);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);
    grid->addWidget(lblSSNMessage, 8, 0);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("3922"), true));
    // The stretch pushes the agency's name to the right edge and keeps the form number at the
    // left.
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(footer, 9, 0, 1, 3);

    FormCells::finishLayout(*this, grid, {.client = {9540, 9075}});
}
