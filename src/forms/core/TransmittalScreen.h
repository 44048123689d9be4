#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

#include "BoxEventFilter.h"
#include "NavigatorLink.h"
#include "Prompter.h"
#include "ScreenActivation.h"
#include "SummaryEntryScreen.h"
#include "TypedEntry.h"

class CForm;
class DBObj;
class EntryScreenHost;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTimer;

// What a transmittal screen's box does with typed keys.
enum class TransmittalKeys {
    Free,     // every key
    Upper,    // typed letters become capitals
    Phone,    // the telephone mask (PhoneTyped)
    Money,    // digits, the point, Backspace and Tab
    Mark,     // an "X" box: "X" or "x" marks it as a click does, every other key is dropped
};

// One text box of a transmittal screen and the column of its work row it is bound to.
struct TransmittalBox {
    QString column;    // empty: not bound
    bool number = false;
};

// A group of "X" boxes of which at most one holds "X". A click on, or "X" typed into, one
// of them empties the group (and `alsoEmptied`) and then ticks it.
struct TransmittalMarkGroup {
    QStringList marks;        // the group, in the order it is emptied
    QStringList alsoEmptied;  // boxes emptied with the group that are not part of it
    bool clickOnTickedEmpties = true; // false: a click on a ticked box changes nothing
};

// What the W-3 and 1096 screens share: their boxes made by name, the key rules and the
// select-all of their boxes, the change flag, the filing-method list, Save (the
// navigator's Save) and Print, the "form updated." notice and its timer, the binding of
// the payer's work row, and the unsaved-data question at Print and at the close box.
// A screen adds its layout, its groups of marks and its members.
class TransmittalScreen : public QWidget, public SummaryEntryScreen, public ScreenActivation, protected BoxEventSink {
    Q_OBJECT
public:
    TransmittalScreen(DBObj& db, Prompter& prompter, QString formKey, QString title, QString updatedNotice,
                      QWidget* parent = nullptr);
    ~TransmittalScreen() override;

    void setHost(EntryScreenHost* host) { m_host = host; }
    DBObj& db() const { return m_db; }
    Prompter& prompter() const { return m_prompter; }

    // --- EntryScreen ---
    QString FormKey() const override { return m_formKey; }
    void AttachNavigator(NavigatorLink* navigator) override { m_navigator = navigator; }
    bool bChange() const override { return m_bChange; }
    void SetBChange(bool changed) override { m_bChange = changed; }
    bool Verify() override { return true; }
    // The question of the close box: asked only while the edits belong to a transmittal
    // on the screen.
    bool DataEdited() override { return confirmUnsaved(editsAreShown()); }
    QString BoxText(const QString& name) const override;
    void ShowBesideNavigator() override;

    // The box of a name (null when the screen has none) and its text.
    QLineEdit* box(const QString& name) const;
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);
    // Every box's text by name.
    QHash<QString, QString> texts() const;
    // The screen's groups of marks of which at most one is ticked.
    const QList<TransmittalMarkGroup>& markGroups() const { return m_markGroups; }
    // The most characters the user may type or paste into a box (0: no limit of its own).
    int typingLimit(const QLineEdit* box) const { return m_typedLimits.value(const_cast<QLineEdit*>(box)); }

    QComboBox* cboMethod = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCompPrint = nullptr;
    QLabel* lblFormYear = nullptr;
    QLabel* lblRecordUpdated = nullptr;
    QTimer* Timer1 = nullptr;
    // The link to the form's instruction sheet; null on a screen without one.
    QLabel* lblInstruction = nullptr;

    // The notice after a save: shown, then hidden at the second tick of Timer1.
    void showUpdatedNotice();
    void Timer1_Timer();
    int blinkTicks() const { return m_blinkTicks; }

    // The question before Print or a close the user asks for (the close box, Ctrl+F4, a
    // command that closes the screens); True when the user answered Yes (stay and save
    // first). `shown`: a transmittal is on the screen; without one the change flag is
    // dropped and nothing is asked.
    bool confirmUnsaved(bool shown);

public Q_SLOTS:
    void cmdSave_Click();
    void cmdCompPrint_Click();
    // Opens the instruction sheet in the program's Instructions folder.
    void lblInstruction_Click();

