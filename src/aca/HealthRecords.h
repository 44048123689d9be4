#pragma once

#include <QString>

#include <functional>
#include <optional>

class DBObj;
struct ReturnKeys;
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

// The steps of a new return that differ between the two forms.
struct HealthSaveSteps {
    std::function<std::optional<QString>(qint64 companyId)> nextPersId;   // the recipient's new key
    std::function<bool(const ReturnValues&)> insertRecipient;             // its PERSON row
    std::function<bool(ReturnValues&)> createReturn;                      // the return's first row (may set its keys)
    std::function<bool(const ReturnValues&, const ReturnKeys&)> writeReturn;   // both rows written
};

// Saves a new return as one unit of work: the recipient added first when asked (with the
// next key), the return created and written, and the recipient's pool row removed when
// the payer has a recipient of that TIN. Nothing is stored unless every step ran; then
// `values` takes the keys given.
bool SaveNewHealthReturn(DBObj& db, ReturnValues& values, bool addRecipient, const HealthSaveSteps& steps);
