#pragma once

#include <QString>

#include "Prompter.h"

class DriveFacts;

// The refusal of network drives: start-up refuses a program folder on one, the open
// dialog a data file.

// True when the folder lies on a network file system (drive type 4) or is named by a
// network share path (beginning with two backslashes or two slashes).
bool IsOnNetworkDrive(DriveFacts& drives, const QString& folderPath);
// The local-drive message, naming the customer-service telephone number.
Message LocalDriveMessage(const QString& supportPhone);
