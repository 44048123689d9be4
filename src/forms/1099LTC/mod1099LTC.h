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

// The 1099-LTC record module: the rules behind the members of frm1099LTC of the same
// names, each the shared record module's routine for the 1099-LTC form, and the form's
// own checks of the insured and the date certified. Each reads the screen's values from
// a ReturnValues and the navigator's from an UpdateContext.

// The context of a 1099-LTC update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099LTC(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new policyholder's PERSON row. True when the insert succeeded.
bool InsertEmp1099LTC(DBObj& db, const ReturnValues& values);
// The next record number of the policyholder into values.IdClient, then the row with
// the payer's and the policyholder's columns.
bool Create1099LTC(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099LTC(DBObj& db, ReturnValues& values);
// The full write of the return: false, with nothing stored, when the payer name or the
// policyholder TIN is empty or a statement failed. The date certified is written only
// while it is a valid date; a save without one removes the return again.
bool Update1099LTC(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                   bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the policyholder is
// not on file yet. values take the new keys.
bool SaveNew1099LTC(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan = nullptr);
// The account-number row of ControlID for the return on the screen.
bool RecordControlID1099LTC(DBObj& db, const ReturnValues& values);
// The payer's name lines (the second included) and address lines into every return of
// the payer, and the policyholder into the recipient's rows of the other return tables.
// The insured's block stays with its return.
bool UpdateAllForms1099LTC(DBObj& db, const ReturnValues& values);
// The policyholder's returns that have a box 1 column ("Transaction:  1", ...); none when
// the query failed.
std::optional<QStringList> Display1099LTCCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey);
// Finished: the date certified is a valid date and box 1 or box 2 holds an amount above
// zero, or the return is corrected.
bool Finished1099LTC(const ReturnValues& values);

inline constexpr char kNoAmountText1099LTC[] = "Please enter an amount in Box 1 and 2.";
// The checks after the amount check: the insured's TIN, the insured's name beside an
// insured SSN of 11 characters, and a date certified that is a date (none needed on a
// void return). Each puts the focus into its box.
std::optional<CheckFailure> CrossChecks1099LTC(const ReturnValues& values);
// The whole check before saving (eight steps); none when the return may be saved.
std::optional<CheckFailure> Verify1099LTC(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099LTC.
Message DataEditedQuestion1099LTC();
