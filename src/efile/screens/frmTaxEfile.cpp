/*
 * Drives the e-file screen: the user picks a mode, a form type and then recipients or payers, and
 * cmdEfile_Click submits them. Choosing a form goes through selectForm and RefreshForFormType,
 * which reload the lists. A submission collects the returns and writes a workbook in one
 * transaction, then cmdSend_Click uploads it and cmdPartnerSite_Click records the result in
 * m_bUploadSucceeded, on which the payers' Filed marks depend. The steps share state through
 * hidden text boxes, members such as m_form and m_lastUpload, and globals such as gFormLink. A
 * notes window is kept placed beside the screen.
 */
#include "frmTaxEfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

#include "AppInfo.h"
#include "BusyPointer.h"
#include "DBObj.h"
#include "DbError.h"
#include "EfileAccountStore.h"
#include "EfileLoginFlags.h"
#include "EfileRequestLog.h"
#include "EfileRequests.h"
#include "EfileScreenData.h"
#include "EfileServiceAddress.h"
#include "EfileSettings.h"
#include "EfileWorkTables.h"
#include "EfileWorkbookExport.h"
#include "EntryGuard.h"
#include "JobOutcome.h"
#include "OwnedWindowFlags.h"
#include "ServiceClient.h"
#include "NavigatorGlobals.h"
#include "PayerScreenGlobals.h"
#include "SaveOutcome.h"
#include "Prompter.h"
#include "Shell.h"
#include "SystemProcesses.h"
#include "Transaction.h"
#include "TwipsGeometry.h"
#include "FormSweep.h"
#include "FramedPlacement.h"
#include "ManyLinesList.h"
#include "WidestCaptionButton.h"
#include "frmEfileNotice.h"

