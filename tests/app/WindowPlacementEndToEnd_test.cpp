// Where the program's windows open, over every window it opens as a user opens them: the
// windows of the shared walk (every screen of the Tax Forms menu, the windows outside that
// menu), every item of the main window's menus, and whatever those open beside them. Each
// stands with its frame, title bar included, inside the work area of the screen it opens
// on once it is framed, and is a window of the main window, which the window manager keeps
// it in front of.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <string>

#include "Eventually.h"
#include "MainMenuLayout.h"
#include "ProgramWindows.h"
#include "WindowShowWatch.h"

namespace {

// The frame stands inside the area along one side: wholly, or, for a window longer than
// the area, from the area's start (its title bar and top left corner in view).
bool alongInside(int start, int length, int areaStart, int areaLength)
{
    if (length > areaLength)
        return start == areaStart;
    return start >= areaStart && start + length <= areaStart + areaLength;
}

bool standsInside(const QWidget& shown)
{
    const QScreen* screen = shown.screen();
    if (!screen)
        return false;
    const QRect area = screen->availableGeometry();
    const QRect frame = shown.frameGeometry();
    return alongInside(frame.left(), frame.width(), area.left(), area.width())
        && alongInside(frame.top(), frame.height(), area.top(), area.height());
}

std::string placeOf(const QWidget& shown)
{
    const QRect frame = shown.frameGeometry();
    const QRect area = shown.screen() ? shown.screen()->availableGeometry() : QRect();
    return "frame at " + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " + std::to_string(frame.width())
        + "x" + std::to_string(frame.height()) + ", work area " + std::to_string(area.x()) + "," + std::to_string(area.y())
        + " " + std::to_string(area.width()) + "x" + std::to_string(area.height());
}

// The window the window manager keeps this one in front of, and the one that one is kept
// in front of, up to a window of none.
bool inFrontOf(const QWidget& shown, const QWidget& main)
{
    for (const QWindow* under = shown.windowHandle() ? shown.windowHandle()->transientParent() : nullptr; under;
         under = under->transientParent()) {
        if (under == main.windowHandle())
            return true;
    }
    return false;
}

// The items of the menus, depth first, as the menu bar holds them: each item a user can
// see, separators and submenus aside.
void collectItems(const QList<MenuEntry>& entries, QList<const MenuEntry*>& items)
{
    for (const MenuEntry& entry : entries) {
        if (!entry.Visible || entry.isSeparator())
            continue;
        if (entry.isMenu())
            collectItems(entry.Items, items);
        else
            items.append(&entry);
    }
}

class WindowPlacement : public ProgramWindows {
protected:
    // The main window as the program opens it: maximised.
    void sizeMainWindow(frmMain& main) override
    {
        main.showMaximized();
        settle();
    }

    // Every window of the program on the screen now but the main window, each checked
    // once in each of its showings.
    void checkShownWindows(const std::string& where)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == window.get() || !top->isVisible() || top->windowType() == Qt::Popup
                || top->windowType() == Qt::ToolTip || checkedNow.contains(top))
                continue;
            checkedNow.append(top);
            const QPointer<QWidget> shown = top;
            const std::string name = where + ": " + top->metaObject()->className() + " \""
                + top->windowTitle().toStdString() + "\"";
            EXPECT_TRUE(eventually([&] { return !shown || standsInside(*shown); }))
                << name << ", " << (shown ? placeOf(*shown) : std::string("closed"));
            if (shown) {
                EXPECT_TRUE(inFrontOf(*shown, *window)) << name << " is no window of the main window";
            }
            ++windowsChecked;
        }
        // A window hidden and shown again is placed again.
        checkedNow.removeIf([](const QPointer<QWidget>& checked) { return !checked || !checked->isVisible(); });
    }

    // Closes every window of the program but the main window.
    void closeOtherWindows()
    {
        for (int round = 0; round < 5; ++round) {
            bool closed = false;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top != window.get() && top->isVisible() && top->windowType() != Qt::ToolTip) {
                    top->close();
                    closed = true;
                }
            }
            settle();
            if (!closed)
                break;
        }
        checkedNow.clear();
    }

    QList<QPointer<QWidget>> checkedNow;
    int windowsChecked = 0;
};

TEST_F(WindowPlacement, EveryWindowOfTheWalkStandsInsideTheScreenInFrontOfTheMainWindow)
{
    int walked = 0;
    forEachWindow([&](QWidget*, const std::string& where) { checkShownWindows(where); }, &walked);
    EXPECT_GT(walked, 35);
    // The windows outside the workspace among them.
    EXPECT_GE(windowsChecked, 10);
}

// Each item of the menus chosen in turn, what it opens checked and closed; a window shown
// modally is checked while it waits, then cancelled. The e-file items are chosen without
// an e-file account and again with one, which enables the items that need it. Exit ends
// the program, which opens no window of its own here (its backup question is the
// prompter's).
TEST_F(WindowPlacement, EveryWindowAMenuItemOpensStandsInsideTheScreenInFrontOfTheMainWindow)
{
    QList<const MenuEntry*> items;
    collectItems(MainMenuBar(), items);
    std::string where;
    const WindowShowWatch modalWatch(WindowShowWatch::Kind::Modal, [&](QWidget* modal) {
        checkShownWindows(where + " (shown modally)");
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    QSet<QString> chosen;
    const auto chooseEachItem = [&] {
        loadWithNavigator();
        sizeMainWindow(*window);
        for (const MenuEntry* item : items) {
            QAction* action = window->menuItem(item->Control);
            ASSERT_NE(action, nullptr) << item->Control.toStdString();
            if (item->Control == QLatin1String("mnuExit") || !action->isEnabled())
                continue;
            where = item->Control.toStdString();
            prompter.answers.clear();
            action->trigger();
            settle();
            checkShownWindows(where);
            closeOtherWindows();
            chosen.insert(item->Control);
        }
    };
    chooseEachItem();
    exec(QStringLiteral("UPDATE EfileAccount SET AccountCreated = '-1', UserID = '12345678-0001', "
                        "PartnerWebAddress = 'https://partner.example.com/Secure/PrintForms.aspx'"));
    chooseEachItem();
    EXPECT_GT(chosen.size(), 45);
    EXPECT_GE(windowsChecked, 10);
}

} // namespace
