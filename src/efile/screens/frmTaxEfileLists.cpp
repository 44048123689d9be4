// The e-file screen's payer and recipient lists, their selections, counts and Reset.
#include "frmTaxEfile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "DBObj.h"
#include "EfileScreenData.h"
#include "ListRows.h"
#include "NavigatorGlobals.h"
#include "PayerScreenGlobals.h"
#include "Prompter.h"
#include "StatusLists.h"
#include "TextHelpers.h"
#include "frmEfiledList.h"

namespace {

// QComboBox::addItem stores its user data under Qt::UserRole, so the payer combo box and the four
// lists can be read with the same role. Moving this role would make currentData(kKeyRole) come
// back empty for the payers.
constexpr int kKeyRole = Qt::UserRole;          // payer key, or PERSID of a return
// Set on the recipient lines; payer entries carry no client id, so this role stays unset in the
// two payer lists.
constexpr int kClientIdRole = Qt::UserRole + 1; // ID_CLIENT of a return
// These two captions are also state: the Select All commands compare their button's text with them
// to tell whether a click selects or takes back, and do nothing on any other text.
const QString kSelectAll = QStringLiteral("Select All");
const QString kDeselectAll = QStringLiteral("Deselect All");

// Counted from the ranges of the list's selection, not line by line.
int selectedCount(const QListWidget* list)
{
    return static_cast<int>(SelectedRowCount(*list));
}

} // namespace

// The key comes from the item data, so two payers with the same name stay distinct. A blank text
// counts as no choice even when an index is current.
std::optional<qint64> frmTaxEfile::chosenPayer() const
{
    if (cboPayer->currentIndex() < 0 || cboPayer->currentText().isEmpty())
        return std::nullopt;
    return cboPayer->currentData(kKeyRole).toLongLong();
}

QList<QPair<qint64, QString>> frmTaxEfile::selectedReturns(const QListWidget* list) const
{
    QList<QPair<qint64, QString>> returns;
    for (const int row : SelectedRows(*list)) {
        const QListWidgetItem* item = list->item(row);
        returns.append({item->data(kKeyRole).toLongLong(), item->data(kClientIdRole).toString()});
    }
    return returns;
}

QList<qint64> frmTaxEfile::selectedPayers(const QListWidget* list) const
{
    QList<qint64> payers;
    for (const int row : SelectedRows(*list))
        payers.append(list->item(row)->data(kKeyRole).toLongLong());
    return payers;
}

// The flag decides before the selection does: lines selected in a list whose flag is off give an
// empty result. The click handlers set the flags, while refill and RefreshAfterPayerChange clear
// them.
QList<QPair<qint64, QString>> frmTaxEfile::returnsToEfile() const
{
    return m_bAvailRecipientsSelected ? selectedReturns(lstPayees) : QList<QPair<qint64, QString>>();
}

QList<qint64> frmTaxEfile::payersToEfile() const
{
    return m_bAvailPayersSelected ? selectedPayers(lstPayers) : QList<qint64>();
}

QList<QPair<qint64, QString>> frmTaxEfile::returnsToReset() const
{
    return m_bEfiledRecipientsSelected ? selectedReturns(lstEfiled) : QList<QPair<qint64, QString>>();
}

QList<qint64> frmTaxEfile::payersToReset() const
{
    return m_bEfiledPayersSelected ? selectedPayers(lstPayersEfiled) : QList<qint64>();
}

// Since m_filling holds click handling back, the captions, flags and buttons do not follow by
// themselves: the caller runs the list's click handler or sets them itself. It ends with m_filling
// false whatever it was before, so it must not be called from inside another fill.
void frmTaxEfile::setSelected(QListWidget* list, bool selected)
{
    m_filling = true;
    if (selected)
        list->selectAll();
    else
        list->clearSelection();
    m_filling = false;
}

