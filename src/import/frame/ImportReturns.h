#pragma once

#include <QString>
#include <QtGlobal>

class DBObj;
struct ImportForm;
struct ImportRun;
struct ImportedRecipients;

// The return half of an import's append step, the same for every form: older returns
// of the payer linked again to the recipient their names find, one finished return per
// staged row linked to its recipient and numbered after the recipient's older returns,
// the form's flag on every recipient with a return, the account-number rows and, for
// the forms that keep one, the payer's e-file log row. Failures are ImportFailure.
void AppendImportReturns(DBObj& db, ImportRun& run, const ImportForm& form, const ImportedRecipients& recipients);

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
