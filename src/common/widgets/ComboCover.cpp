/*
 * Keeps a widget laid over a combo box's edit field. Cover makes it a child of the combo, raises
 * it above its siblings and attaches an event filter, which asks the style for the field's
 * rectangle again after a resize, show, style or font change.
 */
#include "ComboCover.h"

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Keeps a cover on its list's text area.
class CoverPlacer : public QObject {
public:
    CoverPlacer(QComboBox& combo, QWidget& cover)
        : QObject(&cover)
        , m_combo(&combo)
        , m_cover(&cover)
    {
        combo.installEventFilter(this);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_combo) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::StyleChange:
            case QEvent::FontChange:
                place();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        if (m_combo && m_cover)
            m_cover->setGeometry(ComboCover::TextArea(*m_combo));
    }

    QPointer<QComboBox> m_combo;
    QPointer<QWidget> m_cover;
};

} // namespace

namespace ComboCover {

QRect TextArea(const QComboBox& combo)
{
    // QComboBox keeps its own initStyleOption protected, so the option is filled by hand here.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
}

void Cover(QComboBox& combo, QWidget& cover)
{
    // Changing the parent hides a widget, even one already visible, so the caller has to show the
    // cover afterwards.
    if (cover.parentWidget() != &combo)
        cover.setParent(&combo);
    cover.raise();
    // The cover owns the placer as its QObject parent, so the placer is deleted with it.
    new CoverPlacer(combo, cover);
}

} // namespace ComboCover
