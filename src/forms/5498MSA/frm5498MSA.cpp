#include "frm5498MSA.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes5498MSA.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm5498MSA::frm5498MSA(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form5498MSA(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtMSA, &txt2000, &txt2001, &txtRollover, &txtMarket, &txtHSA, &txtArcher, &txtChoice,
        &txtDesc1, &txtDesc2, &txtCompanyID, &txtPersID, &lblIDClient, &txtIndex, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtMSA", "txt2000", "txt2001", "txtRollover", "txtMarket", "txtHSA", "txtArcher",
        "txtChoice", "txtDesc1", "txtDesc2", "txtCompanyID", "txtPersID", "lblIDClient", "txtIndex", "txtCity",
        "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 5498-SA --- This software does not support E-File for this form type."));
    Form_Load();
}

frm5498MSA::~frm5498MSA() = default;

void frm5498MSA::ClearAccountTypeMarks()
{
    for (QLineEdit* mark : {txtHSA, txtArcher, txtChoice})
        mark->clear();
}

void frm5498MSA::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtHSA, txtArcher, txtChoice})
        small->setMaximumWidth(28);

    // Top row: the form's name, VOID and CORRECTED.
    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("5498-SA")), 0, 0, 1, 3);

    // Left column: the trustee, the two TINs, the participant and the account number.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "TRUSTEE\u2019S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), payerLines), 1, 0, 3, 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    auto* participantTin = new QHBoxLayout;
    // The SSN check box in the form's dark red.
    QPalette darkRed = chkSSN->palette();
    darkRed.setColor(QPalette::WindowText, QColor(192, 0, 0));
    darkRed.setColor(QPalette::ButtonText, QColor(192, 0, 0));
    chkSSN->setPalette(darkRed);
    participantTin->addWidget(chkSSN);
    participantTin->addWidget(cell(*this, "txt_EE_SSN"), 1);
    tins->addLayout(participantTin);
    grid->addLayout(tins, 4, 0);
    grid->addWidget(FormCells::nameLine(*this, QStringLiteral("PARTICIPANT'S name")), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_Address"), 6, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 7, 0);
    grid->addWidget(cell(*this, "txtAcct"), 8, 0);

    // Middle columns: Boxes 1 to 5 and the three lines of Box 6.
    grid->addWidget(cell(*this, "txtMSA"), 1, 1);
    grid->addWidget(cell(*this, "txt2000"), 2, 1);
    grid->addWidget(cell(*this, "txt2001"), 3, 1, 1, 2);
    grid->addWidget(cell(*this, "txtRollover"), 4, 1);
    grid->addWidget(cell(*this, "txtMarket"), 4, 2);
    auto* box6 = new QWidget(this);
    auto* box6Lines = new QGridLayout(box6);
    box6Lines->setContentsMargins(0, 0, 0, 0);
    int at = 0;
    for (QLineEdit* mark : {txtHSA, txtArcher, txtChoice}) {
        box6Lines->addWidget(FormCells::boxCaption(*this, mark->objectName()), at, 0);
        box6Lines->addWidget(mark, at, 1);
        ++at;
    }
    grid->addWidget(FormCells::numbered(this, QStringLiteral("6"), QString(), box6), 5, 1, 3, 1);

    // Right column: the title block.
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("OMB No. 1545--1518"), false, 6.75));
    title->addWidget(lblFormYear);
    auto* formName = new QHBoxLayout;
    formName->addWidget(ink(this, QStringLiteral("Form"), false, 9.75));
    formName->addWidget(ink(this, QStringLiteral("5498-SA"), true, 11.25));
    title->addLayout(formName);
    // The title lines and the notice stand right-aligned.
    for (const char* line : {"HSA, Archer MSA or", "Medicare Advantage", "MSA Information"}) {
        QLabel* titleLine = ink(this, QString::fromLatin1(line), true, 11.25);
        titleLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        title->addWidget(titleLine);
    }
    grid->addLayout(title, 1, 2, 2, 1);
    QLabel* notice = ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. "), false, 6.75);
    notice->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(notice, 5, 2, 3, 1);
    grid->addWidget(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"), false, 6), 9, 2,
                    Qt::AlignRight);

    FormCells::finishLayout(*this, grid);
}
