/*
 * Builds the 1099-A screen: it points the class's members at the boxes made by the shared entry
 * screen, arranges them in a three-column grid like the paper form, and loads the form. The
 * pointers must be set before buildLayout, which uses several of them directly. Other cells are
 * fetched by box name through FormCells, so those strings have to match the box table.
 */
#include "frm1099A.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099A.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm1099A::frm1099A(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099A(), parent)
{
    // Matched to names by position: index 17 is &txtDate here and "txtDate" below. A box added to
    // one list alone would shift the later pairs or leave a pointer unset.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtDate, &txtBalance, &txtMarket, &txtYesChk, &txtNoChk, &txtDesc1, &txtDesc2, &txtDesc3,
        &txtAcct, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State,
        &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtDate", "txtBalance", "txtMarket", "txtYesChk", "txtNoChk", "txtDesc1", "txtDesc2",
        "txtDesc3", "txtAcct", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip",
        "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex"};
    // Counts by names, so members must have at least as many entries.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-A --- This software does not support E-File for this form type."));
    // Runs after the pointers and the layout are ready. At this stage a virtual call also reaches
    // this class's DisplayDate, which it would not do from the base constructor.
    Form_Load();
}

// Deletes no box: the member pointers just refer to widgets the shared screen made.
frm1099A::~frm1099A() = default;

void frm1099A::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // The marks hold a single "X", so they are kept narrow. The partner mark txtNoChk gets no cell
    // in this layout, since the table keeps it hidden.
    for (QLineEdit* small : {txtVoid, txtCorrected, txtYesChk})
        small->setMaximumWidth(28);
    txtDate->setAlignment(Qt::AlignCenter);

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545-0877")), 0, 0, 1, 3);

    // Lender block, boxes 1 and 2, the title.
    const QStringList lenderLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // The last four numbers are row, column, rows spanned and columns spanned. Here 1, 0, 2, 1
    // puts the lender block in the left column across rows 1 and 2, level with boxes 1 and 2 in
    // the middle.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "LENDER\u2019S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), lenderLines), 1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtDate"), 1, 1);
    grid->addWidget(cell(*this, "txtBalance"), 2, 1);
    auto* title = new QVBoxLayout;
    // lblFormYear, like lblSSNMessage further down, is inherited from the shared screen and is
    // only placed here.
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-A"), true, 14.25));
    title->addWidget(ink(this, QStringLiteral("Acquisition or Abandonment of Secured Property"), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // TINs, the numeral of box 3 (the screen has no box for it), box 4.
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(FormCells::tinWithKind(*this));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(ink(this, QStringLiteral("3"), true, 8.25), 3, 1);
    grid->addWidget(cell(*this, "txtMarket"), 3, 2);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("BORROWER'S name")), 4, 0);
    grid->addWidget(cell(*this, "txtYesChk"), 4, 1, 1, 2);

    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    // Box 6's three lines in its one cell.
    grid->addWidget(FormCells::linesCell(*this, {"txtDesc1", "txtDesc2", "txtDesc3"}), 5, 1, 2, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);
    grid->addWidget(lblSSNMessage, 8, 0);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("1099-A"), true));
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral("Department of the Treasury - Internal Revenue Service")));
    grid->addLayout(footer, 9, 0, 1, 3);

    // Handed over once filled; a row added to the form belongs above this call, and below row 8 it
    // would mean moving the footer.
    FormCells::finishLayout(*this, grid);
}
