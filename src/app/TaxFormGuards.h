#pragma once

class DBObj;

// What every item of the Tax Forms menu checks and tidies before it opens a screen.

// True when the payer table COMPANY holds at least one row; false when it holds none
// or cannot be read (no message of its own).
bool HasAnyPayer(DBObj& db);

// ClearPlaceholderNames: kept for the Tax Forms items that run it. The recipient lists
// sort blank names last with sort expressions and never store a placeholder name, so
// there is nothing to take out of PERSON; a recipient really named "ZZZ" keeps the name.
void ClearPlaceholderNames(DBObj& db);
