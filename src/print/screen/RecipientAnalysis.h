#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class DBObj;

// The one-line count the print screen shows under its two recipient lists: every
// recipient of the payer, the returns of the chosen form type (printed or not) and the
// printed ones.
struct PayeeAnalysis {
    qint64 total = 0;     // recipients of the payer, with or without a return
    qint64 filed = 0;     // finished returns of the form type: both lists together
    qint64 printed = 0;   // printed returns of the form type

    // "Total payees: 5     Filed: 5     Printed: 2".
    QString caption() const;
};

// Counts the payer's recipients (PERSON rows of a COMPANY row with that key) and,
// when there is at least one, takes the two list counts as they stand. With no payer,
// no recipient or a count that cannot be read all three numbers are 0.
PayeeAnalysis AnalysePayees(DBObj& db, std::optional<qint64> payerKey, qsizetype notPrintedLines,
                            qsizetype printedLines);
