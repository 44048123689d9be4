#include "frmEmployees.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "CForm.h"
#include "DBObj.h"
#include "EmployeeCascade.h"
#include "EmployeeKeys.h"
#include "EmployeePropagation.h"
#include "EmployeeRows.h"
#include "FormTypes.h"
#include "PayerScreenGlobals.h"
#include "Prompter.h"
#include "RecipientScreenHost.h"
#include "ScreenLists.h"
#include "TextHelpers.h"
#include "SaveOutcome.h"
#include "frmMasterPayers.h"
#include "modEmployee.h"

namespace {

constexpr int kInformation = static_cast<int>(MsgIcon::Information);
const QString kSelectPayer = QStringLiteral("Select Payer");

}

// --- New and Save ---

RecipientScreenMode frmEmployees::mode() const
{
    if (chkChgMade->isChecked())
        return RecipientScreenMode::Edit;
    if (chkNewRec->isChecked())
        return RecipientScreenMode::Add;
    return RecipientScreenMode::Neither;
}

RecipientOpener frmEmployees::opener() const
{
    RecipientOpener who;
    who.fromEntryScreen = !gPayerEditFromMaster;
    if (who.fromEntryScreen && m_host)
        who.formKey = m_host->navigatorFormKey();
    return who;
}

void frmEmployees::cmdNew_Click()
{
    switch (mode()) {
    case RecipientScreenMode::Edit:
        trimForEdit();
        if (!passesChecks(RecipientCommand::New, RecipientScreenMode::Edit))
            return;
        rebuildDisplayLines();
        if (!saveEdit(false))
            return;
        resetForNextRecipient();
        overviewRefresh();
        break;
    case RecipientScreenMode::Add:
        if (!passesChecks(RecipientCommand::New, RecipientScreenMode::Add) || !insertRecipient())
            return;
        pnlCount->setText(QStringLiteral("Employee (payee) added."));
        startBlink();
        resetForNextRecipient();
        overviewRefresh();
        break;
    case RecipientScreenMode::Neither:
        overviewRefresh();
        break;
    }
}

void frmEmployees::cmdSave_Click()
{
    switch (mode()) {
    case RecipientScreenMode::Edit:
        trimForEdit();
        if (!passesChecks(RecipientCommand::Save, RecipientScreenMode::Edit))
            return;
        rebuildDisplayLines();
        // A recipient the navigator took from the pool has no row of this payer yet.
        if (!saveEdit(txtPersID->text() == QLatin1String("0")))
            return;
        afterSave();
        break;
    case RecipientScreenMode::Add:
        if (!passesChecks(RecipientCommand::Save, RecipientScreenMode::Add) || !insertRecipient())
            return;
        pnlCount->setText(QStringLiteral("Recipient (payee) added."));
        startBlink();
        rebuildDisplayLines();
        afterSave();
        break;
    case RecipientScreenMode::Neither:
        afterSave();
        break;
    }
}

bool frmEmployees::passesChecks(RecipientCommand command, RecipientScreenMode screenMode)
{
    const RecipientRecord recipient = recipientFromScreen();
    StoredRecipientDuplicates duplicates(m_db, recipient);
    const RecipientCheckResult result =
        CheckRecipientForSave(command, screenMode, recipient, opener(), duplicates, m_einPrefixes, m_prompter);
    if (result.passed)
        return true;
    if (result.blink)
        startBlink();
    if (!result.focusTo.isEmpty())
        focusControl(result.focusTo);
    return false;
}

// Edit mode checks and writes the name and address boxes without blanks at their ends.
void frmEmployees::trimForEdit()
{
    for (QLineEdit* box : {txtLName, txtFName, txtName2, txtAddress1, txtAddress2, txtCity, txtLocale, txtPostal}) {
        const QString trimmed = box->text().trimmed();
        if (trimmed != box->text())
            box->setText(trimmed);
    }
}

void frmEmployees::rebuildDisplayLines()
{
    SetFullName();
    SetCityStateZip();
    SetNameList();
}

bool frmEmployees::insertRecipient()
{
    RecipientRecord recipient = recipientFromScreen();
    recipient.Timer1 = false;
    const bool inserted = InsertLine(m_db, m_prompter, recipient);
    showRecipient(recipient);
    return inserted;
}

frmEmployees::UpdateResult frmEmployees::UpdateLine()
{
    RecipientRecord recipient = recipientFromScreen();
    recipient.Timer1 = false;
    const UpdateLineResult result = ::UpdateLine(m_db, m_prompter, recipient);
    if (result == UpdateLineResult::Failed)
        return UpdateResult::Failed;
    showWhenSaved(recipient);
    return result == UpdateLineResult::Updated ? UpdateResult::Updated : UpdateResult::NothingDone;
}

// What the screen shows of a written recipient (its status text and blink, its new key,
// the change mark cleared) once the write is in the data file; nothing when it is not.
void frmEmployees::showWhenSaved(const RecipientRecord& recipient)
{
    TellWhenSaved(m_db, [screen = QPointer<frmEmployees>(this), recipient] {
        if (screen)
            screen->showRecipient(recipient);
    });
}

// The stored recipient's row, its TIN flags and its copies in the returns. Each writer
// tells its own failure; an edit with no stored recipient to write to is told here.
bool frmEmployees::writeStoredRecipient(RecipientRecord& recipient)
{
    const UpdateLineResult updated = ::UpdateLine(m_db, m_prompter, recipient);
    if (updated == UpdateLineResult::NothingDone)
        reportRecipientFailure(m_prompter, recipientNotUpdated(), QString());
    return updated == UpdateLineResult::Updated && CheckTINformat(m_db, m_prompter, recipient)
           && UpdateEmployeeAllForms(m_db, m_prompter, recipient);
}

