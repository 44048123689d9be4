/*
 * Lists the import errors of one payer and one file type in a grid, and previews or deletes that
 * list. Choosing a payer stores its key as text in the hidden txtCompanyID, refills the file-type
 * box for that key and then fills the grid. namedList() turns the hidden key and the file-type
 * text back into a list, and showing, printing and deleting all start from it. The constructor
 * only builds the controls, so Form_Load() has to run before the window has data.
 */
#include "frmPayeesErr.h"

#include "FocusLeave.h"

#include <QFocusEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <utility>

#include "DBObj.h"
#include "EntryGuard.h"
#include "ImportErrorReport.h"
#include "OwnedWindowFlags.h"
#include "Prompter.h"
#include "TwipsGeometry.h"

namespace {

const QString kTitle = QStringLiteral("Import Data Error List");

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A box that can be typed into, as wide as its longest entry.
QComboBox* typedCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    // Enter on an unknown text must not add an item: a payer entry added that way would carry no
    // key as item data.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The typed text names the list shown, printed or deleted: no control character.
    EntryGuard::AsTyped(*combo);
    return combo;
}

// A box's text shown from its start.
void showFromStart(QComboBox* combo)
{
    if (combo->lineEdit())
        combo->lineEdit()->setCursorPosition(0);
}

} // namespace

// db and prompter are kept as references, so both must outlive the window.
frmPayeesErr::frmPayeesErr(DBObj& db, Prompter& prompter, QWidget* parent,
                           std::function<void()> unloadOtherChildForms, ImportErrorPreview preview)
    : QWidget(parent, OwnedWindowFlags())
    , m_db(db)
    , m_prompter(prompter)
    , m_unloadOtherChildForms(std::move(unloadOtherChildForms))
    , m_preview(std::move(preview))
{
    setObjectName(QStringLiteral("frmPayeesErr"));
    // Closing destroys the object, so it has to be created with new, and a pointer to it is dead
    // once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Imported Data Error List"));
    buildControls();
}

void frmPayeesErr::buildControls()
{
    Label1 = label(this, "Label1", QStringLiteral("Payer/Company:"));
    cboCompany = typedCombo(this, "cboCompany");
    txtCompName = new QLineEdit(this);
    txtCompName->setObjectName(QStringLiteral("txtCompName"));
    txtCompName->setReadOnly(true);
    txtCompName->setFrame(false);
    QFont bold = txtCompName->font();
    bold.setBold(true);
    txtCompName->setFont(bold);
    // Focus events of this box reach eventFilter() only through this registration.
    txtCompName->installEventFilter(this);
    // Holds the chosen payer's key as decimal text; LoadErrorFileTypes() and namedList() parse it
    // from here.
    txtCompanyID = new QLineEdit(this);
    txtCompanyID->setObjectName(QStringLiteral("txtCompanyID"));
    txtCompanyID->setFocusPolicy(Qt::NoFocus);
    txtCompanyID->hide();
    Label3 = label(this, "Label3", QStringLiteral("Error List:"));
    cboList = typedCombo(this, "cboList");

    grdError = new QTableWidget(this);
    grdError->setObjectName(QStringLiteral("grdError"));
    const QStringList headings = ImportErrorHeadings();
    grdError->setColumnCount(static_cast<int>(headings.size()));
    grdError->setHorizontalHeaderLabels(headings);
    grdError->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdError->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdError->verticalHeader()->hide();
    // The grid asks for the room its columns and rows take.
    grdError->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    lblCount = label(this, "lblCount", QString());
    cmdPrint = button(this, "cmdPrint", QStringLiteral("View / Print"));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("&Delete"));
    cmdClose = button(this, "cmdClose", QStringLiteral("&Close"));

    auto* choices = new QGridLayout;
    choices->addWidget(Label1, 0, 0);
    choices->addWidget(cboCompany, 0, 1);
    choices->addWidget(txtCompName, 0, 2);
    choices->addWidget(Label3, 1, 0);
    choices->addWidget(cboList, 1, 1);
    choices->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblCount);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(grdError, 1);
    layout->addLayout(buttons);
    resize(sizeHint());

    // activated is emitted for a user's choice, not for setCurrentIndex(), which is why the
    // loading methods call the click slots themselves.
    connect(cboCompany, &QComboBox::activated, this, &frmPayeesErr::cboCompany_Click);
    connect(cboList, &QComboBox::activated, this, &frmPayeesErr::cboList_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPayeesErr::cmdPrint_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPayeesErr::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmPayeesErr::cmdClose_Click);
}

