#pragma once

#include <QString>

class DBObj;
struct ReturnValues;

// What the 1095-B and 1095-C record modules share: the recipient's PERSON row of a new
// return and its list line.

// The recipient's list line: TIN, three blanks, "last, first middle", trimmed; the names
// in their stored form.
QString HealthNameList(const QString& tin, const QString& lastName, const QString& firstName, const QString& middle);

// Adds the recipient's PERSON row (CHKSSN -1, the payer and recipient keys, the TIN, the
// list line, the names and the street; city, state and ZIP stay in the return row) from
// the screen's txtCompanyID, txtPersID, txt_FName, txt_LName, txtMI, txtSuffix and
// txt_Address. True when the insert ran.
bool InsertHealthRecipient(DBObj& db, const ReturnValues& values, const QString& tin, const QString& description);
