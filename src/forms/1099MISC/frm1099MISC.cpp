#include "frm1099MISC.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Boxes1099MISC.h"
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

} // namespace

frm1099MISC::frm1099MISC(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, QStringLiteral("1099MISC"), kTitle, parent)
{
    setObjectName(QStringLiteral("frm1099MISC"));
    setWindowTitle(kCaption);
    ReturnModule module;
    module.context = [](std::optional<qint64> payerKey, qsizetype lines) { return Context1099MISC(payerKey, lines); };
    module.insertFirst = [](DBObj& db, ReturnValues& values) { return ::Insert1099MISC(db, values); };
    module.update = [](DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* ran) {
        return ::Update1099MISC(db, values, context, ran);
    };
    module.saveNew = [](DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                        bool* ran) { return ::SaveNewEmp(db, values, context, addRecipient, ran); };
    module.transactionLines = [](DBObj& db, const ReturnValues& values, std::optional<qint64> payerKey) {
        return ::Display1099MISCCount(db, values, payerKey);
    };
    module.verify = [](const ReturnValues& values, EinPrefixLookup& prefixes) {
        return ::Verify1099MISC(values, prefixes);
    };
    module.dataEditedQuestion = [] { return DataEditedQuestion1099MISC(); };
    module.addedNotice = QString::fromLatin1(kAdded1099MISC);
    module.updatedNotice = QString::fromLatin1(kUpdated1099MISC);
    buildControls();
    buildLayout();
    setReturnScreen(Form1099MISC(), std::move(module), cboAmount, lblTaxCount);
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
    return EntryScreenWidget::valuesFromScreen();
}

// ---- the three clears ----

void frm1099MISC::Clear1099MISC()
{
    clearDepth(ClearDepth::Full);
    lblTaxCount->hide();
    HideAmount();
    cmdSave->setEnabled(false);
    if (!navigator() || navigatorState().payerText == NavigatorState::selectPayerText())
        cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    SetBChange(false);
}

void frm1099MISC::Clear1099MISCEmp()
{
    clearDepth(ClearDepth::Recipient);
    lblTaxCount->hide();
    lblSelect->hide();
    cboAmount->hide();
}

void frm1099MISC::Clear99MISC()
{
    clearDepth(ClearDepth::Return);
}

// ---- payer and recipient blocks, loading a saved return ----

void frm1099MISC::SetSSN1099MISC(const QString& strSSNIn)
{
    setCurrentTin(strSSNIn);
}

void frm1099MISC::SetCompInfo()
{
    loadPayerBlock();
}

void frm1099MISC::SetInfo()
{
    loadPartyBlocks(currentTin());
}

void frm1099MISC::SetLineObj1099MISC()
{
    LoadRecord1099();
}

void frm1099MISC::LoadRecord1099()
{
    loadReturnRecord();
    const QString head = txt_EE_SSN->text().left(3);
    lblSSNMessage->setVisible(head == QLatin1String("000") || head == QLatin1String("00-"));
    SetBChange(false);
}

void frm1099MISC::FormatAmounts()
{
    formatAmounts();
}

// ---- saving ----

void frm1099MISC::Insert1099MISC()
{
    insertFirstReturn();
}

bool frm1099MISC::Update1099MISC()
{
    return updateReturn();
}

void frm1099MISC::SaveNewEmp()
{
    saveNewReturn();
}

void frm1099MISC::Display1099MISCCount()
{
    showTransactionLines();
}

// ---- checks ----

bool frm1099MISC::Verify1099MISC()
{
    return verifyReturn();
}

bool frm1099MISC::DataEditted1099MISC()
{
    return askAboutUnsavedData();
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
