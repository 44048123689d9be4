#pragma once

#include <QList>

#include "SchemaTable.h"

// The transmittal work tables TempW3, TempW3C and Temp1096, the W-2 print table
// PrintW2, the import staging tables (y15W2C, the 1099-DIV, 1099-INT and 1099-MISC
// ones) and the recipient-list import's ImportPayees, in their working layouts.
void AddSupportWorkTables(QList<SchemaTable>& tables);
