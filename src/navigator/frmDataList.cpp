/*
 * The Navigator and the NavigatorPicks hold the state; the controls here only show it. A user's
 * click, key or focus change goes to one of those two, and refresh() writes their state back over
 * the controls when the navigator signals a change. Form_Load, Form_Activate and Form_Deactivate
 * edit that state directly and call NotifyChanged() to have it drawn. Yield() runs the event loop
 * in the middle of commands, so handlers can be entered while a command is under way; idle() and
 * Running() turn such calls away. Payer names and flags also pass to other windows through globals
 * and the host, which may be null and is tested before each use.
 */
#include "frmDataList.h"

#include "ExtentList.h"

#include "FocusLeave.h"

#include "DBObj.h"
#include "DataListHost.h"
#include "EntryGuard.h"
#include "FormTypes.h"
#include "BusyPointer.h"
#include "ComboCover.h"
#include "NavigatorData.h"
#include "NavigatorGlobals.h"
#include "ReturnEntryScreen.h"
#include "ScreenFonts.h"
#include "SummaryProcedures.h"
#include "TwipsGeometry.h"
#include "TypedKey.h"
#include "WaitMs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QColor kPanelGrey(224, 224, 224);

// The form keys whose deactivation leaves lblFormLink as it is.
bool keepsFormLinkOnDeactivate(const QString& formKey)
{
    // For a key outside this list, such as W2G, Form_Deactivate copies the form key into formLink;
    // for these nine formLink keeps its earlier value. Form_Unload has a narrower test, 1096
    // alone, so closing the navigator on a W2 does write W2 into formLink.
    static const QStringList keys = {QStringLiteral("W3C"),   QStringLiteral("W2C"),   QStringLiteral("1094C"),
                                     QStringLiteral("1095C"), QStringLiteral("1094B"), QStringLiteral("1095B"),
                                     QStringLiteral("W3"),    QStringLiteral("W2"),    QStringLiteral("1096")};
    return keys.contains(formKey);
}

// The label is made without a parent. Adding it to a layout in buildLayout() hands it to the
// window, which then owns and deletes it; the same holds for the other helpers here.
QLabel* newLabel(const char* name, const QString& caption, bool blue)
{
    auto* label = new QLabel(caption);
    label->setObjectName(QLatin1String(name));
    if (blue)
        label->setStyleSheet(QStringLiteral("color: blue;"));
    return label;
}

QLabel* newCountPanel(const char* name)
{
    auto* panel = new QLabel;
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

// Both lists have to come from here: SetListExtent() casts them to ExtentList without a check,
// although the header declares them as QListWidget.
ExtentList* newList(const char* name, const QString& toolTip)
{
    auto* list = new ExtentList;
    list->setObjectName(QLatin1String(name));
    list->setToolTip(toolTip);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setStyleSheet(QStringLiteral("background: white;"));
    return list;
}

QPushButton* newButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// The order of the steps matters. The picks take a reference to the navigator, so it is made
// first. The navigator receives this window as its view while the control pointers are still
// unset, so no view call that touches a control may come before buildLayout(). The changed signal
// is connected only once the controls exist, because refresh() writes to nearly all of them.
frmDataList::frmDataList(DBObj& db, Prompter& prompter, EntryScreenSource& screens, SummaryProcedures& summaries,
                         DataListHost* host, QWidget* parent)
    : QWidget(parent)
    , m_db(db)
    , m_screens(screens)
    , m_summaries(summaries)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmDataList"));
    setWindowTitle(QStringLiteral("Payer and Recipient Selection"));
    m_navigator = std::make_unique<Navigator>(db, prompter, screens, summaries, *this);
    m_picks = std::make_unique<NavigatorPicks>(*m_navigator, db, prompter, screens);
    // The callbacks capture this window, which is sound because the window owns the picks and
    // destroys them in its destructor.
    m_picks->SetYield([this] { Yield(); });
    m_picks->SetBusyPointer([this](bool show) { ShowBusyPointer(show); });
    buildLayout();
    connectControls();
    connect(m_navigator.get(), &Navigator::changed, this, &frmDataList::refresh);
    refresh();
}

frmDataList::~frmDataList()
{
    // The picks unhook themselves from the navigator before it goes.
    m_picks.reset();
}

// ---- Layout -----------------------------------------------------------------------------

