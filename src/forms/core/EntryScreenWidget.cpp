/*
 * Runs a return entry screen from a ReturnForm description: the constructor builds the boxes and
 * wires their events, and the methods pass work between boxes, navigator and record functions. Box
 * events go through BoxBehaviour first and then to the form's own hooks. Three pieces of state tie
 * the steps together: the box controls, the TIN the return is stored under, and the unsaved-edit
 * mark. Loads, full clears and saves write boxes themselves, which can set that mark, so they drop
 * it as their last step. Host and navigator are attached after construction and may be null, so
 * they are tested before use.
 */
#include "EntryScreenWidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

#include "AmountBox.h"
#include "BoxBehaviour.h"
#include "CodeLists.h"
#include "DBObj.h"
#include "EntryScreenHost.h"
#include "FormCells.h"
#include "FormSweep.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "PartyBlockLoader.h"
#include "PayerScreenQueries.h"
#include "SaveOutcome.h"
#include "ReturnChecks.h"
#include "ReturnRecord.h"
#include "SavedNotice.h"
#include "ScreenFonts.h"
#include "ScreenValues.h"
#include "TextHelpers.h"
#include "TinFormats.h"
#include "UserEntry.h"

// The database and the prompter are held by reference and must outlive the screen. The form is
// copied into a const member, so references into it stay good for the screen's whole life.
EntryScreenWidget::EntryScreenWidget(DBObj& db, Prompter& prompter, const ReturnForm& form, QWidget* parent)
    : QWidget(parent)
    , m_db(db)
    , m_prompter(prompter)
    , m_form(form)
{
    setObjectName(QStringLiteral("frm") + m_form.FormKey);
    setWindowTitle(m_form.ScreenCaption);
    // The screen's face, which its labels, buttons and boxes take unless they are given
    // another.
    if (m_form.CaptionFace)
        setFont(ScreenFonts::inFace(font(), *m_form.CaptionFace));
    // The filter has to exist before the loop below hands it the boxes. Only the box controls are
    // given to it here; the frame's buttons and labels are not.
    m_events = new BoxEventFilter(*this, this);
    m_notice = new SavedNotice(*this, m_form.addedNotice(), m_form.NoticeStays);
    lblRecordUpdated = m_notice->label();
    Timer1 = m_notice->timer();
    m_controls.build(*this, m_form);
    for (QWidget* control : m_controls.all())
        m_events->watch(control);
    makeFrameControls(*this, m_form.Caption, !m_form.InstructionSheet.isEmpty(), m_form.TaxCountText);
    for (QWidget* control : frameControls())
        FormCells::drawIn(control, UsualLook(control->objectName()));
    // A QLabel has no clicked signal, so the screen filters the label's events itself and acts on
    // the mouse release in eventFilter.
    lblInstruction->installEventFilter(this);
    if (!m_form.ShowsFormYear)
        lblFormYear->hide();
    connect(cmdNew, &QPushButton::clicked, this, &EntryScreenWidget::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &EntryScreenWidget::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &EntryScreenWidget::cmdDelete_Click);
    connect(cmdCompPrint, &QPushButton::clicked, this, &EntryScreenWidget::cmdCompPrint_Click);
    // Checked before toggled is connected further down, so this first setting does not run
    // chkSSN_Click.
    if (m_form.TinKind != TinKindBox::None)
        chkSSN->setChecked(true);
    chkSSN->setEnabled(m_form.tinKindClickable());
    chkSSN->setVisible(m_form.tinKindShown());
    // toggled also fires when the program changes the state, so formatAmounts setting the kind
    // lays the TIN out again; setting the state it already has fires nothing.
    if (m_form.tinKindLaysOut())
        connect(chkSSN, &QCheckBox::toggled, this, &EntryScreenWidget::chkSSN_Click);
    // The box event methods use m_behaviour without a null test, so it has to stand before the
    // first key, focus or click reaches a box.
    m_behaviour = std::make_unique<BoxBehaviour>(*this);
    m_party = std::make_unique<PartyBlockLoader>(*this);
    m_binding = std::make_unique<ReturnBinding>(m_db, m_prompter, m_form, m_controls);
    m_controls.guardEntries(m_form, [this](const Box& row, const UserEntry& entry) {
        m_prompter.show(UserEntryRefusal(m_form, row, entry));
    });
    // A mark pasted or dropped into a box of a group empties the others, as a key typed
    // there does (the key's own path empties them before its filter runs).
    for (const ExclusiveMarks& group : m_form.Lines.ExclusiveMarkGroups) {
        if (!group.TypingExclusive)
            continue;
        for (const QString& name : group.Boxes) {
            if (QLineEdit* line = m_controls.line(name)) {
                // textEdited comes from the user's edits and not from setText, so emptying the
                // other boxes does not call this handler again. The group is captured by
                // reference, which holds because it lives in the const m_form; the box name is
                // captured as a copy.
                connect(line, &QLineEdit::textEdited, this, [this, &group, name](const QString& text) {
                    // Deleting a mark leaves the rest of the group as it is; only a box that now
                    // holds text empties the others.
                    if (text.isEmpty())
                        return;
                    for (const QString& other : group.Boxes) {
                        if (other != name)
                            setBoxText(other, QString());
                    }
                });
            }
        }
    }
    // Three routes stay apart: a user's edit of a marking box sets the unsaved mark, a user's edit
    // of any box tells the navigator, and a change from either side goes to boxChanged, which
    // marks only when the form counts the program's changes.
    m_controls.onUserEdit(*this, [this] { markEdited(); });
    m_controls.onAnyUserEdit(*this, [this] { editedByUser(); });
    // clicked, unlike toggled, is not emitted by setChecked, so a load that sets the TIN kind is
    // not reported to the navigator as a user's edit.
    connect(chkSSN, &QCheckBox::clicked, this, &EntryScreenWidget::editedByUser);
    m_controls.onChange(*this, [this] { boxChanged(); });
    m_controls.onPick(*this, [this](const QString& name) { afterBoxClicked(name); });
}

