/*
 * Sets up the 1099-DIV entry screen on top of the shared EntryScreenWidget, which is given
 * Form1099DIV and supplies the boxes. The constructor fetches each box into its member by name,
 * arranges them in a grid and then loads the form. Afterwards the class steps in when Box 4 or Box
 * 1b is left, to run that box's check and show what it finds.
 */
#include "frm1099DIV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099DIV.h"
#include "FormCells.h"
#include "ReturnChecks.h"
#include "StateBoxes.h"
#include "mod1099DIV.h"

using FormCells::cell;
using FormCells::ink;

// The order matters: buildLayout uses the members that the loop fills, and it also creates
// lblEfileMsg, so both come before Form_Load.
frm1099DIV::frm1099DIV(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099DIV(), parent)
{
    // Each row keeps a member's address beside its box name, so the two cannot slip out of step
    // when a row is added or moved. The name must be one that Boxes1099DIV gives a box.
    const struct {
        QLineEdit** member;
        const char* name;
    } members[] = {
        {&txtVoid, "txtVoid"}, {&txtCorrected, "txtCorrected"}, {&txtPayer, "txtPayer"},
        {&txtPayer2, "txtPayer2"}, {&txtAddress1, "txtAddress1"}, {&txtAddress2, "txtAddress2"},
        {&txt_E_CSZ, "txt_E_CSZ"}, {&txt_E_Phone, "txt_E_Phone"}, {&txtFedID, "txtFedID"},
        {&txt_EE_SSN, "txt_EE_SSN"}, {&txt_EE_FName, "txt_EE_FName"}, {&txtMI, "txtMI"},
        {&txt_EE_LName, "txt_EE_LName"}, {&txtSuffix, "txtSuffix"}, {&txtName2, "txtName2"},
        {&txt_EE_Address, "txt_EE_Address"}, {&txt_EE_CSZ, "txt_EE_CSZ"}, {&txtAcct, "txtAcct"},
        {&txtFATCA, "txtFATCA"}, {&txtTIN, "txtTIN"}, {&txtDividends, "txtDividends"},
        {&txtQualifiedDiv, "txtQualifiedDiv"}, {&txtTotalGain, "txtTotalGain"}, {&txt1250Gain, "txt1250Gain"},
        {&txt1202Gain, "txt1202Gain"}, {&txt28Percent, "txt28Percent"}, {&txtNonDist, "txtNonDist"},
        {&txtFedTax, "txtFedTax"}, {&txtExpenses, "txtExpenses"}, {&txtForeign, "txtForeign"},
        {&txtPossession, "txtPossession"}, {&txtLiquidation, "txtLiquidation"},
        {&txtNonLiquidation, "txtNonLiquidation"}, {&txtExempt_INT, "txtExempt_INT"}, {&txtBond_INT, "txtBond_INT"},
        {&txtState, "txtState"}, {&txtStateID, "txtStateID"}, {&txtStateTax, "txtStateTax"},
        {&txtState2, "txtState2"}, {&txtStateID2, "txtStateID2"}, {&txtStateTax2, "txtStateTax2"},
        {&txtCompanyID, "txtCompanyID"}, {&txtPersID, "txtPersID"}, {&lblIDClient, "lblIDClient"},
        {&txtCity, "txtCity"}, {&txtSt, "txtSt"}, {&txtZip, "txtZip"}, {&txtEE_City, "txtEE_City"},
        {&txtEE_State, "txtEE_State"}, {&txtEE_Zip, "txtEE_Zip"}, {&txt_EE_Address2, "txt_EE_Address2"},
        {&txtIndex, "txtIndex"}, {&txtTransIndex, "txtTransIndex"},
    };
    for (const auto& each : members)
        *each.member = box(QString::fromLatin1(each.name));
    buildLayout();
    Form_Load();
}

frm1099DIV::~frm1099DIV() = default;

void frm1099DIV::StateInfoMessage1099()
{
    prompter().show(StopMessage(SecondStateNoticeText(), form().Caption));
}

// Checks the values as they stand on the screen once the box is left. For other boxes, or when the
// check finds nothing, told stays empty and the focus is left alone.
void frm1099DIV::afterBoxLeft(const QString& name)
{
    std::optional<CheckFailure> told;
    if (name == u"txtFedTax")
        told = FedTaxLeft1099DIV(valuesFromScreen());
    else if (name == u"txtQualifiedDiv")
        told = QualifiedDividendsLeft1099DIV(valuesFromScreen());
    if (!told)
        return;
    // The box comes from the failure, not from the name passed in, so a check can send the user to
    // another box than the one just left.
    refocusEntering(control(told->box));
    ShowCheckFailure(prompter(), *told);
}

