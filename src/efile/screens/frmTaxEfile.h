#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

#include "EfileScreens.h"
#include "EfileSubmission.h"
#include "EfileUploadStep.h"
#include "Prompter.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class frmEfileNotice;

// "E-file My Forms": the user picks a filing mode, a form type and either one payer with
// some of its recipients or several payers, and e-files them: the returns are collected
// into the work table, written to the workbook and handed to the uploader; the partner
// page opens. Returns and payers already e-filed can be taken back (Reset). Payer and
// return keys travel as item data.
class frmTaxEfile : public QWidget {
    Q_OBJECT
public:
    explicit frmTaxEfile(const EfileScreenServices& services, QWidget* parent = nullptr);
    ~frmTaxEfile() override;

    // What E-File and Reset take: the returns (single payer) or the payers (multiple
    // payers) shown selected in the available or the e-filed list, when that list is
    // the one in use; nothing otherwise.
    QList<QPair<qint64, QString>> returnsToEfile() const;
    QList<qint64> payersToEfile() const;
    QList<QPair<qint64, QString>> returnsToReset() const;
    QList<qint64> payersToReset() const;

    QPushButton* cmdVideo;
    QRadioButton* optMultiple;
    QRadioButton* optSingle;
    QComboBox* cboTaxForms;
    QComboBox* cboPayer;
    QComboBox* cboSort;
    QWidget* picSingle;
    QWidget* picMultiple;
    QListWidget* lstPayees;
    QListWidget* lstEfiled;
    QListWidget* lstPayers;
    QListWidget* lstPayersEfiled;
    QLabel* lblAvailRecipients;
    QLabel* lblEfiledRecipients;
    QLabel* lblAvailPayers;
    QLabel* lblEfiledPayers;
    QPushButton* cmdAvailSelectAll;
    QPushButton* cmdReset;
    QPushButton* cmdSelectAll;
    QPushButton* cmdHelp;
    QLabel* lblMsg;
    QPushButton* cmdEfile;
    // Hidden: the upload steps and the screen's state.
    QPushButton* cmdSend;
    QPushButton* cmdPartnerSite;
    QPushButton* cmdUpload;   // the direct upload; no step of the screen presses it
    QGroupBox* fraTaxForms;
    QLineEdit* txtUserID;
    QLineEdit* txtProductTitle;
    QLineEdit* txtPartnerWebAddress;
    QLineEdit* txtCheckInWebAddress;
    QLineEdit* txtRequest;
    QLineEdit* txtUpload;
    QLineEdit* txtCompList;
    QLineEdit* txtCompID;
    QLineEdit* txtID;   // the chosen payer's COMPANYID as COMPANY holds it
    QLineEdit* txtLink;
    QLineEdit* txtCount;
    QLineEdit* txtTotalPayees;
    QLineEdit* txtRecipients;
    QLabel* lblCount;
    QLabel* lblEfileMsg;
    QLabel* lblAnalysis;
    QTimer* Timer1;   // clears the hover hints 3.6 seconds after they were shown

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void optSingle_Click();
    void optMultiple_Click();
    void cboTaxForms_Click();
    void cboPayer_Click();
    void cboSort_Click();
    void lstPayees_Click();
    void lstEfiled_Click();
    void lstPayers_Click();
    void lstPayersEfiled_Click();
    void cmdAvailSelectAll_Click();
    void cmdSelectAll_Click();
    void cmdReset_Click();
    void cmdEfile_Click();
    void cmdSend_Click();
    void cmdPartnerSite_Click();
    // Sends the UploadData request itself, without the uploader.
    void cmdUpload_Click();
    void cmdHelp_Click();
    void cmdVideo_Click();
    // The hover hints of the recipient lists and of Reset: the first move after they
    // were cleared arms them, the next one inside the control shows its hint.
    void hintMove(QWidget* control, const QPoint& position);
    void Timer1_Timer();

    void DisplayAvailPayers();
    void DisplayPayersEfiled();
    // The payer's register rows of the chosen form key, Filed or not; false when the
    // data file refused the statement.
    bool SetEfiled(qint64 payerId);
    bool ResetEfiled(qint64 payerId);
    void LoadEfileAccount();

    // The chosen form type; null before one was chosen.
    const EfileForm* form() const { return m_form; }
    bool uploadSucceeded() const { return m_bUploadSucceeded; }
    QString uploadCommand() const { return m_sUploadCommand; }
    QString serviceAddress() const { return m_sServiceAddress; }
    // The option button of a form type ("opt99MISC", "optW2", ...).
    QRadioButton* formOption(const QString& formKey) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    // The corner its place is measured from: the top left of the frame of the main window
    // it belongs to, or of the work area where it belongs to none.
    QPoint ownerCorner() const;
    // The important notes, beside this screen (closed by the user, they are gone).
    void showNotice();
    void placeNotice();
    void selectForm(const EfileForm& form);
    void ResetEfileScreen();
    void EnableSinglePayerControls(bool enable);
    void EnableMultiplePayerControls(bool enable);
    void LoadFormPayers();
    void RefreshForFormType();
    void RefreshAfterPayerChange();
    void ShowEfileListCounts();
    void BuildEfileSort();
    void afterSubmission();
    // The partner page's address an upload gave, kept in the account row; the main
    // window's items that open it are enabled once it is, and a failure is told.
    void storePartnerAddress(const QString& address);
    void fillRecipientLists();
    // One line of the four lists: what it shows, and the payer key or the return's
    // PERSID and ID_CLIENT it carries.
    struct ListEntry {
        QString text;
        qint64 key = 0;
        std::optional<QString> clientId;
    };
    // Every fill and emptying of the four lists goes through here: the list shows
    // `entries` with nothing selected, and what counted its old selection follows. A
    // list in use gives its selection up as though the user had taken back each line
    // (its caption, the selection text and the commands follow) and is no longer in use;
    // the caption of a list of the mode chosen counts its lines, and its Select All
    // selects again.
    void refill(QListWidget* list, const QList<ListEntry>& entries);
    // The caption under a list of the mode chosen: its number of lines.
    void showLineCount(QListWidget* list);
    bool& inUse(QListWidget* list);
    void setSelected(QListWidget* list, bool selected);
    std::optional<qint64> chosenPayer() const;
    QList<QPair<qint64, QString>> selectedReturns(const QListWidget* list) const;
    QList<qint64> selectedPayers(const QListWidget* list) const;
    void openEfiledList(qint64 payerId, const QString& payerText);
    void closeEfiledList();
    void status(QLabel* label, const QString& text);
    MsgResult ask(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon);
    void yield();
    Processes& processes();

    const EfileScreenServices& m_services;
    std::unique_ptr<Processes> m_ownProcesses;
    const EfileForm* m_form = nullptr;
    QList<QRadioButton*> m_formOptions;
    QPointer<frmEfileNotice> m_notice;
    bool m_noticeWaits = false;   // the notes show once this screen does
    bool m_bAvailRecipientsSelected = false;
    bool m_bEfiledRecipientsSelected = false;
    bool m_bAvailPayersSelected = false;
    bool m_bEfiledPayersSelected = false;
    bool m_bUploadSucceeded = false;
    int m_nTipState = 0;
    QString m_sResetHint;
    bool m_filling = false;      // lists filled or selected by code: no click handling
    bool m_handingOver = false;  // one recipient list gives up its selection to the other
    // The recipient list gives up its selection as though the user had taken back each of
    // its items: its caption, counts and buttons follow.
    void giveUpRecipientSelection(QListWidget* list);
    QString m_sServiceAddress;
    QString m_sUploadCommand;
    UploaderResult m_lastUpload;
};
