#include "frmEfileNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ClickableLabel.h"
#include "EfileSettings.h"
#include "RichTextBox.h"

frmEfileNotice::frmEfileNotice(const EfileScreenServices& services, QWidget* parent)
    : QWidget(parent ? parent : services.mainWindow, Qt::Tool)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmEfileNotice"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Important Notes about E-filing"));
    auto makeBox = [this](const char* name) {
        auto* box = new RichTextBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setWordWrap(true);
        return box;
    };
    msg1_1 = makeBox("msg1_1");
    msg1_2 = makeBox("msg1_2");
    msg1_4 = makeBox("msg1_4");
    lblStep3 = new QLabel(QStringLiteral("Click here for instructions on e-filing correction forms manually."));
    lblStep3->setObjectName(QStringLiteral("lblStep3"));
    lblStep3Link = new ClickableLabel(QStringLiteral("here"));
    lblStep3Link->setObjectName(QStringLiteral("lblStep3Link"));
    lblStep3Link->makeLink(true);
    connect(lblStep3Link, &ClickableLabel::clicked, this, &frmEfileNotice::lblStep3Link_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msg1_1);
    layout->addWidget(msg1_2);
    auto* step3 = new QHBoxLayout;
    step3->addWidget(lblStep3, 1);
    step3->addWidget(lblStep3Link);
    layout->addLayout(step3);
    layout->addWidget(msg1_4);
}

void frmEfileNotice::Form_Load()
{
    msg1_1->setEmphasizedText({QStringLiteral("Review all forms prior to e-filing to avoid mistakes."),
                               {{QStringLiteral("Review"), EmphasisStyle::Bold}}});
    msg1_2->setEmphasizedText({QStringLiteral("Correction forms CANNOT be e-filed through the software."),
                               {{QStringLiteral("CANNOT"), EmphasisStyle::Bold}}});
    const QString warning =
        QStringLiteral("Your forms will not be e-filed until you complete the checkout process in the web service.");
    msg1_4->setEmphasizedText({QStringLiteral("IMPORTANT:  ") + warning,
                               {{QStringLiteral("IMPORTANT:"), EmphasisStyle::Bold}, {warning, EmphasisStyle::BoldRed}}});
}

void frmEfileNotice::lblStep3Link_Click()
{
    const QString centre = EfileSettings::FromSettings(m_services.settings).helpCentre;
    if (centre.isEmpty())
        return;
    m_services.open(centre + QStringLiteral("/entries/82598159-How-to-File-a-Correction-Form-on-the-E-file-Site-from"));
}
