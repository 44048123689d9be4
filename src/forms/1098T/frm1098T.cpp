#include "frm1098T.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "Boxes1098T.h"
#include "FormCells.h"

using FormCells::cell;
using FormCells::ink;

frm1098T::frm1098T(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1098T(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtTuition, &txtRelatedPay, &txtMethod, &txtBox3, &txtGrants, &txtBox5, &txtBox6, &txtDesc1,
        &txtDesc2, &txtBox7, &txtProvider, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtTuition", "txtRelatedPay", "txtMethod", "txtBox3", "txtGrants", "txtBox5",
        "txtBox6", "txtDesc1", "txtDesc2", "txtBox7", "txtProvider", "txtCompanyID", "txtPersID", "lblIDClient",
        "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex",
        "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    setWindowTitle(QStringLiteral("Tax Form 1098-T"));
    Form_Load();
}

frm1098T::~frm1098T() = default;

void frm1098T::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, txtMethod, txtBox6, txtDesc1, txtDesc2})
        small->setMaximumWidth(28);

    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("1098-T")), 0, 0, 1, 4);

    // The rows of the grid as the paper form rules them: the filer beside Boxes 1 and 2 and
    // the title; the TINs beside Box 3; the student beside Boxes 4 to 7; the account number
    // and Box 8 beside Boxes 9 and 10.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "FILER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, and "
        "telephone no."), {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}),
                    1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtTuition"), 1, 1);
    grid->addWidget(cell(*this, "txtRelatedPay"), 2, 1);
    grid->addWidget(FormCells::titleColumn(*this, QStringLiteral("OMB No. 1545--1574"), true, 0, QStringLiteral("1098-T")),
                    1, 2, 2, 1);
    // The title and the notice right-aligned at the form's right edge.
    QLabel* statement = FormCells::named(ink(this, QStringLiteral("Tuition Statement "), true, 12), "Label16");
    statement->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(statement, 1, 3, 2, 1);

    grid->addLayout(FormCells::tinCells(*this, QStringLiteral("STUDENT'S social security number ")), 3, 0);
    grid->addWidget(cell(*this, "txtMethod"), 3, 1, 1, 2);

    grid->addWidget(FormCells::nameLine(*this, QStringLiteral("STUDENT'S name")), 4, 0);
    txtSuffix->setToolTip(QStringLiteral("Suffix"));
    grid->addWidget(cell(*this, "txtBox3"), 4, 1);
    grid->addWidget(cell(*this, "txtGrants"), 4, 2);
    QLabel* notice = FormCells::named(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. "), false, 6.75),
                                      "Label15");
    notice->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(notice, 4, 3, 3, 1);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtBox5"), 5, 1, 2, 1);
    grid->addWidget(cell(*this, "txtBox6"), 5, 2, 2, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    bottom->addWidget(cell(*this, "txtAcct"), 2);
    bottom->addWidget(cell(*this, "txtDesc1"));
    grid->addLayout(bottom, 7, 0);
    grid->addWidget(cell(*this, "txtDesc2"), 7, 1);
    grid->addWidget(cell(*this, "txtBox7"), 7, 2);
    // Under the form: the saved notice and the department at the right of the instruction
    // link's row, and under that row the e-file notice.
    QLabel* department =
        FormCells::named(FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"), false, 6), "Label17");
    department->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QSizePolicy takesTheRest(QSizePolicy::Expanding, department->sizePolicy().verticalPolicy());
    takesTheRest.setHorizontalStretch(1);
    department->setSizePolicy(takesTheRest);
    QLabel* efile = FormCells::efileNotice(this);
    efile->setText(QStringLiteral("This form can be e-filed through the software by clicking E-file in the menu bar"));

    FormCells::finishLayout(*this, grid, {.notes = {department},
                                          .afterNotes = {efile},
                                          .printBesideNew = true,
                                          .noticeBesideLink = true});
}
