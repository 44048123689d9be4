#pragma once

#include <QString>

class NavigatorLink;

// What every entry screen offers the return navigator, whether it holds returns or a
// transmittal. The navigator calls these members in fixed roles; each screen provides
// them under its own names (Clear1099MISC is FullClear of the 1099-MISC screen,
// Update1099MISC its Update, ...).
//
// A screen offers more by deriving from more: ReturnEntryScreen (the 28 form types with
// recipients), SummaryEntryScreen (W3, W3C, 1096, 1094B, 1094C), and the small
// capabilities only one or two screens have (W2ScreenTasks, FirstTabReset,
// OwnReturnDelete, CorrectedYearChoice, CoverageParts1095B, W3StateSummary,
// W3WithoutTotals). The
// navigator asks for a contract or a capability where it needs one (Offered below) and
// leaves a screen that does not offer it alone.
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
    // record binder: shows the saved return of the remembered key, the navigator's
    // PERSID, ID_CLIENT and payer; bChange False. Summary screens: the payer's row.
    virtual void BindRecord() = 0;
    // update: writes the return or the summary row; sets gFormUpdateDone once its main
    // statement has run. True when it was written.
    virtual bool Update() = 0;
    // check: True when every check passes; otherwise the first failure's message was
    // shown, the focus is in that box and the result is False. A screen without checks
    // (the summaries other than 1094-C) answers True.
    virtual bool Verify() = 0;
    // edit check: asks the screen's unsaved-data question when it holds unsaved edits;
    // True when the user answered that he stays on the screen to save them, False when
    // nothing was asked or the edits may go.
    virtual bool DataEdited() = 0;

    // The text of a box the navigator or the main window tests by name (txt1, txtLName,
    // txtCompName, txtIssuerName, txt28, a transmittal's payer box); empty when the
    // screen has no such box.
    virtual QString BoxText(const QString& box) const = 0;
    // Shows the screen beside the navigator and brings it forward.
    virtual void ShowBesideNavigator() = 0;
};

// The contract or capability a screen offers, null when it offers none: a screen
// offers one by deriving from it.
template <typename Offer>
Offer* Offered(EntryScreen* screen)
{
    return dynamic_cast<Offer*>(screen);
}

// The one entry screen per form type, created the first time it is asked for.
class EntryScreenSource {
public:
    virtual ~EntryScreenSource() = default;
    // The screen of a form key; null when the form type has no screen yet.
    virtual EntryScreen* Screen(const QString& formKey) = 0;
    // The screen of a form key when it is loaded; null otherwise.
    virtual EntryScreen* LoadedScreen(const QString& formKey) const = 0;
};
