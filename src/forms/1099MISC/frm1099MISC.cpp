#include "frm1099MISC.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "AmountBox.h"
#include "BindingCodes.h"
#include "DBObj.h"
#include "EntryScreenHost.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "PayerScreenQueries.h"
#include "RecordSet.h"
#include "StateBoxes.h"
#include "TextHelpers.h"
#include "frmACAmsg.h"
#include "mod1099MISC.h"

namespace {

const QString kTitle = QString::fromLatin1(kTitle1099MISC);
const QString kCaption = QStringLiteral("Tax Form 1099-MISC");
const QString kAppliedFor = QStringLiteral("APPLIED FOR");

} // namespace

frm1099MISC::frm1099MISC(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, QStringLiteral("1099MISC"), kTitle, parent)
{
    setObjectName(QStringLiteral("frm1099MISC"));
    setWindowTitle(kCaption);
    buildControls();
    buildLayout();
    Form_Load();
}

frm1099MISC::~frm1099MISC() = default;

bool frm1099MISC::TaxCountShown() const
{
    return !lblTaxCount->isHidden();
}

void frm1099MISC::SetRecordNumberText(const QString& text)
{
    lblIDClient->setText(text);
}

void frm1099MISC::SetIndexText(const QString& text)
{
    txtIndex->setText(text);
}

void frm1099MISC::EnableCorrected()
{
    txtCorrected->setEnabled(true);
}

QString frm1099MISC::addedNoticeText() const
{
    return QString::fromLatin1(kAdded1099MISC);
}

// ---- the frame ----

void frm1099MISC::Form_Load()
{
    lblFormYear->setText(QStringLiteral("2015"));
    if (host())
        host()->setMainStatus(kCaption);
    Clear1099MISC();
    // Light grey behind the screen, its labels and check boxes; text boxes stay white.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);
    Timer1->stop();
    gBlinkTicks = 0;
    SetBChange(false);
}

void frm1099MISC::Form_Activate()
{
    if (host())
        host()->setMainStatus(kCaption);
}

void frm1099MISC::changeEvent(QEvent* event)
{
    EntryScreenWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frm1099MISC::closeEvent(QCloseEvent* event)
{
    // Closed by the user from the window's frame: ask about unsaved data first.
    if (event->spontaneous() && DataEditted1099MISC()) {
        event->ignore();
        return;
    }
    ClearLineObjs();
    if (host())
        host()->unloadNavigator();
    event->accept();
}

void frm1099MISC::ClearLineObjs()
{
    releaseBindings();
}

bool frm1099MISC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblInstruction && event->type() == QEvent::MouseButtonRelease) {
        lblInstruction_Click();
        return true;
    }
    return EntryScreenWidget::eventFilter(watched, event);
}

void frm1099MISC::lblInstruction_Click()
{
    if (host())
        host()->openInstructionSheet(QStringLiteral("i1099msc.pdf"));
}

void frm1099MISC::cmdCompPrint_Click()
{
    if (DataEditted1099MISC())
        return;
    if (!host())
        return;
    host()->unloadPrintScreen();
    host()->unloadNavigator();
    host()->showTutorialIfFlagged();
    QCoreApplication::processEvents();
    if (host()->tutorialOpen())
        host()->turnTutorialTo(4);
    host()->showPrintScreenFromForm();
}

// ---- values ----

ReturnValues frm1099MISC::valuesFromScreen() const
{
    ReturnValues values;
    for (const QLineEdit* each : findChildren<QLineEdit*>()) {
        if (!each->objectName().isEmpty())
            values.setText(each->objectName(), each->text());
    }
    values.CompanyId = txtCompanyID->text();
    values.PersId = txtPersID->text();
    values.IdClient = lblIDClient->text();
    values.CurrentTin = strCurrentSSN;
    values.TinIsSsn = chkSSN->isChecked();
    return values;
}

