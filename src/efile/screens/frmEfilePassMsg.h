#pragma once

#include <QDialog>

#include "EfileScreens.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "New E-file Password Requirements": tells the user that the stored password breaks
// the rule and leads to the partner site to change it. It stores nothing.
class frmEfilePassMsg : public QDialog {
    Q_OBJECT
public:
    explicit frmEfilePassMsg(const EfileScreenServices& services, QWidget* parent = nullptr);
    ~frmEfilePassMsg() override;

    // The stored password, into the hidden password box.
    void setStoredPassword(const QString& password);
    void Form_Load();

    QLabel* lblMessage;
    QPushButton* cmdChangePassword;
    QLineEdit* txtPassword;   // hidden

public Q_SLOTS:
    void cmdChangePassword_Click();

private:
    // The request and its answer; false when it failed (the user has been told).
    void cmdSend_Click();

    const EfileScreenServices& m_services;
    QString m_email;
    QString m_siteBase;
    QString m_resetLink;
    bool m_testService = false;
};
