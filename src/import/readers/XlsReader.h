#pragma once

#include "Workbook.h"

class RegularFile;

// A sheet of a BIFF (.xls) workbook through FreeXL. A number reads as its cell's format
// shows it, by the rule the .xlsx reader shows one by (XlsCellFormats, CellNumberText):
// percent, currency, grouping, fixed decimals and digit patterns as shown, a date
// m/d/yyyy and a date and time yyyy-mm-dd hh:mm:ss from the number the cell holds, and
// nothing for a number no date can show; a workbook whose number formats are longer than
// a spreadsheet takes is refused. A text that holds a NUL reads
// whole from its record, the NUL kept, where FreeXL would end it there (XlsSheetTexts).
// A sheet whose records break off (XlsSheetDamage) is refused before its cells are read,
// a workbook whose records FreeXL cannot be given (XlsRecordOrderFault) before FreeXL
// opens it; a refusal names the sheet the damage is in (XlsFirstDamagedSheet). FreeXL's
// read is checked cell by cell against the sheet's own records (XlsSheetCells): a sheet
// it reads otherwise is read from a copy in which the workbook's damaged sheets end at
// their damage (and a sheet the globals place away from its records is placed at them),
// or refused, never taken as it read it; one whose records give a cell two
// values is refused naming the cell. A formula shows its result (a number
// by its cell's format, as a number cell shows it, XlsCellFormats) and an
// error value its text, both of which FreeXL leaves out. Where FreeXL
// gives up on the workbook's shared strings, it is given a copy without them and the
// reader takes the shared texts from its own table (XlsLibraryCopy). FreeXL opens the
// file by the name of the descriptor already checked, so a file put in the place of this
// one since cannot be read instead.
SheetRead ReadXlsSheet(const RegularFile& file, const QString& sheetName, SheetRange range);