namespace {

const QString kTitle = QStringLiteral("E-file My Forms");
const QString kSelectAll = QStringLiteral("Select All");
const QString kDeselectAll = QStringLiteral("Deselect All");
const QString kSelectForm = QStringLiteral("Select Form");
const QString kSortBy = QStringLiteral("Sort by");

// The option button of each form type, in the form choice's order.
QString optionName(const EfileForm& form)
{
    // Both buildLayout, which names the option buttons, and formOption, which finds them by name,
    // come through here, so a change of the scheme stays consistent. A key 1099X, for example,
    // gives opt99X.
    if (form.W2)
        return QStringLiteral("optW2");
    QString name = form.Key;
    name.replace(QStringLiteral("1099"), QStringLiteral("99"));
    name.replace(QStringLiteral("1098"), QStringLiteral("98"));
    return QStringLiteral("opt") + name;
}

// Gives the widget back with its own type, so that it can be created, named and assigned to a
// typed member in one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

frmTaxEfile::frmTaxEfile(const EfileScreenServices& services, QWidget* parent)
    // A window of the main window, which the window manager keeps it in front of.
    : QWidget(parent, OwnedWindowFlags()), m_services(services)
{
    // Form_Load passes this name to CloseOtherForms as one to keep; without it the screen would
    // count among the windows to close.
    setObjectName(QStringLiteral("frmTaxEfile"));
    setWindowTitle(kTitle);
    buildLayout();
}

frmTaxEfile::~frmTaxEfile() = default;

void frmTaxEfile::buildLayout()
{
    auto* column = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Before Getting Started: "), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    cmdVideo = named(new QPushButton(QStringLiteral("Watch a video on how to e-file"), this), "cmdVideo");
    cmdVideo->setFont(bold);
    column->addWidget(cmdVideo);

    auto* grid = new QGridLayout;
    optMultiple = named(new QRadioButton(QStringLiteral("Multiple Payers"), this), "optMultiple");
    optSingle = named(new QRadioButton(QStringLiteral("Single Payer"), this), "optSingle");
    auto* modeLabel = new QLabel(QStringLiteral("Select to file: "), this);
    modeLabel->setFont(bold);
    grid->addWidget(modeLabel, 0, 0);
    grid->addWidget(optMultiple, 0, 1);
    grid->addWidget(optSingle, 0, 2);
    auto* formLabel = new QLabel(QStringLiteral("Select the form you would like to e-file: "), this);
    formLabel->setFont(bold);
    cboTaxForms = named(new QComboBox(this), "cboTaxForms");
    cboTaxForms->setMaxVisibleItems(16);
    grid->addWidget(formLabel, 1, 0, 1, 2);
    grid->addWidget(cboTaxForms, 1, 2);
    auto* payerLabel = new QLabel(QStringLiteral("Select Payer:   "), this);
    payerLabel->setFont(bold);
    cboPayer = named(new QComboBox(this), "cboPayer");
    cboPayer->setToolTip(QStringLiteral("Click the Drop-Down arrow to select a payer."));
    cboPayer->setMaxVisibleItems(16);
    grid->addWidget(payerLabel, 2, 0, 1, 2);
    grid->addWidget(cboPayer, 2, 2);
    cboSort = named(new QComboBox(this), "cboSort");
    cboSort->setEditable(true);
    // What is typed there shows until a sort is picked, and never becomes a sort itself.
    cboSort->setInsertPolicy(QComboBox::NoInsert);
    EntryGuard::AsTyped(*cboSort);
    grid->addWidget(cboSort, 3, 0);
    column->addLayout(grid);

    // Builds one panel with the available entries on the left and the e-filed ones on the right.
    // The list and label pointers are taken by reference, so the call itself fills the members.
    // They are unset until then, and everything below that uses the lists relies on both calls
    // having run.
    const auto listPanel = [this, &bold](const char* panelName, const QString& leftCaption, QListWidget*& left,
                                         const char* leftName, QLabel*& leftCount, const char* leftCountName,
                                         const QString& rightCaption, QListWidget*& right, const char* rightName,
                                         QLabel*& rightCount, const char* rightCountName) {
        auto* panel = named(new QWidget(this), panelName);
        auto* layout = new QGridLayout(panel);
        left = named(new ManyLinesList(panel), leftName);
        right = named(new ManyLinesList(panel), rightName);
        right->setStyleSheet(QStringLiteral("color: blue"));
        // In MultiSelection each click toggles one line and leaves the others selected, with no
        // Ctrl key needed.
        for (QListWidget* list : {left, right})
            list->setSelectionMode(QAbstractItemView::MultiSelection);
        leftCount = named(new QLabel(panel), leftCountName);
        rightCount = named(new QLabel(panel), rightCountName);
        layout->addWidget(new QLabel(leftCaption, panel), 0, 0);
        layout->addWidget(new QLabel(rightCaption, panel), 0, 1);
        layout->addWidget(left, 1, 0);
        layout->addWidget(right, 1, 1);
        layout->addWidget(leftCount, 2, 0);
        layout->addWidget(rightCount, 2, 1);
        return panel;
    };
    picSingle = listPanel("picSingle", QStringLiteral("Select Recipients to E-file "), lstPayees, "lstPayees",
                          lblAvailRecipients, "lblAvailRecipients", QStringLiteral("Recipients E-filed "), lstEfiled,
                          "lstEfiled", lblEfiledRecipients, "lblEfiledRecipients");
    picMultiple = listPanel("picMultiple", QStringLiteral("Select Payers to E-file "), lstPayers, "lstPayers",
                            lblAvailPayers, "lblAvailPayers", QStringLiteral("Payers E-filed"), lstPayersEfiled,
                            "lstPayersEfiled", lblEfiledPayers, "lblEfiledPayers");
    column->addWidget(picSingle, 1);
    column->addWidget(picMultiple, 1);

    auto* commands = new QHBoxLayout;
    cmdAvailSelectAll = named(new WidestCaptionButton({kSelectAll, kDeselectAll}, this), "cmdAvailSelectAll");
    cmdReset = named(new QPushButton(QStringLiteral("Reset"), this), "cmdReset");
    cmdSelectAll = named(new WidestCaptionButton({kSelectAll, kDeselectAll}, this), "cmdSelectAll");
    commands->addStretch();
    commands->addWidget(cmdAvailSelectAll);
    commands->addWidget(cmdReset);
    commands->addWidget(cmdSelectAll);
    column->addLayout(commands);
    auto* bottom = new QHBoxLayout;
    cmdHelp = named(new QPushButton(QStringLiteral("Help"), this), "cmdHelp");
    lblMsg = named(new QLabel(this), "lblMsg");
    cmdEfile = named(new QPushButton(QStringLiteral("E-File"), this), "cmdEfile");
    bottom->addWidget(cmdHelp);
    bottom->addWidget(lblMsg, 1);
    bottom->addWidget(cmdEfile);
    column->addLayout(bottom);

    // The state the steps share, never shown.
    cmdSend = named(new QPushButton(QStringLiteral("Send"), this), "cmdSend");
    cmdPartnerSite = named(new QPushButton(QStringLiteral("Site"), this), "cmdPartnerSite");
    cmdUpload = named(new QPushButton(QStringLiteral("Upload"), this), "cmdUpload");
    fraTaxForms = named(new QGroupBox(QStringLiteral("Tax Forms"), this), "fraTaxForms");
    auto* formsLayout = new QVBoxLayout(fraTaxForms);
    // The buttons are appended in the order of EfileForms(), so a position in m_formOptions
    // matches the same position there.
    for (const EfileForm& form : EfileForms()) {
        auto* option = new QRadioButton(form.OptionCaption, fraTaxForms);
        option->setObjectName(optionName(form));
        formsLayout->addWidget(option);
        m_formOptions.append(option);
    }
    // These boxes carry values from step to step: cmdUpload_Click, for example, takes its data
    // from txtRequest, and Form_Unload hands the text of txtCompList on as the current payer. They
    // are working state although they are widgets.
    const auto hiddenBox = [this](const char* name) { return named(new QLineEdit(this), name); };
    txtUserID = hiddenBox("txtUserID");
    txtProductTitle = hiddenBox("txtProductTitle");
    txtPartnerWebAddress = hiddenBox("txtPartnerWebAddress");
    txtCheckInWebAddress = hiddenBox("txtCheckInWebAddress");
    txtRequest = hiddenBox("txtRequest");
    txtUpload = hiddenBox("txtUpload");
    txtCompList = hiddenBox("txtCompList");
    txtCompID = hiddenBox("txtCompID");
    txtID = hiddenBox("txtID");
    txtLink = hiddenBox("txtLink");
    txtCount = hiddenBox("txtCount");
    txtTotalPayees = hiddenBox("txtTotalPayees");
    txtRecipients = hiddenBox("txtRecipients");
    lblCount = named(new QLabel(this), "lblCount");
    lblEfileMsg = named(new QLabel(this), "lblEfileMsg");
    lblAnalysis = named(new QLabel(QStringLiteral("Message here !"), this), "lblAnalysis");
    // The timer repeats every 3.6 seconds until hintMove stops it. Ticks after the first one find
    // the hint state already back at 0 and do nothing.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3600);
    connect(Timer1, &QTimer::timeout, this, &frmTaxEfile::Timer1_Timer);
    // Mouse moves over a list arrive at its viewport, not at the list, so the filter sits there.
    // Without mouse tracking, moves would be reported only while a button is held down.
    for (QWidget* hinted : std::initializer_list<QWidget*>{lstPayees->viewport(), lstEfiled->viewport(), cmdReset}) {
        hinted->setMouseTracking(true);
        hinted->installEventFilter(this);
    }
    // These widgets are in no visible layout. Unless hidden explicitly they would appear with the
    // screen, on top of each other in its top left corner.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             cmdSend, cmdPartnerSite, cmdUpload, fraTaxForms, txtUserID, txtProductTitle, txtPartnerWebAddress,
             txtCheckInWebAddress, txtRequest, txtUpload, txtCompList, txtCompID, txtID, txtLink, txtCount, txtTotalPayees,
             txtRecipients, lblCount, lblEfileMsg, lblAnalysis})
        hidden->hide();

    connect(cmdVideo, &QPushButton::clicked, this, &frmTaxEfile::cmdVideo_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmTaxEfile::cmdHelp_Click);
    // The clicked and activated signals used here follow the user's action only. Code may
    // therefore clear the options or refill the combo boxes without running the handlers, and has
    // to call a handler itself where it wants its effect, as RefreshForFormType does.
    connect(optSingle, &QRadioButton::clicked, this, &frmTaxEfile::optSingle_Click);
    connect(optMultiple, &QRadioButton::clicked, this, &frmTaxEfile::optMultiple_Click);
    connect(cboTaxForms, &QComboBox::activated, this, &frmTaxEfile::cboTaxForms_Click);
    connect(cboPayer, &QComboBox::activated, this, &frmTaxEfile::cboPayer_Click);
    connect(cboSort, &QComboBox::activated, this, &frmTaxEfile::cboSort_Click);
    // Unlike the signals above, itemSelectionChanged is raised for changes made by code as well.
    // While m_filling is set those are swallowed, so a handler does not run against a list that is
    // half filled.
    const auto onSelection = [this](QListWidget* list, void (frmTaxEfile::*handler)()) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, handler] {
            if (!m_filling)
                (this->*handler)();
        });
    };
    onSelection(lstPayees, &frmTaxEfile::lstPayees_Click);
    onSelection(lstEfiled, &frmTaxEfile::lstEfiled_Click);
    onSelection(lstPayers, &frmTaxEfile::lstPayers_Click);
    onSelection(lstPayersEfiled, &frmTaxEfile::lstPayersEfiled_Click);
    connect(cmdAvailSelectAll, &QPushButton::clicked, this, &frmTaxEfile::cmdAvailSelectAll_Click);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmTaxEfile::cmdSelectAll_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmTaxEfile::cmdReset_Click);
    connect(cmdEfile, &QPushButton::clicked, this, &frmTaxEfile::cmdEfile_Click);
    connect(cmdSend, &QPushButton::clicked, this, &frmTaxEfile::cmdSend_Click);
    connect(cmdPartnerSite, &QPushButton::clicked, this, &frmTaxEfile::cmdPartnerSite_Click);
    connect(cmdUpload, &QPushButton::clicked, this, &frmTaxEfile::cmdUpload_Click);
}

