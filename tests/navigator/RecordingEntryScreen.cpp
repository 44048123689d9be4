#include "RecordingEntryScreen.h"

#include "FormTypes.h"
#include "NavigatorGlobals.h"

QStringList RecordingEntryScreen::callsSince(const QString& from) const
{
    const qsizetype at = from.isEmpty() ? 0 : calls.indexOf(from);
    return at < 0 ? QStringList() : calls.mid(at);
}

void RecordingEntryScreen::recordSetBChange(bool value)
{
    calls << QStringLiteral("SetBChange:%1").arg(value ? QStringLiteral("true") : QStringLiteral("false"));
    changed = value;
}

void RecordingEntryScreen::recordFullClear()
{
    calls << QStringLiteral("FullClear");
    payerBox.clear();
    recipientTin.clear();
    voidMark.clear();
    changed = false;
}

bool RecordingEntryScreen::recordUpdate()
{
    calls << QStringLiteral("Update");
    const bool written = onUpdate ? onUpdate() : updateAnswer;
    if (written)
        gFormUpdateDone = true;
    return written;
}

bool RecordingEntryScreen::recordVerify()
{
    calls << QStringLiteral("Verify");
    return verifyAnswer;
}

// ---- return screens ----

void RecordingReturnScreen::RecipientClear()
{
    calls << QStringLiteral("RecipientClear");
    recipientTin.clear();
    voidMark.clear();
}

void RecordingReturnScreen::ReturnClear()
{
    calls << QStringLiteral("ReturnClear");
    voidMark.clear();
}

void RecordingReturnScreen::TaxClear()
{
    calls << QStringLiteral("TaxClear");
    voidMark.clear();
}

void RecordingReturnScreen::SetTin(const QString& tin)
{
    calls << QStringLiteral("SetTin:") + tin;
}

void RecordingReturnScreen::LoadPayer()
{
    calls << QStringLiteral("LoadPayer");
    payerBox = QStringLiteral("Payer shown");
}

void RecordingReturnScreen::LoadRecipient() { calls << QStringLiteral("LoadRecipient"); }
bool RecordingReturnScreen::Insert()
{
    calls << QStringLiteral("Insert");
    return true;
}

bool RecordingReturnScreen::SaveNew()
{
    calls << QStringLiteral("SaveNew");
    gNewFormSaved = true;
    if (onSaveNew)
        onSaveNew();
    if (saveNewRunsUpdate)
        Update();
    return gFormUpdateDone;
}

bool RecordingReturnScreen::DataEdited()
{
    calls << QStringLiteral("DataEdited");
    return dataEditedAnswer;
}

void RecordingReturnScreen::HideAmount() { calls << QStringLiteral("HideAmount"); }
void RecordingReturnScreen::TaxCount() { calls << QStringLiteral("TaxCount"); }

void RecordingReturnScreen::SetVoidMark(const QString& mark)
{
    calls << QStringLiteral("SetVoidMark:") + mark;
    voidMark = mark;
}

void RecordingReturnScreen::FocusBox(const QString& box) { calls << QStringLiteral("FocusBox:") + box; }
void RecordingReturnScreen::EnterNewMode() { calls << QStringLiteral("EnterNewMode"); }
void RecordingReturnScreen::LeaveNewMode() { calls << QStringLiteral("LeaveNewMode"); }
void RecordingReturnScreen::SetScreenCaption(const QString& caption) { calls << QStringLiteral("SetScreenCaption:") + caption; }
void RecordingReturnScreen::EnableNoticeTimer() { calls << QStringLiteral("EnableNoticeTimer"); }
void RecordingReturnScreen::SetSaveCaption(const QString& caption) { calls << QStringLiteral("SetSaveCaption:") + caption; }
void RecordingReturnScreen::EnableSave() { calls << QStringLiteral("EnableSave"); }
void RecordingReturnScreen::EnableNew() { calls << QStringLiteral("EnableNew"); }
void RecordingReturnScreen::SetDeleteCaption(const QString& caption) { calls << QStringLiteral("SetDeleteCaption:") + caption; }
void RecordingReturnScreen::EnableDelete() { calls << QStringLiteral("EnableDelete"); }
void RecordingReturnScreen::EnablePrint() { calls << QStringLiteral("EnablePrint"); }
bool RecordingReturnScreen::W3Task()
{
    calls << QStringLiteral("W3Task");
    return w3TaskAnswer;
}
void RecordingReturnScreen::ShowFirstTab() { calls << QStringLiteral("ShowFirstTab"); }
bool RecordingReturnScreen::DeleteReturn()
{
    calls << QStringLiteral("DeleteReturn");
    if (onDeleteReturn)
        onDeleteReturn();
    return true;
}
void RecordingReturnScreen::PopulatePayerInPartIII() { calls << QStringLiteral("PopulatePayerInPartIII"); }
void RecordingReturnScreen::ClearEmployerPart() { calls << QStringLiteral("ClearEmployerPart"); }
void RecordingReturnScreen::ClearIssuerPart() { calls << QStringLiteral("ClearIssuerPart"); }

// ---- summary screens ----

void RecordingSummaryScreen::SetSummaryName(const QString& payerEntry) { calls << QStringLiteral("SetSummaryName:") + payerEntry; }

std::optional<std::vector<ListLine>> RecordingSummaryScreen::FillSummaryList()
{
    calls << QStringLiteral("FillSummaryList");
    return summaryLines;
}

void RecordingSummaryScreen::SetFilingMethod(const QString& method) { calls << QStringLiteral("SetFilingMethod:") + method; }
void RecordingSummaryScreen::DisplayStateInfoAll() { calls << QStringLiteral("DisplayStateInfoAll"); }
void RecordingSummaryScreen::FillStateList() { calls << QStringLiteral("FillStateList"); }
void RecordingSummaryScreen::RemoveDuplicateStates() { calls << QStringLiteral("RemoveDuplicateStates"); }
void RecordingSummaryScreen::ClearYearChoice() { calls << QStringLiteral("ClearYearChoice"); }
bool RecordingSummaryScreen::DeleteReturn()
{
    calls << QStringLiteral("DeleteReturn");
    return true;
}

// ---- the screens of the form keys ----

EntryScreen* RecordingScreens::Screen(const QString& formKey)
{
    return &(*this)[formKey].contract();
}

EntryScreen* RecordingScreens::LoadedScreen(const QString& formKey) const
{
    RecordingEntryScreen* screen = m_screens.value(formKey, nullptr);
    return screen ? &screen->contract() : nullptr;
}

RecordingEntryScreen& RecordingScreens::operator[](const QString& formKey)
{
    auto it = m_screens.find(formKey);
    if (it == m_screens.end()) {
        const FormType* type = FormTypes::byKey(formKey);
        if (type && type->Summary)
            m_owned.push_back(std::make_unique<RecordingSummaryScreen>(formKey));
        else
            m_owned.push_back(std::make_unique<RecordingReturnScreen>(formKey));
        it = m_screens.insert(formKey, m_owned.back().get());
    }
    return **it;
}

bool RecordingReturnScreen::AskAfterSave()
{
    if (!completionAnswer)
        return true;
    calls << QStringLiteral("AskAfterSave");
    gFormUpdateDone = *completionAnswer;
    return *completionAnswer;
}
