#include "OpenListKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The combo whose open list holds `widget` (the list's view, where its keys go), if any.
QComboBox* OpenListOf(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return nullptr;
    QWidget* popup = widget->window();
    if (!popup->windowFlags().testFlag(Qt::Popup))
        return nullptr;
    auto* list = qobject_cast<QComboBox*>(popup->parentWidget());
    if (!list || !list->view() || !list->view()->isVisible() || !popup->isAncestorOf(list->view()))
        return nullptr;
    return list;
}

class OpenListTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const QPointer<QComboBox> list = OpenListOf(watched);
        if (!list)
            return false;
        list->hidePopup();
        // The closed list hears the key as it would have had it not been open, so the
        // screen's own rules on Tab run as they do for it.
        if (list) {
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(list, &again);
        }
        return true;
    }
};

} // namespace

void WatchOpenListKeys()
{
    static QPointer<OpenListTab> watching;
    QCoreApplication* application = QCoreApplication::instance();
    if (watching || !application)
        return;
    watching = new OpenListTab(application);
    application->installEventFilter(watching);
}