// Gives null for a key that names no form, so callers have to test the result.
QRadioButton* frmTaxEfile::formOption(const QString& formKey) const
{
    const EfileForm* form = EfileFormByKey(formKey);
    return form ? findChild<QRadioButton*>(optionName(*form)) : nullptr;
}

// Processes supplied with the services take precedence. Otherwise one object is created at first
// use and kept for the life of the screen, so the reference stays valid between calls.
Processes& frmTaxEfile::processes()
{
    if (m_services.processes)
        return *m_services.processes;
    if (!m_ownProcesses)
        m_ownProcesses = std::make_unique<SystemProcesses>();
    return *m_ownProcesses;
}

// Lets painting, timers and queued calls run during a long step. User input is held back rather
// than dropped: a click made meanwhile is delivered once the normal event loop runs again, so it
// cannot start a second step inside the first.
void frmTaxEfile::yield()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// setText only schedules painting, and the long steps do not return to the event loop in between.
// repaint draws the text at once, so the user sees each stage.
void frmTaxEfile::status(QLabel* label, const QString& text)
{
    label->setText(text);
    label->repaint();
}

MsgResult frmTaxEfile::ask(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    Message message;
    message.text = text;
    message.title = title;
    message.buttons = buttons;
    message.icon = icon;
    return m_services.prompter.show(message);
}

// The origin for placing both this screen and its notes. With an owner it is the corner of the
// owner's window, frame included; without one it is the corner of the work area, and without a
// screen it is 0, 0.
QPoint frmTaxEfile::ownerCorner() const
{
    if (const QWidget* owner = parentWidget())
        return FrameGeometryNow(*owner->window()).topLeft();
    const QScreen* shownOn = screen();
    return shownOn ? shownOn->availableGeometry().topLeft() : QPoint();
}

