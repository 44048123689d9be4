#pragma once

#include <QString>

#include "TinMask.h"

class DBObj;
struct sqlite3;

// The print staging's row conversions as SQL functions, so that one statement dresses
// every row of a print table (or makes each copy already dressed). A Null argument
// reads as the empty text, as the row-by-row conversions read it; any other value as
// its text.
//   TinMask(tin)                    TinMask with the rules of the 1099s
//   TinMaskW2(tin)                  TinMask with the W-2 family's rules
//   PrintedAmount(text)             PrintedAmount with "-0-" for a zero
//   PrintedAmount(text, zeroText)   PrintedAmount with its own zero text
//   PrintedWholeAmount(text)        PrintedWholeAmount with "-0-" for a zero
//   PrintedStoredCount(text)        PrintedStoredCount with "-0-" for a zero
// Returns SQLite's result code.
int RegisterPrintSqlFunctions(sqlite3* db);

// Registers the functions on the database object's open connection unless they are
// there already. False when no data file is open or they could not be registered; the
// statements that call them then fail and are logged as usual.
bool UsePrintSqlFunctions(DBObj& db);

// The name of the SQL function that masks a TIN by these rules.
QString TinMaskFunction(TinMaskRules rules);
