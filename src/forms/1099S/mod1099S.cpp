/*
 * Binds the shared record routines to the 1099-S by passing them Form1099S, and adds the two rules
 * written for this form: when a return is finished and when its date passes. The form holds
 * pointers to those two rules, so shared code can reach them without knowing this form. A change
 * to either therefore also affects whatever uses the form.
 */
#include "mod1099S.h"

#include "Boxes1099S.h"
#include "DateText.h"

namespace {

const QString kDate = QStringLiteral("txtDate");

} // namespace

UpdateContext Context1099S(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form1099S(), navigatorPayerKey);
}

bool InsertEmp1099S(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099S(), values);
}

bool Create1099S(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099S(), values);
}

bool Insert1099S(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099S(), values);
}

bool Update1099S(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099S(), values, context, mainStatementRan);
}

bool SaveNewEmp1099S(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                     bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099S(), values, context, addRecipient, mainStatementRan);
}

bool UpdateAllForms1099S(DBObj& db, const ReturnValues& values)
{
    // No navigator key is passed in, so the payer key comes from the values themselves.
    return Context1099S(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> DisplayAmount1099S(DBObj& db, const ReturnValues& values,
                                              std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099S();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099S(const ReturnValues& values)
{
    // The corrected mark must be exactly a capital X; a lower-case x or a padded mark doesn't
    // finish the return.
    return ReadDate(values.text(kDate)).has_value() || values.text(QStringLiteral("txtCorrected")) == u"X";
}

std::optional<CheckFailure> CheckDate1099S(const ReturnValues& values)
{
    // Unlike the corrected mark in the finished test, any text at all in the void box counts.
    const bool isVoid = !values.text(QStringLiteral("txtVoid")).isEmpty();
    const QString date = values.text(kDate);
    // An empty date fails unless the return is void, while a filled box must hold a readable date
    // even then: a void return passes with an empty box but fails with "abc".
    if ((!isVoid && date.isEmpty()) || (!date.isEmpty() && !ReadDate(date)))
        return CheckFailure{StopMessage(QStringLiteral("Please enter a valid date in Box 1."), QStringLiteral("1099-S")),
                            kDate};
    return std::nullopt;
}

std::optional<CheckFailure> Verify1099S(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099S(), values, prefixes);
}

Message DataEditedQuestion1099S()
{
    return Form1099S().dataEditedQuestion();
}
