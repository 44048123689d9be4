/*
 * Screens text that enters a box in bulk, while single typed keys and text set by the program
 * pass. The event filter runs first and notes what began the edit: the character being typed, an
 * undo or redo, the selection. QLineEdit then calls validate, which weighs these notes against
 * m_held, the text before the edit, and accepts, rewrites or rejects the result. textChanged comes
 * after that and moves m_held on, so the comparison depends on this order.
 */
#include "EntryGuard.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

#include "TypedKey.h"

EntryGuard::EntryGuard(QLineEdit& line, Judge judge, Refused refused)
    : QValidator(&line)
    , m_line(line)
    , m_judge(std::move(judge))
    , m_refused(std::move(refused))
    , m_held(line.text())
{
    connect(&line, &QLineEdit::textChanged, this, [this](const QString& text) { m_held = text; });
    line.installEventFilter(this);
    // An editable combo hands its keys to its text box without the box's event filters.
    if (auto* combo = qobject_cast<QComboBox*>(line.parentWidget()); combo && combo->lineEdit() == &line) {
        m_combo = combo;
        combo->installEventFilter(this);
    }
}

EntryGuard::EntryGuard(QLineEdit& line, TypingRule rule, EntryMode mode, int limit, Refused refused)
    : EntryGuard(line, std::move(rule), mode, [limit] { return limit; }, std::move(refused))
{
}

EntryGuard::EntryGuard(QLineEdit& line, TypingRule rule, EntryMode mode, std::function<int()> limit, Refused refused)
    : EntryGuard(
          line,
          [rule = std::move(rule), mode, limit = std::move(limit)](const QString& before, const EnteredPart& part) {
              return JudgeEntry(rule, mode, limit(), before, part);
          },
          std::move(refused))
{
}

EntryGuard* EntryGuard::AsTyped(QLineEdit& line, int limit)
{
    auto* guard = new EntryGuard(line, TypingRule(), EntryMode::AsTyped, limit);
    // The constructors attach only the signal and the event filters; validate runs once the guard
    // is set as the box's validator. The box is the guard's QObject parent and deletes it.
    line.setValidator(guard);
    return guard;
}

EntryGuard* EntryGuard::AsTyped(QComboBox& combo, int limit)
{
    QLineEdit* line = combo.lineEdit();
    return line ? AsTyped(*line, limit) : nullptr;
}

bool EntryGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_line && watched != m_combo)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const TypedKey typed = KeyTyped(*key);
        m_typing = typed.control() ? QString() : typed.text;
        m_undoing = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
        noteSelection();
        break;
    }
    case QEvent::ContextMenu:
        m_typing.clear();
        m_undoing = false;
        noteSelection();
        break;
    // After these events the noted selection no longer tells where text goes in; -1 makes validate
    // find the changed part without it.
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        m_typing.clear();
        m_undoing = false;
        m_selectionStart = -1;
        break;
    default:
        break;
    }
    // The filter only takes notes: false lets the event go on to the box.
    return false;
}

void EntryGuard::noteSelection()
{
    // With "34" selected in "12345" this gives start 2 and length 2; with nothing selected and the
    // caret at the end, 5 and 0.
    m_selectionStart = m_line.hasSelectedText() ? m_line.selectionStart() : m_line.cursorPosition();
    m_selectionLength = m_line.selectedText().size();
}

QValidator::State EntryGuard::validate(QString& input, int& pos) const
{
    if (!m_line.isUndoAvailable() || input == m_held || m_undoing)
        return Acceptable;
    // std::exchange empties m_typing whether or not it matches, so one key press vouches for one
    // edit at most.
    if (!m_typing.isEmpty()) {
        // The one character of the key being typed, put in by the box or by the key's
        // rule: the rule has judged it.
        if (EntryOf(m_held, input).entered == std::exchange(m_typing, QString()))
            return Acceptable;
    }
    const EnteredPart part = m_selectionStart >= 0 ? EntryOf(m_held, input, m_selectionStart, m_selectionLength)
                                                   : EntryOf(m_held, input);
    const UserEntry entry = m_judge(m_held, part);
    if (entry.verdict != UserEntry::Verdict::Taken) {
        // The queued call holds its own copies of the callback and the entry, and Qt drops it if
        // the box is destroyed first.
        if (m_refused) {
            // Told once the box has undone the edit, outside its own handling of it.
            QMetaObject::invokeMethod(
                &m_line, [refused = m_refused, entry] { refused(entry); }, Qt::QueuedConnection);
        }
        return Invalid;
    }
    // Nothing of the entry went in: the box stays as it was, as after a dropped key.
    if (entry.text == m_held)
        return Invalid;
    if (entry.text != input) {
        input = entry.text;
        pos = int(entry.caret);
    }
    return Acceptable;
}
