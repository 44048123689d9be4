#pragma once

#include <QWidget>

class ClickableLabel;
class QLabel;
class QPushButton;
class Shell;
struct SupportContacts;

// The about box: product, tax year and release, who provides the program and how to
// reach technical support, with the support e-mail address and web site as links
// (hidden when the installation has none).
class frmAbout : public QWidget {
    Q_OBJECT
public:
    // Builds and loads the box: placed over `parent` (the main window), every other
    // open window closed but the main window, its background, the tutorial and the
    // quick-help panels.
    frmAbout(QWidget* parent, Shell& shell, const SupportContacts& contacts);

    QLabel* lblTitle;
    QLabel* lblTaxYear;
    QLabel* lblVersion;
    QLabel* lblMaker;
    QLabel* lblMakerStreet;
    QLabel* lblMakerCity;
    QLabel* lblMakerPhone;
    QLabel* lblSupportPhone;
    ClickableLabel* lblEmail;
    ClickableLabel* lblWebsite;
    QPushButton* cmdClose;

public Q_SLOTS:
    void cmdClose_Click();
    void lblEmail_Click();
    void lblWebsite_Click();

private:
    void Form_Load();

    Shell& m_shell;
    QString m_email;
    QString m_website;
};