QList<QLineEdit*> frm1099MISC::amountBoxes() const
{
    return {txtRent, txtRoyal, txtOther, txtFedTax, txtBoat, txtMedPay, txtCompen, txtSubt, txtCrop,
            txtParachute, txtAttorney, txtStateTx1, txtStateTx2, txtStateInc1, txtStateInc2,
            txt409Deferrals, txt409Income};
}

// ---- the three clears ----

void frm1099MISC::Clear1099MISC()
{
    clearBoxes({txtVoid, txtCorrected, txtRent, txtRoyal, txtOther, txtFedTax, txtBoat, txtMedPay, txtCompen,
                txtSubt, txtSales, txtCrop, txtParachute, txtAttorney, txtStateTx1, txtStateTx2, txtStateInc1,
                txtStateInc2, txtIndex, txtPersID, txtCompanyID, txtCity, txtSt, txtZip, txtEE_City, txtEE_State,
                txtEE_Zip, txtPayer, txtPayer2, txtAddress1, txtAddress2, txt_E_CSZ, txt_E_Phone, txtFedID,
                txt_EE_SSN, txt_EE_FName, txt_EE_LName, txtMI, txtSuffix, txtName2, txt_EE_Address,
                txt_EE_Address2, txt_EE_CSZ, txtAcct, txtFATCA, txtTIN, txtState1, txtStateID1, txtState2,
                txtStateID2, txt409Deferrals, txt409Income, txtTransIndex});
    lblTaxCount->hide();
    lblRecordUpdated->hide();
    HideAmount();
    cmdSave->setEnabled(false);
    if (!navigator() || navigatorState().payerText == NavigatorState::selectPayerText())
        cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    SetBChange(false);
}

void frm1099MISC::Clear1099MISCEmp()
{
    clearBoxes({txtVoid, txtCorrected, txtRent, txtRoyal, txtOther, txtFedTax, txtBoat, txtMedPay, txtCompen,
                txtSubt, txtSales, txtCrop, txtParachute, txtAttorney, txtStateTx1, txtStateTx2, txtStateInc1,
                txtStateInc2, txtState1, txtStateID1, txtState2, txtStateID2, txt409Deferrals, txt409Income,
                txtIndex, txtPersID, txtCity, txtSt, txtZip, txtEE_City, txtEE_State, txtEE_Zip, txt_EE_SSN,
                txt_EE_FName, txt_EE_LName, txtMI, txtSuffix, txtName2, txt_EE_Address, txt_EE_CSZ, txtAcct,
                txtFATCA, txtTIN, txtTransIndex});
    lblTaxCount->hide();
    lblSelect->hide();
    cboAmount->hide();
    lblRecordUpdated->hide();
}

void frm1099MISC::Clear99MISC()
{
    clearBoxes({txtVoid, txtCorrected, txtFATCA, txtTIN, txtRent, txtRoyal, txtOther, txtFedTax, txtBoat,
                txtMedPay, txtCompen, txtSubt, txtSales, txtCrop, txtParachute, txtAttorney, txtStateTx1,
                txtStateTx2, txtStateInc1, txtStateInc2, txtState1, txtStateID1, txtState2, txtStateID2,
                txt409Deferrals, txt409Income, txtTransIndex});
    lblRecordUpdated->hide();
}

// ---- payer and recipient blocks, loading a saved return ----

void frm1099MISC::SetSSN1099MISC(const QString& strSSNIn)
{
    strCurrentSSN = strSSNIn;
}

void frm1099MISC::SetCompInfo()
{
    loadPayerBlock();
}

void frm1099MISC::SetInfo()
{
    loadPartyBlocks(strCurrentSSN);
}

void frm1099MISC::SetLineObj1099MISC()
{
    LoadRecord1099();
}