protected:
    // Makes a box: its name (objectName), typing limit (0: none), locked or not (a locked
    // box takes no typing and looks read-only; a mark the screen ticks on a click is made
    // read-only by its screen instead, and looks as a box that takes input), key rule,
    // whether its changes set bChange and whether entering it selects its text.
    QLineEdit* addBox(const QString& name, int maxLength = 0, bool locked = false,
                      TransmittalKeys keys = TransmittalKeys::Free, bool tracked = false, bool selectOnEntry = true);
    // Makes the link lblInstruction ("Official W-3  IRS Instructions") to an instruction
    // sheet ("iw2-w3-w2c-w3c.pdf"), opened by a click on it; the screen places it.
    QLabel* makeInstructionLink(const QString& caption, const QString& sheet);
    // Limits what the user types or pastes into a box to `limit` characters; the program
    // may set a longer text. A key is judged by the box's key rule first: only a character
    // the rule leaves to the box, or types itself (typeWithinLimit), stops at the limit.
    void limitTyping(QLineEdit* box, int limit);
    // What a key rule types into a box itself (a capital for a small letter): put in at
    // the caret in place of the selection, unless it would take the box past its typing
    // limit. True when it went in.
    bool typeWithinLimit(QLineEdit* box, const QString& text);
    // The check of the amount boxes before a save, by the rule of every form: the first
    // box the user can type into that holds what is no amount, or more digits before the
    // point than amountDigits(), is refused with its message and takes the focus; false
    // then, and nothing may be stored.
    bool amountsTaken();
    virtual int amountDigits() const { return 10; }
    // Whether "-0-" stands for a zero in this screen's amount boxes; elsewhere it is no
    // amount.
    virtual bool zeroMarkTaken() const { return false; }
    // The refusal of an amount too large for the screen's boxes; every other refusal of a
    // money box (no amount, a pasted text it does not take) carries its title.
    virtual Message amountRefusal() const;
    // The width of a text column of a table of the data file; 0 when it has none.
    static int columnWidth(const QString& table, const QString& column);
    // Makes `group` exclusive; its boxes are mark boxes already made.
    void addMarkGroup(const TransmittalMarkGroup& group);
    // The boxes in the order they were made.
    const QStringList& boxNames() const { return m_names; }
    NavigatorLink* navigator() const { return m_navigator; }
    // Leaving the screen for the navigator: the navigator's commands act for this form
    // (lblForm set to the screen's form key).
    void nameFormOnNavigator();
    // The navigator's New and Delete disabled.
    void disableNavigatorNewAndDelete();
    // The navigator's state; an empty one without a navigator.
    const NavigatorState& navigatorState() const;

    // Binds the named boxes to the columns of `table` and loads the payer's row.
    bool bindRow(const QString& table, const QList<std::pair<QString, QString>>& columns,
                 const QStringList& numberColumns, qint64 payerKey);
    // The two halves of bindRow: a new binding of the boxes to the payer's row, then its
    // load (false, no box changed, without a binding or a row).
    bool bindColumns(const QString& table, const QList<std::pair<QString, QString>>& columns,
                     const QStringList& numberColumns, qint64 payerKey);
    bool loadBoundRow();
    void releaseBinding();
    // Drops the binding as the screen closes.
    void ClearLineObjs() { releaseBinding(); }

    // What a change of a tracked box asks: a transmittal is on the screen.
    virtual bool transmittalShown() const = 0;
    // What the unsaved-data question asks before it is put: the edits belong to a
    // transmittal on the screen.
    virtual bool editsAreShown() const { return transmittalShown(); }
    // A click on, or "X" typed into, a mark box.
    virtual void markChosen(QLineEdit* mark) { (void)mark; }
    // A character typed into a box, as the box's key rule takes it: true when the key is
    // used up (dropped, or typed by the screen itself).
    virtual bool keyTyped(QWidget* box, QChar typed);
    // What typing one character into a box does, by the same rule: what the user pastes,
    // drops or composes into a box goes in as typing its characters one by one would put
    // them. A step that refuses leaves each character to keyTyped, as a key (a mark
    // ticks); the others change the box's text alone.
    virtual TypingStep typingStep(QLineEdit* box, const BoxTyping& at, QStringView character) const;
    // Leaving and entering a box, after the shared rules; false refuses the leave.
    virtual bool leftBox(QLineEdit* box) { (void)box; return true; }
    virtual void enteredBox(QLineEdit* box) { (void)box; }
    // Print: what the screen hands the print screen before it opens.
    virtual void beforePrint() {}
    // The screen's opening steps (Form_Load): run once in the screen's life, at its first
    // showing; a window restored from its minimised state is not opened again.
    virtual void Form_Load() {}

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // BoxEventSink
    void boxEntered(QWidget* box) override;
    bool boxLeft(QWidget* box) override;
    void boxClicked(QWidget* box) override;

    EntryScreenHost* m_host = nullptr;
    BoxEventFilter* m_filter = nullptr;
    QGridLayout* m_grid = nullptr;

private:
    DBObj& m_db;
    Prompter& m_prompter;
    QString m_formKey;
    QString m_title;
    QString m_updatedNotice;
    QString m_instructionSheet;
    NavigatorLink* m_navigator = nullptr;
    bool m_bChange = false;
    bool m_loaded = false;
    int m_blinkTicks = 0;
    QHash<QString, QLineEdit*> m_boxes;
    QHash<QLineEdit*, TransmittalKeys> m_keys;
    QHash<QLineEdit*, bool> m_selectOnEntry;
    QHash<QLineEdit*, int> m_typedLimits;
    QStringList m_names;
    QList<TransmittalMarkGroup> m_markGroups;
    std::unique_ptr<CForm> m_binding;

    bool boxKeyTyped(QWidget* box, QChar typed) final;
    // The box holds its typing limit: a character more would pass it.
    bool atTypingLimit(const QLineEdit* box, qsizetype adding) const;
    const TransmittalMarkGroup* markGroupOf(const QString& name) const;
    // What the user puts into a box other than key by key goes through its typing step,
    // within its typing limit.
    void guardEntries(QLineEdit* made, TransmittalKeys keys);
    // An entry whose typing step refused it, typed key by key through keyTyped.
    void typeAsKeys(QLineEdit* made, const QString& entered);
    // The group emptied, then `mark` ticked.
    void tickInGroup(const TransmittalMarkGroup& group, QLineEdit* mark);
};
