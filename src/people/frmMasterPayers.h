#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QMimeData;

#include "frmCompany.h"

class DBObj;
class PayerScreenHost;
class Prompter;
class QBoxLayout;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWindow;

// "Manage Payers and Recipients": one payer at a time (the payer combo, its details and
// its recipients), from which payers and recipients are added, edited and imported.
// Opened without blocking the main window, as a tool window that stays above it:
//
//     gPayerEditFromForm = false;
//     auto* overview = new frmMasterPayers(db, prompter, mainWindow);
//     overview->setHost(host);
//     overview->Form_Load();
//     overview->show();
//
// Hidden labels carry the chosen payer's and recipient's keys to the payer and
// recipient screens; hidden buttons let those screens refresh it. Keys travel as item
// data of the combo and the list, never inside their texts. The window deletes itself
// when it closes.
class frmMasterPayers : public QWidget {
    Q_OBJECT
public:
    frmMasterPayers(DBObj& db, Prompter& prompter, QWidget* parent);

    void setHost(PayerScreenHost* host);

    QLabel* Label4;
    QComboBox* cboCompany;
    QLineEdit* txtPayerList;
    QPushButton* cmdNewPayer;
    QLabel* Label1;
    QLabel* lblPayerName;
    QLabel* lblPayerName2;
    QLabel* lblTotalRecipients;
    QLabel* lblTINlabel;
    QLabel* lblPayerTIN;
    QLabel* lblPayerAddress;
    QLabel* lblPayerCityStateZip;
    QLabel* lblPayerPhone;
    QPushButton* cmdPayerEdit;
    QLabel* Label3;
    QLabel* Label2;
    QComboBox* cboSort;
    QLineEdit* txtSearch;
    QPushButton* cmdRecipientEdit;
    QListWidget* lstEmployee;
    QPushButton* cmdImport;
    QPushButton* cmdNewRecipient;
    QPushButton* cmdClose;
    QPushButton* cmdTaxForm;

    // Hidden.
    QLabel* lblPayerID;
    QLabel* lblNewCompany;
    QLabel* lblRecipientID;
    QLabel* lblRecipientTIN;
    QLabel* lblPayerEIN;
    QLabel* lblPayerSSN;
    QLabel* lblAddress1;
    QLabel* lblAddress2;
    QLabel* lblCity;
    QLabel* lblState;
    QLabel* lblZip;
    QLabel* lblProvince;
    QLabel* lblPostalCode;
    QLabel* lblCountryName;
    QPushButton* cmdPayerList;
    QPushButton* cmdEmpList;
    QPushButton* cmdDelete;

    // The payer screen this window opened last, while it is open.
    frmCompany* openPayerScreen() const;

public Q_SLOTS:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // Refills the payer combo.
    void PayerList();

    // The payer choice for the combo's text as typed (or written by code): the first
    // line that begins with it.
    void cboCompany_Click();
    void cboSort_Click();
    void lstEmployee_Click();
    void lstEmployee_DblClick();
    void txtPayerList_Click();
    void Label4_DragDrop();
    // What a drag of Label1 carries (the caller owns it); Label4 accepts nothing else.
    static QMimeData* PayerDetailsDragData();
    // Starts the drag of Label1 (a drag-and-drop loop of its own until the drop).
    void Label1_DragStart();

    void cmdNewPayer_Click();
    void cmdPayerEdit_Click();
    void cmdNewRecipient_Click();
    void cmdRecipientEdit_Click();
    void cmdImport_Click();
    void cmdTaxForm_Click();
    void cmdClose_Click();
    void cmdPayerList_Click();
    void cmdEmpList_Click();
    void cmdDelete_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void ShowPayerDetails();
    void ListPayerRecipients();
    void ClearPayerPanel();
    // Shows or hides the recipient list with its View/Edit; while it is hidden, the
    // recipient buttons stand right under the sort row.
    void showRecipientList(bool shown);
    void txtSearch_GotFocus();
    void txtSearch_KeyPress();
    // Puts the window, its frame and title bar included, at the top-left corner of the
    // screen's work area.
    void moveToScreenCorner();
    bool payerChosen() const;
    // The user picked a line of the payer combo: that line's payer, whatever other line
    // has the same text.
    void payerLinePicked(int line);
    // Shows the payer of a combo line (the payer choice after its line was found); with
    // no line, clears the panel.
    void choosePayerLine(int line);
    frmCompany* makePayerScreen();
    void watchChildScreen(QDialog* screen);
    void focusWindowMoved(QWindow* window);
    void unloadScreen();

    DBObj& m_db;
    Prompter& m_prompter;
    PayerScreenHost* m_host = nullptr;
    QString mLastPayerText;
    // The lines of the recipient list, as the search reads them.
    QStringList m_recipientLines;
    // The key of the payer last chosen, shown again when the window is active again.
    std::optional<qint64> mLastPayerKey;
    QPointer<frmCompany> m_payerScreen;
    QBoxLayout* m_rightColumn = nullptr;
    QBoxLayout* m_listRow = nullptr;
    // Where the left button went down on Label1, while it is held.
    std::optional<QPoint> m_label1PressedAt;
    // Label1's drag ended on Label4.
    bool m_label1Dropped = false;
    bool m_activated = false;
    // Another window of the program has been active since the last activation.
    bool m_inactive = false;
};
