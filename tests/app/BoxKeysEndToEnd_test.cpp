// Keys that work alike in every box and list of the program, keys sent as a desktop's
// X11 keyboard sends them, over every box and list the windows' own widget trees hold
// (every page of a tab widget shown in turn): Ctrl+A selects the whole text of a box,
// whatever its key rule or mask, and the next key typed replaces it; Ctrl+X, Ctrl+C,
// Ctrl+V and Ctrl+Z cut, copy, paste and undo there; Tab and Shift+Tab in an open list
// leave it as they leave the closed list.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <functional>
#include <map>

#include <optional>

#include "EntryScreenWidget.h"
#include "ProgramWindows.h"
#include "SwitchedOn.h"
#include "X11Keys.h"

namespace {

// Where the keys typed now go: the widget with the focus, or the list.
QWidget* focusOr(QWidget* list)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : list;
}

// The ways a user opens a list: a click on its arrow, F4, Alt+Down. Each answers false
// where the user cannot take it (a list that something else covers takes no click).
struct OpenWay {
    const char* name;
    std::function<bool(QComboBox*)> open;
};
const QList<OpenWay>& OpenWays()
{
    static const QList<OpenWay> ways = {
        {"a click on the arrow",
         [](QComboBox* list) {
             QStyleOptionComboBox option;
             option.initFrom(list);
             option.editable = list->isEditable();
             option.subControls = QStyle::SC_All;
             const QRect arrow
                 = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
             QWidget* top = list->window();
             const QPoint at = list->mapTo(top, arrow.isValid() ? arrow.center() : list->rect().center());
             const QWidget* under = top->childAt(at);
             if (under != list && !list->isAncestorOf(under))
                 return false;
             QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
             return true;
         }},
        {"F4",
         [](QComboBox* list) {
             X11Keys::press(focusOr(list), Qt::Key_F4, Qt::NoModifier, QString());
             return true;
         }},
        {"Alt+Down",
         [](QComboBox* list) {
             X11Keys::press(focusOr(list), Qt::Key_Down, Qt::AltModifier, QString());
             return true;
         }},
    };
    return ways;
}

class BoxKeys : public ProgramWindows {
protected:
    static void closePopups()
    {
        for (int open = 0; open < 5 && QApplication::activePopupWidget(); ++open) {
            QApplication::activePopupWidget()->close();
            settle();
        }
    }
    static std::string nameOf(const QWidget* box) { return box->objectName().toStdString(); }

    // Forgets the boxes seen on the window before.
    void sameWindow(QSet<QWidget*>& seen)
    {
        if (m_seenOn != windowNumber())
            seen.clear();
        m_seenOn = windowNumber();
    }

    // The boxes of the window a user can put the focus in: text boxes, and lists that take
    // typed text (their text box stands for them); each once.
    QList<QWidget*> textBoxes(QWidget* window, QSet<QWidget*>& seen)
    {
        sameWindow(seen);
        QList<QWidget*> found;
        for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
            auto* list = qobject_cast<QComboBox*>(line->parentWidget());
            QWidget* box = list && list->lineEdit() == line ? static_cast<QWidget*>(list) : line;
            if (!line->isVisible() || box->focusPolicy() == Qt::NoFocus || seen.contains(box))
                continue;
            seen.insert(box);
            found << box;
        }
        return found;
    }
    // Enters the box and closes what its entry opens: whether the focus stays in it.
    bool keepsTheFocus(QWidget* box, const QLineEdit* line)
    {
        enterWithTab(box);
        closePopups();
        return QApplication::focusWidget() == box || QApplication::focusWidget() == line;
    }
    static QLineEdit* textOf(QWidget* box)
    {
        if (auto* list = qobject_cast<QComboBox*>(box))
            return list->lineEdit();
        return qobject_cast<QLineEdit*>(box);
    }

    // What one key leaves in the emptied box, for the first of a few characters that the
    // box takes; none when it takes none of them.
    struct Taken {
        QString key;
        QString shown;
    };
    static std::optional<Taken> firstTaken(QWidget* box, QLineEdit* line)
    {
        for (const char* key : {"1", "X", "A"}) {
            line->clear();
            X11Keys::type(keysGoTo(box), QString::fromLatin1(key));
            settle();
            if (!line->text().isEmpty())
                return Taken{QString::fromLatin1(key), line->text()};
        }
        return std::nullopt;
    }

    // Whether the box's row in its return screen's box table takes a pasted text as it
    // stands, past its key rule.
    static bool takesPastedText(const QWidget* box)
    {
        for (const QWidget* up = box->parentWidget(); up; up = up->parentWidget()) {
            if (const auto* screen = qobject_cast<const EntryScreenWidget*>(up)) {
                const Box* row = screen->form().Boxes->box(box->objectName());
                return row && row->TakesPastedText;
            }
        }
        return false;
    }

