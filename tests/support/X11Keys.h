#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Keys as a desktop's X11 keyboard sends them: every key with the text it types. QTest's
// keyClick sends Delete and Ctrl+V without their texts, which hides what a key filter
// makes of the DEL that Delete brings and of the control code of a Ctrl key.
namespace X11Keys {

inline void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

inline void deleteKey(QWidget* target) { press(target, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")); }
inline void backspace(QWidget* target) { press(target, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); }
inline void ctrlV(QWidget* target) { press(target, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")); }
inline void ctrlA(QWidget* target) { press(target, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")); }
inline void ctrlC(QWidget* target) { press(target, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")); }
inline void ctrlX(QWidget* target) { press(target, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18")); }
inline void ctrlZ(QWidget* target) { press(target, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")); }
inline void enter(QWidget* target) { press(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
inline void tab(QWidget* target) { press(target, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); }
// Shift+Tab: X11 sends it as Backtab, with the Tab's text.
inline void backtab(QWidget* target) { press(target, Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t")); }
inline void escape(QWidget* target) { press(target, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }
// Shift+Insert: X11 gives it no text.
inline void shiftInsert(QWidget* target) { press(target, Qt::Key_Insert, Qt::ShiftModifier, QString()); }
// A printable character (a letter, a digit, an emoji as its two UTF-16 units).
inline void type(QWidget* target, const QString& character)
{
    press(target, 0, Qt::NoModifier, character);
}

} // namespace X11Keys
