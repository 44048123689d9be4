/*
 * Binds the shared return routines to the 5498-SA form by passing Form5498MSA() along. Creating,
 * inserting and saving a new return take values by changeable reference, so the routine can write
 * into them; the plain update and the checks only read them.
 */
#include "mod5498MSA.h"

#include "Boxes5498MSA.h"

UpdateContext Context5498MSA(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form5498MSA(), navigatorPayerKey);
}

bool InsertEmp5498MSA(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form5498MSA(), values);
}

bool Create5498MSA(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form5498MSA(), values);
}

bool Insert5498MSA(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form5498MSA(), values);
}

bool Update5498MSA(DBObj& db, const ReturnValues& values, const UpdateContext& context)
{
    return UpdateReturn(db, Form5498MSA(), values, context);
}

bool SaveNewEmp5498MSA(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient)
{
    return SaveNewReturn(db, Form5498MSA(), values, context, addRecipient);
}

bool UpdateAllForms5498MSA(DBObj& db, const ReturnValues& values)
{
    // The context comes from the company key in values, so the caller needs no context of its own
    // to propagate.
    return Context5498MSA(values.companyKey()).Propagate(db, values);
}

bool Finished5498MSA(const ReturnValues& values)
{
    return ReturnIsFinished(Form5498MSA(), values);
}

std::optional<CheckFailure> Verify5498MSA(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form5498MSA(), values, prefixes);
}
