#pragma once

#include "EntryScreen.h"
#include "ListLine.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// An entry screen that records every contract call in order ("FullClear",
// "FocusBox:txt_EE_SSN", "SetVoidMark:X", ...), answers Verify and DataEdited from its
// script, and lets a test decide what Update and SaveNew write.
class RecordingEntryScreen : public EntryScreen {
public:
    explicit RecordingEntryScreen(QString formKey) : m_formKey(std::move(formKey)) {}

    QStringList calls;
    QHash<QString, QString> boxes;   // BoxText by box name
    QString payerBox;
    QString recipientTin;
    QString voidMark;
    bool changed = false;
    bool taxCountShown = false;
    bool verifyAnswer = true;
    bool dataEditedAnswer = false;
    // What Update writes; True when it wrote. Without one, Update writes nothing and
    // answers `updateAnswer`.
    std::function<bool()> onUpdate;
    bool updateAnswer = true;
    // What SaveNew writes before it runs Update.
    std::function<void()> onSaveNew;
    bool saveNewRunsUpdate = true;
    NavigatorLink* navigator = nullptr;
    // The screen's own New button (NewEnabled), its list filler's lines and the W-3C year.
    bool newEnabled = true;
    std::optional<std::vector<ListLine>> summaryLines;
    QString correctedYear;

    // The calls from the first one named `from` on (all of them when empty).
    QStringList callsSince(const QString& from) const;

    QString FormKey() const override { return m_formKey; }
    void AttachNavigator(NavigatorLink* link) override { navigator = link; }
    bool bChange() const override { return changed; }
    void SetBChange(bool value) override;
    void FullClear() override;
    void RecipientClear() override;
    void ReturnClear() override;
    void TaxClear() override;
    void SetTin(const QString& tin) override;
    void BindRecord() override;
    void LoadPayer() override;
    void LoadRecipient() override;
    void Insert() override;
    bool Update() override;
    bool Verify() override;
    void SaveNew() override;
    bool DataEdited() override;
    void HideAmount() override;
    void TaxCount() override;
    QString PayerBoxText() const override { return payerBox; }
    QString RecipientTinText() const override { return recipientTin; }
    QString VoidMark() const override { return voidMark; }
    void SetVoidMark(const QString& mark) override;
    bool TaxCountShown() const override { return taxCountShown; }
    QString BoxText(const QString& box) const override { return boxes.value(box); }
    void FocusBox(const QString& box) override;
    void EnterNewMode() override;
    void LeaveNewMode() override;
    void SetSaveCaption(const QString& caption) override;
    void EnableSave() override;
    void EnableNew() override;
    bool NewEnabled() const override { return newEnabled; }
    void SetDeleteCaption(const QString& caption) override;
    void EnableDelete() override;
    void EnablePrint() override;
    void SetScreenCaption(const QString& caption) override;
    void EnableNoticeTimer() override;
    void W3Task() override;
    void DeleteReturn() override;
    void PopulatePayerInPartIII() override;
    void ClearEmployerPart() override;
    void ClearIssuerPart() override;
    void ShowFirstTab() override;
    void SetSummaryName(const QString& payerEntry) override;
    std::optional<std::vector<ListLine>> FillSummaryList() override;
    void DisplayStateInfoAll() override;
    void FillStateList() override;
    void RemoveDuplicateStates() override;
    QString CorrectedYear() const override { return correctedYear; }
    void ClearYearChoice() override;
    void SetFilingMethod(const QString& method) override;

private:
    QString m_formKey;
};

// One recording screen per form key, made on first use.
class RecordingScreens : public EntryScreenSource {
public:
    EntryScreen* Screen(const QString& formKey) override;
    EntryScreen* LoadedScreen(const QString& formKey) const override;
    RecordingEntryScreen& operator[](const QString& formKey);

private:
    QHash<QString, RecordingEntryScreen*> m_screens;
    std::vector<std::unique_ptr<RecordingEntryScreen>> m_owned;
};
