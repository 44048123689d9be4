#include "PrintProgress.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QProgressDialog>

#include <algorithm>

namespace {
// What a title bar holds beside its title: the window's icon, its buttons and padding.
constexpr int kTitleBarRoom = 160;
}

QProgressDialog* NewPrintProgress(int pages, QWidget* parent)
{
    auto* progress = new QProgressDialog(QStringLiteral("Printing ..."), QStringLiteral("Cancel"), 0, pages, parent);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(500);
    // A window without a title of its own carries the program's name; title bars draw it
    // in a bold face.
    QFont titleFont = progress->font();
    titleFont.setBold(true);
    const QString title
        = progress->windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : progress->windowTitle();
    progress->setMinimumWidth(std::max(progress->sizeHint().width(),
                                       QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarRoom));
    return progress;
}
