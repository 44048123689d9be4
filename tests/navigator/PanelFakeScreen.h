#pragma once

#include <QStringList>
#include <functional>
#include <QWidget>

#include "FirstTabReset.h"
#include "ReturnEntryScreen.h"
#include "W2ScreenTasks.h"

// An entry screen for the panel's tests: a plain window that records every call the
// navigator and its picks make, one line each ("SetTin 111-11-1111", "BindRecord"), and
// answers the edit check and the check from scripted values.
class PanelFakeScreen : public QWidget, public ReturnEntryScreen, public W2ScreenTasks, public FirstTabReset {
    Q_OBJECT
public:
    explicit PanelFakeScreen(QString formKey = QStringLiteral("1099MISC"), QWidget* parent = nullptr);

    QStringList calls;
    bool changed = false;          // bChange
    bool keepUser = false;         // what the edit check answers (the user's Yes)
    bool verifies = true;          // what the check answers
    QString recipientTin;          // the recipient TIN box
    NavigatorLink* navigatorLink = nullptr;
    // Run inside Update, EnableSave, LoadRecipient and LoadPayer, after the call was recorded.
    std::function<void()> onUpdate;
    std::function<void()> onEnableSave;
    std::function<void()> onLoadRecipient;
    std::function<void()> onLoadPayer;
    std::function<void()> onDataEdited;   // run when the edit check asks

    QString FormKey() const override { return m_formKey; }
    void AttachNavigator(NavigatorLink* navigator) override { navigatorLink = navigator; }
    bool bChange() const override { return changed; }
    void SetBChange(bool value) override { changed = value; }
    void FullClear() override;
    void RecipientClear() override { calls << QStringLiteral("RecipientClear"); }
    void ReturnClear() override { calls << QStringLiteral("ReturnClear"); }
    void SetTin(const QString& tin) override { calls << QStringLiteral("SetTin ") + tin; }
    void BindRecord() override;
    void LoadPayer() override
    {
        calls << QStringLiteral("LoadPayer");
        if (onLoadPayer)
            onLoadPayer();
    }
    void LoadRecipient() override
    {
        calls << QStringLiteral("LoadRecipient");
        if (onLoadRecipient)
            onLoadRecipient();
    }
    bool Insert() override
    {
        calls << QStringLiteral("Insert");
        return true;
    }
    bool Update() override;
    bool Verify() override;
    bool SaveNew() override
    {
        calls << QStringLiteral("SaveNew");
        return true;
    }
    bool DataEdited() override;
    void DisplayDate() override { calls << QStringLiteral("DisplayDate"); }
    void HideAmount() override {}
    void TaxCount() override {}
    QString PayerBoxText() const override { return {}; }
    QString RecipientTinText() const override { return recipientTin; }
    QString VoidMark() const override { return {}; }
    void SetVoidMark(const QString&) override {}
    bool TaxCountShown() const override { return false; }
    QString BoxText(const QString&) const override { return {}; }
    void FocusBox(const QString& box) override { calls << QStringLiteral("FocusBox ") + box; }
    void EnterNewMode() override { calls << QStringLiteral("EnterNewMode"); }
    void LeaveNewMode() override { calls << QStringLiteral("LeaveNewMode"); }
    void StateInfoMessage() override { calls << QStringLiteral("StateInfoMessage"); }
    void ClearStateNotice() override { calls << QStringLiteral("ClearStateNotice"); }
    bool W3Task() override { return true; }

    void SetRecordNumberText(const QString& text) override { calls << QStringLiteral("lblIDClient ") + text; }
    void SetIndexText(const QString& text) override { calls << QStringLiteral("txtIndex ") + text; }
    void EnableCorrected() override { calls << QStringLiteral("EnableCorrected"); }
    void SetSaveCaption(const QString& caption) override { calls << QStringLiteral("cmdSave ") + caption; }
    void EnableSave() override
    {
        calls << QStringLiteral("EnableSave");
        if (onEnableSave)
            onEnableSave();
    }
    void EnableNew() override { calls << QStringLiteral("EnableNew"); }
    bool NewEnabled() const override { return true; }
    void SetDeleteCaption(const QString&) override {}
    void EnableDelete() override { calls << QStringLiteral("EnableDelete"); }
    void EnablePrint() override {}
    void ShowFirstTab() override { calls << QStringLiteral("ShowFirstTab"); }
    void SetScreenCaption(const QString&) override {}
    void EnableNoticeTimer() override {}
    void ShowBesideNavigator() override {}

private:
    QString m_formKey;
};
