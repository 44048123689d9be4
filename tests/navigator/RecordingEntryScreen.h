#pragma once

#include "CorrectedYearChoice.h"
#include "CoverageParts1095B.h"
#include "EntryScreen.h"
#include "FirstTabReset.h"
#include "ListLine.h"
#include "OwnReturnDelete.h"
#include "ReturnEntryScreen.h"
#include "SavedReturnQuestion.h"
#include "SummaryEntryScreen.h"
#include "VoidReach.h"
#include "W2ScreenTasks.h"
#include "W3StateSummary.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a recording entry screen was told and what it answers: every contract call in
// order ("FullClear", "FocusBox:txt_EE_SSN", "SetVoidMark:X", ...), Verify and
// DataEdited from its script, and what Update and SaveNew write as a test decides. A
// return form type gets a RecordingReturnScreen, a summary form type a
// RecordingSummaryScreen; each offers every capability of its kind.
class RecordingEntryScreen {
public:
    virtual ~RecordingEntryScreen() = default;
    // The screen as the navigator sees it.
    virtual EntryScreen& contract() = 0;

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
    // What W3Task answers: false where the W-3 totals cannot be brought up to date.
    bool w3TaskAnswer = true;
    // What the screen's own Delete of its return (the W-2C's) removes; without one, nothing.
    std::function<void()> onDeleteReturn;
    // What SaveNew writes before it runs Update.
    std::function<void()> onSaveNew;
    bool saveNewRunsUpdate = true;
    NavigatorLink* navigator = nullptr;
    // The screen's own New button (NewEnabled), its list filler's lines and the W-3C year.
    bool newEnabled = true;
    std::optional<std::vector<ListLine>> summaryLines;
    QString correctedYear;
    // The user's answer to a question after the save (the W-2C's "completed?"); without
    // one the screen asks nothing.
    std::optional<bool> completionAnswer;

    // The calls from the first one named `from` on (all of them when empty).
    QStringList callsSince(const QString& from) const;

protected:
    explicit RecordingEntryScreen(QString formKey) : m_formKey(std::move(formKey)) {}

    void recordSetBChange(bool value);
    void recordFullClear();
    bool recordUpdate();
    bool recordVerify();

    QString m_formKey;
};

// The members every screen has, recorded, over the contract of its kind.
template <typename Contract>
class RecordingScreenOf : public Contract, public RecordingEntryScreen {
public:
    EntryScreen& contract() override { return *this; }

    QString FormKey() const override { return m_formKey; }
    void AttachNavigator(NavigatorLink* link) override { navigator = link; }
    bool bChange() const override { return changed; }
    void SetBChange(bool value) override { recordSetBChange(value); }
    void FullClear() override { recordFullClear(); }
    void BindRecord() override { calls << QStringLiteral("BindRecord"); }
    bool Update() override { return recordUpdate(); }
    bool Verify() override { return recordVerify(); }
    QString BoxText(const QString& box) const override { return boxes.value(box); }
    void ShowBesideNavigator() override {}

protected:
    using RecordingEntryScreen::RecordingEntryScreen;
};

class RecordingReturnScreen : public RecordingScreenOf<ReturnEntryScreen>,
                              public W2ScreenTasks,
                              public FirstTabReset,
                              public OwnReturnDelete,
                              public CoverageParts1095B,
                              public SavedReturnQuestion,
                              public VoidReach {
public:
    explicit RecordingReturnScreen(QString formKey) : RecordingScreenOf(std::move(formKey)) {}

    // The rows the screen names for the Undelete of a void; none unless a test sets them.
    std::optional<VoidScope> voidScope;
    std::optional<VoidScope> VoidScopeOfShownReturn() const override { return voidScope; }

    void RecipientClear() override;
    void ReturnClear() override;
    void TaxClear() override;
    void SetTin(const QString& tin) override;
    void LoadPayer() override;
    void LoadRecipient() override;
    bool Insert() override;
    bool SaveNew() override;
    bool DataEdited() override;
    void HideAmount() override;
    void TaxCount() override;
    QString PayerBoxText() const override { return payerBox; }
    QString RecipientTinText() const override { return recipientTin; }
    QString VoidMark() const override { return voidMark; }
    void SetVoidMark(const QString& mark) override;
    bool TaxCountShown() const override { return taxCountShown; }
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
    void SetRecordNumberText(const QString&) override {}
    void SetIndexText(const QString&) override {}
    void EnableCorrected() override {}
    void SetScreenCaption(const QString& caption) override;
    void EnableNoticeTimer() override;
    // W2ScreenTasks, FirstTabReset, OwnReturnDelete, CoverageParts1095B.
    bool W3Task() override;
    void StateInfoMessage() override {}
    void ClearStateNotice() override {}
    void ShowFirstTab() override;
    bool DeleteReturn() override;
    void PopulatePayerInPartIII() override;
    void ClearEmployerPart() override;
    void ClearIssuerPart() override;
    bool AskAfterSave() override;
};

class RecordingSummaryScreen : public RecordingScreenOf<SummaryEntryScreen>,
                               public W3StateSummary,
                               public CorrectedYearChoice,
                               public OwnReturnDelete {
public:
    explicit RecordingSummaryScreen(QString formKey) : RecordingScreenOf(std::move(formKey)) {}

    bool DataEdited() override { return false; }
    void SetSummaryName(const QString& payerEntry) override;
    std::optional<std::vector<ListLine>> FillSummaryList() override;
    void SetFilingMethod(const QString& method) override;
    // W3StateSummary, CorrectedYearChoice, OwnReturnDelete.
    void DisplayStateInfoAll() override;
    void FillStateList() override;
    void RemoveDuplicateStates() override;
    QString CorrectedYear() const override { return correctedYear; }
    void ClearYearChoice() override;
    bool DeleteReturn() override;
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
