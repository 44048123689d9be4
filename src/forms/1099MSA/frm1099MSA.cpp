/*
 * Builds the 1099-SA entry screen on top of the shared one, which makes the boxes and runs
 * loading, clearing and saving. The constructor first binds the member pointers to those boxes,
 * then lays them out, then loads the form; the later steps use pointers set by the earlier ones.
 * After that the class steps in only to keep txtCode equal to the code shown in cboCode. Clicks
 * and hand-overs use the result of that copy to decide whether the return counts as edited, while
 * a load ignores it.
 */
#include "frm1099MSA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "Boxes1099MSA.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm1099MSA::frm1099MSA(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099MSA(), parent)
{
    // Paired by position with the names below: entry i receives the box called names[i], so the
    // first is txtVoid and the last txtCode. A new box must go into both lists at the same place;
    // a shift would bind members to the wrong boxes without any compile error.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone, &txtFedID,
        &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtDistribution, &txtExcess, &txtFMV, &txtHSA, &txtArcher, &txtChoice, &txtCompanyID,
        &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip,
        &txt_EE_Address2, &txtIndex, &txtTransIndex, &txtCode};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone", "txtFedID",
        "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtDistribution", "txtExcess", "txtFMV", "txtHSA", "txtArcher", "txtChoice",
        "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State",
        "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex", "txtCode"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // The code list is a combo box, not a line edit, so it is bound apart from the loop. copyCode
    // uses the pointer without testing it and relies on this cast succeeding.
    cboCode = qobject_cast<QComboBox*>(control(QStringLiteral("cboCode")));
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-SA --- This software does not support E-File for this form type."));
    // Comes last because hooks such as afterLoad read txtCode and cboCode, which must be bound by
    // then.
    Form_Load();
}

frm1099MSA::~frm1099MSA() = default;

// A code picked from the list is copied into txtCode; a copy that changes it is the
// edit (a pick of the code already copied is none).
void frm1099MSA::afterBoxClicked(const QString& name)
{
    // The name is tested first, so a click on another box neither copies nor marks. With "1" in
    // txtCode, picking "3" copies it and marks an edit; picking "3" again does nothing.
    if (name == u"cboCode" && copyCode())
        markEdited();
}

bool frm1099MSA::copyCode()
{
    // The comparison must come before the copy, as the result tells the callers whether the code
    // differed. An empty code counts like any other: "2" in txtCode against a blank list gives
    // true and empties txtCode.
    if (txtCode->text() == cboCode->currentText())
        return false;
    txtCode->setText(cboCode->currentText());
    return true;
}

void frm1099MSA::afterLoad()
{
    // The result is dropped on purpose: bringing the copy in line with a return just loaded is no
    // edit by the user.
    copyCode();
}

void frm1099MSA::LoadPayer()
{
    // The shared load runs first, so that the copy takes the code shown after it and not the one
    // before.
    EntryScreenWidget::LoadPayer();
    if (copyCode())
        markEdited();
}

// The copy comes with the names' display step, before the account number: an account
// number the hand-over shows clears the mark again, an empty one leaves it.
void frm1099MSA::LoadRecipient()
{
    EntryScreenWidget::LoadRecipient();
    // copyCode stands left of the && so that the copy is made even when an account number keeps
    // the mark off. Swapped, txtCode would keep the old code and a later pick would be compared
    // with it.
    if (copyCode() && txtAcct->text().isEmpty())
        markEdited();
}

void frm1099MSA::buildLayout()
{
    // Three columns and rows 0 to 9, filled from top to bottom; spans are given as row, column,
    // row count, column count.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtHSA, txtArcher, txtChoice})
        small->setMaximumWidth(28);
    for (QLineEdit* centred : {txtMI, txtSuffix, txtFedID, txt_EE_SSN})
        centred->setAlignment(Qt::AlignCenter);
    txtSuffix->setToolTip(QStringLiteral("Suffix"));

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545--1517")), 0, 0, 1, 3);

    // Payer block, the title.
    const QStringList payerLines = {"txtPayer", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // Spans rows 1 and 2 over the two left columns; the title takes the same two rows in the
    // third.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "TRUSTEE'S/PAYER'S name, street address, city or town, state or province, country, ZIP or foreign "
        "postal code, and telephone no."), payerLines), 1, 0, 2, 2);
    auto* title = new QVBoxLayout;
    // The dark red shading of the paper layout above the year.
    auto* shading = new QHBoxLayout;
    // The same names as the PaperBlock entries in Form1099MSA(), which give these blocks their
    // colour; rename them in both places.
    for (const char* block : {"Text1", "Text2", "Text5"})
        shading->addWidget(FormCells::block(*this, QString::fromLatin1(block)));
    shading->addStretch();
    title->addLayout(shading);
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-SA"), true, 14.25));
    title->addWidget(
        ink(this, QStringLiteral("   Distributions From an HSA, Archer MSA, or Medicare Advantage MSA "), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // TINs with the TIN kind; boxes 1 and 2.
    auto* recipientTin = new QHBoxLayout;
    recipientTin->addWidget(chkSSN);
    // The stretch of 1 gives spare width to the TIN, leaving the check box at its natural size.
    recipientTin->addWidget(cell(*this, "txt_EE_SSN"), 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addLayout(recipientTin);
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtDistribution"), 3, 1);
    grid->addWidget(cell(*this, "txtExcess"), 3, 2);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S  name")), 4, 0);
    grid->addWidget(cell(*this, "cboCode"), 4, 1);
    grid->addWidget(cell(*this, "txtFMV"), 4, 2);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    // The three ticks share one cell, so the number 5 is drawn once and each tick gets a short
    // caption beside it.
    auto* box5 = new QHBoxLayout;
    box5->addWidget(ink(this, QStringLiteral("5"), true));
    for (const auto& [tick, caption] : {std::pair{txtHSA, "HSA"}, std::pair{txtArcher, "Archer MSA"},
                                        std::pair{txtChoice, "MA MSA"}}) {
        box5->addWidget(tick);
        box5->addWidget(ink(this, QString::fromLatin1(caption)));
    }
    box5->addStretch();
    grid->addLayout(box5, 5, 1, 1, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);
    grid->addWidget(lblSSNMessage, 8, 0);
    // Spans rows 6 to 8 beside the city line, the account number and the SSN notice, so a row
    // added there must move this text too.
    grid->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")), 6, 1, 3, 2);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("1099-SA"), true));
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(footer, 9, 0, 1, 3);

    FormCells::finishLayout(*this, grid);
}
