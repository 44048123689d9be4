/*
 * Sets up the 5498 entry window on top of the shared entry screen, which is driven by Form5498.
 * The constructor binds the member pointers to the shared boxes, adds two hint labels, lays
 * everything out and only then loads. Afterwards the shared screen calls back on load, on entering
 * a box and on leaving one, and the rules applied there come from mod5498.
 */
#include "frm5498.h"

#include <QLabel>
#include <QLineEdit>

#include "Boxes5498.h"
#include "FormPlaces.h"
#include "mod5498.h"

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
    // The two lists are paired by position alone: the nineteenth entry of each is txtIRA. A member
    // added to one list has to go into the other at the same place, or the pointers after it name
    // the wrong boxes.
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
    // The hints need their object names before this call, because the layout lists them by name.
    FormPlaces::layOut(*this);
    // A hint stands over the form while its box is entered.
    lblBox14b->raise();
    lblBox15b->raise();
    setWindowTitle(QStringLiteral("Tax Form 5498 --- This software does not support E-File for this form type."));
    Form_Load();
}

frm5498::~frm5498() = default;

// The text is set first and the change mark cleared last, so that filling in the stored date does
// not leave the screen looking edited.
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
    // Box 13b has no hint, so label is null for it and is tested before each use.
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
    // After a refusal the hint stays up and the focus goes back to the box; it is hidden only once
    // the text passes.
    if (label)
        label->show();
    // The parameter hides the member function of the same name, hence the explicit this.
    refocus(this->box(box));
}
