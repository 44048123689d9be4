#include "Navigator.h"

#include "DBObj.h"
#include "FormTypes.h"
#include "NavigatorFormOptions.h"
#include "NavigatorGlobals.h"
#include "Prompter.h"
#include "OwnReturnDelete.h"
#include "SaveOutcome.h"
#include "VoidReach.h"
#include "W2ScreenTasks.h"

#include <QStringBuilder>

#include <utility>

namespace {

const int kExclamation = 48;
const int kYesNoExclamation = 52;

QString voidKeyBoxText(const ReturnEntryScreen& entryScreen, VoidKeyBox box)
{
    switch (box) {
    case VoidKeyBox::RecipientTin: return entryScreen.RecipientTinText();
    case VoidKeyBox::PayerBox: return entryScreen.PayerBoxText();
    case VoidKeyBox::FirstName: return entryScreen.BoxText(QStringLiteral("txt_FName"));
    case VoidKeyBox::None: break;
    }
    return {};
}

bool hasVoidBox(VoidKind kind)
{
    return kind == VoidKind::Mark || kind == VoidKind::W2 || kind == VoidKind::Form1095B
           || kind == VoidKind::Form1095C;
}

} // namespace

void Navigator::deleteCommand()
{
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    const QString title = options && !options->summary ? options->title : QString();
    const QString question = QStringLiteral("Are you sure you want to delete this ") % title
                             % QStringLiteral(" transaction?");

    if (!NavigatorState::namesPayer(m_state.payerText)) {
        m_prompter.msgBox(QStringLiteral("Please select a payer (company)."), kExclamation, QStringLiteral("Tax Form"));
        return;
    }
    const QString& key = m_state.formKey;
    if (key == QLatin1String("W3")) {
        m_prompter.msgBox(QStringLiteral("Please delete a W-2 form, not W-3."), kExclamation, QStringLiteral("W-3"));
        return;
    }
    if (key == QLatin1String("1096")) {
        m_prompter.msgBox(QStringLiteral("Please delete a 1099 form, not 1096."), kExclamation, QStringLiteral("1096"));
        return;
    }
    if (key == QLatin1String("1094B")) {
        m_prompter.msgBox(QStringLiteral("Please delete a 1095-B form, not 1094-B."), kExclamation,
                          QStringLiteral("1094-B"));
        return;
    }
    if (key == QLatin1String("1094C")) {
        m_prompter.msgBox(QStringLiteral("Please delete a 1095-C form, not 1094-C."), kExclamation,
                          QStringLiteral("1094-C"));
        return;
    }

    EntryScreen* entryScreen = options ? screen() : nullptr;
    switch (m_state.mode) {
    case NavigatorMode::Normal:
        voidBranch(entryScreen, title, question);
        break;
    case NavigatorMode::Undelete:
        undeleteBranch(Offered<ReturnEntryScreen>(entryScreen));
        break;
    case NavigatorMode::New:
        cancelBranch(Offered<ReturnEntryScreen>(entryScreen));
        break;
    }
}

void Navigator::cancelBranch(ReturnEntryScreen* entryScreen)
{
    m_state.mode = NavigatorMode::Normal;
    m_state.deleteEnabled = false;
    m_state.newEnabled = true;
    m_controls.recipientListEnabled = true;
    m_controls.finishedListEnabled = true;
    SetRecipientSelection(std::nullopt, false);
    SetFinishedSelection(std::nullopt, false);
    m_controls.payerComboEnabled = true;
    m_controls.payerBoxEnabled = true;
    m_controls.sortEnabled = true;
    enableSearch(true);
    m_controls.searchButtonEnabled = true;

    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    if (!entryScreen || !options || options->summary)
        return;
    if (options->cancelClearsAll)
        entryScreen->FullClear();
    else
        entryScreen->RecipientClear();
    yieldOnce();
    entryScreen->LeaveNewMode();
}

