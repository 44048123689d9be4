#include "frmAbout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "AboutFacts.h"
#include "AppInfo.h"
#include "ClickableLabel.h"
#include "FormSweep.h"
#include "Shell.h"
#include "SupportContacts.h"
#include "FixedWindowSize.h"
#include "TwipsGeometry.h"

namespace {

QLabel* named(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* parent, Shell& shell, const SupportContacts& contacts)
    : QWidget(parent, FixedDialogFlags())
    , m_shell(shell)
    , m_email(contacts.supportEmail)
    , m_website(contacts.supportWebsite)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* icon = new QLabel(this);
    icon->setPixmap(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48)
                                          : windowIcon().pixmap(48, 48));
    lblTitle = named(new QLabel(this), "lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    lblTaxYear = named(new QLabel(this), "lblTaxYear");
    lblVersion = named(new QLabel(this), "lblVersion");
    lblMaker = named(new QLabel(contacts.maker, this), "lblMaker");
    lblMakerStreet = named(new QLabel(contacts.makerStreet, this), "lblMakerStreet");
    lblMakerCity = named(new QLabel(contacts.makerCity, this), "lblMakerCity");
    lblMakerPhone = named(new QLabel(contacts.makerPhone, this), "lblMakerPhone");
    lblSupportPhone = named(new QLabel(contacts.supportPhone, this), "lblSupportPhone");
    lblEmail = new ClickableLabel(m_email, this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    lblEmail->makeLink(true, true);
    lblWebsite = new ClickableLabel(m_website, this);
    lblWebsite->setObjectName(QStringLiteral("lblWebsite"));
    lblWebsite->makeLink(true, true);
    cmdClose = new QPushButton(QStringLiteral("OK"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* titleBlock = new QVBoxLayout;
    titleBlock->addWidget(lblTitle);
    titleBlock->addWidget(lblTaxYear);
    auto* release = new QHBoxLayout;
    release->addWidget(new QLabel(QStringLiteral("Release:"), this));
    release->addWidget(lblVersion);
    release->addStretch();
    titleBlock->addLayout(release);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(titleBlock, 1);

    auto* provider = new QVBoxLayout;
    provider->addWidget(new QLabel(QStringLiteral("Provided by:"), this));
    for (QLabel* line : {lblMaker, lblMakerStreet, lblMakerCity, lblMakerPhone}) {
        provider->addWidget(line);
        if (line->text().isEmpty())
            line->hide();
    }

    auto* contactsGrid = new QGridLayout;
    contactsGrid->addWidget(new QLabel(QStringLiteral("Phone:  "), this), 0, 0);
    contactsGrid->addWidget(lblSupportPhone, 0, 1);
    auto* emailCaption = new QLabel(QStringLiteral("Email:  "), this);
    contactsGrid->addWidget(emailCaption, 1, 0);
    contactsGrid->addWidget(lblEmail, 1, 1);
    auto* websiteCaption = new QLabel(QStringLiteral("Website:  "), this);
    contactsGrid->addWidget(websiteCaption, 2, 0);
    contactsGrid->addWidget(lblWebsite, 2, 1);
    contactsGrid->setColumnStretch(1, 1);
    // A link the installation has no address for is hidden with its caption.
    if (m_email.isEmpty()) {
        emailCaption->hide();
        lblEmail->hide();
    }
    if (m_website.isEmpty()) {
        websiteCaption->hide();
        lblWebsite->hide();
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(provider);
    auto* supportCaption =
        new QLabel(QStringLiteral("If you need help with this program, please contact Technical Support:"), this);
    supportCaption->setWordWrap(true);
    layout->addWidget(supportCaption);
    layout->addLayout(contactsGrid);
    layout->addLayout(buttons);

    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);
    connect(lblEmail, &ClickableLabel::clicked, this, &frmAbout::lblEmail_Click);
    connect(lblWebsite, &ClickableLabel::clicked, this, &frmAbout::lblWebsite_Click);

    Form_Load();
}

void frmAbout::Form_Load()
{
    FixWindowSizeToContents(*this);
    if (QWidget* mainWindow = parentWidget()) {
        const QRect outer = mainWindow->frameGeometry();
        const QRect box = frameGeometry();
        const QSizeF mainTwips(PixelsToTwipsX(*mainWindow, outer.width()), PixelsToTwipsY(*mainWindow, outer.height()));
        const QSizeF boxTwips(PixelsToTwipsX(*this, box.width()), PixelsToTwipsY(*this, box.height()));
        MoveToTwips(*this, AboutBoxPlacementTwips(mainTwips, boxTwips));
    }
    setWindowTitle(QStringLiteral("About ") + AppInfo::productName());
    lblTitle->setText(AppInfo::productName());
    lblTaxYear->setText(QStringLiteral("for Tax Year 2015 "));
    // Every other window goes, the navigator with them.
    CloseOtherForms({QStringLiteral("frmAbout"), QStringLiteral("frmTutorial"), QStringLiteral("frmBackground"),
                     QStringLiteral("frmQuickHelp"), QStringLiteral("frmMain")});
    lblVersion->setText(ReleaseText(AppInfo::version()));
}

void frmAbout::cmdClose_Click()
{
    close();
}

void frmAbout::lblEmail_Click()
{
    m_shell.open(QStringLiteral("mailto:") + m_email);
}

void frmAbout::lblWebsite_Click()
{
    m_shell.open(m_website);
}
