/*
 * Gives the shared entry screen its 1099-C face. The constructor ties the member pointers to boxes
 * the base class has already made, lays them out, loads the form and then sizes the code's name
 * box. After that the base drives the screen and this class acts through the hooks for leaving a
 * box, clearing and loading. The name box depends on cboCode alone, and ShowCodeName is the one
 * place that fills and shows it.
 */
#include "frm1099C.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099C.h"
#include "FormCells.h"
#include "mod1099C.h"

using FormCells::cell;
using FormCells::ink;

frm1099C::frm1099C(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099C(), parent)
{
    // This array and the list of names below run in parallel: same order, same length. A swapped
    // pair would bind a member to the wrong box without any error, and a name without a member
    // would write past the end of the array.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtDate, &txtDebt, &txtInterest, &txtDesc1, &txtDesc2, &txtYesChk, &txtNoChk, &txtMarket,
        &txtAcct, &txtCodeName, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip, &txtEE_City,
        &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtDate", "txtDebt", "txtInterest", "txtDesc1", "txtDesc2", "txtYesChk", "txtNoChk",
        "txtMarket", "txtAcct", "txtCodeName", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt",
        "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex"};
    // Each entry is the address of a member pointer, so this assignment sets the member itself.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // The code list is a combo box, not a line edit, so it is fetched apart from the others. The
    // cast gives null for any other kind of widget, and the connect below needs a real one.
    cboCode = qobject_cast<QComboBox*>(control(QStringLiteral("cboCode")));
    // A code chosen from the list shows its name.
    connect(cboCode, &QComboBox::activated, this, &frm1099C::ShowCodeName);
    // The order matters: the layout places the members bound above, and fitCodeNames measures the
    // entries the list holds at that moment, so it comes last.
    buildLayout();
    Form_Load();
    fitCodeNames();
}

frm1099C::~frm1099C() = default;

void frm1099C::ShowCodeName()
{
    // Hidden first and shown again only after a successful look-up, so an empty code, an unknown
    // code and a failed query all end with no name on the screen.
    txtCodeName->hide();
    const QString code = cboCode->currentText();
    if (code.isEmpty()) {
        txtCodeName->clear();
        return;
    }
    if (const std::optional<QString> name = CodeName1099C(db(), code)) {
        txtCodeName->setText(*name);
        // A meaning longer than its box shows from its start.
        txtCodeName->setCursorPosition(0);
        txtCodeName->show();
    }
}

void frm1099C::fitCodeNames()
{
    // The name box is as wide as the longest name of the codes listed, and keeps its room
    // while hidden, so that every name shows whole and showing one moves nothing.
    int widest = 0;
    // One look-up per listed code; a code without a name adds nothing to the width.
    for (int entry = 0; entry < cboCode->count(); ++entry) {
        if (const std::optional<QString> name = CodeName1099C(db(), cboCode->itemText(entry)))
            widest = std::max(widest, txtCodeName->fontMetrics().horizontalAdvance(*name));
    }
    // Eight pixels are added for the edges of the box: a widest name of 200 pixels gives a minimum
    // of 208.
    txtCodeName->setMinimumWidth(widest + 8);
    // sizePolicy() returns a copy, so the change takes effect only when it is set back.
    QSizePolicy policy = txtCodeName->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    txtCodeName->setSizePolicy(policy);
}

void frm1099C::afterBoxLeft(const QString& box)
{
    // Needed beside the activated signal, which covers a choice made from the list but not a code
    // that changes in another way.
    if (box == u"cboCode") {
        ShowCodeName();
    } else if (box == u"txtInterest") {
        // A warning only: the focus moves on and both amounts stay.
        if (const std::optional<Message> warning = InterestAboveDebt1099C(txtDebt->text(), txtInterest->text()))
            prompter().show(*warning);
    }
}

void frm1099C::afterClear(ClearDepth)
{
    // The name goes at every depth of clearing, whichever boxes the base empties.
    txtCodeName->hide();
}

void frm1099C::afterLoad()
{
    // Setting the list from a stored return does not emit activated, so the name has to be
    // refreshed here.
    ShowCodeName();
}

void frm1099C::buildLayout()
{
    // Three columns: parties on the left, boxes in the middle and on the right. Rows 1 to 8 follow
    // the paper form between the marks row and the footer.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // txtNoChk is bound like the others but gets no place in the grid, since its box is kept
    // hidden.
    for (QLineEdit* small : {txtVoid, txtCorrected, txtYesChk})
        small->setMaximumWidth(28);
    txtDate->setAlignment(Qt::AlignCenter);
    // The code's name is shown, never typed into.
    txtCodeName->setEnabled(true);
    txtCodeName->setFrame(false);

    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545-1424")), 0, 0, 1, 3);

    // Creditor block, boxes 1 and 2, the title.
    const QStringList creditorLines = {"txtPayer",    "txtPayer2", "txtAddress1",
                                       "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    // Spans rows 1 and 2, so that boxes 1 and 2 stack beside the creditor's lines; the title on
    // the right spans the same two rows.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "CREDITOR'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), creditorLines), 1, 0, 2, 1);
    grid->addWidget(cell(*this, "txtDate"), 1, 1);
    grid->addWidget(cell(*this, "txtDebt"), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-C"), true, 14.25));
    title->addWidget(ink(this, QStringLiteral("Cancellation of Debt"), true));
    grid->addLayout(title, 1, 2, 2, 1);

    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(FormCells::tinWithKind(*this));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(*this, "txtInterest"), 3, 1);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("DEBTOR'S  name")), 4, 0);

    // Box 4: two lines of debt description, with the e-file limit under them.
    auto* description = new QVBoxLayout;
    description->addWidget(FormCells::linesCell(*this, {"txtDesc1", "txtDesc2"}));
    description->addWidget(ink(this, QStringLiteral("Maximum characters allow for E-file in this field = 39")));
    // Spans rows 4 and 5 across both right columns, beside the debtor's name and street address.
    grid->addLayout(description, 4, 1, 2, 2);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    grid->addWidget(cell(*this, "txtYesChk"), 6, 1, 1, 2);

    grid->addWidget(cell(*this, "txtAcct"), 7, 0);
    grid->addWidget(cell(*this, "cboCode"), 7, 1);
    grid->addWidget(cell(*this, "txtMarket"), 7, 2);
    grid->addWidget(lblSSNMessage, 8, 0);
    // The code's name under the code list, with room for the whole of it.
    grid->addWidget(txtCodeName, 8, 1, 1, 2);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("1099-C"), true));
    footer->addStretch();
    footer->addWidget(ink(this, QStringLiteral("Department of the Treasury - Internal Revenue Service")));
    grid->addLayout(footer, 9, 0, 1, 3);

    // Comes last because it takes the grid with all its rows in place.
    FormCells::finishLayout(*this, grid);
}
