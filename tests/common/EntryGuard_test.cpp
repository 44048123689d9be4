#include "EntryGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include "TypedKey.h"
#include "X11Keys.h"

namespace {

QKeyEvent x11Key(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

} // namespace

// What each key of an X11 keyboard types, as every box's key rule sees it.
TEST(TypedKey, AKeyTypesItsCharacterWholeAndTheEditingKeysTypeNone)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString typed;
    } cases[] = {
        {"Delete, whose text is DEL", Qt::Key_Delete, Qt::NoModifier, "\x7f", ""},
        {"Delete without a text", Qt::Key_Delete, Qt::NoModifier, "", ""},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", "\b"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", ""},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", ""},
        {"Home", Qt::Key_Home, Qt::NoModifier, "", ""},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", "\r"},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", "\x1b"},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", "\x16"},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", "\x01"},
        {"Ctrl with a printable key", Qt::Key_1, Qt::ControlModifier, "1", ""},
        {"AltGr reported as Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", "@"},
        {"a letter", Qt::Key_A, Qt::NoModifier, "a", "a"},
        {"a composed letter", Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf16(u"\u00e9"), QString::fromUtf16(u"\u00e9")},
        {"an emoji, both halves", 0, Qt::NoModifier, emoji, emoji},
        {"a lone surrogate half", 0, Qt::NoModifier, QString(QChar(0xd83d)), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QKeyEvent key = x11Key(c.key, c.modifiers, c.text);
        const TypedKey typed = KeyTyped(key);
        EXPECT_EQ(typed.text, c.typed);
    }
    const QKeyEvent smile = x11Key(0, Qt::NoModifier, emoji);
    EXPECT_EQ(KeyTyped(smile).unit(), QChar(QChar::ReplacementCharacter));
    const QKeyEvent paste = x11Key(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_TRUE(KeyTyped(paste).control());
}

// The guard judges what the user puts in other than key by key, by whatever way, and
// leaves what the program sets and what a key's rule let through alone.
TEST(EntryGuard, JudgesPastesAndDropsButNotTypedKeysOrTextTheProgramSets)
{
    QLineEdit box;
    int refusals = 0;
    // Digits only; a "!" refuses the whole entry.
    box.setValidator(new EntryGuard(
        box,
        [](const BoxTyping& at, QStringView c) {
            if (c == u"!")
                return TypingStep::refused();
            return c.size() == 1 && c.at(0).isDigit() ? TypingStep::taken(TypedOver(at, c)) : TypingStep::dropped();
        },
        EntryMode::AsTyped, 6, [&refusals](const UserEntry&) { ++refusals; }));
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));

    box.setText(QStringLiteral("AB\t1"));   // a load: taken as it stands
    EXPECT_EQ(box.text(), QStringLiteral("AB\t1"));
    box.setText(QString());
    QApplication::clipboard()->setText(QStringLiteral("1\t2x\x7f" "3"));
    X11Keys::shiftInsert(&box);
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    X11Keys::ctrlV(&box);
    EXPECT_EQ(box.text(), QStringLiteral("123123"));
    QMimeData dragged;
    dragged.setText(QStringLiteral("45"));
    box.setCursorPosition(3);
    QDropEvent drop(QPointF(box.rect().center()), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    EXPECT_EQ(box.text(), QStringLiteral("123123"));   // past the limit of six
    // An input method's text is judged as a paste is.
    box.setText(QString());
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("7\t8y"));
    QApplication::sendEvent(&box, &composed);
    EXPECT_EQ(box.text(), QStringLiteral("78"));
    box.setText(QStringLiteral("123123"));
    // A key the box's own key rule let through is its rule's to judge, and so is undo.
    box.end(false);
    X11Keys::backspace(&box);
    X11Keys::type(&box, QStringLiteral("a"));
    EXPECT_EQ(box.text(), QStringLiteral("12312a"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12312"));
    EXPECT_EQ(refusals, 0);
    // A refused entry leaves the box as it was and is told once the edit is over.
    QApplication::clipboard()->setText(QStringLiteral("9!"));
    X11Keys::shiftInsert(&box);
    EXPECT_EQ(box.text(), QStringLiteral("12312"));
    EXPECT_EQ(refusals, 0);
    QTest::qWait(0);
    EXPECT_EQ(refusals, 1);
}

// An editable list hands its keys to its text box past the box's event filters: the
// guard of that text box still knows a typed key from a paste.
TEST(EntryGuard, AnEditableListsTypedKeysAreNotTakenForAPaste)
{
    QComboBox list;
    list.setEditable(true);
    list.lineEdit()->setValidator(new EntryGuard(
        *list.lineEdit(),
        [](const BoxTyping& at, QStringView c) {
            return c == u"x" ? TypingStep::dropped() : TypingStep::taken(TypedOver(at, c));
        },
        EntryMode::AsTyped, 0));
    list.show();
    QApplication::setActiveWindow(&list);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    X11Keys::type(&list, QStringLiteral("x"));   // typed: the list's own rule would judge it
    EXPECT_EQ(list.currentText(), QStringLiteral("x"));
    QApplication::clipboard()->setText(QStringLiteral("axb"));
    X11Keys::shiftInsert(&list);
    EXPECT_EQ(list.currentText(), QStringLiteral("xab"));
}
