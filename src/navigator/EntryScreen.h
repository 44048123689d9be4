#pragma once

#include "ListLine.h"

#include <QString>

#include <optional>
#include <vector>

class NavigatorLink;

// The contract between the return navigator and the entry screen of one form type.
// The navigator calls these members in fixed roles; each screen provides them under its
// own names (Clear1099MISC is FullClear of the 1099-MISC screen, Update1099MISC its
// Update, ...). A role a screen does not have keeps the default, which does nothing;
// the navigator knows from the form type which roles it calls.
//
// Return screens (28 form types with recipients) offer the full contract; the summary
// screens (W3, W3C, 1096, 1094B, 1094C) offer FullClear, SetSummaryName, BindRecord,
// FillSummaryList, Update and, for 1094-C, Verify.
class EntryScreen {
public:
    virtual ~EntryScreen() = default;

    // The form key the screen serves ("1099MISC").
    virtual QString FormKey() const = 0;
    // The navigator the screen reads its payer, recipient and record number from.
    virtual void AttachNavigator(NavigatorLink* navigator) = 0;

    // bChange: the screen holds edits that were not saved.
    virtual bool bChange() const = 0;
    virtual void SetBChange(bool changed) = 0;

    // full clear: every box empty, notices hidden, own Save and Delete disabled (and New
    // when no payer is chosen), bChange False.
    virtual void FullClear() = 0;
    // recipient clear: the recipient and the whole return empty; the payer's boxes kept.
    virtual void RecipientClear() {}
    // return clear: only the return's own boxes empty.
    virtual void ReturnClear() {}
    // tax clear (1099-S, 3921, 3922): as the return clear but the corrected mark kept.
    virtual void TaxClear() { ReturnClear(); }
    // TIN setter: remembers the recipient key of the return to show (W-2C: the PersID).
    virtual void SetTin(const QString& tin) { (void)tin; }
    // record binder: shows the saved return of the remembered key, the navigator's
    // PERSID, ID_CLIENT and payer; bChange False. Summary screens: the payer's row.
    virtual void BindRecord() {}
    // payer loader: the payer's boxes from the hand-over table TempInfo.
    virtual void LoadPayer() {}
    // recipient loader: the payer's and the recipient's boxes from TempInfo.
    virtual void LoadRecipient() {}
    // insert: the return row of a recipient on file, record number 1, when missing.
    virtual void Insert() {}
    // update: writes the return; sets gFormUpdateDone once its main statement has run.
    // True when it was written.
    virtual bool Update() = 0;
    // check: True when every check passes; otherwise the first failure's message was
    // shown, the focus is in that box and the result is False.
    virtual bool Verify() { return true; }
    // save new: adds the recipient when needed, creates the return row and updates it.
    virtual void SaveNew() {}
    // edit check: asks the unsaved-data question when bChange is set; True for Yes.
    virtual bool DataEdited() { return false; }
    // date display (screens with a date box).
    virtual void DisplayDate() {}
    // empty members kept for their callers.
    virtual void HideAmount() {}
    virtual void TaxCount() {}

    // Boxes and buttons the navigator reads or sets.
    // The payer box (txtPayer, txtAddress1, txtFullName, ...).
    virtual QString PayerBoxText() const { return {}; }
    // The recipient TIN box (txt_EE_SSN, txtSSN, txtWinnerID, ...).
    virtual QString RecipientTinText() const { return {}; }
    // The void box (txtVoid); empty on screens without one.
    virtual QString VoidMark() const { return {}; }
    virtual void SetVoidMark(const QString& mark) { (void)mark; }
    // lblTaxCount is shown (the recipient already has returns of the type).
    virtual bool TaxCountShown() const { return false; }
    // The text of another box the navigator tests by name (txt1, txtLName, txtCompName,
    // txtIssuerName, txt28); empty when the screen has no such box.
    virtual QString BoxText(const QString& box) const { (void)box; return {}; }
    // Puts the focus into a box named as the screen names it.
    virtual void FocusBox(const QString& box) { (void)box; }
    // New mode on the screen's buttons: Print off, Save "&Save" on, Delete "&Cancel" on,
    // New off.
    virtual void EnterNewMode() {}
    // Back from new mode: Print on, New "&New" on, Delete "&Delete" off.
    virtual void LeaveNewMode() {}

