#pragma once

#include <QString>
#include <QtGlobal>

class DBObj;
struct ImportFormType;

// Reset Database of the import screen.

// The question Reset Database asks before it deletes ("Are you sure you want to delete
// all 1099-DIVs for this payer?" and the line that it cannot be undone).
QString ImportResetQuestion(const ImportFormType& type);

// Every return, return line and transmittal of the payer, in every form table.
// Failures are ImportFailure.
void DeletePayerTaxData(DBObj& db, qint64 payerKey);

// Deletes the payer's data of one form type: its returns and their lines, its
// transmittal row of the type, the recipients' flag of the type and its account-number
// rows; for "Recipients List" the payer's recipients and every return. All or nothing,
// one unit of work as an import is (RunImportUnitOfWork): an empty text when done, else
// the description of the statement that failed, and in `reason` why.
QString ResetImportData(DBObj& db, const ImportFormType& type, qint64 payerKey, const QString& payerTin,
                        QString* reason = nullptr);