// The old payers go before any check, so with no form, with a failed read or in the multiple payer
// mode the box stays empty instead of offering payers of the previous form.
void frmTaxEfile::LoadFormPayers()
{
    cboPayer->clear();
    txtCompID->clear();
    txtCompList->setText(QStringLiteral("Select Payer"));
    if (!m_form)
        return;
    // The leading :: reaches the free function; without it the lookup would stop at this member,
    // which takes no arguments.
    const std::optional<QList<EfilePayer>> payers = ::LoadFormPayers(m_services.db, *m_form);
    if (!payers || !optSingle->isChecked())
        return;
    for (const EfilePayer& payer : *payers)
        cboPayer->addItem(UnquoteFromSql(payer.Name) + QLatin1Char(' ') + UnquoteFromSql(payer.Name2), payer.CompanyId);
    // Qt can make the first item added to an empty box the current one. Taking that back keeps
    // chosenPayer empty until the user picks a payer.
    cboPayer->setCurrentIndex(-1);
}

// Returns a reference so that refill can clear the flag through it. A list that is none of the
// first three is taken for lstPayersEfiled.
bool& frmTaxEfile::inUse(QListWidget* list)
{
    if (list == lstPayees)
        return m_bAvailRecipientsSelected;
    if (list == lstEfiled)
        return m_bEfiledRecipientsSelected;
    return list == lstPayers ? m_bAvailPayersSelected : m_bEfiledPayersSelected;
}

void frmTaxEfile::refill(QListWidget* list, const QList<ListEntry>& entries)
{
    {
        // The guard covers the filling alone and is gone before the click handlers below run; it
        // restores the earlier value on leaving the block.
        const QScopedValueRollback<bool> filling(m_filling, true);
        // Filled in one insertion with rows of one size: a payer's tens of thousands of
        // returns fill and draw in proportion to their number.
        QStringList texts;
        texts.reserve(entries.size());
        for (const ListEntry& entry : entries)
            texts.append(entry.text);
        FillListLines(*list, texts);
        // The keys travel as the item's data, not in its text.
        for (int row = 0; row < int(entries.size()); ++row) {
            QListWidgetItem* item = list->item(row);
            item->setData(kKeyRole, entries[row].key);
            if (entries[row].clientId)
                item->setData(kClientIdRole, *entries[row].clientId);
        }
    }
    // The handler now counts no selected line and takes its "nothing selected" branch, which
    // resets caption and commands. m_handingOver keeps a recipient list's handler from emptying
    // the other recipient list as well.
    if (inUse(list)) {
        const QScopedValueRollback<bool> refilled(m_handingOver, true);
        if (list == lstPayees)
            lstPayees_Click();
        else if (list == lstEfiled)
            lstEfiled_Click();
        else if (list == lstPayers)
            lstPayers_Click();
        else
            lstPayersEfiled_Click();
        // The handler has just set this flag to true, so it can be cleared only after the call.
        inUse(list) = false;
    }
    const bool recipients = list == lstPayees || list == lstEfiled;
    // The two Select All buttons serve both modes. Filling a list of the mode that is not chosen
    // must therefore leave their text alone, since that text decides what the next click does.
    if (recipients ? optSingle->isChecked() : optMultiple->isChecked()) {
        showLineCount(list);
        (list == lstPayees || list == lstPayers ? cmdAvailSelectAll : cmdSelectAll)->setText(kSelectAll);
    }
}

void frmTaxEfile::showLineCount(QListWidget* list)
{
    const bool recipients = list == lstPayees || list == lstEfiled;
    QLabel* caption = list == lstPayees ? lblAvailRecipients
                      : list == lstEfiled ? lblEfiledRecipients
                      : list == lstPayers ? lblAvailPayers
                                          : lblEfiledPayers;
    caption->setText(QString::number(list->count())
                     + (recipients ? QStringLiteral(" Recipients") : QStringLiteral(" Payers")));
}