void frmDataList::buildLayout()
{
    // 4200 x 9500 twips at 15 twips a pixel.
    resize(280, 633);
    // A plain widget placed inside another window paints no background of its own unless this is
    // set, and the grey palette would not show.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kPanelGrey);
    setPalette(grey);

    lblCompany = newLabel("lblCompany", QStringLiteral("Payer/Company:"), true);
    cboCompany = new QComboBox;
    cboCompany->setObjectName(QStringLiteral("cboCompany"));
    // As a child of the combo, the box moves, hides and is deleted with it.
    txtCompany = new QLineEdit(cboCompany);
    txtCompany->setObjectName(QStringLiteral("txtCompany"));
    // It lies over the combo's text area, leaving its drop-down arrow free.
    ComboCover::Cover(*cboCompany, *txtCompany);
    // The box only displays. It takes neither focus nor mouse events, so clicks and keys reach the
    // combo beneath it, and it is the combo that eventFilter() watches.
    txtCompany->setReadOnly(true);
    txtCompany->setFrame(false);
    txtCompany->setStyleSheet(QStringLiteral("background: white;"));
    txtCompany->setFocusPolicy(Qt::NoFocus);
    txtCompany->setAttribute(Qt::WA_TransparentForMouseEvents);
    cboCompany->installEventFilter(this);

    Label2 = newLabel("Label2", QStringLiteral("Sort Recipients:  "), false);
    cboSort = new QComboBox;
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->addItems({QStringLiteral("TIN"), QStringLiteral("First Name"), QStringLiteral("Last Name"),
                       QStringLiteral("Company Name")});
    // The placeholder shows only while no entry is current, hence the index of -1 that follows.
    cboSort->setPlaceholderText(Navigator::SortPrompt());
    cboSort->setCurrentIndex(-1);

    txtSearch = new QLineEdit;
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    // What is pasted is searched for as typing could have given it: without control
    // characters.
    EntryGuard::AsTyped(*txtSearch);
    txtSearch->installEventFilter(this);
    cmdSearch = newButton("cmdSearch", QStringLiteral("Search"));
    optTop = new QRadioButton(QStringLiteral("Top Window"));
    optTop->setObjectName(QStringLiteral("optTop"));
    optBottom = new QRadioButton(QStringLiteral("Bottom Window"));
    optBottom->setObjectName(QStringLiteral("optBottom"));

    lblEmployees = newLabel("lblEmployees", QStringLiteral("Recipients/payees available to file "), true);
    lstEmployee = newList("lstEmployee", QStringLiteral("Recipients/Payees without Forms filed"));
    pnlCount1 = newCountPanel("pnlCount1");
    Label1 = newLabel("Label1", QStringLiteral("Recipients/payees filed "), true);
    lstFinishedW2 = newList("lstFinishedW2", QStringLiteral("Recipients/Payees with Forms filed"));
    pnlCount2 = newCountPanel("pnlCount2");

    // The record commands: the entry screens' own buttons press them; they are not shown.
    cmdNew = newButton("cmdNew", QStringLiteral("&New"));
    cmdSave = newButton("cmdSave", QStringLiteral("&Save"));
    cmdDelete = newButton("cmdDelete", QStringLiteral("&Delete"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 3, 4, 3);
    column->setSpacing(4);
    column->addWidget(lblCompany);
    column->addWidget(cboCompany);

    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(Label2);
    sortRow->addWidget(cboSort, 1);
    column->addLayout(sortRow);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    column->addLayout(searchRow);

    auto* sideRow = new QHBoxLayout;
    sideRow->addStretch(1);
    sideRow->addWidget(optTop);
    sideRow->addStretch(1);
    sideRow->addWidget(optBottom);
    sideRow->addStretch(1);
    column->addLayout(sideRow);

    column->addWidget(lblEmployees);
    column->addWidget(lstEmployee, 1);
    column->addWidget(pnlCount1);
    column->addWidget(Label1);
    column->addWidget(lstFinishedW2, 1);
    column->addWidget(pnlCount2);

    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdNew);
    commands->addWidget(cmdSave);
    commands->addWidget(cmdDelete);
    column->addLayout(commands);
    // Hidden buttons still matter: refresh() keeps their captions and enabled states up to date,
    // and a click() made by code on a disabled button does nothing. Enabling or disabling them
    // therefore decides whether the entry screens' commands get through.
    cmdNew->hide();
    cmdSave->hide();
    cmdDelete->hide();

    // Arial throughout, the sort caption in the plain dialog face. Each control takes it
    // itself: one with a style sheet of its own takes no face from its window.
    const QFont arial = ScreenFonts::font(ScreenFace::Arial);
    setFont(arial);
    // This has to run after the layouts have given the controls to the window, since
    // findChildren() sees only descendants. Label2 gets its own face afterwards, or the loop would
    // overwrite it.
    for (QWidget* control : findChildren<QWidget*>())
        control->setFont(arial);
    Label2->setFont(ScreenFonts::font(ScreenFace::SansSerif));
}

