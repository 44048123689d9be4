#pragma once

#include <QByteArray>
#include <QDialog>

#include <optional>

#include "PriorYearData.h"

class DBObj;
class FileChooser;
class Prompter;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// The prior-year import screen: last year's data file, its payers that the current file
// does not hold yet, and the roll-over of all of them (while the current file holds no
// payer) or of one at a time. The rules live in PriorYearData and modRollOverData; the
// screen reads its controls, calls them and shows the outcome. Last year's file is
// linked from Open until the next Open, an all-payers roll-over, or the screen's
// closing by whatever way.
class frmImport : public QDialog {
    Q_OBJECT
public:
    // `priorKey` opens last year's data file.
    frmImport(DBObj& db, Prompter& prompter, FileChooser& files, QByteArray priorKey, QWidget* parent = nullptr);
    ~frmImport() override;

    void Form_Load();
    // The recorded path, then Open when there is a path; runs when the screen is first
    // shown, after the caller has set the path box and the Browse button.
    void Form_Activate();
    // Whether the screen was left with Close or OK (not the close box): the caller then
    // checks the e-file password and looks for last year's file again.
    bool leftByButton() const { return m_leftByButton; }
    // Whether the last Import click ran to its end.
    bool importDone() const { return m_importDone; }

    QFrame* picImport[2];   // the import panel, the done panel
    QLabel* lblDatabase;
    QLineEdit* txtPath;
    QPushButton* cmdBrowse;
    QPushButton* cmdOpen;
    QRadioButton* optAllCompanies;
    QRadioButton* optSingleCompany;
    QListWidget* lstCompanies;
    QListWidget* lstCompany;
    QLabel* lblMessage;
    QPushButton* cmdImport;
    QPushButton* cmdClose;
    QLabel* lblHeader;
    QLabel* lblTotalPayers;
    QLabel* lblTotalPayees;
    QPushButton* cmdDone;
    QLineEdit* txtCompanyTaxID;
    QLineEdit* txtCompID;

public Q_SLOTS:
    void cmdBrowse_Click();
    void cmdOpen_Click();
    void optAllCompanies_Click();
    void optSingleCompany_Click();
    void lstCompanies_Click();
    void lstCompany_Click();
    void cmdImport_Click();
    void cmdClose_Click();
    void cmdDone_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void openFile(bool mayRetry);
    void SetImportOptions();
    void ClearPayerLists();
    // Last year's payers the current file does not hold yet, collected under the
    // caption "Collecting payers ..."; none while no file is linked.
    std::optional<QList<PriorPayer>> CollectW2014Payers();
    // Fills the payer list with the payers CollectW2014Payers gives.
    bool FillW2014PayerList();
    void ShowW2014Totals();
    void setOption(QRadioButton* option);
    void clearOptions();
    void showNoFile();
    // The roll-over of every payer (none given) or of one, with its record as done, as
    // one unit of work. Nothing when it failed: then nothing of it was kept, the user
    // has been told what failed and why, and the links and lists stand for the same
    // Import again.
    std::optional<RollOverCounts> rollOver(const std::optional<PriorPayer>& payer);
    // Names what the roll-over left out of last year's file, when it left out anything.
    void showLeftOut(const QStringList& leftOut);
    void setMessage(const QString& text);
    void Form_Unload();
    std::optional<PriorPayer> chosenPayer() const;
    static QString itemText(const PriorPayer& payer);

    DBObj& m_db;
    Prompter& m_prompter;
    FileChooser& m_files;
    QByteArray m_priorKey;
    QButtonGroup* m_options;
    QString m_selectPayerPrompt;          // SelectPayerPrompt
    bool m_currentHasPayers = false;      // CurrentHasPayers
    bool m_importDone = false;            // ImportDone
    bool m_linked = false;
    bool m_activated = false;
    bool m_leftByButton = false;
};
