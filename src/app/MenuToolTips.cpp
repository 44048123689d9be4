#include "MenuToolTips.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>

#include "MainWindowGlobals.h"
#include "MenuToolTipTexts.h"
#include "frmToolTip.h"

QPointer<QWidget> gHookedWindow;

namespace {

QList<QMetaObject::Connection> g_connections;
QPointer<QWidget> g_holder;
QPointer<frmToolTip> g_toolTip;

void watchMenu(QMenu* menu)
{
    g_connections.append(QObject::connect(menu, &QMenu::hovered, menu, &UpdateMenuToolTip));
    g_connections.append(QObject::connect(menu, &QMenu::aboutToHide, menu, &RemoveMenuToolTip));
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (QMenu* submenu = action->menu())
            watchMenu(submenu);
    }
}

} // namespace

void HookMenuToolTips(QMenuBar& menuBar, QWidget& holder)
{
    UnhookMenuToolTips();
    g_holder = &holder;
    const QList<QAction*> menus = menuBar.actions();
    for (QAction* action : menus) {
        if (QMenu* menu = action->menu())
            watchMenu(menu);
    }
    // Moving between the menu bar's titles highlights no item: the description goes.
    g_connections.append(QObject::connect(&menuBar, &QMenuBar::hovered, &menuBar, [] { RemoveMenuToolTip(); }));
}

void UnhookMenuToolTips()
{
    for (const QMetaObject::Connection& connection : std::as_const(g_connections))
        QObject::disconnect(connection);
    g_connections.clear();
    RemoveMenuToolTip();
    g_holder = nullptr;
}

void UpdateMenuToolTip(QAction* highlighted)
{
    RemoveMenuToolTip();
    if (!highlighted || !g_holder)
        return;
    const QString text = MenuToolTipText(highlighted->text());
    if (text.isEmpty())
        return;
    g_toolTip = new frmToolTip(g_holder, gMainClientWidth);
    g_toolTip->setDescription(text);
    g_toolTip->show();
    g_toolTip->raise();
}

void RemoveMenuToolTip()
{
    if (g_toolTip) {
        g_toolTip->hide();
        g_toolTip->deleteLater();
    }
    g_toolTip = nullptr;
}

frmToolTip* CurrentMenuToolTip()
{
    return g_toolTip;
}
