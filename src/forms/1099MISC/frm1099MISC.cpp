/*
 * Binds the boxes that the shared entry screen keeps by name to this screen's own pointers, and
 * sets them out in a three-column grid like the paper form. The constructor passes the form's
 * facts to EntryScreenWidget, fills the pointers, builds the layout and then loads the form; the
 * order matters, since the layout dereferences the pointers. Most cells are asked for by box name
 * through FormCells, while the narrow marks and the state lines use the pointers. The finished
 * grid goes to FormCells::finishLayout together with the notes made here.
 */
#include "frm1099MISC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099MISC.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

namespace {

// The room between the boxes and texts of a row of the form.
constexpr int kRowSpacing = 2;

} // namespace

// The base class is constructed first, with the facts from Form1099MISC(), so the body can already
// ask box() for boxes by name. The pointer members hold no usable value until the loop below has
// run.
frm1099MISC::frm1099MISC(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099MISC(), parent)
{
    // Addresses of the pointer members, so that the loop can write through them. Each entry
    // belongs to the name at the same position in names: index 0 is txtVoid in both lists and
    // index 20 is txtRent in both. The compiler does not compare the two, so a new box must go in
    // at the same place in each.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtFATCA, &txtTIN, &txtRent, &txtRoyal, &txtOther, &txtFedTax, &txtBoat,
        &txtMedPay, &txtCompen, &txtSubt, &txtSales, &txtCrop, &txtForeign, &txtPossession, &txtParachute,
        &txtAttorney, &txt409Deferrals, &txt409Income, &txtStateTx1, &txtState1, &txtStateID1, &txtStateInc1,
        &txtStateTx2, &txtState2, &txtStateID2, &txtStateInc2, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity,
        &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtFATCA", "txtTIN", "txtRent", "txtRoyal", "txtOther", "txtFedTax", "txtBoat",
        "txtMedPay", "txtCompen", "txtSubt", "txtSales", "txtCrop", "txtForeign", "txtPossession", "txtParachute",
        "txtAttorney", "txt409Deferrals", "txt409Income", "txtStateTx1", "txtState1", "txtStateID1", "txtStateInc1",
        "txtStateTx2", "txtState2", "txtStateID2", "txtStateInc2", "txtCompanyID", "txtPersID", "lblIDClient",
        "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex",
        "txtTransIndex"};
    // The bound is the length of names, 56 entries; the array must have an address for each of
    // them.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // Besides placing the boxes, this makes lblEfileMsg, lblAddressMsg and lblUSaddress, so
    // Form_Load comes after it, when boxes and labels both exist.
    buildLayout();
    Form_Load();
}

// The labels made here have the screen as their parent, so Qt deletes them with it and nothing is
// freed by hand.
frm1099MISC::~frm1099MISC() = default;

