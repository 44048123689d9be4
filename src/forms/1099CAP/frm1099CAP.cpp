#include "frm1099CAP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099CAP.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm1099CAP::frm1099CAP(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099CAP(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtDate, &txtAggregate, &txtShares, &txtClasses, &txtDesc1, &txtDesc2, &txtLoss, &txtCompanyID,
        &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip,
        &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtDate", "txtAggregate", "txtShares", "txtClasses", "txtDesc1", "txtDesc2",
        "txtLoss", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City",
        "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-CAP --- This software does not support E-File for this form type."));
    Form_Load();
}

frm1099CAP::~frm1099CAP() = default;

void frm1099CAP::afterBoxLeft(const QString& name)
{
    // Boxes 3 and 4 hand the navigator's working position to txtIndex, whatever they hold.
    if (name != u"txtShares" && name != u"txtClasses")
        return;
    const std::optional<qsizetype> index = navigatorState().workingIndex;
    SetIndexText(index ? QString::number(*index) : QString());
}

void frm1099CAP::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected})
        small->setMaximumWidth(28);
    for (QLineEdit* centred : {txtDate, txtMI, txtSuffix, txtFedID, txt_EE_SSN})
        centred->setAlignment(Qt::AlignCenter);

    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("1099-CAP")), 0, 0, 1, 4);

    // The corporation beside Boxes 1 to 3; the title between the lines beside Boxes 1 and 2,
    // Box 4 under it; the form's title right of the grid.
    const QStringList corporationLines = {"txtPayer",    "txtPayer2", "txtAddress1",
                                          "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "CORPORATION'S name, street address, city or town, state or province, country, ZIP or foreign postal "
        "code, and telephone no."), corporationLines), 1, 0, 3, 1);
    grid->addWidget(cell(*this, "txtDate"), 1, 1);
    grid->addWidget(cell(*this, "txtAggregate"), 2, 1);
    grid->addWidget(cell(*this, "txtShares"), 3, 1);
    grid->addWidget(
        FormCells::titleColumn(*this, QStringLiteral("OMB No. 1545--1814"), true, 8.25, QStringLiteral("1099-CAP")), 1, 2,
        2, 1);
    grid->addWidget(cell(*this, "txtClasses"), 3, 2);
    QLabel* formTitle = FormCells::named(
        ink(this, QStringLiteral("Changes in Corporate Control and Capital Structure "), true, 9.75), "Label16");
    formTitle->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(formTitle, 1, 3, 2, 1);

    // The TINs with the TIN kind and the shareholder beside the shaded block, the notice
    // right of it; Box 5 beside the street and city lines.
    grid->addLayout(FormCells::tinCells(*this), 4, 0);
    grid->addWidget(FormCells::nameLine(*this, QStringLiteral("SHAREHOLDER'S  name")), 5, 0);
    grid->addWidget(FormCells::block(*this, QStringLiteral("Label20")), 4, 1, 3, 2);
    QLabel* notice = FormCells::named(ink(this, QStringLiteral("This is important tax information and is being "
                                                               "furnished to the Internal Revenue Service. "),
                                          false, 6.75),
                                      "Label15");
    notice->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(notice, 4, 3, 3, 1);
    grid->addWidget(cell(*this, "txt_EE_Address"), 6, 0, 2, 1);
    grid->addWidget(FormCells::linesCell(*this, {"txtDesc1", "txtDesc2"}), 7, 1, 2, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 8, 0);

    // The account number beside the note on box 2.
    grid->addWidget(cell(*this, "txtAcct"), 9, 0);
    auto* note = new QVBoxLayout;
    note->addWidget(FormCells::named(
        ink(this, QStringLiteral(" * The shareholder cannot claim a loss based on the amount in box 2."), false, 6.75),
        "Label46"));
    grid->addWidget(FormCells::captionCell(this, note), 9, 1, 1, 2);
    grid->addWidget(FormCells::named(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"), false,
                                                        6.75),
                                     "Label17"),
                    10, 2, 1, 2, Qt::AlignRight);
    grid->addWidget(lblSSNMessage, 11, 0);

    FormCells::finishLayout(*this, grid, {.printBesideNew = true});
}
