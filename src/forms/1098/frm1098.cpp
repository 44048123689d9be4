/*
 * Builds the 1098 entry screen on top of the shared entry screen, which is handed the form's facts
 * from Form1098. The constructor first points the named members at the boxes that box() returns,
 * then lays them out in a three-column grid, and runs Form_Load last. The layout code reads those
 * members directly, so they have to be bound before it runs. Captions and cells come mostly from
 * the FormCells helpers, which find a box by its name.
 */
#include "frm1098.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1098.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm1098::frm1098(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1098(), parent)
{
    // Addresses of the member pointers, so that the loop below can assign each one. Entry i here
    // belongs to entry i of `names`: a box added, removed or moved in one list needs the same
    // change in the other, or members end up pointing at the wrong boxes.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtInterest, &txtPointPaid, &txtOverPaid, &txtInsurance, &txtDesc1, &txtDesc2,
        &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip,
        &txt_EE_Address2, &txtIndex, &txtTransIndex, &txtNameList};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtInterest", "txtPointPaid", "txtOverPaid", "txtInsurance", "txtDesc1", "txtDesc2",
        "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State",
        "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex", "txtNameList"};
    // The bound is the length of `names`, so `members` must be at least as long. For i = 2,
    // txtPayer receives box("txtPayer").
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // Created hidden and put in no layout; as a child of the screen it is deleted with it.
    lblIndex = new QLabel(this);
    lblIndex->setObjectName(QStringLiteral("lblIndex"));
    lblIndex->hide();
    buildLayout();
    Form_Load();
}

frm1098::~frm1098() = default;

namespace {

// The light blue ground of the lender's caption.
const QColor kLenderCaptionGround(228, 240, 250);

} // namespace

// Switches these four buttons together; no other control is touched here.
void frm1098::FormButtons(bool enable)
{
    for (QPushButton* button : {cmdDelete, cmdCompPrint, cmdNew, cmdSave})
        button->setEnabled(enable);
}

void frm1098::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected})
        small->setMaximumWidth(28);

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545--0901")), 0, 0, 1, 3);

    // Left column: the lender, the two TINs, the borrower and the account number. The
    // lender's caption keeps a light blue ground of its own.
    QFrame* lender = FormCells::lines(*this, QStringLiteral(
        "RECIPIENT'S/LENDER'S name, street address, city or town, state or province, country, ZIP or foreign postal "
        "code, and telephone no."), {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"});
    // Without a caption label the lender's block simply keeps its ordinary ground.
    if (QLabel* caption = FormCells::captionOf(lender)) {
        // Works on a copy of the caption's own palette, so its text colour and other roles stay as
        // they were. The label paints the new Window colour only because autoFillBackground is
        // turned on.
        QPalette ground = caption->palette();
        ground.setColor(QPalette::Window, kLenderCaptionGround);
        caption->setPalette(ground);
        caption->setAutoFillBackground(true);
    }
    grid->addWidget(lender, 1, 0, 2, 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(FormCells::tinWithKind(*this, QStringLiteral("PAYER'S social security number")));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("PAYER'S/BORROWER'S name")), 4, 0);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);

    // Right columns: Boxes 1 to 5 and the title, the dark red block above it.
    grid->addWidget(cell(*this, "txtInterest"), 1, 1);
    // Kept in a member and placed first in the title column, which puts it above lblFormYear, as
    // the block's rule in Form1098 asks.
    Text1 = FormCells::block(*this, QStringLiteral("Text1"));
    auto* title = new QVBoxLayout;
    title->addWidget(Text1);
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1098"), true, 14.25));
    title->addWidget(ink(this, QStringLiteral("Mortgage Interest Statement "), true));
    grid->addLayout(title, 1, 2, 2, 1);
    grid->addWidget(cell(*this, "txtPointPaid"), 2, 1);
    grid->addWidget(cell(*this, "txtOverPaid"), 3, 1);
    // The paper form prints no "$" at Box 4.
    grid->addWidget(cell(*this, "txtInsurance", false), 4, 1);
    // Starts at row 5, column 1 and spans two rows and two columns, so it fills rows 5 and 6
    // beside the borrower's address and city line. The notice below takes rows 3 and 4 of column
    // 2, ending just above it; a changed span must not make the two overlap.
    grid->addWidget(FormCells::linesCell(*this, {"txtDesc1", "txtDesc2"}), 5, 1, 2, 2);
    grid->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. If you are "
        "required to file a return, a negligence penalty or other sanction may be imposed on you if this income is "
        "taxable and the IRS determines that it has not been reported.")), 3, 2, 2, 1);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("1098"), true));
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(footer, 9, 0, 1, 3);
    QLabel* notice = FormCells::efileNotice(this);
    notice->setText(QStringLiteral("This form can be e-filed through the software by clicking E-file in the menu bar"));
    grid->addWidget(notice, 10, 0, 1, 3);

    // Comes after every cell has been added, as the grid was created without a parent and is
    // handed over here.
    FormCells::finishLayout(*this, grid);
}
