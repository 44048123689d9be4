/*
 * Runs the typing, focus and click behaviour of the single-line boxes on the 1095-B screen. Events
 * come in through filter, which sends a key press to keyTyped, a focus change to entered or left,
 * and a mouse click to clicked. keyTyped and typingStep hold matching rules for one character: the
 * first acts on the live box and may show a message, the second works on a BoxTyping and answers
 * taken, dropped or refused without showing anything. A rule changed in one has to be changed in
 * the other, or pasted and typed text will part ways.
 */
#include "BoxSteps1095B.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "Boxes1095B.h"
#include "CodeListBox.h"
#include "CoveredRows.h"
#include "DateText.h"
#include "EinPrefixSet.h"
#include "EntryScreenHost.h"
#include "FocusLeave.h"
#include "NavigatorState.h"
#include "PayerScreenQueries.h"
#include "QuickReferenceHint.h"
#include "TinFormats.h"
#include "TypedKey.h"
#include "Verify1095B.h"
#include "frm1095B.h"

namespace {


// The holder's boxes whose click opens the recipient editor (not the date of birth).
bool holderClick(const QString& name)
{
    return name != u"txt_DOB" && HolderBoxes1095B().contains(name);
}

// Boxes that select their whole text on entering.
bool selectsOnEntry(const QString& name)
{
    static const QStringList names = {"txt_FName", "txtMI", "txt_LName", "txt_SSN", "txt_DOB", "txtSHOP", "txtCorrected"};
    return names.contains(name) || EmployerBoxes1095B().contains(name) || IssuerBoxes1095B().contains(name);
}

// Formatted typing (the date of birth, the EINs) as a typing rule.
TypingStep formattedStep(const BoxTyping& box, QStringView character, QChar separator,
                         QString (*format)(const QString&))
{
    // A character made of two UTF-16 units is dropped here too, so character.at(0) below is the
    // whole character.
    if (character.size() != 1 || !(character.at(0).isDigit() || character.at(0) == separator))
        return TypingStep::dropped();
    const CellEdit rebuilt =
        RebuildFormatted({box.text, int(box.start), int(box.selected)}, character.at(0), format);
    // The last value is the selection length: after a rebuild nothing stays selected and the caret
    // stands where the format put it.
    return TypingStep::taken({rebuilt.text, rebuilt.caret, 0});
}

} // namespace

// Both arguments are kept as references, so the screen and the prompter must outlive this object.
BoxSteps1095B::BoxSteps1095B(frm1095B& screen, Prompter& prompter) : m_screen(screen), m_prompter(prompter)
{
}

bool BoxSteps1095B::filter(QObject* watched, QEvent* event)
{
    // The list is tested first because it is no QLineEdit and would otherwise fall out at the cast
    // below. Keys for which KeyTyped gives none still reach it.
    if (qobject_cast<CodeListBox*>(watched)) {
        // Nothing is typed into line 8.
        return event->type() == QEvent::KeyPress && !KeyTyped(*static_cast<QKeyEvent*>(event)).none();
    }
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (!line)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const TypedKey typed = KeyTyped(*static_cast<QKeyEvent*>(event));
        // An editing key gives none and goes on to the box; for the rest, keyTyped says whether
        // the box may still see the key.
        return !typed.none() && keyTyped(line, typed);
    }
    case QEvent::FocusIn:
        if (EnteredByUser(*static_cast<QFocusEvent*>(event)))
            entered(line);
        // Focus events are passed on even after a step has run, so that the box does its own focus
        // handling as well.
        return false;
    case QEvent::FocusOut:
        if (LeftForAnotherControl(m_screen, *static_cast<QFocusEvent*>(event)))
            left(line);
        return false;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        // Both the release and the double click are fed to m_clicks, which decides whether this
        // event counts as a click.
        if (m_clicks.clicked(line, *event))
            KeepEntrySelection(line, [this, line] { clicked(line); });
        return false;
    default:
        return false;
    }
}

TypingStep BoxSteps1095B::typingStep(QLineEdit* line, const BoxTyping& box, QStringView character) const
{
    const QString name = line->objectName();
    if (line == m_screen.txtVoid || line == m_screen.txtCorrected) {
        if (character == u"X" || character == u"x")
            return TypingStep::taken(TypedOver(box, character));
        return TypingStep::dropped();
    }
    // Refused rather than dropped: for this box a key has a visible answer (the hint or the
    // holder's screen), which keyTyped gives.
    if (line == m_screen.txt_FName)
        return TypingStep::refused();
    if (line == m_screen.txt_DOB)
        return formattedStep(box, character, u'/', &FormatDate);
    // CheckIssuerRequired returns a message when the origin code closes the employer boxes, and a
    // set value alone means refusal here. The test stands before the EIN rule, so a closed box is
    // refused before any formatting is tried.
    if (EmployerBoxes1095B().contains(name) && CheckIssuerRequired(m_screen.cboCode->currentText()))
        return TypingStep::refused();
    if (name == u"txtCompEIN" || name == u"txtIssuerEIN")
        return formattedStep(box, character, u'-', &FormatEIN);
    // The name filter looks at one UTF-16 unit, so a character that takes two passes by it and is
    // typed whole below.
    if ((EmployerBoxes1095B().contains(name) || IssuerBoxes1095B().contains(name)) && character.size() == 1
        && NameCodeDropped(CoveredGrid1095B(), character.at(0).unicode()))
        return TypingStep::dropped();
    return TypingStep::taken(TypedOver(box, character));
}