// Fills grid rows 0 to 11. Payer, recipient and account cells stand in column 0, the numbered
// boxes mostly in columns 1 and 2. Box names are plain strings here, so a renamed box must be
// changed in these calls too.
void frm1099MISC::buildLayout()
{
    // The rows of cells one on the other as the paper form's boxes, so that the whole form
    // stands in its client area; the rows laid out in them keep their spacing.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(0);
    // Generic, because it takes horizontal, vertical and grid layouts alike; it hands back the
    // same pointer type, so a layout can be made, spaced and stored in one expression.
    const auto spaced = [](auto* row) {
        row->setSpacing(kRowSpacing);
        return row;
    };
    // Caps the width of the mark boxes, which would otherwise stretch with their cells.
    for (QLineEdit* small : {txtVoid, txtCorrected, txtFATCA, txtTIN, txtSales})
        small->setMaximumWidth(28);

    // Top row: "Form" and the form's name at the left, VOID, CORRECTED and the OMB number.
    grid->addLayout(spaced(FormCells::nameMarksAndOmbRow(*this, QStringLiteral("1099-MISC"),
                                                         QStringLiteral("OMB No. 1545--0115"))),
                    0, 0, 1, 3);

    // Payer block.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // Spans grid rows 1 and 2, so the payer block is as tall as boxes 1 and 2 together beside it.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), payerLines), 1, 0, 2, 1);

    // Boxes 1 and 2 in the middle column, year and title on the right.
    grid->addWidget(cell(*this, "txtRent"), 1, 1);
    grid->addWidget(cell(*this, "txtRoyal"), 2, 1);
    auto* title = spaced(new QVBoxLayout);
    title->addWidget(lblFormYear);
    auto* formName = spaced(new QHBoxLayout);
    formName->addWidget(ink(this, QStringLiteral("Form")));
    formName->addWidget(ink(this, QStringLiteral("1099-MISC"), true));
    formName->addStretch();
    title->addLayout(formName);
    title->addWidget(ink(this, QStringLiteral("Miscellaneous Income "), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // Payer TIN and recipient TIN, then the pairs of boxes.
    auto* tins = spaced(new QHBoxLayout);
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(cell(*this, "txt_EE_SSN"));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtOther"), 3, 1);
    grid->addWidget(cell(*this, "txtFedTax"), 3, 2);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S  name")), 4, 0);
    grid->addWidget(cell(*this, "txtBoat"), 4, 1);
    grid->addWidget(cell(*this, "txtMedPay"), 4, 2);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txtCompen"), 5, 1);
    grid->addWidget(cell(*this, "txtSubt"), 5, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtSales"), 6, 1);
    grid->addWidget(cell(*this, "txtCrop"), 6, 2);

    auto* account = spaced(new QHBoxLayout);
    // Stretch 3, 1 and 1: of 500 free pixels the account number gets about 300 and each mark cell
    // about 100, unless a minimum width asks for more.
    account->addWidget(cell(*this, "txtAcct"), 3);
    account->addWidget(cell(*this, "txtFATCA"), 1);
    account->addWidget(cell(*this, "txtTIN"), 1);
    grid->addLayout(account, 7, 0);

    auto* section409 = spaced(new QHBoxLayout);
    section409->addWidget(cell(*this, "txt409Deferrals"));
    section409->addWidget(cell(*this, "txt409Income"));
    grid->addLayout(section409, 8, 0);
    grid->addWidget(cell(*this, "txtParachute"), 8, 1);
    grid->addWidget(cell(*this, "txtAttorney"), 8, 2);
    grid->addWidget(lblSSNMessage, 9, 0);

    // The two state lines: tax, state code and number, income, under their heads in the
    // paper form's small print.
    auto* stateLines = spaced(new QGridLayout);
    // Must follow spaced(), whose setSpacing sets both directions of a grid; this takes back the
    // vertical part and leaves the columns apart.
    stateLines->setVerticalSpacing(0);
    stateLines->addWidget(ink(this, QStringLiteral("16  State tax withheld"), true, 6.75), 0, 0);
    stateLines->addWidget(ink(this, QStringLiteral("17  State/Payer's state no."), true, 6.75), 0, 1, 1, 2);
    stateLines->addWidget(ink(this, QStringLiteral("18  State income"), true, 6.75), 0, 3);
    // The position within each inner list is the column on the screen, and the loop relies on it:
    // 0 and 3 are amounts, 1 is the state code, 2 the state number.
    const QList<QList<QLineEdit*>> lines = {{txtStateTx1, txtState1, txtStateID1, txtStateInc1},
                                            {txtStateTx2, txtState2, txtStateID2, txtStateInc2}};
    // Row 0 of the small grid holds the heads, hence row + 1. For example, row 1 and column 3 give
    // txtStateInc2, placed with its "$" in grid row 2, column 3.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The tax and the income are amounts, with their "$".
            if (column == 0 || column == 3)
                stateLines->addLayout(FormCells::dollared(this, lines.at(row).at(column)), row + 1, column);
            else
                stateLines->addWidget(lines.at(row).at(column), row + 1, column);
        }
        lines.at(row).at(1)->setMaximumWidth(40);
    }
    grid->addLayout(stateLines, 10, 0, 1, 3);

    // Under the boxes in the paper form's small print.
    auto* footer = spaced(new QHBoxLayout);
    footer->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. "), false, 6.75), 1);
    footer->addWidget(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"), false, 6.75));
    grid->addLayout(footer, 11, 0, 1, 3);

    lblEfileMsg = FormCells::efileNotice(this);
    lblAddressMsg = new QLabel(QStringLiteral("CITY comma space STATE space ZIP"), this);
    lblAddressMsg->setObjectName(QStringLiteral("lblAddressMsg"));
    lblAddressMsg->hide();
    lblUSaddress = new QLabel(QStringLiteral("Format:  City, State ZIP code"), this);
    lblUSaddress->setObjectName(QStringLiteral("lblUSaddress"));
    lblUSaddress->hide();

    // Both address notes were hidden above before being handed over; an explicitly hidden widget
    // stays hidden when its parent is shown.
    FormCells::finishLayout(*this, grid,
                            {.above = {lblEfileMsg}, .notes = {lblAddressMsg, lblUSaddress}, .client = {10545, 9075}});
}
