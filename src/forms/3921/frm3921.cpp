#include "frm3921.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes3921.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm3921::frm3921(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form3921(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtDate, &txtDateExercised, &txtSharePrice, &txtFMV, &txtShares, &txtNote1,
        &txtNote2, &txtNote3, &txtNote4, &txtCompanyID, &txtPersID, &lblIDClient, &txtIndex, &txtTransIndex,
        &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtDate", "txtDateExercised", "txtSharePrice", "txtFMV", "txtShares", "txtNote1",
        "txtNote2", "txtNote3", "txtNote4", "txtCompanyID", "txtPersID", "lblIDClient", "txtIndex", "txtTransIndex",
        "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 3921 --- This software does not support E-File for this form type."));
    Form_Load();
}

frm3921::~frm3921() = default;

void frm3921::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected})
        small->setMaximumWidth(28);
    for (QLineEdit* centred : {txtDate, txtDateExercised, txtShares, txtVoid, txtCorrected})
        centred->setAlignment(Qt::AlignCenter);

    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("3921")), 0, 0, 1, 4);

    // The rows of the grid as the paper form rules them: the transferor beside Boxes 1 and 2
    // and the titles; the TINs beside Boxes 3 and 4; the employee beside Box 5; the address,
    // city line and account number beside Box 6.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "TRANSFEROR'S name, street address, city or town, state or province, country, and ZIP or foreign postal "
        "code."),
        {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}), 1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtDate"), 1, 1);
    grid->addWidget(cell(*this, "txtDateExercised"), 2, 1);
    // The titles between the lines: the OMB number, the form and its revision; right of the
    // grid the form's name with the department under it.
    auto* omb = new QVBoxLayout;
    omb->addWidget(FormCells::named(ink(this, QStringLiteral("OMB No. 1545--2129"), false, 6.75),
                                    QStringLiteral("lblOmb")),
                   0, Qt::AlignHCenter);
    omb->addWidget(ink(this, QStringLiteral("Form 3921"), true, 14.25), 0, Qt::AlignHCenter);
    omb->addWidget(ink(this, QStringLiteral("(Rev. August 2013 )"), false, 6.75), 0, Qt::AlignHCenter);
    grid->addWidget(FormCells::captionCell(this, omb), 1, 2, 2, 1);
    auto* title = new QVBoxLayout;
    QLabel* name = FormCells::named(
        ink(this, QStringLiteral("Exercise of an Incentive Stock Option Under Section 422(b) "), true, 11.25),
        QStringLiteral("lblTitle"));
    name->setAlignment(Qt::AlignRight);
    title->addWidget(name);
    QLabel* department =
        FormCells::named(ink(this, QStringLiteral("Department of Treasury -- IRS"), false, 6), QStringLiteral("lblTreasury"));
    department->setAlignment(Qt::AlignRight);
    title->addWidget(department);
    grid->addLayout(title, 1, 3, 2, 1);

    grid->addLayout(FormCells::tinCells(*this, QStringLiteral("EMPLOYEE'S identification no. ")), 3, 0);
    grid->addWidget(cell(*this, "txtSharePrice"), 3, 1, 2, 1);
    grid->addWidget(cell(*this, "txtFMV"), 3, 2, 2, 1);
    QLabel* important = FormCells::named(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. "), false, 6.75),
                                         QStringLiteral("lblNotice"));
    important->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(important, 3, 3, 3, 1);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("EMPLOYEE'S name")), 4, 0, 2, 1);
    grid->addWidget(cell(*this, "txtShares"), 5, 1);

    grid->addWidget(cell(*this, "txt_EE_Address"), 6, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 7, 0);
    grid->addWidget(cell(*this, "txtAcct"), 8, 0);
    auto* noteBox = new QWidget(this);
    auto* noteLines = new QVBoxLayout(noteBox);
    noteLines->setContentsMargins(0, 0, 0, 0);
    noteLines->setSpacing(0);
    for (QLineEdit* line : {txtNote2, txtNote3, txtNote4})
        noteLines->addWidget(line);
    auto* box6 = new QVBoxLayout;
    box6->setSpacing(0);
    QFrame* note = cell(*this, "txtNote1");
    static_cast<QVBoxLayout*>(note->layout())->addWidget(noteBox);
    box6->addWidget(note);
    grid->addLayout(box6, 6, 1, 3, 2);
    grid->addWidget(lblSSNMessage, 7, 3, 2, 1);

    FormCells::finishLayout(*this, grid, {.printBesideNew = true});
}