void frm1099MISC::LoadRecord1099()
{
    const QList<BoundBox> bound = {
        {txtVoid, QStringLiteral("Void"), FSTR},
        {txtCorrected, QStringLiteral("Corrected"), FSTR},
        {txtFedID, QStringLiteral("FederalID"), FSTR},
        {txtPayer, QStringLiteral("P_Name"), FSTR},
        {txtPayer2, QStringLiteral("P_Name2"), FSTR},
        {txtAddress1, QStringLiteral("P_AddrLn1"), FSTR},
        {txtAddress2, QStringLiteral("P_AddrLn2"), FSTR},
        {txt_E_CSZ, QStringLiteral("P_CSZ"), FSTR},
        {txt_E_Phone, QStringLiteral("P_Phone"), FSTR},
        {txt_EE_SSN, QStringLiteral("R_SSN"), FSTR},
        {txt_EE_FName, QStringLiteral("R_FName"), FSTR},
        {txt_EE_LName, QStringLiteral("R_LName"), FSTR},
        {txtMI, QStringLiteral("R_MName"), FSTR},
        {txtSuffix, QStringLiteral("R_Suffix"), FSTR},
        {txtName2, QStringLiteral("R_Name2"), FSTR},
        {txt_EE_Address, QStringLiteral("R_Addr"), FSTR},
        {txt_EE_CSZ, QStringLiteral("R_CSZ"), FSTR},
        {lblIDClient, QStringLiteral("ID_CLIENT"), FSTR},
        {txtAcct, QStringLiteral("Acct_No"), FSTR},
        {txtFATCA, QStringLiteral("FATCA"), FSTR},
        {txtTIN, QStringLiteral("TIN_2"), FSTR},
        {txtRent, QStringLiteral("Rents"), FSTR},
        {txtRoyal, QStringLiteral("Royalty"), FSTR},
        {txtOther, QStringLiteral("Other_Inc"), FSTR},
        {txtFedTax, QStringLiteral("FedTx_WH"), FSTR},
        {txtBoat, QStringLiteral("Fish_Boat"), FSTR},
        {txtMedPay, QStringLiteral("Med_Pmts"), FSTR},
        {txtCompen, QStringLiteral("NonEE_Com"), FSTR},
        {txtSubt, QStringLiteral("Sub_Pmts"), FSTR},
        {txtCrop, QStringLiteral("Crop_Ins"), FSTR},
        {txtParachute, QStringLiteral("PARACHUTE"), FSTR},
        {txtAttorney, QStringLiteral("ATTORNEYPAID"), FSTR},
        {txtStateTx1, QStringLiteral("STATETX1"), FSTR},
        {txtStateTx2, QStringLiteral("STATETX2"), FSTR},
        {txtStateInc1, QStringLiteral("STATEINC1"), FSTR},
        {txtStateInc2, QStringLiteral("STATEINC2"), FSTR},
        {txt409Deferrals, QStringLiteral("Deferral409A"), FSTR},
        {txt409Income, QStringLiteral("Income409A"), FSTR},
        {txtSales, QStringLiteral("Dir_Sales"), FSTR},
        {txtState1, QStringLiteral("P_State1"), FSTR},
        {txtStateID1, QStringLiteral("P_StateID1"), FSTR},
        {txtState2, QStringLiteral("P_State2"), FSTR},
        {txtStateID2, QStringLiteral("P_StateID2"), FSTR},
        {txtCompanyID, QStringLiteral("COMPFEDID"), FLONG},
        {txtPersID, QStringLiteral("PERSID"), FLONG},
    };
    const NavigatorState& state = navigatorState();
    const QVariant persId = state.persId ? QVariant(*state.persId) : QVariant();
    const QString clientId = state.clientId ? QString::number(*state.clientId) : QString();
    const QVariant payerKey = state.payerKey ? QVariant(*state.payerKey) : QVariant();
    loadBoundRow(bound, QStringLiteral("1099MISC"),
                 QStringLiteral("(R_SSN = ?) AND PERSID = ? AND ID_CLIENT = ? AND (COMPFEDID = ?)"),
                 {QuoteForSql(strCurrentSSN), persId, QuoteForSql(clientId), payerKey});
    showPartyNames();
    FormatAmounts();
    const QString head = txt_EE_SSN->text().left(3);
    lblSSNMessage->setVisible(head == QLatin1String("000") || head == QLatin1String("00-"));
    SetBChange(false);
}

