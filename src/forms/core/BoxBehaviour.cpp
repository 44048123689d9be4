#include "BoxBehaviour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "DateText.h"
#include "EntryScreenHost.h"
#include "EntryScreenWidget.h"
#include "FocusLeave.h"
#include "NavigatorLink.h"
#include "PayerScreenQueries.h"
#include "QuickReferenceHint.h"
#include "ReturnChecks.h"
#include "ShareCountKind.h"
#include "StateBoxes.h"
#include "TextHelpers.h"
#include "TinFormats.h"
#include "TypeAhead.h"
#include "UserEntry.h"
#include "frmACAmsg.h"

namespace {

const QString kAppliedFor = QStringLiteral("APPLIED FOR");

} // namespace

BoxBehaviour::BoxBehaviour(EntryScreenWidget& screen)
    : m_screen(screen)
{
}

bool BoxBehaviour::payerShown() const
{
    return !m_screen.boxText(m_screen.form().PayerNameBox).trimmed().isEmpty();
}

bool BoxBehaviour::payerEditable() const
{
    const ReturnForm& form = m_screen.form();
    if (form.PayerEditorNeedsTin)
        return !m_screen.boxText(form.PayerTinBox).trimmed().isEmpty();
    return payerShown();
}

bool BoxBehaviour::guardPasses(const Box& row) const
{
    const ReturnForm& form = m_screen.form();
    switch (row.Guard) {
    case LeaveGuard::Always:
        return true;
    case LeaveGuard::PayerShown:
        return !m_screen.boxText(form.PayerNameBox).isEmpty();
    case LeaveGuard::NameShown:
        return !m_screen.boxText(form.PayerNameBox).isEmpty() || !m_screen.boxText(form.FirstNameBox).isEmpty();
    case LeaveGuard::NavigatorPayer:
        return m_screen.navigatorState().payerChosen();
    }
    return true;
}

// ---- keys ----

bool BoxBehaviour::keyTyped(QWidget* box, QChar typed)
{
    const Box* row = m_screen.m_controls.boxOf(box);
    auto* line = qobject_cast<QLineEdit*>(box);
    if (!row)
        return false;
    if (row->TypingFormat && line)
        return typeLaidOut(line, *row, typed);
    if (row->bound() && !row->TypedInPlace && (row->Group == BoxGroup::Payer || row->Group == BoxGroup::Recipient))
        return partyKey(*row, typed);
    if (row->Kind == BoxKind::CodeList || !line)
        return row->Kind == BoxKind::CodeList && !row->TakesTypedText;
    if (IsAmountKind(row->Kind))
        return !AmountKeyAllowed(typed, row->Kind == BoxKind::SignedAmount) || atTypedLimit(line, *row, typed);
    if (row->Kind == BoxKind::Mark && row->BackspaceClears && typed.unicode() == kBackspace)
        return false;
    if (row->KeyEmpties && !line->text().isEmpty()) {
        // The key replaces the mark: the box is emptied before the key's filter runs.
        line->clear();
        userEdited(*row);
    }
    const ExclusiveMarks* group = m_screen.form().Lines.exclusiveGroupOf(row->Name);
    if (group && group->TypingExclusive) {
        // Any key typed into one box of the group empties the others, a dropped one too.
        for (const QString& other : group->Boxes) {
            if (other != row->Name)
                m_screen.setBoxText(other, QString());
        }
    }
    if (LaysOutTyping(*row))
        return typeLaidOut(line, *row, typed);
    if (atTypedLimit(line, *row, typed))
        return true;
    return typeThrough(line, *row, typed);
}

// A box that lays out its typing puts a key's character in itself, through its mask
// (LaidOutTyping, which judges what the box takes pasted too); Backspace is left to the
// box and every other key is dropped.
bool BoxBehaviour::typeLaidOut(QLineEdit* line, const Box& row, QChar typed)
{
    if (typed.unicode() == kBackspace)
        return false;
    const qsizetype start = line->selectionStart() < 0 ? line->cursorPosition() : line->selectionStart();
    const qsizetype selected = line->selectedText().size();
    const std::optional<MaskedTyping> laidOut = LaidOutTyping(row, line->text(), start, selected, typed);
    if (!laidOut || pastTypedLimit(line, row, laidOut->text))
        return true;
    const bool changed = laidOut->text != line->text();
    line->setText(laidOut->text);
    line->setCursorPosition(int(laidOut->caret));
    if (changed)
        userEdited(row);
    return true;
}