    // The screen's own record buttons, one at a time.
    // cmdSave: its caption ("&Save") and enabling.
    virtual void SetSaveCaption(const QString& caption) { (void)caption; }
    virtual void EnableSave() {}
    // cmdNew becomes enabled; NewEnabled tells whether it is (a screen without the button
    // answers True, so a rejected save leaves its Delete button alone).
    virtual void EnableNew() {}
    virtual bool NewEnabled() const { return true; }
    // cmdDelete: its caption ("&Delete", "&Cancel") in the window-text colour, and
    // enabling.
    virtual void SetDeleteCaption(const QString& caption) { (void)caption; }
    virtual void EnableDelete() {}
    // cmdCompPrint becomes enabled.
    virtual void EnablePrint() {}
    // lblIDClient: the record number of the return ("1" for a new one).
    virtual void SetRecordNumberText(const QString& text) { (void)text; }
    // txtIndex: the return's position on the panel (may be empty).
    virtual void SetIndexText(const QString& text) { (void)text; }
    // txtCorrected becomes enabled.
    virtual void EnableCorrected() {}

    // The screen's own caption (the no-e-file caption of some form types).
    virtual void SetScreenCaption(const QString& caption) { (void)caption; }
    // Enables the notice timer (Timer1).
    virtual void EnableNoticeTimer() {}
    // Shows the screen beside the navigator and brings it forward.
    virtual void ShowBesideNavigator() {}

    // Members that only some screens have.
    virtual void W3Task() {}                    // W-2: recomputes the payer's W-3 totals
    virtual void StateInfoMessage() {}          // W-2: StateInfoMessageW2
    virtual void DeleteReturn() {}              // W-2C: DeleteW2C; W-3C: DeleteW3C
    virtual void PopulatePayerInPartIII() {}    // 1095-B
    virtual void ClearEmployerPart() {}         // 1095-B: Clear1095B_Part2
    virtual void ClearIssuerPart() {}           // 1095-B: Clear1095B_Part3
    virtual void ShowFirstTab() {}              // W-2C: tabW2C back to its first tab
    virtual void SetSummaryName(const QString& payerEntry) { (void)payerEntry; }  // SetNameW3, ...
    // SearchEmployeeW3, ...: the lines of the navigator's lower list (the payer's
    // recipients with a return of the underlying form type); the navigator then empties
    // its upper list and shows these below. Nothing: the lists stay as they are.
    virtual std::optional<std::vector<ListLine>> FillSummaryList() { return std::nullopt; }
    virtual void DisplayStateInfoAll() {}       // W-3
    virtual void FillStateList() {}             // W-3: StateListW3
    virtual void RemoveDuplicateStates() {}     // W-3: StateDupeRemove
    // W-3C: the corrected year chosen in cboYear (the lower list shows that year's
    // W-2Cs), and cboYear emptied.
    virtual QString CorrectedYear() const { return {}; }
    virtual void ClearYearChoice() {}
    virtual void SetFilingMethod(const QString& method) { (void)method; }  // W-3, 1096 cboMethod
};

// The one entry screen per form type, created the first time it is asked for.
class EntryScreenSource {
public:
    virtual ~EntryScreenSource() = default;
    // The screen of a form key; null when the form type has no screen yet.
    virtual EntryScreen* Screen(const QString& formKey) = 0;
    // The screen of a form key when it is loaded; null otherwise.
    virtual EntryScreen* LoadedScreen(const QString& formKey) const = 0;
};
