#include "frmMasterPayers.h"

#include "FocusLeave.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "DBObj.h"
#include "EntryGuard.h"
#include "ComboCover.h"
#include "FixedWindowSize.h"
#include "FramedPlacement.h"
#include "ListRows.h"
#include "TwipsGeometry.h"
#include "PayerOverviewRules.h"
#include "PayerScreenGlobals.h"
#include "PayerScreenHost.h"
#include "Prompter.h"
#include "ScreenCombos.h"
#include "ScreenLists.h"
#include "TypedKey.h"

namespace {

// A list's edit text that the screen sets shows from its start: the caret a set text
// leaves at its end would show a text wider than the box by its last letters ("d Bakery
// LLC"). What the user types keeps the caret where the typing put it.
void showSetTextFromStart(QComboBox* list)
{
    QLineEdit* edit = list->lineEdit();
    if (!edit)
        return;
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [edit](int, int now) {
        if (now != 0 && !edit->hasFocus())
            edit->setCursorPosition(0);
    });
}

const QString kSelectPayer = QStringLiteral("Select Payer");
const QString kSelectSort = QStringLiteral("Select Sort Option");
const QString kSearchPrompt = QStringLiteral("Search for Recipient");
constexpr int kRecipientTinRole = Qt::UserRole + 1;
// The window's inner area and the widths of the sort and search boxes, in twips.
constexpr int kInnerWidthTwips = 12240;
constexpr int kInnerHeightTwips = 6840;
constexpr int kSortWidthTwips = 2085;
constexpr int kSearchWidthTwips = 2040;
constexpr int kListHeightTwips = 2730;
// The payer column: the payer list, the box that shows its chosen line and the new-payer
// button, and the width of the payer's name lines.
constexpr int kPayerListWidthTwips = 3500;
constexpr int kPayerLineWidthTwips = 3130;
constexpr int kNewPayerWidthTwips = 1905;
constexpr int kPayerNameWidthTwips = 3795;
constexpr int kPayerAddressWidthTwips = 4140;

// A box at least `twips` wide that shows `text` whole.
void holdWidth(QWidget* box, int twips, const QString& text)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // The caret's margin and the frame on both sides, and the combo's arrow.
    int shown = box->fontMetrics().horizontalAdvance(text) + 2 * frame + 8;
    if (qobject_cast<QComboBox*>(box))
        shown += box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    box->setMinimumWidth(std::max(TwipsToPixelsX(*box, twips), shown));
}

QLabel* label(QWidget* parent, const char* name, const QString& text = QString(), bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

QLabel* title(QWidget* parent, const char* name, const QString& text)
{
    QLabel* l = label(parent, name, text);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    l->setFont(font);
    QPalette blue = l->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(blue);
    return l;
}

QLabel* hiddenLabel(QWidget* parent, const char* name)
{
    QLabel* l = label(parent, name);
    l->hide();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

}

frmMasterPayers::frmMasterPayers(DBObj& db, Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_db(db)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmMasterPayers"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Manage Payers and Recipients"));
    buildControls();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmMasterPayers::focusWindowMoved);
}

void frmMasterPayers::setHost(PayerScreenHost* host)
{
    m_host = host;
}