void Navigator::undeleteBranch(ReturnEntryScreen* entryScreen)
{
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    if (!entryScreen || !options || options->summary)
        return;
    if (options->undeleteEmptiesVoid)
        entryScreen->SetVoidMark(QString());

    // The rows the void changed are put back as they were stored before it, instead of
    // saving the emptied screen over a return the void has already removed.
    std::vector<StoredRows> now;
    QString refusal = m_undo ? restoreRefusal(*m_undo, now) : QStringLiteral("nothing of it was kept.");
    // A data file that does not take the rows back now may take them later: the offer
    // stands, and the same press tries again.
    if (refusal.isEmpty() && !restoreVoided(*m_undo, now, options->title, refusal) && refusal.isEmpty())
        return;
    if (!refusal.isEmpty()) {
        EndUndeleteOffer();
        m_state.mode = NavigatorMode::Normal;
        entryScreen->SetDeleteCaption(QStringLiteral("&Delete"));
        m_prompter.msgBox(QStringLiteral("The voided ") % options->title
                              % QStringLiteral(" return could not be restored: ") % refusal,
                          kExclamation, options->title);
        return;
    }
    const VoidUndo undo = *std::exchange(m_undo, std::nullopt);
    m_state.mode = NavigatorMode::Normal;
    entryScreen->SetDeleteCaption(QStringLiteral("&Delete"));

    // The lists and counters count the return again; it is shown through its line of the
    // finished list, chosen as it was before the void, with the counters the panel showed
    // then.
    cboSort_Click();
    yieldOnce();
    ShowFormCount();
    yieldOnce();
    for (std::size_t i = 0; i < m_finished.size(); ++i) {
        const ListLine& line = m_finished[i];
        if (line.persId == undo.persId && line.clientId == undo.clientId) {
            m_state.bottomList = true;
            SetFinishedSelection(static_cast<qsizetype>(i));
            SetCounts(undo.count1, undo.count2);
            break;
        }
    }
}

std::optional<Navigator::VoidUndo> Navigator::keepVoidedRows(ReturnEntryScreen& entryScreen)
{
    const VoidReach* reach = Offered<VoidReach>(&entryScreen);
    if (!reach)
        return std::nullopt;
    const std::optional<VoidScope> scope = reach->VoidScopeOfShownReturn();
    if (!scope || scope->Rows.empty())
        return std::nullopt;
    VoidUndo undo;
    undo.formKey = m_state.formKey;
    undo.payerKey = m_state.payerKey;
    undo.persId = scope->PersId;
    undo.clientId = scope->ClientId;
    undo.count1 = m_count1;
    undo.count2 = m_count2;
    std::vector<RowScope> rowScopes = scope->Rows;
    // The 1096 the void rebuilds, with what the user saved in it (its final mark, the
    // payer's TIN as typed there).
    const FormType* type = FormTypes::byKey(m_state.formKey);
    if (type && type->SummaryKey == QLatin1String("1096") && m_state.payerKey) {
        for (RowScope& rows : m_summaries.RowsOfBuildTemp1096(*m_state.payerKey, m_state.formKey))
            rowScopes.push_back(std::move(rows));
    }
    for (const RowScope& rows : rowScopes) {
        std::optional<StoredRows> read = ReadRows(m_db, rows);
        if (!read)
            return std::nullopt;
        undo.before.push_back(std::move(*read));
    }
    return undo;
}

void Navigator::openUndeleteOffer()
{
    if (!m_undo)
        return;
    bool voided = false;
    for (const StoredRows& before : m_undo->before) {
        std::optional<StoredRows> now = ReadRows(m_db, before.Scope);
        if (!now) {
            EndUndeleteOffer();
            return;
        }
        voided = voided || !SameRows(before, *now);
        m_undo->after.push_back(std::move(*now));
    }
    // A void that wrote nothing has nothing to take back.
    if (!voided) {
        EndUndeleteOffer();
        return;
    }
    m_state.mode = NavigatorMode::Undelete;
    showOfferOnScreen(m_undo->formKey, true);
    Q_EMIT changed();
}

QString Navigator::restoreRefusal(const VoidUndo& undo, std::vector<StoredRows>& now)
{
    if (undo.formKey != m_state.formKey || undo.payerKey != m_state.payerKey)
        return QStringLiteral("another form type or payer is shown now.");
    for (std::size_t i = 0; i < undo.before.size(); ++i) {
        std::optional<StoredRows> read = ReadRows(m_db, undo.before[i].Scope);
        if (!read) {
            // Not read now: the unit of work that puts them back reads them again, and
            // tells why where it cannot either.
            now.clear();
            return {};
        }
        // Only what the void itself left is turned back; a change made since is kept.
        if (!undo.after.empty() && !SameRows(*read, undo.after[i]))
            return i == 0 ? QStringLiteral("a return of this recipient has been stored or changed since.")
                          : QStringLiteral("the data it was stored with has changed since.");
        now.push_back(std::move(*read));
    }
    return {};
}

