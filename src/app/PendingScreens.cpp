#include "PendingScreens.h"

QString PendingScreens::NavigatorFormKey() const
{
    return QString();
}

void PendingScreens::SetNavigatorFormKey(const QString&) {}

void PendingScreens::ShowDataList() {}

QString PendingScreens::NavigatorPayerText() const
{
    return QString();
}

void PendingScreens::SetNavigatorPayerText(const QString&) {}

void PendingScreens::SelectNavigatorPayer(const QString&, std::optional<qint64>) {}

void PendingScreens::SetNavigatorPayerKey(qint64) {}

void PendingScreens::SetTransmitterPayerCaption(const QString&) {}

void PendingScreens::SetSummarisedFormKey(const QString&) {}

void PendingScreens::ClearNavigatorLists() {}

void PendingScreens::EnableNavigatorSave() {}

std::optional<NavigatorPayer> PendingScreens::CurrentPayer() const
{
    return std::nullopt;
}

void PendingScreens::ShowScreen(const QString&, bool) {}

void PendingScreens::RunScreenMember(const QString&, const QString&) {}

void PendingScreens::RunProcedure(const QString&) {}

QString PendingScreens::ScreenBoxText(const QString&, const QString&) const
{
    return QString();
}

void PendingScreens::HideScreen(const QString&) {}

void PendingScreens::UnloadScreen(const QString&) {}
