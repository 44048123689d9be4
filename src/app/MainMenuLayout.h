#pragma once

#include <QList>
#include <QString>

// The main window's menu bar as its definition holds it: each menu and item with its
// control name, caption ("&" before the access key, "&&" for a literal "&") and the
// state it starts in. Items hidden here stay hidden; the open and closed states of the
// data file then enable and disable whole menus.
struct MenuEntry {
    QString Control;            // "mnuTaxForm", "mnu1099MISC", "mnuSepTax1"
    QString Caption;            // "-" for a separator
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;       // a check mark (the View menu's switches)
    bool Checkable = false;
    QList<MenuEntry> Items;     // a menu's items, or a submenu's

    bool isSeparator() const { return Caption == QLatin1String("-"); }
    bool isMenu() const { return !Items.isEmpty(); }
};

// The top-level menus, left to right.
const QList<MenuEntry>& MainMenuBar();
// The entry of a control anywhere in the menu bar; null when none.
const MenuEntry* FindMenuEntry(const QString& control);
