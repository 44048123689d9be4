/*
 * Builds the 1099-Q entry screen on the shared EntryScreenWidget, which makes the boxes from the
 * table in Form1099Q(). The constructor fetches those boxes by name into the members, connects the
 * code list, lays everything out in one grid and then loads the form. At run time the class adds
 * one behaviour of its own, cboCode_Click, which demands a fair market value, copies the code into
 * txtCode and shows its name. Clearing, checking and saving are left to the base class.
 */
#include "frm1099Q.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099Q.h"
#include "CodeListBox.h"
#include "FormCells.h"
#include "mod1099Q.h"

using FormCells::cell;
using FormCells::ink;

frm1099Q::frm1099Q(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099Q(), parent)
{
    // Goes in step with the list of names below: the pointer at a position is filled from the name
    // at the same position. Position 18, for example, is txtGross in both. A box added to or taken
    // out of one list must change at the same place in the other, or the members after it point at
    // the wrong boxes.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtGross, &txtEarnings, &txtBasis, &txtTrustee, &txtPrivate, &txtState, &txtESA,
        &txtBeneficiary, &txtFMV, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt,
        &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtCode};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtGross", "txtEarnings", "txtBasis", "txtTrustee", "txtPrivate", "txtState", "txtESA",
        "txtBeneficiary", "txtFMV", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt",
        "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtCode"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // These two are no line edits, so they are fetched as controls and cast. The cast gives null
    // when the control is of another class, so the kinds of both rows in the box table have to fit
    // the types used here.
    cboCode = qobject_cast<CodeListBox*>(control(QStringLiteral("cboCode")));
    lblDistribution = qobject_cast<QLabel*>(control(QStringLiteral("lblDistribution")));
    connect(cboCode, &CodeListBox::chosen, this, &frm1099Q::cboCode_Click);
    // Needs the members filled above, since it uses several of them directly, such as txtPrivate
    // and lblDistribution.
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-Q --- This software does not support E-File for this form type."));
    // Comes last, when the members are set, the code list is connected and the boxes have their
    // places.
    Form_Load();
}

frm1099Q::~frm1099Q() = default;

void frm1099Q::cboCode_Click()
{
    const QString code = cboCode->currentText();
    // Emptied before the tests, so an early return leaves no name of a previous code on the
    // screen.
    lblDistribution->clear();
    // An empty payer TIN stands for no payer shown. The choice is then left alone without a
    // message.
    if (txtFedID->text().isEmpty() || code.isEmpty())
        return;
    // Without a fair market value the choice is taken back: the user sees the message, the code is
    // emptied again and the focus goes to the box to be filled. txtCode is not touched on this
    // path.
    if (txtFMV->text().isEmpty()) {
        prompter().show(FairMarketValueMessage1099Q());
        setBoxText(QStringLiteral("cboCode"), QString());
        lblDistribution->clear();
        refocus(txtFMV);
        return;
    }
    // The copy into the code holder marks the screen changed, when it changes the code.
    txtCode->setText(code);
    // The look-up gives an empty string for a code it can't find, so the label then simply stays
    // blank.
    lblDistribution->setText(DistributionName1099Q(db(), code));
}

