#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "ReturnChecks.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"

class DBObj;
class EinPrefixLookup;

// The 5498 record module: the rules behind the members of frm5498 of the same names,
// each the shared record module's routine for the 5498 form, and the rules of its code,
// year and date boxes. The trustee is the payer, the participant the recipient.

inline constexpr char kInvalidDateText5498[] = "Please enter a valid date in Box 12a - XX/XX/XXXX.";

// The context of a 5498 update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context5498(std::optional<qint64> navigatorPayerKey);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp5498(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create5498(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert5498(DBObj& db, ReturnValues& values);
// The full write of the open return alone, found by the TIN it is stored under and its
// record number; it takes the TIN shown. Box 12a is stored as a date, or Null when it
// holds none. False, with nothing stored, when the payer name or TIN box is empty or a
// statement failed.
bool Update5498(DBObj& db, const ReturnValues& values, const UpdateContext& context);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp5498(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms5498(DBObj& db, const ReturnValues& values);
// The stored Box 12a of the return with those keys, shown "mm/dd/yyyy"; empty when it is
// Null or the return is not found.
QString RmdDate5498(DBObj& db, const ReturnValues& values);
// Finished: CORRECTED, or Box 1 to 6 or 8 to 10 neither empty nor "0".
bool Finished5498(const ReturnValues& values);

// The key filters: 13b digits; 13c anything, letters in capitals; 14b D, Q and R in
// capitals; 15b A to H in capitals. Backspace always passes.
std::optional<QChar> Year13bKey(QChar typed);
std::optional<QChar> Code13cKey(QChar typed);
std::optional<QChar> Code14bKey(QChar typed);
std::optional<QChar> Code15bKey(QChar typed);
// Leaving 13b, 14b or 15b: the refusal's message, none when the text is taken (an empty
// box always is): 13b four digits not after 2015; 14b "QR" or "DD"; 15b code H alone.
std::optional<QString> LeaveCodeBox5498(const QString& box, const QString& text);

// The form's own checks before saving, after the shared ones: a Box 12a that is no date,
// then Box 6 without Box 1, each with the focus in its box.
std::optional<CheckFailure> CrossChecks5498(const ReturnValues& values);
// The whole check before saving, titled "5498". None when the return may be saved.
std::optional<CheckFailure> Verify5498(const ReturnValues& values, EinPrefixLookup& prefixes);