void frm1099MISC::FormatAmounts()
{
    const QList<QLineEdit*> boxes = amountBoxes();
    for (QLineEdit* amount : boxes) {
        if (amount->text().size() > 10)
            amount->setMaxLength(kAmountShownLength);
    }
    QCoreApplication::processEvents();
    for (QLineEdit* amount : boxes) {
        if (amount->text().trimmed() != QLatin1String("0.00"))
            amount->setText(FormatAmount(amount->text()));
    }
    // The TIN kind: an EIN form clears it. "APPLIED FOR" has the SSN's length and is
    // kept as one, so that a return stored with it passes the check when saved again.
    const QString tin = txt_EE_SSN->text();
    chkSSN->setChecked(!(tin.size() > 2 && tin.at(2) == QLatin1Char('-')));
}

// ---- saving ----

void frm1099MISC::Insert1099MISC()
{
    ReturnValues values = valuesFromScreen();
    lblIDClient->setText(QStringLiteral("1"));
    values.IdClient = QStringLiteral("1");
    if (!::Insert1099MISC(m_db, values))
        saveFailed();
    lblIDClient->setText(values.IdClient);
}

bool frm1099MISC::Update1099MISC()
{
    gFormUpdateDone = false;
    const ReturnValues values = valuesFromScreen();
    bool mainStatementRan = false;
    const bool stored = ::Update1099MISC(m_db, values, Context1099MISC(navigatorState().payerKey, cboAmount->count()),
                                         &mainStatementRan);
    if (!stored) {
        saveFailed();
        return false;
    }
    if (!gNewFormSaved)
        showSavedNotice(QString::fromLatin1(kUpdated1099MISC));
    gFormUpdateDone = true;
    afterSave(values);
    return true;
}

void frm1099MISC::SaveNewEmp()
{
    gFormUpdateDone = false;
    // The recipient is added only outside new mode, for a recipient not on file.
    const bool addRecipient = navigatorState().mode == NavigatorMode::Normal && lblTaxCount->isHidden();
    ReturnValues values = valuesFromScreen();
    gNewFormSaved = true;
    bool mainStatementRan = false;
    const bool stored = ::SaveNewEmp(m_db, values, Context1099MISC(navigatorState().payerKey, cboAmount->count()),
                                     addRecipient, &mainStatementRan);
    txtPersID->setText(values.PersId);
    lblIDClient->setText(values.IdClient);
    strCurrentSSN = txt_EE_SSN->text();
    if (!stored) {
        saveFailed();
        return;
    }
    showSavedNotice(QString::fromLatin1(kAdded1099MISC));
    gFormUpdateDone = true;
    afterSave(values);
}

void frm1099MISC::afterSave(const ReturnValues& values)
{
    (void)values;
    Display1099MISCCount();
    FormatAmounts();
    SetBChange(false);
}

void frm1099MISC::saveFailed()
{
    // Nothing was stored: the edits stay unsaved and the user is told so.
    m_prompter.msgBox(QStringLiteral("The 1099-MISC form was not saved."), int(MsgIcon::Critical), kTitle);
}

void frm1099MISC::Display1099MISCCount()
{
    cboAmount->clear();
    cboAmount->addItems(::Display1099MISCCount(m_db, valuesFromScreen(), navigatorState().payerKey));
}

// ---- checks ----

bool frm1099MISC::Verify1099MISC()
{
    EinPrefixTable prefixes(m_db);
    const std::optional<CheckFailure> failure = ::Verify1099MISC(valuesFromScreen(), prefixes);
    if (!failure)
        return true;
    if (QLineEdit* offending = box(failure->box))
        refocus(offending);
    ShowCheckFailure(m_prompter, *failure);
    return false;
}

