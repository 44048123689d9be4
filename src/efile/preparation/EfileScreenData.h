#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "EfileForms.h"

class DBObj;

// What the e-file screen reads and writes for its lists, counts and hand-overs. Every
// value is bound; table and column names come only from the form-type descriptors.

// One payer of a payer list: the names shown and the key carried beside them.
struct EfilePayer {
    QString Name;
    QString Name2;
    qint64 CompanyId = 0;
};

// Creates the form type's work table when the data file lacks it (an existing one
// keeps its rows). False when it was there already or could not be made.
bool CreateEfileWorkTable(DBObj& db, const EfileForm& form);

// The payers holding finished, uncorrected returns of the form type (W-2: complete,
// YEAR 'X'), by name. Missing second names are first stored as empty text.
// Nothing when a statement failed.
std::optional<QList<EfilePayer>> LoadFormPayers(DBObj& db, const EfileForm& form);

// The register's payers of the form key for 2015 and file indicator "OO", by name:
// those not yet Filed, or those Filed.
std::optional<QList<EfilePayer>> EfileLogPayers(DBObj& db, const QString& formKey, bool filed);

// The payer's COMPANYID as the payers' table holds it; none where no row holds it or the
// read failed.
std::optional<qint64> PayerOnFile(DBObj& db, qint64 payerId);

// The payer's returns of the form type not yet e-filed (W-2: complete ones only).
std::optional<qint64> CountNotEfiledReturns(DBObj& db, const EfileForm& form, qint64 payerId);

// Refills TempInfo with the payer's recipients whose switch for the form type is on,
// each with the payer's name ("Collect Efiled"). False when a statement failed.
bool CollectEfiledInfo(DBObj& db, qint64 payerId, const QString& formKey);

// Stores the partner address in the account row in use (AccountCreated "-1"). False
// when the statement failed (an address longer than the column, for example).
bool SavePartnerWebAddress(DBObj& db, const QString& address);

// The files of one submission, under the program folder (ending in "/").
QString EfileWorkbookPath(const QString& programFolder, const QString& formName);
QString UploadLogPath(const QString& programFolder);
// Deletes the form's previous workbook; empties the upload log. Failures are ignored.
void DeleteEfileWorkbook(const QString& programFolder, const QString& formName);
void ClearUploadLog(const QString& programFolder);
// True while the upload log is missing or smaller than 200 bytes.
bool UploadLogPending(const QString& programFolder);

// Empties the request log when it is larger than 2,048,000 bytes or the selection text
// begins (its first three characters, trimmed) with a number above 200. True when it
// was emptied.
bool TrimEfileRequestLog(const QString& programFolder, const QString& selectionText);

// The payers of the register Filed for the form key (any year), in the order read.
std::optional<QList<EfilePayer>> FiledPayers(DBObj& db, const QString& formKey);

// One row of the e-filed recipients list.
struct EfiledRecipient {
    QString FirstName;
    QString LastName;
    QString CompanyName;
};
// TempInfo's rows of the payer and form key, by TIN text.
QList<EfiledRecipient> EfiledRecipients(DBObj& db, qint64 payerId, const QString& formKey);
