#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "AlignmentOffsets.h"
#include "AlignmentStore.h"
#include "CopyChoice.h"
#include "LineSearch.h"
#include "PrintChoiceRules.h"
#include "PrintContext.h"
#include "PrintPayers.h"
#include "PrintRequest.h"
#include "PrintSetup.h"
#include "ScreenActivation.h"
#include "TimedToolTips.h"

class DBObj;
struct PrintJobsResult;
struct TransmittalTotals;
class PrintEfileChecks;
class PrintScreenHost;
class Printers;
class QPrinter;
class Prompter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class ReportOutput;

// The print screen "Tax Form Printing": payer, form type, layout, paper and copies, the
// recipients not yet printed and printed, the alignment and the transmittal totals.
// The form-type set-ups run on PrintSetup; this window mirrors its state. Payer and
// return keys travel as item data; the lists show names only.
class frmTaxPrint : public QWidget, public ScreenActivation {
    Q_OBJECT
public:
    frmTaxPrint(DBObj& db, Prompter& prompter, PrintScreenHost& host, QWidget* parent = nullptr);
    ~frmTaxPrint() override;

    QComboBox* cboPayer;
    QComboBox* cboTaxForm;
    QCheckBox* opt1096;
    QCheckBox* chkCorrected;
    QRadioButton* opt2Up;
    QRadioButton* opt3Up;
    QRadioButton* opt4Horiz;
    QRadioButton* opt4Vert;
    QRadioButton* optPreprinted;
    QRadioButton* optLaser;
    QCheckBox* chkCopies[CopyCount];
    QGroupBox* fraOrientation;
    QRadioButton* optLandscape;
    QRadioButton* optPortrait;
    QCheckBox* chkContinuation;
    QGroupBox* fraPage1094C;
    QRadioButton* optPage1;
    QRadioButton* optPage2;
    QRadioButton* optPage3;
    QCheckBox* chkEfile;
    QGroupBox* fraFormat;
    QGroupBox* fraPrinting;
    QGroupBox* fraCopy;
    QCheckBox* chkB2;
    QCheckBox* chkBB;
    QCheckBox* chkTotal;
    QCheckBox* chkVoid;
    QCheckBox* chkSecondForm;
    QCheckBox* chkPrintInstructions;
    QGroupBox* FraSSN;
    QRadioButton* optYes;
    QRadioButton* optNo;
    QGroupBox* fraPayees;
    QLabel* lblTopList;
    QLabel* lblBottomList;
    QLabel* Label2;
    QComboBox* cboSort;
    QLabel* lblCount;
    QLabel* lblAnalysis;
    QLineEdit* txtSearch;
    QRadioButton* optTop;
    QRadioButton* optBottom;
    QPushButton* cmdSearch;
    QPushButton* cmdTestPrint;
    QFrame* lnSeparate;
    QLabel* lblLine;
    QLabel* lbl2ndForm;
    QListWidget* lstPayees;
    QListWidget* lstPrinted;
    QPushButton* cmdDown;
    QPushButton* cmdUp;
    QPushButton* cmdSelectAll;
    QLineEdit* txtThreshold;
    QGroupBox* fraThreshold;   // the frame of the batch-size box
    QLabel* lblMessage;
    // The progress line under the lists, "Printing ..." while forms print; its frame
    // stands in view while a print of more than one key runs.
    QFrame* fraProgress;
    QLabel* lblProgress;
    QGroupBox* fraAlign;
    QComboBox* cboLineUpDown;
    QComboBox* cboLeftRight;
    QComboBox* cboForm2Alignment;
    QPushButton* cmdAlign;
    QGroupBox* fra96Info;
    QLabel* lblMethod;
    QComboBox* cboMethod;
    QLineEdit* txtCount;
    QLineEdit* txtAmt;
    QLineEdit* txtFedTax;
    QLineEdit* txtPrinted;
    QLabel* Label8;   // "Total Forms Printed", shown and hidden with its box
    QPushButton* cmdPreview;
    QGroupBox* fraYearW2C;
    QComboBox* cboYearW2C;
    QGroupBox* fraYear;
    QComboBox* cboYear;
    QComboBox* cboState3C;
    QComboBox* cboState;
    QLabel* lblState;
    QPushButton* cmdPrint;
    QPushButton* cmdHelp;
    QPushButton* cmdExit;