void frmDataList::connectControls()
{
    // The signals activated, clicked and textEdited come from the user or from click(), not from
    // setCurrentIndex(), setChecked() or setText(), so refresh() does not set off those handlers.
    // itemSelectionChanged is also sent for changes made by code, which is why refresh() blocks
    // the lists' signals and their handlers test m_drawing.
    connect(cboCompany, &QComboBox::activated, this, &frmDataList::cboCompany_Click);
    connect(cboSort, &QComboBox::activated, this, &frmDataList::cboSort_Click);
    connect(lstEmployee, &QListWidget::itemSelectionChanged, this, &frmDataList::lstEmployee_Click);
    connect(lstFinishedW2, &QListWidget::itemSelectionChanged, this, &frmDataList::lstFinishedW2_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmDataList::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmDataList::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDataList::cmdDelete_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmDataList::cmdSearch_Click);
    connect(optTop, &QRadioButton::clicked, this, &frmDataList::optTop_Click);
    connect(optBottom, &QRadioButton::clicked, this, &frmDataList::optBottom_Click);
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& text) { m_picks->SetSearchText(text); });
}

// The drop-down shows 8 lines up to 8 payers, then every payer up to 16 lines.
void frmDataList::SizeComboDropDown(QComboBox& combo)
{
    // For example, 5 payers give a limit of 8 lines, 12 payers give 12, and 40 payers give 16 with
    // the rest reached by scrolling.
    if (combo.count() <= 8) {
        combo.setMaxVisibleItems(8);
        return;
    }
    combo.setMaxVisibleItems(combo.count() > 16 ? 16 : combo.count());
}

bool frmDataList::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only listens: each event goes on to the base class at the end, so the combo and
    // the search box still handle it themselves.
    if (watched == cboCompany) {
        if (event->type() == QEvent::KeyPress) {
            // Only a key that types a character hides the payer box over the combo;
            // Shift, the arrows, Tab and Delete leave it shown.
            if (idle() && !KeyTyped(*static_cast<QKeyEvent*>(event)).none())
                m_navigator->cboCompany_KeyPress();
        } else if (event->type() == QEvent::FocusOut
                   && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason && idle()) {
            // A focus loss with ActiveWindowFocusReason means that the whole window lost
            // activation, not that the user moved on to another control, so it does not count as
            // leaving the combo. Nor does a focus change raised while refresh() draws or a command
            // runs.
            m_navigator->cboCompany_LostFocus();
        }
    } else if (watched == txtSearch) {
        if (event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event))) {
            m_picks->txtSearch_GotFocus();
            SelectWhenEntered(*txtSearch);
        } else if (event->type() == QEvent::KeyPress) {
            // Delete is passed on as key-down code 46 and Backspace as character 8. The filter
            // runs before the box handles the key, so the picks hear of it while the box still
            // holds the old text; the changed text follows through textEdited.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Delete)
                m_picks->txtSearch_KeyDown(46);
            else if (key == Qt::Key_Backspace)
                m_picks->txtSearch_KeyPress(8);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Drawing ----------------------------------------------------------------------------

void frmDataList::drawList(QListWidget& list, const std::vector<ListLine>& lines,
                           std::optional<qsizetype> selection, QStringList& drawn)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    // A line shows its visible part; the keys travel in the navigator's lines.
    for (const ListLine& line : lines)
        texts << (line.visible.isEmpty() ? line.text : line.visible);
    // The list is refilled only when its visible texts differ from those drawn last, so that an
    // ordinary redraw does not discard the items and the scroll position. The caller keeps one
    // such record for each list.
    if (texts != drawn) {
        list.clear();
        list.addItems(texts);
        drawn = texts;
    }
    // A selection at or past the end counts as none: in a list of 5 lines, row 4 is selected but
    // row 5 clears the list. Both the current row and the selected state are set, because the
    // click handlers read both.
    if (selection && *selection < list.count()) {
        list.setCurrentRow(static_cast<int>(*selection));
        list.item(static_cast<int>(*selection))->setSelected(true);
    } else {
        list.clearSelection();
        list.setCurrentRow(-1);
    }
}

