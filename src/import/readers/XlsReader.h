#pragma once

#include "Workbook.h"

// A sheet of a BIFF (.xls) workbook through FreeXL. Numbers read as General, dates as
// m/d/yyyy, times and date-times as FreeXL gives them.
SheetRead ReadXlsSheet(const QString& path, const QString& sheetName, SheetRange range);