void frmTaxEfile::Form_Load()
{
    // 50 twips from the left and 10 from the top of the main window it belongs to, its
    // frame included: over the main window wherever that stands.
    move(ownerCorner() + QPoint(TwipsToPixelsX(*this, 50), TwipsToPixelsY(*this, 10)));
    // Every other window of the program closes, but for the guide and the main window's own.
    CloseOtherForms({objectName(), QStringLiteral("frmEfileGuide"), QStringLiteral("frmBackground"),
                     QStringLiteral("frmQuickHelp"), QStringLiteral("frmMain")});
    // Clears what an earlier use left before anything is filled, since Form_Load can run again on
    // the same screen.
    ResetEfileScreen();
    picSingle->show();
    cboTaxForms->clear();
    cboTaxForms->addItem(QString());
    for (const EfileForm& form : EfileForms())
        cboTaxForms->addItem(form.Name, form.Key);
    // With no current index the box shows its placeholder, so the prompt is never an entry that
    // could be taken for a form.
    cboTaxForms->setCurrentIndex(-1);
    cboTaxForms->setPlaceholderText(kSelectForm);
    cboSort->clear();
    cboSort->addItems({QStringLiteral("TIN"), QStringLiteral("First Name"), QStringLiteral("Last Name"),
                       QStringLiteral("Company Name")});
    cboSort->setEditText(kSortBy);
    DropEfileWorkTables(m_services.db, [this] { yield(); });
    // Both modes start disabled. Of the selection controls only the two mode buttons answer at
    // first, and optSingle_Click or optMultiple_Click then enables its own half.
    EnableMultiplePayerControls(false);
    EnableSinglePayerControls(false);
    optSingle->setEnabled(true);
    optMultiple->setEnabled(true);
    for (QPushButton* button : {cmdEfile, cmdReset, cmdSelectAll, cmdAvailSelectAll})
        button->setEnabled(false);
    status(lblEfileMsg, QString());
    m_services.db.Execute(QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    m_services.db.Execute(QStringLiteral("DELETE FROM TempPayeeErr"), {}, QStringLiteral("Reset TempPayeeErr table"));
    txtProductTitle->setText(EfileSettings::FromSettings(m_services.settings).productName);
    // A user ID already in the box is kept. The ID matters early: both mode handlers leave the
    // form list disabled while it is empty.
    if (txtUserID->text().trimmed().isEmpty())
        LoadEfileAccount();
    try {
        RebuildIrsPostal(m_services.db, [this] { yield(); });
    } catch (const std::exception&) {
        return;   // the window opens all the same
    }
    // The notes window is created and loaded once; a later Form_Load reuses the one that is there.
    if (!m_notice) {
        m_notice = new frmEfileNotice(m_services, this);
        // In front of this screen, which stays the active window with its box entered.
        m_notice->setAttribute(Qt::WA_ShowWithoutActivating);
        m_notice->Form_Load();
    }
    // The notes show beside this screen once it shows: the window manager keeps a window
    // in front of its owner only where the owner was on the screen first.
    m_noticeWaits = !isVisible();
    if (!m_noticeWaits)
        showNotice();
    SelectEfileGuideTab(m_services.mainWindow, 0);
}

void frmTaxEfile::showNotice()
{
    // This can run from the event queue, some time after it was asked for, so the screen may have
    // been hidden or the notes may be gone by then.
    if (!m_notice || !isVisible())
        return;
    placeNotice();
    m_notice->show();
    // Placed again once framed, beside this screen's frame, and once this screen is framed:
    // the window manager can frame it without moving it.
    PlaceOnceFramed(*m_notice, [this](const QMargins&) { placeNotice(); });
    PlaceOnceFramed(*this, [this](const QMargins&) {
        if (m_notice && m_notice->isVisible())
            placeNotice();
    });
}

void frmTaxEfile::placeNotice()
{
    // Until the window manager has framed it, a title bar's worth of frame above it: the
    // window manager puts the frame around the place it is given.
    QMargins frame = FrameMargins(*m_notice);
    // Margins that are all zero are taken to mean that the window manager has not framed the
    // window yet.
    const bool framed = !frame.isNull();
    if (!framed)
        frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_notice));
    // Its frame at the top of the main window, 10 twips right of this screen's frame,
    // inside the work area.
    const QPoint corner(FrameGeometryNow(*this).right() + 1 + TwipsToPixelsX(*this, 10), ownerCorner().y());
    if (framed)
        MoveFrameTo(*m_notice, corner);
    else
        m_notice->move(corner + QPoint(frame.left(), frame.top()));
    if (const QScreen* shownOn = screen())
        KeepFrameInside(*m_notice, shownOn->availableGeometry(), frame);
}

// Shows the notes once for each Form_Load that found the screen hidden, because reading
// m_noticeWaits also clears it. Spontaneous show events, such as restoring a minimized window, are
// tested first and leave the flag alone.
void frmTaxEfile::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Queued: the show event comes before this screen is on the screen, and the notes
    // shown now would be there first.
    if (!event->spontaneous() && std::exchange(m_noticeWaits, false))
        QMetaObject::invokeMethod(this, &frmTaxEfile::showNotice, Qt::QueuedConnection);
}

bool frmTaxEfile::event(QEvent* event)
{
    // gFormLink is global and another window may have set it, so it is put back to this screen's
    // form whenever the screen becomes active.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    const bool result = QWidget::event(event);
    // The notes keep beside this screen when it moves or changes size. The window manager
    // moves it too as it frames it, and on a busy desktop Qt reports it for a moment where
    // it was not put, so a place worked out only once would stay beside a place the screen
    // never stood.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_notice && m_notice->isVisible())
        placeNotice();
    return result;
}

void frmTaxEfile::Form_Activate()
{
    if (const EfileForm* form = EfileFormByName(cboTaxForms->currentText()))
        gFormLink = form->Key;
}

