#pragma once

#include <QList>
#include <QString>

class DBObj;

// The reference rows the program writes into the data file itself: the country list
// of foreign addresses (SSA_Country) and the filing deadlines (FilingDeadlines).
// Each fill runs in one transaction: a failed statement is logged by the database
// object under the fill's label and leaves the table as it was. Once a fill is in
// place, running it again changes nothing.

struct SsaCountry {
    QString Code;       // two letters; "US" is the United States
    QString Name;       // as first inserted ("COTE DIVOIRE" before its closing update)
};
// The 241 countries in IDNumber order ("001" is the first).
const QList<SsaCountry>& SsaCountries();

struct FilingDeadline {
    qint64 IdNumber;
    QString FormType;
    QString RecipientCopy;
    QString PaperFiling;
    QString ElectronicFiling;
    QString SoftwareVersion;
};
// The 31 rows in ID_Number order.
const QList<FilingDeadline>& FilingDeadlineRows();

// When SSA_Country has no row named "UNITED STATES": empties it and writes the 241
// countries, numbered "001" to "241" (row "053" ends as COTE D"IVOIRE, the stored form
// of its apostrophe). Labels "Clear Country List" and "Fillup Country". True when the
// list was there or is now; false when the fill failed.
bool FillSSACountry(DBObj& db);

// When FilingDeadlines has no row with FormType "1094-B": inserts the 31 rows beside
// whatever it holds; otherwise UpdateAcaDeadlines. Label "Fillup Deadlines". True
// when the rows were there or are now; false when the fill failed.
bool FillFilingDeadlines(DBObj& db);

// Sets the 1095-B and 1095-C rows to "March 31", "May 31", "June 30" (the 1094 rows
// stay as they are). Label "Fillup Deadlines". False when a statement failed.
bool UpdateAcaDeadlines(DBObj& db);
