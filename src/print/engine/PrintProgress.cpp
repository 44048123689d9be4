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
    // While a print runs, the only window that takes the user's clicks and keys is this
    // one: a click elsewhere would run another command in the middle of the pages.
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(500);
    // The wait before the window shows starts here; a print that counts no pages ahead
    // would otherwise wait the dialog's own four seconds.
    progress->setValue(0);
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
