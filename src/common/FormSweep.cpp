#include "FormSweep.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

void CloseOtherForms(const QStringList& keep)
{
    QList<QPointer<QWidget>> forms;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        if (name.startsWith(QLatin1String("frm")) && !keep.contains(name))
            forms.append(widget);
    }
    for (const QPointer<QWidget>& form : forms) {
        if (form)
            form->close();
    }
}
