/*
 * Fills the 1096 and W-3 information panels with a form count, an amount, the federal tax and the
 * number of printed returns. For filing method "P" or "E" the totals come from the stored
 * transmittal rows; for other values they are first built in a temporary table and read back from
 * there. The printed count is a separate query on the form's own table, and it runs even when the
 * totals could not be read. Callers must therefore check totalsRead and printedRead separately.
 */
#include "TransmittalTotals.h"

#include "DBObj.h"
#include "PrintAmount.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "Transaction.h"
#include "TransmittalPrintRows.h"
#include "mod1096.h"
#include "modW3.h"

#include <QRegularExpression>

namespace {

const QString kNoTaxInformation = QStringLiteral("No tax information for this payer!");

// The first row of a query as texts; an empty list for no row; none on failure.
std::optional<QStringList> firstRow(DBObj& db, const QString& sql, const QVariantList& params)
{
    RecordSet set;
    if (!db.OpenSnap(set, sql, params))
        return std::nullopt;
    QStringList row;
    if (!set.IsEOF()) {
        for (int i = 0; i < set.FieldCount(); ++i)
            row.append(set.Value(i).toString());
    }
    db.CloseSnap(set);
    return row;
}

// The query must return the count, the amount and the tax in that order, since the columns are
// read by position. A query without a row still returns true: found is then false and the message
// is set. Only a query that could not be run returns false.
bool fill(TransmittalTotals& totals, DBObj& db, const QString& sql, const QVariantList& params,
          const QString& message)
{
    const std::optional<QStringList> row = firstRow(db, sql, params);
    if (!row)
        return false;
    totals.found = !row->isEmpty();
    if (totals.found) {
        totals.count = row->at(0);
        totals.amount = CurrencyText(row->at(1));
        totals.fedTax = CurrencyText(row->at(2));
    } else {
        totals.message = message;
    }
    return true;
}

// The printed count; one that cannot be read leaves its box as it was.
void readPrinted(TransmittalTotals& totals, DBObj& db, const QString& sql, const QVariantList& params)
{
    const std::optional<QStringList> row = firstRow(db, sql, params);
    // This flag tells a count that could not be read from a real one, so printed should be used
    // only when it is set.
    totals.printedRead = bool(row);
    totals.printed = !row ? QString() : row->isEmpty() ? QStringLiteral("0") : row->at(0);
}

QString plainSum(qint64 cents)
{
    return PlainAmount(cents);
}

// The sums of the payer's [1096] rows of the form type, written to TEMP1096 and read back.
bool sum1096(DBObj& db, const QString& formKey, qint64 payerKey)
{
    const QString column = QuoteIdentifier(formKey);
    RecordSet set;
    if (!db.OpenSnap(set,
                     QStringLiteral("SELECT TOTCOUNT, TOTALAMT, FEDTAX FROM [1096] WHERE ") + column
                         + QStringLiteral(" = 'X' AND COMPFEDID = ? AND ") + Filing1096Condition(formKey, kFilingAll),
                     {payerKey}))
        return false;
    bool any = false;
    qint64 count = 0;
    // The amounts are added as exact cents, so no rounding builds up over many rows.
    ExactAmountSum amountSum, taxSum;
    bool fits = true;
    // The loop ends at the first amount that cannot be added. The record set is still closed
    // before the function returns false, so a partial sum is never written.
    for (; fits && !set.IsEOF(); set.MoveNext()) {
        any = true;
        count += set.Value(0).toLongLong();
        fits = amountSum.add(set.Value(1).toString()) && taxSum.add(set.Value(2).toString());
    }
    db.CloseSnap(set);
    const std::optional<qint64> amount = amountSum.cents();
    const std::optional<qint64> tax = taxSum.cents();
    if (!fits || !amount || !tax)
        return false;
    // The delete and the insert belong together: TEMP1096 is to hold exactly one row, the one read
    // back afterwards.
    Transaction tx(db);
    if (db.Execute(QStringLiteral("DELETE FROM TEMP1096"), QStringLiteral("Delete Temp1096")) != 0)
        return false;
    // When no 1096 row matched, a row of NULLs is written instead of zeros. Reading it back then
    // finds a row, so the message for missing tax information is not set.
    const QVariantList values = any ? QVariantList{count, plainSum(*amount), plainSum(*tax)}
                                    : QVariantList{QVariant(), QVariant(), QVariant()};
    if (db.Execute(QStringLiteral("INSERT INTO TEMP1096 (TOTCOUNT, TOTALAMT, FEDTAX) VALUES (?, ?, ?)"), values,
                   QStringLiteral("Insert Temp1096"))
        != 0)
        return false;
    tx.commit();
    return true;
}

} // namespace

// Both counts are compared as text. With a count of "12", a printed count of "12" allows the print
// and "11" does not; "0" never does, even when both are "0".
bool TransmittalTotals::w3PrintAllowed() const
{
    return found && printedRead && printed && *printed != QLatin1String("0") && *printed == count;
}

