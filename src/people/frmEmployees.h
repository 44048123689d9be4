#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

#include "PayerFieldRules.h"
#include "PayerScreenQueries.h"
#include "RecipientRecord.h"
#include "RecipientSaveChecks.h"
#include "TypedEntry.h"

class CForm;
struct PersonSelection;
class DBObj;
class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class RecipientScreenHost;
class frmMasterPayers;

// "Recipient": shows, edits or adds one recipient of one payer (a PERSON row). Always
// opened modally, by an entry screen or by the payers and recipients overview:
//
//     auto* screen = new frmEmployees(db, prompter, parent);
//     screen->setHost(host);             // the main window's and navigator's services
//     screen->setOverview(overview);     // when the overview opens it
//     gPayerEditFromForm = ...; gPayerEditFromMaster = ...;
//     screen->Form_Load();               // loads the recipient the opener names
//     ... mode boxes, caption, cmdBlankScreen for a new recipient ...
//     screen->open();
//
// The slots stay thin: they read the controls into a RecipientRecord, call the
// recipient rules and show the result; every message goes through the Prompter,
// titled "Recipient Data". The screen deletes itself when it closes.
class frmEmployees : public QDialog {
    Q_OBJECT
public:
    frmEmployees(DBObj& db, Prompter& prompter, QWidget* parent);
    ~frmEmployees() override;

    void setHost(RecipientScreenHost* host);
    void setOverview(frmMasterPayers* overview);

    // Binds the PERSON columns to the boxes (a fresh binding each time).
    void SetComp();
    // Hands the payer name to the summary screens.
    void SetName(const QString& name);
    // Rewrites the stored recipient on the screen from its boxes.
    enum class UpdateResult { NothingDone, Updated, Failed };
    UpdateResult UpdateLine();

    // True while the screen holds changes, typed or written by its own rules, that are
    // not saved.
    bool hasUnsavedEdits() const { return bRecipientChanged; }

    // The screen's values as a recipient record, and a record put back on the screen.
    RecipientRecord recipientFromScreen() const;
    void showRecipient(const RecipientRecord& recipient);

    // TIN and names.
    QLineEdit* txtSSN;
    QRadioButton* optSSN;
    QRadioButton* optEIN;
    QLineEdit* txtFName;
    QLineEdit* txtMI;
    QLineEdit* txtLName;
    QLineEdit* txtSuffix;
    QLineEdit* txtName2;
    // Address.
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QComboBox* cboState;
    QLineEdit* txtZip;
    QLabel* lblZip;
    QComboBox* cboCountry;
    QComboBox* cboProvince;
    QLineEdit* txtLocale;
    QLineEdit* txtPostal;
    QLineEdit* txtPhone;
    // Account numbers per tax form.
    QComboBox* cboTaxForm;
    QComboBox* cboControlID;
    QLineEdit* txtClientID;
    // Sort options.
    QGroupBox* fraSortPayee;
    QRadioButton* optControlID;
    QRadioButton* optName2;
    QRadioButton* optLastName;
    // Commands and status.
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* cmdBlankScreen;
    QPushButton* cmdClose;
    QPushButton* cmdHelp;
    QLabel* pnlCount;
    QLabel* Label1;
    QTimer* Timer1;

    // Hidden: keys, bound columns, composed lines and the mode boxes.
    QLineEdit* txtCompanyID;
    QLineEdit* txtPersID;
    QLineEdit* txtNewPersID;
    QLineEdit* txtComp_ID;
    QLineEdit* txtNameList;
    QLineEdit* txtForeignProvince;
    QLineEdit* txtForeignPostal;
    QLineEdit* txtCountryCode;
    QLineEdit* txtCountryName;
    QLineEdit* txtOldSSN;
    QLineEdit* txtCSZ;
    QLineEdit* txtFull;
    QCheckBox* chkChgMade;
    QCheckBox* chkNewRec;

public Q_SLOTS:
    void Form_Load();
    void Form_Activate();

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdBlankScreen_Click();
    void cmdClose_Click();
    void cmdHelp_Click();