void frmTaxEfile::DisplayAvailPayers()
{
    QList<ListEntry> entries;
    // When the read gives no result the entries stay empty and the list is emptied, so no lines of
    // an earlier form remain. DisplayPayersEfiled works the same way.
    if (const auto payers = EfileLogPayers(m_services.db, gFormLink, false)) {
        for (const EfilePayer& payer : *payers)
            entries.append({QStringLiteral("  ") + UnquoteFromSql(payer.Name), payer.CompanyId, std::nullopt});
    }
    refill(lstPayers, entries);
}

void frmTaxEfile::DisplayPayersEfiled()
{
    QList<ListEntry> entries;
    if (const auto payers = EfileLogPayers(m_services.db, gFormLink, true)) {
        for (const EfilePayer& payer : *payers)
            entries.append({QStringLiteral("  ") + UnquoteFromSql(payer.Name), payer.CompanyId, std::nullopt});
    }
    refill(lstPayersEfiled, entries);
}

void frmTaxEfile::cboPayer_Click()
{
    if (cboPayer->currentText().isEmpty() || cboPayer->currentIndex() < 0)
        return;
    status(lblEfileMsg, QString());
    // The main window keeps the position of the payer chosen last.
    if (m_services.payerChosen)
        m_services.payerChosen(cboPayer->currentIndex());
    txtCompList->setText(cboPayer->currentText());
    gCurrentPayer = cboPayer->currentText();
    const qint64 payer = cboPayer->currentData(kKeyRole).toLongLong();
    txtCompID->setText(QString::number(payer));
    // The lists are filled from the payer current in cboPayer, through chosenPayer, and not from
    // txtCompID. The text fields set above serve other steps.
    RefreshAfterPayerChange();
    // The payer as the payers' table holds it; a payer it does not hold leaves no key of
    // another payer behind.
    const std::optional<qint64> onFile = PayerOnFile(m_services.db, payer);
    txtID->setText(onFile ? QString::number(*onFile) : QString());
}

void frmTaxEfile::fillRecipientLists()
{
    StatusListOptions options;
    options.formKey = m_form ? m_form->Key : QString();
    options.payerKey = chosenPayer();
    options.sortText = cboSort->currentText();
    // Both queries run before the first refill, because the braced list is built in full before
    // the loop starts.
    for (auto [list, lines] : {std::pair{lstPayees, ListNotEfiled(m_services.db, options)},
                               std::pair{lstEfiled, ListEfiled(m_services.db, options)}}) {
        QList<ListEntry> entries;
        entries.reserve(qsizetype(lines.size()));
        // A line without a PERSID or client id carries 0 and "0", so every line has both keys and
        // selectedReturns needs no check for missing ones.
        for (const ListLine& line : lines)
            entries.append({line.visible, line.persId.value_or(0), QString::number(line.clientId.value_or(0))});
        refill(list, entries);
    }
}

void frmTaxEfile::cboSort_Click()
{
    // A blank sort text leaves both lists as they are, even after a change of payer.
    if (!cboSort->currentText().isEmpty())
        fillRecipientLists();
}

void frmTaxEfile::RefreshAfterPayerChange()
{
    // The flags go first, so that the refill started by cboSort_Click finds no list in use and
    // runs no click handler for the selection that is being dropped.
    m_bAvailRecipientsSelected = m_bEfiledRecipientsSelected = false;
    m_bAvailPayersSelected = m_bEfiledPayersSelected = false;
    cmdAvailSelectAll->setEnabled(false);
    cmdSelectAll->setEnabled(false);
    // Select All is offered for a list that has lines: 5 available and 0 e-filed returns enable
    // the available side's button and leave the other off.
    const auto enableFor = [this](QListWidget* available, QListWidget* efiled) {
        if (available->count() > 0)
            cmdAvailSelectAll->setEnabled(true);
        if (efiled->count() > 0) {
            // Reset stays off until a line is selected in the e-filed list again; that list's
            // click handler turns it on.
            cmdReset->setEnabled(false);
            cmdSelectAll->setEnabled(true);
        }
    };
    if (optSingle->isChecked()) {
        cboSort_Click();
        enableFor(lstPayees, lstEfiled);
    } else if (optMultiple->isChecked()) {
        // The payer lists do not depend on cboPayer, so in this mode they are not filled again;
        // the buttons are set from what the lists already hold.
        enableFor(lstPayers, lstPayersEfiled);
    }
    cmdAvailSelectAll->setText(kSelectAll);
    cmdSelectAll->setText(kSelectAll);
    ShowEfileListCounts();
}