// Defined here because the header only forward-declares BoxBehaviour and PartyBlockLoader, and
// unique_ptr needs the complete types to delete them.
EntryScreenWidget::~EntryScreenWidget() = default;

// ---- the frame ----

void EntryScreenWidget::Form_Load()
{
    lblFormYear->setText(QStringLiteral("2015"));
    if (m_host && m_form.ShowsMainStatus)
        m_host->setMainStatus(m_form.ScreenCaption);
    // The constructor does not fill the code lists, so they stay without their table entries until
    // Form_Load runs. Filling comes before the clear, and the mark is dropped last, after the
    // steps that write boxes.
    fillCodeLists();
    FullClear();
    Timer1->stop();
    gBlinkTicks = 0;
    SetBChange(false);
}

void EntryScreenWidget::fillCodeLists()
{
    for (const Box& each : m_form.Boxes->boxes()) {
        QComboBox* list = m_controls.list(each.Name);
        if (!list || each.CodesTable.isEmpty())
            continue;
        // A table that cannot be read leaves the list with its empty entry only.
        const std::optional<QStringList> entries = FillListFromColumn(m_db, each.CodesTable, each.CodesColumn);
        // Emptied first, so that a second load does not add the entries twice.
        list->clear();
        list->addItems(entries.value_or(QStringList{QString()}));
        // A combo box selects its first item when items go into an empty list; -1 takes that
        // selection away, so no code looks chosen.
        list->setCurrentIndex(-1);
    }
}

void EntryScreenWidget::Form_Activate()
{
    if (m_host && m_form.ShowsMainStatus)
        m_host->setMainStatus(m_form.ScreenCaption);
}

void EntryScreenWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event arrives both when the window gains and when it loses activation; the second test
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void EntryScreenWidget::closeEvent(QCloseEvent* event)
{
    // Closed by the user (the window's frame, its close button, Ctrl+F4 or the main
    // window's close): ask about unsaved data first. A close by the program never asks.
    if (!ClosedByProgram(this) && DataEdited()) {
        event->ignore();
        return;
    }
    releaseBindings();
    if (m_host)
        m_host->unloadNavigator();
    event->accept();
}

void EntryScreenWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The status panel names the form alone, also where the window's caption says more.
    if (m_host && m_form.ShowsMainStatus)
        m_host->setMainStatus(m_form.ScreenCaption);
}

