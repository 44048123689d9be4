#include "BoxSteps1095C.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "AmountBox.h"
#include "Boxes1095C.h"
#include "CodeListBox.h"
#include "EntryScreenHost.h"
#include "FocusLeave.h"
#include "NavigatorState.h"
#include "OfferGrid1095C.h"
#include "QuickReferenceHint.h"
#include "TypedKey.h"
#include "frm1095C.h"

namespace {

// A click on one of these boxes opens the recipient editor; the match is by object name, so a
// renamed box drops out silently.
const QStringList& employeeBoxes()
{
    static const QStringList names = {"txt_FName", "txtMI", "txt_LName", "txtSuffix", "txt_SSN",
                                      "txt_Address", "txt_City", "txt_State", "txt_Postal"};
    return names;
}

const QStringList& employerBoxes()
{
    static const QStringList names = {"txtCompName", "txtCompEIN", "txtCompAddress", "txtCompCity",
                                      "txtCompState", "txtCompPostal", "txtCompContact"};
    return names;
}


} // namespace

BoxSteps1095C::BoxSteps1095C(frm1095C& screen, Prompter& prompter)
    : m_screen(screen), m_prompter(prompter)
{
}

bool BoxSteps1095C::filter(QObject* watched, QEvent* event)
{
    if (auto* list = qobject_cast<CodeListBox*>(watched)) {
        if (event->type() == QEvent::KeyPress)   // nothing is typed into a code list
            return !KeyTyped(*static_cast<QKeyEvent*>(event)).none();
        if (event->type() == QEvent::FocusOut && LeftForAnotherControl(m_screen, *static_cast<QFocusEvent*>(event))) {
            const qsizetype column = Code14Boxes().indexOf(list->objectName());
            if (column >= 0) {
                const QString cost = CostBox(int(column));
                m_screen.setText(cost, CostAfterCodeLeft(list->currentText(), m_screen.text(cost)));
            }
        }
        return false;
    }
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (!line)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const TypedKey typed = KeyTyped(*static_cast<QKeyEvent*>(event));
        return !typed.none() && keyTyped(line, typed);
    }
    case QEvent::FocusIn:
        if (EnteredByUser(*static_cast<QFocusEvent*>(event)))
            entered(line);
        return false;
    case QEvent::FocusOut:
        // m_returning is set while refocus is moving the focus. The box losing it at that moment
        // is not checked, or its own refusal could fight over the focus with the first.
        if (LeftForAnotherControl(m_screen, *static_cast<QFocusEvent*>(event)) && !m_returning) {
            // Cleared before the check so that the comparison below sees only a refusal made by
            // this very leave, not one left from an earlier refocus call.
            m_refocused = nullptr;
            left(line);
            // A refused box has taken the focus back with its text selected: its own
            // focus-out would drop the selection. The focus is back in it even while its
            // window waits for the activation a closed message box hands back.
            if (m_refocused == line) {
                m_refocused = nullptr;
                return true;
            }
        }
        return false;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (m_clicks.clicked(line, *event))
            KeepEntrySelection(line, [this, line] { clicked(line); });
        return false;
    default:
        return false;
    }
}

TypingStep BoxSteps1095C::typingStep(QLineEdit* line, const BoxTyping& box, QStringView character) const
{
    // A character of two UTF-16 units becomes the replacement character, which cannot be mistaken
    // for an X or a digit.
    const QChar c = character.size() == 1 ? character.at(0) : QChar(QChar::ReplacementCharacter);
    if (line == m_screen.txtVoid || line == m_screen.txtCorrected)
        return c == u'X' || c == u'x' ? TypingStep::taken(TypedOver(box, character)) : TypingStep::dropped();
    if (line == m_screen.txtMonthStart)
        return MonthStartKeyPasses(c) ? TypingStep::taken(TypedOver(box, character)) : TypingStep::dropped();
    const qsizetype column = CostBoxes().indexOf(line->objectName());
    if (column >= 0) {
        switch (CostKeyTyped(m_screen.txt_FName->text(), m_screen.text(Code14Box(int(column))), c)) {
        case CostKey::Drop:
            return TypingStep::dropped();
        case CostKey::Notice:
            return TypingStep::refused();
        case CostKey::Pass:
            break;
        }
    }
    return TypingStep::taken(TypedOver(box, character));
}

bool BoxSteps1095C::keyTyped(QLineEdit* line, const TypedKey& typed)
{
    const QChar c = typed.unit();
    // The void and corrected marks take X alone: every other key, Backspace included, is
    // dropped. The editing keys (select all, cut, copy, paste, undo) never come here
    // (KeyTyped): a paste goes through the box's typing step.
    if (line == m_screen.txtVoid || line == m_screen.txtCorrected) {
        if (c == u'X' || c == u'x')
            typedWithin(line, typed);
        return true;
    }
    // A line 15 box keeps Backspace, the point and digits of what a key types. A paste
    // (a key, the menu, a drop) goes through the same rule.
    // The plan start month keeps Backspace and digits alone.
    if (line == m_screen.txtMonthStart) {
        if (MonthStartKeyPasses(c))
            typedWithin(line, typed);
        return true;
    }
    const qsizetype column = CostBoxes().indexOf(line->objectName());
    if (typed.control() && !typed.backspace() && column < 0)
        return false;   // Enter and Escape are the box's own
    // Ctrl+Shift+A still types control code 1 (only Ctrl+A is the select-all key): it
    // selects the amount, as Ctrl+A does, and shows no line 15 notice.
    if (column >= 0 && c == kSelectAllCode)
        return false;
    if (column >= 0) {
        switch (CostKeyTyped(m_screen.txt_FName->text(), m_screen.text(Code14Box(int(column))), c)) {
        case CostKey::Drop:
            return true;
        case CostKey::Notice:
            m_prompter.show(Line15Notice());
            return true;
        case CostKey::Pass:
            // An amount being typed may hold 7 characters; costLeft widens the limit to 8 when the
            // box is left.
            setTypedLimit(line, 7);
            return typedWithin(line, typed);
        }
    }
    return typedWithin(line, typed);
}