void frmMasterPayers::buildControls()
{
    Label4 = title(this, "Label4", QStringLiteral("Payer/Company:"));
    Label4->setAcceptDrops(true);
    cboCompany = new QComboBox(this);
    cboCompany->setObjectName(QStringLiteral("cboCompany"));
    cboCompany->setEditable(true);
    cboCompany->setInsertPolicy(QComboBox::NoInsert);
    EntryGuard::AsTyped(*cboCompany);
    showSetTextFromStart(cboCompany);
    cboCompany->setEditText(kSelectPayer);
    txtPayerList = new QLineEdit(this);
    txtPayerList->setObjectName(QStringLiteral("txtPayerList"));
    txtPayerList->setReadOnly(true);
    cmdNewPayer = button(this, "cmdNewPayer", QStringLiteral("Add New Payer"), QStringLiteral("Create new payer/company"));
    Label1 = title(this, "Label1", QStringLiteral("Payer/Company Details:"));
    lblPayerName = label(this, "lblPayerName", QString(), true);
    lblPayerName2 = label(this, "lblPayerName2");
    lblTotalRecipients = label(this, "lblTotalRecipients", QString(), true);
    lblTINlabel = label(this, "lblTINlabel", QStringLiteral("TIN: "), true);
    lblPayerTIN = label(this, "lblPayerTIN");
    lblPayerAddress = label(this, "lblPayerAddress");
    lblPayerCityStateZip = label(this, "lblPayerCityStateZip");
    lblPayerPhone = label(this, "lblPayerPhone");
    cmdPayerEdit = button(this, "cmdPayerEdit", QStringLiteral("View/Edit"), QStringLiteral("View payer/company information"));
    Label3 = title(this, "Label3", QStringLiteral("Recipients/Payees:"));
    Label2 = label(this, "Label2", QStringLiteral("Sort Recipients:  "), true);
    cboSort = new QComboBox(this);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->setEditable(true);
    cboSort->setInsertPolicy(QComboBox::NoInsert);
    EntryGuard::AsTyped(*cboSort);
    showSetTextFromStart(cboSort);
    cboSort->setEditText(kSelectSort);
    txtSearch = new QLineEdit(kSearchPrompt, this);
    EntryGuard::AsTyped(*txtSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdRecipientEdit = button(this, "cmdRecipientEdit", QStringLiteral("View/Edit"),
                              QStringLiteral("View recipient/payee information"));
    lstEmployee = new QListWidget(this);
    lstEmployee->setObjectName(QStringLiteral("lstEmployee"));
    lstEmployee->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont listFont(QStringLiteral("Garamond"));
    listFont.setPointSizeF(11.25);
    lstEmployee->setFont(listFont);
    cmdImport = button(this, "cmdImport", QStringLiteral("Import Recipients"), QStringLiteral("Import new recipient/payee list"));
    cmdNewRecipient = button(this, "cmdNewRecipient", QStringLiteral("Add Recipients Manually"),
                             QStringLiteral("Create new recipient/payee"));
    cmdClose = button(this, "cmdClose", QStringLiteral("Close"));
    cmdTaxForm = button(this, "cmdTaxForm", QStringLiteral("Start Filing"));

    lblPayerID = hiddenLabel(this, "lblPayerID");
    lblNewCompany = hiddenLabel(this, "lblNewCompany");
    lblRecipientID = hiddenLabel(this, "lblRecipientID");
    lblRecipientTIN = hiddenLabel(this, "lblRecipientTIN");
    lblPayerEIN = hiddenLabel(this, "lblPayerEIN");
    lblPayerSSN = hiddenLabel(this, "lblPayerSSN");
    lblAddress1 = hiddenLabel(this, "lblAddress1");
    lblAddress2 = hiddenLabel(this, "lblAddress2");
    lblCity = hiddenLabel(this, "lblCity");
    lblState = hiddenLabel(this, "lblState");
    lblZip = hiddenLabel(this, "lblZip");
    lblProvince = hiddenLabel(this, "lblProvince");
    lblPostalCode = hiddenLabel(this, "lblPostalCode");
    lblCountryName = hiddenLabel(this, "lblCountryName");
    cmdPayerList = button(this, "cmdPayerList", QStringLiteral("Payers List"));
    cmdEmpList = button(this, "cmdEmpList", QStringLiteral("Payee List"));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("Delete"));
    for (QPushButton* hidden : {cmdPayerList, cmdEmpList, cmdDelete})
        hidden->hide();

    auto* payerColumn = new QVBoxLayout;
    payerColumn->addWidget(Label4);
    payerColumn->addWidget(cboCompany);
    payerColumn->addWidget(cmdNewPayer);
    payerColumn->addStretch();

    auto* details = new QGridLayout;
    details->addWidget(Label1, 0, 0, 1, 3);
    details->addWidget(lblPayerName, 1, 0);
    auto* tinLine = new QHBoxLayout;
    tinLine->addWidget(lblTINlabel);
    tinLine->addWidget(lblPayerTIN, 1);
    details->addLayout(tinLine, 1, 1);
    details->addWidget(cmdPayerEdit, 1, 2);
    details->addWidget(lblPayerName2, 2, 0);
    // The street and city lines reach under the edit button, as the telephone does not.
    details->addWidget(lblPayerAddress, 2, 1, 1, 2);
    details->addWidget(lblPayerCityStateZip, 3, 1, 1, 2);
    details->addWidget(lblTotalRecipients, 4, 0);
    details->addWidget(lblPayerPhone, 4, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);

    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(Label2);
    sortRow->addWidget(cboSort);
    sortRow->addWidget(txtSearch);
    sortRow->addStretch();
    // The recipient's View/Edit stands right of the list, at its top.
    auto* listRow = new QHBoxLayout;
    m_listRow = listRow;
    listRow->addWidget(lstEmployee, 1);
    listRow->addWidget(cmdRecipientEdit, 0, Qt::AlignTop);
    auto* recipientButtons = new QHBoxLayout;
    recipientButtons->addWidget(cmdImport);
    recipientButtons->addWidget(cmdNewRecipient);
    recipientButtons->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(cmdClose);
    closeRow->addWidget(cmdTaxForm);

    auto* rightColumn = new QVBoxLayout;
    m_rightColumn = rightColumn;
    rightColumn->addLayout(details);
    rightColumn->addWidget(line);
    rightColumn->addWidget(Label3);
    rightColumn->addLayout(sortRow);
    rightColumn->addLayout(listRow, 1);
    rightColumn->addLayout(recipientButtons);
    rightColumn->addStretch();
    rightColumn->addLayout(closeRow);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(payerColumn);
    layout->addWidget(divider);
    layout->addLayout(rightColumn, 1);

    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);

    // Laid out at its own size: the list shows its rows and each box its whole prompt.
    holdWidth(cboSort, kSortWidthTwips, kSelectSort);
    holdWidth(txtSearch, kSearchWidthTwips, kSearchPrompt);
    // The payer column keeps its width whatever the chosen payer's name: a long name
    // wraps in the details instead of taking the column's room.
    cboCompany->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box with the chosen line lies over the list's text area, as wide as the form
    // draws it; it is shown while it holds a line, and typing into the list shows what
    // is typed.
    ComboCover::Cover(*cboCompany, *txtPayerList);
    txtPayerList->hide();
    const int coverSlack = cboCompany->width() - ComboCover::TextArea(*cboCompany).width();
    cboCompany->setMinimumWidth(std::max(TwipsToPixelsX(*cboCompany, kPayerListWidthTwips),
                                         TwipsToPixelsX(*txtPayerList, kPayerLineWidthTwips) + coverSlack));
    connect(txtPayerList, &QLineEdit::textChanged, txtPayerList,
            [this](const QString& line) { txtPayerList->setVisible(!line.isEmpty()); });
    connect(cboCompany->lineEdit(), &QLineEdit::textEdited, txtPayerList, [this] { txtPayerList->hide(); });
    holdWidth(cmdNewPayer, kNewPayerWidthTwips, cmdNewPayer->text());
    for (QLabel* name : {lblPayerName, lblPayerName2}) {
        name->setWordWrap(true);
        name->setMinimumWidth(TwipsToPixelsX(*name, kPayerNameWidthTwips));
    }
    // The street and city lines keep their width and wrap a long line onto the next.
    for (QLabel* address : {lblPayerAddress, lblPayerCityStateZip}) {
        address->setWordWrap(true);
        address->setFixedWidth(TwipsToPixelsX(*address, kPayerAddressWidthTwips));
    }
    lstEmployee->setMinimumHeight(TwipsToPixelsY(*lstEmployee, kListHeightTwips));
    // The window keeps that size: its frame has no edge to drag and no resize handle.
    FixWindowSize(*this, sizeHint().expandedTo(QSize(TwipsToPixelsX(*this, kInnerWidthTwips),
                                                     TwipsToPixelsY(*this, kInnerHeightTwips))));

    txtPayerList->installEventFilter(this);
    txtSearch->installEventFilter(this);
    Label4->installEventFilter(this);
    Label1->installEventFilter(this);

    connect(cboCompany, &QComboBox::activated, this, &frmMasterPayers::payerLinePicked);
    connect(cboSort, &QComboBox::activated, this, &frmMasterPayers::cboSort_Click);
    // The chosen line is the recipient acted on, however it was chosen: a click, an arrow
    // key, Home or End, or the search.
    connect(lstEmployee, &QListWidget::itemSelectionChanged, this, &frmMasterPayers::lstEmployee_Click);
    connect(lstEmployee, &QListWidget::itemDoubleClicked, this, &frmMasterPayers::lstEmployee_DblClick);
    connect(cmdNewPayer, &QPushButton::clicked, this, &frmMasterPayers::cmdNewPayer_Click);
    connect(cmdPayerEdit, &QPushButton::clicked, this, &frmMasterPayers::cmdPayerEdit_Click);
    connect(cmdNewRecipient, &QPushButton::clicked, this, &frmMasterPayers::cmdNewRecipient_Click);
    connect(cmdRecipientEdit, &QPushButton::clicked, this, &frmMasterPayers::cmdRecipientEdit_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmMasterPayers::cmdImport_Click);
    connect(cmdTaxForm, &QPushButton::clicked, this, &frmMasterPayers::cmdTaxForm_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmMasterPayers::cmdClose_Click);
    connect(cmdPayerList, &QPushButton::clicked, this, &frmMasterPayers::cmdPayerList_Click);
    connect(cmdEmpList, &QPushButton::clicked, this, &frmMasterPayers::cmdEmpList_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMasterPayers::cmdDelete_Click);
}

