#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "AlignmentOffsets.h"
#include "AlignmentStore.h"
#include "PrintChoiceRules.h"
#include "PrintContext.h"
#include "PrintPayers.h"
#include "PrintRequest.h"
#include "PrintSetup.h"

class DBObj;
class PrintEfileChecks;
class PrintScreenHost;
class Printers;
class Prompter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class ReportOutput;

// The print screen "Print Tax Forms": payer, form type, layout, paper and copies, the
// recipients not yet printed and printed, the alignment and the transmittal totals.
// The form-type set-ups run on PrintSetup; this window mirrors its state. Payer and
// return keys travel as item data.
class frmTaxPrint : public QWidget {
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
    QCheckBox* chkEfile;
    QListWidget* lstPayees;
    QListWidget* lstPrinted;
    QPushButton* cmdDown;
    QPushButton* cmdUp;
    QPushButton* cmdSelectAll;
    QLineEdit* txtThreshold;
    QLabel* lblMessage;
    QGroupBox* fraAlign;
    QComboBox* cboLineUpDown;
    QComboBox* cboLeftRight;
    QComboBox* cboForm2Alignment;
    QPushButton* cmdAlign;
    QGroupBox* fra96Info;
    QComboBox* cboMethod;
    QLineEdit* txtCount;
    QLineEdit* txtAmt;
    QLineEdit* txtFedTax;
    QLineEdit* txtPrinted;
    QPushButton* cmdPreview;
    QGroupBox* fraYearW2C;
    QComboBox* cboYearW2C;
    QGroupBox* fraYear;
    QComboBox* cboYear;
    QComboBox* cboState3C;
    QComboBox* cboState;
    QLabel* lblState;
    QPushButton* cmdPrint;

    // The chosen payer's key; none before a payer is chosen.
    std::optional<qint64> payerKey() const;
    // The four alignment offsets of the last computation.
    const AlignmentTwips& alignmentTwips() const { return m_twips; }
    const PrintSetup& setup() const { return m_setup; }
    // The print job's choices as the controls stand, with the chosen returns of `list`.
    PrintContext context(const QListWidget* list) const;

    // Where the Preview and Print commands send their pages: the preview windows, or
    // the tax-form printer. Tests hand it their own output.
    std::function<std::unique_ptr<ReportOutput>(bool preview)> reportOutputs;
    // The screen's e-file members, asked before Copy A of a form that can be e-filed.
    PrintEfileChecks* efileChecks = nullptr;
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

private:
    void FillPayerCombo();
    void SelectOptionForCaption(const QString& key);
    void applySetup();
    void refreshLists();
    void refreshAlignment();
    void SetAlignmentTwips();
    void showTotals();
    void fillLines(QComboBox* combo, AlignmentItems items);
    void markChosen(QListWidget* list, bool printed);
    void chooseOrientation(PageOrientation orientation);
    void RemindLandscapeCopy();
    void fillYearsAndStates(qint64 payer);
    OrientationStep showOrientationNotes(PageOrientation orientation);

    DBObj& m_db;
    Prompter& m_prompter;
    PrintScreenHost& m_host;
    PrintSetup m_setup;
    AlignmentStore m_alignment;
    AlignmentTwips m_twips;
    AlignmentItems m_lineItems = AlignmentItems::Lines150;
    AlignmentItems m_columnItems = AlignmentItems::Columns200;
    bool m_applying = false;
    void runPrintCommand(bool preview);
    bool m_commandRunning = false;
    std::unique_ptr<Printers> m_printers;
};