// A character would take the box past its typing limit (what a selection holds is
// replaced by it). Backspace and Tab are no characters here.
bool BoxBehaviour::atTypedLimit(const QLineEdit* line, const Box& row, QChar typed) const
{
    const int limit = m_screen.form().typedLimit(row);
    return limit > 0 && typed.unicode() >= 0x20 && line->text().size() - line->selectedText().size() >= limit;
}

// A mask's layout of a typed key would make the box longer than its typing limit, and
// longer than it is.
bool BoxBehaviour::pastTypedLimit(const QLineEdit* line, const Box& row, const QString& laidOut) const
{
    const int limit = m_screen.form().typedLimit(row);
    return limit > 0 && laidOut.size() > limit && laidOut.size() > line->text().size();
}

// The kind's filter: a dropped key is used up; a changed one (upper case) is typed by
// the rule in its place.
bool BoxBehaviour::typeThrough(QLineEdit* line, const Box& row, QChar typed)
{
    const std::optional<QChar> kept = row.KeyFilter ? row.KeyFilter(typed) : FilterBoxKey(row.Kind, typed);
    if (!kept)
        return true;
    if (*kept == typed || typed.unicode() == kBackspace)
        return false;
    line->insert(QString(*kept));
    userEdited(row);
    return true;
}

void BoxBehaviour::userEdited(const Box& row)
{
    if (row.MarksChange)
        m_screen.markEdited();
    m_screen.editedByUser();
}

bool BoxBehaviour::partyKey(const Box& row, QChar typed)
{
    if (row.Group == BoxGroup::Payer) {
        if (payerEditable())
            openPayerEditor();
        return true;   // read-only: a key changes nothing
    }
    if (!payerShown()) {
        ShowQuickReferenceHint(m_screen.prompter());
        return true;
    }
    // A TIN typed into the TIN box of a new return goes into the new recipient's TIN box
    // whole, however quickly it is typed: the key that opens Add Recipient and the keys
    // typed while it opens reach it. On a return that has its recipient the key only opens
    // the editor.
    if (row.Name == m_screen.form().TinBox && m_screen.navigatorState().inNewMode()) {
        TypeAhead::OpenHoldingKeys(QString(typed), &m_screen, [this] { openRecipientEditor(); });
        return true;
    }
    openRecipientEditor();
    return true;
}

// ---- entering ----

