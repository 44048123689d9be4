// The print screen's recipient lists: sort order, search, selection count, Select All
// with its batch size, the analysis line and the commands of the 1094 transmittals.
#include "frmTaxPrint.h"

#include "FocusLeave.h"

#include <QFocusEvent>
#include <QInputMethodEvent>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractItemView>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <utility>

#include "EntryGuard.h"
#include "ListRows.h"
#include "PrintChoiceRules.h"
#include "RecipientAnalysis.h"
#include "TypedKey.h"

namespace {

const QString kSelectAll = QStringLiteral("Select All Recipients");
const QString kDeselectAll = QStringLiteral("Deselect All Recipients");
const QString kSearchPrompt = QStringLiteral("Search for Recipient");
const QString kSelectSort = QStringLiteral("Select Sort Option");

// The batch size takes the digits 0 to 9, typed or pasted.
bool isBatchDigit(QStringView typed)
{
    return typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9';
}

} // namespace

void frmTaxPrint::buildListTools(QGridLayout* grid, int row)
{
    m_timedTips.add(lstPayees, QStringLiteral(" List of payees with forms not yet printed. "),
                    TimedToolTips::Clearing::ByTimer, lstPayees->viewport());
    m_timedTips.add(lstPrinted, QStringLiteral(" List of payees with forms already printed. "),
                    TimedToolTips::Clearing::ByTimer, lstPrinted->viewport());
    m_timedTips.add(txtThreshold, QStringLiteral(" Number of payee(s) to print at one time. "));
    cmdSelectAll->setToolTip(QStringLiteral(" Select ALL recipients in the list. "));

    Label2 = new QLabel(QStringLiteral("Sort Recipients:  "), fraPayees);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboSort = new QComboBox(fraPayees);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->addItems({QStringLiteral("TIN"), QStringLiteral("First Name"), QStringLiteral("Last Name"),
                       QStringLiteral("Company Name")});
    cboSort->setPlaceholderText(kSelectSort);
    cboSort->setMinimumContentsLength(int(kSelectSort.size()));
    cboSort->setCurrentIndex(-1);
    lblCount = new QLabel(fraPayees);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->hide();
    lblAnalysis = new QLabel(fraPayees);
    lblAnalysis->setObjectName(QStringLiteral("lblAnalysis"));
    txtSearch = new QLineEdit(kSearchPrompt, fraPayees);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    // What is pasted is searched for as typing could have given it: without control
    // characters.
    EntryGuard::AsTyped(*txtSearch);
    txtSearch->installEventFilter(this);
    txtThreshold->setObjectName(QStringLiteral("txtThreshold"));
    txtThreshold->setValidator(new EntryGuard(
        *txtThreshold,
        [](const BoxTyping& box, QStringView c) {
            return isBatchDigit(c) ? TypingStep::taken(TypedOver(box, c)) : TypingStep::dropped();
        },
        EntryMode::AsTyped, 0));
    txtThreshold->installEventFilter(this);
    optTop = new QRadioButton(QStringLiteral("Top Window"), fraPayees);
    optTop->setObjectName(QStringLiteral("optTop"));
    optBottom = new QRadioButton(QStringLiteral("Bottom Window"), fraPayees);
    optBottom->setObjectName(QStringLiteral("optBottom"));
    optTop->setChecked(true);
    cmdSearch = new QPushButton(QStringLiteral("Search"), fraPayees);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));

    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(Label2);
    sortRow->addWidget(cboSort);
    sortRow->addWidget(lblCount);
    sortRow->addWidget(lblAnalysis);
    grid->addLayout(sortRow, row, 0);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch);
    searchRow->addWidget(cmdSearch);
    searchRow->addWidget(optTop);
    searchRow->addWidget(optBottom);
    grid->addLayout(searchRow, row + 1, 0);
}

