#include "frmMain.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace {

// What a control shows in a state: enabled or not, hidden or not; Untouched keeps what
// the other state left.
enum class Expect { Enabled, Disabled, EnabledShown, DisabledHidden, Hidden, Untouched };

struct Row {
    const char* control;
    Expect open;
    Expect closed;
};

// The main window's controls in the open and the closed state of the data file.
const Row kStates[] = {
    {"mnuOpen", Expect::Disabled, Expect::Enabled},
    {"butopen", Expect::Disabled, Expect::Untouched},
    {"mnuRepair", Expect::Disabled, Expect::Enabled},
    {"mnuView", Expect::Untouched, Expect::Disabled},
    {"mnuData", Expect::Enabled, Expect::Disabled},
    {"mnuTaxForm", Expect::Enabled, Expect::Disabled},
    {"mnuPrint", Expect::Enabled, Expect::Disabled},
    {"mnuEfile", Expect::Enabled, Expect::Disabled},
    {"mnuReports", Expect::Enabled, Expect::Disabled},
    {"mnuHelp", Expect::Enabled, Expect::Disabled},
    {"mnuMaintenance", Expect::Enabled, Expect::Disabled},
    {"mnuOtherServices", Expect::Enabled, Expect::Disabled},
    {"cmdW2", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmdW3", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmd1098", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmd1099B", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmdDIV", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmdINT", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmdMISC", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmd1099R", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmd1099S", Expect::EnabledShown, Expect::DisabledHidden},
    {"cmd1096", Expect::EnabledShown, Expect::DisabledHidden},
    {"butHelp", Expect::Untouched, Expect::DisabledHidden},
    {"butCompanies", Expect::Untouched, Expect::DisabledHidden},
    {"butemployees", Expect::Untouched, Expect::DisabledHidden},
    {"butPrint", Expect::Untouched, Expect::Hidden},
    {"mnuFile", Expect::Untouched, Expect::Untouched},
    {"mnuExit", Expect::Untouched, Expect::Untouched},
};

struct Look {
    bool enabled;
    bool hidden;
};

Look lookOf(frmMain& main, const QString& control)
{
    if (QAction* action = main.menuItem(control)) {
        // A hidden item reads as disabled; the state it was given shows once it is shown.
        const bool hidden = !action->isVisible();
        action->setVisible(true);
        const Look look{action->isEnabled(), hidden};
        action->setVisible(!hidden);
        return look;
    }
    QWidget* widget = main.findChild<QWidget*>(control);
    EXPECT_NE(widget, nullptr) << control.toStdString();
    return widget ? Look{widget->isEnabled(), widget->isHidden()} : Look{};
}

void expectLook(const Look& look, Expect expect, const Look& before, const char* control, const char* state)
{
    SCOPED_TRACE(std::string(control) + " in the " + state + " state");
    switch (expect) {
    case Expect::Enabled:
        EXPECT_TRUE(look.enabled);
        break;
    case Expect::Disabled:
        EXPECT_FALSE(look.enabled);
        break;
    case Expect::EnabledShown:
        EXPECT_TRUE(look.enabled);
        EXPECT_FALSE(look.hidden);
        break;
    case Expect::DisabledHidden:
        EXPECT_FALSE(look.enabled);
        EXPECT_TRUE(look.hidden);
        break;
    case Expect::Hidden:
        EXPECT_TRUE(look.hidden);
        break;
    case Expect::Untouched:
        EXPECT_EQ(look.enabled, before.enabled);
        EXPECT_EQ(look.hidden, before.hidden);
        break;
    }
}

// Puts every control of the table into the opposite of what a state may set, so that
// a control the state leaves alone shows it.
void scramble(frmMain& main, bool enabled, bool hidden)
{
    for (const Row& row : kStates) {
        const QString control = QString::fromLatin1(row.control);
        if (QAction* action = main.menuItem(control)) {
            action->setEnabled(enabled);
        } else if (QWidget* widget = main.findChild<QWidget*>(control)) {
            widget->setEnabled(enabled);
            widget->setHidden(hidden);
        }
    }
}

} // namespace

using frmMainStatesTest = MainWindowTest;

TEST_F(frmMainStatesTest, TheOpenAndClosedStatesSetTheirControlsAndLeaveTheOthersAlone)
{
    installDataFile();
    frmMain& main = loadedWindow();
    for (const bool enabled : {true, false}) {
        for (const int state : {-1, -2, 0, 1}) {
            scramble(main, enabled, !enabled);
            QHash<QString, Look> before;
            for (const Row& row : kStates)
                before.insert(QString::fromLatin1(row.control), lookOf(main, QString::fromLatin1(row.control)));
            main.setWindowTitle(QStringLiteral("before"));

            main.SetDatabaseOpenState(state);
            const bool open = state == -1;
            for (const Row& row : kStates) {
                const QString control = QString::fromLatin1(row.control);
                expectLook(lookOf(main, control), open ? row.open : row.closed, before.value(control), row.control,
                           open ? "open" : "closed");
            }
            EXPECT_EQ(main.windowTitle(), open ? QStringLiteral("Tallyform for 2015 - [ ") + dataFilePath()
                                                      + QStringLiteral(" ]")
                                               : QStringLiteral("before"));
        }
    }
}

TEST_F(frmMainStatesTest, TheButtonsStartAsDesignedAndHiddenItemsStayHidden)
{
    installDataFile();
    frmMain& fresh = newWindow();
    const auto button = [&](frmMain& main, const char* name) {
        return main.findChild<QPushButton*>(QString::fromLatin1(name));
    };
    for (const char* hidden : {"butClose", "butopen", "butemployees", "butHelp", "cmdW2C", "cmdW3C", "cmdOthers"})
        EXPECT_TRUE(button(fresh, hidden)->isHidden()) << hidden;
    for (const char* shown : {"butCompanies", "cmdW2", "cmd1096", "cmdPopupMenu", "cmdClose", "cmdFind", "butPrint"})
        EXPECT_FALSE(button(fresh, shown)->isHidden()) << shown;
    EXPECT_EQ(button(fresh, "butClose")->toolTip(), QStringLiteral("Close Tallyform Database"));
    EXPECT_EQ(button(fresh, "butHelp")->toolTip(), QStringLiteral("Help For Tallyform"));

    // The load passes through the closed state, which the open state does not undo for
    // the payer, recipient and print buttons.
    frmMain& main = loadedWindow();
    for (const char* hidden : {"butCompanies", "butemployees", "butPrint", "butHelp"})
        EXPECT_TRUE(button(main, hidden)->isHidden()) << hidden;
    for (const char* item : {"mnuOpen", "mnuRepair", "mnuView", "mnuOtherServices", "Menu", "mnuBak", "mnuCompact"})
        EXPECT_FALSE(main.menuItem(QString::fromLatin1(item))->isVisible()) << item;
    EXPECT_EQ(main.menuItem(QStringLiteral("mnuCont"))->text(), QStringLiteral("Tallyform User Guide"));
    EXPECT_EQ(main.menuItem(QStringLiteral("mnuTaxPrinter"))->text(),
              QStringLiteral("Printer Setup for Tallyform Program"));
}
