#include "Navigator.h"

#include "DBObj.h"
#include "FormTypes.h"
#include "NavigatorFormOptions.h"
#include "NavigatorGlobals.h"
#include "PayerHandOver.h"
#include "Prompter.h"
#include "SaveOutcome.h"
#include "SavedReturnQuestion.h"
#include "Transaction.h"
#include "W2ScreenTasks.h"

#include <QStringBuilder>
#include <QVariantList>

namespace {

const int kInformation = 64;
const int kExclamation = 48;

// A key box's text as a bound value: a number when it reads as one.
QVariant keyValue(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(number) : QVariant(text);
}

} // namespace

void Navigator::saveCommand()
{
    gNewFormSaved = false;
    gFormUpdateDone = false;
    EntryScreen* entryScreen = NavigatorFormOptions::byKey(m_state.formKey) ? screen() : nullptr;

    // What the screen stored, as its members answer it.
    bool stored = false;
    switch (m_state.mode) {
    case NavigatorMode::New:
        stored = saveInNewMode(Offered<ReturnEntryScreen>(entryScreen));
        if (!stored)
            return;
        break;
    case NavigatorMode::Normal:
        if (!saveOutsideNewMode(entryScreen, stored))
            return;
        break;
    case NavigatorMode::Undelete:
        yieldOnce();
        break;
    }
    // A summary form's save ends with its own notice: the tail's rebuild, clean-up,
    // counters and message belong to the saves of returns.
    if (stored && !summaryKey())
        commonTail();
}

bool Navigator::checkRecipientOnFile(const ReturnEntryScreen& entryScreen, const QString& tin, bool& onFile)
{
    // The recipient is looked up under the payer of the shown return. A screen still
    // showing another payer's return than the one chosen on the panel is not saved: it
    // would store the return, and perhaps a second recipient, under the wrong payer.
    std::optional<qint64> payerKey = m_state.payerKey;
    const QString screenKey = entryScreen.PayerKeyText().trimmed();
    if (!screenKey.isEmpty()) {
        bool ok = false;
        const qint64 shown = screenKey.toLongLong(&ok);
        if (!ok || shown != m_state.payerKey) {
            m_prompter.msgBox(QStringLiteral("The return on the screen belongs to another payer than the one "
                                             "chosen, so nothing was saved. Please choose the return again."),
                              kExclamation, FormTitle(m_state.formKey));
            return false;
        }
        payerKey = shown;
    }
    const std::optional<bool> found = CountPersonSSN(m_db, tin, m_state.formKey, payerKey);
    if (!found) {
        m_prompter.msgBox(QStringLiteral("The recipient's TIN could not be checked against the payer's "
                                         "recipients, so nothing was saved. Please try again."),
                          kExclamation, FormTitle(m_state.formKey));
        return false;
    }
    onFile = *found;
    return true;
}

bool Navigator::saveOutsideNewMode(EntryScreen* entryScreen, bool& stored)
{
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    if (options && entryScreen) {
        switch (options->saveKind) {
        case SaveKind::Regular:
        case SaveKind::W2:
            if (ReturnEntryScreen* returnForm = Offered<ReturnEntryScreen>(entryScreen)) {
                if (!saveReturn(*returnForm, options->saveKind, options->printedReset))
                    return false;
                stored = true;
            }
            break;
        case SaveKind::UpdateOnly: {
            {
                Transaction tx(m_db);
                stored = entryScreen->Update();
                if (stored && !CommitSave(m_db, tx, m_prompter, FormTitle(m_state.formKey)))
                    return false;
            }
            // A return the user leaves not completed ends the save here: nothing is rebuilt
            // or refreshed for it.
            if (SavedReturnQuestion* question = Offered<SavedReturnQuestion>(entryScreen); question && stored)
                stored = question->AskAfterSave();
            break;
        }
        case SaveKind::VerifiedUpdate:
            if (entryScreen->Verify()) {
                Transaction tx(m_db);
                stored = entryScreen->Update();
                if (stored && !CommitSave(m_db, tx, m_prompter, FormTitle(m_state.formKey)))
                    return false;
            }
            break;
        }
    }

    // The panel is unlocked.
    m_state.recipientTin.clear();
    enablePanelAfterCommand();
    if (!summaryKey() && !m_state.newEnabled) {
        m_state.mode = NavigatorMode::New;
        deleteCommand();
    }
    return true;
}

