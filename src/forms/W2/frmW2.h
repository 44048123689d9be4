#pragma once

#include <QList>
#include <QString>

#include "EntryScreenWidget.h"
#include "W2ScreenTasks.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// "Tax Form W-2": the W-2 entry screen, laid out like the paper form, beside the return
// navigator. The shared entry screen makes its boxes from the W-2 box table and runs
// them; this class places them, adds the W-2's own rules while the user works (the 2015
// limits of boxes 3 to 7 and the computed taxes of boxes 4 and 6, the state wages taken
// from box 1, the payer's state IDs, the state notice) and keeps the screen's member
// names (ClearW2 is the full clear, SetLineObjW2 the record binder, ...).
class frmW2 : public EntryScreenWidget, public W2ScreenTasks {
    Q_OBJECT
public:
    frmW2(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frmW2() override;

    // --- the screen's public members ---
    // Writes the W-2 (UpdateW2): true once its row has been stored.
    bool UpdateW2();
    // Refills the transaction list (cboForm, never shown).
    void DisplayW2Count() { showTransactionLines(); }
    // The three clears: everything; the employee and the boxes; the boxes only.
    void ClearW2() { FullClear(); }
    void ClearW2Emp() { RecipientClear(); }
    void Clear2() { ReturnClear(); }
    void TaxW2Count() {}
    void ShowAmount() {}
    // Drops the record binder and the hand-over binders.
    void ClearLineObjs() { releaseBindings(); }
    // Remembers the SSN the W-2 on the screen is stored under.
    void SetSSNW2(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved W-2 the navigator names.
    void SetLineObjW2() { BindRecord(); }
    // The employee's names from PERSON; the employer block, and the employer and employee
    // blocks, from TempInfo; state line 1 from the payer's state IDs.
    void SetEmpName();
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void SetStateID();
    // W-2 number 1 of the employee when missing; the W-2 of a new employee.
    bool InsertW2() { return insertFirstReturn(); }
    bool SaveNewEmp();
    // The state notice: blinks while the focus is in a state or local box, otherwise
    // clears and shows the e-file note.
    void StateInfoMessageW2();
    // The ends of the three loads: the employer block (SetCompInfo), the employer and
    // employee blocks (SetInfo), the employee's names from PERSON (SetEmpName).
    void LoadEmployerInfoW2();
    void LoadEmployeeInfoW2();
    void LoadEmpNameW2();
    // The display passes every load ends with: stored double quotes shown as apostrophes
    // in the names, addresses, Box 14 lines 1 to 3 and the locality names; and the state
    // notice back to the e-file note, then every amount other than "0.00" shown as
    // "###,###,##0.00" (a load or a save).
    void ShowNamesW2();
    void FormatAmountsW2();
    // Asks about unsaved data; true when the user stays to save.
    bool DataEdittedW2() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool VerifyW2() { return verifyReturn(); }
    const QString& currentSsn() const { return currentTin(); }

    // --- the contract ---
    bool Update() override { return UpdateW2(); }
    bool SaveNew() override { return SaveNewEmp(); }
    void LoadPayer() override;
    void LoadRecipient() override;
    // W2ScreenTasks
    bool W3Task() override;
    void StateInfoMessage() override;
    void ClearStateNotice() override;

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtComp_ID, *txtAddress1, *txtComp2, *txtAddress2, *txtAddress3, *txtState_Zip;
    QLineEdit *txtSSN, *txtControl, *txtFName, *txtMI, *txtLName, *txtSuffix, *txtEmp_Address1, *txtEmp_Address2,
        *txtEmp_City;
    QLineEdit *txt1, *txt2, *txt3, *txt4, *txt5, *txt6, *txt7, *txt8, *txt9, *txt10, *txt11;
    QComboBox *cbo13_1, *cbo13_2, *cbo13_3, *cbo13_4;
    QLineEdit *txtYear1, *txtYear2, *txtYear3, *txtYear4;
    QLineEdit *txt13Line1, *txt13Line2, *txt13Line3, *txt13Line4;
    QLineEdit *txtStat_E, *txtRetire, *txtSickPay;
    QLineEdit *Text14_1, *Text14_2, *Text14_3, *Text14_4;
    QLineEdit *txtState1, *txtStateID1, *txt16_1, *txt17_1, *txt18_1, *txt19_1, *txt20_1;
    QLineEdit *txtState2, *txtStateID2, *txt16_2, *txt17_2, *txt18_2, *txt19_2, *txt20_2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtFull, *txtEE_City, *txtEE_State, *txtEE_Zip, *txtNameList,
        *txtIndex, *txtTYPE, *txtCity, *txtState, *txtZip;
    // The rest of the screen.
    QComboBox* cboForm;          // the transaction list (never shown)
    QLabel* Label69;             // its caption "Form #" (never shown)
    QLabel* lblW2Msg;            // the state notice
    QLabel* lblEfileMsg;         // the e-file note
    QLabel* Label1;              // "Automatically calculate boxes 4 & 6"
    QRadioButton* optYes;
    QRadioButton* optNo;
    QPushButton* cmdClose;

public Q_SLOTS:
    void cmdClose_Click();

protected:
    void afterClear(ClearDepth depth) override;
    void afterLoad() override;
    void formatAmountBoxes() override { FormatAmountsW2(); }
    void afterBoxEntered(const QString& box) override;
    void afterBoxLeft(const QString& box) override;
    void afterBoxClicked(const QString& box) override;
    bool amountLeaving(const QString& box) override;

private:
    void buildLayout();
    // The state notice's steps, one per tick of its timer.
    void noticeTick();
    // The notice after an entering or a click: set the flag, then show or clear.
    void stateNotice(bool stateBox);
    void showPayerType();
    bool autoCalculate() const;
    // Boxes 3 and 7 against box 5 (and the wage base): false after its message.
    bool medicareWagesCover();
    void computeSocialSecurityTax();
    QString amountText(qint64 cents) const;

    bool m_stateFieldFocus = false;
    QTimer* m_noticeTimer = nullptr;
    struct NoticeStep {
        QString text;
        bool efileNote = false;
    };
    QList<NoticeStep> m_noticeSteps;
    // The amounts of boxes 3, 5 and 7 when they got the focus, in cents.
    qint64 m_ssWagesAtFocus = 0;
    qint64 m_medWagesAtFocus = 0;
    qint64 m_ssTipsAtFocus = 0;
    // The employer's state the last employee load remembered (SetStateID).
    QString m_employerState;
};