void BoxBehaviour::entered(QWidget* box)
{
    const Box* row = m_screen.m_controls.boxOf(box);
    if (!row)
        return;
    if (auto* list = qobject_cast<QComboBox*>(box)) {
        if (row->OpensOnEntry && !row->TakesTypedText)
            QTimer::singleShot(0, list, [list] { list->showPopup(); });
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(box);
    if (!line)
        return;
    if (IsAmountKind(row->Kind)) {
        // The bare amount while it is edited; earlier unsaved edits are not forgotten.
        m_screen.writeAmountEntryText(line, AmountEntryText(line->text()));
    }
    if (!row->Prompt.isEmpty() && line->text().isEmpty())
        m_screen.writePlaceholder(line, row->Prompt);
    const StateLine* stateLine = m_screen.form().Lines.stateLineOf(row->Name);
    if (stateLine && stateLine->SecondLineNotice && !m_screen.boxText(m_screen.form().TinBox).isEmpty())
        m_screen.prompter().show(StopMessage(SecondStateNoticeText(), m_screen.form().Caption));
    // A line edit selects its text when tabbed into; a box that does not select on
    // entry takes that back.
    SelectWhenEntered(*line, row->SelectOnEntry ? EntrySelection::Whole : EntrySelection::None);
}

// ---- leaving ----

BoxBehaviour::Leave BoxBehaviour::left(QWidget* box)
{
    const Box* row = m_screen.m_controls.boxOf(box);
    auto* line = qobject_cast<QLineEdit*>(box);
    if (!row || !line)
        return Leave::Accepted;
    // A prompt is never data.
    if (!row->Prompt.isEmpty() && line->text() == row->Prompt)
        m_screen.writePlaceholder(line, QString());
    if (!guardPasses(*row))
        return Leave::Accepted;
    const ReturnForm& form = m_screen.form();
    if (row->Name == form.TinBox) {
        if (form.LeaveTestsTin)
            leaveRecipientTin(line);
        return Leave::Accepted;
    }
    if (row->Name == form.AccountBox) {
        if (form.AccountLeaveDropsApostrophes)
            line->setText(AccountLeft(line->text()));
        return Leave::Accepted;
    }
    if (row->LeaveRule) {
        line->setText(row->LeaveRule(line->text()));
        return Leave::Accepted;
    }
    const StateLine* stateLine = form.Lines.stateLineOf(row->Name);
    const auto accepted = [](bool taken) { return taken ? Leave::Accepted : Leave::Refused; };
    switch (row->Kind) {
    case BoxKind::Amount:
    case BoxKind::SignedAmount:
        return leaveAmount(line, *row);
    case BoxKind::Date:
        return accepted(leaveDate(line, *row));
    case BoxKind::MaskedSsn:
        // Only tells: the text stays and the focus goes where the user sent it.
        if (line->text().size() == 11 && !IsValidSSN(line->text()))
            ShowInvalidSSN(m_screen.prompter());
        return Leave::Accepted;
    case BoxKind::StateCode:
        return accepted(!stateLine || leaveStateCode(line, *row, *stateLine));
    case BoxKind::StateNumber:
        if (stateLine)
            leaveStateNumber(line, *row, *stateLine);
        else
            line->setText(LeftBoxText(row->Kind, line->text()));
        return Leave::Accepted;
    case BoxKind::Mark:
    case BoxKind::ExclusiveMark:
        line->setText(MarkLeft(line->text()));
        return Leave::Accepted;
    case BoxKind::ShareCount:
        // A count read as every total reads it; a text that is none (a stored one
        // holding a sign, a currency sign or a fraction) is refused as it stands.
        if (!ShareCountKind().reads(line->text())) {
            m_screen.refocus(line);
            m_screen.prompter().show(NotAShareCountMessage(form.Caption));
            return Leave::Refused;
        }
        line->setText(ShareCountKind().stored(line->text()));
        return Leave::Accepted;
    default:
        return Leave::Accepted;
    }
}

BoxBehaviour::Leave BoxBehaviour::leaveAmount(QLineEdit* line, const Box& row)
{
    const ReturnForm& form = m_screen.form();
    if (row.DropsCommas)
        line->setText(RemoveCommas(line->text()));
    const auto refuse = [&](const Message& message) {
        m_screen.refocus(line);
        m_screen.prompter().show(message);
        return Leave::Refused;
    };
    if (AmountTooLong(line->text(), form.AmountDigits))
        return refuse(form.AmountRefusal);
    // The form's own steps before the amount is formatted may change it or end the leave.
    if (!m_screen.amountLeaving(row.Name))
        return Leave::Ended;
    // A minus sign reaches a box that types none only with a stored amount (an import
    // keeps signs): the amount it is, as in a box that takes one.
    const AmountLeave leave = LeaveAmountBox(line->text(), true, form.AmountDigits, row.CutsDoublePoint);
    if (leave.refused)
        return refuse(leave.fault == AmountLeave::Fault::TooLarge ? form.AmountRefusal : form.notAnAmountRefusal());
    line->setText(leave.text);
    return Leave::Accepted;
}

bool BoxBehaviour::leaveDate(QLineEdit* line, const Box& row)
{
    const DateLeave leave = LeaveDateBox(line->text());
    line->setText(leave.text);
    if (leave.verdict == DateLeave::Verdict::Accepted)
        return true;
    if (!row.DateRefusedOnlyWith.isEmpty() && !leave.text.contains(u'.') && !ReadDate(leave.text)
        && m_screen.boxText(row.DateRefusedOnlyWith).isEmpty())
        return true;
    m_screen.refocus(line);
    const QString& title = m_screen.form().Caption;
    if (leave.verdict == DateLeave::Verdict::TooLate && !row.DateLateText.isEmpty()) {
        m_screen.prompter().msgBox(row.DateLateText, int(MsgIcon::Information), title);
        return false;
    }
    const std::optional<QDate> date = ReadDate(leave.text);
    const bool early = date && date->year() < kEarliestYear;
    m_screen.prompter().msgBox(row.DateInvalidText,
                               int(early && row.DateEarlyInformation ? MsgIcon::Information : MsgIcon::Critical),
                               title);
    return false;
}

void BoxBehaviour::leaveRecipientTin(QLineEdit* line)
{
    const QString tin = line->text();
    const ReturnForm& form = m_screen.form();
    if (tin == kAppliedFor && form.AppliedForPasses && !form.AppliedForTestedOnLeave)
        return;
    const bool employee = form.EmployeeTin;
    if (tin.size() == 10 && !m_screen.chkSSN->isChecked())
        m_screen.showEinFormNotice();
    if (tin.size() == 11 && !IsValidSSN(tin, employee)) {
        ShowInvalidSSN(m_screen.prompter(), employee);
    } else if (tin.size() == 10 && !employee && form.LeaveTestsEin) {
        EinPrefixTable prefixes(m_screen.db());
        if (!IsValidEIN(tin, prefixes))
            ShowInvalidEIN(m_screen.prompter());
    }
}

QString BoxBehaviour::shownName(const Box& row) const
{
    const ReturnForm& form = m_screen.form();
    const QString payerName = m_screen.boxText(form.PayerNameBox);
    if (row.Guard == LeaveGuard::NameShown && payerName.isEmpty())
        return m_screen.boxText(form.FirstNameBox);
    return payerName;
}

bool BoxBehaviour::leaveStateCode(QLineEdit* line, const Box& row, const StateLine& stateLine)
{
    const ReturnForm& form = m_screen.form();
    if (!stateLine.CodeChecked) {
        // Any code: the payer's number for it, when there is one, goes into the line.
        if (line->text().isEmpty())
            return true;
        const std::optional<QString> number =
            PayerStateNumber(m_screen.db(), m_screen.boxText(form.PayerTinBox), line->text());
        if (number
            && (stateLine.NumberFill == StateNumberFill::Replace || m_screen.boxText(stateLine.NumberBox).isEmpty()))
            m_screen.setBoxText(stateLine.NumberBox, *number);
        return true;
    }
    const StateCodeLeave leave = StateCodeLeft(m_screen.db(), shownName(row), line->text(),
                                               m_screen.boxText(form.PayerTinBox), form.Caption, stateLine.Placeholder,
                                               stateLine.UnknownStateText);
    switch (leave.verdict) {
    case StateCodeLeave::Verdict::Skipped:
        return true;
    case StateCodeLeave::Verdict::Refused:
        m_screen.refocus(line);
        m_screen.prompter().show(leave.message);
        return false;
    case StateCodeLeave::Verdict::Accepted:
        break;
    }
    const bool fill = stateLine.NumberFill == StateNumberFill::Replace || leave.notParticipating
                      || m_screen.boxText(stateLine.NumberBox).isEmpty();
    if (leave.stateNumber && fill)
        m_screen.setBoxText(stateLine.NumberBox, *leave.stateNumber);
    if (leave.notParticipating)
        frmACAmsg::ShowStateNotice(&m_screen, form.Caption, m_screen.host());
    return true;
}

void BoxBehaviour::leaveStateNumber(QLineEdit* line, const Box& row, const StateLine& stateLine)
{
    const ReturnForm& form = m_screen.form();
    const QString& pairText = stateLine.LeavePairText.isEmpty() ? stateLine.PairText : stateLine.LeavePairText;
    const StateNumberLeave leave = StateNumberLeft(shownName(row), m_screen.boxText(stateLine.CodeBox), line->text(),
                                                   pairText, form.Caption, stateLine.PairTrimmed);
    if (leave.message && stateLine.PairCheckOnLeave)
        m_screen.prompter().show(*leave.message);
    if (stateLine.TrimNumber)
        line->setText(leave.text);
}

// ---- clicks ----

void BoxBehaviour::clicked(QWidget* box)
{
    const Box* row = m_screen.m_controls.boxOf(box);
    auto* line = qobject_cast<QLineEdit*>(box);
    if (!row || !line)
        return;
    const ReturnForm& form = m_screen.form();
    if (row->Name == form.VoidBox) {
        voidClicked();
    } else if (row->Name == form.CorrectedBox) {
        correctedClicked();
    } else if (row->Kind == BoxKind::Mark || row->Kind == BoxKind::ExclusiveMark) {
        markClicked(line, *row);
    } else if (!row->bound() || row->TypedInPlace) {
        return;
    } else if (row->Group == BoxGroup::Payer) {
        if (payerEditable())
            openPayerEditor();
    } else if (row->Group == BoxGroup::Recipient) {
        if (payerShown())
            openRecipientEditor();
        else
            ShowQuickReferenceHint(m_screen.prompter());
    }
}

void BoxBehaviour::markClicked(QLineEdit* line, const Box& row)
{
    if (row.ClickToggles) {
        // Toggled as the VOID box is: empty and "X" swap, anything else stays.
        const QString toggled = VoidToggled(line->text());
        const bool changed = toggled != line->text();
        line->setText(toggled);
        if (changed)
            userEdited(row);
        return;
    }
    bool changed = line->text() != QLatin1String("X");
    if (const ExclusiveMarks* group = m_screen.form().Lines.exclusiveGroupOf(row.Name)) {
        // The group is emptied and the box marked again: an edit, whatever it held.
        changed = true;
        for (const QString& other : group->Boxes) {
            if (other != row.Name && !m_screen.boxText(other).isEmpty()) {
                m_screen.setBoxText(other, QString());
                changed = true;
            }
        }
    }
    line->setText(MarkClicked(line->text()));
    if (changed)
        userEdited(row);
}

void BoxBehaviour::voidClicked()
{
    // The click presses the navigator's Delete button, which does what it reads. While it
    // reads "Undelete" for the return this screen's void emptied, the click takes the void
    // back; any other time it is an edit of what the screen shows, which ends an offer
    // still standing before the Delete runs. A click while the navigator would refuse the
    // press (another command still runs) changes nothing, so that no mark stands on a
    // return no Delete has voided or taken back.
    if (m_screen.navigator() && !m_screen.navigator()->TakesDeletePress())
        return;
    const NavigatorState& state = m_screen.navigatorState();
    const bool undeletes = m_screen.navigator() && state.mode == NavigatorMode::Undelete
                           && state.formKey == m_screen.form().FormKey;
    if (!undeletes)
        m_screen.editedByUser();
    const QString& voidBox = m_screen.form().VoidBox;
    m_screen.setBoxText(voidBox, VoidToggled(m_screen.boxText(voidBox)));
    if (m_screen.navigator())
        m_screen.navigator()->PressDelete();
}

void BoxBehaviour::correctedClicked()
{
    const ReturnForm& form = m_screen.form();
    if (m_screen.boxText(form.PayerNameBox).isEmpty())
        return;
    if (m_screen.host() && form.CorrectionNotice) {
        // The return the click was on: its recipient's TIN and keys, which the emptying
        // below keeps.
        const QPointer<EntryScreenWidget> screen(&m_screen);
        const auto shown = [screen] {
            return QStringList{screen->boxText(screen->form().TinBox), screen->boxText(screen->form().RecipientKeyBox),
                               screen->boxText(screen->form().RecordBox)};
        };
        const QStringList asked = shown();
        m_screen.host()->showCorrectionNoticeFor(form.FormKey, [screen, shown, asked] {
            return screen && screen->isVisible() && shown() == asked;
        });
    }
    if (m_screen.boxText(form.CorrectedBox) == QLatin1String("X"))
        return;
    // The boxes it empties mark the screen changed when they held anything (the mark
    // itself marks nothing).
    m_screen.ReturnClear();
    m_screen.setBoxText(form.CorrectedBox, QStringLiteral("X"));
    m_screen.editedByUser();
}

void BoxBehaviour::openPayerEditor()
{
    if (m_screen.host() && payerEditable())
        m_screen.host()->openPayerEditor(&m_screen);
}

void BoxBehaviour::openRecipientEditor()
{
    if (!payerShown()) {
        ShowQuickReferenceHint(m_screen.prompter());
        return;
    }
    if (m_screen.host())
        m_screen.host()->openRecipientEditor(&m_screen, m_screen.navigatorState().inNewMode(),
                                             m_screen.navigatorPayerKeyText());
}
