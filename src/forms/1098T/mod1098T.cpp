/*
 * Supplies the 1098-T record rules by passing Form1098T() to the shared return routines and
 * handing their results back unchanged. Two tests are written out here: Finished1098T judges
 * whether a return counts as filled in, and Verify1098T whether it may be saved. Both read the
 * screen's values without changing them and look at text, not at numeric amounts.
 */
#include "mod1098T.h"

#include "Boxes1098T.h"

UpdateContext Context1098T(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form1098T(), navigatorPayerKey);
}

bool InsertEmp1098T(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1098T(), values);
}

bool Create1098T(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1098T(), values);
}

bool Insert1098T(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1098T(), values);
}

bool Update1098T(DBObj& db, const ReturnValues& values, const UpdateContext& context)
{
    return UpdateReturn(db, Form1098T(), values, context);
}

bool SaveNewEmp1098T(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient)
{
    return SaveNewReturn(db, Form1098T(), values, context, addRecipient);
}

bool UpdateAllForms1098T(DBObj& db, const ReturnValues& values)
{
    // The payer key comes from the values being saved, and the context lives just for this one
    // call.
    return Context1098T(values.companyKey()).Propagate(db, values);
}

bool Finished1098T(const ReturnValues& values)
{
    // Needs exactly "X", while Verify1098T accepts any text in its corrected box.
    if (values.text(QStringLiteral("txtCorrected")) == u"X")
        return true;
    for (const char* box : {"txtDesc1", "txtDesc2", "txtTuition", "txtRelatedPay", "txtBox3", "txtGrants", "txtBox5",
                            "txtBox7"}) {
        if (!values.text(QString::fromLatin1(box)).isEmpty())
            return true;
    }
    return false;
}

namespace {

CheckFailure information(const QString& text, const QString& box)
{
    // Starts from the stop message to keep its text and caption, then changes the icon alone.
    Message message = StopMessage(text, Form1098T().Caption);
    message.icon = MsgIcon::Information;
    return CheckFailure{message, box};
}

} // namespace

std::optional<CheckFailure> Verify1098T(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    const ReturnForm& form = Form1098T();
    const QString tin = values.text(form.TinBox);
    // Eleven characters is a dashed SSN, as in 123-45-6789; a dashed EIN has ten and skips this
    // check.
    if (tin.size() == 11) {
        if (std::optional<CheckFailure> invalid = CheckRecipientTin(tin, form.TinBox, prefixes)) {
            // With the box name emptied, this failure names no box to go to, unlike the student
            // checks further down.
            invalid->box.clear();
            return invalid;
        }
    }
    // A corrected mark stands in for an amount. Boxes are tested for being empty, so "0.00" counts
    // as entered.
    bool amountEntered = !values.text(form.CorrectedBox).isEmpty();
    for (const char* box : {"txtTuition", "txtRelatedPay", "txtBox3", "txtGrants", "txtBox5", "txtBox7"})
        amountEntered = amountEntered || !values.text(QString::fromLatin1(box)).isEmpty();
    // All five conditions must hold. An SSN of full length with no names or address is therefore
    // not blank, and is stopped later by the first-name check.
    const bool blank = tin.size() != (values.TinIsSsn ? 11 : 10) && values.text(form.FirstNameBox).isEmpty()
                       && values.text(form.LastNameBox).isEmpty() && values.text(form.AddressBox).isEmpty()
                       && values.text(form.CityLineBox).isEmpty();
    if (blank) {
        const bool payerNameEmpty = values.text(form.PayerNameBox).isEmpty();
        return CheckFailure{StopMessage(form.RequiredFields.text(payerNameEmpty, amountEntered), form.Caption), {}};
    }
    // A void mark excuses the missing amount but none of the checks that follow.
    if (values.text(form.VoidBox).isEmpty() && !amountEntered)
        return CheckFailure{StopMessage(form.NoAmountText, form.Caption), {}};
    // A student without a TIN is refused too: the navigator's save removes every
    // recipient whose TIN is empty, which would leave the return without its student.
    if (!values.TinIsSsn || tin.size() < 11)
        return information(QStringLiteral("Please check student's SSN."), form.TinBox);
    if (values.text(form.FirstNameBox).isEmpty())
        return information(QStringLiteral("Please enter student's first name."), form.FirstNameBox);
    if (values.text(form.LastNameBox).isEmpty())
        return information(QStringLiteral("Student Last Name is required."), form.LastNameBox);
    if (!values.text(QStringLiteral("txtTuition")).isEmpty() && !values.text(QStringLiteral("txtRelatedPay")).isEmpty())
        return CheckFailure{StopMessage(QStringLiteral("Please enter an amount in either Box 1 or 2. Do not enter "
                                                       "both amounts."),
                                        form.Caption),
                            {}};
    return std::nullopt;
}
