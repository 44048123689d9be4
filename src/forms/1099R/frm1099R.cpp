#include "frm1099R.h"

#include <QFrame>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099R.h"
#include "FormCells.h"
#include "TextHelpers.h"
#include "mod1099R.h"

using FormCells::cell;
using FormCells::ink;

frm1099R::frm1099R(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099R(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtGrossDist, &txt2a, &txt2b_1, &txt2b_2, &txt3, &txtFedTax, &txt5, &txt6, &txt7,
        &txtIRA, &txt8, &txt8Percent, &txt9aPercent, &txt9b, &txtBlank2, &txtBlank1, &txtDate, &txt10_1,
        &txtState_1, &txtStateLn_1, &txt12_1, &txt10_2, &txtState_2, &txtStateLn_2, &txt12_2, &txt13_1, &txt14_1,
        &txt15_1, &txt13_2, &txt14_2, &txt15_2, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtGrossDist", "txt2a", "txt2b_1", "txt2b_2", "txt3", "txtFedTax", "txt5", "txt6",
        "txt7", "txtIRA", "txt8", "txt8Percent", "txt9aPercent", "txt9b", "txtBlank2", "txtBlank1", "txtDate",
        "txt10_1", "txtState_1", "txtStateLn_1", "txt12_1", "txt10_2", "txtState_2", "txtStateLn_2", "txt12_2",
        "txt13_1", "txt14_1", "txt15_1", "txt13_2", "txt14_2", "txt15_2", "txtCompanyID", "txtPersID",
        "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2",
        "txtIndex", "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    buildLayout();
    connect(chkSSN, &QCheckBox::toggled, this, &frm1099R::chkSSN_Click);
    Form_Load();
}

frm1099R::~frm1099R() = default;

void frm1099R::SetStateID()
{
    const QString state = StateToLookUp1099R(txtEE_State->text(), txtSt->text());
    if (const std::optional<PayerStateRow> row = PayerStateRow1099R(db(), txtFedID->text(), state)) {
        txtState_1->setText(row->State);
        txtStateLn_1->setText(row->Number);
    }
}

void frm1099R::chkSSN_Click()
{
    chkSSN->setText(chkSSN->isChecked() ? QStringLiteral("SSN") : QStringLiteral("FID"));
    txt_EE_SSN->setText(TinInKind1099R(txt_EE_SSN->text(), chkSSN->isChecked()));
}

void frm1099R::afterBoxLeft(const QString& name)
{
    QLineEdit* left = nullptr;
    BoxLeave1099R leave;
    if (name == u"txt9aPercent") {
        left = txt9aPercent;
        leave = Percent9aLeft(txt9aPercent->text(), txtGrossDist->text(), txt2a->text());
    } else if (name == u"txtDate") {
        left = txtDate;
        leave = RothYearLeft(txtDate->text());
    } else {
        return;
    }
    left->setText(leave.text);
    if (leave.refusal) {
        refocus(left);
        prompter().show(*leave.refusal);
    }
}

void frm1099R::buildLayout()
{
    for (QLineEdit* small : {txtVoid, txtCorrected, txt2b_1, txt2b_2, txtIRA, txt8Percent, txt9aPercent})
        small->setMaximumWidth(32);
    for (QLineEdit* centred : {txt7, txt8Percent, txt9aPercent, txtDate, txtMI, txtSuffix, txtState_1, txtState_2})
        centred->setAlignment(Qt::AlignCenter);
    // The boxes drawn at 8.25 points and the boxes on a line with them keep one height, the
    // others', so that a line stands level at any size of the screen.
    txtAcct->ensurePolished();
    const int boxHeight = txtAcct->sizeHint().height();
    for (const Box& row : form().Boxes->boxes()) {
        if (row.Points > 0)
            box(row.Name)->setFixedHeight(boxHeight);
    }
    for (QLineEdit* beside : {txtState_1, txtState_2, txt14_1, txt14_2, txt8Percent})
        beside->setFixedHeight(boxHeight);
    txtSuffix->setToolTip(QStringLiteral("Suffix"));
    chkSSN->setText(QStringLiteral("SSN"));

    auto* grid = new QGridLayout;
    grid->setSpacing(2);

    // Top row: the form's name, VOID and CORRECTED.
    grid->addLayout(FormCells::nameMarksAndOmbRow(*this, QStringLiteral("1099-R")), 0, 0, 1, 4);

    // Payer block, boxes 1 and 2a beside it, the title on the right.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, and ZIP or foreign postal code"),
        {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}), 1, 0, 3, 1);
    grid->addWidget(cell(*this, "txtGrossDist"), 1, 1);
    grid->addWidget(cell(*this, "txt2a"), 2, 1);
    // The year between its OMB number and the form's name, the title right of it.
    auto* year = new QVBoxLayout;
    QLabel* omb = ink(this, QStringLiteral("OMB No. 1545--0119"), false, 6.75);
    omb->setAlignment(Qt::AlignHCenter);
    year->addWidget(omb);
    year->addWidget(lblFormYear);
    auto* name = new QHBoxLayout;
    name->addStretch();
    name->addWidget(ink(this, QStringLiteral("Form"), false, 9.75));
    name->addWidget(ink(this, QStringLiteral("1099-R"), true, 11.25));
    name->addStretch();
    year->addLayout(name);
    grid->addLayout(year, 1, 2, 2, 1);
    QLabel* title = ink(this, QStringLiteral(
        "Distributions From Pensions, Annuities, Retirement or Profit--Sharing Plans, IRAs, Insurance Contracts, "
        "etc. "), true, 9.75);
    title->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(title, 1, 3, 2, 1);
    auto* box2b = new QHBoxLayout;
    box2b->addWidget(cell(*this, "txt2b_1"));
    box2b->addWidget(cell(*this, "txt2b_2"));
    grid->addLayout(box2b, 3, 1, 1, 2);

    // The TINs, then the recipient beside boxes 3 to 9b.
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(FormCells::tinWithKind(*this));
    grid->addLayout(tins, 4, 0);
    grid->addWidget(cell(*this, "txt3"), 4, 1);
    grid->addWidget(cell(*this, "txtFedTax"), 4, 2);
    // The right column beside boxes 2b to 6, then beside boxes 7 to 9b.
    QLabel* report = ink(this, QStringLiteral(
        "Report this income on your Federal tax return. If this form shows Federal income tax withheld in box 4, "
        "attach this copy to your return."), true, 8.25);
    report->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(report, 3, 3, 3, 1);

    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S name")), 5, 0);
    grid->addWidget(cell(*this, "txt5"), 5, 1);
    grid->addWidget(cell(*this, "txt6"), 5, 2);

    grid->addWidget(cell(*this, "txt_EE_Address"), 6, 0);
    auto* box7 = new QHBoxLayout;
    box7->addWidget(cell(*this, "txt7"));
    box7->addWidget(cell(*this, "txtIRA"));
    grid->addLayout(box7, 6, 1);
    // Box 8's amount with its percentage beside it, in one cell.
    auto* box8 = new QWidget(this);
    auto* box8Line = new QHBoxLayout(box8);
    box8Line->setContentsMargins(0, 0, 0, 0);
    box8Line->addWidget(txt8, 3);
    box8Line->addWidget(txt8Percent);
    box8Line->addWidget(ink(this, QStringLiteral("%")));
    const Box* other = form().Boxes->box(QStringLiteral("txt8"));
    grid->addWidget(FormCells::numbered(this, other->Number, other->Caption, box8, true), 6, 2);
    QLabel* furnished =
        ink(this, QStringLiteral("This information is being furnished to the Internal Revenue Service."), false, 8.25);
    furnished->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(furnished, 6, 3, 2, 1);

    grid->addWidget(cell(*this, "txt_EE_CSZ"), 7, 0);
    auto* box9a = new QHBoxLayout;
    box9a->addWidget(cell(*this, "txt9aPercent"));
    box9a->addWidget(ink(this, QStringLiteral("%")));
    grid->addLayout(box9a, 7, 1);
    grid->addWidget(cell(*this, "txt9b"), 7, 2);

    // Boxes 10 and 11 and the account number on the left, the state and local lines on
    // the right: tax, state code and number, distribution; tax, locality, distribution.
    auto* boxes10and11 = new QHBoxLayout;
    boxes10and11->addWidget(cell(*this, "txtBlank2"));
    boxes10and11->addWidget(cell(*this, "txtDate"));
    grid->addLayout(boxes10and11, 8, 0);
    grid->addWidget(cell(*this, "txtAcct"), 9, 0);
    grid->addWidget(lblSSNMessage, 10, 0);

    // The state and local lines: each box a cell of its two lines, the state code with the
    // payer's state number beside it in one.
    const auto column = [this](const QString& head, const QList<QList<QWidget*>>& lines, bool amounts) {
        const Box* first = form().Boxes->box(head);
        return FormCells::lineBox(this, first->Number, first->Caption, lines, amounts);
    };
    txtState_1->setMaximumWidth(40);
    txtState_2->setMaximumWidth(40);
    auto* lines = new QGridLayout;
    lines->setSpacing(2);
    lines->addWidget(column(QStringLiteral("txt10_1"), {{txt10_1}, {txt10_2}}, true), 0, 0);
    lines->addWidget(column(QStringLiteral("txtState_1"), {{txtState_1, txtStateLn_1}, {txtState_2, txtStateLn_2}},
                            false),
                     0, 1);
    lines->addWidget(column(QStringLiteral("txt12_1"), {{txt12_1}, {txt12_2}}, true), 0, 2);
    lines->addWidget(column(QStringLiteral("txt13_1"), {{txt13_1}, {txt13_2}}, true), 1, 0);
    lines->addWidget(column(QStringLiteral("txt14_1"), {{txt14_1}, {txt14_2}}, false), 1, 1);
    lines->addWidget(column(QStringLiteral("txt15_1"), {{txt15_1}, {txt15_2}}, true), 1, 2);
    grid->addLayout(lines, 8, 1, 3, 3);

    lblEfileMsg = FormCells::efileNotice(this);

    // The e-file notice under the instruction link's row.
    FormCells::finishLayout(*this, grid, {.afterNotes = {lblEfileMsg}, .printBesideNew = true});
    // After box 11 the Tab key goes on to the SSN/FID check box, then the buttons.
    QWidget::setTabOrder(txtDate, chkSSN);
    FormCells::commandTabOrder(*this, chkSSN);
}
