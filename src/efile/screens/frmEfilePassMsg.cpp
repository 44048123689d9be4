#include "frmEfilePassMsg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "BusyPointer.h"
#include "EfileAccountStore.h"
#include "EfileAnswers.h"
#include "EfileLoginFlags.h"
#include "EfileRequests.h"
#include "EfileSiteLinks.h"
#include "ProgramHelpers.h"
#include "Prompter.h"
#include "TitleBarRoom.h"

frmEfilePassMsg::frmEfilePassMsg(const EfileScreenServices& services, QWidget* parent)
    : QDialog(parent ? parent : services.mainWindow)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmEfilePassMsg"));
    setWindowTitle(QStringLiteral("New E-file Password Requirements"));
    lblMessage = new QLabel(QStringLiteral(
        "Your e-file account password does not meet the new password requirements. In order to comply with security "
        "standards and continue to e-file through the software you must change your password."));
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    cmdChangePassword = new QPushButton(QStringLiteral("Change Password"));
    cmdChangePassword->setObjectName(QStringLiteral("cmdChangePassword"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(cmdChangePassword, 0, Qt::AlignHCenter);
    connect(cmdChangePassword, &QPushButton::clicked, this, &frmEfilePassMsg::cmdChangePassword_Click);
    // The title shown whole, however narrow the message would lay itself out.
    setMinimumWidth(FrameWidthShowingTitle(*this));
}

frmEfilePassMsg::~frmEfilePassMsg()
{
    txtPassword->clear();
}

void frmEfilePassMsg::setStoredPassword(const QString& password)
{
    txtPassword->setText(password);
}

void frmEfilePassMsg::Form_Load()
{
    const EfileSettings settings = EfileSettings::FromSettings(m_services.settings);
    m_email = ReadEfileAccountColumn(m_services.db, QStringLiteral("Efile_EMAIL"));
    m_siteBase = RenewalSiteBase(ReadEfileAccountColumn(m_services.db, QStringLiteral("PartnerWebAddress")), settings);
}

void frmEfilePassMsg::cmdChangePassword_Click()
{
    cmdSend_Click();
    const EfileSettings settings = EfileSettings::FromSettings(m_services.settings);
    m_services.open(RenewalPasswordPage(m_siteBase, m_testService, settings, m_resetLink));
    txtPassword->clear();
    accept();
}

void frmEfilePassMsg::cmdSend_Click()
{
    const EfileContext context = m_services.context();
    AccountExchange exchange;
    {
        BusyPointer busy;
        QString guid = NewGuidString();
        guid.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        exchange = ExchangeAccountRequest(
            context,
            LoginRequestMembers(context.settings.productKey, context.settings.productName, guid, m_email,
                                txtPassword->text()),
            QStringLiteral("[RETRIEVE ACCOUNT]"), QStringLiteral("Change Old Password To Meet New Requirements"));
        m_testService = exchange.testService;
    }
    if (!exchange.answered || !exchange.logWritten) {
        const QString description =
            exchange.answered ? QStringLiteral("The e-file log could not be written.") : exchange.errorText;
        m_services.prompter.msgBox(ConnectionFailureText(exchange.answered ? 0 : exchange.errorNumber, description,
                                                         QStringLiteral("Customer Service"), context.settings.supportPhone),
                                   int(MsgIcon::Information), QStringLiteral("E-file Account"));
        return;
    }
    const RenewalOutcome outcome = HandleRenewalAnswer(exchange.cleaned);
    if (outcome.token)
        gEfileToken = *outcome.token;
    m_resetLink = outcome.resetLink;
}