void frmMasterPayers::Form_Load()
{
    moveToScreenCorner();
    if (gPayerEditFromForm)
        return;
    cboSort->clear();
    cboSort->addItems(RecipientSortChoices());
    cboSort->setEditText(kSelectSort);
    PayerList();
    if (m_host)
        m_host->unloadOtherScreens();
    cboCompany->setEditText(kSelectPayer);
    lblTINlabel->hide();
    for (QWidget* off : std::initializer_list<QWidget*>{cmdPayerEdit, cmdRecipientEdit, cboSort, txtSearch, cmdImport,
                                                        cmdNewRecipient, cmdTaxForm})
        off->setEnabled(false);
    showRecipientList(false);
    txtSearch->hide();
    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    if (m_host)
        m_host->selectTutorialTab(2);
}

void frmMasterPayers::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_activated && !event->spontaneous()) {
        m_activated = true;
        // Placed again once the window manager has framed it, so that the frame, title bar
        // included, stands at the corner, where the user can take hold of it.
        PlaceOnceFramed(*this, [this](const QMargins&) { moveToScreenCorner(); });
        // A tool window is not given the focus by every window manager when it appears.
        activateWindow();
        Form_Activate();
    }
}

void frmMasterPayers::moveToScreenCorner()
{
    // The corner of the screen's work area, the window's frame included.
    MoveFrameTo(*this, screen()->availableGeometry().topLeft());
}

