#pragma once

#include <QList>
#include <QString>

// The error codes of the health-coverage import checks and the messages the import
// error list shows in their place. A code is read with the check that records it:
// "InvalidMonth" is the month start's code and a covered line's.

enum class HealthCheck {
    Tin1095B,      // "Incorrect TIN", "Invalid TIN"
    Box8,          // "InvalidBox8"
    Tin1095C,      // "Incorrect", "Invalid"
    MonthStart,    // "InvalidMonth"
    Codes,         // "Invalid14All" ... "Invalid16Dec"
    AllMonths,     // "Code14Dupe", "Code16Dupe"
    Amounts,       // "AmtAll" ... "AmtDec", "JanDup" ... "DecDup", "AmtAllNotAmount", "AmtAllNegative", "AmtAllTooLarge" ...
    Coverage,      // "SelfInsured" (kept as it stands), "CoveredMissed"
    CoveredLine,   // "InvalidName", "InvalidSSN", "InvalidDOB", "InvalidMonth"; %1 is the line
};

struct ImportErrorCode1095 {
    HealthCheck check;
    QString code;
    QString message;
};

const QList<ImportErrorCode1095>& ImportErrorCodes1095();
// The codes of a check, in the table's order.
QList<ImportErrorCode1095> ImportErrorCodes1095(HealthCheck check);
// The message of a check's code, the line number in place of %1; the code itself when
// the table has none.
QString ImportErrorText1095(HealthCheck check, const QString& code, int line = 0);

// The month parts of the column names and codes, January to December: the column words
// (JUNE, JULY, SEPT), the code checks' three letters (Jun, Jul, Sep), the amount
// checks' words (June, July, Sep) and the full names.
const QList<QString>& CodeMonthWords1095();
const QList<QString>& AmountMonthWords1095();
const QList<QString>& MonthNames1095();
