/*
 * Closes windows on the program's behalf and marks them while it does, so that code run during the
 * close can ask ClosedByProgram whether the user or the program is closing the window.
 */
#include "FormSweep.h"

#include <QApplication>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

const char kClosingByProgram[] = "closingByProgram";

void markClosing(QWidget* window, bool closing)
{
    window->setProperty(kClosingByProgram, closing);
    // The content of an MDI subwindow gets its own close event, so it carries the mark too.
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(window)) {
        if (QWidget* content = subWindow->widget())
            content->setProperty(kClosingByProgram, closing);
    }
}

} // namespace

bool CloseByProgram(QWidget* window)
{
    if (!window)
        return true;
    QPointer<QWidget> guard(window);
    markClosing(window, true);
    const bool closed = window->close();
    // The window may be gone after close(); one that stayed open loses the mark, or a later close
    // by the user would pass for the program's.
    if (guard)
        markClosing(guard, false);
    return closed;
}

bool ClosedByProgram(const QWidget* window)
{
    return window && window->property(kClosingByProgram).toBool();
}

void CloseOtherForms(const QStringList& keep)
{
    // Closing one form may destroy others in the list; QPointer turns those entries null and the
    // loop skips them.
    QList<QPointer<QWidget>> forms;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        if (name.startsWith(QLatin1String("frm")) && !keep.contains(name))
            forms.append(widget);
    }
    for (const QPointer<QWidget>& form : forms) {
        if (form)
            CloseByProgram(form);
    }
}