void BoxSteps1095C::entered(QLineEdit* line)
{
    const bool cost = CostBoxes().contains(line->objectName());
    if (cost) {
        // The text is turned into its typing form before the limit comes down to 7, as the form
        // shown at rest may be one character longer.
        line->setText(CostEntered(line->text()));
        setTypedLimit(line, 7);
    }
    if (cost || line == m_screen.txtMonthStart || line == m_screen.txtCorrected)
        SelectWhenEntered(*line);
}

void BoxSteps1095C::left(QLineEdit* line)
{
    if (line == m_screen.txtVoid || line == m_screen.txtCorrected) {
        line->setText(line->text().toUpper());
        return;
    }
    if (line == m_screen.txtMonthStart) {
        // The month is checked only once an employee is present. Until then the text stays as
        // typed; isEmpty does not trim, so a lone space counts as filled.
        if (m_screen.txt_SSN->text().isEmpty() || m_screen.txt_FName->text().isEmpty())
            return;
        const MonthStartLeave leave = MonthStartLeft(line->text());
        line->setText(leave.text);
        // The corrected text is already in the box when the message appears. The selection comes
        // last, after the focus is back, so that it covers that text and the next key replaces it.
        if (leave.refusal) {
            m_prompter.show(*leave.refusal);
            refocus(line);
            line->setSelection(0, int(line->text().size()));
        }
        return;
    }
    const qsizetype column = CostBoxes().indexOf(line->objectName());
    if (column >= 0)
        costLeft(line, int(column));
}

void BoxSteps1095C::costLeft(QLineEdit* cost, int column)
{
    // Widened before the checked text is written back, so that its longer form is not held to the
    // typing limit of 7.
    setTypedLimit(cost, 8);
    const CostLeave leave = CostLeft(cost->text());
    cost->setText(leave.text);
    // A refusal returns before the other side is emptied, so a bad amount never costs the user the
    // amounts already entered there.
    if (leave.refused) {
        if (leave.fault == CostLeave::Fault::NotAnAmount)
            m_prompter.show(NotAnAmount1095C());
        else
            m_screen.AmountError();
        refocus(cost);
        cost->setSelection(0, int(cost->text().size()));
        return;
    }
    if (!leave.emptiesOtherSide)
        return;
    // Column 0 and columns 1 to 12 exclude each other. Leaving column 0 empties all twelve others,
    // while leaving column 3, say, empties column 0 and keeps the remaining months.
    if (column == 0) {
        for (int month = 1; month < 13; ++month)
            m_screen.setText(CostBox(month), QString());
    } else {
        m_screen.setText(CostBox(0), QString());
    }
}

void BoxSteps1095C::refocus(QWidget* target)
{
    // Setting the focus delivers the other box's focus-out before setFocus returns, so m_returning
    // has to be set before the call and cleared straight after. m_refocused is set last and
    // outlives the call, because the filter still handling the refused box's focus-out reads it
    // once left returns.
    m_returning = target;
    target->setFocus(Qt::OtherFocusReason);
    m_returning = nullptr;
    m_refocused = target;
}

// Marks and the self-insured box are matched by pointer, the editors by name list. A box found in
// neither, such as an amount box, does nothing on a click.
void BoxSteps1095C::clicked(QWidget* control)
{
    const QString name = control->objectName();
    if (control == m_screen.txtVoid)
        m_screen.txtVoid_Click();
    else if (control == m_screen.txtCorrected)
        m_screen.txtCorrected_Click();
    else if (control == m_screen.txtSelfInsured)
        m_screen.txtSelfInsured_Click();
    else if (employeeBoxes().contains(name))
        openRecipientEditor();
    else if (employerBoxes().contains(name))
        openPayerEditor();
}

void BoxSteps1095C::openRecipientEditor()
{
    const NavigatorState& state = m_screen.navigatorState();
    // A blank SSN alone is enough for the hint here, provided New is on. With New off the editor
    // opens for a blank employee as well.
    if (m_screen.txt_SSN->text().trimmed().isEmpty() && state.newEnabled) {
        ShowQuickReferenceHint(m_prompter);
        return;
    }
    if (!m_screen.m_host)
        return;
    // The same flag chooses the editor's mode and its title. An absent payer key goes over as an
    // empty string.
    const bool adding = state.inNewMode();
    m_screen.m_host->openRecipientEditor(&m_screen, adding,
                                         state.payerKey ? QString::number(*state.payerKey) : QString(),
                                         adding ? QStringLiteral("Add Employee") : QStringLiteral("Edit Employee"));
}

void BoxSteps1095C::openPayerEditor()
{
    // A blank company name means there is no employer to edit, so the click is ignored without a
    // message.
    if (m_screen.txtCompName->text().trimmed().isEmpty() || !m_screen.m_host)
        return;
    m_screen.m_host->openPayerEditor(&m_screen, QStringLiteral("Edit Company"));
}
