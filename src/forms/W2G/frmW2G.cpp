#include "frmW2G.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "BoxesW2G.h"
#include "DateText.h"
#include "FormCells.h"
#include "StateBoxes.h"
#include "modW2G.h"

using FormCells::cell;
using FormCells::ink;

frmW2G::frmW2G(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, FormW2G(), parent)
{
    QLineEdit** const members[] = {
        &txtCorrected, &txtFullName, &txtPayer2, &txtAddress, &txtAddress2, &txtState_Zip, &txtFed_ID, &txtPhone,
        &txtWinnerID, &txtWinnerFirst, &txtMI, &txtWinnerLast, &txtWinnerAddress, &txtWinnerState_Zip, &txtAmt,
        &txtDate, &txtFed_Tax, &txtTransaction, &txtRace, &txtIdentical, &txtCashier, &txtWindow, &txtFirstID,
        &txtSecondID, &txtState, &txtStateID, &txtStateIncome, &txtStateTax, &txtLocalIncome, &txtLocalTax,
        &txtLocalName, &txtCompanyID, &txtPersID, &lblIDClient, &txtIndex, &txtTransIndex, &txtTYPE, &txtCity,
        &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txtWinnerAddress2};
    const QStringList names = {
        "txtCorrected", "txtFullName", "txtPayer2", "txtAddress", "txtAddress2", "txtState_Zip", "txtFed_ID",
        "txtPhone", "txtWinnerID", "txtWinnerFirst", "txtMI", "txtWinnerLast", "txtWinnerAddress",
        "txtWinnerState_Zip", "txtAmt", "txtDate", "txtFed_Tax", "txtTransaction", "txtRace", "txtIdentical",
        "txtCashier", "txtWindow", "txtFirstID", "txtSecondID", "txtState", "txtStateID", "txtStateIncome",
        "txtStateTax", "txtLocalIncome", "txtLocalTax", "txtLocalName", "txtCompanyID", "txtPersID", "lblIDClient",
        "txtIndex", "txtTransIndex", "txtTYPE", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State",
        "txtEE_Zip", "txtWinnerAddress2"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    cboWagerCode = qobject_cast<QComboBox*>(control(QStringLiteral("cboWagerCode")));
    buildLayout();
    setWindowTitle(QStringLiteral("Tax Form W-2G --- This software does not support E-File for this form type."));
    cmdCompPrint->setText(QStringLiteral("&Print"));
    lblSSNMessage->setText(QStringLiteral("This SSN will not be printed."));
    // An older data file gains the wager words' column before the screen reads a return.
    AddWagerTypeField(db);
    Form_Load();
}

frmW2G::~frmW2G() = default;

void frmW2G::DisplayDate()
{
    if (!ReadDate(txtDate->text()))
        txtDate->clear();
    SetBChange(false);
}

void frmW2G::afterBoxClicked(const QString& name)
{
    if (name == u"cboWagerCode")
        copyWagerText();
}

void frmW2G::afterBoxLeft(const QString& name)
{
    if (name == u"txtState" && !txtState->text().isEmpty())
        fillBox13(txtState->text());
}

void frmW2G::SetStateID()
{
    const QString winnerState = txtEE_State->text();
    fillBox13(winnerState.trimmed().isEmpty() ? txtSt->text() : winnerState);
}

void frmW2G::fillBox13(const QString& state)
{
    const std::optional<QString> number = PayerStateNumber(db(), txtFed_ID->text(), state);
    if (!number)
        return;
    txtState->setText(state);
    txtStateID->setText(*number);
}

void frmW2G::afterLoad()
{
    copyWagerText();
    SetBChange(false);
}

void frmW2G::copyWagerText()
{
    setBoxText(QStringLiteral("txtTYPE"), cboWagerCode->currentText());
}

void frmW2G::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    txtCorrected->setMaximumWidth(28);
    for (QLineEdit* centred : {txtCorrected, txtDate, txtWinnerID, txtMI, txtFed_ID})
        centred->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    top->addWidget(ink(this, QStringLiteral("W-2G"), true, 14.25));
    top->addStretch();
    top->addWidget(txtCorrected);
    top->addWidget(ink(this, QStringLiteral("CORRECTED"), true));
    top->addStretch();
    top->addWidget(ink(this, QStringLiteral("OMB  No.  1545--0238")));
    top->addWidget(lblFormYear);
    grid->addLayout(top, 0, 0, 1, 3);

    // Payer and winner blocks on the left.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code"),
        {"txtFullName", "txtPayer2", "txtAddress", "txtAddress2", "txtState_Zip"}), 1, 0, 3, 1);
    grid->addWidget(cell(*this, "txtFed_ID"), 4, 0);
    grid->addWidget(cell(*this, "txtPhone"), 5, 0);
    auto* nameBox = new QWidget(this);
    auto* nameRow = new QHBoxLayout(nameBox);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(txtWinnerFirst, 4);
    nameRow->addWidget(txtMI, 1);
    nameRow->addWidget(txtWinnerLast, 4);
    grid->addWidget(FormCells::framed(this, QStringLiteral("WINNER'S name"), nameBox), 6, 0);
    grid->addWidget(cell(*this, "txtWinnerAddress"), 7, 0);
    grid->addWidget(cell(*this, "txtWinnerState_Zip"), 8, 0);
    grid->addWidget(lblSSNMessage, 9, 0);

    // Boxes 1 to 18 in two columns: odd on the left, even on the right.
    const char* const odd[] = {"txtAmt", "cboWagerCode", "txtTransaction", "txtIdentical", "txtWinnerID",
                               "txtFirstID", "txtState", "txtStateTax", "txtLocalTax"};
    const char* const even[] = {"txtDate", "txtFed_Tax", "txtRace", "txtCashier", "txtWindow", "txtSecondID",
                                "txtStateIncome", "txtLocalIncome", "txtLocalName"};
    for (int i = 0; i < 9; ++i) {
        if (QString::fromLatin1(odd[i]) == u"txtState") {
            // Box 13 is the state code and the payer's state number in one cell.
            txtState->setMaximumWidth(40);
            const Box* box13 = form().Boxes->box(QStringLiteral("txtState"));
            grid->addWidget(FormCells::lineBox(this, box13 ? box13->Number : QString(),
                                               box13 ? box13->Caption : QString(), {{txtState, txtStateID}}, false),
                            1 + i, 1);
        } else {
            grid->addWidget(cell(*this, odd[i]), 1 + i, 1);
        }
        grid->addWidget(cell(*this, even[i]), 1 + i, 2);
    }

    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("Form W-2G")));
    for (const char* word : {"Certain", "Gambling", "Winnings"})
        title->addWidget(ink(this, QString::fromLatin1(word), true, 12));
    title->addWidget(ink(this, QStringLiteral("This information is being furnished to the Internal Revenue Service.")));
    title->addStretch();
    title->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(title, 1, 3, 9, 1);

    // Its Print stands at the right with New and Save.
    FormCells::ScreenRows rows;
    rows.printBesideNew = true;
    FormCells::finishLayout(*this, grid, rows);
}