// Besides writing the totals this empties lblCount, whose text cmdReset_Click takes as the sign of
// a selection. Calling it while a selection should still be open to Reset would make that command
// return without doing anything.
void frmTaxEfile::ShowEfileListCounts()
{
    lblCount->hide();
    lblCount->clear();
    if (optSingle->isChecked()) {
        showLineCount(lstPayees);
        showLineCount(lstEfiled);
    } else if (optMultiple->isChecked()) {
        showLineCount(lstPayers);
        showLineCount(lstPayersEfiled);
    }
}

void frmTaxEfile::BuildEfileSort()
{
    // Replaces just the prompt text, so a sort order already chosen is kept.
    if (cboSort->currentText() == QLatin1String("Sort by"))
        cboSort->setEditText(QStringLiteral("TIN"));
}

void frmTaxEfile::giveUpRecipientSelection(QListWidget* list)
{
    // With nothing selected the handler must not run, as it would mark this list as in use and
    // rewrite the buttons for no reason.
    if (selectedCount(list) == 0)
        return;
    setSelected(list, false);
    // The two recipient handlers call this method for each other's list. With 3 e-filed returns
    // selected and a click on an available one, lstEfiled_Click runs here; without the flag it
    // would go on to clear the available line the user has just chosen.
    m_handingOver = true;
    if (list == lstEfiled)
        lstEfiled_Click();
    else
        lstPayees_Click();
    m_handingOver = false;
}

void frmTaxEfile::lstPayees_Click()
{
    // At most one recipient list holds a selection: the other one gives its up, as
    // though the user had taken back each of its items.
    if (!m_handingOver)
        giveUpRecipientSelection(lstEfiled);
    // Set after the other list has given its selection up, because that list's handler marks
    // itself as the one in use.
    m_bAvailRecipientsSelected = true;
    m_bEfiledRecipientsSelected = m_bAvailPayersSelected = m_bEfiledPayersSelected = false;
    // The count goes to this list's caption only: the selection text Reset and the
    // request log's trim read is the e-filed lists'.
    const int count = selectedCount(lstPayees);
    lblAvailRecipients->setText(QString::number(count) + QStringLiteral(" recipient(s) selected."));
    // A partial selection leaves the button's text as it was. On an empty list 0 equals 0 and
    // "Deselect All" is set for a moment; the branch for no selection below puts "Select All"
    // back, so it has to come later.
    if (count == lstPayees->count())
        cmdAvailSelectAll->setText(kDeselectAll);
    if (count > 0) {
        cmdEfile->setEnabled(true);
    } else {
        lblCount->clear();
        cmdEfile->setEnabled(false);
        // Replaces "0 recipient(s) selected." with the total, so taking back the last of 12 lines
        // shows "12 Recipients" again.
        ShowEfileListCounts();
        cmdAvailSelectAll->setText(kSelectAll);
    }
}