// Activation moved to another window. Back from another window of the program (a screen
// opened from here, the main window, an entry screen) the screen is read again; a message
// box, a list that drops down, or another program coming between is no change of window.
void frmMasterPayers::focusWindowMoved(QWindow* window)
{
    if (!window || !m_activated || !isVisible())
        return;
    if (window == windowHandle()) {
        if (m_inactive)
            Form_Activate();
        return;
    }
    if (window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return;
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto other = std::find_if(tops.begin(), tops.end(),
                                    [window](const QWidget* top) { return top->windowHandle() == window; });
    if (other == tops.end() || qobject_cast<QMessageBox*>(*other) || qobject_cast<QProgressDialog*>(*other))
        return;
    if (!m_inactive)
        Form_Deactivate();
}

void frmMasterPayers::Form_Activate()
{
    if (!m_db.IsReady())
        return;
    m_inactive = false;
    if (gPayerEditFromForm) {
        unloadScreen();
        return;
    }
    PayerList();
    if (!lblPayerID->text().isEmpty()) {
        // The payer chosen before, by its key: another payer may bear the same name.
        const int line = mLastPayerKey ? cboCompany->findData(*mLastPayerKey) : -1;
        if (line >= 0) {
            choosePayerLine(line);
        } else {
            cboCompany->setEditText(mLastPayerText);
            cboCompany_Click();
        }
    }
    if (lblNewCompany->text().isEmpty() && lblPayerID->text().isEmpty()) {
        ClearPayerPanel();
        cboCompany->setEditText(kSelectPayer);
    }
    if (!lblNewCompany->text().isEmpty() && lblPayerID->text().isEmpty()) {
        cboCompany->setEditText(lblNewCompany->text());
        cboCompany_Click();
    }
    if (cboCompany->currentText().isEmpty())
        cboCompany->setEditText(kSelectPayer);
    if (cboCompany->count() == 0) {
        cmdTaxForm->setEnabled(false);
        cmdTaxForm->setToolTip(QStringLiteral("You must have at least one payer and recipient before creating forms"));
    } else {
        cmdTaxForm->setEnabled(true);
    }
    if (!lblPayerTIN->text().isEmpty())
        lblTINlabel->show();
}

void frmMasterPayers::Form_Deactivate()
{
    m_inactive = true;
    txtSearch->setText(kSearchPrompt);
    const QString text = cboCompany->currentText();
    if (text != kSelectPayer && !text.isEmpty())
        mLastPayerText = text;
}

void frmMasterPayers::PayerList()
{
    cboCompany->clear();
    // The open list is as wide as its longest line, wider than the column when it must.
    const QFontMetrics metrics(cboCompany->view()->font());
    int widest = 0;
    for (const PayerListEntry& entry : LoadPayerList(m_db)) {
        cboCompany->addItem(entry.text, entry.companyId);
        widest = std::max(widest, metrics.horizontalAdvance(entry.text.trimmed()));
    }
    const int margins = 2 * cboCompany->view()->frameWidth() + 4 * metrics.averageCharWidth()
                        + cboCompany->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cboCompany);
    cboCompany->view()->setMinimumWidth(widest + margins);
    SizeDropDown(*cboCompany);
    cboCompany->setCurrentIndex(-1);
    cboCompany->setEditText(QString());
}

