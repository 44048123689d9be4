#pragma once

#include "EntryScreen.h"

#include <QString>

// The contract of an entry screen that holds returns (the 28 form types with
// recipients): its clears, the key setter, the loaders and the save members, the
// unsaved-data question, and the boxes and buttons the navigator reads and sets. The
// navigator's New, Save and Delete and its list picks are written once against it.
class ReturnEntryScreen : public EntryScreen {
public:
    // recipient clear: the recipient and the whole return empty; the payer's boxes kept.
    virtual void RecipientClear() = 0;
    // return clear: only the return's own boxes empty.
    virtual void ReturnClear() = 0;
    // tax clear (1099-S, 3921, 3922): as the return clear but the corrected mark kept.
    // The navigator asks for it only on those screens; elsewhere it is the return clear.
    virtual void TaxClear() { ReturnClear(); }
    // TIN setter: remembers the recipient key of the return to show (W-2C: the PersID).
    virtual void SetTin(const QString& tin) = 0;
    // payer loader: the payer's boxes from the hand-over table TempInfo.
    virtual void LoadPayer() = 0;
    // recipient loader: the payer's and the recipient's boxes from TempInfo.
    virtual void LoadRecipient() = 0;
    // insert: the return row of a recipient on file, record number 1, when missing. True
    // when it is there; false when nothing could be stored (the screen said so).
    virtual bool Insert() = 0;
    // save new: adds the recipient when needed, creates the return row and updates it.
    // True once it was stored.
    virtual bool SaveNew() = 0;
    // date display: the date box shown from the loaded return. Only screens with a date
    // box have one (their pick facts say so); the others show nothing.
    virtual void DisplayDate() {}
    // Members kept for their callers; empty on most screens.
    virtual void HideAmount() = 0;
    virtual void TaxCount() = 0;

    // Boxes the navigator reads or sets.
    // The payer box (txtPayer, txtAddress1, txtFullName, ...).
    virtual QString PayerBoxText() const = 0;
    // The payer key box (txtCompanyID): the payer the shown return belongs to.
    virtual QString PayerKeyText() const { return BoxText(QStringLiteral("txtCompanyID")); }
    // The recipient TIN box (txt_EE_SSN, txtSSN, txtWinnerID, ...).
    virtual QString RecipientTinText() const = 0;
    // The void box (txtVoid); empty on screens without one.
    virtual QString VoidMark() const = 0;
    virtual void SetVoidMark(const QString& mark) = 0;
    // lblTaxCount is shown (the recipient already has returns of the type).
    virtual bool TaxCountShown() const = 0;
    // Puts the focus into a box named as the screen names it.
    virtual void FocusBox(const QString& box) = 0;
    // New mode on the screen's buttons: Print off, Save "&Save" on, Delete "&Cancel" on,
    // New off.
    virtual void EnterNewMode() = 0;
    // Back from new mode: Print on, New "&New" on, Delete "&Delete" off.
    virtual void LeaveNewMode() = 0;

    // The screen's own record buttons, one at a time.
    // cmdSave: its caption ("&Save") and enabling.
    virtual void SetSaveCaption(const QString& caption) = 0;
    virtual void EnableSave() = 0;
    // cmdNew becomes enabled; NewEnabled tells whether it is (a screen without the button
    // answers True, so a rejected save leaves its Delete button alone).
    virtual void EnableNew() = 0;
    virtual bool NewEnabled() const = 0;
    // cmdDelete: its caption ("&Delete", "&Cancel", "Undelete") in the window-text
    // colour, and enabling.
    virtual void SetDeleteCaption(const QString& caption) = 0;
    virtual void EnableDelete() = 0;
    // cmdCompPrint becomes enabled.
    virtual void EnablePrint() = 0;
    // lblIDClient: the record number of the return ("1" for a new one).
    virtual void SetRecordNumberText(const QString& text) = 0;
    // txtIndex: the return's position on the panel (may be empty).
    virtual void SetIndexText(const QString& text) = 0;
    // txtCorrected becomes enabled.
    virtual void EnableCorrected() = 0;

    // The screen's own caption (the no-e-file caption of some form types).
    virtual void SetScreenCaption(const QString& caption) = 0;
    // Enables the notice timer (Timer1).
    virtual void EnableNoticeTimer() = 0;
};
