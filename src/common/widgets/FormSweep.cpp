/*
 * Closes windows on the program's behalf and tells their close handlers so through dynamic
 * properties, set on the window and, for an MDI sub-window, on its content too. CloseByProgram
 * raises its property just around the close() call, while the accepted mark stays until
 * MarkCloseAccepted is called with false.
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
const char kCloseAccepted[] = "closeAccepted";

void mark(QWidget* window, const char* name, bool on)
{
    window->setProperty(name, on);
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(window)) {
        if (QWidget* content = subWindow->widget())
            content->setProperty(name, on);
    }
}

void markClosing(QWidget* window, bool closing)
{
    mark(window, kClosingByProgram, closing);
}

} // namespace

bool CloseByProgram(QWidget* window)
{
    if (!window)
        return true;
    // The close may destroy the window, so the property is cleared afterwards only if the window
    // still exists.
    QPointer<QWidget> guard(window);
    markClosing(window, true);
    const bool closed = window->close();
    if (guard)
        markClosing(guard, false);
    return closed;
}

bool ClosedByProgram(const QWidget* window)
{
    return window && window->property(kClosingByProgram).toBool();
}

void MarkCloseAccepted(QWidget* window, bool accepted)
{
    if (window)
        mark(window, kCloseAccepted, accepted);
}

bool CloseAccepted(const QWidget* window)
{
    return window && window->property(kCloseAccepted).toBool();
}

void CloseOtherForms(const QStringList& keep)
{
    // The forms are gathered before the first one closes, behind guarded pointers, because closing
    // one may delete others further down the list.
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
