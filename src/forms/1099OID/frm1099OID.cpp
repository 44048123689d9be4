#include "frm1099OID.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099OID.h"
#include "FormCells.h"
#include "TextHelpers.h"

using FormCells::cell;
using FormCells::ink;

frm1099OID::frm1099OID(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099OID(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtFATCA, &txtTIN2, &txtDiscount2000, &txtInterest, &txtPenalty, &txtFedTax,
        &txtMarket, &txtAcquisition, &txtDesc1, &txtDesc2, &txtTreasury, &txtExpenses, &txtState, &txtStateID,
        &txtStateTax, &txtState2, &txtStateID2, &txtStateTax2, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity,
        &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtFATCA", "txtTIN2", "txtDiscount2000", "txtInterest", "txtPenalty", "txtFedTax",
        "txtMarket", "txtAcquisition", "txtDesc1", "txtDesc2", "txtTreasury", "txtExpenses", "txtState", "txtStateID",
        "txtStateTax", "txtState2", "txtStateID2", "txtStateTax2", "txtCompanyID", "txtPersID", "lblIDClient",
        "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex",
        "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-OID --- This software does not support E-File for this form type."));
    Form_Load();
}

frm1099OID::~frm1099OID() = default;

void frm1099OID::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtFATCA, txtTIN2})
        small->setMaximumWidth(28);

    // Top row: the form's name at the left (it stands again in the title at the right),
    // VOID and CORRECTED.
    grid->addLayout(FormCells::nameMarksAndOmbRow(*this, QStringLiteral("1099-OID")), 0, 0, 1, 3);

    // Payer block on the left, Boxes 1 and 2 in the middle, the title on the right.
    grid->addWidget(FormCells::lines(*this,
                                     QStringLiteral("PAYER") + QChar(0x2019)
                                         + QStringLiteral("S name, street address, city or town, state or province, "
                                                          "country, ZIP or foreign postal code, and telephone no."),
                                     {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}),
                    1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtDiscount2000"), 1, 1);
    grid->addWidget(cell(*this, "txtInterest"), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("OMB No. 1545--0117")));
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-OID"), true, 14.25));
    title->addWidget(ink(this, QStringLiteral("Original Issue Discount "), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // The TINs beside Boxes 3 and 4, captioned as this form prints them.
    auto* tins = new QHBoxLayout;
    tins->addWidget(FormCells::framed(this, QStringLiteral("PAYER'S federal identification no. "), txtFedID));
    tins->addWidget(FormCells::tinWithKind(*this, QStringLiteral("RECIPIENT'S identification no. ")));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtPenalty"), 3, 1);
    grid->addWidget(cell(*this, "txtFedTax"), 3, 2);

    // Recipient name beside Boxes 5 and 6, its second line level with Box 7's first.
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S  name")), 4, 0, 2, 1);
    grid->addWidget(cell(*this, "txtMarket"), 4, 1);
    grid->addWidget(cell(*this, "txtAcquisition"), 4, 2);
    auto* descriptionBox = new QWidget(this);
    auto* descriptionLines = new QVBoxLayout(descriptionBox);
    descriptionLines->setContentsMargins(0, 0, 0, 0);
    descriptionLines->setSpacing(0);
    for (QLineEdit* line : {txtDesc1, txtDesc2})
        descriptionLines->addWidget(line);
    grid->addWidget(FormCells::framed(this, QStringLiteral("7  Description"), descriptionBox), 5, 1, 1, 2);

    // Street address beside Box 8, the city line beside Box 9. Under them, beside the state
    // lines: the account number at the left, level with the second state line, and at its
    // right the FATCA mark over the 2nd TIN notice, which stands level with the account.
    grid->addWidget(FormCells::framed(this, QStringLiteral("Street address (including apt.no.)"), txt_EE_Address), 6,
                    0);
    grid->addWidget(cell(*this, "txtTreasury"), 6, 1, 1, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 7, 0);
    grid->addWidget(cell(*this, "txtExpenses"), 7, 1);
    auto* account = new QGridLayout;
    account->setSpacing(2);
    account->addWidget(FormCells::atFoot(FormCells::framed(this, QStringLiteral("Account  no. (see instructions)"),
                                                           txtAcct)),
                       0, 0, 2, 1);
    account->addWidget(FormCells::atFoot(cell(*this, "txtFATCA")), 0, 1);
    account->addWidget(cell(*this, "txtTIN2"), 1, 1);
    account->setColumnStretch(0, 3);
    account->setColumnStretch(1, 1);
    grid->addLayout(account, 8, 0, 2, 1);
    grid->addWidget(lblSSNMessage, 10, 0);

    // Boxes 10 to 12, each a cell of its two state lines.
    for (QLineEdit* code : {txtState, txtState2}) {
        code->setMaximumWidth(40);
        code->setAlignment(Qt::AlignCenter);
    }
    auto* stateLines = new QHBoxLayout;
    stateLines->setSpacing(2);
    stateLines->addWidget(FormCells::lineBox(this, QStringLiteral("10"), QStringLiteral("State"),
                                             {{txtState}, {txtState2}}, false));
    stateLines->addWidget(FormCells::lineBox(this, QStringLiteral("11"), QStringLiteral("State identification no. "),
                                             {{txtStateID}, {txtStateID2}}, false),
                          2);
    stateLines->addWidget(FormCells::lineBox(this, QStringLiteral("12"), QStringLiteral("State tax withheld"),
                                             {{txtStateTax}, {txtStateTax2}}, true),
                          2);
    grid->addLayout(stateLines, 8, 1, 2, 2);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")), 1);
    footer->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS ")));
    grid->addLayout(footer, 11, 0, 1, 3);

    FormCells::finishLayout(*this, grid, {.printBesideNew = true});
}
