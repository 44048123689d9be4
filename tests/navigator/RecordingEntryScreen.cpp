#include "RecordingEntryScreen.h"

#include "NavigatorGlobals.h"

QStringList RecordingEntryScreen::callsSince(const QString& from) const
{
    const qsizetype at = from.isEmpty() ? 0 : calls.indexOf(from);
    return at < 0 ? QStringList() : calls.mid(at);
}

void RecordingEntryScreen::SetBChange(bool value)
{
    calls << QStringLiteral("SetBChange:%1").arg(value ? QStringLiteral("true") : QStringLiteral("false"));
    changed = value;
}

void RecordingEntryScreen::FullClear()
{
    calls << QStringLiteral("FullClear");
    payerBox.clear();
    recipientTin.clear();
    voidMark.clear();
    changed = false;
}

void RecordingEntryScreen::RecipientClear()
{
    calls << QStringLiteral("RecipientClear");
    recipientTin.clear();
    voidMark.clear();
}

void RecordingEntryScreen::ReturnClear()
{
    calls << QStringLiteral("ReturnClear");
    voidMark.clear();
}

void RecordingEntryScreen::TaxClear()
{
    calls << QStringLiteral("TaxClear");
    voidMark.clear();
}

void RecordingEntryScreen::SetTin(const QString& tin)
{
    calls << QStringLiteral("SetTin:") + tin;
}

void RecordingEntryScreen::BindRecord() { calls << QStringLiteral("BindRecord"); }

void RecordingEntryScreen::LoadPayer()
{
    calls << QStringLiteral("LoadPayer");
    payerBox = QStringLiteral("Payer shown");
}

void RecordingEntryScreen::LoadRecipient() { calls << QStringLiteral("LoadRecipient"); }
void RecordingEntryScreen::Insert() { calls << QStringLiteral("Insert"); }

bool RecordingEntryScreen::Update()
{
    calls << QStringLiteral("Update");
    const bool written = onUpdate ? onUpdate() : updateAnswer;
    if (written)
        gFormUpdateDone = true;
    return written;
}

bool RecordingEntryScreen::Verify()
{
    calls << QStringLiteral("Verify");
    return verifyAnswer;
}

void RecordingEntryScreen::SaveNew()
{
    calls << QStringLiteral("SaveNew");
    gNewFormSaved = true;
    if (onSaveNew)
        onSaveNew();
    if (saveNewRunsUpdate)
        Update();
}

bool RecordingEntryScreen::DataEdited()
{
    calls << QStringLiteral("DataEdited");
    return dataEditedAnswer;
}

void RecordingEntryScreen::HideAmount() { calls << QStringLiteral("HideAmount"); }
void RecordingEntryScreen::TaxCount() { calls << QStringLiteral("TaxCount"); }

void RecordingEntryScreen::SetVoidMark(const QString& mark)
{
    calls << QStringLiteral("SetVoidMark:") + mark;
    voidMark = mark;
}

void RecordingEntryScreen::FocusBox(const QString& box) { calls << QStringLiteral("FocusBox:") + box; }
void RecordingEntryScreen::EnterNewMode() { calls << QStringLiteral("EnterNewMode"); }
void RecordingEntryScreen::LeaveNewMode() { calls << QStringLiteral("LeaveNewMode"); }
void RecordingEntryScreen::SetScreenCaption(const QString& caption) { calls << QStringLiteral("SetScreenCaption:") + caption; }
void RecordingEntryScreen::EnableNoticeTimer() { calls << QStringLiteral("EnableNoticeTimer"); }
void RecordingEntryScreen::W3Task() { calls << QStringLiteral("W3Task"); }
void RecordingEntryScreen::DeleteReturn() { calls << QStringLiteral("DeleteReturn"); }
void RecordingEntryScreen::PopulatePayerInPartIII() { calls << QStringLiteral("PopulatePayerInPartIII"); }
void RecordingEntryScreen::SetSummaryName(const QString& payerEntry) { calls << QStringLiteral("SetSummaryName:") + payerEntry; }
std::optional<std::vector<ListLine>> RecordingEntryScreen::FillSummaryList()
{
    calls << QStringLiteral("FillSummaryList");
    return summaryLines;
}
void RecordingEntryScreen::DisplayStateInfoAll() { calls << QStringLiteral("DisplayStateInfoAll"); }
void RecordingEntryScreen::FillStateList() { calls << QStringLiteral("FillStateList"); }
void RecordingEntryScreen::RemoveDuplicateStates() { calls << QStringLiteral("RemoveDuplicateStates"); }
void RecordingEntryScreen::ClearYearChoice() { calls << QStringLiteral("ClearYearChoice"); }
void RecordingEntryScreen::ClearEmployerPart() { calls << QStringLiteral("ClearEmployerPart"); }
void RecordingEntryScreen::ClearIssuerPart() { calls << QStringLiteral("ClearIssuerPart"); }
void RecordingEntryScreen::ShowFirstTab() { calls << QStringLiteral("ShowFirstTab"); }
void RecordingEntryScreen::SetSaveCaption(const QString& caption) { calls << QStringLiteral("SetSaveCaption:") + caption; }
void RecordingEntryScreen::EnableSave() { calls << QStringLiteral("EnableSave"); }
void RecordingEntryScreen::EnableNew() { calls << QStringLiteral("EnableNew"); }
void RecordingEntryScreen::SetDeleteCaption(const QString& caption) { calls << QStringLiteral("SetDeleteCaption:") + caption; }
void RecordingEntryScreen::EnableDelete() { calls << QStringLiteral("EnableDelete"); }
void RecordingEntryScreen::EnablePrint() { calls << QStringLiteral("EnablePrint"); }
void RecordingEntryScreen::SetFilingMethod(const QString& method) { calls << QStringLiteral("SetFilingMethod:") + method; }

EntryScreen* RecordingScreens::Screen(const QString& formKey)
{
    return &(*this)[formKey];
}

EntryScreen* RecordingScreens::LoadedScreen(const QString& formKey) const
{
    return m_screens.value(formKey, nullptr);
}

RecordingEntryScreen& RecordingScreens::operator[](const QString& formKey)
{
    auto it = m_screens.find(formKey);
    if (it == m_screens.end()) {
        m_owned.push_back(std::make_unique<RecordingEntryScreen>(formKey));
        it = m_screens.insert(formKey, m_owned.back().get());
    }
    return **it;
}
