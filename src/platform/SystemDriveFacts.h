#pragma once

#include "DriveFacts.h"

// The real drive facts: QStorageInfo for the mount, statvfs for the serial number
// (its file-system id) and the block device's "removable" mark in /sys.
class SystemDriveFacts : public DriveFacts {
public:
    Volume volumeOf(const QString& folderPath) const override;
};
