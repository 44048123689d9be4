#pragma once

#include "Workbook.h"

class RegularFile;

// A sheet of a BIFF (.xls) workbook through FreeXL. Numbers read as General, dates as
// m/d/yyyy, times and date-times as FreeXL gives them. A workbook whose records FreeXL
// cannot be given (XlsRecordOrderFault) is refused first. FreeXL opens the file by the
// name of the descriptor already checked, so a file put in the place of this one since
// cannot be read instead.
SheetRead ReadXlsSheet(const RegularFile& file, const QString& sheetName, SheetRange range);
