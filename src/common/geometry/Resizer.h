#pragma once

#include <QObject>
#include <QString>

#include "rObjects.h"

class QWidget;

// Keeps a form's controls in proportion when the form changes size. The first call
// records the form's size and the geometry of each named control; every call then
// scales the recorded geometry by the ratio of the form's current size to the
// recorded one. A form is a window widget; its controls are its named descendant
// widgets, keyed by objectName; all measures are the widgets' own pixels.
class Resizer : public QObject {
    Q_OBJECT

public:
    explicit Resizer(QObject* parent = nullptr);

    // Do the resize. False when nothing could be recorded, when srcContainer is not a
    // form, or when a control could not take its new geometry (controls after it keep
    // theirs).
    bool Resize(QObject* srcContainer);

    // The geometry recorded by the first successful call.
    const rObjects& recordedGeometry() const { return m_objects; }

Q_SIGNALS:
    void ResizeError(int ErrCode, const QString& ErrDesc);

private:
    void record(const QWidget& form);
    void reportRecordingFailure(qint64 errorNumber, const QString& description);
    bool place(QWidget& control, const rObject& entry) const;

    rObjects m_objects;
    int m_recordedHeight = 0;
    int m_recordedWidth = 0;
    int m_currentHeight = 0;
    int m_currentWidth = 0;
    float m_widthRatio = 0;
    float m_heightRatio = 0;
    bool m_recorded = false;
};
