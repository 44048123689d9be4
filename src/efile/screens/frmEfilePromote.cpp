/*
 * Shows a promotional dialog for e-filing, with two buttons that open help articles and a tick box
 * for not showing it again. The constructor only builds and wires the widgets; Form_Load then
 * reads the stored flag from the data file and sets the title, so it belongs between construction
 * and showing. The tick lives in the box alone until cmdClose_Click writes it, and that method
 * also sets the global gEfilePromoteClosed, which Form_Load cleared.
 */
#include "frmEfilePromote.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "EfileLoginFlags.h"
#include "EfileSettings.h"
#include "GuidanceStyle.h"
#include "PersonAndLogFile.h"
#include "ShowOnceFlags.h"

// A dialog created without a parent still belongs to the main window, so it stays in front of it.
frmEfilePromote::frmEfilePromote(const EfileScreenServices& services, QWidget* parent)
    : QDialog(parent ? parent : services.mainWindow)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmEfilePromote"));
    picTallyform = new QFrame;
    picTallyform->setObjectName(QStringLiteral("picTallyform"));
    auto* panel = new QVBoxLayout(picTallyform);
    panel->addWidget(NewRedLabel(QStringLiteral("Simplify Your Filing Process"), true));
    auto* blue = new QLabel(QStringLiteral("E-file through the software and take advantage of the FREE filings!"));
    blue->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    panel->addWidget(blue);
    for (const char* line : {"* Tallyform receives 25 FREE filings and Tallyform XL receives unlimited FREE filings.",
                             "E-file in three simple steps: ", "1 - Create Your Forms",
                             "2 - Create an E-file Account (or, if you already have an account, just click E-file in "
                             "the menu bar.)",
                             "3 - E-file Your Forms"}) {
        auto* label = new QLabel(QString::fromUtf8(line));
        label->setWordWrap(true);
        panel->addWidget(label);
    }
    cmdVideo = new QPushButton(QStringLiteral("Click Here to Watch the Video on How-to E-file"));
    cmdVideo->setObjectName(QStringLiteral("cmdVideo"));
    cmdGuide = new QPushButton(QStringLiteral("Click Here to View the E-file User Guide"));
    cmdGuide->setObjectName(QStringLiteral("cmdGuide"));
    cmdClose = new QPushButton(QStringLiteral("OK"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    chkDoNotShow = new QCheckBox(QStringLiteral("Do not show this message again."));
    chkDoNotShow->setObjectName(QStringLiteral("chkDoNotShow"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them. Turned off here, so Enter neither opens an article nor closes the dialog.
    for (QPushButton* button : {cmdVideo, cmdGuide, cmdClose})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picTallyform);
    layout->addWidget(new QLabel(QStringLiteral("Want to learn more?")));
    layout->addWidget(cmdVideo);
    layout->addWidget(cmdGuide);
    layout->addWidget(chkDoNotShow);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);

    // The clicked signal comes from the user only. The setChecked call in Form_Load does not raise
    // it, which is why Form_Load calls ShowTickedAsWarning itself.
    connect(chkDoNotShow, &QCheckBox::clicked, this, &frmEfilePromote::chkDoNotShow_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmEfilePromote::cmdClose_Click);
    connect(cmdGuide, &QPushButton::clicked, this, &frmEfilePromote::cmdGuide_Click);
    connect(cmdVideo, &QPushButton::clicked, this, &frmEfilePromote::cmdVideo_Click);
}

void frmEfilePromote::Form_Load()
{
    // Only cmdClose_Click sets this again. Leaving through Escape or the title bar keeps it false
    // and leaves the stored flag as it was.
    gEfilePromoteClosed = false;
    chkDoNotShow->setChecked(DoNotShowTicked(ReadLogFileFlag(m_services.db, LogFileFlag::EfilePromote)));
    ShowTickedAsWarning(*chkDoNotShow);
    setWindowTitle(QStringLiteral("E-file Your Forms through Tallyform"));
}

void frmEfilePromote::chkDoNotShow_Click()
{
    ShowTickedAsWarning(*chkDoNotShow);
}

// The path must start with a slash, since it is appended directly to the help centre address.
// Without a configured address the click does nothing.
void frmEfilePromote::openArticle(const QString& path)
{
    const QString centre = EfileSettings::FromSettings(m_services.settings).helpCentre;
    if (!centre.isEmpty())
        m_services.open(centre + path);
}

void frmEfilePromote::cmdVideo_Click()
{
    openArticle(QStringLiteral("/entries/83659555-How-to-E-file-through-the-Software"));
}

void frmEfilePromote::cmdGuide_Click()
{
    openArticle(QStringLiteral("/entries/82869745-How-to-E-file-Forms-through-your-Tax-Software"));
}

void frmEfilePromote::cmdClose_Click()
{
    WriteNoticeFlag(m_services.db, LogFileFlag::EfilePromote, chkDoNotShow->isChecked());
    gEfilePromoteClosed = true;
    accept();
}
