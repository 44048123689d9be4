#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "PartyBlocks.h"

class DBObj;

// The look-ups behind the payer and recipient blocks of an entry screen, outside the
// hand-over rows themselves. Each answers none when its query failed.

// The hand-over column that holds the payer's TIN: "Comp_ID" when the payer's row in
// TempInfo has an EIN, else "E_SSN" (a payer known by an SSN).
std::optional<QString> HandOverPayerTinColumn(DBObj& db, std::optional<qint64> payerKey);
// The payer's foreign-address pieces from COMPANY; "UNITED STATES" for a payer without
// a row.
std::optional<ForeignAddress> PayerForeignAddress(DBObj& db, qint64 payerKey);
// The recipient's foreign-address pieces from PERSON; "UNITED STATES" for a recipient the
// payer does not have.
std::optional<ForeignAddress> RecipientForeignAddress(DBObj& db, qint64 payerKey, const QString& tin);
// The recipient's account number from PERSON (a Null as the empty text); none in the
// inner optional when the payer has no such recipient, none at all when the read failed.
std::optional<std::optional<QString>> RecipientAccountNumber(DBObj& db, qint64 persId, qint64 payerKey,
                                                             const QString& payerTin);
