/*
 * Binds the shared return routines to the 1098-E through Form1098E() and keeps no state. The check
 * before saving is the exception, written out here and handed to the form description as its own
 * verify routine.
 */
#include "mod1098E.h"

#include "Boxes1098E.h"

UpdateContext Context1098E(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form1098E(), navigatorPayerKey);
}

bool InsertEmp1098E(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1098E(), values);
}

bool Create1098E(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1098E(), values);
}

bool Insert1098E(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1098E(), values);
}

bool Update1098E(DBObj& db, const ReturnValues& values, const UpdateContext& context)
{
    return UpdateReturn(db, Form1098E(), values, context);
}

bool SaveNewEmp1098E(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient)
{
    return SaveNewReturn(db, Form1098E(), values, context, addRecipient);
}

bool UpdateAllForms1098E(DBObj& db, const ReturnValues& values)
{
    return Context1098E(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1098ECount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1098E();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1098E(const ReturnValues& values)
{
    return ReturnIsFinished(Form1098E(), values);
}

// The prefix lookup stays unnamed because no EIN is tested here.
std::optional<CheckFailure> Verify1098E(const ReturnValues& values, EinPrefixLookup&)
{
    const ReturnForm& form = Form1098E();
    // Only presence counts: "0" in Box 1 passes as an amount, blanks alone do not, and a CORRECTED
    // mark stands in for one.
    const bool amountEntered =
        !values.text(QStringLiteral("txtInterest")).trimmed().isEmpty() || !values.text(form.CorrectedBox).isEmpty();
    // Eleven characters is an SSN with its dashes, as in 000-00-0000. A void return must pass this
    // too.
    const bool incomplete = (values.TinIsSsn && values.text(form.TinBox).size() != 11)
                            || values.text(form.CityLineBox).isEmpty() || values.text(form.AddressBox).isEmpty()
                            || values.text(form.LastNameBox).isEmpty() || values.text(form.FirstNameBox).isEmpty();
    if (incomplete) {
        // An empty lender name does not stop the save by itself; it only shapes the message once
        // something else is missing.
        const bool payerNameEmpty = values.text(form.PayerNameBox).isEmpty();
        return CheckFailure{StopMessage(form.RequiredFields.text(payerNameEmpty, amountEntered), form.Caption), {}};
    }
    if (values.text(form.VoidBox).isEmpty() && !amountEntered)
        return CheckFailure{StopMessage(form.NoAmountText, form.Caption), {}};
    // Tested last and for void returns as well, so this message appears only when the block is
    // complete.
    if (!values.TinIsSsn) {
        Message message = StopMessage(QStringLiteral("Please check borrower's SSN."), form.Caption);
        message.icon = MsgIcon::Information;
        return CheckFailure{message, form.TinBox};
    }
    return std::nullopt;
}