bool frm1099MISC::DataEditted1099MISC()
{
    if (txt_EE_SSN->text().isEmpty())
        SetBChange(false);
    if (!bChange())
        return false;
    return m_prompter.show(DataEditedQuestion1099MISC()) == MsgResult::Yes;
}

// ---- box events of this screen ----

void frm1099MISC::boxClicked(QLineEdit* clicked)
{
    if (clicked == txtVoid) {
        txtVoid_Click();
    } else if (clicked == txtCorrected) {
        txtCorrected_Click();
    } else if (clicked == txtFATCA || clicked == txtTIN || clicked == txtSales) {
        const QString marked = MarkClicked(clicked->text());
        if (marked != clicked->text()) {
            clicked->setText(marked);
            markEdited();
        }
    } else {
        EntryScreenWidget::boxClicked(clicked);
    }
}

void frm1099MISC::txtVoid_Click()
{
    txtVoid->setText(VoidToggled(txtVoid->text()));
    if (navigator())
        navigator()->PressDelete();
}

void frm1099MISC::txtCorrected_Click()
{
    if (txtPayer->text().isEmpty())
        return;
    if (host())
        host()->showCorrectionNotice(FormKey());
    if (txtCorrected->text() == QLatin1String("X"))
        return;
    Clear99MISC();
    txtCorrected->setText(QStringLiteral("X"));
    // The click emptied the return's boxes: that is an edit of the user's.
    markEdited();
}

bool frm1099MISC::amountLeaveSkipped(const QLineEdit* amount) const
{
    return (amount == txtStateInc1 || amount == txtStateInc2) && txtPayer->text().isEmpty();
}

QLineEdit* frm1099MISC::stateNumberBoxOf(const QLineEdit* stateCodeBox) const
{
    return stateCodeBox == txtState2 ? txtStateID2 : txtStateID1;
}

QLineEdit* frm1099MISC::stateCodeBoxOf(const QLineEdit* stateNumberBox) const
{
    return stateNumberBox == txtStateID2 ? txtState2 : txtState1;
}

bool frm1099MISC::stateCodeLeft(QLineEdit* code)
{
    const StateCodeLeave left = StateCodeLeft(m_db, txtPayer->text(), code->text(), txtFedID->text(), kTitle);
    switch (left.verdict) {
    case StateCodeLeave::Verdict::Skipped:
        return true;
    case StateCodeLeave::Verdict::Refused:
        refocus(code);
        m_prompter.show(left.message);
        return false;
    case StateCodeLeave::Verdict::Accepted:
        break;
    }
    if (left.stateNumber)
        stateNumberBoxOf(code)->setText(*left.stateNumber);
    if (left.notParticipating)
        showStateNotice();
    return true;
}

void frm1099MISC::stateNumberLeft(QLineEdit* number)
{
    const StateNumberLeave left = StateNumberLeft(txtPayer->text(), stateCodeBoxOf(number)->text(), number->text(), kTitle);
    if (left.message)
        m_prompter.show(*left.message);
    number->setText(left.text);
}

void frm1099MISC::showStateNotice()
{
    frmACAmsg::ShowStateNotice(this, kTitle);
}

void frm1099MISC::SetStateID()
{
    for (QLineEdit* code : {txtState1, txtState2}) {
        if (code->text().isEmpty())
            continue;
        RecordSet snap;
        if (!m_db.OpenSnap(snap, QStringLiteral("SELECT StateID FROM StateID WHERE Comp_ID = ? AND State = ?"),
                           {QuoteForSql(txtFedID->text()), QuoteForSql(code->text())}))
            continue;
        if (!snap.IsEOF())
            stateNumberBoxOf(code)->setText(snap.Value(0).toString());
        m_db.CloseSnap(snap);
    }
}