bool EntryScreenWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse button's release counts, and returning true ends the event here, so the label does
    // not handle it as well.
    if (watched == lblInstruction && event->type() == QEvent::MouseButtonRelease) {
        lblInstruction_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EntryScreenWidget::lblInstruction_Click()
{
    if (m_host && !m_form.InstructionSheet.isEmpty())
        m_host->openInstructionSheet(m_form.InstructionSheet);
}

void EntryScreenWidget::cmdCompPrint_Click()
{
    // True from DataEdited means the user chose to stay and save. It is called before the host
    // test, so the question can appear even when no host is set.
    if (DataEdited() || !m_host)
        return;
    // The unload closes this screen, and the events let run afterwards delete it: the
    // host goes on alone, and nothing of the screen is touched once it has started.
    EntryScreenHost* host = m_host;
    host->printFromScreen(EntryScreenHost::EventsBeforePrint::LetRun);
}

// ---- the contract's buttons and boxes ----

bool EntryScreenWidget::TaxCountShown() const
{
    // isHidden reports the label's own hide state. isVisible would also be false whenever the
    // screen itself is not on show, and saveNewReturn relies on the same distinction.
    return !lblTaxCount->isHidden();
}

void EntryScreenWidget::FocusBox(const QString& name)
{
    if (QWidget* found = control(name))
        found->setFocus(Qt::OtherFocusReason);
}

void EntryScreenWidget::SetSaveCaption(const QString& caption)
{
    cmdSave->setText(caption);
}

void EntryScreenWidget::EnableSave()
{
    cmdSave->setEnabled(true);
}

void EntryScreenWidget::EnableNew()
{
    cmdNew->setEnabled(true);
}

bool EntryScreenWidget::NewEnabled() const
{
    return cmdNew->isEnabled();
}

void EntryScreenWidget::EnableDelete()
{
    cmdDelete->setEnabled(true);
}

void EntryScreenWidget::EnablePrint()
{
    cmdCompPrint->setEnabled(true);
}

void EntryScreenWidget::EnableCorrected()
{
    if (QWidget* corrected = control(m_form.CorrectedBox))
        corrected->setEnabled(true);
}

void EntryScreenWidget::EnableNoticeTimer()
{
    Timer1->start();
}

void EntryScreenWidget::ShowBesideNavigator()
{
    show();
    raise();
    activateWindow();
}

const NavigatorState& EntryScreenWidget::navigatorState() const
{
    // Static, so the reference returned without a navigator stays valid after the call. Callers
    // then see no payer key and no working index instead of having to test for a navigator.
    static const NavigatorState none;
    return m_navigator ? m_navigator->State() : none;
}

QString EntryScreenWidget::navigatorPayerKeyText() const
{
    const std::optional<qint64> key = navigatorState().payerKey;
    // Without a key the text is empty, not "0", so it cannot be taken for a real key.
    return key ? QString::number(*key) : QString();
}

void EntryScreenWidget::markEdited()
{
    // Only ever sets the mark. An amount typed while the TIN box is empty leaves the mark as it
    // was, since there is no recipient to lose edits for.
    if (!boxText(m_form.TinBox).isEmpty())
        m_bChange = true;
}

void EntryScreenWidget::editedByUser()
{
    if (m_navigator)
        m_navigator->ScreenEditedByUser();
}

void EntryScreenWidget::boxChanged()
{
    if (m_form.ProgramChangesMark && !m_writingUnmarked)
        markEdited();
}

void EntryScreenWidget::writeUnlessUnmarked(QLineEdit* line, const QString& text, bool marks)
{
    // setText emits its change signal before it returns, so boxChanged runs while the flag is up.
    // With marks false the flag is true and boxChanged does nothing; the guard puts the earlier
    // value back when the method ends, which keeps nested writes right.
    const QScopedValueRollback<bool> writing(m_writingUnmarked, !marks);
    line->setText(text);
}

void EntryScreenWidget::writePlaceholder(QLineEdit* line, const QString& text)
{
    writeUnlessUnmarked(line, text, m_form.PlaceholderMarks);
}

void EntryScreenWidget::writeAmountEntryText(QLineEdit* line, const QString& text)
{
    writeUnlessUnmarked(line, text, m_form.AmountEntryMarks);
}

void EntryScreenWidget::refocus(QWidget* target, bool selected)
{
    m_events->refocus(target, selected);
}

void EntryScreenWidget::refocusEntering(QWidget* target)
{
    // The filter's refocus leaves out the entry step, so it is run by hand on the next line.
    // afterBoxEntered is not called from here, as it is from boxEntered.
    m_events->refocus(target);
    m_behaviour->entered(target);
}

// ---- the record buttons and the saved notice ----

void EntryScreenWidget::Timer1_Timer()
{
    m_notice->tick();
}

void EntryScreenWidget::cmdNew_Click()
{
    if (m_navigator)
        m_navigator->PressNew();
}

void EntryScreenWidget::cmdSave_Click()
{
    if (m_navigator)
        m_navigator->PressSave();
}

void EntryScreenWidget::cmdDelete_Click()
{
    if (m_navigator)
        m_navigator->PressDelete();
}

void EntryScreenWidget::txtVoid_Click()
{
    m_behaviour->voidClicked();
}

void EntryScreenWidget::txtCorrected_Click()
{
    m_behaviour->correctedClicked();
}

void EntryScreenWidget::chkSSN_Click()
{
    // The caption changes before the digit test, so it follows the kind even when the TIN has no
    // digits to lay out.
    chkSSN->setText(chkSSN->isChecked() ? QStringLiteral("SSN") : QStringLiteral("FID"));
    const QString digits = StripDashes(boxText(m_form.TinBox));
    if (!std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); }))
        return;
    // The digits stay the same and only the dashes move: 123-45-6789 is stripped to 123456789 and,
    // with the box unchecked, becomes 12-3456789.
    setBoxText(m_form.TinBox, chkSSN->isChecked() ? FormatSSN(digits) : FormatEIN(digits));
}