void frmPayeesErr::Form_Load()
{
    if (parentWidget())
        CenterFormInMain(*this, *parentWidget());
    LoadErrorPayers();
    cboList->clear();
    UnloadOtherChildForms();
    // Fills the file-type box again after the clear above; with no payer in the box it returns at
    // once and the file types stay empty.
    cboCompany_Click();
    cboList_Click();
    fitToContents();
    // fitToContents() may have changed the size, so the earlier centring no longer holds.
    if (parentWidget())
        CenterFormInMain(*this, *parentWidget());
}

void frmPayeesErr::fitToContents()
{
    QSize size = sizeHint();
    if (const QScreen* shownOn = screen()) {
        // The window's frame counts in what fits; without one yet, a title bar's worth.
        const QRect area = shownOn->availableGeometry();
        // Before the window system has given the window a frame, both geometries are equal and the
        // difference is empty. The fallback then applies: a work area of 1920 x 1040 leaves room
        // for 1912 x 1008.
        const QSize frame = frameGeometry().size() - geometry().size();
        const QSize room = area.size() - (frame.isEmpty() ? QSize(8, 32) : frame);
        // Width and height are limited separately: a hint of 2100 x 600 in that room becomes 1912
        // x 600.
        size = size.boundedTo(room);
    }
    resize(size);
}

void frmPayeesErr::LoadErrorPayers()
{
    cboCompany->clear();
    txtCompName->clear();
    // The leading :: is required, because the unqualified name would find this method instead of
    // the free function.
    for (const ErrorPayer& payer : ::LoadErrorPayers(m_db))
        cboCompany->addItem(payer.names, payer.companyId);
    if (cboCompany->count() > 0) {
        cboCompany->setCurrentIndex(0);
        cboCompany_Click();
    }
}

void frmPayeesErr::LoadErrorFileTypes()
{
    cboList->clear();
    bool keyed = false;
    const qint64 key = txtCompanyID->text().toLongLong(&keyed);
    // An empty key box does not parse, so no file types are read before a payer has been chosen.
    if (keyed)
        cboList->addItems(::LoadErrorFileTypes(m_db, key));
    if (cboList->count() > 0) {
        cboList->setCurrentIndex(0);
        showFromStart(cboList);
        cboList_Click();
    } else {
        // namedList() goes by the edit text, and an empty one makes it name no list.
        cboList->setEditText(QString());
    }
}

void frmPayeesErr::UnloadOtherChildForms()
{
    if (m_unloadOtherChildForms)
        m_unloadOtherChildForms();
}

void frmPayeesErr::cboCompany_Click()
{
    const int index = cboCompany->currentIndex();
    if (index < 0)
        return;
    // The key comes from the item and not from the text, so payers with the same name stay
    // distinct.
    const QVariant key = cboCompany->itemData(index);
    if (!key.isValid())
        return;
    // Has to come before LoadErrorFileTypes() below, which reads the key from this box.
    txtCompanyID->setText(QString::number(key.toLongLong()));
    txtCompName->setText(cboCompany->itemText(index));
    txtCompName->setCursorPosition(0);
    // The name is shown whole.
    txtCompName->setMinimumWidth(txtCompName->fontMetrics().horizontalAdvance(txtCompName->text())
                                 + 2 * txtCompName->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 6);
    showFromStart(cboCompany);
    // Drops the previous payer's rows first, so they do not remain under the new name when this
    // payer has no file types.
    showRows(std::nullopt);
    LoadErrorFileTypes();
    cboList_Click();
}

