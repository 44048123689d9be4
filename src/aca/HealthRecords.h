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

// The end of a saved 1095 return of `formKey` ("1095B", "1095C") whose continuation rows
// are in `continuation`: the recipient's PERSON switch and the return's FINISHED (a
// return not finished is also not printed), its YEAR emptied; a void return removes
// every void row of the form's table with the return's continuation row, and the switch
// when the payer holds no return of the form for the recipient any more. False at the
// first failed statement.
bool FinishHealthSave(DBObj& db, const QString& formKey, const QString& continuation, const ReturnKeys& keys,
                      bool finished, bool voided);
