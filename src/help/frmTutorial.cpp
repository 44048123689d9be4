/*
 * Builds the on-screen guide as a panel inside the parent: an introduction tab and four step tabs,
 * each in its own scroll area. The constructor creates empty text boxes with fixed object names,
 * and Form_Load later fills them by looking those names up, so the names here and in
 * TutorialStepTexts() must agree. A filter on the parent keeps the panel at the right edge when
 * the parent changes size. Closing and destruction share runCloseSteps, guarded by
 * m_closeStepsDone, which stores the "do not show" choice. The global gTutorialClosed is cleared
 * by a completed load and set again when the panel goes.
 */
#include "frmTutorial.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "AppInfo.h"
#include "ClickableLabel.h"
#include "DBObj.h"
#include "DbError.h"
#include "GuidanceStyle.h"
#include "GuidanceTexts.h"
#include "RichTextBox.h"
#include "Shell.h"
#include "ShowOnceFlags.h"
#include "SupportContacts.h"
#include "TwipsGeometry.h"

namespace {

// Counted from 0: the guide is tab 0 and step 4 is tab 4. It must change together with the list of
// pages in the constructor.
constexpr int LastTab = 4;

} // namespace

frmTutorial::frmTutorial(QWidget* parent, DBObj& db, Shell& shell, const SupportContacts& contacts)
    : QWidget(parent)
    , m_db(db)
    , m_shell(shell)
    , m_videoAddress(contacts.tutorialVideo)
    , m_recipientArticle(contacts.recipientArticle)
    , m_supportAddress(contacts.supportWebsite)
{
    setObjectName(QStringLiteral("frmTutorial"));
    // Closing also deletes the panel, so the destructor follows soon after closeEvent and a
    // pointer kept elsewhere becomes invalid.
    setAttribute(Qt::WA_DeleteOnClose);

    tabTutorial = new QTabWidget(this);
    tabTutorial->setObjectName(QStringLiteral("tabTutorial"));
    buildGuideTab();

    // Built ahead of step 2, which takes it in as its extra line. The call also sets lblEmployee,
    // so the caption can be changed only after it; linkLine gives every link the text "here", and
    // this line has no "Click" before it.
    auto* employeeLine = linkLine(QString(), lblEmployee, QStringLiteral("lblEmployee"),
                                  QStringLiteral("for instructions for creating a recipient/payee directly in a tax form."),
                                  m_recipientArticle);
    lblEmployee->setText(QStringLiteral("Click here"));
    fraStep1 = buildStepTab(QStringLiteral("fraStep1"), QStringLiteral("Step 1 - Create a Payer/Company"),
                            {QStringLiteral("msg1_1"), QStringLiteral("msg1_2"), QStringLiteral("msg1_3"),
                             QStringLiteral("msg1_4")},
                            QString(), lblSupportStep1, QStringLiteral("lblSupportStep1"), nullptr);
    fraStep2 = buildStepTab(QStringLiteral("fraStep2"), QStringLiteral("Step 2 - Create a Recipient/Payee"),
                            {QStringLiteral("msg2_1"), QStringLiteral("msg2_2"), QStringLiteral("msg2_3")},
                            QString(), lblSupportStep2, QStringLiteral("lblSupportStep2"), employeeLine);
    fraStep3 = buildStepTab(QStringLiteral("fraStep3"), QStringLiteral("Step 3 - Create a Tax Form"),
                            {QStringLiteral("msg3_1"), QStringLiteral("msg3_2"), QStringLiteral("msg3_3"),
                             QStringLiteral("msg3_4"), QStringLiteral("msg3_5")},
                            QString(), lblSupportStep3, QStringLiteral("lblSupportStep3"), nullptr);
    // Gives msgPrint_1 to msgPrint_9, which are numbered 1) to 9) on the tab. msgPrint_10 is
    // passed separately and stands below them as a note without a number.
    QStringList printBoxes;
    for (int i = 1; i <= 9; ++i)
        printBoxes.append(QStringLiteral("msgPrint_") + QString::number(i));
    fraStep4 = buildStepTab(QStringLiteral("fraStep4"), QStringLiteral("Step 4 - Print a Tax Form"), printBoxes,
                            QStringLiteral("msgPrint_10"), lblSupportStep4, QStringLiteral("lblSupportStep4"),
                            nullptr);
    // A step that does not fit the panel's height scrolls.
    const QList<std::pair<QFrame*, QString>> pages{{fraGuide, QStringLiteral("Guide")},
                                                   {fraStep1, QStringLiteral("Step 1")},
                                                   {fraStep2, QStringLiteral("Step 2")},
                                                   {fraStep3, QStringLiteral("Step 3")},
                                                   {fraStep4, QStringLiteral("Step 4")}};
    // The order of the pages sets the tab indexes that cmdNext_Click and LastTab rely on. Each
    // scroll area takes over its frame, and with the sideways bar off the frame follows the width
    // of the panel.
    for (const auto& [frame, caption] : pages) {
        auto* scroller = new QScrollArea;
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidget(frame);
        tabTutorial->addTab(scroller, caption);
    }

    chkDoNotShow = new QCheckBox(QStringLiteral("Do not show this user guide again"), this);
    chkDoNotShow->setObjectName(QStringLiteral("chkDoNotShow"));
    cmdNext = new QPushButton(QStringLiteral("Next Step"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    cmdCloseBox = new QToolButton(this);
    cmdCloseBox->setObjectName(QStringLiteral("cmdCloseBox"));
    cmdCloseBox->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    cmdCloseBox->setAutoRaise(true);
    cmdCloseBox->setToolTip(QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(cmdCloseBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNext);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabTutorial, 1);
    layout->addLayout(buttons);
    layout->addWidget(chkDoNotShow);

    connect(cmdNext, &QPushButton::clicked, this, &frmTutorial::cmdNext_Click);
    connect(tabTutorial, &QTabWidget::currentChanged, this, &frmTutorial::tabTutorial_Click);
    connect(chkDoNotShow, &QCheckBox::stateChanged, this, &frmTutorial::chkDoNotShow_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmTutorial::cmdClose_Click);
    // Bound straight to close(), so it passes through closeEvent just as the Close button does and
    // the choice is stored either way.
    connect(cmdCloseBox, &QToolButton::clicked, this, &QWidget::close);
    connect(lblVideo, &ClickableLabel::clicked, this, &frmTutorial::lblVideo_Click);
    connect(lblEmployee, &ClickableLabel::clicked, this, &frmTutorial::lblEmployee_Click);
    for (ClickableLabel* support : {lblSupportLink, lblSupportStep1, lblSupportStep2, lblSupportStep3, lblSupportStep4})
        connect(support, &ClickableLabel::clicked, this, &frmTutorial::lblSupportLink_Click);

    // As wide as designed, or as the five tab captions need.
    resize(std::max(TwipsToPixelsX(*this, 4080), tabTutorial->tabBar()->sizeHint().width() + 24),
           TwipsToPixelsY(*this, 11100));
    // Placed for the workspace as it is now, the panel would stand past its edges once the
    // main window is made smaller, and the workspace would scroll the side panel away.
    if (parent)
        parent->installEventFilter(this);
    // Runs last because it places the panel by the parent, selects a tab and ticks the box, for
    // which the controls, the connections and the panel's size must be ready.
    Form_Load();
}

// A parent that is destroyed deletes the panel without a close event; the choice is then stored
// here, provided the database is still open. The check box can still be read, since Qt deletes
// child widgets only after this body has run. The database object itself must outlive the panel.
frmTutorial::~frmTutorial()
{
    // The program ending closes the panel too.
    if (!m_closeStepsDone && m_db.IsOpen())
        runCloseSteps();
    gTutorialClosed = true;
}

// Makes one line such as "Click here to watch a video...", with only the middle word as the link.
// `link` is set by the call, so the caller can use that pointer only afterwards. The line returned
// has no parent until the caller puts it into a layout.
QWidget* frmTutorial::linkLine(const QString& before, ClickableLabel*& link, const QString& name,
                               const QString& after, const QString& address)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    if (!before.isEmpty())
        row->addWidget(new QLabel(before));
    link = new ClickableLabel(QStringLiteral("here"));
    link->setObjectName(name);
    link->makeLink();
    row->addWidget(link);
    auto* rest = new QLabel(after);
    rest->setWordWrap(true);
    row->addWidget(rest, 1);
    // A link without an address is hidden, and the sentence that leads to it with it.
    if (address.isEmpty())
        line->hide();
    return line;
}

void frmTutorial::buildGuideTab()
{
    fraGuide = new QFrame;
    fraGuide->setObjectName(QStringLiteral("fraGuide"));
    auto* layout = new QVBoxLayout(fraGuide);
    auto* intro = new QLabel(QStringLiteral(
        "Create your tax forms in 4 easy steps.  Click on the tabs on the top of the guide for more details."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    const QStringList steps{QStringLiteral("Create a Payer/Company"),
                            QStringLiteral("Create a Recipient/Payee (Employee)"),
                            QStringLiteral("Create a Tax Form"), QStringLiteral("Print a Tax Form")};
    for (int i = 0; i < steps.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(NewRedLabel(QStringLiteral("Step ") + QString::number(i + 1), true));
        auto* text = new QLabel(steps.at(i));
        text->setWordWrap(true);
        row->addWidget(text, 1);
        layout->addLayout(row);
    }
    layout->addWidget(linkLine(QStringLiteral("Click"), lblVideo, QStringLiteral("lblVideo"),
                               QStringLiteral("to watch a video on how to use your tax software."),
                               m_videoAddress));
    auto* support = linkLine(QStringLiteral("Click"), lblSupportLink, QStringLiteral("lblSupportLink"),
                             QStringLiteral("to access the customer service website or chat with an agent."),
                             m_supportAddress);
    auto* moreHelp = new QLabel(QStringLiteral("Still need more help?"));
    // This heading is not part of the line that linkLine hides, so it needs the same test;
    // otherwise the question would stand there with nothing after it.
    if (m_supportAddress.isEmpty())
        moreHelp->hide();
    layout->addWidget(moreHelp);
    layout->addWidget(support);
    layout->addStretch();
}

// The boxes stay empty here and only receive their object names; their numbers come from their
// position in `boxes`. `supportLink` is set for the caller, which connects it later. An empty
// `unnumberedBox` or a null `extraLine` leaves that part out.
QFrame* frmTutorial::buildStepTab(const QString& frameName, const QString& heading, const QStringList& boxes,
                                  const QString& unnumberedBox, ClickableLabel*& supportLink,
                                  const QString& supportName, QWidget* extraLine)
{
    auto* frame = new QFrame;
    frame->setObjectName(frameName);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(NewRedLabel(heading, true));
    for (int i = 0; i < boxes.size(); ++i) {
        auto* row = new QHBoxLayout;
        auto* number = new QLabel(QString::number(i + 1) + QLatin1Char(')'));
        number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(number);
        auto* box = new RichTextBox;
        box->setObjectName(boxes.at(i));
        row->addWidget(box, 1);
        layout->addLayout(row);
    }
    if (!unnumberedBox.isEmpty()) {
        auto* box = new RichTextBox;
        box->setObjectName(unnumberedBox);
        QFont note = box->font();
        // Scales instead of setting a fixed size: a 9 point font becomes 8.5, an 18 point font 17.
        note.setPointSizeF(note.pointSizeF() * 8.5 / 9);
        box->setFont(note);
        layout->addWidget(box);
    }
    if (extraLine)
        layout->addWidget(extraLine);
    auto* support = linkLine(QStringLiteral("Click"), supportLink, supportName,
                             QStringLiteral("to access the customer service website or chat with an agent."),
                             m_supportAddress);
    auto* moreHelp = new QLabel(QStringLiteral("Still need more help?"));
    if (m_supportAddress.isEmpty())
        moreHelp->hide();
    layout->addWidget(moreHelp);
    layout->addWidget(support);
    layout->addStretch();
    return frame;
}

// Searches all levels below the panel, so it finds boxes inside the tabs and scroll areas, and
// gives null for an unknown name. It works only once the tabs have been added.
RichTextBox* frmTutorial::stepText(const QString& name) const
{
    return findChild<RichTextBox*>(name);
}

void frmTutorial::Form_Load()
{
    placeAtRightEdge();
    tabTutorial->setCurrentIndex(0);
    // Called directly because selecting tab 0 sends no signal when it is already the current one;
    // the Next button still has to get its right state.
    tabTutorial_Click();
    try {
        LoadTutorialChoice();
    } catch (const DbError&) {
        // The load ends quietly where it failed.
        return;
    }
    SetStepTexts();
    setWindowTitle(AppInfo::title() + QStringLiteral(" - On-Screen Instructions"));
    // Reached only when the stored choice could be read. A failed read returns earlier, with the
    // step boxes still empty and this flag as it was.
    gTutorialClosed = false;
}

void frmTutorial::placeAtRightEdge()
{
    if (parentWidget())
        PlaceFormRight(*this, *parentWidget());
}

// Only watches: the result of the base class is returned, so the parent still handles its own
// resize.
bool frmTutorial::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        placeAtRightEdge();
    return QWidget::eventFilter(watched, event);
}

void frmTutorial::LoadTutorialChoice()
{
    const QString stored = ReadShowOnceFlag(m_db, LogFileFlag::Tutorials);
    chkDoNotShow->setChecked(DoNotShowTicked(stored));
    // setChecked sends no signal when the box already has that state, so its look is set here in
    // any case.
    chkDoNotShow_Click();
}

void frmTutorial::SetStepTexts()
{
    for (const NamedText& step : TutorialStepTexts()) {
        // A text whose box does not exist is passed over without a message, and a box without a
        // text stays empty.
        if (RichTextBox* box = stepText(step.boxName))
            box->setEmphasizedText(step.body);
    }
}

void frmTutorial::cmdNext_Click()
{
    // From step 3, index 3 becomes 4 and the button disappears. On the last tab nothing moves, so
    // the index never runs past the end.
    if (tabTutorial->currentIndex() != LastTab)
        tabTutorial->setCurrentIndex(tabTutorial->currentIndex() + 1);
    tabTutorial_Click();
}

void frmTutorial::tabTutorial_Click()
{
    cmdNext->setVisible(tabTutorial->currentIndex() != LastTab);
}

void frmTutorial::chkDoNotShow_Click()
{
    ShowTickedAsWarning(*chkDoNotShow);
}

void frmTutorial::cmdClose_Click()
{
    close();
}

void frmTutorial::lblVideo_Click()
{
    m_shell.open(m_videoAddress);
}

void frmTutorial::lblEmployee_Click()
{
    m_shell.open(m_recipientArticle);
}

void frmTutorial::lblSupportLink_Click()
{
    m_shell.open(m_supportAddress);
}

void frmTutorial::closeEvent(QCloseEvent* event)
{
    // Once the steps have run, a later close event or the destructor does not store the choice a
    // second time.
    if (!m_closeStepsDone)
        runCloseSteps();
    event->accept();
}

void frmTutorial::runCloseSteps()
{
    // Both marks are set before the write, so a second close arriving meanwhile does not start the
    // steps again, and the panel counts as closed even when the write fails. The box's state is
    // stored ticked or not.
    m_closeStepsDone = true;
    gTutorialClosed = true;
    // A failed write is reported by the database object; the panel closes all the same.
    WriteNoticeFlag(m_db, LogFileFlag::Tutorials, chkDoNotShow->isChecked());
}
