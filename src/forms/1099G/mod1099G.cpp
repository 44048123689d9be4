/*
 * Binds the shared return routines to the 1099-G form: the record functions pass Form1099G() on
 * with the caller's values and return the routine's own result. The code that decides something
 * itself concerns the year of box 3, which is tidied and range-checked on leaving the box and
 * checked again against the local tax box by CrossChecks1099G.
 */
#include "mod1099G.h"

#include "Boxes1099G.h"
#include "DateText.h"
#include "SqlFunctions.h"

namespace {

// Holds the year that the messages call Box 3, despite the number in its name.
const QString kYear = QStringLiteral("txtBox2");

Message information1099G(const char* text)
{
    return Message::fromStyle(QString::fromLatin1(text), int(MsgIcon::Information) + int(MsgButtons::OKOnly),
                              Form1099G().Caption);
}

// ASCII digits only. An empty text passes, so the caller tests for empty first.
bool allDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

UpdateContext Context1099G(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099G(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099G(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099G(), values);
}

bool Create1099G(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099G(), values);
}

bool Insert1099G(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099G(), values);
}

bool Update1099G(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099G(), values, context, mainStatementRan);
}

bool SaveNew1099G(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                  bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099G(), values, context, addRecipient, mainStatementRan);
}

bool RecordControlID1099G(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099G(), values);
}

bool UpdateAllForms1099G(DBObj& db, const ReturnValues& values)
{
    // The payer key comes from the values themselves, not from the navigator.
    return Context1099G(values.companyKey()).Propagate(db, values);
}

bool Finished1099G(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099G(), values);
}

QString YearDigits1099G(const QString& text)
{
    if (text.isEmpty() || !allDigits(text))
        return text;
    qsizetype first = 0;
    // Stops before the last character, so one digit is left: "0215" gives "215", "0000" gives "0".
    while (first < text.size() - 1 && text.at(first) == u'0')
        ++first;
    return text.mid(first);
}

QString ShownYear1099G(const QString& text)
{
    const QString year = YearDigits1099G(text);
    return year == u"0" ? QString() : year;
}

YearLeave1099G Box3YearLeft(const QString& text)
{
    YearLeave1099G leave{YearDigits1099G(text), std::nullopt};
    if (leave.text.isEmpty())
        return leave;
    // A text without a value counts as 0 and falls below the earliest year, so it is refused.
    const double year = VbVal(leave.text).value_or(0);
    if (year > kTaxYear || year < kEarliestYear)
        leave.refusal = StopMessage(QStringLiteral("Please enter a correct year in Box 3."), Form1099G().Caption);
    return leave;
}

std::optional<CheckFailure> CrossChecks1099G(const ReturnValues& values)
{
    const QString year = values.text(kYear);
    // Tests for text, not for an amount: "0.00" in the local tax box also calls for a year.
    if (year.isEmpty() && !values.text(QStringLiteral("txtLocalTax")).isEmpty())
        return CheckFailure{information1099G("Please enter the year in Box 3."), kYear};
    // Counts characters only, so "215" is refused; the range is tested in Box3YearLeft.
    if (!year.isEmpty() && year.size() != 4)
        return CheckFailure{information1099G("Please enter correct year in Box 3."), kYear};
    return std::nullopt;
}

std::optional<CheckFailure> Verify1099G(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099G(), values, prefixes);
}

Message DataEditedQuestion1099G()
{
    return Form1099G().dataEditedQuestion();
}
