#include "Resizer.h"

#include <QWidget>

#include <limits>

namespace {

// The base of user-defined error numbers; ResizeError carries the distance from it.
constexpr qint64 UserErrorBase = -2147221504;

QWidget* asForm(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isWindow() ? widget : nullptr;
}

// The form's controls in tree order. Windows owned by the form are not controls, and
// neither are the helper widgets Qt names "qt_…" inside its composite widgets.
QList<QWidget*> controlsOf(const QWidget& form)
{
    QList<QWidget*> controls;
    const QList<QWidget*> descendants = form.findChildren<QWidget*>();
    for (QWidget* widget : descendants) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !widget->isWindow() && !name.startsWith(QLatin1String("qt_")))
            controls.append(widget);
    }
    return controls;
}

// Whether a scaled measure is one a widget can take.
bool fits(double value, double lowest)
{
    return value >= lowest && value <= QWIDGETSIZE_MAX;
}

} // namespace

Resizer::Resizer(QObject* parent)
    : QObject(parent)
{
}

bool Resizer::Resize(QObject* srcContainer)
{
    QWidget* form = asForm(srcContainer);
    if (!m_recorded) {
        if (form)
            record(*form);
        if (!m_recorded) {
            // Nothing was recorded and no error is pending.
            reportRecordingFailure(0, QString());
            return false;
        }
    }
    if (!form)
        return false;

    m_currentHeight = form->height();
    m_currentWidth = form->width();
    if (m_recordedHeight == 0 || m_recordedWidth == 0)
        return false;
    m_heightRatio = float(double(m_currentHeight) / m_recordedHeight);
    m_widthRatio = float(double(m_currentWidth) / m_recordedWidth);

    const QList<QWidget*> controls = controlsOf(*form);
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        if (!m_objects.Exists(name))
            continue;
        if (!place(*control, m_objects.Item(name)))
            return false;
    }
    return true;
}

void Resizer::record(const QWidget& form)
{
    m_recordedHeight = form.height();
    m_recordedWidth = form.width();
    const QList<QWidget*> controls = controlsOf(form);
    for (const QWidget* control : controls) {
        // Of several controls with one name only the first is recorded.
        const QString name = control->objectName();
        if (m_objects.Exists(name))
            continue;
        const QRect geometry = control->geometry();
        m_objects.Add(geometry.width(), geometry.height(), geometry.y(), geometry.x(), name);
    }
    m_recorded = true;
}

void Resizer::reportRecordingFailure(qint64 errorNumber, const QString& description)
{
    // Only a user-defined error has a code that fits the event; others raise nothing.
    const qint64 code = errorNumber - UserErrorBase;
    if (code < std::numeric_limits<qint16>::min() || code > std::numeric_limits<qint16>::max())
        return;
    Q_EMIT ResizeError(int(code), QStringLiteral("RError: ") + description);
}

bool Resizer::place(QWidget& control, const rObject& entry) const
{
    // Height, width, top, left in this order; a measure the control cannot take ends
    // the placement, keeping what was set before it.
    const double height = double(m_heightRatio) * entry.oHeight();
    const double width = double(m_widthRatio) * entry.oWidth();
    const double top = double(m_heightRatio) * entry.oTop();
    const double left = double(m_widthRatio) * entry.oLeft();

    QRect geometry = control.geometry();
    bool ok = fits(height, 0);
    if (ok)
        geometry.setHeight(qRound(height));
    ok = ok && fits(width, 0);
    if (ok)
        geometry.setWidth(qRound(width));
    ok = ok && fits(top, -QWIDGETSIZE_MAX);
    if (ok)
        geometry.moveTop(qRound(top));
    ok = ok && fits(left, -QWIDGETSIZE_MAX);
    if (ok)
        geometry.moveLeft(qRound(left));
    control.setGeometry(geometry);
    return ok;
}
