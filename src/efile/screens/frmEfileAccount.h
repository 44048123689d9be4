#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

#include <functional>

#include "EfileAccountRules.h"
#include "EfileAccountStore.h"
#include "EfileScreens.h"

class EfileAccountBoxes;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RichTextBox;

// "Create E-File Account": a three-step wizard that retrieves the user's account with
// the e-mail and password (Step 1) or creates one from the contact details (Step 2,
// confirmed at Step 3), keeps it in the EfileAccount row and hands over to the log-in.
class frmEfileAccount : public QDialog {
    Q_OBJECT
public:
    explicit frmEfileAccount(const EfileScreenServices& services, QWidget* parent = nullptr);
    ~frmEfileAccount() override;

    void Form_Load();

    // Step 1
    QFrame* picUserAccount;
    QLineEdit* txtEmail;
    QLineEdit* txtPassword;
    QLineEdit* txtConfirmPassword;
    QCheckBox* chkShowPassword;
    // Step 2 and Step 3 (the control array PicUserInfo)
    QFrame* PicUserInfo[2];
    QLabel* lblHeader;
    QLineEdit* txtFName;
    QLineEdit* txtLName;
    QLineEdit* txtCompany;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QComboBox* cboState;
    QLineEdit* txtZip;
    QLineEdit* txtPhone;
    QLineEdit* txtPhoneExt;
    QLineEdit* txtFax;
    QLabel* lblUserEmail;
    QLabel* Label33;
    RichTextBox* lblAccountMsg;
    QLabel* lblEfileCost;
    QPushButton* cmdNext;
    QPushButton* cmdPrevious;
    // Kept, never shown.
    QLineEdit* txtGuid;
    QLineEdit* txtUserID;
    QLabel* lblAccount;       // the request about to be sent, its password masked
    QLabel* lblProductKey;
    QLabel* lblProductName;

    int accountStep() const { return m_nAccountStep; }
    bool noAccountRetrieved() const { return m_bNoAccountRetrieved; }
    bool createFailed() const { return m_bCreateFailed; }
    // The GUID the last press of Next made, as the requests carry it.
    QString installGuid() const;
    // The read-only Step 3 copy of a field, by the field's caption ("City:  ").
    QString confirmedText(const QString& caption) const;
    // True once the screen handed over to the log-in (it then stays hidden).
    bool handedOver() const { return m_handedOver; }

public Q_SLOTS:
    void cmdNext_Click();
    void cmdPrevious_Click();
    void chkShowPassword_Click();

protected:
    void done(int result) override;

private:
    EfileAccountFields fields() const;
    void loadFields(const EfileAccountFields& row, const QString& storedPassword);
    void takeProductValues();
    void showStep1();
    void showStep2();
    void showStep3();
    void showAccountCreated();
    void showFailure(const AccountCheckFailure& failure);
    QLineEdit* box(AccountBox which) const;
    void applyPasswordEcho();
    void BuildAccountRequest(bool fullForm);
    // The request and its answer; false when the invalid e-mail/password window closed
    // the screen.
    bool SendAccountRequest(bool fullForm);
    // The account's row or user id stored as one unit of work; false, the user told what
    // was not stored and why, when the data file refused it.
    bool storeAccount(const QString& notStored, const std::function<bool()>& store);
    // Once the user id is stored: the main window's e-file items of an account.
    void accountStored();
    void handOver();
    void setHeightTwips(qint64 twips);

    const EfileScreenServices& m_services;
    EfileAccountBoxes* m_boxes = nullptr;
    int m_nAccountStep = -1;
    bool m_bNoAccountRetrieved = false;
    bool m_bCreateFailed = false;
    bool m_passwordFromStore = false;
    bool m_handedOver = false;
    QList<QPair<QString, QLabel*>> m_confirmCopies;
};
