#pragma once

#include <QProxyStyle>

class QMenu;

// Keeps a menu in one column on the screen it opens on. Where its items would not fit the
// height of the screen's work area below the menu bar, and Qt would break the menu into
// columns (the Tax Forms menu on a 768-pixel screen), each item is made as much lower as
// the fit needs, never lower than a line of its text; on a screen with room the items
// keep the style's own height.
class OneColumnMenu : public QProxyStyle {
    Q_OBJECT
public:
    // Gives the menu this style, fitted anew each time before the menu opens.
    static void Keep(QMenu& menu);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    explicit OneColumnMenu(QMenu& menu);
    void fit(QMenu& menu);
    // The menu lays its items out again with the heights now given.
    static void relayOut(QMenu& menu);

    int m_itemHeight = 0;   // the height given to an item; 0: the style's own
};