    // The chosen payer's key; none before a payer is chosen.
    std::optional<qint64> payerKey() const;
    // The four alignment offsets of the last computation.
    const AlignmentTwips& alignmentTwips() const { return m_twips; }
    const PrintSetup& setup() const { return m_setup; }
    // The tips of the Down and Up buttons, the lists, the batch size and the instruction
    // box, shown a while after the mouse moves over them (Timer1).
    TimedToolTips& timedTips() { return m_timedTips; }
    // The print job's choices as the controls stand, with the chosen returns of `list`.
    PrintContext context(const QListWidget* list) const;

    // Where the Preview and Print commands send their pages: the preview windows, or
    // the tax-form printer. Tests hand it their own output.
    std::function<std::unique_ptr<ReportOutput>(bool preview)> reportOutputs;
    // The print dialog of the PDF printer, when the tax-form printer is the PDF printer;
    // by default the system's. Tests answer it themselves.
    std::function<bool(QPrinter& printer)> printDialog;
    // The screen's e-file members, asked before Copy A of a form that can be e-filed.
    PrintEfileChecks* efileChecks = nullptr;
    // The 1094-C print reminder, modal; by default the notice screen's reminder panel.
    // False when the user chose "Update Form": the print goes on all the same, and the
    // payer's 1094-C opens once it has ended.
    std::function<bool()> printReminder;
    // The choices of the Preview and Print commands as the controls stand.
    PrintRequest request() const;

    // The handlers.
    void cmdPreview_Click();
    void cmdPrint_Click();
    void cboPayer_Click();
    void cboTaxForm_Click();
    void cmdDown_Click();
    void cmdUp_Click();
    void cmdSelectAll_Click();
    void cmdAlign_Click();
    void cboMethod_Click();
    void optLandscape_Click();
    void optPortrait_Click();
    void chkA_Click();
    void cboYear_Click();
    void cboYearW2C_Click();
    void cboState_Click();
    void chkB_Click();
    void chkC_Click();
    void cboSort_Click();
    void lstPayees_Click();
    void lstPrinted_Click();
    void txtSearch_Change();
    void txtSearch_GotFocus();
    void txtSearch_LostFocus();
    void cmdTestPrint_Click();
    // Close: the form link emptied, the notices closed, the main window's Find no longer
    // working for the screen, the screen closed and the tutorial back at its guide.
    void cmdExit_Click();
    // Help: the printing topic of the program's help.
    void cmdHelp_Click();

    // The checks the preview and print commands run around Copy A and the instruction
    // sheets.
    void ShowInstructions();
    void CheckEfiled(const PrintContext& chosen);
    void WarnEfiledCopyA();
    // The show-once why-e-file prompt while LogFile.EfileMsg is "-1"; efileChosen()
    // tells its answer. An unreadable flag is told and counts as "not now".
    void ShowEfileNotice();
    // Closes every other window, this screen among them (it is deleted once control
    // returns to the event loop; the caller ends at once), and leads on to the e-file
    // guide and the log-in or the account set-up.
    void ShowEfileGuide();
    bool efiled() const { return m_efiled; }
    void setEfiled(bool efiled) { m_efiled = efiled; }
    bool efileChosen() const { return m_efileChosen; }
    void setEfileChosen(bool chosen) { m_efileChosen = chosen; }

    // Each activation: the form link, the commands' enabling and the alignment derived
    // again from the controls as they stand. The workspace runs it whenever the user
    // comes to this window from another of its windows.
    void Form_Activate() override;

    // The screen's own refreshes that other screens' steps call.
    void UpdateVoidTotalOptions();
    void UpdateSecondFormOption();
    void Enable1094Commands();
    void EnablePrintFrames(bool enabled);
    void ShowSecondFormAlignment();
    void ShowRecipientLists(bool visible);
    void ShowPayeeAnalysis();
    // The 1096 of the payer's corrected returns in the totals panel.
    void Display96Corrected();
    qint64 selectedCount() const { return m_selectedCount; }
    bool topListActive() const { return m_topListActive; }
    bool bottomListActive() const { return m_bottomListActive; }

