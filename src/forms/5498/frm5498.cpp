#include "frm5498.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "Boxes5498.h"
#include "FormCells.h"
#include "mod5498.h"

using FormCells::cell;
using FormCells::ink;

namespace {

QLabel* hint(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128); color: rgb(0, 0, 192);"));
    label->hide();
    return label;
}

} // namespace

frm5498::frm5498(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form5498(), parent)
{
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtIRA, &txtRollover, &txtRoth, &txtRe_Contrib, &txtMarket, &txtInsurance, &chkIRA,
        &chkSEP, &chkSIMPLE, &chkRoth, &txtSEP, &txtSIMPLE, &txtRothIRA, &txtRMD, &txtDate, &txtRMDamount, &txt13a,
        &txt13b, &txt13c, &txt14a, &txt14b, &txt15a, &txt15b, &chkRothConv, &txtCompanyID, &txtPersID, &lblIDClient,
        &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex,
        &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2",
        "txt_EE_Address", "txt_EE_CSZ", "txtAcct", "txtIRA", "txtRollover", "txtRoth", "txtRe_Contrib", "txtMarket",
        "txtInsurance", "chkIRA", "chkSEP", "chkSIMPLE", "chkRoth", "txtSEP", "txtSIMPLE", "txtRothIRA", "txtRMD",
        "txtDate", "txtRMDamount", "txt13a", "txt13b", "txt13c", "txt14a", "txt14b", "txt15a", "txt15b",
        "chkRothConv", "txtCompanyID", "txtPersID", "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City",
        "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex", "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    lblBox14b = hint(this, QStringLiteral(" Enter code: QR or DD "));
    lblBox14b->setObjectName(QStringLiteral("lblBox14b"));
    lblBox15b = hint(this, QStringLiteral(" Enter code: A, B, C, D, E, F, G or H "));
    lblBox15b->setObjectName(QStringLiteral("lblBox15b"));
    buildLayout();
    setWindowTitle(QStringLiteral("Tax Form 5498 --- This software does not support E-File for this form type."));
    Form_Load();
}

frm5498::~frm5498() = default;

void frm5498::DisplayDate()
{
    setBoxText(QStringLiteral("txtDate"), RmdDate5498(db(), valuesFromScreen()));
    SetBChange(false);
}

void frm5498::afterLoad()
{
    DisplayDate();
}

void frm5498::afterBoxEntered(const QString& box)
{
    if (box == u"txt14b")
        lblBox14b->show();
    else if (box == u"txt15b")
        lblBox15b->show();
}

void frm5498::afterBoxLeft(const QString& box)
{
    if (box != u"txt13b" && box != u"txt14b" && box != u"txt15b")
        return;
    QLabel* label = box == u"txt14b" ? lblBox14b : box == u"txt15b" ? lblBox15b : nullptr;
    const std::optional<QString> refusal = LeaveCodeBox5498(box, boxText(box));
    if (!refusal) {
        if (label)
            label->hide();
        return;
    }
    // The code H refusal of box 15b is a notice; the year and code refusals are stops.
    Message message = StopMessage(*refusal, form().Caption);
    if (box == u"txt15b")
        message.icon = MsgIcon::Information;
    prompter().show(message);
    if (label)
        label->show();
    refocus(this->box(box));
}

