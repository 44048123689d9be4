#pragma once

#include "SchemaRegistry.h"

class DBObj;

// The builders of the tables the program adds to the data file itself: support tables,
// transmittal work tables, the W-2 print table, the W-2C import staging table and the
// 1095 continuation tables. None tests whether its table exists: callers ask
// DBObj::TableExists first. Each builds the whole table (columns and indexes) or
// nothing.
//
// Two kinds:
// - untrapped: true once built; every failure reaches the caller as DbError (3010
//   when the table exists, 3265 when the registry does not describe it, 91 when no
//   database is open);
// - trapped: true once built, false on any failure, with nothing shown or logged.
//
// The tables of the data file are built from their registry description; the registry
// parameter lets a caller (or a test) hand in another registry.

// Untrapped.
bool CreateStateID(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateFilingDeadlines(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateEfileLog(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRSPostal(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());

// Trapped.
bool CreateEfileAccount(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool Createy15W2C(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool Create1095B2(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreatePrint1095B2(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool Create1095C2(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreatePrint1095C2(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
// The e-file work tables; false also when the table is there already (its rows stay).
bool CreateIRS1098(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRS1098T(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRS1099B(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRS1099C(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRS1099DIV(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRS1099INT(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRS1099MISC(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRS1099R(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateIRS1099S(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());
bool CreateSSAW2(DBObj& db, const SchemaRegistry& registry = SchemaRegistry::instance());

// Untrapped creators of the transmittal work tables and the W-2 print table. They
// build their own short column sets, not the working layouts the registry holds (and
// a new data file is made with): the totalling and print statements fail on a table
// they made. Nothing in the program calls them.
bool CreateTempW3(DBObj& db);
bool CreateTempW3C(DBObj& db);
bool CreateTemp1096(DBObj& db);
bool CreatePrintW2(DBObj& db);
