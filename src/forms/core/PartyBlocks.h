#pragma once

#include <QString>

#include "UnitedStates.h"

// The one-line city lines of the payer and recipient blocks and the joined street line,
// as the hand-over loads build them from TempInfo and the Company and Person rows.

// A party's foreign-address pieces: province, postal code and country name.
struct ForeignAddress {
    QString province;
    QString postalCode;
    QString countryName;
};

// City + ", " + state + " " + ZIP; without a city, state + " " + ZIP.
QString DomesticCityLine(const QString& city, const QString& state, const QString& zip);
// How the payer load lays out a payer with a postal code but no province.
enum class EmptyProvince {
    LeftOut,   // "City, Postal Country"
    Kept,      // "City, , Postal Country"
};
// The payer's line after the payer load: with a postal code and a province
// "City, Province, Postal Country"; with a postal code alone as `emptyProvince` says;
// otherwise the domestic line.
QString PayerCityLine(const QString& city, const QString& state, const QString& zip, const ForeignAddress& foreign,
                      EmptyProvince emptyProvince = EmptyProvince::LeftOut);
// The payer's line after the recipient load: a country other than the United States
// gives "City, Province, Postal Country"; every " ," is then removed.
QString PayerCityLineAfterRecipientLoad(const QString& city, const QString& state, const QString& zip,
                                        const ForeignAddress& foreign);
// The recipient's line: a country other than the United States gives
// "City, Province Postal Country" with double spaces made single.
QString RecipientCityLine(const QString& city, const QString& state, const QString& zip, const ForeignAddress& foreign);
// The two street lines as one: each trimmed, joined by one space, trimmed.
QString JoinStreetLines(const QString& line1, const QString& line2);