// Lays out one grid of four columns: payer, recipient and account in column 0, amounts and marks
// in columns 1 and 2, title and notice in column 3. Several cells span rows, so moving one to
// another row means checking what its neighbours cover.
void frm1099Q::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtTrustee, txtPrivate, txtState, txtESA, txtBeneficiary})
        small->setMaximumWidth(28);

    // Top row: the form's name, VOID and CORRECTED.
    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("1099-Q")), 0, 0, 1, 4);

    // Payer block, Boxes 1 and 2, the year and the form's name beside them.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // Spans rows 1 and 2, so that Boxes 1 and 2 stand one above the other beside the payer block.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S/TRUSTEE'S name, street address, city or town, state or province, country, ZIP or foreign postal "
        "code, and telephone no."), payerLines), 1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtGross"), 1, 1);
    grid->addWidget(cell(*this, "txtEarnings"), 2, 1);
    auto* year = new QVBoxLayout;
    year->addWidget(ink(this, QStringLiteral("OMB No. 1545--1760")));
    year->addWidget(lblFormYear);
    year->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    year->addWidget(ink(this, QStringLiteral("1099-Q"), true, 14.25));
    grid->addLayout(year, 1, 2, 2, 1);

    // At the far right: the form's title, and the notice beside the boxes below it.
    grid->addWidget(ink(this, QStringLiteral("Payments From Qualified Education Programs (Under Sections 529 and 530) "),
                        true),
                    1, 3, 2, 1);
    // Starts in row 3 and spans five rows, down to row 7 with the account number.
    grid->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. If you are "
        "required to file a return, a negligence penalty or other sanction may be imposed on you if this income "
        "is taxable and the IRS determines that it has not been reported.")), 3, 3, 5, 1, Qt::AlignTop);

    // The TINs beside Boxes 3 and 4.
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(FormCells::tinWithKind(*this));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtBasis"), 3, 1);
    grid->addWidget(cell(*this, "txtTrustee"), 3, 2);

    // Recipient name beside Box 5 (check one) and Box 6.
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S name")), 4, 0);
    // Box 5 joins three marks under one number, so its inside is built by hand and framed as a
    // single cell. The words "Check one:" are only a label; what ties Private and State together
    // is the form's ExclusiveMarkGroups.
    auto* box5 = new QWidget(this);
    auto* box5Lines = new QGridLayout(box5);
    box5Lines->setContentsMargins(0, 0, 0, 0);
    box5Lines->addWidget(ink(this, QStringLiteral("Check one:"), true), 0, 0, 1, 4);
    box5Lines->addWidget(ink(this, QStringLiteral("* Qualified tuition program --")), 1, 0, 1, 4);
    box5Lines->addWidget(ink(this, QStringLiteral("Private")), 2, 0);
    box5Lines->addWidget(txtPrivate, 2, 1);
    box5Lines->addWidget(ink(this, QStringLiteral("or   State")), 2, 2);
    box5Lines->addWidget(txtState, 2, 3);
    box5Lines->addWidget(ink(this, QStringLiteral("* Coverdell ESA")), 3, 0, 1, 3);
    box5Lines->addWidget(txtESA, 3, 3);
    grid->addWidget(FormCells::framed(this, QStringLiteral("5"), box5), 4, 1, 2, 1);
    grid->addWidget(cell(*this, "txtBeneficiary"), 4, 2, 2, 1);

    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);

    // The fair market value and the distribution code with its name, on two lines.
    grid->addWidget(cell(*this, "txtFMV"), 6, 1);
    auto* code = new QWidget(this);
    auto* codeLine = new QHBoxLayout(code);
    codeLine->setContentsMargins(0, 0, 0, 0);
    codeLine->addWidget(control(QStringLiteral("cboCode")), 1);
    // Changes a copy of the label's own palette, so the colour roles not named here stay as they
    // were.
    QPalette shown = lblDistribution->palette();
    shown.setColor(QPalette::Window, QColor(224, 224, 224));
    shown.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblDistribution->setPalette(shown);
    // The label gets two parts of the spare width to the list's one, as names are longer than
    // codes.
    codeLine->addWidget(lblDistribution, 2, Qt::AlignBottom);
    // Number and caption come from the box table, so they are worded in one place. The row is used
    // without a null test and must therefore stay in the table under this name.
    const Box* codeRow = form().Boxes->box(QStringLiteral("cboCode"));
    grid->addWidget(FormCells::numbered(this, codeRow->Number, codeRow->Caption, code), 7, 1, 1, 2);

    // Under the ruled area at the right.
    grid->addWidget(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS")), 8, 0, 1, 4,
                    Qt::AlignRight);

    // Under the ruled area: the link with the notice that the TIN will not be printed under
    // it, and the saved notice in the middle of the link's row.
    FormCells::finishLayout(*this, grid,
                            {.underLink = {lblSSNMessage}, .printBesideNew = true, .noticeBesideLink = true});
}