bool frmTaxEfile::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        auto* control = static_cast<QWidget*>(watched);
        // The hint belongs to the list, while the event came to its viewport, whose parent is the
        // list. The filter consumes nothing, so selecting by mouse works as usual.
        if (control == lstPayees->viewport() || control == lstEfiled->viewport())
            control = control->parentWidget();
        hintMove(control, static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

// Hints take two moves. With m_nTipState at 0 the first move only sets it to 1 and returns; the
// second sets the tool tip and starts the timer. Each further move stops the timer and starts it
// again, so Timer1_Timer clears the hint 3.6 seconds after the last move and returns the state to
// 0.
void frmTaxEfile::hintMove(QWidget* control, const QPoint& position)
{
    QString hint;
    if (control == cmdReset) {
        m_sResetHint = QStringLiteral(" Move highlighted payee(s) from the bottom list to the top list. ");
        hint = m_sResetHint;
    } else if (auto* list = qobject_cast<QListWidget*>(control); list && list->count() > 0) {
        if (list == lstEfiled)
            hint = QStringLiteral(" List of payee(s)/employee(s) have exported for E-file. ");
        else
            hint = m_form && m_form->W2 ? QStringLiteral(" Select employee(s) exporting for E-file. ")
                                        : QStringLiteral(" Select payee(s) exporting for E-file. ");
    } else {
        // An empty list gets no hint, and a hint already running elsewhere keeps its timer.
        return;
    }
    Timer1->stop();
    if (m_nTipState == 0) {
        m_nTipState = 1;
        return;
    }
    if (position.x() > 0 && position.y() > 0 && position.x() < control->width() && position.y() < control->height()) {
        control->setToolTip(hint);
        if (!hint.isEmpty())
            Timer1->start();
    }
}

void frmTaxEfile::Timer1_Timer()
{
    if (m_nTipState != 1)
        return;
    m_nTipState = 0;
    m_sResetHint.clear();
    for (QWidget* control : std::initializer_list<QWidget*>{cmdReset, cmdSelectAll, lstPayees, lstEfiled})
        control->setToolTip(QString());
}

void frmTaxEfile::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

// Runs from closeEvent before the base class handles it, while the widgets still hold their
// values. The current payer and the payer's index are handed on here; the index is -1 when no
// payer was chosen.
void frmTaxEfile::Form_Unload()
{
    gCurrentPayer = txtCompList->text();
    gNavigatorPayerChosen = false;
    closeEfiledList();
    if (m_notice)
        m_notice->close();
    CloseEfileGuide(m_services.mainWindow);
    if (m_services.efileScreenClosed)
        m_services.efileScreenClosed(cboPayer->currentIndex());
}

void frmTaxEfile::ResetEfileScreen()
{
    for (QRadioButton* option : {optSingle, optMultiple}) {
        // A button in an auto-exclusive group cannot be unchecked while it is the checked one.
        // Exclusivity is switched off for the moment so that both modes can end up unchecked.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    cboPayer->clear();
    txtCompList->clear();
    gCurrentPayer.clear();
    cboSort->setEditText(kSortBy);
    for (QListWidget* list : {lstPayees, lstEfiled, lstPayers, lstPayersEfiled})
        refill(list, {});
    picMultiple->hide();
    m_bAvailRecipientsSelected = m_bEfiledRecipientsSelected = false;
}

// Shares cboTaxForms and cboSort with EnableMultiplePayerControls, so when the two are called
// together the later call decides the state of those boxes.
void frmTaxEfile::EnableSinglePayerControls(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{cboTaxForms, cboPayer, txtCompList, cboSort, lstPayees,
                                                            lstEfiled})
        control->setEnabled(enable);
    cmdSelectAll->setText(kSelectAll);
    cmdAvailSelectAll->setText(kSelectAll);
}

void frmTaxEfile::EnableMultiplePayerControls(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{cboTaxForms, cboSort, lstPayers, lstPayersEfiled})
        control->setEnabled(enable);
    cmdSelectAll->setText(kSelectAll);
    cmdAvailSelectAll->setText(kSelectAll);
}

void frmTaxEfile::optSingle_Click()
{
    picMultiple->hide();
    for (QListWidget* list : {lstPayers, lstPayersEfiled, lstPayees, lstEfiled})
        refill(list, {});
    cmdEfile->setEnabled(false);
    // The mode being left must be disabled first. In the opposite order this call would switch off
    // the form and sort boxes that the new mode has just enabled.
    EnableMultiplePayerControls(false);
    EnableSinglePayerControls(true);
    picSingle->show();
    cboSort->setEditText(kSortBy);
    cboSort->setEnabled(true);
    txtCompList->setText(QStringLiteral("Select Payer"));
    cboPayer->clear();
    // Overrides the state set just above: without a user ID no form can be chosen.
    cboTaxForms->setEnabled(!txtUserID->text().isEmpty());
    cboTaxForms->setCurrentIndex(-1);
    SelectEfileGuideTab(m_services.mainWindow, 0);
}

void frmTaxEfile::optMultiple_Click()
{
    picSingle->hide();
    for (QListWidget* list : {lstPayees, lstEfiled, lstPayers, lstPayersEfiled})
        refill(list, {});
    cboSort->setEditText(kSortBy);
    txtCompList->clear();
    cboPayer->clear();
    cmdEfile->setEnabled(false);
    EnableSinglePayerControls(false);
    picMultiple->show();
    EnableMultiplePayerControls(true);
    // Has to follow EnableMultiplePayerControls(true), which switches the sort box on. Sorting is
    // not offered in this mode.
    cboSort->setEnabled(false);
    cboTaxForms->setEnabled(!txtUserID->text().isEmpty());
    cboTaxForms->setCurrentIndex(-1);
    SelectEfileGuideTab(m_services.mainWindow, 1);
    ask(QStringLiteral("You have selected the Multiple Payers option to e-file.  This will "
                       "automatically e-file all available recipients for the payers selected.\r\n\r\n"
                       "If you do not want to e-file all available recipients, please use the Single Payer option."),
        QStringLiteral("E-filing Multiple Payers Notice"), MsgButtons::OKOnly, MsgIcon::Information);
}

