/*
 * Lets the user keep one payer's state ID numbers: a state and a number are entered above a grid
 * of the stored rows. Leaving the state box looks up that state and sets up the number box, the
 * Save/Update caption and the Delete button for what was found; the save and delete handlers then
 * act on the boxes. The two hidden labels identify the payer in every query, so they must be
 * filled before the screen is shown, since its first showing fills the grid. Changes are written
 * at once and the grid is read again afterwards.
 */
#include "frmStateID.h"

#include "FocusLeave.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "DBObj.h"
#include "EntryGuard.h"
#include "Prompter.h"
#include "SaveOutcome.h"
#include "ScreenCombos.h"
#include "ScreenLists.h"
#include "ScreenWidgets.h"

namespace {

// These captions are also state: cmdSave_Click compares the button's text with kUpdateCaption to
// choose between adding and updating, so the button may be given no other wording.
const QString kSaveCaption = QStringLiteral("&Save");
const QString kUpdateCaption = QStringLiteral("&Update");
const QString kTitle = QStringLiteral("State ID");

}

// Only builds and wires the controls; nothing is read from the data file until Form_Load and the
// first showing.
frmStateID::frmStateID(DBObj& db, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmStateID"));
    // Closing destroys the object, so it has to be created with new and its pointer must not be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("State ID"));

    cboState = new QComboBox(this);
    cboState->setObjectName(QStringLiteral("cboState"));
    cboState->setEditable(true);
    // Without this, pressing Enter in the box would add whatever was typed to the list of states.
    cboState->setInsertPolicy(QComboBox::NoInsert);
    // What may be typed stops at the column's width; a number the data file holds shows
    // whole, so that an Update never cuts it.
    txtStateID = ScreenWidgets::lineEdit(this, "txtStateID", 20);
    gridStateID = new QTableWidget(0, 2, this);
    gridStateID->setObjectName(QStringLiteral("gridStateID"));
    gridStateID->setHorizontalHeaderLabels({QStringLiteral("State"), QStringLiteral("StateID")});
    gridStateID->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridStateID->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridStateID->setSelectionMode(QAbstractItemView::SingleSelection);
    gridStateID->horizontalHeader()->setStretchLastSection(true);
    gridStateID->verticalHeader()->hide();
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdSave = new QPushButton(kSaveCaption, this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a dialog are auto-default, so Enter in an entry box would otherwise press
    // one of them.
    for (QPushButton* b : {cmdDelete, cmdSave, cmdClose})
        b->setAutoDefault(false);
    lblFedID = new QLabel(this);
    lblFedID->setObjectName(QStringLiteral("lblFedID"));
    lblFedID->hide();
    lblCoName = new QLabel(this);
    lblCoName->setObjectName(QStringLiteral("lblCoName"));
    lblCoName->hide();

    auto* entry = new QHBoxLayout;
    entry->addWidget(cboState, 1);
    entry->addWidget(txtStateID, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(gridStateID, 1);
    layout->addLayout(buttons);

    // Neither box has a key rule: what is pasted into them goes in as typed, without the
    // tabs and line ends a copy brings along, and within the number's typing limit.
    EntryGuard::AsTyped(*cboState->lineEdit());
    EntryGuard::AsTyped(*txtStateID, ScreenWidgets::typingLimit(txtStateID));
    // An editable combo is the focus proxy of its line edit, so the filter sees focus leave on the
    // combo itself.
    cboState->installEventFilter(this);
    txtStateID->installEventFilter(this);
    gridStateID->installEventFilter(this);
    // This signal comes only from a choice by the user, so the setCurrentIndex in completeState
    // does not call the handler again.
    connect(cboState, &QComboBox::activated, this, &frmStateID::cboState_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmStateID::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmStateID::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmStateID::cmdClose_Click);
}

void frmStateID::Form_Load()
{
    cboState->clear();
    AddComboEntries(*cboState, FillDistinctList(m_db, QStringLiteral("States"), QStringLiteral("State")));
    SizeDropDown(*cboState);
    // Adding entries to an empty combo makes the first one current; the text is blanked so that no
    // state appears chosen.
    cboState->setEditText(QString());
}

void frmStateID::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; the flag limits the initial fill to the first real showing.
    if (!m_activated && !event->spontaneous()) {
        m_activated = true;
        Form_Activate();
    }
}

void frmStateID::Form_Activate()
{
    refreshGrid();
}

// Reads the labels afresh on each call, so a query uses what they hold at that moment.
StateIdOwner frmStateID::owner() const
{
    return {lblFedID->text(), lblCoName->text()};
}

void frmStateID::refreshGrid()
{
    const QList<StateIdRow> rows = ListStateIds(m_db, owner());
    // Setting the count drops surplus rows from the previous fill; setItem below deletes the item
    // it replaces, and the table owns the new one.
    gridStateID->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        gridStateID->setItem(i, 0, new QTableWidgetItem(rows.at(i).state));
        gridStateID->setItem(i, 1, new QTableWidgetItem(rows.at(i).stateId));
    }
}

