#pragma once

#include "ListLine.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class DBObj;

// The navigator's own members that read or change data: the payer list, the payer's
// TIN check, the per-type recipient flags, the hand-over row for a chosen recipient,
// the recipient-pool clean-up and the small state helpers of the search controls and
// the hidden list copies. The panel calls them with its state; none touches a widget.

// One line of the payer combo (cboCompany): the office code, three blanks, the name, a
// blank and the second name line. The payer key travels beside the text in `payerKey`,
// never in it.
struct PayerComboEntry {
    QString text;
    qint64 payerKey = 0;
};

// The payer-combo line of one COMPANY row (name and second line shown with apostrophes),
// without trailing blanks.
QString PayerComboLine(const QString& officeCode, const QString& name, const QString& name2);

// LoadPayerCombo: one entry per payer, ordered by NAME, NAME2. Throws DbError when the
// payers cannot be read.
std::vector<PayerComboEntry> LoadPayerCombo(DBObj& db);

// CheckFedID: True when the chosen payer has a non-empty COMP_ID; False without a payer,
// for an unknown payer and on any failure.
bool CheckFedID(DBObj& db, std::optional<qint64> payerKey);

// DeleteRecipientDupes: removes the pool rows (Recipient) whose TIN belongs to a
// recipient of any payer. True when the statement ran.
bool DeleteRecipientDupes(DBObj& db);

// UpdateTaxSwitch: deletes the payer's unfinished returns of the form type and sets
// each of the payer's recipients' flag column of that type to whether a return of the
// type is left. One transaction; True when it was committed, False when nothing was to
// do (no payer, a summary or unknown form key) or a statement failed (nothing changed).
bool UpdateTaxSwitch(DBObj& db, const QString& formKey, std::optional<qint64> payerKey);

// ClearZZZPerson: kept for its caller (the panel's activation). The lists sort blank
// names last with sort expressions and never store a placeholder name, so there is
// nothing to take out of PERSON; a recipient genuinely named "ZZZ" keeps the name.
void ClearZZZPerson(DBObj& db);

// Which of the navigator's lists the chosen recipient came from.
enum class CollectSource {
    None,          // neither list is active: TempInfo is only emptied
    RecipientList, // bTopWindow: the upper list, the recipient's row in RecipientTemp
    FinishedList,  // bBottomWindow: the lower list, the recipient's row in PERSON
};

// CollectInfo: rebuilds TempInfo with the chosen payer and the recipient of that TIN
// (from RecipientTemp or from the payer's PERSON rows), in one transaction. True when
// the table was rebuilt (it may hold no row when no recipient matched); False without a
// payer or when a statement failed (the table is then as it was).
bool CollectInfo(DBObj& db, std::optional<qint64> payerKey, const QString& recipientTin, CollectSource source);

// SetName: the payer text the summary screens show (gSummaryPayerName).
void SetName(const QString& strNameIn);

// The Enabled state of the search box (txtSearch) and its two option buttons (optTop,
// optBottom); the Search button is not among them.
struct SearchControlsState {
    bool txtSearch = true;
    bool optTop = true;
    bool optBottom = true;
};

// EnableSearch: sets the three to `enabled`.
void EnableSearch(SearchControlsState& controls, bool enabled);

// RestoreRecipientList: the upper list (lstEmployee) becomes a copy of its hidden copy
// (lstTopSearch), line for line.
void RestoreRecipientList(std::vector<ListLine>& lstEmployee, const std::vector<ListLine>& lstTopSearch);
// RestoreFinishedList: the lower list (lstFinishedW2) becomes a copy of lstBottomSearch.
void RestoreFinishedList(std::vector<ListLine>& lstFinishedW2, const std::vector<ListLine>& lstBottomSearch);
