/*
 * Builds three message panels in one fixed-size window and shows one of them per use. The
 * constructor creates the controls, connects them and then loads the two "do not show" boxes from
 * the database, so a caller can check loadFailed() before asking for a panel. Each Show method
 * sets the caption, makes its panel the visible one and then goes through placeAndShow, which
 * fits, moves and shows the window. The buttons of the two notices store their box's state before
 * closing. An ordinary close passes through closeEvent, which asks for the tutorial check.
 */
#include "frmRollOverMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClickableLabel.h"
#include "DBObj.h"
#include "DbError.h"
#include "GuidanceStyle.h"
#include "GuidanceTexts.h"
#include "RichTextBox.h"
#include "Shell.h"
#include "ShowOnceFlags.h"
#include "SupportContacts.h"
#include "FixedWindowSize.h"
#include "FramedPlacement.h"
#include "TwipsGeometry.h"

namespace {

// The label is made without a parent; the layout it is added to hands it to the panel, which then
// owns it.
QLabel* wrapped(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmRollOverMsg::frmRollOverMsg(QWidget* parent, DBObj& db, Shell& shell, const SupportContacts& contacts)
    : QWidget(parent, FixedDialogFlags())
    , m_db(db)
    , m_shell(shell)
    , m_correctionArticle(contacts.correctionArticle)
{
    setObjectName(QStringLiteral("frmRollOverMsg"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The builders fill the control pointers that the layout and the connections below use, so
    // they must run first. The panels have no parent until the window's layout takes them in.
    buildTestPrintPanel();
    buildCorrectionPanel();
    buildEfilePanel();
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picTestPrint);
    layout->addWidget(picCorrection);
    layout->addWidget(picEfileMsg);
    layout->addLayout(okRow);
    // As designed: the correction panel lies out of view.
    picCorrection->hide();

    // Connected before Form_Load, yet setChecked signals only when the state really changes. The
    // load therefore calls the two slots itself as well.
    connect(chkDoNotShow, &QCheckBox::stateChanged, this, &frmRollOverMsg::chkDoNotShow_Click);
    connect(chkCorrNotice, &QCheckBox::stateChanged, this, &frmRollOverMsg::chkCorrNotice_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRollOverMsg::cmdClose_Click);
    connect(cmdCorrection, &QPushButton::clicked, this, &frmRollOverMsg::cmdCorrection_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmRollOverMsg::cmdOK_Click);
    connect(lblWeblink, &ClickableLabel::clicked, this, &frmRollOverMsg::lblWeblink_Click);

    // A first size only: at 96 dpi, with 1440 twips to the inch, 7725 by 3990 twips come to 515 by
    // 266 pixels. placeAndShow fits the window again to the panel in use.
    FixWindowSize(*this, {TwipsToPixelsX(*this, 7725), TwipsToPixelsY(*this, 3990)});
    Form_Load();
}

void frmRollOverMsg::buildTestPrintPanel()
{
    picTestPrint = new QFrame;
    picTestPrint->setObjectName(QStringLiteral("picTestPrint"));
    auto* layout = new QVBoxLayout(picTestPrint);
    layout->addWidget(wrapped(QStringLiteral("To avoid wasting forms, you should verify that your forms and printer "
                                             "are aligned properly by following these steps:")));
    layout->addWidget(wrapped(QStringLiteral("1.  Verify that your printer is loaded with BLANK paper before "
                                             "proceeding with the alignment test.")));
    layout->addWidget(wrapped(QStringLiteral("2.  Adjust the form alignment settings accordingly and make sure to "
                                             "click Save Alignment each time you test a setting.")));
    layout->addWidget(wrapped(QStringLiteral("3.  Print your form and check the alignment by holding the printed "
                                             "form up to the light against a pre-printed form.")));
    chkDoNotShow = new QCheckBox(QStringLiteral("Do not show this message again."));
    chkDoNotShow->setObjectName(QStringLiteral("chkDoNotShow"));
    cmdClose = new QPushButton(QStringLiteral("OK"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* row = new QHBoxLayout;
    row->addWidget(chkDoNotShow);
    row->addStretch();
    row->addWidget(cmdClose);
    layout->addLayout(row);
}

void frmRollOverMsg::buildCorrectionPanel()
{
    picCorrection = new QFrame;
    picCorrection->setObjectName(QStringLiteral("picCorrection"));
    auto* layout = new QVBoxLayout(picCorrection);
    msgCorr_1 = new RichTextBox;
    msgCorr_1->setObjectName(QStringLiteral("msgCorr_1"));
    layout->addWidget(msgCorr_1);

    // The link lies over the blank start of the sentence that follows it.
    auto* linkLine = new QWidget;
    auto* overlay = new QGridLayout(linkLine);
    overlay->setContentsMargins(0, 0, 0, 0);
    auto* sentence = new QLabel(QStringLiteral("                    for instructions  for filing correction forms "
                                               "directly on the e-file site."));
    sentence->setWordWrap(true);
    sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    overlay->addWidget(sentence, 0, 0);
    lblWeblink = new ClickableLabel(QStringLiteral("Click here"));
    lblWeblink->setObjectName(QStringLiteral("lblWeblink"));
    lblWeblink->makeLink();
    // Both labels share cell 0,0. The link is added last, so it lies on top of the sentence and
    // receives the click.
    overlay->addWidget(lblWeblink, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // Without an address the whole line goes, not just the link; otherwise a sentence with a blank
    // start would remain.
    if (m_correctionArticle.isEmpty())
        linkLine->hide();
    layout->addWidget(linkLine);

    msgCorr_2 = new RichTextBox;
    msgCorr_2->setObjectName(QStringLiteral("msgCorr_2"));
    layout->addWidget(msgCorr_2);
    chkCorrNotice = new QCheckBox(QStringLiteral("Do not show this message again."));
    chkCorrNotice->setObjectName(QStringLiteral("chkCorrNotice"));
    cmdCorrection = new QPushButton(QStringLiteral("OK"));
    cmdCorrection->setObjectName(QStringLiteral("cmdCorrection"));
    auto* row = new QHBoxLayout;
    row->addWidget(chkCorrNotice);
    row->addStretch();
    row->addWidget(cmdCorrection);
    layout->addLayout(row);
}

void frmRollOverMsg::buildEfilePanel()
{
    picEfileMsg = new QFrame;
    picEfileMsg->setObjectName(QStringLiteral("picEfileMsg"));
    auto* layout = new QVBoxLayout(picEfileMsg);
    layout->addWidget(wrapped(QStringLiteral("Here are a few reasons why to e-file:")));
    layout->addWidget(wrapped(QStringLiteral(
        "E-file is the electronic delivery of your 1099s and W-2s to the IRS and/or SSA.")));
    auto* why = wrapped(QStringLiteral("Why should you e-file?"));
    QFont heading = why->font();
    heading.setBold(true);
    why->setFont(heading);
    layout->addWidget(why);
    const QStringList reasons{
        QStringLiteral("Eliminates the need to file Form 1096 / W-3"),
        QStringLiteral("You'll receive notification when your files have been sent to the IRS/SSA and when they "
                       "have been accepted"),
        QStringLiteral("You can monitor the status of your filings 24/7"),
        QStringLiteral("Eliminates the general confusion associated with paper returns"),
    };
    for (const QString& reason : reasons) {
        auto* row = new QHBoxLayout;
        auto* bullet = new QLabel(QStringLiteral("*"));
        // The asterisk has a column of its own and stays at the top, so the second line of a
        // wrapped reason begins under the reason's text and not under the asterisk.
        bullet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(bullet);
        row->addWidget(wrapped(reason), 1);
        layout->addLayout(row);
    }
    layout->addWidget(NewRedLabel(QStringLiteral(
        "Note:  E-file service for the 2015 Tax Season will be available in the software in November.")));
}

// The two reads are treated differently. A failure on TestPrint marks the window as failed and
// skips the rest, so the correction panel then has neither its choice nor its texts. A failure on
// CorrectionMsg is absorbed in LoadCorrectionChoice and the load goes on.
void frmRollOverMsg::Form_Load()
{
    MoveToTwips(*this, 10, 8000);
    try {
        LoadTestPrintChoice();
    } catch (const DbError&) {
        // Whoever loads the window ends quietly: no notice comes up.
        m_loadFailed = true;
        return;
    }
    LoadCorrectionChoice();
    SetCorrectionTexts();
    raise();
}

void frmRollOverMsg::LoadTestPrintChoice()
{
    chkDoNotShow->setChecked(DoNotShowTicked(ReadShowOnceFlag(m_db, LogFileFlag::TestPrint)));
    // A box that is unticked and stays so sends no signal, so the slot is called directly to give
    // it the right look in either state.
    chkDoNotShow_Click();
}

void frmRollOverMsg::LoadCorrectionChoice()
{
    try {
        chkCorrNotice->setChecked(DoNotShowTicked(ReadShowOnceFlag(m_db, LogFileFlag::CorrectionMsg)));
    } catch (const DbError&) {
        // An unreadable flag counts as "not ticked", the same state as for a user who never turned
        // the notice off.
        chkCorrNotice->setChecked(false);
    }
    chkCorrNotice_Click();
}

void frmRollOverMsg::SetCorrectionTexts()
{
    msgCorr_1->setEmphasizedText(CorrectionNoticeText());
    msgCorr_2->setEmphasizedText(CorrectionNoteText());
}

// `panel` must be one of the three, since any other pointer would hide them all. Hidden widgets
// take no room in the layout, which is why this has to come before the window is fitted to its
// contents.
void frmRollOverMsg::showOnly(QFrame* panel)
{
    for (QFrame* each : {picTestPrint, picCorrection, picEfileMsg})
        each->setVisible(each == panel);
    // The e-file panel's button stands on the window; the other panels cover it.
    cmdOK->setVisible(panel == picEfileMsg);
}

// All measures are in twips, with top before left, as MoveToTwips takes them. The order matters:
// the height follows from the panel already chosen, and the check against the screen's edge comes
// after show() because the window's frame is not known earlier.
void frmRollOverMsg::placeAndShow(qint64 top, qint64 left, qint64 width)
{
    FixWindowSizeToContents(*this, TwipsToPixelsX(*this, width));
    MoveToTwips(*this, top, left);
    show();
    // Its place over the main window, unless that would take it past the screen's edge.
    KeepInsideScreenOnceFramed(*this);
    raise();
}

void frmRollOverMsg::ShowTestPrintPanel(qint64 leftTwips)
{
    setWindowTitle(QStringLiteral("How-to Test Print Alignment"));
    showOnly(picTestPrint);
    // The builder captions this button "OK"; as a how-to window it reads "Close".
    cmdClose->setText(QStringLiteral("Close"));
    placeAndShow(0, leftTwips, 7000);
}

void frmRollOverMsg::ShowCorrectionPanel(const QString& formKey)
{
    setWindowTitle(QStringLiteral("Correction Form Notice"));
    showOnly(picCorrection);
    // A W-2C correction cannot be e-filed here at all: no advice about e-filing.
    msgCorr_2->setVisible(formKey.compare(QLatin1String("W2C"), Qt::CaseInsensitive) != 0);
    placeAndShow(2000, 5500, 6000);
}

void frmRollOverMsg::ShowEfileBenefits()
{
    setWindowTitle(QStringLiteral("Benefits of E-file"));
    showOnly(picEfileMsg);
    placeAndShow(700, 5000, 7840);
}

void frmRollOverMsg::chkDoNotShow_Click()
{
    ShowTickedAsWarning(*chkDoNotShow);
}

void frmRollOverMsg::chkCorrNotice_Click()
{
    ShowTickedAsWarning(*chkCorrNotice);
}

void frmRollOverMsg::cmdClose_Click()
{
    // A failed write is reported by the database object; the window closes all the same.
    WriteNoticeFlag(m_db, LogFileFlag::TestPrint, chkDoNotShow->isChecked());
    close();
}

void frmRollOverMsg::cmdCorrection_Click()
{
    WriteNoticeFlag(m_db, LogFileFlag::CorrectionMsg, chkCorrNotice->isChecked());
    close();
}

void frmRollOverMsg::cmdOK_Click()
{
    // The list is a copy, so closing windows does not disturb the loop. The guide is found by its
    // object name, which spares this code from knowing its class.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String("frmEfileGuide"))
            window->close();
    }
    close();
    Q_EMIT tutorialCheckRequested();
}

void frmRollOverMsg::lblWeblink_Click()
{
    m_shell.open(m_correctionArticle);
}

void frmRollOverMsg::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget, unlike QDialog, does not close on Escape by itself. Escape together with a
    // modifier key goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt schedules the deletion asked for by WA_DeleteOnClose only after this handler has returned, so
// slots called directly by the signal still find the window alive.
void frmRollOverMsg::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT tutorialCheckRequested();
}
