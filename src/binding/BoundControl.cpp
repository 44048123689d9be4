/*
 * Reads and writes a control's text, check state, list choice and picture through named Qt
 * properties, so no widget class is needed here. Calls first go through object(), which throws
 * when the control is null or destroyed, then through canRead or canWrite, so that a missing
 * property becomes a BindingError. Text access tries a fixed list of names in order; the other
 * calls name their property directly.
 */
#include "BoundControl.h"

#include <QMetaProperty>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVariant>

#include <initializer_list>

#include "BindingError.h"

namespace {

const char* const kTextProperties[] = {"text", "currentText", "plainText"};

[[noreturn]] void notSupported()
{
    throw BindingError(BindingError::PropertyNotSupported,
                       QStringLiteral("Object doesn't support this property or method"));
}

// A declared readable property, or a dynamic one the object holds.
bool canRead(const QObject& object, const char* name)
{
    const int index = object.metaObject()->indexOfProperty(name);
    if (index >= 0)
        return object.metaObject()->property(index).isReadable();
    // A declared property is decided by its own flag above; dynamic names count only when the
    // class declares none.
    return object.dynamicPropertyNames().contains(QByteArray(name));
}

// A declared writable property, or a dynamic one the object holds.
bool canWrite(const QObject& object, const char* name)
{
    const int index = object.metaObject()->indexOfProperty(name);
    if (index >= 0)
        return object.metaObject()->property(index).isWritable();
    return object.dynamicPropertyNames().contains(QByteArray(name));
}

QVariant read(const QObject& object, const char* name)
{
    if (!canRead(object, name))
        notSupported();
    return object.property(name);
}

void write(QObject& object, const char* name, const QVariant& value)
{
    // setProperty would create a dynamic property for an unknown name, so the check must come
    // first.
    if (!canWrite(object, name))
        notSupported();
    object.setProperty(name, value);
}

}

BoundControl::BoundControl(QObject* control)
    : m_control(control)
{
}

QObject* BoundControl::object() const
{
    if (!m_control)
        throw BindingError(BindingError::ObjectNotSet,
                           QStringLiteral("Object variable or With block variable not set"));
    return m_control.data();
}

QString BoundControl::text() const
{
    const QObject& control = *object();
    for (const char* name : kTextProperties) {
        if (canRead(control, name))
            return control.property(name).toString();
    }
    notSupported();
}

void BoundControl::setText(const QString& text)
{
    QObject& control = *object();
    for (const char* name : kTextProperties) {
        if (canWrite(control, name)) {
            control.setProperty(name, text);
            return;
        }
    }
    notSupported();
}

bool BoundControl::checked() const
{
    return read(*object(), "checked").toBool();
}

void BoundControl::setChecked(bool checked)
{
    write(*object(), "checked", checked);
}

void BoundControl::chooseEntry(const QString& text)
{
    QObject& control = *object();
    const int count = read(control, "count").toInt();
    const int original = read(control, "currentIndex").toInt();
    int found = -1;
    {
        // Looking through the entries is not a change anyone should hear about.
        const QSignalBlocker quiet(&control);
        // An entry's text is read by making it current. The first match ends the loop, so for
        // entries A, B, B the text B gives 1.
        for (int i = 0; i < count && found < 0; ++i) {
            write(control, "currentIndex", i);
            if (read(control, "currentText").toString() == text)
                found = i;
        }
        write(control, "currentIndex", original);
    }
    // Passing through -1 makes choosing the already current entry a change of index, and leaves
    // nothing chosen when found stayed -1.
    write(control, "currentIndex", -1);
    if (found >= 0)
        write(control, "currentIndex", found);
}

bool BoundControl::setPicture(const QString& path)
{
    QObject& control = *object();
    QPixmap picture;
    const bool loaded = !path.isEmpty() && picture.load(path);
    // A null pixmap is written after a failed load as well, so no earlier picture stays on show.
    write(control, "pixmap", QVariant::fromValue(loaded ? picture : QPixmap()));
    return loaded;
}
