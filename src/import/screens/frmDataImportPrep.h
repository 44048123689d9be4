#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "FrmImportTextFile.h"
#include "ImportRun.h"
#include "ImportScreenDialogs.h"
#include "TextImportHost.h"

#include <QHash>
#include <QPointer>

class ClickableLabel;
struct ImportForm;
struct ImportSheetReading;
class DBObj;
class FileChooser;
class Prompter;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWindow;
class ImportSheetGrid;
struct SheetRead;

// The import screen: the payer, the form type, the source and the number of records;
// Import runs one import of the chosen form's returns for the payer. The rules live in
// the import frame; this screen reads its controls into an ImportRun and shows what
// the run leaves.
class frmDataImportPrep : public QDialog, public TextImportHost {
    Q_OBJECT
public:
    frmDataImportPrep(DBObj& db, Prompter& prompter, FileChooser& files, QWidget* parent = nullptr);
    ~frmDataImportPrep() override;

    // Help topics open through this (the help window "Main").
    void setHelp(std::function<void(const QString&)> showTopic) { m_showHelp = std::move(showTopic); }
    // What an import's 1096 rebuild writes goes to the main window's progress panel
    // through this.
    void setUpdateStatus(std::function<void(const QString&)> show) { m_showUpdate = std::move(show); }
    const std::function<void(const QString&)>& updateStatus() const override { return m_showUpdate; }
    // Chooses the payer with that key, as the payers and recipients overview hands it.
    void presetPayer(qint64 key);
    void Form_Load();

    // The payer an import runs for (none until one is chosen) and the form code of the
    // chosen form type (txtFormList).
    const std::optional<ImportPayer>& payer() const override { return m_payer; }
    QString formList() const { return m_formList; }
    // Whether the last Import was answered with Add (chkAppend).
    bool appendChosen() const override { return m_append; }
    // The year box's text where an import takes it: the number it begins with no later
    // than the tax year ("2016x" is 2016), or the box's prompt; otherwise none, the
    // refusal shown. A workbook's import of returns is checked, whatever the form.
    std::optional<QString> importYear();
    // The same for a text import of the form: the year box's text as it stands where the
    // form stages no year (the text route checks the year of the W-2C alone).
    std::optional<QString> textImportYear(const ImportForm& form) override;
    // Shows what an import saved for the form of that caption left: the counts on the
    // status panel, the "Errors Found" notice where the run wrote rows into the error
    // list, then the summary.
    void showImported(const ImportRun& run, const QString& done) override;
    // Whether "All SSN" is chosen: every TIN is an SSN (the forms that ask).
    bool allSsnChosen() const override;
    // Shows a caption on the status panel (SSPanel) at once.
    void showStatus(const QString& caption) override;
    // The text import wizard the last text import opened, while it is open; the payer
    // and form type lists, Import and Reset Database are locked meanwhile.
    FrmImportTextFile* textWizard() const { return m_textWizard; }

    QComboBox* cboCompany;
    QComboBox* cboTaxForm;
    QRadioButton* optSpreadsheet;
    QRadioButton* optASCII;
    QRadioButton* optNone;
    QRadioButton* optSSN;
    QRadioButton* optEIN;
    QLabel* lblRecordNumber;
    QLineEdit* txtExcelRecord;
    QLineEdit* txtYear;
    QLineEdit* txtOriginal;
    QLineEdit* txtErrors;
    QLineEdit* txtTotal;
    QPushButton* cmdImport;
    QPushButton* cmdDBReset;
    QPushButton* cmdTemplate;
    QPushButton* cmdImportHelp;
    QPushButton* cmdClose;
    QLabel* SSPanel;
    QLabel* lblDirectory;
    ClickableLabel* lblCSV;
    QTableView* gridExcel;
    // What gridExcel shows: the sheet while it is read, else 2 by 2 and empty.
    ImportSheetGrid* sheetGrid() const { return m_sheetGrid; }

public Q_SLOTS:
    void cboCompany_Click();
    void cboTaxForm_Click();
    void cmdImport_Click();
    void cmdDBReset_Click();
    void cmdTemplate_Click();
    void cmdImportHelp_Click();
    void cmdClose_Click();
    // Each time the screen becomes the active window again from another of the
    // program's windows; not after its own message boxes, file dialogs and text import
    // wizard, nor after the help window, another program or a click on a window it
    // blocks while it is modal.
    void Form_Activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The form type's click ran for a change of entry in this round of events.
    bool m_formChoiceRan = false;
    quint64 m_formChanges = 0;   // changes of entry so far; the last one owns the mark
    void PayerList();
    void FillFormTypeList();
    void ResetImportChoices();
    void DisableImportCommands();
    void EnableImportCommands();
    // The width the status panel takes to hold the widest line of any import's summary.
    int statusPanelWidth() const;
    // Import and Reset Database are enabled and disabled through this: while a text import
    // wizard is open they stay locked, and what the screen makes of them meanwhile is what
    // they are when it goes.
    void setCommandEnabled(QPushButton* command, bool enabled);
    void lockForWizard();
    void unlockAfterWizard();
    void selectFirstFormType();
    bool payerChosen() const;
    // The record count: what is pasted or dropped into it goes through its key rule.
    void guardRecordCount();
    void sayPayerFirst();
    static bool isDigit(QStringView typed);
    // Shows the sheet's heading row, then its rows from firstDataRow on as they are gone
    // through for `records` records, with the reader's count of each row, as `reading`
    // gives them (ReadingPasses), `columns` sheet columns wide, the first `lettered` of
    // them lettered; the row numbers' column is `rowNumberTwips` wide.
    void showSheet(const SheetRead& read, qint64 firstDataRow, const ImportSheetReading& reading, qint64 records,
                   int columns, int lettered, int rowNumberTwips);
    void resetGrid();
    void cancelled();
    void importSpreadsheet(const QString& caption);
    void ImportRecipientList(qint64 records);
    void ImportTextTaxFile(const ImportForm& form);
    void focusWindowChanged(QWindow* window);
    // Whether the screen, shown modal, keeps `window` from taking input.
    bool blocks(const QWidget& window) const;

    DBObj& m_db;
    // Every message and file dialog of the screen goes through m_dialogs.
    ImportScreenDialogs m_dialogs;
    Prompter& m_prompter;
    FileChooser& m_files;
    std::function<void(const QString&)> m_showHelp;
    std::function<void(const QString&)> m_showUpdate;
    std::optional<ImportPayer> m_payer;
    QString m_formList;       // txtFormList
    bool m_append = false;    // chkAppend
    QPointer<FrmImportTextFile> m_textWizard;
    QHash<QWidget*, bool> m_afterWizard;   // while a wizard is open: each locked control's state after it
    ImportSheetGrid* m_sheetGrid = nullptr;
    QPointer<QWindow> m_focusWindow;   // the window that had the focus last
};
