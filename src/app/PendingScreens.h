#pragma once

#include "WorkspaceScreens.h"

// The workspace screens until the navigator, the entry and transmittal screens and the
// print screen are built: every member does nothing yet, and the navigator reads as
// having no form key and no payer chosen.
class PendingScreens : public WorkspaceScreens {
public:
    QString NavigatorFormKey() const override;
    void SetNavigatorFormKey(const QString& formKey) override;
    void ShowDataList() override;
    QString NavigatorPayerText() const override;
    void SetNavigatorPayerText(const QString& text) override;
    void SelectNavigatorPayer(const QString& text, std::optional<qint64> key) override;
    void SetNavigatorPayerKey(qint64 key) override;
    void SetTransmitterPayerCaption(const QString& caption) override;
    void SetSummarisedFormKey(const QString& formKey) override;
    void ClearNavigatorLists() override;
    void EnableNavigatorSave() override;
    std::optional<NavigatorPayer> CurrentPayer() const override;

    void ShowScreen(const QString& screen, bool navigatorHeight) override;
    void RunScreenMember(const QString& screen, const QString& member) override;
    void RunProcedure(const QString& procedure) override;
    QString ScreenBoxText(const QString& screen, const QString& box) const override;
    void HideScreen(const QString& screen) override;
    void UnloadScreen(const QString& screen) override;
};
