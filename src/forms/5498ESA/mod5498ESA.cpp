/*
 * Binds the shared return routines to the 5498-ESA form: the functions hand Form5498ESA() to the
 * routine and return its result unchanged. A caller makes the context first and passes it to the
 * update or to the saving of a new return.
 */
#include "mod5498ESA.h"

#include "Boxes5498ESA.h"

UpdateContext Context5498ESA(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form5498ESA(), navigatorPayerKey);
}

bool InsertEmp5498ESA(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form5498ESA(), values);
}

bool Create5498ESA(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form5498ESA(), values);
}

bool Insert5498ESA(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form5498ESA(), values);
}

bool Update5498ESA(DBObj& db, const ReturnValues& values, const UpdateContext& context)
{
    return UpdateReturn(db, Form5498ESA(), values, context);
}

bool SaveNewEmp5498ESA(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient)
{
    return SaveNewReturn(db, Form5498ESA(), values, context, addRecipient);
}

bool UpdateAllForms5498ESA(DBObj& db, const ReturnValues& values)
{
    // Makes its own context from the company key in values, not from a navigator key, and uses it
    // for the propagation alone.
    return Context5498ESA(values.companyKey()).Propagate(db, values);
}

bool Finished5498ESA(const ReturnValues& values)
{
    return ReturnIsFinished(Form5498ESA(), values);
}

std::optional<CheckFailure> Verify5498ESA(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form5498ESA(), values, prefixes);
}