void frmMasterPayers::cboCompany_Click()
{
    const QString text = cboCompany->currentText();
    if (text == kSelectPayer || text.isEmpty()) {
        txtPayerList->clear();
        txtPayerList->hide();
        return;
    }
    choosePayerLine(int(FirstEntryStartingWith(ComboEntries(*cboCompany), text)));
}

void frmMasterPayers::payerLinePicked(int line)
{
    // Enter on typed text that is no whole line is typed text, not a pick.
    if (line < 0 || line >= cboCompany->count() || cboCompany->itemText(line) != cboCompany->currentText()) {
        cboCompany_Click();
        return;
    }
    choosePayerLine(line);
}

void frmMasterPayers::choosePayerLine(int line)
{
    if (line >= 0) {
        cboCompany->setCurrentIndex(line);
        // The chosen line shows from the payer's name, not from the blanks after it.
        if (QLineEdit* edit = cboCompany->lineEdit())
            edit->setCursorPosition(0);
    }
    txtPayerList->show();
    txtPayerList->setText(cboCompany->currentText());
    txtPayerList->setCursorPosition(0);
    if (line < 0) {
        ClearPayerPanel();
        cboCompany->setEditText(kSelectPayer);
        txtPayerList->clear();
        txtPayerList->hide();
        return;
    }
    const qint64 key = cboCompany->itemData(line).toLongLong();
    lblPayerID->setText(QString::number(key));
    // The payer now chosen is the one to show again when the window is active again.
    mLastPayerText = cboCompany->currentText();
    mLastPayerKey = key;
    if (cboCompany->count() > 0) {
        for (QWidget* on : std::initializer_list<QWidget*>{cmdPayerEdit, cmdRecipientEdit, cboSort, txtSearch, cmdImport,
                                                           cmdNewRecipient, cmdTaxForm})
            on->setEnabled(true);
    } else {
        cmdTaxForm->setEnabled(false);
    }
    ShowPayerDetails();
    ListPayerRecipients();
    if (!lblPayerTIN->text().isEmpty())
        lblTINlabel->show();
    cboSort->setFocus();
    lblNewCompany->clear();
}

void frmMasterPayers::ShowPayerDetails()
{
    bool ok = false;
    const qint64 key = lblPayerID->text().toLongLong(&ok);
    const std::optional<PayerDetails> details = ok ? LoadPayerDetails(m_db, key) : std::nullopt;
    if (details) {
        lblPayerName->setText(details->name);
        lblPayerName2->setText(details->name2);
        lblAddress1->setText(details->address1);
        lblAddress2->setText(details->address2);
        lblCity->setText(details->city);
        lblCountryName->setText(details->countryName);
        lblState->setText(details->state);
        lblZip->setText(details->zip);
        lblProvince->setText(details->province);
        lblPostalCode->setText(details->postalCode);
        lblPayerPhone->setText(details->telephone);
        lblPayerEIN->setText(details->ein);
        lblPayerSSN->setText(details->ssn);
        lblTINlabel->show();
    }
    PayerDetails shown;
    shown.address1 = lblAddress1->text();
    shown.address2 = lblAddress2->text();
    shown.city = lblCity->text();
    shown.state = lblState->text();
    shown.zip = lblZip->text();
    shown.province = lblProvince->text();
    shown.postalCode = lblPostalCode->text();
    shown.countryName = lblCountryName->text();
    shown.ein = lblPayerEIN->text();
    shown.ssn = lblPayerSSN->text();
    lblPayerTIN->setText(PayerTinLine(shown));
    lblPayerAddress->setText(PayerStreetLine(shown));
    lblPayerCityStateZip->setText(PayerCityLine(shown));
}

