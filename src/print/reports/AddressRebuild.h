#pragma once

#include <QList>
#include <QString>

#include <functional>

class DBObj;

// The once-per-data-file rebuild of the city lines every return row carries: the
// payer's from COMPANY, the recipient's from PERSON, composed from the address parts.

// One table the rebuild writes: its payer line column and its recipient line column
// (empty: the table carries no recipient line).
struct AddressLineTarget {
    QString table;
    QString payerColumn;
    QString recipientColumn;
};

// The 29 tables in the order of their statements; the health-coverage, print, staging
// and e-file tables are not among them.
const QList<AddressLineTarget>& AddressLineTargets();

// The city line of an address: "CITY, ST ZIP" for country code "US", else
// "CITY, PROVINCE, POSTAL COUNTRY"; parts joined as stored, an empty one leaving its
// separators.
QString CityLine(const QString& city, const QString& state, const QString& zip, const QString& province,
                 const QString& postalCode, const QString& countryCode, const QString& countryName);

// The rebuild: with at least one payer, every payer's line into its rows of the 29
// tables and every recipient's line into its own payer's rows of the 26 that carry one;
// then CheckAddress becomes "-1". One unit of work: false, with nothing changed and
// the flag still unset, when a statement failed. `progress` hears the status text and how
// far the run has come: "Update Payer file ..." with the payers done of all the payers,
// then, when there are recipients, "Update Recipient file ..." with the recipients done
// of all of them.
bool RebuildAddressLines(DBObj& db, const std::function<void(const QString&, int, int)>& progress = {});
