#pragma once

#include <QString>
#include <QtGlobal>

class DBObj;
class ImportAppendRun;
struct ImportForm;
struct ImportRun;
struct ImportedRecipients;

// The return half of an import's append step: the steps of the form's append
// (ImportAppendSteps) from its returns on, in their order. Failures are ImportFailure.
void AppendImportReturns(DBObj& db, ImportRun& run, const ImportForm& form, const ImportedRecipients& recipients);

// The steps (ImportWriteReturns has a header of its own).
// The payer's older returns of the form move to their own persons (LinkImportOlderReturns).
void ImportLinkOlderReturns(ImportAppendRun& c);
// The return columns that hold a stand-in go back to no value (ClearImportPlaceholders).
void ImportClearPlaceholders(ImportAppendRun& c);
// The form's flag on every recipient of the payer with a return of the form.
void ImportFlagRecipientsWithReturns(ImportAppendRun& c);
// One account-number row per return of the payer that has an account number; the rows of
// every payer without one go.
void ImportRebuildAccountNumbers(ImportAppendRun& c);
// The payer's e-file log row of the form renewed, under the form's agency.
void ImportRenewEfileLog(ImportAppendRun& c);

// The payer's e-file log row of the form code renewed: its filed mark back at the default.
void RenewImportEfileLog(DBObj& db, const ImportRun& run, const QString& formCode,
                         const QString& agency = QStringLiteral("IRS"));

// The recipient's city line: city, state and ZIP; city, province, postal code and
// country; city, postal code and country; or empty. Trimmed.
QString ImportRecipientCityLine(const QString& city, const QString& state, const QString& zip,
                                const QString& province, const QString& postalCode, const QString& countryName);

// The next return number of a recipient's returns of the form, as text: one above the
// highest, "1" when it has none or `persIdText` is not a whole number.
// For a form whose recipient is its TIN alone, `persIdText` is the TIN and the returns
// of that TIN are counted. A look-up that fails is thrown as ImportFailure.
QString NextImportClientID(DBObj& db, const ImportForm& form, qint64 payerKey, const QString& persIdText);