// The edit of the stored recipient, all or nothing; a recipient of the pool without a row
// of this payer (`addFromPool`) gets one first, and the edit then goes to that row. What
// the screen shows of the save follows its commit. A save that is not kept is told once,
// with its reason (by the writer that failed, or here when the commit failed), and leaves
// the screen as it was: its edits, marked changed.
bool frmEmployees::saveEdit(bool addFromPool)
{
    RecipientRecord recipient = recipientFromScreen();
    recipient.Timer1 = false;
    bool toldByWriter = false;
    const WorkOutcome saved = RunUnitOfWork(m_db, [&] {
        if (addFromPool) {
            recipient.txtNewPersID = NextPersID(m_db, recipient);
            if (!InsertLine(m_db, m_prompter, recipient)) {
                toldByWriter = true;
                return false;
            }
            recipient.txtPersID = recipient.txtNewPersID;
            recipient.insertedSSN = recipient.txtSSN;
        }
        if (!writeStoredRecipient(recipient)) {
            toldByWriter = true;
            return false;
        }
        showWhenSaved(recipient);
        return true;
    });
    if (!saved) {
        if (!toldByWriter)
            reportRecipientFailure(m_prompter, recipientNotUpdated(), saved.reason);
        if (!recipient.focusTo.isEmpty())
            focusControl(recipient.focusTo);
    }
    return saved.kept;
}

void frmEmployees::resetForNextRecipient()
{
    chkChgMade->setChecked(false);
    chkNewRec->setChecked(true);
    ClearLine();
    EnableLine(true);
    cboProvince->setEnabled(false);
    chooseTinKind(TinKind::SSN);
    txtSSN->setFocus();
    txtNewPersID->setText(NextPersID(m_db, recipientFromScreen()));
    stopBlink();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    pnlCount->clear();
}

void frmEmployees::overviewRefresh()
{
    if (!gPayerEditFromForm && m_overview)
        m_overview->cmdEmpList_Click();
}

void frmEmployees::afterSave()
{
    overviewRefresh();
    if (!gPayerEditFromMaster) {
        say(QStringLiteral("Your changes have been saved and all recipient information will now be updated in the "
                           "tax form."),
            kInformation);
        if (m_host) {
            if (m_host->navigatorDeleteCaption() == QLatin1String("&Cancel"))
                m_host->selectNavigatorTopList();
            hide();
            m_host->listRecipients();
            const QString formKey = m_host->navigatorFormKey();
            if (const FormType* type = FormTypes::byKey(formKey); type && !type->Summary)
                m_host->listFinished(formKey);
            m_host->searchNavigator(txtSSN->text());
        }
    }
    unloadScreen();
}

// --- Delete, Blank, Cancel, Help ---

void frmEmployees::cmdDelete_Click()
{
    txtNewPersID->clear();
    if (txtPersID->text().isEmpty())
        return;
    bool found = false;
    bool key = false;
    const QString recipientNumber =
        KeepDigitsAndDot(oPersonBinding ? oPersonBinding->GetFormData(QStringLiteral("PERSID"), found, key)
                                        : txtPersID->text());
    Message question;
    question.text = QStringLiteral("Are you sure to delete this recipient?") + QChar(13)
        + QStringLiteral("This action will also delete ALL tax forms for this recipient. ");
    question.title = QStringLiteral("Recipient Data");
    question.icon = MsgIcon::Question;
    question.buttons = MsgButtons::OKCancel;
    // Deleting takes every return of the recipient with it: it is never the default.
    question.defaultButton = 1;
    if (m_prompter.show(question) != MsgResult::OK)
        return;
    RecipientRecord recipient = recipientFromScreen();
    recipient.txtPersID = recipientNumber;
    if (!DeleteEmpRec(m_db, m_prompter, recipient))
        return;
    ClearLine();
    SetFullName();
    SetCityStateZip();
    SetNameList();
    overviewRefresh();
    unloadScreen();
}

void frmEmployees::cmdBlankScreen_Click()
{
    ClearLine();
    EnableLine(true);
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    chooseTinKind(TinKind::SSN);
    txtNewPersID->setText(NextPersID(m_db, recipientFromScreen()));
    stopBlink();
    pnlCount->setText(QStringLiteral("New recipient/payee"));
}

void frmEmployees::cmdClose_Click()
{
    unloadScreen();
    if (m_host)
        m_host->selectTutorialTab(0);
}

void frmEmployees::cmdHelp_Click()
{
    if (m_host)
        m_host->showHelpTopic(QStringLiteral("Employee0.htm"));
}

void frmEmployees::unloadScreen()
{
    m_closingByCode = true;
    close();
}

void frmEmployees::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the screen as its close box does.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmEmployees::closeEvent(QCloseEvent* event)
{
    if (!m_closingByCode) {
        bool unsaved = bRecipientChanged;
        const bool goBack = CheckUnsavedData(m_prompter, QStringLiteral("Recipient Data"), txtSSN->text(), unsaved);
        bRecipientChanged = unsaved;
        if (goBack) {
            event->ignore();
            return;
        }
    }
    // The main window shows no payer afterwards.
    stopBlink();
    gSummaryPayerName = kSelectPayer;
    gCurrentPayer = kSelectPayer;
    if (m_host) {
        m_host->setMainStatus(QString());
        m_host->setMainPayerCaption(gCurrentPayer);
        m_host->setCompanyIndex(QString::number(-1));
    }
    ReleaseBinding();
    QDialog::closeEvent(event);
}