void frmDataList::refresh()
{
    // Writing to the controls can raise events as well as signals. Disabling the combo while it
    // has the focus, for instance, sends it a FocusOut; with m_drawing set, idle() is false and
    // eventFilter() does not start a navigator command in the middle of the drawing.
    m_drawing = true;
    const QSignalBlocker blockPayers(cboCompany);
    const QSignalBlocker blockSort(cboSort);
    const QSignalBlocker blockRecipients(lstEmployee);
    const QSignalBlocker blockFinished(lstFinishedW2);
    const NavigatorState& state = m_navigator->State();
    const NavigatorControls& controls = m_navigator->Controls();

    QStringList payers;
    for (const PayerComboEntry& entry : m_navigator->PayerEntries())
        payers << entry.text;
    if (payers != m_drawnPayers) {
        cboCompany->clear();
        for (const PayerComboEntry& entry : m_navigator->PayerEntries())
            cboCompany->addItem(entry.text, entry.payerKey);
        m_drawnPayers = payers;
        SizeComboDropDown(*cboCompany);
    }
    // This comes after the refill because clear() resets the current index. Without a payer the
    // index is -1 and no entry is current.
    cboCompany->setCurrentIndex(static_cast<int>(m_navigator->PayerComboIndex().value_or(-1)));
    cboCompany->setEnabled(controls.payerComboEnabled);
    // The payer box shows the entry from its beginning, as long as it may be.
    if (txtCompany->text() != state.payerText) {
        txtCompany->setText(state.payerText);
        // setText() leaves the cursor at the end, where a name longer than the box would show only
        // its tail.
        txtCompany->setCursorPosition(0);
    }
    txtCompany->setVisible(controls.payerBoxVisible);
    txtCompany->setEnabled(controls.payerBoxEnabled);

    // findText() returns -1 for a text that is not one of the four sort choices, and the
    // placeholder then shows again.
    cboSort->setCurrentIndex(cboSort->findText(m_navigator->SortText()));
    cboSort->setEnabled(controls.sortEnabled);

    // An equal text is not written again, since setText() would move the cursor to the end while
    // the user is typing in the middle of a word.
    if (txtSearch->text() != m_picks->SearchText())
        txtSearch->setText(m_picks->SearchText());
    txtSearch->setEnabled(controls.search.txtSearch);
    optTop->setEnabled(controls.search.optTop);
    optBottom->setEnabled(controls.search.optBottom);
    // The two radio buttons exclude each other, so unchecking the checked one has no effect by
    // itself; checking the other one is what moves the mark. Both lines are needed to cover a
    // change in either direction.
    optTop->setChecked(m_picks->Side() == SearchSide::Top);
    optBottom->setChecked(m_picks->Side() == SearchSide::Bottom);
    cmdSearch->setEnabled(controls.searchButtonEnabled);

    drawList(*lstEmployee, m_navigator->RecipientLines(), m_navigator->RecipientSelection(), m_drawnRecipients);
    drawList(*lstFinishedW2, m_navigator->FinishedLines(), m_navigator->FinishedSelection(), m_drawnFinished);
    lstEmployee->setEnabled(controls.recipientListEnabled);
    lstFinishedW2->setEnabled(controls.finishedListEnabled);
    pnlCount1->setText(m_navigator->Count1());
    pnlCount2->setText(m_navigator->Count2());

    cmdNew->setText(m_navigator->NewCaption());
    cmdNew->setEnabled(state.newEnabled);
    cmdSave->setText(m_navigator->SaveCaption());
    cmdSave->setEnabled(state.saveEnabled);
    cmdDelete->setText(m_navigator->DeleteCaption());
    cmdDelete->setStyleSheet(m_navigator->DeleteCaptionRed() ? QStringLiteral("color: red;") : QString());
    cmdDelete->setEnabled(state.deleteEnabled);
    m_drawing = false;
}

// ---- The window's life ------------------------------------------------------------------