// ---- box events ----

bool EntryScreenWidget::boxKeyTyped(QWidget* box, QChar typed)
{
    return m_behaviour->keyTyped(box, typed);
}

void EntryScreenWidget::boxEntered(QWidget* box)
{
    m_behaviour->entered(box);
    if (const Box* row = m_controls.boxOf(box))
        afterBoxEntered(row->Name);
}

bool EntryScreenWidget::boxLeft(QWidget* box)
{
    // Refused returns false to the event filter. Ended returns true but skips the working index
    // and the form's hook; only Accepted goes on to both.
    switch (m_behaviour->left(box)) {
    case BoxBehaviour::Leave::Refused:
        return false;
    case BoxBehaviour::Leave::Ended:
        return true;
    case BoxBehaviour::Leave::Accepted:
        break;
    }
    if (const Box* row = m_controls.boxOf(box)) {
        // Copied before the form's hook runs, so a hook that reads txtIndex finds the new
        // position.
        if (row->CopiesWorkingIndex)
            copyWorkingIndex(*row);
        afterBoxLeft(row->Name);
    }
    return true;
}

void EntryScreenWidget::copyWorkingIndex(const Box& row)
{
    const QString text = boxText(row.Name);
    // An amount counts only above zero cents: 0, a negative amount or text that AmountCents cannot
    // read copies nothing. For the other kinds any text counts.
    const bool holdsValue = IsAmountKind(row.Kind) ? AmountCents(text).value_or(0) > 0 : !text.isEmpty();
    if (!holdsValue)
        return;
    const std::optional<qsizetype> index = navigatorState().workingIndex;
    // With no working position txtIndex is emptied, so an index from an earlier return does not
    // linger.
    SetIndexText(index ? QString::number(*index) : QString());
}

void EntryScreenWidget::boxClicked(QWidget* box)
{
    m_behaviour->clicked(box);
    if (const Box* row = m_controls.boxOf(box))
        afterBoxClicked(row->Name);
}

// ---- clears ----

void EntryScreenWidget::clearDepth(ClearDepth depth)
{
    // Each emptied box that held a value marks the screen changed while the TIN box
    // still holds one (when the program's changes mark): the order decides what a clear
    // marks.
    QList<const Box*> cleared = m_form.Boxes->clearedBy(depth);
    // The partition moves the named groups' boxes to the front and keeps the table's order within
    // both parts. Take the TIN box T, then A and C of a named group, with C listed in
    // ReturnBoxesClearedAfterTin: the order becomes A, T, C. Emptying A can mark the screen
    // because T still holds a value; emptying C cannot, since T is empty by then.
    if (depth == ClearDepth::Recipient)
        std::stable_partition(cleared.begin(), cleared.end(), [this](const Box* box) {
            return m_form.RecipientClearEmptiesFirst.contains(box->Group)
                && !m_form.ReturnBoxesClearedAfterTin.contains(box->Name);
        });
    for (const Box* box : cleared)
        setBoxText(box->Name, QString());
    if (!m_form.NoticeKeptBy.contains(depth))
        m_notice->hide();
}

