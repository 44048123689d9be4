#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class DBObj;

// The payer hand-over of the navigator's New command: TempInfo rebuilt from the chosen
// payer, the test whether a TIN already belongs to one of the payer's recipients, and
// the shared blink flag of the payer and recipient screens.

// CreateTempInfoPayerW2: TempInfo holds one row, the payer for the W-2 screen (its
// kind of employer COMPANY.TYPE in LName). One transaction; True when it was rebuilt,
// False without a payer (the table is untouched) or when a statement failed.
bool CreateTempInfoPayerW2(DBObj& db, std::optional<qint64> payerKey);

// CreateTempInfoPayerPhone: as CreateTempInfoPayerW2 for every other entry screen, with
// the payer's telephone and SSN and without LName.
bool CreateTempInfoPayerPhone(DBObj& db, std::optional<qint64> payerKey);

// CountPersonSSN: whether a PERSON row has that TIN, within the payer of the entry
// screen (screenPayerKey) for the return form keys; over every payer for any other key.
// No value when the count could not be read, so the caller can stop its save.
std::optional<bool> CountPersonSSN(DBObj& db, const QString& tin, const QString& formKey,
                                   std::optional<qint64> screenPayerKey);
