/*
 * Counts a payer's recipients and combines that number with the lengths of the two lists into a
 * one-line caption.
 */
#include "RecipientAnalysis.h"

#include "DBObj.h"
#include "RecordSet.h"

QString PayeeAnalysis::caption() const
{
    return QStringLiteral("Total payees: ") + QString::number(total) + QStringLiteral("     Filed: ")
        + QString::number(filed) + QStringLiteral("     Printed: ") + QString::number(printed);
}

PayeeAnalysis AnalysePayees(DBObj& db, std::optional<qint64> payerKey, qsizetype notPrintedLines,
                            qsizetype printedLines)
{
    PayeeAnalysis analysis;
    if (!payerKey)
        return analysis;
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT Count(*) FROM PERSON INNER JOIN COMPANY "
                                    "ON PERSON.COMPANYID = COMPANY.COMPANYID WHERE COMPANY.COMPANYID = ?"),
                     {*payerKey}))
        return analysis;
    // With a count of 0 the list lengths are ignored too, so the caption shows three zeros.
    if (!snap.IsEOF()) {
        const qint64 count = snap.Value(0).toLongLong();
        if (count > 0) {
            analysis.total = count;
            // With 3 lines not printed and 2 printed, filed becomes 5 and printed 2.
            analysis.filed = qint64(notPrintedLines) + qint64(printedLines);
            analysis.printed = printedLines;
        }
    }
    db.CloseSnap(snap);
    return analysis;
}
