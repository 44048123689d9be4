#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "BoxKind.h"
#include "BoxTable.h"
#include "NavigatorState.h"
#include "Prompter.h"
#include "ReturnChecks.h"
#include "ReturnEntryScreen.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"

class CForm;
class DBObj;
class EinPrefixLookup;
class EntryScreenHost;
class NavigatorLink;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class RecipientScreenHost;
struct ReturnForm;

// How one box of an entry screen behaves besides its kind.
struct EntryBoxRole {
    BoxKind kind = BoxKind::Text;
    bool tracked = false;        // typing into it is an unsaved edit
    bool selectOnEntry = true;   // entering it selects its whole text
    bool account = false;        // the account number: apostrophes dropped on leaving
    bool payerBlock = false;     // a payer box: keys and clicks open the payer editor
    bool recipientBlock = false; // a recipient box: keys and clicks open the recipient editor
    bool recipientTin = false;   // the recipient TIN box: its form is checked on leaving
};

// One control bound to a column of the table a binder reads (field type FSTR or FLONG).
struct BoundBox {
    QObject* control = nullptr;
    QString column;
    int fieldType = 2;
};

// The boxes of the payer and recipient blocks, as a screen names them; the hand-over
// loads (SetCompInfo, SetInfo) fill them from TempInfo.
struct PartyBlockBoxes {
    QLineEdit* payerTin = nullptr;        // txtFedID
    QLineEdit* payerName = nullptr;       // txtPayer
    QLineEdit* payerName2 = nullptr;      // txtPayer2
    QLineEdit* payerAddress1 = nullptr;   // txtAddress1
    QLineEdit* payerAddress2 = nullptr;   // txtAddress2
    QLineEdit* payerCity = nullptr;       // txtCity
    QLineEdit* payerState = nullptr;      // txtSt
    QLineEdit* payerZip = nullptr;        // txtZip
    QLineEdit* payerCityLine = nullptr;   // txt_E_CSZ
    QLineEdit* payerPhone = nullptr;      // txt_E_Phone
    QLineEdit* payerKey = nullptr;        // txtCompanyID
    QLineEdit* recipientTin = nullptr;    // txt_EE_SSN
    QLineEdit* lastName = nullptr;        // txt_EE_LName
    QLineEdit* firstName = nullptr;       // txt_EE_FName
    QLineEdit* middleName = nullptr;      // txtMI
    QLineEdit* suffix = nullptr;          // txtSuffix
    QLineEdit* name2 = nullptr;           // txtName2
    QLineEdit* address1 = nullptr;        // txt_EE_Address
    QLineEdit* address2 = nullptr;        // txt_EE_Address2
    QLineEdit* city = nullptr;            // txtEE_City
    QLineEdit* state = nullptr;           // txtEE_State
    QLineEdit* zip = nullptr;             // txtEE_Zip
    QLineEdit* cityLine = nullptr;        // txt_EE_CSZ
    QLineEdit* recipientKey = nullptr;    // txtPersID
    QLineEdit* account = nullptr;         // txtAcct
    QCheckBox* tinIsSsn = nullptr;        // chkSSN
};

// The record-module calls behind a return screen's save members; a form's screen fills
// one with its own module's functions.
struct ReturnModule {
    // The context of an update or a new return's save.
    std::function<UpdateContext(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)> context;
    // Record number "1", and the row when it is missing.
    std::function<bool(DBObj&, ReturnValues&)> insertFirst;
    // The full write of the return.
    std::function<bool(DBObj&, const ReturnValues&, const UpdateContext&, bool* mainStatementRan)> update;
    // The save of a new return (`addRecipient`: the recipient is not on file yet).
    std::function<bool(DBObj&, ReturnValues&, const UpdateContext&, bool addRecipient, bool* mainStatementRan)>
        saveNew;
    // The recipient's transaction list.
    std::function<QStringList(DBObj&, const ReturnValues&, std::optional<qint64> navigatorPayerKey)>
        transactionLines;
    // The check before saving: the first failure, none when the return may be saved.
    std::function<std::optional<CheckFailure>(const ReturnValues&, EinPrefixLookup&)> verify;
    // The question asked about unsaved data.
    std::function<Message()> dataEditedQuestion;
    QString addedNotice;    // "New 1099-MISC form added."
    QString updatedNotice;  // "1099-MISC form updated."
};