// Fills a grid of three columns and rows 0 to 11, with the parties on the left and most amounts in
// the other two. Positions are fixed numbers, so a row put in between means renumbering all rows
// below it.
void frm1099DIV::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // These boxes hold a single mark, so their width is capped at 28 pixels.
    for (QLineEdit* small : {txtVoid, txtCorrected, txtFATCA, txtTIN})
        small->setMaximumWidth(28);

    // Top row: the form's name at the left (it stands again in the title at the right),
    // VOID, CORRECTED and the OMB number.
    grid->addLayout(FormCells::nameMarksAndOmbRow(*this, QStringLiteral("1099-DIV"), QStringLiteral("OMB No. 1545--0110")),
                    0, 0, 1, 3);

    // Payer block, boxes 1a and 1b, the title.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // Spans rows 1 and 2, so that the payer's block stands beside both Box 1a and Box 1b; the
    // title does the same in the third column.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), payerLines), 1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtDividends"), 1, 1);
    grid->addWidget(cell(*this, "txtQualifiedDiv"), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-DIV"), true, 14.25));
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Dividends and Distributions "), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // Payer TIN and recipient TIN beside boxes 2a and 2b.
    auto* tins = new QHBoxLayout;
    // Both TINs and the check box share one cell through a row of their own, which keeps the grid
    // at three columns.
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(cell(*this, "txt_EE_SSN"));
    tins->addWidget(chkSSN);
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtTotalGain"), 3, 1);
    grid->addWidget(cell(*this, "txt1250Gain"), 3, 2);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S  name")), 4, 0);
    grid->addWidget(cell(*this, "txt1202Gain"), 4, 1);
    grid->addWidget(cell(*this, "txt28Percent"), 4, 2);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txtNonDist"), 5, 1);
    grid->addWidget(cell(*this, "txtFedTax"), 5, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    // The name must match a block in Form1099DIV's face. Its neighbours there agree with this
    // cell: Box 3 above, Box 6 below and Box 5 to the right.
    grid->addWidget(FormCells::block(*this, QStringLiteral("Text1")), 6, 1);
    grid->addWidget(cell(*this, "txtExpenses"), 6, 2);

    auto* account = new QHBoxLayout;
    // Stretch 3 to 1 to 1: a row 500 pixels wide gives about 300 to the account number and 100 to
    // each mark, as far as minimum widths allow.
    account->addWidget(cell(*this, "txtAcct"), 3);
    account->addWidget(cell(*this, "txtFATCA"), 1);
    account->addWidget(cell(*this, "txtTIN"), 1);
    grid->addLayout(account, 7, 0);
    grid->addWidget(cell(*this, "txtForeign"), 7, 1);
    grid->addWidget(cell(*this, "txtPossession"), 7, 2);
    // Two rows high, to fill the space beside Boxes 8 and 10.
    grid->addWidget(FormCells::block(*this, QStringLiteral("Text2")), 8, 0, 2, 1);
    grid->addWidget(cell(*this, "txtLiquidation"), 8, 1);
    grid->addWidget(cell(*this, "txtNonLiquidation"), 8, 2);
    grid->addWidget(cell(*this, "txtExempt_INT"), 9, 1);
    grid->addWidget(cell(*this, "txtBond_INT"), 9, 2);

    // The two state lines: state, the payer's state number, state tax.
    auto* stateLines = FormCells::stateTable(*this, QStringLiteral("12  State"), QStringLiteral("13  State ID no."),
                                             QStringLiteral("14  State tax withheld"));
    // The headings follow the tab order that stateLineRows gives each line: state, number, tax.
    grid->addLayout(stateLines, 10, 0, 1, 3);

    auto* footer = new QHBoxLayout;
    // The stretch of 1 gives this sentence the spare width and pushes the Treasury line to the
    // right edge.
    footer->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")), 1);
    footer->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(footer, 11, 0, 1, 3);

    // Has to exist before finishLayout, which receives it as the notice to put above the grid.
    lblEfileMsg = FormCells::efileNotice(this);

    FormCells::finishLayout(*this, grid, {.above = {lblEfileMsg}, .underLink = {lblSSNMessage}});
}