void frmTaxEfile::lstEfiled_Click()
{
    if (!m_handingOver)
        giveUpRecipientSelection(lstPayees);
    m_bEfiledRecipientsSelected = true;
    m_bAvailRecipientsSelected = m_bAvailPayersSelected = m_bEfiledPayersSelected = false;
    const int count = selectedCount(lstEfiled);
    lblEfiledRecipients->setText(QString::number(count) + QStringLiteral(" E-filed recipient(s) selected."));
    // cmdReset_Click goes ahead only when lblCount has text, so this copy is needed for Reset to
    // work, not just for display.
    lblCount->setText(lblEfiledRecipients->text());
    if (count == lstEfiled->count())
        cmdSelectAll->setText(kDeselectAll);
    if (count > 0) {
        cmdEfile->setEnabled(false);
        cmdReset->setEnabled(true);
    } else {
        lblCount->clear();
        cmdEfile->setEnabled(true);
        cmdReset->setEnabled(false);
        ShowEfileListCounts();
        cmdSelectAll->setText(kSelectAll);
    }
}

void frmTaxEfile::lstPayers_Click()
{
    txtRecipients->clear();
    txtTotalPayees->clear();
    m_bAvailPayersSelected = true;
    // The flag of the e-filed payers is left as it is: unlike the two recipient lists, both payer
    // lists can count as in use together.
    m_bAvailRecipientsSelected = m_bEfiledRecipientsSelected = false;
    const QList<qint64> payers = selectedPayers(lstPayers);
    const int count = static_cast<int>(payers.size());
    lblAvailPayers->setText(QString::number(count) + QStringLiteral(" payer(s) selected."));
    lblCount->setText(lblAvailPayers->text());
    if (count == lstPayers->count())
        cmdAvailSelectAll->setText(kDeselectAll);
    if (count == 0) {
        cmdEfile->setEnabled(false);
        // The caption is cleared here and then filled with the total by ShowEfileListCounts, which
        // also clears lblCount.
        lblAvailPayers->clear();
        ShowEfileListCounts();
        cmdAvailSelectAll->setText(kSelectAll);
    }
    txtCount->setText(QString::number(count));
    qint64 total = 0;
    // Every pass overwrites txtCompID and txtRecipients, so they end with the last selected payer,
    // while the total adds up. Payers with 3, 0 and 4 returns leave 4 in txtRecipients and 7 in
    // txtTotalPayees.
    for (const qint64 payer : payers) {
        txtCompID->setText(QString::number(payer));
        // A count that could not be read, or no chosen form, adds 0 and does not stop the others
        // from being counted.
        const qint64 returns = m_form ? CountNotEfiledReturns(m_services.db, *m_form, payer).value_or(0) : 0;
        txtRecipients->setText(QString::number(returns));
        total += returns;
    }
    txtTotalPayees->setText(QString::number(total));
    // Payers whose returns are all filed add up to 0, so E-File stays off for them although they
    // are selected. For an empty selection it was turned off above.
    if (!payers.isEmpty())
        cmdEfile->setEnabled(total > 0);
}

void frmTaxEfile::lstPayersEfiled_Click()
{
    m_bEfiledPayersSelected = true;
    m_bAvailRecipientsSelected = m_bEfiledRecipientsSelected = false;
    const QList<qint64> payers = selectedPayers(lstPayersEfiled);
    const int count = static_cast<int>(payers.size());
    lblEfiledPayers->setText(QString::number(count) + QStringLiteral(" E-filed payer(s) selected."));
    lblCount->setText(lblEfiledPayers->text());
    if (count == lstPayersEfiled->count())
        cmdSelectAll->setText(kDeselectAll);
    cmdEfile->setEnabled(false);
    if (count > 0) {
        cmdReset->setEnabled(true);
    } else {
        cmdReset->setEnabled(false);
        ShowEfileListCounts();
        cmdSelectAll->setText(kSelectAll);
    }
    txtCount->setText(QString::number(count));
    // Any click closes the list opened for the earlier selection, so selecting a second payer
    // leaves none open.
    closeEfiledList();
    // With one payer selected the list opens for the item clicked last, the list's
    // current one, even when that click took it back.
    const QListWidgetItem* current = lstPayersEfiled->currentItem();
    // The text is trimmed because DisplayPayersEfiled puts two spaces before each name.
    if (count == 1 && current)
        openEfiledList(current->data(kKeyRole).toLongLong(), current->text().trimmed());
}

