#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "TransmittalTotals.h"

class DBObj;

// The 1096 of a payer's corrected returns of one form type ("1099MISC", "W2G", ...).

// CollectPayerCorrected: appends every return of the payer marked corrected
// (CORRECTED 'X') to the form type's print table, under the label "Colect" + form key.
// False when the form type has no print table or the copy failed.
bool CollectPayerCorrected(DBObj& db, const QString& formKey, qint64 payerKey);

// StageTempPrint1096Corrected: rebuilds TempPrint1096 from the payer's rows of the form
// type's print table (void returns counted as well): one row per payer name, second
// name and city line, with the payer's EIN, address, contact, telephone and SSN, the
// count, the tax and amount sums of the form type's 1096 rule, 'X' in the form type's
// column, and the fax, e-mail and final-return mark of the payer's [1096] row of the
// form type when it has one. TotalAmt is written as "1234.50", FEDTAX as "1,234.50"
// (".50" below one dollar). One unit of work: false, with nothing written, when a
// statement failed, the form type has no 1096 rule or a sum is too large to hold (the
// message says so).
bool StageTempPrint1096Corrected(DBObj& db, const QString& formKey, qint64 payerKey);

// Display96Corrected: empties every print table, collects the payer's corrected
// returns and stages their 1096, then reads the staged row of the payer and form type:
// "1096 Corrected Info", no printed count. None when a step failed.
std::optional<TransmittalTotals> Corrected1096Totals(DBObj& db, const QString& formKey, qint64 payerKey);
