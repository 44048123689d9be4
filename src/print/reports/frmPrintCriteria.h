#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "ReportChoice.h"

class DBObj;
class Prompter;
class QComboBox;
class QLineEdit;
class QPushButton;
class ReportOutput;

// The reports screen "Payers & Recipients Reports": the report kind, payer, recipient,
// form and sort choices and the View / Print command. Payer and recipient keys travel
// as item data of their lists.
class frmPrintCriteria : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // Where the previews go; a preview window of their own when not set.
        std::function<std::unique_ptr<ReportOutput>(QWidget* parent)> makeOutput;
        std::function<void()> showHelp;
        // The main window's txtCompIndex: the picked payer's position, -1 for "All Payers".
        std::function<void(int)> setCompIndex;
        // Closes the other child screens but the background, tutorial and Quick Help.
        std::function<void()> unloadOtherChildForms;
        // The main window's size in twips, for the placement.
        std::function<QSize()> mainWindowTwips;
    };

    frmPrintCriteria(DBObj& db, Prompter& prompter, QWidget* parent = nullptr, Hooks hooks = {});
    ~frmPrintCriteria() override;

    QComboBox* cboReports;
    QComboBox* cboPayer;
    QComboBox* cboRecipient;
    QComboBox* cboTaxForms;
    QComboBox* cboSort;
    QPushButton* cmdHelp;
    QPushButton* cmdPreview;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QLineEdit* txtPayerID;
    QLineEdit* txtPersID;
    QLineEdit* txtTIN;
    QLineEdit* txtPayer;

    // The choice the report rules read, from the controls as they stand.
    ReportChoice choice() const;
    // The payer and recipient items as the lists show them; their keys travel as the
    // items' data.
    static QString PayerItemText(const QString& compId, const QString& eSsn, const QString& name, const QString& name2);
    static QString RecipientItemText(const QString& ssn, const QString& lname, const QString& fname,
                                     const QString& name2);

public Q_SLOTS:
    void Form_Load();
    void cboReports_Click();
    void cboPayer_Click();
    void cboRecipient_Click();
    void cboTaxForms_Click();
    void cmdPreview_Click();
    void cmdHelp_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadReportKinds();
    void LoadReportPayers();
    static void FitPopupToItems(QComboBox* box);
    void LoadReportRecipients();
    void LoadReportForms();
    void TakePayerPick();
    void TakeRecipientPick();
    void placeOverMainWindow();

    DBObj& m_db;
    Prompter& m_prompter;
    Hooks m_hooks;
    bool m_running = false;
    std::unique_ptr<ReportOutput> m_output;
};