void EntryScreenWidget::FullClear()
{
    clearDepth(ClearDepth::Full);
    lblTaxCount->hide();
    cmdSave->setEnabled(false);
    // With a payer chosen, New keeps the state it has. It is switched off only without a navigator
    // or while the navigator still shows its select-payer text.
    if (!m_navigator || navigatorState().payerText == NavigatorState::selectPayerText())
        cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    // The form's hook may write boxes, so it runs before the mark is dropped.
    afterClear(ClearDepth::Full);
    SetBChange(false);
}

// Unlike FullClear, this does not drop the unsaved mark: whatever the emptying of the boxes marked
// stays marked for the caller.
void EntryScreenWidget::RecipientClear()
{
    clearDepth(ClearDepth::Recipient);
    lblTaxCount->hide();
    lblSelect->hide();
    cboAmount->hide();
    afterClear(ClearDepth::Recipient);
}

void EntryScreenWidget::ReturnClear()
{
    clearDepth(ClearDepth::Return);
    afterClear(ClearDepth::Return);
}

void EntryScreenWidget::TaxClear()
{
    clearDepth(ClearDepth::Tax);
    afterClear(ClearDepth::Tax);
}

// ---- payer and recipient blocks, loading a saved return ----

void EntryScreenWidget::LoadPayer()
{
    m_party->loadPayer();
}

void EntryScreenWidget::LoadRecipient()
{
    // Uses the TIN last given through SetTin, not the one in the TIN box, so SetTin has to come
    // first. The same holds for BindRecord.
    m_party->loadPayerAndRecipient(m_currentTin);
}

void EntryScreenWidget::BindRecord()
{
    loadReturnRecord();
    if (m_form.ShowsSsnMessage)
        showSsnMessageFor(boxText(m_form.TinBox));
    afterLoad();
    // Has to stay last: the load, the formatting and afterLoad all may write boxes, and a mark
    // left by them would make an untouched return ask about unsaved data.
    SetBChange(false);
}

bool EntryScreenWidget::loadReturnRecord()
{
    // The load fills the boxes that the next two steps rewrite for display, so it comes first.
    // Both run whatever it returns.
    const bool loaded = m_binding->load(m_currentTin, navigatorState());
    m_party->showNames();
    formatAmounts();
    return loaded;
}

void EntryScreenWidget::showNames()
{
    m_party->showNames();
}

void EntryScreenWidget::releaseBindings()
{
    m_binding->release();
    m_party->release();
}

void EntryScreenWidget::showEinFormNotice()
{
    if (!m_form.EinFormNotice.isEmpty())
        m_prompter.msgBox(m_form.EinFormNotice, int(MsgIcon::Information), m_form.Caption);
}

void EntryScreenWidget::setStateIds()
{
    FillStateNumbers(m_db, m_form, m_controls);
}

// ---- values and saving ----

ReturnValues EntryScreenWidget::valuesFromScreen() const
{
    // The TIN kind and the stored TIN are handed over separately because neither is held in a box;
    // the stored TIN may differ from the one now typed in the TIN box.
    return ReadScreenValues(m_form, m_controls, m_currentTin, chkSSN->isChecked());
}

void EntryScreenWidget::formatAmountBoxes()
{
    FormatAmountBoxes(m_form, m_controls);
}

void EntryScreenWidget::formatAmounts()
{
    formatAmountBoxes();
    // The TIN kind: an EIN form clears it. "APPLIED FOR" has the SSN's length and is
    // kept as one, so that a return stored with it passes the check when saved again.
    const QString tin = boxText(m_form.TinBox);
    // A dash in the third place means an EIN: 12-3456789 clears the box, while 123-45-6789 has a 3
    // there and keeps it checked. An empty TIN or one of up to two characters also counts as an
    // SSN.
    chkSSN->setChecked(!(tin.size() > 2 && tin.at(2) == QLatin1Char('-')));
    afterFormat();
}

bool EntryScreenWidget::insertFirstReturn()
{
    ReturnValues values = valuesFromScreen();
    values.IdClient = QStringLiteral("1");
    // The values were read before the number was given, so it goes into both the values and the
    // record box.
    setBoxText(m_form.RecordBox, values.IdClient);
    if (InsertFirstReturn(m_db, m_form, values))
        return true;
    returnSaveFailed();
    return false;
}

