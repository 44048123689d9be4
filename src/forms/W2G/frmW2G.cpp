#include "frmW2G.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "BoxesW2G.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frmW2G::frmW2G(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, FormW2G(), parent)
{
    QLineEdit** const members[] = {
        &txtCorrected, &txtFullName, &txtPayer2, &txtAddress, &txtAddress2, &txtState_Zip, &txtPhone, &txtFed_ID,
        &txtWinnerFirst, &txtMI, &txtWinnerLast, &txtWinnerAddress, &txtWinnerState_Zip, &txtWinnerID, &txtAmt,
        &txtDate, &txtFed_Tax, &txtTransaction, &txtRace, &txtIdentical, &txtCashier, &txtWindow, &txtFirstID,
        &txtSecondID, &txtState, &txtStateID, &txtStateIncome, &txtStateTax, &txtLocalIncome, &txtLocalTax,
        &txtLocalName, &txtCompanyID, &txtPersID, &lblIDClient, &txtIndex, &txtTYPE, &txtWinnerAddress2, &txtCity,
        &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip};
    const QStringList names = {
        "txtCorrected", "txtFullName", "txtPayer2", "txtAddress", "txtAddress2", "txtState_Zip", "txtPhone",
        "txtFed_ID", "txtWinnerFirst", "txtMI", "txtWinnerLast", "txtWinnerAddress", "txtWinnerState_Zip",
        "txtWinnerID", "txtAmt", "txtDate", "txtFed_Tax", "txtTransaction", "txtRace", "txtIdentical", "txtCashier",
        "txtWindow", "txtFirstID", "txtSecondID", "txtState", "txtStateID", "txtStateIncome", "txtStateTax",
        "txtLocalIncome", "txtLocalTax", "txtLocalName", "txtCompanyID", "txtPersID", "lblIDClient", "txtIndex",
        "txtTYPE", "txtWinnerAddress2", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    cboWagerCode = qobject_cast<QComboBox*>(control(QStringLiteral("cboWagerCode")));
    // The hidden wager text follows the chosen entry.
    connect(cboWagerCode, &QComboBox::currentTextChanged, txtTYPE, &QLineEdit::setText);
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form W-2G --- This software does not support E-File for this form type."));
    Form_Load();
}

frmW2G::~frmW2G() = default;

void frmW2G::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    txtCorrected->setMaximumWidth(28);
    for (QLineEdit* centred : {txtCorrected, txtDate, txtWinnerID, txtFed_ID, txtMI})
        centred->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    top->addWidget(ink(this, QStringLiteral("W-2G"), true, 14.25));
    top->addStretch();
    top->addWidget(txtCorrected);
    top->addWidget(ink(this, QStringLiteral("CORRECTED"), true));
    top->addStretch();
    grid->addLayout(top, 0, 0, 1, 4);

    // Left: the payer block, its TIN and telephone, the winner.
    auto* payerBox = new QWidget(this);
    auto* payerLines = new QVBoxLayout(payerBox);
    payerLines->setContentsMargins(0, 0, 0, 0);
    payerLines->setSpacing(0);
    for (QLineEdit* line : {txtFullName, txtPayer2, txtAddress, txtAddress2, txtState_Zip}) {
        line->setFrame(false);
        payerLines->addWidget(line);
    }
    grid->addWidget(FormCells::framed(this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code"),
        payerBox), 1, 0, 3, 1);
    auto* payerIds = new QHBoxLayout;
    payerIds->addWidget(cell(*this, "txtFed_ID"));
    payerIds->addWidget(FormCells::framed(this, QStringLiteral("PAYER'S telephone number"), txtPhone));
    grid->addLayout(payerIds, 4, 0);
    auto* nameBox = new QWidget(this);
    auto* nameRow = new QHBoxLayout(nameBox);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(txtWinnerFirst, 4);
    nameRow->addWidget(txtMI, 1);
    nameRow->addWidget(txtWinnerLast, 4);
    grid->addWidget(FormCells::framed(this, QStringLiteral("WINNER'S name"), nameBox), 5, 0);
    grid->addWidget(cell(*this, "txtWinnerAddress"), 6, 0);
    grid->addWidget(cell(*this, "txtWinnerState_Zip"), 7, 0);
    grid->addWidget(lblSSNMessage, 8, 0);

    // Middle: boxes 1 to 18, odd boxes left, even boxes right.
    const char* const pairs[][2] = {
        {"txtAmt", "txtDate"},        {"cboWagerCode", "txtFed_Tax"},   {"txtTransaction", "txtRace"},
        {"txtIdentical", "txtCashier"}, {"txtWinnerID", "txtWindow"},   {"txtFirstID", "txtSecondID"},
        {"txtState", "txtStateIncome"}, {"txtStateTax", "txtLocalIncome"}, {"txtLocalTax", "txtLocalName"},
    };
    int row = 1;
    for (const auto& pair : pairs) {
        if (pair[0] == QLatin1String("txtState")) {
            auto* box13 = new QHBoxLayout;
            box13->addWidget(cell(*this, "txtState"));
            box13->addWidget(txtStateID, 2);
            grid->addLayout(box13, row, 1);
        } else {
            grid->addWidget(cell(*this, pair[0]), row, 1);
        }
        grid->addWidget(cell(*this, pair[1]), row, 2);
        ++row;
    }

    // Right: the title block.
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("OMB  No.  1545--0238")));
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form W-2G"), true, 11.25));
    for (const char* line : {"Certain", "Gambling", "Winnings"})
        title->addWidget(ink(this, QString::fromLatin1(line), true, 11.25));
    title->addWidget(ink(this, QStringLiteral(
        "This information is being furnished to the Internal Revenue Service.")));
    title->addStretch();
    title->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(title, 1, 3, 9, 1);

    auto* notes = new QHBoxLayout;
    for (QWidget* note : {static_cast<QWidget*>(lblInstruction), static_cast<QWidget*>(lblTaxCount),
                          static_cast<QWidget*>(lblSelect), static_cast<QWidget*>(cboAmount)})
        notes->addWidget(note);
    notes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(lblRecordUpdated);
    buttons->addStretch();
    buttons->addWidget(cmdCompPrint);
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdSave);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(notes);
    layout->addLayout(buttons);
}