void frmDataList::Form_Load()
{
    if (m_host)
        m_host->UnloadPrintScreen();
    resize(280, 633);
    NavigatorState& state = m_navigator->MutableState();
    NavigatorControls& controls = m_navigator->MutableControls();
    // The record commands stay off until Form_Activate() turns New on for a form type that is not
    // a summary.
    state.saveEnabled = false;
    state.newEnabled = false;
    state.deleteEnabled = false;
    m_navigator->SetPayerEntries(LoadPayerCombo(m_db));
    Yield();
    m_navigator->SetSortText(Navigator::SortPrompt());
    gBlinkTicks = 0;
    EnableSearch(controls.search, false);
    controls.sortEnabled = false;
    DeleteRecipientDupes(m_db);
    Yield();
    state.payerText = NavigatorState::selectPayerText();
    controls.payerBoxVisible = true;
    m_navigator->SetRecipientLines({});
    m_navigator->SetFinishedLines({});
    m_navigator->SetCounts(QString(), QString());
    // The payer label and the transmitter's payer start with the same prompt text as the payer
    // box, so until a choice is made they hold the prompt and not a payer's name.
    state.payerLabel = state.payerText;
    state.transmitterPayer = state.payerLabel;
    m_navigator->NotifyChanged();
    Yield();
    if (m_host)
        m_host->SetPayerEditFlags(true, false);
    // Set while payerText still holds the prompt, and cleared again in Form_Unload(); a true value
    // here is therefore no proof that a payer has been picked.
    gNavigatorPayerChosen = true;
    if (m_host)
        m_host->ShowTutorialOnLoad();
    Yield();
}

void frmDataList::Form_Activate()
{
    NavigatorState& state = m_navigator->MutableState();
    NavigatorControls& controls = m_navigator->MutableControls();
    const FormType* type = FormTypes::byKey(state.formKey);
    // Summary forms allow no New, Delete, sort or search. A form key that FormTypes does not know
    // gives a null type and takes the other branch, as an ordinary return does.
    if (type && type->Summary) {
        state.deleteEnabled = false;
        state.newEnabled = false;
        EnableSearch(controls.search, false);
        controls.sortEnabled = false;
    } else {
        state.newEnabled = true;
        controls.sortEnabled = true;
        EnableSearch(controls.search, true);
    }
    // Comes after the branch above because it overrides it: without a payer there is no search,
    // whatever the form type.
    if (state.payerText == NavigatorState::selectPayerText())
        EnableSearch(controls.search, false);
    // Filled only when empty, so a name left by an earlier deactivation stays in place here;
    // Form_Deactivate() is what overwrites it.
    if (gSummaryPayerName.isEmpty())
        gSummaryPayerName = state.payerText;
    m_navigator->NotifyChanged();
    Yield();
    // New mode has the last word. The branch above may just have turned New, sort and search on,
    // and they must go off again while a new record is being entered.
    if (state.inNewMode()) {
        state.newEnabled = false;
        controls.sortEnabled = false;
        EnableSearch(controls.search, false);
    }
    ClearZZZPerson(m_db);
    m_navigator->NotifyChanged();
}

void frmDataList::Form_Deactivate()
{
    // The payers are read from the database again, so that the combo follows what is stored there
    // when the user leaves for another window.
    m_navigator->SetPayerEntries(LoadPayerCombo(m_db));
    m_navigator->NotifyChanged();
    Yield();
    NavigatorState& state = m_navigator->MutableState();
    gSummaryPayerName = state.payerText;
    // The TIN and the payer name are taken after the Yield() above, so changes made by events that
    // ran there are included. The copies are what the print screen receives below.
    m_printPayee = state.recipientTin;
    gCurrentPayer = state.payerText;
    if (m_host)
        m_host->SetPayerPanel(state.payerText);
    const QString formCaption = state.formKey;
    if (!keepsFormLinkOnDeactivate(state.formKey))
        state.formLink = state.formKey;
    Yield();
    if (m_host) {
        m_host->SetFormCaptions(formCaption, state.formLink);
        m_host->HandToPrintScreen(m_printPayee, gCurrentPayer, formCaption, state.formLink);
    }
    Yield();
    // An empty payer is replaced by the prompt only after the globals and the host have been given
    // the empty text, so the print screen does not receive the prompt as if it were a payer's
    // name.
    if (state.payerText.isEmpty()) {
        state.payerText = NavigatorState::selectPayerText();
        state.transmitterPayer = state.payerText;
        m_navigator->NotifyChanged();
    }
    Yield();
}

