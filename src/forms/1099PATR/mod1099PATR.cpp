/*
 * Binds the shared return routines to the 1099-PATR form. Each function hands Form1099PATR(),
 * directly or through Context1099PATR, to shared code and passes the result back unchanged, so a
 * change of behaviour belongs in the form definition or the shared routine.
 */
#include "mod1099PATR.h"

#include "Boxes1099PATR.h"

UpdateContext Context1099PATR(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form1099PATR(), navigatorPayerKey);
}

bool InsertEmp1099PATR(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099PATR(), values);
}

bool Create1099PATR(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099PATR(), values);
}

bool Insert1099PATR(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099PATR(), values);
}

bool Update1099PATR(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099PATR(), values, context, mainStatementRan);
}

bool SaveNewEmp1099PATR(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                        bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099PATR(), values, context, addRecipient, mainStatementRan);
}

bool UpdateAllForms1099PATR(DBObj& db, const ReturnValues& values)
{
    // The payer key comes from the values themselves, not from the navigator, so the copies follow
    // the payer of this return. The context is a temporary that ends with this statement.
    return Context1099PATR(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099PATRCount(DBObj& db, const ReturnValues& values,
                                                std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099PATR();
    // The TIN is read from whichever box the form names as its TIN box, so no box name is fixed
    // here.
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099PATR(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099PATR(), values);
}

std::optional<CheckFailure> Verify1099PATR(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099PATR(), values, prefixes);
}

Message DataEditedQuestion1099PATR()
{
    return Form1099PATR().dataEditedQuestion();
}
