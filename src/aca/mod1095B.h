#pragma once

class DBObj;
struct ReturnValues;

// The 1095-B record module: the rows of a new 1095-B, read from the screen's values
// (its boxes by control name and its keys).

// Adds the responsible individual's PERSON row; an empty TIN box is "APPLIED FOR".
// True when the insert ran.
bool InsertEmp1095B(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the [1095B] row
// (issuer, employer and responsible individual) and the [1095B2] row on the same keys.
// False when no record number could be worked out or a statement failed.
bool Create1095B(DBObj& db, ReturnValues& values);