void frmTaxEfile::cmdAvailSelectAll_Click()
{
    lblEfileMsg->clear();
    const bool selecting = cmdAvailSelectAll->text() == kSelectAll;
    if (!selecting && cmdAvailSelectAll->text() != kDeselectAll)
        return;
    if (optSingle->isChecked()) {
        if (selecting) {
            if (lstPayees->count() == 0)
                return;
            giveUpRecipientSelection(lstEfiled);
            setSelected(lstPayees, true);
            // Called by hand because setSelected holds click handling back. The e-filed list has
            // already given its selection up, so the handler's own attempt finds nothing to do.
            lstPayees_Click();
            lblCount->setText(lblAvailRecipients->text());
            cmdAvailSelectAll->setText(kDeselectAll);
            return;
        }
        // No handler runs on this path, so the in-use flag keeps its value; returnsToEfile still
        // comes back empty because no row is selected.
        setSelected(lstPayees, false);
        lblCount->clear();
        lblAvailRecipients->clear();
        cmdEfile->setEnabled(false);
    } else if (optMultiple->isChecked()) {
        setSelected(lstPayers, false);
        txtRecipients->clear();
        txtTotalPayees->clear();
        if (selecting) {
            if (lstPayers->count() == 0)
                return;
            setSelected(lstPayers, true);
            lstPayers_Click();
            // lstPayers_Click has just written this total. When none of the payers has a return
            // left to e-file, the whole selection is undone and the button keeps offering "Select
            // All".
            if (txtTotalPayees->text().toLongLong() == 0) {
                setSelected(lstPayers, false);
                lblCount->clear();
                cmdEfile->setEnabled(false);
                cmdAvailSelectAll->setText(kSelectAll);
                ShowEfileListCounts();
                return;
            }
            cmdAvailSelectAll->setText(kDeselectAll);
            return;
        }
        lblAvailPayers->clear();
        lblCount->clear();
        cmdEfile->setEnabled(false);
    } else {
        return;
    }
    ShowEfileListCounts();
    cmdAvailSelectAll->setText(kSelectAll);
}

void frmTaxEfile::cmdSelectAll_Click()
{
    lblEfileMsg->clear();
    const bool selecting = cmdSelectAll->text() == kSelectAll;
    if (!selecting && cmdSelectAll->text() != kDeselectAll)
        return;
    QListWidget* list = optSingle->isChecked() ? lstEfiled : optMultiple->isChecked() ? lstPayersEfiled : nullptr;
    if (!list)
        return;
    // Done for taking back as well as for selecting. When it does clear something, lstPayees_Click
    // turns E-File off.
    if (optSingle->isChecked())
        giveUpRecipientSelection(lstPayees);
    // Both directions start from an empty selection; on an empty list the command stops here with
    // its caption unchanged.
    setSelected(list, false);
    if (selecting) {
        if (list->count() == 0)
            return;
        setSelected(list, true);
        if (list == lstEfiled)
            lstEfiled_Click();
        else
            lstPayersEfiled_Click();
        cmdSelectAll->setText(kDeselectAll);
        return;
    }
    lblCount->clear();
    (list == lstEfiled ? lblEfiledRecipients : lblEfiledPayers)->clear();
    cmdReset->setEnabled(false);
    // In the single payer mode E-File keeps the state it had.
    if (list == lstPayersEfiled)
        cmdEfile->setEnabled(false);
    ShowEfileListCounts();
    cmdSelectAll->setText(kSelectAll);
}

