#pragma once

#include <QDialog>

#include "EfileScreens.h"

class ClickableLabel;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class RichTextBox;

// Two messages in one window: the why-e-file prompt the print screen shows before
// Copy A (its show-once flag LogFile.EfileMsg), and the e-mail-already-registered
// message of the account screen with the password-reset link.
class frmEfileMsg : public QDialog {
    Q_OBJECT
public:
    explicit frmEfileMsg(const EfileScreenServices& services, QWidget* parent = nullptr);

    void Form_Load();
    // The why-e-file prompt: its panel shown, the e-mail panel out of view, the E-File
    // command and the "do not show" box visible, "Not Now".
    void PrepareAsWhyEfilePrompt();
    // The e-mail-already-registered message with the reset link: "OK", no E-File
    // command and no "do not show" box.
    void PrepareAsEmailRegistered(const QString& resetLink);

    QFrame* picEfileMsg;
    QLabel* lblMsg;
    QLabel* lblBenefit;
    QCheckBox* chkDoNotShowEfileMsg;
    QFrame* picEmailMsg;
    RichTextBox* lblEmailMsg;
    ClickableLabel* lblForgotPass;
    QPushButton* cmdEfile;
    QPushButton* cmdNo;
    QLabel* lblWebsite;   // hidden: the reset link

    // True once the Forgot Password link opened the reset page: the account screen
    // then closes as well.
    bool resetPageOpened() const { return m_resetPageOpened; }

public Q_SLOTS:
    void chkDoNotShowEfileMsg_Click();
    void cmdEfile_Click();
    void cmdNo_Click();
    void lblForgotPass_Click();

private:
    void writeFlag();

    const EfileScreenServices& m_services;
    bool m_resetPageOpened = false;
};