void frmMasterPayers::ListPayerRecipients()
{
    if (lblPayerID->text().isEmpty())
        return;
    bool ok = false;
    const qint64 key = lblPayerID->text().toLongLong(&ok);
    if (!ok) {
        lblPayerID->clear();
        return;
    }
    if (key == 0)
        return;
    if (cboSort->currentText() == kSelectSort)
        cboSort->setEditText(QStringLiteral("TIN"));
    lblRecipientID->clear();
    lblRecipientTIN->clear();
    txtSearch->setText(kSearchPrompt);
    lstEmployee->clear();
    m_recipientLines.clear();

    const QList<RecipientListEntry> recipients = LoadPayerRecipients(m_db, key, cboSort->currentText());
    m_recipientLines.reserve(recipients.size());
    for (const RecipientListEntry& recipient : recipients)
        m_recipientLines.append(recipient.text);
    FillListLines(*lstEmployee, m_recipientLines);
    for (int row = 0; row < int(recipients.size()); ++row) {
        QListWidgetItem* item = lstEmployee->item(row);
        item->setData(Qt::UserRole, recipients.at(row).persId);
        item->setData(kRecipientTinRole, recipients.at(row).tin);
    }
    lblTotalRecipients->setText(RecipientCountLine(recipients.size()));
    showRecipientList(!recipients.isEmpty());
    if (!recipients.isEmpty()) {
        cmdRecipientEdit->setEnabled(false);
    } else {
        txtSearch->hide();
        ResetPayerEfileLog(m_db, key);
    }
    txtSearch->setVisible(recipients.size() >= 9);
}

void frmMasterPayers::showRecipientList(bool shown)
{
    lstEmployee->setVisible(shown);
    cmdRecipientEdit->setVisible(shown);
    // A layout keeps its stretch with every widget in it hidden, so the list's row gives
    // up its room itself.
    m_rightColumn->setStretchFactor(m_listRow, shown ? 1 : 0);
}

void frmMasterPayers::ClearPayerPanel()
{
    cboCompany->setCurrentIndex(-1);
    cboCompany->setEditText(QString());
    txtPayerList->clear();
    for (QLabel* shown : {lblPayerName, lblPayerName2, lblTotalRecipients, lblPayerTIN, lblPayerAddress,
                          lblPayerCityStateZip, lblPayerPhone})
        shown->clear();
    cboSort->setEditText(kSelectSort);
    txtSearch->setText(kSearchPrompt);
    txtSearch->setEnabled(false);
    lstEmployee->clear();
    m_recipientLines.clear();
    for (QWidget* off : std::initializer_list<QWidget*>{cmdPayerEdit, cmdRecipientEdit, cmdImport, cmdNewRecipient})
        off->setEnabled(false);
    for (QLabel* hidden : {lblPayerID, lblPayerEIN, lblPayerSSN, lblRecipientID, lblRecipientTIN, lblAddress1,
                           lblAddress2, lblCity, lblState, lblZip, lblProvince, lblPostalCode, lblCountryName})
        hidden->clear();
    lblTINlabel->hide();
}

void frmMasterPayers::cboSort_Click()
{
    ListPayerRecipients();
}

void frmMasterPayers::lstEmployee_Click()
{
    const QList<QListWidgetItem*> chosen = lstEmployee->selectedItems();
    if (chosen.isEmpty()) {
        // No line chosen (a search that found none, a Ctrl+click): no recipient is held,
        // so View/Edit has none to open.
        lblRecipientID->clear();
        lblRecipientTIN->clear();
        cmdRecipientEdit->setEnabled(false);
        return;
    }
    const QListWidgetItem* item = chosen.constFirst();
    lblRecipientID->setText(QString::number(item->data(Qt::UserRole).toLongLong()));
    lblRecipientTIN->setText(item->data(kRecipientTinRole).toString());
    if (!lblRecipientID->text().isEmpty())
        cmdRecipientEdit->setEnabled(true);
}

void frmMasterPayers::lstEmployee_DblClick()
{
    cmdRecipientEdit_Click();
}

void frmMasterPayers::txtPayerList_Click()
{
    txtPayerList->setCursorPosition(0);
}

void frmMasterPayers::txtSearch_GotFocus()
{
    txtSearch->setText(kSearchPrompt);
    SelectWhenEntered(*txtSearch);
}

// Runs before the key takes effect: the search uses the text typed so far.
void frmMasterPayers::txtSearch_KeyPress()
{
    const QString text = txtSearch->text();
    if (text.trimmed().isEmpty() || text == kSearchPrompt)
        return;
    lstEmployee->clearSelection();
    const qsizetype match = FirstLineContaining(m_recipientLines, text);
    if (match < 0)
        return;
    // Choosing the line runs the list's click.
    lstEmployee->setCurrentRow(int(match));
    lstEmployee->item(int(match))->setSelected(true);
}

