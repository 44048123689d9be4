#pragma once

#include <QMap>
#include <QStringList>

#include "DriveFacts.h"

// Drive facts for tests: volumes registered by their mount folder. A path is answered
// by the volume of the longest registered folder that holds it; a path outside all of
// them is a missing drive.
class FakeDriveFacts : public DriveFacts {
public:
    Volume volumeOf(const QString& folderPath) const override;

    QMap<QString, Volume> volumes;     // mount folder -> its facts
    mutable QStringList asked;         // every path asked about, in order
};
