#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

#include "MainWindowServices.h"
#include "SingleInstanceLock.h"
#include "WorkspaceWindow.h"

class FileChooser;
class GuidanceWindows;
class EntryScreenHost;
class HelpBrowser;
class MainEntryScreenHost;
class MainPrintScreenHost;
class MainScreenHost;
struct ArchiveServices;
class Processes;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPushButton;
class WorkspaceCloseKeys;
class frmBackground;
class frmSearch;
struct EfileScreenServices;
struct MenuEntry;
struct TaxFormItem;

// The program's one main window: the menu bar, the button bar and the status box
// around the workspace, a multiple-document area in which every screen opens as a
// sub-window over the background window. It opens the data file when it loads, runs
// the schema upgrades whenever it becomes active again, and offers a backup when it
// closes. Menu items and buttons that do the same call the same slot.
class frmMain : public QMainWindow, public WorkspaceWindow {
    Q_OBJECT
    friend class MainScreenHost;
    friend class MainPrintScreenHost;
public:
    // How the load ended: Loaded leaves the window on screen; every other outcome means
    // the program ends at once, without closing steps.
    enum class LoadOutcome {
        Loaded,
        SecondCopy,          // another copy runs from this program folder (nothing is said), or has the
                             // data file open (the user was told)
        DataFileNotOpened,   // the data file did not open (the user was told; repair ran)
        NetworkDrive,        // the program folder is on a network drive
    };

    explicit frmMain(const MainWindowServices& services, QString programFolder = {});
    ~frmMain() override;

    // The programs the menus start and the file dialogs they show: the system's own
    // until these are called (tests hand in fakes).
    void setProcesses(Processes& processes);
    void setFileChooser(FileChooser& files);

    // The load: opens the data file of the year, refuses a network drive, chooses the
    // tax-form printer and brings the window up. The first activation follows.
    LoadOutcome Form_Load();
    // The activation: the upgrades every time, the first activation's work once.
    void Form_Activate();
    bool firstActivationDone() const { return m_firstActivationDone; }

    // -1 (or true) enters the open state of the data file, any other value the closed one.
    void SetDatabaseOpenState(int state);
    // Opens program folder + "w2015.mdb" and enters the open state; false when it did
    // not open (the user has been told).
    bool OpenCurrentYearDatabase();
    // Opens the data file at path again and enters the open state (a backup or restore
    // that failed after it had closed the file); false when it did not open.
    bool ReopenDataFile(const QString& path);
    // Repairs the data file at path and, when it is sound or has been rebuilt, tells the
    // user to start the program again. The caller ends the program.
    void RepairAndQuit(const QString& path);

    // Closes every other window but the background, the tutorial and quick-help panels,
    // once the entry screens have asked their unsaved-data questions; false, with nothing
    // closed, when an answer keeps a screen open.
    bool UnloadChildForms();
    // The same, keeping the navigator and the entry screen of its form type.
    void UnloadChildFormsExceptList();
    // Closes every window and the data file, asking nothing: the close step of backup,
    // restore and the main window's own closing, which have asked before.
    void CloseDataFile();
    // Hides the print screen, the notice window and the W-2 screen when they show.
    void HideLingeringForms();

    // A menu or menu item by its control name ("mnuTaxForm" answers the menu's own
    // action); null when none.
    QAction* menuItem(const QString& control) const;
    QMenu* menu(const QString& control) const;
    // What the e-file screens opened from here work with (tests replace its runModal).
    EfileScreenServices& efileServices() const { return *m_efileServices; }
    // What the payer and recipient screens opened from here use of the main window.
    MainScreenHost& screenHost() const { return *m_screenHost; }
    // The one-line progress display (pnlUpdate), drawn at once.
    void showUpdateStatus(const QString& text);

    // WorkspaceWindow.
    QMdiArea* workspaceArea() const override { return MDIClient; }
    void setPayerPanel(const QString& text) override;
    void setStatusPanel(const QString& text) override;
    void setCompanyIndex(const QString& text) override;
    GuidanceWindows& guidance() const override { return *m_guidance; }
    EntryScreenHost& entryScreenHost() const override;
    PrintScreenHost& printScreenHost() const override;

    QMdiArea* MDIClient;
    frmBackground* background;
    QFrame* PnlToolBar;
    QFrame* PnlStatusBox;
    QLabel* StatusBar1;
    QLabel* pnlStatus;
    QLabel* pnlUpdate;
    QLabel* pnlPayer;
    QLabel* pnlDataList;
    QLineEdit* txtSearchVar;
    QLineEdit* txtCompIndex;
    QPushButton* butClose;
    QPushButton* butCompanies;
    QPushButton* butopen;
    QPushButton* butemployees;
    QPushButton* cmdW2;
    QPushButton* cmdW3;
    QPushButton* cmd1098;
    QPushButton* cmd1099B;
    QPushButton* cmdDIV;
    QPushButton* cmdINT;
    QPushButton* cmdMISC;
    QPushButton* cmd1099R;
    QPushButton* cmd1099S;
    QPushButton* cmd1096;
    QPushButton* cmdPopupMenu;
    QPushButton* cmdClose;
    QPushButton* cmdFind;
    QPushButton* butPrint;
    QPushButton* butHelp;
    QPushButton* cmdW2C;
    QPushButton* cmdW3C;
    QPushButton* cmdOthers;

Q_SIGNALS:
    // The first activation's work is done.
    void firstActivationFinished();

public Q_SLOTS:
    // Data-file commands. Close asks the entry screens' unsaved-data questions first.
    void mnuClose_Click();
    void mnuCompact_Click();
    void mnuExit_Click();

