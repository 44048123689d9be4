#pragma once

#include <QList>

#include "SchemaTable.h"

// The transmittal work tables TempW3, TempW3C and Temp1096, the W-2 print table
// PrintW2 and the W-2C import staging table y15W2C, in their working layouts.
void AddSupportWorkTables(QList<SchemaTable>& tables);