bool EntryScreenWidget::updateReturn()
{
    // Lowered first and raised only after the row is stored, so a failed update leaves it false.
    gFormUpdateDone = false;
    const ReturnValues values = valuesFromScreen();
    const UpdateContext context = saveContext();
    if (!UpdateReturn(m_db, m_form, values, context)) {
        returnSaveFailed();
        return false;
    }
    gFormUpdateDone = true;
    // While gNewFormSaved is set, as saveNewReturn does before storing, the notice passed on is
    // empty and the "updated" text is not shown.
    afterReturnSave(gNewFormSaved ? QString() : m_form.updatedNotice());
    return true;
}

bool EntryScreenWidget::saveNewReturn()
{
    gFormUpdateDone = false;
    // The recipient is added only outside new mode, for a recipient not on file.
    const bool addRecipient = navigatorState().mode == NavigatorMode::Normal && lblTaxCount->isHidden();
    ReturnValues values = valuesFromScreen();
    gNewFormSaved = true;
    const UpdateContext context = saveContext();
    const bool stored = SaveNewReturn(m_db, m_form, values, context, addRecipient);
    if (!stored) {
        returnSaveFailed();
        return false;
    }
    // SaveNewReturn takes the values by reference and leaves the new keys in them; they are copied
    // to the screen only after success. From here on m_currentTin is the TIN just saved, under
    // which the next update or load looks for the return.
    setBoxText(m_form.RecipientKeyBox, values.PersId);
    setBoxText(m_form.RecordBox, values.IdClient);
    m_currentTin = boxText(m_form.TinBox);
    gFormUpdateDone = true;
    afterReturnSave(m_form.addedNotice());
    return true;
}

EntryScreenWidget::KeysBeforeSave EntryScreenWidget::keysBeforeSave() const
{
    // The order must match the struct's fields. All three are strings, so a swap would compile and
    // putKeysBack would then restore the wrong boxes.
    return {boxText(m_form.RecipientKeyBox), boxText(m_form.RecordBox), m_currentTin};
}

void EntryScreenWidget::putKeysBack(const KeysBeforeSave& keys)
{
    setBoxText(m_form.RecipientKeyBox, keys.PersId);
    setBoxText(m_form.RecordBox, keys.Record);
    m_currentTin = keys.Tin;
}

std::optional<VoidScope> EntryScreenWidget::VoidScopeOfShownReturn() const
{
    // Kept in step with UpdateReturn and the navigator's void: whatever they write for a
    // return is inside one of these scopes.
    const ReturnValues values = valuesFromScreen();
    const std::optional<qint64> persId = values.persKey();
    const std::optional<qint64> companyId = values.companyKey();
    // The scope needs both keys, because nearly every condition below is built on them; without
    // them, or without a form table, there is no scope at all.
    if (!persId || !companyId || m_form.Table.isEmpty())
        return std::nullopt;
    VoidScope scope;
    scope.PersId = persId;
    scope.ClientId = KeyNumber(values.IdClient);
    // The condition takes in this recipient's rows under this payer and, through the OR, every
    // void row of the table whoever it belongs to. The values are bound in the order of the
    // question marks, recipient first here but payer first in the entries below.
    scope.Rows.push_back({m_form.Table,
                          QStringLiteral("(") + m_form.RecipientKeyColumn + QStringLiteral(" = ? AND ")
                              + m_form.PayerKeyColumn + QStringLiteral(" = ?) OR VOID = 'X'"),
                          {*persId, *companyId}});
    // The recipient's own row: what the void writes into other recipients' rows (the
    // W-2's copy of the payer's EIN, the flags of recipients left without a return) is
    // kept in step with the payer and the returns and needs no taking back.
    scope.Rows.push_back(
        {QStringLiteral("Person"), QStringLiteral("COMPANYID = ? AND PersID = ?"), {*companyId, *persId}});
    // The payer the return was stored under: an edit of the payer since (which rewrites
    // its copies in every return) refuses the Undelete instead of bringing the old payer
    // back.
    scope.Rows.push_back({QStringLiteral("Company"), QStringLiteral("COMPANYID = ?"), {*companyId}});
    // The W-2's void rebuilds the payer's W-3 rows, and the W-3 work rows from them.
    if (m_form.FormKey == QLatin1String("W2")) {
        scope.Rows.push_back({QStringLiteral("W3"), QStringLiteral("COMPFEDID = ?"), {*companyId}});
        // The condition holds for every row, so the scope covers the whole work table, not just
        // this payer's part.
        scope.Rows.push_back({QStringLiteral("TempW3"), QStringLiteral("1 = 1"), {}});
    }
    scope.Rows.push_back({QStringLiteral("ControlID"), QStringLiteral("CompanyID = ? AND PersID = ? AND TaxForm = ?"),
                          {*companyId, *persId, m_form.FormKey}});
    scope.Rows.push_back(
        {QStringLiteral("EFileLog"), QStringLiteral("CompanyID = ? AND TaxForm = ?"), {*companyId, m_form.FormKey}});
    // These rows are matched by the payer's TIN text and not by its numeric key, so a form without
    // a payer TIN box adds none.
    if (!m_form.PayerTinBox.isEmpty())
        scope.Rows.push_back({QStringLiteral("StateID"), QStringLiteral("Comp_ID = ?"),
                              {QuoteForSql(values.roleText(m_form.PayerTinBox))}});
    return scope;
}

