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

QList<QVariantList> readRows(DBObj& db, const QString& sql, const QVariantList& params)
{
    QList<QVariantList> rows;
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        throw DbError(db.LastErrorNumber() != 0 ? db.LastErrorNumber() : -1, db.LastErrorDescription());
    while (!snap.IsEOF()) {
        QVariantList row;
        for (int i = 0; i < snap.FieldCount(); ++i)
            row.append(snap.Value(i));
        rows.append(row);
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return rows;
}

// "1234.50", or "1,234.50" grouped; below one dollar without the leading zero (".50").
QString totalText(qint64 cents, bool grouped)
{
    QString written = grouped ? GroupedCentsText(cents) : CentsText(cents);
    if (written.startsWith(QLatin1String("0.")))
        written.remove(0, 1);
    else if (written.startsWith(QLatin1String("-0.")))
        written.remove(1, 1);
    return written;
}

struct Group {
    QString name, name2, city;
    qint64 count = 0;
    qint64 fedTax = 0;
    qint64 total = 0;
};

qint64 add(qint64 sum, const QVariant& amount)
{
    const std::optional<qint64> cents = ValCents(text(amount));
    const std::optional<qint64> result = cents ? AddCents(sum, *cents) : std::nullopt;
    if (!result)
        throw DbError(6, QStringLiteral("Overflow"));
    return *result;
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
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT totCount, TotalAmt, FEDTAX FROM TempPrint1096 WHERE ")
                         + QuoteIdentifier(formKey) + QStringLiteral(" = 'X' AND COMPFEDID = ? ORDER BY rowid"),
                     {payerKey}))
        return std::nullopt;
    if (!snap.IsEOF()) {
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
