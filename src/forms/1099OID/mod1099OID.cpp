/*
 * Ties the shared return-record routines to the 1099-OID form: the functions supply Form1099OID()
 * and hand the shared result back unchanged. Nothing is stored between calls, so new keys travel
 * in the caller's ReturnValues, which the creating functions take by non-const reference.
 */
#include "mod1099OID.h"

#include "Boxes1099OID.h"

UpdateContext Context1099OID(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099OID(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099OID(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099OID(), values);
}

bool Create1099OID(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099OID(), values);
}

bool Insert1099OID(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099OID(), values);
}

bool Update1099OID(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099OID(), values, context, mainStatementRan);
}

bool SaveNewEmp1099OID(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                       bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099OID(), values, context, addRecipient, mainStatementRan);
}

bool UpdateAllForms1099OID(DBObj& db, const ReturnValues& values)
{
    // Here the payer key comes from the values' own companyKey() instead of the navigator, and the
    // count of transaction lines stays at its default of 0.
    return Context1099OID(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099OIDCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099OID();
    // The form says which box holds the TIN, and its text goes along with PersId to name the
    // recipient.
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099OID(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099OID(), values);
}

std::optional<CheckFailure> Verify1099OID(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099OID(), values, prefixes);
}

Message DataEditedQuestion1099OID()
{
    return Form1099OID().dataEditedQuestion();
}