bool Navigator::saveReturn(ReturnEntryScreen& entryScreen, SaveKind kind, PrintedReset reset)
{
    bool onFile = false;
    if (!checkRecipientOnFile(entryScreen, entryScreen.RecipientTinText(), onFile))
        return false;
    if (!entryScreen.Verify()) {
        // Rejected: each Delete button whose New button is off reads "&Cancel".
        if (!m_state.newEnabled)
            m_state.mode = NavigatorMode::New;
        if (!entryScreen.NewEnabled())
            entryScreen.SetDeleteCaption(QStringLiteral("&Cancel"));
        return false;
    }
    Transaction tx(m_db);
    const bool written = onFile ? (!m_state.topList || entryScreen.Insert()) && entryScreen.Update()
                                : entryScreen.SaveNew();
    if (!written)
        return false;  // nothing written: the transaction rolls back
    if (!resetPrinted(entryScreen, reset)) {
        // The return's printed marks could not be reset: nothing of the save is kept.
        TellNotSaved(m_db, m_prompter, FormTitle(m_state.formKey));
        return false;
    }
    if (kind == SaveKind::W2) {
        entryScreen.TaxCount();
        // A W-2 is saved together with its payer's W-3 totals, or not at all.
        W2ScreenTasks* tasks = Offered<W2ScreenTasks>(&entryScreen);
        if (tasks && !entryScreen.BoxText(QStringLiteral("txtLName")).isEmpty() && !tasks->W3Task()) {
            TellNotSaved(m_db, m_prompter, FormTitle(m_state.formKey), W3NotRebuilt());
            return false;
        }
    }
    // What the screen tells of the save, and the clearing of its change mark, follow the
    // commit; a commit that fails is told instead, and the screen keeps its edits.
    return CommitSave(m_db, tx, m_prompter, FormTitle(m_state.formKey));
}

bool Navigator::resetPrinted(ReturnEntryScreen& entryScreen, PrintedReset reset)
{
    if (reset == PrintedReset::None || entryScreen.BoxText(QStringLiteral("txtCorrected")) != QLatin1String("X"))
        return true;
    const FormType* type = FormTypes::byKey(m_state.formKey);
    if (!type)
        return true;
    QString sql = QStringLiteral("UPDATE [") % type->Table
                  % QStringLiteral("] SET PRINTED = 0 WHERE COMPFEDID = ? AND PERSID = ?");
    QVariantList params{keyValue(entryScreen.BoxText(QStringLiteral("txtCompanyID"))),
                        keyValue(entryScreen.BoxText(QStringLiteral("txtPersID")))};
    if (reset == PrintedReset::Return) {
        sql += QStringLiteral(" AND ID_Client = ?");
        params.append(entryScreen.BoxText(QStringLiteral("lblIDClient")));
    }
    return m_db.Execute(sql, params, QStringLiteral("Reset Printed")) == 0;
}

bool Navigator::storeW2CNew(ReturnEntryScreen& entryScreen)
{
    const QString title = QStringLiteral("W-2C");
    const QString ssn = entryScreen.RecipientTinText();
    if (ssn.isEmpty() || ssn.size() != 11) {
        m_prompter.msgBox(QStringLiteral("Please enter Social Security number."), kInformation, title);
        return false;
    }
    if (!entryScreen.TaxCountShown()) {
        bool onFile = false;
        if (!checkRecipientOnFile(entryScreen, ssn, onFile))
            return false;
        if (onFile) {
            m_prompter.msgBox(QStringLiteral("Social Security number currently in use. Please try another."),
                              kExclamation, title);
            entryScreen.FocusBox(QStringLiteral("txtCorrectSSN"));
            return false;
        }
    }
    if (entryScreen.BoxText(QStringLiteral("txtFirst")).isEmpty()) {
        m_prompter.msgBox(QStringLiteral("Please enter employee's first name."), kInformation, title);
        entryScreen.FocusBox(QStringLiteral("txtFirst"));
        return false;
    }
    if (entryScreen.BoxText(QStringLiteral("txtLast")).isEmpty()) {
        m_prompter.msgBox(QStringLiteral("Please enter employee's last name."), kInformation, title);
        entryScreen.FocusBox(QStringLiteral("txtLast"));
        return false;
    }
    return true;
}

bool Navigator::saveInNewMode(ReturnEntryScreen* entryScreen)
{
    bool stored = false;
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    if (options && !options->summary && entryScreen) {
        // The W-2C checks end the command at once; the other screens' check only decides
        // whether the return is stored.
        const bool w2c = m_state.formKey == QLatin1String("W2C");
        const bool passed = w2c ? storeW2CNew(*entryScreen) : entryScreen->Verify();
        if (w2c && !passed)
            return false;
        if (passed) {
            {
                Transaction tx(m_db);
                stored = entryScreen->SaveNew();
                // Otherwise nothing was written: the transaction rolls back.
                if (stored)
                    stored = CommitSave(m_db, tx, m_prompter, FormTitle(m_state.formKey));
            }
            // The new row is written whatever the answer, so the navigator leaves new mode
            // either way: staying in it would store the return a second time at the next Save.
            if (SavedReturnQuestion* question = Offered<SavedReturnQuestion>(entryScreen); question && stored)
                question->AskAfterSave();
        }
        yieldOnce();
        entryScreen->EnablePrint();
        entryScreen->SetDeleteCaption(QStringLiteral("&Delete"));
    }
    yieldOnce();
    if (!stored)
        return false;

    // A rebuild not kept here is run again by the tail after the reload, which tells the
    // failure where that one is not kept either.
    rebuildSummaries(entryScreen, true);
    leaveNewModeAfterSave();
    return true;
}