void frmTaxPrint::connectListTools()
{
    connect(cboSort, &QComboBox::activated, this, [this] { cboSort_Click(); });
    connect(lstPayees, &QListWidget::itemSelectionChanged, this, [this] { lstPayees_Click(); });
    connect(lstPrinted, &QListWidget::itemSelectionChanged, this, [this] { lstPrinted_Click(); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
}

bool frmTaxPrint::eventFilter(QObject* watched, QEvent* event)
{
    // The page's contents changed: the screen grows with them.
    if (watched == m_page) {
        if (event->type() == QEvent::LayoutRequest)
            fitToContents();
        return QWidget::eventFilter(watched, event);
    }
    if (typedIntoPickOnlyList(watched, event))
        return true;
    // A click in an alignment list's text opens the list, as a list that shows only its
    // items does.
    for (QComboBox* combo : {cboLineUpDown, cboLeftRight, cboForm2Alignment}) {
        if (watched == combo->lineEdit() && event->type() == QEvent::MouseButtonPress) {
            if (combo->isEnabled())
                combo->showPopup();
            return true;
        }
    }
    if (watched == txtThreshold && event->type() == QEvent::MouseButtonRelease)
        txtThreshold->selectAll();
    if (watched == txtThreshold && event->type() == QEvent::KeyPress) {
        // Backspace and the keys that type no character (Tab, Delete, the arrows) edit and
        // move as usual; of the characters typed, only the digits go in.
        const TypedKey typed = KeyTyped(*static_cast<QKeyEvent*>(event));
        if (!typed.none() && !typed.backspace() && !isBatchDigit(typed.text))
            return true;
    }
    if (watched == txtSearch) {
        if (event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event)))
            txtSearch_GotFocus();
        else if (event->type() == QEvent::FocusOut)
            txtSearch_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

QList<QComboBox*> frmTaxPrint::pickOnlyLists() const
{
    return {cboTaxForm, cboSort,   cboMethod,     cboYear,       cboYearW2C,
            cboState,   cboState3C, cboLineUpDown, cboLeftRight, cboForm2Alignment};
}

bool frmTaxPrint::typedIntoPickOnlyList(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
        return false;
    for (const QComboBox* list : pickOnlyLists()) {
        const bool open = watched == list->view();
        if (!open && watched != list && watched != list->lineEdit())
            continue;
        if (event->type() == QEvent::InputMethod)
            return !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
        // The keys that type no character keep their work: the arrows, Home and End step
        // through the entries, Alt+Down and F4 open the list, Enter and Escape close it.
        // Space still opens a closed list that shows only its entries.
        const TypedKey typed = KeyTyped(*static_cast<QKeyEvent*>(event));
        if (typed.none() || typed.control())
            return false;
        return open || list->isEditable() || typed.text != u" ";
    }
    return false;
}

QString frmTaxPrint::sortText() const
{
    return cboSort->currentIndex() < 0 ? QStringLiteral("TIN") : cboSort->currentText();
}

void frmTaxPrint::cboSort_Click()
{
    refreshLists();
    UpdateVoidTotalOptions();
    cmdSelectAll->setText(kSelectAll);
}

void frmTaxPrint::refreshPayeeAnalysis()
{
    m_topListActive = m_bottomListActive = false;
    cboSort_Click();
    ShowPayeeAnalysis();
    fraYearW2C->setVisible(m_setup.isChosen("W2C"));
}

void frmTaxPrint::ShowPayeeAnalysis()
{
    const PayeeAnalysis analysis = AnalysePayees(m_db, payerKey(), lstPayees->count(), lstPrinted->count());
    lblAnalysis->setText(analysis.caption());
    lblAnalysis->show();
    chkSecondForm->hide();
    lblCount->hide();
    chkTotal->hide();
    m_setup.state().secondFormBoxShown = false;
    m_setup.state().totalBoxShown = false;
}

void frmTaxPrint::ShowRecipientLists(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(lstPayees), static_cast<QWidget*>(lstPrinted),
                            static_cast<QWidget*>(lblTopList), static_cast<QWidget*>(lblBottomList)})
        widget->setVisible(visible);
}

void frmTaxPrint::listClicked(QListWidget* list)
{
    if (!m_searching)
        m_searchStart.reset();
    const bool top = list == lstPayees;
    m_topListActive = top;
    m_bottomListActive = !top;
    const qint64 count = SelectedRowCount(*list);
    m_selectedCount = count;
    lblAnalysis->setVisible(count == 0);
    lblCount->setVisible(count > 0);
    lblCount->setText(QString::number(count)
                      + (top ? QStringLiteral(" payee(s) selected to print.") : QStringLiteral(" PRINTED payee(s) selected.")));
    if (count == 0)
        cmdSelectAll->setText(kSelectAll);
    else if (count == list->count())
        cmdSelectAll->setText(kDeselectAll);
    UpdateVoidTotalOptions();
    if (top) {
        cmdDown->setEnabled(!(m_setup.isChosen("1094B") || m_setup.isChosen("1094C")));
        UpdateSecondFormOption();
        Enable1094Commands();
    } else {
        Enable1094Commands();
        UpdateSecondFormOption();
    }
}

void frmTaxPrint::lstPayees_Click()
{
    if (m_selecting)
        m_selectionChanged = true;
    else
        listClicked(lstPayees);
}

void frmTaxPrint::lstPrinted_Click()
{
    if (m_selecting)
        m_selectionChanged = true;
    else
        listClicked(lstPrinted);
}

bool frmTaxPrint::changeSelection(QListWidget* list, const std::function<void()>& change)
{
    {
        const QScopedValueRollback<bool> selecting(m_selecting, true);
        m_selectionChanged = false;
        change();
    }
    if (!std::exchange(m_selectionChanged, false))
        return false;
    listClicked(list);
    return true;
}

void frmTaxPrint::Enable1094Commands()
{
    if (!(m_setup.isChosen("1094B") || m_setup.isChosen("1094C")))
        return;
    const bool toPrint = lstPayees->count() > 0;
    cmdPreview->setEnabled(toPrint);
    cmdPrint->setEnabled(toPrint);
    cmdUp->setEnabled(true);
    cmdDown->setEnabled(false);
    cmdSelectAll->setEnabled(true);
}