    // File, View and Utilities (frmMainCommands.cpp).
    void mnuOpen_Click();
    void mnuRepair_Click();
    void mnuBak_Click();
    void mnuRestore_Click();
    void mnuBakRes_Click();
    void mnuImportLastYear_Click();
    void mnuTestData_Click();
    void mnuImportCurrentYear_Click();
    void mnuTaxPrinter_Click();
    void mnuUpdate_Click();
    void mnuPayeeTemplate_Click();
    void mnuVtool_Click();
    void mnuVstatus_Click();

    // E-File and Reports (frmMainEfile.cpp).
    void mnuEfileAccount_Click();
    void mnuElectronicFiling_Click();
    void mnuEfileProgress_Click();
    void mnuEfileSite_Click();
    void mnuEfileSettings_Click();
    void mnuBenefit_Click();
    void mnuPayerInfo_Click();

    // The button bar's own.
    void cmdFind_Click();
    void cmdPopupMenu_Click();

    // Payers & Recipients and Print Forms.
    void mnuMasterFiles_Click();
    void mnuPayeeErr_Click();
    void mnuTaxPrint_Click();

    // Help.
    void mnuCont_Click();
    void mnuTutorial_Click();
    void mnuVideo_Click();
    void mnuInstructions_Click();
    void mnuDeadlines_Click();
    void mnuRequest_Click();
    void mnuAboutTallyform_Click();

    // Tax Forms: return screens.
    void mnu1098_Click();
    void mnu1098E_Click();
    void mnu1098T_Click();
    void mnu1099A_Click();
    void mnu1099B_Click();
    void mnu1099C_Click();
    void mnu1099CAP_Click();
    void mnu1099DIV_Click();
    void mnu1099G_Click();
    void mnu1099INT_Click();
    void MNU1099LTC_Click();
    void mnu1099MISC_Click();
    void mnu1099OID_Click();
    void mnu1099PATR_Click();
    void mnu1099Q_Click();
    void mnu1099R_Click();
    void mnu1099S_Click();
    void mnu1099MSA_Click();
    void mnu3921_Click();
    void mnu3922_Click();
    void mnu5498_Click();
    void mnu5498ESA_Click();
    void mnu5498MSA_Click();
    void mnu1095B_Click();
    void mnu1095C_Click();
    void mnuW2_Click();
    void mnuW2C_Click();
    void mnuW2G_Click();
    // Tax Forms: transmittal screens.
    void mnu1094B_Click();
    void mnu1094C_Click();
    // The 1094-C command as the health-coverage notice's "Update Form" runs it: the
    // navigator's previous form type taken as `keptFormKey` ("1095C"), so the chosen
    // payer's 1094-C is shown at once.
    void Open1094CKeeping(const QString& keptFormKey);
    void mnu1096_Click();
    void mnuW3_Click();
    void mnuW3C_Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (frmMainLayout.cpp).
    void buildMenuBar();
    void addMenuEntries(QMenu& menu, const QList<MenuEntry>& entries);
    void buildButtonBar();
    void buildStatusBox();
    void connectCommands();
    QPushButton* newButton(const char* name, const QString& caption, const QString& hint, bool shown);
    QPushButton* newPictureButton(const char* name, int standardPixmap, const QString& hint, bool shown);

    // The tax-form items (frmMainTaxForms.cpp).
    void OpenTaxFormItem(const QString& control);
    void openEntryForm(const TaxFormItem& item);
    void openTransmittalForm(const TaxFormItem& item);
    void carryPayerInto(const TaxFormItem& item, const QString& previousKey);
    bool guardNoPayer(const TaxFormItem& item);
    void ShowDataList();
    void unloadTutorial();
    void unloadNotice();

    // The sweep of UnloadChildForms, after the questions were asked.
    void closeChildForms();
    void RefreshEfileMenus();
    // False (nothing closed) when an entry screen's unsaved-data question kept it open.
    bool closeChildWindowsForEfile();
    void showEfileGuide(int tab);
    void openPartnerSite(int guideTab, bool& flag);
    // The window's normal geometry: the screen's free area from the window's position on.
    void fillFreeScreenArea();
    void placeBackground();
    void processEvents();
    void runClosingSteps();
    // The open and repair dialog (mode 1 open, 2 repair) and the backup and restore
    // dialog, both modeless; what backup and restore work with.
    void showOpenDialog(int mode);
    void showArchive();
    // The import error viewer's closing of the other screens: all but the permanent
    // windows and the viewer itself, then the navigator.
    void unloadForImportErrors();
    ArchiveServices archiveServices() const;

    MainWindowServices m_services;
    QString m_programFolder;
    SingleInstanceLock m_instanceLock;
    GuidanceWindows* m_guidance;
    // Ctrl+F4 and Ctrl+W of every window of the workspace.
    WorkspaceCloseKeys* m_closeKeys;
    std::unique_ptr<HelpBrowser> m_helpBrowser;
    std::unique_ptr<EfileScreenServices> m_efileServices;
    std::unique_ptr<MainScreenHost> m_screenHost;
    std::unique_ptr<MainEntryScreenHost> m_entryScreenHost;
    std::unique_ptr<MainPrintScreenHost> m_printScreenHost;
    std::unique_ptr<Processes> m_ownProcesses;
    std::unique_ptr<FileChooser> m_ownFileChooser;
    Processes* m_processes = nullptr;
    FileChooser* m_fileChooser = nullptr;
    QHash<QString, QAction*> m_items;
    QHash<QString, QMenu*> m_menus;
    QPointer<frmSearch> m_search;
    std::optional<qint64> m_dataListPayerKey;   // the key of the payer panel's payer
    std::optional<QString> m_keptFormKey;       // the previous form type a command is to take
    bool m_loaded = false;
    bool m_activationPending = false;
    bool m_firstActivationDone = false;
    bool m_applicationJustActivated = false;
    bool m_closingStepsDone = false;
};
