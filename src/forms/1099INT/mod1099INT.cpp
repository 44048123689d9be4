/*
 * Joins the shared return routines to the 1099-INT form and adds the form's own amount and state
 * rules. The record functions hand Form1099INT() and the caller's values on and return the result
 * unchanged. The rules read a ReturnValues, change nothing, and return either nothing or a
 * CheckFailure for the caller to show. CrossChecks1099INT is reached through the form's
 * CrossChecks pointer, while the two rules for leaving a box are called by the screen.
 */
#include "mod1099INT.h"

#include "Boxes1099INT.h"

namespace {

const QString kInterest = QStringLiteral("txtInterest");
const QString kFedTax = QStringLiteral("txtFedTax");

// Without a box name the failure carries only its message, and the screen then moves no focus.
CheckFailure failure(const QString& text, const QString& box = QString())
{
    return CheckFailure{StopMessage(text, Form1099INT().Caption), box};
}

} // namespace

UpdateContext Context1099INT(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099INT(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099INT(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099INT(), values);
}

bool Create1099INT(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099INT(), values);
}

bool Insert1099INT(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099INT(), values);
}

bool Update1099INT(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099INT(), values, context, mainStatementRan);
}

bool SaveNewEmp1099INT(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                       bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099INT(), values, context, addRecipient, mainStatementRan);
}

std::optional<QString> NewEmpPersID1099INT(DBObj& db, qint64 companyId)
{
    // Needs only the company, as no 1099-INT table or box is involved.
    return NextPersId(db, companyId);
}

bool UpdateControlID1099INT(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099INT(), values);
}

bool UpdateAllForms1099INT(DBObj& db, const ReturnValues& values)
{
    // Uses the payer key held in the values, so the navigator's position plays no part.
    return Context1099INT(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099INTCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099INT();
    // The recipient is given by both the TIN on the screen and the PersId.
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099INT(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099INT(), values);
}

std::optional<CheckFailure> Verify1099INT(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099INT(), values, prefixes);
}

std::optional<CheckFailure> CrossChecks1099INT(const ReturnValues& values)
{
    // Compared in whole cents: an equal box 9 passes.
    if (LeadingAmountCents(values.text(QStringLiteral("txtPrivateBond")))
        > LeadingAmountCents(values.text(QStringLiteral("txtExempt"))))
        return failure(
            QStringLiteral("The amount entered in Box 9 cannot be greater than the amount entered in Box 8."));
    return std::nullopt;
}

Message DataEditedQuestion1099INT()
{
    return Form1099INT().dataEditedQuestion();
}

std::optional<CheckFailure> FedTaxLeft1099INT(const ReturnValues& values)
{
    const QString tax = values.text(kFedTax);
    const qint64 taxCents = LeadingAmountCents(tax);
    // Withholding up to and including the interest passes: 40.00 against 40.00 is accepted, 50.00
    // against 40.00 compares 5000 with 4000 cents and is refused. The test for zero lets a tax of
    // 0.00 through even if the interest were negative.
    if (tax.isEmpty() || taxCents == 0 || taxCents <= LeadingAmountCents(values.text(kInterest)))
        return std::nullopt;
    return failure(QStringLiteral("Tax withheld (box 4) must not be greater than the income amounts reported."),
                   kFedTax);
}

std::optional<CheckFailure> StateTaxLeft1099INT(const ReturnValues& values, const QString& taxBox)
{
    const ReturnForm& form = Form1099INT();
    const StateLine* line = form.Lines.stateLineOf(taxBox);
    // The line found must have this very box as its tax box; another box of the line is not
    // judged.
    if (!line || line->TaxBox != taxBox)
        return std::nullopt;
    // With neither a payer name nor a recipient first name on the screen, the rule does not apply.
    if (values.text(form.PayerNameBox).isEmpty() && values.text(form.FirstNameBox).isEmpty())
        return std::nullopt;
    // Only emptiness counts. A tax of "12.00" with state "OH" and no number fails, and so does
    // "0.00", since it is text too.
    if (values.text(taxBox).isEmpty()
        || (!values.text(line->CodeBox).isEmpty() && !values.text(line->NumberBox).isEmpty()))
        return std::nullopt;
    return failure(line->PairText);
}
