#include "EntryGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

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
        {"Ctrl+V, which pastes", Qt::Key_V, Qt::ControlModifier, "\x16", ""},
        {"Ctrl+X, which cuts", Qt::Key_X, Qt::ControlModifier, "\x18", ""},
        {"Ctrl+C, which copies", Qt::Key_C, Qt::ControlModifier, "\x03", ""},
        {"Ctrl+Z, which undoes", Qt::Key_Z, Qt::ControlModifier, "\x1a", ""},
        {"Ctrl+B, which types its code", Qt::Key_B, Qt::ControlModifier, "\x02", "\x02"},
        {"Ctrl+A, which selects", Qt::Key_A, Qt::ControlModifier, "\x01", ""},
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
    const QKeyEvent other = x11Key(Qt::Key_B, Qt::ControlModifier, "\x02");
    EXPECT_TRUE(KeyTyped(other).control());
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
    // A box takes a drop only after the drag has entered it.
    QDragEnterEvent entered(box.rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &entered);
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

namespace {

// The ways a user puts text into a box other than key by key.
enum class Route { ShiftInsert, CtrlV, Menu, Drop, InputMethod, MiddleButton };

const char* routeName(Route route)
{
    switch (route) {
    case Route::ShiftInsert: return "Shift+Insert";
    case Route::CtrlV: return "Ctrl+V";
    case Route::Menu: return "the box's menu";
    case Route::Drop: return "a drop";
    case Route::InputMethod: return "an input method";
    case Route::MiddleButton: return "the middle button";
    }
    return "";
}

// The box's own menu while it is open.
QMenu* openMenuOf(QLineEdit& box)
{
    for (QMenu* menu : box.findChildren<QMenu*>()) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Puts `text` into the box by `route`, as a user does, and lets the events that follow
// run. False when the desktop has no middle-button paste (no selection clipboard).
bool enter(QLineEdit& box, Route route, const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    switch (route) {
    case Route::ShiftInsert:
        clipboard->setText(text);
        X11Keys::shiftInsert(&box);
        break;
    case Route::CtrlV:
        clipboard->setText(text);
        X11Keys::ctrlV(&box);
        break;
    case Route::Menu: {
        clipboard->setText(text);
        QContextMenuEvent opened(QContextMenuEvent::Keyboard, box.rect().center(), box.mapToGlobal(box.rect().center()));
        QApplication::sendEvent(&box, &opened);
        QTest::qWait(0);   // the user reads the menu
        QMenu* menu = openMenuOf(box);
        QAction* paste = nullptr;
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            if (action->text().remove(u'&').startsWith(QStringLiteral("Paste")))
                paste = action;
        }
        if (!paste) {
            ADD_FAILURE() << "the box's menu has no Paste";
            return true;
        }
        menu->setActiveAction(paste);
        QTest::keyClick(menu, Qt::Key_Return);
        break;
    }
    case Route::Drop: {
        QMimeData dragged;
        dragged.setText(text);
        QDragEnterEvent entered(box.rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &entered);
        QDropEvent drop(QPointF(box.rect().center()), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        break;
    }
    case Route::InputMethod: {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(&box, &composed);
        break;
    }
    case Route::MiddleButton:
        if (!clipboard->supportsSelection())
            return false;
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(&box, Qt::MiddleButton);
        break;
    }
    QTest::qWait(0);
    return true;
}

TypingStep digitsOnly(const BoxTyping& at, QStringView c)
{
    return c.size() == 1 && c.at(0).isDigit() ? TypingStep::taken(TypedOver(at, c)) : TypingStep::dropped();
}

} // namespace

// The box's maximum length is its typing rule's to keep, not Qt's: a paste is cut to it
// only after the rule has left out the control characters, so they take no room, and a
// box that takes an entry whole gets all of it or nothing. After every way in the box
// has its own limit again, and a key typed into a full box still goes nowhere.
TEST(EntryGuard, AControlCharacterTakesNoRoomWithinTheBoxsLimit)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* free = new QLineEdit(&window);
    free->setMaxLength(3);
    EntryGuard::AsTyped(*free);
    auto* whole = new QLineEdit(&window);
    whole->setMaxLength(4);
    int refusals = 0;
    whole->setValidator(new EntryGuard(*whole, &digitsOnly, EntryMode::Whole, 0, [&refusals](const UserEntry& entry) {
        EXPECT_EQ(entry.verdict, UserEntry::Verdict::TooLong);
        ++refusals;
    }));
    auto* held = new QLineEdit(&window);
    held->setMaxLength(4);
    EntryGuard::AsTyped(*held);
    for (QLineEdit* box : {free, whole, held})
        layout->addWidget(box);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* what;
        QLineEdit* box;
        QString before;
        int start;      // the caret, or where the selection starts
        int selected;   // how many characters are selected
        QString entered;
        QString after;
        int refused;
        bool anyRoute;   // false: the keyboard, the menu and an input method only, which enter at the caret
    } cases[] = {
        {"a tab and a DEL among three letters", free, "", 0, 0, "A\tB\x7f" "C", "ABC", 0, true},
        {"whole, with a tab", whole, "", 0, 0, "12\t34", "1234", 0, true},
        {"whole, one digit too many", whole, "", 0, 0, "12345", "", 1, true},
        {"at the caret in the middle, cut at the limit", held, "AB", 1, 0, "x\ty\tz", "AxyB", 0, false},
        {"over a selection in the middle", held, "ABCD", 1, 2, "x\ty\tz", "AxyD", 0, false},
    };
    for (const Route route : {Route::ShiftInsert, Route::CtrlV, Route::Menu, Route::Drop, Route::InputMethod,
                              Route::MiddleButton}) {
        for (const auto& c : cases) {
            if (!c.anyRoute && (route == Route::Drop || route == Route::MiddleButton))
                continue;
            SCOPED_TRACE(std::string(routeName(route)) + ": " + c.what);
            const int maxLength = c.box->maxLength();
            c.box->setFocus();
            c.box->setText(c.before);
            if (c.selected > 0)
                c.box->setSelection(c.start, c.selected);
            else
                c.box->setCursorPosition(c.start);
            refusals = 0;
            if (!enter(*c.box, route, c.entered))
                continue;
            EXPECT_EQ(c.box->text(), c.after);
            EXPECT_EQ(refusals, c.refused);
            EXPECT_EQ(c.box->maxLength(), maxLength);
            // Typing stops at the limit as it always did.
            c.box->setText(QString(maxLength, QLatin1Char('9')));
            X11Keys::type(c.box, QStringLiteral("7"));
            EXPECT_EQ(c.box->text(), QString(maxLength, QLatin1Char('9')));
        }
    }
}

