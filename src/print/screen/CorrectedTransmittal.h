#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "TransmittalTotals.h"

class DBObj;

// The 1096 of a payer's corrected returns of one form type ("1099MISC", "W2G", ...).

// Display96Corrected: empties every print table, collects the payer's corrected
// returns and stages their 1096, then reads the staged row of the payer and form type:
// "1096 Corrected Info", no printed count. None when a step failed. The collection
// and the staging are the print command's (Print1096Selected.h).
std::optional<TransmittalTotals> Corrected1096Totals(DBObj& db, const QString& formKey, qint64 payerKey);
