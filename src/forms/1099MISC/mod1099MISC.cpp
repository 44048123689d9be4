/*
 * Ties the shared record, check and message routines to the 1099-MISC by handing them
 * Form1099MISC() along with the caller's arguments. No state is kept here: database, values and
 * context come from the caller, and results go straight back. A rule for this form alone therefore
 * belongs in its ReturnForm, since a change in a shared routine reaches the other forms that call
 * it.
 */
#include "mod1099MISC.h"

#include "Boxes1099MISC.h"
#include "ReturnPropagation.h"
#include "StateBoxes.h"

UpdateContext Context1099MISC(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099MISC(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099MISC(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099MISC(), values);
}

bool Create1099MISC(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099MISC(), values);
}

bool Insert1099MISC(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099MISC(), values);
}

bool Update1099MISC(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099MISC(), values, context, mainStatementRan);
}

bool SaveNewEmp(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099MISC(), values, context, addRecipient, mainStatementRan);
}

std::optional<QString> NextPersID1099MISC(DBObj& db, qint64 companyId)
{
    // Takes no form: the number depends on the company alone, not on the return type.
    return NextPersId(db, companyId);
}

bool RecordControlID1099MISC(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099MISC(), values);
}

bool UpdateAllForms1099MISC(DBObj& db, const ReturnValues& values)
{
    // Runs the propagation by itself, outside an update. The company key in the values takes the
    // place of the navigator's payer key, and the transaction count stays at its default of 0.
    return Context1099MISC(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099MISCCount(DBObj& db, const ReturnValues& values,
                                                std::optional<qint64> navigatorPayerKey)
{
    // The form names its own TIN box, so the lookup follows the box table.
    const ReturnForm& form = Form1099MISC();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099MISC(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099MISC(), values);
}

std::optional<CheckFailure> Verify1099MISC(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099MISC(), values, prefixes);
}

Message DataEditedQuestion1099MISC()
{
    return Form1099MISC().dataEditedQuestion();
}

Message StateInfoMessage1099()
{
    return StopMessage(SecondStateNoticeText(), Form1099MISC().Caption);
}