bool BoxSteps1095B::formattedTyped(QLineEdit* line, QChar typed, QChar separator, QString (*format)(const QString&))
{
    // Code 8 is Backspace. Returning false leaves the deletion to the box, so the text is not
    // reformatted at that moment; the next digit typed rebuilds it.
    if (typed.unicode() == 8)
        return false;   // the box deletes the character itself
    if (!typed.isDigit() && typed != separator)
        return true;   // the control keys too: Enter and Escape
    // With a selection the cursor may stand at its far end. If characters 2 to 5 were selected by
    // dragging right, cursorPosition is 5, but the replacement has to begin at 2.
    const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const CellEdit rebuilt =
        RebuildFormatted({line->text(), start, int(line->selectedText().size())}, typed, format);
    // setText moves the cursor to the end, so the caret is placed after it; in the other order,
    // typing in the middle of a date would throw the caret to the end.
    line->setText(rebuilt.text);
    line->setCursorPosition(rebuilt.caret);
    return true;
}

bool BoxSteps1095B::keyTyped(QLineEdit* line, const TypedKey& typed)
{
    const QString name = line->objectName();
    const QChar c = typed.unit();
    // The void and corrected marks take X alone: every other key, Backspace included, is
    // dropped. The editing keys (select all, cut, copy, paste, undo) never come here
    // (KeyTyped): a paste goes through the box's typing step.
    if (line == m_screen.txtVoid || line == m_screen.txtCorrected) {
        if (c == u'X' || c == u'x')
            typedWithin(line, typed);
        return true;
    }
    if (line == m_screen.txt_FName) {
        // The box is never typed into: a key opens the holder's screen, or gives the
        // hint while no holder is shown.
        if (line->text().trimmed().isEmpty())
            ShowQuickReferenceHint(m_prompter);
        else
            openHolderEditor();
        return true;
    }
    // Handled ahead of the general control-key rule further down, because formattedTyped swallows
    // Enter and Escape while other boxes keep them.
    if (line == m_screen.txt_DOB)
        return formattedTyped(line, c, u'/', &FormatDate);
    if (EmployerBoxes1095B().contains(name)) {
        // This gate also comes before the control-key rule: while it is closed, Enter, Escape and
        // Backspace in an employer box bring up the message too.
        if (const std::optional<Message> gate = CheckIssuerRequired(m_screen.cboCode->currentText())) {
            m_prompter.show(*gate);
            return true;
        }
    }
    if (name == u"txtCompEIN" || name == u"txtIssuerEIN")
        return formattedTyped(line, c, u'-', &FormatEIN);
    // Elsewhere the control keys (Enter, Escape) are the box's own.
    if (typed.control() && !typed.backspace())
        return false;
    if ((EmployerBoxes1095B().contains(name) || IssuerBoxes1095B().contains(name))
        && NameCodeDropped(CoveredGrid1095B(), c.unicode()))
        return true;
    return typedWithin(line, typed);
}

void BoxSteps1095B::entered(QLineEdit* line)
{
    if (selectsOnEntry(line->objectName()))
        SelectWhenEntered(*line);
}

void BoxSteps1095B::left(QLineEdit* line)
{
    if (line == m_screen.txtVoid || line == m_screen.txtCorrected) {
        line->setText(line->text().toUpper());
        return;
    }
    if (line == m_screen.txt_DOB) {
        // Text that ReadDate cannot read stays as the user typed it, and no message is shown.
        if (const std::optional<QDate> date = ReadDate(line->text()))
            line->setText(ShownDate(*date));
        return;
    }
    // An emptied box 11 is not checked. Otherwise the checked text goes into the box before the
    // messages are shown, so the user reads them beside the value they concern.
    if (line == m_screen.txtCompEIN && !line->text().isEmpty()) {
        EinPrefixTable prefixes(m_screen.m_db);
        const Box11Check check = CheckBox11EIN(line->text(), prefixes);
        line->setText(check.text);
        for (const Message& message : check.messages)
            m_prompter.show(message);
    }
}

// The marks are compared by pointer before the name lists are searched, so a mark runs its own
// click handler whatever the lists hold. A box that matches nothing ignores the click.
void BoxSteps1095B::clicked(QLineEdit* line)
{
    const QString name = line->objectName();
    if (line == m_screen.txtVoid)
        m_screen.txtVoid_Click();
    else if (line == m_screen.txtCorrected)
        m_screen.txtCorrected_Click();
    else if (holderClick(name))
        editPolicyHolder();
    else if (IssuerBoxes1095B().contains(name))
        editPayerFromPartIII();
}

void BoxSteps1095B::editPolicyHolder()
{
    const NavigatorState& state = m_screen.navigatorState();
    // All three conditions are needed for the hint. While New is off, two blank boxes do not stop
    // the editor from opening, which lets a holder be added to a return just begun.
    if (m_screen.txt_SSN->text().trimmed().isEmpty() && m_screen.txt_DOB->text().trimmed().isEmpty()
        && state.newEnabled) {
        ShowQuickReferenceHint(m_prompter);
        return;
    }
    openHolderEditor();
}

void BoxSteps1095B::openHolderEditor()
{
    const NavigatorState& state = m_screen.navigatorState();
    if (!m_screen.m_host)
        return;
    // The mode is read once so that the flag and the window title agree. A missing payer key is
    // passed as an empty string.
    const bool adding = state.inNewMode();
    m_screen.m_host->openRecipientEditor(&m_screen, adding,
                                         state.payerKey ? QString::number(*state.payerKey) : QString(),
                                         adding ? QStringLiteral("Add Policy Holder")
                                                : QStringLiteral("Edit Policy Holder"));
}

void BoxSteps1095B::editPayerFromPartIII()
{
    // Without an issuer name there is no company to edit, and the click does nothing.
    if (m_screen.txtIssuerName->text().trimmed().isEmpty() || !m_screen.m_host)
        return;
    m_screen.m_host->openPayerEditor(&m_screen, QStringLiteral("Edit Company"));
}