private:
    int m_seenOn = 0;
};

// A box filled to its limit by the user's keys, the caret at its end: Ctrl+A selects all
// it holds, and one key then leaves what that key leaves in an empty box. A box the
// program fills (the payer's and recipient's boxes of a return) is selected as well.
TEST_F(BoxKeys, CtrlASelectsTheWholeTextOfEveryBoxAndTheNextKeyReplacesIt)
{
    int selected = 0;
    int retyped = 0;
    QSet<QWidget*> seen;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        const QList<QWidget*> boxes = textBoxes(shown, seen);
        // Held: a window may replace a box as it goes.
        for (const QPointer<QWidget>& kept : QList<QPointer<QWidget>>(boxes.begin(), boxes.end())) {
            if (!kept)
                continue;
            QWidget* box = kept.data();
            SCOPED_TRACE(where + " " + nameOf(box));
            QLineEdit* line = textOf(box);
            const SwitchedOn usable(box, shown->window());
            // What the box held is put back when it has been tried, so that its leave
            // takes it and the focus goes on.
            const QString held = line->text();
            const auto putBack = qScopeGuard([line, held] { line->setText(held); });
            if (!keepsTheFocus(box, line))
                continue;   // a box its screen sends the focus on from
            std::optional<Taken> taken;
            if (!line->isReadOnly()) {
                taken = firstTaken(box, line);
                if (taken) {
                    line->clear();
                    for (int keys = 0; keys < 20; ++keys) {
                        const qsizetype before = line->text().size();
                        X11Keys::type(keysGoTo(box), taken->key);
                        settle();
                        if (line->text().size() == before)
                            break;
                    }
                }
            }
            if (line->text().isEmpty())
                line->setText(QStringLiteral("Acme"));
            const QString full = line->text();
            line->setCursorPosition(int(full.size()));
            X11Keys::ctrlA(keysGoTo(box));
            settle();
            EXPECT_EQ(line->selectionStart(), 0) << full.toStdString();
            EXPECT_EQ(line->selectionLength(), full.size()) << full.toStdString();
            EXPECT_EQ(line->text(), full);
            ++selected;
            if (!taken)
                continue;
            X11Keys::type(keysGoTo(box), taken->key);
            settle();
            EXPECT_EQ(line->text(), taken->shown) << "typed over " << full.toStdString();
            ++retyped;
            closePopups();
        }
    });
    EXPECT_GT(selected, 1800);
    EXPECT_GT(retyped, 1100);
}

// The editing keys as X11 sends them, with their control codes, in every box the user
// types into, whatever its key rule or mask: Ctrl+C copies the selected text, Ctrl+X cuts
// it, Ctrl+Z brings it back and Ctrl+V pastes it. A paste goes through the box's typing
// rule: a text typing would not give goes in only as typing takes it, or not at all.
TEST_F(BoxKeys, CtrlXCVAndZCutCopyPasteAndUndoInEveryBox)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    int edited = 0;
    int judged = 0;
    QSet<QWidget*> seen;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        const QList<QWidget*> boxes = textBoxes(shown, seen);
        // Held: a window may replace a box as it goes.
        for (const QPointer<QWidget>& kept : QList<QPointer<QWidget>>(boxes.begin(), boxes.end())) {
            if (!kept)
                continue;
            QWidget* box = kept.data();
            QLineEdit* line = textOf(box);
            if (line->isReadOnly() || line->echoMode() != QLineEdit::Normal)
                continue;
            SCOPED_TRACE(where + " " + nameOf(box));
            const SwitchedOn usable(box, shown->window());
            const QString held = line->text();
            const auto putBack = qScopeGuard([line, held] { line->setText(held); });
            if (!keepsTheFocus(box, line))
                continue;   // a box its screen sends the focus on from
            const std::optional<Taken> taken = firstTaken(box, line);
            if (!taken)
                continue;
            const auto typed = [&](const QString& keys) {
                line->clear();
                for (const QChar key : keys)
                    X11Keys::type(keysGoTo(box), QString(key));
                settle();
                return line->text();
            };
            const QString empty = typed(QString());
            const QString full = typed(taken->key + taken->key);
            line->selectAll();
            const QString selected = line->selectedText();
            clipboard->clear();
            X11Keys::ctrlC(keysGoTo(box));
            settle();
            EXPECT_EQ(clipboard->text(), selected) << "Ctrl+C";
            EXPECT_EQ(line->text(), full) << "Ctrl+C";
            X11Keys::ctrlX(keysGoTo(box));
            settle();
            EXPECT_EQ(line->text(), empty) << "Ctrl+X over " << full.toStdString();
            EXPECT_EQ(clipboard->text(), selected) << "Ctrl+X";
            X11Keys::ctrlZ(keysGoTo(box));
            settle();
            EXPECT_EQ(line->text(), full) << "Ctrl+Z";
            line->selectAll();
            X11Keys::ctrlX(keysGoTo(box));
            settle();
            X11Keys::ctrlV(keysGoTo(box));
            settle();
            EXPECT_EQ(line->text(), full) << "Ctrl+V";
            ++edited;
            // A character typing drops, between two it takes, pasted into a text box
            // (a list's typing completes its entries) other than one whose box row takes
            // a pasted text as it stands.
            if (qobject_cast<QComboBox*>(box) || takesPastedText(box))
                continue;
            for (const char* other : {"X", "1", "-", "A"}) {
                const QString dropped = QString::fromLatin1(other);
                if (typed(dropped) != empty)
                    continue;
                const QString entry = taken->key + dropped + taken->key;
                const QString asTyped = typed(entry);
                line->clear();
                clipboard->setText(entry);
                X11Keys::ctrlV(keysGoTo(box));
                settle();
                EXPECT_TRUE(line->text() == asTyped || line->text() == empty)
                    << "Ctrl+V of " << entry.toStdString() << " left " << line->text().toStdString();
                ++judged;
                break;
            }
            closePopups();
        }
    });
    EXPECT_GT(edited, 1100);
    EXPECT_GT(judged, 500);
}

