#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "BoxControls.h"
#include "BoxEventFilter.h"
#include "ReturnEntryScreen.h"
#include "NavigatorState.h"
#include "ReturnForm.h"
#include "ReturnValues.h"
#include "ReturnBinding.h"
#include "ScreenActivation.h"
#include "ScreenFrame.h"
#include "VoidReach.h"

class BoxBehaviour;
class DBObj;
class EntryScreenHost;
class NavigatorLink;
class PartyBlockLoader;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SavedNotice;
struct UpdateContext;

// The entry screen every return form is built on. It makes its boxes from the form's
// box table (BoxControls), runs their rules (BoxBehaviour: key filters, entering and
// leaving, clicks, the lines), empties them at the three clear depths, loads the payer
// and recipient blocks from the hand-over table and a saved return through a binder,
// saves through the shared record module, blinks the saved notice and hands its New,
// Save and Delete buttons and its void box to the navigator beside it. A form's screen
// adds its layout (where each box sits) and its named members.
class EntryScreenWidget : public QWidget,
                          public ReturnEntryScreen,
                          public ScreenFrame,
                          public ScreenActivation,
                          public VoidReach,
                          private BoxEventSink {
    Q_OBJECT
public:
    EntryScreenWidget(DBObj& db, Prompter& prompter, const ReturnForm& form, QWidget* parent = nullptr);
    ~EntryScreenWidget() override;

    void setHost(EntryScreenHost* host) { m_host = host; }
    EntryScreenHost* host() const { return m_host; }
    NavigatorLink* navigator() const { return m_navigator; }
    const ReturnForm& form() const { return m_form; }
    DBObj& db() const { return m_db; }
    Prompter& prompter() const { return m_prompter; }

    // --- EntryScreen ---
    QString FormKey() const override { return m_form.FormKey; }
    void AttachNavigator(NavigatorLink* navigator) override { m_navigator = navigator; }
    bool bChange() const override { return m_bChange; }
    void SetBChange(bool changed) override { m_bChange = changed; }
    void FullClear() override;
    void RecipientClear() override;
    void ReturnClear() override;
    void TaxClear() override;
    void SetTin(const QString& tin) override { m_currentTin = tin; }
    void BindRecord() override;
    void LoadPayer() override;
    void LoadRecipient() override;
    bool Insert() override { return insertFirstReturn(); }
    bool Update() override { return updateReturn(); }
    bool Verify() override { return verifyReturn(); }
    bool SaveNew() override { return saveNewReturn(); }
    bool DataEdited() override { return askAboutUnsavedData(); }
    void HideAmount() override {}
    void TaxCount() override {}
    QString PayerBoxText() const override { return boxText(m_form.PayerNameBox); }
    QString PayerKeyText() const override { return boxText(m_form.PayerKeyBox); }
    QString RecipientTinText() const override { return boxText(m_form.TinBox); }
    QString VoidMark() const override { return boxText(m_form.VoidBox); }
    void SetVoidMark(const QString& mark) override { setBoxText(m_form.VoidBox, mark); }
    bool TaxCountShown() const override;
    QString BoxText(const QString& box) const override { return boxText(box); }
    void FocusBox(const QString& box) override;
    void EnterNewMode() override { enterNewMode(); }
    void LeaveNewMode() override { leaveNewMode(); }
    void SetSaveCaption(const QString& caption) override;
    void EnableSave() override;
    void EnableNew() override;
    bool NewEnabled() const override;
    void SetDeleteCaption(const QString& caption) override { setDeleteCaption(caption); }
    void EnableDelete() override;
    void EnablePrint() override;
    void SetRecordNumberText(const QString& text) override { setBoxText(m_form.RecordBox, text); }
    void SetIndexText(const QString& text) override { setBoxText(QStringLiteral("txtIndex"), text); }
    void EnableCorrected() override;
    void SetScreenCaption(const QString& caption) override { setWindowTitle(caption); }
    void EnableNoticeTimer() override;
    void ShowBesideNavigator() override;

    // --- VoidReach ---
    // What the update of the shown return writes as a void: the recipient's rows of the
    // form table and every void row of it, the recipient's and the payer's own rows, the
    // return's account-number rows, the payer's e-file log row of the form and its
    // state-ID rows; for a W-2 also the payer's W-3 rows and the W-3 work rows.
    std::optional<VoidScope> VoidScopeOfShownReturn() const override;

    // The text box of that name; null when the screen has none.
    QLineEdit* box(const QString& name) const { return m_controls.line(name); }
    // The control of that name (a text box or a list); null when none.
    QWidget* control(const QString& name) const { return m_controls.control(name); }
    QString boxText(const QString& name) const { return m_controls.text(name); }
    void setBoxText(const QString& name, const QString& text) const { m_controls.setText(name, text); }

    // --- the members every return screen shares ---
    // Empties the boxes the form's box table names for that depth, in the table's order
    // (the recipient clear of a form that says so: the return's boxes first), and hides
    // the saved notice unless the form keeps it at that depth.
    void clearDepth(ClearDepth depth);
    // Each bound box of the box table with its column (FSTR), then the record number
    // (FSTR) and the payer and recipient keys (FLONG).
    QList<BoundBox> boundBoxes() const { return m_binding->boundBoxes(); }
    // The saved return the navigator names, through a fresh binder; amounts formatted.
    // False when no row matched.
    bool loadReturnRecord();
    // The screen's values as the record module reads them.
    ReturnValues valuesFromScreen() const;
    // The amount boxes shown formatted; the TIN kind set from the recipient TIN box.
    void formatAmounts();
    // Stored double quotes shown as apostrophes in the payer's and recipient's name and
    // address boxes and the form's further quoted boxes.
    void showNames();
    // The first return of a recipient on file: record number "1". False when nothing
    // was stored (the user was told).
    bool insertFirstReturn();
    // Writes the return: true once its row has been stored. On a failure the user is
    // told, nothing was stored and the edits stay on the screen, unsaved.
    bool updateReturn();
    // Saves the new return on the screen (and its recipient when not on file).
    bool saveNewReturn();
    // The keys a new return's save gives the screen (the recipient's, the record's, the
    // TIN it was saved under), as they stand before it: work of the same unit after the
    // save that is not kept puts them back, as nothing of the save is kept.
    struct KeysBeforeSave {
        QString PersId, Record, Tin;
    };
    KeysBeforeSave keysBeforeSave() const;
    void putKeysBack(const KeysBeforeSave& keys);
    // Refills the transaction list.
    void showTransactionLines();
    // The checks before saving; false after the first failure's message, with the focus
    // in its box (or where it was, when the check names none).
    bool verifyReturn();
    // The amount rule of every form alone (CheckAmountBoxes), for a screen whose save
    // runs no check before it: false after its message, with the focus in the box.
    bool amountsTaken();
    // Asks about unsaved data; true when the user stays to save. The one rule of every
    // return screen: the edits typed while a recipient's TIN is shown ask before they are
    // lost; the form gives the question's words (unsavedDataQuestion).
    bool askAboutUnsavedData();
    // The form's notice that its recipient's TIN should be an SSN (EinFormNotice), when it
    // has one.
    void showEinFormNotice();
    // Fills each state line's number from the payer's StateID row of its state.
    void setStateIds();
    // Drops the return binder and the hand-over binders.
    void releaseBindings();
    // The TIN the return on the screen is stored under.
    const QString& currentTin() const { return m_currentTin; }
    // An unsaved edit while a recipient TIN is shown: the user's edit of a box that marks
    // changes runs it, and so does the program's change of one where the form says so
    // (the loads, the full clear and a save end by clearing the mark).
    void markEdited();
    // The user changed what the screen shows (a box typed into or picked, a mark or the
    // corrected box clicked): the navigator hears of it, and withdraws the Undelete it
    // offers for the return the screen showed. The program's own changes are no edit.
    void editedByUser();
    // Shows a placeholder in a box, or takes it away (the empty text): a change that
    // marks the screen changed only where the form says a placeholder does.
    void writePlaceholder(QLineEdit* line, const QString& text);
    // Shows an amount box's bare amount on entering it: a change that marks the screen
    // changed only where the form says the entry layout does.
    void writeAmountEntryText(QLineEdit* line, const QString& text);
    // Puts the focus back into a box, its text selected unless `selected` says not,
    // without running the leave step of the box the focus comes from.
    void refocus(QWidget* box, bool selected = true);
    // Puts the focus into a box as entering it does (its entry step runs: a bare amount,
    // its text selected), without running the leave step of the box the focus comes from.
    void refocusEntering(QWidget* box);
    // The navigator's state; an empty state when no navigator is attached.
    const NavigatorState& navigatorState() const;
    // The navigator's payer key as text (txtCompID); empty when none is chosen.
    QString navigatorPayerKeyText() const;

public Q_SLOTS:
    void Form_Load();
    void Form_Activate() override;
    // The saved notice's blink.
    void Timer1_Timer();
    // The screen's own record buttons press the navigator's.
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    // Asks about unsaved data, then hands the screen over to the print screen.
    void cmdCompPrint_Click();
    void lblInstruction_Click();
    void txtVoid_Click();
    void txtCorrected_Click();
    // The TIN kind changed (the user's click or the screen's setting): its caption, and
    // the TIN's digits laid out as an SSN or an EIN; a TIN without digits ("APPLIED FOR")
    // is left as it is.
    void chkSSN_Click();

protected:
    // What a form adds to the shared steps; each does nothing unless overridden.
    // After a clear of that depth.
    virtual void afterClear(ClearDepth depth) { (void)depth; }
    // After a box's own leave rule accepted what it holds (a form's cross-box rule).
    virtual void afterBoxLeft(const QString& box) { (void)box; }
    // After a saved return was loaded.
    virtual void afterLoad() {}
    // The amount boxes shown in their display form (a load or a save); a form whose own
    // pass does more calls this one from it.
    virtual void formatAmountBoxes();
    // After the amounts were shown formatted (a load or a save): the form's own display
    // forms of its other boxes.
    virtual void afterFormat() {}
    // After the shared steps of entering a box (the focus came into it).
    virtual void afterBoxEntered(const QString& box) { (void)box; }
    // After the shared steps of a click on a box, or the user's pick in a code list (the
    // same entry again included).
    virtual void afterBoxClicked(const QString& box) { (void)box; }
    // Leaving an amount box whose length the form takes, before its text is formatted:
    // the form's own steps may change the text; false ends the leave there, the text
    // unformatted and afterBoxLeft not run.
    virtual bool amountLeaving(const QString& box)
    {
        (void)box;
        return true;
    }
    // The question about unsaved data, in the form's words; none: nothing is asked and
    // the edits stay.
    virtual std::optional<Message> unsavedDataQuestion() const { return m_form.dataEditedQuestion(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class BoxBehaviour;

    // BoxEventSink
    bool boxKeyTyped(QWidget* box, QChar typed) override;
    void boxEntered(QWidget* box) override;
    bool boxLeft(QWidget* box) override;
    void boxClicked(QWidget* box) override;

    // A box that marks changes changed, by the user or by the program.
    void boxChanged();
    // Writes a box's text as the program's change, which marks the screen only when
    // `marks` holds (and the form's program changes mark at all).
    void writeUnlessUnmarked(QLineEdit* line, const QString& text, bool marks);
    // Each code list whose entries come from a table column takes them afresh.
    void fillCodeLists();
    // A box left with a value hands the navigator's working position to txtIndex.
    void copyWorkingIndex(const Box& row);
    // After a stored save, once it is committed: its notice shown (none when empty), the
    // transaction list refilled, the amounts formatted, no unsaved edits.
    void afterReturnSave(const QString& notice);
    // What a save reads beyond the boxes; the 1096 rebuild after a void shows what it
    // writes in the main window's progress display.
    UpdateContext saveContext() const;
    // Nothing was stored: the edits stay unsaved and the user is told so.
    void returnSaveFailed();

    DBObj& m_db;
    Prompter& m_prompter;
    const ReturnForm m_form;
    EntryScreenHost* m_host = nullptr;
    NavigatorLink* m_navigator = nullptr;
    bool m_bChange = false;
    bool m_writingUnmarked = false;
    BoxControls m_controls;
    BoxEventFilter* m_events = nullptr;
    SavedNotice* m_notice = nullptr;
    std::unique_ptr<BoxBehaviour> m_behaviour;
    std::unique_ptr<PartyBlockLoader> m_party;
    std::unique_ptr<ReturnBinding> m_binding;
    QString m_currentTin;
};
