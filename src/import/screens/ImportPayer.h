#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "ImportRun.h"

class DBObj;

// The import screen's payer: its list entries and the payer block an import carries.

struct ImportPayerEntry {
    QString text;     // NAME, a blank, NAME2, padded; the key travels as item data
    qint64 key = 0;
};

// One entry per payer, ordered by NAME, then NAME2 (names unquoted, nulls empty).
QList<ImportPayerEntry> ImportPayerEntries(DBObj& db);

// The payer's city line: CITY, STATE and ZIP; or CITY, PROVINCE, POSTALCODE and the
// country; or CITY, POSTALCODE and the country; or CITY alone when the payer has
// neither a state nor a postal code.
QString ImportPayerCityLine(const QString& city, const QString& state, const QString& zip, const QString& province,
                            const QString& postalCode, const QString& countryName);

// The payer block of the payer with that key; none when it cannot be read or has no row.
std::optional<ImportPayer> LoadImportPayer(DBObj& db, qint64 key);