namespace {

// The format of what "Payer/Company Details:" carries: the program's own, so that no
// text box takes the drag as typed text and only "Payer/Company:" accepts it. The label
// is the one control of the program that drags; a text or a file dragged from a text box
// or another program is no drop of it, and starts no import that closes every screen.
const QString kPayerDetailsFormat = QStringLiteral("application/x-tallyform-payer-details");

bool carriesPayerDetails(const QMimeData* data)
{
    return data && data->hasFormat(kPayerDetailsFormat);
}

} // namespace

QMimeData* frmMasterPayers::PayerDetailsDragData()
{
    auto* carried = new QMimeData;
    carried->setData(kPayerDetailsFormat, QByteArray());
    return carried;
}

// "Payer/Company Details:" drags by itself: pressed and moved a little, it is carried
// in a format of the program's own, which "Payer/Company:" takes. Its drop starts the
// import once the drag has ended: the import closes this window, and the label with it.
void frmMasterPayers::Label1_DragStart()
{
    auto* drag = new QDrag(Label1);
    drag->setMimeData(PayerDetailsDragData());
    m_label1Dropped = false;
    // The drag runs an event loop of its own, in which this window may close.
    const QPointer<frmMasterPayers> alive(this);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    if (!alive)
        return;
    if (std::exchange(m_label1Dropped, false))
        Label4_DragDrop();
}

void frmMasterPayers::Label4_DragDrop()
{
    if (m_host)
        m_host->startDemoImport();
}

