#include "frmEfileMsg.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClickableLabel.h"
#include "EfileLoginFlags.h"
#include "GuidanceStyle.h"
#include "PersonAndLogFile.h"
#include "RichTextBox.h"
#include "TableBuilders.h"
#include "WaitMs.h"

frmEfileMsg::frmEfileMsg(const EfileScreenServices& services, QWidget* parent)
    : QDialog(parent ? parent : services.mainWindow)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmEfileMsg"));
    setWindowTitle(QStringLiteral("E-File"));

    picEfileMsg = new QFrame;
    picEfileMsg->setObjectName(QStringLiteral("picEfileMsg"));
    lblMsg = new QLabel;
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    lblBenefit = new QLabel;
    lblBenefit->setObjectName(QStringLiteral("lblBenefit"));
    auto* efilePanel = new QVBoxLayout(picEfileMsg);
    efilePanel->addWidget(lblMsg);
    efilePanel->addWidget(lblBenefit);

    picEmailMsg = new QFrame;
    picEmailMsg->setObjectName(QStringLiteral("picEmailMsg"));
    lblEmailMsg = new RichTextBox;
    lblEmailMsg->setObjectName(QStringLiteral("lblEmailMsg"));
    lblForgotPass = new ClickableLabel(QStringLiteral("Forgot Password"));
    lblForgotPass->setObjectName(QStringLiteral("lblForgotPass"));
    lblForgotPass->makeLink(true);
    auto* emailPanel = new QVBoxLayout(picEmailMsg);
    emailPanel->addWidget(lblEmailMsg);
    emailPanel->addWidget(lblForgotPass);

    chkDoNotShowEfileMsg = new QCheckBox(QStringLiteral("Do not show this message again"));
    chkDoNotShowEfileMsg->setObjectName(QStringLiteral("chkDoNotShowEfileMsg"));
    cmdEfile = new QPushButton(QStringLiteral("E-File"));
    cmdEfile->setObjectName(QStringLiteral("cmdEfile"));
    cmdNo = new QPushButton(QStringLiteral("Not Now"));
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    cmdNo->setAutoDefault(false);
    cmdEfile->setAutoDefault(false);
    lblWebsite = new QLabel(this);
    lblWebsite->setObjectName(QStringLiteral("lblWebsite"));
    lblWebsite->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkDoNotShowEfileMsg);
    buttons->addStretch(1);
    buttons->addWidget(cmdEfile);
    buttons->addWidget(cmdNo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picEfileMsg);
    layout->addWidget(picEmailMsg);
    layout->addLayout(buttons);

    connect(chkDoNotShowEfileMsg, &QCheckBox::clicked, this, &frmEfileMsg::chkDoNotShowEfileMsg_Click);
    connect(cmdEfile, &QPushButton::clicked, this, &frmEfileMsg::cmdEfile_Click);
    connect(cmdNo, &QPushButton::clicked, this, &frmEfileMsg::cmdNo_Click);
    connect(lblForgotPass, &ClickableLabel::clicked, this, &frmEfileMsg::lblForgotPass_Click);
}

void frmEfileMsg::Form_Load()
{
    gEfileMsgChoseEfile = false;
    lblMsg->setText(QStringLiteral("You have selected to view / print Copy A to file with the IRS.  ")
                    + QStringLiteral("Electronic filing to the IRS is available through this software ")
                    + QStringLiteral("by clicking 'E-file' in the menu bar.  E-file is a quicker and ")
                    + QStringLiteral("easier way to file than paper filing."));
    lblBenefit->setText(QStringLiteral("Why e-file?\n     *  Track the status of filings 24/7\n")
                        + QStringLiteral("     *  Easier correction process\n")
                        + QStringLiteral("     *  Filings available for four years\n"));
    lblEmailMsg->setEmphasizedText(
        {QStringLiteral("The email you provided is already associated to an e-file account. ")
             + QStringLiteral("If you have already signed up, please log in to access your account ")
             + QStringLiteral("or click the Forgot Password link below to retrieve your password."),
         {{QStringLiteral("Forgot Password"), EmphasisStyle::Bold}}});
}

void frmEfileMsg::PrepareAsWhyEfilePrompt()
{
    picEmailMsg->hide();
    picEfileMsg->show();
    cmdEfile->show();
    chkDoNotShowEfileMsg->show();
    cmdNo->setText(QStringLiteral("Not Now"));
}

void frmEfileMsg::PrepareAsEmailRegistered(const QString& resetLink)
{
    lblWebsite->setText(resetLink.trimmed());
    picEfileMsg->hide();
    picEmailMsg->show();
    chkDoNotShowEfileMsg->hide();
    chkDoNotShowEfileMsg->setChecked(false);
    cmdEfile->hide();
    cmdNo->setText(QStringLiteral("OK"));
    setWindowTitle(QStringLiteral("Invalid Email/Password Combination"));
}

void frmEfileMsg::chkDoNotShowEfileMsg_Click()
{
    ShowTickedAsWarning(*chkDoNotShowEfileMsg);
}

void frmEfileMsg::writeFlag()
{
    WriteNoticeFlag(m_services.db, LogFileFlag::EfileMsg, chkDoNotShowEfileMsg->isChecked());
}

void frmEfileMsg::cmdEfile_Click()
{
    CreateEfileAccount(m_services.db);
    WaitMs(1000);
    writeFlag();
    gEfileMsgChoseEfile = true;
    accept();
}

void frmEfileMsg::cmdNo_Click()
{
    if (cmdNo->text() == QLatin1String("Not Now"))
        gEfileMsgChoseEfile = false;
    writeFlag();
    reject();
}

void frmEfileMsg::lblForgotPass_Click()
{
    const QString link = lblWebsite->text();
    if (link.isEmpty() || !link.startsWith(QLatin1String("http")))
        return;
    // The reset link is a credential, not a partner page: it is not kept as the last
    // partner link, which a later upload writes into the request log.
    m_services.open(link);
    m_resetPageOpened = true;
    reject();
}