// The entry screen every return form is built on: it makes its boxes by kind, filters
// their keys, shows amounts bare while edited and formatted once left, runs the leave
// checks (ignoring focus lost to another window; a refusal puts the focus back and
// stops there), tracks unsaved edits (only what the user types counts), empties box
// lists for the three clears, loads the payer and recipient blocks from the hand-over
// table and a saved return through a binder, blinks the saved notice, and hands its
// New, Save and Delete buttons and its void box to the navigator beside it.
class EntryScreenWidget : public QWidget, public ReturnEntryScreen {
    Q_OBJECT
public:
    // formTitle is the title of the screen's messages ("1099-MISC").
    EntryScreenWidget(DBObj& db, Prompter& prompter, const QString& formKey, const QString& formTitle,
                      QWidget* parent = nullptr);
    ~EntryScreenWidget() override;

    void setHost(EntryScreenHost* host) { m_host = host; }
    EntryScreenHost* host() const { return m_host; }
    NavigatorLink* navigator() const { return m_navigator; }
    const QString& formTitle() const { return m_formTitle; }

    // --- EntryScreen ---
    QString FormKey() const override { return m_formKey; }
    void AttachNavigator(NavigatorLink* navigator) override { m_navigator = navigator; }
    bool bChange() const override { return m_bChange; }
    void SetBChange(bool changed) override { m_bChange = changed; }
    QString PayerBoxText() const override;
    QString RecipientTinText() const override;
    QString VoidMark() const override;
    void SetVoidMark(const QString& mark) override;
    QString BoxText(const QString& box) const override;
    void FocusBox(const QString& box) override;
    void EnterNewMode() override;
    void LeaveNewMode() override;
    void SetSaveCaption(const QString& caption) override;
    void EnableSave() override;
    void EnableNew() override;
    bool NewEnabled() const override;
    void SetDeleteCaption(const QString& caption) override;
    void EnableDelete() override;
    void EnablePrint() override;
    void SetScreenCaption(const QString& caption) override { setWindowTitle(caption); }
    void EnableNoticeTimer() override;
    void ShowBesideNavigator() override;

    // The box of that name; null when the screen has none.
    QLineEdit* box(const QString& name) const;

    // --- the members every return screen shares (after setReturnScreen) ---
    // Empties the boxes the form's box table names for that depth and hides the saved
    // notice.
    void clearDepth(ClearDepth depth);
    // Each bound box of the box table with its column (FSTR), then the record number
    // (FSTR) and the payer and recipient keys (FLONG).
    QList<BoundBox> boundBoxes() const;
    // The saved return the navigator names, through a fresh binder; amounts formatted.
    // False when no row matched.
    bool loadReturnRecord();
    // The screen's values as the record module reads them.
    ReturnValues valuesFromScreen() const;
    // The amount boxes shown formatted; the TIN kind set from the recipient TIN box.
    void formatAmounts();
    // The first return of a recipient on file: record number "1".
    void insertFirstReturn();
    // Writes the return: true once its row has been stored.
    bool updateReturn();
    // Saves the new return on the screen (and its recipient when not on file).
    void saveNewReturn();
    // Refills the transaction list.
    void showTransactionLines();
    // The checks before saving; false after the first failure's message, with the focus
    // in its box.
    bool verifyReturn();
    // Asks about unsaved data; true when the user stays to save.
    bool askAboutUnsavedData();
    // The TIN the return on the screen is stored under.
    const QString& currentTin() const { return m_currentTin; }
    void setCurrentTin(const QString& tin) { m_currentTin = tin; }
    // The role a box was made with.
    EntryBoxRole roleOf(const QLineEdit* box) const { return m_roles.value(box); }

    // Controls every entry screen has.
    QLabel* lblRecordUpdated;
    QTimer* Timer1;
    QPushButton* cmdDelete;
    QPushButton* cmdCompPrint;
    QPushButton* cmdNew;
    QPushButton* cmdSave;

public Q_SLOTS:
    // The saved notice's blink: red (for an added-notice) or plain on the first tick,
    // hidden on the second.
    void Timer1_Timer();
    // The screen's own record buttons press the navigator's.
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();

protected:
    // Makes a box with its member name as objectName; maxLength 0 leaves it unlimited.
    QLineEdit* makeBox(const char* name, const EntryBoxRole& role, int maxLength = 0);
    // The boxes the navigator tests: payer box, recipient TIN box, void box.
    void setKeyBoxes(QLineEdit* payer, QLineEdit* recipientTin, QLineEdit* voidBox);
    void setPartyBoxes(const PartyBlockBoxes& boxes) { m_party = boxes; }
    // The form's facts and record module for the shared members, with the screen's
    // transaction list and its tax-count label (shown while the recipient is on file).
    void setReturnScreen(const ReturnForm& form, ReturnModule module, QComboBox* transactions, QLabel* taxCount);
    const ReturnForm* returnForm() const { return m_form; }

