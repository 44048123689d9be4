#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class DBObj;

// What the payers and recipients overview reads and runs: the payer list, one payer's
// details and display lines, the payer's recipients in the chosen order, and its
// few statements. Keys come back beside the display texts, never inside them.

// One line of the payer list: the name and second name turned back (UnquoteFromSql),
// joined by a blank, and the payer's key.
struct PayerListEntry {
    qint64 companyId = 0;
    QString text;
};
// Every payer, ordered by name, second name and key.
QList<PayerListEntry> LoadPayerList(DBObj& db);

// The stored facts the overview shows of one payer; names, address lines, city and
// country turned back for display, the other columns as stored.
struct PayerDetails {
    QString name;
    QString name2;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zip;
    QString province;
    QString postalCode;
    QString countryName;
    QString telephone;
    QString ein;    // COMP_ID
    QString ssn;    // E_SSN
};
// The payer's row; no value when it is missing or cannot be read.
std::optional<PayerDetails> LoadPayerDetails(DBObj& db, qint64 companyId);

// The TIN line: the EIN, else the SSN (or "APPLIED FOR"); empty when neither is stored.
QString PayerTinLine(const PayerDetails& payer);
// The street line: both address lines, two blanks between them.
QString PayerStreetLine(const PayerDetails& payer);
// The city line: "city, ST 12345" for a state; "city, province, postal,  country" for a
// province with a postal code; "city, postal,  country" for a postal code alone; the
// city by itself when there is none of them.
QString PayerCityLine(const PayerDetails& payer);

// The orders of the recipient list, as the sort combo names them.
QStringList RecipientSortChoices();

// One line of the recipient list: the recipient's NameList turned back, its TIN and key.
struct RecipientListEntry {
    qint64 persId = 0;
    QString tin;
    QString text;
};
// The payer's recipients in the order of `sort` ("TIN", "Last Name", "First Name",
// "Company Name"; any other text leaves the order to the database). Empty ControlID,
// FNAME and LNAME replace Nulls in PERSON first.
QList<RecipientListEntry> LoadPayerRecipients(DBObj& db, qint64 companyId, const QString& sort);

// The count line under the payer's name: "3 recipients" (one recipient too).
QString RecipientCountLine(qsizetype count);

// Removes the payer's e-file log rows (a payer without recipients has nothing filed).
bool ResetPayerEfileLog(DBObj& db, qint64 companyId);
// Empties the import error tables before an import; false when either could not be
// emptied.
bool ClearImportErrorTables(DBObj& db);
// Deletes the payer's COMPANY row alone.
bool DeletePayerRow(DBObj& db, qint64 companyId);

// The first of `lines` that contains `text` anywhere, without regard to case; -1 when
// none does.
qsizetype FirstLineContaining(const QStringList& lines, const QString& text);