UpdateContext EntryScreenWidget::saveContext() const
{
    // The transaction count is read from the list as it stands, so the context has to be made
    // before afterReturnSave refills it.
    return ReturnContext(m_form, navigatorState().payerKey, cboAmount->count(), ProgressDisplay(m_host));
}

void EntryScreenWidget::afterReturnSave(const QString& notice)
{
    // The callback waits for the commit, and the screen may be gone by then: the QPointer turns
    // null when the widget is deleted, and nothing is touched. The notice is captured as a copy
    // for the same reason.
    TellWhenSaved(m_db, [screen = QPointer<EntryScreenWidget>(this), notice] {
        if (!screen)
            return;
        if (!notice.isEmpty())
            screen->m_notice->show(notice);
        screen->showTransactionLines();
        screen->formatAmounts();
        // Comes after the formatting, which rewrites boxes and could set the mark again.
        screen->SetBChange(false);
    });
}

void EntryScreenWidget::returnSaveFailed()
{
    TellNotSaved(m_db, m_prompter, m_form.Caption);
}

void EntryScreenWidget::showTransactionLines()
{
    // Emptied before the query, so when the lines cannot be read the list is left empty and does
    // not show another recipient's entries.
    cboAmount->clear();
    const std::optional<QStringList> lines = TransactionLines(m_db, m_form, boxText(m_form.TinBox),
                                                              boxText(m_form.RecipientKeyBox),
                                                              navigatorState().payerKey);
    if (lines)
        cboAmount->addItems(*lines);
}

bool EntryScreenWidget::verifyReturn()
{
    EinPrefixTable prefixes(m_db);
    const std::optional<CheckFailure> failure = VerifyReturn(m_form, valuesFromScreen(), prefixes);
    if (!failure)
        return true;
    // The focus moves before the message appears, so the user is back in the offending box once it
    // is closed. refocus skips the leave step of the box being left, which could otherwise raise a
    // message of its own.
    if (QWidget* offending = failure->box.isEmpty() ? nullptr : control(failure->box))
        refocus(offending);
    ShowCheckFailure(m_prompter, *failure);
    return false;
}

bool EntryScreenWidget::amountsTaken()
{
    const std::optional<CheckFailure> failure = CheckAmountBoxes(m_form, valuesFromScreen());
    if (!failure)
        return true;
    if (QWidget* offending = control(failure->box))
        refocus(offending);
    ShowCheckFailure(m_prompter, *failure);
    return false;
}

bool EntryScreenWidget::askAboutUnsavedData()
{
    // With the TIN box empty there is no recipient to keep edits for, so the mark is dropped and
    // nothing is asked, even if edits were made while a TIN was shown.
    if (boxText(m_form.TinBox).isEmpty())
        SetBChange(false);
    if (!bChange())
        return false;
    const std::optional<Message> question = unsavedDataQuestion();
    // Only Yes returns true, which makes closeEvent and cmdCompPrint_Click stop. Any other answer,
    // or a form without a question, lets the caller go on with the mark still set.
    return question && m_prompter.show(*question) == MsgResult::Yes;
}
