#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

class DBObj;

// The countries of the recipients an import writes: the country table's codes and names.

// Recipients without a country code or name get empty ones, and each country code
// on file its name from the country table: a code in any letter case ("ca") is the
// table's, and the recipients of the payer `payerKey` store it as the table writes it
// (another payer's keep the code as it stands). Failures are ImportFailure.
void FillImportCountryNames(DBObj& db, qint64 payerKey);

// A country of the country table, as it writes its code and name.
struct ImportCountry {
    QString code;
    QString name;
};
// The country table by its codes in upper case (the last row of a code when it has
// several), for a look-up of a code in any letter case. Throws DbError.
QHash<QString, ImportCountry> ImportCountriesByCode(DBObj& db);
// Whether a staged country code is one the append cannot name: not blank, not the
// United States' "US" (which the append names by itself), and no code of the country
// table (`countries`, as ImportCountriesByCode reads it) in any letter case. A file
// without a country table judges no code.
bool ImportCountryNotKnown(const QHash<QString, ImportCountry>& countries, const QString& code);
// The error row of a recipient whose country code the country table does not hold.
QString ImportCountryNotKnownMessage();