void frm5498::buildLayout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (QLineEdit* small : {txtVoid, txtCorrected, chkIRA, chkSEP, chkSIMPLE, chkRoth, txtRMD})
        small->setMaximumWidth(28);
    // The marks, the year, the codes and the date centred.
    for (const char* name : {"chkIRA", "chkSEP", "chkSIMPLE", "chkRoth", "txtRMD", "txt13b", "txt13c", "txt14b",
                             "txt15b", "txtDate"})
        box(QString::fromLatin1(name))->setAlignment(Qt::AlignCenter);

    grid->addLayout(FormCells::nameAndMarksRow(*this, QStringLiteral("5498")), 0, 0, 1, 4);

    // Left column: the trustee, the two TINs, the participant and the account number. The
    // trustee's caption keeps the paper form's typographic apostrophe.
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "TRUSTEE\u2019S or ISSUER'S name, street address, city or town, state or province, country, and ZIP or "
        "foreign postal code "), {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"}),
                    1, 0, 3, 1);
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(*this, "txtFedID"));
    tins->addWidget(FormCells::tinWithKind(*this, QStringLiteral("PARTICIPIANT'S social security number")));
    grid->addLayout(tins, 4, 0);
    // The name beside box 7 and boxes 8 and 9; the street level with boxes 10 and 11, the
    // city line with box 13a and the account number with box 15a, each cell ruled down to
    // the next.
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("PARTICIPIANT'S name")), 5, 0, 2, 1);
    txtSuffix->setToolTip(QStringLiteral("Suffix"));
    grid->addWidget(cell(*this, "txt_EE_Address"), 7, 0);
    grid->addWidget(FormCells::atFoot(cell(*this, "txt_EE_CSZ")), 8, 0, 2, 1);
    grid->addWidget(FormCells::atFoot(cell(*this, "txtAcct")), 10, 0, 2, 1);

    // Middle columns: Boxes 1 to 15b in the paper form's rows, box 7's four marks on a
    // row of their own after box 6, each after its caption, and box 13c beside 13b.
    auto* box7 = new QWidget(this);
    auto* box7Row = new QHBoxLayout(box7);
    box7Row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [caption, mark] : {std::pair<const char*, QLineEdit*>{"IRA", chkIRA}, {"SEP", chkSEP},
                                        {"SIMPLE", chkSIMPLE}, {"Roth IRA", chkRoth}}) {
        if (mark != chkIRA)
            box7Row->addStretch();
        box7Row->addWidget(ink(this, QString::fromLatin1(caption)));
        box7Row->addWidget(mark);
    }
    // Each row: the left box, then the boxes at its right; the empty row is box 7's. Box 2
    // stands under box 1, both beside the title.
    const QList<QStringList> rows = {
        {"txtIRA"}, {"txtRollover"}, {"txtRoth", "txtRe_Contrib"},   {"txtMarket", "txtInsurance"}, {},
        {"txtSEP", "txtSIMPLE"},     {"txtRothIRA", "txtRMD"},       {"txtDate", "txtRMDamount"},
        {"txt13a", "txt13b", "txt13c"}, {"txt14a", "txt14b"},        {"txt15a", "txt15b"}};
    int at = 1;
    for (const QStringList& row : rows) {
        if (row.isEmpty()) {
            grid->addWidget(FormCells::numbered(this, QStringLiteral("7"), QString(), box7), at++, 1, 1, 2);
            continue;
        }
        grid->addWidget(cell(*this, row.first()), at, 1);
        if (row.size() > 1) {
            auto* right = new QHBoxLayout;
            for (const QString& name : row.mid(1))
                right->addWidget(cell(*this, name));
            grid->addLayout(right, at, 2);
        }
        ++at;
    }
    grid->addWidget(lblBox14b, 10, 3);
    grid->addWidget(lblBox15b, 11, 3);

    // Right column: the OMB number, the year and the form's number; under them, flush
    // right, the form's name with the department, then the notice beside boxes 7 to 13a.
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("OMB No. 1545--0747")));
    title->addWidget(lblFormYear);
    auto* formName = new QHBoxLayout;
    formName->addWidget(ink(this, QStringLiteral("Form")));
    formName->addWidget(ink(this, QStringLiteral("5498"), true, 11.25));
    title->addLayout(formName);
    grid->addLayout(title, 1, 2, 2, 2);
    auto* name = new QVBoxLayout;
    QLabel* formTitle = ink(this, QStringLiteral("IRA Contribution Information "), true, 12);
    formTitle->setAlignment(Qt::AlignRight);
    name->addWidget(formTitle);
    QLabel* department = FormCells::inkLine(this, QStringLiteral("Department of Treasury -- IRS"));
    department->setAlignment(Qt::AlignRight);
    name->addWidget(department);
    grid->addLayout(name, 3, 3);
    QLabel* important = ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. If you are "
        "required to file a return, a negligence penalty or other sanction may be imposed on you if this income is "
        "taxable and the IRS determines that it has not been reported."), false, 6.75);
    important->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The notice wraps to the column's width and never widens it.
    important->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(important, 4, 3, 6, 1);

    FormCells::finishLayout(*this, grid, {.printBesideNew = true});
}
