/*
 * Offers the record operations of the 1099-SA under their own names, each a call to a shared
 * routine with Form1099MSA() as the form. What sets this return apart, such as the boxes an update
 * requires and the test for a finished return, is read from that form and not decided here.
 * Nothing is remembered between calls.
 */
#include "mod1099MSA.h"

#include "Boxes1099MSA.h"

UpdateContext Context1099MSA(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099MSA(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099MSA(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099MSA(), values);
}

bool Create1099MSA(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099MSA(), values);
}

bool Insert1099MSA(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099MSA(), values);
}

bool Update1099MSA(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    // The required payer name and TIN come from the form's UpdateRequires list, so another
    // required box is added there.
    return UpdateReturn(db, Form1099MSA(), values, context, mainStatementRan);
}

bool SaveNew1099MSA(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099MSA(), values, context, addRecipient, mainStatementRan);
}

bool RecordControlID1099MSA(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099MSA(), values);
}

bool UpdateAllForms1099MSA(DBObj& db, const ReturnValues& values)
{
    // Only the propagation is wanted, so a context is made for this one call, keyed by the company
    // in the values.
    return Context1099MSA(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099MSACount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099MSA();
    // The recipient is named by both TIN and PERSID, the TIN read from whichever box the form
    // gives as TinBox.
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099MSA(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099MSA(), values);
}

std::optional<CheckFailure> Verify1099MSA(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099MSA(), values, prefixes);
}

Message DataEditedQuestion1099MSA()
{
    return Form1099MSA().dataEditedQuestion();
}