void frmTaxEfile::cboTaxForms_Click()
{
    // Cleared before selectForm runs, so that RefreshForFormType does not look up the payer left
    // from the form before.
    gCurrentPayer.clear();
    const EfileForm* form = EfileFormByName(cboTaxForms->currentText());
    if (!form)
        return;
    yield();
    // Picking the same form again skips the reset in selectForm, but the lists below are reloaded
    // either way.
    if (m_form != form)
        selectForm(*form);
    yield();
    CreateEfileWorkTable(m_services.db, *form);
    cmdAvailSelectAll->setText(kSelectAll);
    cmdSelectAll->setText(kSelectAll);
    txtLink->setText(gFormLink);
    txtRequest->clear();
    txtUpload->clear();
    closeEfiledList();
    // With neither mode checked no branch runs and the lists stay as they are.
    if (optSingle->isChecked()) {
        LoadFormPayers();
        ShowEfileListCounts();
        fillRecipientLists();
    } else if (optMultiple->isChecked()) {
        DisplayAvailPayers();
        DisplayPayersEfiled();
        ShowEfileListCounts();
        if (lstPayers->count() > 0)
            cmdAvailSelectAll->setEnabled(true);
        if (lstPayersEfiled->count() > 0) {
            cmdReset->setEnabled(false);
            cmdSelectAll->setEnabled(true);
        }
    }
}

void frmTaxEfile::selectForm(const EfileForm& form)
{
    // Keeps the address, not a copy, and cboTaxForms_Click compares forms by address. The argument
    // must therefore be the lasting entry of the form table, never a temporary.
    m_form = &form;
    if (QRadioButton* option = formOption(form.Key))
        option->setChecked(true);
    txtCompID->clear();
    txtID->clear();
    cmdReset->setEnabled(false);
    cmdSelectAll->setEnabled(false);
    gFormLink = form.Key;
    RefreshForFormType();
    status(lblEfileMsg, QString());
}

void frmTaxEfile::RefreshForFormType()
{
    if (optMultiple->isChecked()) {
        LoadFormPayers();
        DisplayAvailPayers();
        DisplayPayersEfiled();
    } else if (optSingle->isChecked()) {
        LoadFormPayers();
        if (!gCurrentPayer.isEmpty()) {
            // findText gives -1 when the payer is not listed for this form. The box then shows no
            // payer and cboPayer_Click is skipped. Otherwise the handler is called by hand, since
            // setCurrentIndex does not raise activated.
            const int index = cboPayer->findText(gCurrentPayer);
            cboPayer->setCurrentIndex(index);
            if (index >= 0)
                cboPayer_Click();
        }
    }
    RefreshAfterPayerChange();
}

// Takes the user ID from the data file, but an empty stored value does not wipe an ID already in
// the box. With AB1 in the box and nothing stored, AB1 stays; with CD2 stored, the box becomes
// CD2. An ID that starts with six zeros is dropped first and so never survives by this rule.
void frmTaxEfile::LoadEfileAccount()
{
    if (txtUserID->text().startsWith(QLatin1String("000000")))
        txtUserID->clear();
    const QString userId = ReadEfileAccountColumn(m_services.db, QStringLiteral("UserID"));
    if (!userId.isEmpty() || txtUserID->text().isEmpty())
        txtUserID->setText(userId);
    txtPartnerWebAddress->setText(ReadEfileAccountColumn(m_services.db, QStringLiteral("PartnerWebAddress")));
}

// Marks the payer for the form chosen on this screen, or for gFormLink while none is chosen. A
// false result makes cmdEfile_Click abandon the whole set of marks.
bool frmTaxEfile::SetEfiled(qint64 payerId)
{
    return SetPayerFiled(m_services.db, payerId, m_form ? m_form->Key : gFormLink, true);
}

bool frmTaxEfile::ResetEfiled(qint64 payerId)
{
    return SetPayerFiled(m_services.db, payerId, m_form ? m_form->Key : gFormLink, false);
}

void frmTaxEfile::cmdHelp_Click()
{
    if (m_services.showHelp)
        m_services.showHelp(QStringLiteral("Efile0.htm"));
}

void frmTaxEfile::cmdVideo_Click()
{
    const QString centre = EfileSettings::FromSettings(m_services.settings).helpCentre;
    if (!centre.isEmpty())
        m_services.open(centre + QStringLiteral("/entries/83659555-How-to-E-file-through-the-Software"));
}

