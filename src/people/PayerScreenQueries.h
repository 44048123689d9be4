#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "PayerFieldRules.h"
#include "TinFormats.h"

class DBObj;

// The look-ups and the one clean-up statement of the payer screen that are not part of
// the payer record: the next location code of a TIN, the location-code check on leaving
// its box, the state-code check, the EIN prefix list and Cancel's clean-up of the
// payer's recipients.

// The next free location code of a TIN: the highest code stored for the EIN (COMP_ID) or
// the SSN (E_SSN) counted up by one ("0009" -> "0010"); "0001" when the TIN has none,
// when neither kind is chosen or when the look-up fails.
QString NextOfficeCode(DBObj& db, const QString& tin, TinKind kind);

// The boxes the location-code check reads.
struct LocationCodeCheck {
    QString officeCode;
    QString name;
    QString name2;
    QString tin;        // the TIN box
    QString ssn;        // the second (SSN) box
    QString address1;
};
// True when a payer row with the same location code, name, second name and TIN (the
// TIN box when it holds text, else the SSN box, else no TIN condition) stands at
// another first address line. False when none does or the look-up fails.
bool LocationCodeUsedElsewhere(DBObj& db, const LocationCodeCheck& check);

// Whether the table States holds the code; no value when the look-up fails.
std::optional<bool> IsKnownState(DBObj& db, const QString& code);

// Recipients of the payer without a first address line lose their city, state and ZIP
// (the payer screen's Cancel). False when the statement failed.
bool ClearAddresslessRecipientCities(DBObj& db, qint64 companyId);

// The EIN prefix list of the data file (EIN_Validation.Prefixes). A failed read is
// thrown as DbError, which IsValidEIN answers with false.
class EinPrefixTable : public EinPrefixLookup {
public:
    explicit EinPrefixTable(DBObj& db) : m_db(db) {}
    bool hasPrefix(const QString& prefix) override;

private:
    DBObj& m_db;
};