QString CurrencyText(const QString& amount)
{
    // Takes plain decimals such as "5.", ".5" or "-12.5". Empty text, or text with a thousands
    // separator such as "1,200", does not match and is returned unchanged.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!number.match(amount).hasMatch())
        return amount;
    const std::optional<qint64> cents = StoredAmountCents(amount);
    if (!cents)
        return amount;
    // The sign is dropped here because parentheses show it: "-12.5" is -1250 cents and becomes
    // "($12.50)".
    const QString text = QLatin1Char('$') + GroupedCentsText(*cents < 0 ? -*cents : *cents);
    return *cents < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

std::optional<TransmittalTotals> Show1096Totals(DBObj& db, const QString& formKey, qint64 payerKey,
                                                const QString& filingMethod, bool efiledType)
{
    // The form key serves as a column of [1096] and as the name of the table with the returns, so
    // no query can be built without it.
    if (formKey.isEmpty())
        return std::nullopt;
    TransmittalTotals totals;
    totals.caption = QStringLiteral("1096 Information");
    totals.methodFirst = efiledType;
    const QString column = QuoteIdentifier(formKey);
    const QString message =
        kNoTaxInformation + QStringLiteral("\r\nPlease select a proper tax form in order to display 1096 tax.");
    const bool paper = filingMethod == QLatin1String("P");
    const bool efile = filingMethod == QLatin1String("E");
    // The text ends in AND because more conditions are appended below. Each added placeholder
    // needs its value appended to printedParams in the same order.
    QString printedSql = QStringLiteral("SELECT COUNT(PRINTED) FROM ") + column
        + QStringLiteral(" WHERE COMPFEDID = ? AND PRINTED = -1 AND ");
    QVariantList printedParams{payerKey};
    if (paper || efile) {
        totals.totalsRead = fill(totals, db,
                                 QStringLiteral("SELECT TOTCOUNT, TOTALAMT, FEDTAX FROM [1096] WHERE ") + column
                                     + QStringLiteral(" = 'X' AND COMPFEDID = ? AND ")
                                     + Filing1096Condition(formKey, filingMethod),
                                 {payerKey}, message);
        printedSql += QStringLiteral("EFILE = ? AND ");
        // The two tables code the filing method differently: "P" here is EFILE 'N' in the form's
        // table, and "E" is 'Y'.
        printedParams.append(paper ? QStringLiteral("N") : QStringLiteral("Y"));
    } else {
        // The read runs only after a successful rebuild, so sums left from another payer or form
        // are not shown.
        totals.totalsRead = sum1096(db, formKey, payerKey)
            && fill(totals, db, QStringLiteral("SELECT TOTCOUNT, TOTALAMT, FEDTAX FROM TEMP1096"), {}, message);
    }
    printedSql += QStringLiteral("VOID <> 'X'");
    readPrinted(totals, db, printedSql, printedParams);
    return totals;
}

std::optional<TransmittalTotals> ShowW3Totals(DBObj& db, qint64 payerKey, const QString& filingMethod,
                                              const std::function<void(const QString&)>& status)
{
    TransmittalTotals totals;
    totals.caption = QStringLiteral("W3 Information");
    totals.methodFirst = true;
    const bool paper = filingMethod == QLatin1String("P");
    const bool efile = filingMethod == QLatin1String("E");
    QString printedSql =
        QStringLiteral("SELECT COUNT(PRINTED) FROM W2 WHERE COMPFEDID = ? AND PRINTED = -1 AND ");
    QVariantList printedParams{payerKey};
    if (paper || efile) {
        totals.totalsRead = fill(
            totals, db, QStringLiteral("SELECT TOT_FORMS, WAGES, FEDTX_WH FROM W3 WHERE COMPFEDID = ? AND FILING = ?"),
            {payerKey, paper ? QStringLiteral("P") : QStringLiteral("E")}, kNoTaxInformation);
        printedSql += QStringLiteral("EFILE = ? AND ");
        printedParams.append(paper ? QStringLiteral("N") : QStringLiteral("Y"));
    } else {
        // The panel shows the sums as they come, a zero sum as "$0.00".
        W3TotalsRule rule{W3Filing::All};
        rule.zeroTotalsEmpty = false;
        // TempW3 is rebuilt for this payer on each such call, and the payer kind is set only once
        // the rows are there.
        const bool rebuilt = BuildTempW3(db, payerKey, rule) && SetTempW3PayerKind(db);
        // The status text is emptied whether or not the rebuild worked, so no progress message
        // stays behind.
        if (status)
            status(QString());
        // Only the first row is used, and the order by rowid makes that the one with the lowest
        // rowid.
        totals.totalsRead = rebuilt
            && fill(totals, db,
                    QStringLiteral("SELECT TOT_FORMS, WAGES, FEDTX_WH FROM TempW3 WHERE COMPFEDID = ? ORDER BY rowid"),
                    {payerKey}, kNoTaxInformation);
    }
    printedSql += QStringLiteral("VOID <> 'X'");
    readPrinted(totals, db, printedSql, printedParams);
    return totals;
}