// The submission: collection, totals, workbook, upload, Filed marks, lists reloaded.
void frmTaxEfile::cmdEfile_Click()
{
    // The order of the steps matters: clear what the last run left, check the selection, collect
    // and export in one transaction, upload, then mark the payers. Returns before the upload leave
    // the lists and their selection untouched.
    const QString programFolder = m_services.programFolder;
    if (!m_form)
        return;
    const EfileForm& form = *m_form;
    // The upload further down starts if the workbook exists, so one left from an earlier run has
    // to go first or it would be sent in place of the new one.
    DeleteEfileWorkbook(programFolder, form.Name);
    ClearUploadLog(programFolder);
    TrimEfileRequestLog(programFolder, lblCount->text());
    yield();
    // Only cmdPartnerSite_Click gives this its new value. If no workbook gets as far as the upload
    // it stays false and no payer is marked.
    m_bUploadSucceeded = false;
    txtLink->setText(form.Key);
    const auto inform = [this](const QString& text) {
        ask(text, kTitle, MsgButtons::OKOnly, MsgIcon::Information);
    };
    EfileSelection selection;
    selection.SinglePayer = optSingle->isChecked();
    if (selection.SinglePayer) {
        const std::optional<qint64> payer = chosenPayer();
        if (!payer) {
            inform(QStringLiteral("Please select a payer you want to e-file."));
            return;
        }
        selection.Payers = {*payer};
        txtCount->setText(QStringLiteral("1"));
        selection.Returns = returnsToEfile();
        if (selection.Returns.isEmpty()) {
            inform(QStringLiteral("Please select recipient(s)/payee(s) you want to e-file."));
            return;
        }
        BuildEfileSort();
    } else {
        selection.Payers = payersToEfile();
        if (selection.Payers.isEmpty()) {
            inform(QStringLiteral("Please select payer(s) you want to e-file."));
            return;
        }
    }

    EfileExport exported{EfileExportResult::NoRows, {}};
    // What failed before the upload, which then never starts: the collection or the
    // workbook. The collection marks the returns it takes as e-filed; its unit of work
    // takes those marks back with the rest of it, so that nothing stands as e-filed of a
    // submission that never left.
    QString failure;
    try {
        // Collection and export share this transaction. Leaving the block without a commit undoes
        // the collection, including when the workbook is what failed.
        Transaction submission(m_services.db);
        const std::optional<int> rows = PrepareEfileData(
            m_services.db, form, selection, [this](const QString& text) { status(lblEfileMsg, text); }, {},
            m_services.showUpdateStatus);
        // Tests whether there is a result, not the count: 0 rows is no failure and goes on to the
        // export, which has its own answer for that case.
        if (!rows) {
            failure = EfileCollectionFailure(m_services.db.LastErrorNumber(), m_services.db.LastErrorDescription());
        } else {
            txtTotalPayees->setText(QString::number(*rows));
            exported = ExportEfileWorkbook(
                m_services.db, form, programFolder,
                [this](const QString& text) {
                    if (m_services.showStatus)
                        m_services.showStatus(text);
                },
                [this](const QString& text) { status(lblMsg, text); });
            if (exported.result == EfileExportResult::Failed)
                failure = exported.failure;
        }
        // The commit waits for the workbook, so returns are marked only once a file that holds
        // them has been written.
        if (failure.isEmpty()) {
            try {
                submission.commit();
            } catch (const DbError& error) {
                // Caught here rather than by the outer handler, so that the failure reason can be
                // taken below before the transaction object goes out of scope.
                failure = EfileCollectionFailure(error.number(), error.description());
            }
        }
        // This message tells the data file's refusal: its own message of a write it
        // refused does not come as a second one when the unit ends.
        if (!failure.isEmpty())
            m_services.db.TakeFailureReason();
    } catch (const DbError& error) {
        // The data file refused to begin the unit of work.
        failure = EfileCollectionFailure(error.number(), error.description());
    }
    if (!failure.isEmpty()) {
        // What failed is told, and the screen stays as the user left it: the lists, the
        // selection in them and the count shown. A workbook written before a commit that
        // failed holds returns not marked: it goes.
        DeleteEfileWorkbook(programFolder, form.Name);
        status(lblEfileMsg, QString());
        TellJobOutcome(m_services.prompter, EfileSubmissionFailure(failure), kTitle, MsgIcon::Critical);
        return;
    }
    if (exported.result == EfileExportResult::NoRows)
        ask(ExportNoRowsText(form), AppInfo::title(), MsgButtons::OKOnly, MsgIcon::None);
    yield();
    if (QFileInfo::exists(EfileWorkbookPath(programFolder, form.Name))) {
        // Limited to the upload by this block, so the busy pointer is gone before the messages
        // that follow.
        BusyPointer busy;
        // Runs the Send and the Site step to their end before it returns, so m_bUploadSucceeded
        // holds the result at the test below.
        cmdSend_Click();
    }
    if (m_bUploadSucceeded) {
        // The payers' Filed marks, one unit: all of them, or none. The upload cannot be
        // taken back, so a refusal is offered again until the marks are written or the
        // user leaves them.
        const auto markFiled = [&] {
            // Stops at the first refusal. If the second of three payers is refused, the third is
            // not tried and the first does not stay marked, so a retry starts again from the whole
            // list.
            for (const qint64 payer : selection.Payers) {
                if (!SetEfiled(payer))
                    return false;
            }
            return true;
        };
        for (;;) {
            const WorkOutcome marked = RunUnitOfWork(m_services.db, markFiled);
            if (marked
                || !OfferToRetry(m_services.prompter,
                                 QStringLiteral("The forms were uploaded, but the payer(s) were not marked as e-filed."),
                                 marked.reason, kTitle))
                break;
        }
    } else {
        // Without any service the connection is not what failed.
        const EfileContext context = m_services.context();
        // Decides the wording: with no service configured the message says so first, and the help
        // text is told as well.
        const bool named = EfileServiceNamed(context);
        ask(QStringLiteral("An error occurs while uploading your data. \r\n")
                + (named ? QString() : ServiceReply::NoServiceText() + QLatin1Char(' '))
                + CallForHelpText(QStringLiteral("Customer service"), context.settings.supportPhone, !named),
            kTitle, MsgButtons::OKOnly, MsgIcon::Critical);
    }
    afterSubmission();
}

// Reached after an upload attempt whether it succeeded or not. The lists are read again because
// the collection has changed which returns count as e-filed, and both selection buttons go back to
// their first caption because the selection is gone.
void frmTaxEfile::afterSubmission()
{
    RefreshForFormType();
    status(lblMsg, QString());
    txtCompID->clear();
    lblCount->clear();
    status(lblEfileMsg, QString());
    cmdAvailSelectAll->setText(kSelectAll);
    cmdSelectAll->setText(kSelectAll);
}

