#include "EfileScreens.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include "DBObj.h"
#include "EfilePasswordRule.h"
#include "EfileRequests.h"
#include "FramedPlacement.h"
#include "SaveOutcome.h"
#include "ServiceClient.h"
#include "Shell.h"
#include "SupportContacts.h"
#include "frmEfileAccount.h"
#include "frmEfileGuide.h"
#include "frmEfileLogIn.h"
#include "frmEfilePassMsg.h"
#include "frmTaxEfile.h"

EfileContext EfileScreenServices::context() const
{
    EfileContext context{programFolder, EfileSettings::FromSettings(settings)};
    // The support desk the e-file messages name is the one of the about box, unless
    // the e-file settings name their own.
    if (context.settings.supportPhone.trimmed().isEmpty())
        context.settings.supportPhone = SupportContacts::FromSettings(settings).supportPhone;
    return context;
}

void EfileScreenServices::showModal(QDialog& dialog) const
{
    if (runModal)
        runModal(dialog);
    else
        dialog.exec();
}

QString EfiledNotListedText()
{
    return QStringLiteral("The e-filed recipients could not be listed.");
}

bool WriteOrTellWhy(const EfileScreenServices& services, const QString& title, const QString& notDone,
                    const std::function<bool()>& work, const QString& noReason)
{
    return RunUnitOfWork(services.db, services.prompter, notDone, title, work, {}, noReason);
}

void EfileScreenServices::open(const QString& address) const
{
    if (!address.isEmpty())
        shell.open(address);
}

namespace {

frmEfileGuide* openGuide(QWidget* mainWindow)
{
    if (mainWindow)
        return mainWindow->findChild<frmEfileGuide*>(QStringLiteral("frmEfileGuide"), Qt::FindDirectChildrenOnly);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* guide = qobject_cast<frmEfileGuide*>(widget))
            return guide;
    }
    return nullptr;
}

} // namespace

void ShowEfileGuide(const EfileScreenServices& services, int payerTab)
{
    frmEfileGuide* guide = openGuide(services.mainWindow);
    if (!guide) {
        guide = new frmEfileGuide(services.mainWindow);
        guide->Form_Load();
    }
    if (payerTab >= 0)
        guide->selectTab(payerTab);
    guide->show();
}

void CloseEfileGuide(QWidget* mainWindow)
{
    if (frmEfileGuide* guide = openGuide(mainWindow))
        guide->close();
}

void SelectEfileGuideTab(QWidget* mainWindow, int payerTab)
{
    if (frmEfileGuide* guide = openGuide(mainWindow))
        guide->selectTab(payerTab);
}

void ShowTaxEfile(const EfileScreenServices& services, const QString& userId)
{
    frmTaxEfile* screen = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* open = qobject_cast<frmTaxEfile*>(widget))
            screen = open;
    }
    const bool opened = !screen;
    if (!screen) {
        screen = new frmTaxEfile(services, services.mainWindow);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->Form_Load();
    }
    if (!userId.trimmed().isEmpty())
        screen->txtUserID->setText(userId);
    screen->show();
    // Over the main window, and inside the screen's work area once framed.
    if (opened)
        KeepInsideScreenOnceFramed(*screen);
    screen->raise();
    screen->activateWindow();
}

void ShowEfileAccount(const EfileScreenServices& services)
{
    // With no e-file service an account can be neither found nor made: that is said
    // before the wizard asks for anything, not after its last step.
    const EfileContext context = services.context();
    if (!EfileServiceNamed(context)) {
        services.prompter.msgBox(ConnectionFailureText(ServiceReply::NoServiceError, ServiceReply::NoServiceText(),
                                                       QStringLiteral("Customer Service"), context.settings.supportPhone),
                                 int(MsgIcon::Information), QStringLiteral("Create E-file Account"));
        CloseEfileGuide(services.mainWindow);
        return;
    }
    frmEfileAccount account(services);
    account.Form_Load();
    services.showModal(account);
}

void ShowEfileLogIn(const EfileScreenServices& services)
{
    frmEfileLogIn logIn(services);
    logIn.Form_Load();
    services.showModal(logIn);
    logIn.Form_Unload();
}

void CheckEfilePasswordRule(const EfileScreenServices& services)
{
    CheckEfilePasswordRule(services.db, [&services](const QString& storedPassword) {
        frmEfilePassMsg renewal(services);
        renewal.setStoredPassword(storedPassword);
        renewal.Form_Load();
        services.showModal(renewal);
    });
}

void MaskWithStars(QLineEdit& box)
{
    box.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}
