#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "HealthImport.h"
#include "ImportForm.h"

class DBObj;
struct ImportRun;
struct ImportSheet;

// The 1095-B import: sheet "y151095B" from row 10, columns A to DI (the responsible
// individual, the origin of the policy, the employer and covered-individual lines 23
// to 28). The clean-up marks the check boxes, lays out TINs and dates, rejects wrong
// TINs, covered lines that fail their checks and rows without an origin, and fills the
// employer and issuer blocks from the payer by the origin. Each staged row becomes a
// finished return with its continuation row.
const ImportForm& Import1095BForm();
const HealthAppendForm& Append1095BForm();

// The steps by their names.
ImportSheet ReadExcel1095B(const QString& path, qint64 count);
void Copy1095BToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1095BImport(DBObj& db, ImportRun& run);
void Append1095BImport(DBObj& db, ImportRun& run);
QString NextPersID1095B(DBObj& db, qint64 payerKey);
QString NextClientID1095B(DBObj& db, qint64 payerKey, qint64 persId);
QString NextClientID1095B2(DBObj& db, qint64 payerKey, qint64 persId);

// The staged TIN, date, EIN, postal code, initial and state code forms of the clean-up,
// for one row's 21 values: R_SSN, R_DOB, EMPLOYER_EIN, FEDERALID, each covered line's SSN
// and date of birth, then R_POSTALCODE, EMPLOYER_POSTAL, R_MNAME, R_STATE and
// EMPLOYER_STATE.
void Format1095BRow(QStringList& values);
// The TIN code of a staged 1095-B TIN: "Incorrect TIN", "Invalid TIN" or empty.
QString Tin1095BError(const QString& tin);