bool frmMasterPayers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPayerList
        && ((event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event)))
            || event->type() == QEvent::MouseButtonRelease)) {
        QTimer::singleShot(0, txtPayerList, [this] { txtPayerList_Click(); });
    } else if (watched == txtSearch && event->type() == QEvent::FocusIn) {
        if (EnteredByUser(*static_cast<QFocusEvent*>(event)))
            txtSearch_GotFocus();
    } else if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        // Keys that type no character (Delete, the arrows) run no search.
        const TypedKey typed = KeyTyped(*static_cast<QKeyEvent*>(event));
        if (!typed.none() && !typed.backspace())
            txtSearch_KeyPress();
    } else if (watched == Label1 && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_label1PressedAt = mouse->position().toPoint();
    } else if (watched == Label1 && event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_label1PressedAt && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - *m_label1PressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_label1PressedAt.reset();
            Label1_DragStart();
            return true;
        }
    } else if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        m_label1PressedAt.reset();
    } else if (watched == Label4 && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (carriesPayerDetails(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    } else if (watched == Label4 && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!carriesPayerDetails(drop->mimeData())) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (drop->source() == Label1)
            m_label1Dropped = true;
        else
            Label4_DragDrop();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool frmMasterPayers::payerChosen() const
{
    const QString text = cboCompany->currentText();
    return text != kSelectPayer && !text.isEmpty();
}

frmCompany* frmMasterPayers::openPayerScreen() const
{
    return m_payerScreen.data();
}

frmCompany* frmMasterPayers::makePayerScreen()
{
    auto* screen = new frmCompany(m_db, m_prompter, this);
    screen->setHost(m_host);
    screen->setOverview(this);
    m_payerScreen = screen;
    screen->Form_Load();
    return screen;
}

// A modal screen opened from here: this window loses activation now and is active again
// when the screen closes.
void frmMasterPayers::watchChildScreen(QDialog* screen)
{
    if (!screen)
        return;
    Form_Deactivate();
    // The window may have been made active again before the screen's end is told.
    connect(screen, &QDialog::finished, this, [this] {
        if (m_inactive)
            Form_Activate();
    });
}

void frmMasterPayers::cmdNewPayer_Click()
{
    gPayerEditFromMaster = true;
    gPayerEditFromForm = false;
    lblPayerID->clear();
    frmCompany* screen = makePayerScreen();
    screen->chkChgMade->setChecked(false);
    screen->chkNewRec->setChecked(true);
    screen->txtCoName->clear();
    screen->cmdBlankScreen->click();
    screen->setWindowTitle(QStringLiteral("Add Payer/Company"));
    watchChildScreen(screen);
    screen->open();
}

void frmMasterPayers::cmdPayerEdit_Click()
{
    if (!payerChosen())
        return;
    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    frmCompany* screen = makePayerScreen();
    screen->chkChgMade->setChecked(true);
    screen->chkNewRec->setChecked(false);
    screen->setWindowTitle(QStringLiteral("Edit Payer/Company"));
    watchChildScreen(screen);
    screen->open();
}

void frmMasterPayers::cmdNewRecipient_Click()
{
    if (!payerChosen())
        return;
    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    lblRecipientID->clear();
    lblRecipientTIN->clear();
    if (m_host)
        watchChildScreen(m_host->openRecipientScreen(*this, true));
}

void frmMasterPayers::cmdRecipientEdit_Click()
{
    if (!payerChosen())
        return;
    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    txtSearch->setText(kSearchPrompt);
    if (m_host)
        watchChildScreen(m_host->openRecipientScreen(*this, false));
}

void frmMasterPayers::cmdImport_Click()
{
    if (lblPayerName->text().isEmpty()) {
        m_prompter.msgBox(QStringLiteral("Please select a payer first."), static_cast<int>(MsgIcon::Information),
                          QStringLiteral("Payers and Recipients"));
        return;
    }
    if (!payerChosen())
        return;
    gPayerEditFromForm = false;
    gPayerEditFromMaster = true;
    ClearImportErrorTables(m_db);
    PayerScreenHost::ImportPayer payer{cboCompany->currentText(), lblPayerID->text(),   lblPayerTIN->text(),
                                       lblPayerName->text(),      lblPayerName2->text(), lblAddress1->text(),
                                       lblAddress2->text(),       lblPayerCityStateZip->text()};
    lblRecipientID->clear();
    lblRecipientTIN->clear();
    if (m_host)
        watchChildScreen(m_host->openImportScreen(*this, payer));
}

void frmMasterPayers::cmdTaxForm_Click()
{
    if (cboCompany->currentText().isEmpty())
        return;
    cmdClose_Click();
    if (m_host)
        m_host->popUpTaxFormMenu();
}

void frmMasterPayers::cmdClose_Click()
{
    unloadScreen();
}

void frmMasterPayers::cmdPayerList_Click()
{
    if (gPayerEditFromForm) {
        unloadScreen();
        return;
    }
    if (!lblNewCompany->text().isEmpty() && !lblPayerID->text().isEmpty()) {
        // The payer just saved comes back by its key; its name may be another payer's too.
        // A payer just added is not in the list yet.
        bool ok = false;
        const qint64 saved = lblPayerID->text().toLongLong(&ok);
        int line = ok ? cboCompany->findData(saved) : -1;
        if (ok && line < 0) {
            PayerList();
            line = cboCompany->findData(saved);
        }
        if (line >= 0) {
            choosePayerLine(line);
        } else {
            cboCompany->setEditText(lblNewCompany->text());
            cboCompany_Click();
        }
    }
    if (lblNewCompany->text().isEmpty() && lblPayerID->text().isEmpty()) {
        ClearPayerPanel();
        cboCompany->setEditText(kSelectPayer);
        txtPayerList->clear();
        txtPayerList->hide();
    }
    if (!lblNewCompany->text().isEmpty() && lblPayerID->text().isEmpty()) {
        PayerList();
        cboCompany->setEditText(lblNewCompany->text());
        cboCompany_Click();
    }
    if (cboCompany->currentText().isEmpty())
        cboCompany->setEditText(kSelectPayer);
    if (cboCompany->count() == 0) {
        cmdTaxForm->setEnabled(false);
        cmdTaxForm->setToolTip(QStringLiteral("You must have at least one payer and recipient before creating forms"));
    } else {
        cmdTaxForm->setEnabled(true);
    }
    if (!lblPayerTIN->text().isEmpty())
        lblTINlabel->show();
}

void frmMasterPayers::cmdEmpList_Click()
{
    ListPayerRecipients();
}

void frmMasterPayers::cmdDelete_Click()
{
    bool ok = false;
    const qint64 key = lblPayerID->text().toLongLong(&ok);
    if (ok)
        DeletePayerRow(m_db, key);
    ClearPayerPanel();
    PayerList();
}

void frmMasterPayers::unloadScreen()
{
    close();
}

void frmMasterPayers::closeEvent(QCloseEvent* event)
{
    if (m_host)
        m_host->setMainPayerCaption(cboCompany->currentText());
    ClearPayerPanel();
    mLastPayerText.clear();
    mLastPayerKey.reset();
    gPayerEditFromForm = true;
    gPayerEditFromMaster = true;
    event->accept();
}