// The Send step: the uploader runs on the workbook, its output in the upload log.
void frmTaxEfile::cmdSend_Click()
{
    const EfileSettings settings = EfileSettings::FromSettings(m_services.settings);
    // Emptied before the run, so that if anything below throws, the Site step finds an empty
    // result and not the success of an earlier upload.
    m_lastUpload = UploaderResult();
    try {
        m_sServiceAddress = EfileRequestAddress(EfileCaller::Uploader, ConfiguredServiceUrl(m_services.programFolder),
                                                settings.baseAddress);
        UploaderRun run;
        run.programFolder = m_services.programFolder;
        run.formName = m_form ? m_form->Name : QString();
        run.userId = txtUserID->text();
        run.productCode = txtProductTitle->text();
        run.serviceAddress = m_sServiceAddress;
        // Allows four times the configured timeout, but never less than a second: 30000 gives
        // 120000, while 200 gives 800 and is raised to 1000.
        run.timeoutMs = qMax(settings.timeoutMs * 4, 1000);
        // Kept in a member because the Site step writes it to the request log after the uploader
        // has ended.
        m_sUploadCommand = UploaderCommandLine(run);
        status(lblMsg, QStringLiteral("Uploading data ..."));
        // The callback keeps the screen painted while the uploader runs, without letting user
        // input in.
        m_lastUpload = RunUploader(processes(), run, gEfileToken, [this] { yield(); });
    } catch (const std::runtime_error&) {
        // WebService.ini could not be read: the Site step finds no result.
    }
    yield();
    // Called even when the upload could not start, since this step writes the log block and sets
    // the result that cmdEfile_Click waits for.
    cmdPartnerSite_Click();
}

// The direct upload: the UploadData request sent by the screen itself, its answer told.
void frmTaxEfile::cmdUpload_Click()
{
    const QString userId = txtUserID->text();
    const QString data = txtRequest->text();
    // Keeps the request text in the hidden box. The request itself is made by RunDirectUpload from
    // the user ID and the data, not from this text.
    txtUpload->setText(BuildRequestText({{QStringLiteral("userId"), userId}, {QStringLiteral("data"), data}}));
    yield();
    lblAnalysis->setStyleSheet(QStringLiteral("color: black;"));
    lblAnalysis->setText(QStringLiteral("Please wait while your file is uploading..."));
    lblAnalysis->show();
    lblAnalysis->repaint();
    // Separate from the uploader: this path touches neither m_lastUpload nor m_bUploadSucceeded,
    // so it marks no payer as e-filed.
    const DirectUploadResult result =
        RunDirectUpload(m_services.context(), m_form ? m_form->Name : QString(), userId, data);
    lblAnalysis->clear();
    lblAnalysis->repaint();
    // Without an answer there are no addresses to take, so the method ends here and the stored
    // partner page and the address boxes keep their values.
    if (!result.answered) {
        // Error 3061 only empties the request log; any other failure is told.
        if (result.errorNumber != 3061)
            m_services.prompter.show(DirectUploadMessage(result, m_services.context().settings.supportPhone));
        return;
    }
    txtCheckInWebAddress->setText(result.checkInAddress);
    txtPartnerWebAddress->setText(result.partnerAddress);
    yield();
    m_services.prompter.show(DirectUploadMessage(result, QString()));
    storePartnerAddress(result.partnerAddress);
    yield();
    // The page is opened last, after the answer has been told and the partner address stored, and
    // only when the result asks for it.
    if (result.openCheckIn) {
        gEfileLastLink = result.checkInAddress;
        m_services.open(result.checkInAddress);
        yield();
    }
}

// The Site step: the partner page, the stored address, the request log and the result.
void frmTaxEfile::cmdPartnerSite_Click()
{
    yield();
    status(lblMsg, QStringLiteral("Retrieving web page ..."));
    // Refers to the member, which cmdSend_Click filled just before. It stays valid because nothing
    // in this step replaces m_lastUpload.
    const UploadOutcome& outcome = m_lastUpload.Outcome;
    // Without a page address nothing is stored or opened, but the log block and the result below
    // are still dealt with.
    if (!outcome.PageAddress.isEmpty()) {
        status(lblMsg, QStringLiteral("Opening web page ..."));
        txtCheckInWebAddress->setText(outcome.PageAddress);
        // Set before the log block is built, which takes the link from this global, so the block
        // names the page of this upload.
        gEfileLastLink = outcome.PageAddress;
        txtPartnerWebAddress->setText(outcome.StoredAddress);
        storePartnerAddress(outcome.StoredAddress);
        yield();
        m_services.open(outcome.PageAddress);
        status(lblMsg, QString());
    }
    AppendEfileLogBlock(m_services.programFolder,
                        UploaderLogBlock(m_sServiceAddress, gEfileLastLink, gEfileToken, m_sUploadCommand));
    // Copies the uploader's result for cmdEfile_Click, which reads it as soon as this step
    // returns.
    m_bUploadSucceeded = m_lastUpload.succeeded();
    status(lblMsg, QString());
}

void frmTaxEfile::storePartnerAddress(const QString& address)
{
    // The menu items that open the stored page follow only once it is stored.
    if (WriteOrTellWhy(m_services, kTitle, QStringLiteral("The partner page's address was not stored."),
                       [&] { return SavePartnerWebAddress(m_services.db, address); })
        && m_services.setMenuItem) {
        // Reached only after a successful write, because the && stops at a refusal, and only when
        // the services supply a menu callback.
        m_services.setMenuItem(QStringLiteral("mnuEfileProgress"), true);
        m_services.setMenuItem(QStringLiteral("mnuEfileSite"), true);
    }
}
