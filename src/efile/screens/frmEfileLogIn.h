#pragma once

#include <QDialog>

#include "EfileScreens.h"
#include "PanelPlacement.h"

class ClickableLabel;
class QLabel;
class QLineEdit;
class QPushButton;

// The log-in's place over the main window, in twips: top = (main height - own height)
// / 2 - 500, left = (main width + 500 - own width) / 2, rounded, 0 where negative.
PanelPlacement EfileLogInPlacement(QSizeF mainInner, QSizeF ownInner);

// "Log In to E-file": logs the user in with the account's e-mail and password, keeps
// the user id and then does what its opener set a flag for (gLoginToEfile and the
// three partner-site flags). Always modal.
class frmEfileLogIn : public QDialog {
    Q_OBJECT
public:
    explicit frmEfileLogIn(const EfileScreenServices& services, QWidget* parent = nullptr);
    ~frmEfileLogIn() override;

    void Form_Load();
    // Every time the screen becomes active: the workbook writer is part of the program,
    // so the check for a spreadsheet program always passes.
    void Form_Activate() {}
    // Clears the four mode flags when any is set.
    void Form_Unload();
    // Does nothing.
    void AccountResponse() {}
    // The user id the account screen hands over with the screen.
    void presetHandOver(const QString& userId)
    {
        if (!userId.isEmpty())
            m_userId = userId;
    }

    QLabel* lblIntro;
    QLineEdit* txtEmail;
    QLineEdit* txtPassword;
    QPushButton* cmdLogIn;
    QPushButton* cmdSend;   // hidden: the send step
    ClickableLabel* lblForgotPassword;
    QLabel* lblMsg;
    ClickableLabel* lblForgot;

    QString userId() const { return m_userId; }
    QString installGuid() const { return m_installGuid; }
    bool invalidPasswordShown() const;

public Q_SLOTS:
    // The close box: no request, the mode flags cleared.
    void reject() override;
    void cmdLogIn_Click();
    void cmdSend_Click();
    void lblForgot_Click();
    void lblForgotPassword_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showInvalidPassword(bool show);
    bool validate();
    void openPartnerPages();
    void unloadScreen();

    const EfileScreenServices& m_services;
    QString m_userId;
    QString m_installGuid;
    QString m_resetLink;
    bool m_failed = false;
};