void frmDataList::Form_Unload()
{
    if (m_unloaded)
        return;
    // Set before the first Yield(), so that a close arriving while events are processed, or one
    // that follows a direct call of Form_Unload(), does not build the summaries a second time.
    m_unloaded = true;
    m_navigator->EndUndeleteOffer();
    const NavigatorState& state = m_navigator->State();
    m_printPayee = state.recipientTin;
    gCurrentPayer = state.payerText;
    const QString formCaption = state.formKey;
    if (state.formKey != QLatin1String("1096"))
        m_navigator->MutableState().formLink = state.formKey;
    if (m_host) {
        m_host->SetFormCaptions(formCaption, state.formLink);
        m_host->SetStatusPanel(state.formLink);
        m_host->SetPayerPanel(state.payerText);
    }
    Yield();

    // The transmittal summary follows when the entry screen holds a recipient.
    const SummaryStatus progress = [this](const QString& text) { ShowProgress(text); };
    // Summaries are built only for a return type whose entry screen is loaded and filled in. The
    // sign of a filled screen differs: W2G asks for the payer box, 1095B for the last name, 1095C
    // and the types that sum up to the 1096 for the recipient's TIN. The named keys are tested
    // first, so their own tests apply whatever their SummaryKey is. A type that meets none of the
    // four conditions builds nothing.
    if (const FormType* type = FormTypes::byKey(state.formKey); type && !type->Summary) {
        if (auto* entryScreen = Offered<ReturnEntryScreen>(m_screens.LoadedScreen(state.formKey))) {
            if (state.formKey == QLatin1String("W2G")) {
                if (!entryScreen->PayerBoxText().isEmpty())
                    m_summaries.BuildTemp1096(m_db, state.payerKey, state.formKey, progress);
            } else if (state.formKey == QLatin1String("1095B")) {
                if (!entryScreen->BoxText(QStringLiteral("txt_LName")).isEmpty())
                    m_summaries.Build1094B(m_db, state.payerKey, progress);
            } else if (state.formKey == QLatin1String("1095C")) {
                if (!entryScreen->RecipientTinText().isEmpty())
                    m_summaries.Build1094C(m_db, state.payerKey, progress);
            } else if (type->SummaryKey == QLatin1String("1096")) {
                if (!entryScreen->RecipientTinText().isEmpty())
                    m_summaries.BuildTemp1096(m_db, state.payerKey, state.formKey, progress);
            }
        }
    }
    Yield();
    // The other windows are unloaded only now, because the summaries above read the entry screen's
    // boxes to decide whether to run.
    if (m_host)
        m_host->UnloadOtherWindows();
    gNavigatorPayerChosen = false;
    gPayerChosen = false;
    if (m_host)
        m_host->SetPayerEditFlags(true, true);
}

void frmDataList::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

// ---- NavigatorView ----------------------------------------------------------------------

