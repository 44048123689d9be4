#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "PayerFieldRules.h"
#include "PayerRecord.h"
#include "PayerScreenQueries.h"
#include "TypedEntry.h"

class DBObj;
class PayerScreenHost;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class frmMasterPayers;

// "Payer/Company": shows, edits or creates one payer (a COMPANY row). Always opened
// modally, by an entry screen or by the payers and recipients overview:
//
//     auto* screen = new frmCompany(db, prompter, parent);
//     screen->setHost(host);             // the main window's services
//     screen->setOverview(overview);     // when the overview opens it
//     screen->Form_Load();               // loads the payer the opener names
//     ... mode boxes, caption, cmdBlankScreen for a new payer ...
//     screen->open();
//
// The slots stay thin: they read the controls into a PayerRecord, call the payer rules
// and show the result; every message goes through the Prompter, titled "Payer Data".
// The screen deletes itself when it closes.
class frmCompany : public QDialog {
    Q_OBJECT
public:
    frmCompany(DBObj& db, Prompter& prompter, QWidget* parent);
    ~frmCompany() override;

    void setHost(PayerScreenHost* host);
    void setOverview(frmMasterPayers* overview);

    // True while the screen holds changes, typed or written by its own rules, that are
    // not saved.
    bool hasUnsavedEdits() const { return bPayerChanged; }

    // The screen's values as a payer record, and a record put back on the screen.
    PayerRecord payerFromScreen() const;
    void showPayer(const PayerRecord& payer);

    // Visible rows.
    QLineEdit* txtTIN;
    QRadioButton* optEIN;
    QRadioButton* optSSN;
    QLineEdit* txtCoName;
    QLineEdit* txtName2;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QComboBox* cboCountry;
    QComboBox* cboProvince;
    QLineEdit* txtLocale;
    QLabel* Label8;
    QLineEdit* txtCity;
    QComboBox* cboState;
    QLineEdit* txtZip;
    QLineEdit* txtPostal;
    QPushButton* cmdStateID;
    QLineEdit* txtPhone;
    QComboBox* cboType;
    QComboBox* cboKind;
    QLineEdit* txtContactName;
    QLineEdit* txtEmail;
    QLineEdit* txtOfficeCode;
    QLabel* pnlStatus;
    QPushButton* cmdHelp;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;
    QPushButton* cmdNew;
    QPushButton* cmdSave;

    // Hidden: data, mode flags and the hooks other screens press.
    QLabel* lblCo;
    QLabel* lblCountryCode;
    QLabel* lblCountryName;
    QLabel* lblPayerName;
    QLineEdit* txtSSN;
    QLineEdit* txtForeignProvince;
    QLineEdit* txtForeignPostal;
    QLineEdit* txtCanadaPostal;
    QLineEdit* txtCSZ;
    QLineEdit* txtFull;
    QComboBox* cboCountryList;
    QCheckBox* chkSelComp;
    QCheckBox* chkChgMade;
    QCheckBox* chkNewRec;
    QPushButton* cmdBlankScreen;
    QTimer* Timer1;

public Q_SLOTS:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // Empties the screen.
    void ClearForm();
    // Waits `milliseconds` while the window keeps responding.
    void MsgPause(int milliseconds);

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdBlankScreen_Click();
    void cmdClose_Click();
    void cmdHelp_Click();
    void cmdStateID_Click();

    void cboCountry_Click();
    void cboCountryList_Click();
    void cboState_Click();
    void cboType_Click();
    void cboKind_Click();
    void optEIN_Click();
    void optSSN_Click();

    void txtTIN_LostFocus();
    void txtAddress1_LostFocus();
    void txtCity_LostFocus();
    void txtZip_LostFocus();
    void txtPhone_LostFocus();
    void txtContactName_LostFocus();
    void txtOfficeCode_LostFocus();
    void cboState_LostFocus();
    void cboKind_LostFocus();

    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Another screen of the program becoming active deactivates this one
    // (Form_Deactivate); coming back to it activates it again (Form_Activate).
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void fillLists();
    void LoadPayerToScreen();
    // The activation's reload of the payer it was opened on, with its TIN kind.
    void reloadPayer();
    // The payer the screen was opened for read into `payer` and shown, its TIN in the TIN
    // box under the kind its column gives it; "APPLIED FOR" from the SSN column takes
    // `appliedForKind`.
    void showCurrentPayer(PayerRecord payer, TinKind appliedForKind);

    // Steps of New and Save.
    void newInEditMode();
    void newInAddMode();
    void saveInEditMode();
    void saveInAddMode();
    bool addModeChecksAndInsert();
    bool editModeTinRules(bool tinMissing);
    bool refuseAddress(PayerCommand command, PayerScreenMode mode);
    void tidyScreen(PayerCommand command);
    void resetForNextPayer(bool afterEditMode);
    void overviewRefresh();
    void handPayerToOverview();
    void handOverAndClose();
    void showForeignPayerNotice();
    void showSsnReminder();
    void unloadScreen();

    // Field rules.
    bool keyPressed(QObject* box, QKeyEvent* key);
    bool guardedKey(QLineEdit* box, QChar key);
    // What the user puts into a box other than key by key (a paste, a drop) goes through
    // the box's key rule as typing it would (typingStep), without the rule's blink and
    // status steps; a box without a payer to type for refuses it with the New hint.
    void guardEntries();
    TypingStep typingStep(QObject* box, const BoxTyping& at, QStringView character) const;
    bool maskedKey(QLineEdit* box, MaskKind kind, QChar key);
    void gotFocus(QObject* box);
    void lostFocus(QObject* box);
    void applyTinOutcome(const TinOutcome& outcome);
    void markEdited();
    void tinEdited();
    TinKind tinKind() const;
    void chooseTinKind(TinKind kind);
    void arrangeAddress(const QString& countryName, bool provinceTabStop);
    void placeProvinceBox(bool inPlace);
    void placeZipBox(bool inPlace);
    void startBlink();
    void stopBlink();
    void setBackground(QWidget* box, bool red);
    void setStatusRed(bool red);
    // The focus back into a box that refused what it holds, its whole text selected.
    void refocus(QWidget* box);
    void say(const QString& text, int icon, const QString& title = QString());
    qint64 payerKey() const;

    DBObj& m_db;
    Prompter& m_prompter;
    EinPrefixTable m_einPrefixes;
    PayerScreenHost* m_host = nullptr;
    QPointer<frmMasterPayers> m_overview;

    bool bPayerChanged = false;
    QString sOrigOfficeCode;
    int m_blinkTicks = 0;
    bool m_activated = false;
    bool m_deactivated = false;
    bool m_closingByCode = false;
    bool m_refocusing = false;
    // The box a refusal put the focus back into while it was losing it.
    QWidget* m_refused = nullptr;
};