    void cboCountry_Click();
    void cboState_Click();
    void cboTaxForm_Click();
    void cboControlID_Click();
    void optSSN_Click();
    void optEIN_Click();
    void optLastName_Click();
    void optName2_Click();
    void optControlID_Click();

    void txtSSN_LostFocus();
    void txtFName_LostFocus();
    void txtLName_LostFocus();
    void txtAddress2_LostFocus();
    void txtCity_LostFocus();
    void txtZip_LostFocus();
    void cboState_LostFocus();
    void cboCountry_LostFocus();

    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class AddressLayout { UnitedStates, Canada, Foreign };

    void buildControls();
    void fillLists();

    // Loading.
    void LoadLine();
    void ShowLine(const PersonSelection& selection);
    void PutPersonLine(const PersonSelection& selection);
    void PutRecipientTempLine();
    void ClearLine();
    void EnableLine(bool enabled);
    void DisableRecipientFields();
    void EnableRecipientFields();
    void SetNameList();
    void SetFullName();
    void SetCityStateZip();
    void LoadPayerTIN();
    void FillTaxFormList();
    void ShowLoadedRecipient();
    void ReleaseBinding();
    void chooseListEntry(QComboBox* combo);
    void arrangeAddress(AddressLayout layout);
    void showZipCaption();

    // New and Save.
    RecipientScreenMode mode() const;
    RecipientOpener opener() const;
    bool passesChecks(RecipientCommand command, RecipientScreenMode mode);
    void trimForEdit();
    void rebuildDisplayLines();
    bool insertRecipient();
    void showWhenSaved(const RecipientRecord& recipient);
    bool writeStoredRecipient(RecipientRecord& recipient);
    bool saveEdit(bool addFromPool);
    void resetForNextRecipient();
    void overviewRefresh();
    void afterSave();

    // Field rules.
    bool keyPressed(QObject* box, QKeyEvent* key);
    bool maskedKey(QLineEdit* box, MaskKind kind, QChar key);
    // What the user puts into a box other than key by key (a paste, a drop) goes through
    // the box's key rule as typing it would (typingStep), without the rule's blink and
    // button steps.
    void guardEntries();
    TypingStep typingStep(QObject* box, const BoxTyping& at, QStringView character) const;
    void gotFocus(QObject* box);
    void lostFocus(QObject* box);
    void markEdited();
    void address2Edited();
    void tinEdited();
    // The TIN as the user's choice of its kind lays it out: an edit when it changes.
    void applyChosenTin(const QString& tin);
    TinKind tinKind() const;
    void chooseTinKind(TinKind kind);
    void sortChosen();
    void focusControl(const QString& name);
    void startBlink();
    void stopBlink();
    void setBackground(QWidget* box, bool red);
    void setStatusRed(bool red);
    // The focus into a box, without its own leave and entry steps; a box that refused what
    // it holds comes back with its whole text selected.
    void refocus(QWidget* box, bool refused = true);
    void say(const QString& text, int icon);
    void unloadScreen();

    DBObj& m_db;
    Prompter& m_prompter;
    EinPrefixTable m_einPrefixes;
    RecipientScreenHost* m_host = nullptr;
    QPointer<frmMasterPayers> m_overview;

    std::unique_ptr<CForm> oPersonBinding;
    bool bBindingMade = false;
    bool bPersonOpen = false;
    bool bRecipientChanged = false;
    int m_blinkTicks = 0;
    bool m_activated = false;
    // The next entering is the focus the screen opens in.
    bool m_openingFocus = false;
    bool m_closingByCode = false;
    bool m_refocusing = false;
    // The box a refusal put the focus back into while it was losing it.
    QWidget* m_refused = nullptr;
};