// Every list, opened in each way a user opens it (a click on its arrow, F4, Alt+Down), a
// list without entries given two first: Tab closes it, keeps the entry it shows, and
// moves the focus where Tab moves it from the closed list; Shift+Tab the same way back.
TEST_F(BoxKeys, TabAndShiftTabLeaveEveryOpenListAsTheyLeaveTheClosedList)
{
    int lists = 0;
    int filled = 0;
    std::map<std::string, int> opened;
    QSet<QWidget*> seen;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        sameWindow(seen);
        const QList<QComboBox*> found = shown->findChildren<QComboBox*>();
        for (const QPointer<QComboBox>& kept : QList<QPointer<QComboBox>>(found.begin(), found.end())) {
            if (!kept)
                continue;
            QComboBox* list = kept.data();
            if (!list->isVisible() || list->focusPolicy() == Qt::NoFocus || seen.contains(list))
                continue;
            seen.insert(list);
            SCOPED_TRACE(where + " " + nameOf(list));
            const SwitchedOn usable(list, shown->window());
            // A list without entries has nothing to open: it is given two for the while.
            const int entries = list->count();
            if (entries == 0) {
                list->addItems({QStringLiteral("AA"), QStringLiteral("BB")});
                ++filled;
            }
            const QPointer<QComboBox> held = list;
            const auto emptyAgain = qScopeGuard([held, entries] {
                while (held && held->count() > entries)
                    held->removeItem(held->count() - 1);
            });
            QWidget* next[2] = {nullptr, nullptr};
            for (const bool forward : {true, false}) {
                SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
                const auto key = [forward](QWidget* target) {
                    if (forward)
                        X11Keys::tab(target);
                    else
                        X11Keys::backtab(target);
                    settle();
                };
                // From the closed list (one that opens when entered closed again).
                enterWithTab(list);
                list->hidePopup();
                closePopups();
                if (QApplication::focusWidget() != list)
                    break;   // a list its screen sends the focus on from
                key(list);
                QWidget* fromClosed = QApplication::focusWidget();
                closePopups();
                for (const OpenWay& way : OpenWays()) {
                    SCOPED_TRACE(way.name);
                    // From the open list.
                    enterWithTab(list);
                    // A list its window switches off as the focus comes and goes (the
                    // navigator's sort list beside a transmittal, whose activation turns
                    // it off) is out of the user's reach.
                    if (!list->isEnabled())
                        break;
                    list->hidePopup();
                    closePopups();
                    if (!way.open(list))
                        continue;
                    settle();
                    ++opened[way.name];
                    ASSERT_TRUE(list->view()->isVisible()) << way.name << " opens the list";
                    const QString entry = list->currentText();
                    key(keysGoTo(list));
                    EXPECT_FALSE(list->view()->isVisible()) << "the list stays open";
                    QWidget* fromOpen = QApplication::focusWidget();
                    EXPECT_EQ(fromOpen, fromClosed) << (fromOpen ? nameOf(fromOpen) : "nowhere") << " in place of "
                                                    << (fromClosed ? nameOf(fromClosed) : "nowhere");
                    EXPECT_EQ(list->currentText(), entry);
                    closePopups();
                    next[forward ? 0 : 1] = fromOpen;
                }
            }
            if (next[0] && next[1] && next[0] != list) {
                EXPECT_NE(next[0], list);
                ++lists;
            }
        }
    });
    EXPECT_GT(lists, 50);
    EXPECT_GT(filled, 0);
    for (const OpenWay& way : OpenWays())
        EXPECT_GT(opened[way.name], 100) << way.name;
}

} // namespace
