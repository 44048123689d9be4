#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "ReturnChecks.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"

class DBObj;
class EinPrefixLookup;

// The 1099-S record module: the rules behind the members of frm1099S of the same names,
// each the shared record module's routine for the 1099-S form, and the form's own check
// of its date of closing.

inline constexpr char kInvalidDateText1099S[] = "Please enter a valid date in Box 1 - XX/XX/XXXX.";

// The context of a 1099-S update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099S(std::optional<qint64> navigatorPayerKey);

// Adds the new transferor's PERSON row. True when the insert succeeded.
bool InsertEmp1099S(DBObj& db, const ReturnValues& values);
// The next record number of the transferor into values.IdClient, then the row.
bool Create1099S(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099S(DBObj& db, ReturnValues& values);
// The full write of the return: the date of closing only when it is a valid date (the
// stored one stays otherwise); a save with an empty date box removes the return again.
// False, with nothing stored, when a statement failed.
bool Update1099S(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                 bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the transferor is not
// on file yet. values take the new keys.
bool SaveNewEmp1099S(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                     bool* mainStatementRan = nullptr);
// The filer's and transferor's copies in the other return tables (the W-2's first
// street line included).
bool UpdateAllForms1099S(DBObj& db, const ReturnValues& values);
// The transferor's dated returns ("Transaction:  1", ...); none when the query failed.
std::optional<QStringList> DisplayAmount1099S(DBObj& db, const ReturnValues& values,
                                              std::optional<qint64> navigatorPayerKey);
// Finished: a valid date of closing, or the return is corrected.
bool Finished1099S(const ReturnValues& values);

// The form's own check, after the amounts: a valid date in Box 1 unless the return is
// void (an empty box passes then), with the focus in the box.
std::optional<CheckFailure> CheckDate1099S(const ReturnValues& values);
// The whole check before saving; none when the return may be saved.
std::optional<CheckFailure> Verify1099S(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099S.
Message DataEditedQuestion1099S();