// The file type is whatever text stands in its box, chosen or typed. The payer is the one last
// chosen, since typing in the payer box does not change the hidden key.
std::optional<ImportErrorList> frmPayeesErr::namedList() const
{
    const QString fileType = cboList->currentText();
    if (fileType.isEmpty())
        return std::nullopt;
    bool keyed = false;
    const qint64 key = txtCompanyID->text().toLongLong(&keyed);
    if (!keyed)
        return std::nullopt;
    return ImportErrorList{key, fileType};
}

void frmPayeesErr::cboList_Click()
{
    const std::optional<ImportErrorList> list = namedList();
    // With no list named, the grid and the count stay as they are.
    if (!list)
        return;
    showRows(list);
    lblCount->setText(QStringLiteral("Total: ") + QString::number(grdError->rowCount()));
}

void frmPayeesErr::showRows(const std::optional<ImportErrorList>& list)
{
    // Set together with the grid's contents, so that shownList() describes what the grid holds.
    m_shown = list;
    grdError->setRowCount(0);
    if (!list)
        return;
    const std::vector<QStringList> rows = ImportErrorRows(m_db, *list);
    grdError->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < grdError->rowCount(); ++row) {
        const QStringList& cells = rows[static_cast<size_t>(row)];
        // Bounded by both sizes: cells beyond the last heading are dropped, and a short row leaves
        // its remaining cells without an item. The grid takes ownership of each item.
        for (int column = 0; column < cells.size() && column < grdError->columnCount(); ++column)
            grdError->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    grdError->resizeColumnsToContents();
}

void frmPayeesErr::cmdDelete_Click()
{
    // The list named in the boxes now, which may be typed after another was shown.
    const std::optional<ImportErrorList> list = namedList();
    // Checked before the question, so the user is not asked to confirm when no list is named.
    if (cboCompany->currentText().isEmpty() || !list)
        return;
    if (m_prompter.msgBox(QStringLiteral("Are you sure to delete this recipient/payee's Error List?"),
                          static_cast<int>(MsgButtons::YesNo) + static_cast<int>(MsgIcon::Critical), kTitle)
        != MsgResult::Yes)
        return;
    DeleteImportErrors(m_db, *list);
    // The reload below fills the grid again only if a list is left; emptying it here covers the
    // case where none is.
    showRows(std::nullopt);
    LoadErrorPayers();
    LoadErrorFileTypes();
    cboList_Click();
    // Comes after the reload, because cboList_Click() writes a new total whenever it finds a list.
    lblCount->clear();
    lblCount->repaint();
}

void frmPayeesErr::cmdPrint_Click()
{
    if (cboCompany->currentText().isEmpty()) {
        m_prompter.msgBox(QStringLiteral("Please select the payer/company that ") + QStringLiteral("\r\n")
                              + QStringLiteral("you would like to view its payees/recipients list."),
                          static_cast<int>(MsgIcon::Information), kTitle);
        return;
    }
    // A missing file type ends quietly here; only an empty payer box brings up the message.
    if (const std::optional<ImportErrorList> list = namedList())
        PreviewImportErrorReport(m_db, *list, m_preview);
}

void frmPayeesErr::cmdClose_Click()
{
    close();
}

void frmPayeesErr::txtCompName_GotFocus()
{
    // Measured on the trimmed text, so trailing spaces stay unselected: "Acme" followed by two
    // spaces selects 4 characters.
    txtCompName->setSelection(0, static_cast<int>(txtCompName->text().trimmed().size()));
}

bool frmPayeesErr::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must precede the cast, as only focus events are QFocusEvent objects. The event
    // is not consumed, so the box still does its own focus handling.
    if (watched == txtCompName && event->type() == QEvent::FocusIn
        && EnteredByUser(*static_cast<QFocusEvent*>(event)))
        SelectWhenEntered(*txtCompName, [this](QLineEdit&) { txtCompName_GotFocus(); });
    return QWidget::eventFilter(watched, event);
}
