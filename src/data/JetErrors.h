#pragma once

#include "DbError.h"

struct sqlite3;

// The error numbers callers of the database object test, and the mapping of SQLite's
// failures onto them. Failures without a counterpart get a stable number of their own
// and keep the engine's text as their description.
namespace JetError {
constexpr int ObjectNotSet = 91;           // no database, or an empty record-set variable
constexpr int Unmapped = 3000;             // any other engine failure
constexpr int InvalidArgument = 3001;
constexpr int TableExists = 3010;
constexpr int ObjectExists = 3012;         // a saved query of that name exists
constexpr int UpdateWithoutEdit = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int DiskFull = 3026;
constexpr int ReadOnly = 3027;
constexpr int BadPassword = 3031;          // wrong key, or not a data file at all
constexpr int NoPermission = 3033;
constexpr int DiskError = 3043;
constexpr int TooFewParameters = 3061;     // bound values do not match the placeholders
constexpr int SelectNotExecutable = 3065;
constexpr int SyntaxError = 3075;
constexpr int AmbiguousField = 3079;
constexpr int UndefinedFunction = 3085;
constexpr int InvalidStatement = 3129;     // an empty statement
constexpr int TextAfterStatement = 3142;   // a second statement after the first
constexpr int FieldTooSmall = 3163;        // text longer than its column
constexpr int FieldNotUpdatable = 3164;
constexpr int RecordDeleted = 3167;
constexpr int FieldDefinedTwice = 3191;
constexpr int InvalidOperation = 3219;
constexpr int Locked = 3260;
constexpr int TableLocked = 3261;
constexpr int ItemNotFound = 3265;         // missing table, column, query or field
constexpr int RequiredField = 3314;        // Null in a Required column
constexpr int ZeroLengthText = 3315;       // '' in a column that allows no zero length
constexpr int ValidationRule = 3317;
constexpr int IndexExists = 3375;
constexpr int ObjectInvalid = 3420;        // a record set whose database was closed
constexpr int TypeMismatch = 3464;
constexpr int TextHoldsNul = 3900;         // our own: a bound text holding NUL, refused before it runs
constexpr int TransactionNotOurs = 3901;   // our own: the engine in a transaction no unit of work opened
constexpr int OutOfMemory = 7;
constexpr int Overflow = 6;                // a number or a total too large to hold
}

// Names of the check constraints the table toolkit declares; the mapping tells a text
// that is too long from a zero-length text by them.
namespace CheckName {
inline constexpr char Size[] = "Size:";
inline constexpr char ZeroLength[] = "ZeroLength:";
}

// The error SQLite reports for the last failure on db (rc is the failing call's result).
DbError DbErrorFromEngine(sqlite3* db, int rc);

// The error number for an SQLite result code and message.
int JetErrorNumber(int extendedCode, const QString& message);