bool Navigator::restoreVoided(const VoidUndo& undo, const std::vector<StoredRows>& now, const QString& title,
                              QString& refusal)
{
    const WorkOutcome restored = RunUnitOfWork(m_db, [&] {
        // Rows that could not be read before are read here, inside the unit, and are
        // judged as those were.
        std::vector<StoredRows> read;
        const std::vector<StoredRows>* rows = &now;
        if (now.size() != undo.before.size()) {
            refusal = restoreRefusal(undo, read);
            if (!refusal.isEmpty() || read.size() != undo.before.size())
                return false;
            rows = &read;
        }
        // The transmittal rows the void rebuilt (the 1096, the W-2's W-3) are among them:
        // they come back as the user saved them, not rebuilt.
        for (std::size_t i = 0; i < undo.before.size(); ++i) {
            if (!WriteRowsBack(m_db, (*rows)[i], undo.before[i]))
                return false;
        }
        return true;
    });
    if (!restored && refusal.isEmpty())
        TellNotDone(m_prompter, QStringLiteral("The voided ") % title % QStringLiteral(" return was not restored."),
                    restored.reason, title, MsgIcon::Critical);
    return restored.kept;
}

void Navigator::refreshAfterVoid(ReturnEntryScreen* entryScreen)
{
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    if (options && options->voidKind == VoidKind::W2) {
        if (entryScreen && entryScreen->BoxText(QStringLiteral("txt1")) == QLatin1String("0.00"))
            lstEmployee_Click();
        else
            lstFinishedW2_Click();
    } else if (m_state.finishedIndex) {
        // A chosen line, or -1 after a refill: lblFinishedIndex is not empty.
        lstFinishedW2_Click();
    } else {
        lstEmployee_Click();
    }
}

void Navigator::voidBranch(EntryScreen* entryScreen, const QString& title, const QString& question)
{
    m_undo.reset();   // a void is never taken back after another Delete
    if (!m_state.bottomList && !m_finished.empty()) {
        m_prompter.msgBox(QStringLiteral("Please select a recipient/payee before deleting its tax record."),
                          kExclamation, title);
        return;
    }
    // A delete the data file does not take leaves the panel as it was before the command.
    const auto lockBack = [this, newEnabled = m_state.newEnabled, recipientList = m_controls.recipientListEnabled,
                           finishedList = m_controls.finishedListEnabled] {
        m_state.newEnabled = newEnabled;
        m_controls.recipientListEnabled = recipientList;
        m_controls.finishedListEnabled = finishedList;
    };
    m_state.newEnabled = true;
    m_controls.recipientListEnabled = true;
    m_controls.finishedListEnabled = true;

    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    const VoidKind kind = options ? options->voidKind : VoidKind::None;
    ReturnEntryScreen* returnForm = Offered<ReturnEntryScreen>(entryScreen);
    if (m_finishedSelection) {
        if (m_prompter.msgBox(question, kYesNoExclamation, title) == MsgResult::No) {
            if (returnForm && hasVoidBox(kind))
                returnForm->SetVoidMark(QString());
            return;
        }
    }

    if (entryScreen && kind != VoidKind::None) {
        if (options->voidKeyBox != VoidKeyBox::None
            && (!returnForm || voidKeyBoxText(*returnForm, options->voidKeyBox).isEmpty()))
            return;

        // A delete the data file does not take has been told and changed nothing: the
        // command ends with the panel as it was.
        OwnReturnDelete* own = Offered<OwnReturnDelete>(entryScreen);
        switch (kind) {
        case VoidKind::Mark:
        case VoidKind::W2:
        case VoidKind::Form1095B:
        case VoidKind::Form1095C:
        case VoidKind::W2G:
            if (returnForm && !voidReturn(*returnForm, kind, title)) {
                lockBack();
                return;
            }
            break;
        case VoidKind::W2C:
            if (own && !own->DeleteReturn()) {
                lockBack();
                return;
            }
            refreshAfterVoid(returnForm);
            if (returnForm)
                returnForm->SetDeleteCaption(QStringLiteral("&Delete"));
            break;
        case VoidKind::W3C:
            if (own && !own->DeleteReturn()) {
                lockBack();
                return;
            }
            break;
        case VoidKind::None:
            break;
        }
    }

    // Common end. The Undelete of a void stays offered after it.
    m_state.mode = m_undo ? NavigatorMode::Undelete : NavigatorMode::Normal;
    cboSort_Click();
    yieldOnce();
    ShowFormCount();
    yieldOnce();
    // The screen's record buttons are usable again (the W-2G screen's too); the W-3C
    // screen keeps its own.
    if (returnForm && kind != VoidKind::None && kind != VoidKind::W3C) {
        returnForm->EnableSave();
        returnForm->EnableNew();
        returnForm->EnableDelete();
    }
    yieldOnce();
    openUndeleteOffer();
}

