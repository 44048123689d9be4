#include "frmEfileLogIn.h"

#include "FocusLeave.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

#include "BusyPointer.h"
#include "ClickableLabel.h"
#include "EfileAccountRules.h"
#include "EfileAccountStore.h"
#include "EfileAnswers.h"
#include "EfileLoginFlags.h"
#include "EfileRequests.h"
#include "EfileServiceAddress.h"
#include "EfileSiteLinks.h"
#include "EntryGuard.h"
#include "ProgramHelpers.h"
#include "Prompter.h"
#include "TwipsGeometry.h"
#include "WaitMs.h"

namespace {

qint64 roundedTwips(double value)
{
    return std::max<qint64>(0, std::llround(value));
}

} // namespace

PanelPlacement EfileLogInPlacement(QSizeF mainInner, QSizeF ownInner)
{
    PanelPlacement place;
    place.top = roundedTwips((mainInner.height() - ownInner.height()) / 2 - 500);
    place.left = roundedTwips((mainInner.width() + 500 - ownInner.width()) / 2);
    return place;
}

frmEfileLogIn::frmEfileLogIn(const EfileScreenServices& services, QWidget* parent)
    : QDialog(parent ? parent : services.mainWindow)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmEfileLogIn"));
    setWindowTitle(QStringLiteral("Log In to E-file"));
    lblIntro = new QLabel(QStringLiteral("In order to e-file you must log in to your e-file account."));
    txtEmail = new QLineEdit;
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    txtPassword = new QLineEdit;
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    MaskWithStars(*txtPassword);
    txtPassword->setMaxLength(15);
    // Typing gives these boxes any character but a control character, and what is pasted
    // into them goes in the same way: no tab or line end a copy brings along reaches the
    // e-mail that is stored or the password that is sent. The log-in applies none of the
    // account screen's password rules: an older password may hold other characters.
    EntryGuard::AsTyped(*txtEmail);
    EntryGuard::AsTyped(*txtPassword, txtPassword->maxLength());
    cmdLogIn = new QPushButton(QStringLiteral("Log In"));
    cmdLogIn->setObjectName(QStringLiteral("cmdLogIn"));
    cmdLogIn->setAutoDefault(false);
    cmdSend = new QPushButton(this);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    cmdSend->hide();
    lblForgotPassword = new ClickableLabel(QStringLiteral("Forgot Password"));
    lblForgotPassword->setObjectName(QStringLiteral("lblForgotPassword"));
    lblForgotPassword->makeLink();
    lblMsg = new QLabel(QStringLiteral("Invalid password entered.  Re-enter the correct password or click")
                        + QString(34, QLatin1Char(' ')) + QStringLiteral("to reset your password."));
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // The link stands in the gap of the red line, over its blanks.
    lblForgot = new ClickableLabel(QStringLiteral("Forgot Password"), lblMsg);
    lblForgot->setObjectName(QStringLiteral("lblForgot"));
    lblForgot->makeLink();
    lblForgot->adjustSize();
    const QString lead = QStringLiteral("Invalid password entered.  Re-enter the correct password or click");
    const int gapStart = lblMsg->fontMetrics().horizontalAdvance(lead);
    const int gapWidth = lblMsg->fontMetrics().horizontalAdvance(QString(34, QLatin1Char(' ')));
    lblForgot->move(gapStart + std::max(0, (gapWidth - lblForgot->width()) / 2), 0);
    lblMsg->setMinimumHeight(std::max(lblMsg->sizeHint().height(), lblForgot->height()));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Email:")), 0, 0);
    fields->addWidget(txtEmail, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Password:")), 1, 0);
    fields->addWidget(txtPassword, 1, 1);
    auto* message = new QHBoxLayout;
    message->addWidget(lblMsg);
    message->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblIntro);
    layout->addLayout(fields);
    layout->addLayout(message);
    layout->addWidget(cmdLogIn, 0, Qt::AlignHCenter);
    layout->addWidget(lblForgotPassword, 0, Qt::AlignHCenter);

    txtEmail->installEventFilter(this);
    txtPassword->installEventFilter(this);
    connect(cmdLogIn, &QPushButton::clicked, this, &frmEfileLogIn::cmdLogIn_Click);
    connect(cmdSend, &QPushButton::clicked, this, &frmEfileLogIn::cmdSend_Click);
    connect(lblForgot, &ClickableLabel::clicked, this, &frmEfileLogIn::lblForgot_Click);
    connect(lblForgotPassword, &ClickableLabel::clicked, this, &frmEfileLogIn::lblForgotPassword_Click);
}

frmEfileLogIn::~frmEfileLogIn()
{
    txtPassword->clear();
}

bool frmEfileLogIn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event))) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            SelectWhenEntered(*box);
    }
    return QDialog::eventFilter(watched, event);
}

void frmEfileLogIn::Form_Load()
{
    if (QWidget* main = m_services.mainWindow) {
        const PanelPlacement place = EfileLogInPlacement(
            QSizeF(PixelsToTwipsX(*main, main->width()), PixelsToTwipsY(*main, main->height())),
            QSizeF(PixelsToTwipsX(*this, sizeHint().width()), PixelsToTwipsY(*this, sizeHint().height())));
        move(main->mapToGlobal(QPoint(TwipsToPixelsX(*this, place.left), TwipsToPixelsY(*this, place.top))));
    }
    showInvalidPassword(false);
    txtEmail->setText(ReadEfileAccountColumn(m_services.db, QStringLiteral("Efile_EMAIL")));
    m_userId = ReadEfileAccountColumn(m_services.db, QStringLiteral("UserID"));
    raise();
}