// While a paste runs with the box's limit lifted, a rule that reads the limit reads the
// box's own. Opening the box's menu lifts nothing: its Undo still undoes what was typed.
TEST(EntryGuard, TheRulesReadTheBoxsOwnLimitAndItsMenuKeepsItsUndo)
{
    QLineEdit box;
    box.setMaxLength(3);
    QList<int> seen;
    box.setValidator(new EntryGuard(
        box,
        [&box, &seen](const BoxTyping& at, QStringView c) {
            seen << EntryGuard::MaxLengthOf(box) << box.maxLength();
            return TypingStep::taken(TypedOver(at, c));
        },
        EntryMode::AsTyped, 0));
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QApplication::clipboard()->setText(QStringLiteral("\tA\tB\t"));
    X11Keys::shiftInsert(&box);
    QTest::qWait(0);
    EXPECT_EQ(box.text(), QStringLiteral("AB"));
    EXPECT_EQ(seen, (QList<int>{3, 32767, 3, 32767}));
    EXPECT_EQ(box.maxLength(), 3);

    box.clear();
    X11Keys::type(&box, QStringLiteral("b"));
    QContextMenuEvent opened(QContextMenuEvent::Keyboard, box.rect().center(), box.mapToGlobal(box.rect().center()));
    QApplication::sendEvent(&box, &opened);
    QTest::qWait(0);
    QMenu* menu = openMenuOf(box);
    ASSERT_TRUE(menu);
    QAction* undo = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().remove(u'&').startsWith(QStringLiteral("Undo")))
            undo = action;
    }
    ASSERT_TRUE(undo);
    EXPECT_TRUE(undo->isEnabled());
    menu->setActiveAction(undo);
    QTest::keyClick(menu, Qt::Key_Return);
    QTest::qWait(0);
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(box.maxLength(), 3);
}
