#pragma once

#include <QString>

#include "Workbook.h"

// A workbook read by the reader of its format, taken from the file's first bytes, never
// from its name.

WorkbookFormat DetectWorkbookFormat(const QString& path);

// Reads the sheet of that name (compared without regard to case, as a spreadsheet
// names sheets) from the workbook at `path`. .xls cells read as General (FreeXL gives
// no number formats), dates m/d/yyyy.
SheetRead ReadWorkbookSheet(const QString& path, const QString& sheetName, SheetRange range = {},
                            const WorkbookLimits& limits = {});
