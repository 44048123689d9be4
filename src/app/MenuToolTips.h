#pragma once

#include <QPointer>

class QAction;
class QMenuBar;
class QWidget;
class frmToolTip;

// The descriptions of the Tax Forms items: while the user moves through the main
// window's menus, the highlighted item's description (MenuToolTipText) is shown in a
// frmToolTip window inside the main window; an item without one, a heading, another
// menu or the closing of the menu removes it.

// The main window whose menus are watched; set when the watch starts.
extern QPointer<QWidget> gHookedWindow;

// Starts watching every menu of the menu bar; the tooltip window goes into `holder`.
// A second call replaces the first watch.
void HookMenuToolTips(QMenuBar& menuBar, QWidget& holder);
// Stops watching and removes the tooltip window; a second call changes nothing.
void UnhookMenuToolTips();

// Shows the description of a highlighted item, or removes the window when it has none.
void UpdateMenuToolTip(QAction* highlighted);
// Removes the tooltip window.
void RemoveMenuToolTip();
// The tooltip window on show; null when none is.
frmToolTip* CurrentMenuToolTip();