    // The boxes of the box table's amount kind.
    QList<QLineEdit*> amountBoxes() const;
    // After a stored save: the transaction list refilled, the amounts formatted, no
    // unsaved edits.
    virtual void afterReturnSave(const ReturnValues& values);
    // Nothing was stored: the edits stay unsaved and the user is told so.
    virtual void returnSaveFailed();
    const PartyBlockBoxes& partyBoxes() const { return m_party; }

    // A typed value counts as an unsaved edit while a recipient TIN is shown.
    void markEdited();
    // Empties the boxes in the order given (a value set by code is not an edit).
    static void clearBoxes(const QList<QLineEdit*>& boxes);
    // Puts the focus back into a box without running the leave step of the box the
    // focus comes from.
    void refocus(QLineEdit* box);
    // The saved notice: shown with its text, the blink timer started.
    void showSavedNotice(const QString& text);
    // The text of the added-notice, which blinks red ("New 1099-MISC form added.").
    virtual QString addedNoticeText() const;

    // The navigator's state; an empty state when no navigator is attached.
    const NavigatorState& navigatorState() const;
    // The navigator's payer key as text (txtCompID); empty when none is chosen.
    QString navigatorPayerKeyText() const;

    // Per-box hooks a screen overrides; the defaults run the rules of the box's kind.
    // Returns false when the box refused what it holds (the focus is back in it).
    virtual bool boxLeft(QLineEdit* box);
    virtual void boxEntered(QLineEdit* box);
    virtual void boxClicked(QLineEdit* box);
    // An amount box whose leave step is skipped for now (state income without a payer).
    virtual bool amountLeaveSkipped(const QLineEdit* box) const { (void)box; return false; }
    // The state code box left: the screen checks it against the state tables.
    virtual bool stateCodeLeft(QLineEdit* box) { (void)box; return true; }
    // The state number box left: the pair check of its line.
    virtual void stateNumberLeft(QLineEdit* box) { (void)box; }

    // Leave steps of the kinds.
    bool leaveAmount(QLineEdit* box);
    void leaveRecipientTin(QLineEdit* box);

    // The payer and recipient blocks from TempInfo. The payer TIN rule picks Comp_ID, or
    // E_SSN when the payer has no EIN; the city lines are built from the pieces.
    void loadPayerBlock();
    void loadPartyBlocks(const QString& currentTin);
    // A saved row through a fresh binder: every box gets its column, names and
    // addresses shown with apostrophes again. False when no row matched.
    bool loadBoundRow(const QList<BoundBox>& boxes, const QString& table, const QString& where,
                      const QVariantList& values);

    // Stored double quotes back into apostrophes in the name and address boxes.
    void showPartyNames();
    // Drops the return binder and the payer-and-recipient binder (the payer binder stays).
    void releaseBindings();

    // The payer and recipient editors, opened modally (Click and key rules of the
    // blocks).
    void openPayerEditor();
    void openRecipientEditor();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    DBObj& m_db;
    Prompter& m_prompter;

private:
    bool keyTyped(QLineEdit* box, QKeyEvent* event);
    bool partyKey(QLineEdit* box, QChar typed);
    RecipientScreenHost* peopleHost();
    QString payerTinColumn() const;
    void showPayerCityLine(bool afterRecipientLoad);
    void showRecipientCityLine(const QString& currentTin);

    QString m_formKey;
    QString m_formTitle;
    EntryScreenHost* m_host = nullptr;
    NavigatorLink* m_navigator = nullptr;
    bool m_bChange = false;
    bool m_refocusing = false;
    QHash<const QLineEdit*, EntryBoxRole> m_roles;
    QPointer<QLineEdit> m_payerBox;
    QPointer<QLineEdit> m_tinBox;
    QPointer<QLineEdit> m_voidBox;
    PartyBlockBoxes m_party;
    std::unique_ptr<CForm> m_payerBinding;
    std::unique_ptr<CForm> m_partyBinding;
    std::unique_ptr<CForm> m_returnBinding;
    std::unique_ptr<RecipientScreenHost> m_ownPeopleHost;
    const ReturnForm* m_form = nullptr;
    ReturnModule m_module;
    QPointer<QComboBox> m_transactions;
    QPointer<QLabel> m_taxCount;
    QString m_currentTin;
};
