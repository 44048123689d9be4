#include "EntryGuard.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <optional>
#include <utility>

#include "TypedKey.h"

namespace {

// The maximum length of a box that has none of its own.
constexpr int kNoMaxLength = 32767;

// The tighter of a typing limit and a box's maximum length (0: none).
int within(int typingLimit, int maxLength)
{
    if (typingLimit <= 0)
        return maxLength;
    return maxLength <= 0 ? typingLimit : std::min(typingLimit, maxLength);
}

// What an event brings into the box other than a typed key (the paste key, the middle
// button, a drop, an input method's text), and whether it takes the place of the box's
// selection.
struct Brought {
    qsizetype length = 0;
    bool overSelection = false;
};
std::optional<Brought> broughtBy(const QEvent& event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event.type()) {
    case QEvent::KeyPress: {
        if (!static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste))
            return std::nullopt;
        // Some paste keys of an X11 desktop paste the selection: the longer text stands
        // for either.
        qsizetype length = clipboard->text().size();
        if (clipboard->supportsSelection())
            length = std::max(length, clipboard->text(QClipboard::Selection).size());
        return Brought{length, true};
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(event).button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return std::nullopt;
        return Brought{clipboard->text(QClipboard::Selection).size(), false};
    case QEvent::Drop: {
        const QMimeData* dropped = static_cast<const QDropEvent&>(event).mimeData();
        return Brought{dropped ? dropped->text().size() : 0, false};
    }
    case QEvent::InputMethod:
        return Brought{static_cast<const QInputMethodEvent&>(event).commitString().size(), false};
    default:
        return std::nullopt;
    }
}

} // namespace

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
    : EntryGuard(line, Judge(), std::move(refused))
{
    m_judge = [this, rule = std::move(rule), mode, limit = std::move(limit)](const QString& before,
                                                                          const EnteredPart& part) {
        return JudgeEntry(rule, mode, within(limit(), maxLength()), before, part);
    };
}

EntryGuard* EntryGuard::AsTyped(QLineEdit& line, int limit)
{
    auto* guard = new EntryGuard(line, TypingRule(), EntryMode::AsTyped, limit);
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
    // The entry goes in while the event is handled; the limit comes back after it.
    if (const std::optional<Brought> brought = broughtBy(*event);
        brought && liftLimit(brought->length, brought->overSelection))
        QMetaObject::invokeMethod(this, [this] { restoreLimit(); }, Qt::QueuedConnection);
    // The box's menu pastes later, when its Paste is chosen.
    if (event->type() == QEvent::ContextMenu)
        QMetaObject::invokeMethod(this, [this] { takeOverMenuPaste(); }, Qt::QueuedConnection);
    return false;
}

int EntryGuard::maxLength() const
{
    const int length = m_keptMaxLength >= 0 ? m_keptMaxLength : m_line.maxLength();
    return length < kNoMaxLength ? length : 0;
}

int EntryGuard::MaxLengthOf(const QLineEdit& line)
{
    if (const auto* guard = qobject_cast<const EntryGuard*>(line.validator()))
        return guard->maxLength();
    return line.maxLength() < kNoMaxLength ? line.maxLength() : 0;
}

bool EntryGuard::liftLimit(qsizetype length, bool overSelection)
{
    if (m_line.isReadOnly() || m_keptMaxLength >= 0 || m_line.maxLength() >= kNoMaxLength)
        return false;
    // An entry that fits as it comes needs nothing: Qt cuts none of it.
    const qsizetype room =
        m_line.maxLength() - m_line.text().size() + (overSelection ? m_line.selectedText().size() : 0);
    if (length <= room)
        return false;
    m_keptMaxLength = m_line.maxLength();
    setLimitKeepingSelection(kNoMaxLength);
    return true;
}

void EntryGuard::restoreLimit()
{
    if (m_keptMaxLength >= 0)
        setLimitKeepingSelection(std::exchange(m_keptMaxLength, -1));
}

void EntryGuard::setLimitKeepingSelection(int maxLength)
{
    // A new maximum length sets the text again, which drops the selection and puts the
    // caret at the end: both are put back.
    const int caret = m_line.cursorPosition();
    const int start = m_line.hasSelectedText() ? m_line.selectionStart() : -1;
    const int length = int(m_line.selectedText().size());
    m_line.setMaxLength(maxLength);
    const int size = int(m_line.text().size());
    if (start >= 0 && start + length <= size) {
        if (caret == start)
            m_line.setSelection(start + length, -length);
        else
            m_line.setSelection(start, length);
    } else {
        m_line.setCursorPosition(std::min(caret, size));
    }
}

void EntryGuard::takeOverMenuPaste()
{
    for (QMenu* menu : m_line.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        if (!menu->isVisible())
            continue;
        // The menu's Paste is the box's paste slot, connected by name or by pointer.
        for (QAction* action : menu->actions()) {
            if (QObject::disconnect(action, &QAction::triggered, &m_line, &QLineEdit::paste)
                || QObject::disconnect(action, SIGNAL(triggered()), &m_line, SLOT(paste())))
                connect(action, &QAction::triggered, this, [this] { menuPaste(); });
        }
    }
}

void EntryGuard::menuPaste()
{
    const bool lifted = liftLimit(QGuiApplication::clipboard()->text().size(), true);
    m_line.paste();
    if (lifted)
        restoreLimit();
}

void EntryGuard::noteSelection()
{
    m_selectionStart = m_line.hasSelectedText() ? m_line.selectionStart() : m_line.cursorPosition();
    m_selectionLength = m_line.selectedText().size();
}

QValidator::State EntryGuard::validate(QString& input, int& pos) const
{
    if (!m_line.isUndoAvailable() || input == m_held)
        return Acceptable;
    // While the box's limit is lifted for an entry, a key or an undo still stops at it.
    const int limit = maxLength();
    const bool pastLimit = limit > 0 && input.size() > limit && input.size() > m_held.size();
    if (m_undoing)
        return pastLimit ? Invalid : Acceptable;
    if (!m_typing.isEmpty()) {
        // The one character of the key being typed, put in by the box or by the key's
        // rule: the rule has judged it.
        if (EntryOf(m_held, input).entered == std::exchange(m_typing, QString()))
            return pastLimit ? Invalid : Acceptable;
    }
    const EnteredPart part = m_selectionStart >= 0 ? EntryOf(m_held, input, m_selectionStart, m_selectionLength)
                                                   : EntryOf(m_held, input);
    UserEntry entry = m_judge(m_held, part);
    // A judge that knows no length of its own: what the box cannot hold is refused.
    if (entry.verdict == UserEntry::Verdict::Taken && limit > 0 && entry.text.size() > limit
        && entry.text.size() > m_held.size()) {
        entry.verdict = UserEntry::Verdict::TooLong;
        entry.limit = limit;
    }
    if (entry.verdict != UserEntry::Verdict::Taken) {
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
