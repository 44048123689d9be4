/*
 * Rebuilds the print tables for one payer and form type and reads back the 1096 staged from them.
 * Collecting fills the table that staging reads, so the steps must run in this order, and what the
 * print tables held before is lost.
 */
#include "CorrectedTransmittal.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "AmountMessages.h"
#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "PrintCopy.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "Transaction.h"
#include "mod1096.h"
#include "Print1096Selected.h"

namespace {

QString text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

std::optional<TransmittalTotals> Corrected1096Totals(DBObj& db, const QString& formKey, qint64 payerKey)
{
    if (formKey.isEmpty())
        return std::nullopt;
    PrintContext context;
    context.formKey = formKey;
    context.payerKey = payerKey;
    if (!ClearPrintTables(db) || !CollectPayerCorrected(db, context) || !StageTempPrint1096Corrected(db, context))
        return std::nullopt;
    TransmittalTotals totals;
    totals.caption = QStringLiteral("1096 Corrected Info");
    totals.message = QStringLiteral("No 1096 corrected tax information for this payer!");
    RecordSet snap;
    // The form key names a column here, so it is quoted into the text instead of bound. Staging
    // writes a row for each block of payer name lines; the lowest rowid, the first block, is the
    // one shown.
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT totCount, TotalAmt, FEDTAX FROM TempPrint1096 WHERE ")
                         + QuoteIdentifier(formKey) + QStringLiteral(" = 'X' AND COMPFEDID = ? ORDER BY rowid"),
                     {payerKey}))
        return std::nullopt;
    if (!snap.IsEOF()) {
        // FEDTAX is staged with thousands commas, which are taken out before the conversion:
        // "1,234.50" becomes "1234.50".
        auto shown = [](const QVariant& value) {
            return CurrencyText(text(value).remove(QLatin1Char(',')));
        };
        totals.found = true;
        totals.count = text(snap.Value(0));
        totals.amount = shown(snap.Value(1));
        totals.fedTax = shown(snap.Value(2));
    }
    db.CloseSnap(snap);
    return totals;
}
