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
    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("5498-SA")), 0, 0, 1, 4);

    // The rows of the grid as the paper form rules them: the trustee beside Boxes 1 and 2,
    // the title and Box 3; the TINs beside Box 3 and Boxes 4 and 5; the participant beside
    // Boxes 4 to 6.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "TRUSTEE\u2019S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), payerLines), 1, 0, 3, 1);
    grid->addWidget(cell(*this, "txtMSA"), 1, 1);
    grid->addWidget(cell(*this, "txt2000"), 2, 1);
    grid->addWidget(
        FormCells::titleColumn(*this, QStringLiteral("OMB No. 1545--1518"), true, 9.75, QStringLiteral("5498-SA")), 1, 2,
        2, 1);
    // The title lines and the notice stand right-aligned right of the grid.
    auto* titleLines = new QVBoxLayout;
    for (const char* line : {"HSA, Archer MSA or", "Medicare Advantage", "MSA Information"}) {
        QLabel* titleLine = ink(this, QString::fromLatin1(line), true, 11.25);
        titleLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titleLines->addWidget(titleLine);
    }
    titleLines->addStretch();
    grid->addLayout(titleLines, 1, 3, 2, 1);
    grid->addWidget(cell(*this, "txt2001"), 3, 1, 2, 2);

    grid->addLayout(FormCells::tinCells(*this, QStringLiteral("PARTICIPANT'S soc. sec. no.")), 4, 0, 2, 1);
    grid->addWidget(cell(*this, "txtRollover"), 5, 1, 2, 1);
    grid->addWidget(cell(*this, "txtMarket"), 5, 2, 2, 1);
    grid->addWidget(FormCells::nameLine(*this, QStringLiteral("PARTICIPANT'S name")), 6, 0);
    grid->addWidget(cell(*this, "txt_EE_Address"), 7, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 8, 0);
    grid->addWidget(cell(*this, "txtAcct"), 9, 0);
    auto* box6 = new QWidget(this);
    auto* box6Lines = new QGridLayout(box6);
    box6Lines->setContentsMargins(0, 0, 0, 0);
    int at = 0;
    for (QLineEdit* mark : {txtHSA, txtArcher, txtChoice}) {
        box6Lines->addWidget(FormCells::boxCaption(*this, mark->objectName()), at, 0);
        box6Lines->addWidget(mark, at, 1);
        ++at;
    }
    grid->addWidget(FormCells::numbered(this, QStringLiteral("6"), QString(), box6), 7, 1, 2, 1);
    QLabel* notice = FormCells::named(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. "), false, 6.75),
                                      QStringLiteral("lblNotice"));
    notice->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(notice, 5, 3, 4, 1);
    grid->addWidget(FormCells::named(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"), false, 6),
                                     QStringLiteral("lblTreasury")),
                    10, 3, Qt::AlignRight);

    FormCells::finishLayout(*this, grid, {.printBesideNew = true});
}
