#include "TypedKey.h"

#include <QKeyEvent>

#include "ControlCharacters.h"

bool TypedKey::control() const
{
    return text.size() == 1 && IsControlCharacter(text.at(0).unicode());
}

QChar TypedKey::unit() const
{
    if (text.isEmpty())
        return {};
    return text.size() == 1 ? text.at(0) : QChar(QChar::ReplacementCharacter);
}

TypedKey KeyTyped(const QKeyEvent& key)
{
    // Ctrl+A selects the box's whole text, and the editing keys cut, copy, paste, undo
    // and redo, whatever the box's key rule: X11 gives them their control codes (Ctrl+A
    // is 1, Ctrl+V 22), which a rule that takes digits or a mask would drop. What a paste
    // brings is judged by the box's typing rule (EntryGuard).
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::SelectAll, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Undo,
          QKeySequence::Redo}) {
        if (key.matches(editing))
            return {};
    }
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Backspace:
        return {QStringLiteral("\b")};
    default:
        break;
    }
    const QString text = key.text();
    if (text.isEmpty())
        return {};
    const QChar first = text.at(0);
    if (first.isHighSurrogate())
        return text.size() > 1 && text.at(1).isLowSurrogate() ? TypedKey{text.left(2)} : TypedKey{};
    if (first.isSurrogate() || first.unicode() == 0x7f)
        return {};
    // Ctrl with a printable key is a shortcut, which types nothing (AltGr, which some
    // systems report as Ctrl+Alt, still types its character).
    const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier && !IsControlCharacter(first.unicode()))
        return {};
    return {text.left(1)};
}
