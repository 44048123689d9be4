#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "WorkspaceCalls.h"

// The payer the navigator last had chosen: its display text and its key.
struct NavigatorPayer {
    QString text;       // the payer box entry ("ACME INC ...")
    qint64 key = 0;     // COMPANY.COMPANYID
};

// What the main window's Tax Forms items ask of the screens that open in its
// workspace: the return navigator (frmDataList), the entry and transmittal screens and
// the print screen. Screens are named as their windows are ("frm1099MISC"); the members
// and procedures the items run are typed (ScreenMember, CarryOverCall), each with one
// handler. The main window holds one object of this class; tests hand it a recording
// one.
class WorkspaceScreens {
public:
    virtual ~WorkspaceScreens() = default;

    // The navigator.
    // Its form key (lblForm); empty when no navigator is open.
    virtual QString NavigatorFormKey() const = 0;
    // Writes the form key; the navigator is loaded (not shown) when it is not.
    virtual void SetNavigatorFormKey(const QString& formKey) = 0;
    // Shows the navigator.
    virtual void ShowDataList() = 0;
    // The payer box text (txtCompany): "Select Payer" with no payer chosen.
    virtual QString NavigatorPayerText() const = 0;
    virtual void SetNavigatorPayerText(const QString& text) = 0;
    // Selects the payer in the payer box (cboCompany) by its text and key.
    virtual void SelectNavigatorPayer(const QString& text, std::optional<qint64> key) = 0;
    // The chosen payer's key (txtCompID).
    virtual void SetNavigatorPayerKey(qint64 key) = 0;
    // The payer caption of the summary layout (lblTransmitterPayer).
    virtual void SetTransmitterPayerCaption(const QString& caption) = 0;
    // The return type whose 1096 totals are shown (lbl1099).
    virtual void SetSummarisedFormKey(const QString& formKey) = 0;
    // Empties the recipient lists (lstEmployee, lstFinishedW2).
    virtual void ClearNavigatorLists() = 0;
    // Enables the navigator's Save button.
    virtual void EnableNavigatorSave() = 0;
    // The payer last chosen in the navigator in this run; none before the first choice.
    virtual std::optional<NavigatorPayer> CurrentPayer() const = 0;

    // What the recipient screen, opened from an entry screen, uses of the navigator;
    // nothing while no navigator is open.
    // The TIN of the recipient it shows (lblSSN).
    virtual QString NavigatorRecipientTin() const { return {}; }
    // The caption of its Delete button ("&Cancel" while a new return is entered).
    virtual QString NavigatorDeleteCaption() const { return {}; }
    // Points its search at the recipient list ("Top Window").
    virtual void SelectNavigatorTopList() {}
    // Refills its recipient list, and its list of finished returns of a form type.
    virtual void ListNavigatorRecipients() {}
    virtual void ListNavigatorFinished(const QString& formKey) { (void)formKey; }
    // Searches its chosen list for a TIN and brings the match into the entry screen.
    virtual void SearchNavigator(const QString& tin) { (void)tin; }
    // After the payer was edited from an entry screen: the hand-over table is rebuilt from
    // the navigator's payer and recipient, then the loaded entry screen of the form key
    // shows the payer block again (the 1095-B its Part III issuer boxes instead).
    virtual void RefreshEntryScreenPayer(const QString& formKey, bool issuerPart)
    {
        (void)formKey;
        (void)issuerPart;
    }

    // The screens.
    // Shows a screen modeless, loading it first; with navigatorHeight its height
    // becomes the navigator's.
    virtual void ShowScreen(const QString& screen, bool navigatorHeight) = 0;
    // Runs a member of a screen (the full clear "Clear1099MISC" of "frm1099MISC"); Refused
    // when the window name names no entry screen.
    virtual ScreenCallResult RunScreenMember(const QString& screen, const ScreenMember& member) = 0;
    // Runs a carried-over call: a procedure of a form's module or a transmittal screen's
    // member.
    virtual ScreenCallResult RunProcedure(CarryOverCall call) = 0;
    // The text of a box of a loaded screen; empty when the screen is not loaded.
    virtual QString ScreenBoxText(const QString& screen, const QString& box) const = 0;
    // Runs the activation steps of a loaded screen (Form_Activate) once the command that
    // showed it has done its own steps, so that they see what the command carried into
    // the navigator; nothing for a screen that is not loaded.
    virtual void ActivateScreen(const QString& screen) { (void)screen; }
    // Hides a loaded, visible screen (it stays loaded).
    virtual void HideScreen(const QString& screen) = 0;
    // Unloads a screen (frmTaxPrint, frmDataList); nothing when it is not loaded.
    virtual void UnloadScreen(const QString& screen) = 0;
    // Before a command closes the screens of the workspace: every loaded entry screen
    // with unsaved edits asks its unsaved-data question. False as soon as an answer keeps
    // a screen open (it comes to the front); the command then stops and closes nothing.
    virtual bool ScreensMayClose() = 0;
};
