/*
 * Binds the shared return routines to the 1098: the functions fetch the one form description from
 * Form1098() and hand it on with the caller's connection and values. No state is kept here, so a
 * rule that differs for this form belongs in that description, not in these bodies.
 */
#include "mod1098.h"

#include "Boxes1098.h"

UpdateContext Context1098(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form1098(), navigatorPayerKey);
}

bool InsertEmp1098(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1098(), values);
}

bool Create1098(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1098(), values);
}

bool Insert1098(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1098(), values);
}

bool Update1098(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1098(), values, context, mainStatementRan);
}

bool SaveNewEmp1098(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                        bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1098(), values, context, addRecipient, mainStatementRan);
}

bool UpdateAllForms1098(DBObj& db, const ReturnValues& values)
{
    // The lender's own key stands in for the navigator's, so the copies are made for the payer
    // these values belong to, whatever the navigator shows.
    return Context1098(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1098Count(DBObj& db, const ReturnValues& values,
                                                std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1098();
    // The borrower is passed both ways, as the TIN text on the screen and as the PERSID.
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1098(const ReturnValues& values)
{
    return ReturnIsFinished(Form1098(), values);
}

std::optional<CheckFailure> Verify1098(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1098(), values, prefixes);
}

Message DataEditedQuestion1098()
{
    return Form1098().dataEditedQuestion();
}
