#include "OneColumnMenu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionMenuItem>

#include <algorithm>

OneColumnMenu::OneColumnMenu(QMenu& menu)
    : QProxyStyle(menu.style()->name())
{
    setParent(&menu);
}

void OneColumnMenu::Keep(QMenu& menu)
{
    auto* style = new OneColumnMenu(menu);
    menu.setStyle(style);
    QObject::connect(&menu, &QMenu::aboutToShow, style, [style, &menu] { style->fit(menu); });
}

QSize OneColumnMenu::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const
{
    QSize made = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_MenuItem || m_itemHeight <= 0)
        return made;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
        made.setHeight(std::min(made.height(), m_itemHeight));
    return made;
}

void OneColumnMenu::relayOut(QMenu& menu)
{
    QEvent changed(QEvent::StyleChange);
    QApplication::sendEvent(&menu, &changed);
}

void OneColumnMenu::fit(QMenu& menu)
{
    m_itemHeight = 0;
    relayOut(menu);
    const QWidget* opener = menu.parentWidget() ? menu.parentWidget()->window() : &menu;
    const QScreen* screen = opener->screen() ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    int items = 0;
    int itemsHeight = 0;
    int separatorsHeight = 0;
    for (QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        const int height = menu.actionGeometry(action).height();
        if (action->isSeparator()) {
            separatorsHeight += height;
        } else {
            ++items;
            itemsHeight += height;
        }
    }
    if (items == 0)
        return;
    const QMargins margins = menu.contentsMargins();
    const int frame = 2 * (pixelMetric(PM_MenuPanelWidth, nullptr, &menu) + pixelMetric(PM_MenuVMargin, nullptr, &menu))
                      + margins.top() + margins.bottom();
    // A menu of the menu bar opens below it: its room ends at the work area's bottom.
    const QRect area = screen->availableGeometry();
    int top = area.top();
    if (const auto* bar = qobject_cast<const QMenuBar*>(menu.parentWidget()); bar && bar->isVisible())
        top = std::clamp(bar->mapToGlobal(QPoint(0, bar->height())).y(), area.top(), area.bottom());
    const int room = area.bottom() + 1 - top - frame - separatorsHeight;
    if (itemsHeight <= room)
        return;
    // A line of text, and a pixel of room.
    m_itemHeight = std::max(room / items, menu.fontMetrics().height() + 1);
    relayOut(menu);
}
