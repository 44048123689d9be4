#pragma once

#include <QString>
#include <QtGlobal>

// What the navigator panel (frmDataList) asks of the main window around it: its payer
// and status panels, the program-wide form captions it keeps, the tutorial, the print
// screen and the other windows of the workspace. Every member does nothing by default.
class DataListHost {
public:
    virtual ~DataListHost() = default;

    // Unloads the print screen when it is loaded.
    virtual void UnloadPrintScreen() {}
    // ShowTutorialIfFlagged, then the tutorial's "Step 3" tab unless it was closed.
    virtual void ShowTutorialOnLoad() {}
    // The main window's payer panel (pnlPayer) and status panel (pnlStatus).
    virtual void SetPayerPanel(const QString& text) { (void)text; }
    virtual void SetStatusPanel(const QString& text) { (void)text; }
    // Its progress display (pnlUpdate), shown at once.
    virtual void SetUpdatePanel(const QString& text) { (void)text; }
    // gFormCaption and gFormLink.
    virtual void SetFormCaptions(const QString& formCaption, const QString& formLink)
    {
        (void)formCaption;
        (void)formLink;
    }
    // Hands the print screen its context (SetPayee, SetPayer, SetForm, SetLink), loading it
    // when it is not loaded.
    virtual void HandToPrintScreen(const QString& payee, const QString& payer, const QString& form,
                                   const QString& link)
    {
        (void)payee;
        (void)payer;
        (void)form;
        (void)link;
    }
    // Closes every window of the workspace but the main window, its background, the
    // tutorial, the quick help and the navigator itself.
    virtual void UnloadOtherWindows() {}
    // gPayerEditFromForm and gPayerEditFromMaster: who opens the payer screen next.
    virtual void SetPayerEditFlags(bool fromForm, bool fromMaster)
    {
        (void)fromForm;
        (void)fromMaster;
    }
    // The main window's txtCompIndex: the position of the payer entry last chosen.
    virtual void RememberPayerIndex(qsizetype index) { (void)index; }
};