    // Grows the screen's frame (its workspace window, or the screen itself when it is a
    // window) to the size its contents need, as far as the room right of and below it
    // allows; it never shrinks what the user made larger.
    void fitToContents();

protected:
    // However the screen closes: the main window's status panel and remembered payer
    // emptied, the notices closed and the flags of a screen in use cleared.
    void closeEvent(QCloseEvent* event) override;
    // The screen grows with its contents: a payer, a form type or a choice that shows
    // more of it.
    bool event(QEvent* event) override;

private:
    void FillPayerCombo();
    // Chooses the form type of a hand-over key; "1096" chooses the one `formLink` names.
    void SelectOptionForCaption(const QString& key, const QString& formLink);
    void applySetup();
    void refreshLists();
    void refreshAlignment();
    // Tells a caps or load of the alignment the data file did not take, once: the refresh
    // runs again at each activation and choice, and a message would bring the activation
    // back with the same failure. Told again only after a refresh has gone through.
    void tellAlignmentRefresh(const WorkOutcome& limited, const WorkOutcome& loaded);
    void SetAlignmentTwips();
    void showTotals();
    void fillLines(QComboBox* combo, AlignmentItems items);
    // Shows a stored alignment text, an item of the list or not.
    void showAlignmentText(QComboBox* combo, const QString& text);
    void markChosen(QListWidget* list, bool printed);
    void chooseOrientation(PageOrientation orientation);
    void RemindLandscapeCopy();
    void fillYearsAndStates(qint64 payer);
    void buildCopyOptions(QLayout* copyLayout);
    void buildListTools(QGridLayout* grid, int row);
    void connectCopyOptions();
    void connectListTools();
    void applyCopyOptions();
    void setCopyBox(int copy, bool ticked);
    void listClicked(QListWidget* list);
    // Changes `list`'s selection from code in `change`; the list's click handling runs
    // once at the end, and only when the change selected or cleared a line (a change
    // that selects and clears nothing is no click and leaves the list in use as it was).
    // Says whether it ran.
    bool changeSelection(QListWidget* list, const std::function<void()>& change);
    void showTotalsOf(const TransmittalTotals& totals);
    void refreshPayeeAnalysis();
    void chooseForm(const QString& key);
    void applySecondFormAlignment();
    QString sortText() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The lists whose entries are chosen, never typed: every list of the screen but the
    // payer's.
    QList<QComboBox*> pickOnlyLists() const;
    // A character typed into one of those lists, closed or open, which picks nothing.
    bool typedIntoPickOnlyList(QObject* watched, QEvent* event) const;
    OrientationStep showOrientationNotes(PageOrientation orientation);

    DBObj& m_db;
    Prompter& m_prompter;
    PrintScreenHost& m_host;
    PrintSetup m_setup;
    AlignmentStore m_alignment;
    AlignmentTwips m_twips;
    AlignmentItems m_lineItems = AlignmentItems::Lines150;
    AlignmentItems m_columnItems = AlignmentItems::Columns200;
    bool m_alignmentFailureTold = false;
    CopyChoice m_copies{m_setup};
    TimedToolTips m_timedTips;
    QScrollArea* m_scroll = nullptr;   // the page of boxes, scrolled where the workspace is too low
    QWidget* m_page = nullptr;
    QWidget* m_commands = nullptr;     // Preview, Print and the others, below the page
    bool m_applying = false;
    bool m_topListActive = true;
    bool m_bottomListActive = false;
    qint64 m_selectedCount = 0;
    // What the search reads of the top and the bottom list, and which of them is a list's.
    LineSearch m_topLines;
    LineSearch m_bottomLines;
    LineSearch& linesOf(const QListWidget* list);
    bool m_selecting = false;        // selections from code: one list click at the end
    // The lists as they stood before a search's first key: the list in use, the caption
    // of Select All and which lists held lines selected. A search typed key by key leaves
    // what its whole text searched from there leaves; anything else done with the lists
    // ends the search.
    struct SearchStart {
        bool topActive = false;
        bool bottomActive = false;
        QString selectAllCaption;
        bool topHeldLines = false;
        bool bottomHeldLines = false;
    };
    std::optional<SearchStart> m_searchStart;
    bool m_searching = false;        // the search's own click in its list
    bool m_selectionChanged = false; // a list's selection changed while `m_selecting`
    bool m_printFramesEnabled = true;
    bool m_efiled = false;
    bool m_efileChosen = false;
    void runPrintCommand(bool preview);
    // The command once it may run: the output, the jobs, and the screen afterwards.
    void runChosenCommand(bool preview);
    // The list the user worked in last; none after a refresh.
    QListWidget* activeList() const;
    // The Preview and Print commands with "Print Tax Copy Instructions " ticked: the
    // instruction sheet in place of the forms.
    void printInstructions();
    // What the commands do with their jobs' result.
    void endPrintCommand(const PrintRequest& chosen, const PrintJobsResult& result, bool preview);
    // What both commands do once their jobs ran.
    void commonEnd(bool preview);
    // A W-3 job leaves Copy A ticked on pre-printed paper, without IRS approval.
    void afterW3Job();
    // The progress frame out of view and its line blank.
    void hideProgress();
    void choosePayerHandedOver();
    void Form_Unload();
    void Form_Terminate();
    bool m_closed = false;
    bool m_commandRunning = false;
    std::unique_ptr<Printers> m_printers;
};