void frmTaxEfile::cmdReset_Click()
{
    // Kept from before the next line changes it, so that a refused reset can put the button back
    // as the user saw it.
    const bool efileOffered = cmdEfile->isEnabled();
    cmdEfile->setEnabled(true);
    if (!m_form)
        return;
    const bool single = optSingle->isChecked();
    QListWidget* list = single ? lstEfiled : lstPayersEfiled;
    // A blank lblCount stands for "nothing selected", so the question is not asked then.
    if (list->count() == 0 || lblCount->text().trimmed().isEmpty())
        return;
    const QString who = single ? QStringLiteral("payee(s)") : QStringLiteral("payer(s)");
    const QString whom = single ? QStringLiteral("payees") : QStringLiteral("payers");
    const MsgResult answer = ask(QStringLiteral("Are you sure you want to reset the SELECTED ") + who
                                     + QStringLiteral("?\r\n\r\nNote: Do not reset ") + whom
                                     + QStringLiteral(" already e-filed or duplicate filings may occur."),
                                 QStringLiteral("E-file My Forms"), MsgButtons::YesNo, MsgIcon::Critical);
    if (answer != MsgResult::Yes)
        return;
    // openEfiledList later takes the form link from this field, both for collecting and for
    // showing the returns.
    txtLink->setText(gFormLink);
    EfileSelection selection;
    selection.SinglePayer = single;
    if (single) {
        // Without a recipient chosen in the e-filed list nothing is reset, and the lists
        // stay as they are.
        if (returnsToReset().isEmpty())
            return;
        // With no payer chosen the selection stays empty: the write below is skipped, and the
        // lists are still refreshed.
        const std::optional<qint64> payer = chosenPayer();
        if (payer) {
            selection.Payers = {*payer};
            selection.Returns = returnsToReset();
        }
    } else {
        selection.Payers = payersToReset();
    }
    // The order of the conditions matters: the write is tried only when there is something to
    // reset, and only a write that fails enters this block. An empty selection passes on to the
    // refresh.
    if (!selection.Payers.isEmpty() && (!single || !selection.Returns.isEmpty())
        && !WriteOrTellWhy(m_services, QStringLiteral("E-file My Forms"),
                           QStringLiteral("The e-filed returns could not be reset; nothing was changed."), [&] {
                               return ResetEfiledSelection(m_services.db, *m_form, selection,
                                                           m_services.showUpdateStatus);
                           })) {
        // The lists keep what the file holds and the user chose: the same click resets
        // them once the data file takes it.
        cmdEfile->setEnabled(efileOffered);
        return;
    }
    // Clears the in-use flags, so the returns or payers just reset are not handed out again by
    // returnsToReset or payersToReset.
    RefreshAfterPayerChange();
    RefreshForFormType();
    cmdAvailSelectAll->setText(kSelectAll);
    cmdSelectAll->setText(kSelectAll);
    // Either list empty turns both commands off, whichever mode is chosen.
    for (const QListWidget* efiled : {lstEfiled, lstPayersEfiled}) {
        if (efiled->count() == 0) {
            cmdReset->setEnabled(false);
            cmdEfile->setEnabled(false);
        }
    }
}

void frmTaxEfile::openEfiledList(qint64 payerId, const QString& payerText)
{
    txtCompID->setText(QString::number(payerId));
    // The list reads what the collection leaves: where the data file refuses it, the list
    // would show what an earlier one left, so it does not open.
    if (!WriteOrTellWhy(m_services, QStringLiteral("E-file My Forms"), EfiledNotListedText(),
                        [&] { return CollectEfiledInfo(m_services.db, payerId, txtLink->text()); }))
        return;
    auto* list = new frmEfiledList(m_services, this);
    // The list belongs to this screen as a child and is deleted once closed, so no pointer to it
    // may be kept; closeEfiledList looks it up among the children instead.
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->Form_Load(payerId, txtLink->text(), payerText);
    list->show();
}

void frmTaxEfile::closeEfiledList()
{
    // findChildren returns its own list of pointers, so closing windows inside the loop does not
    // disturb the iteration. With none open nothing happens.
    for (frmEfiledList* list : findChildren<frmEfiledList*>())
        list->close();
}
