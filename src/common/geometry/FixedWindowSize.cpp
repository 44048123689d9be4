#include "FixedWindowSize.h"

#include <QWidget>

Qt::WindowFlags FixedDialogFlags()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
           | Qt::WindowCloseButtonHint;
}

void FixWindowSize(QWidget& window, const QSize& size)
{
    // Never smaller than the contents can be laid out in.
    window.setFixedSize(size.expandedTo(window.minimumSizeHint()));
}

void FixWindowSizeToContents(QWidget& window, std::optional<int> width)
{
    // Free the size the window was fixed at, so that it can take the one it needs now.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (width)
        window.setFixedWidth(*width);
    window.adjustSize();
    window.setFixedSize(window.size());
}