WorkOutcome Navigator::rebuildSummaries(EntryScreen* entryScreen, bool testCorrected)
{
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    waitMs(200);
    // One unit of work: the transmittals agree with each other and with the returns, or
    // stay as they were. No event pass runs inside it.
    const WorkOutcome rebuilt = RunUnitOfWork(m_db, [&] {
        if (!m_summaries.BuildTemp1096(m_db, m_state.payerKey, m_state.formKey, progress()))
            return false;
        if (options && options->rebuilds1094B && !m_summaries.Build1094B(m_db, m_state.payerKey, progress()))
            return false;
        if (options && options->rebuilds1094C) {
            if (!m_summaries.Build1094C(m_db, m_state.payerKey, progress()))
                return false;
            // Right after a new return only a corrected one touches the corrected row.
            const bool corrected = !testCorrected
                                   || (entryScreen
                                       && entryScreen->BoxText(QStringLiteral("txtCorrected")) == QLatin1String("X"));
            if (corrected && !m_summaries.Build1094CCorrected(m_db, m_state.payerKey, progress()))
                return false;
        }
        return true;
    });
    waitMs(200);
    return rebuilt;
}

void Navigator::leaveNewModeAfterSave()
{
    m_state.saveReadsEdit = true;
    m_state.newEnabled = true;
    m_state.mode = NavigatorMode::Normal;
    m_payerComboText = m_state.payerText;
    payerChoice(m_state.payerText, std::nullopt);
    yieldOnce();
    enablePanelAfterCommand();
}

void Navigator::commonTail()
{
    // The save is committed by now: what follows is work of its own, and where the data
    // file does not take it, that is told beside the save.
    QStringList notDone;
    QString reason;
    const auto failed = [&](const WorkOutcome& outcome, const QString& what) {
        notDone << what;
        if (reason.isEmpty())
            reason = outcome.reason;
    };
    if (const WorkOutcome rebuilt = rebuildSummaries(screen(), false); !rebuilt)
        failed(rebuilt, QStringLiteral("the transmittal totals of this payer could not be brought up to date"));

    // Recipients without a TIN are no recipients, whichever payer they were left under.
    const WorkOutcome cleared = RunUnitOfWork(m_db, [this] {
        return m_db.Execute(QStringLiteral("DELETE FROM PERSON WHERE SSN = '';"),
                            QStringLiteral("Delete PERSON Blank record"))
               == 0;
    });
    if (!cleared)
        failed(cleared, QStringLiteral("the recipients without a TIN could not be removed"));
    yieldOnce();

    const QString recipients = QStringLiteral(" recipients");
    if (m_state.topList) {
        const qsizetype selected = m_recipientSelection.value_or(-1);
        const auto before = static_cast<qsizetype>(m_recipients.size());
        if (selected < before - 1) {
            cboSort_Click();
            yieldOnce();
            const auto after = static_cast<qsizetype>(m_recipients.size());
            if (after == before)
                SetRecipientSelection(selected + 1);
            else if (after < before)
                SetRecipientSelection(selected);
            const qsizetype position = m_recipientSelection ? *m_recipientSelection + 1 : 0;
            m_count1 = CountCaption(position, static_cast<qsizetype>(m_recipients.size()), recipients);
        } else {
            SetRecipientSelection(before - 1);
            cboSort_Click();
            yieldOnce();
            m_count1 = CountCaption(static_cast<qsizetype>(m_recipients.size()), recipients);
        }
    }
    m_count2 = CountCaption(static_cast<qsizetype>(m_finished.size()), recipients);
    if (!notDone.isEmpty())
        TellNotDone(m_prompter,
                    QStringLiteral("Tax form has been saved, but ") % notDone.join(QStringLiteral(", and "))
                        % QLatin1Char('.'),
                    reason, FormTitle(m_state.formKey), MsgIcon::Exclamation);
    else if (m_state.bottomList)
        m_prompter.msgBox(QStringLiteral("Tax form has been saved."), kInformation, FormTitle(m_state.formKey));
    yieldOnce();
}
