#pragma once

#include <QList>

#include "FaceRegistry.h"

// The layouts of the 1098, 1098-E, 1098-T, 5498, 5498-ESA and 5498-SA copies, of the
// 1095-B and 1095-C statements with their continuation pages, and of the 1094-B and
// 1094-C transmittals.
QList<FaceLayout> StatementFaceLayouts();
