/*
 * Builds the 1099-G entry screen on top of the shared one and looks after its year box. The
 * constructor fetches the ready-made boxes by name into the members, places them in a grid and
 * only then loads the form. After that the code here runs through two hooks, one for a box being
 * left and one for formatting, and both rewrite the text of txtBox2 with what the 1099-G record
 * module returns.
 */
#include "frm1099G.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099G.h"
#include "FormCells.h"
#include "mod1099G.h"

using FormCells::cell;
using FormCells::ink;

frm1099G::frm1099G(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099G(), parent)
{
    // This array and the name list below are parallel: entry i of one belongs to entry i of the
    // other. A box added to the screen needs its entry at the same place in both, or later members
    // would point at the wrong boxes.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone, &txtFedID,
        &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtUnemployment, &txtLocalTax, &txtBox2, &txtFedTax, &txtATAA, &txtGrants, &txtAgriculture,
        &txtChkBox, &txtMarket, &txtState, &txtStateID, &txtStateTax, &txtState2, &txtStateID2, &txtStateTax2,
        &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip,
        &txt_EE_Address2, &txtIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone", "txtFedID",
        "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtUnemployment", "txtLocalTax", "txtBox2", "txtFedTax", "txtATAA", "txtGrants",
        "txtAgriculture", "txtChkBox", "txtMarket", "txtState", "txtStateID", "txtStateTax", "txtState2",
        "txtStateID2", "txtStateTax2", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip",
        "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex"};
    // The name list sets the number of rounds, so it must not be longer than the member array. A
    // member missing from both lists would stay an uninitialized pointer.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // The layout dereferences the members, so it has to come after the loop that fills them.
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-G --- This software does not support E-File for this form type."));
    // Loading comes last, when members and layout are in place. Virtual calls made from this
    // constructor's body already reach the overrides below, and those use txtBox2.
    Form_Load();
}

frm1099G::~frm1099G() = default;

void frm1099G::afterBoxLeft(const QString& name)
{
    // Box 3 is looked at only while the payer's and the recipient's TINs are shown.
    if (name != u"txtBox2" || txtFedID->text().isEmpty() || txt_EE_SSN->text().isEmpty())
        return;
    // Despite its name, txtBox2 is box 3 of the form, the tax year that the box 2 amount is for.
    const YearLeave1099G leave = Box3YearLeft(txtBox2->text());
    // The text is written back before the refusal is looked at, so the box shows the returned text
    // whether or not the year was accepted.
    txtBox2->setText(leave.text);
    if (leave.refusal) {
        refocusEntering(txtBox2);
        prompter().show(*leave.refusal);
    }
}

void frm1099G::afterFormat()
{
    // The result replaces the text it was made from, so a second run of the hook starts from what
    // the first one wrote.
    txtBox2->setText(ShownYear1099G(txtBox2->text()));
}

// Fills a grid of three columns: parties on the left, amounts in the middle and on the right.
// Cells that span rows or columns depend on the fixed row numbers, so moving one row means
// checking its neighbours.
void frm1099G::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtChkBox})
        small->setMaximumWidth(28);
    for (QLineEdit* centred : {txtBox2, txtMI, txtSuffix, txtState, txtState2, txtFedID, txt_EE_SSN})
        centred->setAlignment(Qt::AlignCenter);

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545-0120")), 0, 0, 1, 3);

    // Payer block, boxes 1 and 2, the title.
    const QStringList payerLines = {"txtPayer", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // The payer block spans rows 1 and 2, which lets boxes 1 and 2 stack beside it; the title on
    // the right spans the same two rows.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), payerLines), 1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtUnemployment"), 1, 1);
    grid->addWidget(cell(*this, "txtLocalTax"), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-G"), true, 14.25));
    title->addWidget(ink(this, QStringLiteral("Certain Government Payments "), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // TINs with the TIN kind, boxes 3 and 4.
    auto* recipientTin = new QHBoxLayout;
    recipientTin->addWidget(chkSSN);
    // The stretch of 1 gives the spare width to the TIN cell, not to the check box before it.
    recipientTin->addWidget(cell(*this, "txt_EE_SSN"), 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addLayout(recipientTin);
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtBox2"), 3, 1);
    grid->addWidget(cell(*this, "txtFedTax"), 3, 2);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S name")), 4, 0);
    grid->addWidget(cell(*this, "txtATAA"), 4, 1);
    grid->addWidget(cell(*this, "txtGrants"), 4, 2);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txtAgriculture"), 5, 1);
    grid->addWidget(cell(*this, "txtChkBox"), 5, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtMarket"), 6, 1);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);
    grid->addWidget(lblSSNMessage, 8, 0);

    // Boxes 10a, 10b and 11, each a cell of its two state lines: the state, the payer's
    // state number, the state tax with its "$".
    for (QLineEdit* code : {txtState, txtState2}) {
        code->setMaximumWidth(40);
        code->setAlignment(Qt::AlignCenter);
    }
    // Number and caption are looked up through the first line's box, because the box table gives
    // them to the first state line only. A box not found in the table gets an empty heading.
    const auto stateBox = [&](QLineEdit* first, QLineEdit* second, bool amounts) {
        const Box* row = form().Boxes->box(first->objectName());
        return FormCells::lineBox(this, row ? row->Number : QString(), row ? row->Caption : QString(),
                                  {{first}, {second}}, amounts);
    };
    auto* stateLines = new QHBoxLayout;
    stateLines->setSpacing(2);
    stateLines->addWidget(stateBox(txtState, txtState2, false));
    // Number and tax share the spare width equally, 2 to 2; the state cell has no stretch, as its
    // codes are capped at 40 pixels.
    stateLines->addWidget(stateBox(txtStateID, txtStateID2, false), 2);
    stateLines->addWidget(stateBox(txtStateTax, txtStateTax2, true), 2);
    // The state lines take columns 1 and 2 of rows 7 and 8, beside the account number and the TIN
    // message.
    grid->addLayout(stateLines, 7, 1, 2, 2);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("1099-G"), true));
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral("Department of the Treasury - Internal Revenue Service")));
    grid->addLayout(footer, 9, 0, 1, 3);

    // The grid was created without a parent and is handed over here, once all its cells are in.
    FormCells::finishLayout(*this, grid);
}
