#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// Reads and writes one bound control through its Qt properties, so that a binder
// works on real widgets (shown or not) and on plain QObject stand-ins alike: a
// property counts when the object declares it or already holds it as a dynamic
// property. A control that lacks the property a call needs, or that is gone, throws
// BindingError (438 or 91).
class BoundControl {
public:
    BoundControl() = default;
    explicit BoundControl(QObject* control);

    QObject* control() const { return m_control.data(); }

    // The text of a text box, label or button ("text"), of a combo box
    // ("currentText"), or of a text editor ("plainText"), the first one it has.
    QString text() const;
    void setText(const QString& text);

    // Whether a check box is checked ("checked").
    bool checked() const;
    void setChecked(bool checked);

    // Chooses the entry whose text equals `text` exactly, case included, through
    // "count", "currentIndex" and "currentText"; none equal leaves no entry chosen
    // (index -1). Only the final choice is signalled.
    void chooseEntry(const QString& text);

    // Shows the image in the file `path` ("pixmap"); an empty path clears the picture.
    // False, with the picture cleared, when the file cannot be loaded.
    bool setPicture(const QString& path);

private:
    QObject* object() const;

    QPointer<QObject> m_control;
};
