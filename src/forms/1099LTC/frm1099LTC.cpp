/*
 * Builds the 1099-LTC window on top of the shared entry screen, which makes the boxes from the
 * table in Boxes1099LTC. The constructor first copies the box pointers into the named members,
 * then arranges them in a grid, and loads the form last. That order matters, because buildLayout
 * uses the members directly and they hold no valid pointer until they are bound. Saving, clearing
 * and checking stay in the base class; this code decides only where things stand and how they
 * look.
 */
#include "frm1099LTC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "Boxes1099LTC.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm1099LTC::frm1099LTC(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099LTC(), parent)
{
    // This array and the names below are parallel lists: entry i of one must be the same box as
    // entry i of the other. Index 18, for example, is txtLTCBenefit in both. Swapping two entries
    // in only one list would compile and then show or read the wrong box.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtLTCBenefit, &txtDeath, &txtDiem, &txtReimbursed, &txtINS_SSN, &txtINS_Name,
        &txtINS_Name2, &txtINS_Address, &txtINS_City, &txtContract, &txtChronical, &txtTerminal, &txtDate,
        &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip,
        &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtLTCBenefit", "txtDeath", "txtDiem", "txtReimbursed", "txtINS_SSN",
        "txtINS_Name", "txtINS_Name2", "txtINS_Address", "txtINS_City", "txtContract", "txtChronical",
        "txtTerminal", "txtDate", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip",
        "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex"};
    // The count comes from names alone. A name added without its member would run past the end of
    // the array, and a member added without its name would stay uninitialized.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // Needs all the members bound above, since it sets widths, alignment and tooltips through
    // them.
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-LTC --- This software does not support E-File for this form type."));
    // Runs last, when the boxes are bound and already have their place in the window.
    Form_Load();
}

frm1099LTC::~frm1099LTC() = default;

void frm1099LTC::buildLayout()
{
    // The grid has three columns. Row 0 holds the marks, rows 1 and 2 the payer, boxes 1 and 2 and
    // the title, row 3 the TINs and box 3, rows 4 to 7 the policyholder, the insured and boxes 4
    // and 5, row 8 the SSN message and row 9 the footer. It has no parent yet and is handed to
    // finishLayout at the end.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // The tick boxes hold a single "X", so they are kept narrow.
    for (QLineEdit* small : {txtVoid, txtCorrected, txtDiem, txtReimbursed, txtContract, txtChronical, txtTerminal})
        small->setMaximumWidth(28);
    for (QLineEdit* centred : {txtMI, txtSuffix, txtFedID, txt_EE_SSN, txtINS_SSN, txtDate})
        centred->setAlignment(Qt::AlignCenter);
    txtSuffix->setToolTip(QStringLiteral("Suffix"));

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545-1519")), 0, 0, 1, 3);

    // Payer block, boxes 1 and 2, the title.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // The payer lines span rows 1 and 2, so that box 1 and box 2 can stack beside them, one to a
    // row.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), payerLines), 1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtLTCBenefit"), 1, 1);
    grid->addWidget(cell(*this, "txtDeath"), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-LTC"), true, 14.25));
    title->addWidget(ink(this, QStringLiteral("Long-Term Care and Accelerated Death Benefits"), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // TINs with the TIN kind; box 3, check one of its two.
    auto* policyholderTin = new QHBoxLayout;
    // chkSSN is not a member of this class; like lblFormYear and lblSSNMessage it comes from the
    // shared entry screen. The stretch of 1 on the TIN gives the spare width to the box and not to
    // the check box.
    policyholderTin->addWidget(chkSSN);
    policyholderTin->addWidget(cell(*this, "txt_EE_SSN"), 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addLayout(policyholderTin);
    grid->addLayout(tins, 3, 0);
    auto* box3 = new QHBoxLayout;
    box3->addWidget(ink(this, QStringLiteral("3"), true));
    box3->addWidget(ink(this, QStringLiteral("Check one:")));
    // The ticks are added bare, without cell(), because the number and the "Check one:" prompt are
    // drawn once for the pair. The list copies the pointers as they are now, which is another
    // reason the members must be bound first.
    for (const auto& [tick, caption] :
         {std::pair{txtDiem, "Per diem"}, std::pair{txtReimbursed, "Reimbursed amount"}}) {
        box3->addWidget(tick);
        box3->addWidget(ink(this, QString::fromLatin1(caption)));
    }
    // Takes up the spare width so that the ticks and captions stay together at the left.
    box3->addStretch();
    grid->addLayout(box3, 3, 1, 1, 2);

    // The policyholder's name and address beside the insured's block.
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("POLICYHOLDER'S  name")), 4, 0);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);
    grid->addWidget(lblSSNMessage, 8, 0);

    auto* insured = new QVBoxLayout;
    insured->addWidget(cell(*this, "txtINS_SSN"));
    // Both name lines share one cell, as the second has an empty caption in the box table.
    insured->addWidget(FormCells::linesCell(*this, {"txtINS_Name", "txtINS_Name2"}));
    insured->addWidget(cell(*this, "txtINS_Address"));
    insured->addWidget(cell(*this, "txtINS_City"));
    // Spans rows 4 to 7 so that the insured's block stands level with the policyholder's four rows
    // in column 0; boxes 4 and 5 take the same span in column 2.
    grid->addLayout(insured, 4, 1, 4, 1);

    // Box 4, and box 5: the two ticks and the date certified.
    auto* boxes45 = new QVBoxLayout;
    boxes45->addWidget(cell(*this, "txtContract"));
    boxes45->addWidget(ink(this, QStringLiteral("(optional)")));
    // Laid out like box 3, but the date certified follows in a cell of its own below the two
    // ticks.
    auto* box5 = new QHBoxLayout;
    box5->addWidget(ink(this, QStringLiteral("5"), true));
    box5->addWidget(ink(this, QStringLiteral("Check, if applicable: ")));
    for (const auto& [tick, caption] :
         {std::pair{txtChronical, "Chronically ill"}, std::pair{txtTerminal, "Terminally ill"}}) {
        box5->addWidget(tick);
        box5->addWidget(ink(this, QString::fromLatin1(caption)));
    }
    box5->addStretch();
    boxes45->addLayout(box5);
    boxes45->addWidget(ink(this, QStringLiteral("(optional)")));
    boxes45->addWidget(cell(*this, "txtDate"));
    grid->addLayout(boxes45, 4, 2, 4, 1);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("1099-LTC"), true));
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral("Department of the Treasury - Internal Revenue Service")));
    grid->addLayout(footer, 9, 0, 1, 3);

    // Comes after every row has been filled, as the last step of the layout.
    FormCells::finishLayout(*this, grid);
}
