#pragma once

#include "Workbook.h"

class RegularFile;

// A sheet of an Office Open XML workbook, read from its zip archive with libzip and
// parsed with QXmlStreamReader: every cell as the sheet displays it (shared and inline
// strings, TRUE/FALSE, numbers through their number format). Parts that carry a DTD are
// refused, and the archive's entry count and inflated sizes are capped.
// The archive is read through the file's own descriptor.
SheetRead ReadXlsxSheet(const RegularFile& file, const QString& sheetName, SheetRange range,
                        const WorkbookLimits& limits);
