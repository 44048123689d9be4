#pragma once

#include <QList>

#include "SchemaTable.h"

// The staging tables of the spreadsheet imports of 1099-C, 1099-CAP, 1099-G and
// 1099-LTC: the workbook's columns in sheet order, then the payer's key.
void AddImportStagingTables(QList<SchemaTable>& tables);
// The staging tables of the spreadsheet imports of W-2, W-2G and 3922.
void AddWageImportStagingTables(QList<SchemaTable>& tables);