// The navigator's commands let the windows repaint as they go, but a click or a key of
// the user's waits until the command has ended: a Print, a form command or a close that
// came in the middle would delete the navigator and its entry screen under the command.
void frmDataList::Yield()
{
    // Paint, timer and queued events still run here, so refresh() can be entered from any command
    // that yields; its state should be fit to draw before it does.
    if (EventProcessingAllowed())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmDataList::ShowProgress(const QString& text)
{
    if (m_host)
        m_host->SetUpdatePanel(text);
}

// The leading :: is needed: inside the class the plain name means this member, which would then
// call itself. As in Yield(), user input is held back during the wait.
void frmDataList::WaitMs(int milliseconds)
{
    ::WaitMs(milliseconds, QEventLoop::ExcludeUserInputEvents);
}

int frmDataList::TextWidth(const QString& text) const
{
    // The answer is in twips, whereas SetListExtent() takes pixels, so a caller going from one to
    // the other has to convert. At 15 twips a pixel, a text 100 pixels wide gives 1500.
    return static_cast<int>(PixelsToTwipsX(*this, fontMetrics().horizontalAdvance(text)));
}

void frmDataList::SetListExtent(bool finishedList, int pixels)
{
    static_cast<ExtentList*>(finishedList ? lstFinishedW2 : lstEmployee)->setHorizontalExtent(pixels);
}

void frmDataList::ShowBusyPointer(bool shown)
{
    // Shows are not counted. A second show replaces the first pointer object, and a single hide
    // ends the busy state however many shows came before it.
    if (shown)
        m_busyPointer.emplace();
    else
        m_busyPointer.reset();
}

void frmDataList::RememberPayerIndex(qsizetype index)
{
    if (m_host)
        m_host->RememberPayerIndex(index);
}

void frmDataList::FocusPayerCombo()
{
    cboCompany->setFocus();
}

void frmDataList::ShowPayerBox(bool visible)
{
    // This changes the control alone. The next refresh() sets the visibility again from
    // payerBoxVisible, so a lasting change has to be made in that flag too.
    txtCompany->setVisible(visible);
}

// ---- The user's actions -----------------------------------------------------------------

bool frmDataList::idle() const
{
    // Three things can be under way: a redraw by refresh(), a navigator command and a pick or
    // search. Each can raise or let through events that reach the handlers below.
    return !m_drawing && !m_navigator->Busy() && !m_picks->Running();
}

void frmDataList::cboCompany_Click(int index)
{
    // By the time this runs the combo already shows the new entry. When the choice cannot be
    // taken, the redraw puts the navigator's payer back, so the panel does not show one payer
    // while the navigator works on another.
    if (!idle()) {
        refresh();
        return;
    }
    m_navigator->cboCompany_Click(cboCompany->itemText(index), index >= 0 ? std::optional<qsizetype>(index) : std::nullopt);
}

void frmDataList::cboSort_Click(int index)
{
    if (!idle()) {
        refresh();
        return;
    }
    m_navigator->ChooseSort(cboSort->itemText(index));
}

void frmDataList::lstEmployee_Click()
{
    // Tested apart from idle() because the answer differs: during a redraw nothing may be done,
    // since calling refresh() would start a second one inside the first, while during a command
    // the redraw is wanted to restore the selection.
    if (m_drawing)
        return;
    if (!idle()) {
        refresh();
        return;
    }
    const int row = lstEmployee->currentRow();
    // The signal is also sent when a line loses its selection. Only a current line that is really
    // selected counts as a choice; otherwise merely clearing the list would load a recipient.
    if (row < 0 || !lstEmployee->item(row)->isSelected())
        return;
    m_navigator->SetRecipientSelection(row, true);
    refresh();
    redrawOnceTheChoiceIsOver();
}

// Follows the same steps as lstEmployee_Click() for the lower list, so a change to the guards of
// one belongs in the other.
void frmDataList::lstFinishedW2_Click()
{
    if (m_drawing)
        return;
    if (!idle()) {
        refresh();
        return;
    }
    const int row = lstFinishedW2->currentRow();
    if (row < 0 || !lstFinishedW2->item(row)->isSelected())
        return;
    m_navigator->SetFinishedSelection(row, true);
    refresh();
    redrawOnceTheChoiceIsOver();
}

void frmDataList::redrawOnceTheChoiceIsOver()
{
    // A key that moves through a list selects its line again once the navigator has
    // answered the selection; a line the navigator did not take (beside a transmittal)
    // would stay chosen as no click leaves it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A queued call can also be delivered by a Yield() inside a command, hence the test; a
            // command then under way draws through its own change signal. As the window is the
            // context object, the call is dropped if the window is deleted first.
            if (idle())
                refresh();
        },
        Qt::QueuedConnection);
}

void frmDataList::cmdNew_Click()
{
    // Only a running pick or search stops the press here. The navigator's own Busy() is not
    // tested, unlike in the combo and list handlers, so the press reaches PressNew() in that state
    // too.
    if (m_picks->Running())
        return;
    m_navigator->PressNew();
}

void frmDataList::cmdSave_Click()
{
    if (m_picks->Running())
        return;
    m_navigator->PressSave();
}

void frmDataList::cmdDelete_Click()
{
    if (m_picks->Running())
        return;
    m_navigator->PressDelete();
}

void frmDataList::cmdSearch_Click()
{
    if (!idle())
        return;
    // Read from the box itself, because textEdited is not sent for a text set by code, and the
    // picks would otherwise search for what was typed last.
    m_picks->SetSearchText(txtSearch->text());
    m_picks->cmdSearch_Click();
}

void frmDataList::optTop_Click()
{
    // The click has already moved the mark, but refresh() sets both buttons from the picks'
    // Side(), so the picks have to learn of the click or the next redraw would undo it.
    m_picks->optTop_Click();
}

void frmDataList::optBottom_Click()
{
    m_picks->optBottom_Click();
}
