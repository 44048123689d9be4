#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "OrientationRules.h"

// The main window and the program's globals as the print screen sees them: the form
// the navigator hands over, the chosen form key, the remembered payer, the filing
// methods of the transmittal totals and the main window's panels.
class PrintScreenHost {
public:
    virtual ~PrintScreenHost() = default;

    // gFormCaption: the key the status panel shows (the navigator's form), read at load.
    virtual QString formCaption() const = 0;
    virtual void setFormCaption(const QString& key) = 0;
    // gFormLink: the key of the chosen form type.
    virtual QString formLink() const = 0;
    virtual void setFormLink(const QString& key) = 0;
    // The main window's txtCompIndex: the position of the payer last chosen.
    virtual QString payerIndexText() const = 0;
    virtual void setPayerIndexText(const QString& text) = 0;
    // The payer the main window's payer panel shows (the navigator's last payer), by
    // its key; none when the panel shows no payer.
    virtual std::optional<qint64> handedOverPayer() const = 0;
    // The main window's status panel (pnlStatus).
    virtual void setStatusPanel(const QString& text) = 0;
    // The main window's one-line progress display (pnlUpdate), shown at once.
    virtual void setUpdateStatus(const QString& text) { (void)text; }
    // gPrintFromForm and gPanelPayerChosen: while the screen is in use the main window's
    // Find works for it (in use: gPrintFromForm true, gPanelPayerChosen false; closed:
    // both false).
    virtual void setPrintScreenInUse(bool inUse) = 0;
    // gCurrentPayer: the text of the chosen payer.
    virtual void setCurrentPayer(const QString& text) = 0;
    // The filing method letter ("P", "E", "A") of the 1096 and of the W-3.
    virtual QString filingMethod1096() const = 0;
    virtual QString filingMethodW3() const = 0;
    virtual void setFilingMethods(const QString& letter) = 0;
    // The layout notes window of the 1095 copies, shown beside the screen without
    // waiting, and closed.
    virtual void showLayoutNotes(const LayoutNotes& notes) = 0;
    virtual void closeLayoutNotes() = 0;

    // The show-once "How-to Test Print Alignment" notice (only while its flag is set),
    // and the same notice on demand from the test-print button.
    virtual void showTestPrintNotice() = 0;
    virtual void showTestPrintHelp() = 0;
    // Closes the test-print notice window when it is open.
    virtual void closeTestPrintNotice() = 0;
    // Turns the open tutorial panel to a step tab; a closed panel stays closed.
    virtual void turnTutorialTo(int tab) = 0;
    // Shows a topic of the program's help ("Printing0.htm").
    virtual void showHelp(const QString& topic) = 0;
    // Opens an instruction sheet of the program's Instructions folder ("1099misc.pdf").
    virtual void openInstructionSheet(const QString& sheet) = 0;
    // The why-e-file prompt, modal; true when the user chose to e-file.
    virtual bool askToEfile() = 0;
    // Closes the other windows (the print screen among them), shows the e-file guide
    // and then the log-in (an e-file account exists) or the account set-up.
    virtual void startEfileGuide(bool accountExists) = 0;
    // gTaxPrinter: the printer the tax forms go to; empty when none is chosen.
    virtual QString taxPrinter() const { return {}; }
    // "Update Form" of the 1094-C print reminder: the main window's 1094-C command with
    // `keptFormKey` ("1095C") as the navigator's previous form type.
    virtual void open1094CKeeping(const QString& keptFormKey) { (void)keptFormKey; }
};