bool Navigator::voidReturn(ReturnEntryScreen& entryScreen, VoidKind kind, const QString& title)
{
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    const FormType* type = FormTypes::byKey(m_state.formKey);
    const bool undoable = kind == VoidKind::Mark || kind == VoidKind::W2;
    m_undo.reset();

    // The void is one unit of work: the marked row, its removal and the rebuilt
    // transmittal; the refresh below runs after it is committed. The rows it can change
    // are read first, inside it, for the Undelete. A void the data file does not take
    // changes nothing: the screen shows the return again as it is stored, and the panel
    // stays as it was.
    std::optional<VoidUndo> undo;
    QString notDone = QStringLiteral("The ") % title % QStringLiteral(" return was not deleted.");
    const auto work = [&] {
        undo = undoable ? keepVoidedRows(entryScreen) : std::nullopt;
        if (kind == VoidKind::Mark || kind == VoidKind::W2 || kind == VoidKind::W2G)
            entryScreen.ReturnClear();
        if (kind != VoidKind::W2G)
            entryScreen.SetVoidMark(QStringLiteral("X"));
        if (!entryScreen.Update())
            return false;
        // A W-2 is voided together with its payer's W-3 totals, or not at all.
        if (kind == VoidKind::W2) {
            W2ScreenTasks* tasks = Offered<W2ScreenTasks>(&entryScreen);
            if (tasks && !tasks->W3Task()) {
                notDone = QStringLiteral("The ") % title % QStringLiteral(" return was not deleted: ") % W3NotRebuilt();
                return false;
            }
        }
        if (options && options->resetTaxSwitchAfterVoid && !resetTaxSwitch())
            return false;
        if (type && type->SummaryKey == QLatin1String("1096")
            && !m_summaries.BuildTemp1096(m_db, m_state.payerKey, m_state.formKey, progress()))
            return false;
        if (kind == VoidKind::Form1095B && !m_summaries.Build1094B(m_db, m_state.payerKey, progress()))
            return false;
        if (kind == VoidKind::Form1095C
            && !(m_summaries.Build1094C(m_db, m_state.payerKey, progress())
                 && m_summaries.Build1094CCorrected(m_db, m_state.payerKey, progress())))
            return false;
        return true;
    };
    const auto restore = [&] {
        entryScreen.BindRecord();
        entryScreen.DisplayDate();
    };
    if (!RunUnitOfWork(m_db, m_prompter, notDone, title, work, restore))
        return false;
    m_undo = std::move(undo);
    if (kind == VoidKind::Form1095B)
        entryScreen.ReturnClear();
    if (kind == VoidKind::Form1095C)
        entryScreen.RecipientClear();

    // Only a void whose rows were kept can be taken back: one whose rows could not be read
    // offers no Undelete, not even while it reloads the panel.
    if (undoable && m_undo) {
        m_state.mode = NavigatorMode::Undelete;
        m_undeleteOpen = true;
        entryScreen.SetDeleteCaption(QStringLiteral("Undelete"));
    }
    refreshAfterVoid(&entryScreen);
    m_undeleteOpen = false;
    entryScreen.SetDeleteCaption(UndeleteOffered() ? QStringLiteral("Undelete") : QStringLiteral("&Delete"));
    return true;
}

bool Navigator::resetTaxSwitch()
{
    // The recipient keeps the form type's flag only while a return of the type is left.
    const FormType* type = FormTypes::byKey(m_state.formKey);
    if (!type || type->PersonFlagColumn.isEmpty() || !m_state.payerKey)
        return true;
    const QString sql = QStringLiteral("UPDATE PERSON SET [") % type->PersonFlagColumn
                        % QStringLiteral("] = 0 WHERE COMPANYID = ? AND NOT EXISTS (SELECT 1 FROM [") % type->Table
                        % QStringLiteral("] r WHERE r.COMPFEDID = PERSON.COMPANYID AND r.PERSID = PERSON.PersID)");
    return m_db.Execute(sql, QVariantList{*m_state.payerKey}, QStringLiteral("ReSet Tax Switch")) == 0;
}
