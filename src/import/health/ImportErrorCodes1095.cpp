/*
 * Builds one table that ties a check and a code to the message shown for it, and answers lookups
 * in it. The table is made at the first request and then kept; the filtered list and the text
 * lookup both read it. Month codes are put together from the month lists here, which the checks
 * also use to record them, so both sides spell a code alike. The order of the table counts too,
 * since the 1095-C code passes pick their messages by position.
 */
#include "ImportErrorCodes1095.h"

namespace {

QList<ImportErrorCode1095> make()
{
    using C = HealthCheck;
    QList<ImportErrorCode1095> codes{
        {C::Tin1095B, QStringLiteral("Incorrect TIN"), QStringLiteral("Incorrect TIN")},
        {C::Tin1095B, QStringLiteral("Invalid TIN"), QStringLiteral("Invalid TIN")},
        {C::Box8, QStringLiteral("InvalidBox8"), QStringLiteral("Box 8 - Policy Origin - is required")},
        {C::Tin1095C, QStringLiteral("Incorrect"), QStringLiteral("The TIN is incorrect")},
        {C::Tin1095C, QStringLiteral("Invalid"), QStringLiteral("The TIN is invalid")},
        {C::MonthStart, QStringLiteral("InvalidMonth"), QStringLiteral("The MONTH START is invalid")},
    };
    // The order of these 26 entries matters: writeCodePasses takes entry c right after writing
    // pass c, so 0 is Invalid14All, 13 is Invalid16All and 14 is Invalid16Jan. An entry moved
    // ahead of its pass would be applied before its rows exist, and they would keep the bare code.
    for (const char* line : {"14", "16"}) {
        const QString number = QString::fromLatin1(line);
        codes.append({C::Codes, QStringLiteral("Invalid") + number + QStringLiteral("All"),
                      QStringLiteral("The Code ") + number + QStringLiteral(" is invalid")});
        // The code takes the short word, the message the full name: m = 8 gives Invalid14Sep and
        // "The Code 14 September is invalid".
        for (int m = 0; m < 12; ++m)
            codes.append({C::Codes, QStringLiteral("Invalid") + number + CodeMonthWords1095()[m],
                          QStringLiteral("The Code ") + number + QLatin1Char(' ') + MonthNames1095()[m]
                              + QStringLiteral(" is invalid")});
    }
    // Box 14 stays ahead of box 16, as the all-months passes pick these two by index 0 and 1.
    codes.append({C::AllMonths, QStringLiteral("Code14Dupe"),
                  QStringLiteral("Box 14 code is required in either All 12 months or in individual month")});
    codes.append({C::AllMonths, QStringLiteral("Code16Dupe"),
                  QStringLiteral("Box 16 code is required in either All 12 months or in individual month")});
    codes.append({C::Amounts, QStringLiteral("AmtAll"),
                  QStringLiteral("Amount in Part II, Box 15 for All 12 Month is required")});
    for (int m = 0; m < 12; ++m)
        codes.append({C::Amounts, QStringLiteral("Amt") + AmountMonthWords1095()[m],
                      QStringLiteral("Amount in Part II, Box 15 for ") + MonthNames1095()[m]
                          + QStringLiteral(" is required")});
    for (int m = 0; m < 12; ++m)
        codes.append({C::Amounts, AmountMonthWords1095()[m] + QStringLiteral("Dup"),
                      QStringLiteral("Box 14 and 15 for ") + MonthNames1095()[m] + QStringLiteral(" should be blank")});
    // A line 15 amount the 1095-C screen would refuse: what is no amount, one below zero,
    // or one above 9,999.99 (each message within the error list's 75 characters).
    QStringList periods{QStringLiteral("All")};
    // "All" leads both lists, so one index serves them: p = 0 is All and "All 12 Months", p = 6 is
    // June in each.
    periods << AmountMonthWords1095();
    QStringList periodNames{QStringLiteral("All 12 Months")};
    periodNames << MonthNames1095();
    for (qsizetype p = 0; p < periods.size(); ++p) {
        // AmtAll is the start of AmtAllNotAmount, but SetErrorText compares the whole note, so
        // neither code's message lands on the other's rows.
        codes.append({C::Amounts, QStringLiteral("Amt") + periods[p] + QStringLiteral("NotAmount"),
                      QStringLiteral("Amount in Part II, Box 15 for ") + periodNames[p] + QStringLiteral(" is not a number")});
        codes.append({C::Amounts, QStringLiteral("Amt") + periods[p] + QStringLiteral("Negative"),
                      QStringLiteral("Amount in Part II, Box 15 for ") + periodNames[p]
                          + QStringLiteral(" cannot be negative")});
        codes.append({C::Amounts, QStringLiteral("Amt") + periods[p] + QStringLiteral("TooLarge"),
                      QStringLiteral("Amount in Part II, Box 15 for ") + periodNames[p]
                          + QStringLiteral(" is more than 9,999.99")});
    }
    codes.append({C::Coverage, QStringLiteral("SelfInsured"), QStringLiteral("SelfInsured")});
    codes.append({C::Coverage, QStringLiteral("CoveredMissed"),
                  QStringLiteral("At least one covered individual required in Part III")});
    codes.append({C::CoveredLine, QStringLiteral("InvalidName"), QStringLiteral("Line %1 Covered Name is invalid")});
    codes.append({C::CoveredLine, QStringLiteral("InvalidSSN"), QStringLiteral("Line %1 Covered SSN is invalid")});
    codes.append({C::CoveredLine, QStringLiteral("InvalidDOB"), QStringLiteral("Line %1 Covered DOB is invalid")});
    codes.append({C::CoveredLine, QStringLiteral("InvalidMonth"),
                  QStringLiteral("Line %1 cannot have both all 12 months and individuals months selected")});
    return codes;
}

} // namespace

const QList<QString>& CodeMonthWords1095()
{
    static const QList<QString> words = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return words;
}

const QList<QString>& AmountMonthWords1095()
{
    // Differs from CodeMonthWords1095 at June and July alone. With the other list an amount code
    // would read AmtJun, match no entry and stay in the error list as a bare code.
    static const QList<QString> words = {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return words;
}

const QList<QString>& MonthNames1095()
{
    static const QList<QString> names = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    return names;
}

const QList<ImportErrorCode1095>& ImportErrorCodes1095()
{
    // Built once, even when threads race for the first call. make() gets the month lists through
    // their functions, so the order of static initialization across files does not matter.
    static const QList<ImportErrorCode1095> codes = make();
    return codes;
}

QList<ImportErrorCode1095> ImportErrorCodes1095(HealthCheck check)
{
    QList<ImportErrorCode1095> codes;
    for (const ImportErrorCode1095& entry : ImportErrorCodes1095()) {
        if (entry.check == check)
            codes.append(entry);
    }
    return codes;
}

QString ImportErrorText1095(HealthCheck check, const QString& code, int line)
{
    for (const ImportErrorCode1095& entry : ImportErrorCodes1095()) {
        if (entry.check == check && entry.code == code)
            return line > 0 ? entry.message.arg(line) : entry.message;
    }
    return code;
}
