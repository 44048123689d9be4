#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The W-2 import: sheet "y15W2" from row 10 (three rows past the count read), columns A
// to BB; box 9 has no column. Every SSN is regrouped ddd-dd-dddd. An SSN that fails the
// employee SSN rules leaves with every row of it; a row whose boxes break the 2015 wage
// rules (the payer's kind of employer deciding the household rules) or that is named
// otherwise than the first row of its SSN leaves alone, listed with every row of its
// SSN. The returns are numbered per employee, their control numbers are the account
// numbers, the e-file log row goes to the SSA, the W-3 is rebuilt and then the payer's
// state IDs.
const ImportForm& ImportW2Form();

// The steps by their names; each is the frame's step for the W-2 descriptor.
ImportSheet ReadExcelW2(const QString& path, qint64 count);
void CopyW2ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUpW2Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void AppendW2Import(DBObj& db, ImportRun& run);
QString NextImportPersIDW2(DBObj& db, qint64 payerKey);
QString NextImportClientIDW2(DBObj& db, qint64 payerKey, const QString& employeeSsn);

// The employee SSN rules: "Unformatted" (no dash fourth), "Incorrect" (dash fourth, not
// 11 characters), "Invalid" (an SSN no employee holds), or empty.
QString TinW2Error(const QString& ssn);
// The box checks of a staged W-2 row (the 15 box amounts) for a payer of the given kind
// of employer: the codes it fails, in order ("Exceed1" ... "Exceed12D", "HouseHold",
// "LessHHWages", "37LessHHWages", "5LessHHWages", "5LessThan37", "37MoreThan",
// "Exceed7347", "NeedZero4", "NeedZero6").
QStringList CheckW2Boxes(const StagedValues& row, const QString& kindOfEmployer);

// The payer's state IDs rebuilt from its W-2s: one row per state code on either state
// line of its W-2s (case aside, the first met kept), under the payer's TIN and name,
// with a number its W-2s carry for that state (the second line's before the first's).
// Only the rows of the payer's TIN change. Failures are ImportFailure.
void CreateStateIDW2(DBObj& db, ImportRun& run);
