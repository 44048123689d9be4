/*
 * Places the boxes the shared entry screen made from the 1099-S table into a three-column grid.
 * The constructor first lets the base class make the boxes, then fetches each by name into the
 * members, then lays them out, and loads the form last. The layout reads some boxes through those
 * members and others by name, so it can't run before the members are filled. Column 0 holds the
 * parties and the account number, columns 1 and 2 the numbered boxes and the title.
 */
#include "frm1099S.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "Boxes1099S.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm1099S::frm1099S(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099S(), parent)
{
    // This array and the names below run in parallel: entry i of one belongs to entry i of the
    // other, so position 18 is txtDate in both. A box added or removed must change both lists at
    // the same position, because the loop counts by the names alone.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtDate, &txtProceeds, &txtNote1, &txtNote2, &txtNote3, &txtNote4,
        &txtConsiderations, &txtRealEstate, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtDate", "txtProceeds", "txtNote1", "txtNote2", "txtNote3", "txtNote4",
        "txtConsiderations", "txtRealEstate", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip",
        "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex"};
    // Until this loop has run the members hold no valid pointers.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    Form_Load();
}

frm1099S::~frm1099S() = default;

void frm1099S::buildLayout()
{
    // The grid gets no parent here; finishLayout receives it together with the screen at the end.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtConsiderations})
        small->setMaximumWidth(28);
    txtDate->setAlignment(Qt::AlignCenter);

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545--0997")), 0, 0, 1, 3);

    // Left half: the filer, the two TINs, the transferor and the account number.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "FILER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, and "
        "telephone no."), {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}),
                    1, 0, 2, 1);
    // The filer's block above spans rows 1 and 2, so the two TINs share row 3.
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(FormCells::tinWithKind(*this, QStringLiteral("TRANSFEROR'S identification no.")));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("TRANSFEROR'S  name")), 4, 0);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);
    // The label is inherited from the shared screen. Row 8 keeps it between the account number in
    // row 7 and the footer in row 9.
    grid->addWidget(lblSSNMessage, 8, 0);

    // Right half: Boxes 1 to 5 and the title.
    grid->addWidget(cell(*this, "txtDate"), 1, 1);
    // Boxes 1 and 2 take a row each beside the filer's block, and the title spans the same two
    // rows in column 2.
    grid->addWidget(cell(*this, "txtProceeds"), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-S"), true, 14.25));
    title->addWidget(ink(this, QStringLiteral("Proceeds From Real Estate Transactions "), true));
    grid->addLayout(title, 1, 2, 2, 1);
    auto* note = new QVBoxLayout;
    note->addWidget(FormCells::linesCell(*this, {"txtNote1", "txtNote2", "txtNote3", "txtNote4"}));
    note->addWidget(ink(this, QStringLiteral("Maximum characters allowed for E-file in this field = 39")));
    // Spans rows 3 to 5 and both right-hand columns, level with the TINs, the name and the street.
    grid->addLayout(note, 3, 1, 3, 2);
    // Row 6 is split between Box 4 and Box 5, so the note block above has to end at row 5.
    grid->addWidget(cell(*this, "txtConsiderations"), 6, 1);
    grid->addWidget(cell(*this, "txtRealEstate"), 6, 2);
    grid->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")), 7, 1, 1, 2);

    // The stretch takes up the spare width, which keeps the form name at the left edge and the two
    // remarks at the right.
    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("1099-S"), true));
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral(
        "This form can be e-filed through the software by clicking E-file in the menu bar ")));
    footer->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(footer, 9, 0, 1, 3);

    FormCells::finishLayout(*this, grid);
}