void frmEfileLogIn::Form_Unload()
{
    if (gLoginToEfile || gLoginToFormsInProgress || gLoginToStatusSite || gLoginToAccountSettings) {
        gLoginToEfile = false;
        gLoginToFormsInProgress = false;
        gLoginToStatusSite = false;
        gLoginToAccountSettings = false;
    }
}

void frmEfileLogIn::reject()
{
    Form_Unload();
    QDialog::reject();
}

void frmEfileLogIn::unloadScreen()
{
    Form_Unload();
    txtPassword->clear();
    done(QDialog::Accepted);
}

bool frmEfileLogIn::invalidPasswordShown() const
{
    return !lblMsg->isHidden();
}

void frmEfileLogIn::showInvalidPassword(bool show)
{
    lblMsg->setVisible(show);
    lblForgot->setVisible(show);
}

bool frmEfileLogIn::validate()
{
    auto refuse = [this](QLineEdit* box, const QString& text, const QString& title) {
        m_services.prompter.msgBox(text, int(MsgIcon::Critical), title);
        box->setFocus();
        return false;
    };
    if (txtEmail->text().isEmpty())
        return refuse(txtEmail, QStringLiteral("Please enter a valid email."), QStringLiteral("Email Error"));
    if (!IsValidEfileEmail(txtEmail->text()))
        return refuse(txtEmail, QStringLiteral("The email you entered is not a valid email."),
                      QStringLiteral("Email Error"));
    if (txtPassword->text().isEmpty())
        return refuse(txtPassword, QStringLiteral("Please enter your password."), QStringLiteral("Password Error"));
    return true;
}

void frmEfileLogIn::cmdLogIn_Click()
{
    m_installGuid = NewGuidString();
    m_installGuid.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    if (!validate())
        return;
    gEfileProductName = EfileSettings::FromSettings(m_services.settings).productName;
    cmdSend->click();
    if (m_failed) {
        txtPassword->clear();
        return;
    }
    if (m_userId.isEmpty())
        return;
    txtPassword->clear();
    SaveEfileLoginDetails(m_services.db, txtEmail->text(), m_userId);
    hide();
    if (gLoginToEfile) {
        if (m_services.showEfileScreen)
            m_services.showEfileScreen(m_userId);
        gLoginToEfile = false;
    }
    if (gLoginToFormsInProgress || gLoginToStatusSite || gLoginToAccountSettings) {
        if (ReadEfileAccountColumn(m_services.db, QStringLiteral("PartnerWebAddress")).isEmpty())
            return;   // nothing to open: the hidden window ends its modal run, and the unload that follows clears the flags
        openPartnerPages();
    }
    WaitMs(1000);
    unloadScreen();
}

void frmEfileLogIn::openPartnerPages()
{
    const QString partner = ReadEfileAccountColumn(m_services.db, QStringLiteral("PartnerWebAddress"));
    const struct {
        bool* flag;
        PartnerPage page;
    } modes[] = {{&gLoginToFormsInProgress, PartnerPage::FormsInProgress},
                 {&gLoginToStatusSite, PartnerPage::FilingStatus},
                 {&gLoginToAccountSettings, PartnerPage::AccountSettings}};
    for (const auto& mode : modes) {
        if (!*mode.flag)
            continue;
        const PartnerLink link = PartnerSiteLink(mode.page, partner, gEfileToken);
        m_services.open(link.link);
        if (!link.lastLink.isEmpty())
            gEfileLastLink = link.lastLink;
        *mode.flag = false;
        CloseEfileGuide(m_services.mainWindow);
        WaitMs(1);
        if (m_services.afterPartnerPage)
            m_services.afterPartnerPage();
    }
}

void frmEfileLogIn::cmdSend_Click()
{
    const EfileContext context = m_services.context();
    m_failed = false;
    AccountExchange exchange;
    {
        BusyPointer busy;
        exchange = ExchangeAccountRequest(context,
                                          LoginRequestMembers(context.settings.productKey, context.settings.productName,
                                                              m_installGuid, txtEmail->text(), txtPassword->text()),
                                          QStringLiteral("[RETRIEVE ACCOUNT]"));
    }
    if (!exchange.answered || !exchange.logWritten) {
        m_failed = true;
        const QString description =
            exchange.answered ? QStringLiteral("The e-file log could not be written.") : exchange.errorText;
        if (gLoginToEfile)
            m_services.prompter.msgBox(QString::number(exchange.errorNumber) + QStringLiteral(":  ") + description,
                                       int(MsgIcon::Information), QStringLiteral("E-file My Forms"));
        else
            m_services.prompter.msgBox(ConnectionFailureText(exchange.answered ? 0 : exchange.errorNumber, description,
                                                             QStringLiteral("Customer Service"),
                                                             context.settings.supportPhone),
                                       int(MsgIcon::Information), QStringLiteral("E-file Account"));
        return;
    }
    const LoginOutcome outcome = HandleLoginAnswer(exchange.cleaned);
    if (outcome.token)
        gEfileToken = *outcome.token;
    if (outcome.resetLink)
        m_resetLink = *outcome.resetLink;
    m_failed = outcome.kind == LoginOutcome::Kind::Failed;
    if (m_failed)
        showInvalidPassword(true);
    m_userId = outcome.userId.trimmed();
}

void frmEfileLogIn::lblForgot_Click()
{
    if (!m_resetLink.isEmpty()) {
        m_services.open(m_resetLink);
        return;
    }
    const EfileSettings settings = EfileSettings::FromSettings(m_services.settings);
    QString configured;
    try {
        configured = ConfiguredServiceUrl(m_services.programFolder);
    } catch (const std::exception&) {
    }
    m_services.open(ForgotPasswordPage({}, IsTestService(configured, settings.baseAddress), settings));
}

void frmEfileLogIn::lblForgotPassword_Click()
{
    lblForgot_Click();
}