void frmStateID::completeState()
{
    const qsizetype match = FirstEntryStartingWith(ComboEntries(*cboState), cboState->currentText());
    if (match >= 0 && match != cboState->currentIndex())
        cboState->setCurrentIndex(int(match));
}

void frmStateID::cboState_Click()
{
    completeState();
}

void frmStateID::cboState_LostFocus()
{
    if (cboState->currentText().isEmpty())
        return;
    // Completion comes first because the lookup uses the text of the box: the full entry has to be
    // there, not its typed beginning.
    completeState();
    const StateIdLookup lookup = LookUpStateId(m_db, owner(), cboState->currentText());
    // When the lookup could not be read, the number and the buttons stay as they are rather than
    // being set as if the state had no row.
    if (!lookup.readable)
        return;
    // A stored state shows its number with Update and Delete available; one without a row gets an
    // empty number box, Save, and Delete disabled.
    txtStateID->setText(lookup.found ? lookup.stateId : QString());
    cmdSave->setText(lookup.found ? kUpdateCaption : kSaveCaption);
    cmdDelete->setEnabled(lookup.found);
}

void frmStateID::cmdSave_Click()
{
    const QString state = cboState->currentText();
    if (state.isEmpty())
        return;
    const WorkOutcome saved = SaveStateId(m_db, owner(), state, txtStateID->text(), cmdSave->text() == kUpdateCaption);
    if (!saved) {
        TellNotDone(m_prompter, QStringLiteral("The state ID number could not be saved."), saved.reason, kTitle,
                    MsgIcon::Critical);
        // The entries and the caption are kept, so the user can try again in the same mode.
        return;
    }
    cmdSave->setText(kSaveCaption);
    txtStateID->clear();
    cboState->setEditText(QString());
    refreshGrid();
}

void frmStateID::cmdDelete_Click()
{
    const QString state = cboState->currentText();
    if (state.isEmpty())
        return;
    const WorkOutcome deleted = DeleteStateId(m_db, lblFedID->text(), state, txtStateID->text());
    // Runs before the outcome is tested, so the grid shows the stored rows after a failure too,
    // and before the message waits on the user.
    refreshGrid();
    if (!deleted) {
        TellNotDone(m_prompter, QStringLiteral("The state ID number could not be deleted."), deleted.reason, kTitle,
                    MsgIcon::Critical);
        return;
    }
    txtStateID->clear();
    cmdDelete->setEnabled(false);
    cmdSave->setText(kSaveCaption);
}

void frmStateID::cmdClose_Click()
{
    close();
}

// Deletes by the texts of the grid's current row, not by the entry boxes, which may hold another
// state.
void frmStateID::deleteGridRow()
{
    const int row = gridStateID->currentRow();
    // The current row is -1 when no cell is current, as in an empty grid.
    if (row < 0 || !gridStateID->item(row, 0))
        return;
    DeleteStateIdRow(m_db, owner(), gridStateID->item(row, 0)->text(), gridStateID->item(row, 1)->text());
    refreshGrid();
}

bool frmStateID::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == txtStateID
        && EnteredByUser(*static_cast<QFocusEvent*>(event))) {
        SelectWhenEntered(*txtStateID);
    } else if (event->type() == QEvent::FocusOut && watched == cboState) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup, such as the combo's own list, is not
        // leaving the box; a lookup then would overwrite a number still being typed.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            cboState_LostFocus();
    } else if (event->type() == QEvent::KeyPress && watched == gridStateID
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteGridRow();
        // The key is consumed here, so the grid does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