void frmTaxPrint::cmdSelectAll_Click()
{
    m_searchStart.reset();
    const QString batch = txtThreshold->text();
    // The list Select All works in: the only one with lines, else the one in use.
    QListWidget* list = nullptr;
    if (lstPayees->count() == 0)
        list = lstPrinted;
    else if (lstPrinted->count() == 0)
        list = lstPayees;
    else
        list = activeList();
    if (cmdSelectAll->text() == kSelectAll) {
        if (list) {
            const qint64 count = SelectAllCount(batch, list->count());
            const QString selected =
                list == lstPayees ? QStringLiteral(" payee(s) selected.") : QStringLiteral(" PRINTED payee(s) selected.");
            // The batch replaces the list's selection, some thousands of lines at a time,
            // each step one change of the selection, and the count line counts them
            // between the steps: drawn at once, as no events run meanwhile, after the
            // first step and then every 50 ms or so.
            QElapsedTimer sinceDrawn;
            changeSelection(list, [&] {
                SelectOnlyFirstRows(*list, count, [&](qint64 soFar) {
                    if (sinceDrawn.isValid() && sinceDrawn.elapsed() < 50)
                        return;
                    lblAnalysis->hide();
                    lblCount->show();
                    lblCount->setText(QString::number(soFar) + selected);
                    lblCount->repaint();
                    sinceDrawn.start();
                });
            });
            // The list selected in is the one in use, whether the batch changed its
            // selection or not, and its count is the lines it shows selected.
            m_topListActive = list == lstPayees;
            m_bottomListActive = !m_topListActive;
            const qint64 chosen = SelectedRowCount(*list);
            // A batch that selects nothing leaves the analysis line in view.
            lblAnalysis->setVisible(chosen == 0);
            lblCount->setVisible(chosen > 0);
            lblCount->setText(QString::number(chosen) + selected);
            cmdSelectAll->setText(kDeselectAll);
            if (m_bottomListActive)
                Enable1094Commands();
        }
    } else {
        if (list)
            changeSelection(list, [list] { list->clearSelection(); });
        cmdPreview->setEnabled(true);
        cmdPrint->setEnabled(true);
        lblAnalysis->show();
        lblCount->hide();
        chkSecondForm->hide();
        m_setup.state().secondFormBoxShown = false;
        cmdSelectAll->setText(kSelectAll);
    }
    UpdateVoidTotalOptions();
}

void frmTaxPrint::txtSearch_Change()
{
    const QString text = txtSearch->text();
    if (text == kSearchPrompt)
        return;
    QListWidget* list = optTop->isChecked() ? lstPayees : (optBottom->isChecked() ? lstPrinted : nullptr);
    if (!list)
        return;
    if (!m_searchStart)
        m_searchStart = SearchStart{m_topListActive, m_bottomListActive, cmdSelectAll->text(),
                                    SelectedRowCount(*lstPayees) > 0, SelectedRowCount(*lstPrinted) > 0};
    const SearchStart start = *m_searchStart;
    // The lines show the names alone (the return's key is the item's data), so a key's
    // digits never match.
    const std::vector<int> matches = text.trimmed().isEmpty() ? std::vector<int>() : linesOf(list).rowsHolding(text);
    // Every match is selected in one change of the selection, and the last is current;
    // no match, or a blank search, leaves nothing selected.
    {
        const QScopedValueRollback<bool> selecting(m_selecting, true);
        if (!matches.empty())
            list->setCurrentItem(list->item(matches.back()), QItemSelectionModel::NoUpdate);
        SelectOnlyRows(*list, matches);
    }
    m_selectionChanged = false;
    const QScopedValueRollback<bool> searching(m_searching, true);
    // The search's text as a whole decides, never a shorter text it passed on the way:
    // lines it chose, or lines the list held when the search began and it took back,
    // are a click in its list, which is then the one in use. A text that chose nothing
    // where nothing was chosen leaves the list in use, its count and Select All as they
    // stood before the first key.
    if (!matches.empty() || (list == lstPayees ? start.topHeldLines : start.bottomHeldLines)) {
        listClicked(list);
        return;
    }
    m_topListActive = start.topActive;
    m_bottomListActive = start.bottomActive;
    cmdSelectAll->setText(start.selectAllCaption);
    if (QListWidget* inUse = activeList()) {
        listClicked(inUse);
        return;
    }
    m_selectedCount = 0;
    lblCount->hide();
    lblAnalysis->show();
    UpdateVoidTotalOptions();
    UpdateSecondFormOption();
}

void frmTaxPrint::txtSearch_GotFocus()
{
    m_searchStart.reset();
    const QSignalBlocker blocker(txtSearch);
    txtSearch->setText(kSearchPrompt);
    SelectWhenEntered(*txtSearch);
}

void frmTaxPrint::txtSearch_LostFocus()
{
    if (txtSearch->text().isEmpty()) {
        const QSignalBlocker blocker(txtSearch);
        txtSearch->setText(kSearchPrompt);
    }
}
