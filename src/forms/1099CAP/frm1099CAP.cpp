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

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545--1814"), 6.75, 9.75), 0, 0,
                    1, 3);

    // Corporation block, boxes 1 and 2, the title.
    const QStringList corporationLines = {"txtPayer",    "txtPayer2", "txtAddress1",
                                          "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "CORPORATION'S name, street address, city or town, state or province, country, ZIP or foreign postal "
        "code, and telephone no."), corporationLines), 1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtDate"), 1, 1);
    grid->addWidget(cell(*this, "txtAggregate"), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-CAP"), true, 14.25));
    title->addWidget(lblFormYear);
    QLabel* formTitle = ink(this, QStringLiteral("Changes in Corporate Control and Capital Structure "), true, 9.75);
    formTitle->setAlignment(Qt::AlignRight | Qt::AlignTop);
    title->addWidget(formTitle);
    grid->addLayout(title, 1, 2, 2, 1);

    // TINs with the TIN kind, boxes 3 and 4.
    auto* shareholderTin = new QHBoxLayout;
    shareholderTin->addWidget(chkSSN);
    shareholderTin->addWidget(cell(*this, "txt_EE_SSN"), 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addLayout(shareholderTin);
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtShares"), 3, 1);
    grid->addWidget(cell(*this, "txtClasses"), 3, 2);

    grid->addWidget(FormCells::nameLine(*this, QStringLiteral("SHAREHOLDER'S  name")), 4, 0);
    // The shaded block under boxes 3 and 4.
    auto* shaded = new QLabel(this);
    shaded->setObjectName(QStringLiteral("Label20"));
    shaded->setStyleSheet(QStringLiteral("background: rgb(192, 0, 0);"));
    grid->addWidget(shaded, 4, 1, 2, 2);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);

    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(FormCells::linesCell(*this, {"txtDesc1", "txtDesc2"}), 6, 1, 1, 2);
    grid->addWidget(cell(*this, "txtAcct"), 7, 0);
    grid->addWidget(
        ink(this, QStringLiteral(" * The shareholder cannot claim a loss based on the amount in box 2."), false, 6.75),
        7, 1, 1, 2);
    grid->addWidget(lblSSNMessage, 8, 0);

    auto* footer = new QHBoxLayout;
    QLabel* notice = ink(this, QStringLiteral("This is important tax information and is being furnished to the "
                                              "Internal Revenue Service. "), false, 6.75);
    notice->setAlignment(Qt::AlignRight | Qt::AlignTop);
    footer->addWidget(notice, 1);
    footer->addWidget(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"), false, 6.75));
    grid->addLayout(footer, 9, 0, 1, 3);

    FormCells::finishLayout(*this, grid);
}
